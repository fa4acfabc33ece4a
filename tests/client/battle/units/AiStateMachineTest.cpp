/*
 * Drives the unit AI by hand and checks what its state changes leave behind. The SetAiState entry
 * actions write the current state and a record kept per state, which UpdateAi and
 * ValidateNavigation then work from. AiStateMachineTest uses the bare units of AiFixture without a
 * navigation mesh, while AiFieldTest bakes a ground and builds full units for walks that stall or
 * go on. Steps measured in time need a frame run first, so that DeltaTime is above 0, and tests
 * that give a unit an animator call InitAi after adding it.
 */
#include "client/battle/NBattleContent.h"
#include "client/battle/units/NNaviBase.h"
#include "client/data/NSkillData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene3d/MeshFilter.h"
#include "engine/testing/MeshShapes.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/client/battle/units/AiFixture.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

namespace {

using aitest::AiFixture;
using PlayerList = NAiBase::PlayerList;

// An AI that counts the frames its move state was dispatched.
class CountingAi : public NAiBase {
    ENG_CLASS(CountingAi, NAiBase)
public:
    int m_MoveFrames = 0;

protected:
    // Takes the place of the walk itself, so a dispatch of the move state shows up as a count and
    // moves nothing. The lock and the checks on fallen units stay those of NAiBase.
    void UpdateAi_Move() override { ++m_MoveFrames; }
};

ENG_OPERATIONS(CountingAi)

class AiStateMachineTest : public AiFixture {};

TEST_F(AiStateMachineTest, EntryActionsSetTheStateAndItsRecord) {
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    NPlayer* foe = Spawn(NTeamFlag::Enemy, {3, 0, 0});
    NAiBase& ai = *unit->m_Ai;
    const eng::Vector3 pos{1.0f, 0.0f, 2.0f};
    const eng::Quaternion rot = eng::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // keepsTargets and moveSignal are expected results: whether the old target list survives the
    // entry, and whether the state's record asks for a walk to its m_TarMovePos.
    struct Case {
        const char* name;
        std::function<void()> enter;
        NAiState state;
        bool keepsTargets;
        bool moveSignal;
    };
    // A plain move and none keep the targets; the other four drop them. Sync and pose raise the
    // move signal just as the moves do, since they too have a point to reach.
    const Case cases[] = {
        {"move", [&] { ai.SetAiState_Move(pos); }, NAiState::AiState_Move, true, true},
        {"attack-move", [&] { ai.SetAiState_AttackMove(pos); }, NAiState::AiState_AttackMove, false, true},
        {"hold", [&] { ai.SetAiState_Hold(); }, NAiState::AiState_Hold, false, false},
        {"sync", [&] { ai.SetAiState_Sync(pos, rot, "bundle/cine/a.prefab"); }, NAiState::AiState_Sync, false,
         true},
        {"pose", [&] { ai.SetAiState_Mecanim(pos, rot, "social_Idx", 7); }, NAiState::AiState_Mecanim, false,
         true},
        {"none", [&] { ai.SetAiState_None(); }, NAiState::AiState_None, true, false},
    };
    for (const Case& c : cases) {
        // A target, an active skill, a next state and a running turn are planted in every round.
        // What an entry clears is then seen to be cleared by it, and not left empty by the round
        // before.
        ai.m_TargetList = PlayerList{eng::Ref<NPlayer>(foe)};
        ai.SetActiveSkillData(Row(500));
        ai.SetAiState_Next(NAiState::AiState_Move);
        ai.m_CalcRot = true;
        c.enter();
        EXPECT_EQ(ai.AiState(), c.state) << c.name;
        EXPECT_EQ(ai.m_ActiveSkillData, nullptr) << c.name;
        EXPECT_EQ(ai.m_TargetList.empty(), !c.keepsTargets) << c.name;
        if (c.state != NAiState::AiState_None) {
            EXPECT_FALSE(ai.m_CalcRot) << c.name;
            // Without an argument, GetAiStateInfo gives the record of the state just entered.
            EXPECT_EQ(ai.GetAiStateInfo()->m_MoveSignal, c.moveSignal) << c.name;
        }
        if (c.moveSignal) {
            EXPECT_EQ(ai.GetAiStateInfo()->m_TarMovePos, pos) << c.name;
        }
    }
    // Planted once more so that the hold has a next state to forget.
    ai.SetAiState_Next(NAiState::AiState_Move);
    ai.SetAiState_Hold();
    EXPECT_EQ(ai.NextAiState(), NAiState::AiState_None) << "the hold forgets the next state";
    // Records outlive their states. The loop went on to none and a hold followed, yet the pose and
    // the sync still have their own paths, although both use m_SyncPath. AiState_Max has no record
    // and gives null.
    EXPECT_EQ(ai.GetAiStateInfo(NAiState::AiState_Mecanim)->m_SyncPath, "social_Idx");
    EXPECT_EQ(ai.GetAiStateInfo(NAiState::AiState_Mecanim)->m_MecanimInt, 7);
    EXPECT_EQ(ai.GetAiStateInfo(NAiState::AiState_Sync)->m_SyncPath, "bundle/cine/a.prefab");
    EXPECT_EQ(ai.GetAiStateInfo(NAiState::AiState_Max), nullptr);
}

TEST_F(AiStateMachineTest, AnAttackKeepsItsTargetsWithoutAListAndATacticalTargetOverridesThem) {
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    NPlayer* foe1 = Spawn(NTeamFlag::Enemy, {3, 0, 0});
    NPlayer* foe2 = Spawn(NTeamFlag::Enemy, {5, 0, 0});
    NAiBase& ai = *unit->m_Ai;
    // The list opens with an empty Ref, which has to be skipped and not taken as the first target.
    ai.SetAiState_Attack(Row(100), PlayerList{eng::Ref<NPlayer>(), eng::Ref<NPlayer>(foe1)});
    EXPECT_EQ(ai.m_TargetList, PlayerList{eng::Ref<NPlayer>(foe1)}) << "empty entries are left out";
    // An empty list means keeping the targets, not clearing them; the skill still changes to 101.
    ai.SetAiState_Attack(Row(101), {});
    EXPECT_EQ(ai.m_TargetList, PlayerList{eng::Ref<NPlayer>(foe1)}) << "no list: the old targets stay";
    EXPECT_EQ(ai.m_ActiveSkillData, Row(101));
    // foe2 is not in the list handed over next, yet it ends up as the sole target: a tactical
    // target replaces the list and is not added to it.
    ai.SetTacticalTarget(foe2);
    ai.SetAiState_Attack(Row(100), PlayerList{eng::Ref<NPlayer>(foe1)});
    EXPECT_EQ(ai.m_TargetList, PlayerList{eng::Ref<NPlayer>(foe2)});
    EXPECT_EQ(ai.AiState(), NAiState::AiState_Attack);
}

TEST_F(AiStateMachineTest, TheAiLockOnlyCountsDownAndADeadTacticalTargetIsDroppedMeanwhile) {
    // Put together by hand because Spawn attaches NBattleBehaviourAi and this test needs the
    // counting AI. m_Player is linked here as the fixture's template does for its own units.
    auto* object = eng::SceneObject::Create("Counting");
    auto* unit = object->AddComponent<NPlayer>();
    auto* ai = object->AddComponent<CountingAi>();
    ai->m_Player = unit;
    NPlayer* foe = Spawn(NTeamFlag::Enemy, {3, 0, 0});
    ai->SetAiState_Move({1, 0, 0});
    ai->SetTacticalTarget(foe);
    // Gives DeltaTime a value. The UpdateAi calls below run with no further frames between them,
    // so the lock shrinks by the same step each time.
    eng::testing::RunFrames(1);
    const float delta = eng::Time::DeltaTime();
    ASSERT_GT(delta, 0.0f);
    // The lock falls from 2.5 steps to 1.5, 0.5 and then below 0, which makes three locked updates
    // before the fourth dispatches. The half step keeps the count away from an exact 0, where
    // rounding would decide.
    ai->SetLockAiTime(2.5f * delta);
    // The foe falls while the lock is running, and the tactical target must be gone from the first
    // locked update on. Dropping it therefore cannot wait until the lock has run out.
    foe->m_PlayerState = NPlayer::NPlayerState::Disable;
    for (int frame = 1; frame <= 3; ++frame) {
        ai->UpdateAi();
        EXPECT_EQ(ai->m_MoveFrames, 0) << frame;
        EXPECT_EQ(ai->TacticalTarget(), nullptr) << frame;
    }
    ai->UpdateAi();
    EXPECT_EQ(ai->m_MoveFrames, 1) << "the fourth frame dispatches";
    // The state is still a move, so it is the unit's own Disable that keeps the count at 1.
    unit->m_PlayerState = NPlayer::NPlayerState::Disable;
    ai->UpdateAi();
    EXPECT_EQ(ai->m_MoveFrames, 1) << "a fallen unit's AI stands still";
}

// The first base attack is drawn over every base skill of the hero, the last one included.
TEST_F(AiStateMachineTest, TheFirstBaseAttackIsDrawnOverEveryBaseSkill) {
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    std::set<int> starts;
    // Indexes 0 and 1 stand for skills 100 and 101. If both are equally likely, 60 draws miss one
    // of them with a chance of about 2 in 2^60, and the fixture's fixed seed makes the draws
    // repeatable.
    for (int draw = 0; draw < 60; ++draw) {
        unit->m_Ai->BuildAi(unit->CardInst());
        starts.insert(unit->m_Ai->m_LastBaseSkillIdx);
    }
    EXPECT_EQ(starts, (std::set<int>{0, 1}));
    // Hero 1002 has no base skill, so there is nothing to draw from and the index has to be 0.
    NPlayer* single = Spawn(NTeamFlag::User, {0, 0, 0}, 1002);
    single->m_Ai->BuildAi(single->CardInst());
    EXPECT_EQ(single->m_Ai->m_LastBaseSkillIdx, 0) << "no base skill";
}

// A unit of base speed 0 has no pace to compare with: its run plays at the slowest ratio.
TEST_F(AiStateMachineTest, TheRunAnimationFollowsTheSpeedWithinItsLimits) {
    struct Case {
        const char* name;
        float baseSpeed;
        float speed;
        float ratio;
    };
    // A base speed of 300 stands for 3 units a second, so 9 / 3 = 3 is cut to 2, 0.1 / 3 = 0.03 is
    // raised to 0.1, and 1.5 / 3 = 0.5 passes unchanged. A base of 0 cannot be divided by and gets
    // the lower limit.
    const Case cases[] = {
        {"tripled by buffs: the upper limit", 300.0f, 9.0f, 2.0f},
        {"slowed: the lower limit", 300.0f, 0.1f, 0.1f},
        {"half pace", 300.0f, 1.5f, 0.5f},
        {"base speed 0", 0.0f, 3.0f, 0.1f},
    };
    for (const Case& c : cases) {
        NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
        auto* animator = unit->Owner().AddComponent<eng::Animator>();
        animator->SetController(NBattleContent::UnitController());
        unit->m_Ai->InitAi();
        // Changed after InitAi and still in force, so NavSpeed takes the base speed from the
        // ability at the time of the call.
        aitest::AiFixture::Abl(unit).m_SpeedBase = c.baseSpeed;
        unit->m_Ai->NavSpeed(c.speed);
        // The ratio goes to two places, the controller's parameter and the animator's playback
        // speed, and both have to agree.
        EXPECT_FLOAT_EQ(animator->GetFloat("speed"), c.ratio) << c.name;
        EXPECT_FLOAT_EQ(animator->Speed(), c.ratio) << c.name;
    }
}

// A 20 x 20 field with a navigation mesh and units from the battle's unit template.
class AiFieldTest : public testsupport::FrameTest {
protected:
    // The order counts: the ground needs its mesh before BuildFromScene can bake it, and the data
    // rows have to exist before MakeUnit builds a unit of card 1001. A failed bake is a fatal
    // failure, so the test body does not run.
    void SetUp() override {
        FrameTest::SetUp();
        NBattleContent::Register();
        eng::SceneObject* ground = eng::SceneObject::Create("Ground");
        ground->SetLayer(NBattleContent::kGroundLayer);
        ground->AddComponent<eng::MeshFilter>()->SetSharedMesh(eng::testing::PlaneMesh(20, 20));
        ASSERT_TRUE(eng::NavMesh::BuildFromScene({"Ground"}));
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        testsupport::SetUnitRows(*data);
    }
    // Layer names are global state and would carry over into later tests.
    void TearDown() override {
        eng::Layers::ResetNames();
        FrameTest::TearDown();
    }
    // Unlike Spawn, this goes through the battle's own template and BuildPlayer, so the unit has
    // the mover (m_Navi) that the walks need. It is placed before it is built.
    static NPlayer* MakeUnit(const eng::Vector3& at) {
        eng::SceneObject* object = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate();
        object->SetPosition(at);
        NPlayer* unit = object->GetComponent<NPlayer>();
        unit->SetTeamFlag(NTeamFlag::User);
        unit->BuildPlayer(std::make_shared<NCardInstance>(1001), false, nullptr, false);
        return unit;
    }
};

// A walk that does not move the unit (its agent held to speed 0) is given up after half a second of
// game time for the state kept for it; a walk that moves is not.
TEST_F(AiFieldTest, AStalledWalkGivesWayToTheNextState) {
    struct Case {
        const char* name;
        NAiState next;
        NAiState expected;
    };
    // Of the states tried, a given-up walk passes on to a move or a hold; an attack does not count
    // as a kept state, and that walk ends in none.
    const Case cases[] = {
        {"on to the next move", NAiState::AiState_Move, NAiState::AiState_Move},
        {"hold", NAiState::AiState_Hold, NAiState::AiState_Hold},
        {"nothing kept", NAiState::AiState_Attack, NAiState::AiState_None},
    };
    // Differs from the first goal (6, 0, 6), so m_TarMovePos tells the second move from the first
    // although both are AiState_Move.
    const eng::Vector3 next{3.0f, 0.0f, 3.0f};
    for (const Case& c : cases) {
        NPlayer* unit = MakeUnit({-4, 0, -4});
        NAiBase& ai = *unit->m_Ai;
        eng::testing::RunFrames(1);
        ai.SetAiState_Move({6, 0, 6});
        ai.SetAiState_Next(c.next);
        ai.SetNextMovePos(next);
        ASSERT_TRUE(ai.NavMove({6, 0, 6})) << c.name;
        // The path has been accepted, but at speed 0 the agent covers no ground, which is the
        // stall under test.
        ai.m_Navi->SetSpeed(0.0f);
        ai.InitAi();
        float elapsed = 0.0f;
        // Ends when the state changes or, where a move follows a move, when the goal does. The cap
        // of 2 s stops the loop if the walk is not given up.
        while (ai.AiState() == NAiState::AiState_Move && ai.GetAiStateInfo()->m_TarMovePos != next &&
               elapsed < 2.0f) {
            eng::testing::RunFrames(1);
            ai.ValidateNavigation();
            elapsed += eng::Time::DeltaTime();
        }
        EXPECT_GT(elapsed, 0.5f) << c.name;
        // Giving up may come up to three frames after the half second, at about 0.55 s with 60
        // frames a second, but not before it.
        EXPECT_LT(elapsed, 0.5f + 3.0f * eng::Time::DeltaTime()) << c.name;
        EXPECT_EQ(ai.AiState(), c.expected) << c.name;
        if (c.expected == NAiState::AiState_Move) {
            EXPECT_EQ(ai.GetAiStateInfo()->m_TarMovePos, next) << c.name;
        }
        // Removed at once because the next case puts its unit on the same spot.
        eng::World::DestroyImmediate(&unit->Owner());
    }

    NPlayer* walker = MakeUnit({-4, 0, -4});
    NAiBase& ai = *walker->m_Ai;
    eng::testing::RunFrames(1);
    ai.SetAiState_Move({6, 0, 6});
    ai.SetAiState_Next(NAiState::AiState_Hold);
    // 60 frames last about 1 s, twice the time after which a stall is given up, and the goal is
    // some 14.1 units away, so the unit is still under way at the end. UpdateAi runs here to carry
    // out the move that the loop above asked for through NavMove.
    for (int frame = 0; frame < 60; ++frame) {
        ai.UpdateAi();
        eng::testing::RunFrames(1);
        ai.ValidateNavigation();
    }
    EXPECT_EQ(ai.AiState(), NAiState::AiState_Move) << "a unit on its way keeps walking";
}

}  // namespace

namespace {

TEST_F(AiStateMachineTest, ControllerSwapsGiveBackTheControllersOfBeforeTheFirstSwap) {
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    auto* animator = unit->Owner().AddComponent<eng::Animator>();
    const std::shared_ptr<const eng::AnimatorController> own = NBattleContent::UnitController();
    animator->SetController(own);
    unit->m_Ai->InitAi();
    // Copies have the same content but addresses of their own, so the pointer checks can tell the
    // three controllers apart.
    auto cutScene = std::make_shared<eng::AnimatorController>(*own);
    auto other = std::make_shared<eng::AnimatorController>(*own);
    unit->m_Ai->SetAnimatorController(cutScene);
    // A swap on top of a swap must not overwrite the controller to go back to; if it did, the
    // recovery would give back cutScene.
    unit->m_Ai->SetAnimatorController(other);
    EXPECT_EQ(animator->Controller(), other);
    unit->m_Ai->RecoverAnimatorController();
    EXPECT_EQ(animator->Controller(), own);
}

}  // namespace

namespace {

TEST_F(AiStateMachineTest, ATurnStepsTowardsItsGoalUntilItArrives) {
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    NAiBase& ai = *unit->m_Ai;
    eng::testing::RunFrames(1);
    const eng::Quaternion goal = eng::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    ai.SetTargetRotation(goal);
    // Without a mover the unit turns 100 degrees a second: 90 degrees take about 0.9 s.
    const int frames = static_cast<int>(0.9f / eng::Time::DeltaTime());
    int steps = 0;
    // At 60 frames a second there are about 54 steps of 1.67 degrees. The turn clears m_CalcRot on
    // arrival; the cap of ten times that count ends the loop if it does not arrive.
    while (ai.m_CalcRot && steps < 10 * frames) {
        ai.UpdateCalcRotation();
        ++steps;
    }
    EXPECT_FALSE(ai.m_CalcRot);
    // A quaternion and its negative are the same rotation, hence the absolute value. A product of
    // 0.999 allows about 5 degrees off the goal.
    EXPECT_GT(std::abs(eng::Quaternion::Dot(unit->Owner().Rotation(), goal)), 0.999f);
    // The lower bound rules out a jump straight to the goal, the upper one a turn that is too
    // slow.
    EXPECT_GT(steps, frames / 2);
    EXPECT_LE(steps, frames + 1);
}

TEST_F(AiStateMachineTest, AWalkIsAskedAgainWhenTheAiIsEnabledAgainAndAFallenUnitLiesDown) {
    NPlayer* unit = Spawn(NTeamFlag::User, {0, 0, 0});
    auto* animator = unit->Owner().AddComponent<eng::Animator>();
    animator->SetController(NBattleContent::UnitController());
    NAiBase& ai = *unit->m_Ai;
    ai.InitAi();
    ai.SetAiState_Move({3, 0, 0});
    // Puts the record in the state of a walk already asked for. Switching the AI off and on has to
    // raise the signal again, or the unit would stay in its move state with no new walk requested.
    ai.GetAiStateInfo()->m_MoveSignal = false;
    ai.SetEnabled(false);
    ai.SetEnabled(true);
    EXPECT_TRUE(ai.GetAiStateInfo()->m_MoveSignal);

    // A fall ends the walk as well as setting the death parameter. Enable has to clear that
    // parameter again, or a revived unit would go on lying down.
    ai.OnAiNotify_PlayerState(NPlayer::NPlayerState::Disable);
    EXPECT_EQ(ai.AiState(), NAiState::AiState_None);
    EXPECT_TRUE(animator->GetBool("death"));
    ai.OnAiNotify_PlayerState(NPlayer::NPlayerState::Enable);
    EXPECT_FALSE(animator->GetBool("death"));
}

}  // namespace
