// What a purchase answer leaves behind, whatever road it took: the message chosen by the stage, the
// product's page and delivery and whether a catalogue product started it, the restore box, the limit update,
// the post refresh, and the seven-day package's attendance records.
#include "client/data/NAttendanceData.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/social/NPostInven.h"
#include "client/wire/NetEventInfo.h"
#include "client/wire/NetPurchaseInfo.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/i18n/TermStore.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = NSceneStage;
using NAttendanceType = NAttendanceData::NAttendanceType;

class PurchaseResultTest : public modestest::ModeServerTest {
public:
    static constexpr int kLimited = 9201;    // gold page, into the inventories, three a week
    static constexpr int kPost = 9202;       // gold page, into the post box
    static constexpr int kHeroPost = 9203;   // gold page, into the hero post
    static constexpr int kAchieve = 9204;    // achievement page
    static constexpr int kDaily = 9205;      // daily page, 100 a day
    static constexpr int kGameKey = 9206;    // game key page
    static constexpr int kDailyNone = 9207;  // daily page, no daily reward
    static constexpr int kSevenDay = 9208;   // the seven-day ruby package
    static constexpr std::uint32_t kDailyBoard = 71;

    void SetUp() override {
        ModeServerTest::SetUp();
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("English");
        auto terms = std::make_shared<eng::TermSource>("shop");
        terms->AddTerm("English", "Message_Shop_Purchase_Complete", "complete {0}");
        terms->AddTerm("English", "Message_Shop_Send_Post", "post {0}");
        terms->AddTerm("English", "Message_Shop_Purchase_Complete_Daily", "daily {0}");
        terms->AddTerm("English", "SystemMSG_ResotrePurchase_Success", "restored");
        terms->AddTerm("English", "Product_Name_9201", "Bag");
        eng::TermStore::Get().AddSource(terms);

        std::vector<NProductData> rows;
        auto add = [&rows](int id, NShopPage page, NGiveType give) -> NProductData& {
            NProductData& row = rows.emplace_back();
            row.m_ProductIndex = id;
            row.m_ShopPage = page;
            row.m_GiveType = give;
            row.m_SellingState = NSellingState::Selling;
            row.m_ProductName = "Product_Name_" + std::to_string(id);
            return row;
        };
        add(kLimited, NShopPage::ShopPage_Gold, NGiveType::Normal).m_maxBuy = 3;
        add(kPost, NShopPage::ShopPage_Gold, NGiveType::Post);
        add(kHeroPost, NShopPage::ShopPage_Gold, NGiveType::Post_Card);
        add(kAchieve, NShopPage::ShopPage_Achievement, NGiveType::Post);
        NProductData& daily = add(kDaily, NShopPage::ShopPage_Daily, NGiveType::Post);
        daily.m_Attendence = static_cast<int>(kDailyBoard);
        auto rewards = std::make_shared<NRewardData>();
        auto ruby = std::make_shared<NRewardData::NRewardAmountInfo>();
        ruby->m_Reposit = NRewardReposit::RubyInven;
        ruby->m_CountMin = 100;
        ruby->m_CountMax = 100;
        rewards->AddReward(ruby);
        daily.m_RewardData = rewards;
        add(kGameKey, NShopPage::ShopPage_GameKey, NGiveType::Normal);
        add(kDailyNone, NShopPage::ShopPage_Daily, NGiveType::Normal).m_Attendence =
            static_cast<int>(kDailyBoard);
        add(kSevenDay, NShopPage::ShopPage_Package, NGiveType::Post).m_Attendence =
            static_cast<int>(NShopPackageInven::SEVEN_DAY_RUBY_ATTEN_INDEX);
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(rows),
                                  &NProductData::m_ProductIndex);
        std::vector<NAttendanceData> boards(2);
        boards[0].m_DataIndex = kDailyBoard;
        boards[0].m_AttendanceType = NAttendanceType::DailyRuby;
        boards[1].m_DataIndex = NShopPackageInven::SEVEN_DAY_RUBY_ATTEN_INDEX;
        boards[1].m_AttendanceType = NAttendanceType::PackageDay7;
        testsupport::SetTableRows(m_Data->m_AttendanceDataLoad, m_Data->m_AttendanceDataMap,
                                  std::move(boards), &NAttendanceData::m_DataIndex);
        NShopInven::Instance() = NShopInven();
    }
    void TearDown() override {
        NOkMessageBox::CloseMessageBox();
        NShopInven::Instance() = NShopInven();
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        ModeServerTest::TearDown();
    }
    std::shared_ptr<NProductInstance> Product(int id) {
        return std::make_shared<NProductInstance>(
            std::shared_ptr<const NProductData>(m_Data->FindProductData(id)));
    }
    // A fresh post store, so that each case's refresh is asked afresh.
    void FreshPost() {
        if (NPostInven* post = NPostInven::sm_Instance.Get()) {
            eng::World::DestroyImmediate(&post->Owner());
        }
        eng::SceneObject::Create("Post")->AddComponent<NPostInven>();
    }
    void ClearShown() {
        if (NNotice* shown = NNotice::sm_Instance.Get()) {
            eng::World::DestroyImmediate(&shown->Owner());
        }
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(2);
    }
};

TEST_F(PurchaseResultTest, TheMessageFollowsTheStageThePageTheDeliveryAndTheRestore) {
    enum class Post { None, List, Cards };
    struct Case {
        S stage;
        int product;
        bool fromProduct;
        bool restore;
        const char* notice;  // empty: no notice
        const char* box;     // empty: no restore box
        bool limitUpdate;
        Post post;
    };
    const Case cases[] = {
        // The lobby: the post box's message, a restore in its box; the limit update, no post refresh.
        {S::SceneStage_Lobby, kLimited, true, false, "post Bag", "", true, Post::None},
        {S::SceneStage_Lobby, kPost, false, true, "", "restored\n\npost Product_Name_9202", false,
         Post::None},
        {S::SceneStage_Lobby, 9999, false, false, "", "", false, Post::None},
        // The shop screens: by page and delivery, the daily amount only from 1 on.
        {S::SceneStage_Shop, kLimited, true, false, "complete Bag", "", true, Post::List},
        {S::SceneStage_Shop, kPost, true, true, "post Product_Name_9202", "", false, Post::List},
        {S::SceneStage_Shop, kHeroPost, true, false, "", "", false, Post::List},
        {S::SceneStage_Shop, kDaily, true, false, "daily 100", "", false, Post::List},
        {S::SceneStage_Shop, kDailyNone, true, false, "complete Product_Name_9207", "", false, Post::List},
        {S::SceneStage_Guild, kGameKey, true, false, "complete Product_Name_9206", "", false, Post::List},
        {S::SceneStage_Shop, kLimited, false, true, "", "restored\n\npost Bag", true, Post::List},
        {S::SceneStage_Shop, kDaily, false, false, "daily 100", "", false, Post::List},
        {S::SceneStage_Shop, kAchieve, false, false, "complete Product_Name_9204", "", false, Post::List},
        {S::SceneStage_Shop, 9999, false, false, "", "", false, Post::List},
        // The summon scenes: the hero post, a store purchase's message as on the shop screens.
        {S::SceneStage_SummonShop, kPost, true, false, "post Product_Name_9202", "", false, Post::Cards},
        {S::SceneStage_Lottery, kAchieve, false, true, "", "restored\n\ncomplete Product_Name_9204", false,
         Post::Cards},
        {S::SceneStage_SummonShop, kLimited, false, false, "post Bag", "", true, Post::Cards},
        // Elsewhere: no game key message, the daily text for any amount, a store purchase completes.
        {S::SceneStage_Hero, kGameKey, true, false, "", "", false, Post::List},
        {S::SceneStage_Hero, kDailyNone, true, false, "daily 0", "", false, Post::List},
        {S::SceneStage_LotterySelect, kHeroPost, true, false, "", "", false, Post::List},
        {S::SceneStage_Hero, kLimited, true, false, "complete Bag", "", true, Post::List},
        {S::SceneStage_Hero, kLimited, false, true, "complete Bag", "", false, Post::List},
    };
    const std::vector<NetRewardData> none;
    const std::vector<NetEventInfo> events;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.product) + " in " + eng::EnumToString(c.stage) +
                     (c.fromProduct ? " from the product" : " from a store") +
                     (c.restore ? ", restored" : ""));
        ClearShown();
        FreshPost();
        const std::size_t catalogue = m_Server->PostCount("ShopProductInfo");
        const std::size_t posts = m_Server->PostCount("GetPostList");
        const std::size_t cards = m_Server->PostCount("GetPostCardList");
        m_Session->SetCurrentStage(c.stage);
        m_Session->ShopPurchase(static_cast<std::uint32_t>(c.product), std::nullopt,
                                c.fromProduct ? Product(c.product) : nullptr, &none, nullptr, &events,
                                c.restore);
        RunPaced([] { return NNotice::sm_Instance.Get() != nullptr; }, 3);
        const NNotice* shown = NNotice::sm_Instance.Get();
        EXPECT_EQ(shown ? shown->NOTICE() : std::string(), c.notice);
        const eng::GuiLabel* box = NOkMessageBox::sm_ContentText.Get();
        EXPECT_EQ(box ? box->Text() : std::string(), c.box);
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("ShopProductInfo") - catalogue, c.limitUpdate ? 1u : 0u);
        EXPECT_EQ(m_Server->PostCount("GetPostList") - posts, c.post == Post::List ? 1u : 0u);
        EXPECT_EQ(m_Server->PostCount("GetPostCardList") - cards, c.post == Post::Cards ? 1u : 0u);
    }
}

TEST_F(PurchaseResultTest, TheSevenDayPackageDropsItsAttendanceChecksAndAppliesNoEmptyGoods) {
    NetAttendenceCheckInfo seven;
    seven.AttendenceIndex = NShopPackageInven::SEVEN_DAY_RUBY_ATTEN_INDEX;
    NetAttendenceCheckInfo other;
    other.AttendenceIndex = kDailyBoard;
    m_User->m_AttendenceCheckList = {seven, other, seven};
    const std::vector<NetRewardData> none;
    const std::vector<NetEventInfo> events;
    m_Session->SetCurrentStage(S::SceneStage_Hero);
    m_Session->ShopPurchase(kSevenDay, std::nullopt, nullptr, &none, nullptr, &events, false);
    ASSERT_EQ(m_User->m_AttendenceCheckList.size(), 1u);
    EXPECT_EQ(m_User->m_AttendenceCheckList[0].AttendenceIndex, kDailyBoard);
    // Without the goods or the events nothing happens at all.
    m_User->m_AttendenceCheckList = {seven};
    m_Session->ShopPurchase(kSevenDay, std::nullopt, nullptr, nullptr, nullptr, &events, false);
    EXPECT_EQ(m_User->m_AttendenceCheckList.size(), 1u);
}

TEST_F(PurchaseResultTest, AProductRecordJoinsTheCatalogueAndBecomesTheInstanceInUse) {
    NetShopInfo record;
    record.ProductId = kLimited;
    record.BuyCount = 2;
    const std::vector<NetRewardData> none;
    const std::vector<NetEventInfo> events;
    m_Session->SetCurrentStage(S::SceneStage_Hero);
    // A store purchase (no instance given) with the product's record: the catalogue's instance is in use, so
    // the product's own message shows and its limit is read again.
    const std::size_t catalogue = m_Server->PostCount("ShopProductInfo");
    m_Session->ShopPurchase(kLimited, record, nullptr, &none, nullptr, &events, false);
    const auto held = NShopInven::Instance().FindProductInst(kLimited);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->BaseInfo().BuyCount, 2);
    // A second record replaces the first in the same instance.
    record.BuyCount = 3;
    m_Session->ShopPurchase(kLimited, record, nullptr, &none, nullptr, &events, false);
    EXPECT_EQ(NShopInven::Instance().FindProductInst(kLimited), held);
    EXPECT_EQ(held->BaseInfo().BuyCount, 3);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ShopProductInfo") - catalogue, 2u)
        << "each limited purchase reads it again";
}

}  // namespace
