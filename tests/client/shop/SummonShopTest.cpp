// Summoning against the stand-in: a summon paid, drawn by the server and handed to the presentation; the
// charm and potential summons on their own family; a refused summon that changes nothing; the mileage
// exchange's grades; the birthday check and the gift's answers; the presentation's skip.
#include "client/data/NCardData.h"
#include "client/data/NProductData.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/wire/NetPurchaseInfo.h"
#include "client/base/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/wire/NetEventInfo.h"
#include "client/model/social/NEventInven.h"
#include "client/shop/summon/NSceneSummonShopRootGui.h"
#include "client/shop/summon/NSummonShopManager.h"
#include "client/shop/lottery/NLotteryManager.h"
#include "client/shop/lottery/NSceneLotteryRootGui.h"
#include "client/shop/summon/NPanelShopMileageChangeDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

using C = WebResultCode;
using testing_gameserver::ShopRules;
using testing_gameserver::StageReward;

// Fixture for the summon tests. SetUp fills the client's product and card tables and, separately,
// the server's shop rules for the same five ids, then enters the summon shop's stage. The two
// sides must agree on ids, while prices and kinds are given to each on its own.
class SummonShopTest : public modestest::ModeServerTest {
public:
    static constexpr int kHeroSummon = 8003;
    static constexpr int kCharmSummon = 8008;
    static constexpr int kPotentialSummon = 8009;
    // Priced at 9999 on both sides, more than the kRuby the user starts with, so buying it is the
    // refusal case.
    static constexpr int kDearSummon = 8010;

    void SetUp() override {
        // The base fixture comes first because everything below writes into its m_Data, m_Server
        // and m_Session.
        ModeServerTest::SetUp();
        std::vector<NProductData> rows;
        // The reference from emplace_back holds only until the vector grows again, so each row is
        // filled completely within one call.
        auto add = [&rows](int id, NProductKind kind, int ruby) {
            NProductData& row = rows.emplace_back();
            row.m_ProductIndex = id;
            row.m_productkind = kind;
            row.m_JewelPrice = ruby;
            row.m_wealthType = WealthType::Ruby;
            row.m_ShopPage = NShopPage::ShopPage_CardLottery;
            row.m_SellingState = NSellingState::Selling;
        };
        add(kHeroSummon, NProductKind::Lottery, 300);
        add(kCharmSummon, NProductKind::Lottery_Charm, 100);
        add(kPotentialSummon, NProductKind::Lottery_Potential, 100);
        add(kDearSummon, NProductKind::Lottery, 9999);
        add(NConstantsCS::Shop_Mileage::B_Grade_Product, NProductKind::Normal, 0);
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(rows),
                                  &NProductData::m_ProductIndex);
        NCardData hero;
        // The same index that the rules below hand out, so a drawn card finds its row in the
        // client's card table.
        hero.m_CardIndex = 1001;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::vector<NCardData>{hero},
                                  &NCardData::m_CardIndex);

        // The server never reads the client's table. What a purchase takes and gives in these
        // tests follows from the rules built here.
        ShopRules rules;
        for (int id : {kHeroSummon, kCharmSummon, kPotentialSummon, kDearSummon,
                       NConstantsCS::Shop_Mileage::B_Grade_Product}) {
            ShopRules::Product& product = rules.products[static_cast<std::uint32_t>(id)];
            product.id = static_cast<std::uint32_t>(id);
            // The server names kinds by string. Ids 8003, 8010 and the mileage grade's product all
            // fall through to "Lottery".
            product.kind = id == kCharmSummon     ? "Lottery_Charm"
                           : id == kPotentialSummon ? "Lottery_Potential"
                                                    : "Lottery";
            product.wealth = WealthType::Ruby;
            // The potential summon and the mileage grade's product fall through to 0, although the
            // client's row for the potential summon says 100. A test that sums the ruby spent must
            // use these prices.
            product.price = id == kDearSummon ? 9999 : id == kHeroSummon ? 300 : id == kCharmSummon ? 100 : 0;
            product.selling = true;
            StageReward hero;
            hero.reposit = NRewardReposit::CardInven;
            hero.index = 1001;
            hero.count = 1;
            // The product's only reward, so the draw has a single outcome and the tests can expect
            // exactly one card.
            hero.chance = 100.0f;
            product.rewards = {hero};
        }
        m_Server->SetShopRules(std::move(rules));
        // The stage is an input to the purchase: the notice shown after it depends on where the
        // user stands.
        m_Session->SetCurrentStage(NSceneStage::SceneStage_SummonShop);
        NShopInven::Instance().ClearDummy();
    }
    void TearDown() override {
        // The inventory is a single instance that outlives the test. Without a fresh one, the
        // drawn cards and product records would show up in the next test's checks for an empty
        // list or a null record.
        NShopInven::Instance() = NShopInven();
        // The time scale is global too, and the skip and back key tests raise it, so it is put
        // back before the base fixture closes.
        eng::Time::SetTimeScale(1.0f);
        ModeServerTest::TearDown();
    }
    std::shared_ptr<NProductInstance> Product(int id) {
        return std::make_shared<NProductInstance>(std::shared_ptr<const NProductData>(m_Data->FindProductData(id)));
    }
    // True means that the purchase ran to its end, not that it was granted: the refused summon
    // returns true as well. Tests must look at the ruby, the cards and the stage to tell the two
    // apart.
    bool Buy(int id) { return Run(m_Session->Process_ShopPurchase(Product(id), false, std::nullopt, true)); }
};

TEST_F(SummonShopTest, ASummonIsPaidDrawnAndHandedToThePresentation) {
    ASSERT_TRUE(Buy(kHeroSummon));
    ExpectBody("ShopPurchase", {"product_id\":8003"}, {"purchase"});
    EXPECT_EQ(m_User->Ruby(), kRuby - 300);
    NShopInven& shop = NShopInven::Instance();
    // One card, because the rules give the product one reward with a count of 1.
    ASSERT_EQ(shop.m_TryShopCards.size(), 1u);
    EXPECT_EQ(shop.LotteryFrom, InLotteryForm::Shop);
    // The purchase itself asks for the change to the lottery stage; the test does nothing to bring
    // it about.
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Lottery);
    ASSERT_NE(shop.m_TryShopProductInst, nullptr);
    EXPECT_EQ(shop.m_TryShopProductInst->ProductData()->m_ProductIndex, kHeroSummon);
    ASSERT_NE(shop.FindProductInst(kHeroSummon), nullptr) << "the product's new record joins the catalogue";
    EXPECT_EQ(shop.FindProductInst(kHeroSummon)->BaseInfo().BuyCount, 1u);
}

TEST_F(SummonShopTest, CharmAndPotentialSummonsGoOutOnTheirOwnFamily) {
    struct Case {
        int product;
        const char* packet;
    };
    // The product's kind picks the packet: Lottery goes out as ShopPurchase, while the charm and
    // potential kinds share ExclusiveItemLottery.
    const Case cases[] = {{kHeroSummon, "ShopPurchase"},
                          {kCharmSummon, "ExclusiveItemLottery"},
                          {kPotentialSummon, "ExclusiveItemLottery"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        // The count is taken anew for each case because two cases share a packet. The potential
        // summon finds one ExclusiveItemLottery already sent and must raise it to two.
        const std::size_t before = m_Server->PostCount(c.packet);
        ASSERT_TRUE(Buy(c.product));
        EXPECT_EQ(m_Server->PostCount(c.packet), before + 1);
        ExpectBody(c.packet, {"product_id\":" + std::to_string(c.product)}, {});
    }
    // 300 for the hero summon and 100 for the charm. The potential summon adds nothing, as its
    // price in the server's rules is 0.
    EXPECT_EQ(m_User->Ruby(), kRuby - 300 - 100);
}

TEST_F(SummonShopTest, ARefusedSummonChangesNothing) {
    ASSERT_TRUE(Buy(kDearSummon));
    EXPECT_EQ(m_User->Ruby(), kRuby);
    EXPECT_TRUE(NShopInven::Instance().m_TryShopCards.empty());
    // A granted summon leaves a record with its buy count in the inventory, so a null here shows
    // that the refusal was not counted as a purchase.
    EXPECT_EQ(NShopInven::Instance().FindProductInst(kDearSummon), nullptr);
    EXPECT_NE(m_Session->ToSceneStage(), NSceneStage::SceneStage_Lottery);
}

TEST_F(SummonShopTest, APurchasesNoticeFollowsTheStageThePageAndTheDelivery) {
    std::vector<NProductData> rows;
    auto add = [&rows](int id, NShopPage page, NGiveType give) {
        NProductData& row = rows.emplace_back();
        row.m_ProductIndex = id;
        row.m_ShopPage = page;
        row.m_GiveType = give;
    };
    add(8020, NShopPage::ShopPage_Gold, NGiveType::Normal);
    add(8021, NShopPage::ShopPage_Gold, NGiveType::Post);
    add(8022, NShopPage::ShopPage_Gold, NGiveType::Post_Card);
    add(8023, NShopPage::ShopPage_Achievement, NGiveType::Post);
    add(8024, NShopPage::ShopPage_GameKey, NGiveType::Normal);
    // The rows that SetUp gave are of no use here. These five differ only in page and delivery,
    // the two product properties the notice is tested against.
    testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(rows),
                              &NProductData::m_ProductIndex);
    using S = NSceneStage;
    struct Case {
        S stage;
        int product;
        // Whether ShopPurchase receives the product instance or null. The id is passed in both
        // cases, so the pair 8020 with and without an instance shows what the instance alone
        // changes.
        bool fromProduct;
        const char* notice;  // none: no notice
    };
    // In the shop, 8020 with its instance gives the completion notice, and without it the post
    // notice. In the summon shop the same product gives none with its instance and the post notice
    // without it. Post_Card stays silent in the shop, and so does the GameKey page on the hero
    // stage. The lobby row gives the post notice even for a Normal delivery.
    const Case cases[] = {
        {S::SceneStage_Lobby, 8020, true, "Message_Shop_Send_Post"},
        {S::SceneStage_Shop, 8020, true, "Message_Shop_Purchase_Complete"},
        {S::SceneStage_Shop, 8021, true, "Message_Shop_Send_Post"},
        {S::SceneStage_Shop, 8022, true, nullptr},
        {S::SceneStage_Shop, 8023, false, "Message_Shop_Purchase_Complete"},
        {S::SceneStage_Shop, 8020, false, "Message_Shop_Send_Post"},
        {S::SceneStage_Hero, 8024, true, nullptr},
        {S::SceneStage_Hero, 8020, false, "Message_Shop_Purchase_Complete"},
        {S::SceneStage_SummonShop, 8021, true, "Message_Shop_Send_Post"},
        {S::SceneStage_SummonShop, 8020, true, nullptr},
        {S::SceneStage_SummonShop, 8020, false, "Message_Shop_Send_Post"},
    };
    const std::vector<NetRewardData> none;
    const std::vector<NetEventInfo> events;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.product) + " in " + eng::EnumToString(c.stage));
        // A notice left from the previous case would satisfy the wait below at once and spoil the
        // cases that expect none, so it is removed immediately and not at the end of a frame.
        if (NNotice* shown = NNotice::sm_Instance.Get()) {
            eng::World::DestroyImmediate(shown);
        }
        m_Session->SetCurrentStage(c.stage);
        // The step is called directly with empty reward and event lists, so that the notice
        // depends on nothing but the stage, the product and the instance.
        m_Session->ShopPurchase(static_cast<std::uint32_t>(c.product), std::nullopt,
                                c.fromProduct ? Product(c.product) : nullptr, &none, nullptr, &events, false);
        // The notice takes its place on its first frame.
        RunPaced([] { return NNotice::sm_Instance.Get() != nullptr; }, 3);
        // The wait's own result is not used, since a case without a notice can never meet its
        // condition. The instance read here decides both kinds of case.
        const NNotice* shown = NNotice::sm_Instance.Get();
        if (c.notice) {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->NOTICE(), NUtil::Localize(c.notice));
        } else {
            EXPECT_EQ(shown, nullptr);
        }
    }
}

TEST_F(SummonShopTest, TheEventRewardButtonsClaimTheirEnabledEvent) {
    // Builds a window of one day on either side of the given offset. With 0 it runs from yesterday
    // to tomorrow and is open now; with 5 it begins in four days. Hours 0 to 24 leave the decision
    // to the dates.
    auto event = [](NEventType type, std::uint32_t number, int daysFromNow) {
        NetEventInfo info;
        info.eventType = type;
        info.eventNum = number;
        info.beginDate = eng::DateTime::Now().AddDays(daysFromNow - 1);
        info.endDate = eng::DateTime::Now().AddDays(daysFromNow + 1);
        info.beginHour = 0;
        info.endHour = 24;
        return info;
    };
    auto* shop = eng::SceneObject::Create("Shop")->AddComponent<NSceneSummonShopRootGui>();
    m_Events->SetEventInfoList({event(NEventType::LimitCard, 7, 5), event(NEventType::ShopAppointCharm, 9, 0)});
    shop->OnClick_EventLimitReward();
    // The queue is run although nothing should be in it; otherwise a request still waiting there
    // would go unnoticed and the zero below would prove little.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("EventClear"), 0u) << "an event not yet begun is not claimed";
    shop->OnClick_EventAppointCharmReward();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("EventClear"), 1u);
    ExpectBody("EventClear", {"eventType\":" + std::to_string(static_cast<int>(NEventType::ShopAppointCharm)),
                              "eventNum\":9"},
               {});
}

TEST_F(SummonShopTest, TheMileageExchangeBuysOnlyAReachedGrade) {
    auto* dialog = eng::SceneObject::Create("Mileage")->AddComponent<NPanelShopMileageChangeDlg>();
    struct Case {
        std::uint32_t mileage;
        std::size_t sent;
    };
    const std::uint32_t need = NConstantsCS::Shop_Mileage::B_Grade_Mileage;
    // The two values sit on either side of the limit: one point short sends nothing, and exactly
    // the needed mileage already buys.
    for (const Case& c : {Case{need - 1, 0}, Case{need, 1}}) {
        SCOPED_TRACE(c.mileage);
        // Only the client's mileage is set, so it is the dialog that holds the request back.
        m_User->SetMileage(c.mileage);
        const std::size_t before = m_Server->PostCount("ShopPurchase");
        dialog->OnClick_GradeB();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("ShopPurchase"), before + c.sent);
    }
    ExpectBody("ShopPurchase", {"product_id\":" + std::to_string(NConstantsCS::Shop_Mileage::B_Grade_Product)}, {});
}

TEST_F(SummonShopTest, TheBirthdayCheckAsksOnlyOnAnUntakenRegisteredBirthday) {
    const eng::DateTime today = eng::DateTime::Now();
    struct Case {
        const char* name;
        std::optional<eng::DateTime> birthday;
        bool taken;
        bool due;
    };
    // The year 2000 is a leap year, so today's month and day form a valid date even on 29
    // February. The last case never lands on today: on day 10 it adds 11 days to 1 January and
    // gives 12 January, and from day 300 on the remainder wraps round to the start of the year.
    // The 1900 date must stay undue even on 1 January.
    const Case cases[] = {
        {"today", eng::DateTime(2000, today.Month(), today.Day()), false, true},
        {"today, taken in this run", eng::DateTime(2000, today.Month(), today.Day()), true, false},
        {"not registered", eng::DateTime(1900, 1, 1), false, false},
        {"another day", eng::DateTime(2000, 1, 1).AddDays(today.DayOfYear() % 300 + 1), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_User->m_Birthday = c.birthday;
        m_User->m_IsGetBirthdayReward = c.taken;
        EXPECT_EQ(NSummonShopManager::IsBirthdayRewardDue(), c.due);
    }
}

TEST_F(SummonShopTest, TheGiftsAnswersMarkItTaken) {
    struct Case {
        const char* name;
        std::string reply;
        bool taken;
    };
    // Success marks the gift as taken with or without goods in the answer. Of the two refusals,
    // only the one for a gift taken before does the same; the other leaves the flag down so that
    // the gift can be asked for again.
    const Case cases[] = {
        {"a gift without goods", R"({"ret_code":0})", true},
        {"a gift with goods", R"({"ret_code":0,"packages":[{"RewardReposit":4,"RewardCount":5,"FinalCount":505}]})", true},
        {"taken before", R"({"ret_code":200406})", true},
        {"another refusal", R"({"ret_code":301426})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or the true left by an earlier answer would hide a case that
        // fails to set it.
        m_User->m_IsGetBirthdayReward = false;
        m_Server->SetReply("BirthdayReward", c.reply);
        ASSERT_TRUE(Run(m_Session->Process_BirthdayReward()));
        EXPECT_EQ(m_User->m_IsGetBirthdayReward, c.taken);
    }
}

TEST_F(SummonShopTest, SkipHurriesThePresentationAndTheTenDrawOnlyUntilItsEnd) {
    auto* single = eng::SceneObject::Create("Single")->AddComponent<NSceneLotteryRootGui>();
    single->OnClick_Skip();
    EXPECT_EQ(eng::Time::TimeScale(), NSceneLotteryRootGui::kSkipTimeScale);
    // Undone by hand, so that the checks on the ten draw see only what its own skip does.
    eng::Time::SetTimeScale(1.0f);
    auto* ten = eng::SceneObject::Create("Ten")->AddComponent<NSceneLottery10RootGui>();
    // The skip must come after the ten draw has reached state 2, where its presentation is already
    // shown. Pressed earlier, it would test a different situation.
    ASSERT_TRUE(RunPaced([ten] { return ten->SummonState() == 2; }));
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    ten->OnClick_Skip();
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f) << "a shown presentation is not hurried";
}

TEST_F(SummonShopTest, TheBackKeyHurriesAPlayingPresentationAndOtherwiseLeadsBack) {
    // The screen's pointer is not kept or passed on; it only has to exist when the manager handles
    // the key.
    eng::SceneObject::Create("Screen")->AddComponent<NSceneLotteryRootGui>();
    auto* manager = eng::SceneObject::Create("Lottery")->AddComponent<NLotteryManager>();
    // Both stages are pushed in this order so that the way back from the lottery leads to the
    // summon shop.
    m_Session->PushSceneStage(NSceneStage::SceneStage_SummonShop);
    m_Session->PushSceneStage(NSceneStage::SceneStage_Lottery);
    manager->SetPresentCut(true);
    manager->OnBackKey();
    EXPECT_EQ(eng::Time::TimeScale(), NSceneLotteryRootGui::kSkipTimeScale);
    // While the cut plays, the key is used up by the hurrying and the stage stays as it is.
    EXPECT_NE(m_Session->ToSceneStage(), NSceneStage::SceneStage_SummonShop);
    manager->SetPresentCut(false);
    manager->OnBackKey();
    // Going back also returns time to normal speed. The test does not reset the scale between the
    // two presses, so the second one must do it.
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_SummonShop);
}

}  // namespace
