#include "bench/common/Ratio.h"

#include "bench/common/Forms.h"
#include "bench/common/SamplesCheck.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string_view>

namespace benchsupport {
namespace forms {
namespace {

// Rounds per goal: at least kMinRounds, then more until the goal has had kGoalSeconds, at most kMaxRounds;
// always an even count, so that each side runs first as often as the other.
constexpr int kMinRounds = 6;
constexpr int kMaxRounds = 40;
constexpr double kGoalSeconds = 4.0;

// Seconds per iteration of every benchmark a reporter was given, by name. Seconds rather than the
// benchmark's own time unit, so that two sides printed in different units still compare.
class RunTimes {
public:
    void Record(const std::vector<benchmark::BenchmarkReporter::Run>& runs) {
        for (const auto& run : runs) {
            if (run.error_occurred || run.iterations <= 0 ||
                run.run_type != benchmark::BenchmarkReporter::Run::RT_Iteration) {
                continue;
            }
            Sum& sum = m_Sums[run.benchmark_name()];
            sum.seconds += run.real_accumulated_time;
            sum.iterations += static_cast<double>(run.iterations);
            if (auto game = run.counters.find(kGameSecondsCounter); game != run.counters.end()) {
                sum.gameSeconds += game->second.value * static_cast<double>(run.iterations);
            }
        }
    }
    std::optional<double> Of(const std::string& name) const {
        auto at = m_Sums.find(name);
        if (at == m_Sums.end() || at->second.seconds <= 0.0) {
            return std::nullopt;
        }
        return at->second.seconds / at->second.iterations;
    }
    // 1,000 x wall seconds per game second simulated; none when the benchmark simulated no game time.
    std::optional<double> WallPerThousandGameSeconds(const std::string& name) const {
        auto at = m_Sums.find(name);
        if (at == m_Sums.end() || at->second.seconds <= 0.0 || at->second.gameSeconds <= 0.0) {
            return std::nullopt;
        }
        return 1000.0 * at->second.seconds / at->second.gameSeconds;
    }
    std::optional<double> ValueOf(const RatioGoal& goal) const {
        if (goal.form == GoalForm::PerGameSecond) {
            return WallPerThousandGameSeconds(goal.numerator);
        }
        if (goal.form == GoalForm::Budget) {
            return Of(goal.numerator);
        }
        const std::optional<double> numerator = Of(goal.numerator);
        const std::optional<double> denominator = Of(goal.denominator);
        if (!numerator || !denominator) {
            return std::nullopt;
        }
        return *numerator / *denominator;
    }

private:
    struct Sum {
        double seconds = 0.0;
        double iterations = 0.0;
        double gameSeconds = 0.0;
    };
    std::map<std::string, Sum> m_Sums;
};

// The console table as usual, noting which benchmarks ran.
class TableReporter : public benchmark::ConsoleReporter {
public:
    // No colours: the escape that ends a coloured table would stand before the first goal line, which tools
    // read from the start of the line.
    TableReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        m_Times.Record(runs);
        ConsoleReporter::ReportRuns(runs);
    }
    const RunTimes& Times() const { return m_Times; }

private:
    RunTimes m_Times;
};

// A round's run: prints nothing.
class QuietReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { m_Times.Record(runs); }
    const RunTimes& Times() const { return m_Times; }

private:
    RunTimes m_Times;
};

// One side's run of a round: its seconds per iteration, or for a goal per game second its wall per 1,000
// game seconds.
std::optional<double> RunOnce(const std::string& name, GoalForm form) {
    QuietReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, ExactFilter(name));
    return form == GoalForm::PerGameSecond ? reporter.Times().WallPerThousandGameSeconds(name)
                                           : reporter.Times().Of(name);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The per-round values of one goal; a round in which either side failed is left out.
std::vector<double> MeasureRounds(const RatioGoal& goal) {
    std::vector<double> values;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kMaxRounds; ++round) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        if (round >= kMinRounds && round % 2 == 0 && spent.count() >= kGoalSeconds) {
            break;
        }
        if (goal.form == GoalForm::PerGameSecond || goal.form == GoalForm::Budget) {
            if (std::optional<double> value = RunOnce(goal.numerator, goal.form)) {
                values.push_back(*value);
            }
            continue;
        }
        std::optional<double> numerator;
        std::optional<double> denominator;
        if (round % 2 == 0) {
            numerator = RunOnce(goal.numerator, goal.form);
            denominator = RunOnce(goal.denominator, goal.form);
        } else {
            denominator = RunOnce(goal.denominator, goal.form);
            numerator = RunOnce(goal.numerator, goal.form);
        }
        if (numerator && denominator) {
            values.push_back(*numerator / *denominator);
        }
    }
    return values;
}

void PrintWallForm(const std::vector<RatioGoal>& goals, const std::vector<WallValue>& values) {
    int met = 0;
    int over = 0;
    int unmeasured = 0;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const RatioGoal& goal = goals[i];
        std::optional<double> value = values[i].value;
        if (goal.form == GoalForm::Figure) {
            value = goal.figure ? goal.figure() : std::nullopt;
        }
        if (!value) {
            std::printf("ratio %s not-measured limit %.2f\n", WallName(goal).c_str(), WallLimit(goal));
            ++unmeasured;
            continue;
        }
        std::printf("ratio %s %.3f limit %.2f\n", WallName(goal).c_str(), *value, WallLimit(goal));
        if (goal.form != GoalForm::Figure) {
            std::printf("spread %s %.3f %.3f rounds %zu\n", WallName(goal).c_str(), values[i].lowest,
                        values[i].highest, values[i].rounds);
        }
        std::fflush(stdout);
        ++(WithinLimit(*value, WallLimit(goal)) ? met : over);
    }
    if (unmeasured > 0) {
        std::printf("goals: %d met, %d over, %d not measured\n", met, over, unmeasured);
    } else {
        std::printf("goals: %d met, %d over\n", met, over);
    }
}

// A settings store of the process's own for its whole run, removed at its end: the benchmarks' screens save
// settings (a troop chosen, a tab opened), which must neither reach the user's own store nor carry from one
// run, or one counted side, into the next.
class OwnSettings {
public:
    OwnSettings() {
        std::error_code error;
        m_Folder =
            std::filesystem::temp_directory_path(error) / ("bench-prefs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_Folder, error);
        std::filesystem::create_directories(m_Folder, error);
        ::setenv("NCLIENT_PREFS", (m_Folder / "prefs.db").c_str(), 1);
    }
    ~OwnSettings() {
        std::error_code error;
        std::filesystem::remove_all(m_Folder, error);
    }
    OwnSettings(const OwnSettings&) = delete;
    OwnSettings& operator=(const OwnSettings&) = delete;

private:
    std::filesystem::path m_Folder;
};

// The value of a flag given as NAME=VALUE, or none.
std::optional<std::string_view> FlagValue(std::string_view argument, std::string_view name) {
    if (argument.size() > name.size() && argument.substr(0, name.size()) == name &&
        argument[name.size()] == '=') {
        return argument.substr(name.size() + 1);
    }
    return std::nullopt;
}

}  // namespace

std::vector<WallValue> MeasureWall(const std::vector<RatioGoal>& goals) {
    // The table's run is also every benchmark's warm-up: first-use work (shared data built, pages touched)
    // lands there, outside the rounds.
    TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
    std::cout.flush();
    std::fflush(stdout);

    std::vector<WallValue> values(goals.size());
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const RatioGoal& goal = goals[i];
        const std::optional<double> tableValue = table.Times().ValueOf(goal);
        if (goal.form == GoalForm::Figure || !tableValue) {
            continue;
        }
        const std::vector<double> rounds =
            goal.singleRun ? std::vector<double>{*tableValue} : MeasureRounds(goal);
        if (rounds.empty()) {
            continue;
        }
        const auto [lowest, highest] = std::minmax_element(rounds.begin(), rounds.end());
        values[i] = {Median(rounds), *lowest, *highest, rounds.size()};
    }
    return values;
}

namespace {

// A goal whose wall form has a name and limit of its own.
bool OwnWallLine(const RatioGoal& goal) {
    return (goal.form == GoalForm::PerGameSecond || goal.form == GoalForm::Budget) && !goal.wallName.empty();
}

}  // namespace

const std::string& WallName(const RatioGoal& goal) {
    return OwnWallLine(goal) ? goal.wallName : goal.name;
}

double WallLimit(const RatioGoal& goal) {
    return OwnWallLine(goal) ? goal.wallLimit : goal.limit;
}

bool WithinLimit(double value, double limit) {
    return std::round(value * 1000.0) / 1000.0 <= std::round(limit * 100.0) / 100.0;
}

std::string ExactFilter(std::string_view name) {
    std::string filter = "^";
    for (char c : name) {
        if (std::string_view(".[]{}()\\*+?^$|").find(c) != std::string_view::npos) {
            filter += '\\';
        }
        filter += c;
    }
    return filter + "$";
}

}  // namespace forms

int RunWithRatios(int argc, char** argv, const std::vector<RatioGoal>& goals) {
    // The benchmarks read the sample data pack by its relative path: elsewhere they would measure battles
    // without units and tables without rows, and print ratios as if all were well.
    if (!SamplesFolderPresent(argc > 0 ? argv[0] : nullptr)) {
        return 1;
    }
    const forms::OwnSettings settings;
    // Our own flags first; the rest is Google Benchmark's.
    bool instructions = false;
    forms::InstructionOptions options;
    std::optional<forms::SideRun> side;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (i > 0 && argument == "--instructions") {
            instructions = true;
        } else if (i > 0 && argument == "--wall") {
            options.wall = true;
        } else if (const auto jobs = i > 0 ? forms::FlagValue(argument, "--jobs") : std::nullopt) {
            options.jobs = std::max(1, std::atoi(std::string(*jobs).c_str()));
        } else if (const auto name = i > 0 ? forms::FlagValue(argument, "--count-side") : std::nullopt) {
            side = side.value_or(forms::SideRun{});
            side->benchmark = *name;
        } else if (const auto report = i > 0 ? forms::FlagValue(argument, "--count-report") : std::nullopt) {
            side = side.value_or(forms::SideRun{});
            side->report = *report;
        } else if (i > 0 && argument == "--count-toggled-only") {
            side = side.value_or(forms::SideRun{});
            side->regions = false;
        } else {
            arguments.push_back(argv[i]);
        }
    }
    // A quarter second a run in the wall form, and the least Google Benchmark allows while one side is
    // counted: one iteration, or the benchmark's fixed count. The default goes before the caller's
    // arguments, so that a --benchmark_min_time given there still wins.
    std::string minTime = side ? "--benchmark_min_time=1e-9" : "--benchmark_min_time=0.25";
    arguments.insert(arguments.begin() + std::min<std::size_t>(arguments.size(), 1), minTime.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());

    int result = 0;
    if (side) {
        result = forms::RunSide(*side);
    } else if (instructions) {
        result = forms::RunInstructionForm(goals, options);
    } else {
        forms::PrintWallForm(goals, forms::MeasureWall(goals));
    }
    benchmark::Shutdown();
    return result;
}

}  // namespace benchsupport
