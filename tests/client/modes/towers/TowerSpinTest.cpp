// The tower carousel: the turn's target yaw and the fog blending to the chosen side's colour.
#include "client/modes/towers/NInfiniteTowerSpin.h"
#include "engine/scene3d/RenderSettings.h"
#include "tests/client/modes/ModeServerFixture.h"

namespace {

class TowerSpinTest : public modestest::ModeServerTest {
protected:
    void TearDown() override {
        eng::RenderSettings::Reset();
        ModeServerTest::TearDown();
    }
};

TEST_F(TowerSpinTest, TheTargetYawOfEachSide) {
    EXPECT_FLOAT_EQ(NInfiniteTowerSpin::TargetYaw(270.0f, false), 90.0f);
    EXPECT_FLOAT_EQ(NInfiniteTowerSpin::TargetYaw(-30.0f, true), 330.0f);
    EXPECT_FLOAT_EQ(NInfiniteTowerSpin::TargetYaw(90.0f, false), 270.0f);
}

TEST_F(TowerSpinTest, TheFogBlendsToTheChosenSidesColourForThePattern) {
    NTowerData water;
    water.m_Attribute = NAttribute::Water;
    m_Towers->SetTowerData(water);
    auto* spin = eng::SceneObject::Create("Spin")->AddComponent<NInfiniteTowerSpin>();
    spin->m_FogChangeDuration = 0.0f;
    const eng::Color red{1, 0, 0, 1};
    const eng::Color blue{0, 0, 1, 1};
    spin->m_DragonFogList = {eng::Color::Black(), red};
    spin->m_TowerFogList = {eng::Color::Black(), blue};
    eng::testing::RunFrames(1);
    // The angel tower to the front takes the dragon list's colour for Water (index 1).
    spin->SpinForward(true);
    eng::testing::RunFrames(1);
    EXPECT_EQ(eng::RenderSettings::FogColor(), red);
    eng::testing::RunUntil([&] { return !spin->SpinProgress(); }, 600);
    spin->SpinForward(false);
    eng::testing::RunFrames(1);
    EXPECT_EQ(eng::RenderSettings::FogColor(), blue);
}

}  // namespace
