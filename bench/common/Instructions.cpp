// The instruction form of the goals: each side counted by callgrind in a process of its own.
#include "bench/common/Forms.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/valgrind.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>

// The program has to declare this itself under POSIX; it hands our environment on to the spawned
// valgrind.
extern char** environ;

namespace benchsupport::forms {
namespace {

namespace fs = std::filesystem;

// What one side's run reports: its Count calls, the game seconds it simulated, or why it measured nothing.
class SideReporter : public benchmark::BenchmarkReporter {
public:
    // Returning false here would make the library skip the benchmarks.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates such as a mean or median repeat runs already seen, so only plain
            // iteration runs are taken.
            if (run.run_type != Run::RT_Iteration) {
                continue;
            }
            // A failed run keeps its message and is not added to the runs; with several failures
            // the last message stays.
            if (run.error_occurred) {
                m_Error = run.error_message;
                continue;
            }
            ++m_Runs;
            if (auto game = run.counters.find(kGameSecondsCounter); game != run.counters.end()) {
                // The counter is read as seconds per iteration, so it is scaled back to a total:
                // 0.5 over 200 iterations adds 100.
                m_GameSeconds += game->second.value * static_cast<double>(run.iterations);
            }
        }
    }
    int Runs() const { return m_Runs; }
    double GameSeconds() const { return m_GameSeconds; }
    const std::string& Error() const { return m_Error; }

private:
    int m_Runs = 0;
    double m_GameSeconds = 0.0;
    std::string m_Error;
};

// A side as the parent runs it: its benchmark and how it is counted.
struct SideKey {
    std::string benchmark;
    // Functions handed to callgrind as --toggle-collect, each flipping collection on entry and on
    // return.
    std::vector<std::string> toggles;
    bool regions = true;
    // Leaves out the switches that start callgrind idle, so the set-up is instrumented too.
    bool wholeProcess = false;
    // All four fields take part: one benchmark counted in two ways gets two processes, while goals
    // that share a side share its run. A field added to the struct must be added to both ties, or
    // different sides would merge.
    bool operator<(const SideKey& other) const {
        return std::tie(benchmark, toggles, regions, wholeProcess) <
               std::tie(other.benchmark, other.toggles, other.regions, other.wholeProcess);
    }
};

// Either counted is true and the figures hold, or why gives the reason. The instructions are the
// total over all calls; the division by calls comes later.
struct SideCount {
    bool counted = false;
    std::string why;
    double instructions = 0.0;
    double calls = 0.0;
    double gameSeconds = 0.0;
};

// Follows the kernel's link to the running executable, so the path does not depend on argv[0] or
// the working directory. Empty when the link cannot be read.
std::string ThisProgram() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

bool ValgrindOnPath() {
    const char* path = std::getenv("PATH");
    // An unset PATH is read as an empty one, which ends in false.
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && ::access((fs::path(folder) / "valgrind").c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

// The last lines of a side's log, for the reason a side measured nothing.
std::string LogTail(const fs::path& log) {
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    std::string tail;
    // The size is tested first because an unsigned 3 - 5 would wrap to a huge index. Of 8 lines,
    // those at index 3 to 7 are kept.
    for (std::size_t i = lines.size() > 5 ? lines.size() - 5 : 0; i < lines.size(); ++i) {
        tail += "\n    " + lines[i];
    }
    return tail;
}

// Callgrind's total of the events it collected: the "summary:" line of its output (instructions: Ir).
std::optional<double> CollectedInstructions(const fs::path& out) {
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("summary:", 0) == 0) {
            // Skips the 8 characters of "summary:"; strtod passes over the blanks and stops after
            // the first number, so "summary: 123456" gives 123456.
            return std::strtod(line.c_str() + 8, nullptr);
        }
    }
    return std::nullopt;
}

// One side in its own process under callgrind: instrumentation and collection off at the start, so that
// only what the side counts is collected (Count starts the instrumentation at the first counted call).
class SideProcess {
public:
    // Starts the process at once. The number keeps the files of sides that run side by side apart.
    SideProcess(const SideKey& key, const std::string& program, const fs::path& folder, int number)
        : m_Key(key),
          m_Out(folder / ("side" + std::to_string(number) + ".callgrind")),
          m_Report(folder / ("side" + std::to_string(number) + ".report")),
          m_Log(folder / ("side" + std::to_string(number) + ".log")) {
        std::vector<std::string> words = {"valgrind", "--tool=callgrind",
                                          "--callgrind-out-file=" + m_Out.string(), "--dump-line=no"};
        if (!key.wholeProcess) {
            words.push_back("--collect-atstart=no");
            words.push_back("--instr-atstart=no");
        }
        for (const std::string& toggle : key.toggles) {
            words.push_back("--toggle-collect=" + toggle);
        }
        words.push_back(program);
        words.push_back("--count-side=" + key.benchmark);
        words.push_back("--count-report=" + m_Report.string());
        // With regions on, Enter would toggle collection, and where a whole-process run has it on
        // already that would switch it off for just the counted calls.
        if (!key.regions || key.wholeProcess) {
            words.push_back("--count-toggled-only");
        }
        // Holds pointers into the strings of words, so words must not change from here until the
        // spawn. The closing null marks the end of the list.
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, m_Log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // The actions run in the order they were added, so this has to follow the opening of the
        // log: stderr then joins stdout there, and LogTail sees valgrind's own messages as well.
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        const int failed = posix_spawnp(&m_Pid, "valgrind", &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (failed != 0) {
            // A failed spawn leaves the pid unspecified. The -1 is what CountSides and Finish test
            // for. The error comes as the return value, not in errno.
            m_Pid = -1;
            m_Count.why = std::string("valgrind did not start: ") + std::strerror(failed);
        }
    }
    pid_t Pid() const { return m_Pid; }
    const SideKey& Key() const { return m_Key; }

    // Reads what the side counted once its process has ended with the given status.
    SideCount Finish(int status) {
        if (m_Pid < 0) {
            return m_Count;
        }
        // Covers a process ended by a signal as well as one that returned a nonzero code.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            m_Count.why = "the counting run failed:" + LogTail(m_Log);
            return m_Count;
        }
        std::ifstream report(m_Report);
        std::string error;
        // Reads the word and value pairs RunSide wrote, such as "calls 200". An error takes the
        // rest of its line, including the leading blank, which is why the message below has none
        // after its colon.
        for (std::string word; report >> word;) {
            if (word == "calls") {
                report >> m_Count.calls;
            } else if (word == "game_s") {
                report >> m_Count.gameSeconds;
            } else if (word == "error") {
                std::getline(report, error);
            }
        }
        const std::optional<double> instructions = CollectedInstructions(m_Out);
        // The benchmark's own error goes first, since a benchmark that gave up early may also have
        // made no call. Refusing zero calls keeps the later per-call divisions valid.
        if (!error.empty()) {
            m_Count.why = "the benchmark said:" + error;
        } else if (m_Count.calls <= 0.0) {
            m_Count.why = "the benchmark made no counted call (no run, or no Count in it)";
        } else if (!instructions) {
            m_Count.why = "callgrind wrote no summary to " + m_Out.string();
        } else {
            m_Count.counted = true;
            m_Count.instructions = *instructions;
        }
        return m_Count;
    }

private:
    SideKey m_Key;
    fs::path m_Out;
    fs::path m_Report;
    fs::path m_Log;
    pid_t m_Pid = -1;
    SideCount m_Count;
};

// Every side the goals name, counted `jobs` at a time (the counts do not depend on what else runs).
std::map<SideKey, SideCount> CountSides(const std::vector<SideKey>& keys, int jobs, const fs::path& folder) {
    const std::string program = ThisProgram();
    std::map<SideKey, SideCount> counts;
    std::map<pid_t, std::unique_ptr<SideProcess>> running;
    std::size_t next = 0;
    while (next < keys.size() || !running.empty()) {
        // Fills the free slots. With 5 sides and 2 jobs, sides 0 and 1 start, and side 2 starts
        // when either ends. jobs has to be at least 1 for a side to start.
        while (next < keys.size() && static_cast<int>(running.size()) < jobs) {
            auto process = std::make_unique<SideProcess>(keys[next], program, folder, static_cast<int>(next));
            ++next;
            if (process->Pid() < 0) {
                // Never started, so there is nothing to wait for: the status is unused and Finish
                // returns the reason the spawn failed.
                counts[process->Key()] = process->Finish(0);
                continue;
            }
            running[process->Pid()] = std::move(process);
        }
        // Reached when the last sides all failed to start; waiting without a child would be an
        // error.
        if (running.empty()) {
            continue;
        }
        int status = 0;
        // Waits for whichever child ends first, so a slow side does not hold up the other slots.
        const pid_t ended = ::waitpid(-1, &status, 0);
        if (ended < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (auto at = running.find(ended); at != running.end()) {
            // Finish must come before the erase, which destroys the SideProcess.
            counts[at->second->Key()] = at->second->Finish(status);
            running.erase(at);
        }
    }
    return counts;
}

// Used both to list the sides to run and to look their counts up again, so it must give the same
// key for a goal each time.
SideKey NumeratorOf(const RatioGoal& goal) {
    return {goal.countedNumerator.empty() ? goal.numerator : goal.countedNumerator, goal.numeratorToggles,
            goal.numeratorRegions, goal.wholeProcess};
}

SideKey DenominatorOf(const RatioGoal& goal) {
    // wholeProcess is not passed and keeps its default of false, so a denominator starts with
    // callgrind idle even when its numerator is counted whole.
    return {goal.countedDenominator.empty() ? goal.denominator : goal.countedDenominator,
            goal.denominatorToggles, goal.denominatorRegions};
}

}  // namespace

int RunSide(const SideRun& side) {
    // Outside valgrind the callgrind requests do nothing, so there would be no count to report.
    if (!RUNNING_ON_VALGRIND) {
        std::fprintf(stderr,
                     "--count-side counts under callgrind only: run the program with --instructions\n");
        return 2;
    }
    // Both flags must be set before the benchmarks run, because Count and Enter read them on each
    // call.
    counting::sm_Active = true;
    counting::sm_Regions = side.regions;
    SideReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, ExactFilter(side.benchmark));
    std::ofstream report(side.report);
    report << "calls " << counting::CountedCalls() << "\n";
    report << "game_s " << reporter.GameSeconds() << "\n";
    if (!reporter.Error().empty()) {
        report << "error " << reporter.Error() << "\n";
    } else if (reporter.Runs() == 0) {
        report << "error no benchmark is named " << side.benchmark << "\n";
    }
    // A report that could not be opened gives 1, which the parent's Finish turns into a failed
    // counting run.
    return report ? 0 : 1;
}

int RunInstructionForm(const std::vector<RatioGoal>& goals, const InstructionOptions& options) {
    if (!ValgrindOnPath()) {
        std::printf(
            "--instructions counts under callgrind: valgrind is not on the PATH (scripts/setup "
            "installs it)\n");
        return 1;
    }
    // The wall form first, while nothing else of ours runs.
    std::vector<WallValue> wall;
    if (options.wall) {
        wall = MeasureWall(goals);
    }
    std::vector<SideKey> keys;
    for (const RatioGoal& goal : goals) {
        // A Figure goal needs no process of its own; its function is called in the loop below.
        if (goal.form == GoalForm::Figure) {
            continue;
        }
        keys.push_back(NumeratorOf(goal));
        // The Budget and PerGameSecond forms weigh the numerator alone.
        if (goal.form == GoalForm::Ratio) {
            keys.push_back(DenominatorOf(goal));
        }
    }
    // Sorting brings equal keys together for unique, whose equality is built from operator<. Two
    // ratios over one denominator thus need 3 processes instead of 4.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const SideKey& a, const SideKey& b) { return !(a < b) && !(b < a); }),
               keys.end());

    std::error_code error;
    fs::path folder = fs::temp_directory_path(error) / ("bench-count-" + std::to_string(::getpid()));
    // create_directories also returns false for a folder that already exists, so a leftover of an
    // earlier process with the same id has to go first.
    fs::remove_all(folder, error);
    if (!fs::create_directories(folder, error)) {
        std::printf("--instructions: cannot make the folder %s for the counts: %s\n", folder.c_str(),
                    error.message().c_str());
        return 1;
    }
    const std::map<SideKey, SideCount> counts = CountSides(keys, options.jobs, folder);
    // The figures and log tails are already copied into counts, so the files are no longer needed.
    fs::remove_all(folder, error);

    int met = 0;
    int over = 0;
    int unmeasured = 0;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const RatioGoal& goal = goals[i];
        std::optional<double> value;
        std::string detail;
        std::string why;
        if (goal.form == GoalForm::Figure) {
            // Runs in this process, outside callgrind. A goal without a function, or whose
            // function returns nothing, ends as not measured.
            value = goal.figure ? goal.figure() : std::nullopt;
        } else {
            const SideCount& numerator = counts.at(NumeratorOf(goal));
            if (!numerator.counted) {
                why = NumeratorOf(goal).benchmark + ": " + numerator.why;
            } else if (goal.form == GoalForm::PerGameSecond) {
                if (numerator.gameSeconds > 0.0) {
                    // Millions of instructions per simulated second: 3,000,000,000 over 60 seconds
                    // gives 50.
                    value = numerator.instructions / numerator.gameSeconds / 1.0e6;
                    char line[160];
                    std::snprintf(line, sizeof line, "%.0f game_s %.3f", numerator.instructions,
                                  numerator.gameSeconds);
                    detail = line;
                } else {
                    why = goal.numerator + ": simulated no game time";
                }
            } else if (goal.form == GoalForm::Budget) {
                const double perCall = numerator.instructions / numerator.calls;
                // With 1,200,000 instructions in 300 calls and a unit of 1000, a call takes 4000
                // and the value is 4.
                value = perCall / goal.budgetUnit;
                char line[160];
                std::snprintf(line, sizeof line, "%.0f", perCall);
                // The denominator declared in this condition stays in scope in the else branch,
                // which computes the ratio.
                detail = line;
            } else if (const SideCount& denominator = counts.at(DenominatorOf(goal)); !denominator.counted) {
                why = DenominatorOf(goal).benchmark + ": " + denominator.why;
            } else {
                const double numeratorPerCall = numerator.instructions / numerator.calls;
                const double denominatorPerCall = denominator.instructions / denominator.calls;
                // Compared per call because the two sides may run different numbers of iterations:
                // 6,000,000 in 200 calls against 2,400,000 in 100 is 30,000 against 24,000, or
                // 1.25.
                value = numeratorPerCall / denominatorPerCall;
                char line[160];
                std::snprintf(line, sizeof line, "%.0f %.0f", numeratorPerCall, denominatorPerCall);
                detail = line;
            }
        }
        if (value) {
            std::printf("ratio %s %.3f limit %.2f\n", goal.name.c_str(), *value, goal.limit);
            // The conditional picks which counter the increment applies to.
            ++(WithinLimit(*value, goal.limit) ? met : over);
        } else {
            std::printf("ratio %s not-measured limit %.2f\n", goal.name.c_str(), goal.limit);
            ++unmeasured;
            if (!why.empty()) {
                // Reasons go to stderr, so stdout carries only the result lines.
                std::fprintf(stderr, "%s not measured: %s\n", goal.name.c_str(), why.c_str());
            }
        }
        if (!detail.empty()) {
            std::printf("instructions %s %s\n", goal.name.c_str(), detail.c_str());
        }
        if (options.wall && goal.form != GoalForm::Figure) {
            // wall is filled only when options.wall is set, and is indexed in step with goals.
            if (wall[i].value) {
                std::printf("wall %s %.3f limit %.2f\n", WallName(goal).c_str(), *wall[i].value,
                            WallLimit(goal));
            } else {
                std::printf("wall %s not-measured limit %.2f\n", WallName(goal).c_str(), WallLimit(goal));
            }
        }
        // Puts this goal's lines out before the next goal's figure function runs, which may take a
        // while.
        std::fflush(stdout);
    }
    if (unmeasured > 0) {
        std::printf("goals: %d met, %d over, %d not measured\n", met, over, unmeasured);
    } else {
        std::printf("goals: %d met, %d over\n", met, over);
    }
    // Goals over their limit or not measured still return 0; only a missing valgrind or an
    // uncreated folder returns 1.
    return 0;
}

}  // namespace benchsupport::forms
