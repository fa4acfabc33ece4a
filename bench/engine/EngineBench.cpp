// Frame-loop costs against bare loops over the same work.
#include "bench/common/Ratio.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kCount = 10000;
long sm_Sink = 0;

class Counter : public eng::Component {
public:
    void Update() override { ++m_Count; }
    long m_Count = 0;
};

class Idle : public eng::Component {};

// Each measured call under its own name; the first of each benchmark is not measured.
// The baseline: the same components' Update called straight from a plain list.
[[gnu::noinline]] void CallUpdates(const std::vector<eng::Component*>& list) {
    for (eng::Component* component : list) {
        component->Update();
    }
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
    eng::testing::RunFrames(1);
    eng::World& world = eng::World::Get();
    RunWorldUpdate(world);
    for (auto _ : state) {
        benchsupport::Count(RunWorldUpdate, world);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_UpdateComponents);

using PlainFunction = void (*)(long&);
__attribute__((noinline)) void Bump(long& value) { ++value; }

[[gnu::noinline]] void CallPlainFunctions(const std::vector<PlainFunction>& functions) {
    for (PlainFunction function : functions) {
        function(sm_Sink);
    }
    benchmark::ClobberMemory();
}

void BM_PlainFunctions(benchmark::State& state) {
    const std::vector<PlainFunction> functions(kCount, &Bump);
    CallPlainFunctions(functions);
    for (auto _ : state) {
        benchsupport::Count(CallPlainFunctions, functions);
    }
}
BENCHMARK(BM_PlainFunctions);

eng::Task Waiter(long& counter) {
    for (;;) {
        co_await eng::NextFrame();
        ++counter;
    }
}

[[gnu::noinline]] void ResumeTasks(eng::TaskScheduler& tasks) {
    eng::Time::BeginFrame(1.0f / 60.0f);
    tasks.ResumeAfterUpdate();
    benchmark::ClobberMemory();
}

void BM_ResumeWaitingTasks(benchmark::State& state) {
    eng::testing::ResetEngine();
    eng::SceneObject* owner = eng::SceneObject::Create("owner");
    Idle* idle = owner->AddComponent<Idle>();
    for (int i = 0; i < kCount; ++i) {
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
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"update_components_vs_virtual_calls", "BM_UpdateComponents", "BM_PlainVirtualCalls", 2.0},
            {"resume_tasks_vs_plain_functions", "BM_ResumeWaitingTasks", "BM_PlainFunctions", 3.0},
            {"idle_frame_vs_update_components", "BM_IdleFrame", "BM_UpdateComponents", 1.5},
        });
}
