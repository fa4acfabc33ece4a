// The package shop over a small catalogue: the rules of the seven-day ruby package and the day change, the
// shop screen's tabs and back road, the daily ruby page's days and bonus, the seven-day ruby board's rows,
// the adventure package's rows and the seven-day event dialog's days.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NManagerBase.h"
#include "client/data/NAchieveData.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NAddScrollViewItem.h"
#include "client/gui/NScreenFadeGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/social/AchievementParser.h"
#include "client/model/social/NAchieveInven.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NetProxyBase.h"
#include "client/wire/NetCashProductInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/packages/pages/NPackageAdvantureConditionGui.h"
#include "client/shop/packages/pages/NPackageAdvantureGui.h"
#include "client/shop/packages/pages/NPackageAttendanceConditionGui.h"
#include "client/shop/packages/pages/NPackageAttendanceGui.h"
#include "client/shop/packages/pages/NPackageRewardGui.h"
#include "client/shop/packages/pages/NPackageRubyGui.h"
#include "client/shop/packages/screen/NPackageTabGui.h"
#include "client/shop/packages/screen/NSceneShopPackageRootGui.h"
#include "client/shop/packages/screen/NShopPackageManager.h"
#include "client/shop/packages/sevenday/NPackage7DayDlg.h"
#include "client/shop/packages/sevenday/NPackage7DayGui.h"
#include "client/shop/packages/sevenday/NPackage7DayRewardGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using NAttendanceType = NAttendanceData::NAttendanceType;

// Checks the package shop from its static rules up to its pages and dialogs. The fixture builds a
// small set of products, attendance boards and achievements; a test then adds purchases, boards
// and claims through the helpers, creates a widget from its template and compares what it shows.
// The helpers write straight into the user and the shop singletons, and widgets read that state
// when they are set up or updated, so the state has to be in place before Init, UpdateGui or the
// first frame. TearDown replaces the singletons and drops queued packets.
constexpr int kDailyRuby = 501;      // board 100, 30 days, a diamond bonus at seven rewards
constexpr int kSevenDayRuby = 506;   // board 6, seven steps, 300 rubies
constexpr int kSevenDayEvent = 507;  // board 5, seven steps
constexpr int kAdventure = 601;      // achievements 9201 to 9203
constexpr std::uint32_t kDailyBoard = NShopPackageInven::DRUBY_ATTEN_INDEX;

// Builds a record with a single reward. Minimum and maximum are the same, so the amount is fixed
// and a test can compare it exactly.
std::shared_ptr<NRewardData> Wealth(NRewardReposit reposit, int count) {
    auto data = std::make_shared<NRewardData>();
    auto entry = std::make_shared<NRewardData::NRewardAmountInfo>();
    entry->m_Reposit = reposit;
    entry->m_CountMin = count;
    entry->m_CountMax = count;
    data->AddReward(entry);
    return data;
}

// Shared ground for the rule tests and the screen tests. Boards, claims and purchases are not set
// up here, so a test starts as a player who has bought and claimed nothing.
class PackageShopTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        NShopInven::Instance() = NShopInven();
        NShopPackageInven::Instance() = NShopPackageInven();
        m_Manager = MakeScreen();
        m_Constants = eng::SceneObject::Create("NConstants")->AddComponent<NConstants>();
        // The length of the daily period, matched by the 30 steps of the daily board below. The
        // page's remaining days are counted from it.
        m_Constants->attendenceDayMax = 30;
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // Today is the login day: the pages' day checks ask nothing.
        m_User->LastLoginTime = NSession::ServerNow();
        m_Achieves = eng::SceneObject::Create("Achieves")->AddComponent<NAchieveInven>();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        // Needs m_Data, so it has to follow the line that creates it.
        SetProducts(Products());
        std::vector<NAttendanceData> boards(3);
        boards[0].m_DataIndex = kDailyBoard;
        boards[0].m_AttendanceType = NAttendanceType::DailyRuby;
        // Step n gives 50 + n rubies, so the amount shown tells which step a page has picked: 51
        // is step 1 and 80 is step 30.
        for (std::uint16_t day = 1; day <= 30; ++day) {
            boards[0].m_Step[day] = {day, Wealth(NRewardReposit::RubyInven, 50 + day)};
        }
        // The bonus sits under the number of rewards taken, 7, and not under a day. Its 10
        // diamonds differ from any step's ruby amount.
        boards[0].m_Bonus[7] = {7, Wealth(NRewardReposit::DiamondInven, 10)};
        boards[1].m_DataIndex = NShopPackageInven::ATTENDENCE_7DAY_RUBY;
        boards[1].m_AttendanceType = NAttendanceType::PackageDay7;
        boards[2].m_DataIndex = NShopPackageInven::ATTENDENCE_7DAY_EVENT;
        boards[2].m_AttendanceType = NAttendanceType::PackageDay7Event;
        // Both seven-day boards get a different amount for each day: day 3 gives 60 rubies on one
        // and 1500 gold on the other.
        for (std::uint16_t day = 1; day <= 7; ++day) {
            boards[1].m_Step[day] = {day, Wealth(NRewardReposit::RubyInven, 20 * day)};
            boards[2].m_Step[day] = {day, Wealth(NRewardReposit::GoldInven, 500 * day)};
        }
        testsupport::SetTableRows(m_Data->m_AttendanceDataLoad, m_Data->m_AttendanceDataMap, boards,
                                  &NAttendanceData::m_DataIndex);
        std::vector<NAchieveData> achieves(3);
        // Three achievements, 9201 to 9203, matching the list of the adventure package in
        // Products().
        for (std::size_t i = 0; i < achieves.size(); ++i) {
            achieves[i].m_AchieveDataIndex = 9201 + static_cast<int>(i);
            achieves[i].m_AchieveType = NAchieveType::AdventurePackage;
        }
        testsupport::SetTableRows(m_Data->m_AchieveDataLoad, m_Data->m_AchieveDataMap, achieves,
                                  &NAchieveData::m_AchieveDataIndex);
    }
    void TearDown() override {
        NShopInven::Instance() = NShopInven();
        NShopPackageInven::Instance() = NShopPackageInven();
        // Packets queued by a test would otherwise still count in PendingCount() for the next one.
        NSession::ClearPacket();
        ClientTest::TearDown();
    }
    // The arrays run in parallel, so a new product needs an entry in each. Tests rely on the
    // positions too: rows[0] is the daily package and rows[1] the seven-day ruby package, whose
    // limit they change.
    static std::vector<NProductData> Products() {
        std::vector<NProductData> rows(5);
        const int ids[] = {kDailyRuby, kSevenDayRuby, kSevenDayEvent, kAdventure, 602};
        const NShopPage pages[] = {NShopPage::ShopPage_Daily, NShopPage::ShopPage_Daily,
                                   NShopPage::ShopPage_Daily, NShopPage::ShopPage_Achievement,
                                   NShopPage::ShopPage_Achievement};
        const int boards[] = {static_cast<int>(kDailyBoard), 6, 5, 0, 0};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].m_ProductIndex = ids[i];
            rows[i].m_ShopPage = pages[i];
            rows[i].m_SellingState = NSellingState::Selling;
            rows[i].m_Attendence = boards[i];
        }
        rows[1].m_JewelPrice = 300;
        rows[3].m_AchieveList = {9201, 9202, 9203};
        // A product of the achievement page that lists no achievement is no package of this shop.
        return rows;
    }
    void SetProducts(std::vector<NProductData> rows) {
        // The old rows are cleared first, so a test that changes a copy of Products() and sets it
        // again gets its own rows only.
        m_Data->m_ProductDataMap.Clear();
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(rows),
                                  &NProductData::m_ProductIndex);
    }
    // The catalogue holds the player's purchases of these products, and the store records of the cash ones.
    static void Bought(int id, int count = 1) {
        // Writes the purchase straight into the catalogue's map. A second call for the same
        // product replaces the count and does not add to it.
        NetShopInfo held;
        held.ProductId = static_cast<std::uint32_t>(id);
        held.BuyCount = count;
        NShopInven::Instance().m_ProductInstMap[id] = std::make_shared<NProductInstance>(held);
    }
    static void SoldForMoney(std::initializer_list<int> ids) {
        // The whole list is handed over at once, so products that are to be sold for money
        // together have to be named in one call.
        std::vector<NetCashProductInfo> records;
        for (int id : ids) {
            NetCashProductInfo& record = records.emplace_back();
            record.shop_index = static_cast<std::uint32_t>(id);
            record.price = 600;
        }
        NShopInven::Instance().SetNetCashProductInfoList(std::move(records));
    }
    void Board(std::uint32_t index, std::uint8_t day, std::uint32_t step, bool rewarded,
               std::uint8_t taken = 0) {
        // Puts one board into the user's state. The argument taken is the number of rewards
        // received so far, which decides the daily bonus; rewarded tells only about today.
        NetAttendenceInfo info;
        info.AttendenceIndex = index;
        info.Day = day;
        info.Attendence = step;
        info.TodayRewarded = rewarded;
        info.GetRewardedCnt = taken;
        // The earlier board of this index is removed first, so calling the helper again changes
        // the board and leaves no second one beside it.
        m_User->RemoveAttendence(index);
        m_User->AddAttendenceInst(&info);
    }
    void Claimed(std::uint32_t index, std::initializer_list<std::uint8_t> days, eng::DateTime at) {
        // Claims are added to the user's list without a look at those already there. A test that
        // loops over cases has to clear the list itself.
        for (std::uint8_t day : days) {
            NetAttendenceCheckInfo check;
            check.AttendenceIndex = index;
            check.Day = day;
            check.reg_dt = at;
            m_User->m_AttendenceCheckList.push_back(check);
        }
    }
    template <class T>
    static T* Make(const char* path) {
        // The path has to name an existing template with a T on the created object. The object
        // stays in the world, so loops that create one per case destroy it at the end of the
        // round.
        return NObjectTemplate::Find(path)->Instantiate()->GetComponent<T>();
    }
    // Looks at the whole hierarchy: a widget that is active itself but sits under an inactive
    // parent counts as hidden, and so does a null one.
    static bool Shown(const eng::Component* widget) { return widget && widget->Owner().ActiveInHierarchy(); }
    // The same check for references to scene objects. A reference to a component goes through the
    // other overload by way of Get().
    static bool Shown(const eng::Ref<eng::SceneObject>& object) {
        return object && object->ActiveInHierarchy();
    }

    NManagerBase* m_Manager = nullptr;
    NConstants* m_Constants = nullptr;
    NUserInstance* m_User = nullptr;
    NAchieveInven* m_Achieves = nullptr;
    NDataManager* m_Data = nullptr;
};

// ---- Rules ----

TEST_F(PackageShopTest, SevenDayRubyCycleEndsOnTheServerDayAfterItsLastDayWasClaimed) {
    // The three results are separate rules. The cycle is complete once day 7 was claimed on an
    // earlier server day; the package is offered as long as the cycle is not complete; it can be
    // bought when it was never bought or its cycle is complete, and the limit is not used up.
    struct Case {
        const char* what;
        int buyCount;
        int maxBuy;
        int lastClaimDaysAgo;  // -1: the last day not claimed
        bool complete;
        bool buyAgain;
        bool offered;
    };
    // A limit of 0 means no limit. Bought once of two with day 7 claimed today still refuses a
    // purchase, although one is left, because the cycle runs until the day changes.
    const Case cases[] = {
        {"never bought", 0, 0, -1, false, true, true},
        {"running cycle", 1, 0, -1, false, false, true},
        {"last day claimed today", 1, 0, 0, false, false, true},
        {"last day claimed yesterday", 1, 0, 1, true, true, false},
        {"bought once of one, cycle over", 1, 1, 1, true, false, false},
        {"bought once of one, cycle running", 1, 1, 0, false, false, true},
        {"bought once of two, cycle running", 1, 2, 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from fresh rows, so the limit of one case does not reach the next.
        auto rows = Products();
        rows[1].m_maxBuy = c.maxBuy;
        SetProducts(rows);
        NShopInven::Instance().m_ProductInstMap.clear();
        if (c.buyCount > 0) {
            Bought(kSevenDayRuby, c.buyCount);
        }
        m_User->m_AttendenceCheckList.clear();
        // Days 1 to 6 are claimed in all cases, so only the claim of day 7 and the purchases make
        // the difference.
        Claimed(6, {1, 2, 3, 4, 5, 6}, NSession::ServerNow().AddDays(-7));
        if (c.lastClaimDaysAgo >= 0) {
            // Going back one day always lands on the previous server day, whatever the time of
            // day. Going back 0 days gives today, where the cycle still runs.
            Claimed(6, {7}, NSession::ServerNow().AddDays(-c.lastClaimDaysAgo));
        }
        EXPECT_EQ(NShopPackageInven::IsAllCheck7DayRuby(), c.complete);
        EXPECT_EQ(NShopPackageInven::IsEnableBuyAttendence7DayRuby(kSevenDayRuby), c.buyAgain);
        EXPECT_EQ(NShopPackageInven::IsEnable7DayRuby(), c.offered);
    }
}

TEST_F(PackageShopTest, ANewServerDayAsksForTheBoardsOnceAndRemovingABoardsChecksKeepsTheOthers) {
    int asked = 0;
    // The callback is static and holds a reference to a local counter. It has to be cleared before
    // the test returns, and that is done ahead of the checks.
    NetProxyBase::sm_OnReply = [&asked](const NetProxyBase::ReplyNote& note) {
        asked += note.packet == "AttendenceUpdate" ? 1 : 0;
    };
    NShopPackageInven& packages = NShopPackageInven::Instance();
    // The login day is today here, so this call must not ask for anything.
    packages.ProcessAttendenceUpdate();
    eng::testing::RunFrames(2);
    EXPECT_EQ(asked, 0);
    m_User->LastLoginTime = NSession::ServerNow().AddDays(-1);
    m_User->UpdateChangeLoginTime();
    // Two calls in the same frame, before a reply can arrive, must lead to a single request.
    packages.ProcessAttendenceUpdate();
    packages.ProcessAttendenceUpdate();
    eng::testing::RunFrames(2);
    NetProxyBase::sm_OnReply = nullptr;
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(packages.DirtyDay || packages.DirtyDay_7DayEvent || packages.DirtyDay_7DayRuby);

    Claimed(6, {1, 2}, NSession::ServerNow());
    Claimed(5, {1}, NSession::ServerNow());
    // Board 6 has two claims and board 5 has one, so the one left shows that both of board 6 went
    // and nothing else did.
    NShopPackageInven::RemoveAttendenceList(6);
    ASSERT_EQ(m_User->m_AttendenceCheckList.size(), 1u);
    EXPECT_EQ(m_User->m_AttendenceCheckList.front().AttendenceIndex, 5u);
}

TEST_F(PackageShopTest, AProductsAchievementKindIsItsFirstListedAchievements) {
    struct Case {
        const char* what;
        std::vector<int> achieves;
        NSellingState state;
        NAchieveType kind;
    };
    // Only the first listed achievement counts. {9202, 9999} gives the adventure kind despite the
    // missing second row, while {9999, 9201} gives None although a valid row follows. A product
    // that is not on sale gives None whatever it lists.
    const Case cases[] = {
        {"no achievements", {}, NSellingState::Selling, NAchieveType::None},
        {"not on sale", {9201}, NSellingState::Ready, NAchieveType::None},
        {"a missing row first", {9999, 9201}, NSellingState::Selling, NAchieveType::None},
        {"an adventure package", {9202, 9999}, NSellingState::Selling, NAchieveType::AdventurePackage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NProductData row;
        row.m_AchieveList = c.achieves;
        row.m_SellingState = c.state;
        EXPECT_EQ(NShopPackageInven::GetArchiveTypeFromProduct(&row), c.kind);
    }
    EXPECT_EQ(NShopPackageInven::GetArchiveTypeFromProduct(nullptr), NAchieveType::None);
}

// The first hero is the same free 1002 in all cases; only the second changes. A false result
// therefore comes from the second hero being locked, in training or of the top grade.
TEST_F(PackageShopTest, TranscendingNeedsTwoFreeHeroesBelowTheTopGrade) {
    // Heroes 1001 and 1003 are of the top grade, 1002 below it.
    heroes::SetCardRows(*m_Data, heroes::GroupedRows());
    struct Case {
        const char* what;
        void (*change)(NCardInstance&);
        std::uint32_t secondIndex;
        bool exists;
    };
    const Case cases[] = {
        {"two free heroes", [](NCardInstance&) {}, 1002, true},
        {"the second locked", [](NCardInstance& hero) { hero.SetIsLock(true); }, 1002, false},
        {"the second sent to training", [](NCardInstance& hero) { hero.SetIsSendTraining(true); }, 1002,
         false},
        {"the second at the top grade", [](NCardInstance&) {}, 1003, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing per case keeps the troop at exactly two heroes. The last clear below is needed
        // as well, since TearDown does not empty the troop.
        NCardTroopInven::Clear();
        NCardTroopInven::TroopDic().TroopJoin(heroes::Card(1, 1002));
        auto second = heroes::Card(2, c.secondIndex);
        // The change is made before the hero joins, so the troop receives it already locked or in
        // training.
        c.change(*second);
        NCardTroopInven::TroopDic().TroopJoin(second);
        EXPECT_EQ(NShopPackageInven::IsExistTransendence(), c.exists);
    }
    NCardTroopInven::Clear();
}

// ---- The shop screen ----

TEST_F(PackageShopTest, TheShopListsTheDailyAndAchievementPackagesAndOpensOnTheLastTab) {
    struct Case {
        int lastTab;
        int opened;
    };
    // 0 or a product without a tab opens the first tab, in product order.
    const Case cases[] = {{0, kDailyRuby}, {kSevenDayEvent, kDailyRuby}, {kAdventure, kAdventure}};
    for (const Case& c : cases) {
        // The last tab has to be set before the first frame runs, because that is when the screen
        // picks the tab to open.
        NShopPackageInven::Instance().LastTabIndex = c.lastTab;
        auto* root = Make<NSceneShopPackageRootGui>(NSceneShopPackageRootGui::kPath);
        eng::testing::RunFrames(1);
        std::vector<int> tabs;
        for (const auto& [index, tab] : root->m_TabList) {
            tabs.push_back(index);
        }
        // The seven-day packages have dialogs of their own; product 602 lists no achievement.
        EXPECT_EQ(tabs, (std::vector<int>{kDailyRuby, kAdventure}));
        EXPECT_EQ(root->m_CurShopIndex, c.opened) << c.lastTab;
        EXPECT_TRUE(Shown(root->m_PageList.at(c.opened)));
        // Each round builds a screen of its own, so the old one is removed at once and not at some
        // later frame.
        eng::World::DestroyImmediate(&root->Owner());
    }
}

TEST_F(PackageShopTest, AProductListedTwiceKeepsItsFirstTabAndTheListGoesOn) {
    auto rows = Products();
    // A second row of the daily package's index, ahead of the adventure package in the list.
    NProductData twice = rows[0];
    // The list becomes 501, 501, 506, 507, 601, 602. The repeat comes before 601, so a screen that
    // stopped at it would be missing the adventure tab.
    rows.insert(rows.begin() + 1, twice);
    // The table's key and the row's index disagree: the daily package's index comes twice.
    m_Data->m_ProductDataMap.Clear();
    // Running keys from 1 to 6 let both rows of 501 into the map; keyed by product index they
    // would collide. The daily page then lists four rows: 501 twice, 506 and 507.
    int key = 1;
    for (const NProductData& row : rows) {
        m_Data->m_ProductDataMap.Insert(key++, std::make_shared<NProductData>(row));
    }
    ASSERT_EQ(m_Data->FindProductDataList(NShopPage::ShopPage_Daily).size(), 4u);
    // The capture has to exist before the screen is built, or the warning would be missed.
    eng::testing::LogCapture log;
    auto* root = Make<NSceneShopPackageRootGui>(NSceneShopPackageRootGui::kPath);
    eng::testing::RunFrames(1);
    EXPECT_EQ(root->m_TabList.size(), 2u);
    EXPECT_EQ(root->m_PageList.size(), 2u);
    // Counts the tab widgets in the frame and not the map entries, so a widget made for the
    // repeated row and left behind would show up here.
    EXPECT_EQ(root->m_FrameTab->GetActiveChildCnt(), 2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "product 501 is listed twice"));
}

TEST_F(PackageShopTest, BackFromTheShopNeverReturnsIntoABattle) {
    struct Case {
        NSceneStage before;
        NSceneStage to;
        NSceneStage sub;
    };
    // Coming from a battle, the way back leads through the lobby's loading stage with the lobby as
    // the stage after it. Coming from the shop, it leads straight back with no second stage.
    const Case cases[] = {
        {NSceneStage::SceneStage_Game, NSceneStage::SceneStage_LobbyLoading, NSceneStage::SceneStage_Lobby},
        {NSceneStage::SceneStage_Shop, NSceneStage::SceneStage_Shop, NSceneStage::SceneStage_None},
    };
    for (const Case& c : cases) {
        NSession* session = NSession::sm_Session();
        // The first case leaves the lobby as sub stage, which would make the second case's check
        // for None fail.
        session->SetToSubSceneStage(NSceneStage::SceneStage_None);
        session->PushSceneStage(c.before);
        session->PushSceneStage(NSceneStage::SceneStage_ShopPackage);
        auto* manager = eng::SceneObject::Create("Packages")->AddComponent<NShopPackageManager>();
        manager->ChangePreStage();
        EXPECT_EQ(session->ToSceneStage(), c.to);
        EXPECT_EQ(session->ToSubSceneStage(), c.sub);
        eng::World::DestroyImmediate(&manager->Owner());
        // The change's fade would hold the next back press.
        if (NScreenFadeGui* fade = NScreenFadeGui::sm_Instance.Get()) {
            eng::World::DestroyImmediate(&fade->Owner());
        }
    }
}

// ---- The daily ruby page ----

TEST_F(PackageShopTest, TheDailyRubyPageCountsTheDaysLeftAndEnds) {
    testsupport::TestTerms terms({{"FormatShopDaily_PeriodTime", "{0} left"},
                                  {"FormatShopDaily_PeriodComplete", "complete"},
                                  {"FormatShopDaily_PeriodEnd", "ended"}});
    SoldForMoney({kDailyRuby});
    Bought(kDailyRuby);
    auto* page = Make<NPackageRubyGui>(NPackageRubyGui::kPath);
    struct Case {
        std::uint8_t day;
        bool taken;
        const char* text;
        bool getEnabled;
    };
    // The days left are 30 - day + 1 while today's reward is open and one fewer once it is taken:
    // day 12 gives 19, then 18. On day 30 that is 1, then 0, which reads as complete. Day 31 is
    // past the period, so the button is off even though nothing was taken.
    const Case cases[] = {
        {12, false, "19 left", true},  {12, true, "18 left", false}, {30, false, "1 left", true},
        {30, true, "complete", false}, {31, false, "ended", false},
    };
    for (const Case& c : cases) {
        // The step is capped at 30 because the board has no step 31. Three rewards taken stays
        // clear of the bonus at seven.
        Board(kDailyBoard, c.day, std::min<std::uint32_t>(c.day, 30), c.taken, 3);
        page->Init(kDailyRuby);
        eng::testing::RunFrames(1);
        NPackageRubyControlType& set = page->m_ControlTypeList[0];
        // The day is cast to int for the message, since an 8-bit value would be printed as a
        // character.
        EXPECT_EQ(set.m_TxRemainTime->Text(), c.text) << int(c.day) << c.taken;
        EXPECT_FALSE(Shown(set.m_BtnBuy.Get()));
        EXPECT_TRUE(Shown(set.m_wgBtnGet));
        EXPECT_EQ(set.m_BtnGet->Enabled(), c.getEnabled) << int(c.day) << c.taken;
    }
    // Past the period a press sends nothing.
    page->OnClick_Get();
    eng::testing::RunFrames(1);
    EXPECT_EQ(NSession::PendingCount(), 0u);
}

TEST_F(PackageShopTest, TheDailyRubyPageShowsTheNextRewardAndTheBonusAtSeven) {
    testsupport::TestTerms terms({{"Event_Package_Get", "get {0}"}});
    SoldForMoney({kDailyRuby});
    Bought(kDailyRuby);
    auto* page = Make<NPackageRubyGui>(NPackageRubyGui::kPath);
    // This reference is used across all the Init calls below, so it relies on Init filling the
    // existing control set and not rebuilding the list.
    NPackageRubyControlType& set = page->m_ControlTypeList[0];
    // The last step taken today: the next shown is step 1's.
    Board(kDailyBoard, 30, 30, true, 3);
    page->Init(kDailyRuby);
    EXPECT_EQ(set.m_TxCount->Text(), "get 51");
    EXPECT_EQ(set.m_SpRewardImage->SpriteName(), "jewel");
    // Seven rewards taken: the diamond bonus, its button on even with today's reward taken.
    Board(kDailyBoard, 9, 9, true, 7);
    page->Init(kDailyRuby);
    EXPECT_EQ(set.m_SpRewardImage->SpriteName(), "diamond");
    EXPECT_EQ(set.m_TxCount->Text(), "get 10");
    EXPECT_TRUE(set.m_BtnGet->Enabled());
    EXPECT_TRUE(page->IsRewardDiamon());
    page->OnClick_Get();
    eng::testing::RunFrames(1);
    EXPECT_EQ(NSession::PendingCount(), 0u);
    // Not bought: the buy button with the store price and no jewel.
    NShopInven::Instance().m_ProductInstMap.clear();
    page->Init(kDailyRuby);
    EXPECT_TRUE(Shown(set.m_BtnBuy.Get()));
    EXPECT_FALSE(Shown(set.m_wgBtnGet));
    EXPECT_FALSE(Shown(set.m_spPriceIcon.Get()));
    EXPECT_EQ(set.m_TxPrice->Text(), NShopInven::Instance().GetCashPrice(kDailyRuby));
}

// ---- The seven-day ruby board ----

TEST_F(PackageShopTest, TheSevenDayRubyRowsShowTakenClaimableAndGreyedSteps) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> claimed;
        bool buyable;
        std::vector<int> states;
    };
    // State 2 is taken, 1 can be claimed and 0 is greyed. The board is on day 3, so the third row
    // is 1 throughout. A passed day without a claim is greyed, not marked as taken, and while the
    // package can be bought again the old claims do not count at all.
    const Case cases[] = {
        {"days 1 and 2 taken", {1, 2}, false, {2, 2, 1, 0, 0, 0, 0}},
        {"day 2 not recorded", {1}, false, {2, 0, 1, 0, 0, 0, 0}},
        {"buyable again: no step taken", {1, 2}, true, {0, 0, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NShopInven::Instance().m_ProductInstMap.clear();
        // Without a purchase in the catalogue the package can be bought, which is how the third
        // case gets its state.
        if (!c.buyable) {
            Bought(kSevenDayRuby);
        }
        m_User->m_AttendenceCheckList.clear();
        for (std::uint8_t day : c.claimed) {
            // The claims go in one by one, because the helper takes an initializer list, which
            // cannot be made from a vector.
            Claimed(6, {day}, NSession::ServerNow());
        }
        Board(6, 3, 3, false);
        auto* page = Make<NPackageAttendanceGui>(NPackageAttendanceGui::kPath);
        page->Init(kSevenDayRuby);
        std::vector<int> states;
        for (const auto& row : page->m_ConditionGuiList) {
            states.push_back(row->m_State);
        }
        EXPECT_EQ(states, c.states);
        eng::World::DestroyImmediate(&page->Owner());
    }
}

TEST_F(PackageShopTest, TheSevenDayRubyPriceNamesTheBuysInOtherLanguagesAndTheStageGateBlocksTheBuy) {
    testsupport::TestTerms terms({{"Message_Event_Stage23_NeedCondition", "clear more"}});
    auto rows = Products();
    rows[1].m_maxBuy = 2;
    SetProducts(rows);
    Bought(kSevenDayRuby);
    // One of two purchases is used and day 7 was claimed yesterday, so the cycle is over and a
    // second purchase is open. Days 1 to 6 are not recorded here: the claim of the last day is
    // enough.
    Claimed(6, {7}, NSession::ServerNow().AddDays(-1));
    auto* page = Make<NPackageAttendanceGui>(NPackageAttendanceGui::kPath);
    page->Init(kSevenDayRuby);
    // Jewel price 300, bought once out of two.
    EXPECT_EQ(page->m_TxPrice_7Day->Text(), "300 (1/2)");
    EXPECT_TRUE(page->m_BtnBuy_7Day->Enabled());
    // 13 by default; stage 12 is not enough.
    m_User->BaseInfo().highest_clear_advstage_index = 12;
    page->OnClick_Buy();
    eng::testing::RunFrames(1);
    EXPECT_EQ(NSession::PendingCount(), 0u);
}

TEST_F(PackageShopTest, AnAttendanceRowRedrawsItsStateFromTheStepItHolds) {
    Bought(kSevenDayRuby);
    Board(6, 3, 3, false);
    auto* page = Make<NPackageAttendanceGui>(NPackageAttendanceGui::kPath);
    page->Init(kSevenDayRuby);
    // Rows are counted from 0, so this is the row of step 3, the board's current day.
    NPackageAttendanceConditionGui* row = page->m_ConditionGuiList.at(2).Get();
    ASSERT_EQ(row->m_State, 1);
    // Today's step taken: the row alone shows it, from its own step and the board as it is now.
    Claimed(6, {3}, NSession::ServerNow());
    // The helper removes the old board and adds a new one. The row therefore has to look the board
    // up again in UpdateGui; the one it found at Init would still say that today is open.
    Board(6, 3, 3, true);
    row->UpdateGui();
    EXPECT_EQ(row->m_State, 2);
    EXPECT_EQ(row->m_NetAttendenceInfo->TodayRewarded, true);
    // A row never set up holds no step and stays as it is.
    auto* bare = Make<NPackageAttendanceConditionGui>(NPackageAttendanceConditionGui::kPath);
    // The state is set by hand to a value other than 0, so an update that wrongly reset the row
    // would be noticed.
    bare->SetGetButtonState(1);
    bare->UpdateGui();
    EXPECT_EQ(bare->m_State, 1);
    EXPECT_FALSE(bare->m_NetAttendenceInfo);
}

TEST_F(PackageShopTest, AnAttendanceRowSetUpForAnAchievementShowsItsRewardAndTheCashPackagesState) {
    // 9201 is complete and 9202 rewarded. 9203 gets no record on purpose, for the case of an
    // achievement the player has no state for.
    std::vector<AchievementParser::Achievement::Unit> units(2);
    units[0].id = 9201;
    units[0].state = NAchieveState::Complete;
    units[1].id = 9202;
    units[1].state = NAchieveState::Rewarded;
    m_Achieves->Recv_AchieveList(units);
    // The adventure page registers itself once its tab is shown.
    Make<NSceneShopPackageRootGui>(NSceneShopPackageRootGui::kPath);
    // Set after the screen is created but before its first frame, which is still in time for that
    // frame to open the adventure tab.
    NShopPackageInven::Instance().LastTabIndex = kAdventure;
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NSceneShopPackageRootGui::sm_Instance->PackageAdvantureGui);
    struct Case {
        const char* what;
        int achievement;
        bool soldForMoney;
        int state;
    };
    // A complete achievement can be claimed and a rewarded one is taken, but only while the
    // package has a store record. Without one even the complete achievement is greyed.
    const Case cases[] = {
        {"complete", 9201, true, 1},
        {"rewarded", 9202, true, 2},
        {"no record of it", 9203, true, 0},
        {"complete, but not sold for money", 9201, false, 0},
    };
    auto* row = Make<NPackageAttendanceConditionGui>(NPackageAttendanceConditionGui::kPath);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same row is used for all cases, so the store records are emptied first; otherwise
        // the last case would still find the package sold for money.
        NShopInven::Instance().SetNetCashProductInfoList({});
        if (c.soldForMoney) {
            SoldForMoney({kAdventure});
        }
        // A record of its own and not the table's row: it shares the index, which leads to the
        // player's state, and adds the rewards that the table's rows lack.
        NAchieveData achievement;
        achievement.m_AchieveDataIndex = c.achievement;
        auto reward = std::make_shared<NRewardData>(*Wealth(NRewardReposit::GoldInven, 10));
        reward->AddReward(Wealth(NRewardReposit::RubyInven, 5)->m_Rewards.front());
        achievement.m_DetailStep.resize(1);
        achievement.m_DetailStep[0].m_RewardData = reward;
        row->m_TxName->SetText("before");
        row->Init(std::make_shared<const NAchieveData>(achievement));
        EXPECT_EQ(row->m_State, c.state);
        EXPECT_EQ(row->ArchiveData()->m_AchieveDataIndex, c.achievement);
        EXPECT_EQ(row->m_TxName->Text(), "");
        // Set up again: the widgets of the last set-up go.
        EXPECT_EQ(row->m_rewardList.size(), 2u);
    }
    // Setting up with null must also remove the widgets of the last achievement.
    row->Init(nullptr);
    EXPECT_TRUE(row->m_rewardList.empty());
}

TEST_F(PackageShopTest, ARewardWidgetShowsTheRepresentativeOfAWholeRecordWithoutACount) {
    std::vector<NItemData> items(1);
    // The item's index comes from the same lookup that gives the standing item of rubies, so a
    // ruby reward can find this row.
    items[0].m_ItemIndex = NConstants::GetWealthDataIndex(WealthType::Ruby);
    items[0].m_ItemType = NItemType::Ruby;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items, &NItemData::m_ItemIndex);
    std::vector<NCardData> cards(1);
    cards[0].m_CardIndex = 3001;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, cards, &NCardData::m_CardIndex);
    struct Case {
        const char* what;
        std::vector<NRewardData::NRepositIndexCount> representatives;
        bool card;
        int itemCount;  // 0: no item shown
    };
    // A named representative wins over the record's own 40 rubies, as the 300 shows. With none
    // named the first reward is used. A hero without a row shows nothing and does not fall back to
    // the 40.
    const Case cases[] = {
        {"a hero", {{NRewardReposit::CardInven, 3001, 1}}, true, 0},
        {"rubies by their standing item", {{NRewardReposit::RubyInven, items[0].m_ItemIndex, 300}}, false, 300},
        {"none named: the first reward", {}, false, 40},
        {"a hero without a row", {{NRewardReposit::CardInven, 9999, 1}}, false, 0},
    };
    auto* widget = Make<NPackageRewardGui>(NPackageRewardGui::kPath);
    ASSERT_TRUE(widget->m_RewardCard && widget->m_RewardItem);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NRewardData record = *Wealth(NRewardReposit::RubyInven, 40);
        record.m_Representatives = c.representatives;
        // The label is given a value first, so the check below proves that Init with a whole
        // record leaves it alone.
        widget->m_TxRewardCount->SetText("kept");
        // The widget is reused, so Init also has to hide what the case before showed: the hero of
        // the first case must be gone when the rubies appear.
        widget->Init(record);
        EXPECT_EQ(widget->m_TxRewardCount->Text(), "kept");
        EXPECT_EQ(Shown(widget->m_RewardCard.Get()), c.card);
        if (c.card) {
            EXPECT_EQ(widget->m_RewardCard->Card_Data()->m_CardIndex, 3001);
        }
        EXPECT_EQ(Shown(widget->m_RewardItem.Get()), c.itemCount > 0);
        if (c.itemCount > 0) {
            ASSERT_TRUE(widget->m_RewardItem->Item_Inst());
            EXPECT_EQ(widget->m_RewardItem->Item_Inst()->ItemCount(), c.itemCount);
        }
    }
}

// ---- The adventure package ----

TEST_F(PackageShopTest, TheAdventurePageOpensOnTheFirstRowToTake) {
    SoldForMoney({kAdventure});
    // The first row is already taken and the second is the first with a reward waiting, so a page
    // that simply opened on its first row would fail.
    const NAchieveState states[] = {NAchieveState::Rewarded, NAchieveState::Complete, NAchieveState::None};
    std::vector<AchievementParser::Achievement::Unit> units(3);
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i].id = 9201 + static_cast<std::uint32_t>(i);
        units[i].state = states[i];
    }
    m_Achieves->Recv_AchieveList(units);
    auto* root = Make<NSceneShopPackageRootGui>(NSceneShopPackageRootGui::kPath);
    NShopPackageInven::Instance().LastTabIndex = kAdventure;
    eng::testing::RunFrames(1);
    NPackageAdvantureGui* page = root->PackageAdvantureGui.Get();
    ASSERT_NE(page, nullptr);
    std::vector<int> shown;
    // Reads the rows in the order in which they stand in the frame, so the check covers their
    // order as well as their states.
    for (int at = 0; at < page->m_FrameReward->GetActiveChildCnt(); ++at) {
        shown.push_back(page->m_FrameReward->GetItemAt<NPackageAdvantureConditionGui>(at)->m_State);
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 1, 0}));
    ASSERT_TRUE(page->m_FocusedRow);
    // The row's object is named after its achievement; 9202 is the complete one.
    EXPECT_EQ(page->m_FocusedRow->Name(), "Achieve9202");
    // The tab's mark: a reward waits, for a package bought.
    Bought(kAdventure);
    root->UpdatePage();
    EXPECT_TRUE(Shown(root->m_TabList.at(kAdventure)->m_ObjNewMark));
    EXPECT_FALSE(Shown(root->m_TabList.at(kDailyRuby)->m_ObjNewMark));
}

// ---- The seven-day event dialog ----

TEST_F(PackageShopTest, TheSevenDayEventDialogMarksTakenDaysAndOffersToday) {
    Claimed(5, {1, 2, 3}, NSession::ServerNow());
    Board(5, 4, 4, false);
    auto* dialog = Make<NPackage7DayDlg>(NPackage7DayDlg::kPath);
    eng::testing::RunFrames(1);
    ASSERT_EQ(dialog->m_packageDayList.size(), 7u);
    // Takes the day as counted from 1, while the list is counted from 0.
    auto reward = [&](std::size_t day) { return dialog->m_packageDayList[day - 1]->m_RewardFree.Get(); };
    for (std::size_t day = 1; day <= 3; ++day) {
        EXPECT_TRUE(Shown(reward(day)->m_ObjComplete)) << day;
        EXPECT_FALSE(Shown(reward(day)->m_BtnGet.Get())) << day;
    }
    EXPECT_TRUE(Shown(reward(4)->m_BtnGet.Get()));
    EXPECT_TRUE(Shown(dialog->m_SelectFx));
    for (std::size_t day = 5; day <= 7; ++day) {
        // Future days show neither the taken mark nor a button.
        EXPECT_FALSE(Shown(reward(day)->m_ObjComplete) || Shown(reward(day)->m_BtnGet.Get())) << day;
    }
    // Claimed: day 4 taken, no button, the effect stays.
    Claimed(5, {4}, NSession::ServerNow());
    Board(5, 4, 4, true);
    dialog->UpdateGui();
    EXPECT_TRUE(Shown(reward(4)->m_ObjComplete));
    EXPECT_FALSE(Shown(reward(4)->m_BtnGet.Get()));
    EXPECT_TRUE(Shown(dialog->m_SelectFx));
}

TEST_F(PackageShopTest, TheSevenDayRewardsDayStateByTheBoardsDay) {
    auto* dialog = Make<NPackage7DayDlg>(NPackage7DayDlg::kPath);
    eng::testing::RunFrames(1);
    // One day cell is used for all the cases. The step passed in decides the day it stands for, so
    // its place in the dialog does not matter.
    NPackage7DayRewardGui* reward = dialog->m_packageDayList.at(0)->m_RewardFree.Get();
    struct Case {
        const char* what;
        bool board;
        bool takenToday;
        std::uint32_t claimedBoard;
        std::vector<std::uint8_t> claimed;
        std::uint16_t step;
        bool get, complete, fail, fx;
    };
    // Steps are compared with the board's day, 4. A passed day is missed only if the same board
    // has some claim but not that one: {1, 3} fails day 2, while no claims at all, or claims of
    // board 6 only, leave it blank. Without a board nothing is shown, whatever was claimed.
    const Case cases[] = {
        {"the board's day, not taken", true, false, 5, {1, 2, 3}, 4, true, false, false, true},
        {"the board's day, taken", true, true, 5, {1, 2, 3}, 4, false, true, false, true},
        {"a passed day recorded", true, false, 5, {1, 2, 3}, 2, false, true, false, false},
        {"a passed day missed", true, false, 5, {1, 3}, 2, false, false, true, false},
        {"a passed day, no claims", true, false, 5, {}, 2, false, false, false, false},
        {"a passed day, claims of another board only", true, false, 6, {2}, 2, false, false, false, false},
        {"a future day", true, false, 5, {1, 2, 3}, 5, false, false, false, false},
        {"no board", false, false, 5, {1, 2, 3}, 4, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_User->m_AttendenceCheckList.clear();
        for (std::uint8_t day : c.claimed) {
            Claimed(c.claimedBoard, {day}, NSession::ServerNow());
        }
        m_User->RemoveAttendence(5);
        if (c.board) {
            // Day and step differ on purpose, 4 and 2. A cell that went by the step would offer
            // the button on step 2 and not on step 4.
            Board(5, 4, 2, c.takenToday);
        }
        const NAttendanceData::NAttendanceStepData step{c.step, Wealth(NRewardReposit::GoldInven, 500)};
        // A board the dialog does not draw clears the marks and the button only.
        reward->UpdateGui(0, &step);
        // The effect belongs to the dialog and is not cleared with the cell, so it is turned off
        // by hand; otherwise it would stay on from the case before.
        dialog->m_SelectFx->SetActive(false);
        reward->UpdateRewardFree(NShopPackageInven::ATTENDENCE_7DAY_EVENT, step);
        EXPECT_EQ(Shown(reward->m_BtnGet.Get()), c.get);
        // The cell's content sits at another height while its button is shown and has to return to
        // the default height when the button goes.
        EXPECT_EQ(reward->m_ObjPos->LocalPosition().y, c.get ? reward->m_GetPos.y : reward->m_DefaultPos.y);
        EXPECT_EQ(Shown(reward->m_ObjComplete), c.complete);
        EXPECT_EQ(Shown(reward->m_ObjFail), c.fail);
        EXPECT_EQ(Shown(dialog->m_SelectFx), c.fx);
        EXPECT_EQ(static_cast<bool>(reward->m_NetAttendenceInfo), c.board);
    }
}

}  // namespace
