// Every script in testing/scripts, played as a tester plays it: a fresh data folder, seed 1, and the start
// account of the script's name in testing/scripts/accounts and the options in testing/scripts/options when
// there are. Adding a file adds a case.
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

// The options a script plays with, its files named below the tree (relative for a run from the tree).
std::vector<std::string> ScriptArgs(const std::string& name, const fs::path& tree) {
    // Twice the program's default frames: a script of several battles outlasts one walk's budget.
    std::vector<std::string> args = {"--seed", "1", "--frames", "14400", "--script",
                                     (tree / "testing/scripts" / (name + ".txt")).string()};
    const std::string account = "testing/scripts/accounts/" + name + ".json";
    if (fs::exists(account)) {
        args.insert(args.end(), {"--start-account", (tree / account).string()});
    }
    // Options of the script's own, one a line (a newcomer's tutorials, say).
    const std::string options = "testing/scripts/options/" + name + ".args";
    if (fs::exists(options)) {
        std::istringstream lines(ReadFile(options));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) {
                args.push_back(line);
            }
        }
    }
    return args;
}

class ScriptRunTest : public ProgramRunTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScriptRunTest, PlaysToItsEnd) {
    const std::string script = "testing/scripts/" + GetParam() + ".txt";
    const std::string opening = ReadFile(script).substr(0, 2);
    EXPECT_EQ(opening, "# ") << script << " opens with a comment line saying what it proves";
    const ProgramRun run = Walk(ScriptArgs(GetParam(), ""));
    EXPECT_EQ(run.exitCode, 0) << run.LastLine() << "\n" << run.out.substr(run.out.size() > 4000 ? run.out.size() - 4000 : 0);
    EXPECT_EQ(run.LastLine().rfind("end: exit 0, the script reached its end", 0), 0u) << run.LastLine();
}

// Started from another folder with --samples, a run reads every file from the samples (the built-in texts
// included) and plays as it does from the tree: the script's texts are the player's, not term keys.
TEST_F(ProgramRunTest, AScriptPlaysTheSameFromAnotherFolder) {
    const fs::path tree = fs::current_path();
    const fs::path elsewhere = m_Root / "elsewhere";
    fs::create_directories(elsewhere);
    Launch launch;
    launch.workingFolder = elsewhere;
    launch.args = {"--data", Data().string(), "--samples", (tree / "samples").string()};
    const std::vector<std::string> script = ScriptArgs("social", tree);
    launch.args.insert(launch.args.end(), script.begin(), script.end());
    const ProgramRun run = Start(launch);
    EXPECT_EQ(run.exitCode, 0) << run.LastLine();
    EXPECT_EQ(run.LastLine().rfind("end: exit 0, the script reached its end", 0), 0u) << run.LastLine();
    EXPECT_FALSE(run.Says("\"Label_Common_Notify\"")) << run.out;

    // A folder that is not a samples folder is refused at once, naming what it lacks.
    launch.args = {"--data", (m_Root / "data2").string(), "--samples", elsewhere.string()};
    const ProgramRun refused = Start(launch);
    EXPECT_EQ(refused.exitCode, 3) << refused.LastLine();
    EXPECT_NE(refused.LastLine().find("holds no Resources folder"), std::string::npos) << refused.LastLine();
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
