#include "client/battle/NGameManager.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/model/NUserInstance.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/client/net/login/AccountServerFixture.h"
#include "tests/support/BattleAttempt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

eng::DateTime ChargeAt(int hour, int minute, int second) {
    return *eng::DateTime::FromParts(2031, 1, 2, hour, minute, second);
}

// The account against the stand-in server, on a still device clock that the test moves by hand.
class ChargeCheckTest : public accounttest::AccountServerTest {
protected:
    void SetUp() override {
        AccountServerTest::SetUp();
        SetNow(ChargeAt(12, 0, 0));
        m_Session->SetServerTimeNow(ChargeAt(12, 0, 0));
        m_TopMenu = eng::SceneObject::Create("TopMenu")->AddComponent<NPanelTopMenu>();
        m_TopMenu->MainWealthType = WealthType::Crystal;
        // Synchronised at noon with 42 crystals: the next one is due at 12:10:05.
        m_Server->SetReply("SyncData", R"({"ret_code":0,"eWealthType":3,"SyncValue":42,)"
                                       R"("LastUpdateTime":"2031-01-02T12:00:00"})");
    }
    void TearDown() override {
        eng::DateTime::SetClock({});
        AccountServerTest::TearDown();
    }
    void SetNow(eng::DateTime now) {
        m_Now = now;
        eng::DateTime::SetClock([this] { return m_Now.Ticks(); });
    }
    std::size_t Syncs() const { return m_Server->PostCount("SyncData"); }
    WealthInfo* Crystal() const { return m_User->GetWealthInfo(WealthType::Crystal); }
    // The first check runs on the first frame and synchronises the new object even at full count.
    void FirstSync() {
        m_User->SetCrystal(60);
        m_User->StartWealthSync();
        eng::testing::RunFrames(1, 0.25f);
        ASSERT_TRUE(Crystal()->IsLock());
        ASSERT_TRUE(RunQueue());
        ASSERT_EQ(Syncs(), 1u);
        ASSERT_TRUE(Crystal()->IsReady());
        ASSERT_FALSE(Crystal()->IsLock());
        // Waiting for the reply ran a varying number of frames; start the once-a-second count afresh so that
        // the tests know where the next check falls. Nothing is due, so this check sends nothing.
        m_User->StartWealthSync();
        eng::testing::RunFrames(1, 0.25f);
        ASSERT_EQ(Syncs(), 1u);
    }

    eng::DateTime m_Now;
    NPanelTopMenu* m_TopMenu = nullptr;
};

TEST_F(ChargeCheckTest, ServerCountArrivesThroughTheAccountSetter) {
    FirstSync();
    EXPECT_EQ(m_User->Crystal(), 42u);
    EXPECT_EQ(m_User->BaseInfo().crystal, 42u);
    EXPECT_EQ(Crystal()->NextUpdateTime(), ChargeAt(12, 10, 5));
    EXPECT_NE(Posted().find(R"("eWealthType":3)"), std::string::npos);
}

TEST_F(ChargeCheckTest, AsksOncePerSecondOnlyWhenTheNextChargeIsDue) {
    FirstSync();
    const std::size_t base = Syncs();
    SetNow(ChargeAt(12, 10, 4));
    eng::testing::RunFrames(8, 0.25f);  // two checks, nothing due yet
    EXPECT_EQ(Syncs(), base);
    EXPECT_FALSE(Crystal()->IsLock());
    // Due now; three quarters of a second are not a check, the fourth quarter is.
    SetNow(ChargeAt(12, 10, 5));
    eng::testing::RunFrames(3, 0.25f);
    EXPECT_FALSE(Crystal()->IsLock());
    eng::testing::RunFrames(1, 0.25f);
    EXPECT_TRUE(Crystal()->IsLock());
    // The model adds nothing itself: the count stays the server's until the reply.
    EXPECT_EQ(m_User->Crystal(), 42u);
}

TEST_F(ChargeCheckTest, LongFrameGivesOneCheckAndDropsTheRest) {
    FirstSync();
    m_TopMenu->MainWealthType = WealthType::Ruby;
    SetNow(ChargeAt(12, 20, 0));
    eng::Time::SetMaximumDeltaTime(4.0f);
    eng::testing::RunFrames(1, 3.5f);
    m_TopMenu->MainWealthType = WealthType::Crystal;
    // The 2.5 seconds beyond the check were dropped: the next check needs a full second again.
    eng::testing::RunFrames(3, 0.25f);
    EXPECT_FALSE(Crystal()->IsLock());
    eng::testing::RunFrames(1, 0.25f);
    EXPECT_TRUE(Crystal()->IsLock());
}

TEST_F(ChargeCheckTest, CurrencyNobodyShowsIsLeftAlone) {
    FirstSync();
    m_TopMenu->MainWealthType = WealthType::Ruby;
    SetNow(ChargeAt(13, 0, 0));
    eng::testing::RunFrames(8, 0.25f);
    EXPECT_FALSE(Crystal()->IsLock());
    EXPECT_FALSE(m_User->GetWealthInfo(WealthType::Dagger)->IsLock());  // new and dirty, but not shown
}

TEST_F(ChargeCheckTest, ABattleWatchesTheCurrencyItsModeSpends) {
    struct Case {
        NGameMode mode;
        bool crystalAsked;
    };
    const std::vector<Case> cases = {
        {NGameMode::Adventure, true},
        {NGameMode::Story, true},
        {NGameMode::Challenge, false},  // spends daggers, still full
        {NGameMode::Arena, false},      // spends nothing that charges
    };
    FirstSync();
    m_TopMenu->MainWealthType = WealthType::Ruby;
    int hour = 13;
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.mode));
        // An hour on, so that an answered sync's retry is long due.
        SetNow(ChargeAt(hour++, 0, 0));
        auto* battle = eng::SceneObject::Create("Battle")->AddComponent<NGameManager>();
        testsupport::SetTriedMode(c.mode);
        eng::testing::RunFrames(4, 0.25f);
        EXPECT_EQ(Crystal()->IsLock(), c.crystalAsked);
        ASSERT_TRUE(RunQueue());
        eng::World::Destroy(&battle->Owner());
        eng::testing::RunFrames(1);
        m_User->StartWealthSync();
    }
}

TEST_F(ChargeCheckTest, NothingIsAskedBeforeLogin) {
    m_Session->SetSessoinKey("");
    m_User->StartWealthSync();
    eng::testing::RunFrames(8, 0.25f);
    EXPECT_FALSE(Crystal()->IsLock());
    m_Session->SetSessoinKey("7:key");
    // The last check was three quarters of a second ago: the next frame checks, and the lock holds until the
    // reply, which a later frame reads.
    eng::testing::RunFrames(1, 0.25f);
    EXPECT_TRUE(Crystal()->IsLock());
}

}  // namespace
