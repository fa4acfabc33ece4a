// The battle line of the modes whose battles the adventure's road does not show: its frames, the rewards the
// account gained and a digest that follows the fought field, held against the stand-in's account and against
// a replay of the same inputs.
#include "tests/apps/nclient/ProgramRun.h"
#include "tests/support/CampaignRows.h"

#include "client/data/NBuffType.h"
#include "engine/text/EnumTable.h"
#include "testing/gameserver/AccountFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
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
        if (std::regex_match(line, match, battle) && !nclient_test::IsStartupBattleLine(match[1].str())) {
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
        if (!testing_gameserver::AccountFile::Decode(nclient_test::StoredAccounts(m_Root / folder),
                                                     contents)) {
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
    const int stage = testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 1);
    // The player has played the campaign up to the stage.
    std::ofstream(m_Root / "start.json") << R"({"wealth": {"gold": 1000, "ruby": 0}, "stages": [{"stage": )"
                                         << stage - 1 << R"(, "stars": 3}]})";
    // Past the tutorials: the forced chain's lessons over a result would start stages of their own.
    const ProgramRun run = Run("stage", {"--stage", std::to_string(stage), "--seed", "1", "--skip-tutorials",
                                         "--start-account", (m_Root / "start.json").string()});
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

// The run's list of buff kinds names each kind its battle's skills began, once and in the kinds' order, with
// the battle's stage; and the battle is fought as a run without the list fights it (its line, digest and all).
TEST_F(BattleLineRunTest, TheBuffKindsListNamesTheKindsABattleBeganAndChangesNothingOfIt) {
    const int stage = testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 1);
    std::ofstream(m_Root / "start.json") << R"({"stages": [{"stage": )" << stage - 1 << R"(, "stars": 3}]})";
    std::vector<std::string> args = {"--stage", std::to_string(stage), "--seed", "1", "--skip-tutorials",
                                     "--start-account", (m_Root / "start.json").string()};
    const ProgramRun plain = Run("plain", args);
    const fs::path list = m_Root / "kinds.txt";
    args.insert(args.end(), {"--buff-kinds", list.string()});
    const ProgramRun listed = Run("listed", args);
    ASSERT_EQ(plain.exitCode, 0) << plain.LastLine();
    ASSERT_EQ(listed.exitCode, 0) << listed.LastLine();
    const auto texts = [](const std::string& out) {
        std::vector<std::string> lines;
        for (const BattleLine& line : BattleLines(out)) {
            lines.push_back(line.text);
        }
        return lines;
    };
    ASSERT_EQ(texts(listed.out).size(), 1u) << listed.out;
    EXPECT_EQ(texts(listed.out), texts(plain.out));

    std::map<NBuffType, int> kinds;
    std::istringstream in(nclient_test::ReadFile(list));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string name;
        int at = 0;
        words >> name >> at;
        const std::optional<NBuffType> kind = eng::EnumParse<NBuffType>(name);
        ASSERT_TRUE(kind && words.eof()) << line;
        EXPECT_TRUE(kinds.empty() || kinds.rbegin()->first < *kind) << "out of order or twice: " << line;
        kinds[*kind] = at;
    }
    // Every kind is the start-up battle's (a new guest's first) or the stage's; these the stage's skills carry
    // and the start-up battle's do not.
    for (const auto& [kind, at] : kinds) {
        EXPECT_TRUE(at == stage || at == NRegistManager::kStartupStageIndex) << eng::EnumName(kind) << " " << at;
    }
    for (const NBuffType kind : {NBuffType::GofOfSavior, NBuffType::SaberTiger, NBuffType::ElecShock}) {
        ASSERT_TRUE(kinds.count(kind)) << eng::EnumName(kind) << " is not listed:\n" << nclient_test::ReadFile(list);
        EXPECT_EQ(kinds[kind], stage) << eng::EnumName(kind);
    }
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
    // The second league battle is the run's third (the start-up battle comes first).
    EXPECT_EQ(refused.LastLine().rfind("end: exit 1, the replay differs: battle 3 differs: recorded \"", 0),
              0u)
        << refused.LastLine();
}

// Where each mode's battle stands in its shipped script: it is started by the line that expects its start's
// answer (the occurrence named) and over by the first line after it that names its end.
struct ModeCase {
    const char* mode;
    const char* script;
    const char* started;
    int occurrence;
    std::string ended;
};

const ModeCase kModeCases[] = {
    {"adventure", "adventure", "request AdventureStart: OK", 1,
     "battle " + std::to_string(testsupport::SampleStage(1, NLevelOfDifficulty::Easy, 1)) + " won"},
    {"tower", "dungeons", "request InfinityTowerStartGame: OK", 1, "battle 5100 won"},
    {"daily dungeon", "dungeons", "request DailyDungeonStart: OK", 1, "expect \" won stars\""},
    {"raid (lost)", "dungeons", "request RaidGameStart: OK", 1, "request RaidGameClear: OK"},
    {"league", "league", "request PvpStartGame: OK", 1, "battle 5006 won"},
    {"death temple", "temple-trial", "request DeathTempleStartGame: OK", 2, "battle 70002 won"},
    {"road trial", "temple-trial", "request RoadTrialStartGame: OK", 1, "battle 71003 won"},
    {"invasion", "invasion", "request InvadeStart: OK", 1, "battle 91001 won"},
    {"friendly match", "visit", "request FriendlyMatch: OK", 1, "battle 5007"},
    {"guild war", "guildwar", "request GuildWarStartGame: OK", 1, "battle 5001 won"},
};

// The index of the occurrence-th line from `from` on that holds the marker, or npos.
std::size_t LineOf(const std::vector<std::string>& lines, const std::string& marker, int occurrence,
                   std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].find(marker) != std::string::npos && --occurrence == 0) {
            return i;
        }
    }
    return std::string::npos;
}

// The stand-in's counters a battle line names, as the account file holds them.
std::map<std::string, std::int64_t> Counters(const testing_gameserver::AccountStore::Account& account) {
    return {{"gold", account.userInfo.gold},
            {"ruby", account.userInfo.ruby},
            {"userexp", static_cast<std::int64_t>(account.userInfo.user_exp)},
            {"trophy", account.userInfo.trophy},
            {"honor", account.userInfo.honor},
            {"ore", account.modes.goldOre}};
}

// Every mode the line covers, started as its script starts it: the script is played up to its battle's start
// and, on a fresh folder, up to its battle's end; what the stand-in's account gained between the two is what
// the battle lines of the second run's battle say, counter by counter (none where they say none).
TEST_F(BattleLineRunTest, EveryModesRewardsAreWhatTheAccountGained) {
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(c.mode);
        std::vector<std::string> lines;
        std::istringstream text(nclient_test::ReadFile(std::string("testing/scripts/") + c.script + ".txt"));
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        const std::size_t started = LineOf(lines, c.started, c.occurrence, 0);
        ASSERT_NE(started, std::string::npos) << c.started;
        const std::size_t ended = LineOf(lines, c.ended, 1, started + 1);
        ASSERT_NE(ended, std::string::npos) << c.ended;
        const std::string account = nclient_test::ScriptAccount(c.script);
        struct Part {
            std::string folder;
            std::size_t last;
            std::optional<testing_gameserver::AccountStore::Account> player;
            std::vector<BattleLine> battles;
        };
        // A fresh folder for each run.
        std::string name = c.mode;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); },
            '-');
        Part parts[] = {{name + "-started", started, {}, {}}, {name + "-ended", ended, {}, {}}};
        for (Part& part : parts) {
            std::string prefix;
            for (std::size_t i = 0; i <= part.last; ++i) {
                prefix += lines[i] + "\n";
            }
            // Time for the battle's line after its end's answer.
            prefix += "wait 5s\n";
            std::vector<std::string> args = {"--seed", "1", "--script",
                                             WriteScript(part.folder + ".txt", prefix).string()};
            if (!account.empty()) {
                args.insert(args.end(), {"--start-account", account});
            }
            const std::vector<std::string> options = nclient_test::ScriptOptions(c.script);
            args.insert(args.end(), options.begin(), options.end());
            const ProgramRun run = Run(part.folder, args);
            ASSERT_EQ(run.exitCode, 0) << run.LastLine();
            part.player = Player(part.folder);
            ASSERT_TRUE(part.player);
            part.battles = BattleLines(run.out);
        }
        ASSERT_GT(parts[1].battles.size(), parts[0].battles.size()) << "no battle line between the two";
        std::string rewards;
        for (std::size_t i = parts[0].battles.size(); i < parts[1].battles.size(); ++i) {
            EXPECT_GT(parts[1].battles[i].frames, 0) << parts[1].battles[i].text;
            rewards += " " + parts[1].battles[i].rewards;
        }
        const std::map<std::string, std::int64_t> before = Counters(*parts[0].player);
        const std::map<std::string, std::int64_t> after = Counters(*parts[1].player);
        for (const auto& [name, was] : before) {
            const std::int64_t gained = std::max<std::int64_t>(0, after.at(name) - was);
            std::int64_t told = 0;
            for (std::size_t at = 0; (at = rewards.find(" " + name + " ", at)) != std::string::npos; ++at) {
                told += std::stoll(rewards.substr(at + name.size() + 2));
            }
            EXPECT_EQ(told, gained) << name << ":" << rewards;
        }
    }
}

}  // namespace battle_line_test
