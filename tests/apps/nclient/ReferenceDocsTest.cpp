// The reference tables of the README and docs/reference/ are the program's own tables, printed: a change of
// the code that the text does not follow fails here, with the text it should now read.
#include "tests/apps/nclient/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace nclient_test {
namespace {

class ReferenceDocsTest : public ProgramRunTest {
protected:
    // What `nclient --list WHAT` prints before its end line.
    std::string Listed(const std::string& what) {
        Launch launch;
        launch.args = {"--list", what};
        const ProgramRun run = Start(launch);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        return run.out.substr(0, run.out.rfind("end: "));
    }
};

// The lines of the Markdown table that starts with `header` in `text`, up to the first line that is not a row.
std::string TableAt(const std::string& text, const std::string& header) {
    const std::size_t start = text.find(header);
    if (start == std::string::npos) {
        return {};
    }
    std::string table;
    std::size_t at = start;
    while (at < text.size() && text[at] == '|') {
        const std::size_t end = text.find('\n', at);
        table += text.substr(at, end - at) + "\n";
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return table;
}

// docs/reference/requests.md as the packet classes make it: each request name a NetProxy is built with (the
// guild families' by their macro), by the folder of client/net that holds its class (packets/FAMILY counted as
// FAMILY).
std::string RequestsReference() {
    std::map<std::string, std::set<std::string>> families;
    static const std::regex name(R"re(NetProxy(<[^>]*>)?\("([A-Za-z0-9_]+)"\)|NCLIENT_GUILD_FAMILY\((\w+)\))re");
    for (const auto& entry : fs::recursive_directory_iterator("client/net")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") {
            continue;
        }
        std::string family = entry.path().parent_path().lexically_relative("client/net").string();
        if (family.starts_with("packets/")) {
            family = family.substr(8);
        }
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator at(text.begin(), text.end(), name), end; at != end; ++at) {
            const std::string request = (*at)[2].matched ? (*at)[2].str() : (*at)[3].str();
            if (request != "Name") {
                families[family].insert(request);
            }
        }
    }
    std::string doc =
        "# The game requests\n\n"
        "The request names the client sends to the game server, by the client's folder that sends them\n"
        "(`client/net/packets/FAMILY`, `client/net/login`, `client/net/session`). A script's `send PACKET {JSON}`\n"
        "posts any of them (letters, digits and `_`), with the session's key and version added to the JSON's\n"
        "members; the answer comes as `request PACKET: CODE`, the code named as in [results.md](results.md). A\n"
        "name no family of the stand-ins takes is answered `ERROR_WRONG_COMMAND` and changes nothing. Each\n"
        "request's members are those of its class's `Request` record, in the file of its name\n"
        "(`WebPacketAdventureClear.h`; the guild's families share files of their topic).\n\n"
        "This file is made from the packet classes by tests/apps/nclient/ReferenceDocsTest.cpp, which fails while\n"
        "it differs from them (run the test with `NCLIENT_WRITE_REFERENCE=1` to write it again).\n";
    for (const auto& [family, names] : families) {
        doc += "\n## " + family + "\n\n";
        std::string line;
        for (const std::string& request : names) {
            const std::string word = "`" + request + "`";
            if (!line.empty() && line.size() + 2 + word.size() > 110) {
                doc += line + ",\n";
                line.clear();
            }
            line += (line.empty() ? "" : ", ") + word;
        }
        doc += line + "\n";
    }
    return doc;
}

TEST_F(ReferenceDocsTest, TheReadmesExitTableIsTheProgramsOwn) {
    const std::string listed = Listed("exits");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(TableAt(ReadFile("README.md"), "| exit | meaning |"), listed)
        << "the README's exit table should read:\n" << listed;
}

TEST_F(ReferenceDocsTest, TheResultCodesReferenceIsTheProgramsTable) {
    const std::string listed = Listed("results");
    ASSERT_FALSE(listed.empty());
    EXPECT_NE(listed.find("| 200204 | `ERROR_NICK_DUPLICATE` | That nickname is already taken. |\n"),
              std::string::npos);
    EXPECT_EQ(TableAt(ReadFile("docs/reference/results.md"), "| code | name | the player reads |"), listed)
        << "docs/reference/results.md's table should read `nclient --list results`";
}

TEST_F(ReferenceDocsTest, TheRequestsReferenceNamesEveryPacketClass) {
    const std::string made = RequestsReference();
    if (std::getenv("NCLIENT_WRITE_REFERENCE")) {
        std::ofstream("docs/reference/requests.md", std::ios::trunc) << made;
    }
    EXPECT_NE(made.find("`AdventureClear`"), std::string::npos);
    EXPECT_NE(made.find("\n## login\n"), std::string::npos);
    EXPECT_EQ(ReadFile("docs/reference/requests.md"), made);
}

}  // namespace
}  // namespace nclient_test
