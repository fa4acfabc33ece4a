#pragma once

// What the wall form and the instruction form of RunWithRatios share (bench/common only).
#include "bench/common/Ratio.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace benchsupport::forms {

// One goal's wall value: the median of its rounds, with the smallest and largest round.
struct WallValue {
    std::optional<double> value;
    double lowest = 0.0;
    double highest = 0.0;
    std::size_t rounds = 0;
};

// The wall form's measure of every goal (Figure goals are left empty: their figure is the same in both
// forms), after Google Benchmark's console table of every registered benchmark.
std::vector<WallValue> MeasureWall(const std::vector<RatioGoal>& goals);

// The name and limit of a goal's line in the wall form.
const std::string& WallName(const RatioGoal& goal);
double WallLimit(const RatioGoal& goal);

// Whether a printed value is within the printed limit (the comparison is on the printed figures, so the line
// and the summary agree).
bool WithinLimit(double value, double limit);

// A filter that selects the benchmark of exactly that name.
std::string ExactFilter(std::string_view name);

// The instruction form. Side: one process under callgrind counting one side; it writes what it counted to
// the report file. Parent: the goals from those counts.
struct SideRun {
    std::string benchmark;
    std::string report;
    bool regions = true;
};
struct InstructionOptions {
    bool wall = false;
    int jobs = 1;
};
int RunSide(const SideRun& side);
int RunInstructionForm(const std::vector<RatioGoal>& goals, const InstructionOptions& options);

}  // namespace benchsupport::forms
