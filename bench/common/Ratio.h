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

// Runs the registered benchmarks with the console table, then prints one line per goal and a summary:
//   ratio NAME VALUE limit LIMIT
//   goals: N met, M over
// A goal is met when VALUE is at most LIMIT (every goal reads lower-is-better).
// Exits 0 whether or not the limits hold: the lines are read by people and tools.
int RunWithRatios(int argc, char** argv, const std::vector<RatioGoal>& goals);

}  // namespace benchsupport
