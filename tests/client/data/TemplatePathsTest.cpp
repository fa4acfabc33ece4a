#include "client/content/NClientContent.h"
#include "engine/core/Templates.h"
#include "tests/support/BundleLists.h"
#include "tests/support/SamplePackTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Every template path the client's code names loads from the sample pack: a built-in one is built by the
// content, a bundle one is built and listed by its folder's sample bundle. The lobby's school button once
// named a template nothing built, and the player met only a log line.
namespace {

namespace fs = std::filesystem;

class TemplatePathsTest : public testsupport::SamplePackTest {};

// The file's text with its comments blanked, its string literals kept.
std::string CodeOf(const std::string& text) {
    std::string code = text;
    enum class State { Code, String, Char, Line, Block } state = State::Code;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        const char next = i + 1 < code.size() ? code[i + 1] : '\0';
        switch (state) {
            case State::Code:
                if (c == '"') {
                    state = State::String;
                } else if (c == '\'') {
                    state = State::Char;
                } else if (c == '/' && next == '/') {
                    state = State::Line;
                    code[i] = ' ';
                } else if (c == '/' && next == '*') {
                    state = State::Block;
                    code[i] = ' ';
                }
                break;
            case State::String:
            case State::Char:
                if (c == '\\') {
                    ++i;
                } else if (c == (state == State::String ? '"' : '\'')) {
                    state = State::Code;
                }
                break;
            case State::Line:
                if (c == '\n') {
                    state = State::Code;
                } else {
                    code[i] = ' ';
                }
                break;
            case State::Block:
                if (c == '*' && next == '/') {
                    code[i] = code[i + 1] = ' ';
                    ++i;
                    state = State::Code;
                } else if (c != '\n') {
                    code[i] = ' ';
                }
                break;
        }
    }
    return code;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Named {
    std::string path;
    std::string where;  // file:line
};

// The code files of the client and the program (and the stand-ins, which may open a client constant).
std::vector<fs::path> CodeFiles(bool withStandIns) {
    std::vector<fs::path> files;
    for (const char* root : {"client", "apps", "testing"}) {
        if (!withStandIns && std::string(root) == "testing") {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The blocks of constants that name templates no screen of this client opens, by their marks: each
// constant's name and path.
struct Unopened {
    std::set<std::string> paths;
    std::vector<std::string> names;
};

Unopened UnopenedConstants() {
    static const std::regex constant("([A-Za-z_0-9]+)\\s*=\\s*\"([^\"]*)\"");
    const std::string open = "// ---- Unopened template paths";
    const std::string close = "// ---- End of the unopened template paths";
    Unopened unopened;
    for (const fs::path& file : CodeFiles(false)) {
        const std::string text = ReadText(file);
        for (std::size_t from = text.find(open); from != std::string::npos;
             from = text.find(open, from + 1)) {
            const std::size_t to = text.find(close, from);
            const std::string block = text.substr(from, to == std::string::npos ? 0 : to - from);
            for (std::sregex_iterator it(block.begin(), block.end(), constant), end; it != end; ++it) {
                unopened.names.push_back((*it)[1].str());
                unopened.paths.insert((*it)[2].str());
            }
        }
    }
    return unopened;
}

// The template paths in the code, outside the unopened blocks' own lines.
std::vector<Named> NamedPaths() {
    static const std::regex literal("\"((?:bundle|Resources)/[^\"{}<>]*\\.prefab)\"");
    std::vector<Named> named;
    for (const fs::path& file : CodeFiles(false)) {
        const std::string code = CodeOf(ReadText(file));
        for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
            const auto line = 1 + std::count(code.begin(), code.begin() + it->position(), '\n');
            named.push_back({(*it)[1].str(), file.generic_string() + ":" + std::to_string(line)});
        }
    }
    return named;
}

// How often each identifier stands in the code.
void CountWords(const std::string& code, std::map<std::string, int>& counts) {
    std::string word;
    for (char c : code + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            word += c;
        } else if (!word.empty()) {
            ++counts[word];
            word.clear();
        }
    }
}

std::set<std::string> BundleListing(const std::string& list) {
    std::set<std::string> listed;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            listed.insert(line);
        }
    }
    return listed;
}

// Templates a screen opens that the sample pack does not build yet, each with why it may wait.
const std::map<std::string, std::string> kNotBuiltYet = {
#ifndef NCLIENT_DEVELOPER_TOOLS
    {"bundle/gui/debug/NSyncCharacterButton.prefab",
     "a developer screen's row (the sync debug scene), built only where the developer tools are, off the "
     "player's roads"},
#endif
};

TEST_F(TemplatePathsTest, EveryTemplatePathTheCodeNamesLoads) {
    NClientContent::Register();
    const Unopened unopened = UnopenedConstants();
    ASSERT_FALSE(unopened.names.empty()) << "NConstants.h names its unopened template paths in one block";
    std::map<std::string, std::set<std::string>> bundles;
    std::vector<std::string> missing;
    std::set<std::string> waiting;
    int checked = 0;
    for (const Named& named : NamedPaths()) {
        const std::string& path = named.path;
        if (unopened.paths.count(path)) {
            continue;
        }
        ++checked;
        bool loads = eng::Templates::Has(path);
        if (loads && path.rfind("bundle/", 0) == 0) {
            const std::string list = testsupport::SampleBundleListOf(path);
            if (!bundles.count(list)) {
                bundles[list] = BundleListing(list);
            }
            loads = bundles[list].count(path) != 0;
        }
        if (kNotBuiltYet.count(path)) {
            waiting.insert(path);
            EXPECT_FALSE(loads) << path << " loads now: it leaves the list of templates not built yet";
        } else if (!loads) {
            missing.push_back(named.where + " " + path);
        }
    }
    EXPECT_GE(checked, 400);
    std::string lines;
    for (const std::string& line : missing) {
        lines += "\n  " + line;
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " named but not in the sample pack:" << lines;
    for (const auto& [path, why] : kNotBuiltYet) {
        EXPECT_TRUE(waiting.count(path)) << path << " is no longer named by the code";
    }
}

// A constant of an unopened block is what it says: no code but its own line names it.
TEST_F(TemplatePathsTest, NoCodeOpensAnUnopenedTemplatePath) {
    const Unopened unopened = UnopenedConstants();
    ASSERT_FALSE(unopened.names.empty());
    std::map<std::string, int> words;
    for (const fs::path& file : CodeFiles(true)) {
        CountWords(CodeOf(ReadText(file)), words);
    }
    for (const std::string& name : unopened.names) {
        EXPECT_EQ(words[name], 1) << name
                                  << " is opened: it leaves the unopened block and its template is built";
    }
}

}  // namespace
