#pragma once

#include <string>
#include <vector>

namespace benchsupport {

// How a goal's value is made from what its benchmarks measured.
enum class GoalForm {
    // The numerator's time over the denominator's.
    TimeRatio,
    // 1,000 x the numerator's wall seconds over the game seconds it simulated in them (its counter
    // kGameSecondsCounter, per iteration): "at least 1,000 game seconds per wall second" read
    // lower-is-better.
    // The denominator is not used.
    WallPerThousandGameSeconds,
};

// The counter, per iteration, of the game seconds that a simulating benchmark ran.
inline constexpr char kGameSecondsCounter[] = "game_s";

// A goal: the time of one benchmark over another's (or the wall time per 1,000 game seconds), at most the
// limit.
struct RatioGoal {
    std::string name;
    std::string numerator;
    std::string denominator;
    double limit;
    GoalForm form = GoalForm::TimeRatio;
};

// Runs the registered benchmarks once with the console table, then measures each goal's two benchmarks in
// interleaved rounds (which side runs first alternates; the table's run is the warm-up and is not counted),
// and prints two lines per goal and a summary:
//   ratio NAME VALUE limit LIMIT        VALUE: the median of the rounds' values (ratios, or wall per game)
//   spread NAME MIN MAX rounds N        the smallest and largest round's ratio
//   goals: N met, M over
// A goal is met when VALUE is at most LIMIT (every goal reads lower-is-better). A run takes Google
// Benchmark's minimum time of a quarter second unless the benchmark or --benchmark_min_time says otherwise.
// Exits 0 whether or not the limits hold: the lines are read by people and tools.
int RunWithRatios(int argc, char** argv, const std::vector<RatioGoal>& goals);

}  // namespace benchsupport
