/*
 * Steps number counters, a level progress bar and a springy fill bar through fixed frames and
 * compares their labels and values at chosen moments. Widget builds a new object with a label
 * beside the widget under test, and Run turns seconds into frames of an eighth of a second. Fields
 * are set before the first frame, then SetNumber, SetTarget, Set or SetFillAmount starts the
 * movement in most tests.
 */
#include "client/gui/NFillSpring.h"
#include "client/gui/NNumberToNumber.h"
#include "client/gui/NTweenProgress.h"
#include "client/gui/NUINumberCounter.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSprite.h"
#include "tests/support/ClientTest.h"

#include <string>

namespace {

// A step that adds up exactly in binary.
constexpr float kNumberWidgetsStep = 0.125f;

class NumberWidgetsTest : public testsupport::ClientTest {
protected:
    // Each call makes a new object and points m_Label at its label, so a test that loops over
    // cases reads the newest one. The label is added first and is there when the widget arrives.
    template <class T>
    T* Widget() {
        eng::SceneObject* object = eng::SceneObject::Create("Counter");
        m_Label = object->AddComponent<eng::GuiLabel>();
        return object->AddComponent<T>();
    }
    // Adding 0.5 rounds to the nearest frame: 0.7 s is 5.6 steps and runs 6 frames, or 0.75 s.
    static void Run(float seconds) {
        eng::testing::RunFrames(static_cast<std::int64_t>(seconds / kNumberWidgetsStep + 0.5f),
                                kNumberWidgetsStep);
    }
    eng::GuiLabel* m_Label = nullptr;
};

// After 1.5 s in all, 0.5 s went to the wait and 1 s of the 2 s count is done, so half of 1000
// shows. After the restart 0.75 s leaves 0.25 s of counting, which is 1000 * 0.25 / 2 = 125.
TEST_F(NumberWidgetsTest, CounterWaitsCountsAndStopsAtItsNumber) {
    auto* counter = Widget<NUINumberCounter>();
    counter->m_CountWait = 0.5f;
    counter->m_CountDuration = 2.0f;
    counter->m_Prefix = "+";
    counter->m_Bracket = true;
    counter->SetNumber(1000);
    Run(0.375f);
    EXPECT_EQ(m_Label->Text(), "");
    Run(1.125f);
    EXPECT_EQ(m_Label->Text(), "(+500)");
    EXPECT_FALSE(counter->m_PlaySound);
    Run(1.25f);
    EXPECT_EQ(m_Label->Text(), "(+1,000)");
    EXPECT_FALSE(counter->m_Proc);
    // A restart counts from 0 after the wait again; the start sound is once per life.
    counter->m_PlaySound = false;
    counter->SetNumber(1000);
    Run(0.75f);
    EXPECT_EQ(m_Label->Text(), "(+125)");
    EXPECT_FALSE(counter->m_PlaySound);
}

// Without a duration the label gets the number and the postfix but not the prefix, and a later
// SetNumber no longer changes it.
TEST_F(NumberWidgetsTest, CounterWithoutDurationShowsTheNumberWithItsPostfixOnce) {
    auto* counter = Widget<NUINumberCounter>();
    counter->m_Number = 1234;
    counter->m_Prefix = "+";
    counter->m_Postfix = " G";
    Run(0.25f);
    EXPECT_EQ(m_Label->Text(), "1,234 G");
    counter->SetNumber(99);
    Run(1.0f);
    EXPECT_EQ(m_Label->Text(), "1,234 G");
}

// One difference per second over a longer duration reaches the target early; it must hold there.
TEST_F(NumberWidgetsTest, NumberToNumberNeverPassesItsTarget) {
    struct Case {
        std::int64_t from;
        std::int64_t to;
        float duration;
    };
    // The cases rise, fall, finish within less than a second, and fall by a single unit.
    for (const Case& c : {Case{0, 100, 3.0f}, Case{100, 0, 3.0f}, Case{0, 100, 0.5f}, Case{10, 9, 2.0f}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        auto* counter = Widget<NNumberToNumber>();
        counter->m_Current = c.from;
        counter->m_CountDuration = c.duration;
        counter->SetTarget(c.to);
        const std::int64_t low = std::min(c.from, c.to);
        const std::int64_t high = std::max(c.from, c.to);
        // Three frames beyond the duration show that the value also holds after the end. From 0 to
        // 100 over 3 s that is 24 + 3 = 27 frames, with the target already reached around the
        // eighth.
        for (int frame = 0; frame < static_cast<int>(c.duration / kNumberWidgetsStep) + 3; ++frame) {
            eng::testing::RunFrames(1, kNumberWidgetsStep);
            EXPECT_GE(counter->m_Current, low);
            EXPECT_LE(counter->m_Current, high);
        }
        EXPECT_EQ(counter->m_Current, c.to);
        EXPECT_EQ(m_Label->Text(), std::to_string(c.to));
    }
}

// Halfway from 10 to 9 there is no whole number to show, so the value stays at 10 until the
// duration is over.
TEST_F(NumberWidgetsTest, NumberToNumberFallingSlowlyHoldsUntilTheDurationEnds) {
    auto* counter = Widget<NNumberToNumber>();
    counter->m_Current = 10;
    counter->m_CountDuration = 1.0f;
    counter->SetTarget(9);
    Run(0.5f);
    EXPECT_EQ(counter->m_Current, 10);
    Run(0.7f);
    EXPECT_EQ(counter->m_Current, 9);
}

// The bar runs from 0.8 at level 3 through one wrap to 0.2 at level 4, and both labels follow. In
// the second part the start level equals the third argument, 10, and the bar keeps the 0.5 it was
// given.
TEST_F(NumberWidgetsTest, ProgressWrapsOncePerLevelAndEndsAtItsPosition) {
    auto* progress = Widget<NTweenProgress>();
    progress->m_Slider = progress->Owner().AddComponent<eng::GuiProgressBar>();
    progress->m_Label = m_Label;
    progress->m_Label_Progress = eng::SceneObject::Create("Percent")->AddComponent<eng::GuiLabel>();
    progress->Set(3, 4, 10, 0.8f, 0.2f, 0.0f);
    Run(2.0f);
    EXPECT_EQ(progress->m_From, 4);
    EXPECT_FLOAT_EQ(progress->Value(), 0.2f);
    EXPECT_EQ(m_Label->Text(), "4");
    EXPECT_EQ(progress->m_Label_Progress->Text(), "20%");

    progress->Set(10, 11, 10, 0.5f, 0.5f, 0.0f);
    progress->SetValue(0.5f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(progress->Value(), 0.5f);
}

// The child bar takes the new amount at once while the other bar follows at 0.1 per second: from
// 1.0 it is at 0.7 after 3 s and stops at 0.4 after 6 s. Amounts above 1 are cut to 1.
TEST_F(NumberWidgetsTest, FillSpringDrainsSlowlyAndRisesAtOnce) {
    auto* spring = Widget<NFillSpring>();
    spring->m_SelfdBar = eng::SceneObject::Create("Bar")->AddComponent<eng::GuiSprite>();
    spring->m_ChildBar = eng::SceneObject::Create("Child")->AddComponent<eng::GuiSprite>();
    spring->SetFillAmount(1.5f);
    Run(0.125f);
    EXPECT_FLOAT_EQ(spring->m_SelfdBar->FillAmount(), 1.0f);
    spring->SetFillAmount(0.4f);
    EXPECT_FLOAT_EQ(spring->m_ChildBar->FillAmount(), 0.4f);
    Run(3.0f);
    EXPECT_NEAR(spring->m_SelfdBar->FillAmount(), 0.7f, 1e-4f);
    Run(3.5f);
    EXPECT_FLOAT_EQ(spring->m_SelfdBar->FillAmount(), 0.4f);
    // No frame runs between the two calls, so the last amount decides, and a rise needs just one
    // frame.
    spring->SetFillAmount(-0.2f);
    spring->SetFillAmount(0.9f);
    Run(0.125f);
    EXPECT_FLOAT_EQ(spring->m_SelfdBar->FillAmount(), 0.9f);
}

}  // namespace
