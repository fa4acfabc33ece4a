// Every script in testing/scripts, played as a tester plays it: a fresh data folder, seed 1, and the start
// account of the script's name in testing/scripts/accounts and the options in testing/scripts/options when
// there are. Adding a file adds a case.
#include "tests/apps/nclient/ProgramRun.h"
#include "tests/apps/nclient/ScreenCheck.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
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
    // No frame bound: the script's own waits bound it.
    std::vector<std::string> args = {"--seed", "1", "--script",
                                     (tree / "testing/scripts" / (name + ".txt")).string()};
    const std::string account = ScriptAccount(name);
    if (!account.empty()) {
        args.insert(args.end(), {"--start-account", (tree / account).string()});
    }
    const std::vector<std::string> options = ScriptOptions(name);
    args.insert(args.end(), options.begin(), options.end());
    return args;
}

// How a script's run ends: at its last line, or as its "# ends: exit N, ..." line says (a script that quits).
struct ScriptEnd {
    int code = 0;
    std::string line = "exit 0, the script reached its end";
};

ScriptEnd EndOf(const std::string& name) {
    const std::vector<std::string> ends =
        MarkedLines(ReadFile("testing/scripts/" + name + ".txt"), "# ends: ");
    ScriptEnd end;
    if (!ends.empty() && ends.front().rfind("exit ", 0) == 0) {
        end.line = ends.front();
        end.code = std::atoi(end.line.c_str() + 5);
    }
    return end;
}

// A run of the script from an empty folder beside the data, reading the tree's samples by --samples.
struct Elsewhere {
    fs::path folder;
    Launch launch;
};

Elsewhere FromAnotherFolder(const fs::path& root, const fs::path& data, const std::string& name) {
    const fs::path tree = fs::current_path();
    Elsewhere run{root / "elsewhere", {}};
    fs::create_directories(run.folder);
    run.launch.workingFolder = run.folder;
    run.launch.args = {"--data", data.string(), "--samples", (tree / "samples").string()};
    const std::vector<std::string> script = ScriptArgs(name, tree);
    run.launch.args.insert(run.launch.args.end(), script.begin(), script.end());
    return run;
}

class ScriptRunTest : public ProgramRunTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScriptRunTest, PlaysToItsEnd) {
    const std::string script = "testing/scripts/" + GetParam() + ".txt";
    const std::string opening = ReadFile(script).substr(0, 2);
    EXPECT_EQ(opening, "# ") << script << " opens with a comment line saying what it proves";
    // Every dialog the script opens is dumped beside the transcript as it first shows, for the screen check.
    std::vector<std::string> played = ScriptArgs(GetParam(), "");
    const std::vector<std::string> screens = ScreensOption();
    played.insert(played.end(), screens.begin(), screens.end());
    const ProgramRun run = Walk(played);
    const ScriptEnd end = EndOf(GetParam());
    EXPECT_EQ(run.exitCode, end.code) << run.LastLine() << "\n"
                                      << run.out.substr(run.out.size() > 4000 ? run.out.size() - 4000 : 0);
    EXPECT_EQ(run.LastLine().rfind("end: " + end.line, 0), 0u) << run.LastLine();
    // Every battle fought, in every mode, tells the frames it took.
    std::istringstream battleLines(run.out);
    for (std::string line; std::getline(battleLines, line);) {
        if (line.find(" battle ") != std::string::npos && line.find(" frames 0 ") != std::string::npos) {
            ADD_FAILURE() << "a battle without its frames: " << line;
        }
    }

    // What the script's screens showed is the player's: no key, no store's name, no empty visible button.
    // What is not mended yet is listed, one finding a line, in testing/scripts/screens/NAME.txt; a listed
    // finding that no longer shows must leave the list.
    std::set<std::string> open;
    std::istringstream listed(ReadFile("testing/scripts/screens/" + GetParam() + ".txt"));
    for (std::string line; std::getline(listed, line);) {
        if (!line.empty() && line[0] != '#') {
            open.insert(line);
        }
    }
    std::set<std::string> shown;
    const std::vector<std::string> args = ScriptArgs(GetParam(), "");
    // The run's language: its options' --language, else the program's default.
    const auto option = std::find(args.begin(), args.end(), "--language");
    const std::string language = option != args.end() && option + 1 != args.end() ? *(option + 1) : "English";
    for (const ScreenFinding& finding :
         CheckScreens(run.out + "\n" + Screens(), StaysEmpty(ReadFile(script)), language)) {
        shown.insert(finding.Line());
    }
    std::vector<std::string> unlisted;
    std::vector<std::string> mended;
    std::set_difference(shown.begin(), shown.end(), open.begin(), open.end(), std::back_inserter(unlisted));
    std::set_difference(open.begin(), open.end(), shown.begin(), shown.end(), std::back_inserter(mended));
    EXPECT_EQ(unlisted, std::vector<std::string>{}) << "shown to the player";
    EXPECT_EQ(mended, std::vector<std::string>{}) << "listed as open but no longer shown";
    // A run that passes logs no error, nor a missing template's or picture's warning, that its script does
    // not name ("# expects error: TEXT").
    EXPECT_EQ(UnexpectedErrors(run.err, ExpectedErrors(ReadFile(script))), std::vector<std::string>{});
}

// The same script started from another folder with --samples plays to its end as well: nothing it reads
// comes from the working folder.
TEST_P(ScriptRunTest, PlaysToItsEndFromAnotherFolder) {
    const ProgramRun run = Start(FromAnotherFolder(m_Root, Data(), GetParam()).launch);
    const ScriptEnd end = EndOf(GetParam());
    EXPECT_EQ(run.exitCode, end.code) << run.LastLine();
    EXPECT_EQ(run.LastLine().rfind("end: " + end.line, 0), 0u) << run.LastLine();
}

// The screen check finds each kind of text no player should see, and passes what a player reads.
TEST(ScreenCheckTest, FindsKeysStoreNamesAndEmptyButtons) {
    const std::string transcript =
        "frame 1 dialog NOkMessageBoxPreFab \"Label_Common_Notify\" \"SKIP_PROLOG\"\n"
        "frame 2 dialog NOkMessageBoxPreFab \"Notice\" \"Take all the posts?\"\n"
        "frame 3 dump scene sceneLobbyLv1 at NPostBoxPrefab\n"
        "UI Root/UI Camera/NPostBoxPrefab active=true | [panel] depth=1000\n"
        "  UI Root/UI Camera/NPostBoxPrefab/PostGrid/Post[2]/TxContent active=true | [label] "
        "text=\"RubyInven x100\"\n"
        "  UI Root/UI Camera/NPostBoxPrefab/PostGrid/Post[3]/TxContent active=true | [label] text=\"Gold "
        "x5,000\"\n"
        "  UI Root/UI Camera/NPostBoxPrefab/Tab active=true | [label] text=\"Event_MultipleReward\"\n"
        "  UI Root/UI Camera/NPostBoxPrefab/Btn_TakeAll active=true | [sprite] sprite=/ | [button] "
        "enabled=true\n"
        "    UI Root/UI Camera/NPostBoxPrefab/Btn_TakeAll/Label_Post_TakeAll active=true | [label] "
        "text=\"\"\n"
        "  UI Root/UI Camera/NPostBoxPrefab/Btn_Close active=true | [sprite] sprite=/ | [button] "
        "enabled=true\n"
        "    UI Root/UI Camera/NPostBoxPrefab/Btn_Close/Tag_Close active=true | [label] text=\"Close\"\n"
        "  UI Root/UI Camera/NPostBoxPrefab/Btn_Icon active=true | [sprite] sprite=atlas/icon_gold | "
        "[button] enabled=true\n"
        "  UI Root/UI Camera/NPostBoxPrefab/Btn_Hidden active=false | [sprite] sprite=/ | [button] "
        "enabled=true\n"
        "  UI Root/UI Camera/NPostBoxPrefab/Slots/Slot[1] active=true | [sprite] sprite=/ | [button] "
        "enabled=true\n"
        "  UI Root/UI Camera/NPostBoxPrefab/Tg_Bare active=true | [sprite] sprite=/ | [toggle] value=true\n"
        "  UI Root/UI Camera/NPostBoxPrefab/Tg_Named active=true | [toggle] value=false group=3\n"
        "    UI Root/UI Camera/NPostBoxPrefab/Tg_Named/Btn active=true | [sprite] sprite=/ | [button] "
        "enabled=true\n"
        "      UI Root/UI Camera/NPostBoxPrefab/Tg_Named/Btn/lbTroop active=true | [label] text=\"Troop 1\"\n"
        "  UI Root/UI Camera/NPostBoxPrefab/Tg_Icon active=true | [sprite] sprite=atlas/icon_auto | [toggle] "
        "value=false\n"
        "  UI Root/UI Camera/NPostBoxPrefab/Tg_Hidden active=true | [sprite] sprite=/ | [toggle] "
        "value=false\n"
        "    UI Root/UI Camera/NPostBoxPrefab/Tg_Hidden/Label active=false | [label] text=\"Auto\"\n"
        "  UI Root/UI Camera/NPostBoxPrefab/Slots/Tg_Slot active=true | [sprite] sprite=/ | [toggle] "
        "value=false\n"
        "frame 4 tap NPostBoxPrefab/Btn_Close\n";
    std::vector<std::string> lines;
    for (const ScreenFinding& finding :
         CheckScreens(transcript, {"UI Root/UI Camera/NPostBoxPrefab/Slots"})) {
        lines.push_back(finding.Line());
    }
    const std::vector<std::string> expected = {
        "empty button UI Root/UI Camera/NPostBoxPrefab/Btn_TakeAll",
        "empty toggle UI Root/UI Camera/NPostBoxPrefab/Tg_Bare",
        "empty toggle UI Root/UI Camera/NPostBoxPrefab/Tg_Hidden",
        "key NOkMessageBoxPreFab \"Label_Common_Notify\"",
        "key NOkMessageBoxPreFab \"SKIP_PROLOG\"",
        "key UI Root/UI Camera/NPostBoxPrefab/Tab \"Event_MultipleReward\"",
        "store name UI Root/UI Camera/NPostBoxPrefab/PostGrid/Post/TxContent \"RubyInven x100\"",
    };
    EXPECT_EQ(lines, expected);
}

// Each text no player should see in the run's language, and the Korean texts the client shows as they stand.
TEST(ScreenCheckTest, FindsPlaceholdersCodeNamesAndTextsOfAnotherScript) {
    const std::string transcript =
        "frame 1 dialog NOkMessageBoxPreFab \"Notice\" \"Done {1}\"\n"
        "frame 2 dump scene sceneLobbyLv1 at NEventDlg\n"
        "UI Root/UI Camera/NEventDlg active=true | [panel] depth=1000\n"
        "  UI Root/UI Camera/NEventDlg/TxTarget active=true | [label] text=\"{0}/{1}\"\n"
        "  UI Root/UI Camera/NEventDlg/TxCount active=true | [label] text=\"{0:N0} left\"\n"
        "  UI Root/UI Camera/NEventDlg/TxPage active=true | [label] text=\"EventLimit\"\n"
        "  UI Root/UI Camera/NEventDlg/StageName active=true | [label] text=\"ChapterMonday-Easy\"\n"
        "  UI Root/UI Camera/NEventDlg/TxClass active=true | [label] text=\"NSceneLobbyRootGui\"\n"
        "  UI Root/UI Camera/NEventDlg/TxDays active=true | [label] text=\"Days left 6日\"\n"
        "  UI Root/UI Camera/NEventDlg/TxKorean active=true | [label] text=\"재료를선택\"\n"
        "  UI Root/UI Camera/NEventDlg/TxStep active=true | [label] text=\"12차\"\n"
        "  UI Root/UI Camera/NEventDlg/TxCheat active=true | [label] text=\"Bot: setgold: -800 적용됨\"\n"
        "  UI Root/UI Camera/NEventDlg/TxWar active=true | [label] text=\"전쟁 준비 기간입니다.\"\n"
        "  UI Root/UI Camera/NEventDlg/TxConsole active=true | [label] text=\"CommanderBot: 알 수 없는 타입\"\n"
        "  UI Root/UI Camera/NEventDlg/TxChat active=true | [label] text=\"Nova: 알 수 없는 타입\"\n"
        "  UI Root/UI Camera/NEventDlg/TxName active=true | [label] text=\"Monday dungeon-[80FF80]Easy[-]\"\n"
        "  UI Root/UI Camera/NEventDlg/TxHero active=true | [label] text=\"Dorn\"\n"
        "  UI Root/UI Camera/NEventDlg/TxPvp active=true | [label] text=\"PvP arena, 3/3 (owned 5)\"\n";
    const auto lines = [&transcript](const std::string& language) {
        std::vector<std::string> found;
        for (const ScreenFinding& finding : CheckScreens(transcript, {}, language)) {
            found.push_back(finding.Line());
        }
        return found;
    };
    const std::vector<std::string> english = {
        "code name UI Root/UI Camera/NEventDlg/StageName \"ChapterMonday-Easy\"",
        "code name UI Root/UI Camera/NEventDlg/TxClass \"NSceneLobbyRootGui\"",
        "code name UI Root/UI Camera/NEventDlg/TxPage \"EventLimit\"",
        "markup UI Root/UI Camera/NEventDlg/TxName \"Monday dungeon-[80FF80]Easy[-]\"",
        // A player's chat line in Korean is another script; the console's own line is not.
        "other script UI Root/UI Camera/NEventDlg/TxChat \"Nova: 알 수 없는 타입\"",
        "other script UI Root/UI Camera/NEventDlg/TxDays \"Days left 6日\"",
        "other script UI Root/UI Camera/NEventDlg/TxKorean \"재료를선택\"",
        // The step toggles' counter is a term of the run's language: its Korean text shows only in Korean.
        "other script UI Root/UI Camera/NEventDlg/TxStep \"12차\"",
        "placeholder NOkMessageBoxPreFab \"Done {1}\"",
        "placeholder UI Root/UI Camera/NEventDlg/TxCount \"{0:N0} left\"",
        "placeholder UI Root/UI Camera/NEventDlg/TxTarget \"{0}/{1}\"",
    };
    EXPECT_EQ(lines("English"), english);
    // A Japanese run reads kana and CJK; Hangul is another script there too.
    std::vector<std::string> japanese = english;
    japanese.erase(japanese.begin() + 5);
    EXPECT_EQ(lines("日本語"), japanese);
}

// A passing run's log holds no error line, nor a warning that something cannot be found, that its script
// does not name.
TEST(ScreenCheckTest, AnErrorLineOfTheLogIsUnexpectedUnlessTheScriptNamesIt) {
    const std::string script = "# A script.\n# expects error: placeholder {1} has no argument\nwalk lobby\n";
    const std::string log =
        "warning: FlushLogoutPacket\n"
        "error: Format failed: placeholder {1} has no argument (1 given) in \"{0}/{1}\"\n"
        "error: NPlayer: refused the resource path /etc\n"
        "warning: NPlayer::BuildTranscendEff::bundle/shape/fx.prefab cant find.\n";
    const std::vector<std::string> unexpected = {
        "error: NPlayer: refused the resource path /etc",
        "warning: NPlayer::BuildTranscendEff::bundle/shape/fx.prefab cant find."};
    EXPECT_EQ(UnexpectedErrors(log, ExpectedErrors(script)), unexpected);
    EXPECT_EQ(UnexpectedErrors(log, {}).size(), 3u);
}

// Started from another folder with --samples, a run reads every file from the samples (the built-in texts
// included) and plays as it does from the tree: the script's texts are the player's, not term keys.
TEST_F(ProgramRunTest, AScriptPlaysTheSameFromAnotherFolder) {
    const Elsewhere social = FromAnotherFolder(m_Root, Data(), "social");
    Launch launch = social.launch;
    const fs::path& elsewhere = social.folder;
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
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace nclient_test
