// When the tower store asks for the towers' information again: dirty or the pattern's update time passed,
// at most once in 5 seconds, and once per change of day; a request that went nowhere or failed leaves the
// information due.
#include "tests/client/modes/ModeServerFixture.h"

namespace {

// Fixes the clock at one instant: the ticks are captured by value, so time stands still until the
// next call. The zero offset makes local time equal to those ticks.
void SetClock(const eng::DateTime& at) {
    eng::DateTime::SetLocalOffset(eng::TimeSpan::Zero());
    const std::int64_t ticks = at.Ticks();
    eng::DateTime::SetClock([ticks] { return ticks; });
}

class TowerAskTest : public modestest::ModeServerTest {
protected:
    // Clock and offset are static and would outlast the test, so both overrides are dropped before
    // the base teardown.
    void TearDown() override {
        eng::DateTime::SetClock({});
        eng::DateTime::SetLocalOffset(std::nullopt);
        ModeServerTest::TearDown();
    }
};

TEST_F(TowerAskTest, TheAskRuleTable) {
    const eng::DateTime noon(2026, 12, 30, 12, 0, 0);
    struct Case {
        const char* name;
        bool dirty;
        eng::DateTime lastAsk;
        eng::DateTime nextUpdate;
        eng::DateTime now;
        bool asks;
    };
    // MinValue stands for no time at all: the clean row at noon expects no ask, though noon is
    // later than MinValue and on another day.
    const eng::DateTime never = eng::DateTime::MinValue();
    // The last row isolates the change of day: 23:59:59 to 00:00:01 is only 2 s, inside the 5 s
    // gap, and the update time is days ahead, yet it asks.
    const Case cases[] = {
        {"dirty, never asked", true, never, never, noon, true},
        {"clean, never asked, no update time", false, never, never, noon, false},
        {"dirty 3 s after the last ask", true, noon, never, noon.AddSeconds(3), false},
        {"dirty 6 s after the last ask", true, noon, never, noon.AddSeconds(6), true},
        {"clean, update time ahead, same day", false, noon, noon.AddHours(5), noon.AddHours(4), false},
        {"update time passed, 6 s on", false, noon, noon.AddSeconds(1), noon.AddSeconds(6), true},
        {"clean, a new day 2 s after the last ask", false, eng::DateTime(2026, 12, 30, 23, 59, 59),
         eng::DateTime(2027, 1, 5, 0, 0, 0), eng::DateTime(2026, 12, 31, 0, 0, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Towers->SetDirtyFlag(c.dirty);
        m_Towers->m_LastReqInfoTime = c.lastAsk;
        m_Towers->SetNextUpdateTime(c.nextUpdate);
        SetClock(c.now);
        // Posts add up over the rows, so each row compares against its own starting count.
        const std::size_t before = m_Server->PostCount("InfinityTowerInfo");
        EXPECT_EQ(m_Towers->Request_InfinityTowerInfo(), c.asks);
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("InfinityTowerInfo") - before, c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_FALSE(m_Towers->DirtyFlag());
            EXPECT_GT(m_Towers->m_LastReqInfoTime, c.lastAsk);
        }
    }
}

TEST_F(TowerAskTest, AFailedAnswerLeavesTheInformationDue) {
    m_Towers->SetDirtyFlag(true);
    m_Server->SetReply("InfinityTowerInfo", R"({"ret_code":300801})");
    EXPECT_TRUE(m_Towers->Request_InfinityTowerInfo());
    // The flag can be judged only after the queue has run, because the failure arrives with the
    // answer.
    RunQueue();
    EXPECT_TRUE(m_Towers->DirtyFlag());
}

}  // namespace
