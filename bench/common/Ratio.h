#pragma once

#include "bench/common/Count.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace benchsupport {

// How a goal's value is made from what its benchmarks measured.
enum class GoalForm {
    // The numerator's cost over the denominator's: on the wall its time per iteration over the other's, in
    // the instruction form its instructions per Count call over the other's.
    Ratio,
    // The numerator's cost per game second it simulated (its counter kGameSecondsCounter, per iteration): in
    // the instruction form millions of instructions per game second; on the wall 1,000 x wall seconds over
    // game seconds (wall milliseconds per game second), printed as the goal's wall form, wallName against
    // wallLimit. The denominator is not used.
    PerGameSecond,
    // A figure that does not move with the machine's speed (a memory ratio): figure(), the same in both
    // forms. The benchmarks are not used.
    Figure,
    // A budget, not a comparison: in the instruction form the numerator's instructions per Count call in
    // budgetUnit (1e9: G instructions); on the wall its seconds per iteration, printed as wallName against
    // wallLimit. The denominator is not used.
    Budget,
};

// The counter, per iteration, of the game seconds that a simulating benchmark ran.
inline constexpr char kGameSecondsCounter[] = "game_s";

// A goal: at most the limit, every goal reading lower-is-better. Sides are benchmarks named as Google
// Benchmark prints them.
struct RatioGoal {
    std::string name{};
    std::string numerator{};
    std::string denominator{};
    double limit = 0.0;
    GoalForm form = GoalForm::Ratio;
    // The instruction form's numerator when it is another benchmark than the wall form's (a count taken
    // inside work the wall cannot time apart).
    std::string countedNumerator{};
    // Functions callgrind toggles the count at, entering and leaving them (--toggle-collect patterns): one
    // called from a counted region is left out of the count; with numeratorRegions false the numerator counts
    // only what runs inside them, and its Count calls only mark the units of work.
    std::vector<std::string> numeratorToggles{};
    bool numeratorRegions = true;
    // The numerator counts its whole process, every thread from the start to the exit, as a user pays for a
    // program's run (set-up and the threads it starts included); its Count calls only mark the units.
    bool wholeProcess = false;
    // Budget: instructions per unit of the value and the limit.
    double budgetUnit = 1.0e6;
    // The same for the denominator: another benchmark counted, and the functions it counts at (a part of
    // the same work counted inside it, such as a frame's own steps inside the same frames).
    std::string countedDenominator{};
    std::vector<std::string> denominatorToggles{};
    bool denominatorRegions = true;
    // PerGameSecond and Budget: the wall form's name and limit.
    std::string wallName{};
    double wallLimit = 0.0;
    // The wall value is the table run's alone: one run lasts too long to repeat in rounds.
    bool singleRun = false;
    // Figure: the value, or none when it could not be measured (the figure says why on its own line).
    std::function<std::optional<double>()> figure{};
};

// Runs the goals in one of three ways, chosen by the first arguments:
//
// Wall form (the default): runs the registered benchmarks once with the console table, then measures each
// goal's two benchmarks in interleaved rounds (which side runs first alternates; the table's run is the
// warm-up and is not counted), and prints per goal, then a summary:
//   ratio NAME VALUE limit LIMIT        VALUE: the median of the rounds' values (ratios, or wall per game)
//   spread NAME MIN MAX rounds N        the smallest and largest round's value
//   goals: N met, M over
// A run takes Google Benchmark's minimum time of a quarter second unless the benchmark or
// --benchmark_min_time says otherwise.
//
// Instruction form (--instructions [--wall] [--jobs=N]): counts each side of every goal in a process of its
// own under callgrind (valgrind on the PATH), N at a time (default 1), and prints per goal, then the summary
// of the instruction form, which decides:
//   ratio NAME VALUE limit LIMIT
//   instructions NAME NUMERATOR DENOMINATOR     instructions per counted call of each side, or for a goal
//   instructions NAME TOTAL game_s SECONDS      per game second the total and the game seconds
//   instructions NAME PER_CALL                  for a budget its instructions per counted call
//   wall NAME VALUE limit LIMIT                 with --wall: the wall form, measured first, as above
// Counts are exact: a side runs one iteration (or its fixed count) after an uncounted warm-up, each side's
// set-up uninstrumented. A side that could not be counted prints "ratio NAME not-measured limit LIMIT" and
// why on standard error.
//
// Exits 0 whether or not the limits hold: the lines are read by people and tools; non-zero, saying why, when
// the instruction form cannot run at all.
int RunWithRatios(int argc, char** argv, const std::vector<RatioGoal>& goals);

}  // namespace benchsupport
