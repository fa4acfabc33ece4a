/*
 * Records runs of the program with --record, feeds the logs back through --replay, and checks by
 * exit code, last line and battle lines that the same inputs fight the same battles, or that the
 * run stops and says why. BattleLines cuts a transcript down to what a recording and its replay
 * must share, so two runs compare as plain vectors. A log has to be recorded before anything can
 * replay it, and a replay needs a data folder that is still empty, so the runs of a test get
 * different folder names.
 */
#include "tests/apps/nclient/ProgramRun.h"
#include "tests/support/CampaignRows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nclient_test::Launch;
using nclient_test::ProgramRun;

// A new guest into the first stage's battle (the walk leads it through the start-up battle to the lobby),
// where auto battle goes on and off again and three skill buttons are tapped by hand.
constexpr const char* kSkillScript = R"(# the first stage by hand
wait dialog NUserTermsVoskoDlg
tap NUserTermsVoskoDlg/Toggle_Terms
tap NUserTermsVoskoDlg/Toggle_Privacy
tap NUserTermsVoskoDlg/Btn_Accept
wait 30
tap NSceneTitleRootGuiPreFab/wgAOSGroup/Btn_Guest
tap NSceneTitleRootGuiPreFab
wait dialog NPanelMessageBoxYesNo
tap NPanelMessageBoxYesNo/Btn_Yes
wait dialog NUserRegistDlgPreFab
type NUserRegistDlgPreFab/Input "Nova"
tap NUserRegistDlgPreFab/Btn_Regist
wait dialog NYNMessageBoxPreFab
tap NYNMessageBoxPreFab/Btn_Yes
walk lobby
wait 60
tap NSceneLobbyRootGui/Btn_Adventure
wait scene sceneAdventure
wait 120
tap "UI Root/UI Camera/NAdventureSlotSelectGuiPreFab"
wait dialog NStartAdventureGameDlgPreFab
wait 30
tap "UI Root/UI Camera/NStartAdventureGameDlgPreFab/BtnAdvStartShort"
wait dialog NPanelMessageBoxYesNo
tap NPanelMessageBoxYesNo/Btn_Yes
wait scene sceneStage101001
wait 200
tap "UI Root/UI Camera/NSceneGameRootGui/GameGuiGroup/BtnAuto"
wait 60
tap "UI Root/UI Camera/NSceneGameRootGui/GameGuiGroup/BtnAuto"
wait 30
tap "UI Root/UI Camera/NSceneGameRootGui/DeckInfoFrame/GridDeckInfo/DeckInfo1/Skill1"
wait 90
tap "UI Root/UI Camera/NSceneGameRootGui/DeckInfoFrame/GridDeckInfo/DeckInfo2/Skill1"
wait 90
tap "UI Root/UI Camera/NSceneGameRootGui/DeckInfoFrame/GridDeckInfo/DeckInfo1/Skill2"
wait 3000
)";

// The transcript's battle lines, without their frame prefix.
std::vector<std::string> BattleLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    // The group leaves the frame number out: "frame 40 battle 7 x" gives "battle 7 x", the form in
    // which the log keeps its battles too.
    static const std::regex battle("^frame [0-9]+ (battle [0-9]+ .*)$");
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_match(line, match, battle) && !nclient_test::IsStartupBattleLine(match[1].str())) {
            lines.push_back(match[1].str());
        }
    }
    return lines;
}

// The bytes as they stand, since the log is searched and edited with its newlines. A file that
// cannot be opened reads as an empty string, so the tests notice a missing log only by what they
// look for in it.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ReplayRunTest : public nclient_test::ProgramRunTest {
protected:
    // The folder name is taken below the test's own root, so the same name in two tests means two
    // folders, while within one test it means the same data again.
    ProgramRun Run(const std::string& folder, std::vector<std::string> extra) const {
        return RunIn(folder, extra);
    }
    // The skill script's run, recorded into "skills.log".
    ProgramRun Record() const {
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the program starts to read it.
        std::ofstream(m_Root / "skills.txt") << kSkillScript;
        return Run("recorded", {"--script", (m_Root / "skills.txt").string(), "--record", Log().string()});
    }
    fs::path Log() const { return m_Root / "skills.log"; }
};

TEST_F(ReplayRunTest, ABattleOfSkillTapsReplaysToTheSameLineAndAnotherSeedIsRefused) {
    const ProgramRun recorded = Record();
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out << recorded.err;
    const std::vector<std::string> battles = BattleLines(recorded.out);
    // The start-up battle is filtered out, which leaves the stage's alone. Stopping here on
    // another count also keeps battles[0] below in range.
    ASSERT_EQ(battles.size(), 1u) << recorded.out;
    EXPECT_EQ(
        battles[0].rfind(
            "battle " + std::to_string(testsupport::SampleStage(1, NLevelOfDifficulty::Easy, 1)) + " ", 0),
        0u)
        << battles[0];
    const std::string log = ReadText(Log());
    // Record() passes neither --seed nor --step, so these are the values a plain run has; the step
    // and seed checks at the end of this test rely on them.
    EXPECT_EQ(log.rfind("nclient input log 1\nseed 1\nstep 0.0166667\npack ", 0), 0u) << log;
    EXPECT_NE(
        log.find(
            " tap \"UI Root/UI Camera/NSceneGameRootGui/DeckInfoFrame/GridDeckInfo/DeckInfo2/Skill1\"\n"),
        std::string::npos)
        << log;
    // The newline on both sides asks for the whole line, so a log line with more before or after
    // the battle's text does not count.
    EXPECT_NE(log.find("\n" + battles[0] + "\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("wait "), std::string::npos) << "waits change nothing and are not inputs\n" << log;

    // Two replays in fresh folders must both agree with the recording, so a result that varies
    // from run to run has two chances to show.
    for (const char* folder : {"replay-1", "replay-2"}) {
        const ProgramRun replay = Run(folder, {"--replay", Log().string()});
        EXPECT_EQ(replay.exitCode, 0) << replay.out << replay.err;
        EXPECT_EQ(replay.LastLine().rfind("end: exit 0, the replay reached the log's end (frame ", 0), 0u)
            << replay.LastLine();
        EXPECT_EQ(BattleLines(replay.out), battles) << folder;
        // The start-up battle and the stage's.
        EXPECT_NE(replay.LastLine().find("): 2 battles matched"), std::string::npos) << replay.LastLine();
    }
    // A different step is only reported and the log's own is used, so the run still ends with 0; a
    // different seed, below, ends it with 1.
    const ProgramRun otherStep = Run("replay-step", {"--replay", Log().string(), "--step", "0.02"});
    EXPECT_EQ(otherStep.exitCode, 0) << otherStep.out;
    EXPECT_TRUE(otherStep.Says(
        "--replay: the log was recorded with --step 0.0166667, which the replay uses instead of 0.02"))
        << otherStep.out;

    const ProgramRun otherSeed = Run("replay-seed", {"--replay", Log().string(), "--seed", "2"});
    EXPECT_EQ(otherSeed.exitCode, 1) << otherSeed.out;
    EXPECT_EQ(otherSeed.LastLine(), "end: exit 1, --replay: the log was recorded with seed 1, not 2");
}

// The whole play of chapter 1 is inputs only: its replay, with no walk, fights every battle again alike.
TEST_F(ReplayRunTest, AWholePlayOfChapterOneReplaysBattleForBattle) {
    const fs::path log = m_Root / "play.log";
    const ProgramRun played = Run("played", {"--play", "chapter1", "--record", log.string()});
    ASSERT_EQ(played.exitCode, 0) << played.LastLine();
    const std::vector<std::string> battles = BattleLines(played.out);
    // Without a lower bound, two empty lists would compare equal and the test would pass with no
    // battle fought.
    ASSERT_GE(battles.size(), 10u) << played.out;
    const ProgramRun replay = Run("replayed", {"--replay", log.string()});
    EXPECT_EQ(replay.exitCode, 0) << replay.LastLine();
    EXPECT_EQ(BattleLines(replay.out), battles);
}

TEST_F(ReplayRunTest, AReplayThatLeavesItsLogOrMeetsOtherDataExitsOneSayingWhere) {
    ASSERT_EQ(Record().exitCode, 0);
    const std::string log = ReadText(Log());
    struct Case {
        const char* what;
        std::string from;
        std::string to;
        const char* lastLine;
    };
    // The stage's battle, the log's last (the start-up battle comes first).
    const std::smatch battle = [&log] {
        static const std::regex line("\n(battle [^\n]*digest )([0-9a-f]+)\n");
        std::smatch last;
        for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
            // The match holds iterators into `log`, not copies of its text, so `log` must outlive
            // `battle` and stay unchanged; the edits below work on copies for that reason.
            last = *it;
        }
        return last;
    }();
    ASSERT_FALSE(battle.empty()) << log;
    // The first case swaps only the digest. The third matches the line with both its newlines and
    // puts one back, so the lines around it stay whole. Both name battle 2 because the start-up
    // battle counts as battle 1 in the log.
    const Case cases[] = {
        {"another end state", battle[1].str() + battle[2].str(), battle[1].str() + "0123456789abcdef",
         "end: exit 1, the replay differs: battle 2 differs: recorded \""},
        {"a button that is not there", "GridDeckInfo/DeckInfo2/Skill1", "GridDeckInfo/DeckInfo9/Skill1",
         "end: exit 1, the replay left its log at line "},
        {"a battle the log does not have", battle[0].str(), "\n",
         "end: exit 1, the replay differs: battle 2 is not in the log: replayed \""},
    };
    for (const Case& c : cases) {
        std::string edited = log;
        const std::size_t at = edited.find(c.from);
        // An edit that finds nothing must stop the test here, as replace() throws when given npos.
        ASSERT_NE(at, std::string::npos) << c.what;
        edited.replace(at, c.from.size(), c.to);
        const fs::path path = m_Root / "edited.log";
        // Each case overwrites the same file, so the old text is truncated. The data folder does
        // change, by the case's index in the array (edited-0, edited-1, edited-2), which is why
        // `c` has to be a reference.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << edited;
        const ProgramRun replay =
            Run(std::string("edited-") + std::to_string(&c - cases), {"--replay", path.string()});
        EXPECT_EQ(replay.exitCode, 1) << c.what << "\n" << replay.out;
        EXPECT_EQ(replay.LastLine().rfind(c.lastLine, 0), 0u) << c.what << "\n" << replay.LastLine();
    }

    // Other stand-in data: the same log against a samples folder whose new account is richer.
    const fs::path samples = m_Root / "samples";
    // A copy is altered so that the source tree's own samples stay as they are for other tests.
    fs::copy("samples", samples, fs::copy_options::recursive);
    // One newline more leaves the JSON's values alone but changes the file's bytes, and that is
    // enough for the log to be refused.
    std::ofstream(samples / "GameServer" / "StartWealth.json", std::ios::app) << "\n";
    const ProgramRun otherPack =
        Run("other-pack", {"--replay", Log().string(), "--samples", samples.string()});
    EXPECT_EQ(otherPack.exitCode, 1) << otherPack.out;
    EXPECT_EQ(
        otherPack.LastLine().rfind("end: exit 1, --replay: the log was recorded on another data pack", 0), 0u)
        << otherPack.LastLine();

    // Another start account is another road: said before anything runs, naming the option.
    const fs::path start = m_Root / "start.json";
    std::ofstream(start) << "{\"gold\": 5000}\n";
    const ProgramRun extraStart =
        Run("extra-start", {"--replay", Log().string(), "--start-account", start.string()});
    EXPECT_EQ(extraStart.exitCode, 1) << extraStart.out;
    EXPECT_EQ(
        extraStart.LastLine().rfind(
            "end: exit 1, --replay: the log was recorded without --start-account, and this run has one", 0),
        0u)
        << extraStart.LastLine();
    // The opposite case: the log is edited to name a start account, and the run is given none.
    std::string started = log;
    const std::size_t none = started.find("\nstart none\n");
    ASSERT_NE(none, std::string::npos) << log;
    // 12 is the length of "\nstart none\n" (1 + 5 + 1 + 4 + 1), so exactly that line is replaced.
    started.replace(none, 12, "\nstart " + std::string(64, 'a') + "\n");
    std::ofstream(m_Root / "started.log", std::ios::binary | std::ios::trunc) << started;
    const ProgramRun noStart = Run("no-start", {"--replay", (m_Root / "started.log").string()});
    EXPECT_EQ(noStart.exitCode, 1) << noStart.out;
    EXPECT_NE(noStart.LastLine().find("this run has none: pass the recording's --start-account"),
              std::string::npos)
        << noStart.LastLine();
    // The first newline is also the last character, so the refusal is the only line printed. Empty
    // output would pass this too, with npos on both sides, but not the check above.
    EXPECT_EQ(noStart.out.find('\n'), noStart.out.size() - 1) << "at once:\n" << noStart.out;

    // A replay stopped by --frames before the log's battle is out of frames, not a difference.
    const ProgramRun cut = Run("short", {"--replay", Log().string(), "--frames", "100"});
    EXPECT_EQ(cut.exitCode, 6) << cut.out;
    EXPECT_EQ(cut.LastLine().rfind("end: exit 6, out of frames (--frames 100) at ", 0), 0u) << cut.LastLine();

    // A replay, like a recording, starts from an empty data folder.
    const ProgramRun used = Run("recorded", {"--replay", Log().string()});
    // The one folder name used twice on purpose: Record() filled "recorded" at the start of this
    // test. Exit 3 sets this refusal apart from the 1 of a replay that differs.
    EXPECT_EQ(used.exitCode, 3) << used.out;
    EXPECT_NE(used.LastLine().find("--replay starts from an empty --data folder"), std::string::npos)
        << used.LastLine();
}

}  // namespace
