#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/FrameTest.h"

#include <gmock/gmock.h>

#include <stdexcept>

using coretest::Journal;
using eng::SceneObject;
using eng::Task;
using eng::Time;
using ::testing::ElementsAre;

namespace {

// Tasks write "label@frame" to the journal so that tests can read when each step ran.
class Runner : public eng::Component {
public:
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    static void Note(const std::string& what) {
        Journal().push_back(what + "@" + std::to_string(Time::FrameCount()));
    }
};

class TaskTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Journal().clear();
        m_Object = SceneObject::Create("runner");
        m_Runner = m_Object->AddComponent<Runner>();
        eng::testing::RunFrames(1);
        Journal().clear();
    }
    SceneObject* m_Object = nullptr;
    Runner* m_Runner = nullptr;
};

Task WaitFrames(int frames, std::string label) {
    Runner::Note(label + ":begin");
    for (int i = 0; i < frames; ++i) {
        co_await eng::NextFrame();
        Runner::Note(label + ":tick");
    }
    Runner::Note(label + ":end");
}

TEST_F(TaskTest, FirstStepRunsAtOnceThenOncePerFrameAfterUpdates) {
    auto handle = m_Runner->StartTask(WaitFrames(2, "t"));
    EXPECT_THAT(Journal(), ElementsAre("t:begin@1"));
    eng::testing::RunFrames(3);
    EXPECT_THAT(Journal(), ElementsAre("t:begin@1", "update@2", "t:tick@2", "late@2", "update@3", "t:tick@3",
                                       "t:end@3", "late@3", "update@4", "late@4"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, EndOfFrameAndFixedStepResumeInTheirPhase) {
    m_Runner->StartTask([]() -> Task {
        co_await eng::EndOfFrame();
        Runner::Note("end-of-frame");
        co_await eng::EndOfFrame();
        Runner::Note("end-of-next-frame");
        co_await eng::FixedStep();
        Runner::Note("fixed");
    }());
    eng::testing::RunFrames(1);
    eng::testing::RunFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("update@2", "late@2", "end-of-frame@2", "update@3", "late@3",
                                       "end-of-next-frame@3"));
    Journal().clear();
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    eng::testing::RunFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("fixed@4", "update@4", "late@4"));
}

TEST_F(TaskTest, ScaledSecondsStopAtTimeScaleZeroRealSecondsGoOn) {
    bool scaled = false;
    bool real = false;
    m_Runner->StartTask([](bool& done) -> Task {
        co_await eng::Seconds(1.0f);
        done = true;
    }(scaled));
    m_Runner->StartTask([](bool& done) -> Task {
        co_await eng::RealSeconds(1.0f);
        done = true;
    }(real));
    Time::SetTimeScale(0.0f);
    eng::testing::RunFrames(120, 0.02f);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::SetTimeScale(2.0f);
    eng::testing::RunFrames(24, 0.02f);
    EXPECT_FALSE(scaled);
    eng::testing::RunFrames(2, 0.02f);
    EXPECT_TRUE(scaled);
}

TEST_F(TaskTest, NextFrameAndConditionsGoOnAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    int flag = 0;
    bool done = false;
    m_Runner->StartTask([](int& f, bool& d) -> Task {
        co_await eng::Until([&f] { return f == 2; });
        d = true;
    }(flag, done));
    eng::testing::RunFrames(3);
    flag = 2;
    EXPECT_FALSE(done);
    eng::testing::RunFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, ConditionThatStopsItsOwnTaskEndsItSafely) {
    bool resumed = false;
    Runner* owner = m_Runner;
    m_Runner->StartTask([](Runner* o, bool& r) -> Task {
        co_await eng::Until([o] {
            o->StopAllTasks();
            return true;
        });
        r = true;
    }(owner, resumed));
    eng::testing::RunFrames(2);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(m_Runner->TaskCount(), 0u);
}

TEST_F(TaskTest, SubTaskRunsItsFirstStepInsideTheParentStepAndResumesItOnEnd) {
    m_Runner->StartTask([]() -> Task {
        Runner::Note("parent:begin");
        co_await WaitFrames(1, "child");
        Runner::Note("parent:after");
        co_await WaitFrames(0, "instant");
        Runner::Note("parent:end");
    }());
    EXPECT_THAT(Journal(), ElementsAre("parent:begin@1", "child:begin@1"));
    eng::testing::RunFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("parent:begin@1", "child:begin@1", "update@2", "child:tick@2", "child:end@2",
                                       "parent:after@2", "instant:begin@2", "instant:end@2", "parent:end@2",
                                       "late@2"));
}

TEST_F(TaskTest, AwaitingAHandleResumesWhenThatTaskEndsEvenByStop) {
    auto worker = m_Runner->StartTask(WaitFrames(100, "worker"), "worker");
    bool resumed = false;
    m_Runner->StartTask([](eng::TaskHandle h, bool& r) -> Task {
        co_await h;
        r = true;
    }(worker, resumed));
    eng::testing::RunFrames(2);
    EXPECT_FALSE(resumed);
    worker.Stop();
    EXPECT_TRUE(resumed);
}

TEST_F(TaskTest, StopByHandleNameAndAll) {
    auto a = m_Runner->StartTask(WaitFrames(100, "a"), "alpha");
    auto b = m_Runner->StartTask(WaitFrames(100, "b"), "beta");
    auto c = m_Runner->StartTask(WaitFrames(100, "c"), "beta");
    auto d = m_Runner->StartTask(WaitFrames(100, "d"));
    EXPECT_EQ(m_Runner->TaskCount(), 4u);
    m_Runner->StopTask(a);
    EXPECT_FALSE(a.IsRunning());
    m_Runner->StopTask("beta");
    EXPECT_FALSE(b.IsRunning());
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(d.IsRunning());
    m_Runner->StopAllTasks();
    EXPECT_FALSE(d.IsRunning());
    EXPECT_EQ(m_Runner->TaskCount(), 0u);
}

TEST_F(TaskTest, StoppingAParentStopsItsSubTask) {
    auto parent = m_Runner->StartTask([]() -> Task { co_await WaitFrames(100, "child"); }(), "parent");
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Runner->TaskCount(), 2u);
    parent.Stop();
    EXPECT_EQ(m_Runner->TaskCount(), 0u);
}

TEST_F(TaskTest, TaskStoppedFromInsideEndsAtItsNextSuspension) {
    bool after = false;
    bool never = false;
    m_Runner->StartTask([](Runner& owner, bool& a, bool& n) -> Task {
        owner.StopAllTasks();
        a = true;
        co_await eng::NextFrame();
        n = true;
    }(*m_Runner, after, never));
    eng::testing::RunFrames(2);
    EXPECT_TRUE(after);
    EXPECT_FALSE(never);
    EXPECT_EQ(m_Runner->TaskCount(), 0u);
}

TEST_F(TaskTest, TasksEndWithTheirOwnerDestroyedOrDeactivatedButNotDisabled) {
    struct Guard {
        bool& destroyed;
        ~Guard() { destroyed = true; }
    };
    bool localsDestroyed = false;
    auto task = m_Runner->StartTask([](bool& flag) -> Task {
        Guard guard{flag};
        for (;;) {
            co_await eng::NextFrame();
        }
    }(localsDestroyed));
    m_Runner->SetEnabled(false);
    eng::testing::RunFrames(1);
    EXPECT_TRUE(task.IsRunning()) << "disabling keeps tasks";
    m_Runner->SetEnabled(true);
    m_Object->SetActive(false);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_TRUE(localsDestroyed);

    m_Object->SetActive(true);
    auto second = m_Runner->StartTask(WaitFrames(100, "x"));
    eng::World::DestroyImmediate(m_Object);
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(TaskTest, StartOnInactiveOwnerIsRefusedAndLogged) {
    eng::testing::LogCapture logs;
    m_Object->SetActive(false);
    auto handle = m_Runner->StartTask(WaitFrames(1, "x"), "x");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "could not start"));
}

TEST_F(TaskTest, ExceptionInATaskIsLoggedAndEndsIt) {
    eng::testing::LogCapture logs;
    auto handle = m_Runner->StartTask([]() -> Task {
        co_await eng::NextFrame();
        throw std::runtime_error("boom");
    }(), "faulty");
    eng::testing::RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "Task faulty failed: boom"));
}

TEST_F(TaskTest, PersistentOwnersKeepTheirTasksAcrossASceneLoad) {
    eng::SceneManager::Register("Scenes/Next", [](eng::Scene&) { SceneObject::Create("in-next"); });
    m_Object->DontDestroyOnLoad();
    SceneObject* local = SceneObject::Create("local");
    auto* localRunner = local->AddComponent<Runner>();
    auto kept = m_Runner->StartTask(WaitFrames(100, "kept"));
    auto lost = localRunner->StartTask(WaitFrames(100, "lost"));
    int after = 0;
    m_Runner->StartTask([](int& count) -> Task {
        auto load = eng::SceneManager::LoadSceneAsync("Next");
        std::function<bool()> loaded = [load] { return load->IsDone(); };
        co_await eng::Until(loaded);
        while (count < 3) {
            ++count;
            co_await eng::NextFrame();
        }
    }(after));
    eng::testing::RunFrames(6);
    EXPECT_TRUE(kept.IsRunning());
    EXPECT_FALSE(lost.IsRunning());
    EXPECT_EQ(after, 3);
    EXPECT_NE(eng::World::Get().Find("in-next"), nullptr);
    EXPECT_EQ(eng::World::Get().Find("local"), nullptr);
}

}  // namespace
