// Today's daily dungeon entries reach the daily dungeon screen's manager.
#include "client/modes/daily/NDailyDungeonManager.h"
#include "tests/client/modes/ModeServerFixture.h"

namespace {

class DailyDungeonInfoTest : public modestest::ModeServerTest {};

TEST_F(DailyDungeonInfoTest, TheEntriesAnswerGivesTheManagerTheFreeStartAndTheStartsMade) {
    auto* daily = eng::SceneObject::Create("Daily")->AddComponent<NDailyDungeonManager>();
    eng::testing::RunFrames(1);

    m_Server->SetReply("DailyDungeonInfo", R"({"ret_code":0,"CanFreeStart":true,"DailyStartCount":2})");
    ASSERT_TRUE(Run(m_Session->Process_DailyDungeonInfo()));
    EXPECT_TRUE(NDailyDungeonManager::CanFreeStart());
    EXPECT_EQ(daily->PlayCount(), 2);

    // The next day's answer takes the free start back.
    m_Server->SetReply("DailyDungeonInfo", R"({"ret_code":0,"CanFreeStart":false,"DailyStartCount":0})");
    ASSERT_TRUE(Run(m_Session->Process_DailyDungeonInfo()));
    EXPECT_FALSE(NDailyDungeonManager::CanFreeStart());
    EXPECT_EQ(daily->PlayCount(), 0);
}

}  // namespace
