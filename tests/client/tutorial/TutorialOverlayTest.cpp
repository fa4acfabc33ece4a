// The tutorial overlay and its step screens against the stand-in: which plays start a tutorial on the server,
// how a step ends and the overlay goes, the click lock, the elements' moves and voices, the talk frame's
// pages, the skip range and the reward dialog.
#include "client/app/NApplication.h"
#include "client/base/NConfigManager.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NTutoData.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/NTutoTalkFrameGui.h"
#include "client/tutorial/NPanelSkipTutorialDlg.h"
#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/NTutoRewardDlg.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoBattleLesson.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiHitTable.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/Screen.h"
#include "engine/testing/Testing.h"
#include "tests/support/StandInServerTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// An element that counts what the step screen does to it.
class CountingElement : public NTutoElementGui {
    ENG_CLASS(CountingElement, NTutoElementGui)
public:
    // These count calls, so a test can tell an element ended once from one ended twice, by its
    // step and again by the tutorial.
    int m_Begun = 0;
    int m_Ended = 0;
    int m_Finished = 0;
    // The answer to TutorialClearStep. On the first element, true makes a play that begins at a
    // later step send the tutorial's start to the server.
    bool m_ClearStep = false;
    // False makes DoNextTutoElement refuse the move, so the step screen stays on this element.
    bool m_MoveOn = true;
    // What the element's touch does on the screen it guides (opening a dialog, say).
    std::function<void()> m_OnNext;
    bool TutorialClearStep() override { return m_ClearStep; }
    // The base runs first and must not be dropped: the voice test relies on its loading, which
    // WaitingForVoices then reports.
    void BeginTutoElement(NTutoStepGui* step) override {
        NTutoElementGui::BeginTutoElement(step);
        ++m_Begun;
    }
    void EndTutoElement() override {
        NTutoElementGui::EndTutoElement();
        ++m_Ended;
    }
    void OnFinishTutorial() override { ++m_Finished; }
    // The hook runs before the answer is given, so it takes effect even when m_MoveOn holds the
    // step back.
    bool DoNextTutoElement() override {
        if (m_OnNext) {
            m_OnNext();
        }
        return m_MoveOn;
    }
};

ENG_OPERATIONS(CountingElement)

namespace {

constexpr const char* kStepPath = "Resources/Test/TutoStepCounting";
constexpr const char* kTalkPath = "Resources/Test/TutoTalkFrame";

// What the next step screen made from kStepPath holds.
struct StepShape {
    int elements = 2;
    bool forceRemain = false;
    bool firstClearStep = false;
    // Every element shows talk frame 0 with these pages.
    std::vector<std::string> pages;
};
// The step template's builder reads this when a screen is instantiated, not when the template is
// registered. Set it before PlayTutorial; a change made later does not reach the screen already
// shown.
StepShape g_Shape;

class TutorialOverlayTest : public testsupport::StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        // The shape is a global and outlives a test, so the previous test's values are cleared
        // here.
        g_Shape = StepShape{};
        // Registered under its own path because the step template below looks it up by that path
        // when it is built.
        NObjectTemplate::Register(kTalkPath, "UI", [](eng::SceneObject& root) {
            auto* frame = root.AddComponent<NTutoTalkFrameGui>();
            eng::SceneObject* balloon = eng::SceneObject::Create("txTalkBalloon", &root);
            frame->m_txTalkBalloon = eng::Ref<eng::GuiLabel>(balloon->AddComponent<eng::GuiLabel>());
        });
        NObjectTemplate::Register(kStepPath, "UI", [](eng::SceneObject& root) {
            auto* step = root.AddComponent<NTutoStepGui>();
            step->m_ForceRemain = g_Shape.forceRemain;
            step->m_TalkFrameList = {NObjectTemplate::Find(kTalkPath)};
            for (int i = 0; i < g_Shape.elements; ++i) {
                auto* element = eng::SceneObject::Create("Element" + std::to_string(i), &root)
                                    ->AddComponent<CountingElement>();
                // Just element 0 can carry the flag, since it is the first element that is asked
                // when a later step begins.
                element->m_ClearStep = i == 0 && g_Shape.firstClearStep;
                element->m_TutoLabelList = g_Shape.pages;
                // -1 stands for no talk frame; 0 picks the first entry of m_TalkFrameList, the one
                // set above.
                element->m_ShowTalkFrame = g_Shape.pages.empty() ? -1 : 0;
                // The order of this list is the element index that the tests use.
                step->m_TutoElementList.emplace_back(element);
            }
        });
        m_Data = MakeRequestScreen(m_Session);
        ASSERT_TRUE(m_Session);
        eng::SceneObject* user = eng::SceneObject::Create("User");
        // Keeps the user across scene loads, so that its record of cleared tutorials is not lost
        // with a scene.
        user->DontDestroyOnLoad();
        m_User = user->AddComponent<NUserInstance>();
        std::vector<NTutoData> rows;
        // The gaps between the indices matter: the next tutorial after 1 is 10, and a skip range
        // lists existing rows rather than counting up by one.
        for (int index : {1, 10, 15, 17, 20, 25, 35, 37, 40, 43, 45, 50}) {
            NTutoData row;
            row.m_TutoIndex = index;
            row.m_TutoStepList = {{kStepPath}, {kStepPath}, {""}};
            // Rows below 20 have no reward, which gives tests both kinds of row. The ruby count
            // equals the row's index, so a sum of rubies shows which rows went into it: row 20
            // gives 20, row 25 gives 25.
            if (index >= 20) {
                auto reward = std::make_shared<NRewardData>();
                auto ruby = std::make_shared<NRewardData::NRewardAmountInfo>();
                ruby->m_Reposit = NRewardReposit::RubyInven;
                ruby->m_RewardObtain = NRewardWay::TutorialClear;
                // Equal bounds make the amount fixed instead of a range.
                ruby->m_CountMin = ruby->m_CountMax = index;
                reward->m_Rewards.push_back(ruby);
                row.m_TutoReward = reward;
            }
            rows.push_back(row);
        }
        testsupport::SetTableRows(m_Data->m_TutoDataLoad, m_Data->m_TutoDataMap, rows,
                                  &NTutoData::m_TutoIndex);
        ASSERT_TRUE(LogInWithHeroes(*m_Session, "tutor", {}, NetUserInfo{}));
    }
    static NTutorialManagerGui* Overlay() { return NTutorialManagerGui::sm_Instance.Get(); }
    // Null when there is no overlay, which lets checks after a finished tutorial fall back to -1
    // instead of reading a step.
    static NTutoStepGui* Step() { return Overlay() ? Overlay()->TutoStepGui() : nullptr; }
    // Needs a shown step and an index inside its list, as neither is checked. The cast holds
    // because the step template above creates its elements as CountingElement.
    static CountingElement* Element(int index) {
        return static_cast<CountingElement*>(
            Step()->m_TutoElementList[static_cast<std::size_t>(index)].Get());
    }
    // Counts from the beginning of the test, so a loop over cases has to compare with the count
    // taken before its own case.
    std::size_t Starts() const { return m_Server->PostCount("TutorialStart"); }

    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
};

TEST_F(TutorialOverlayTest, PlaysStartTheTutorialOnTheServerOnlyAtItsFirstStepOrWhenAsked) {
    struct Case {
        std::string name;
        int step;
        bool firstClearStep;
        std::size_t starts;
    };
    // Only the second field and the first element's flag differ: step 1 sends the start by itself,
    // step 2 stays silent unless its first element answers true.
    const std::vector<Case> cases = {
        {"the first step", 1, false, 1},
        {"a later step", 2, false, 0},
        {"a later step whose first element asks", 2, true, 1},
    };
    for (const Case& c : cases) {
        g_Shape.firstClearStep = c.firstClearStep;
        // The count runs on across the cases, so the case is judged by the difference.
        const std::size_t before = Starts();
        NTutorialManagerGui::PlayTutorial(10, c.step);
        ASSERT_TRUE(Overlay()) << c.name;
        EXPECT_TRUE(Overlay()->IsTutoPlaying()) << c.name;
        // PlayTutorial takes steps from 1 while the overlay counts from 0: step 2 is index 1.
        EXPECT_EQ(Overlay()->TutoStepIndex(), c.step - 1) << c.name;
        // The start request waits in the queue; counting before it has run would miss it.
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(Starts() - before, c.starts) << c.name;
        Overlay()->FinishTutorial(true);
        // The overlay is gone a frame after the finish, and the next case needs a new one.
        eng::testing::RunFrames(1);
        EXPECT_FALSE(Overlay()) << c.name;
    }
}

TEST_F(TutorialOverlayTest, TheStepShownIsKeptAndAnotherReplacesIt) {
    NTutorialManagerGui::PlayTutorial(1, 1);
    ASSERT_TRUE(Overlay());
    NTutoStepGui* shown = Step();
    // A value that playing from zero could not give without frames: if the second play restarted
    // the step, it would be lost.
    Overlay()->m_fTutoPlayTime = 3.0f;
    NTutorialManagerGui::PlayTutorial(1, 1);
    EXPECT_EQ(Step(), shown) << "the shown step is not made again";
    EXPECT_FLOAT_EQ(Overlay()->m_fTutoPlayTime, 3.0f);
    // A different tutorial and step replace the screen, and the play time goes back to 0 with it.
    NTutorialManagerGui::PlayTutorial(15, 2);
    EXPECT_EQ(Overlay()->TutoIndex(), 15);
    EXPECT_NE(Step(), shown);
    EXPECT_FLOAT_EQ(Overlay()->m_fTutoPlayTime, 0.0f);
    NTutorialManagerGui::PlayTutorial(999, 1);
    EXPECT_EQ(Overlay()->TutoIndex(), 15) << "an index without a row plays nothing";
    NTutorialManagerGui::PlayTutorial(1, 3);
    EXPECT_FALSE(Overlay()->IsTutoPlaying()) << "a step outside the steps finishes at once";
}

TEST_F(TutorialOverlayTest, TheEndOfAStepFinishesOrKeepsTheOverlay) {
    struct Case {
        std::string name;
        bool forceRemain;
        bool rewardDlg;
        bool force;
        bool overlayStays;
        bool playing;
    };
    // Three things decide the end: a step that stays keeps the overlay, force overrides that, and
    // an open reward dialog keeps the overlay even for a plain step.
    const std::vector<Case> cases = {
        {"a plain step", false, false, false, false, false},
        {"a step that stays", true, false, false, true, true},
        {"a step that stays, forced", true, false, true, false, false},
        {"the reward dialog is open", false, true, false, true, true},
    };
    for (const Case& c : cases) {
        // A single element, so that NextTutoElement(1) below goes past the last one and ends the
        // step.
        g_Shape = StepShape{1, c.forceRemain, false, {}};
        NTutorialManagerGui::PlayTutorial(1, 2);
        ASSERT_TRUE(Overlay()) << c.name;
        if (c.rewardDlg) {
            Overlay()->PushTutoRewardDlg();
            ASSERT_TRUE(NTutoRewardDlg::sm_Instance) << c.name;
        }
        if (c.force) {
            Overlay()->FinishTutorial(true);
        } else {
            Step()->NextTutoElement(1);
            // A staying step waits for its talk frame to fade; it has none, so the end arrives now.
            if (c.forceRemain) {
                Step()->OnNotify_TalkFrameAlpha();
            }
        }
        eng::testing::RunFrames(1);
        EXPECT_EQ(static_cast<bool>(Overlay()), c.overlayStays) << c.name;
        EXPECT_EQ(NTutorialManagerGui::IsPlaying(), c.playing) << c.name;
        // An overlay left standing would still show tutorial 1, step 2. The next case plays that
        // same step, which would keep the old screen with the old shape, so it has to be forced
        // away first.
        if (Overlay()) {
            Overlay()->FinishTutorial(true);
            eng::testing::RunFrames(1);
        }
    }
}

TEST_F(TutorialOverlayTest, TouchesWithinHalfASecondMoveOneElement) {
    g_Shape.elements = 3;
    NTutorialManagerGui::PlayTutorial(1, 2);
    ASSERT_TRUE(Step());
    // The first click moves from element 0 to 1 and closes the lock; the second falls inside it
    // and is ignored.
    Step()->OnClick_NextTutoElement();
    Step()->OnClick_NextTutoElement();
    EXPECT_EQ(Step()->TutoElementIndex(), 1);
    // The lock counts unscaled time: a stopped game does not hold it.
    eng::Time::SetTimeScale(0.0f);
    // Enough frames to pass the half-second lock. The extra frame makes up for the cast, which
    // cuts a quotient such as 35.99 down to 35.
    eng::testing::RunFrames(static_cast<int>(0.6f / eng::Time::FixedDeltaTime()) + 1);
    Step()->OnClick_NextTutoElement();
    EXPECT_EQ(Step()->TutoElementIndex(), 2);
    eng::Time::SetTimeScale(1.0f);
}

TEST_F(TutorialOverlayTest, AnElementThatHoldsStaysCurrentAndTheLastTouchEndsTheStep) {
    g_Shape.elements = 2;
    NTutorialManagerGui::PlayTutorial(1, 2);
    ASSERT_TRUE(Step());
    // DoNextTutoElement now answers false, so the move asked for below is refused and the index
    // stays 0.
    Element(0)->m_MoveOn = false;
    Step()->NextTutoElement(1);
    EXPECT_EQ(Step()->TutoElementIndex(), 0);
    Element(0)->m_MoveOn = true;
    Step()->NextTutoElement(1);
    // Fetched before the final move, because Element() goes through the overlay and that move ends
    // the tutorial.
    CountingElement* last = Element(1);
    Step()->NextTutoElement(1);
    EXPECT_EQ(last->m_Ended, 1) << "the step's end and the tutorial's end end the last element once";
    EXPECT_EQ(last->m_Finished, 1);
    EXPECT_FALSE(NTutorialManagerGui::IsPlaying());
}

TEST_F(TutorialOverlayTest, AScreenAnElementOpensStandsBehindTheOverlayOnceTheStepMoves) {
    g_Shape.elements = 3;
    NTutorialManagerGui::PlayTutorial(1, 2);
    ASSERT_TRUE(Step());
    // Makes a 200 by 200 sprite with a collider, so that it can be hit by the touch raycast. It
    // takes its depth from the panel it hangs under, which is what the test compares.
    const auto addButton = [](eng::SceneObject& parent, const char* name) {
        auto* sprite = eng::SceneObject::Create(name, &parent)->AddComponent<eng::GuiSprite>();
        sprite->SetDimensions(200, 200);
        sprite->SetCollider(true);
        return sprite;
    };
    eng::GuiSprite* talkButton = addButton(Step()->Owner(), "BtnNext");
    // The element's touch opens a dialog framed as every message-box dialog is, deeper than the overlay.
    eng::SceneObject* dialog = nullptr;
    // The lambda captures by reference and runs during the click further down; dialog stays null
    // until then.
    Element(0)->m_OnNext = [&] {
        dialog = eng::SceneObject::Create("SchoolDialog");
        dialog->AddComponent<eng::GuiPanel>()->SetDepth(5000);
        // Laid exactly on the talk button, so a single ray meets both and the panel depth alone
        // decides which one answers.
        addButton(*dialog, "Background")->Owner().SetPosition(talkButton->Owner().Position());
    };
    // In one click the element opens the dialog at depth 5000, then the step moves to element 1
    // and brings the overlay in front of it.
    Step()->OnClick_NextTutoElement();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(Step()->TutoElementIndex(), 1);
    // The hit table has to be rebuilt after depths or widgets change, or the ray would be answered
    // from the earlier layout.
    eng::GuiHitTable::MarkStale();
    EXPECT_EQ(eng::GuiHitTable::Raycast(talkButton->Owner().Position(), ~0u), talkButton)
        << "the talk frame takes the touch, not the dialog opened under the tutorial";
    // A move that the element holds back brings the overlay forward as well.
    Element(1)->m_MoveOn = false;
    // Raises the dialog from 5000 to 9000, so the lift made by the first move may no longer be
    // enough and a new one is needed.
    Element(1)->m_OnNext = [&] { dialog->GetComponent<eng::GuiPanel>()->SetDepth(9000); };
    Step()->NextTutoElement(1);
    EXPECT_EQ(Step()->TutoElementIndex(), 1);
    eng::GuiHitTable::MarkStale();
    EXPECT_EQ(eng::GuiHitTable::Raycast(talkButton->Owner().Position(), ~0u), talkButton);
}

TEST_F(TutorialOverlayTest, AStepThatStartsOverADeeperScreenTakesTheTouchesOverIt) {
    // A battle's result screens stand deeper than the overlay's template when a reward-phase step starts.
    eng::SceneObject* result = eng::SceneObject::Create("ResultScreen");
    result->AddComponent<eng::GuiPanel>()->SetDepth(5000);
    auto* resultBack = eng::SceneObject::Create("Background", result)->AddComponent<eng::GuiSprite>();
    resultBack->SetDimensions(1280, 720);
    resultBack->SetCollider(true);
    // Played after the result screen exists, so the lift has to come from the start of the step;
    // no element has moved yet.
    NTutorialManagerGui::PlayTutorial(20, 1);
    ASSERT_TRUE(Step());
    auto* talkButton = eng::SceneObject::Create("BtnNext", &Step()->Owner())->AddComponent<eng::GuiSprite>();
    talkButton->SetDimensions(200, 200);
    talkButton->SetCollider(true);
    eng::GuiHitTable::MarkStale();
    EXPECT_EQ(eng::GuiHitTable::Raycast(talkButton->Owner().Position(), ~0u), talkButton)
        << "the step's talk takes the touch, not the result screen under it";
}

// A screen that opens a panel of its own a moment after the step began (the tower selection's floor panel)
// leaves the talk frame on top: the step's own moves are not the only lift.
TEST_F(TutorialOverlayTest, APanelTheScreenOpensWhileTheStepStandsStaysBehindTheTalk) {
    NTutorialManagerGui::PlayTutorial(50, 1);
    ASSERT_TRUE(Step());
    auto* talkButton = eng::SceneObject::Create("BtnNext", &Step()->Owner())->AddComponent<eng::GuiSprite>();
    talkButton->SetDimensions(200, 200);
    talkButton->SetCollider(true);
    // Opened after PlayTutorial, so the lift made at the start of the step cannot know about depth
    // 5000.
    eng::SceneObject* panel = eng::SceneObject::Create("FloorPanel");
    panel->AddComponent<eng::GuiPanel>()->SetDepth(5000);
    auto* panelBack = eng::SceneObject::Create("Background", panel)->AddComponent<eng::GuiSprite>();
    panelBack->SetDimensions(1280, 720);
    panelBack->SetCollider(true);
    // No element is moved here: the single frame alone must give the overlay the chance to rise
    // above the new panel.
    eng::testing::RunFrames(1);
    eng::GuiHitTable::MarkStale();
    EXPECT_EQ(eng::GuiHitTable::Raycast(talkButton->Owner().Position(), ~0u), talkButton)
        << "the step's talk takes the touch, not the panel opened after it";
}

TEST_F(TutorialOverlayTest, AStepScreenLiftsItsBottomRowOnlyOnNotchedScreens) {
    // Five percent of the screen height, rounded down to whole units. With a height of 720 this is
    // 36, and an anchor of 10 becomes 46.
    const float lift = std::floor(static_cast<float>(eng::Screen::Height()) * 0.05f);
    for (bool notched : {false, true}) {
        NConfigManager::sm_bIPhoneX = notched;
        // Another step each time, so that a new step screen starts.
        NTutorialManagerGui::PlayTutorial(1, notched ? 2 : 1);
        ASSERT_TRUE(Step());
        // The row is added after the play but before the first frame, because the lift is applied
        // when that frame starts the step screen. A row added later would miss it.
        auto* row = eng::SceneObject::Create("BottomRow", &Step()->Owner())->AddComponent<eng::GuiWidget>();
        row->BottomAnchor().target = eng::Ref<eng::SceneObject>(&Step()->Owner());
        row->BottomAnchor().absolute = 10.0f;
        Step()->m_BottomList.emplace_back(row);
        eng::testing::RunFrames(1);
        EXPECT_EQ(row->BottomAnchor().absolute, notched ? 10.0f + lift : 10.0f) << "notched " << notched;
    }
    // The flag is static and would otherwise make later tests lift their rows too.
    NConfigManager::sm_bIPhoneX = false;
}

TEST_F(TutorialOverlayTest, GoingBackToTheFirstElementEndsTheOneLeft) {
    g_Shape.elements = 2;
    NTutorialManagerGui::PlayTutorial(1, 2);
    ASSERT_TRUE(Step());
    // Forward to element 1 and back again: element 0 has begun twice, once with the step and once
    // on return, while element 1 has begun and ended once.
    Step()->NextTutoElement(1);
    Step()->NextTutoElement(-1);
    EXPECT_EQ(Step()->TutoElementIndex(), 0);
    EXPECT_EQ(Element(1)->m_Ended, 1);
    EXPECT_FALSE(Element(1)->Owner().ActiveSelf());
    EXPECT_EQ(Element(0)->m_Begun, 2);
    // At index 0 a further step back is refused, so the index does not become -1.
    Step()->NextTutoElement(-1);
    EXPECT_EQ(Step()->TutoElementIndex(), 0) << "no move below the first element";
}

TEST_F(TutorialOverlayTest, VoicesLoadAcrossFramesEvenWhenFramesTakeNoTime) {
    g_Shape.elements = 1;
    NTutorialManagerGui::PlayTutorial(1, 2);
    ASSERT_TRUE(Step());
    CountingElement* element = Element(0);
    auto clip = eng::AudioClip::Create("voice", 1.0f, false);
    // The clip needs three frames to load, so the wait can be seen before it is over.
    clip->SetLoadFrames(3);
    element->m_VoiceList = {clip};
    // Lets the step's first frame pass with normal time, before frames stop taking any.
    eng::testing::RunFrames(1);
    const float step = eng::Time::FixedDeltaTime();
    // With zero-length frames, a wait measured in seconds would not advance; loading has to be
    // carried on by the frames themselves.
    eng::Time::SetFixedDeltaTime(0.0f);
    // Begun a second time on purpose: the clip was put in the list after the step had already
    // begun this element.
    element->BeginTutoElement(Step());
    EXPECT_TRUE(element->WaitingForVoices());
    element->OnClick_NextTutoElement();
    EXPECT_EQ(Step()->TutoElementIndex(), 0) << "a touch waits for the voice";
    // Five frames cover the three that the clip needs.
    eng::testing::RunFrames(5);
    // The saved length is put back before the checks, since it is engine-wide.
    eng::Time::SetFixedDeltaTime(step);
    EXPECT_EQ(clip->LoadState(), eng::AudioDataLoadState::Loaded);
    EXPECT_FALSE(element->WaitingForVoices());
}

TEST_F(TutorialOverlayTest, ATouchOnTheTalkFramePressesItEvenUnderTheClickLock) {
    g_Shape = StepShape{3, false, false, {"one"}};
    NTutorialManagerGui::PlayTutorial(1, 2);
    ASSERT_TRUE(Step());
    NTutoTalkFrameGui* frame = Step()->TutoTalkFrameGui();
    ASSERT_TRUE(frame);
    auto* press = frame->Owner().AddComponent<eng::GuiTweenPosition>();
    press->SetDuration(0.1f);
    // Kept off until a touch, so that a running tween seen later comes from the press.
    press->SetEnabled(false);
    frame->m_TwPos = eng::Ref<eng::GuiTweenPosition>(press);
    // Taken before the first press, while the frame stands still; the tween's ends are compared
    // with it below.
    const eng::Vector3 rest = frame->Owner().LocalPosition();
    frame->OnClick_NextTutoElement();
    EXPECT_EQ(Step()->TutoElementIndex(), 1);
    // 0.15 s: longer than the 0.1 s tween, so the press is finished, yet well inside the
    // half-second lock of the first touch.
    eng::testing::RunFrames(3, 0.05f);
    ASSERT_EQ(press->TweenFactor(), 1.0f);
    // Within the lock: the frame is pressed again from its rest position, the tutorial stays.
    frame->OnClick_NextTutoElement();
    EXPECT_EQ(Step() ? Step()->TutoElementIndex() : -1, 1);
    // Factor 0 and an enabled tween show that the press was restarted although the step did not
    // move.
    EXPECT_EQ(press->TweenFactor(), 0.0f);
    EXPECT_TRUE(press->Enabled());
    // The press runs from 5 units left of the rest position. On this second press it must still be
    // measured from the original rest, or the frame would drift with repeated touches.
    EXPECT_FLOAT_EQ(press->From().x, rest.x - 5.0f);
    EXPECT_FLOAT_EQ(press->To().y, rest.y);
}

TEST_F(TutorialOverlayTest, AKeptTalkFrameCountsTheNextElementsPagesFromItsFirst) {
    g_Shape = StepShape{2, false, false, {"one", "two"}};
    NTutorialManagerGui::PlayTutorial(1, 2);
    ASSERT_TRUE(Step());
    NTutoTalkFrameGui* frame = Step()->TutoTalkFrameGui();
    ASSERT_TRUE(frame);
    // Page 0 typed and over: the counter reaches page 1.
    for (int i = 0; i < 3; ++i) {
        // Three times 0.2 s: the first shows "one ", the second ends page 0, and the third already
        // falls into the pause.
        frame->UpdateTalkWord(0.2f);
    }
    EXPECT_EQ(frame->m_TalkIndex, 1);
    // The new element brings its own two pages, so the counter has to go back to page 0. Carrying
    // on from 1 would show "two " first and skip "one ".
    Step()->NextTutoElement(1);
    EXPECT_EQ(Step()->TutoTalkFrameGui(), frame) << "the same talk frame serves the next element";
    // Drops the rest of the old page's pause, so that the times below are counted from the first
    // word.
    frame->m_UpdatePageWaitTime = 0.0f;
    struct Check {
        float at;
        std::string shown;
    };
    // The spec'd pace: a word at 0.2 s, the page over at 0.4 s, then the next page after the pause.
    for (const Check& check : std::vector<Check>{{0.2f, "one "}, {0.2f, "one "}}) {
        frame->UpdateTalkWord(check.at);
        EXPECT_EQ(frame->m_txTalkBalloon->Text(), check.shown);
    }
    EXPECT_EQ(frame->m_TalkIndex, 1) << "page 1 of the new element follows its page 0";
    // The long step uses up the pause between the pages; the word itself still needs its own 0.2 s
    // afterwards.
    frame->UpdateTalkWord(1.0f);
    frame->UpdateTalkWord(0.2f);
    EXPECT_EQ(frame->m_txTalkBalloon->Text(), "two ");
}

TEST_F(TutorialOverlayTest, TheSkipCoversTheCurrentTutorialUpToItsLastIndexWithTheirRubies) {
    NTutorialManagerGui::PlayTutorial(20, 2);
    ASSERT_TRUE(Overlay());
    // Both ends belong to the range. Row 17 lies before the current tutorial and row 50 after the
    // last index, so neither is listed.
    const std::vector<std::uint32_t> range = {20, 25, 35, 37, 40, 43, 45};
    EXPECT_EQ(NPanelSkipTutorialDlg::SkipRange(20, 45), range);
    // As a row's rubies equal its index, the sum is 245; a missing or additional row would change
    // it.
    EXPECT_EQ(NPanelSkipTutorialDlg::SkipRubies(20, 45), 20 + 25 + 35 + 37 + 40 + 43 + 45);
    // A start beyond the end gives an empty range, not a reversed one.
    EXPECT_EQ(NPanelSkipTutorialDlg::SkipRange(50, 45), std::vector<std::uint32_t>{});
}

TEST_F(TutorialOverlayTest, ASkipSendsOneRequestAndEndsTheTutorial) {
    NTutorialManagerGui::PlayTutorial(20, 2);
    ASSERT_TRUE(Overlay());
    auto* dialog = eng::SceneObject::Create("Skip")->AddComponent<NPanelSkipTutorialDlg>();
    // Both clicks come before the queue runs, so the second must be stopped by the dialog itself
    // and not by an answer from the server.
    dialog->OnClick_TutoSkip();
    dialog->OnClick_TutoSkip();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TutorialSkip"), 1u);
    // The whole range travels in a single request, in ascending order.
    EXPECT_NE(LastPosted("TutorialSkip").find("[20,25,35,37,40,43,45]"), std::string::npos)
        << LastPosted("TutorialSkip");
    EXPECT_FALSE(NTutorialManagerGui::IsPlaying());
    // Tutorial 45 is the last of the range, so the skip has been recorded up to its end and not
    // just for tutorial 20.
    EXPECT_TRUE(m_User->IsTutorialClear(45));
}

TEST_F(TutorialOverlayTest, GoingOnMovesOnlyTutorial15FromItsFirstElementAndAlwaysCloses) {
    struct Case {
        int tutorial;
        int element;
        int elementAfter;
    };
    // Tutorial 15 moves from element 0 to 1, but stays when it is already at 1. Tutorial 20 stays
    // at element 0, which shows that the move depends on the tutorial as well.
    const Case cases[] = {{15, 0, 1}, {15, 1, 1}, {20, 0, 0}};
    g_Shape.elements = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tutorial) + " at element " + std::to_string(c.element));
        NTutorialManagerGui::PlayTutorial(c.tutorial, 1);
        ASSERT_TRUE(RunQueue());
        ASSERT_TRUE(Step());
        // The argument is a distance from element 0, so 0 leaves the step where it is.
        Step()->NextTutoElement(c.element);
        // Past the click lock of the move just made.
        eng::testing::RunFrames(12, 0.05f);
        Overlay()->PushTutoSkipDlg();
        ASSERT_TRUE(NPanelSkipTutorialDlg::sm_Instance);
        NPanelSkipTutorialDlg::sm_Instance->OnClick_TutoGo();
        // Half a second of frames, so that the dialog has left the screen before its instance is
        // checked.
        eng::testing::RunFrames(10, 0.05f);
        EXPECT_EQ(Step() ? Step()->TutoElementIndex() : -1, c.elementAfter);
        EXPECT_FALSE(NPanelSkipTutorialDlg::sm_Instance);
        Overlay()->FinishTutorial(true);
        eng::testing::RunFrames(1);
    }
}

TEST_F(TutorialOverlayTest, ALaterStepsClearCarriesTheKeyOfItsTutorialsStart) {
    NTutorialManagerGui::PlayTutorial(1, 1);
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(Starts(), 1u);
    // Takes down the overlay that started the tutorial: whatever the start's answer gave must be
    // kept somewhere that outlives it.
    Overlay()->FinishTutorial(true);
    eng::testing::RunFrames(1);
    // The next screen resumes tutorial 1 at its second step with a new overlay, and clears it there.
    NTutorialManagerGui::PlayTutorial(1, 2);
    ASSERT_TRUE(Overlay());
    // Still one start: resuming at step 2 does not ask for another, so the clear below depends on
    // the first one's key.
    EXPECT_EQ(Starts(), 1u);
    m_Session->StartTask(m_Session->Process_TutorialClear(1));
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(m_User->IsTutorialClear(1)) << LastPosted("TutorialClear");
}

TEST_F(TutorialOverlayTest, AClearIsMarkedAsItGoesOutAndTakenBackWhenRefused) {
    struct Case {
        std::string name;
        int tutorial;
        bool started;
        bool clearedAfter;
        int nextAfter;
    };
    // The order matters: the first case leaves tutorial 1 cleared, so 10 is next. The second fails
    // to clear 10, and 10 has to be next again.
    const std::vector<Case> cases = {
        {"a started tutorial's clear", 1, true, true, 10},
        {"a clear without the start's key", 10, false, false, 10},
    };
    // The unstarted case skips the play, so there is no key for its clear.
    for (const Case& c : cases) {
        if (c.started) {
            NTutorialManagerGui::PlayTutorial(c.tutorial, 1);
            ASSERT_TRUE(RunQueue()) << c.name;
            Overlay()->FinishTutorial(true);
            eng::testing::RunFrames(1);
        }
        m_Session->StartTask(m_Session->Process_TutorialClear(c.tutorial));
        // Checked before the queue runs, so the mark cannot come from the server's answer. It
        // keeps a check made in the meantime from offering the same tutorial again.
        EXPECT_TRUE(m_User->IsTutorialClear(c.tutorial)) << c.name << ": marked as it goes out";
        // For tutorial 10 the next index is above 10 while the request is on its way, and returns
        // to 10 after the refusal.
        EXPECT_GT(m_User->GetNextTutorialIndex(), c.tutorial) << c.name << ": the next check moves on";
        ASSERT_TRUE(RunQueue()) << c.name;
        EXPECT_EQ(m_User->IsTutorialClear(c.tutorial), c.clearedAfter) << c.name << LastPosted("TutorialClear");
        EXPECT_EQ(m_User->GetNextTutorialIndex(), c.nextAfter) << c.name;
    }
}

TEST_F(TutorialOverlayTest, RewardOkWithoutASessionStillEndsTheTutorial) {
    NTutorialManagerGui::PlayTutorial(20, 2);
    ASSERT_TRUE(Overlay());
    Overlay()->PushTutoRewardDlg();
    NTutoRewardDlg* dialog = NTutoRewardDlg::sm_Instance.Get();
    ASSERT_TRUE(dialog);
    // No session, and no scene manager that could make one.
    eng::World::DestroyImmediate(&NManagerBase::sm_BaseInstance->Owner());
    eng::World::DestroyImmediate(&m_Session->Owner());
    // Makes sure that the case really holds; with a session present the OK would take the normal
    // path.
    ASSERT_FALSE(NSession::sm_Session());
    ASSERT_TRUE(Overlay());
    dialog->OnClick_Ok();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(NTutorialManagerGui::IsPlaying()) << "the battle must not stay held";
    EXPECT_FALSE(NTutoRewardDlg::sm_Instance);
    // Without a session there is nothing to send through, so the tutorial ends on the client
    // alone.
    EXPECT_EQ(m_Server->PostCount("TutorialClear"), 0u);
}

TEST_F(TutorialOverlayTest, RewardOkSendsOneClearAndFinishesAtOnce) {
    NTutorialManagerGui::PlayTutorial(20, 1);
    // The start has to be answered first, as the clear sent by the OK needs its key.
    ASSERT_TRUE(RunQueue());
    Overlay()->PushTutoRewardDlg();
    NTutoRewardDlg* dialog = NTutoRewardDlg::sm_Instance.Get();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->m_CurrentTutoRewardBlock) << "the template holds the reward's slot";
    ASSERT_TRUE(dialog->m_CloseAutoDestruct);
    // The closing component is there from the start but must stay off, or the dialog would go
    // before the player has answered.
    EXPECT_FALSE(dialog->m_CloseAutoDestruct->Enabled());
    // With two elements, the second move goes past the last one. This would normally end the
    // tutorial.
    Step()->NextTutoElement(1);
    Step()->NextTutoElement(1);
    EXPECT_TRUE(NTutorialManagerGui::IsPlaying()) << "the open dialog finishes the tutorial, not the step";
    // Two clicks before the queue runs; a single clear must come of them.
    dialog->OnClick_Ok();
    dialog->OnClick_Ok();
    // Checked before the request is answered: the finish does not wait for the server.
    EXPECT_FALSE(NTutorialManagerGui::IsPlaying());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TutorialClear"), 1u);
    EXPECT_TRUE(m_User->IsTutorialClear(20));
}

TEST_F(TutorialOverlayTest, ABattleLessonsEndOpensTheRewardOrSendsTheClear) {
    struct Case {
        std::string name;
        int tutorial;
        bool rewardDialog;
        std::size_t clears;
    };
    // With a reward, the clear waits for the dialog's OK, so none is posted yet. Without one,
    // there is nothing to confirm and the lesson's end sends the clear itself. The posts are
    // counted across both cases, which works because the first adds none.
    const std::vector<Case> cases = {
        {"a row with a reward", 20, true, 0},
        {"a row without one", 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NTutorialManagerGui::PlayTutorial(c.tutorial, 1);
        ASSERT_TRUE(RunQueue());
        NTutoBattleLesson::FinishLesson();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(static_cast<bool>(NTutoRewardDlg::sm_Instance), c.rewardDialog);
        EXPECT_EQ(m_Server->PostCount("TutorialClear"), c.clears);
        EXPECT_EQ(m_User->IsTutorialClear(c.tutorial), c.clears == 1);
        // Closed without its OK, so the first case posts no clear that would spoil the count of
        // the second.
        if (NTutoRewardDlg* dialog = NTutoRewardDlg::sm_Instance.Get()) {
            dialog->OnClick_Close();
            eng::testing::RunFrames(1);
        }
    }
}

TEST_F(TutorialOverlayTest, TheRewardDialogNamesItsTutorialAndShowsTheFirstClearEntryOrHidesItsSlot) {
    // The first entry given by the clear stands for the reward, with its own count.
    NTutoData row;
    row.m_TutoIndex = 1;
    auto reward = std::make_shared<NRewardData>();
    // Appends in call order, which matters here because the first fitting entry is the one shown.
    const auto entry = [&reward](NRewardReposit reposit, NRewardWay way, int count) {
        auto info = std::make_shared<NRewardData::NRewardAmountInfo>();
        info->m_Reposit = reposit;
        info->m_RewardObtain = way;
        info->m_CountMin = info->m_CountMax = count;
        reward->m_Rewards.push_back(info);
    };
    // The 5 gold are first in the list but are not given by the clear, so they are passed over.
    // The 30 rubies are the first that fit, and the 99 gold come too late.
    entry(NRewardReposit::GoldInven, NRewardWay::None, 5);
    entry(NRewardReposit::RubyInven, NRewardWay::TutorialClear, 30);
    entry(NRewardReposit::GoldInven, NRewardWay::TutorialClear, 99);
    row.m_TutoReward = reward;
    NItemData rubies;
    // The item table gets a row for the ruby's wealth index, as the slot's item is made from an
    // item row.
    rubies.m_ItemIndex = NConstants::GetWealthDataIndex(NRewardReposit::RubyInven);
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {rubies}, &NItemData::m_ItemIndex);
    ASSERT_TRUE(NConstants::GetWealthData(NRewardReposit::RubyInven));
    const std::shared_ptr<NItemInstance> shown = NTutoRewardDlg::RewardItem(row);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->ItemIndex(), NConstants::GetWealthDataIndex(NRewardReposit::RubyInven));
    EXPECT_EQ(shown->ItemCount(), 30);

    // A tutorial without a reward is named, and its slot hides.
    auto* dialog = NObjectTemplate::Find(NTutorialManagerGui::kRewardDlgPath)
                       ->Instantiate()
                       ->GetComponent<NTutoRewardDlg>();
    ASSERT_TRUE(dialog && dialog->m_CurrentTutoRewardBlock && dialog->m_CompleteLabel);
    // No reward is set, which is the case that has to hide the slot; the name still has to reach
    // the label.
    auto bare = std::make_shared<NTutoData>();
    bare->m_TutoIndex = 1;
    bare->m_TutoNameNs = "Tuto_Name_0001";
    dialog->SetTutoData(bare);
    // The label and the slot are checked after two frames, once the dialog has started and taken
    // in its data.
    eng::testing::RunFrames(2);
    EXPECT_EQ(dialog->m_CompleteLabel->Text(), "First battle complete!");
    EXPECT_FALSE(dialog->m_CurrentTutoRewardBlock->Owner().ActiveSelf());
}

TEST_F(TutorialOverlayTest, TheRewardSlotShowsOnlyATutorialClearItemOrWealth) {
    NTutoData row;
    // A row whose reward is null gives no item instead of failing.
    EXPECT_FALSE(NTutoRewardDlg::RewardItem(row)) << "no reward";
    auto reward = std::make_shared<NRewardData>();
    auto hero = std::make_shared<NRewardData::NRewardAmountInfo>();
    // The way fits, so the refusal has to come from the kind of reward: a card is neither an item
    // nor wealth.
    hero->m_Reposit = NRewardReposit::CardInven;
    hero->m_RewardObtain = NRewardWay::TutorialClear;
    reward->m_Rewards.push_back(hero);
    row.m_TutoReward = reward;
    EXPECT_FALSE(NTutoRewardDlg::RewardItem(row)) << "a hero card has no item row";
}

}  // namespace

TEST_F(TutorialOverlayTest, TheBackKeyServesTheTutorialsDialogsOrItsOneStepBackAndNothingElse) {
    enum class Open { None, Reward, Skip };
    struct Case {
        std::string name;
        int tutorial;
        int element;
        Open open;
        bool playing;
        int elementAfter;
        std::size_t clears;
    };
    // An open dialog takes the key first: the reward's OK sends one clear and ends the tutorial,
    // the skip dialog's go-on moves tutorial 15 from element 0 to 1. With no dialog, just element
    // 9 of tutorial 45 steps back, to 8. The last two rows change the element and then the
    // tutorial to show that both are needed.
    const std::vector<Case> cases = {
        {"the reward dialog's OK", 20, 0, Open::Reward, false, -1, 1},
        {"the skip dialog's go-on", 15, 0, Open::Skip, true, 1, 0},
        {"the hero choice's question steps back", 45, 9, Open::None, true, 8, 0},
        {"another element of the school tutorial", 45, 8, Open::None, true, 8, 0},
        {"that element of another tutorial", 20, 9, Open::None, true, 9, 0},
    };
    auto* app = eng::SceneObject::Create("NApplication")->AddComponent<NApplication>();
    // Eleven elements make index 9 valid and not the last one, so a wrong move forward would show
    // as 10 instead of ending the step.
    g_Shape.elements = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases may have posted clears, so this case is judged by the difference.
        const std::size_t clearsBefore = m_Server->PostCount("TutorialClear");
        NTutorialManagerGui::PlayTutorial(c.tutorial, 1);
        ASSERT_TRUE(RunQueue());
        ASSERT_TRUE(Step());
        // A single jump from element 0; the distance equals the wanted index.
        Step()->NextTutoElement(c.element);
        ASSERT_EQ(Step()->TutoElementIndex(), c.element);
        if (c.open == Open::Reward) {
            Overlay()->PushTutoRewardDlg();
            ASSERT_TRUE(NTutoRewardDlg::sm_Instance);
        } else if (c.open == Open::Skip) {
            Overlay()->PushTutoSkipDlg();
            ASSERT_TRUE(NPanelSkipTutorialDlg::sm_Instance);
        }
        // Called directly, as the back key's handler, so no key press has to be simulated.
        app->QuestionAppQuit();
        ASSERT_TRUE(RunQueue());
        // A closed dialog fades out first.
        eng::testing::RunFrames(10, 0.05f);
        EXPECT_EQ(NTutorialManagerGui::IsPlaying(), c.playing);
        // -1 stands for no step, which is what the reward case expects after its tutorial has
        // ended.
        EXPECT_EQ(Step() ? Step()->TutoElementIndex() : -1, c.elementAfter);
        EXPECT_FALSE(NPanelSkipTutorialDlg::sm_Instance);
        EXPECT_EQ(m_Server->PostCount("TutorialClear") - clearsBefore, c.clears);
        // The reward case has already ended its overlay; the others still have theirs and would
        // hand it on to the next case.
        if (Overlay()) {
            Overlay()->FinishTutorial(true);
            eng::testing::RunFrames(1);
        }
    }
}
