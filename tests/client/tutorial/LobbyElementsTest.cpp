// The lobby, school and post tutorial elements over a step of ten elements of one class: what each element
// index points at, presses and waits for with the screens present (stand-ins answering through the links)
// and absent (the content's own links with no screen open).
#include "client/base/NSceneStage.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/content/NContentHooks.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NStageData.h"
#include "client/data/NTutoData.h"
#include "client/net/session/NPopupManager.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NPostInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/post/NPostBoxGui.h"
#include "client/social/post/NPostObjectGui.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoEle_Lobby.h"
#include "client/tutorial/elements/NTutoEle_School.h"
#include "client/tutorial/elements/NTutoLobbyLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/testing/Testing.h"
#include "tests/client/tutorial/ElementSteps.h"
#include "tests/support/StandInServerTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lobby_elements {

using Touch = NTutoLobbyLinks::Touch;
using Target = NTutoLobbyLinks::Target;
using TouchList = std::vector<std::pair<Touch, int>>;

// The step template is registered under this path and the test player is set up with the same
// path, so playing tutorial 35 builds the step made here. The two uses in SetUp must keep the same
// key.
constexpr const char* kStepPath = "Resources/Test/TutoStepLobbyElements";
// Element indices run from 0 to 9. Tests that tap their way forward stop at index 8, because a tap
// on index 9 has no next element to move to and ends the tutorial.
constexpr int kElements = 10;
constexpr int kTutorial = 35;

// Makes each element of the next step screen; set by each test before the play.
std::function<NTutoElementGui*(eng::SceneObject&)> g_MakeElement;

class LobbyElementsTest : public testsupport::StandInServerTest, protected testsupport::ElementPlay {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        // Set again before each test, so a maker left by an earlier test, which may refer to that
        // test's locals, is replaced before a step can be built. A test that sets no maker of its
        // own plays with this class.
        g_MakeElement = [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_Intro35>(); };
        // The registered function calls through g_MakeElement instead of copying it. A test can
        // therefore change the element class or its fields after SetUp, even between the cases of
        // a loop, without registering the template again.
        testsupport::RegisterElementStep(kStepPath, kElements,
                                         [](eng::SceneObject& o) { return g_MakeElement(o); });
        // This call also fills m_Session through its argument, so the session can be checked and
        // used only after it.
        m_Data = MakeRequestScreen(m_Session);
        ASSERT_TRUE(m_Session);
        m_User = testsupport::MakeTutorialPlayer(*m_Data, kTutorial, kStepPath);
        ASSERT_TRUE(LogInWithHeroes(*m_Session, "tutor", {}, NetUserInfo{}));
        // One object answers for every target found through the fake links. Its x of 3 is the
        // value the tests look for: a pointer or highlight at x 3 has been moved onto a screen
        // object, while one at 0 was left where it was made.
        m_Screen = eng::SceneObject::Create("Screen");
        m_Screen->SetPosition({3.0f, 4.0f, 0.0f});
    }
    // The links answer as screens that are open (m_Present) and record the touches.
    void FakeScreens() {
        // Clearing first means that just the five links below answer. The links for finding a
        // post, taking it and listing the hero choice cards stay unset, and a test that needs them
        // sets them after this call.
        NTutoLobbyLinks::Clear();
        NTutoLobbyLinks::sm_Touch = [this](Touch touch, int arg) {
            m_Touches.emplace_back(touch, arg);
            // The menu's scroll spends the preselection, as the menu's own does.
            if (touch == Touch::BattleMenuScroll) {
                m_Mode = NTutoEle_BattleMenu::kModeNone;
            }
            // A touch is reported as done whether or not its target is in m_Present. A test that
            // expects no touches therefore checks the element's own decision not to press, not a
            // refusal by the screen.
            return true;
        };
        // The index argument is ignored, so presence is decided by the kind of target alone.
        NTutoLobbyLinks::sm_Find = [this](Target target, int) {
            return m_Present.count(target) ? m_Screen : nullptr;
        };
        NTutoLobbyLinks::sm_GetBattleMode = [this] { return m_Mode; };
        NTutoLobbyLinks::sm_SetBattleMode = [this](int mode) { m_Mode = mode; };
        NTutoLobbyLinks::sm_PopupState = [this] { return m_PopupState; };
    }
    // Starts the tutorial, lets the queued requests finish and checks that a step is on screen. A
    // failed ASSERT in here returns from this helper alone, so the calling test carries on with
    // its next line.
    void Play() {
        NTutorialManagerGui::PlayTutorial(kTutorial, 1);
        ASSERT_TRUE(RunQueue());
        ASSERT_TRUE(Step());
    }

    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
    eng::SceneObject* m_Screen = nullptr;
    // Targets that count as open. It starts empty, so with the fake links in place no screen is
    // found until a test adds one.
    std::set<Target> m_Present;
    // Touches in the order they were sent, each with its argument. Tests compare the whole list,
    // so an extra or reordered touch fails as surely as a missing one.
    TouchList m_Touches;
    // The battle menu's preselected mode, shared by the get and set links and by the fake scroll,
    // which puts it back to none.
    int m_Mode = NTutoEle_BattleMenu::kModeNone;
    // Empty stands for a school popup that reports no state, which differs from a popup reporting
    // NAchieveState::None.
    std::optional<NAchieveState> m_PopupState;
};

TEST_F(LobbyElementsTest, TheBattleMenuPreselectsTheModeOfItsStageAndPressesItsButton) {
    struct Case {
        NSceneStage stage;
        int mode;
    };
    // Eight stages map to modes 0 to 7. SurvivalDeck has no mode of its own and is the row that
    // runs the branch where nothing is preselected, pressed or highlighted.
    const std::vector<Case> cases = {
        {NSceneStage::SceneStage_InfiniteSelect, 0}, {NSceneStage::SceneStage_Challenge, 1},
        {NSceneStage::SceneStage_Daily, 2},          {NSceneStage::SceneStage_Raid, 3},
        {NSceneStage::SceneStage_RoadTrial, 4},      {NSceneStage::SceneStage_Invade, 5},
        {NSceneStage::SceneStage_Survival, 6},       {NSceneStage::SceneStage_Arena, 7},
        {NSceneStage::SceneStage_SurvivalDeck, NTutoEle_BattleMenu::kModeNone},
    };
    FakeScreens();
    for (const Case& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.stage));
        // The maker holds the case by reference. That works because the step is built during this
        // iteration's Play, while the case is still alive.
        g_MakeElement = [&c](eng::SceneObject& o) {
            auto* element = o.AddComponent<NTutoEle_BattleMenu>();
            element->m_ToSceneStage = c.stage;
            return element;
        };
        // The cases share one fixture, so its state is reset before the play. If the menu targets
        // of the case before were still present, element 1 would find the menu open and move on
        // before the tap under test.
        m_Mode = NTutoEle_BattleMenu::kModeNone;
        m_Present.clear();
        m_Touches.clear();
        Play();
        EXPECT_EQ(m_Mode, c.mode) << name;
        // Element 1 waits for the menu and the tap opens it; the menu then carries it on by itself.
        Step()->SetTutoElement(1);
        // With no menu present, a frame must leave the index at 1. The tap then sends LobbyBattle
        // and nothing else.
        eng::testing::RunFrames(1);
        EXPECT_EQ(Index(), 1) << name;
        Tap();
        EXPECT_EQ(m_Touches, (TouchList{{Touch::LobbyBattle, 0}})) << name;
        // The menu now counts as open, ready and holding its entry, and the mode is emptied so
        // that whatever element 2 presses comes from its own preselection and not from the one
        // element 0 made.
        m_Present = {Target::BattleMenu, Target::BattleMenuReady, Target::BattleMenuEntry};
        m_Mode = NTutoEle_BattleMenu::kModeNone;
        eng::testing::RunFrames(2);
        ASSERT_EQ(Index(), 2) << name;
        eng::SceneObject* highlight = eng::SceneObject::Create("Highlight");
        // The highlight is attached once element 2 is running, and the next frame moves it to the
        // mode's button. It is made at the origin, so x stays 0 when there is no mode to follow.
        Element<NTutoEle_BattleMenu>(2)->m_ModeObj = eng::Ref<eng::SceneObject>(highlight);
        eng::testing::RunFrames(1);
        // Emptied after the frames above so the list covers the tap alone. For the Raid row it
        // must begin with {BattleMenuScroll, 0} and end with {BattleMenuMode, 3}; the number of
        // scrolls in between depends on the frames run, hence the lower bound of two and the
        // checks on the two ends.
        m_Touches.clear();
        Tap();
        if (c.mode == NTutoEle_BattleMenu::kModeNone) {
            EXPECT_TRUE(m_Touches.empty()) << name;
            EXPECT_EQ(highlight->Position().x, 0.0f) << name;
        } else {
            // The preselection is set and scrolled to in every frame of element 2, then the tap presses the mode.
            ASSERT_GE(m_Touches.size(), 2u) << name;
            EXPECT_EQ(m_Touches.front(), (std::pair{Touch::BattleMenuScroll, 0})) << name;
            EXPECT_EQ(m_Touches.back(), (std::pair{Touch::BattleMenuMode, c.mode})) << name;
            EXPECT_EQ(highlight->Position().x, 3.0f) << name;
        }
        // Ends this case's tutorial and gives the end a frame to take effect, so that the next
        // Play starts from a fresh step.
        Overlay()->FinishTutorial(true);
        eng::testing::RunFrames(1);
    }
}

TEST_F(LobbyElementsTest, TheBattleMenuLockGoesAfterItsDelayOfGameTime) {
    FakeScreens();
    g_MakeElement = [](eng::SceneObject& o) {
        auto* element = o.AddComponent<NTutoEle_BattleMenu>();
        // The maker runs once per element, so each of the ten gets a lock of its own under its own
        // object. The test follows the one of element 0, the element that runs after Play.
        element->m_objLock = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Lock", &o));
        return element;
    };
    Play();
    eng::SceneObject* lock = Element<NTutoEle_BattleMenu>(0)->m_objLock.Get();
    ASSERT_TRUE(lock);
    // The checks bracket the delay without fixing its exact value: after 2 x 0.25 = 0.5 s the lock
    // must still show, and after three more frames, at 1.25 s, it must be gone.
    eng::testing::RunFrames(2, 0.25f);
    EXPECT_TRUE(lock->ActiveSelf());
    eng::testing::RunFrames(3, 0.25f);
    EXPECT_FALSE(lock->ActiveSelf());
}

// Every element index of every class, with the content's own links and no lobby, school or post screen:
// nothing is pressed, nothing breaks, and a tap moves on (element 6 of the post element waits for its post).
TEST_F(LobbyElementsTest, WithoutTheirScreensEveryElementSkipsItsTouchesAndMovesOn) {
    // FakeScreens is not called here. The content's real links are under test, and they have to
    // cope with finding no screen.
    NContentHooks::InstallTutorialLobbyElements();
    const std::vector<std::pair<std::string, std::function<NTutoElementGui*(eng::SceneObject&)>>> classes = {
        {"battle menu", [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_BattleMenu>(); }},
        {"lobby school", [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_LobbySchool>(); }},
        {"school 45", [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_School45>(); }},
        {"intro 35", [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_Intro35>(); }},
        {"to school", [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_ToSchool>(); }},
        {"to hero school",
         [](eng::SceneObject& o) {
             auto* element = o.AddComponent<NTutoEle_ToHeroSchool>();
             // These fields hold element numbers, which count from 1, so 2 means index 1. All
             // three actions fall on that one element, which must then get past a missing reward,
             // shortcut and folder with a single tap.
             element->m_AttachRewardEleStep = element->m_AttachShotCutEleStep = element->m_OpenTabStep = 2;
             return element;
         }},
    };
    for (const auto& [name, make] : classes) {
        g_MakeElement = make;
        Play();
        // Stops at index 8 so that each tap has a following element to reach.
        for (int index = 0; index + 1 < kElements; ++index) {
            Step()->SetTutoElement(index);
            // Two frames must leave the index alone: an element without its screen waits for the
            // tap and does not skip ahead by itself.
            eng::testing::RunFrames(2);
            ASSERT_EQ(Index(), index) << name << " element " << index;
            Tap();
            const int expected = name == "to school" && index == 6 ? 6 : index + 1;
            EXPECT_EQ(Index(), expected) << name << " element " << index;
        }
        Overlay()->FinishTutorial(true);
        eng::testing::RunFrames(1);
    }
}

TEST_F(LobbyElementsTest, TheLobbySchoolElementFollowsTheSchoolButtonAndMovesOnOnceTheDialogIsOpen) {
    FakeScreens();
    g_MakeElement = [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_LobbySchool>(); };
    Play();
    // The button is there but the dialog is not, so the pointer goes to the button, at x 3, and
    // the element stays.
    m_Present = {Target::LobbySchoolButton};
    Step()->SetTutoElement(1);
    eng::testing::RunFrames(1);
    EXPECT_EQ(Pointer(1)->Position().x, 3.0f);
    EXPECT_EQ(Index(), 1);
    m_Present.insert(Target::SchoolDlg);
    // The move is polled for because it need not come in the very next frame. This test never
    // taps, so the LobbySchool press comes from the element itself, and comparing the whole list
    // holds it to one press however many frames the wait takes.
    ASSERT_TRUE(RunPaced([] { return Index() == 2; }, 100));
    EXPECT_TRUE(m_Touches == (TouchList{{Touch::LobbySchool, 0}}));
    // Already open when element 1 begins: the pointer hides and the element moves on without a frame.
    Step()->SetTutoElement(0);
    eng::testing::RunFrames(40);
    Step()->SetTutoElement(1);
    // No frame runs between entering the element and this check, so the pointer has to be hidden
    // as the element begins, not in a later update.
    EXPECT_FALSE(Pointer(1)->ActiveSelf());
}

// The finish starts the stage only for the two modes that have a start request; any other mode leaves the
// next scene and the attempt as they were.
TEST_F(LobbyElementsTest, TheLobbySchoolFinishStartsOnlyAnAdventureOrEventStage) {
    // Uses the instance that is already there and makes one only if there is none. The other tests
    // do the same with the inventories and the popup manager.
    NStageInstance* stageInst = NStageInstance::sm_Instance.Get();
    if (!stageInst) {
        stageInst = eng::SceneObject::Create("StageInstance")->AddComponent<NStageInstance>();
    }
    struct Case {
        NGameMode mode;
        bool starts;
    };
    // Adventure and Event run first and the mode that must not start comes last, so its checks
    // also show that nothing of the two earlier starts is left over.
    for (const Case c : {Case{NGameMode::Adventure, true}, Case{NGameMode::Event, true}, Case{NGameMode::DailyDungeon, false}}) {
        const std::string name = std::to_string(static_cast<int>(c.mode));
        NStageData stage;
        // The index must match the element's m_StageIdx below. It stays 901 in the three cases and
        // only the game mode of the row changes, so the mode alone decides the outcome.
        stage.m_StageIndex = 901;
        stage.m_GameMode = c.mode;
        testsupport::SetTableRows(m_Data->m_StageDataLoad, m_Data->m_StageDataMap, {stage},
                                  &NStageData::m_StageIndex);
        // Scene and attempt are put back to known values before the play. A case that starts
        // leaves GameLading's scene and a stage in the attempt, and without this reset the
        // DailyDungeon case would find those in place of the lobby and an empty attempt.
        m_Session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
        stageInst->SetTryGameData(NTryGameData{});
        g_MakeElement = [](eng::SceneObject& o) {
            auto* element = o.AddComponent<NTutoEle_LobbySchool>();
            element->m_StageIdx = 901;
            return element;
        };
        Play();
        // The finish is called directly on the element and its effects are read before the overlay
        // ends the tutorial, so the checks see this one call.
        Element<NTutoEle_LobbySchool>(0)->OnFinishTutorial();
        const NTryGameData& tried = stageInst->TryGameData();
        if (c.starts) {
            EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_GameLoading) << name;
            ASSERT_TRUE(tried.TryStageData()) << name;
            EXPECT_EQ(tried.TryStageData()->m_StageIndex, 901) << name;
        } else {
            EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Lobby) << name;
            EXPECT_FALSE(tried.TryStageData()) << name;
            EXPECT_EQ(tried.m_TryGameState, NTryGameData::NTryGameState::TryGameState_None) << name;
        }
        Overlay()->FinishTutorial(true);
        eng::testing::RunFrames(1);
    }
}

TEST_F(LobbyElementsTest, School45JumpsPastTheRewardOfATaskAlreadyTakenOrAnother) {
    FakeScreens();
    NAchieveInven* achieve = NAchieveInven::sm_Instance.Get();
    if (!achieve) {
        achieve = eng::SceneObject::Create("Achieve")->AddComponent<NAchieveInven>();
    }
    struct Case {
        std::string name;
        std::uint16_t step;
        NAchieveState state;
        int index;
    };
    // The element waits for task 77 at step 2. Only that step in the Complete state stays at index
    // 1; a reward already taken, or step 3 even though it is Complete, goes to index 4, past the
    // reward tap at 2 and the wait for its result at 3.
    const std::vector<Case> cases = {
        {"completed, waiting for its reward", 2, NAchieveState::Complete, 1},
        {"already rewarded", 2, NAchieveState::Rewarded, 4},
        {"another step of the task", 3, NAchieveState::Complete, 4},
    };
    g_MakeElement = [](eng::SceneObject& o) {
        auto* element = o.AddComponent<NTutoEle_School45>();
        element->m_ArchiveIndex = 77;
        element->m_ArchiveStep = 2;
        return element;
    };
    for (const Case& c : cases) {
        AchievementParser::Achievement::Unit unit;
        unit.id = 77;
        unit.step = c.step;
        unit.state = c.state;
        // The task list arrives before the play, so its state is known by the time element 1
        // begins and a single frame is enough to decide the jump.
        achieve->Recv_AchieveList({unit});
        Play();
        Step()->SetTutoElement(1);
        eng::testing::RunFrames(1);
        EXPECT_EQ(Index(), c.index) << c.name;
        Overlay()->FinishTutorial(true);
        eng::testing::RunFrames(1);
    }
}

TEST_F(LobbyElementsTest, School45WaitsForTheRewardResultToOpenAndClose) {
    FakeScreens();
    g_MakeElement = [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_School45>(); };
    Play();
    Step()->SetTutoElement(2);
    // One tap sends two touches, and their order matters: the reward is pressed in the detail
    // before the school is closed.
    Tap();
    EXPECT_EQ(m_Touches, (TouchList{{Touch::SchoolDetailReward, 0}, {Touch::SchoolClose, 0}}));
    ASSERT_EQ(Index(), 3);
    // The result has not opened yet, and its absence must not be taken for a result already
    // closed, so even 40 frames leave the index at 3.
    eng::testing::RunFrames(40);
    EXPECT_EQ(Index(), 3);
    m_Present = {Target::AchieveRewardResult};
    // These frames let the element see the result open. Only after that does its disappearance
    // below count as closed and move the step to index 4.
    eng::testing::RunFrames(2);
    EXPECT_EQ(Index(), 3);
    m_Present.clear();
    ASSERT_TRUE(RunPaced([] { return Index() == 4; }, 100));
}

TEST_F(LobbyElementsTest, Intro35HidesTheLobbyAtItsLastElementAndBringsItBackWithTheAttendance) {
    FakeScreens();
    Play();
    Step()->SetTutoElement(1);
    // Counted before the tap so that the check measures the one request this tap adds, whatever
    // the login and the start of the tutorial have sent.
    const std::size_t clears = m_Server->PostCount("TutorialClear");
    Tap();
    // Argument 0 hides the lobby and the head bar, and the finish below sends 1 to show them
    // again. The clear request goes out on this tap at index 1, although the step in this test has
    // ten elements.
    EXPECT_EQ(m_Touches, (TouchList{{Touch::LobbyShow, 0}, {Touch::HeadUp, 0}}));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TutorialClear"), clears + 1);
    m_Touches.clear();
    Element<NTutoEle_Intro35>(1)->OnFinishTutorial();
    EXPECT_EQ(m_Touches, (TouchList{{Touch::LobbyShow, 1}, {Touch::RegistAttendence, 0}, {Touch::HeadUp, 1}}));
}

TEST_F(LobbyElementsTest, ThePostElementTakesTheHeroChoicePostAndConfirmsTheChoice) {
    FakeScreens();
    NPostInven* posts = NPostInven::sm_Instance.Get();
    if (!posts) {
        posts = eng::SceneObject::Create("Posts")->AddComponent<NPostInven>();
    }
    posts->PostDirty = false;
    eng::SceneObject* take = eng::SceneObject::Create("Take");
    // Placed at x 7 so that a pointer on the post's take button cannot be confused with one on the
    // common screen object at x 3.
    take->SetPosition({7.0f, 0.0f, 0.0f});
    auto* entry = take->AddComponent<NTutoEle_Intro35>();  // any component stands for the post entry
    eng::Component* taken = nullptr;
    // The link returns two things the element uses separately: the entry is what it hands to
    // sm_TakePost, and the object is where it puts its pointer.
    NTutoLobbyLinks::sm_FindChoicePost = [&] { return NTutoLobbyLinks::Post{entry, take}; };
    NTutoLobbyLinks::sm_TakePost = [&](eng::Component* post) {
        taken = post;
        return true;
    };
    g_MakeElement = [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_ToSchool>(); };
    Play();
    // The search link could already name a post, but the element does not use it until
    // PostBoxReady is present. Until then a tap leaves the index at 6.
    Step()->SetTutoElement(6);
    eng::testing::RunFrames(1);
    EXPECT_EQ(Index(), 6) << "the post box is not ready";
    Tap();
    EXPECT_EQ(Index(), 6) << "no post found yet";
    m_Present = {Target::PostBoxReady};
    eng::testing::RunFrames(1);
    EXPECT_EQ(Pointer(6)->Position().x, 7.0f);
    Tap();
    EXPECT_EQ(taken, entry);
    EXPECT_EQ(Index(), 7);
    // Element 9's pointer shows only after 0.3 s of game time; its back touch says no, its next yes.
    Step()->SetTutoElement(9);
    EXPECT_FALSE(Pointer(9)->ActiveSelf());
    // 0.2 s is short of the 0.3 s delay. The second frame brings the total to 0.4 s, and the
    // pointer appears.
    eng::testing::RunFrames(1, 0.2f);
    EXPECT_FALSE(Pointer(9)->ActiveSelf());
    eng::testing::RunFrames(1, 0.2f);
    EXPECT_TRUE(Pointer(9)->ActiveSelf());
    m_Touches.clear();
    // DoPreTutoElement is the back action and answers the message with no. The tap that follows
    // answers yes, which gives the first two touches of the list below in that order.
    Element<NTutoEle_ToSchool>(9)->DoPreTutoElement();
    Tap();
    // The last element's tap ends the tutorial, which closes the post box.
    EXPECT_EQ(m_Touches, (TouchList{{Touch::MessageNo, 0}, {Touch::MessageYes, 0}, {Touch::ClosePostBox, 0}}));
    EXPECT_TRUE(m_User->m_ContinueTuto);
}

TEST_F(LobbyElementsTest, ThePostElementsHeroCopiesFollowTheChoiceCardsAndOnlyShow) {
    FakeScreens();
    constexpr const char* kCopyPath = "Resources/Test/TutoHeroCopy";
    // The template's root carries the card widget that the element looks for on each copy it
    // makes.
    NObjectTemplate::Register(kCopyPath, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NUpdateCardInstInfo>(); });
    // The choice dialog's two cards, as the dialog lays them out.
    std::vector<NUpdateCardInstInfo*> choice;
    // The position follows from the index: card 1001 lies at x 1 and card 1206 at x 206, so the
    // two are told apart and have a clear order from left to right.
    for (int index : {1001, 1206}) {
        auto row = std::make_shared<NCardData>();
        row->m_CardIndex = index;
        eng::SceneObject* object = eng::SceneObject::Create("Choice" + std::to_string(index));
        object->SetPosition({static_cast<float>(index - 1000), 2.0f, 0.0f});
        auto* card = object->AddComponent<NUpdateCardInstInfo>();
        card->SetCard_Inst(std::make_shared<NCardInstance>(std::shared_ptr<const NCardData>(row)));
        choice.push_back(card);
    }
    // The link hands out the same widgets the test keeps, so selecting one further down is what
    // the element sees on its next look.
    NTutoLobbyLinks::sm_HeroChoiceCards = [&] { return choice; };
    g_MakeElement = [](eng::SceneObject& o) {
        auto* element = o.AddComponent<NTutoEle_ToSchool>();
        element->m_HeroCardInfoGuiPrefab = NObjectTemplate::Find("Resources/Test/TutoHeroCopy");
        element->m_Grid =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", &o)->AddComponent<eng::GuiGrid>());
        element->m_ScrollView = eng::Ref<eng::GuiScrollView>(
            eng::SceneObject::Create("Scroll", &o)->AddComponent<eng::GuiScrollView>());
        element->m_SkillInvenGui =
            eng::Ref<NSkillInvenGui>(NSkillInvenGui::AddTo(*eng::SceneObject::Create("Skills", &o)));
        element->m_Player = eng::Ref<NPlayer>(eng::SceneObject::Create("Unit", &o)->AddComponent<NPlayer>());
        element->m_SelectCardInfo = eng::Ref<NUpdateCardInstInfo>(
            eng::SceneObject::Create("Chosen", &o)->AddComponent<NUpdateCardInstInfo>());
        return element;
    };
    Play();
    Step()->SetTutoElement(8);
    auto* element = Element<NTutoEle_ToSchool>(8);
    // No hero is picked when element 8 begins, so the card of the chosen hero starts hidden.
    EXPECT_FALSE(element->m_SelectCardInfo->Owner().ActiveSelf());
    // Two frames, so a copy made anew in each frame would show up as more than two entries in the
    // list.
    eng::testing::RunFrames(2);
    ASSERT_TRUE(element->m_HeroCardList);
    ASSERT_EQ(element->m_HeroCardList->size(), 2u) << "one copy per card, made once";
    for (std::size_t i = 0; i < 2; ++i) {
        NUpdateCardInstInfo* copy = (*element->m_HeroCardList)[i].Get();
        EXPECT_TRUE(copy->IsPostCheck());
        // Copy i shows the data of choice card i. The selection check further down relies on this
        // matching order.
        EXPECT_EQ(copy->Card_Data(), choice[i]->Card_Data());
        EXPECT_EQ(copy->Owner().Parent(), &element->m_Grid->Owner()) << "laid out by the element's own grid";
        EXPECT_FALSE(copy->Selected());
    }
    EXPECT_EQ(m_Touches, (TouchList{{Touch::HideHeroChoiceScroll, 0}})) << "the dialog's own list hides once";
    // The player picks the second hero in the dialog: its copy is marked and its skills and card show.
    const std::vector<std::uint64_t> selection = NCardTroopInven::SelectionCardList();
    const std::size_t requests =
        m_Server->PostCount("PostLotteryTake") + m_Server->PostCount("TutorialClear");
    // The selection is made on the dialog's own card, not on the copy. The element picks it up in
    // the next frame and passes it to the copy at the same position, the unit, the skill list and
    // the chosen card.
    choice[1]->SetSelected(true, false);
    eng::testing::RunFrames(1);
    EXPECT_TRUE((*element->m_HeroCardList)[1]->Selected());
    EXPECT_FALSE((*element->m_HeroCardList)[0]->Selected());
    ASSERT_TRUE(element->m_Player->CardInst());
    EXPECT_EQ(element->m_Player->CardInst()->CardIndex(), 1206u);
    EXPECT_EQ(element->m_SkillInvenGui->Player(), element->m_Player.Get());
    EXPECT_TRUE(element->m_SelectCardInfo->Owner().ActiveSelf());
    EXPECT_EQ(element->m_SelectCardInfo->Card_Data(), choice[1]->Card_Data());
    // Display only: no request, and the collection's selection is untouched.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("PostLotteryTake") + m_Server->PostCount("TutorialClear"), requests);
    EXPECT_EQ(NCardTroopInven::SelectionCardList(), selection);
    // Moving on destroys the copies and presses the dialog's select.
    m_Touches.clear();
    // The references are copied out first because the element empties its own list on the tap. A
    // Ref turns false once its object is destroyed, so these copies can show that the widgets
    // themselves are gone.
    const std::vector<eng::Ref<NUpdateCardInstInfo>> copies = *element->m_HeroCardList;
    Tap();
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Touches, (TouchList{{Touch::HeroChoiceSelect, 0}}));
    EXPECT_TRUE(element->m_HeroCardList->empty());
    EXPECT_FALSE(copies[0] || copies[1]);
}

TEST_F(LobbyElementsTest, APostBoxWithoutAHeroChoicePostAsksOnceToSkip) {
    FakeScreens();
    // The box is ready but no search link is set, so there is no hero-choice post to be found.
    m_Present = {Target::PostBoxReady};
    NPostInven* posts = NPostInven::sm_Instance.Get();
    if (!posts) {
        posts = eng::SceneObject::Create("Posts")->AddComponent<NPostInven>();
    }
    posts->PostDirty = false;
    g_MakeElement = [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_ToSchool>(); };
    Play();
    const std::size_t before = m_Server->PostCount("TutorialSkip");
    Step()->SetTutoElement(6);
    // Several frames run with the post still missing. A skip asked for in each frame would raise
    // the count by more than one.
    eng::testing::RunFrames(5);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TutorialSkip"), before + 1);
    EXPECT_FALSE(NTutorialManagerGui::IsPlaying());
}

TEST_F(LobbyElementsTest, TheSchoolPopupElementsTakeTheRewardFollowTheShortcutAndOpenTheFolder) {
    FakeScreens();
    struct Case {
        std::string name;
        int reward, shortcut, tab;
        std::optional<NAchieveState> state;
        bool entry;
        TouchList touches;
        int index;  // after the tap on element 1 (element number 2)
    };
    // The tap lands on index 1, which is element number 2, so a field of 2 acts there, while 3
    // does not match and 0 turns the action off. With shortcut and reward both at 2, the shortcut
    // is pressed first. In each row the step still goes on to index 2, even with nothing to press.
    const std::vector<Case> cases = {
        {"reward to take", 2, 0, 0, NAchieveState::Complete, true, {{Touch::PopupReward, 0}}, 2},
        {"shortcut then reward", 2, 2, 0, NAchieveState::Complete, true,
         {{Touch::PopupShortCut, 0}, {Touch::PopupReward, 0}}, 2},
        {"the folder", 0, 0, 2, std::nullopt, true, {{Touch::LobbyRtFolder, 1}}, 2},
        {"no popup entry", 2, 2, 0, NAchieveState::Complete, false, {}, 2},
        {"another element number", 3, 3, 3, NAchieveState::Complete, true, {}, 2},
    };
    for (const Case& c : cases) {
        g_MakeElement = [&c](eng::SceneObject& o) {
            auto* element = o.AddComponent<NTutoEle_ToAdvSchool>();
            element->m_AttachRewardEleStep = c.reward;
            element->m_AttachShotCutEleStep = c.shortcut;
            element->m_OpenTabStep = c.tab;
            return element;
        };
        m_PopupState = c.state;
        m_Present.clear();
        if (c.entry) {
            m_Present.insert(Target::SchoolPopupEntry);
        }
        Play();
        Step()->SetTutoElement(1);
        eng::testing::RunFrames(1);
        // Emptied after the first frame so that the comparison covers what the tap sends.
        m_Touches.clear();
        Tap();
        EXPECT_EQ(m_Touches, c.touches) << c.name;
        EXPECT_EQ(Index(), c.index) << c.name;
        Overlay()->FinishTutorial(true);
        eng::testing::RunFrames(1);
    }
}

TEST_F(LobbyElementsTest, ASchoolPopupMissionAlreadyRewardedPassesOnWithoutATouch) {
    FakeScreens();
    g_MakeElement = [](eng::SceneObject& o) {
        auto* element = o.AddComponent<NTutoEle_ToItemSchool>();
        element->m_AttachRewardEleStep = 2;
        return element;
    };
    // Both states mean there is no reward to take. The element moves from index 1 to 2 in one
    // frame without a tap, so the player is not asked to press anything.
    for (const NAchieveState state : {NAchieveState::Rewarded, NAchieveState::None}) {
        m_PopupState = state;
        m_Present = {Target::SchoolPopupEntry};
        m_Touches.clear();
        Play();
        Step()->SetTutoElement(1);
        eng::testing::RunFrames(1);
        EXPECT_EQ(Index(), 2) << static_cast<int>(state);
        EXPECT_TRUE(m_Touches.empty()) << static_cast<int>(state);
        Overlay()->FinishTutorial(true);
        eng::testing::RunFrames(1);
    }
}

// The content's post search over a real post box: the first hero-choice post of the shown, sorted list, and
// none when the box shows none, though a pooled row still holds one it showed before.
TEST_F(LobbyElementsTest, ThePostSearchTakesTheFirstShownHeroChoicePost) {
    constexpr int kChoiceBox = 9200;
    constexpr int kOtherBox = 9201;
    // Two kinds of choice box with different item types. Only AttendChoiceCardLottery counts as a
    // hero choice, so the other row shows that the search goes by the type.
    std::vector<NItemData> items(2);
    items[0].m_ItemIndex = kChoiceBox;
    items[0].m_ItemType = NItemType::AttendChoiceCardLottery;
    items[1].m_ItemIndex = kOtherBox;
    items[1].m_ItemType = NItemType::ChoiceItemLottery;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items, &NItemData::m_ItemIndex);
    NPostInven* store = NPostInven::sm_Instance.Get();
    if (!store) {
        store = eng::SceneObject::Create("Posts")->AddComponent<NPostInven>();
    }
    eng::SceneObject* root = eng::SceneObject::Create("NPostBoxPrefab");
    auto* box = root->AddComponent<NPostBoxGui>();
    box->m_PostGrid = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("PostGrid", root));
    NContentHooks::InstallTutorialLobbyElements();
    // Posts numbered by seq, each a box of that item row; the box lists the newest first.
    const auto fill = [&](const std::vector<std::pair<std::uint64_t, int>>& posts) {
        std::vector<NetPostInfo> list;
        for (const auto& [seq, item] : posts) {
            NetPostInfo post;
            post.postSeq = seq;
            post.postGroup = static_cast<std::uint8_t>(POST_GROUP::LOTTERY);
            post.package = NetRewardData{};
            post.package->RewardReposit = NRewardReposit::ItemInven;
            post.package->RewardIndex = static_cast<std::uint32_t>(item);
            post.package->RewardCount = 1;
            list.push_back(post);
        }
        store->Clear();
        store->OnRecvPostAllRequest_PostInven(list);
        box->UpdateGui();
    };
    // Gives the sequence number of the post found, or 0 when there is none, since the cast of a
    // null entry is null too. The posts are numbered from 1 to keep 0 free for that.
    const auto found = [] {
        const auto* entry = dynamic_cast<NPostObjectGui*>(NTutoLobbyLinks::sm_FindChoicePost().entry);
        return entry ? entry->PostGuid() : 0u;
    };

    // Posts 1 and 3 are hero choices. Newest first gives 3, 2, 1, and putting the choices in front
    // gives 3, 1, 2, so the first shown choice is post 3.
    fill({{1, kChoiceBox}, {2, kOtherBox}, {3, kChoiceBox}});
    EXPECT_EQ(found(), 3u) << "the newest of the two choice posts, listed first";
    ASSERT_EQ(box->Rows().size(), 3u);
    EXPECT_EQ(box->Rows()[0]->PostGuid(), 3u) << "the choice posts are sorted first";

    // The player took the choice posts elsewhere: the box shows one post, its other rows wait hidden.
    fill({{2, kOtherBox}});
    EXPECT_EQ(found(), 0u) << "a hidden row's old post is not in the box";
}

// Element 0 of the post element: an attendance reward due today (either board) comes first and ends the
// tutorial; a hero-choice post being chosen with the post box queued in the lobby goes on at element 8.
TEST_F(LobbyElementsTest, ThePostElementGivesWayToTodaysAttendanceAndResumesAChoiceBeingChosen) {
    using Type = NAttendanceData::NAttendanceType;
    std::vector<NAttendanceData> boards(2);
    boards[0].m_DataIndex = 1;
    boards[0].m_AttendanceType = Type::Default;
    boards[1].m_DataIndex = 2;
    boards[1].m_AttendanceType = Type::Day7Event;
    testsupport::SetTableRows(m_Data->m_AttendanceDataLoad, m_Data->m_AttendanceDataMap, boards,
                              &NAttendanceData::m_DataIndex);
    NPopupManager* popups = NPopupManager::sm_Instance.Get();
    if (!popups) {
        popups = eng::SceneObject::Create("Popups")->AddComponent<NPopupManager>();
    }
    NPostInven* posts = NPostInven::sm_Instance.Get();
    if (!posts) {
        posts = eng::SceneObject::Create("Posts")->AddComponent<NPostInven>();
    }
    struct Case {
        std::string name;
        std::optional<bool> defaultRewarded;  // none: no such board
        std::optional<bool> day7Rewarded;
        bool postBoxQueued;
        bool choosing;
        bool ends;
        // Read only when the tutorial goes on; the rows that end it carry -1.
        int index;
    };
    // One attendance board still due is enough to end the tutorial, even with a choice in
    // progress. With both rewarded, resuming at index 8 needs the queued post box and the choice
    // together; either one alone stays at index 0.
    const std::vector<Case> cases = {
        {"default board due", false, true, true, true, true, -1},
        {"default rewarded, seven-day due", true, false, true, true, true, -1},
        {"seven-day board alone due", std::nullopt, false, false, false, true, -1},
        {"both rewarded, a choice being chosen", true, true, true, true, false, 8},
        {"post box queued, nothing being chosen", true, true, true, false, false, 0},
        {"a choice being chosen, no post box queued", true, true, false, true, false, 0},
    };
    FakeScreens();
    g_MakeElement = [](eng::SceneObject& o) { return o.AddComponent<NTutoEle_ToSchool>(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<NetAttendenceInfo> held;
        // A board without a value is left out of the list, so the third case holds the seven-day
        // board alone and not an unrewarded default one.
        for (const auto& [index, rewarded] : {std::pair{1u, c.defaultRewarded}, std::pair{2u, c.day7Rewarded}}) {
            if (rewarded) {
                NetAttendenceInfo board;
                board.AttendenceIndex = index;
                board.TodayRewarded = *rewarded;
                held.push_back(board);
            }
        }
        m_User->BuildAttendenceInstance(held);
        // The popup manager lives on across the cases, so the entry is removed first. Otherwise
        // the box queued by one case would still be there in a case that wants none. Path and
        // scene must be the same as in the registration below.
        popups->RemovePopInfo("bundle/gui/post/NPostBoxPrefab", NSceneStage::SceneStage_Lobby);
        if (c.postBoxQueued) {
            popups->RegistPopup(std::make_shared<NPopupManager::NPopupInfo>(
                "bundle/gui/post/NPostBoxPrefab", NSceneStage::SceneStage_Lobby, 0.0f));
        }
        // A non-null post instance is what marks a choice as being in progress.
        posts->m_PostInstanace = c.choosing ? std::make_shared<NPostInstance>() : nullptr;
        m_Touches.clear();
        // Play is not used here because it asserts that a step is on screen, which need not hold
        // when element 0 ends the tutorial.
        NTutorialManagerGui::PlayTutorial(kTutorial, 1);
        ASSERT_TRUE(RunQueue());
        eng::testing::RunFrames(2);
        if (c.ends) {
            EXPECT_FALSE(NTutorialManagerGui::IsPlaying()) << "the attendance comes first";
            // The end reaches the step's last element, which closes the post box.
            EXPECT_EQ(m_Touches, (TouchList{{Touch::RegistAttendence, 0}, {Touch::ClosePostBox, 0}}));
            continue;
        }
        EXPECT_EQ(Index(), c.index);
        EXPECT_TRUE(m_Touches.empty());
        Overlay()->FinishTutorial(true);
        eng::testing::RunFrames(1);
    }
    // Clears the choice in progress so that it does not reach a later test through the shared
    // inventory.
    posts->m_PostInstanace = nullptr;
}

// A hero copy template without a card widget makes no copy: nothing piles up under the element's grid.
TEST_F(LobbyElementsTest, AHeroCopyTemplateWithoutACardWidgetLeavesTheGridEmpty) {
    FakeScreens();
    // The template exists and can be instantiated, but its root has no card widget. This is a
    // different case from a template that is not found.
    NObjectTemplate::Register("Resources/Test/TutoHeroCopyBare", "UI", [](eng::SceneObject&) {});
    auto row = std::make_shared<NCardData>();
    row->m_CardIndex = 1001;
    auto* card = eng::SceneObject::Create("Choice")->AddComponent<NUpdateCardInstInfo>();
    card->SetCard_Inst(std::make_shared<NCardInstance>(std::shared_ptr<const NCardData>(row)));
    NTutoLobbyLinks::sm_HeroChoiceCards = [card] { return std::vector<NUpdateCardInstInfo*>{card}; };
    g_MakeElement = [](eng::SceneObject& o) {
        auto* element = o.AddComponent<NTutoEle_ToSchool>();
        element->m_HeroCardInfoGuiPrefab = NObjectTemplate::Find("Resources/Test/TutoHeroCopyBare");
        element->m_Grid =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", &o)->AddComponent<eng::GuiGrid>());
        return element;
    };
    Play();
    // The capture begins after the play, so warnings from starting the tutorial are not counted.
    eng::testing::LogCapture log;
    Step()->SetTutoElement(8);
    eng::testing::RunFrames(5);
    auto* element = Element<NTutoEle_ToSchool>(8);
    EXPECT_EQ(element->m_Grid->Owner().ChildCount(), 0);
    // The list exists although it is empty. Together with a single warning over five frames, this
    // shows that the element does not try the copies again in each frame.
    EXPECT_TRUE(element->m_HeroCardList && element->m_HeroCardList->empty());
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1u) << "said once";
}

}  // namespace lobby_elements
