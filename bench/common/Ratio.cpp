#include "bench/common/Ratio.h"

#include <benchmark/benchmark.h>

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
    for (const RatioGoal& goal : goals) {
        auto numerator = times.find(goal.numerator);
        auto denominator = times.find(goal.denominator);
        if (numerator == times.end() || denominator == times.end() || denominator->second <= 0.0) {
            std::printf("ratio %s not-measured limit %.2f\n", goal.name.c_str(), goal.limit);
            continue;
        }
        std::printf("ratio %s %.3f limit %.2f\n", goal.name.c_str(), numerator->second / denominator->second,
                    goal.limit);
    }
    return 0;
}

}  // namespace benchsupport
