#include "engine/core/Application.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Settings.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <memory>
#include <thread>

namespace eng {
namespace {

struct Hook {
    int order;
    int id;
    std::function<void()> run;
    // Removed while its phase ran: it stays (its call may still be on the stack) and goes when the pass ends.
    bool removed = false;
};

// One phase's hooks, sorted by (order, id). Each hook lives on its own, so that one added while another
// runs leaves the running one's call where it is; a pass walks the list in place with no copy.
struct PhaseHooks {
    std::vector<std::unique_ptr<Hook>> hooks;
    int passes = 0;
    bool removedInPass = false;
};

constexpr std::size_t kPhaseCount = 4;

std::array<PhaseHooks, kPhaseCount>& Phases() {
    static std::array<PhaseHooks, kPhaseCount> phases;
    return phases;
}
int sm_NextHook = 1;

// The first hook that sorts after (order, id).
std::size_t After(const PhaseHooks& phase, std::pair<int, int> key) {
    const auto at = std::upper_bound(phase.hooks.begin(), phase.hooks.end(), key,
                                     [](const std::pair<int, int>& k, const std::unique_ptr<Hook>& hook) {
                                         return k < std::pair<int, int>{hook->order, hook->id};
                                     });
    return static_cast<std::size_t>(at - phase.hooks.begin());
}

// A stalled frame runs at most this many fixed steps, so that it cannot spiral.
constexpr int kMaxFixedStepsPerFrame = 20;

}  // namespace

int Application::AddFrameHook(FramePhase phase, std::function<void()> hook, int order) {
    const int id = sm_NextHook++;
    PhaseHooks& list = Phases()[static_cast<std::size_t>(phase)];
    // Ids only grow, so the new hook goes after every hook of its order.
    const std::size_t at = After(list, {order, id});
    list.hooks.insert(list.hooks.begin() + static_cast<std::ptrdiff_t>(at),
                      std::make_unique<Hook>(Hook{order, id, std::move(hook)}));
    return id;
}

void Application::RemoveFrameHook(int id) {
    for (PhaseHooks& phase : Phases()) {
        const auto it = std::find_if(phase.hooks.begin(), phase.hooks.end(),
                                     [id](const std::unique_ptr<Hook>& hook) { return hook->id == id; });
        if (it == phase.hooks.end()) {
            continue;
        }
        if (phase.passes > 0) {
            (*it)->removed = true;
            phase.removedInPass = true;
        } else {
            phase.hooks.erase(it);
        }
        return;
    }
}

void Application::RunHooks(FramePhase phase) {
    PhaseHooks& list = Phases()[static_cast<std::size_t>(phase)];
    if (list.hooks.empty()) {
        return;
    }
    // A hook may add or remove hooks. One added meanwhile with a later order runs in this pass too, as it
    // does in every later frame (a battle's first cut-scene then plays its first step in the frame it starts,
    // like every other one); one that sorts before the running hook, or beside it, waits for the next frame.
    const int firstAdded = sm_NextHook;
    std::pair<int, int> last{std::numeric_limits<int>::min(), 0};
    ++list.passes;
    for (std::size_t i = 0; i < list.hooks.size();) {
        Hook& hook = *list.hooks[i];
        if (hook.removed || (hook.id >= firstAdded && hook.order <= last.first)) {
            ++i;
            continue;
        }
        last = {hook.order, hook.id};
        const int added = sm_NextHook;
        hook.run();
        // An addition may have moved the list: go on after the hook that ran.
        i = sm_NextHook != added ? After(list, last) : i + 1;
    }
    if (--list.passes == 0 && list.removedInPass) {
        std::erase_if(list.hooks, [](const std::unique_ptr<Hook>& hook) { return hook->removed; });
        list.removedInPass = false;
    }
}

void Application::Step(float unscaledDelta) {
    World& world = World::Get();
    TaskScheduler& tasks = TaskScheduler::Get();
    Time::BeginFrame(unscaledDelta);
    world.RunStarts();

    sm_FixedAccumulator += Time::DeltaTime();
    const double fixedStep = Time::FixedDeltaTime();
    for (int steps = 0; sm_FixedAccumulator + 1e-7 >= fixedStep && steps < kMaxFixedStepsPerFrame; ++steps) {
        sm_FixedAccumulator -= fixedStep;
        Time::BeginFixedStep();
        tasks.BeginFixedStep();
        world.RunFixedUpdate();
        tasks.ResumeFixedStep();
        RunHooks(FramePhase::PostFixedUpdate);
        Time::EndFixedStep();
    }
    if (sm_FixedAccumulator >= fixedStep) {
        sm_FixedAccumulator = 0.0;
    }

    RunHooks(FramePhase::EarlyUpdate);
    world.RunUpdate();
    tasks.ResumeAfterUpdate();
    RunHooks(FramePhase::PreLateUpdate);
    world.RunLateUpdate();
    RunHooks(FramePhase::PostLateUpdate);
    tasks.ResumeEndOfFrame();

    world.ProcessDestroys();
    SceneManager::Process();
    world.CompactLists();
    tasks.Compact();
    // The frame's deferred settings go to disk in one commit.
    Settings::Save();
}

int Application::Run(const RunOptions& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (std::int64_t frame = 0; !sm_Quitting && (options.frames < 0 || frame < options.frames); ++frame) {
        float delta = options.step;
        if (!options.fixedStep) {
            auto now = Clock::now();
            delta = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        auto frameStart = Clock::now();
        Step(delta);
        if (!options.fixedStep && sm_TargetFrameRate > 0) {
            auto budget = std::chrono::duration<double>(1.0 / sm_TargetFrameRate);
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(budget));
        }
    }
    if (sm_Quitting) {
        Shutdown();
    }
    return sm_ExitCode;
}

void Application::Quit(int exitCode) {
    sm_Quitting = true;
    sm_ExitCode = exitCode;
}

void Application::Shutdown() {
    if (sm_QuitSent) {
        return;
    }
    sm_QuitSent = true;
    World::Get().SendApplicationQuit();
    Settings::Save();
}

void Application::SetPaused(bool paused) {
    if (sm_Paused == paused) {
        return;
    }
    sm_Paused = paused;
    World::Get().SendApplicationPause(paused);
    if (paused) {
        // A paused phone application may be killed without another frame.
        Settings::Save();
    }
}

void Application::SetFocused(bool focused) {
    if (sm_Focused == focused) {
        return;
    }
    sm_Focused = focused;
    World::Get().SendApplicationFocus(focused);
}

void Application::Reset() {
    sm_Quitting = false;
    sm_QuitSent = false;
    sm_ExitCode = 0;
    sm_Paused = false;
    sm_Focused = true;
    sm_FixedAccumulator = 0.0;
}

}  // namespace eng
