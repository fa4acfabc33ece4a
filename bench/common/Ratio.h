#pragma once

#include <string>
#include <vector>

namespace benchsupport {

// A goal: the time of one benchmark over another's, at most the limit.
struct RatioGoal {
    std::string name;
    std::string numerator;
    std::string denominator;
    double limit;
};

// Runs the registered benchmarks once with the console table, then measures each goal's two benchmarks in
// interleaved rounds (which side runs first alternates; the table's run is the warm-up and is not counted),
// and prints two lines per goal and a summary:
//   ratio NAME VALUE limit LIMIT        VALUE: the median of the rounds' ratios
//   spread NAME MIN MAX rounds N        the smallest and largest round's ratio
//   goals: N met, M over
// A goal is met when VALUE is at most LIMIT (every goal reads lower-is-better). A run takes Google
// Benchmark's minimum time of a quarter second unless the benchmark or --benchmark_min_time says otherwise.
// Exits 0 whether or not the limits hold: the lines are read by people and tools.
int RunWithRatios(int argc, char** argv, const std::vector<RatioGoal>& goals);

}  // namespace benchsupport
