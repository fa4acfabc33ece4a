// nstandin: the stand-in game server and resource host on loopback as a program of their own, for a client
// started elsewhere (`nclient --server URL`). It prints the service-info URL, runs until a signal asks it to
// end (StopSignals), then saves the accounts and stops.
#include "apps/nclient/RunOptions.h"
#include "engine/core/Log.h"
#include "engine/platform/FolderLock.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/LocalPeers.h"
#include "testing/gameserver/StartAccount.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

enum class StandinExit : int {
    Stopped = 0,
    SaveFailed = 1,
    BadOptions = 2,
    UnusableFolder = 3,
    NoServer = 4
};

// Every signal whose default ends the process and that a process can catch ends it through the one stop: the
// end line and a last save, whoever sends it (a closed terminal's SIGHUP, a shell's SIGQUIT, a timer's
// SIGALRM, a user's SIGUSR1, a limit's SIGXCPU, a real-time signal). Two kinds do not: SIGPIPE, ignored, as a
// peer that hangs up mid-answer is no reason to stop (the servers' writes fail on their own), and the faults
// of the program itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS), after which a save
// would write what a broken process holds.
sigset_t StopSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
                       SIGXCPU, SIGXFSZ, SIGIO, SIGPWR, SIGSTKFLT}) {
        sigaddset(&set, signal);
    }
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        sigaddset(&set, signal);
    }
    return set;
}

// "SIGHUP", "SIGRTMIN+3".
std::string SignalName(int signal) {
    if (signal == SIGRTMAX) {
        return "SIGRTMAX";
    }
    if (signal >= SIGRTMIN && signal < SIGRTMAX) {
        return signal == SIGRTMIN ? "SIGRTMIN" : "SIGRTMIN+" + std::to_string(signal - SIGRTMIN);
    }
    const char* name = sigabbrev_np(signal);
    return name != nullptr ? std::string("SIG") + name : "signal " + std::to_string(signal);
}

int StandinEnd(StandinExit exit, const std::string& why) {
    std::printf("end: exit %d, %s\n", static_cast<int>(exit), why.c_str());
    std::fflush(stdout);
    return static_cast<int>(exit);
}

constexpr const char* kStandinFooter =
    "The game server answers at the printed service-info URL (pass it to nclient --server); it names the "
    "resource host, which serves the samples' packed bundles. The accounts live in the database "
    "DIR/accounts.db (SQLite), committed after every request that changed them; an accounts.json in DIR at "
    "the first start is imported once and kept aside as accounts.json.imported. SQLite keeps the last "
    "commits "
    "in DIR/accounts.db-wal (with its index DIR/accounts.db-shm) until it folds them back: neither is a "
    "leftover. --export FILE writes the "
    "accounts of DIR (nclient's --data folder too) in the accounts.json form and exits. DIR/.lock keeps a "
    "second run off the folder.\n"
    "Exit codes:\n"
    "    0  stopped by a signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM or any other that ends a "
    "process by default; SIGPIPE is ignored), the accounts saved (--export: the accounts written)\n"
    "    1  stopped, but the last save of the accounts failed (--export: FILE could not be written)\n"
    "    2  bad options or an unusable --start-account file\n"
    "    3  the data or samples folder is unusable, in use by another run (its account database too, by any "
    "path), or its account database (or the account file it imports) is of a newer format, another "
    "program's or cannot be read, or the disk is full\n"
    "    4  the servers did not start (the port is taken)\n";

// The accounts of a data folder as the account file held them, for a tester to read; the folder's lock keeps
// a running stand-in's database from being read half-way through a first start.
int Export(const std::string& data, const std::string& database, const std::string& file) {
    std::error_code missing;
    if (!fs::exists(database, missing) && !fs::exists(fs::path(data) / "accounts.json", missing)) {
        return StandinEnd(StandinExit::UnusableFolder,
                          "--export: " + data + " holds no accounts (no " + database + ")");
    }
    eng::FolderLock lock;
    std::string problem;
    if (!nclient_app::RunOptions::LockDataFolder(data, lock, problem)) {
        return StandinEnd(StandinExit::UnusableFolder, problem);
    }
    // The rows are streamed from the database one at a time; only a database not yet given its form (an
    // account file beside it to import first) takes a store.
    using testing_gameserver::AccountStore;
    std::size_t count = 0;
    const AccountStore::Streamed streamed = AccountStore::ExportDatabase(database, file, count, problem);
    if (streamed == AccountStore::Streamed::Unusable) {
        return StandinEnd(StandinExit::UnusableFolder, problem);
    }
    if (streamed == AccountStore::Streamed::NotStored) {
        AccountStore store;
        if (!store.SetFile(database, problem)) {
            return StandinEnd(StandinExit::UnusableFolder, problem);
        }
        count = store.Export(file, problem) ? store.Count() : 0;
    }
    if (streamed == AccountStore::Streamed::Unwritable || !problem.empty()) {
        return StandinEnd(StandinExit::SaveFailed,
                          "--export: " + file + " cannot be written (" + problem + ")");
    }
    return StandinEnd(StandinExit::Stopped,
                      std::to_string(count) + " accounts of " + database + " exported to " + file);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"nstandin: the stand-in game server and resource host on loopback, for nclient --server"};
    app.footer(kStandinFooter);
    app.get_formatter()->column_width(30);
    std::string data = "nstandin-data";
    std::string samples = "samples";
    int port = 0;
    std::string startAccount;
    std::string exportFile;
    app.add_option("--data", data, "Folder of the stand-in's accounts (accounts.db) and its lock")
        ->capture_default_str()
        ->type_name("DIR");
    app.add_option("--samples", samples, "The sample folder (tables, packed bundles, security data)")
        ->capture_default_str()
        ->type_name("DIR");
    app.add_option("--port", port, "The game server's loopback port; 0 for a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535))
        ->type_name("N");
    app.add_option("--start-account", startAccount,
                   "JSON file of what every new account starts with (wealth, level, stages, heroes, items, "
                   "account type)")
        ->type_name("FILE");
    app.add_option("--export", exportFile,
                   "Write the accounts of the --data folder (nstandin's or nclient's) to FILE in the "
                   "accounts.json form and exit, starting no server")
        ->type_name("FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::ParseError& error) {
        return StandinEnd(StandinExit::BadOptions,
                          std::string("bad options: ") + error.what() + " (see --help)");
    }
    std::string problem;
    const std::string accountFile = (fs::path(data) / "accounts.db").string();
    if (!exportFile.empty()) {
        // Whatever ends it, the export ends with its line (a failed allocation ended it with none, and
        // no file).
        try {
            return Export(data, accountFile, exportFile);
        } catch (const std::exception& failure) {
            return StandinEnd(StandinExit::SaveFailed,
                              "--export: " + exportFile + " cannot be written (" + failure.what() + ")");
        }
    }
    if (!nclient_app::RunOptions::CheckSamplesFolder(samples, problem)) {
        return StandinEnd(StandinExit::UnusableFolder, problem);
    }
    // Before the stand-ins read their name rule, as nclient does for its built-in ones.
    nclient_app::RunOptions::UseSamplesTexts(samples);
    testing_gameserver::LocalPeers peers;
    peers.SetGiveClientChatLogon(false);
    // A refused start account ends the run before the data folder is made or locked: nothing is written.
    if (!startAccount.empty()) {
        std::optional<testing_gameserver::StartAccount> start =
            testing_gameserver::StartAccount::ReadWithSamples(startAccount, samples, problem);
        if (!start) {
            return StandinEnd(StandinExit::BadOptions, problem);
        }
        peers.SetStartAccount(std::move(*start));
    }
    if (!nclient_app::RunOptions::PrepareDataFolder(data, problem)) {
        return StandinEnd(StandinExit::UnusableFolder, problem);
    }
    eng::FolderLock lock;
    if (!nclient_app::RunOptions::LockDataFolder(data, lock, problem)) {
        return StandinEnd(StandinExit::UnusableFolder, problem);
    }
    // The stop signals wait for sigwait below: blocked before the servers' threads start, which inherit the
    // mask, so that no thread of theirs takes a signal.
    const sigset_t stopSignals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    peers.SetPort(port);
    if (!peers.Start(samples, accountFile)) {
        const bool noPort = peers.Error().rfind("the game server cannot listen", 0) == 0 ||
                            peers.Error() == "the stand-in servers did not start";
        return StandinEnd(noPort ? StandinExit::NoServer : StandinExit::UnusableFolder,
                          "the stand-in servers: " + peers.Error());
    }
    if (!nclient_app::RunOptions::HoldAccountDatabase(data, lock, problem)) {
        return StandinEnd(StandinExit::UnusableFolder, problem);
    }
    // A program that runs for hours keeps no requests (the counts go on): only tests read them.
    peers.Server().SetRequestsKept(0);
    // The URL a tester passes on comes first and says so; the resource host is the service info's to name.
    std::printf("service-info URL, for nclient --server: %s\n", peers.Server().BaseUrl().c_str());
    std::printf("resource host, named by the service info (not for --server): %s\n",
                peers.Host().BaseUrl().c_str());
    std::fflush(stdout);
    int signal = 0;
    while (sigwait(&stopSignals, &signal) != 0) {
    }
    // Every server lets go of its connections before the end line, so that the line is the run's last.
    peers.Server().Stop();
    peers.Host().Stop();
    peers.Chat().Stop();
    const std::string by = SignalName(signal);
    if (!peers.Server().SaveAccounts()) {
        return StandinEnd(StandinExit::SaveFailed, std::string("stopped by ") + by + ", but saving " +
                                                       accountFile + " failed (see the log)");
    }
    return StandinEnd(StandinExit::Stopped,
                      std::string("stopped by ") + by + ", the accounts saved in " + accountFile);
}
