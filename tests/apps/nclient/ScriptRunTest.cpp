// Every script in testing/scripts, played as a tester plays it, with the README's command line alone: a fresh
// data folder, seed 1 (the clock and the draws a script's expectations name), and the start account of the
// script's name in testing/scripts/accounts and the options in testing/scripts/options when there are. Adding
// a file adds a case.
#include "tests/apps/nclient/ProgramRun.h"

#include <algorithm>
#include <sstream>

namespace nclient_test {
namespace {

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry("testing/scripts", error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == ".txt") {
            names.push_back(entry->path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ScriptRunTest : public ProgramRunTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScriptRunTest, PlaysToItsEnd) {
    const std::string script = "testing/scripts/" + GetParam() + ".txt";
    const std::string opening = ReadFile(script).substr(0, 2);
    EXPECT_EQ(opening, "# ") << script << " opens with a comment line saying what it proves";
    // No frame bound: the script's own waits bound it.
    std::vector<std::string> args = {"--seed", "1", "--script", script};
    const std::string account = "testing/scripts/accounts/" + GetParam() + ".json";
    if (fs::exists(account)) {
        args.insert(args.end(), {"--start-account", account});
    }
    // Options of the script's own, one a line (a newcomer's tutorials, say).
    const std::string options = "testing/scripts/options/" + GetParam() + ".args";
    if (fs::exists(options)) {
        std::istringstream lines(ReadFile(options));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) {
                args.push_back(line);
            }
        }
    }
    const ProgramRun run = Walk(args);
    EXPECT_EQ(run.exitCode, 0) << run.LastLine() << "\n" << run.out.substr(run.out.size() > 4000 ? run.out.size() - 4000 : 0);
    EXPECT_EQ(run.LastLine().rfind("end: exit 0, the script reached its end", 0), 0u) << run.LastLine();
    // Every battle fought, in every mode, tells the frames it took.
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" battle ") != std::string::npos && line.find(" frames 0 ") != std::string::npos) {
            ADD_FAILURE() << "a battle without its frames: " << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptRunTest, ::testing::ValuesIn(ScriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace nclient_test
