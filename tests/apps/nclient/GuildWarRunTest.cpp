// The guild war script from two fresh data folders: the war runs on the stand-in's short schedule from its
// start account, so both runs print one transcript, and the war's result is shown once.
#include "tests/apps/nclient/ProgramRun.h"

#include <algorithm>

namespace nclient_test {
namespace {

TEST_F(ProgramRunTest, TheGuildWarScriptRepeatsItsTranscriptAndShowsTheResultOnce) {
    const auto run = [this](const char* folder) {
        Launch launch;
        launch.args = {"--data",   (m_Root / folder).string(), "--seed", "1", "--frames", "14400", "--script",
                       "testing/scripts/guildwar.txt", "--start-account", "testing/scripts/accounts/guildwar.json"};
        return Start(launch);
    };
    const ProgramRun first = run("first");
    ASSERT_EQ(first.exitCode, 0) << first.LastLine();
    const ProgramRun second = run("second");
    ASSERT_EQ(second.exitCode, 0) << second.LastLine();
    const std::vector<std::string> lines = Transcript(first.out);
    EXPECT_EQ(Transcript(second.out), lines);
    const auto count = [&lines](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(),
                             [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count("dialog NPanelGuildWarResultlDlg"), 1);
    EXPECT_EQ(count("request GuildWarClearGame: OK"), 1);
    EXPECT_EQ(count("request GuildWarReward: OK"), 1);
    EXPECT_EQ(count("request GuildWarReward: ERROR_GUILD_WAR_REWARD_ALREADY"), 1);
}

}  // namespace
}  // namespace nclient_test
