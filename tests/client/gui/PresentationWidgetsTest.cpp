/*
 * Runs a flip-book of sprites and a press-and-hold button through frames of fixed length. The
 * flip-book test records which child is active after each frame as a string of digits. The button
 * tests start a press with SetPressEvent, let time pass, end it with ResetPressEvent and count the
 * callbacks.
 */
#include "client/gui/NPressButtonEvent.h"
#include "client/gui/NSequenceSpriteGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"
#include "tests/support/ClientTest.h"

#include <string>

namespace {

class PresentationWidgetsTest : public testsupport::ClientTest {};

// The first three sprites each take a third of the 1 s pass. At 0.15 s a frame, the seventh frame
// stands at 1.05 s and shows sprite 3. The 0.05 s beyond the end carries over: the eighth frame
// stands at 0.20 s on sprite 0 and the ninth at 0.35 s on sprite 1.
TEST_F(PresentationWidgetsTest, FlipBookSharesThePassAndShowsTheLastSpriteForOneFrame) {
    eng::SceneObject* object = eng::SceneObject::Create("Book");
    auto* book = object->AddComponent<NSequenceSpriteGui>();
    book->m_Duration = 1.0f;
    for (int i = 0; i < 4; ++i) {
        book->m_Sprites.emplace_back(
            eng::SceneObject::Create("Frame", object)->AddComponent<eng::GuiSprite>());
    }
    std::string shown;
    for (int frame = 0; frame < 11; ++frame) {
        eng::testing::RunFrames(1, 0.15f);
        for (int i = 0; i < 4; ++i) {
            if (object->GetChild(i)->ActiveSelf()) {
                shown += std::to_string(i);
            }
        }
    }
    EXPECT_EQ(shown, "00112230111");
}

// Time mode repeats the call while the button is held, but not yet at 0.4 s. OAP mode calls once
// after a long hold, and a short hold gives the release callback instead.
TEST_F(PresentationWidgetsTest, HeldButtonRepeatsOrCallsOnceAfterALongPress) {
    struct Case {
        NPressButtonEvent::EventCall mode;
        float held;
        int calls;
        int releases;
    };
    using Call = NPressButtonEvent::EventCall;
    for (const Case& c : {Case{Call::Time, 1.0f, 5, 0}, Case{Call::Time, 0.4f, 0, 0},
                          Case{Call::OAP, 0.3f, 0, 1}, Case{Call::OAP, 1.0f, 1, 0}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " held " + std::to_string(c.held));
        auto* button = eng::SceneObject::Create("Button")->AddComponent<NPressButtonEvent>();
        button->m_EventCall = c.mode;
        int calls = 0;
        int releases = 0;
        button->m_Event = eng::GuiCallback([&calls] { ++calls; });
        button->Event_Release = eng::GuiCallback([&releases] { ++releases; });
        button->SetPressEvent();
        eng::testing::RunFrames(static_cast<std::int64_t>(c.held / 0.05f + 0.5f), 0.05f);
        button->ResetPressEvent();
        eng::testing::RunFrames(10, 0.05f);
        // Repeats may fall on either side of a frame boundary, so one call more or less is
        // accepted; releases must match exactly.
        EXPECT_NEAR(calls, c.calls, 1);
        EXPECT_EQ(releases, c.releases);
    }
}

// The press is refused at the start, so no press state is left behind to be ended.
TEST_F(PresentationWidgetsTest, ButtonWithoutACallbackNeverStartsAPress) {
    auto* button = eng::SceneObject::Create("Button")->AddComponent<NPressButtonEvent>();
    button->SetPressEvent();
    EXPECT_FALSE(button->m_Press);
}

}  // namespace
