#pragma once

#include <cstdint>
#include <functional>
#include <utility>

// The measured regions of the bench programs. Each benchmark calls its fixed work, a named function kept out
// of line ([[gnu::noinline]], so that a profiler can also be told to count it alone), through Count: on the
// wall that is the plain call; in the instruction form (RatioGoal, scripts/bench --instructions) the program
// runs one goal side at a time under callgrind, and only what the Count calls execute is counted.
namespace benchsupport {
namespace counting {

// Set by RunWithRatios in a program that counts one side under callgrind.
inline bool sm_Active = false;
// Whether that side's count is what its Count calls execute; otherwise the functions callgrind toggles
// count alone, and Count only marks the calls.
inline bool sm_Regions = true;

// The side's first counted call starts callgrind's instrumentation (everything before it, the set-up and the
// warm-up calls, runs uninstrumented and fast); every call is counted in CountedCalls.
void Enter();
void Leave();
void PauseIn();
void ResumeIn();
std::int64_t CountedCalls();

}  // namespace counting

// One call of a measured region, counted in the instruction form. A benchmark makes one Count call per
// iteration, so that a side's instructions per call compare with its time per iteration on the wall.
template <class Fn, class... Args>
decltype(auto) Count(Fn&& fn, Args&&... args) {
    if (!counting::sm_Active) {
        return std::invoke(std::forward<Fn>(fn), std::forward<Args>(args)...);
    }
    struct Region {
        Region() { counting::Enter(); }
        ~Region() { counting::Leave(); }
        Region(const Region&) = delete;
        Region& operator=(const Region&) = delete;
    } region;
    return std::invoke(std::forward<Fn>(fn), std::forward<Args>(args)...);
}

// A call inside a counted region that is not the measured work (a bench's own looking at the field): left
// out of the count. On the wall the caller leaves out its time itself.
template <class Fn, class... Args>
decltype(auto) Uncounted(Fn&& fn, Args&&... args) {
    if (!counting::sm_Active) {
        return std::invoke(std::forward<Fn>(fn), std::forward<Args>(args)...);
    }
    struct Pause {
        Pause() { counting::PauseIn(); }
        ~Pause() { counting::ResumeIn(); }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;
    } pause;
    return std::invoke(std::forward<Fn>(fn), std::forward<Args>(args)...);
}

}  // namespace benchsupport
