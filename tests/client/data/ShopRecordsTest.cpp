/*
 * Checks how three kinds of shop table row answer questions about themselves: what a product
 * costs, when and to whom a targeted offer shows, and what the content policy gives out. Most rows
 * are filled by hand, so the tests need no table files; the candidate test alone puts product rows
 * into a data manager. The offer tests also depend on shared state outside the row, namely the
 * clock, the local offset and the marks in the main settings. Their fixture sets up the time and
 * afterwards clears that state, so that one test's marks and time don't reach the next.
 */
#include "client/data/NCRMProductData.h"
#include "client/data/NDataManager.h"
#include "client/data/NPolicyData.h"
#include "client/data/NProductData.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "tests/client/app/TermFixture.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// ---- product rows ----

TEST(ProductRowTest, SerialSaleTakesItsRateOffEveryPrice) {
    struct Case {
        float rate;
        int price;
        int sale;
    };
    // The sale price is a whole number, and a fraction goes to the shop's side: 20 percent off 999
    // leaves 799.2, and 800 is asked. Rates outside 0 to 1 act as the nearer end, so 1.5 gives 0
    // instead of a negative price and -0.5 never raises it.
    const Case cases[] = {{0.15f, 100, 85}, {0.2f, 999, 800}, {0.0f, 100, 100},
                          {1.0f, 100, 0},   {1.5f, 100, 0},   {-0.5f, 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        NProductData product;
        product.m_SerialSale = c.rate;
        product.m_JewelPrice = c.price;
        product.m_TrophyPrice = c.price;
        EXPECT_EQ(product.GetJewelPrice(false), c.price);
        EXPECT_EQ(product.GetJewelPrice(true), c.sale);
        EXPECT_EQ(product.GetTrophyPrice(true), c.sale);
        // No gold price is set on the row, so it has to stay 0 at each rate, the out-of-range ones
        // included.
        EXPECT_EQ(product.GetGoldPrice(true), 0);
    }
}

TEST(ProductRowTest, OnlyProductsWithoutAnyGamePriceAreBoughtWithMoney) {
    struct Case {
        int id;
        // The price field to set to 1 for this case; null leaves the row without a price.
        int NProductData::*price;
        bool cash;
    };
    // Without a price the index still matters: 10102 is a cash product, while 10104, 10101, 10111
    // and 10114 are not. The 8001 rows each carry a single price in a different currency, and that
    // one price is enough to expect no cash sale.
    const Case cases[] = {
        {10102, nullptr, true},
        {10104, nullptr, false},
        {10101, nullptr, false},
        {10111, nullptr, false},
        {10114, nullptr, false},
        {8001, &NProductData::m_GoldPrice, false},
        {8001, &NProductData::m_DragonScale3Price, false},
        {8001, &NProductData::m_FlagPrice, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        NProductData product;
        product.m_ProductIndex = c.id;
        if (c.price) {
            product.*c.price = 1;
        }
        EXPECT_EQ(product.IsCashProduct(), c.cash);
    }
}

class ProductTextTest : public apptest::TermTest {};

TEST_F(ProductTextTest, NamesAndDescriptionsAreTheirTerms) {
    WriteTerms("<T><Keys>Product_Name_8001</Keys><en>Ruby pouch</en></T>");
    NProductData product;
    product.m_ProductName = "Product_Name_8001";
    product.m_ProductDesc = "Product_Desc_8001";
    EXPECT_EQ(product.GetProductNameNS(), "Ruby pouch");
    // No term was written for the description, so its key comes back unchanged.
    EXPECT_EQ(product.GetProductDescNS(), "Product_Desc_8001");
}

// ---- targeted offers ----

class OfferRowTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // SetLocalNow takes off the same nine hours, so the two must change together: 10:00 local
        // is handed to the clock as 01:00 UTC.
        eng::DateTime::SetLocalOffset(eng::TimeSpan::FromHours(9));
        SetLocalNow(eng::DateTime(2026, 12, 26, 10, 0, 0));
        m_Offer.m_DataId = 8101;
        m_Offer.m_ShowGroupId = 3;
        m_Detail.m_ProductId = 8004;
    }
    void TearDown() override {
        // The keys are built from the ids as they stand when the test ends. A test that writes
        // marks under other ids has to clear those itself.
        for (const std::string& key : {m_Offer.WatchTodayKey(), NCRMProductData::WatchTodayKey(&m_Detail)}) {
            eng::Settings::Main().SetString(key, "");
        }
        // Clock and offset are static, so values left here would carry over into whichever test
        // runs next.
        eng::DateTime::SetClock({});
        eng::DateTime::SetLocalOffset(std::nullopt);
        FrameTest::TearDown();
    }
    // The clock works in UTC ticks. The lambda holds a copy of the computed value, so time stands
    // still until the next call.
    static void SetLocalNow(eng::DateTime local) {
        std::int64_t utc = local.Ticks() - eng::TimeSpan::FromHours(9).Ticks();
        eng::DateTime::SetClock([utc] { return utc; });
    }

    NCRMProductData m_Offer;
    NCRMProductData::NCRMProductDetail m_Detail;
};

TEST_F(OfferRowTest, KeysNameTheGroupAndTheCandidate) {
    EXPECT_EQ(m_Offer.WatchTodayKey(), "CRM_VIEW_TIME_GROUP_3");
    EXPECT_EQ(NCRMProductData::WatchTodayKey(&m_Detail), "CRM_VIEW_TIME_PRODUCT_8004");
    // A missing candidate and a group of 0 both have no key, which the empty text stands for.
    EXPECT_EQ(NCRMProductData::WatchTodayKey(nullptr), "");
    m_Offer.m_ShowGroupId = 0;
    EXPECT_EQ(m_Offer.WatchTodayKey(), "");
}

TEST_F(OfferRowTest, AMarkHidesTheCandidateUntilMidnight) {
    EXPECT_TRUE(m_Offer.IsNotWatchToday(&m_Detail));
    EXPECT_FALSE(m_Offer.IsNotWatchToday(nullptr));

    // The mark lasts for the local calendar day, not for 24 hours: one saved at 23:59:00 is over
    // 61 seconds later, once the date has changed.
    SetLocalNow(eng::DateTime(2026, 12, 25, 23, 59, 0));
    m_Offer.SaveNotWatchToday(&m_Detail);
    EXPECT_FALSE(m_Offer.IsNotWatchToday(&m_Detail));
    SetLocalNow(eng::DateTime(2026, 12, 26, 0, 0, 1));
    EXPECT_TRUE(m_Offer.IsNotWatchToday(&m_Detail));
}

TEST_F(OfferRowTest, TheGroupMarkHidesEveryCandidateOfTheGroup) {
    // A separate offer object with the same group, so a mark can reach it through the settings
    // alone.
    NCRMProductData other;
    other.m_ShowGroupId = 3;
    NCRMProductData::NCRMProductDetail otherDetail;
    otherDetail.m_ProductId = 8005;
    // The other candidate's own mark is old; the group's is of today.
    eng::Settings::Main().SetString(NCRMProductData::WatchTodayKey(&otherDetail), "2026-12-20 08:00:00");
    // Saving through m_Offer also marks group 3, which hides the other candidate although its own
    // mark is six days old.
    m_Offer.SaveNotWatchToday(&m_Detail);
    EXPECT_FALSE(other.IsNotWatchToday(&otherDetail));
    // An offer without a group is hidden by its candidate's own mark alone.
    other.m_ShowGroupId = 0;
    EXPECT_TRUE(other.IsNotWatchToday(&otherDetail));
    // TearDown knows the keys of the fixture's own offer and candidate, not this one.
    eng::Settings::Main().SetString(NCRMProductData::WatchTodayKey(&otherDetail), "");
}

TEST_F(OfferRowTest, AnUnreadableMarkHidesNothing) {
    eng::Settings::Main().SetString(m_Offer.WatchTodayKey(), "not a date");
    // This has the shape of a date but its fields are out of range; like plain text, it counts as
    // no mark.
    eng::Settings::Main().SetString(NCRMProductData::WatchTodayKey(&m_Detail), "2026-13-45 99:99:99");
    EXPECT_TRUE(m_Offer.IsNotWatchToday(&m_Detail));
}

TEST_F(OfferRowTest, OffersShowOnTheirStagesAndNeverDuringStartUpOrRegistration) {
    struct Case {
        NSceneStage stage;
        bool anyStage;
        bool listed;
    };
    // The anyStage column is for an offer that lists no stage, the listed column for the one built
    // below. Shop tells them apart: an empty list allows it, a list without it does not.
    const Case cases[] = {
        {NSceneStage::SceneStage_Lobby, true, true},    {NSceneStage::SceneStage_Shop, true, false},
        {NSceneStage::SceneStage_Regist, false, false}, {NSceneStage::SceneStage_RegistLoading, false, false},
        {NSceneStage::SceneStage_Title, false, false},  {NSceneStage::SceneStage_Showcase, false, false},
        {NSceneStage::SceneStage_None, false, false},
    };
    NCRMProductData listed;
    listed.AddScene(NSceneStage::SceneStage_Lobby);
    listed.AddScene(NSceneStage::SceneStage_Lobby);
    // Listing a blocked stage does not open it: the Regist case still expects false. The size of 2
    // below shows that the repeated Lobby was dropped.
    listed.AddScene(NSceneStage::SceneStage_Regist);
    EXPECT_EQ(listed.m_ShowSceneState.size(), 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.stage));
        EXPECT_EQ(m_Offer.ShowScene(c.stage), c.anyStage);
        EXPECT_EQ(listed.ShowScene(c.stage), c.listed);
    }
}

TEST_F(OfferRowTest, OnlyShowableCandidatesEnterTheOffer) {
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NProductData> products(4);
    // Products 8001 to 8004 take these states in order, so the first two can be bought and the
    // last two cannot.
    const NSellingState states[] = {NSellingState::Selling, NSellingState::ApproachingSoldOut,
                                    NSellingState::SoldOut, NSellingState::Ready};
    for (int i = 0; i < 4; ++i) {
        products[i].m_ProductIndex = 8001 + i;
        products[i].m_SellingState = states[i];
    }
    testsupport::SetTableRows(data->m_ProductDataLoad, data->m_ProductDataMap, products,
                              &NProductData::m_ProductIndex);
    struct Case {
        int product;
        float chance;
        const char* gui;
        bool kept;
    };
    // After the two kept candidates, each case breaks a single condition: sold out, not yet on
    // sale, no chance to show, no screen path, and a product missing from the table.
    const Case cases[] = {
        {8001, 10.0f, "bundle/gui/shop/Crm.prefab", true},
        {8002, 1.0f, "bundle/gui/shop/Crm.prefab", true},
        {8003, 10.0f, "bundle/gui/shop/Crm.prefab", false},
        {8004, 10.0f, "bundle/gui/shop/Crm.prefab", false},
        {8001, 0.0f, "bundle/gui/shop/Crm.prefab", false},
        {8001, 10.0f, "", false},
        {9999, 10.0f, "bundle/gui/shop/Crm.prefab", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        // A fresh offer for each case, so its count is 0 or 1 and earlier candidates don't add up.
        NCRMProductData offer;
        auto detail = std::make_shared<NCRMProductData::NCRMProductDetail>();
        detail->m_ProductId = c.product;
        detail->m_ShowChance = c.chance;
        detail->m_GuiPath = c.gui;
        offer.AddDetailData(detail, *data);
        EXPECT_EQ(offer.m_Details.size(), c.kept ? 1u : 0u);
    }
}

// ---- content policy ----

TEST(PolicyRowTest, ForumAddressesGoOverTlsAndStoreAddressesStayAsTheyAre) {
    NPolicyData policy;
    // The scheme is put in front even when no address is set, so an empty result can't be used to
    // detect a missing forum address. The store getters add nothing and do return empty text.
    EXPECT_EQ(policy.GetForumURL_Live(), "https://");
    policy.m_ForumURL_Test = "forum-test.example.com";
    policy.m_ForumURL_Live = "forum.example.com/board";
    policy.m_GoogleStoreMarketURL = "market://details?id=sample";
    EXPECT_EQ(policy.GetForumURL_Test(), "https://forum-test.example.com");
    EXPECT_EQ(policy.GetForumURL_Live(), "https://forum.example.com/board");
    EXPECT_EQ(policy.GetGoogleStoreMarketURL(), "market://details?id=sample");
    EXPECT_EQ(policy.GetAppStoreMarketURL(), "");
}

TEST(PolicyRowTest, ALockCountsOnItsPlatformOnlyAndTwiceIsOnce) {
    NPolicyData policy;
    policy.m_LockContent = {{NPlatform::Android, NPolicyLockContent::Coupon},
                            {NPlatform::Android, NPolicyLockContent::Coupon}};
    EXPECT_TRUE(policy.IsLock(NPolicyLockContent::Coupon, eng::RuntimePlatform::Android));
    // The Linux player falls under the Android lock, while the iPhone has none in this list.
    EXPECT_TRUE(policy.IsLock(NPolicyLockContent::Coupon, eng::RuntimePlatform::LinuxPlayer));
    EXPECT_FALSE(policy.IsLock(NPolicyLockContent::Coupon, eng::RuntimePlatform::IPhonePlayer));
    EXPECT_FALSE(policy.IsLock(NPolicyLockContent::Arena, eng::RuntimePlatform::Android));
}

}  // namespace
