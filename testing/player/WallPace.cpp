#include "testing/player/WallPace.h"

#include "engine/core/Application.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

namespace testing_player {
namespace {

using Clock = std::chrono::steady_clock;

// A frame's wait is cut in slices this long, so that a reply is taken within a slice of its arrival.
constexpr std::chrono::milliseconds kSlice{1};

struct PaceState {
    int hook = -1;
    Clock::duration step{};
    Clock::time_point frameEnd{};
};

PaceState& CurrentPace() {
    static PaceState state;
    return state;
}

// Last in the frame: the wall time since the last frame's end is made up to the step while a request is out.
void Pace() {
    PaceState& state = CurrentPace();
    eng::HttpClient& client = eng::Http::Client();
    const Clock::time_point until = state.frameEnd + state.step;
    while (client.ActiveCount() > 0 && Clock::now() < until) {
        std::this_thread::sleep_for(std::min<Clock::duration>(kSlice, until - Clock::now()));
        client.Poll();
    }
    state.frameEnd = Clock::now();
}

}  // namespace

void WallPace::Install(float step) {
    PaceState& state = CurrentPace();
    if (state.hook >= 0) {
        return;
    }
    state.step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step));
    state.frameEnd = Clock::now();
    state.hook = eng::Application::AddFrameHook(eng::FramePhase::PostLateUpdate, Pace,
                                                std::numeric_limits<int>::max());
}

void WallPace::Remove() {
    PaceState& state = CurrentPace();
    if (state.hook >= 0) {
        eng::Application::RemoveFrameHook(state.hook);
    }
    state = PaceState{};
}

}  // namespace testing_player
