// The battle skill lessons over a step screen of their own, without the overlay: the count of base skills, the
// wait for the taught skill, the auto-skill option given back, the camera focus and the absent battle screens.
#include "client/base/NConfigManager.h"
#include "client/app/NMainCamera.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/elements/NTutoSkillBattleElements.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/Camera.h"
#include "tests/client/tutorial/ElementSteps.h"
#include "tests/support/FrameTest.h"
#include "tests/support/StandInServerTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

template <class Element>
NTutoStepGui* MakeStep(int elements) {
    return testsupport::MakeElementStep<Element>(elements);
}

// The cast is unchecked: the caller must name the class the step was made with and an index that
// exists in its list.
template <class Element>
Element* ElementOf(NTutoStepGui* step, int index) {
    return static_cast<Element*>(step->m_TutoElementList[static_cast<std::size_t>(index)].Get());
}

// Moves the step on to the element (every element answers true).
void WalkTo(NTutoStepGui* step, int index) {
    // Moves only forward, and leaves a step alone that is already at or past the index. A step
    // stays on its last element when asked to go further, so an index beyond the last one would
    // keep this loop running for good.
    while (step->TutoElementIndex() < index) {
        step->NextTutoElement(1);
    }
}

// Builds a bare unit with the things the lessons tell units apart by: the team flag, and the card
// group held in the card data behind its card instance.
NPlayer* MakeUnit(NTeamFlag team, int cardGroup) {
    auto* unit = eng::SceneObject::Create("Unit")->AddComponent<NPlayer>();
    auto card = std::make_shared<NCardData>();
    card->m_CardGroup = cardGroup;
    unit->SetCardInst(std::make_shared<NCardInstance>(card));
    unit->SetTeamFlag(team);
    return unit;
}

// Fills in only the index and the type. The row is returned by value, so a test keeps it in a
// local variable for as long as it passes its address on.
NSkillData SkillRow(int index, NSkillType type) {
    NSkillData row;
    row.m_SkillIndex = index;
    row.m_SkillType = type;
    return row;
}

// The camera component is wired into the controller by hand, so the controller can be used without
// running a frame first.
NMainCamera* MakeCamera(const eng::Vector3& position) {
    eng::SceneObject* object = eng::SceneObject::Create("MainCamera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<eng::Camera>();
    auto* controller = object->AddComponent<NMainCamera>();
    controller->m_Camera = camera;
    controller->SetCamPos(position);
    return controller;
}

class SkillLessonElementsTest : public testsupport::FrameTest {};

// A battle that writes down its turn queue: the skill row's index, then "run" for each run of the queue.
class SkillQueueBattle : public NGameManager {
    ENG_CLASS(SkillQueueBattle, NGameManager)
public:
    // Overridden without calling the base, so nothing enters a real queue. A null skill is written
    // as -1, which keeps a wrong call visible in the list instead of crashing the test.
    void AddTurnQueue(NPlayer*, const NSkillData* skill) override {
        m_Queued.push_back(std::to_string(skill ? skill->m_SkillIndex : -1));
    }
    // Writes to the same list as AddTurnQueue, so the list also shows whether the queue was run
    // after the skill was added.
    void ProcQueue() override { m_Queued.push_back("run"); }
    std::vector<std::string> m_Queued;
};
ENG_OPERATIONS(SkillQueueBattle)

// A deck-bar widget that writes down the skills touched on it.
class TouchedDeckInfo : public NDeckInfoGui {
    ENG_CLASS(TouchedDeckInfo, NDeckInfoGui)
public:
    void TryUseSkill(const NSkillData* skill) override { m_Touched.push_back(skill ? skill->m_SkillIndex : -1); }
    std::vector<int> m_Touched;
};
ENG_OPERATIONS(TouchedDeckInfo)

TEST_F(SkillLessonElementsTest, TheFocusPullsToTwoShortOfTheUnitAndNoFurtherThanTheMinimumZoom) {
    struct Case {
        float distance;
        float pull;
    };
    for (const Case& c : {Case{14.0f, 2.0f}, Case{11.0f, 1.0f}, Case{10.5f, 1.5f}, Case{10.0f, 0.0f},
                          Case{9.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(NTutoSkillLesson::FocusPull(c.distance, 10.0f), c.pull) << "distance " << c.distance;
    }
    // The camera is at the origin and the unit 14 along z, so the pull of 2 from the first case
    // above moves the camera to z = 2.
    const std::optional<eng::Vector3> moved =
        NTutoSkillLesson::FocusPosition(eng::Vector3(0.0f), eng::Vector3(0.0f, 0.0f, 14.0f), 10.0f);
    // The result is optional and is read on the next line, so the test must stop here if it is
    // empty.
    ASSERT_TRUE(moved);
    EXPECT_FLOAT_EQ(moved->z, 2.0f);
}

TEST_F(SkillLessonElementsTest, AUnitOnTheCameraLeavesTheCameraWhereItIs) {
    // No direction to pull in: the camera must not become NaN, whatever the minimum zoom.
    const eng::Vector3 at(3.0f, 4.0f, 5.0f);
    // The distance is 0 here. A minimum of 10 or 0 could be caught by comparing the distance with
    // it, but 0 is greater than -1, so the last value shows that a zero distance is refused for
    // its own sake.
    for (float zoomMin : {10.0f, 0.0f, -1.0f}) {
        EXPECT_FALSE(NTutoSkillLesson::FocusPosition(at, at, zoomMin).has_value()) << "zoom " << zoomMin;
    }
}

TEST_F(SkillLessonElementsTest, TheAutoSkillOptionGoesBackToWhatTheFirstElementFound) {
    // Both starting values are needed: a lesson that simply switched the option on at its end
    // would pass with true and fail only with false.
    for (bool before : {true, false}) {
        eng::testing::ResetEngine();
        auto* option = eng::SceneObject::Create("Option")->AddComponent<NGameOption>();
        option->SetAutoSkill(before);
        // Making the step begins its first element, which notes the option and switches it off.
        // The option must therefore exist and hold its value before this line.
        NTutoStepGui* step = MakeStep<NTutoEle_SkillBattle1>(7);
        EXPECT_FALSE(option->AutoSkill()) << "the lesson switches auto-skill off";
        WalkTo(step, 6);
        // The step's end reaches the last element object, which never saw the option.
        step->OnFinishTutorial();
        EXPECT_EQ(option->AutoSkill(), before);
    }
}

TEST_F(SkillLessonElementsTest, OnlyTheUsersBaseSkillsCountAndTheCountGoesOnPastTheGoal) {
    NTutoStepGui* step = MakeStep<NTutoEle_SkillBattle1>(7);
    WalkTo(step, 1);
    auto* lesson = ElementOf<NTutoEle_SkillBattle1>(step, 1);
    // A goal of two leaves room to see one base skill counted without the step moving, and the
    // second one moving it.
    lesson->m_BaseSkillUseCount = 2;
    NPlayer* ally = MakeUnit(NTeamFlag::User, 10);
    NPlayer* enemy = MakeUnit(NTeamFlag::Enemy, 20);
    const NSkillData base = SkillRow(1, NSkillType::Base);
    const NSkillData active = SkillRow(2, NSkillType::Use);
    // An enemy's base skill and the user's own active skill each miss one of the two conditions,
    // so the count must still be 0 after both.
    lesson->OnNotify_OnSkill(enemy, &base);
    lesson->OnNotify_OnSkill(ally, &active);
    EXPECT_EQ(lesson->m_UseCount, 0);
    lesson->OnNotify_OnSkill(ally, &base);
    EXPECT_EQ(step->TutoElementIndex(), 1);
    // The second base skill brings the count from 1 to the goal of 2, and the step moves on within
    // this call, with no frame run in between.
    lesson->OnNotify_OnSkill(ally, &base);
    EXPECT_EQ(lesson->m_UseCount, 2);
    EXPECT_EQ(step->TutoElementIndex(), 2);
}

TEST_F(SkillLessonElementsTest, TheWaitingElementMovesOnOnlyAfterTheTaughtSkillWasReported) {
    struct Case {
        const char* name;
        int element;
        int steps;
    };
    // The waiting element is number 5 of the seven in the active lesson and number 2 of the five
    // in the ultimate lesson.
    for (const Case& c : {Case{"active", 5, 7}, Case{"ultimate", 2, 5}}) {
        eng::testing::ResetEngine();
        NTutoStepGui* step = c.steps == 7 ? MakeStep<NTutoEle_SkillBattle1>(7)
                                          : MakeStep<NTutoEle_UltiSkillBattle10>(5);
        WalkTo(step, c.element);
        NTutoElementGui* element = step->GetCurrentTutoElement();
        // The two lesson classes keep the taught card group and skill under different field names,
        // so the element's type decides which pair is filled. The else branch relies on the step
        // having been made from just these two classes.
        if (auto* lesson = dynamic_cast<NTutoEle_SkillBattle1*>(element)) {
            lesson->m_SkillCardGroup = 10;
            lesson->m_SkillId = 7;
        } else {
            auto* ulti = dynamic_cast<NTutoEle_UltiSkillBattle10*>(element);
            ulti->m_BaseSkillCardGroup = 10;
            ulti->m_BaseSkillId = 7;
        }
        NPlayer* unit = MakeUnit(NTeamFlag::User, 10);
        // Same unit, same card group and same type as the taught skill. Only the index differs, 8
        // against 7, so the group alone must not be enough.
        const NSkillData other = SkillRow(8, NSkillType::Use);
        const NSkillData taught = SkillRow(7, NSkillType::Use);
        element->OnNotify_OnSkill(unit, &other);
        // Several frames are run so that an element that moved on by mere waiting would be caught,
        // while one frame is enough once the taught skill is reported.
        eng::testing::RunFrames(3);
        EXPECT_EQ(step->TutoElementIndex(), c.element) << c.name << ": another skill of the group";
        element->OnNotify_OnSkill(unit, &taught);
        eng::testing::RunFrames(1);
        EXPECT_EQ(step->TutoElementIndex(), c.element + 1) << c.name;
    }
}

// Every element of both lessons begins, runs a frame and moves on whether or not the battle's screens exist.
TEST_F(SkillLessonElementsTest, EveryElementGoesOnWithOrWithoutTheBattleScreens) {
    for (bool present : {false, true}) {
        for (int lessonKind = 0; lessonKind < 2; ++lessonKind) {
            eng::testing::ResetEngine();
            NSceneGameRootGui* root = nullptr;
            if (present) {
                eng::SceneObject::Create("Option")->AddComponent<NGameOption>()->SetAutoSkill(true);
                root = eng::SceneObject::Create("Root")->AddComponent<NSceneGameRootGui>();
                MakeCamera(eng::Vector3(1.0f, 2.0f, 3.0f));
                // The battle manager without the taught unit on the field: the focus has nothing to aim at.
                eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
                // The battle's own start sets the options up before any lesson begins.
                eng::testing::RunFrames(1);
                // Set again after that frame, so the lesson finds the option on whatever the start
                // did to it, and the checks for off and then on again mean something.
                NGameOption::sm_Instance->SetAutoSkill(true);
                // The lesson's own focus runs only while the player's skill focus is off.
                NConfigManager::SetSkillFocusCamera(false);
            }
            const int count = lessonKind == 0 ? 7 : 5;
            NTutoStepGui* step = lessonKind == 0 ? MakeStep<NTutoEle_SkillBattle1>(count)
                                                 : MakeStep<NTutoEle_UltiSkillBattle10>(count);
            for (int element = 0; element < count; ++element) {
                SCOPED_TRACE("lesson " + std::to_string(lessonKind) + " element " + std::to_string(element) +
                             (present ? " with screens" : " without screens"));
                eng::testing::RunFrames(1);
                if (present && element == 0) {
                    EXPECT_FALSE(root->m_ShowDeckInfo);
                    EXPECT_FALSE(NGameOption::sm_Instance->AutoSkill());
                }
                step->NextTutoElement(1);
                // The index goes up by one until the last element, where a further move leaves it
                // in place: in the lesson of seven, element 2 leads to 3 and element 6 stays at 6.
                EXPECT_EQ(step->TutoElementIndex(), std::min(element + 1, count - 1));
            }
            step->OnFinishTutorial();
            if (present) {
                EXPECT_TRUE(NGameOption::sm_Instance->AutoSkill()) << "both lessons end with auto-skill on";
            }
        }
    }
}

TEST_F(SkillLessonElementsTest, TheFiringClearsTheCoolDownTouchesTheDeckBarAndQueuesTheSkill) {
    struct Case {
        std::string name;
        bool widget;
        bool row;
    };
    // Only the first case has all that the firing needs. Each of the others takes away one thing,
    // to show that either lack alone stops the whole firing.
    for (const Case& c : {Case{"widget and row", true, true}, Case{"no deck-bar widget", false, true},
                          Case{"no skill row", true, false}}) {
        SCOPED_TRACE(c.name);
        eng::testing::ResetEngine();
        auto* battle = eng::SceneObject::Create("Battle")->AddComponent<SkillQueueBattle>();
        battle->SetEnabled(false);
        NPlayer* unit = MakeUnit(NTeamFlag::User, 10);
        unit->m_SkillInven = eng::Ref<NSkillInven>(unit->Owner().AddComponent<NSkillInven>());
        auto row = std::make_shared<NSkillData>(SkillRow(7, NSkillType::Use));
        auto skill = std::make_shared<NSkillInstance>(row);
        // The cool-down starts on and with non-zero times, so a cleared skill differs from an
        // untouched one in all three values.
        skill->SetCooling(true);
        skill->SetCoolTime(9.0f);
        skill->SetCoolProcTime(4.0f);
        unit->m_SkillInven->SetPotentialSkillInst(skill);
        auto* widget = eng::SceneObject::Create("DeckInfo")->AddComponent<TouchedDeckInfo>();

        // The widget object exists in every case, and only the pointer handed over is null. Its
        // list can therefore still be checked for touches that should not have happened.
        NTutoSkillLesson::FireSkill(unit, c.widget ? widget : nullptr, c.row ? row.get() : nullptr);
        // Firing is all or nothing: without the widget or the row the cool-down keeps its 9 and 4
        // seconds, the deck bar is not touched and the queue stays empty.
        const bool fires = c.widget && c.row;
        EXPECT_EQ(skill->Cooling(), !fires);
        EXPECT_FLOAT_EQ(skill->CoolTime(), fires ? 0.0f : 9.0f);
        EXPECT_FLOAT_EQ(skill->CoolProcTime(), fires ? 0.0f : 4.0f);
        EXPECT_EQ(widget->m_Touched, fires ? std::vector<int>{7} : std::vector<int>{});
        // The order matters here: skill 7 must be queued before the queue is run.
        EXPECT_EQ(battle->m_Queued, fires ? (std::vector<std::string>{"7", "run"}) : std::vector<std::string>{});
    }
}

// Element 4's focus moves the camera only while the player's own skill-focus setting is off.
TEST_F(SkillLessonElementsTest, TheFocusMovesTheCameraOnlyWithTheSkillFocusSettingOff) {
    for (bool settingOn : {false, true}) {
        SCOPED_TRACE(settingOn ? "setting on" : "setting off");
        eng::testing::ResetEngine();
        NConfigManager::SetSkillFocusCamera(settingOn);
        NMainCamera* camera = MakeCamera(eng::Vector3(0.0f));
        camera->SetEnabled(false);
        // With a minimum of 10 and the unit placed 14 away along z, the focus has a pull of 2,
        // which is the z expected at the end.
        camera->m_ZoomDistMin = 10.0f;
        eng::SceneObject::Create("Game")->AddComponent<NGameManager>()->SetEnabled(false);
        NPlayer* unit = MakeUnit(NTeamFlag::User, 10);
        unit->Owner().SetPosition(eng::Vector3(0.0f, 0.0f, 14.0f));
        NTutoStepGui* step = MakeStep<NTutoEle_SkillBattle1>(7);
        WalkTo(step, 4);
        // The unit is given to the element object by hand, and this has to come before the move
        // off element 4, because that move is what triggers the focus.
        ElementOf<NTutoEle_SkillBattle1>(step, 4)->m_TutoPlayer = eng::Ref<NPlayer>(unit);
        // Past the opening lift: the camera chases.
        camera->SetCameraState(NCameraState::CameraState_Chase);
        // Taken just before the move, so the case with the setting on can show that the
        // destination did not change at all.
        const eng::Vector3 before = camera->CamMoveDestPos();
        step->NextTutoElement(1);
        if (settingOn) {
            EXPECT_EQ(camera->CameraState(), NCameraState::CameraState_Chase);
            EXPECT_EQ(camera->CamMoveDestPos(), before);
        } else {
            EXPECT_EQ(camera->CameraState(), NCameraState::CameraState_Focus);
            EXPECT_FLOAT_EQ(camera->CamMoveDestPos().z, 2.0f) << "pulled 2 toward the unit";
        }
    }
}

// The lessons played through the overlay against the stand-in server: what the last element hands over.
class SkillLessonClearTest : public testsupport::StandInServerTest, protected testsupport::ElementPlay {
public:
    // Both lessons are registered under this one path, so each Play must register its own step
    // before the tutorial starts.
    static constexpr const char* kStepPath = "Resources/Test/TutoStepSkillLesson";
    static constexpr int kTutorial = 61;

    // Plays a tutorial whose one step holds `elements` objects of the lesson class.
    template <class Element>
    void Play(int elements) {
        testsupport::RegisterElementStep(kStepPath, elements,
                                         [](eng::SceneObject& o) { return o.AddComponent<Element>(); });
        NTutorialManagerGui::PlayTutorial(kTutorial, 1);
        // The step screen is not there straight after the call above. The queue has to run first,
        // and only then can the step be looked up.
        ASSERT_TRUE(RunQueue());
        ASSERT_TRUE(Step());
    }

protected:
    // The order matters: the request screen supplies the session and the data manager, the
    // tutorial's row goes into that data, and the login uses the session.
    void SetUp() override {
        StandInServerTest::SetUp();
        NDataManager* data = MakeRequestScreen(m_Session);
        ASSERT_TRUE(m_Session);
        testsupport::MakeTutorialPlayer(*data, kTutorial, kStepPath);
        ASSERT_TRUE(LogInWithHeroes(*m_Session, "skill-lesson", {}, NetUserInfo{}));
    }

    NSession* m_Session = nullptr;
};

TEST_F(SkillLessonClearTest, TheLastElementOfEitherLessonSendsTheClear) {
    struct Case {
        std::string name;
        std::function<void(SkillLessonClearTest&)> play;
        // Index of the lesson's last element, one less than the number of elements played: 6 of
        // seven and 4 of five.
        int last;
    };
    const std::vector<Case> cases = {
        {"active skill", [](SkillLessonClearTest& t) { t.Play<NTutoEle_SkillBattle1>(7); }, 6},
        {"ultimate skill", [](SkillLessonClearTest& t) { t.Play<NTutoEle_UltiSkillBattle10>(5); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.play(*this);
        // Jumps to the element before the last and taps from there, so that the last element is
        // reached the way a player reaches it.
        Step()->SetTutoElement(c.last - 1);
        Tap();
        ASSERT_TRUE(RunQueue());
        // Counted only after the last element is reached, so the one extra clear expected below
        // can come from nothing but the tap on that element.
        const std::size_t before = m_Server->PostCount("TutorialClear");
        ASSERT_EQ(Index(), c.last);
        Tap();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("TutorialClear"), before + 1) << "the last element hands the clear over";
        // The overlay may already be gone after the clear. If it is still there it is ended here,
        // so the next lesson does not start on top of this one.
        if (NTutorialManagerGui* overlay = Overlay()) {
            overlay->FinishTutorial(true);
        }
        eng::testing::RunFrames(1);
    }
}

}  // namespace
