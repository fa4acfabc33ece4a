/*
 * Puts units and bare movers on a field and checks where they end up: brought back after a fall,
 * grounded or in the air, refused a destination, or carried along by root motion. The fixture sets
 * up a running battle with a manager and spawn spots for each side, and a fallen unit returns to
 * the spot where its side fights. Tests whose rows need different scenes call SetUp and TearDown
 * inside their loop. A position set by NavPosition is checked only after a frame, because the fall
 * is noticed on frames and not within the call.
 */
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NSmartPickManager.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NMotionSync.h"
#include "client/battle/units/NNaviBase.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/units/UnitFieldFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using unitfield::UnitFieldTest;

// A field in the fight of its first wave: the player's side fights at (0, 0, -4), the enemies at (0, 0, 4).
class UnitNavigationTest : public UnitFieldTest {
protected:
    void SetUp() override {
        UnitFieldTest::SetUp();
        m_Battle = eng::SceneObject::Create("NGameManager")->AddComponent<NGameManager>();
        m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
        m_Battle->m_ShowStageProb = true;
        auto* deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
        auto* enemies = eng::SceneObject::Create("Enemies")->AddComponent<NEnemyManager>();
        // The player's side gets two spots and is expected back at the second, z = -4, so choosing
        // the first one would show at z = -14.
        for (float z : {-14.0f, -4.0f}) {
            deck->m_SpawnSpotList.emplace_back(Spot({0.0f, 0.0f, z}));
        }
        enemies->m_SpawnSpotList.emplace_back(Spot({0.0f, 0.0f, 4.0f}));
    }
    static eng::SceneObject* Spot(const eng::Vector3& at) {
        eng::SceneObject* spot = eng::SceneObject::Create("Spot");
        spot->SetPosition(at);
        return spot;
    }

    NGameManager* m_Battle = nullptr;
};

TEST_F(UnitNavigationTest, AUnitFallenThroughTheFieldComesBackWhereItsSideFights) {
    struct Case {
        NTeamFlag team;
        float depth;
        eng::Vector3 expected;
    };
    // The limit lies 50 below the unit's spot. The spots are at y = 0, so -51 counts as fallen,
    // while the -49 used after the loop does not.
    const Case cases[] = {
        {NTeamFlag::User, -51.0f, {0.0f, 0.0f, -4.0f}},
        {NTeamFlag::Enemy, -51.0f, {0.0f, 0.0f, 4.0f}},
    };
    for (const Case& c : cases) {
        NPlayer* unit = MakeUnit({6, 0, 6}, c.team);
        eng::testing::RunFrames(1);
        unit->m_Ai->m_Navi->NavPosition({6.0f, c.depth, 6.0f});
        eng::testing::RunFrames(1);
        EXPECT_EQ(unit->Owner().Position(), c.expected) << eng::EnumName(c.team);
    }
    NPlayer* unit = MakeUnit({6, 0, 6});
    eng::testing::RunFrames(1);
    unit->m_Ai->m_Navi->NavPosition({6.0f, -49.0f, 6.0f});
    eng::testing::RunFrames(1);
    EXPECT_NEAR(unit->Owner().Position().x, 6.0f, 1e-4f) << "50 below its spot it has not fallen yet";
}

TEST_F(UnitNavigationTest, TheMoverAnswersForItsMissingParts) {
    NPlayer* unit = MakeUnit({0, 0, 0});
    eng::testing::RunFrames(1);
    NNaviBase& navi = *unit->m_Ai->m_Navi;
    navi.SetCollider(true);
    EXPECT_EQ(navi.m_NavMeshAgent->ObstacleAvoidance(), eng::ObstacleAvoidanceType::NoObstacleAvoidance);
    navi.NavPosition({8.0f, 6.0f, 8.0f});
    eng::testing::RunFrames(1);
    EXPECT_FALSE(navi.IsGrounded()) << "falling, and no touch control to look for ground";

    // This point lies outside the navigation mesh. The destination is refused, but the agent has
    // to stay enabled.
    navi.NavPosition({60.0f, 0.0f, 60.0f});
    eng::testing::RunFrames(1);
    EXPECT_FALSE(navi.SetDestination({1.0f, 0.0f, 1.0f})) << "off the mesh";
    EXPECT_TRUE(navi.m_NavMeshAgent->Enabled());

    // A mover without agent or controller.
    auto* bare = eng::SceneObject::Create("Bare")->AddComponent<NNaviBase>();
    auto* agent = bare->Owner().AddComponent<eng::NavMeshAgent>();
    // The mover works through this field, so resetting it later takes the agent away although the
    // component stays on the object.
    bare->m_NavMeshAgent = agent;
    eng::testing::RunFrames(1);
    bare->Move({1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(agent->Enabled()) << "no controller: a displacement does nothing";
    EXPECT_TRUE(bare->IsGrounded());
    bare->m_NavMeshAgent.Reset();
    // Without an agent the mover gives fixed answers: an angular speed of 120, and false for a
    // destination or a last point.
    EXPECT_EQ(bare->GetAngularSpeed(), 120.0f);
    EXPECT_FALSE(bare->SetDestination({1.0f, 0.0f, 1.0f}));
    // Starts at a value other than zero to show that a failed GetLastNavPoint still writes its
    // argument and sets it to zero.
    eng::Vector3 end{1.0f, 1.0f, 1.0f};
    EXPECT_FALSE(bare->GetLastNavPoint(end));
    EXPECT_EQ(end, (eng::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(UnitNavigationTest, AUnitInTheAirIsGroundedOnlyRightAboveTheTouchControlsGround) {
    struct Case {
        const char* name;
        bool touchControl;
        float height;
        bool grounded;
    };
    // The heights lie on either side of how far down the mover looks: 0.03 is within reach, 0.5 is
    // beyond it. The first two rows share a height, so only the touch control can make them
    // differ.
    const Case cases[] = {
        {"no touch control", false, 0.03f, false},
        {"just above the ground", true, 0.03f, true},
        {"half a metre up", true, 0.5f, false},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.touchControl) {
            // The mask has one bit for each layer number, so shifting 1 by the ground layer
            // selects that layer alone.
            eng::SceneObject::Create("Pick")->AddComponent<NSmartPickManager>()->m_GroundMask =
                1u << NBattleContent::kGroundLayer;
        }
        // A controller that has not touched anything yet.
        eng::SceneObject* body = eng::SceneObject::Create("Body");
        body->SetPosition({1.0f, c.height, 1.0f});
        auto* navi = body->AddComponent<NNaviBase>();
        navi->m_CharacterController = body->AddComponent<eng::CharacterController>();
        EXPECT_EQ(navi->IsGrounded(), c.grounded) << c.name;
        TearDown();
    }
}

// A point off the navigation mesh's reach is grounded by the touch control's ground layers straight below.
TEST_F(UnitNavigationTest, APointAboveTheFieldIsGroundedOnTheTouchControlsGround) {
    struct Case {
        const char* name;
        bool touchControl;
        unsigned mask;
        eng::Vector3 expected;
    };
    // Only y may change: the point drops from 3 to 0 where the mask includes the ground's layer,
    // and otherwise comes back as given. The last mask holds every layer except the ground's, so
    // having a touch control is not enough.
    const Case cases[] = {
        {"no touch control", false, 0u, {2.0f, 3.0f, 2.0f}},
        {"the ground's layer", true, 1u << NBattleContent::kGroundLayer, {2.0f, 0.0f, 2.0f}},
        {"other layers only", true, ~(1u << NBattleContent::kGroundLayer), {2.0f, 3.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        // Each row needs its own scene: a touch control left over from the row before could ground
        // a point that must stay in the air.
        SetUp();
        if (c.touchControl) {
            eng::SceneObject::Create("Pick")->AddComponent<NSmartPickManager>()->m_GroundMask = c.mask;
        }
        NPlayer* unit = MakeUnit({0, 0, 0});
        const eng::Vector3 ground = unit->m_Ai->AttachNavGround({2.0f, 3.0f, 2.0f});
        EXPECT_NEAR(ground.x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(ground.y, c.expected.y, 1e-4f) << c.name;
        EXPECT_NEAR(ground.z, c.expected.z, 1e-4f) << c.name;
        TearDown();
    }
}

// The unit's model animates a lunge of 2 m a second forward.
std::shared_ptr<eng::AnimatorController> LungeController() {
    auto controller = std::make_shared<eng::AnimatorController>();
    eng::AnimatorLayer layer;
    eng::AnimatorState lunge;
    lunge.name = "lunge";
    lunge.loop = true;
    lunge.rootMotionPerSecond = {0.0f, 0.0f, 2.0f};
    layer.states = {lunge};
    controller->layers.push_back(layer);
    return controller;
}

TEST_F(UnitNavigationTest, RootMotionMovesTheUnitExceptInBaseAttacks) {
    struct Case {
        int skill;
        float moved;
    };
    // Ten frames of 0.05 s at 2 m a second make 0.5 * 2 = 1 m. Only the base attack holds the unit
    // in place; a skill of 0 means that none is set, and the unit then moves as well.
    const Case cases[] = {{unitfield::kActive, 1.0f}, {unitfield::kBase, 0.0f}, {0, 1.0f}};
    for (const Case& c : cases) {
        SetUp();
        NPlayer* unit = MakeUnit({0, 0, -6});
        eng::SceneObject* model = unit->ModelObjList().front().Get();
        model->AddComponent<eng::Animator>()->SetController(LungeController());
        model->AddComponent<NMotionSync>();
        // Comes after the animator and the motion sync are added, since a set-up run earlier would
        // meet a model without them.
        unit->m_Ai->InitAi();
        if (c.skill != 0) {
            unit->m_Ai->SetActiveSkillData(m_Data->FindSkillData(c.skill));
        }
        // Frames of zero length let the new components start without any motion, so the start
        // position is read before the lunge has moved anything.
        eng::testing::RunFrames(2, 0.0f);
        const float start = unit->Owner().Position().z;
        eng::testing::RunFrames(10, 0.05f);
        // What the frames collected and the ability has not applied yet.
        unit->m_Ability->UpdateMove();
        EXPECT_NEAR(unit->Owner().Position().z - start, c.moved, 0.02f) << c.skill;
        // The motion must go to the unit and not to the model as well, or the model would drift
        // away from the unit it belongs to.
        EXPECT_EQ(model->LocalPosition(), (eng::Vector3{0.0f, 0.0f, 0.0f})) << "the model stays on the unit";
        TearDown();
    }
}

}  // namespace
