/*
 * Checks that a unit's ground plan follows the unit: it comes with the first model, shows and
 * hides with it, and goes when the unit is destroyed. The fixture puts a plan renderer in the
 * scene before a test makes its unit. The tests then read the plan from the unit and from the
 * renderer's own list, so both routes have to agree.
 */
#include "client/battle/units/trails/NGroundPlanRenderer.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/units/UnitFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Rot = NGroundPlanRotation;

constexpr const char* kBodyPath = "Resources/Test/GroundPlanBody.prefab";
using State = NPlayer::NPlayerState;

// Units built while the battle's ground-plan renderer exists.
class UnitGroundPlanTest : public testsupport::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // Has to be in the scene before BuildModel, because the tests look for the plan right
        // after that call without running a frame.
        m_Plans = eng::SceneObject::Create("GroundPlan")->AddComponent<NGroundPlanRenderer>();
        NObjectTemplate::Register(kBodyPath, "", [](eng::SceneObject&) {});
    }
    static std::shared_ptr<const NObjectTemplate> Body() {
        return std::make_shared<const NObjectTemplate>(*NObjectTemplate::Find(kBodyPath));
    }
    NPlayer* MakeLoadedUnit(NTeamFlag team = NTeamFlag::User) {
        NPlayer* unit = MakeUnit(1, team);
        unit->BuildModel(Body(), 0, false);
        return unit;
    }
    NGroundPlanRenderer* m_Plans = nullptr;
};

TEST_F(UnitGroundPlanTest, AUnitsFirstModelBringsAShadowAndItsTeamsRing) {
    struct Case {
        NTeamFlag team;
        int ring;
    };
    const Case cases[] = {{NTeamFlag::User, 1}, {NTeamFlag::Enemy, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.team));
        NPlayer* unit = MakeLoadedUnit(c.team);
        NGroundPlanInfo* plan = m_Plans->FindGroundPlanInfo(unit);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(unit->GroundPlanInfo(), plan);
        // The three lists run in parallel: entry 0 is the shadow, entry 1 the ring. A User unit
        // lists layers {0, 1}, an Enemy {0, 2}; with a radius of 0.5 the scales would be 0.8 and
        // 0.6.
        EXPECT_EQ(plan->m_UselayerList, (std::vector<int>{0, c.ring}));
        const float radius = unit->GetRadius();
        EXPECT_EQ(plan->m_ScaleLayerList, (std::vector<float>{radius + 0.3f, radius + 0.1f}));
        EXPECT_EQ(plan->m_RotList, (std::vector<Rot>{Rot::Mathch_Sun, Rot::Mathch_Forward}));
    }
}

TEST_F(UnitGroundPlanTest, ThePlanShowsWithTheLivingModelHidesWithTheCorpseAndGoesWithTheUnit) {
    NPlayer* unit = MakeLoadedUnit();
    NGroundPlanInfo* plan = unit->GroundPlanInfo();
    ASSERT_NE(plan, nullptr);
    unit->SetRenderModel(false, false);
    EXPECT_FALSE(plan->Render());
    unit->SetRenderModel(true, false);
    EXPECT_TRUE(plan->Render());
    unit->SetPlayerState(State::Disable);
    EXPECT_FALSE(plan->Render());

    // A rebuilt unit gets a fresh plan; a destroyed one takes its plan along.
    unit->BuildPlayer(Hero(1), false, Body(), false);
    // Exactly one entry shows that the rebuild replaced the old plan instead of adding a second.
    // The earlier plan pointer may dangle from here on, so the plan is fetched from the unit
    // again.
    ASSERT_EQ(m_Plans->m_GroundPlanInfoList.size(), 1u);
    ASSERT_NE(unit->GroundPlanInfo(), nullptr);
    EXPECT_TRUE(unit->GroundPlanInfo()->Render());
    eng::World::Destroy(&unit->Owner());
    eng::testing::RunFrames(1);
    EXPECT_TRUE(m_Plans->m_GroundPlanInfoList.empty());
    EXPECT_EQ(m_Plans->FindGroundPlanInfo(unit), nullptr);
}

}  // namespace
