/*
 * Builds a small tutorial overlay by hand and checks what TutorialWalk::Asked makes of it: a note
 * with the commands to run, or no answer while the overlay is to be waited on. The fixture's start
 * state is a finished talk page, which does get an answer, and each table case alters that state
 * before asking. A second test lays a message box over the same overlay and expects the talk to
 * wait.
 */
#include "testing/player/TutorialWalk.h"

#include "client/gui/NGuiBase.h"
#include "client/social/NTutoTalkFrameGui.h"
#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/NTutoRewardDlg.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "tests/engine/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_player::TutorialWalk;

// An overlay playing tutorial 10 with one step, its current element and talk frame, as the step screens make
// them; each case changes what it shows and reads what the walk answers.
class TutorialWalkTest : public guitest::GuiTest {
protected:
    // Each object is hung under one made before it, and the names along that chain form the paths
    // the expected taps spell out, such as Frame/TutoStep02/NTutoTalkFrame/BtnNext. Renaming or
    // reparenting one here breaks those expectations.
    void SetUp() override {
        GuiTest::SetUp();
        m_Overlay = Object("NTutorialManagerGui", m_CameraObject)->AddComponent<NTutorialManagerGui>();
        m_Overlay->m_TutorialIndex = 10;
        eng::SceneObject* frameObj = Object("Frame", &m_Overlay->Owner());
        m_Step = Object("TutoStep02", frameObj)->AddComponent<NTutoStepGui>();
        m_Overlay->m_TutoStepGui = eng::Ref<NTutoStepGui>(m_Step);
        m_Element = Object("Element0", &m_Step->Owner())->AddComponent<NTutoElementGui>();
        // With a single label the page on show is the element's last; the case that lists two
        // expects no answer.
        m_Element->m_TutoLabelList = {"Tuto_Talk_0004"};
        m_Step->m_TutoElementList = {eng::Ref<NTutoElementGui>(m_Element)};
        m_Frame = Object("NTutoTalkFrame", &m_Step->Owner())->AddComponent<NTutoTalkFrameGui>();
        m_Frame->m_txTalkBalloon =
            eng::Ref<eng::GuiLabel>(Object("txTalkBalloon", &m_Frame->Owner())->AddComponent<eng::GuiLabel>());
        // The trailing space is deliberate: the expected notes quote "Well done." without it, so
        // the walk has to trim the label's text.
        m_Frame->m_txTalkBalloon->SetText("Well done. ");
        m_Frame->m_BtnObj = eng::Ref<eng::SceneObject>(Object("BtnNext", &m_Frame->Owner()));
        m_Step->m_TutoTalkFrameGui = eng::Ref<NTutoTalkFrameGui>(m_Frame);
    }
    // The path is quoted because "UI Root" and "UI Camera" contain spaces.
    static std::string Tap(const std::string& path) {
        return "tap \"UI Root/UI Camera/NTutorialManagerGui/" + path + "\"";
    }

    // These point into the current scene and are set again by every SetUp, so a pointer copied
    // before a rebuild would be stale.
    NTutorialManagerGui* m_Overlay = nullptr;
    NTutoStepGui* m_Step = nullptr;
    NTutoElementGui* m_Element = nullptr;
    NTutoTalkFrameGui* m_Frame = nullptr;
};

TEST_F(TutorialWalkTest, ThePlayerAnswersWhatTheOverlayAsksAndWaitsWhileItAsksNothing) {
    struct Case {
        std::string name;
        std::function<void()> shows;
        // The step told and its first command; empty for no answer yet.
        std::string note;
        std::string command;
    };
    // The lambdas capture this, not the objects, so each reads the members when it is called and
    // changes the overlay built for its own case.
    const std::vector<Case> cases = {
        {"a talk page typed out", [] {}, "the tutorial 10 talk \"Well done.\": next",
         Tap("Frame/TutoStep02/NTutoTalkFrame/BtnNext")},
        {"a page still typing",
         [this] {
             // Position 1 in a list of two words leaves the page unfinished, so neither a note nor
             // a command is expected.
             m_Frame->m_TalkWordList = {"Well", "done."};
             m_Frame->m_TalkPos = 1;
         },
         "", ""},
        {"a page before the element's last",
         [this] { m_Element->m_TutoLabelList = {"Tuto_Talk_0001", "Tuto_Talk_0002"}; }, "",
         ""},
        {"the talk without its next button: the frame itself",
         [this] { m_Frame->m_BtnObj->SetActive(false); },
         "the tutorial 10 talk \"Well done.\": next", Tap("Frame/TutoStep02/NTutoTalkFrame")},
        {"the step's click lock", [this] { m_Step->m_ClickLockTime = 0.3f; }, "", ""},
        {"a pointer on a highlighted control",
         [this] {
             // The button component is what sets this pointer apart from the next case's, which
             // has none and falls back to the talk. The finished talk page is still there, so this
             // also shows that a touchable pointer goes before it.
             eng::SceneObject* pointer = Object("Btn_Hero", &m_Element->Owner());
             pointer->AddComponent<eng::GuiButton>();
             m_Element->m_BtnNextObj = eng::Ref<eng::SceneObject>(pointer);
         },
         "the tutorial 10 asks for Btn_Hero: tapped", Tap("Frame/TutoStep02/Element0/Btn_Hero")},
        // A battle lesson's pointer marks a spot on the field and takes no touch: a tap on it reached nothing,
        // and the walk tapped it again and again.
        {"a pointer that takes no touch: the talk",
         [this] {
             m_Element->m_BtnNextObj = eng::Ref<eng::SceneObject>(Object("NextPointer", &m_Element->Owner()));
         },
         "the tutorial 10 talk \"Well done.\": next", Tap("Frame/TutoStep02/NTutoTalkFrame/BtnNext")},
        {"the reward dialog",
         [this] {
             // The dialog hangs beside the step, which stays in place with its talk, so the case
             // also proves that the reward is answered first.
             eng::SceneObject* dialog = Object("NTutoRewardDlg", m_Overlay->Owner().FindChild("Frame"));
             auto* reward = dialog->AddComponent<NTutoRewardDlg>();
             reward->m_CompleteLabel =
                 eng::Ref<eng::GuiLabel>(Object("CompleteLabel", dialog)->AddComponent<eng::GuiLabel>());
             reward->m_CompleteLabel->SetText("Lesson complete!");
             Object("Btn_Ok", dialog);
             m_Overlay->m_TutoRewardDlg = eng::Ref<NTutoRewardDlg>(reward);
         },
         "the tutorial 10 reward \"Lesson complete!\": OK", Tap("Frame/NTutoRewardDlg/Btn_Ok")},
        {"no tutorial playing", [this] { m_Overlay->m_TutorialIndex = 0; }, "", ""},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp for the first case. Later ones tear down and
        // rebuild, so that no change leaks from one case to the next and each SetUp keeps its one
        // TearDown; the framework's own closes the last.
        if (&c != &cases.front()) {
            TearDown();
            SetUp();
        }
        c.shows();
        const std::optional<TutorialWalk::Answer> answer = TutorialWalk::Asked();
        // A missing answer is compared as an empty string, which is how the table writes a case
        // that must wait.
        EXPECT_EQ(answer ? answer->note : "", c.note) << c.name;
        EXPECT_EQ(answer && !answer->commands.empty() ? answer->commands.front() : "", c.command) << c.name;
    }
}

TEST_F(TutorialWalkTest, ABoxOnThePopupCameraGoesFirst) {
    // Shows that the talk is answered without a box, so the refusal below can only come from the
    // box added in between.
    ASSERT_TRUE(TutorialWalk::Asked());
    eng::SceneObject* popup = Object("UI Camera Popup", m_Root);
    Object("NOkMessageBoxPreFab", popup)->AddComponent<NGuiBase>();
    EXPECT_TRUE(TutorialWalk::BoxOver());
    EXPECT_FALSE(TutorialWalk::Asked()) << "the talk under the box waits";
    // Waiting under a box must not look like the end of the tutorial: Asked is empty while Playing
    // stays true.
    EXPECT_TRUE(TutorialWalk::Playing());
}

}  // namespace
