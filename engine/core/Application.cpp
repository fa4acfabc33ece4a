#include "engine/core/Application.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <thread>

namespace eng {
namespace {

struct Hook {
    FramePhase phase;
    std::function<void()> run;
    int order;
};

std::map<int, Hook>& Hooks() {
    static std::map<int, Hook> hooks;
    return hooks;
}
int sm_NextHook = 1;

// A stalled frame runs at most this many fixed steps, so that it cannot spiral.
constexpr int kMaxFixedStepsPerFrame = 20;

}  // namespace

int Application::AddFrameHook(FramePhase phase, std::function<void()> hook, int order) {
    int id = sm_NextHook++;
    Hooks().emplace(id, Hook{phase, std::move(hook), order});
    return id;
}

void Application::RemoveFrameHook(int id) {
    Hooks().erase(id);
}

void Application::RunHooks(FramePhase phase) {
    auto& hooks = Hooks();
    if (hooks.empty()) {
        return;
    }
    // A hook may add or remove hooks. One added meanwhile with a later order runs in this pass too, as it
    // does in every later frame (a battle's first cut-scene then plays its first step in the frame it starts,
    // like every other one); one that sorts before the running hook, or beside it, waits for the next frame.
    const int firstAdded = sm_NextHook;
    std::pair<int, int> last{std::numeric_limits<int>::min(), 0};
    // The hooks still due after the last one run, in order.
    const auto due = [&] {
        std::vector<std::pair<int, int>> ids;
        for (auto& [id, hook] : hooks) {
            const std::pair<int, int> key{hook.order, id};
            if (hook.phase == phase && (id < firstAdded ? key > last : hook.order > last.first)) {
                ids.push_back(key);
            }
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    std::vector<std::pair<int, int>> ids = due();
    for (std::size_t i = 0; i < ids.size();) {
        last = ids[i];
        const int added = sm_NextHook;
        if (auto it = hooks.find(last.second); it != hooks.end()) {
            auto run = it->second.run;
            run();
        }
        if (sm_NextHook != added) {
            ids = due();
            i = 0;
        } else {
            ++i;
        }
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
}

void Application::SetPaused(bool paused) {
    if (sm_Paused == paused) {
        return;
    }
    sm_Paused = paused;
    World::Get().SendApplicationPause(paused);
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
