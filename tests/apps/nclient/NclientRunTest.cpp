#include "client/resources/NBundleWriter.h"
#include "testing/gameserver/LocalPeers.h"
#include "tests/apps/nclient/ProgramRun.h"
#include "tests/apps/nclient/ScreenCheck.h"
#include "tests/support/CampaignRows.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nclient_test::Launch;
using nclient_test::ProgramRun;
using nclient_test::ReadFile;
using NclientRunTest = nclient_test::ProgramRunTest;

// The sample stages the runs play, named by their place: chapter 1's first two, its first Epic one, and
// chapter 2's three-wave stage and boss stage.
const std::string kFirst = std::to_string(testsupport::SampleStage(1, NLevelOfDifficulty::Easy, 1));
const std::string kSecond = std::to_string(testsupport::SampleStage(1, NLevelOfDifficulty::Easy, 2));
const std::string kFirstEpic = std::to_string(testsupport::SampleStage(1, NLevelOfDifficulty::Epic, 1));
const std::string kThreeWaves = std::to_string(testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 1));
const std::string kBoss = std::to_string(testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 3));

constexpr const char* kNovaTaken =
    R"({"accounts":[{"userNo":5000,"socialId":"someone-else","nickName":"Nova"}]})";

// The start dialog's power line writes the enemy's estimate as the troop's power shows, with its thousands
// separated, so that the two read alike.
TEST_F(NclientRunTest, TheStartDialogsPowerLineWritesBothPowersAlike) {
    const ProgramRun run = Walk({"--seed", "1", "--start-account", StandingBelow(87)});
    ASSERT_EQ(run.exitCode, 0) << run.LastLine();
    EXPECT_TRUE(run.Says("start dialog: stage 87, troop 1 power 1,235 against the enemy's 2,191 (Very hard)\n"))
        << run.out;
}

TEST_F(NclientRunTest, TheWalkEndsWithExitZeroAndASecondRunLogsTheSamePlayerBackIn) {
    const ProgramRun first = Walk(ScreensOption());
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    EXPECT_EQ(first.LastLine().rfind("end: exit 0, the walk reached its end; scene ", 0), 0u)
        << first.LastLine();
    for (const char* line :
         {"service info: state 0 (normal)", "downloading bundles 10/10", "loading tables 31/31",
          "dialog NUserTermsVoskoDlg", "type NUserRegistDlgPreFab/Input \"Nova\"", "nickname Nova registered",
          "tap NSceneLobbyRootGui/Btn_Hero", "scene sceneHero",
          "NSceneHeroV3RootGui/NHeroDeckInfoGui/Cards/Slot1/TxName", "tap the detail's swap button",
          "5 troop-in markers", "TroopsCardChange: sent hero 5001, Troop_Base, troop 1, slot 2; answered",
          "troop 1: 1 hero 5003, 2 hero 5001, 3 hero 5006", "back in the lobby",
          "tap NSceneLobbyRootGui/Btn_Adventure", "scene sceneAdventure", "next stage ",
          "start dialog: stage "}) {
        EXPECT_TRUE(first.Says(line)) << line << "\n" << first.out;
    }
    // Whether the swap's notice still stands when its reply is read is the wall clock's in a run without a
    // seed (its frames follow the wall while the request is out); the markers are gone either way.
    const std::size_t swap = first.out.find("TroopsCardChange: sent hero 5001");
    EXPECT_TRUE(swap != std::string::npos &&
                first.out.substr(swap, first.out.find('\n', swap) - swap).ends_with(", markers 0"))
        << first.out;
    // A normal run keeps standard error quiet at the default level (no info or debug lines) and its
    // transcript free of the log.
    EXPECT_EQ(first.err.find("info: "), std::string::npos) << first.err;
    EXPECT_EQ(first.out.find("error: "), std::string::npos) << first.out;
    // Every screen the walk prints is the player's (the map's and the hero screen's buttons among them).
    // (troop 1's empty slots 4 and 5 show nothing)
    // Every dialog it opened as well, the adventure start dialog among them.
    EXPECT_NE(Screens().find(" at NStartAdventureGameDlgPreFab\n"), std::string::npos);
    EXPECT_EQ(nclient_test::ScreenFindingLines(
                  first.out + "\n" + Screens(),
                  {"UI Root/UI Camera/NSceneHeroV3RootGui/NHeroDeckInfoGui/Cards/Slot"}),
              std::vector<std::string>{});
    EXPECT_EQ(nclient_test::UnexpectedErrors(first.err, {}), std::vector<std::string>{});
    const std::vector<std::string> before = DataFiles();

    const ProgramRun second = Walk();
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_TRUE(second.Says("returning player Nova")) << second.out;
    // Two runs on one data folder: the healthy settings file is neither moved aside nor replaced.
    EXPECT_EQ(DataFiles(), before);
    EXPECT_EQ(second.out.find("moved aside"), std::string::npos) << second.out;
}

// Each way a run can go wrong ends it with its own code and a last line that says where it stood.
TEST_F(NclientRunTest, EachStuckCauseGivesItsExitCodeAndALastLineWithTheDialog) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* accounts;
        int exitCode;
        std::vector<std::string> lastLine;
    };
    const std::vector<Case> cases{
        {"too few frames",
         {"--frames", "100"},
         nullptr,
         6,
         {"out of frames (--frames 100)", "scene sceneLogo"}},
        {"refused nickname",
         {"--nickname", "Nova"},
         kNovaTaken,
         5,
         // At the refusal's box at once, not after the walk's bound has run out.
         {"stuck at the nickname \"Nova\" was refused (request UserNickRegist: ERROR_NICK_DUPLICATE): "
          "NOkMessageBoxPreFab",
          "scene sceneRegist",
          "dialog NOkMessageBoxPreFab", "That nickname is already taken.\\n(200204)"}},
        {"another nickname is free", {"--nickname", "Vega"}, kNovaTaken, 0, {"end: exit 0"}},
        // Without --nickname the walk's name is its own to choose: a taken one is passed over.
        {"the walk's own name is taken", {}, kNovaTaken, 0, {"end: exit 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Data());
        if (c.accounts) {
            WriteAccounts(c.accounts);
        }
        const ProgramRun run = Walk(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        EXPECT_FALSE(run.Says("nothing new within")) << run.LastLine();
        for (const std::string& fragment : c.lastLine) {
            EXPECT_NE(run.LastLine().find(fragment), std::string::npos) << fragment << "\n" << run.LastLine();
        }
    }
}

// The exit codes of --help: each code starts a line of its own, and its meaning goes on, whole, on the lines
// below it up to the next code.
TEST_F(NclientRunTest, HelpGivesEveryExitCodeItsWholeMeaningOnItsOwnLines) {
    Launch launch;
    launch.args = {"--help"};
    const ProgramRun run = Start(launch);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t table = run.out.find("Exit codes:\n");
    ASSERT_NE(table, std::string::npos) << run.out;
    std::vector<std::pair<int, std::string>> meanings;
    std::istringstream lines(run.out.substr(table + 12));
    for (std::string line; std::getline(lines, line);) {
        int code = 0;
        int used = 0;
        if (std::sscanf(line.c_str(), " %d %n", &code, &used) == 1) {
            meanings.emplace_back(code, line.substr(static_cast<std::size_t>(used)));
        } else if (!meanings.empty() && line.starts_with("       ")) {
            meanings.back().second += " " + line.substr(7);
        }
        EXPECT_LE(line.size(), 100u) << line;
    }
    const std::vector<int> codes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 130, 143};
    ASSERT_EQ(meanings.size(), codes.size()) << run.out;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(meanings[i].first, codes[i]) << run.out;
    }
    // A play stopped by a limit is a stopped play: said once, in both rows.
    EXPECT_EQ(meanings[1].second.rfind("--play: the play stopped before its end, a limit of --frames or --timeout "
                                       "included",
                                       0),
              0u)
        << meanings[1].second;
    EXPECT_NE(meanings[6].second.find("a --play so stopped exits 1"), std::string::npos) << meanings[6].second;
    // The folder row speaks of the account database and the import, not of an account file alone.
    for (const char* cause : {"an account database, or the account file it imports, of a newer format",
                              "an import the disk cannot take"}) {
        EXPECT_NE(meanings[3].second.find(cause), std::string::npos) << meanings[3].second;
    }
    // The README's table has a row for each code, and no other.
    const std::string readme = nclient_test::ReadFile("README.md");
    std::vector<int> rows;
    static const std::regex row("\n\\| ([0-9]+)(, ([0-9]+))? \\| ");
    for (std::sregex_iterator at(readme.begin(), readme.end(), row), end; at != end; ++at) {
        rows.push_back(std::stoi((*at)[1].str()));
        if ((*at)[3].matched) {
            rows.push_back(std::stoi((*at)[3].str()));
        }
    }
    EXPECT_EQ(rows, codes);
    EXPECT_EQ(meanings[2].second.rfind("bad options, an unreadable --script file or a bad line in it (named "
                                       "with its column)",
                                       0),
              0u)
        << meanings[2].second;
}

// The help's command list and the README's command table name the same commands.
TEST_F(NclientRunTest, HelpListsEveryCommandOfTheReadmesTable) {
    Launch launch;
    launch.args = {"--help"};
    const ProgramRun run = Start(launch);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The help wraps its text: its command list is read with the line breaks taken out.
    std::string help = run.out;
    for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at)) {
        const std::size_t next = help.find_first_not_of(' ', at + 1);
        help.replace(at, (next == std::string::npos ? help.size() : next) - at, " ");
    }
    const std::size_t start = help.find("Commands (one a line; README.md describes each): ");
    ASSERT_NE(start, std::string::npos) << run.out;
    const std::string list = help.substr(start, help.find(';', help.find("quit", start)) - start);
    const std::string readme = ReadFile("README.md");
    const std::size_t table = readme.find("| command | what it does |");
    ASSERT_NE(table, std::string::npos);
    static const std::regex row("^\\| `([a-z]+(?: [a-z]+)?)");
    std::istringstream rows(readme.substr(table, readme.find("\n\n", table) - table));
    int commands = 0;
    for (std::string line; std::getline(rows, line);) {
        std::smatch match;
        if (std::regex_search(line, match, row)) {
            ++commands;
            EXPECT_NE(list.find(match[1].str()), std::string::npos) << match[1] << " is not in: " << list;
        }
    }
    EXPECT_GE(commands, 15) << "the README's command table";
}

TEST_F(NclientRunTest, ABadOptionOrAnUnusableFolderIsOneLineAndANonZeroExit) {
    fs::create_directories(m_Root);
    std::ofstream(m_Root / "a-file") << "x";
    const std::string file = (m_Root / "a-file").string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string line;
    };
    const std::vector<Case> cases{
        {{"--data", file}, 3, "is not a folder"},
        {{"--data", file + "/below"}, 3, "cannot be made"},
        {{"--samples", file}, 3, "--samples " + file + " is not a folder"},
        {{"--samples", (m_Root / "none").string()}, 3, "does not exist"},
        {{"--list", "stages", "--samples", (m_Root / "none").string()}, 3, "does not exist"},
        {{"--frames", "ten"}, 2, "--frames: \"ten\" is not a whole number"},
        {{"--frames", std::string(309, '9')}, 2, "--frames: must be between 0 and 100000000"},
        {{"--step", "nan"}, 2, "--step: must be a finite number"},
        {{"--step", "inf"}, 2, "--step: must be a finite number"},
        {{"--step", "0"}, 2, "--step: must be more than 0"},
        {{"--timeout", "-1"}, 2, "--timeout: must be at least 0"},
        {{"--log-level", "loud"}, 2, "--log-level: \"loud\" is none of"},
        {{"--language", "Klingon"}, 2, "--language: \"Klingon\" is none of English, 日本語"},
        {{"--language", ""}, 2, "--language: \"\" is none of"},
        {{"--server", "http://example.com"}, 2, "refused: the address must be https, or http on loopback"},
        {{"--no-such-option"}, 2, "bad options"},
        {{"--interactive", "--script", file}, 2, "choose one"},
        {{"--stage", "0"}, 2, "--stage: must be between 1 and 99999999"},
        {{"--stage", "first"}, 2, "--stage: \"first\" is not a whole number"},
        {{"--stage", kSecond, "--script", file}, 2, "goes with neither --interactive nor --script"},
        {{"--stage", kBoss, "--seed", "-1"}, 2, "--seed: must be between 0 and 4294967295"},
        {{"--stage", kBoss, "--seed", "x"}, 2, "--seed: \"x\" is not a whole number"},
        {{"--record", file, "--stage", kBoss}, 2, "and --stage starts its battle without one"},
        {{"--replay", file, "--script", file}, 2, "--replay plays the log's inputs alone"},
        {{"--record", file, "--server", "http://127.0.0.1:9"}, 2, "--record needs the stand-ins of this run"},
        {{"--replay", file}, 2, "line 1: not an nclient input log"},
        {{"--fast-waits", "--seed", "3"}, 2, "--fast-waits is for a run without a seed"},
        {{"--fast-waits", "--play", "chapter1"}, 2, "--fast-waits is for a run without a seed"},
        {{"--fast-waits", "--replay", file}, 2, "--fast-waits is for a run without a seed"},
        {{"--buff-kinds", file + "/below"}, 2, "--buff-kinds " + file + "/below: cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1].substr(0, 20) : ""));
        std::vector<std::string> args = c.args;
        if (c.args.front() != "--data") {
            args.insert(args.begin(), {"--data", Data().string()});
        }
        Launch launch;
        launch.args = args;
        const ProgramRun run = Start(launch);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        EXPECT_NE(run.LastLine().find(c.line), std::string::npos) << run.LastLine();
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line only:\n" << run.out;
        EXPECT_LT(run.LastLine().size(), 400u);
    }
}

// A fresh data folder's settings get the language of --language (English by default, the pack's) before the
// first scene, and every screen reads that column; a folder that holds a language keeps it.
TEST_F(NclientRunTest, TheLanguageOptionSetsAFreshFoldersLanguageAndAFolderKeepsItsOwn) {
    fs::create_directories(m_Root);
    const std::string script = (m_Root / "days.txt").string();
    std::ofstream(script)
        << "walk lobby\ntap NSceneLobbyRootGui/Btn_Event\nwait dialog NEventDlg\nwait 0.5s\n"
           "tap NEventDlg/TabScroll/Lines/TabGrid/NEventTab[8]\nwait 0.5s\n"
           "dump NEventDlg/Pages/NEventAttendanceGui/RemaindDayMonth\n";
    // A run about the event board: a new guest's forced chain would lead from the lobby to the map.
    const std::vector<std::string> play = {"--seed", "1", "--skip-tutorials", "--script", script};
    const auto with = [&play](std::vector<std::string> extra) {
        extra.insert(extra.begin(), play.begin(), play.end());
        return extra;
    };
    const ProgramRun english = RunIn("english", with({}));
    ASSERT_EQ(english.exitCode, 0) << english.LastLine();
    EXPECT_TRUE(english.Says("text=\"Days left 6d\"")) << english.out;
    EXPECT_EQ(nclient_test::ScreenFindingLines(english.out), std::vector<std::string>{});

    const ProgramRun japanese = RunIn("japanese", with({"--language", "日本語"}));
    ASSERT_EQ(japanese.exitCode, 0) << japanese.LastLine();
    EXPECT_TRUE(japanese.Says("text=\"Days left 6日\"")) << japanese.out;
    // The folder's language stays, without the option and against another one (which is told).
    const ProgramRun again = RunIn("japanese", with({}));
    EXPECT_TRUE(again.Says("text=\"Days left 6日\"")) << again.out;
    EXPECT_FALSE(again.Says("--language")) << again.out;
    const ProgramRun other = RunIn("japanese", with({"--language", "English"}));
    EXPECT_TRUE(other.Says("text=\"Days left 6日\"")) << other.out;
    EXPECT_TRUE(
        other.Says("warning: --language English is ignored: the --data folder's settings hold 日本語"))
        << other.out;
}

// Tables read on their first lookup (the lobby's account skills and shop) come after the registration's
// loading scene released the table bundle: they are read from its cached copy, and no table logs an error.
TEST_F(NclientRunTest, EveryTableTheWalkLooksUpReadsWithoutAnErrorLine) {
    const ProgramRun run = Walk({"--log-level", "error"});
    ASSERT_EQ(run.exitCode, 0) << run.LastLine();
    EXPECT_EQ(run.err.find("::xml"), std::string::npos) << run.err;
}

// After the walk the stage is started as the stage dialog starts it: its checks, then its start request.
TEST_F(NclientRunTest, StageStartsThatStageAfterTheWalkOrSaysWhyItCannot) {
    // A stage the tables do not offer for adventure is refused before the walk, in one line naming it.
    struct Refusal {
        const char* stage;
        const char* lastLine;
    };
    for (const Refusal& r : {Refusal{"999", "end: exit 2, --stage 999: no such stage in the stage table"},
                             Refusal{"3001",
                                     "end: exit 2, --stage 3001: a stage of another mode, not an "
                                     "adventure stage"}}) {
        const ProgramRun refused = Walk({"--stage", r.stage});
        EXPECT_EQ(refused.exitCode, 2) << refused.out << refused.err;
        EXPECT_EQ(refused.out, std::string(r.lastLine) + "\n");
    }

    // Frames enough for the walk (which fights the start-up battle and closes the login's attendance board)
    // and the start under the sanitizer build, whose loopback answers take more frames.
    const ProgramRun started = Walk({"--stage", kFirst, "--frames", "6000"});
    for (const std::string& line :
         std::vector<std::string>{"stage " + kFirst + ": start (chapter 1, slot 1, 5 crystals)",
                                  "start check \"Kaya joins this battle as a guest. Go on?\": yes",
                                  "request AdventureStart: OK"}) {
        EXPECT_TRUE(started.Says(line)) << line << "\n" << started.out;
    }
    EXPECT_NE(started.exitCode, 7) << started.LastLine();

    // The three-wave sample stage is played to its win, the heroes fighting on their own, by a new player
    // who has played up to it.
    fs::remove_all(Data());
    std::vector<std::string> stage = {"--stage", kThreeWaves, "--start-account",
                                      StandingBelow(std::stoi(kThreeWaves))};
    const std::vector<std::string> screens = ScreensOption();
    stage.insert(stage.end(), screens.begin(), screens.end());
    const ProgramRun won = Walk(stage);
    EXPECT_EQ(won.exitCode, 0) << won.LastLine();
    // Its battle screen, last panel, the result buttons' road and every dialog it opened are the player's.
    EXPECT_EQ(nclient_test::ScreenFindingLines(won.out + "\n" + Screens()), std::vector<std::string>{});
    EXPECT_EQ(nclient_test::UnexpectedErrors(won.err, {}), std::vector<std::string>{});
    EXPECT_EQ(won.LastLine().rfind("end: exit 0, stage " + kThreeWaves + " won with 15 kills; gold ", 0), 0u)
        << won.LastLine();
    for (const char* line : {"request AdventureWaveClear: OK", "battle state NGameState_GameClear at"}) {
        EXPECT_TRUE(won.Says(line)) << line << "\n" << won.out;
    }
    EXPECT_FALSE(won.Says("enemy side: ")) << "the run put nobody down\n" << won.out;
    // A unit put away between the waves is not moved: its controller is off.
    EXPECT_EQ(won.err.find("the controller is off"), std::string::npos) << won.err;
    // Waves count from 1 of the stage's three, and none is told once the last is cleared; the enemies go by
    // their monster id and their slot, never by the sequence the battle gave them.
    for (const char* line : {"wave 1/3\n", "wave 3/3\n", "enemy spawned monster 1101 (enemy slot 1)\n"}) {
        EXPECT_TRUE(won.Says(line)) << line << "\n" << won.out;
    }
    for (const char* line : {"wave 0", "wave 3\n", "wave 4", "(seq 8070"}) {
        EXPECT_FALSE(won.Says(line)) << line << "\n" << won.out;
    }
}

// A stage whose units carry stats so huge (within the table's load caps) that nobody can hurt anybody (no
// attack or ability power, life and armour out of reach): its clock runs, so the battle is never called
// stuck; it ends at the adventure's own time limit of an hour as the mode's result says, a loss (exit 8),
// the line telling the hour's frames.
TEST_F(NclientRunTest, ABattleNobodyCanWinEndsAtTheStagesTimeLimitAsALoss) {
    const fs::path samples = m_Root / "samples";
    fs::copy("samples", samples, fs::copy_options::recursive);
    const fs::path abilities = samples / "bundle" / "xml" / "Ability.xml";
    std::string table = ReadFile(abilities);
    for (const auto& [field, value] : {std::pair<std::string, std::string>{"initHP", "1000000000"},
                                       {"initArmor", "1000000"},
                                       {"initResist", "1000000"},
                                       {"initAD", "0"},
                                       {"initAP", "0"}}) {
        table = std::regex_replace(table, std::regex("<" + field + ">[0-9.]+</" + field + ">"),
                                   "<" + field + ">" + value + "</" + field + ">");
    }
    std::ofstream(abilities, std::ios::trunc) << table;
    // Nobody could win the start-up battle either: without its row the registration leads to the lobby.
    const fs::path stages = samples / "bundle" / "xml" / "Stage.xml";
    const std::string stageTable = std::regex_replace(
        ReadFile(stages),
        std::regex("<Stage>\\s*<id>" + std::to_string(NRegistManager::kStartupStageIndex) +
                   "</id>[\\s\\S]*?</Stage>"),
        "");
    ASSERT_EQ(stageTable.find("<id>" + std::to_string(NRegistManager::kStartupStageIndex) + "</id>"),
              std::string::npos);
    std::ofstream(stages, std::ios::trunc) << stageTable;
    // The client reads its tables from the bundles the resource host serves.
    std::string error;
    ASSERT_TRUE(NBundleWriter::PackFolder((samples / "bundle").string(), (samples / "packed").string(),
                                          "Linux", &error))
        << error;
    fs::remove_all(Data());
    const ProgramRun lost = Walk({"--stage", kThreeWaves, "--seed", "1", "--samples", samples.string(),
                                  "--start-account", StandingBelow(std::stoi(kThreeWaves))});
    EXPECT_EQ(lost.exitCode, 8) << lost.LastLine();
    EXPECT_EQ(lost.LastLine().rfind("end: exit 8, stage " + kThreeWaves + " lost", 0), 0u) << lost.LastLine();
    EXPECT_TRUE(lost.Says("dialog NOkMessageBoxPreFab \"Notice\" \"Time is up.\"")) << lost.LastLine();
    EXPECT_TRUE(lost.Says("battle state NGameState_GameOverWait at 3600")) << lost.LastLine();
    const std::regex line("battle " + kThreeWaves + " lost stars 0 frames ([0-9]+) rewards none digest ");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(lost.out, match, line)) << lost.LastLine();
    // The line counts the hour's fight, far past the 90 game seconds a quiet run may stand.
    EXPECT_GT(std::stoll(match[1].str()), 100000) << match[0].str();
    EXPECT_FALSE(lost.Says("stuck")) << lost.LastLine();
}

// The battle's lines of a transcript from its seed on, without their frame numbers (the start answer's
// frame varies) and without the replies (answered on the stand-in's threads).
std::vector<std::string> SeededBattleLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream text(out);
    bool started = false;
    for (std::string line; std::getline(text, line);) {
        if (line.rfind("frame ", 0) == 0 && line.find(' ', 6) != std::string::npos) {
            line = line.substr(line.find(' ', 6) + 1);
        }
        started = started || line.rfind("battle seed ", 0) == 0;
        // The lobby after the battle shows the account as the server answered, clocks and all.
        if (line == "the battle scene closed") {
            break;
        }
        if (started && line.rfind("request ", 0) != 0 && line.rfind("end: ", 0) != 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

// With a seed the boss stage's battle repeats line for line: states, waves, the battle's frames, the battle
// screen and the end panel; the road then goes through the result buttons back to the lobby.
TEST_F(NclientRunTest, TheSameSeedGivesTheSameBattleLines) {
    std::vector<std::vector<std::string>> battles;
    for (const char* folder : {"first", "second"}) {
        Launch launch;
        launch.args = {"--data",          (m_Root / folder).string(),     "--stage", kBoss, "--seed", "5",
                       "--start-account", StandingBelow(std::stoi(kBoss))};
        const ProgramRun run = Start(launch);
        ASSERT_EQ(run.exitCode, 0) << run.LastLine();
        for (const char* line :
             {"battle seed 5", "battle screen\n", "wave 2/3", "battle frames ",
              "battle state NGameState_GameReward", "last panel", "request AdventureClear: OK",
              "tap the reward panel's Next", "result buttons\n", "tap the lobby button",
              "the battle scene closed", " lobby\n"}) {
            EXPECT_TRUE(run.Says(line)) << line << "\n" << run.out;
        }
        battles.push_back(SeededBattleLines(run.out));
    }
    ASSERT_GT(battles[0].size(), 20u);
    EXPECT_EQ(battles[0], battles[1]);
}

TEST_F(NclientRunTest, AReadOnlyDataFolderIsRefused) {
    // Permission bits do not stop the superuser; a sysfs folder takes no new file from anyone.
    std::string folder = Data().string();
    if (::geteuid() == 0) {
        folder = "/sys/kernel";
        if (!fs::is_directory(folder)) {
            GTEST_SKIP() << "no folder here that the superuser cannot write into";
        }
    } else {
        fs::create_directories(Data());
        fs::permissions(Data(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    Launch launch;
    launch.args = {"--data", folder};
    const ProgramRun run = Start(launch);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.LastLine().rfind("end: exit 3, --data " + folder + " is read-only: ", 0), 0u)
        << run.LastLine();
}

TEST_F(NclientRunTest, AnUnreadableAccountFileIsMovedAsideWithAWarning) {
    WriteAccounts("{\"accounts\": [ cut short");
    const ProgramRun run = Walk();
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Says("moved aside as unreadable: " + (Data() / "accounts.json.unreadable").string()))
        << run.out;
    EXPECT_NE(run.err.find("warning: stand-in accounts: "), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(Data() / "accounts.json.unreadable"), "{\"accounts\": [ cut short");
}

// An account file the user cannot read may hold every account: the data folder is unusable (exit 3), and
// nothing is moved or made. A folder of the file's name stands for one without the permission (a run as root
// reads any file).
TEST_F(NclientRunTest, AnAccountFileThatCannotBeReadStopsTheRunAndIsLeftAsItIs) {
    fs::create_directories(Data() / "accounts.json");
    const ProgramRun run = Walk();
    EXPECT_EQ(run.exitCode, 3) << run.out;
    EXPECT_NE(run.LastLine().find((Data() / "accounts.json").string() + " exists and cannot be read"),
              std::string::npos)
        << run.LastLine();
    EXPECT_TRUE(fs::is_directory(Data() / "accounts.json"));
    EXPECT_FALSE(fs::exists(Data() / "accounts.json.unreadable"));
}

// A disk that takes no more than a little: the first start's import of a large account file cannot be
// committed, so the run stops (exit 3) naming the reason, the file stays as it was to be imported by a later
// run and no database is left half made.
TEST_F(NclientRunTest, AnImportTheDiskCannotTakeStopsTheRunAndLeavesTheFile) {
    std::string json = R"({"accounts":[)";
    for (int i = 0; i < 1000; ++i) {
        json += (i ? "," : "") + std::string(R"({"userNo":)") + std::to_string(5000 + i) +
                R"(,"socialId":"player-)" + std::to_string(i) + R"(","nickName":"P)" + std::to_string(i) +
                "\"}";
    }
    json += "]}";
    WriteAccounts(json);
    Launch launch;
    launch.args = {"--data", Data().string()};
    launch.fileSizeLimit = 64 * 1024;
    const ProgramRun run = Start(launch);
    EXPECT_EQ(run.exitCode, 3) << run.out << run.err;
    EXPECT_NE(run.LastLine().find((Data() / "accounts.db").string() + " cannot be written ("),
              std::string::npos)
        << run.LastLine();
    EXPECT_EQ(ReadFile(Data() / "accounts.json"), json);
    EXPECT_FALSE(fs::exists(Data() / "accounts.db"));
}

// An unseeded run counts its waits on the network in the wall's seconds: a service-info answer 1.5 s late is
// within the query's 3 s (the headless clock, several times faster than the wall, gave up on it first).
TEST_F(NclientRunTest, AServiceInfoAnswerLateByASecondAndAHalfIsWaitedFor) {
    testing_gameserver::LocalPeers peers;
    ASSERT_TRUE(peers.Start("samples", (m_Root / "server-accounts.db").string())) << peers.Error();
    peers.Server().SetFault("ServerInfo", testing_gameserver::Fault::Delay, 1500);
    const ProgramRun run = Walk({"--server", peers.Server().BaseUrl()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(peers.Server().PostCount("ServerInfo"), 1u) << "answered at the first query";
    peers.Server().Stop();
}

// Against a slow server the waiting box ("Waiting for the server...") stands over the screen while each
// request is out: the walk waits it out instead of tapping into it, and reaches the lobby.
TEST_F(NclientRunTest, TheWalkWaitsOutTheWaitingBoxOfASlowServer) {
    testing_gameserver::LocalPeers peers;
    ASSERT_TRUE(peers.Start("samples", (m_Root / "server-accounts.db").string())) << peers.Error();
    for (const std::string& packet : testing_gameserver::GameServer::PacketNames()) {
        peers.Server().SetFault(packet, testing_gameserver::Fault::Delay, 700);
    }
    const ProgramRun run = Walk({"--server", peers.Server().BaseUrl()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    peers.Server().Stop();
}

// A login the server could not save (a full disk: ERROR_DB_PO) ends the walk behind the box that says so,
// exit 5, the box and the refused request named (it ended exit 4, stuck at "login sent", naming neither).
TEST_F(NclientRunTest, ALoginRefusedOnAFullDiskEndsBehindItsBoxNamingTheCode) {
    testing_gameserver::LocalPeers peers;
    ASSERT_TRUE(peers.Start("samples", (m_Root / "server-accounts.db").string())) << peers.Error();
    peers.Server().SetReply("UserLogin", R"({"ret_code":100002})");
    const ProgramRun run = Walk({"--server", peers.Server().BaseUrl()});
    EXPECT_EQ(run.exitCode, 5) << run.out << run.err;
    EXPECT_NE(run.LastLine().find("ERROR_DB_PO"), std::string::npos) << run.LastLine();
    EXPECT_NE(run.LastLine().find("request UserLogin: ERROR_DB_PO"), std::string::npos) << run.LastLine();
    EXPECT_NE(run.LastLine().find("): NOkMessageBoxPreFab \"Notice\""), std::string::npos) << run.LastLine();
    peers.Server().Stop();
}

TEST_F(NclientRunTest, AFailedDownloadEndsBehindTheBoxThatSaysSo) {
    testing_gameserver::LocalPeers peers;
    ASSERT_TRUE(peers.Start("samples", (m_Root / "server-accounts.db").string())) << peers.Error();
    peers.Host().SetFault("/Linux/assets/bundle/gui.abdf", testing_host::ResourceHost::Fault::Missing);
    const ProgramRun run = Walk({"--server", peers.Server().BaseUrl()});
    EXPECT_EQ(run.exitCode, 5) << run.out << run.err;
    EXPECT_NE(run.LastLine().find("scene scenePatch; dialog "), std::string::npos) << run.LastLine();
    EXPECT_TRUE(run.Says("The download failed.")) << "the box reaches the transcript\n" << run.out;
    EXPECT_TRUE(run.Says("error: GameLoader::DownloadOrCollectBundles : Failed downloading bundle"))
        << "a failed run repeats its log's errors\n"
        << run.out;
    peers.Server().Stop();
}

TEST_F(NclientRunTest, ServerPointsTheRunAtAnotherStandIn) {
    testing_gameserver::LocalPeers peers;
    ASSERT_TRUE(peers.Start("samples", (m_Root / "server-accounts.db").string())) << peers.Error();
    const ProgramRun run = Walk({"--server", peers.Server().BaseUrl()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(peers.Server().PostCount("UserLogin"), 1u);
    // The player's account beside the league's prepared rivals.
    EXPECT_EQ(peers.Server().AccountCount(), 1u + peers.Server().OwnAccountCount());
    // The run started no stand-in of its own: its accounts live with the test's server.
    EXPECT_FALSE(fs::exists(Data() / "accounts.db"));
    peers.Server().Stop();
}

TEST_F(NclientRunTest, ACorruptCachedBundleIsFetchedAgainAndTheSecondRunPasses) {
    ASSERT_EQ(Walk().exitCode, 0);
    for (const auto& entry : fs::recursive_directory_iterator(Data() / "bundles")) {
        if (entry.is_regular_file() && entry.path().filename().string().starts_with("gui.abdf#")) {
            std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << "not a bundle";
        }
    }
    for (const char* file : {"accounts.db", "accounts.db-wal", "accounts.db-shm"}) {
        fs::remove(Data() / file);
    }
    const ProgramRun run = Walk();
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Says("gui.abdf")) << "the line names the cache file\n" << run.out;
    EXPECT_EQ(Walk().exitCode, 0);
}

TEST_F(NclientRunTest, AnInteractiveSessionFromAPipeAnswersEachCommandAndEndsCleanly) {
    Launch launch;
    launch.args = {"--data", Data().string(), "--interactive"};
    launch.input =
        "wait scene sceneTitle\n"
        "wait dialog NUserTermsVoskoDlg\n"
        "dump\n"
        "tap NUserTermsVoskoDlg/Toggle_Terms\n"
        "drag NUserTermsVoskoDlg/Toggle_Privacy NUserTermsVoskoDlg/Btn_Accept\n"
        "type NUserTermsVoskoDlg/Btn_Accept Nova\n"
        "fly away\n"
        "tap NUserTermsVoskoDlg/No_Such_Button\n"
        "tap \"../../etc/passwd\"\n"
        "wait 5\n"
        "dump\n" +
        std::string(2000, 'x') + "\n";
    const ProgramRun run = Start(launch);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* line : {
             ">\n",
             "dump scene sceneTitle\n",
             "NUserTermsVoskoDlg/Toggle_Terms active=true | [sprite]",
             "[toggle] value=true",
             "tap NUserTermsVoskoDlg/Toggle_Terms",
             "drag NUserTermsVoskoDlg/Toggle_Privacy to NUserTermsVoskoDlg/Btn_Accept",
             "line 6, column 6: error: no input field at \"NUserTermsVoskoDlg/Btn_Accept\"",
             "line 7, column 1: error: unknown command \"fly\"",
             "line 8, column 5: error: no widget at \"NUserTermsVoskoDlg/No_Such_Button\"",
             "line 9, column 5: error: no widget at \"../../etc/passwd\"",
             "line 12, column 1025: error: line longer than 1024 characters",
         }) {
        EXPECT_TRUE(run.Says(line)) << line << "\n" << run.out;
    }
    EXPECT_EQ(run.LastLine(), "end: exit 0, end of input; scene sceneTitle; dialog NUserTermsVoskoDlg");
}

// A new account has cleared no tutorial and meets the skills' lesson over the lobby, which takes the touches
// meant for the lobby's buttons and leads to the map: the walk, the stage run and the play read its talk as a
// player does, play stage 1, where its battle step clears it, and go on; from stage 1's result the forced
// chain's lessons start stages 2 to 6 themselves, which the walk and the stage run play out (one line a leg)
// until the chain leaves the player in the lobby after tutorial 45, within the walk's default frames; with
// --skip-tutorials the account starts past them and none plays after the start-up battle.
TEST_F(NclientRunTest, TheWalkAndTheStageRunPlayATutorialThroughUnlessTheyAreSkipped) {
    struct Case {
        std::vector<std::string> args;
        std::string end;
        bool tutorials;
        bool chainTold;
    };
    const Case cases[] = {
        {{"--seed", "1"}, "end: exit 0, the walk reached its end; ", true, true},
        {{"--seed", "1", "--stage", kFirst}, "end: exit 0, stage " + kFirst + " won", true, true},
        {{"--play", "chapter1"}, "end: exit 0, chapter 1 cleared; ", true, false},
        {{"--skip-tutorials", "--seed", "1"}, "end: exit 0, the walk reached its end; ", false, false},
    };
    for (const Case& c : cases) {
        fs::remove_all(Data());
        const ProgramRun run = Walk(c.args);
        EXPECT_EQ(run.exitCode, 0) << run.LastLine();
        EXPECT_EQ(run.LastLine().rfind(c.end, 0), 0u) << run.LastLine();
        // The start-up battle's lessons play for every new account, walked by the start-up battle's own walk.
        EXPECT_TRUE(run.Says(" the lesson's reward: taken\n")) << run.out.substr(0, 4000);
        for (const char* line : {" the tutorial 15 talk \"The adventure map waits beyond the lobby.\": next\n",
                                 " tutorial 15 start\n", " the tutorial 15 talk \"Touch Aren's Fire Burst.\": next\n",
                                 " tutorial 15 cleared\n"}) {
            EXPECT_EQ(run.Says(line), c.tutorials) << line << run.out.substr(0, 4000);
        }
        EXPECT_FALSE(run.Says("NPanelSkipTutorialDlg")) << "no tutorial is skipped";
        for (const char* line : {" the tutorial chain leads to stage 2\n", " the tutorial chain leads to stage 6\n",
                                 " the tutorial chain leads to the lobby\n"}) {
            EXPECT_EQ(run.Says(line), c.chainTold) << line << run.LastLine();
        }
        // Every lesson of the chain clears once, up to the lobby's last.
        for (const char* index : {"20", "25", "35", "37", "40", "43", "45"}) {
            const std::string line = " tutorial " + std::string(index) + " cleared\n";
            std::size_t count = 0;
            for (std::size_t at = run.out.find(line); at != std::string::npos; at = run.out.find(line, at + 1)) {
                ++count;
            }
            EXPECT_EQ(count, c.tutorials ? 1u : 0u) << line;
        }
    }
}

// The first prompt comes once start-up shows a screen, so that a first dump shows it; a dump before anything
// stands says so.
TEST_F(NclientRunTest, TheFirstPromptWaitsForStartUpsFirstScreen) {
    Launch launch;
    launch.args = {"--data", Data().string(), "--interactive", "--seed", "1"};
    launch.input = "dump\n";
    const ProgramRun run = Start(launch);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    const std::size_t prompt = run.out.find(">\n");
    ASSERT_NE(prompt, std::string::npos) << run.out;
    static const std::regex dump("^frame [0-9]+ dump scene [A-Za-z]+\n[^\n]+ active=(true|false) \\|");
    EXPECT_TRUE(std::regex_search(run.out.substr(prompt + 2), dump)) << run.out;
    // The logo the transcript announces is the first screen: the prompt comes with it, and its dump shows it.
    static const std::regex logo(
        "^frame [1-9] dump scene sceneLogo\n(.*\n)*.*NLogoVarentoPreFab/Video active=true");
    EXPECT_TRUE(std::regex_search(run.out.substr(prompt + 2), logo)) << run.out;

    std::ofstream(m_Root / "early.txt") << "# a dump in the first frame\ndump\nquit\n";
    fs::remove_all(Data());
    const ProgramRun early = Walk({"--script", (m_Root / "early.txt").string()});
    EXPECT_EQ(early.exitCode, 0) << early.out;
    EXPECT_TRUE(early.Says("frame 1 dump: nothing stands yet\n")) << early.out;
}

TEST_F(NclientRunTest, AScriptThatWaitsPastItsBoundEndsAsStuck) {
    std::ofstream(m_Root / "script.txt") << "# reproduce: the title never shows the lobby\n"
                                            "wait scene sceneTitle\n"
                                            "wait scene sceneLobby 30\n"
                                            "quit\n";
    const ProgramRun run = Walk({"--script", (m_Root / "script.txt").string()});
    EXPECT_EQ(run.exitCode, 4) << run.out;
    EXPECT_EQ(
        run.LastLine().rfind("end: exit 4, stuck at line 3: wait scene sceneLobby 30: not within 30 frames; "
                             "scene sceneTitle",
                             0),
        0u)
        << run.LastLine();
}

// A script is a reproduction: a line it cannot play ends it, where an interactive session goes on.
TEST_F(NclientRunTest, AScriptEndsAtItsFirstBadLineOrInputThatFindsNoWidget) {
    struct Case {
        std::string script;
        int exitCode;
        std::string lastLine;
        // The input that went out and was told before it failed, with its error line.
        std::string told;
        std::vector<std::string> options;
    };
    const std::string lobbyButton = "UI Root/UI Camera/NSceneLobbyRootGui/Btn_Adventure";
    const std::string talkFrame =
        "UI Root/UI Camera/NTutorialManagerGui/Frame/TutoStepLobby15/NTutoTalkFrame/BtnNext";
    const std::string missed =
        "the touch did not reach \"" + lobbyButton + "\": \"" + talkFrame + "\" took it";
    for (const Case& c : {
             Case{"wait 1\nfl\xffy away\nquit\n",
                  2,
                  "end: exit 2, --script " + (m_Root / "script.txt").string() +
                      ": line 2, column 1: error: unknown command \"fl\\xffy\" (dump, tap, scroll-to, drag, "
                      "press, "
                      "release, type, touch, key, app, wait, walk, expect, send, sounds, help, quit)",
                  "",
                  {}},
             Case{"wait dialog NUserTermsVoskoDlg\ntap NUserTermsVoskoDlg/No_Such_Button\nquit\n",
                  4,
                  "end: exit 4, failed at line 2: tap NUserTermsVoskoDlg/No_Such_Button: no widget at "
                  "\"NUserTermsVoskoDlg/No_Such_Button\"; scene sceneTitle; dialog NUserTermsVoskoDlg",
                  "",
                  {}},
             // Back in the lobby from the map the skills' lesson led to, its lobby step's talk stands over
             // the lobby again: its talk frame takes the button's touch.
             Case{"walk lobby\nwait scene sceneAdventure\nwait 1s\ntap NSceneAdventureRootGui/Btn_ToLobby\n"
                  "wait scene sceneLobbyLv1\nwait dialog NTutorialManagerGui\n"
                  "wait 1s\ntap \"" +
                      lobbyButton + "\"\nquit\n",
                  4,
                  "end: exit 4, failed at line 8: tap \"" + lobbyButton + "\": " + missed +
                      "; scene sceneLobbyLv1; dialog NPanelTopMenu",
                  " tap " + lobbyButton + "\n",
                  {"--seed", "1"}},
             // The battle menu's road trial lies past its list's clip until the list is dragged: a tap there
             // would land on the list and open nothing.
             Case{"walk lobby\ntap NSceneLobbyRootGui/Btn_Battle\nwait dialog NBattleSelectDlgPrefab\nwait "
                  "0.5s\n"
                  "tap NBattleSelectDlgPrefab/Scroll/Grid/OnClick_RoadTrial\nquit\n",
                  4,
                  "end: exit 4, failed at line 5: tap NBattleSelectDlgPrefab/Scroll/Grid/OnClick_RoadTrial: "
                  "\"NBattleSelectDlgPrefab/Scroll/Grid/OnClick_RoadTrial\" lies outside the clip of \"UI "
                  "Root/UI "
                  "Camera/NBattleSelectDlgPrefab/Scroll\": it is out of sight (scroll-to it, or drag the "
                  "list, to "
                  "bring it into view first); the dump shows \"UI Root/UI "
                  "Camera/NBattleSelectDlgPrefab/Scroll/Grid/OnClick_RoadTrial "
                  "active=true | [sprite] sprite=/ size=160x60 depth=1 | [button] enabled=true | screen=",
                  "",
                  {"--seed", "1", "--start-account", "testing/scripts/accounts/temple-trial.json"}},
             // Brought into view first, it opens the road trial.
             Case{"walk lobby\ntap NSceneLobbyRootGui/Btn_Battle\nwait dialog NBattleSelectDlgPrefab\nwait "
                  "0.5s\n"
                  "scroll-to NBattleSelectDlgPrefab/Scroll/Grid/OnClick_RoadTrial\n"
                  "tap NBattleSelectDlgPrefab/Scroll/Grid/OnClick_RoadTrial\nwait scene "
                  "sceneRoadTrial\nquit\n",
                  0,
                  "end: exit 0, quit at line 8: quit; scene sceneRoadTrial; ",
                  "",
                  {"--seed", "1", "--start-account", "testing/scripts/accounts/temple-trial.json"}},
         }) {
        std::ofstream(m_Root / "script.txt", std::ios::trunc) << c.script;
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"--script", (m_Root / "script.txt").string()});
        fs::remove_all(Data());
        const ProgramRun run = Walk(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out;
        // A line that ends in "screen=" is held up to the place, which the layout decides; one that ends in
        // "; " up to its dialog.
        if (c.lastLine.ends_with("screen=") || c.lastLine.ends_with("; ")) {
            EXPECT_EQ(run.LastLine().rfind(c.lastLine, 0), 0u) << run.LastLine();
            if (c.lastLine.ends_with("screen=")) {
                EXPECT_NE(run.LastLine().find(" clipped\"; scene sceneLobbyLv3"), std::string::npos) << run.LastLine();
            }
        } else {
            EXPECT_EQ(run.LastLine(), c.lastLine);
        }
        EXPECT_EQ(run.out.find("\xff"), std::string::npos) << "no raw byte in the transcript";
        if (!c.told.empty()) {
            EXPECT_TRUE(run.Says(c.told)) << run.out;
            // The error line of the input, at the line the end names ("failed at line N:").
            const std::size_t at = c.lastLine.find("failed at ") + 10;
            const std::string line = c.lastLine.substr(at, c.lastLine.find(':', at) - at);
            EXPECT_TRUE(run.Says(" " + line + ", column 5: error: " + missed + "\n")) << run.out;
        }
    }
}

TEST_F(NclientRunTest, SigintAndSigtermRunTheQuitRoadAndExitWithTheirCodes) {
    struct Case {
        int signal;
        int exitCode;
        const char* why;
    };
    for (const Case& c :
         {Case{SIGINT, 130, "interrupted (SIGINT)"}, Case{SIGTERM, 143, "terminated (SIGTERM)"}}) {
        SCOPED_TRACE(c.why);
        // Logged in and then held in the lobby by a long wait, so that a logout has something to flush.
        fs::remove_all(Data());
        std::ofstream(m_Root / "hold.txt", std::ios::trunc) << "walk lobby\nwait 1000000\n";
        Launch launch;
        launch.args = {"--data", Data().string(), "--frames",
                       "0",      "--script",      (m_Root / "hold.txt").string()};
        launch.signalOn = c.signal;
        launch.signalAfter = "request UserNickRegist: OK";
        const ProgramRun run = Start(launch);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        EXPECT_NE(run.LastLine().find(c.why), std::string::npos) << run.LastLine();
        // The quit road ran: the session's logout flush, whose own warning is none of the run's last
        // warnings: those are the ones before its end.
        EXPECT_NE(run.err.find("FlushLogoutPacket"), std::string::npos) << run.err;
        EXPECT_FALSE(run.Says("FlushLogoutPacket"))
            << run.out.substr(run.out.size() - std::min<std::size_t>(run.out.size(), 2000));
    }
}

// A plain nclient started in a folder that is no source tree finds no samples and makes nothing there.
TEST_F(NclientRunTest, AMissingSamplesFolderIsFoundBeforeAnythingIsMade) {
    const fs::path empty = m_Root / "empty";
    fs::create_directories(empty);
    Launch launch;
    launch.workingFolder = empty;
    const ProgramRun run = Start(launch);
    EXPECT_EQ(run.exitCode, 3) << run.out;
    EXPECT_NE(run.LastLine().find("--samples samples does not exist"), std::string::npos) << run.LastLine();
    EXPECT_TRUE(fs::is_empty(empty)) << "made: " << fs::directory_iterator(empty)->path();
}

// The ends the client chooses itself are told by their cause: a session refused before the title is passed
// waits for the player's OK on its box, which quits; one refused after it goes back to the logo scene; a
// run that stands behind the refusal's box ends as a session failure.
TEST_F(NclientRunTest, TheClientsOwnEndsNameTheirCause) {
    struct Case {
        const char* name;
        const char* script;
        int exitCode;
        std::vector<std::string> lastLine;
    };
    const Case cases[] = {
        {"the OK of the title's session box quits",
         "walk title\nsend CouponReward {\"coupon\":\"X\"}\nexpect \"request CouponReward: "
         "ERROR_SESSION_KEY_FAIL\"\n"
         "wait dialog NOkMessageBoxPreFab\nwait 60\ntap NOkMessageBoxPreFab/Btn_Ok\nwait 600\n",
         9,
         {"end: exit 9, the client quit after its box NOkMessageBoxPreFab \"Notice\" \"Your session has "
          "ended.",
          "(the session was refused: request CouponReward: ERROR_SESSION_KEY_FAIL) at line 6: tap "
          "NOkMessageBoxPreFab/Btn_Ok"}},
        {"the OK of a session box past the title goes back to the logo",
         "walk lobby\nsend LeaveGame {}\nexpect \"request LeaveGame: OK\"\nsend FriendList {}\n"
         "wait dialog NOkMessageBoxPreFab\nwait 30\ntap NOkMessageBoxPreFab/Btn_Ok\nwait 600\n",
         10,
         {"end: exit 10, the client went back to the logo scene after its box NOkMessageBoxPreFab \"Notice\"",
          "(the session was refused: request FriendList: ERROR_SESSION_KEY_FAIL) at line 8: wait 600",
          "scene sceneLogo"}},
        {"behind the session box",
         "walk title\nsend CouponReward {\"coupon\":\"X\"}\nwait dialog NOkMessageBoxPreFab\nwait scene "
         "sceneLobby 60\n",
         11,
         {"end: exit 11, stuck at line 4",
          "(the session was refused: request CouponReward: ERROR_SESSION_KEY_FAIL)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Data());
        std::ofstream(m_Root / "end.txt", std::ios::trunc) << c.script;
        const ProgramRun run = Walk({"--seed", "1", "--script", (m_Root / "end.txt").string()});
        EXPECT_EQ(run.exitCode, c.exitCode)
            << run.out.substr(run.out.size() - std::min<std::size_t>(run.out.size(), 3000));
        for (const std::string& fragment : c.lastLine) {
            EXPECT_NE(run.LastLine().find(fragment), std::string::npos) << fragment << "\n" << run.LastLine();
        }
    }
}

// Every request of every run ends in its line; the debug level adds the reply's size and its wait, and the
// terms the dialogs' texts came from, to the log: the transcript is the same at every level.
TEST_F(NclientRunTest, EveryRequestPrintsItsResultCodeAndDebugAddsSizeAndWaitToTheLog) {
    const ProgramRun walk = Walk({"--seed", "1"});
    ASSERT_EQ(walk.exitCode, 0) << walk.LastLine();
    for (const char* line : {"request UserLogin: OK\n", "request UserNickRegist: OK\n",
                             "request ItemListAll: OK\n", "request AdventureCrystalInfo: OK\n"}) {
        EXPECT_TRUE(walk.Says(line)) << line;
    }
    fs::remove_all(Data());
    const ProgramRun debug = Walk({"--seed", "1", "--log-level", "debug"});
    ASSERT_EQ(debug.exitCode, 0) << debug.LastLine();
    static const std::regex detailed(
        "request UserLogin: OK \\([0-9]+ bytes, waited [0-9]+\\.[0-9]{3} s\\)\n");
    EXPECT_TRUE(std::regex_search(debug.err, detailed)) << debug.err.substr(0, 3000);
    static const std::regex terms("dialog [A-Za-z]+: terms (caption|content) [A-Za-z_]+");
    EXPECT_TRUE(std::regex_search(debug.err, terms)) << debug.err.substr(0, 3000);
    EXPECT_EQ(nclient_test::Transcript(debug.out), nclient_test::Transcript(walk.out));
}

TEST_F(NclientRunTest, ListStagesPrintsTheSamplesAdventureStagesByChapterAndSlot) {
    Launch launch;
    launch.args = {"--list", "stages"};
    const ProgramRun run = Start(launch);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.rfind("stage " + kFirst + ": world 1, chapter 1-1 Easy\nstage " + kSecond +
                                ": world 1, chapter 1-2 Easy\n",
                            0),
              0u)
        << run.out;
    // The difficulties by their own names, the third of them included.
    EXPECT_TRUE(run.Says("stage " + kFirstEpic + ": world 1, chapter 1-1 Epic\n")) << run.out;
    EXPECT_EQ(run.LastLine().rfind("end: exit 0, ", 0), 0u) << run.LastLine();

    launch.args = {"--list", "heroes"};
    const ProgramRun refused = Start(launch);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.LastLine(), "end: exit 2, --list: \"heroes\" is nothing to list (stages, exits, results)");
}

// A battle request that never comes back (the client gives up on it without a box) ends the stage run by
// the README's exit for a failed start or result, naming the request, not as stuck.
TEST_F(NclientRunTest, ABattleRequestWithoutAnAnswerEndsTheStageRunNamingIt) {
    struct Case {
        const char* packet;
        int exitCode;
    };
    const Case cases[] = {{"AdventureStart", 7}, {"AdventureClear", 5}};
    for (const Case& c : cases) {
        testing_gameserver::LocalPeers peers;
        ASSERT_TRUE(peers.Start("samples", (m_Root / (std::string(c.packet) + ".json")).string()))
            << peers.Error();
        peers.Server().SetFault(c.packet, testing_gameserver::Fault::NoAnswer);
        fs::remove_all(Data());
        // The client's 60 s wait on the request and the run's 90 s quiet bound pass at the headless clock's
        // pace, not the wall's.
        const ProgramRun run =
            Walk({"--server", peers.Server().BaseUrl(), "--stage", kFirst, "--fast-waits"});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.packet << "\n" << run.LastLine();
        EXPECT_EQ(run.LastLine().rfind("end: exit " + std::to_string(c.exitCode) + ", the battle's request " +
                                           c.packet + " of stage " + kFirst + " got no answer (",
                                       0),
                  0u)
            << run.LastLine();
        peers.Server().Stop();
    }
}

// A server that goes away leaves the player behind the client's box of a failed request: the run ends there
// as the README's exit 5, naming the box and the request, neither as a nickname refused nor by a line of the
// walk's own commands.
TEST_F(NclientRunTest, ARequestThatFailsOnTheWireEndsTheWalkBehindItsBoxNamingTheRequest) {
    struct Case {
        const char* packet;
        std::string lastLine;
    };
    const std::string box = "NOkMessageBoxV4PreFab \"Notice\" \"Check your network connection and try again.\"";
    for (const Case& c : {
             Case{"UserNickRegist", "end: exit 5, stuck at the nickname registration failed (request "
                                    "UserNickRegist: failed ("},
             Case{"TutorialList", "end: exit 5, stuck at \"to the hero scene\": wait scene sceneHero: not "
                                  "within 1800 frames; behind the box " +
                                      box + " after request TutorialList: failed ("},
         }) {
        SCOPED_TRACE(c.packet);
        testing_gameserver::LocalPeers peers;
        ASSERT_TRUE(peers.Start("samples", (m_Root / (std::string(c.packet) + ".db")).string())) << peers.Error();
        peers.Server().SetFault(c.packet, testing_gameserver::Fault::CloseConnection);
        fs::remove_all(Data());
        const ProgramRun run = Walk({"--server", peers.Server().BaseUrl(), "--fast-waits"});
        EXPECT_EQ(run.exitCode, 5) << run.LastLine();
        EXPECT_EQ(run.LastLine().rfind(c.lastLine, 0), 0u) << run.LastLine();
        EXPECT_NE(run.LastLine().find(box), std::string::npos) << run.LastLine();
        EXPECT_EQ(run.LastLine().find("refused"), std::string::npos) << run.LastLine();
        EXPECT_EQ(run.out.find(" line 1, column"), std::string::npos) << "no line of the walk's own";
        peers.Server().Stop();
    }
}

// A seeded run pins the clock; on a folder an earlier run left, it starts past what the accounts were saved
// at (the next whole minute), so that no saved time goes backwards.
TEST_F(NclientRunTest, ASeededRunOnAUsedFolderStartsItsClockPastTheSavedTimes) {
    const auto crystalTimes = [this] {
        const std::string text = nclient_test::StoredAccounts(Data());
        std::vector<std::string> times;
        static const std::regex time("\"gcrystal_update_time\":\"([^\"]+)\"");
        for (std::sregex_iterator at(text.begin(), text.end(), time), end; at != end; ++at) {
            times.push_back((*at)[1].str());
        }
        return times;
    };
    // The walk past the tutorials, which keeps within its first minute (a new guest's plays stage 1 too).
    ASSERT_EQ(Walk({"--seed", "1", "--skip-tutorials"}).exitCode, 0);
    const std::vector<std::string> first = crystalTimes();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back().rfind("2026-01-05T09:00:", 0), 0u) << first.back();
    ASSERT_EQ(Walk({"--seed", "1", "--skip-tutorials"}).exitCode, 0);
    const std::vector<std::string> second = crystalTimes();
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_GE(second[i], first[i]) << "account " << i;
    }
    EXPECT_GT(second.back(), first.back()) << "the player's account was saved again";
    EXPECT_EQ(second.back().rfind("2026-01-05T09:01:", 0), 0u) << second.back();
}

// A run that stands still while requests wait for their answers says which: its stuck line names every
// request still queued, the one being sent first.
TEST_F(NclientRunTest, TheStuckLineNamesEveryPendingRequest) {
    testing_gameserver::LocalPeers peers;
    // The lobby is where it waits: a new guest's forced chain would lead it on to the map.
    peers.SetSkipTutorials(true);
    ASSERT_TRUE(peers.Start("samples", (m_Root / "pending.json").string())) << peers.Error();
    for (const char* packet : {"FriendList", "PostList"}) {
        peers.Server().SetFault(packet, testing_gameserver::Fault::NoAnswer);
    }
    std::ofstream(m_Root / "script.txt") << "walk lobby\nsend FriendList {}\nsend PostList {}\n"
                                            "wait dialog NoSuchDialog 30\nquit\n";
    const ProgramRun run =
        Walk({"--server", peers.Server().BaseUrl(), "--script", (m_Root / "script.txt").string()});
    EXPECT_EQ(run.exitCode, 4) << run.LastLine();
    EXPECT_EQ(run.LastLine().rfind(
                  "end: exit 4, stuck at line 4: wait dialog NoSuchDialog 30: not within 30 frames; "
                  "requests pending: FriendList, PostList; scene sceneLobbyLv1; ",
                  0),
              0u)
        << run.LastLine();
    peers.Server().Stop();
}

// A won battle's clear answer that comes back OK but stripped of what the client applies (the result, the
// progress) is a bad reply: it is not applied, and the stage run ends as a failed result naming it.
TEST_F(NclientRunTest, AWonClearAnswerWithoutItsMembersIsABadReply) {
    struct Case {
        const char* reply;
        const char* missing;
    };
    const Case cases[] = {
        {R"({"ret_code":0})", "game_result"},
        {R"({"ret_code":0,"game_result":{"gold":1}})", "adv_progress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        testing_gameserver::LocalPeers peers;
        ASSERT_TRUE(peers.Start("samples", (m_Root / (std::string(c.missing) + ".json")).string()))
            << peers.Error();
        peers.Server().SetReply("AdventureClear", c.reply);
        fs::remove_all(Data());
        const ProgramRun run = Walk({"--server", peers.Server().BaseUrl(), "--stage", kFirst, "--seed", "1"});
        EXPECT_EQ(run.exitCode, 5) << run.LastLine();
        EXPECT_TRUE(
            run.Says(" request AdventureClear: failed (the reply has no " + std::string(c.missing) + ")\n"))
            << run.out.substr(run.out.size() > 4000 ? run.out.size() - 4000 : 0);
        EXPECT_EQ(run.LastLine().rfind("end: exit 5, the battle's request AdventureClear of stage " + kFirst +
                                           " failed "
                                           "(failed: the reply has no " +
                                           std::string(c.missing) + "); ",
                                       0),
                  0u)
            << run.LastLine();
        EXPECT_FALSE(run.Says(" battle " + kFirst + " won")) << "nothing of the answer was taken for a clear";
        peers.Server().Stop();
    }
}

// A run that ends while a request is stalled leaves nothing behind: the queue lets go of the request and its
// handlers (the sanitizer build's leak check would otherwise fail the exit), and the exit is the documented
// one for the ending.
TEST_F(NclientRunTest, ARunEndingWithAStalledRequestLeaksNothingAndKeepsItsExit) {
    testing_gameserver::LocalPeers peers;
    ASSERT_TRUE(peers.Start("samples", (m_Root / "server-accounts.db").string())) << peers.Error();
    peers.Server().SetFault("AdventureStart", testing_gameserver::Fault::NoAnswer);
    const ProgramRun run =
        Walk({"--server", peers.Server().BaseUrl(), "--stage", kFirst, "--frames", "5000", "--fast-waits"});
    EXPECT_EQ(run.exitCode, 6) << run.LastLine() << "\n" << run.err.substr(0, 4000);
    EXPECT_EQ(run.LastLine().rfind("end: exit 6, out of frames (--frames 5000)", 0), 0u) << run.LastLine();
    EXPECT_EQ(run.err.find("LeakSanitizer"), std::string::npos) << run.err.substr(0, 4000);
    EXPECT_EQ(peers.Server().PostCount("AdventureStart"), 1u) << "the start went out and stalled";
    peers.Server().Stop();
}

// --list stages shows every adventure stage in the order of play with its world, chapter, slot and
// difficulty, and --stage takes such a place as well as an id: the place's stage is the one the list shows
// there.
TEST_F(NclientRunTest, StageTakesAPlaceThatTheListOfStagesShows) {
    Launch launch;
    launch.args = {"--list", "stages"};
    const ProgramRun list = Start(launch);
    ASSERT_EQ(list.exitCode, 0) << list.out;
    static const std::regex row(
        "^stage ([0-9]+): world ([0-9]+), chapter ([0-9]+)-([0-9]+) (Easy|Normal|Epic|Hell)$");
    std::map<std::string, std::string> stageAt;
    long last = 0;
    int rows = 0;
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line) && line.rfind("stage ", 0) == 0;) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, row)) << line;
        EXPECT_GT(std::stol(match[1]), last) << "in the order of play: " << line;
        last = std::stol(match[1]);
        EXPECT_GE(std::stoi(match[2]), 1) << line;
        stageAt[match[3].str() + "-" + match[4].str() + ":" + match[5].str()] = match[1];
        ++rows;
    }
    EXPECT_EQ(list.LastLine(), "end: exit 0, " + std::to_string(rows) + " adventure stages");
    ASSERT_TRUE(stageAt.contains("1-2:Easy") && stageAt.contains("1-1:Normal")) << list.out;

    struct Case {
        std::string place;
        std::string stage;
    };
    for (const Case& c : {Case{"1-2", stageAt["1-2:Easy"]}, Case{"1-1:Normal", stageAt["1-1:Normal"]}}) {
        fs::remove_all(Data());
        const ProgramRun run = Walk({"--stage", c.place, "--frames", "300"});
        EXPECT_TRUE(run.Says("--stage " + c.place + " is stage " + c.stage + "\n")) << c.place << "\n"
                                                                                    << run.out;
    }
    for (const char* refused : {"99-1", "1-99:Epic", "1-1:Hard", "1-", "-1-1"}) {
        launch.args = {"--data", Data().string(), "--stage", refused};
        const ProgramRun run = Start(launch);
        EXPECT_EQ(run.exitCode, 2) << refused << "\n" << run.LastLine();
        EXPECT_EQ(run.LastLine().rfind(std::string("end: exit 2, --stage"), 0), 0u) << run.LastLine();
    }
}

// A hand session has no frame bound unless --frames gives one: a wait past 7,200 frames and a command after
// it run, and the help says so, as it says what --language changes with the sample pack.
TEST_F(NclientRunTest, AnInteractiveSessionRunsPastTheWalksFrameBound) {
    Launch launch;
    // In lock-step, so that the frames do not wait for the wall clock.
    launch.args = {"--data", Data().string(), "--interactive", "--seed", "1"};
    launch.input = "wait 8000\nhelp\nquit\n";
    const ProgramRun run = Start(launch);
    EXPECT_EQ(run.exitCode, 0) << run.LastLine();
    EXPECT_TRUE(run.Says("  expect TEXT [N] | expect not TEXT\n")) << run.out;
    EXPECT_EQ(run.LastLine().rfind("end: exit 0, quit at line 3: quit", 0), 0u) << run.LastLine();

    launch.args = {"--data", Data().string(), "--interactive", "--seed", "1", "--frames", "100"};
    EXPECT_EQ(Start(launch).exitCode, 6) << "--frames still bounds a session";

    launch.args = {"--help"};
    launch.input.clear();
    const ProgramRun help = Start(launch);
    std::string text = help.out;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
        const std::size_t next = text.find_first_not_of(' ', at + 1);
        text.replace(at, (next == std::string::npos ? text.size() : next) - at, " ");
    }
    for (const char* said :
         {"no frame limit unless --frames gives one",
          "with it another language shows English screens with that language's time units"}) {
        EXPECT_NE(text.find(said), std::string::npos) << said << "\n" << help.out;
    }
}

}  // namespace
