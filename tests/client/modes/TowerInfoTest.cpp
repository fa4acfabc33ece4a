// The towers' information answer: the server's floors stand, across a pattern change too, also lower ones.
#include "client/data/NTowerData.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <string>

namespace {

class TowerInfoTest : public modestest::ModeServerTest {};

// One session and user serve the whole table, so each answer lands on the floors the answer before
// it left, and the order of the cases matters.
TEST_F(TowerInfoTest, TheSentFloorsStandAcrossAPatternChange) {
    // The rows' indexes 1 and 2 match the patterns sent below, so the current tower's index tells
    // which pattern was taken over.
    std::vector<NTowerData> rows(2);
    rows[0].m_TowerIndex = 1;
    rows[1].m_TowerIndex = 2;
    testsupport::SetTableRows(m_Data->m_TowerDataLoad, m_Data->m_TowerDataMap, rows,
                              &NTowerData::m_TowerIndex);
    struct Case {
        const char* name;
        int pattern, infinity, gold;
        int expectedInfinity, expectedGold;
    };
    const Case cases[] = {
        {"the first answer keeps the sent floors", 1, 5, 3, 5, 3},
        {"the same pattern lowers them too", 1, 2, 1, 2, 1},
        {"a new pattern keeps the server's floors", 2, 9, 8, 9, 8},
        {"then its floors count", 2, 4, 6, 4, 6},
    };
    // The second case sends 2 and 1 over the stored 5 and 3: keeping the higher floor would leave
    // 5 and 3 and fail here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Server->SetReply("InfinityTowerInfo",
                           "{\"ret_code\":0,\"infinity_clear_stage\":" + std::to_string(c.infinity) +
                               ",\"dragon_clear_stage\":" + std::to_string(c.gold) +
                               ",\"monster_pattern\":" + std::to_string(c.pattern) + ",\"remained_key\":7}");
        ASSERT_TRUE(Run(m_Session->Process_InfinityTowerInfo()));
        EXPECT_EQ(m_User->GetStageDepth(NStageDepth::Infinity), c.expectedInfinity);
        EXPECT_EQ(m_User->GetStageDepth(NStageDepth::Dragon), c.expectedGold);
        EXPECT_EQ(m_Towers->m_InfinityClearStage, c.expectedInfinity);
        // The assert stops the test before a null row is dereferenced on the next line.
        ASSERT_TRUE(m_Towers->TowerData());
        EXPECT_EQ(m_Towers->TowerData()->m_TowerIndex, c.pattern);
        EXPECT_EQ(m_User->TowerKey(), 7u);
    }
}

}  // namespace
