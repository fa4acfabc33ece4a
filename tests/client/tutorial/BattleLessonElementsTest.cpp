// The battle lesson elements over a synthetic step on a small battlefield: which elements stay without their
// screens, the wait for the hero, the skill events they accept, the camera's chase list at the end, and the
// drag target's release test.
#include "client/app/NMainCamera.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/realtime/input/NSmartPickManager.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/gui/NGuiAttachment.h"
#include "client/model/NCardInstance.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoEle_BasicBattle1.h"
#include "client/tutorial/elements/NTutoEle_Collider.h"
#include "client/tutorial/elements/NTutoEle_UltiSkillTactic.h"
#include "engine/core/World.h"
#include "engine/gui/GuiWidget.h"
#include "tests/client/battle/realtime/input/PickFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using picktest::PickTest;

// Each group belongs to one unit that Sides() builds, so an element that looks a unit up by group
// has a single right answer there. The skill tests use kSkill + 1 as the skill the lesson does not
// teach.
constexpr int kHeroGroup = 11;
constexpr int kMoverGroup = 12;
constexpr int kFoeGroup = 21;
constexpr int kSkill = 3;

// A battle that writes down its turn queue: the unit's name and the skill row's index, -1 for a plain action.
class QueueingBattle : public NGameManager {
    ENG_CLASS(QueueingBattle, NGameManager)
public:
    // The call is written down and not passed to the base class, so no skill runs during the test.
    // A null skill is a legal argument and becomes -1: Hero with row 3 gives "Hero:3", Mover
    // without a skill gives "Mover:-1".
    void AddTurnQueue(NPlayer* unit, const NSkillData* skill) override {
        m_Queued.push_back(unit->Owner().Name() + ":" + std::to_string(skill ? skill->m_SkillIndex : -1));
    }
    // Runs go into the same list as the queued units, so one comparison checks both what was
    // queued and at which point the queue was run.
    void ProcQueue() override { m_Queued.push_back("run"); }
    std::vector<std::string> m_Queued;
};
ENG_OPERATIONS(QueueingBattle)

// A battle picker that writes down the touches it is handed and whether the screen was looked through.
class TapPicker : public NSmartPickManager {
    ENG_CLASS(TapPicker, NSmartPickManager)
public:
    void ProcInputDown(NTouchInfo&, const eng::Vector3& at) override { Note("down", at); }
    void ProcInputUp(NTouchInfo&, const eng::Vector3& at) override { Note("up", at); }
    // IgnoreGui() is read at the moment of the touch. A flag that is set too late, or taken back
    // between down and up, therefore shows as a tap without " through". m_At keeps the point of
    // the latest touch, which after a full tap is that of the up.
    void Note(const char* phase, const eng::Vector3& at) {
        m_Taps.push_back(std::string(phase) + (IgnoreGui() ? " through" : ""));
        m_At = at;
    }
    std::vector<std::string> m_Taps;
    eng::Vector3 m_At{0.0f};
};
ENG_OPERATIONS(TapPicker)

class BattleLessonTest : public PickTest {
protected:
    // Every element of the step is its own object of the class, as the step templates make them.
    template <class T>
    NTutoStepGui* Step(int elements) {
        // Builds a step of the given number of elements, all of class T and all with the same
        // groups and skill. Entering element 0 comes last, when the list is complete, so whatever
        // the opening element does has already happened when Step() returns. Tests that watch the
        // opening must set up their world first.
        eng::SceneObject* root = eng::SceneObject::Create("Step");
        auto* step = root->AddComponent<NTutoStepGui>();
        m_Attach = eng::SceneObject::Create("Marker", root)->AddComponent<NGuiAttachment>();
        for (int i = 0; i < elements; ++i) {
            auto* element = eng::SceneObject::Create("Element" + std::to_string(i), root)->AddComponent<T>();
            element->m_BaseSkillCardGroup = kHeroGroup;
            element->m_BaseSkillId = kSkill;
            element->m_SkillTargetCardGroup = kFoeGroup;
            element->m_PlayerAttach = eng::Ref<NGuiAttachment>(m_Attach);
            // The mover's group is assigned where T has such a field. For a class without it the
            // branch is discarded at compile time, which lets one template build both lessons.
            if constexpr (requires { element->m_MoveSkillCardGroup; }) {
                element->m_MoveSkillCardGroup = kMoverGroup;
            }
            element->Owner().SetActive(false);
            step->m_TutoElementList.emplace_back(element);
        }
        step->SetTutoElement(0);
        return step;
    }
    // Sides with a hero, a mover and a foe of their card groups; the foe may have fallen.
    void Sides(bool foeDead = false) {
        // Call this before entering elements that search the sides. Both managers are disabled and
        // serve as the member lists of their side: hero and mover on the deck, the foe among the
        // enemies. The last argument of Member() marks a fallen unit, and here it varies for the
        // foe alone.
        m_Battle = Battle();
        auto* deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
        auto* enemies = eng::SceneObject::Create("Enemies")->AddComponent<NEnemyManager>();
        deck->SetEnabled(false);
        enemies->SetEnabled(false);
        m_Hero = Member(deck, Grouped(Unit("Hero", NTeamFlag::User, {0.0f, 0.0f, 0.0f}), kHeroGroup), false);
        m_Mover = Member(deck, Grouped(Unit("Mover", NTeamFlag::User, {2.0f, 0.0f, 0.0f}), kMoverGroup), false);
        m_Foe = Member(enemies, Grouped(Unit("Foe", NTeamFlag::Enemy, {6.0f, 0.0f, 0.0f}), kFoeGroup), foeDead);
    }
    // A unit's group is reached through its card and the card's data row, so both are made for it.
    // The same unit is returned, which lets the call nest inside Member().
    static NPlayer* Grouped(NPlayer* unit, int group) {
        auto row = std::make_shared<NCardData>();
        row->m_CardGroup = group;
        auto card = std::make_shared<NCardInstance>();
        card->SetCardData(row);
        unit->SetCardInst(card);
        return unit;
    }
    // The camera component is disabled, and the tests read back what was asked of it, such as the
    // destination, the next state or the chase list, without waiting for a movement.
    NMainCamera* MainCamera() {
        eng::SceneObject* eye = eng::SceneObject::Create("Main");
        eye->SetTag("MainCamera");
        eye->AddComponent<eng::Camera>();
        auto* camera = eye->AddComponent<NMainCamera>();
        camera->SetEnabled(false);
        return camera;
    }
    // Moves on by touches from the first element to the last; the elements it stayed on, in order.
    static std::vector<int> Walk(NTutoStepGui* step, int elements) {
        // An element that keeps the index after a touch is noted and then stepped over, so each
        // stay costs one touch as well. Twelve elements need 11 touches at one element each, and
        // the cap of 16 ends the loop if the index should fail to climb. The walk stops on
        // reaching the last element without touching it, so a stay there is not reported.
        std::vector<int> stayed;
        for (int touch = 0; touch < elements + 4 && step->TutoElementIndex() < elements - 1; ++touch) {
            const int before = step->TutoElementIndex();
            step->NextTutoElement(1);
            if (step->TutoElementIndex() == before) {
                stayed.push_back(before);
                // Stand in for the button being found again: the next touch goes past it.
                step->SetTutoElement(before + 1);
            }
        }
        return stayed;
    }

    // Every Step() call replaces this with the marker of the new step. With two steps alive it
    // refers to the one built last.
    NGuiAttachment* m_Attach = nullptr;
    NPlayer* m_Mover = nullptr;
};

TEST_F(BattleLessonTest, EveryElementRunsWithOrWithoutItsScreensAndOnlyTheActionPressesStay) {
    struct Case {
        std::string name;
        bool battle;
        bool camera;
        std::vector<int> basicStays;
        std::vector<int> ultiStays;
    };
    // No tactical panel exists in either world, so the action buttons are never found. The second world
    // adds its sides and camera to the first.
    const std::vector<Case> cases = {
        {"no battle, no screens", false, false, {4, 7}, {3}},
        {"sides and camera, no tactical screen", true, true, {4, 7}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.battle) {
            Sides();
        }
        if (c.camera) {
            MainCamera();
        }
        // The element count goes to Step() and to Walk() and must be the same in both, because
        // Walk() takes its end from its own argument and not from the step's list.
        EXPECT_EQ(Walk(Step<NTutoEle_BasicBattle1>(12), 12), c.basicStays);
        EXPECT_EQ(Walk(Step<NTutoEle_UltiSkillTactic>(8), 8), c.ultiStays);
    }
}

TEST_F(BattleLessonTest, TheOpeningClearsTheExplosionsUnderTheSpawnRootAndLiftsTheCamera) {
    auto* cine = eng::SceneObject::Create("Cine")->AddComponent<NCineConfig>();
    cine->m_SpawnRoot = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Spawn"));
    eng::SceneObject* blast = eng::SceneObject::Create("Blast", cine->m_SpawnRoot.Get());
    blast->AddComponent<NExplosion>();
    eng::SceneObject* other = eng::SceneObject::Create("Other", cine->m_SpawnRoot.Get());
    NMainCamera* camera = MainCamera();
    // The start height of 9 differs from the expected 5, so the check tells a height that was set
    // from one that was kept. x 1 and z 2 must come through unchanged. The camera has to stand
    // here before Step() runs the opening.
    camera->SetCamPos({1.0f, 9.0f, 2.0f});
    // The objects are watched through eng::Ref because a Ref tests false once its object is gone,
    // while the raw pointers blast and other would dangle.
    const eng::Ref<eng::SceneObject> blastHeld(blast);
    const eng::Ref<eng::SceneObject> otherHeld(other);
    Step<NTutoEle_UltiSkillTactic>(8);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(blastHeld) << "the explosion went";
    EXPECT_TRUE(otherHeld) << "other effects stay";
    EXPECT_TRUE(cine->m_SpawnRoot);
    EXPECT_EQ(camera->CamMoveDestPos(), eng::Vector3(1.0f, 5.0f, 2.0f)) << "height 5 over where it stood";
    EXPECT_EQ(camera->NextCameraState(), NCameraState::CameraState_Chase);
}

TEST_F(BattleLessonTest, TheTargetMarkerFindsAGroupThatOnlyTheEnemiesHave) {
    Sides();
    NTutoStepGui* step = Step<NTutoEle_BasicBattle1>(12);
    // Group 21 exists on the enemy side alone, so a search that stopped at the deck would leave
    // the marker without the foe. Element 6 then moves the same marker on to the mover.
    step->SetTutoElement(5);
    EXPECT_EQ(m_Attach->m_AttachObj.Get(), &m_Foe->Owner());
    step->SetTutoElement(6);
    EXPECT_EQ(m_Attach->m_AttachObj.Get(), &m_Mover->Owner()) << "the mover is marked for its order";
}

TEST_F(BattleLessonTest, TheWaitEndsInTheFirstFrameTheHeroIsDoneAndOnlyTheTaughtSkillChangesTheWatchedUnit) {
    Sides();
    // Busy units: one of another group, and one of the hero's group that is not on the deck side.
    m_Mover->m_Ai->SkillReserveInfoList().emplace_back();
    // The twin carries the hero's group but is not handed to Member(), so it belongs to neither
    // side. Its reserved skill is never cleared: a wait that took it for the hero would not end.
    NPlayer* twin = Grouped(Unit("Twin", NTeamFlag::User, {4.0f, 0.0f, 0.0f}), kHeroGroup);
    twin->m_Ai->SkillReserveInfoList().emplace_back();
    NSkillData taught;
    taught.m_SkillIndex = kSkill;
    NSkillData other;
    other.m_SkillIndex = kSkill + 1;
    struct Lesson {
        std::string name;
        NTutoStepGui* step;
        int wait;
    };
    const std::vector<Lesson> lessons = {
        {"first battle", Step<NTutoEle_BasicBattle1>(12), 10},
        {"ultimate skill", Step<NTutoEle_UltiSkillTactic>(8), 6},
    };
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(lesson.name);
        // The reservation is added before the wait is entered, so the wait begins with a busy
        // hero. It is added again for each lesson because the pass before cleared the list.
        m_Hero->m_Ai->SkillReserveInfoList().emplace_back();
        lesson.step->SetTutoElement(lesson.wait);
        eng::testing::RunFrames(2);
        EXPECT_EQ(lesson.step->TutoElementIndex(), lesson.wait) << "a skill is still reserved";

        NTutoElementGui* element = lesson.step->GetCurrentTutoElement();
        // Neither event may change the watched unit. The first has the taught skill but comes from
        // group 12, the second comes from group 11 but with skill 4 in place of 3. Had either
        // counted, the wait would now follow a unit that is still busy and would not end when the
        // hero's list is cleared.
        element->OnNotify_OnSkill(m_Mover, &taught);
        element->OnNotify_OnSkill(twin, &other);
        m_Hero->m_Ai->SkillReserveInfoList().clear();
        eng::testing::RunFrames(1);
        EXPECT_EQ(lesson.step->TutoElementIndex(), lesson.wait + 1)
            << "the hero stayed the watched unit and is done";

        // The hero is idle by now, so the event has to arrive before the next frame, which would
        // otherwise end the wait. With group and skill both matching, the busy twin takes the
        // hero's place and the step stays where it is.
        lesson.step->SetTutoElement(lesson.wait);
        lesson.step->GetCurrentTutoElement()->OnNotify_OnSkill(twin, &taught);
        eng::testing::RunFrames(1);
        EXPECT_EQ(lesson.step->TutoElementIndex(), lesson.wait) << "the taught skill's user is watched now";
    }
}

TEST_F(BattleLessonTest, TheEndChasesOnlyTheLivingUnitsEvenWithoutTheWait) {
    Sides(/*foeDead=*/true);
    NMainCamera* camera = MainCamera();
    // Both steps are built before the loop body runs, so the cleared list also loses anything
    // their openings may have put there. The end is called on element 0, which means no wait has
    // been entered when the chase list is made.
    for (NTutoStepGui* step : {Step<NTutoEle_BasicBattle1>(12), Step<NTutoEle_UltiSkillTactic>(8)}) {
        camera->SetChaseList({});
        step->GetCurrentTutoElement()->OnFinishTutorial();
        // The size is asserted first because the next lines index the list. Expected are the two
        // deck units in the order they joined; the fallen foe is left out.
        ASSERT_EQ(camera->ChaseList().size(), 2u);
        EXPECT_EQ(camera->ChaseList()[0].Get(), &m_Hero->Owner());
        EXPECT_EQ(camera->ChaseList()[1].Get(), &m_Mover->Owner());
    }
}

TEST_F(BattleLessonTest, TheLessonsFireTheTaughtSkillThroughTheTurnQueue) {
    Sides();
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    NSkillData row;
    // The row carries the index the elements hold as m_BaseSkillId. The recorder prints the index
    // of the row it is given, so "Hero:3" proves that a real row reached the queue.
    row.m_SkillIndex = kSkill;
    testsupport::SetTableRows(data->m_SkillDataLoad, data->m_SkillDataMap, std::vector<NSkillData>{row},
                              &NSkillData::m_SkillIndex);
    auto* battle = eng::SceneObject::Create("Queue")->AddComponent<QueueingBattle>();
    battle->SetEnabled(false);

    NTutoStepGui* basic = Step<NTutoEle_BasicBattle1>(12);
    // Jumping straight to element 9 keeps the touches of earlier elements out of the record. The
    // one touch queues the hero's skill and runs it, then queues the mover's plain action and runs
    // that, four entries in all.
    basic->SetTutoElement(9);
    basic->NextTutoElement(1);
    EXPECT_EQ(battle->m_Queued, (std::vector<std::string>{"Hero:3", "run", "Mover:-1", "run"}));

    // Both lessons write to the same recorder, so it is emptied before the second one starts.
    battle->m_Queued.clear();
    NTutoStepGui* ulti = Step<NTutoEle_UltiSkillTactic>(8);
    ulti->SetTutoElement(5);
    ulti->NextTutoElement(1);
    EXPECT_EQ(battle->m_Queued, (std::vector<std::string>{"Hero:3", "run"}));
}

TEST_F(BattleLessonTest, TheFirstElementStopsAutomaticSkillsAndTheLastGivesThemBackOnlyUnderAnOverlay) {
    struct Case {
        std::string name;
        bool overlay;
        bool autoAtEnd;
    };
    const std::vector<Case> cases = {
        {"the overlay plays", true, true},
        {"no overlay", false, false},
    };
    auto* option = eng::SceneObject::Create("Option")->AddComponent<NGameOption>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NTutorialManagerGui* overlay =
            c.overlay ? eng::SceneObject::Create("Overlay")->AddComponent<NTutorialManagerGui>() : nullptr;
        // Both options start at the opposite of what is expected to change: automatic skills on,
        // so that the opening's switch-off shows, and acceleration off, so that the end's
        // switch-on shows.
        option->SetAutoSkill(true);
        option->SetAcceleration(false);
        NTutoStepGui* step = Step<NTutoEle_BasicBattle1>(12);
        EXPECT_FALSE(option->AutoSkill());
        step->SetTutoElement(11);
        // The last element agrees to move on in both cases. Whether the options come back depends
        // on the overlay alone.
        EXPECT_TRUE(step->GetCurrentTutoElement()->DoNextTutoElement());
        EXPECT_EQ(option->AutoSkill(), c.autoAtEnd);
        EXPECT_EQ(option->Acceleration(), c.autoAtEnd);
        // The overlay is removed at once, so that the following case really runs without one.
        if (overlay) {
            eng::World::DestroyImmediate(&overlay->Owner());
        }
    }
}

TEST_F(BattleLessonTest, TheMoveTapGoesThroughThePickerAtTheNextPointersPoint) {
    m_Camera->Owner().SetTag("MainCamera");
    auto* picker = BattlePicker<TapPicker>();
    eng::testing::RunFrames(1);
    NTutoStepGui* step = Step<NTutoEle_BasicBattle1>(12);
    // The pointer is given to element 8 alone, since each element has a field of its own for it.
    // The first pass leaves it empty and expects no touch at all.
    auto* tapper = step->m_TutoElementList[8].Get();

    step->SetTutoElement(8);
    step->NextTutoElement(1);
    EXPECT_TRUE(picker->m_Taps.empty()) << "no next pointer, no tap";

    eng::SceneObject* pointer = eng::SceneObject::Create("Pointer");
    pointer->SetLocalPosition({3.0f, 0.0f, 1.0f});
    tapper->m_BtnNextObj = eng::Ref<eng::SceneObject>(pointer);
    // The touch before may have left element 8, so it is entered again. This time the picker must
    // get a down and an up at the pointer's world position turned into a screen point, and the
    // step goes on to 9.
    step->SetTutoElement(8);
    step->NextTutoElement(1);
    EXPECT_EQ(picker->m_Taps, (std::vector<std::string>{"down through", "up through"}));
    EXPECT_NEAR(picker->m_At.x, Screen({3.0f, 0.0f, 1.0f}).x, 1e-3f);
    EXPECT_NEAR(picker->m_At.y, Screen({3.0f, 0.0f, 1.0f}).y, 1e-3f);
    EXPECT_FALSE(picker->IgnoreGui()) << "the screen is in the way again after the tap";
    EXPECT_EQ(step->TutoElementIndex(), 9);
}

class DragTargetTest : public BattleLessonTest {
protected:
    // Puts the step on element 1 and ties the dragged object to that same element, whose step a
    // good release moves on. The target is a widget with its own box on the same object, and the
    // picker holds the unit in hand.
    void SetUp() override {
        BattleLessonTest::SetUp();
        m_Step = Step<NTutoEle_BasicBattle1>(12);
        m_Step->SetTutoElement(1);
        eng::SceneObject* dragged = eng::SceneObject::Create("Dragged");
        dragged->AddComponent<eng::BoxCollider>();
        m_DragAttach = dragged->AddComponent<NGuiAttachment>();
        m_Drag = dragged->AddComponent<NTutoEle_Collider>();
        m_Drag->m_TutoElementGui = m_Step->m_TutoElementList[1];
        eng::SceneObject* area = eng::SceneObject::Create("Area");
        area->SetPosition({3.0f, 0.0f, 0.0f});
        // The quarter turn swaps the box's x and y sizes, so it spans x 2 to 4 and not 2.5 to 3.5.
        // At x 1.5 the dragged box ends at 2.0 and touches; at 1.4 it ends at 1.9 and misses. An
        // overlap test that ignored the rotation would fail the touching case.
        area->SetRotation(eng::Quaternion::Euler(0.0f, 0.0f, 90.0f));
        area->AddComponent<eng::BoxCollider>()->SetSize({1.0f, 2.0f, 1.0f});
        m_Drag->m_IntersectGui = eng::Ref<eng::GuiWidget>(area->AddComponent<eng::GuiWidget>());
        m_Picker = BattlePicker<NSmartPickManager>();
        Sides();
    }
    NTutoStepGui* m_Step = nullptr;
    NTutoEle_Collider* m_Drag = nullptr;
    NGuiAttachment* m_DragAttach = nullptr;
    NSmartPickManager* m_Picker = nullptr;
};

TEST_F(DragTargetTest, AReleaseOverTheTargetWithAUnitInHandMovesTheStepOn) {
    struct Case {
        std::string name;
        float x;
        bool pressed;
        bool unitInHand;
        bool movesOn;
    };
    // The area, turned a quarter about z, reaches 1 to the sides of x 3 (half as far unturned): the
    // dragged unit box's face touches it from x 1.5.
    const std::vector<Case> cases = {
        {"over the target", 3.0f, true, true, true},
        {"faces touching", 1.5f, true, true, true},
        {"outside the target", 1.4f, true, true, false},
        {"no unit in hand", 3.0f, true, false, false},
        {"released without a press", 3.0f, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A passing case leaves the step on 2, so every case goes back to 1 and also clears the
        // click lock and the press. Without that, the case released without a press could inherit
        // one from the case before.
        m_Step->SetTutoElement(1);
        m_Step->m_ClickLockTime = 0.0f;
        m_Drag->m_Input = false;
        m_Drag->Owner().SetPosition({c.x, 0.0f, 0.0f});
        m_Picker->m_TouchDownPlayer = c.unitInHand ? eng::Ref<NPlayer>(m_Hero) : eng::Ref<NPlayer>();
        if (c.pressed) {
            m_Drag->OnPress(true);
            EXPECT_FALSE(m_DragAttach->Enabled()) << "the marker stops following while held";
            // A drag with a unit in hand leaves the marker switched off. With an empty hand the
            // drag gives it back at once, before the release.
            m_Drag->OnDrag({1.0f, 0.0f});
            EXPECT_EQ(m_DragAttach->Enabled(), !c.unitInHand);
        }
        m_Drag->OnPress(false);
        EXPECT_EQ(m_Step->TutoElementIndex(), c.movesOn ? 2 : 1);
        EXPECT_TRUE(m_DragAttach->Enabled()) << "every release gives the marker back";
    }
}

}  // namespace
