/*
 * Feeds touches and keys into the input queue and checks which gestures come out once a frame has
 * run. The fixture subscribes one logging handler for each gesture kind under test, so the log
 * gives the order of events and the last gesture gives their details. Input sent before a frame is
 * handled together within it, and for that reason several touches can be queued ahead of a single
 * RunFrames.
 */
#include "engine/gui/GuiTesting.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "tests/support/FrameTest.h"

#include <string>
#include <vector>

namespace {

using eng::GestureRecognizer;
using eng::GestureType;
using eng::Input;

class GestureTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::testing::ResetGui();
        const std::pair<GestureType, const char*> kinds[] = {
            {GestureType::SimpleTap, "tap"},     {GestureType::DragStart, "dragStart"},
            {GestureType::Drag, "drag"},         {GestureType::DragEnd, "dragEnd"},
            {GestureType::Cancel, "cancel"},     {GestureType::TouchStart2Fingers, "two"},
            {GestureType::PinchIn, "pinchIn"},   {GestureType::PinchOut, "pinchOut"},
            {GestureType::PinchEnd, "pinchEnd"}, {GestureType::Twist, "twist"},
        };
        for (auto [type, name] : kinds) {
            // Held as a string so that the handler owns a copy of the name.
            std::string n = name;
            m_Ids.push_back(GestureRecognizer::Subscribe(type, [this, n](const eng::Gesture& g) {
                m_Log.push_back(n);
                m_Last = g;
            }));
        }
    }
    void TearDown() override {
        // The handlers capture this fixture, while the recognizer's subscriptions are static and
        // would go on calling it after the test has ended.
        for (int id : m_Ids) {
            GestureRecognizer::Unsubscribe(id);
        }
        FrameTest::TearDown();
    }
    std::vector<int> m_Ids;
    std::vector<std::string> m_Log;
    eng::Gesture m_Last;
};

TEST_F(GestureTest, KeysAreSeenForOneFrame) {
    Input::PressKey(eng::KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(eng::KeyCode::Escape));  // not before the frame consumes it
    eng::testing::RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(eng::KeyCode::Escape));
    // Press and release fall into the same frame, so down and up are both seen in it.
    EXPECT_TRUE(Input::GetKeyUp(eng::KeyCode::Escape));
    eng::testing::RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(eng::KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(eng::KeyCode::Escape));
}

TEST_F(GestureTest, TapAndOneFingerDrag) {
    Input::Tap({100, 100});
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"tap"}));
    m_Log.clear();
    Input::TouchBegan(0, {100, 100});
    // Five units are too little to start a drag; the move to 130 does so and brings the first drag
    // event with it.
    Input::TouchMoved(0, {105, 100});
    Input::TouchMoved(0, {130, 100});
    Input::TouchEnded(0, {130, 100});
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"dragStart", "drag", "dragEnd"}));
    EXPECT_EQ(m_Last.startPosition, eng::Vector2(100, 100));
}

TEST_F(GestureTest, PinchOutInAndEndWithDeltaAndTwist) {
    GestureRecognizer::SetEnableTwist(false);
    Input::TouchBegan(0, {100, 100});
    Input::TouchBegan(1, {200, 100});
    Input::TouchMoved(1, {220, 100});  // apart by 20
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"two", "pinchOut"}));
    EXPECT_FLOAT_EQ(m_Last.deltaPinch, 20.0f);
    // The distance drops from 120 to 110, which makes the third log entry a pinch in.
    Input::TouchMoved(1, {210, 100});
    Input::TouchEnded(1, {210, 100});
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Log.back(), "pinchEnd");
    EXPECT_EQ(m_Log[2], "pinchIn");
    // Lifts the remaining finger so that the twist part starts with none down.
    Input::TouchEnded(0, {100, 100});
    eng::testing::RunFrames(1);
    m_Log.clear();
    GestureRecognizer::SetEnableTwist(true);
    GestureRecognizer::SetEnablePinch(false);
    Input::TouchBegan(0, {100, 100});
    Input::TouchBegan(1, {200, 100});
    // Both positions are 100 away from finger 0, so only the direction changes, from along x to
    // along y.
    Input::TouchMoved(1, {100, 200});  // a quarter turn about finger 0, counter-clockwise
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Log.back(), "twist");
    EXPECT_NEAR(m_Last.twistAngle, 90.0f, 1e-3f);
}

TEST_F(GestureTest, SecondFingerCancelsAOneFingerDragAndUnsubscribedHandlersStaySilent) {
    Input::TouchBegan(0, {100, 100});
    Input::TouchMoved(0, {150, 100});
    Input::TouchBegan(1, {300, 300});
    eng::testing::RunFrames(1);
    // The second finger first cancels and ends the running drag, and only then is the two-finger
    // touch reported.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"dragStart", "drag", "cancel", "dragEnd", "two"}));
    for (int id : m_Ids) {
        GestureRecognizer::Unsubscribe(id);
    }
    // Emptied so that TearDown does not unsubscribe the same ids again.
    m_Ids.clear();
    m_Log.clear();
    Input::Tap({10, 10}, 5);
    eng::testing::RunFrames(1);
    EXPECT_TRUE(m_Log.empty());
    EXPECT_EQ(GestureRecognizer::HandlerCount(GestureType::SimpleTap), 0u);
}

}  // namespace
