// The game-over panel tints the screen through the main camera's colour grading: the defeat look blends in
// over a second, and a bought continue closes the panel at once while the camera blends back and gets its
// own look again.
#include "client/battle/screen/NPanelGameOver.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/ColorGrading.h"
#include "tests/client/battle/BattleFixture.h"

#include <gtest/gtest.h>

namespace {

using Look = eng::ColorGrading::Look;

// Each test sets up the camera before it opens the panel, because the panel takes the camera's
// look as its backup while opening.
class GameOverTintTest : public battletest::BattleTest {
protected:
    eng::ColorGrading* MainCamera(bool withGrading) {
        eng::SceneObject* object = eng::SceneObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->AddComponent<eng::Camera>();
        if (!withGrading) {
            return nullptr;
        }
        auto* grading = object->AddComponent<eng::ColorGrading>();
        // The look that must come back later. 0.4 differs from both ends of the defeat blend, 1
        // and 0, so a restored amount can't be mistaken for a leftover one.
        grading->SetLutTexture("day");
        grading->SetBlendAmount(0.4f);
        return grading;
    }
    NPanelGameOver* Open() {
        MakeBattle(NGameMode::Adventure);
        eng::SceneObject* object = NObjectTemplate::Find(NPanelGameOver::kPath)->Instantiate();
        // A frame of zero length lets the panel start without moving the blend on.
        eng::testing::RunFrames(1, 0.0f);
        return object->GetComponent<NPanelGameOver>();
    }
};

TEST_F(GameOverTintTest, TheDefeatLookBlendsInAndABoughtContinueBlendsBackAfterThePanelHasGone) {
    eng::ColorGrading* grading = MainCamera(true);
    NPanelGameOver* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(grading->LutTexture(), NPanelGameOver::kDefeatLut);
    EXPECT_EQ(panel->m_BlendFlag, 1);
    EXPECT_EQ(panel->m_LUT_Backup, "day");
    EXPECT_EQ(panel->m_BlendValue, 0.4f);
    eng::testing::RunFrames(5, 0.1f);
    // Five frames of 0.1 leave 0.6 and not 0.5, so only four of them have moved the blend.
    EXPECT_NEAR(grading->BlendAmount(), 0.6f, 1e-4f) << "from 1 towards 0 over the second";
    eng::testing::RunFrames(10, 0.1f);
    // By now 1.5 seconds have run, more than the blend needs: the amount stops at exactly 0 and
    // the flag drops.
    EXPECT_EQ(grading->BlendAmount(), 0.0f);
    EXPECT_EQ(panel->m_BlendFlag, 0);

    // The reference turns false once the panel is destroyed; the raw pointer must not be used
    // after that.
    eng::Ref<NPanelGameOver> alive(panel);
    panel->RecoverScreen();
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_FALSE(alive) << "the panel closes at once, not when the blend ends";
    EXPECT_TRUE(grading->Blending());
    // 1.1 seconds cover the way back, which runs on the camera's grading since the panel is gone.
    eng::testing::RunFrames(11, 0.1f);
    EXPECT_EQ(grading->Recorded().back(), (Look{"day", 0.4f})) << "the camera's own look comes back";
    EXPECT_FALSE(grading->Blending());
}

TEST_F(GameOverTintTest, WithoutColourGradingThePanelStillOpensAndCloses) {
    MainCamera(false);
    NPanelGameOver* panel = Open();
    // With no grading to tint, the blend never begins, and RecoverScreen still has to close the
    // panel.
    EXPECT_EQ(panel->m_BlendFlag, 0);
    EXPECT_FALSE(panel->m_ColorGradingEffect);
    eng::Ref<NPanelGameOver> alive(panel);
    panel->RecoverScreen();
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_FALSE(alive);
}

}  // namespace
