#include "testing/gameserver/LocalPeers.h"
#include "tests/apps/nclient/ProgramRun.h"
#include "tests/apps/nclient/ScreenCheck.h"
#include "tests/support/CampaignRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nclient_test::Launch;
using nclient_test::ProgramRun;
using nclient_test::Transcript;

class PlayRunTest : public nclient_test::ProgramRunTest {
protected:
    ProgramRun Play(std::vector<std::string> extra, const std::string& folder = "data") const {
        Launch launch;
        launch.args = {"--data", (m_Root / folder).string(), "--play", "chapter1"};
        launch.args.insert(launch.args.end(), extra.begin(), extra.end());
        return Start(launch);
    }
};

// The transcript's lines without their "frame N " prefix, those that start with the prefix given (the
// start-up battle's line left out).
std::vector<std::string> LinesStarting(const std::string& out, const std::string& start) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    static const std::regex frame("^frame [0-9]+ ");
    for (std::string line; std::getline(in, line);) {
        const std::string text = std::regex_replace(line, frame, "", std::regex_constants::format_first_only);
        if (text.rfind(start, 0) == 0 && !nclient_test::IsStartupBattleLine(text)) {
            lines.push_back(text);
        }
    }
    return lines;
}

// The campaign's end line "lost-experience boxes N, heroes promoted M", as {N, M}; {-1, -1} when the run printed
// no such line, or more than one.
std::pair<int, int> LostAndPromoted(const std::string& out) {
    const std::vector<std::string> boxes = LinesStarting(out, "lost-experience boxes ");
    std::smatch counted;
    static const std::regex line("^lost-experience boxes ([0-9]+), heroes promoted ([0-9]+)$");
    if (boxes.size() != 1 || !std::regex_search(boxes[0], counted, line)) {
        return {-1, -1};
    }
    return {std::stoi(counted[1]), std::stoi(counted[2])};
}

// Played past the tutorials (a new guest's play through them is NclientRunTest's): the forced tutorial hides
// the result screen's next-stage button until it is cleared.
TEST_F(PlayRunTest, ChapterOneIsClearedWithOneBattleLinePerStageAndTheSameSeedRepeatsIt) {
    std::vector<std::string> seeded = {"--seed", "1", "--skip-tutorials"};
    const std::vector<std::string> screens = ScreensOption();
    seeded.insert(seeded.end(), screens.begin(), screens.end());
    const ProgramRun first = Play(seeded, "first");
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    EXPECT_EQ(first.LastLine().rfind("end: exit 0, chapter 1 cleared", 0), 0u) << first.LastLine();
    // Troop 1 was filled through the troop-in markers before the map.
    const std::vector<std::string> troops = LinesStarting(first.out, "troop 1: ");
    ASSERT_FALSE(troops.empty()) << first.out;
    EXPECT_NE(troops.back().find(" 4 hero "), std::string::npos) << troops.back();
    EXPECT_NE(troops.back().find(" 5 hero "), std::string::npos) << troops.back();

    // Each stage started once and won once, in the order of play, each with its line.
    const std::vector<std::string> battles = LinesStarting(first.out, "battle ");
    const std::vector<std::string> starts = LinesStarting(first.out, "start stage ");
    ASSERT_FALSE(battles.empty()) << first.out;
    EXPECT_EQ(battles.size(), starts.size()) << first.out;
    static const std::regex won(
        "battle ([0-9]+) won stars [1-3] frames [1-9][0-9]* rewards .+ digest [0-9a-f]{16}");
    std::set<std::string> stages;
    for (const std::string& line : battles) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, won)) << line;
        EXPECT_TRUE(stages.insert(match[1].str()).second) << "stage won twice: " << line;
    }
    EXPECT_EQ(LinesStarting(first.out, "chapter 1 cleared").size(), 1u);
    // It ends with the account as the client and as the stand-in hold it, and the two agree.
    const std::vector<std::string> account = LinesStarting(first.out, "account: ");
    const std::vector<std::string> serverAccount = LinesStarting(first.out, "server account: ");
    ASSERT_EQ(account.size(), 1u) << first.out;
    ASSERT_EQ(serverAccount.size(), 1u) << first.out;
    EXPECT_TRUE(std::regex_match(account[0], std::regex("account: level [0-9]+, gold [0-9]+, rubies [0-9]+, "
                                                        "crystals [0-9]+, heroes [0-9]+, stars [1-9][0-9]*")))
        << account[0];
    EXPECT_EQ(serverAccount[0], "server " + account[0]);
    // The player is past the forced first battles: the result screen's next-stage button is used, the map
    // is visited whenever a star reward waits, and all five are taken by the end.
    EXPECT_FALSE(LinesStarting(first.out, "tap the next stage button").empty()) << first.out;
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(LinesStarting(first.out, "star reward " + std::to_string(n) + " taken").size(), 1u)
            << "star reward " << n;
    }
    // The transcript never shows a session key, only the user number.
    EXPECT_EQ(first.out.find("session_key"), std::string::npos);
    // Every screen the play prints is the player's (troop 1's slots 4 and 5 are empty until it is filled).
    EXPECT_EQ(nclient_test::ScreenFindingLines(
                  first.out + "\n" + Screens(),
                  {"UI Root/UI Camera/NSceneHeroV3RootGui/NHeroDeckInfoGui/Cards/Slot"}),
              std::vector<std::string>{});
    EXPECT_EQ(nclient_test::UnexpectedErrors(first.err, {}), std::vector<std::string>{});

    const ProgramRun second = Play({"--seed", "1", "--skip-tutorials"}, "second");
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_EQ(LinesStarting(second.out, "battle "), battles);
    // The whole transcript repeats line for line, but for the stand-ins' loopback ports.
    EXPECT_EQ(Transcript(second.out), Transcript(first.out));
}

TEST_F(PlayRunTest, ServerPointsThePlayAtAStandInOfTheTest) {
    testing_gameserver::LocalPeers peers;
    ASSERT_TRUE(peers.Start("samples", (m_Root / "server-accounts.db").string())) << peers.Error();
    const ProgramRun run = Play({"--server", peers.Server().BaseUrl()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::vector<std::string> battles = LinesStarting(run.out, "battle ");
    ASSERT_FALSE(battles.empty()) << run.out;
    // Every stage was started and cleared at the test's server: the run started no stand-in of its own.
    EXPECT_EQ(peers.Server().PostCount("AdventureStart"), battles.size());
    EXPECT_EQ(peers.Server().PostCount("AdventureClear"), battles.size());
    // The player's account beside the league's prepared rivals.
    EXPECT_EQ(peers.Server().AccountCount(), 1u + peers.Server().OwnAccountCount());
    EXPECT_FALSE(fs::exists(m_Root / "data" / "accounts.db"));
    peers.Server().Stop();
}

TEST_F(PlayRunTest, APlayThatCannotGoOnExitsOneNamingWhereItStopped) {
    // An account without heroes: the stand-in's start files with an empty hero list.
    const fs::path samples = m_Root / "samples";
    fs::copy("samples", samples, fs::copy_options::recursive);
    std::ofstream(samples / "GameServer" / "StartHeroes.json", std::ios::trunc) << R"({"heroes":[]})";

    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* lastLine;
        const char* says;
    };
    const Case cases[] = {
        {{"--frames", "600"}, 1, "end: exit 1, the play stopped: out of frames (--frames 600) at \"", ""},
        {{"--samples", samples.string()},
         1,
         "end: exit 1, the play stopped at \"",
         "no spare hero for slot 4 of troop 1"},
        {{"--seed", "x"}, 2, "end: exit 2, --seed: \"x\" is not a whole number", ""},
        {{"--stage", std::to_string(testsupport::SampleStage(1, NLevelOfDifficulty::Easy, 1))},
         2,
         "end: exit 2, --play plays from the walk",
         ""},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Play(c.args, "data-" + std::to_string(&c - cases));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.front() << "\n" << run.out << run.err;
        EXPECT_EQ(run.LastLine().rfind(c.lastLine, 0), 0u) << run.LastLine();
        EXPECT_NE(run.LastLine().find(c.says), std::string::npos) << run.LastLine();
    }
    // Another play's name is refused in one line.
    Launch other;
    for (const char* name : {"chapter0", "chapter", "chapterx", "world1"}) {
        other.args = {"--data", (m_Root / "other").string(), "--play", name};
        const ProgramRun refused = Start(other);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.out, "end: exit 2, --play: \"" + std::string(name) +
                                   "\" is no play (campaign, or chapterN such as chapter1)\n");
    }
}

// A new guest plays the whole campaign by the screens: every stage of the stage list won once (in the order
// of play), each content's notice as its stage opens it, and the world dialogs or the map's own moves between
// chapters, difficulties and worlds; then a plain walk on the same account passes, tapping the map's last
// stage.
TEST_F(PlayRunTest, ANewGuestClearsTheWholeCampaignAndThePlainWalkPassesAfterIt) {
    Launch list;
    list.args = {"--list", "stages"};
    const ProgramRun stages = Start(list);
    ASSERT_EQ(stages.exitCode, 0) << stages.out;
    std::vector<std::string> ids;
    static const std::regex row("^stage ([0-9]+): ");
    std::istringstream lines(stages.out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, row)) {
            ids.push_back(match[1]);
        }
    }
    ASSERT_FALSE(ids.empty());

    Launch launch;
    launch.args = {"--data", (m_Root / "data").string(), "--play", "campaign"};
    const ProgramRun run = Start(launch);
    ASSERT_EQ(run.exitCode, 0) << run.LastLine();
    EXPECT_EQ(run.LastLine().rfind("end: exit 0, campaign cleared; ", 0), 0u) << run.LastLine();
    std::vector<std::string> won;
    static const std::regex wonLine("^battle ([0-9]+) won ");
    for (const std::string& line : LinesStarting(run.out, "battle ")) {
        std::smatch match;
        if (std::regex_search(line, match, wonLine)) {
            won.push_back(match[1]);
        }
    }
    EXPECT_EQ(won, ids) << "each stage won once, in the order of play";
    for (const char* notice : {"The tower is open.", "The league is open.", "The daily dungeons are open.",
                               "The raids are open.", "The road trial is open.", "The invasion is open."}) {
        EXPECT_EQ(LinesStarting(run.out, "notice \"" + std::string(notice) + "\"").size(), 1u) << notice;
    }
    // Heroes of the troop promote on the way and the lost-experience box is the exception (the troop lesson
    // puts Pip, whom the growth rewards promote, in slot 4, and the play's grower puts Sela in slot 5; a hero
    // that never promotes there lost the experience of half the clears; the heroes that joined behind the
    // leader catch up on the level-up screen, so that the troop's heroes reach their caps on shared clears,
    // and a hero that can grow after star rewards taken on the way to another map grows before the next
    // stage: 14 boxes before either); the
    // start dialogs weigh the stages as more than one kind of fight; the daily attendance board is taken
    // once, at login (it opens as the skills' lesson leads the new guest from the lobby to the map, and again
    // in the next lobby, where it is taken), and never shows after a battle.
    const auto [lost, promoted] = LostAndPromoted(run.out);
    ASSERT_GE(lost, 0) << "no lost-experience line: " << run.LastLine();
    EXPECT_LT(lost, 10) << lost << " lost-experience boxes";
    EXPECT_GT(promoted, 0);
    const std::vector<std::string> estimates = LinesStarting(run.out, "estimates: ");
    ASSERT_EQ(estimates.size(), 1u);
    std::set<std::string> seen;
    static const std::regex estimate("([A-Za-z ]+) [0-9]+(, |$)");
    for (auto it = std::sregex_iterator(estimates[0].begin() + 11, estimates[0].end(), estimate);
         it != std::sregex_iterator(); ++it) {
        seen.insert((*it)[1]);
    }
    EXPECT_GE(seen.size(), 3u) << estimates[0];
    EXPECT_LE(LinesStarting(run.out, "dialog NAttendanceDlgPrefab").size(), 2u);
    EXPECT_EQ(LinesStarting(run.out, "the attendance board shown at login: today's reward taken").size(), 1u);
    EXPECT_EQ(LinesStarting(run.out, "the attendance board over the lobby").size(), 0u);
    // Every tutorial the play meets is cleared once, its reward paid by one accepted clear: the start-up
    // battle's lessons, the forced chain's (stages 1 to 6 in its order, each lesson starting the next stage),
    // the modes' lessons on their own screens as their stages are won (the play goes back to the lobby from
    // each), the epic map's and the held battles' notices, and once the chain is over the lessons of the make,
    // skill enhance, devil crystal (the chain's last reward holds a crystal) and item screens, which the play
    // visits from the lobby (the item screen's once it has made a charm), and the potential screen's once a
    // hero of the troop can awaken one (Aren, promoted to his awakened row, at level 30: the visit goes before
    // the growth that would promote him past it); the end names the lesson whose rule the campaign never
    // meets: the package shop asks for no tutorial.
    std::map<std::string, int> cleared;
    static const std::regex clearLine("^tutorial ([0-9]+) cleared$");
    for (const std::string& line : LinesStarting(run.out, "tutorial ")) {
        std::smatch match;
        if (std::regex_search(line, match, clearLine)) {
            ++cleared[match[1]];
        }
    }
    std::map<std::string, int> expected;
    for (const char* index : {"1", "10", "15", "17", "20", "25", "35", "37", "40", "43", "45", "50", "55", "60",
                              "65", "70", "75", "80", "9000", "9005", "9010", "9020", "9025", "9030",
                              "9040", "9045"}) {
        expected[index] = 1;
    }
    EXPECT_EQ(cleared, expected);
    EXPECT_EQ(LinesStarting(run.out, "request TutorialClear: OK").size(), cleared.size());
    EXPECT_EQ(LinesStarting(run.out, "the tutorial left the player on ").size(), 11u);
    EXPECT_EQ(LinesStarting(run.out, "make Blade Charm").size(), 1u);
    const std::vector<std::string> notCleared = LinesStarting(run.out, "tutorials not cleared: ");
    ASSERT_EQ(notCleared.size(), 1u);
    EXPECT_EQ(notCleared[0], "tutorials not cleared: 9035");
    const std::vector<std::string> account = LinesStarting(run.out, "account: ");
    const std::vector<std::string> serverAccount = LinesStarting(run.out, "server account: ");
    ASSERT_EQ(account.size(), 1u);
    ASSERT_EQ(serverAccount.size(), 1u);
    EXPECT_EQ(serverAccount[0], "server " + account[0]);

    // The same account again: the campaign is behind it, and the plain walk taps the map's last stage.
    const ProgramRun again = Start(launch);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.LastLine().find("the campaign is cleared already"), std::string::npos)
        << again.LastLine();
    Launch walk;
    walk.args = {"--data", (m_Root / "data").string()};
    const ProgramRun walked = Start(walk);
    EXPECT_EQ(walked.exitCode, 0) << walked.LastLine();
    EXPECT_FALSE(
        LinesStarting(walked.out, "every stage is cleared: tap the map's last stage " + ids.back()).empty())
        << walked.out.substr(walked.out.size() > 3000 ? walked.out.size() - 3000 : 0);
}

// The campaign's troop (the start three, then the spares the play puts in slots 4 and 5) grows past its level
// caps by what the campaign pays, so that few clears (not one in twenty) lose their experience. Past the
// tutorials: the troop lesson's pick would stand in the spare's slot.
TEST_F(PlayRunTest, TheCampaignsTroopGrowsPastItsLevelCaps) {
    Launch launch;
    launch.args = {"--data", (m_Root / "grown").string(), "--skip-tutorials", "--play", "campaign"};
    const ProgramRun run = Start(launch);
    ASSERT_EQ(run.exitCode, 0) << run.LastLine();
    const std::vector<std::string> wonLines = LinesStarting(run.out, "battle ");
    const auto won = std::count_if(wonLines.begin(), wonLines.end(),
                                   [](const std::string& line) { return line.find(" won ") != std::string::npos; });
    const auto [lost, promoted] = LostAndPromoted(run.out);
    ASSERT_GE(lost, 0) << "no lost-experience line: " << run.LastLine();
    EXPECT_LT(lost * 20, static_cast<int>(won)) << lost << " lost-experience boxes";
    EXPECT_GT(promoted, 0);
}

// After a play of chapter 1 the plain walk goes on to the next stage, which lies on another chapter's map.
TEST_F(PlayRunTest, ThePlainWalkAfterAPlayTapsTheNextStage) {
    ASSERT_EQ(Play({}).exitCode, 0);
    Launch walk;
    walk.args = {"--data", (m_Root / "data").string()};
    const ProgramRun walked = Start(walk);
    EXPECT_EQ(walked.exitCode, 0) << walked.LastLine();
    EXPECT_FALSE(LinesStarting(walked.out, "tap the selector of the next stage ").empty())
        << walked.LastLine();
}

}  // namespace
