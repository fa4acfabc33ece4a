#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "engine/core/Log.h"
#include "engine/platform/FolderLock.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nclient_app {

// How a run ends. The table in RunOptions.cpp gives each its meaning for --help and the README.
enum class Exit : int {
    Done = 0,
    PlayFailed = 1,
    BadOptions = 2,
    UnusableFolder = 3,
    Stuck = 4,
    Refused = 5,
    OutOfFrames = 6,
    StageRefused = 7,
    BattleLost = 8,
    ClientQuit = 9,
    BackToLogo = 10,
    SessionFailed = 11,
    Interrupted = 130,
    Terminated = 143,
};

// The command line of nclient, read without exceptions and with readable refusals.
struct RunOptions {
    enum class Outcome { Run, Shown, Refused };

    // The plain walk's bound: a new guest's walk plays the forced tutorial chain's six stages (about 15,500
    // frames) before the hero screen and the map.
    std::int64_t frames = 24000;
    float step = 1.0f / 60.0f;
    std::string stepText = "0.0166667";
    // Whether --step was given (a replay takes its log's step and says so when another was asked for).
    bool stepGiven = false;
    // What --list prints instead of a run ("stages"); empty for a run.
    std::string list;
    double timeout = 0.0;
    std::string timeoutText = "0";
    bool frameLines = false;
    std::string dataFolder = "nclient-data";
    std::string samples = "samples";
    eng::LogLevel logLevel = eng::LogLevel::Warning;
    std::string nickname = "Nova";
    // Whether --nickname was given; else the walk takes a free name.
    bool nicknameGiven = false;
    std::string server;
    bool interactive = false;
    std::string script;
    // The adventure stage played after the walk reaches the lobby; 0 for none.
    int stage = 0;
    // --stage given by its place on the map (chapter 0 for none): "2-1" is chapter 2's slot 1 at Easy,
    // "2-1:Normal" the same slot at Normal. The place is looked up in the samples' tables (StageAt) before
    // the run.
    struct StagePlace {
        int chapter = 0;
        int slot = 0;
        NLevelOfDifficulty difficulty = NLevelOfDifficulty::Easy;
        // As given, for the refusal of a place the tables lack.
        std::string text;
    };
    StagePlace stagePlace;
    // Whether --stage was given, by id or by place.
    bool stageGiven = false;
    // The play of --play ("campaign", "chapterN"); empty for none. playChapter is N, 0 for the campaign.
    std::string play;
    int playChapter = 0;
    // The run's seed: the shared generator and the stand-in's draws start from it, and the run goes in
    // lock-step (a pinned clock, replies handed over by frame). With --stage it also seeds the battle as its
    // scene comes in. None leaves the run to the wall clock.
    std::optional<std::uint32_t> seed;
    // An unseeded run's frames keep the headless clock's pace while requests are out too, instead of lasting
    // their step of the wall clock: the game's waits on the network pass several times faster than the
    // wall's.
    bool fastWaits = false;
    // The input log written (--record) or fed back (--replay).
    std::string record;
    std::string replay;
    // Where a dump of every dialog goes as it first shows (for checking what each opened screen shows);
    // empty for none.
    std::string screens;
    // Where the buff kinds the run's battles begin go at its end, one "KIND STAGE" line a kind with the stage
    // of the first battle that began it (0 for a battle of no stage); empty for none.
    std::string buffKinds;
    // What every new account of the built-in stand-in starts with (a JSON file); --server ignores it.
    std::string startAccount;
    // New stand-in accounts begin with the sample tutorials cleared (else with none, as a real server's).
    bool skipTutorials = false;
    // The table manager's start-up options: the full start-up load (every table at start instead of the
    // short load's), and snapshot mode (the tables that have a snapshot form read the pack's ".bytes").
    bool fullTableLoad = false;
    bool tableSnapshots = false;
    // What the local device answers ("KEY=VALUE" each, such as a permission's answer).
    std::vector<std::string> device;
    // The language a fresh data folder's settings are given before the first scene (the name the settings
    // save); the pack's texts are English.
    std::string language = "English";
    bool languageGiven = false;

    // Run: the options are usable. Shown: --help was printed. Refused: `problem` says why, in one line.
    static Outcome Parse(int argc, char** argv, RunOptions& options, std::string& problem);
    // A place "CHAPTER-SLOT" or "CHAPTER-SLOT:DIFFICULTY"; none when the text is not of that form.
    static std::optional<StagePlace> ParsePlace(const std::string& text);

    // The exit codes as a Markdown table, the README's own: the one source --help's list is printed from.
    static std::string ExitRows();
    // How many exit codes the table holds.
    static std::size_t ExitCodeCount();
    // The data folder exists or is made, is a folder and takes a new file; else `problem` says which.
    static bool PrepareDataFolder(const std::string& folder, std::string& problem);
    // The samples folder is a readable folder holding the client's Resources and bundle folders.
    static bool CheckSamplesFolder(const std::string& folder, std::string& problem);
    // Saves `options.language` as the settings' language unless they hold one (the settings store open at
    // the data folder); returns a warning line when a --language given is overridden by the folder's own.
    static std::string SaveLanguage(const RunOptions& options);
    // Every file of the client's built-in texts and unpacked bundle is read from the samples folder, wherever
    // the program was started: nclient's client and both programs' stand-ins (the name rule's kana set, the
    // forbidden words) read the same files.
    static void UseSamplesTexts(const std::string& folder);
    // The service-info URL as the client joins packet names to it: a URL without a path names the "/api/"
    // path, and a path ends with a slash ("http://127.0.0.1:8080" is "http://127.0.0.1:8080/api/").
    static std::string ServiceInfoUrl(const std::string& url);
    // The command lines of a script file (at most 1 MiB).
    static bool ReadScript(const std::string& path, std::vector<std::string>& lines, std::string& problem);
    // A recorded or replayed run starts from nothing: the data folder holds no file yet.
    static bool CheckFreshDataFolder(const std::string& folder, const std::string& option,
                                     std::string& problem);
    // One run at a time on a data folder: takes its lock for as long as `lock` lives, else `problem` says
    // that another run holds it (or why the lock file fails).
    // The stand-in's account database of the folder (FOLDER/accounts.db) is locked too, by the file itself,
    // so that a second run on it by another path (a hard link in another folder) is refused naming it; a
    // database the lock file says the folder held, and that is now empty or gone, is warned of.
    static bool LockDataFolder(const std::string& folder, eng::FolderLock& lock, std::string& problem);
    // Once the stand-in has opened its database (made at a first start): it is locked if it was not yet,
    // and the lock file notes that the folder holds one, for the next run's warning above.
    static bool HoldAccountDatabase(const std::string& folder, eng::FolderLock& lock, std::string& problem);
    // FOLDER/accounts.db
    static std::string AccountDatabase(const std::string& folder);
};

}  // namespace nclient_app
