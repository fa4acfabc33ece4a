/*
 * Runs attendance boards, an account milestone flag, birthdays and timed buffs against a clock
 * that the tests move by hand. The fixture ties the engine's clock to m_Now, so assigning that
 * field is enough to change the date the model sees. Boards are built from net records and then
 * asked directly whether they need a check. Buffs leave their list while frames run, so there the
 * clock has to move before the frame does.
 */
#include "client/base/NConfigManager.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NDataManager.h"
#include "client/model/NNetBuffInven.h"
#include "client/model/NUserInstance.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

namespace {

class AttendanceTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // The callback holds a pointer to this fixture and reads m_Now when it is called, so later
        // assignments take effect without installing it again. TearDown has to replace it, or the
        // clock would go on reading a dead object.
        eng::DateTime::SetClock([this] { return m_Now.Ticks(); });
        // A zero offset keeps midnight in the cases independent of the machine's time zone.
        eng::DateTime::SetLocalOffset(eng::TimeSpan());
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    }
    void TearDown() override {
        eng::DateTime::SetClock({});
        eng::DateTime::SetLocalOffset(std::nullopt);
        ClientTest::TearDown();
    }
    NetAttendenceInfo Board(std::uint32_t index, bool rewarded, std::uint8_t day = 1) {
        NetAttendenceInfo info;
        info.AttendenceIndex = index;
        info.TodayRewarded = rewarded;
        info.Day = day;
        return info;
    }
    eng::DateTime m_Now{2026, 1, 3, 23, 50, 0};
    NUserInstance* m_User = nullptr;
};

TEST_F(AttendanceTest, ARewardedBoardOpensAfterTheDateTurnsEvenOnTheSameDayOfAnotherMonth) {
    m_User->BuildAttendenceInstance({Board(1, true)});
    const NUserInstance::AttendenceInstance& board = m_User->m_AttendenceInstance.at(0);
    struct Case {
        eng::DateTime now;
        bool open;
    };
    const Case cases[] = {
        {{2026, 1, 3, 23, 59, 30}, false},  // the same day
        {{2026, 1, 4, 0, 0, 5}, false},     // the first seconds of a minute wait for the server
        {{2026, 1, 4, 0, 0, 6}, true},
        {{2026, 2, 3, 12, 0, 30}, true},  // the same day of the month, a month later
        {{2026, 2, 1, 0, 1, 10}, true},   // across the month's end
    };
    // One board answers for the whole table, and the last case lies earlier than the one before
    // it, so the answer must not depend on earlier calls.
    for (const Case& c : cases) {
        m_Now = c.now;
        EXPECT_EQ(board.NeedAttendenceCheck(), c.open) << c.now.Month() << "-" << c.now.Day();
    }
}

TEST_F(AttendanceTest, AnUnrewardedBoardOpensWhileItHasSteps) {
    auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    NAttendanceData row;
    row.m_DataIndex = 7;
    for (std::uint16_t day = 1; day <= 7; ++day) {
        row.m_Step[day].m_Day = day;
    }
    testsupport::SetTableRows(data->m_AttendanceDataLoad, data->m_AttendanceDataMap, {row},
                              &NAttendanceData::m_DataIndex);
    // Row 7 has steps for days 1 to 7: day 3 finds one, while day 8 lies just past the end.
    m_User->BuildAttendenceInstance({Board(7, false, 3), Board(7, false, 8), Board(8, false, 1)});
    EXPECT_TRUE(m_User->m_AttendenceInstance[0].NeedAttendenceCheck());
    EXPECT_FALSE(m_User->m_AttendenceInstance[1].NeedAttendenceCheck());
    EXPECT_FALSE(m_User->m_AttendenceInstance[2].NeedAttendenceCheck());  // no table row
}

TEST_F(AttendanceTest, SetAttendenceInfoUpdatesAKnownBoardAndAddsANewOne) {
    m_User->BuildAttendenceInstance({Board(1, true)});
    const eng::DateTime stamped = m_User->m_AttendenceInstance[0].check_time;
    // Moves the clock from 23:50 to 01:50 on the next date, so a stamp renewed by the update would
    // differ from the first.
    m_Now = m_Now.AddHours(2);
    NetAttendenceInfo update = Board(1, false, 4);
    // This count is expected to stay 0 below: updating a known board takes over the day but not
    // this field.
    update.GetRewardedCnt = 9;
    m_User->SetAttendenceInfo(&update);
    NetAttendenceInfo fresh = Board(2, false);
    m_User->SetAttendenceInfo(&fresh);
    // A null record is ignored, so the size stays at the two boards.
    m_User->SetAttendenceInfo(nullptr);
    ASSERT_EQ(m_User->m_AttendenceInstance.size(), 2u);
    EXPECT_EQ(m_User->FindAttendenceInfo(1)->Day, 4);
    EXPECT_EQ(m_User->FindAttendenceInfo(1)->GetRewardedCnt, 0);
    EXPECT_EQ(m_User->m_AttendenceInstance[0].check_time, stamped);
    m_User->RemoveAttendence(1);
    EXPECT_EQ(m_User->FindAttendenceInfo(1), nullptr);
    EXPECT_NE(m_User->FindAttendenceInfo(2), nullptr);
}

TEST_F(AttendanceTest, TheFirstAccountMilestoneWaitsForAdventureStageThree) {
    // The flag is reached statically and not through the user object, so it is cleared first to
    // give a known start.
    NConfigManager::SetAccount1stDone(false);
    m_User->SetStageDepth(NStageDepth::Adventure, 2, false);
    m_User->Account1stDone(NAccount1st::Shop);
    EXPECT_FALSE(NConfigManager::Account1stDone());
    // The flag is set before sending, also without a game-server connection to send on.
    m_User->SetStageDepth(NStageDepth::Adventure, 3, false);
    m_User->Account1stDone(NAccount1st::Shop);
    EXPECT_TRUE(NConfigManager::Account1stDone());
}

TEST_F(AttendanceTest, BirthdaysCompareMonthAndDay) {
    // Without an assignment the birthday counts as set; 1 January 1900 is the value that counts as
    // not set.
    EXPECT_TRUE(m_User->IsSetBirthday());
    EXPECT_FALSE(m_User->IsBirthday());
    m_User->m_Birthday = eng::DateTime(1900, 1, 1);
    EXPECT_FALSE(m_User->IsSetBirthday());
    // A leap-day birthday matches 29 February 2028 and does not move to 1 March in 2027, a year
    // without that day.
    m_User->m_Birthday = eng::DateTime(2000, 2, 29);
    m_Now = eng::DateTime(2028, 2, 29, 10, 0, 0);
    EXPECT_TRUE(m_User->IsBirthday());
    m_Now = eng::DateTime(2027, 3, 1, 10, 0, 0);
    EXPECT_FALSE(m_User->IsBirthday());
}

TEST_F(AttendanceTest, AccountBuffsEndFrameByFrame) {
    auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    (void)data;
    auto* buffs = eng::SceneObject::Create("Buffs")->AddComponent<NNetBuffInven>();
    // Buff 3001 comes twice, ending now and in 10 seconds. The later end wins, so 10 - 3 = 7
    // seconds remain after the clock's first move.
    NetBuffInfo first{3001, 0, m_Now};
    NetBuffInfo again{3001, 0, m_Now.AddSeconds(10)};
    NetBuffInfo other{3002, 0, m_Now.AddSeconds(2)};
    buffs->BuildBuffInstance({first, again, other});
    ASSERT_EQ(buffs->m_NetBuffInstance.size(), 2u);  // one instance per buff, with the later end
    eng::testing::RunFrames(1);
    EXPECT_EQ(buffs->m_NetBuffInstance.size(), 2u);  // alive up to its end date
    m_Now = m_Now.AddSeconds(3);
    eng::testing::RunFrames(1);
    ASSERT_EQ(buffs->m_NetBuffInstance.size(), 1u);
    EXPECT_EQ(buffs->m_NetBuffInstance[0]->net->buff_index, 3001u);
    EXPECT_EQ(buffs->m_NetBuffInstance[0]->RemaindTime().TotalSeconds(), 7.0);
    std::shared_ptr<NNetBuffInven::NNetBuffInstance> kept = buffs->m_NetBuffInstance[0];
    // Now 3 + 8 = 11 seconds have passed, one more than the buff had. It reads as dead with zero
    // time left, not a negative one, before the next frame removes it.
    m_Now = m_Now.AddSeconds(8);
    EXPECT_FALSE(kept->IsAlive());
    EXPECT_EQ(kept->RemaindTime().TotalSeconds(), 0.0);
    eng::testing::RunFrames(1);
    EXPECT_TRUE(buffs->m_NetBuffInstance.empty());
}

}  // namespace
