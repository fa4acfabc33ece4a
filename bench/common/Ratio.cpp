#include "bench/common/Ratio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <string_view>

namespace benchsupport {
namespace {

// Rounds per goal: at least kMinRounds, then more until the goal has had kGoalSeconds, at most kMaxRounds;
// always an even count, so that each side runs first as often as the other.
constexpr int kMinRounds = 6;
constexpr int kMaxRounds = 40;
constexpr double kGoalSeconds = 4.0;
// Short runs make many rounds in those seconds: drift of the machine's speed then falls inside a round, where
// it touches both sides alike, instead of between one long run of each side.
constexpr char kRunMinTime[] = "--benchmark_min_time=0.25";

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

// A filter that selects the benchmark of exactly that name.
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

std::optional<double> RunOnce(const std::string& name) {
    QuietReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, ExactFilter(name));
    return reporter.Times().Of(name);
}

std::optional<double> RunOnceWallPerGame(const std::string& name) {
    QuietReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, ExactFilter(name));
    return reporter.Times().WallPerThousandGameSeconds(name);
}

// Whether the table's run measured what the goal is made of.
bool Measured(const RunTimes& times, const RatioGoal& goal) {
    if (goal.form == GoalForm::WallPerThousandGameSeconds) {
        return times.WallPerThousandGameSeconds(goal.numerator).has_value();
    }
    return times.Of(goal.numerator) && times.Of(goal.denominator);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The per-round values of one goal; a round in which either side failed is left out.
std::vector<double> MeasureRounds(const RatioGoal& goal) {
    std::vector<double> ratios;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kMaxRounds; ++round) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        if (round >= kMinRounds && round % 2 == 0 && spent.count() >= kGoalSeconds) {
            break;
        }
        if (goal.form == GoalForm::WallPerThousandGameSeconds) {
            if (std::optional<double> value = RunOnceWallPerGame(goal.numerator)) {
                ratios.push_back(*value);
            }
            continue;
        }
        std::optional<double> numerator;
        std::optional<double> denominator;
        if (round % 2 == 0) {
            numerator = RunOnce(goal.numerator);
            denominator = RunOnce(goal.denominator);
        } else {
            denominator = RunOnce(goal.denominator);
            numerator = RunOnce(goal.numerator);
        }
        if (numerator && denominator) {
            ratios.push_back(*numerator / *denominator);
        }
    }
    return ratios;
}

}  // namespace

int RunWithRatios(int argc, char** argv, const std::vector<RatioGoal>& goals) {
    // The quarter-second default goes before the caller's arguments, so that a --benchmark_min_time given
    // there still wins.
    std::vector<char*> arguments(argv, argv + argc);
    std::string runMinTime = kRunMinTime;
    arguments.insert(arguments.begin() + std::min(argc, 1), runMinTime.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());

    // The table's run is also every benchmark's warm-up: first-use work (shared data built, pages touched)
    // lands there, outside the rounds.
    TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
    std::cout.flush();
    std::fflush(stdout);

    int met = 0;
    int over = 0;
    int unmeasured = 0;
    for (const RatioGoal& goal : goals) {
        std::vector<double> ratios;
        if (Measured(table.Times(), goal)) {
            ratios = MeasureRounds(goal);
        }
        if (ratios.empty()) {
            std::printf("ratio %s not-measured limit %.2f\n", goal.name.c_str(), goal.limit);
            ++unmeasured;
            continue;
        }
        const double value = Median(ratios);
        const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
        std::printf("ratio %s %.3f limit %.2f\n", goal.name.c_str(), value, goal.limit);
        std::printf("spread %s %.3f %.3f rounds %zu\n", goal.name.c_str(), *lowest, *highest, ratios.size());
        std::fflush(stdout);
        // Every goal reads lower-is-better; the comparison is on the printed figures, so the line and the
        // count agree.
        const bool withinLimit =
            std::round(value * 1000.0) / 1000.0 <= std::round(goal.limit * 100.0) / 100.0;
        ++(withinLimit ? met : over);
    }
    benchmark::Shutdown();
    if (unmeasured > 0) {
        std::printf("goals: %d met, %d over, %d not measured\n", met, over, unmeasured);
    } else {
        std::printf("goals: %d met, %d over\n", met, over);
    }
    return 0;
}

}  // namespace benchsupport
