// The cut-scene's screens: the root screen's idle countdown and its questions, lines typed on the root screen
// and on a step screen's talk box, the ends outside a battle (the registration prologue among them), and the
// showcase scene's video and way back.
#include "client/app/NApplication.h"
#include "client/base/NConfigManager.h"
#include "client/data/NCardData.h"
#include "client/data/NCutSceneData.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NLocalize.h"
#include "client/gui/NTermCaption.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NScreenFadeGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/login/NRegistLoadingManager.h"
#include "client/net/login/NRegistManager.h"
#include "client/net/login/NSceneRegistRootGui.h"
#include "client/net/login/NUserRegistDlg.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NCutSceneDirector.h"
#include "client/tutorial/cutscene/NCutGuiStepGui.h"
#include "client/tutorial/cutscene/NCutSceneContent.h"
#include "client/tutorial/cutscene/NCutSceneLoadingManager.h"
#include "client/tutorial/cutscene/NSceneCutSceneRootGui.h"
#include "client/tutorial/showcase/NSceneShowcaseRootGui.h"
#include "client/tutorial/showcase/NShowcaseManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/gui/GuiTweenScale.h"
#include "engine/testing/Testing.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/BattleAttempt.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Data rows name their screens by string id and not by path. Id 901 leads through the string table
// to this path, under which SetUp() registers the template.
constexpr const char* kStepGuiPath = "Resources/Test/CutStepGui";
constexpr const char* kShowcasePath = "Resources/Test/Showcase";
constexpr int kStepGuiString = 901;
constexpr int kShowcaseString = 902;

// Start and duration are seconds within the step. The figure is an index into the step screen's
// figure list, so the default 0 stands for the first figure.
NCutSceneData::NCutText Line(const char* text, float start, float duration, int figure = 0) {
    NCutSceneData::NCutText line;
    line.m_Text = text;
    line.m_StartTime = start;
    line.m_Duration = duration;
    line.m_CutGuiStep = figure;
    return line;
}

class CutSceneScreensTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // The string rows and templates are in place before any test makes a director or a loading
        // manager, since those resolve ids to paths and paths to templates while they run.
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        m_Data->m_StringDataMap.Insert(kStepGuiString, std::make_shared<std::string>(kStepGuiPath));
        m_Data->m_StringDataMap.Insert(kShowcaseString, std::make_shared<std::string>(kShowcasePath));
        // A step screen with two figures and a talk box of its own.
        NObjectTemplate::Register(kStepGuiPath, "UI", [](eng::SceneObject& root) {
            auto* gui = root.AddComponent<NCutGuiStepGui>();
            gui->m_Text = eng::Ref<eng::GuiLabel>(
                eng::SceneObject::Create("Text", &root)->AddComponent<eng::GuiLabel>());
            // Each figure gets a position and a scale tween of 0.2 seconds. A single frame of 0.1
            // seconds therefore leaves a tween halfway, which the test of a figure chosen twice
            // depends on.
            for (const char* name : {"Figure0", "Figure1"}) {
                eng::SceneObject* figure = eng::SceneObject::Create(name, &root);
                figure->AddComponent<eng::GuiTweenPosition>()->SetDuration(0.2f);
                figure->AddComponent<eng::GuiTweenScale>()->SetDuration(0.2f);
                gui->m_Live3DObjList.emplace_back(figure);
            }
        });
        // The player sits on the template's root and already has its clip, so the showcase has to
        // supply the camera, the sound setting and the start.
        NObjectTemplate::Register(kShowcasePath, "", [](eng::SceneObject& root) {
            root.AddComponent<eng::VideoPlayer>()->SetClip(eng::VideoClip{"showcase", 8.0f});
        });
    }

    void SetRows(std::vector<NCutSceneData> rows) {
        testsupport::SetTableRows(m_Data->m_CutSceneDataLoad, m_Data->m_CutSceneDataMap, std::move(rows),
                                  &NCutSceneData::m_Index);
    }
    // Makes a root screen directly, without a director, for tests of the countdown alone. The
    // reset comes after the times are set because it copies m_SkipTime into the running countdown,
    // which would otherwise still hold another value.
    NSceneCutSceneRootGui* MakeRoot(float skipTime, float talkUpdateTime = 0.2f) {
        auto* root = NObjectTemplate::Find(NSceneCutSceneRootGui::kPrefabPath)
                         ->Instantiate()
                         ->GetComponent<NSceneCutSceneRootGui>();
        root->m_SkipTime = skipTime;
        root->m_TalkUpdateTime = talkUpdateTime;
        root->ResetSkipTime();
        return root;
    }
    // The director makes its root screen from the template at this path when a cut-scene starts.
    // The tests run one frame of zero length after this call, which lets the new objects start
    // without using up any cut-scene time.
    NCutSceneDirector* MakeDirector() {
        auto* director = eng::SceneObject::Create("NCutSceneDirector")->AddComponent<NCutSceneDirector>();
        director->m_CutSceneGuiPath = NSceneCutSceneRootGui::kPrefabPath;
        return director;
    }
    static std::string Label(const eng::Ref<eng::GuiLabel>& label) {
        return label ? label->Text() : "<none>";
    }

    NDataManager* m_Data = nullptr;
};

TEST_F(CutSceneScreensTest, TheCountdownShowsWholeSecondsThenOneDecimalAndAsksOnceAtItsEnd) {
    struct Case {
        float skipTime;
        float step;
        const char* shown;
        bool asks;
    };
    // The label shows the time left before the step is taken off: 0.7 less 0.1 still shows "0.7".
    // Below a second it is rounded to one decimal, so 0.66 gives "0.7" and 0.05 gives "0.1", the
    // latter running out and asking within the same call. A countdown already at 0 writes nothing
    // and asks nothing.
    const Case cases[] = {
        {3.4f, 0.1f, "3", false}, {0.7f, 0.1f, "0.7", false}, {0.66f, 0.1f, "0.7", false},
        {0.0f, 0.1f, "", false},  {0.05f, 0.1f, "0.1", true},
    };
    MakeScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skipTime);
        NSceneCutSceneRootGui* root = MakeRoot(c.skipTime);
        // Clearing the label first makes the empty result at time 0 mean that nothing was written,
        // and not that the template's own text was empty.
        root->m_TxSkipTime->SetText("");
        root->UpdateSkipTime(c.step);
        EXPECT_EQ(Label(root->m_TxSkipTime), c.shown);
        EXPECT_EQ(static_cast<bool>(NMessageBoxYesNo::sm_Instance), c.asks);
        if (c.asks) {
            // Run out, the countdown stays at 0 and does not ask again.
            eng::World::DestroyImmediate(&NMessageBoxYesNo::sm_Instance->Owner());
            // The first box has just been destroyed, so a second question would show up as a new
            // instance. The time must be exactly 0 and not 0.05 less 0.1.
            root->UpdateSkipTime(c.step);
            EXPECT_FALSE(NMessageBoxYesNo::sm_Instance);
            EXPECT_EQ(root->m_ProcTime, 0.0f);
        }
        eng::World::DestroyImmediate(&root->Owner());
    }
}

TEST_F(CutSceneScreensTest, TheEndQuestionsEndOrJumpToTheLastStepAndATapResetsTheCountdown) {
    NCutSceneData row;
    row.m_Index = 40;
    row.m_CutStepList.resize(3);
    // Ten seconds a step, with frames of zero length, means that no step can end by itself. Every
    // change of step below comes from a button.
    for (NCutSceneData::NCutStep& step : row.m_CutStepList) {
        step.m_Duration = 10.0f;
    }
    row.m_CutStepList[0].m_CutGuiPath = kStepGuiString;
    SetRows({row});
    MakeScreen();
    NCutSceneDirector* director = MakeDirector();
    eng::testing::RunFrames(1, 0.0f);

    director->PlayCutScene(40, 0);
    NSceneCutSceneRootGui* root = NSceneCutSceneRootGui::sm_Instance.Get();
    ASSERT_NE(root, nullptr) << "the director makes the root screen from its template";
    root->m_SkipTime = 5.0f;
    // The countdown is set below its full 5 seconds so that the reset by the tap can be seen. The
    // same tap also moves the director from step 0 to step 1.
    root->m_ProcTime = 1.0f;
    ASSERT_NE(director->CutGuiStepGui(), nullptr);
    director->CutGuiStepGui()->OnClick_SkipText();
    EXPECT_EQ(root->m_ProcTime, 5.0f);
    EXPECT_EQ(director->CutStep(), 1) << "the tap leaves the step";

    // This button asks before it acts. The yes goes to the last of the three steps, index 2, and
    // the cut-scene keeps playing there.
    root->OnClick_SkipResist();
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    EXPECT_EQ(director->CutStep(), 2);

    root->OnClick_EndCut();
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    NMessageBoxYesNo::sm_Instance->OnClick_No();
    EXPECT_TRUE(director->IsPlaying()) << "no leaves it playing";
    // After a no the button must be able to ask again, and this time the yes ends the cut-scene.
    // Playing stops within the click, while the root screen is checked after one more frame.
    root->OnClick_EndCut();
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    EXPECT_FALSE(director->IsPlaying());
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_FALSE(NSceneCutSceneRootGui::sm_Instance) << "outside a battle the end takes the root screen away";
}

TEST_F(CutSceneScreensTest, LinesTypeWordByWordOnTheRootScreenOrOnTheStepScreensTalkBox) {
    NCutSceneData onRoot;
    onRoot.m_Index = 41;
    onRoot.m_CutStepList.resize(1);
    onRoot.m_CutStepList[0].m_Duration = 10.0f;
    // Overlapping lines: the first in the list wins.
    onRoot.m_CutStepList[0].m_CutTextList = {Line("one two three", 0.0f, 5.0f), Line("other", 0.0f, 5.0f)};
    // The copy keeps the step's length and replaces index, screen and lines. What differs between
    // the two rows is thus where the text has to appear and which figure speaks.
    NCutSceneData onStep = onRoot;
    onStep.m_Index = 42;
    onStep.m_CutStepList[0].m_CutGuiPath = kStepGuiString;
    onStep.m_CutStepList[0].m_CutTextList = {Line("four five", 0.0f, 5.0f, 1)};
    SetRows({onRoot, onStep});
    MakeScreen();
    NCutSceneDirector* director = MakeDirector();
    eng::testing::RunFrames(1, 0.0f);

    director->PlayCutScene(41, 0);
    NSceneCutSceneRootGui* root = NSceneCutSceneRootGui::sm_Instance.Get();
    ASSERT_NE(root, nullptr);
    // One word is added every two frames of 0.1 seconds, each followed by a space. After 0.2, 0.4
    // and 0.6 seconds the label must hold one, two and three words.
    const std::vector<const char*> typed = {"one ", "one two ", "one two three "};
    for (const char* expected : typed) {
        eng::testing::RunFrames(2, 0.1f);
        EXPECT_EQ(Label(root->m_Text), expected);
    }
    // At 1.0 seconds the line is still within its 5 seconds. Typing must have stopped after the
    // last word and must neither start over nor go on to the overlapping second line.
    eng::testing::RunFrames(4, 0.1f);
    EXPECT_EQ(Label(root->m_Text), "one two three ") << "a line stays current and is typed once";

    // The second cut-scene is started while the first is still playing, with no end called in
    // between. Its step screen must be there as soon as the call returns.
    director->PlayCutScene(42, 0);
    NCutGuiStepGui* step = director->CutGuiStepGui();
    ASSERT_NE(step, nullptr);
    // No frame has run since the start, so the speaker is chosen when the line is handed over and
    // not while it is being typed.
    EXPECT_EQ(step->m_LastSelectLive3D, 1) << "the speaker's figure stands forward";
    eng::testing::RunFrames(4, 0.1f);
    EXPECT_EQ(Label(step->m_Text), "four five ");
}

TEST_F(CutSceneScreensTest, AStepScreensFirstLineReachesItsTalkBoxAndItsSpeakerStaysForward) {
    // The sample step screen makes its talk box at its start, a frame after the director has handed it the
    // step's first line.
    constexpr int kSampleStepGui = 903;
    m_Data->m_StringDataMap.Insert(kSampleStepGui, std::make_shared<std::string>(NCutSceneContent::kStepGuiPath));
    NCutSceneData row;
    row.m_Index = 44;
    row.m_CutStepList.resize(1);
    row.m_CutStepList[0].m_Duration = 10.0f;
    row.m_CutStepList[0].m_CutGuiPath = kSampleStepGui;
    row.m_CutStepList[0].m_CutTextList = {Line("four five", 0.0f, 5.0f, 1)};
    // The row's line names figure 1, the second one. Figure 0 would be a weaker check, since it is
    // also what Line() uses when no figure is given.
    SetRows({row});
    MakeScreen();
    NCutSceneDirector* director = MakeDirector();
    eng::testing::RunFrames(1, 0.0f);
    director->PlayCutScene(44, 0);
    // Two words take four frames at this pace. The other two leave room for the talk box, which
    // does not exist until the step screen has started.
    eng::testing::RunFrames(6, 0.1f);
    NCutGuiStepGui* step = director->CutGuiStepGui();
    ASSERT_NE(step, nullptr);
    // The talk box is a second NCutGuiStepGui with its own label, so the text is looked for there
    // and not on the step screen itself.
    NCutGuiStepGui* talkBox = step->m_TalkFrameGui.Get();
    ASSERT_NE(talkBox, nullptr);
    EXPECT_EQ(Label(talkBox->m_Text), "four five ");
    EXPECT_EQ(step->m_LastSelectLive3D, 1);
    // Each figure is compared with its own base scale, because the figures need not be equally
    // large. The figure that is not speaking stands at 97 percent of its base.
    const eng::Vector3 speaker = step->m_Live3DObjList[1]->LocalScale();
    const eng::Vector3 other = step->m_Live3DObjList[0]->LocalScale();
    EXPECT_FLOAT_EQ(speaker.x, step->m_ScaleBaseList[1].x) << "the speaker stands at its own size";
    EXPECT_FLOAT_EQ(other.x, step->m_ScaleBaseList[0].x * 0.97f) << "the other steps back";
}

TEST_F(CutSceneScreensTest, TheTutorialCutSceneAndShowcaseButtonsShowTheirTexts) {
    struct Case {
        const char* templatePath;
        const char* button;
        const char* text;
    };
    const Case cases[] = {
        {NSceneCutSceneRootGui::kPrefabPath, "Btn_Skip", "Skip"},
        {NSceneCutSceneRootGui::kPrefabPath, "Btn_EndCut", "End"},
        {NSceneCutSceneRootGui::kPrefabPath, "Btn_Pass", "Pass"},
        {NCutSceneContent::kTalkFramePath, "Btn_Next", "Next"},
        {NSceneShowcaseRootGui::kPrefabPath, "Btn_Back", "Back"},
        {"bundle/gui/tutorial/NTutoTalkFrame.prefab", "BtnNext", "Next"},
        {"bundle/gui/tutorial/NTutoRewardDlg.prefab", "Btn_Ok", "OK"},
        {"bundle/gui/tutorial/NPanelSkipTutorialDlg.prefab", "Btn_Skip", "Skip"},
        {"bundle/gui/tutorial/NPanelSkipTutorialDlg.prefab", "Btn_Go", "Continue"},
        {"bundle/gui/tutorial/NTutorialManagerGui.prefab", "BtnTutoSkip", "Skip"},
    };
    for (const Case& c : cases) {
        // Several cases share a template, so the trace names the button as well as the path.
        SCOPED_TRACE(std::string(c.templatePath) + " " + c.button);
        const auto found = NObjectTemplate::Find(c.templatePath);
        // A template that cannot be found ends the whole test here, since the rest of the loop
        // would use it. The cases after it are then not run.
        ASSERT_TRUE(found);
        eng::SceneObject* screen = found->Instantiate();
        eng::testing::RunFrames(1, 0.0f);
        eng::SceneObject* button = screen->FindChild(c.button);
        ASSERT_NE(button, nullptr);
        const eng::GuiLabel* label = button->GetComponentInChildren<eng::GuiLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text(), c.text);
        eng::World::DestroyImmediate(screen);
    }
}

// A button whose caption two writers keep (its term's caption and a localiser over the same label) shows
// the localiser's key when the pack lacks the term and writes over what the screen put there.
TEST_F(CutSceneScreensTest, TheTutorialStepsButtonsKeepOneCaptionEach) {
    struct Case {
        const char* templatePath;
        const char* button;
        const char* term;
        const char* text;
    };
    const Case cases[] = {
        {"bundle/gui/tutorial/TutoStep9020.prefab", "Element1/BtnBack", "Label_Back", "Back"},
        {"bundle/gui/tutorial/TutoStepLobby35.prefab", "Element2/BtnBack", "Label_Back", "Back"},
        {"bundle/gui/tutorial/TutoStep9000.prefab", "Element1/NextPointer", "Label_Next", "Next"},
        {"bundle/gui/tutorial/NTutoTalkFrame.prefab", "BtnNext", "Label_Next", "Next"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.templatePath) + " " + c.button);
        const auto found = NObjectTemplate::Find(c.templatePath);
        ASSERT_TRUE(found);
        eng::SceneObject* screen = found->Instantiate();
        // The button is given as a path below the screen's root, because several elements of one
        // step may hold a button of the same name.
        eng::SceneObject* button = screen->FindChild(c.button);
        ASSERT_NE(button, nullptr);
        eng::GuiLabel* label = button->GetComponentInChildren<eng::GuiLabel>();
        ASSERT_NE(label, nullptr);
        // The caption component is looked for on the label's own object and not on the button,
        // since that is where a second writer would compete for the same text.
        const NTermCaption* caption = label->Owner().GetComponent<NTermCaption>();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->Key(), c.term);
        EXPECT_EQ(label->Owner().GetComponent<NLocalize>(), nullptr) << "a second writer of the caption";
        // The text is read straight after the template is made, with no frame in between, so the
        // right caption must already be there at that point.
        EXPECT_EQ(label->Text(), c.text);
        eng::World::DestroyImmediate(screen);
    }
}

TEST_F(CutSceneScreensTest, AFigureChosenAgainKeepsItsTweensAndOneBeyondTheFiguresMovesNone) {
    MakeScreen();
    auto* step = NObjectTemplate::Find(kStepGuiPath)->Instantiate()->GetComponent<NCutGuiStepGui>();
    eng::testing::RunFrames(1, 0.0f);
    // -1 means that no figure has been chosen yet. The choice of figure 1 below is therefore a
    // real change and starts the tweens.
    ASSERT_EQ(step->m_LastSelectLive3D, -1);
    auto* tween = step->m_Live3DObjList[1]->GetComponent<eng::GuiTweenPosition>();
    step->SelectLive3D(1);
    // Half of the 0.2 second tween has passed after this frame. A restart would throw the factor
    // back, which is how the next call is checked.
    eng::testing::RunFrames(1, 0.1f);
    const float factor = tween->TweenFactor();
    ASSERT_GT(factor, 0.0f);
    step->SelectLive3D(1);
    EXPECT_EQ(tween->TweenFactor(), factor) << "the same figure again restarts nothing";
    // There are two figures, so index 5 has none to move. It is still remembered as the last
    // choice, and the tween that is under way keeps its factor.
    step->SelectLive3D(5);
    EXPECT_EQ(step->m_LastSelectLive3D, 5);
    EXPECT_EQ(tween->TweenFactor(), factor);
    // The factor drops to 0 within the call, with no frame run in between.
    step->SelectLive3D(-1);
    EXPECT_EQ(tween->TweenFactor(), 0.0f) << "none chosen always sends every figure back";
}

TEST_F(CutSceneScreensTest, TheBackKeyAnswersNoOrAsksToSkipBeforeRegistrationAndToEndAfter) {
    NCutSceneData row;
    row.m_Index = 43;
    row.m_CutStepList.resize(3);
    for (NCutSceneData::NCutStep& step : row.m_CutStepList) {
        step.m_Duration = 10.0f;
    }
    SetRows({row});
    MakeScreen();
    auto* app = eng::SceneObject::Create("NApplication")->AddComponent<NApplication>();
    auto* user = eng::SceneObject::Create("NUserInstance")->AddComponent<NUserInstance>();
    NCutSceneDirector* director = MakeDirector();
    eng::testing::RunFrames(1, 0.0f);
    struct Case {
        const char* nickname;
        // After yes to the question the back key opened: the step reached, or -1 when the cut-scene ended.
        int stepAfterYes;
    };
    // The nickname decides which question the back key opens. Without one, yes skips to the last
    // of three steps, index 2; with one, yes ends the cut-scene, written here as -1.
    for (const Case& c : {Case{"", 2}, Case{"Aren", -1}}) {
        SCOPED_TRACE(c.nickname);
        user->Setm_NickName(c.nickname);
        director->PlayCutScene(43, 0);
        ASSERT_TRUE(NSceneCutSceneRootGui::sm_Instance);
        // The same call has two meanings: with no box open it asks, with a box open it answers no.
        // The order of the three presses below is therefore part of the test.
        app->QuestionAppQuit();
        ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
        // A second press answers the open question no; the box fades out.
        app->QuestionAppQuit();
        // Ten frames of 0.05 seconds give the box half a second to fade. That is far less than the
        // 10 seconds of a step, so the check for step 0 proves that the no changed nothing.
        eng::testing::RunFrames(10, 0.05f);
        EXPECT_FALSE(NMessageBoxYesNo::sm_Instance);
        EXPECT_EQ(director->CutStep(), 0);
        app->QuestionAppQuit();
        ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
        NMessageBoxYesNo::sm_Instance->OnClick_Yes();
        EXPECT_EQ(director->IsPlaying() ? director->CutStep() : -1, c.stepAfterYes);
        // The case without a nickname is still playing on step 2 and has to be ended before the
        // next one starts. The frame after it gives the old root screen time to go.
        director->EndCutScene();
        eng::testing::RunFrames(1, 0.0f);
    }
}

TEST_F(CutSceneScreensTest, TheLoadingStagePreloadsThePhasesCutSceneAndNamesItsScene) {
    NCutSceneData start;
    start.m_Index = 44;
    start.m_ScenePathId = 903;
    start.m_BaseSyncPath = "bundle/cutscene/base44";
    start.m_CutStepList.resize(1);
    start.m_CutStepList[0].m_CutGuiPath = kStepGuiString;
    // The copy shares the step screen and the base path with the start row, so both phases must
    // list the same two keys. Its scene id of 0 makes the loading fall back on the built-in scene.
    NCutSceneData clear = start;
    clear.m_Index = 45;
    clear.m_ScenePathId = 0;
    SetRows({start, clear});
    m_Data->m_StringDataMap.Insert(903, std::make_shared<std::string>("bundle/scene/cutscene/sceneCut44"));
    NStageData stage;
    stage.m_GameMode = NGameMode::Adventure;
    stage.m_StartCutSceneId = 44;
    stage.m_WaveClearCutSceneId = 45;
    // The attempt is held by reference. Each case sets its phase there before the loading manager
    // looks at it.
    NStageInstance& attempt = testsupport::SetTriedStage(stage);
    struct Case {
        NTryGameData::NTryGameState phase;
        const char* scene;
        bool preloads;
    };
    MakeScreen();
    // The start phase takes row 44 with its own scene, the clear phase row 45. The game phase has
    // no cut-scene and so gets the built-in scene and no entries. It comes last, which also shows
    // that keys listed by the earlier phases do not stay behind.
    for (const Case& c :
         {Case{NTryGameData::NTryGameState::TryGameState_StartCutScene, "bundle/scene/cutscene/sceneCut44",
               true},
          Case{NTryGameData::NTryGameState::TryGameState_ClearCutScene, NCutSceneContent::kBuiltInScenePath,
               true},
          Case{NTryGameData::NTryGameState::TryGameState_Game, NCutSceneContent::kBuiltInScenePath, false}}) {
        SCOPED_TRACE(eng::EnumName(c.phase));
        attempt.TryGameData().m_TryGameState = c.phase;
        auto* loading = eng::SceneObject::Create("Loading")->AddComponent<NCutSceneLoadingManager>();
        loading->RegistLoad();
        EXPECT_EQ(loading->m_CutScenePath, c.scene);
        const auto& preloads = AssetLoader::sm_Instance->PreloadObject();
        // Looks for a key anywhere in the list, so this test does not depend on the order of the
        // entries or on other entries beside them.
        const auto listed = [&](const std::string& key) {
            return std::any_of(preloads.begin(), preloads.end(),
                               [&](const GameLoad::PreloadObject& entry) { return entry.load_key == key; });
        };
        EXPECT_EQ(listed("bundle/cutscene/base44"), c.preloads);
        EXPECT_EQ(listed(kStepGuiPath), c.preloads);
        EXPECT_FALSE(loading->CleanUpUnUsedResource()) << "the battle's resources stay";
        eng::World::DestroyImmediate(&loading->Owner());
    }
}

TEST_F(CutSceneScreensTest, TheRegistrationLoadingPreloadsThePrologsStepScreensAndClips) {
    NCutSceneData prolog;
    // The first step has a screen but no clip, the second a clip but no screen. The loading has to
    // look at every step and pass over the empty half of each.
    prolog.m_Index = 46;
    prolog.m_CutStepList.resize(2);
    prolog.m_CutStepList[0].m_CutGuiPath = kStepGuiString;
    NCutSceneData::NCutSync sync;
    sync.m_SyncPath = "bundle/cutscene/move46";
    prolog.m_CutStepList[1].m_CutSyncList = {sync};
    SetRows({prolog});
    MakeScreen();
    ASSERT_TRUE(AssetLoader::sm_Instance);
    auto* loading = eng::SceneObject::Create("Loading")->AddComponent<NRegistLoadingManager>();
    // The id is set before RegistLoad() reads it, and it points at the test's own row instead of
    // the usual prolog.
    loading->m_RegistCutSceneId = 46;
    loading->RegistLoad();
    std::vector<std::string> keys;
    for (const GameLoad::PreloadObject& entry : AssetLoader::sm_Instance->PreloadObject()) {
        keys.push_back(entry.load_key);
    }
    // The whole list is compared. An entry for a missing screen or clip, a key listed twice or
    // another order would fail here.
    EXPECT_EQ(keys, (std::vector<std::string>{kStepGuiPath, "bundle/cutscene/move46"}));
    eng::World::DestroyImmediate(&loading->Owner());
}

TEST_F(CutSceneScreensTest, TheRegistrationPrologPlaysThroughTheDirectorAndItsEndOpensTheNickname) {
    NCutSceneData prolog;
    prolog.m_Index = NRegistManager::kPrologCutSceneId;
    prolog.m_CutStepList.resize(1);
    // Half a second is long enough for the checks right after the start, because no frame runs
    // between ShowProlog() and those checks.
    prolog.m_CutStepList[0].m_Duration = 0.5f;
    SetRows({prolog});
    NRegistManager* manager = MakeScreen<NRegistManager>();
    manager->m_StartupCutSceneId = NRegistManager::kPrologCutSceneId;
    manager->m_UserRegistDlgPreFab = NObjectTemplate::Find(NUserRegistDlg::kPrefabPath);
    auto* regist = NObjectTemplate::Find(NSceneRegistRootGui::kPrefabPath)
                       ->Instantiate()
                       ->GetComponent<NSceneRegistRootGui>();
    eng::testing::RunFrames(1, 0.0f);
    ASSERT_EQ(NSession::sm_Session()->CurrentStage(), NSceneStage::SceneStage_Regist);

    regist->ShowProlog();
    ASSERT_TRUE(NCutSceneDirector::IsAnyPlaying());
    EXPECT_TRUE(NSceneCutSceneRootGui::sm_Instance);
    // The dialog list can hold references that have become empty, so each one is tested before its
    // object is asked for the nickname dialog.
    const auto nicknameOpen = [manager] {
        for (const eng::Ref<NGuiBase>& dialog : manager->m_DialogList) {
            if (dialog && dialog->Owner().GetComponent<NUserRegistDlg>()) {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(nicknameOpen()) << "the nickname waits for the prolog's end";
    // The limit of 20 frames allows 2 seconds for a prolog of 0.5 seconds. A prolog that does not
    // end fails the test instead of hanging it.
    ASSERT_TRUE(eng::testing::RunUntil([] { return !NCutSceneDirector::IsAnyPlaying(); }, 20, 0.1f));
    // One more frame passes before the dialog and the root screen are checked, as in the other
    // tests that end a cut-scene.
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_TRUE(nicknameOpen());
    EXPECT_FALSE(NSceneCutSceneRootGui::sm_Instance);
}

TEST_F(CutSceneScreensTest, TheShowcasePlaysTheHerosVideoOnItsCameraSilentWhenMusicIsMuted) {
    NCardData hero;
    // The video is reached in steps: the chosen card 1001 leads to its row, the row's showcase id
    // 902 to a string, and the string to the template that holds the player.
    hero.m_CardIndex = 1001;
    hero.m_ShowcaseId = kShowcaseString;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {hero}, &NCardData::m_CardIndex);
    MakeScreen();
    for (const bool muted : {true, false}) {
        SCOPED_TRACE(muted);
        // The mute setting and the chosen card are both set before the showcase is made, since it
        // picks its video and sets the sound as it starts.
        NConfigManager::SetMuteMusic(muted);
        NSession::sm_Session()->m_SelectCardDataIndex = 1001;
        eng::SceneObject* camera = eng::SceneObject::Create("Video Camera");
        auto* showcase = eng::SceneObject::Create("Showcase")->AddComponent<NShowcaseManager>();
        showcase->m_VideoCam = eng::Ref<eng::SceneObject>(camera);
        eng::testing::RunFrames(2, 0.1f);
        eng::VideoPlayer* player = showcase->m_VideoPlayer.Get();
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(player->IsPlaying());
        EXPECT_EQ(player->TargetCamera().Get(), camera);
        EXPECT_EQ(player->GetDirectAudioMute(0), muted);
        eng::World::DestroyImmediate(&showcase->Owner());
    }
    // The setting is changed through a static call and does not belong to an object of this test,
    // so it is put back to unmuted for whatever runs next.
    NConfigManager::SetMuteMusic(false);
}

TEST_F(CutSceneScreensTest, LeavingTheShowcaseGoesBackWhereItCameFromAndReopensTheHerosDetail) {
    struct Case {
        NSceneStage from;
        bool heroDetail;
    };
    MakeScreen();
    eng::testing::RunFrames(1, 0.0f);
    // No hero with a showcase is set up in this test, so the manager starts without a video. Its
    // start must still make the showcase the current stage.
    auto* showcase = eng::SceneObject::Create("Showcase")->AddComponent<NShowcaseManager>();
    eng::testing::RunFrames(1, 0.0f);
    NSession* session = NSession::sm_Session();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->CurrentStage(), NSceneStage::SceneStage_Showcase);
    EXPECT_FALSE(showcase->m_VideoPlayer) << "no showcase row: the scene opens without a video";
    // Coming from the hero list or from the hero's detail asks for the detail to be opened again.
    // Coming from the book's detail goes back there and asks for nothing.
    for (const Case& c :
         {Case{NSceneStage::SceneStage_Hero, true}, Case{NSceneStage::SceneStage_BooksDetail, false},
          Case{NSceneStage::SceneStage_HeroDetail, true}}) {
        SCOPED_TRACE(eng::EnumName(c.from));
        // As the showcase's start leaves the stack: where it came from, then the showcase itself.
        session->ClearSceneStage();
        session->PushSceneStage(c.from);
        session->PushSceneStage(NSceneStage::SceneStage_Showcase);
        // With the action set to none beforehand, whatever is found after the call was set by the
        // call.
        session->SetSessionAction(NSessionAction::SessionAction_None);
        showcase->ChangeToPreSceneStage();
        EXPECT_EQ(session->ToSceneStage(), c.from);
        EXPECT_EQ(session->SessionAction(), c.heroDetail ? NSessionAction::SessionAction_HeroDetail
                                                         : NSessionAction::SessionAction_None);
        // A back press during the way back's screen fade is ignored.
        ASSERT_TRUE(NScreenFadeGui::sm_Instance);
        // The action is cleared while the fade is still there. If the second press were taken, it
        // would be set again in the cases that lead back to a hero.
        session->SetSessionAction(NSessionAction::SessionAction_None);
        showcase->ChangeToPreSceneStage();
        EXPECT_EQ(session->SessionAction(), NSessionAction::SessionAction_None);
        // The fade has to go before the next case, whose first press would otherwise be ignored as
        // well.
        eng::World::DestroyImmediate(&NScreenFadeGui::sm_Instance->Owner());
    }
}

}  // namespace
