/*
 * Checks that an operation called by name gets an argument of its own type, and that Invoke delays
 * such a call by game time. A test component writes each call it receives to a shared list, and
 * the tests compare that list and the captured log with what they expect. Calls go in directly,
 * through SendMessage or through Invoke, and end in the same methods.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/FrameTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using eng::OperationArg;
using eng::SceneObject;
using ::testing::ElementsAre;

namespace {

// Shared by all tests here, so the fixture empties it before each one.
std::vector<std::string> g_Calls;

class Footsteps : public eng::Component {
    ENG_CLASS(Footsteps, eng::Component)
public:
    void PlayFootEvent(int index) { g_Calls.push_back("foot " + std::to_string(index)); }
    // Cut to four characters, since to_string writes 0.5 as "0.500000"; the list then reads
    // "volume 0.50".
    void SetVolume(float volume) { g_Calls.push_back("volume " + std::to_string(volume).substr(0, 4)); }
    void Say(std::string_view text) { g_Calls.push_back("say " + std::string(text)); }
    // A null target is a valid argument and is written down as such.
    void Follow(SceneObject* target) { g_Calls.push_back("follow " + (target ? target->Name() : "null")); }
    void Ping() { g_Calls.push_back("ping"); }
};

}  // namespace

// Placed at global scope, which is why the unnamed namespace closes before it and opens again
// after it. The names listed here are the strings the tests call by.
ENG_OPERATIONS(Footsteps, ENG_OP(PlayFootEvent), ENG_OP(SetVolume), ENG_OP(Say), ENG_OP(Follow), ENG_OP(Ping))

namespace {

class OperationArgTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        g_Calls.clear();
    }
    // Belongs to the fixture, so each test begins with an empty capture.
    eng::testing::LogCapture m_Logs;
};

TEST_F(OperationArgTest, ArgumentReachesTheOperationOfItsTypeOnly) {
    SceneObject* unit = SceneObject::Create("unit");
    SceneObject* other = SceneObject::Create("other");
    auto* steps = unit->AddComponent<Footsteps>();
    struct Case {
        const char* operation;
        OperationArg arg;
        bool runs;
        // Null when the call is refused, because then nothing is recorded.
        const char* call;
    };
    // Types must match exactly: an Int is not turned into a Float, nor a Float into an Int. An
    // empty argument is accepted and arrives as the type's zero value, hence "foot 0".
    const Case cases[] = {
        {"PlayFootEvent", OperationArg::Int(2), true, "foot 2"},
        {"PlayFootEvent", OperationArg{}, true, "foot 0"},
        {"SetVolume", OperationArg::Float(0.5f), true, "volume 0.50"},
        {"Say", OperationArg::Text("hi"), true, "say hi"},
        {"Follow", OperationArg::ObjectRef(other), true, "follow other"},
        {"Follow", OperationArg::ObjectRef(nullptr), true, "follow null"},
        // An operation without argument ignores the one an event carries.
        {"Ping", OperationArg::Int(7), true, "ping"},
        {"PlayFootEvent", OperationArg::Float(1.0f), false, nullptr},
        {"SetVolume", OperationArg::Int(1), false, nullptr},
        {"Say", OperationArg::ObjectRef(other), false, nullptr},
        // A component is an object, but not the scene object the operation takes.
        {"Follow", OperationArg::ObjectRef(steps), false, nullptr},
    };
    for (const Case& c : cases) {
        g_Calls.clear();
        m_Logs.Clear();
        // The same call goes in twice, directly and through the object, so a success is recorded
        // twice and a refusal logs two errors.
        EXPECT_EQ(steps->CallOperation(c.operation, c.arg), c.runs) << c.operation;
        EXPECT_EQ(unit->SendMessage(c.operation, c.arg), c.runs) << c.operation;
        if (c.runs) {
            EXPECT_THAT(g_Calls, ElementsAre(c.call, c.call)) << c.operation;
        } else {
            EXPECT_TRUE(g_Calls.empty()) << c.operation;
            EXPECT_EQ(m_Logs.Count(eng::LogLevel::Error), 2u) << c.operation;
            EXPECT_TRUE(m_Logs.Contains("operation " + std::string(c.operation) + " takes")) << c.operation;
        }
    }
}

TEST_F(OperationArgTest, InvokeRunsOnGameTimeAndSurvivesDeactivation) {
    SceneObject* unit = SceneObject::Create("unit");
    auto* steps = unit->AddComponent<Footsteps>();
    steps->Invoke("Ping", 0.5f);
    steps->Invoke("Say", 0.25f);
    EXPECT_TRUE(steps->IsInvoking());
    EXPECT_TRUE(steps->IsInvoking("Ping"));
    EXPECT_FALSE(steps->IsInvoking("Follow"));

    // 10 * 0.02 = 0.2 s, still short of the earlier delay of 0.25 s.
    eng::testing::RunFrames(10, 0.02f);  // 0.2 s
    EXPECT_TRUE(g_Calls.empty());
    eng::Time::SetTimeScale(0.0f);
    // The object is not switched on again, so both calls below run while it is inactive.
    unit->SetActive(false);
    eng::testing::RunFrames(100, 0.02f);  // real time only: game time holds
    EXPECT_TRUE(g_Calls.empty());
    eng::Time::SetTimeScale(1.0f);
    eng::testing::RunFrames(3, 0.02f);  // 0.26 s
    // Invoke was given no argument, so the text is empty and only "say " is recorded.
    EXPECT_THAT(g_Calls, ElementsAre("say "));
    EXPECT_FALSE(steps->IsInvoking("Say"));
    eng::testing::RunFrames(15, 0.02f);  // 0.56 s
    EXPECT_THAT(g_Calls, ElementsAre("say ", "ping"));
    EXPECT_FALSE(steps->IsInvoking());
}

TEST_F(OperationArgTest, CancelInvokeDropsByNameOrAllAndUnknownNamesAreRefused) {
    SceneObject* unit = SceneObject::Create("unit");
    auto* steps = unit->AddComponent<Footsteps>();
    steps->Invoke("Ping", 0.1f);
    steps->Invoke("Say", 0.1f);
    steps->CancelInvoke("Ping");
    EXPECT_FALSE(steps->IsInvoking("Ping"));
    EXPECT_TRUE(steps->IsInvoking("Say"));
    // The name is checked when the call is scheduled: the error is there before any frame has run.
    steps->Invoke("Nothing", 0.0f);
    EXPECT_TRUE(m_Logs.Contains(eng::LogLevel::Error, "has no operation Nothing"));
    eng::testing::RunFrames(10, 0.02f);
    EXPECT_THAT(g_Calls, ElementsAre("say "));

    steps->Invoke("Ping", 0.1f);
    steps->CancelInvoke();
    // One call was cancelled and its object destroyed, so the list must still hold just the single
    // "say " from before.
    eng::World::Destroy(unit);
    eng::testing::RunFrames(10, 0.02f);
    EXPECT_THAT(g_Calls, ElementsAre("say "));
}

}  // namespace
