#include "testing/player/LockStep.h"

#include "client/battle/NGameManager.h"
#include "engine/core/Application.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/Http.h"
#include "engine/net/LockStepHttpClient.h"
#include "engine/rpc/RpcClient.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>

namespace testing_player {
namespace {

struct State {
    bool installed = false;
    int clockHook = -1;
    int battleListener = -1;
    std::uint32_t seed = 0;
    eng::LockStepHttpClient* client = nullptr;
    std::int64_t startTicks = 0;
};

State& Current() {
    static State state;
    return state;
}

// Read by the stand-ins' threads too: the frame loop writes it, each reader takes one whole value.
std::atomic<std::int64_t>& ClockTicks() {
    static std::atomic<std::int64_t> ticks{0};
    return ticks;
}

void FollowFrameClock() {
    const double ticks = std::floor(eng::Time::UnscaledTime() * static_cast<double>(eng::TimeSpan::TicksPerSecond));
    ClockTicks().store(Current().startTicks + static_cast<std::int64_t>(ticks), std::memory_order_relaxed);
}

}  // namespace

void LockStep::Install(std::uint32_t seed, std::optional<std::int64_t> savedUntil) {
    State& state = Current();
    eng::Random::InitState(seed);
    state.seed = seed;
    if (state.installed) {
        return;
    }
    state.installed = true;
    // Each battle starts from the seed, whatever the screens before it drew: a battle is a function of the
    // seed and the input, and a replay of it meets the same draws.
    state.battleListener = eng::SceneManager::AddSceneLoadedListener([](eng::Scene&) {
        if (NGameManager::sm_GameManager) {
            eng::Random::InitState(Current().seed);
        }
    });
    state.startTicks =
        eng::DateTime(kStartYear, kStartMonth, kStartDay, kStartHour, 0, 0, 0, eng::DateTimeKind::Utc).Ticks();
    if (savedUntil && *savedUntil >= state.startTicks) {
        const std::int64_t minute = eng::TimeSpan::TicksPerSecond * 60;
        state.startTicks += (*savedUntil - state.startTicks) / minute * minute + minute;
    }
    FollowFrameClock();
    eng::DateTime::SetLocalOffset(eng::TimeSpan(0));
    eng::DateTime::SetClock([] { return ClockTicks().load(std::memory_order_relaxed); });
    // First in the frame, before anything reads the clock.
    state.clockHook = eng::Application::AddFrameHook(eng::FramePhase::EarlyUpdate, FollowFrameClock,
                                                     std::numeric_limits<int>::min());
    std::unique_ptr<eng::HttpClient> wire = eng::Http::SetClient(nullptr);
    if (!wire) {
        wire = std::make_unique<eng::CurlHttpClient>();
    }
    auto client = std::make_unique<eng::LockStepHttpClient>(std::move(wire));
    state.client = client.get();
    eng::Http::SetClient(std::move(client));
    // The chat connections take their answers in step with the frames too.
    eng::RpcClient::SetLockStep(true);
}

void LockStep::Remove() {
    State& state = Current();
    if (!state.installed) {
        return;
    }
    eng::Application::RemoveFrameHook(state.clockHook);
    eng::SceneManager::RemoveSceneLoadedListener(state.battleListener);
    eng::DateTime::SetClock(nullptr);
    eng::DateTime::SetLocalOffset(std::nullopt);
    eng::Http::SetClient(nullptr);
    eng::RpcClient::SetLockStep(false);
    state = State{};
}

bool LockStep::Installed() {
    return Current().installed;
}

double LockStep::BlockedSeconds() {
    const State& state = Current();
    return state.client ? state.client->BlockedSeconds() : 0.0;
}

}  // namespace testing_player
