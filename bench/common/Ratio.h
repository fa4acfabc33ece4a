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

// Runs the registered benchmarks with the console table, then prints one line per goal:
//   ratio NAME VALUE limit LIMIT
// Exits 0 whether or not the limits hold: the lines are read by people and tools.
int RunWithRatios(int argc, char** argv, const std::vector<RatioGoal>& goals);

}  // namespace benchsupport
