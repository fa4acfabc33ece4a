// The purchase dialog: its price by the repurchase discount (struck through while the window is open), the
// balances checked at the discounted ruby and the full gold price, and a first real-money purchase held
// by the birthday dialogs until the birthday is registered or declined.
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NItemData.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NEventInven.h"
#include "client/shop/birthday/NBirthdayAgreementDlg.h"
#include "client/shop/birthday/NBirthdaySetDlg.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "client/shop/purchase/ProductRules.h"
#include "engine/gui/GuiCenterOnChild.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The reduction is what gets rounded, not the price paid: 99 at 50 % takes 49.5 off, rounded to
// 50, so 49 is paid, where rounding the remaining 49.5 would give 50. The other rows hold the
// ends: 0 % leaves 1000 as it is, 100 % leaves 0, and 1 at 49 % stays 1 because 0.49 off rounds to
// 0.
TEST(RepurchaseDiscount, ThePercentageIsRoundedHalfAwayFromZero) {
    struct Case {
        int price;
        int percent;
        int paid;
    };
    const Case cases[] = {
        {300, 15, 255}, {10, 25, 7},  // 2.5 off rounds to 3
        {99, 50, 49},                 // 49.5 off rounds to 50
        {1, 50, 0},     {1, 49, 1},  {1000, 0, 1000}, {0, 30, 0}, {200, 100, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(product_rules::Discounted(c.price, c.percent), c.paid)
            << c.price << " at " << c.percent << " %";
    }
}

// Puts a ruby, a gold and a cash product into the product table, and gives the tests helpers to
// open the dialog on one of them and to count what reached the server. Derived fixtures run this
// SetUp first and then build on its rows.
class PurchaseDialogTest : public modestest::ModeServerTest {
protected:
    static constexpr int kRubyProduct = 7001;
    static constexpr int kGoldProduct = 7002;
    static constexpr int kCashProduct = 7003;

    void SetUp() override {
        ModeServerTest::SetUp();
        NProductData ruby;
        ruby.m_ProductIndex = kRubyProduct;
        ruby.m_SellingState = NSellingState::Selling;
        ruby.m_JewelPrice = 300;
        // Gold and cash start as copies of the ruby row, so they share its selling state but also
        // its price of 300. The ruby price has to be zeroed in both, or they would carry a ruby
        // price next to their own way of paying.
        NProductData gold = ruby;
        gold.m_ProductIndex = kGoldProduct;
        gold.m_JewelPrice = 0;
        gold.m_GoldPrice = 1'100;
        NProductData cash = ruby;
        cash.m_ProductIndex = kCashProduct;
        cash.m_JewelPrice = 0;
        cash.m_ProductType = NProductType::Cash;
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, {ruby, gold, cash},
                                  &NProductData::m_ProductIndex);
    }
    void TearDown() override {
        // The shop inventory is one shared instance that outlives a test. Assigning a fresh one
        // keeps purchases and sale records set by one test from reaching the next.
        NShopInven::Instance() = NShopInven();
        ModeServerTest::TearDown();
    }
    // A repurchase discount of that many percent on each product, its window opened that many minutes ago
    // for 60 minutes.
    void Discount(int percent, int openedMinutesAgo) {
        // The event runs from yesterday to tomorrow, so whether the discount applies depends on
        // the window alone: opened 10 minutes ago it has 50 minutes left, opened 61 minutes ago it
        // ended a minute ago. The cash product gets no event.
        std::vector<NetEventInfo> events;
        for (int product : {kRubyProduct, kGoldProduct}) {
            NetEventInfo& event = events.emplace_back();
            event.eventType = NEventType::ShopRepurchaseDiscount;
            event.eventNum = product;
            event.Data1 = percent;
            event.Data4 = 60;
            event.beginDate = eng::DateTime::Now().AddDays(-1);
            event.endDate = eng::DateTime::Now().AddDays(1);
            event.endHour = 24;
            event.resetDate = NUserInstance::GetNow().AddMinutes(-openedMinutesAgo);
        }
        // One call hands over the events of both products together, so a later Discount call in
        // the same test sets up its window with a complete list again.
        m_Events->SetEventInfoList(events);
    }
    NPanelProductPurchaseGui* Open(int product) {
        // Returns null when the push fails or the pushed object lacks the component, so callers
        // assert on the result before using it. The frames run after the product is set, and texts
        // and active states are read after them.
        eng::SceneObject* pushed = NManagerBase::sm_BaseInstance->PushDialog(
            NPanelProductPurchaseGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
        auto* dialog = pushed ? pushed->GetComponent<NPanelProductPurchaseGui>() : nullptr;
        if (dialog) {
            dialog->InitProductPurchaseGui(
                std::make_shared<NProductInstance>(m_Data->FindProductData(product)), true);
            eng::testing::RunFrames(2);
        }
        return dialog;
    }
    // Counts over everything the server has recorded since the fixture started it, not since the
    // last click. Tests that loop over cases therefore take the count before acting and compare
    // the difference.
    std::size_t Sent(const std::string& packet) const {
        std::size_t count = 0;
        for (const auto& request : m_Server->Requests()) {
            count += request.packet == packet ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PurchaseDialogTest, TheRubyPriceIsStruckThroughWhileTheWindowIsOpenAndCheckedDiscounted) {
    Discount(15, 10);
    NPanelProductPurchaseGui* dialog = Open(kRubyProduct);
    ASSERT_NE(dialog, nullptr);
    // 15 % of 300 is 45, which leaves 255. The plain price stays in the text inside the
    // strike-through tags, followed by the price to pay.
    EXPECT_EQ(dialog->m_txJewel->Text(), "[s]300[/s] 255");
    EXPECT_TRUE(dialog->m_spJewel->ActiveSelf());

    // 255 ruby held buys it: the discounted price is what is checked, the discount flag is sent.
    m_User->SetRuby(255);
    // The balance equals the discounted price exactly. A check against the plain 300 would find 45
    // ruby missing and raise the shortage dialog, so its absence shows which price is compared.
    dialog->OnClick_Yes();
    ASSERT_TRUE(RunQueue());
    EXPECT_FALSE(NYSPriceDlg::sm_Instance) << "no shortage";
    EXPECT_NE(LastPosted("ShopPurchase").find(R"("Discount":true)"), std::string::npos)
        << LastPosted("ShopPurchase");

    // Once the window has passed the plain price shows again.
    Discount(15, 61);
    // The event is still running here; it is the 60-minute window, opened 61 minutes ago, that has
    // ended. The product is opened again so that its price is worked out anew.
    dialog = Open(kRubyProduct);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_txJewel->Text(), "300");
}

TEST_F(PurchaseDialogTest, GoldIsCheckedAtItsFullPriceThoughItShowsDiscounted) {
    Discount(15, 10);
    // 15 % of 1,100 is 165, which gives the 935 shown. A balance of 1,000 lies between the two
    // prices, so the outcome tells which one the check uses: the full price refuses, the
    // discounted one would let the purchase through.
    m_User->SetGold(1'000);  // enough for 935, short of 1,100
    NPanelProductPurchaseGui* dialog = Open(kGoldProduct);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_txGold->Text(), "[s]1,100[/s] 935");
    dialog->OnClick_Yes();
    eng::testing::RunFrames(1);
    EXPECT_TRUE(NOkMessageBox::sm_OkMessageBox) << "the gold shortage";
    EXPECT_TRUE(NPanelProductPurchaseGui::sm_Instance) << "the dialog stays";
    // The queue is run before counting, so a purchase request still waiting in it would be seen
    // and fail the test.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Sent("ShopPurchase"), 0u);
}

TEST_F(PurchaseDialogTest, AProductWithoutADiscountEventKeepsItsPlainPrice) {
    // This test sets no discount event, so the price text carries no strike-through tags. The gold
    // mark stays hidden because the product is priced in ruby.
    NPanelProductPurchaseGui* dialog = Open(kRubyProduct);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_txJewel->Text(), "300");
    EXPECT_FALSE(dialog->m_spGold->ActiveSelf());
    EXPECT_EQ(dialog->m_TxPrice->Text(), "Ruby 300");
}

// The first-purchase reward of a running first-ruby-purchase event, the bonus-diamond badge of a product
// whose reward carries a shop bonus, the product's picture, and the question before mileage would be lost.
class PurchaseDialogExtrasTest : public PurchaseDialogTest {
protected:
    static constexpr int kFirstReward = 9301;
    static constexpr int kRubyItem = 5;

    void SetUp() override {
        // The base SetUp must come first, since the product rows altered below are copies of the
        // ones it puts into the table.
        PurchaseDialogTest::SetUp();
        NItemData ruby;
        ruby.m_ItemIndex = kRubyItem;
        ruby.m_ItemType = NItemType::Ruby;
        // The counted use type is what the reward slot's name type is later checked against: the
        // slot prints the item as a count, here the 120 of the representative entry.
        ruby.m_ItemUseType = NItemUseType::Count;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {ruby},
                                  &NItemData::m_ItemIndex);
        NRewardData first;
        first.m_RewardIndex = kFirstReward;
        first.m_Representatives = {{NRewardReposit::RubyInven, kRubyItem, 120}};
        testsupport::SetTableRows(m_Data->m_RewardDataLoad, m_Data->m_RewardDataMap, {first},
                                  &NRewardData::m_RewardIndex);
        // The row is copied out of the table, changed, and handed back by the SetTableRows call
        // below. The gold product is copied before that call too, so both are taken from the rows
        // as the base fixture made them.
        NProductData product = *m_Data->FindProductData(kRubyProduct);
        product.m_FirstBuyReward = kFirstReward;
        product.m_IsSaveMileage = true;
        product.m_ProductPrefabPath = "bundle/gui/shop/TestProductPicture.prefab";
        auto reward = std::make_shared<NRewardData>();
        auto gold = std::make_shared<NRewardData::NRewardAmountInfo>();
        gold->m_RewardObtain = NRewardWay::Shop;
        gold->m_Reposit = NRewardReposit::GoldInven;
        gold->m_CountMin = gold->m_CountMax = 1'000;
        // Two entries with different ways of obtaining them: the 1,000 gold is the ordinary
        // content, the 40 diamonds are the shop bonus. The badge is expected to show 40, so it has
        // to pick its entry by the ShopBonus way.
        auto bonus = std::make_shared<NRewardData::NRewardAmountInfo>();
        bonus->m_RewardObtain = NRewardWay::ShopBonus;
        bonus->m_Reposit = NRewardReposit::DiamondInven;
        bonus->m_CountMin = bonus->m_CountMax = 40;
        reward->m_Rewards = {gold, bonus};
        product.m_RewardData = reward;
        NProductData plain = *m_Data->FindProductData(kGoldProduct);
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, {product, plain},
                                  &NProductData::m_ProductIndex);
        // Registers a template that builds nothing under the picture's path, so the dialog can
        // make a picture object for this invented path.
        NObjectTemplate::Register(product.m_ProductPrefabPath, "UI", [](eng::SceneObject&) {});
    }
    // The reward depends on how often it was given against how often it is allowed: 0 of 1 still
    // shows it, 1 of 1 no longer does. The dates span yesterday to tomorrow, so the counts alone
    // decide.
    void FirstPurchaseEvent(int given, int allowed) {
        NetEventInfo event;
        event.eventType = NEventType::ShopFirstRubyPurchase;
        event.eventNum = 1;
        event.Data1 = allowed;
        event.UserData2 = given;
        event.beginDate = eng::DateTime::Now().AddDays(-1);
        event.endDate = eng::DateTime::Now().AddDays(1);
        event.endHour = 24;
        m_Events->SetEventInfoList({event});
    }
};

TEST_F(PurchaseDialogExtrasTest, TheFirstPurchaseRewardShowsWhileTheEventStillGivesIt) {
    FirstPurchaseEvent(0, 1);
    NPanelProductPurchaseGui* dialog = Open(kRubyProduct);
    ASSERT_NE(dialog, nullptr);
    NUpdateItemInfo* slot = dialog->m_ItemFirstReward.Get();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->Owner().ActiveSelf());
    ASSERT_TRUE(slot->Item_Inst());
    EXPECT_EQ(slot->Item_Inst()->ItemCount(), 120);
    EXPECT_EQ(slot->m_NameType, NUpdateItemInfo::NamePrintType::Count) << "a counted item";
    EXPECT_TRUE(dialog->m_ObjBandEvent->ActiveSelf());
    dialog->OnClick_Close();
    // The close takes some frames to run through. They pass here before the same dialog is opened
    // again with the changed event.
    eng::testing::RunFrames(30);

    // Given once already: neither the reward nor the band.
    FirstPurchaseEvent(1, 1);
    dialog = Open(kRubyProduct);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->m_ItemFirstReward->Owner().ActiveSelf());
    EXPECT_FALSE(dialog->m_ObjBandEvent->ActiveSelf());
}

TEST_F(PurchaseDialogExtrasTest, TheBonusBadgeAndThePictureFollowTheProductShown) {
    NPanelProductPurchaseGui* dialog = Open(kRubyProduct);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->m_DiaBonusBase->ActiveSelf());
    // The expected text is built from the same localized pattern as the badge, so the check holds
    // the number 40 and not the wording of one language.
    EXPECT_EQ(dialog->m_txBonusDia->Text(),
              eng::TextFormat::Format(NUtil::Localize("Product_NS_Bonus_Dia"), 40));
    eng::SceneObject* picture = dialog->m_ObjProductIcon.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Parent(), dialog->m_PrefabContainer.Get());

    // A second refresh replaces the picture; a product without bonus or picture shows neither.
    dialog->UpdateProductPurchaseGui();
    eng::testing::RunFrames(1);
    // One child after two refreshes means the earlier picture was removed and not merely covered
    // by the new one.
    EXPECT_EQ(dialog->m_PrefabContainer->ChildCount(), 1);
    dialog->InitProductPurchaseGui(std::make_shared<NProductInstance>(m_Data->FindProductData(kGoldProduct)),
                                   true);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(dialog->m_DiaBonusBase->ActiveSelf());
    EXPECT_FALSE(dialog->m_ObjProductIcon);
    EXPECT_EQ(dialog->m_PrefabContainer->ChildCount(), 0);
}

TEST_F(PurchaseDialogExtrasTest, AMileageProductAsksFirstOnceTheMileageIsAtTheTopGrade) {
    // 1,000 ruby covers two purchases at 300, so neither case can stop at a shortage and the
    // mileage alone makes the difference.
    m_User->SetRuby(1'000);
    struct Case {
        std::uint32_t mileage;
        bool asks;
    };
    // The two values sit on either side of the threshold: 2,999 buys at once, 3,000 asks first.
    for (const Case c : {Case{2'999, false}, Case{3'000, true}}) {
        SCOPED_TRACE(c.mileage);
        m_User->SetMileage(c.mileage);
        const std::size_t before = Sent("ShopPurchase");
        NPanelProductPurchaseGui* dialog = Open(kRubyProduct);
        ASSERT_NE(dialog, nullptr);
        dialog->OnClick_Yes();
        ASSERT_TRUE(RunQueue());
        eng::testing::RunFrames(1);
        EXPECT_EQ(static_cast<bool>(NYNMessageBox::sm_YNMessageBox), c.asks);
        // While the question is open nothing may have been sent; the request follows from its yes.
        // Without the question, the first click has already sent exactly one.
        EXPECT_EQ(Sent("ShopPurchase") - before, c.asks ? 0u : 1u);
        if (c.asks) {
            // Its yes buys.
            ASSERT_TRUE(NYNMessageBox::sm_Instance);
            NYNMessageBox::sm_Instance->OnClick_Yes();
            ASSERT_TRUE(RunQueue());
            EXPECT_EQ(Sent("ShopPurchase") - before, 1u);
        }
        eng::testing::RunFrames(30);
    }
}

class SamplePicturesTest : public testsupport::ClientTest {};

// Ties the sample product table to the bundle: a picture path named in the table must be in the
// bundle's listing and also have a template the client can find. The paths are relative, so the
// test depends on the directory it is run from.
TEST_F(SamplePicturesTest, EverySampleProductsPictureIsInTheBundleAndMade) {
    std::ifstream listing("samples/bundle/gui/bundle.templates");
    std::set<std::string> listed;
    for (std::string line; std::getline(listing, line);) {
        listed.insert(line);
    }
    // A listing that cannot be opened leaves the set empty. Stopping here reports that once,
    // instead of as a failure for each picture.
    ASSERT_FALSE(listed.empty());
    std::stringstream table;
    table << std::ifstream("samples/bundle/xml/Product.xml").rdbuf();
    const std::string text = table.str();
    // The pattern wants at least one character between the tags, so a product with an empty path
    // element is passed over and not counted.
    const std::regex picture("<productPrefabPath>([^<]+)</productPrefabPath>");
    int named = 0;
    // The iterator refers to the text and the pattern without copying them, so both must be named
    // variables that outlive the loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), picture); it != std::sregex_iterator();
         ++it) {
        const std::string path = (*it)[1];
        ++named;
        EXPECT_TRUE(listed.count(path)) << path;
        EXPECT_TRUE(NObjectTemplate::Find(path)) << path;
    }
    // An unreadable or empty table gives no matches, and the loop would then check nothing.
    // Requiring at least one named picture keeps the test from passing that way.
    EXPECT_GT(named, 0);
}

class BirthdayRoadTest : public PurchaseDialogTest {
protected:
    void SetUp() override {
        PurchaseDialogTest::SetUp();
        // 1 January 1900 stands for a birthday not yet registered: with it a cash purchase is held
        // by the agreement dialog, and IsSetBirthday stays false until a registration succeeds.
        m_User->m_Birthday = eng::DateTime(1900, 1, 1);
        // The cash product gets a sale record whose period includes today and which sets no
        // purchase limit, so the birthday is what holds the purchase.
        NetCashProductInfo record;
        record.shop_index = kCashProduct;
        record.sell_restrict = 0;
        record.use_yn = "y";
        record.start_date = eng::DateTime::Now().AddDays(-1);
        record.end_date = eng::DateTime::Now().AddDays(1);
        NShopInven::Instance().SetNetCashProductInfoList({record});
    }
    // The picker as the agreement's yes opens it, holding the cash product.
    void GlobalShopPurchaseHeld() {
        // The product is put into the picker by hand, which skips the agreement. A failed
        // assertion here leaves only this helper, so the calling test checks the picker's instance
        // again.
        eng::SceneObject* pushed = NManagerBase::sm_BaseInstance->PushDialog(
            NBirthdaySetDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
        ASSERT_NE(pushed, nullptr);
        pushed->GetComponent<NBirthdaySetDlg>()->m_ProdectInst =
            std::make_shared<NProductInstance>(m_Data->FindProductData(kCashProduct));
        eng::testing::RunFrames(2);
    }
};

TEST_F(BirthdayRoadTest, AFirstCashPurchaseWaitsForTheBirthdayAndGoesOnOnceItIsRegistered) {
    NPanelProductPurchaseGui* dialog = Open(kCashProduct);
    ASSERT_NE(dialog, nullptr);
    dialog->OnClick_Yes();
    eng::testing::RunFrames(30);
    ASSERT_TRUE(NBirthdayAgreementDlg::sm_Instance);
    EXPECT_FALSE(NPanelProductPurchaseGui::sm_Instance) << "the agreement takes over";
    NBirthdayAgreementDlg::sm_Instance->OnClick_Yes();
    eng::testing::RunFrames(30);
    EXPECT_FALSE(NBirthdayAgreementDlg::sm_Instance);
    NBirthdaySetDlg* picker = NBirthdaySetDlg::sm_Instance.Get();
    ASSERT_NE(picker, nullptr);
    // The product has to travel from the purchase dialog through the agreement into the picker;
    // without it there would be nothing to go on with after the registration.
    EXPECT_EQ(picker->m_ProdectInst->ProductData()->m_ProductIndex, kCashProduct);
    // 1990-05-17.
    picker->m_C_FYear->CenterOn("19");
    // The year is set on two wheels, century and year of the century: 19 and 90 make 1990.
    picker->m_C_BYear->CenterOn("90");
    picker->m_C_Month->CenterOn("05");
    // The day wheel is rebuilt to the length of the chosen month. A frame passes first, so that
    // the 17th is centred on the rebuilt wheel.
    eng::testing::RunFrames(1);
    picker->m_C_Day->CenterOn("17");
    picker->OnClick_SetBirthday();
    ASSERT_TRUE(RunQueue());
    eng::testing::RunFrames(30);
    ASSERT_TRUE(m_User->m_Birthday);
    EXPECT_EQ(*m_User->m_Birthday, eng::DateTime(1990, 5, 17));
    EXPECT_FALSE(NBirthdaySetDlg::sm_Instance) << "the registration's answer closes the picker";
    // The held purchase went on: the store road asks for its number (or says the store is out of reach).
    EXPECT_TRUE(Sent("ShopRequestPurchaseID") == 1 || NOkMessageBox::sm_OkMessageBox);
    EXPECT_NE(LastPosted("BirthdayRegister").find("1990-05-17"), std::string::npos)
        << LastPosted("BirthdayRegister");
}

TEST_F(BirthdayRoadTest, ADeclineRegistersTheMarkAndGoesOnOnlyWherePublishersSellWithoutABirthday) {
    struct Case {
        NSession::Publisher publisher;
        bool goesOn;
    };
    for (const Case c : {Case{NSession::Publisher::Kelvoa, true}, Case{NSession::Publisher::Tarn, false}}) {
        SCOPED_TRACE(eng::EnumToString(c.publisher));
        m_Session->m_publisher = c.publisher;
        // Set again in each pass, because a decline that registers changes the user's birthday and
        // the next pass would then find nothing to ask.
        m_User->m_Birthday = eng::DateTime(1900, 1, 1);
        const std::size_t before = Sent("BirthdayRegister");
        // Starts the purchase through the static entry, without opening the purchase dialog first;
        // the agreement must come up on this way as well.
        NPanelProductPurchaseGui::GlobalShopPurchanse(
            std::make_shared<NProductInstance>(m_Data->FindProductData(kCashProduct)), true, nullptr);
        eng::testing::RunFrames(1);
        ASSERT_TRUE(NBirthdayAgreementDlg::sm_Instance);
        NBirthdayAgreementDlg::sm_Instance->OnClick_Close();
        NBirthdayAgreementDlg::sm_Instance->OnClick_Close();  // a second press during the close
        ASSERT_TRUE(RunQueue());
        eng::testing::RunFrames(30);
        EXPECT_FALSE(NBirthdayAgreementDlg::sm_Instance);
        // Two presses on close may give at most one registration, so the first publisher expects
        // exactly 1 and not 2. The other expects none, and its user stays without a birthday.
        EXPECT_EQ(Sent("BirthdayRegister") - before, c.goesOn ? 1u : 0u);
        EXPECT_EQ(m_User->IsSetBirthday(), c.goesOn) << "the declined mark counts as registered";
        // A message box left by this pass is closed here, so it does not stand in the way of the
        // next one.
        NOkMessageBox::CloseMessageBox();
    }
}

TEST_F(BirthdayRoadTest, ThePickerKeepsTheDayInItsMonthAndRefusesAFutureDate) {
    // The clamp as the wheels turn: a year change from a leap year must not leave 29 February.
    struct Case {
        int year, month, day, kept;
    };
    // The day is held at both ends: 31 February 2001 becomes 28, 31 April becomes 30, and day 0 is
    // raised to 1. A day that fits, such as 29 February 2000, is kept.
    for (const Case c : {Case{2000, 2, 29, 29}, Case{2001, 2, 29, 28}, Case{2001, 2, 31, 28},
                         Case{2024, 4, 31, 30}, Case{1999, 12, 0, 1}}) {
        EXPECT_EQ(NBirthdaySetDlg::ClampDay(c.year, c.month, c.day), c.kept) << c.year << "-" << c.month;
    }
    // Today is passed in as a fixed date, so these checks do not depend on the clock. The limit is
    // inclusive: the 15th itself gives a date, the 16th gives an empty result.
    const eng::DateTime today(2026, 6, 15);
    EXPECT_EQ(NBirthdaySetDlg::FormDate(2026, 6, 15, today), eng::DateTime(2026, 6, 15));
    EXPECT_FALSE(NBirthdaySetDlg::FormDate(2026, 6, 16, today)) << "tomorrow";
    EXPECT_FALSE(NBirthdaySetDlg::FormDate(2099, 1, 1, today));

    // The dialog: February 2000 offers 29 days; turning the year to 2001 rebuilds the day wheel to 28 and
    // centres the 28th.
    GlobalShopPurchaseHeld();
    NBirthdaySetDlg* picker = NBirthdaySetDlg::sm_Instance.Get();
    ASSERT_NE(picker, nullptr);
    picker->m_C_FYear->CenterOn("20");
    picker->m_C_BYear->CenterOn("00");
    picker->m_C_Month->CenterOn("02");
    eng::testing::RunFrames(1);
    // The wheel has one child for each day offered, so the child count is the month's length: 29,
    // as 2000 is a leap year.
    EXPECT_EQ(picker->m_C_Day->Owner().ChildCount(), 29);
    picker->m_C_Day->CenterOn("29");
    picker->m_C_BYear->CenterOn("01");
    eng::testing::RunFrames(1);
    EXPECT_EQ(picker->m_C_Day->Owner().ChildCount(), 28);
    // The 29th was centred before the year changed, so 28 here shows that the selection moved with
    // the rebuilt wheel and does not point at a day that is gone.
    EXPECT_EQ(NBirthdaySetDlg::GetNumber(picker->m_C_Day.Get()), 28);
    EXPECT_EQ(NBirthdaySetDlg::GetNumber(picker->m_C_BYear.Get()), 1);

    // A date after today sends nothing and keeps the picker open.
    picker->m_C_BYear->CenterOn(eng::TextFormat::Format("{0:D2}", eng::DateTime::Now().Year() % 100 + 1));
    // The century wheel still stands at 20, so the chosen year is the one after the current one: a
    // clock in 2026 gives 27, thus 2027. February of that year is past today whatever the current
    // day is.
    eng::testing::RunFrames(1);
    const std::size_t before = Sent("BirthdayRegister");
    picker->OnClick_SetBirthday();
    ASSERT_TRUE(RunQueue());
    eng::testing::RunFrames(1);
    EXPECT_EQ(Sent("BirthdayRegister"), before);
    EXPECT_TRUE(NOkMessageBox::sm_OkMessageBox);
    EXPECT_TRUE(NBirthdaySetDlg::sm_Instance);
}

}  // namespace

namespace {

// A package chain (one need group on the package page) is bought in order: a package opens for purchase
// once the one before it is held, and, when it is limited, bought up to its limit.
TEST_F(PurchaseDialogTest, APackageOfAChainOpensOnlyAfterTheOneBeforeIt) {
    constexpr int kFirst = 7101;
    constexpr int kSecond = 7102;
    NProductData first = *m_Data->FindProductData(kRubyProduct);
    first.m_ProductIndex = kFirst;
    first.m_ShopPage = NShopPage::ShopPage_Package;
    first.m_needGroup = 5;
    // The second package copies the page and the need group from the first, which is what makes
    // the two a chain; they differ in their index alone.
    NProductData second = first;
    second.m_ProductIndex = kSecond;
    testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, {first, second},
                              &NProductData::m_ProductIndex);
    struct Case {
        const char* name;
        bool firstHeld;
        std::uint16_t firstBought;
        std::uint32_t limit;  // 0: the second package has no limit
        bool open;
    };
    // The limit is set on the second package's record but is weighed against the count bought of
    // the first. With a limit of 2, one purchase of the first keeps the second closed and two open
    // it; without a limit, holding the first is enough.
    const Case cases[] = {
        {"the first not held", false, 0, 0, false},
        {"the first held", true, 1, 0, true},
        {"the first held, short of the limit", true, 1, 2, false},
        {"the first bought up to the limit", true, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<NetShopInfo> held;
        if (c.firstHeld) {
            NetShopInfo& bought = held.emplace_back();
            bought.ProductId = kFirst;
            bought.BuyCount = c.firstBought;
        }
        std::vector<NetCashProductInfo> records;
        // A case without a limit passes no sale record at all, so the unlimited rows also cover a
        // package the server sent no record for.
        if (c.limit != 0) {
            NetCashProductInfo& record = records.emplace_back();
            record.shop_index = kSecond;
            record.sell_restrict = 1;
            record.sell_restrict_cnt = c.limit;
            record.start_date = eng::DateTime::Now().AddDays(-1);
            record.end_date = eng::DateTime::Now().AddDays(1);
        }
        // The case's holdings and records go in before the dialog is opened, because the state of
        // the purchase button is read right after opening.
        NShopInven::Instance().ApplyShopInfo(held, records, {});
        NPanelProductPurchaseGui* dialog = Open(kSecond);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->m_BtnPurchase->IsEnabled(), c.open);
        EXPECT_TRUE(dialog->m_BtnPackagePrev->ActiveSelf()) << "the chain shows its previous package";
        dialog->OnClick_Close();
        // The close is given its frames, so the next case opens the dialog anew and its button
        // reflects that case's data.
        eng::testing::RunFrames(30);
    }
}

}  // namespace
