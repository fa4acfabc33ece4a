#pragma once

// One run of the real program as a separate process, and the fixture that gives each test its own folder.

#include "client/net/login/NRegistManager.h"
#include "testing/gameserver/AccountStore.h"
#include "tests/support/TempFolder.h"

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
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace nclient_test {

namespace fs = std::filesystem;

// One run of the real program as a separate process, as a person or a CI job starts it.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;

    std::string LastLine() const {
        std::string text = out;
        while (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        const std::size_t start = text.rfind('\n');
        return start == std::string::npos ? text : text.substr(start + 1);
    }
    bool Says(const std::string& fragment) const { return out.find(fragment) != std::string::npos; }
};

struct Launch {
    std::vector<std::string> args;
    std::string input;
    // Largest file the program may write (bytes); 0 for no limit.
    rlim_t fileSizeLimit = 0;
    // Sent once this text shows on standard output.
    int signalOn = 0;
    std::string signalAfter;
    // The folder the program starts in; empty for the test's own (the source tree).
    fs::path workingFolder;
};

// The transcript's lines, frame numbers and all, with the loopback ports masked: in lock-step every reply is
// taken in the frame after its request, so only the ports the system hands out vary.
inline std::vector<std::string> Transcript(const std::string& out) {
    static const std::regex port("127\\.0\\.0\\.1:[0-9]+");
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(std::regex_replace(line, port, "127.0.0.1:PORT"));
    }
    return lines;
}

// A new guest's road fights the start-up battle after its nickname: its battle line (without the frame
// prefix) is the login's, none of a play's or a stage run's.
inline bool IsStartupBattleLine(const std::string& text) {
    return text.rfind("battle " + std::to_string(NRegistManager::kStartupStageIndex) + " ", 0) == 0;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A script's options of its own, one a line in testing/scripts/options/NAME.args (tutorials skipped, say),
// without the "#" lines that say why.
inline std::vector<std::string> ScriptOptions(const std::string& name) {
    std::vector<std::string> options;
    std::istringstream lines(ReadFile("testing/scripts/options/" + name + ".args"));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != '#') {
            options.push_back(line);
        }
    }
    return options;
}

// The start account a script plays with, below the tree: its "# account: OTHER" line's accounts/OTHER.json
// (a script that plays from another's account), else accounts/NAME.json; empty when there is none.
inline std::string ScriptAccount(const std::string& name) {
    std::istringstream lines(ReadFile("testing/scripts/" + name + ".txt"));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("# account: ", 0) == 0) {
            // Named, it is passed on even when missing: the run then stops naming the file, where a comment
            // line that happened to begin so would otherwise play the script from a new account unseen.
            return "testing/scripts/accounts/" + line.substr(11) + ".json";
        }
    }
    const std::string path = "testing/scripts/accounts/" + name + ".json";
    return fs::exists(path) ? path : std::string();
}

// The accounts a data folder's stand-in keeps, in the account file's form (what nstandin --export writes);
// empty when there are none.
inline std::string StoredAccounts(const fs::path& folder) {
    testing_gameserver::AccountStore store;
    std::string error;
    const fs::path exported = folder / "accounts.export.json";
    if (!fs::exists(folder / "accounts.db") || !store.SetFile((folder / "accounts.db").string(), error) ||
        !store.Export(exported.string(), error)) {
        return std::string();
    }
    std::string text = ReadFile(exported);
    fs::remove(exported);
    return text;
}

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Folder.emplace(std::string("nclient-run-") +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        m_Root = m_Folder->Path();
    }
    void TearDown() override { m_Folder.reset(); }

    fs::path Data() const { return m_Root / "data"; }
    // A start account file whose player has cleared the campaign up to the stage before this one, as a
    // player who played to it (the stand-in starts no stage past the progress plus one).
    std::string StandingBelow(int stage) const {
        const fs::path path = m_Root / ("below-" + std::to_string(stage) + ".json");
        std::ofstream(path, std::ios::trunc)
            << R"({"stages": [{"stage": )" << stage - 1 << R"(, "stars": 3}], "tutorialsCleared": true})";
        return path.string();
    }
    // The options that dump every dialog a run opens, as it first shows, beside its transcript; and what the
    // last such run dumped, for the screen check.
    std::vector<std::string> ScreensOption() const {
        return {"--screens", (m_Root / "screens.txt").string()};
    }
    std::string Screens() const { return ReadFile(m_Root / "screens.txt"); }
    // A run on the data folder of that name below the test's root, with those options after it.
    ProgramRun RunIn(const std::string& folder, const std::vector<std::string>& extra) const {
        Launch launch;
        launch.args = {"--data", (m_Root / folder).string()};
        launch.args.insert(launch.args.end(), extra.begin(), extra.end());
        return Start(launch);
    }

    ProgramRun Start(Launch launch) const {
        const fs::path out = m_Root / "stdout.txt";
        const fs::path err = m_Root / "stderr.txt";
        const fs::path in = m_Root / "stdin.txt";
        std::ofstream(in, std::ios::binary) << launch.input;
        // The signal waits for this run's words, not for what a run before left in the file.
        fs::remove(out);
        std::vector<std::string> args{NCLIENT_PROGRAM};
        args.insert(args.end(), launch.args.begin(), launch.args.end());
        // Made before the fork: a test's stand-in peers run threads, and a child of a threaded process may
        // only make async-signal-safe calls until it execs (an allocation can wait forever on a lock that
        // another thread held at the fork).
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        const std::string workingFolder = launch.workingFolder.string();
        const pid_t child = ::fork();
        if (child == 0) {
            if (!workingFolder.empty() && ::chdir(workingFolder.c_str()) != 0) {
                ::_exit(126);
            }
            ::dup2(::open(in.c_str(), O_RDONLY), 0);
            ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
            ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
            if (launch.fileSizeLimit > 0) {
                // A write past the limit fails instead of killing the program, as on a full disk.
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{launch.fileSizeLimit, launch.fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        if (launch.signalOn != 0) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (ReadFile(out).find(launch.signalAfter) == std::string::npos &&
                   std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            ::kill(child, launch.signalOn);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ProgramRun run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        run.out = ReadFile(out);
        run.err = ReadFile(err);
        return run;
    }
    ProgramRun Walk(std::vector<std::string> extra = {}) const {
        Launch launch;
        launch.args = {"--data", Data().string()};
        launch.args.insert(launch.args.end(), extra.begin(), extra.end());
        return Start(launch);
    }
    // An account that already holds the walk's nickname, as when the local identity was lost.
    void WriteAccounts(const std::string& json) const {
        fs::create_directories(Data());
        std::ofstream(Data() / "accounts.json") << json;
    }
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Data())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::optional<testsupport::TempFolder> m_Folder;
    fs::path m_Root;
};

}  // namespace nclient_test
