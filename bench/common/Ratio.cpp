#include "bench/common/Ratio.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace benchsupport {
namespace {

// The console table as usual, plus the time per iteration of every run for the goals.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration) {
                m_Times[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::map<std::string, double>& Times() const { return m_Times; }

private:
    std::map<std::string, double> m_Times;
};

}  // namespace

int RunWithRatios(int argc, char** argv, const std::vector<RatioGoal>& goals) {
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto& times = reporter.Times();
    int met = 0;
    int over = 0;
    int unmeasured = 0;
    for (const RatioGoal& goal : goals) {
        auto numerator = times.find(goal.numerator);
        auto denominator = times.find(goal.denominator);
        if (numerator == times.end() || denominator == times.end() || denominator->second <= 0.0) {
            std::printf("ratio %s not-measured limit %.2f\n", goal.name.c_str(), goal.limit);
            ++unmeasured;
            continue;
        }
        const double value = numerator->second / denominator->second;
        std::printf("ratio %s %.3f limit %.2f\n", goal.name.c_str(), value, goal.limit);
        // Every goal reads lower-is-better; the comparison is on the printed figures, so the line and the
        // count agree.
        const bool withinLimit =
            std::round(value * 1000.0) / 1000.0 <= std::round(goal.limit * 100.0) / 100.0;
        ++(withinLimit ? met : over);
    }
    if (unmeasured > 0) {
        std::printf("goals: %d met, %d over, %d not measured\n", met, over, unmeasured);
    } else {
        std::printf("goals: %d met, %d over\n", met, over);
    }
    return 0;
}

}  // namespace benchsupport
