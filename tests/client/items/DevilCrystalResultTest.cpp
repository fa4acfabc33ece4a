// The contract's result widget lives until its animation ends, then goes back to the stage below.
#include "client/items/crafting/NDevilCrystalResultGui.h"
#include "client/net/session/NSession.h"
#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <gtest/gtest.h>

namespace {

// Plays a one-second clip under the result widget and checks, before and after it ends, both the
// session's target stage and whether the widget still exists.
class DevilCrystalResultTest : public modestest::ModeServerTest {};

TEST_F(DevilCrystalResultTest, TheEndOfItsAnimationReturnsToTheStageBelowAndRemovesIt) {
    m_Session->PushSceneStage(NSceneStage::SceneStage_Item);
    m_Session->PushSceneStage(NSceneStage::SceneStage_DevilCrystal);
    // Pushing may set a target itself, so it is cleared here; Item can then only come from the
    // widget's own return.
    m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
    eng::SceneObject* object = eng::SceneObject::Create("DevilCrystalResult");
    auto* animation = object->AddComponent<eng::Animation>();
    ASSERT_TRUE(animation->AddClip("result", 1.0f));
    const eng::Ref<NDevilCrystalResultGui> widget(object->AddComponent<NDevilCrystalResultGui>());
    eng::testing::RunFrames(1);
    ASSERT_TRUE(animation->Play("result"));
    eng::testing::RunFrames(30);
    EXPECT_TRUE(widget) << "alive while its animation plays";
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_None);
    // 30 + 40 frames at 60 a second make about 1.17 s, past the 1.0 s clip.
    eng::testing::RunFrames(40);
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Item);
    EXPECT_FALSE(widget) << "gone at its animation's end";
}

}  // namespace
