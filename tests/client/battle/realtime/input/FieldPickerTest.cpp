#include "client/app/NMainCamera.h"
#include "client/battle/NBattleContent.h"
#include "client/battle/NGameManager.h"
#include "client/battle/realtime/input/NSmartPickManager.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

namespace {

class FieldPickerTest : public testsupport::ClientTest {};

// The field's picker pulls back the battle's own camera for a command drawn outside the tactical mode: a
// picker without it left the camera where it stood while the line was drawn.
TEST_F(FieldPickerTest, TheFieldsPickerMovesTheBattlesCamera) {
    NBattleContent::BuildField();
    const NSmartPickManager* picker = NSmartPickManager::sm_Instance.Get();
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->m_MainCamera.Get(), nullptr);
    EXPECT_EQ(picker->m_MainCamera.Get(), battle->m_MainCamera.Get());
}

}  // namespace
