/*
 * Drives the account component, NUserInstance, and the state objects behind its charged counters,
 * with time under the test's control. The fixture pins the engine clock before it creates the
 * account, and SetNow moves that clock, so a day change takes no waiting. Tests that need filled
 * counters call Login, which decodes a recorded JSON record and hands it to SetBaseInfo; the
 * others start from an empty account. The state object test instead passes each moment in as an
 * argument, so its outcomes do not depend on the clock. The shop inventories are singletons, so
 * the test that reads their flags resets them first.
 */
#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/CrystalInfo.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/social/NEventInven.h"
#include "client/modes/invade/NSceneInvadeRootGui.h"
#include "client/wire/NetUserInfo.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/SceneObject.h"
#include "tests/support/FrameTest.h"
#include "tests/support/ModelHooks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

// A login reply's account record as the stand-in server sends it.
constexpr const char* kRecordedUserInfo = R"({
  "nick_name":"Nova","user_exp":315,"user_skill":4,"user_special_skill":9,"gold":4000000000,"ruby":120,
  "crystal":33,"dagger":2,"flag":7,"diamond":8,"scales":11,"scales2":12,"scales3":13,"light_key":14,
  "portal":15,"skull":3,"daily":1,"honor":900,"trophy":21,"mileage":22,"seal":23,
  "highest_clear_advstage_index":3,"highest_clear_story_index":5,"highest_clear_event_index":77,
  "item_inven_max_count":200,"card_inven_max_count":150,"server_time":"2031-01-02T03:04:05",
  "support_gold_time":"2031-01-01T10:00:00","stamina_update_time":"2031-01-02T03:00:00",
  "birthday":"1900-01-01T00:00:00"})";

// Year and month are fixed to January 2031, so At(2, 3, 4, 5) is 03:04:05 on the 2nd. The result
// is dereferenced unchecked: the parts must form a real date.
eng::DateTime At(int day, int hour, int minute, int second = 0) {
    return *eng::DateTime::FromParts(2031, 1, day, hour, minute, second);
}

class AccountModelTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        testsupport::InstallModelHooks();
        // The clock comes before the account component, so anything read from it during creation
        // already sees noon on the 2nd.
        SetNow(At(2, 12, 0));
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    }
    void TearDown() override {
        // The installed clock captures this fixture. It has to be replaced before the fixture is
        // destroyed, or the next reader of the time would call into a dead object.
        eng::DateTime::SetClock({});
        eng::DateTime::SetLocalOffset(std::nullopt);
        FrameTest::TearDown();
    }
    // The device clock the account reads without a session; local time equals UTC.
    void SetNow(eng::DateTime now) {
        m_Now = now;
        eng::DateTime::SetLocalOffset(eng::TimeSpan::Zero());
        // The callback reads m_Now when it is called, not when it is installed, so the time stands
        // still between two SetNow calls.
        eng::DateTime::SetClock([this] { return m_Now.Ticks(); });
    }
    // Takes the same path as a real record: wire struct, conversion, then SetBaseInfo. A failed
    // decode leaves only this helper, because ASSERT_TRUE returns from the function it stands in;
    // the calling test runs on with an unfilled account.
    void Login() {
        NetUserInfo info;
        ASSERT_TRUE(eng::JsonCodec::Decode(kRecordedUserInfo, info));
        m_User->SetBaseInfo(NUserInfo::ConverToNUserInfo(info));
    }

    eng::DateTime m_Now;
    NUserInstance* m_User = nullptr;
};

TEST_F(AccountModelTest, RecordedRecordFillsEveryCounter) {
    Login();
    struct Case {
        const char* name;
        std::int64_t value;
        std::int64_t expected;
    };
    const NUserInstance& u = *m_User;
    // All values widen to 64 bits so that one table can hold them; gold at 4000000000 is already
    // beyond a signed 32-bit integer. The recorded crystal value feeds two getters, Crystal and
    // GCrystal, and light_key is what TowerKey returns.
    for (const Case& c : {Case{"gold", u.Gold(), 4000000000},
                          Case{"ruby", u.Ruby(), 120},
                          Case{"crystal", u.Crystal(), 33},
                          Case{"gcrystal", u.GCrystal(), 33},
                          Case{"dagger", u.Dagger(), 2},
                          Case{"flag", u.Flag(), 7},
                          Case{"diamond", u.Diamond(), 8},
                          Case{"scales", u.Scales(), 11},
                          Case{"scales2", u.Scales2(), 12},
                          Case{"scales3", u.Scales3(), 13},
                          Case{"tower key", u.TowerKey(), 14},
                          Case{"skull", u.SkulStamina(), 3},
                          Case{"daily", u.Daily(), 1},
                          Case{"honor", u.Honor(), 900},
                          Case{"trophy", u.Trophy(), 21},
                          Case{"mileage", u.Mileage(), 22},
                          Case{"seal", u.Seal(), 23},
                          Case{"exp", static_cast<std::int64_t>(u.UserExp()), 315},
                          Case{"skill", u.SkillIndex(), 4},
                          Case{"special skill", u.SpecialSkillIndex(), 9},
                          Case{"portal", u.BaseInfo().portal, 15},
                          Case{"item cap", u.BaseInfo().item_inven_max_count, 200},
                          Case{"card cap", u.BaseInfo().card_inven_max_count, 150},
                          Case{"adventure", u.BaseInfo().highest_clear_advstage_index, 3}}) {
        EXPECT_EQ(c.value, c.expected) << c.name;
    }
    EXPECT_EQ(u.m_NickName(), "Nova");
    EXPECT_EQ(u.m_SupportGoldTime(), At(1, 10, 0));
    EXPECT_EQ(u.m_LastStaminaTime(), At(2, 3, 0));
    EXPECT_EQ(u.BaseInfo().server_time, At(2, 3, 4, 5));
    // Only the state objects answer GetWealthCount, and none is registered yet.
    EXPECT_EQ(u.GetWealthCount(WealthType::Gold), 0u);
    EXPECT_EQ(u.GetWealthCount(WealthType::Crystal), 0u);
}

TEST_F(AccountModelTest, GoldKeepsItsFullWidthAndNeverReadsNegative) {
    // The values sit on both sides of the 32-bit limit. Held in 32 bits, 4294967296 would come
    // back as 0 and 12345678901 as 3755744309.
    for (std::int64_t value :
         {std::int64_t{0}, std::int64_t{4294967295}, std::int64_t{4294967296}, std::int64_t{12345678901}}) {
        m_User->SetGold(value);
        EXPECT_EQ(m_User->Gold(), value);
    }
    // A negative amount is accepted without an error and reads back as 0.
    m_User->SetGold(-5);
    EXPECT_EQ(m_User->Gold(), 0);
}

TEST_F(AccountModelTest, ChargedCountersPreferTheirSynchronisedStateObject) {
    Login();
    // The state objects do not exist until this call; before it GetWealthInfo has nothing to
    // return. LightKey gets none even afterwards, so a caller must expect null for some types.
    m_User->CreateWealthInfo();
    WealthInfo* crystal = m_User->GetWealthInfo(WealthType::Crystal);
    ASSERT_NE(crystal, nullptr);
    EXPECT_EQ(m_User->GetWealthInfo(WealthType::LightKey), nullptr);
    // Before the first sync the login value shows, though the setter already reached the object.
    m_User->SetCrystal(40);
    EXPECT_FALSE(crystal->IsReady());
    EXPECT_EQ(m_User->Crystal(), 40u);
    EXPECT_EQ(m_User->GetWealthCount(WealthType::Crystal), 40u);
    // The arguments are the count, the next update time and the current time. This first reply
    // makes the object the source of the counter, and 52 replaces the 40 in the base record too.
    crystal->OnSyncReply(52, At(2, 11, 59), At(2, 12, 0));
    EXPECT_EQ(m_User->Crystal(), 52u);
    EXPECT_EQ(m_User->GCrystal(), 52u);
    EXPECT_EQ(m_User->BaseInfo().crystal, 52u);
    // The skull object keeps its synchronised count to itself; the counter reads it from there.
    WealthInfo* skull = m_User->GetWealthInfo(WealthType::Skull);
    skull->OnSyncReply(4, At(2, 11, 0), At(2, 12, 0));
    EXPECT_EQ(m_User->SkulStamina(), 4u);
    // The record still holds the 3 from login while the getter answers 4, so code that reads
    // BaseInfo().skull directly sees the older number.
    EXPECT_EQ(m_User->BaseInfo().skull, 3u);
}

TEST_F(AccountModelTest, StateObjectAsksOnlyWhenDueAndRetriesAfterTenSeconds) {
    CrystalInfo crystal;
    const eng::DateTime now = At(2, 12, 0);
    EXPECT_TRUE(crystal.IsDirty(now));             // a new object synchronises even at full count
    EXPECT_EQ(crystal.AutoChargeMaxCount(), 60u);  // the cap of a level-1 account
    // The reply brings the count to the cap of 60, which leaves nothing to wait for: even an hour
    // later no request is due.
    crystal.OnSyncReply(60, now, now);
    EXPECT_FALSE(crystal.IsDirty(now + eng::TimeSpan::FromSeconds(3600)));  // at its cap nothing charges
    // Dropping below the cap starts the timer: interval plus the server's wait.
    crystal.SetCount(59);
    EXPECT_EQ(crystal.NextUpdateTime(), now + eng::TimeSpan::FromSeconds(605));
    EXPECT_FALSE(crystal.IsDirty(now + eng::TimeSpan::FromSeconds(604)));
    // The due moment itself counts as due: 604 seconds is too early, 605 is enough.
    EXPECT_TRUE(crystal.IsDirty(now + eng::TimeSpan::FromSeconds(605)));
    // A next time too far ahead is pulled back.
    crystal.SetNextUpdateTime(now + eng::TimeSpan::FromSeconds(5000));
    crystal.Update_RemainedTime(now);
    // The update cuts the 5000 seconds down to the longest regular wait of 605, so a wrong time
    // cannot silence the object for longer than that.
    EXPECT_EQ(crystal.RemainedUpdaetTime(now), eng::TimeSpan::FromSeconds(605));
    // A reply whose next time is already past, still below the cap, asks again a full interval after ten
    // seconds from now.
    crystal.OnSyncReply(20, now - eng::TimeSpan::FromSeconds(700), now);
    EXPECT_FALSE(crystal.IsDirty(now + eng::TimeSpan::FromSeconds(614)));
    // Ten seconds of delay plus the regular 605 make 615, counted from now and not from the time
    // in the reply.
    EXPECT_TRUE(crystal.IsDirty(now + eng::TimeSpan::FromSeconds(615)));
    // A failed sync is asked again ten seconds later below the cap, and not at the cap.
    crystal.OnSyncReply(20, now, now);
    crystal.OnSyncFailed(now);
    // A failure must release the lock as well as set a retry time, since the object would
    // otherwise still count as waiting for its reply.
    EXPECT_FALSE(crystal.IsLock());
    EXPECT_FALSE(crystal.IsDirty(now + eng::TimeSpan::FromSeconds(9)));
    EXPECT_TRUE(crystal.IsDirty(now + eng::TimeSpan::FromSeconds(10)));
    crystal.OnSyncReply(60, now, now);
    crystal.OnSyncFailed(now);
    EXPECT_FALSE(crystal.IsDirty(now + eng::TimeSpan::FromSeconds(3600)));
}

TEST_F(AccountModelTest, CrystalCapGrowsWithTheAccountLevel) {
    // Without an account the answer is a fixed 10, which is lower than the 60 of level 1.
    EXPECT_EQ(NUserInstance::CrystalAutoChargeCountOf(nullptr), 10u);
    eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    struct Case {
        int level;
        std::uint32_t cap;
    };
    // The caps fit 60 plus half the level, rounded down: levels 2 and 3 both give 61, level 30
    // gives 75 and level 200 gives 160.
    for (const Case& c : {Case{1, 60}, Case{2, 61}, Case{3, 61}, Case{30, 75}, Case{200, 160}}) {
        // The level cannot be set directly; it follows from the experience, so each case sets the
        // amount at which its level begins. The assertion after it keeps a wrong level from
        // showing up as a wrong cap.
        m_User->SetUserExp(static_cast<std::uint32_t>(NDataManager::GetUserLevelExp(c.level)));
        ASSERT_EQ(m_User->UserLevel(), c.level);
        EXPECT_EQ(m_User->CrystalAutoChargeCount(), c.cap) << c.level;
    }
}

TEST_F(AccountModelTest, DayChangeIsSeenOnceAtMidnight) {
    // Both inventories outlive a single test, so fresh values clear any day flags left raised
    // earlier.
    NShopInven::Instance() = NShopInven();
    NShopPackageInven::Instance() = NShopPackageInven();
    auto* events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
    events->m_TodayJoinTime = 1800.0;
    auto* invade = eng::SceneObject::Create("Invade")->AddComponent<NSceneInvadeRootGui>();
    SetNow(At(2, 23, 0));
    m_User->LastLoginTime = At(2, 8, 0);
    SetNow(At(2, 23, 59));
    m_User->UpdateChangeLoginTime();
    EXPECT_FALSE(NShopInven::Instance().DirtyDay);
    // Only 16 hours have passed since the login at 08:00, yet the change is seen: the calendar
    // date decides, not a span of 24 hours.
    SetNow(At(3, 0, 0));
    m_User->UpdateChangeLoginTime();
    EXPECT_EQ(m_User->LastLoginTime, At(3, 0, 0));
    EXPECT_TRUE(NShopInven::Instance().DirtyDay);
    EXPECT_TRUE(NShopInven::Instance().DirtyFlag);
    const NShopPackageInven& packages = NShopPackageInven::Instance();
    EXPECT_TRUE(packages.DirtyDay && packages.DirtyDay_7DayEvent && packages.DirtyDay_7DayRuby);
    // The day's play time starts again and the invasion screen asks for its information again.
    EXPECT_EQ(events->m_TodayJoinTime, 0.0);
    EXPECT_EQ(events->m_LastJoinTime, At(3, 0, 0));
    EXPECT_TRUE(invade->m_RefreshInfo);
    // Lowered by hand, so that a second announcement on the same day would show.
    NShopInven::Instance().DirtyDay = false;
    SetNow(At(3, 0, 1));
    m_User->UpdateChangeLoginTime();
    EXPECT_FALSE(NShopInven::Instance().DirtyDay);
    EXPECT_EQ(m_User->LastLoginTime, At(3, 0, 0));
}

TEST_F(AccountModelTest, ClearPreparesTheNextLoginAndKeepsWhatItRefills) {
    Login();
    m_User->m_UserType = static_cast<UserTypeCode>(6);
    m_User->Introduction = "hello";
    m_User->LastLoginTime = At(2, 8, 0);
    m_User->SetLastRaid(9);
    m_User->StartWealthSync();
    m_User->SetCampTypeLevel(NFormationType::FormationType_32, 4);
    eng::testing::RunFrames(1);
    // The first request uses up the cell's mark and the second proves it is gone. Only then does
    // the dirty cell after Clear show that the whole mark was restored.
    ASSERT_TRUE(m_User->Request_AdventureCrystalInfo(3, NLevelOfDifficulty::Easy));
    ASSERT_FALSE(m_User->Request_AdventureCrystalInfo(3, NLevelOfDifficulty::Easy));
    m_User->m_Birthday = At(3, 0, 0);
    m_User->m_Dirty_ExistedCard = false;

    m_User->Clear();
    EXPECT_TRUE(m_User->m_NickName().empty());
    EXPECT_EQ(m_User->Gold(), 0);
    EXPECT_EQ(m_User->Crystal(), 0u);
    EXPECT_EQ(m_User->BaseInfo().birthday, eng::DateTime::MinValue());
    // The state objects go with the old account, so pointers from GetWealthInfo must not be kept
    // across Clear.
    EXPECT_EQ(m_User->GetWealthInfo(WealthType::Crystal), nullptr);
    EXPECT_FALSE(m_User->IsWealthSyncRunning());
    EXPECT_EQ(m_User->LastRaid(), 0u);
    EXPECT_EQ(m_User->CampTypeLevel(NFormationType::FormationType_32), 0);
    EXPECT_TRUE(m_User->IsChapterInfoDirty(3, NLevelOfDifficulty::Easy));
    // The next account's library and birthday are its own.
    EXPECT_TRUE(m_User->m_Dirty_ExistedCard);
    EXPECT_FALSE(m_User->m_Birthday.has_value());
    EXPECT_EQ(static_cast<int>(m_User->m_UserType), 6);
    EXPECT_EQ(m_User->Introduction, "hello");
    EXPECT_EQ(m_User->LastLoginTime, At(2, 8, 0));
}

TEST_F(AccountModelTest, CommanderAndMasterHeroQueries) {
    struct Case {
        int type;
        bool commander;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{3, false}, Case{5, true}, Case{6, true},
                          Case{7, true}, Case{9, true}}) {
        // IsCommander is static and finds the account by itself, so writing the type on m_User is
        // enough to change its answer.
        m_User->m_UserType = static_cast<UserTypeCode>(c.type);
        EXPECT_EQ(NUserInstance::IsCommander(), c.commander) << c.type;
    }
    EXPECT_FALSE(m_User->IsMasterCard("12"));
    m_User->MasterCardInst = std::make_shared<NCardInstance>("12");
    EXPECT_TRUE(m_User->IsMasterCard("12"));
    // An empty id matches nothing, even while a master hero is set.
    EXPECT_FALSE(m_User->IsMasterCard(""));
    EXPECT_FALSE(m_User->IsMasterCard("13"));
}

TEST_F(AccountModelTest, ChapterInformationIsAskedOncePerCell) {
    eng::testing::RunFrames(1);  // the grid is marked before the first frame
    struct Case {
        int chapter;
        int difficulty;
        bool first;
    };
    // Chapters 0 to 19 and difficulties 0 to 3 form the grid, and the first two cases are its
    // opposite corners. Anything outside is refused with false, so the caller sends no request.
    for (const Case& c :
         {Case{0, 0, true}, Case{19, 3, true}, Case{20, 0, false}, Case{-1, 0, false}, Case{5, 4, false}}) {
        const auto difficulty = static_cast<NLevelOfDifficulty>(c.difficulty);
        EXPECT_EQ(m_User->Request_AdventureCrystalInfo(c.chapter, difficulty), c.first) << c.chapter;
        EXPECT_FALSE(m_User->Request_AdventureCrystalInfo(c.chapter, difficulty)) << c.chapter;
    }
}

}  // namespace
