#include "client/app/NMainCamera.h"
#include "client/battle/NBattleContent.h"
#include "client/battle/NGameManager.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/realtime/input/NSmartPickManager.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

// What the battle field gives its touch control and its cinematics.
namespace {

class BattleFieldPartsTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        NBattleContent::BuildField();
        m_Battle = NGameManager::sm_GameManager.Get();
        ASSERT_NE(m_Battle, nullptr);
    }
    NGameManager* m_Battle = nullptr;
};

// The field's picker pulls back the battle's own camera for a command drawn outside the tactical mode: a
// picker without it left the camera where it stood while the line was drawn.
TEST_F(BattleFieldPartsTest, TheFieldsPickerMovesTheBattlesCamera) {
    const NSmartPickManager* picker = NSmartPickManager::sm_Instance.Get();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(m_Battle->m_MainCamera.Get(), nullptr);
    EXPECT_EQ(picker->m_MainCamera.Get(), m_Battle->m_MainCamera.Get());
}

// Spawned effects go under the scene's spawn root while the stage scenery shows, and under the out-of-view
// root while it is hidden; a field without its cinematic settings left them loose in the scene, where
// neither the scenery's switch nor a tutorial's clearing found them.
TEST_F(BattleFieldPartsTest, EffectsSpawnUnderTheRootThatTheSceneryShows) {
    const NCineConfig* cine = NCineConfig::sm_Instance.Get();
    ASSERT_NE(cine, nullptr);
    eng::SceneObject* shown = m_Battle->GetSpawnRoot();
    eng::SceneObject* out = m_Battle->GetOutSpawnRoot();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_NE(shown, out);
    EXPECT_EQ(cine->GetSpawnRoot(false), shown);
    EXPECT_EQ(cine->GetSpawnRoot(true), out);
    m_Battle->ShowStageProb(false);
    EXPECT_EQ(cine->GetSpawnRoot(false), out);
    m_Battle->ShowStageProb(true);
    EXPECT_EQ(cine->GetSpawnRoot(false), shown);
}

}  // namespace
