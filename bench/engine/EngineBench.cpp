// Frame-loop costs against bare loops over the same work.
#include "bench/common/Ratio.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"

#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

namespace {

// Both sides of each ratio work through this many items, so the time of a whole pass can be
// compared directly.
constexpr int kCount = 10000;
// The bare coroutines and the tasks both add to this through a reference held in their frames, so
// it has to outlive them. At namespace scope it does.
long sm_Sink = 0;

// The body is a single increment, so the time measured is mostly the cost of reaching Update.
class Counter : public eng::Component {
public:
    void Update() override { ++m_Count; }
    long m_Count = 0;
};

// Has no Update of its own. It gives the waiting tasks an owner and fills the idle frame's world.
class Idle : public eng::Component {};

// Each measured call under its own name; the first of each benchmark is not measured.
// The baseline: the same components' Update called straight from a plain list.
[[gnu::noinline]] void CallUpdates(const std::vector<eng::Component*>& list) {
    for (eng::Component* component : list) {
        component->Update();
    }
    // Makes the compiler treat the counts as read, so the increments cannot be dropped as unused
    // work.
    benchmark::ClobberMemory();
}

void BM_PlainVirtualCalls(benchmark::State& state) {
    eng::testing::ResetEngine();
    std::vector<eng::Component*> list;
    for (int i = 0; i < kCount; ++i) {
        list.push_back(eng::SceneObject::Create("o")->AddComponent<Counter>());
    }
    CallUpdates(list);
    for (auto _ : state) {
        benchsupport::Count(CallUpdates, list);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_PlainVirtualCalls);

[[gnu::noinline]] void RunWorldUpdate(eng::World& world) {
    world.RunUpdate();
    benchmark::ClobberMemory();
}

void BM_UpdateComponents(benchmark::State& state) {
    eng::testing::ResetEngine();
    for (int i = 0; i < kCount; ++i) {
        eng::SceneObject::Create("o")->AddComponent<Counter>();
    }
    // A whole frame runs before the unmeasured call, which keeps any first-frame work for the
    // 10,000 new components out of the timing.
    eng::testing::RunFrames(1);
    eng::World& world = eng::World::Get();
    RunWorldUpdate(world);
    for (auto _ : state) {
        benchsupport::Count(RunWorldUpdate, world);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_UpdateComponents);

// The baseline of a task's resume: a bare coroutine of the same body, awaiting nothing but its next resume,
// resumed straight from a plain list of handles (no owner, no wait to test).
struct BareTask {
    struct promise_type {
        BareTask get_return_object() {
            return BareTask{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        // Nothing of the body runs at creation. The first resume only reaches the co_await, and
        // each later one adds 1, so the unmeasured pass leaves sm_Sink unchanged and every timed
        // pass adds 10,000.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    // A plain handle with no destructor behind it: dropping a BareTask leaves the coroutine frame
    // alive, and whoever took the handle must destroy it.
    std::coroutine_handle<promise_type> handle;
};

BareTask BareWaiter(long& counter) {
    for (;;) {
        co_await std::suspend_always{};
        ++counter;
    }
}

[[gnu::noinline]] void ResumeBareCoroutines(const std::vector<std::coroutine_handle<>>& handles) {
    for (std::coroutine_handle<> handle : handles) {
        handle.resume();
    }
    benchmark::ClobberMemory();
}

void BM_BareCoroutines(benchmark::State& state) {
    std::vector<std::coroutine_handle<>> handles;
    for (int i = 0; i < kCount; ++i) {
        handles.push_back(BareWaiter(sm_Sink).handle);
    }
    ResumeBareCoroutines(handles);
    for (auto _ : state) {
        benchsupport::Count(ResumeBareCoroutines, handles);
    }
    // The loops in the bodies never end, so the frames are not released by finishing. Each is
    // suspended at its co_await here, which is a state in which destroy is allowed.
    for (std::coroutine_handle<> handle : handles) {
        handle.destroy();
    }
}
BENCHMARK(BM_BareCoroutines);

eng::Task Waiter(long& counter) {
    for (;;) {
        co_await eng::NextFrame();
        ++counter;
    }
}

[[gnu::noinline]] void ResumeTasks(eng::TaskScheduler& tasks) {
    // The tasks wait on NextFrame, so a new frame is begun before they are resumed. This call is
    // part of the measured time.
    eng::Time::BeginFrame(1.0f / 60.0f);
    tasks.ResumeAfterUpdate();
    benchmark::ClobberMemory();
}

void BM_ResumeWaitingTasks(benchmark::State& state) {
    eng::testing::ResetEngine();
    eng::SceneObject* owner = eng::SceneObject::Create("owner");
    Idle* idle = owner->AddComponent<Idle>();
    for (int i = 0; i < kCount; ++i) {
        // All 10,000 tasks belong to the one Idle component.
        idle->StartTask(Waiter(sm_Sink));
    }
    eng::TaskScheduler& tasks = eng::TaskScheduler::Get();
    ResumeTasks(tasks);
    for (auto _ : state) {
        benchsupport::Count(ResumeTasks, tasks);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_ResumeWaitingTasks);

[[gnu::noinline]] void IdleFrame() {
    eng::Application::Step(1.0f / 60.0f);
    benchmark::ClobberMemory();
}

void BM_IdleFrame(benchmark::State& state) {
    eng::testing::ResetEngine();
    for (int i = 0; i < kCount; ++i) {
        eng::SceneObject::Create("idle")->AddComponent<Idle>();
    }
    eng::testing::RunFrames(1);
    IdleFrame();
    for (auto _ : state) {
        benchsupport::Count(IdleFrame);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_IdleFrame);

}  // namespace

int main(int argc, char** argv) {
    // The names must match the registered functions exactly. BM_UpdateComponents is the measured
    // side of the first ratio and the baseline of the third, so a change to its work moves both.
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"update_components_vs_virtual_calls", "BM_UpdateComponents", "BM_PlainVirtualCalls", 2.0},
            {"resume_tasks_vs_bare_coroutines", "BM_ResumeWaitingTasks", "BM_BareCoroutines", 3.0},
            {"idle_frame_vs_update_components", "BM_IdleFrame", "BM_UpdateComponents", 1.5},
        });
}
