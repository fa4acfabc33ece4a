// The talk frame types its page word by word on unscaled time; the live portrait lights its speaker, fades in
// and fades out before it goes.
#include "client/resources/NObjectTemplate.h"
#include "client/social/NTutoLive3DGui.h"
#include "client/social/NTutoTalkFrameGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/scene3d/Renderer.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives talk frames and live portraits built in the test itself, without a server. A typing test
// gets its frame from MakeFrame, feeds it a page and advances it either by calling UpdateTalkWord
// with a chosen time or by running engine frames, then compares the balloon's text. The portrait
// tests instantiate lobby templates instead and judge lighting and fading by the colour of a
// model's material. Time scale is engine-wide state, so a test that changes it has to put it back.
class TalkFrameTest : public testsupport::ClientTest {
protected:
    // The frame is put together by hand instead of from a template, so the balloon label has to be
    // wired here: Shown reads the typed text through it.
    NTutoTalkFrameGui* MakeFrame() {
        eng::SceneObject* object = eng::SceneObject::Create("TalkFrame");
        auto* frame = object->AddComponent<NTutoTalkFrameGui>();
        eng::SceneObject* balloon = eng::SceneObject::Create("txTalkBalloon");
        balloon->SetParent(object);
        frame->m_txTalkBalloon = eng::Ref<eng::GuiLabel>(balloon->AddComponent<eng::GuiLabel>());
        return frame;
    }
    static std::string Shown(const NTutoTalkFrameGui& frame) { return frame.m_txTalkBalloon->Text(); }
    // The model index is not checked, so it must lie inside the portrait's model list.
    static eng::Color ModelColor(const NTutoLive3DGui& portrait, std::size_t model) {
        return portrait.m_TutoLive3DList[model]->GetComponent<eng::Renderer>()->GetMaterial()->GetColor(
            "_Color");
    }
};

TEST_F(TalkFrameTest, APageShowsOneWordPerIntervalThenPausesBeforeTheNext) {
    NTutoTalkFrameGui* frame = MakeFrame();
    // The overlay's pace: half a second a word, two seconds between pages; steps of a quarter second.
    auto* overlay = eng::SceneObject::Create("Overlay")->AddComponent<NTutorialManagerGui>();
    // Half, quarter and two seconds are exact in binary, so eight steps of 0.25 add up to exactly
    // 2.0 and the checks below need no slack around a boundary.
    overlay->m_TutoTalkUpdateTime = 0.5f;
    overlay->m_TutoTalkPageWaitTime = 2.0f;
    frame->SetTalkWordList({"Heroes", "await", "you"}, false);
    struct Step {
        std::string shown;
        bool typing;
    };
    // At 0.25 s a step, the words fall due at 0.5, 1.0 and 1.5 s, which are steps 1, 3 and 5. A
    // typed word brings its trailing space with it. Step 7, at 2.0 s, adds no text and ends the
    // page.
    const std::vector<Step> steps = {
        {"", true},
        {"Heroes ", true},
        {"Heroes ", true},
        {"Heroes await ", true},
        {"Heroes await ", true},
        {"Heroes await you ", true},
        {"Heroes await you ", true},
        // One word's time after the last word the page is over and the pause begins.
        {"Heroes await you ", false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        frame->UpdateTalkWord(0.25f);
        EXPECT_EQ(Shown(*frame), steps[i].shown) << "step " << i;
        // An emptied word list is the sign that the page is over; the balloon keeps its text.
        EXPECT_EQ(!frame->m_TalkWordList.empty(), steps[i].typing) << "step " << i;
    }
    // The index has moved from page 0 to page 1, and the pause starts with its full length.
    EXPECT_EQ(frame->m_TalkIndex, 1);
    EXPECT_FLOAT_EQ(frame->m_UpdatePageWaitTime, 2.0f);
    // A page given during the pause starts typing only once the pause is over.
    frame->SetTalkWordList({"Next"}, false);
    // Eight quarter steps use up the 2 s pause and must not count towards the first word, which
    // needs another 0.5 s of its own.
    for (int i = 0; i < 8; ++i) {
        frame->UpdateTalkWord(0.25f);
    }
    EXPECT_EQ(Shown(*frame), "Heroes await you ");
    frame->UpdateTalkWord(0.25f);
    frame->UpdateTalkWord(0.25f);
    EXPECT_EQ(Shown(*frame), "Next ");
}

TEST_F(TalkFrameTest, TypingKeepsItsPaceWhenTheGameIsStopped) {
    NTutoTalkFrameGui* frame = MakeFrame();
    frame->SetTalkWordList({"Level", "up!"}, true);
    // With the scale at zero, scaled time stands still, so typing that used it would show nothing.
    eng::Time::SetTimeScale(0.0f);
    // Without an overlay a word takes 0.2 s: 40 frames of 1/60 s show both.
    eng::testing::RunFrames(40);
    // Restored before the check, so the scale is back whether or not the text matches.
    eng::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Shown(*frame), "Level up! ");
}

TEST_F(TalkFrameTest, ThePortraitLightsItsSpeakerAndIgnoresAnIndexOutsideItsModels) {
    NTutoLive3DGui* portrait = NObjectTemplate::Find(NTutoLive3DGui::kLobbyPortraitPaths[1])
                                   ->Instantiate()
                                   ->GetComponent<NTutoLive3DGui>();
    ASSERT_NE(portrait, nullptr);
    eng::SceneObject* second = eng::SceneObject::Create("Model1");
    second->SetParent(&portrait->Owner());
    second->AddComponent<eng::Renderer>()->SetSharedMaterial(std::make_shared<eng::Material>("m", "Unlit"));
    // The new model joins behind the template's own one, which gives the list the valid indices 0
    // and 1.
    portrait->m_TutoLive3DList.emplace_back(second);
    portrait->SetLive3D(1);
    EXPECT_FLOAT_EQ(ModelColor(*portrait, 0).r, 0.5f) << "the other model is greyed";
    EXPECT_FLOAT_EQ(ModelColor(*portrait, 1).r, 1.0f);
    // One past the end and one below the start: both must leave the colours set by SetLive3D(1) as
    // they were.
    portrait->SetLive3D(2);
    portrait->SetLive3D(-1);
    EXPECT_FLOAT_EQ(ModelColor(*portrait, 0).r, 0.5f);
    EXPECT_FLOAT_EQ(ModelColor(*portrait, 1).r, 1.0f);
}

TEST_F(TalkFrameTest, ThePortraitFadesInAndFadesOutBeforeItGoes) {
    eng::SceneObject* object = NObjectTemplate::Find(NTutoLive3DGui::kLobbyPortraitPaths[0])->Instantiate();
    NTutoLive3DGui* portrait = object->GetComponent<NTutoLive3DGui>();
    ASSERT_NE(portrait, nullptr);
    eng::testing::RunFrames(1);
    EXPECT_LT(ModelColor(*portrait, 0).a, 0.5f) << "the model starts transparent";
    eng::testing::RunFrames(30);
    EXPECT_FLOAT_EQ(ModelColor(*portrait, 0).a, 1.0f);
    portrait->CloseLive3DGui();
    eng::testing::RunFrames(6);
    // The reference does not keep the portrait alive; it turns false once the portrait is
    // destroyed, which is how the end of the fade is seen.
    eng::Ref<NTutoLive3DGui> held(portrait);
    ASSERT_TRUE(held) << "still fading";
    EXPECT_LT(ModelColor(*portrait, 0).a, 1.0f);
    eng::testing::RunFrames(30);
    EXPECT_FALSE(held);
    // Without a fade time the portrait goes at once.
    NTutoLive3DGui* instant = NObjectTemplate::Find(NTutoLive3DGui::kLobbyPortraitPaths[2])
                                  ->Instantiate()
                                  ->GetComponent<NTutoLive3DGui>();
    // Zero is the edge case of the fade: one frame after the close the portrait must be gone, with
    // no fading frames between.
    instant->m_FadeTime = 0.0f;
    eng::Ref<NTutoLive3DGui> gone(instant);
    instant->CloseLive3DGui();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(gone);
}

}  // namespace
