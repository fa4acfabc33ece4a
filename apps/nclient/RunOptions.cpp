/*
 * Turns nclient's command line into checked run settings, and makes the checks on folders, locks
 * and script files that a run rests on. Parse lets the option library fill the fields, then checks
 * values and combinations in a fixed order, in which later checks read the seed and frame bound
 * that earlier ones set. A refusal comes back with its one-line reason in the caller's problem
 * string, and the folder, lock and script methods report the same way with false. LockDataFolder
 * takes the folder and its account database; HoldAccountDatabase locks the database again and
 * leaves a note in the lock file, which the next LockDataFolder reads. One table of exit codes
 * feeds both the help text and the README rows.
 */
#include "apps/nclient/RunOptions.h"

#include "client/data/NTermLanguage.h"
#include "client/resources/NBuiltinText.h"
#include "engine/core/Log.h"
#include "engine/i18n/TermStore.h"
#include "engine/net/Http.h"
#include "engine/text/EnumTable.h"
#include "engine/text/NumberText.h"
#include "testing/player/PlayerCommand.h"

#include <CLI/CLI.hpp>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace nclient_app {
namespace {

namespace fs = std::filesystem;

// One row of the exit table. The array below states its size: a row too many does not compile, but
// a row too few leaves a last entry with a null meaning, which Plain and ExitRows would then read
// as text. Change the size together with the rows.
struct ExitRow {
    Exit code;
    // Markdown text with backticks. ExitRows puts it into a table cell as it stands, so it must
    // hold no '|' and no line break.
    const char* meaning;
};

// The one source of the exit codes' meanings: --help prints them without the backticks, and the README's table
// is `nclient --list exits`, which a test holds the README to.
constexpr std::array<ExitRow, 14> kExitCodes{{
    {Exit::Done, "the walk or the commands reached their end"},
    {Exit::PlayFailed,
     "`--play`: the play stopped before its end, a limit of `--frames` or `--timeout` included (the last "
     "line says where and why); `--replay`: a battle or an input differs from the log, or the log is of "
     "another seed, step, data pack or `--start-account`"},
    {Exit::BadOptions,
     "bad options, an unreadable `--script` file or a bad line in it (named with its column), a malformed "
     "`--replay` log (its line is named), a `--stage` that the samples' tables do not offer, or a bad "
     "`--start-account` file (nothing is made in `--data` then)"},
    {Exit::UnusableFolder,
     "the data or samples folder is unusable (a file, cannot be made, read-only, in use by another run, an "
     "account database, or the account file it imports, of a newer format or one that cannot be read, "
     "another program's database in its place, a full disk, an import the disk cannot take), or not empty "
     "for `--record` or `--replay`; `--list` checks the samples folder too, and nothing is made before the samples folder is "
     "found"},
    {Exit::Stuck,
     "stuck: a step did not come within its bound (the walks count game seconds, the waits frames), or a "
     "script's input found no usable widget, or one clipped or covered, or its expectation was missed"},
    {Exit::Refused,
     "stuck behind a message box: the game server or resource host refused or failed a request (the box "
     "and the request are named); `--stage` or `--play`: a battle's result request failed, or a reply did "
     "not read"},
    {Exit::OutOfFrames,
     "out of frames (`--frames`; 0 means no limit) or time (`--timeout` seconds; 0 means no limit), a "
     "`--replay` stopped before its log's end included; a `--play` so stopped exits 1"},
    {Exit::StageRefused,
     "`--stage`: no such adventure stage in the tables of `--server`; `--stage` or `--play`: a battle's "
     "start was refused or failed (the request is named)"},
    {Exit::BattleLost, "`--stage`: the battle was lost"},
    {Exit::ClientQuit,
     "the client quit by itself: the OK of its quit box (a session refused before the title is passed), or "
     "the yes of the back key's \"Quit the game?\" at the title or in the lobby; the last line names the box "
     "and its text, and the refused request"},
    {Exit::BackToLogo,
     "the client went back to the logo scene to start again (a session refused or expired after the title, "
     "a new client or data version); the box and the refused request are named (`--interactive` tells it "
     "and goes on)"},
    {Exit::SessionFailed,
     "stuck behind the client's box after the game server refused the session (its key failed or expired, "
     "or it asked for a login again); the request is named"},
    {Exit::Interrupted, "stopped by SIGINT, after the client's own quit road (the logout flush)"},
    {Exit::Terminated, "stopped by SIGTERM, after the client's own quit road (the logout flush)"},
}};

// A meaning as --help prints it: the README's backticks taken out.
std::string Plain(std::string_view meaning) {
    std::string text;
    // Drops the backticks alone: "`--play`: the play" becomes "--play: the play". Quotes and other
    // marks stay, so the help and the README differ in nothing else.
    for (char c : meaning) {
        if (c != '`') {
            text += c;
        }
    }
    return text;
}

// 1,048,576 bytes. ReadScript's refusal spells this bound out as "1 MiB", so the two change
// together.
constexpr std::size_t kMaxScriptBytes = 1 << 20;

// The frame bound of a play or a stage run when --frames does not give one.
// Above the adventure's own time limit (3,600 game seconds, 216,000 frames at the default step), so that a
// battle that runs to its limit ends by its own rule first.
constexpr std::int64_t kPlayFrames = 250'000;

// Each code's whole meaning, wrapped at the help's width with its later lines under the first.
std::string ExitTable() {
    // Counts bytes, the seven of the code column included, which leaves 93 for the words of a
    // line.
    constexpr std::size_t kWidth = 100;
    // Seven blanks, as wide as the head that "  %3d  " gives a code of up to three digits (2 + 3 +
    // 2), so that wrapped lines start under the first word.
    const std::string indent(7, ' ');
    std::string text;
    for (const ExitRow& row : kExitCodes) {
        // Wide enough for any int: at most 11 characters with the sign, two blanks on each side
        // and the ending zero make 16.
        char head[16];
        std::snprintf(head, sizeof head, "  %3d  ", static_cast<int>(row.code));
        std::string line = head;
        // Reading word by word folds each run of blanks into one, so the spacing inside a meaning
        // has no effect on the help.
        std::istringstream words(Plain(row.meaning));
        bool first = true;
        for (std::string word; words >> word; first = false) {
            // The 1 is the blank before the word: a line of 94 characters still takes a word of 5
            // (94 + 1 + 5 = 100), but one of 6 goes to the next line. The first word of a line is
            // placed without this test, so a word longer than the line gets a line of its own
            // instead of leaving an empty one before it.
            if (!first && line.size() + 1 + word.size() > kWidth) {
                text += line + "\n";
                line = indent;
                // Set so that the word that caused the break follows the indent without a blank;
                // the loop's own step clears it again before the next word.
                first = true;
            }
            line += (first ? "" : " ") + word;
        }
        // The last line of a meaning is still pending when its words run out, and is written here.
        text += line + "\n";
    }
    return text;
}

}  // namespace

// Keeps the backticks that Plain takes out, since this text is Markdown. The rows come in the
// table's order and are not sorted by code.
std::string RunOptions::ExitRows() {
    std::string text = "| exit | meaning |\n|---|---|\n";
    for (const ExitRow& row : kExitCodes) {
        text += "| " + std::to_string(static_cast<int>(row.code)) + " | " + row.meaning + " |\n";
    }
    return text;
}

std::size_t RunOptions::ExitCodeCount() {
    return kExitCodes.size();
}

namespace {

// The text after the options in --help. It retells rules that Parse carries out, such as no frame
// limit for --interactive and --script, so a change to those rules needs a change here. The
// command forms and the exit codes are put in from their own tables and follow by themselves.
std::string Footer() {
    return "A run starts the stand-in game server and resource host on loopback with the samples folder (or "
           "uses "
           "the service-info host of --server), runs the client headless on a fixed step from its first "
           "scene, and plays the walk (a guest signs in, registers its nickname and closes the two "
           "attendance boards the lobby shows at login) or the commands of "
           "--script or --interactive; with --stage the walk then starts that adventure stage and follows "
           "its "
           "battle (states, waves, units, ultimate turns, buffs gained and lost, requests, frames, the "
           "battle screen at its begin, the last panel, outcome) to the end, and after a win on through the "
           "result buttons back to the lobby.\n"
           "--seed N makes a run repeat frame for frame: the shared generator and the stand-in's draws start "
           "from N, the device clock starts at a fixed instant and follows the game clock, and each reply is "
           "taken in the frame after its request, however fast the stand-in was. --record FILE writes the "
           "run's input log (seed, step, data digest, start account digest, each input with its frame, each "
           "battle line); --replay "
           "FILE plays those inputs again on a fresh --data folder and exits 1 naming the first battle that "
           "differs.\n"
           "--play campaign goes on from the lobby to fill troop 1 and play the campaign stage by stage in "
           "the order of play, by the map's screens (its next stage, the chapter arrows, the difficulty "
           "toggles, the world dialogs), one battle line each and each notice as it shows, to \"campaign "
           "cleared\"; --play chapter1 plays on to chapter 1's last stage (\"chapter 1 cleared\").\n"
           "The settings, the bundle cache and the stand-in's accounts live in the --data folder, so that a "
           "second run meets the same player.\n"
           "Standard output is the transcript (scenes, dialogs with their texts, steps, dumps), the same at "
           "every --log-level, and its last line says how the run ended; standard error is the log, at "
           "--log-level and above.\n"
           "Commands (one a line; README.md describes each): " +
           testing_player::PlayerCommand::Forms() +
           "; quote a path or text with blanks; '#' starts a comment; help at the prompt lists them with "
           "what "
           "each does. --interactive and --script have no frame limit unless --frames gives one.\n"
           "--nickname: the client takes 2 to 7 letters or digits (Latin, kana or CJK; up to 14 when all are "
           "Latin letters and digits) and no bad word; the server refuses a nickname another account holds. "
           "A refused nickname ends the walk at its box (exit 5); without --nickname the walk passes a taken "
           "name over for the next free one, so that many clients walk against one nstandin.\n"
           "Exit codes:\n" +
           ExitTable();
}

// A whole number within [low, high]; the refusal names the option and never echoes a huge value in full.
std::optional<std::int64_t> WholeNumber(const std::string& option, const std::string& text, std::int64_t low,
                                        std::int64_t high, std::string& problem) {
    const std::optional<std::int64_t> value = eng::NumberText::ParseInt64(text);
    // Tells a number out of range from something that is no number, for the message alone. For
    // --frames, "-5" holds only digits and a sign and is told "must be between 0 and 100000000",
    // while "abc" is told that it is not a whole number.
    bool digits = !text.empty();
    for (char c : text) {
        digits = digits && ((c >= '0' && c <= '9') || c == '-' || c == '+');
    }
    if (!value || *value < low || *value > high) {
        // Only the second form quotes the input, cut to its first 40 bytes with "..." after a
        // longer one. The range form names just the bounds.
        problem = option + ": " +
                  (digits ? "must be between " + std::to_string(low) + " and " + std::to_string(high)
                          : "\"" + text.substr(0, 40) + (text.size() > 40 ? "...\"" : "\"") +
                                " is not a whole number");
        return std::nullopt;
    }
    return value;
}

// A real number within (low, high]; nan, infinities and text are refused.
std::optional<double> RealNumber(const std::string& option, const std::string& text, double low, double high,
                                 bool lowIncluded, std::string& problem) {
    // The strict parse alone decides whether the text is a number. The range test further down is
    // false in all its parts for a nan, so keeping nan out rests on this call.
    const std::optional<double> value = eng::NumberText::ParseDouble(text);
    if (!value) {
        // A second, more lenient reading that only picks the message and is never returned as the
        // value. strtod takes "inf" and "nan", which gives "must be a finite number"; text it
        // cannot read to its last character, such as "1x", is "not a number".
        const std::optional<double> loose = [&]() -> std::optional<double> {
            char* end = nullptr;
            errno = 0;
            const double parsed = std::strtod(text.c_str(), &end);
            if (end == text.c_str() || *end != '\0') {
                return std::nullopt;
            }
            return parsed;
        }();
        problem = option + ": " +
                  (loose && !std::isfinite(*loose) ? std::string("must be a finite number")
                   : loose ? "must be between " + eng::NumberText::ToShortest(low) + " and " +
                                 eng::NumberText::ToShortest(high)
                           : "\"" + text.substr(0, 40) + "\" is not a number");
        return std::nullopt;
    }
    // lowIncluded decides whether the lower bound itself passes: --timeout 0 is taken and means no
    // limit, while --step 0 is refused with "must be more than 0 and at most 1", since a frame has
    // to move the game clock on.
    if (*value > high || *value < low || (!lowIncluded && *value == low)) {
        problem = option + ": must be " + (lowIncluded ? "at least " : "more than ") +
                  eng::NumberText::ToShortest(low) + " and at most " + eng::NumberText::ToShortest(high);
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Fills options and says what comes next: Run to go on, Shown when the help was printed, Refused
// with the reason in problem. Fields are written as the checks go along, so after Refused the
// options are partly filled and must not be used for a run. The first failed check ends the work,
// so one problem is reported even when there are several.
RunOptions::Outcome RunOptions::Parse(int argc, char** argv, RunOptions& options, std::string& problem) {
    CLI::App app{"nclient: the game client, run headless on a fixed step against a game server"};
    app.footer(Footer());
    app.get_formatter()->column_width(30);
    // The numeric options and the log level are bound as text and converted after the parse, so
    // that WholeNumber, RealNumber and LevelFromName word the refusals. The start values come from
    // the options passed in, so the defaults in the help are the ones a run uses, and they pass
    // the same checks as typed values.
    std::string frames = std::to_string(options.frames);
    std::string step = options.stepText;
    std::string timeout = options.timeoutText;
    std::string logLevel = "warning";
    // Kept because frames holds a value either way: only the option's count tells a typed --frames
    // from the default, and the mode-dependent bounds below must not replace a typed one.
    CLI::Option* framesOption =
        app.add_option(
               "--frames", frames,
               "Most frames to run; 0 for no frame limit (--play chapterN and --stage: 250000; --play "
               "campaign: none, each battle's time limit bounds it; --script and --interactive: none, "
               "the waits bound them; --replay: the log's end)")
            ->capture_default_str()
            ->type_name("N");
    CLI::Option* stepOption =
        app.add_option("--step", step, "Seconds of game time per frame (more than 0, at most 1)")
            ->capture_default_str()
            ->type_name("SECONDS");
    app.add_option("--timeout", timeout, "Most seconds of wall-clock time; 0 for no time limit")
        ->capture_default_str()
        ->type_name("SECONDS");
    app.add_flag("--frame-lines", options.frameLines, "Also print one line per frame");
    app.add_option("--data", options.dataFolder,
                   "Folder of the settings, the bundle cache and the stand-in's accounts")
        ->capture_default_str()
        ->type_name("DIR");
    app.add_option(
           "--samples", options.samples,
           "The sample folder: the client's built-in texts (Resources), the bundles unpacked (bundle) "
           "and packed (packed), the stand-ins' data (GameServer, ChatServer) and the test security "
           "data (Security)")
        ->capture_default_str()
        ->type_name("DIR");
    app.add_option("--log-level", logLevel,
                   "Least level of the log on standard error: error, warning, info, debug")
        ->capture_default_str()
        ->type_name("LEVEL");
    CLI::Option* nicknameOption =
        app.add_option("--nickname", options.nickname,
                       "The nickname the walk registers; without it the walk takes Nova or, when another "
                       "account holds that, the next free name (Nova2, Nova3, ...)")
            ->capture_default_str()
            ->type_name("NAME");
    app.add_option("--server", options.server,
                   "Service-info URL to use instead of starting the stand-ins (https, or http on loopback; "
                   "the stand-in program nstandin prints it; without a path, /api/ is meant)")
        ->type_name("URL");
    app.add_flag(
        "--interactive", options.interactive,
        "Read commands from standard input, one a line, instead of the walk (help lists them); end of "
        "input quits; no frame limit unless --frames gives one. Frames run only while a command runs: "
        "the game stands still at the prompt, and what a tap starts goes on at the next command (wait 1s)");
    app.add_option("--script", options.script, "Run the commands of this file instead of the walk")
        ->type_name("FILE");
    std::string stage;
    app.add_option(
           "--stage", stage,
           "After the walk, start this adventure stage and play its battle: its id, or its place on the "
           "map, CHAPTER-SLOT at Easy or CHAPTER-SLOT:DIFFICULTY (2-1, 2-1:Normal; --list stages "
           "shows both)")
        ->type_name("ID|PLACE");
    app.add_option(
           "--play", options.play,
           "After the walk, play this part of the campaign to its end with auto battle, seed 1 unless "
           "--seed says otherwise: campaign (every stage in the order of play, to \"campaign cleared\"), "
           "or chapterN (on to chapter N's last stage at the first difficulty it is not cleared at)")
        ->type_name("NAME");
    std::string seed;
    app.add_option(
           "--seed", seed,
           "Seed the run and play it in lock-step, so that its frames and battles repeat (with --stage "
           "the battle is seeded again as its scene comes in)")
        ->type_name("N");
    app.add_flag(
        "--fast-waits", options.fastWaits,
        "Without a seed, frames keep the headless clock's pace while requests are out too, instead "
        "of lasting their step of the wall clock, so that the game's waits on the network (a "
        "request's 60 s, the service-info query's 3 s) pass several times faster than the wall's: to "
        "see quickly how a run meets a server that does not answer (a slow server's answer may then "
        "come after the game gave up on it)");
    app.add_option(
           "--record", options.record,
           "Write the run's input log to this file, through FILE.part renamed at the run's end (needs an "
           "empty --data folder)")
        ->type_name("FILE");
    app.add_option("--replay", options.replay,
                   "Play the inputs of this log again and compare its battles (needs an empty --data folder)")
        ->type_name("FILE");
    app.add_option("--screens", options.screens,
                   "Also write a dump of every dialog the run opens, as it first shows, to this file (for "
                   "checking what each screen shows); the transcript stays as it is")
        ->type_name("FILE");
    app.add_option("--buff-kinds", options.buffKinds,
                   "Also write the buff kinds the run's battles begin to this file at the run's end, one "
                   "\"KIND STAGE\" line a kind, in kind order, with the stage of the first battle that "
                   "began it (0 for a battle of no stage)")
        ->type_name("FILE");
    app.add_option(
           "--list", options.list,
           "Print instead of a run: stages (the adventure stages of the samples in the order of play, "
           "with world, chapter, slot and difficulty), exits (the exit codes as the README's table), "
           "results (the game server's result codes with the text the player is shown)")
        ->type_name("WHAT");
    app.add_flag(
        "--skip-tutorials", options.skipTutorials,
        "New stand-in accounts begin with the sample tutorials cleared, for a run about something else (by "
        "default they have cleared none, and the tutorials play from the first); ignored with --server");
    app.add_flag("--full-table-load", options.fullTableLoad,
                 "The start-up load reads every table before the title (the full load), instead of the short "
                 "load's and the others on their first lookup");
    app.add_flag("--table-snapshots", options.tableSnapshots,
                 "The tables that have a snapshot form read the \".bytes\" snapshots that nbundlepack packs "
                 "beside their XML files, instead of the XML");
    app.add_option("--start-account", options.startAccount,
                   "JSON file of what every new account of the stand-in starts with (wealth, level, stages, "
                   "heroes, items, account type; see the README); ignored with --server")
        ->type_name("FILE");
    app.add_option("--device", options.device,
                   "KEY=VALUE: what the local device answers, such as "
                   "permission.android.permission.WRITE_EXTERNAL_STORAGE=denied_forever (repeatable)")
        ->type_name("KEY=VALUE");
    CLI::Option* languageOption =
        app.add_option("--language", options.language,
                       "The language a fresh --data folder's settings are given before the first scene: "
                       "English (the samples' texts), 日本語, 한국어, 簡體中文 or 繁體中文; a folder that "
                       "already holds a language keeps it. The sample pack's terms fill every language's "
                       "column with the English text but for the time units and a few formats, so with it "
                       "another language shows English screens with that language's time units (6日)")
            ->capture_default_str()
            ->type_name("NAME");
    // CallForHelp derives from ParseError, so it has to be caught first; the other way round
    // --help would be reported as bad options.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return Outcome::Shown;
    } catch (const CLI::ParseError& error) {
        problem = std::string("bad options: ") + error.what() + " (see --help)";
        return Outcome::Refused;
    }

    // The language has a default, so its text cannot show whether the user chose it. SaveLanguage
    // needs to know, to warn only about a choice that is not followed.
    options.languageGiven = languageOption->count() > 0;
    if (options.language.empty() || NTermLanguage::CodeOf(options.language).empty()) {
        problem = "--language: \"" + options.language.substr(0, 40) +
                  "\" is none of English, 日本語, 한국어, 簡體中文, 繁體中文";
        return Outcome::Refused;
    }
    // The key must not be empty, but the value may be: "a=" passes, "=b" and "a" do not. In an
    // empty argument find comes back with npos, and that ends the test before front() is called.
    for (const std::string& pair : options.device) {
        if (pair.find('=') == std::string::npos || pair.front() == '=') {
            problem = "bad options: --device " + pair + ": must be KEY=VALUE";
            return Outcome::Refused;
        }
    }
    const std::optional<std::int64_t> frameCount = WholeNumber("--frames", frames, 0, 100'000'000, problem);
    if (!frameCount) {
        return Outcome::Refused;
    }
    options.frames = *frameCount;
    const std::optional<double> stepValue = RealNumber("--step", step, 0.0, 1.0, false, problem);
    if (!stepValue) {
        return Outcome::Refused;
    }
    options.step = static_cast<float>(*stepValue);
    // The text as typed is kept beside the converted value, since the float may not give the same
    // digits back: 0.1 has no exact binary form.
    options.stepText = step;
    options.stepGiven = stepOption->count() > 0;
    // exits and results are the tables the README and docs/reference/results.md are held to.
    if (!options.list.empty() && options.list != "stages" && options.list != "exits" &&
        options.list != "results") {
        problem = "--list: \"" + options.list.substr(0, 40) + "\" is nothing to list (stages, exits, results)";
        return Outcome::Refused;
    }
    // 86,400 seconds are one day. Zero is inside the range here and stands for no limit.
    const std::optional<double> timeoutValue = RealNumber("--timeout", timeout, 0.0, 86400.0, true, problem);
    if (!timeoutValue) {
        return Outcome::Refused;
    }
    options.timeout = *timeoutValue;
    options.timeoutText = timeout;
    const std::optional<eng::LogLevel> level = eng::Log::LevelFromName(logLevel);
    if (!level) {
        problem = "--log-level: \"" + logLevel.substr(0, 40) + "\" is none of error, warning, info, debug";
        return Outcome::Refused;
    }
    options.logLevel = *level;
    options.nicknameGiven = nicknameOption->count() != 0;
    if (options.interactive && !options.script.empty()) {
        problem = "--interactive and --script: choose one";
        return Outcome::Refused;
    }
    if (!stage.empty()) {
        // A place names its chapter and slot with a '-' between them; anything else is read as an id.
        std::optional<std::int64_t> index;
        // The search starts at the second character, so a leading minus does not make a place:
        // "-5" goes on to WholeNumber and is refused for its range, while "2-1" goes to
        // ParsePlace.
        if (stage.find('-', 1) != std::string::npos) {
            const std::optional<StagePlace> place = ParsePlace(stage);
            if (!place) {
                problem =
                    "--stage: \"" + stage.substr(0, 40) +
                    "\" is neither a stage id nor a place (CHAPTER-SLOT or CHAPTER-SLOT:DIFFICULTY, such as "
                    "2-1:Normal)";
                return Outcome::Refused;
            }
            options.stagePlace = *place;
            // A place has no id yet, so the stage number stays 0 beside a filled stagePlace. Typed
            // ids start at 1, so a 0 with stageGiven set means that the place is to be looked up.
            index = 0;
        } else {
            index = WholeNumber("--stage", stage, 1, 99'999'999, problem);
        }
        if (!index) {
            return Outcome::Refused;
        }
        if (options.interactive || !options.script.empty()) {
            problem = "--stage follows the walk: it goes with neither --interactive nor --script";
            return Outcome::Refused;
        }
        options.stage = static_cast<int>(*index);
        options.stageGiven = true;
        // The stage's own time limit ends a battle that nobody wins before the run's bound does.
        if (framesOption->count() == 0) {
            options.frames = kPlayFrames;
        }
    }
    // Takes "campaign" or "chapter" with one to three digits: the size of 8 to 10 bytes allows for
    // the seven letters of the word. "chapter12" gives 12; "chapter0" has the right form but fails
    // the test for at least 1, and "chapter1000" is too long.
    if (!options.play.empty()) {
        const std::optional<std::int64_t> chapter =
            options.play.starts_with("chapter") && options.play.size() > 7 && options.play.size() <= 10 &&
                    options.play.find_first_not_of("0123456789", 7) == std::string::npos
                ? eng::NumberText::ParseInt64(options.play.substr(7))
                : std::nullopt;
        if (options.play != "campaign" && (!chapter || *chapter < 1)) {
            problem = "--play: \"" + options.play.substr(0, 40) +
                      "\" is no play (campaign, or chapterN such as chapter1)";
            return Outcome::Refused;
        }
        // 0 stands for the whole campaign, which is free for that use because a chapter of 0 was
        // refused just above.
        options.playChapter = chapter ? static_cast<int>(*chapter) : 0;
        if (options.interactive || !options.script.empty() || options.stageGiven) {
            problem = "--play plays from the walk: it goes with none of --interactive, --script and --stage";
            return Outcome::Refused;
        }
        // A default only: the --seed block comes after this one and overwrites it, so --play
        // campaign --seed 7 runs with 7. Moving this line below that block would lose the typed
        // seed.
        options.seed = 1;
        // A chapter's battles and their roads take far more frames than a walk; the campaign's hundreds of
        // battles are bounded by each battle's own time limit and the play's quiet bound alone.
        if (framesOption->count() == 0) {
            options.frames = options.playChapter == 0 ? 0 : kPlayFrames;
        }
    }
    // The range is that of an unsigned 32-bit number, so the cast loses nothing. A seed of 0 is a
    // real seed: options.seed is then set, and the later tests ask whether it is set, not whether
    // it differs from 0.
    if (!seed.empty()) {
        const std::optional<std::int64_t> value = WholeNumber("--seed", seed, 0, 4'294'967'295LL, problem);
        if (!value) {
            return Outcome::Refused;
        }
        options.seed = static_cast<std::uint32_t>(*value);
    }
    // A script's own waits and expectations carry their bounds, and a person at the prompt takes the time
    // they take: neither is ended by a walk's frame budget.
    if ((!options.script.empty() || options.interactive) && framesOption->count() == 0) {
        options.frames = 0;
    }
    if (!options.replay.empty()) {
        // The log's end frame ends a replay.
        if (framesOption->count() == 0) {
            // 0 takes the frame limit away, so that a default meant for a walk cannot cut a longer
            // log short. A typed --frames still bounds the replay.
            options.frames = 0;
        }
        if (!options.record.empty() || options.interactive || !options.script.empty() || options.stageGiven ||
            !options.play.empty()) {
            problem =
                "--replay plays the log's inputs alone: it goes with none of --record, --interactive, "
                "--script, --stage and --play";
            return Outcome::Refused;
        }
    }
    // The stage run starts its battle by a call of its own, which no input log can hold.
    if (!options.record.empty() && options.stageGiven) {
        problem =
            "--record keeps the inputs of a run, and --stage starts its battle without one: record "
            "--play, --script or --interactive";
        return Outcome::Refused;
    }
    // At most one of the two is set here, as --replay with --record was refused above, so the
    // message can pick its name by looking at replay alone.
    if ((!options.replay.empty() || !options.record.empty()) && !options.server.empty()) {
        problem = std::string(options.replay.empty() ? "--record" : "--replay") +
                  " needs the stand-ins of this run: it goes without --server";
        return Outcome::Refused;
    }
    // A recorded run is a lock-step run; without a seed it takes 1.
    if (!options.record.empty() && !options.seed) {
        options.seed = 1;
    }
    // Must stay below each place that sets a seed: --play and --record are caught through the seed
    // they were given. A replay may have none at this point, as its log carries one, so it is
    // tested by itself.
    if (options.fastWaits && (options.seed || !options.replay.empty())) {
        problem =
            "--fast-waits is for a run without a seed: a seeded run (--seed, --play, --record, --replay) "
            "takes each reply in lock-step";
        return Outcome::Refused;
    }
    // The size is in bytes, not letters. This test is wider than the game's own nickname rule told
    // in the footer, so a name such as "A" passes here and is left for the run to settle.
    if (options.nickname.empty() || options.nickname.size() > 64 ||
        options.nickname.find_first_of("\"\n\r\t") != std::string::npos) {
        problem = "--nickname: one to 64 characters, without quotes or line breaks";
        return Outcome::Refused;
    }
    // The release rule in every build: a development build's looser rule is for its own servers, not for an
    // address typed on a command line.
    if (!options.server.empty() && !options.server.starts_with("https://") &&
        !eng::Http::IsLoopbackHttp(options.server)) {
        problem = "--server: " + options.server.substr(0, 200) +
                  " refused: the address must be https, or http on loopback (127.0.0.1, ::1, localhost)";
        return Outcome::Refused;
    }
    // The address is checked as typed and completed only afterwards, so that a refusal shows what
    // the user wrote.
    if (!options.server.empty()) {
        options.server = ServiceInfoUrl(options.server);
    }
    return Outcome::Run;
}

// Reads CHAPTER-SLOT with an optional :DIFFICULTY, and gives nothing for any other form. For
// "2-1:Normal" the dash is at 1 and the colon at 3, so the chapter is "2", the slot is the 3 - 1 -
// 1 = 1 character after the dash, "1", and the difficulty is "Normal". Whether such a stage exists
// is not asked here.
std::optional<RunOptions::StagePlace> RunOptions::ParsePlace(const std::string& text) {
    const std::size_t dash = text.find('-');
    const std::size_t colon = text.find(':');
    // Without a dash this is the whole text, and the slot stays empty and fails below. A colon
    // before the dash, as in "2:1-3", lands in the chapter's text and fails its digit test.
    const std::string chapterText = text.substr(0, dash);
    const std::string slotText =
        dash == std::string::npos
            ? std::string()
            : text.substr(dash + 1, colon == std::string::npos ? colon : colon - dash - 1);
    const auto number = [](const std::string& digits) -> std::optional<int> {
        // Four digits at most, so stoi cannot overflow and throw; with only digits let through,
        // signs, blanks and a second dash ("2-1-3") are refused as well. Zero is refused after the
        // conversion, since chapters and slots count from 1.
        if (digits.empty() || digits.size() > 4 ||
            digits.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        const int value = std::stoi(digits);
        return value >= 1 ? std::optional<int>(value) : std::nullopt;
    };
    const std::optional<int> chapter = number(chapterText);
    const std::optional<int> slot = number(slotText);
    if (!chapter || !slot) {
        return std::nullopt;
    }
    // Easy holds when no difficulty is named. The typed text goes along with the numbers.
    StagePlace place{*chapter, *slot, NLevelOfDifficulty::Easy, text};
    if (colon != std::string::npos) {
        const std::optional<NLevelOfDifficulty> difficulty =
            eng::EnumParse<NLevelOfDifficulty>(text.substr(colon + 1));
        if (!difficulty) {
            return std::nullopt;
        }
        place.difficulty = *difficulty;
    }
    return place;
}

// Gives the settings a language only when they hold none, so an earlier choice in the folder is
// kept. Returns a warning to show, or an empty string when there is nothing to say. A default that
// differs from the saved language passes silently, because nobody asked for it.
std::string RunOptions::SaveLanguage(const RunOptions& options) {
    eng::TermStore& terms = eng::TermStore::Get();
    const std::string saved = terms.CurrentLanguage();
    if (saved.empty()) {
        terms.SetCurrentLanguage(options.language);
    } else if (options.languageGiven && saved != options.language) {
        return "warning: --language " + options.language + " is ignored: the --data folder's settings hold " +
               saved;
    }
    return {};
}

// Gives the address in a form that ends with a slash. A host without a path gets "/api/", a path
// "/x" becomes "/x/", and one that already ends with a slash stays as it is, a bare "/" included.
std::string RunOptions::ServiceInfoUrl(const std::string& url) {
    const std::size_t scheme = url.find("://");
    // Starts after "://", whose own slashes would otherwise be taken for the start of a path, and
    // "/api/" would then not be added.
    const std::size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (path == std::string::npos) {
        return url + "/api/";
    }
    return url.back() == '/' ? url : url + "/";
}

// Makes the folder with its missing parents if need be, and proves that a file can be written in
// it. It changes the disk, so checks that should leave no trace when they fail, such as
// CheckSamplesFolder, belong before it.
bool RunOptions::PrepareDataFolder(const std::string& folder, std::string& problem) {
    std::error_code error;
    const fs::path path(folder);
    const fs::file_status status = fs::status(path, error);
    if (fs::exists(status) && !fs::is_directory(status)) {
        problem = "--data " + folder + " is not a folder";
        return false;
    }
    if (!fs::exists(status)) {
        fs::create_directories(path, error);
        if (error) {
            problem = "--data " + folder + " cannot be made: " + error.message();
            return false;
        }
    }
    // The one sure test of a writable folder, also for a user whom permission bits do not stop.
    const fs::path probe = path / ".nclient-write-check";
    std::FILE* file = std::fopen(probe.c_str(), "wb");
    if (!file) {
        problem = "--data " + folder + " is read-only: " + std::strerror(errno);
        return false;
    }
    std::fclose(file);
    // Removed at once, because a file left here would make CheckFreshDataFolder take the folder
    // for one that was used before.
    fs::remove(probe, error);
    return true;
}

// Only reads. The tests go from the broad to the narrow (there, a folder, can be listed, holds its
// two parts), so the message names the first thing that is wrong.
bool RunOptions::CheckSamplesFolder(const std::string& folder, std::string& problem) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (!fs::exists(status)) {
        problem =
            "--samples " + folder + " does not exist (run from the source tree, or name the samples folder)";
        return false;
    }
    if (!fs::is_directory(status)) {
        problem = "--samples " + folder + " is not a folder";
        return false;
    }
    // Opened only to learn whether the folder can be listed; its entries are not walked.
    fs::directory_iterator entries(folder, error);
    if (error) {
        problem = "--samples " + folder + " cannot be read: " + error.message();
        return false;
    }
    // The client reads its built-in texts and its unpacked tables from these two, whoever serves the rest.
    for (const char* part : {"Resources", "bundle"}) {
        // An error while looking counts as not being a folder, so a part that cannot be reached is
        // reported as missing.
        if (!fs::is_directory(fs::path(folder) / part, error)) {
            problem = "--samples " + folder + " holds no " + part + " folder (is it a samples folder?)";
            return false;
        }
    }
    return true;
}

void RunOptions::UseSamplesTexts(const std::string& folder) {
    // Sets roots that the whole process shares. The two folder names are the ones
    // CheckSamplesFolder asks for, and must be changed in both places.
    NBuiltinText::SetRoot((fs::path(folder) / "Resources").string());
    NBuiltinText::SetBundleRoot((fs::path(folder) / "bundle").string());
}

bool RunOptions::CheckFreshDataFolder(const std::string& folder, const std::string& option,
                                      std::string& problem) {
    std::error_code error;
    // A folder that does not exist yet counts as fresh. One whose content cannot be read is
    // refused, because is_empty gives false on an error. Run it before anything writes into the
    // folder, or the run's own files would be taken for those of an earlier one. The option's name
    // is passed in only for the message.
    if (fs::exists(folder, error) && !fs::is_empty(folder, error)) {
        problem = option + " starts from an empty --data folder, and " + folder +
                  " holds files of an earlier run (name a new folder)";
        return false;
    }
    return true;
}

namespace {

// What the lock file says of a folder whose stand-in has opened its account database.
constexpr std::string_view kHeldDatabase = "accounts.db held\n";

// Locks the folder's account database by the file itself; false with the problem when another run holds
// it or it cannot be locked.
bool HoldDatabaseFile(const std::string& folder, eng::FolderLock& lock, std::string& problem) {
    const std::string database = RunOptions::AccountDatabase(folder);
    std::string error;
    // Needed beside the folder's lock: two data folders whose accounts.db leads to the same file
    // have a lock file each, so both could take their folder and then share one database.
    switch (lock.HoldFile(database, error)) {
        case eng::FolderLock::Outcome::Taken:
            return true;
        case eng::FolderLock::Outcome::InUse:
            problem = "--data " + folder + ": its account database " + database +
                      " is in use by another run (the same file by another path, a link to it)";
            return false;
        case eng::FolderLock::Outcome::Failed:
            break;
    }
    // Only the Failed case gets here, with the lock's own words in error.
    problem = "--data " + folder + ": its account database cannot be locked: " + error;
    return false;
}

}  // namespace

// The one place that builds this path, so that locking, the size tests and the messages speak of
// the same file.
std::string RunOptions::AccountDatabase(const std::string& folder) {
    return (fs::path(folder) / "accounts.db").string();
}

// Takes the folder first and the database second. The note is read between the two, when the
// folder is already held and no other run that takes this lock can be changing it.
bool RunOptions::LockDataFolder(const std::string& folder, eng::FolderLock& lock, std::string& problem) {
    std::string error;
    switch (lock.Take(folder, error)) {
        case eng::FolderLock::Outcome::Taken:
            break;
        case eng::FolderLock::Outcome::InUse:
            problem = "--data " + folder + " is in use by another run (its lock file " +
                      eng::FolderLock::LockFile(folder) + " is held)";
            return false;
        case eng::FolderLock::Outcome::Failed:
            problem = "--data " + folder + " cannot be locked: " + error;
            return false;
    }
    const std::string database = AccountDatabase(folder);
    std::error_code missing;
    const bool present = fs::exists(database, missing);
    // Warns when the note says that a database was here and the file is now gone or has 0 bytes. A
    // size that cannot be read comes back as the largest number, not 0, and so does not count as
    // empty. It stays a warning: the start goes on with the database lock.
    if (lock.Note() == kHeldDatabase && (!present || fs::file_size(database, missing) == 0)) {
        // SQLite takes an empty file for a new database: a truncated one would start with no accounts and
        // no word.
        eng::Log::Warning(
            "--data {} held an account database (its lock file says so), and {} is {}: the stand-in starts "
            "with no accounts (put back a copy, or import an export as accounts.json, if that is not meant)",
            folder, database, present ? "now empty" : "gone");
    }
    return HoldDatabaseFile(folder, lock, problem);
}

// For use once the database file may have come into being, as a fresh folder has none when
// LockDataFolder runs. Locks the file, then writes the note that lets the next start notice a lost
// database.
bool RunOptions::HoldAccountDatabase(const std::string& folder, eng::FolderLock& lock, std::string& problem) {
    if (!HoldDatabaseFile(folder, lock, problem)) {
        return false;
    }
    std::error_code missing;
    // An empty file gets no note; otherwise the next LockDataFolder would warn of lost accounts
    // where there were none. The comparison spares a second write when the note is already there.
    if (lock.HoldsFile() && fs::file_size(AccountDatabase(folder), missing) > 0 &&
        lock.Note() != kHeldDatabase) {
        lock.SetNote(std::string(kHeldDatabase));
    }
    return true;
}

// Appends the file's lines to what the vector already holds. Nothing is appended on a refusal, and
// an empty file is a success without lines.
bool RunOptions::ReadScript(const std::string& path, std::vector<std::string>& lines, std::string& problem) {
    std::error_code error;
    // Refuses folders, pipes and devices as well as missing files, as the size test below needs a
    // file with a fixed size. A link to a regular file passes.
    if (!fs::is_regular_file(path, error)) {
        problem = "--script " + path + " is not a readable file";
        return false;
    }
    const std::uintmax_t size = fs::file_size(path, error);
    // The error is tested first, since the size means nothing when it could not be read. A file of
    // exactly 1,048,576 bytes is still taken.
    if (error || size > kMaxScriptBytes) {
        problem =
            "--script " + path + (error ? " cannot be read: " + error.message() : " is larger than 1 MiB");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "--script " + path + " cannot be opened";
        return false;
    }
    std::string line;
    // Blank lines are kept, so an entry's place in the vector plus one is its line number in the
    // file if the vector came in empty. A last line without a line break counts too, and a '\r'
    // before the break stays in the text.
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return true;
}

}  // namespace nclient_app
