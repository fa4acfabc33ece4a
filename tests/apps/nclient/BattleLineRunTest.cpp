// The battle line of the modes whose battles the adventure's road does not show: its frames, the rewards the
// account gained and a digest that follows the fought field, held against the stand-in's account and against
// a replay of the same inputs.
#include "tests/apps/nclient/ProgramRun.h"

#include "testing/gameserver/AccountFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace battle_line_test {

namespace fs = std::filesystem;
using nclient_test::Launch;
using nclient_test::ProgramRun;

// From the lobby into the league, a matched match (the paid offer opens after one), then the paid offer of
// rivals and a match against the first one offered.
constexpr const char* kLeagueScript =
    R"(# a matched league match, then one against the first rival of the paid offer
walk lobby
tap NSceneLobbyRootGui/Btn_Battle
wait dialog NBattleSelectDlgPrefab
wait 0.5s
tap NBattleSelectDlgPrefab/Scroll/Grid/OnClick_Pvp
wait scene sceneChallenge
expect "dialog NOkMessageBoxPreFab \"A new season\""
tap "UI Root/UI Camera Popup/NOkMessageBoxPreFab/Btn_Ok"
expect "request PvpTierRank: OK"
wait 1s
tap "UI Root/UI Camera/NSceneChallengeRootGuiPreFab/Btn_StartDlg"
wait dialog NStartChallengeDlgPrefab
wait 0.5s
tap NStartChallengeDlgPrefab/Btn_Start
expect "battle 5006 won" 6000
wait dialog NPanelChallengeRewardGuiPreFab
wait 3s
tap NPanelChallengeRewardGuiPreFab/Btn_Next
wait scene sceneChallenge
wait 1s
tap "UI Root/UI Camera/NSceneChallengeRootGuiPreFab/Btn_SelectMatch"
wait dialog NYNRubyMessageBoxPreFab
tap NYNRubyMessageBoxPreFab/Btn_Yes
wait dialog NPanelChallengeSelectMatchGui
expect "request PvpSelectMatch: OK"
wait 1s
tap NPanelChallengeSelectMatchGui/MatchObj1/StateExist/Btn_Start
expect "request PvpStartGame: OK"
expect "battle 5006 " 6000
wait 60
)";

struct BattleLine {
    std::string text;  // without its frame prefix
    std::int64_t frames = 0;
    std::string rewards;
    std::string digest;
};

std::vector<BattleLine> BattleLines(const std::string& out) {
    static const std::regex battle(
        "^frame [0-9]+ (battle [0-9]+ (?:won|lost) stars [0-9]+ frames ([0-9]+) rewards (.+) digest "
        "([0-9a-f]{16}))$");
    std::vector<BattleLine> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_match(line, match, battle)) {
            lines.push_back({match[1].str(), std::stoll(match[2].str()), match[3].str(), match[4].str()});
        }
    }
    return lines;
}

// One counter of a rewards text ("gold 650 exp 450 ruby 5"), 0 when it is not named.
std::int64_t Reward(const std::string& rewards, const std::string& name) {
    const std::regex counter("(^| )" + name + " ([0-9]+)( |$)");
    std::smatch match;
    return std::regex_search(rewards, match, counter) ? std::stoll(match[2].str()) : 0;
}

class BattleLineRunTest : public nclient_test::ProgramRunTest {
protected:
    ProgramRun Run(const std::string& folder, std::vector<std::string> extra) const {
        return RunIn(folder, extra);
    }
    // The walk's player as the stand-in kept it in the run's data folder.
    std::optional<testing_gameserver::AccountStore::Account> Player(const std::string& folder) const {
        testing_gameserver::AccountFile::Contents contents;
        if (!testing_gameserver::AccountFile::Decode(
                nclient_test::ReadFile(m_Root / folder / "accounts.json"), contents)) {
            return std::nullopt;
        }
        for (const auto& account : contents.accounts) {
            if (account.nickName == "Nova") {
                return account;
            }
        }
        return std::nullopt;
    }
    fs::path WriteScript(const std::string& name, const std::string& text) const {
        const fs::path path = m_Root / name;
        std::ofstream(path) << text;
        return path;
    }
};

// The rewards of the line are the account's change as the stand-in holds it: one grant counted once.
TEST_F(BattleLineRunTest, AStagesRewardsAreWhatTheAccountGained) {
    std::ofstream(m_Root / "start.json") << R"({"wealth": {"gold": 1000, "ruby": 0}})";
    const ProgramRun run = Run(
        "stage", {"--stage", "201001", "--seed", "1", "--start-account", (m_Root / "start.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.LastLine();
    // A run that ends well printed no error on its way (a tap on a button that had hidden again did).
    EXPECT_EQ(run.out.find(" error: "), std::string::npos) << run.out;
    const std::vector<BattleLine> battles = BattleLines(run.out);
    ASSERT_EQ(battles.size(), 1u) << run.out;
    const std::optional<testing_gameserver::AccountStore::Account> player = Player("stage");
    ASSERT_TRUE(player);
    EXPECT_GT(Reward(battles[0].rewards, "gold"), 0) << battles[0].text;
    EXPECT_EQ(1000 + Reward(battles[0].rewards, "gold"), std::int64_t{player->userInfo.gold})
        << battles[0].text;
    EXPECT_EQ(Reward(battles[0].rewards, "ruby"), std::int64_t{player->userInfo.ruby}) << battles[0].text;
    EXPECT_EQ(Reward(battles[0].rewards, "userexp"), static_cast<std::int64_t>(player->userInfo.user_exp))
        << battles[0].text;
    EXPECT_GT(battles[0].frames, 0) << battles[0].text;
}

// A league match: frames counted though its intro leaves the begin at once, the trophies the account gained,
// a digest that tells one rival from another, and a replay that fights it again alike and refuses the other
// rival.
TEST_F(BattleLineRunTest, ALeagueBattleCountsItsFramesRewardsAndRivalAndReplays) {
    const fs::path script = WriteScript("league.txt", kLeagueScript);
    const fs::path log = m_Root / "league.log";
    const std::string account = "testing/scripts/accounts/league.json";
    const ProgramRun first =
        Run("first", {"--script", script.string(), "--start-account", account, "--record", log.string()});
    ASSERT_EQ(first.exitCode, 0) << first.LastLine() << "\n" << first.out;
    const std::vector<BattleLine> battles = BattleLines(first.out);
    ASSERT_EQ(battles.size(), 2u) << first.out;
    std::int64_t trophies = 0;
    for (const BattleLine& battle : battles) {
        EXPECT_GT(battle.frames, 100) << battle.text;
        trophies += Reward(battle.rewards, "trophy");
    }
    const std::optional<testing_gameserver::AccountStore::Account> player = Player("first");
    ASSERT_TRUE(player);
    EXPECT_GT(player->userInfo.trophy, 0u);
    EXPECT_EQ(trophies, std::int64_t{player->userInfo.trophy}) << battles[0].text << "\n" << battles[1].text;

    // One seed, one battle: the replay of the log fights it again to the same line.
    const ProgramRun replay = Run("replay", {"--replay", log.string(), "--start-account", account});
    EXPECT_EQ(replay.exitCode, 0) << replay.LastLine();
    const std::vector<BattleLine> replayed = BattleLines(replay.out);
    ASSERT_EQ(replayed.size(), 2u) << replay.out;
    EXPECT_EQ(replayed[0].text, battles[0].text);
    EXPECT_EQ(replayed[1].text, battles[1].text);

    // Another rival of the same offer is another battle: another digest, and a replay that meets it instead
    // of the recorded one differs.
    std::string other = kLeagueScript;
    other.replace(other.find("MatchObj1"), 9, "MatchObj2");
    const ProgramRun second = Run("second", {"--script", WriteScript("other.txt", other).string(),
                                             "--start-account", account, "--seed", "1"});
    ASSERT_EQ(second.exitCode, 0) << second.LastLine() << "\n" << second.out;
    const std::vector<BattleLine> rival = BattleLines(second.out);
    ASSERT_EQ(rival.size(), 2u) << second.out;
    EXPECT_EQ(rival[0].text, battles[0].text) << "the same matched rival";
    EXPECT_NE(rival[1].digest, battles[1].digest) << rival[1].text << "\n" << battles[1].text;

    std::string edited = nclient_test::ReadFile(log);
    ASSERT_NE(edited.find("MatchObj1"), std::string::npos) << edited;
    edited.replace(edited.find("MatchObj1"), 9, "MatchObj2");
    const fs::path changed = m_Root / "changed.log";
    std::ofstream(changed, std::ios::binary) << edited;
    const ProgramRun refused = Run("refused", {"--replay", changed.string(), "--start-account", account});
    EXPECT_EQ(refused.exitCode, 1) << refused.out;
    EXPECT_EQ(refused.LastLine().rfind("end: exit 1, the replay differs: battle 2 differs: recorded \"", 0),
              0u)
        << refused.LastLine();
}

}  // namespace battle_line_test
