// A cash purchase on the store road against the stand-in: the server's purchase number, the phone store's
// payment with the number as payload, the signed receipt the server checks before it grants, and the
// consume once it took the receipt. The step package event's packages are bought in order, each once; a
// forged, replayed or misbound receipt, a cancelled payment and a package out of order change nothing.
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NProductData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/wire/NetPurchaseInfo.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "client/shop/screens/NMessageBoxGuestCash.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/platform/StoreKit.h"
#include "testing/gameserver/EventRules.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/client/shop/CashProducts.h"
#include "tests/support/ReplyCodes.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

using C = WebResultCode;
using testing_gameserver::EventRules;
using testing_gameserver::ShopRules;

constexpr const char* kKey = "store key of the test";

class StoreRoadTest : public modestest::ModeServerTest {
public:
    static constexpr int kStep1 = 8201;
    static constexpr int kStep2 = 8202;
    static constexpr int kStep3 = 8203;
    static constexpr std::uint32_t kPackageRuby = 100;

    void SetUp() override {
        eng::Platform::Reset();
        NInAppBillingManager::Clear();
        ModeServerTest::SetUp();
        // The build's market (the phone store's) is a setting of the constants object.
        eng::SceneObject* constants = eng::SceneObject::Create("Constants");
        constants->DontDestroyOnLoad();
        constants->AddComponent<NConstants>();
        std::vector<NProductData> rows;
        ShopRules rules;
        for (int id : {kStep1, kStep2, kStep3}) {
            ShopRules::Product& product = shoptest::AddCashProduct(
                rows, rules, id, kPackageRuby, "sample.step." + std::to_string(id - 8200), 120.0 * (id - 8200));
            rows.back().m_needGroup = 82;
            product.maxBuy = 1;
            product.needGroup = 82;
        }
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(rows),
                                  &NProductData::m_ProductIndex);
        m_Server->SetShopRules(std::move(rules));
        m_Server->SetStoreSigningKey(kKey);
        eng::Platform::Config().Set("store.signingKey", kKey);
        EventRules events;
        EventRules::Row row;
        row.info.eventType = NEventType::PurchaseStep;
        row.info.eventNum = kStep1;
        row.info.endHour = 24;
        events.Add(row);
        m_Server->SetEventRules(std::move(events));
        // The client holds the event's record, as the display answer gives it.
        NetEventInfo held = row.info;
        held.beginDate = eng::DateTime::Now().AddDays(-1);
        held.endDate = eng::DateTime::Now().AddDays(7);
        m_Events->SetEventInfoList({held});

        NInAppBillingManager::init();
        ASSERT_TRUE(RunPaced([] { return NInAppBillingManager::IsBillingConnected(); }, 5));
    }
    void TearDown() override {
        NShopInven::Instance() = NShopInven();
        NInAppBillingManager::Clear();
        ModeServerTest::TearDown();
        eng::Platform::Reset();
    }

    static eng::StoreKit& Store() { return eng::Platform::GetStoreKit(); }
    int LastStep() const {
        const NetEventInfo* info = m_Events->GetEnableEvent(NEventType::PurchaseStep);
        return info ? info->UserData1 : -1;
    }
    // Plays the road's steps: each request answered, then the store's answer in the next frames.
    bool Settle() {
        for (int step = 0; step < 6; ++step) {
            RunPaced([] { return false; }, 3);
            if (!RunQueue()) {
                return false;
            }
        }
        return true;
    }
    // Starts the purchase and plays the whole road.
    bool Buy(int product) { return NInAppBillingManager::RequestPurchase(product) && Settle(); }
    std::string Notice() const {
        return NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text() : std::string();
    }
    // A paid purchase of the product that the store still holds (its receipt not sent): the number asked
    // for it, the payment made, the report left unheard.
    eng::StoreKit::Purchase PaidNotSent(int product) {
        Store().SetPurchaseListener(nullptr);
        EXPECT_TRUE(NInAppBillingManager::RequestPurchase(product));
        Settle();
        Store().SetPurchaseListener(&NInAppBillingManager::OnProductPurchased);
        EXPECT_EQ(Store().OwnedPurchases().size(), 1u);
        return Store().OwnedPurchases().empty() ? eng::StoreKit::Purchase{}
                                                : Store().OwnedPurchases().front();
    }
    // Sends the receipt; the answer's result code.
    C SendReceipt(const NetPurchaseInfo& receipt) {
        testsupport::ReplyCodes replies;
        EXPECT_TRUE(Run(m_Session->Process_ShopPurchase(nullptr, false, receipt, true)));
        return replies.Codes().empty() ? C::OK : replies.Codes().back();
    }
};

TEST_F(StoreRoadTest, TheStepPackagesAreBoughtInOrderThroughTheStoreAndTheServersCheck) {
    ASSERT_TRUE(Buy(kStep1));
    // The number request names the product and the buyer, nothing of a receipt; the receipt names no
    // product of the catalogue (a zero is left out), only the store's.
    ExpectBody("ShopRequestPurchaseID",
               {"product_id\":8201", "market\":12", "usertype", "country", "language", "store_prod_id\":\"\"",
                "receipt\":\"\"", "receipt_json\":\"\""},
               {"purchase_seq", "restore"});
    ExpectBody("ShopPurchase",
               {"store_prod_id\":\"sample.step.1\"", "receipt_json\":\"{", "receipt_key\":\"LOCAL.100001.1\"",
                "purchase_seq\":100001", "market\":12"},
               {"product_id", "Discount", "restore"});
    EXPECT_EQ(m_User->Ruby(), kRuby + kPackageRuby) << "granted by the server from the checked receipt";
    EXPECT_EQ(LastStep(), kStep1) << "the answer's event record lands in the held one";
    EXPECT_TRUE(Store().OwnedPurchases().empty()) << "consumed once the server took it";

    ASSERT_TRUE(Buy(kStep2));
    EXPECT_EQ(LastStep(), kStep2);
    EXPECT_EQ(m_User->Ruby(), kRuby + 2 * kPackageRuby);
    EXPECT_EQ(m_Server->PostCount("ShopPurchase"), 2u);
}

TEST_F(StoreRoadTest, APackageOutOfOrderOrBoughtTwiceGetsNoPurchaseNumber) {
    ASSERT_TRUE(Buy(kStep2));
    EXPECT_EQ(m_Server->PostCount("ShopRequestPurchaseID"), 1u);
    EXPECT_EQ(m_Server->PostCount("ShopPurchase"), 0u) << "no number, no payment";
    EXPECT_EQ(LastStep(), 0);
    ASSERT_TRUE(Buy(kStep1));
    ASSERT_TRUE(Buy(kStep1));
    EXPECT_EQ(m_Server->PostCount("ShopPurchase"), 1u);
    EXPECT_EQ(m_User->Ruby(), kRuby + kPackageRuby);
    const auto account = m_Server->FindAccount("mode");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->userInfo.ruby, kRuby + kPackageRuby);
}

TEST_F(StoreRoadTest, AReceiptTheServerCannotCheckIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(NetPurchaseInfo&)> spoil;
        C code;
    };
    const Case cases[] = {
        {"forged signature",
         [](NetPurchaseInfo& r) { r.receipt = eng::StoreKit::Sign("other key", r.receipt_json); },
         C::ERROR_SHOP_RECEIPT_KEY},
        {"no signature", [](NetPurchaseInfo& r) { r.receipt.clear(); }, C::ERROR_SHOP_RECEIPT_KEY},
        {"another product than signed", [](NetPurchaseInfo& r) { r.store_prod_id = "sample.step.2"; },
         C::ERROR_SHOP_RECEIPT_KEY},
        {"a number never issued",
         [](NetPurchaseInfo& r) {
             r.purchase_seq = 999999;
             const std::string old = "\"developerPayload\":\"100001\"";
             r.receipt_json.replace(r.receipt_json.find(old), old.size(), "\"developerPayload\":\"999999\"");
             r.receipt = eng::StoreKit::Sign(kKey, r.receipt_json);
         },
         C::ERROR_SHOP_CHECK_PAYLOAD_STEP1},
        {"another market", [](NetPurchaseInfo& r) { r.market = MarketType::AppStore; },
         C::ERROR_SHOP_CHECK_PAYLOAD_STEP2},
    };
    const eng::StoreKit::Purchase paid = PaidNotSent(kStep1);
    const std::optional<NetPurchaseInfo> receipt = NInAppBillingManager::ReceiptOf(paid, false);
    ASSERT_TRUE(receipt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetPurchaseInfo spoilt = *receipt;
        c.spoil(spoilt);
        EXPECT_EQ(SendReceipt(spoilt), c.code);
        EXPECT_EQ(m_User->Ruby(), kRuby);
        EXPECT_EQ(LastStep(), 0);
        EXPECT_EQ(Store().OwnedPurchases().size(), 1u) << "a refused receipt stays owned in the store";
    }
    // The true receipt is still good.
    EXPECT_EQ(SendReceipt(*receipt), C::OK);
    Settle();
    EXPECT_EQ(m_User->Ruby(), kRuby + kPackageRuby);
    EXPECT_EQ(LastStep(), kStep1);
    EXPECT_TRUE(Store().OwnedPurchases().empty());
}

TEST_F(StoreRoadTest, AReceiptTheServerAlreadyTookIsRefusedAndConsumedInTheStore) {
    const eng::StoreKit::Purchase paid = PaidNotSent(kStep1);
    const std::optional<NetPurchaseInfo> receipt = NInAppBillingManager::ReceiptOf(paid, false);
    ASSERT_TRUE(receipt);
    // The server took it, but the store never heard the consume: the purchase is still owned.
    eng::Platform::Config().Set("store.consume", "lost");
    EXPECT_EQ(SendReceipt(*receipt), C::OK);
    RunPaced([] { return false; }, 3);
    EXPECT_EQ(Store().OwnedPurchases().size(), 1u);
    eng::Platform::Config().Set("store.consume", "");
    EXPECT_EQ(SendReceipt(*receipt), C::ERROR_SHOP_OVERLAP_RECEIPT);
    Settle();
    EXPECT_EQ(m_User->Ruby(), kRuby + kPackageRuby) << "granted once";
    EXPECT_TRUE(Store().OwnedPurchases().empty());
}

TEST_F(StoreRoadTest, ACancelledOrFailedPaymentSendsNoReceipt) {
    struct Case {
        const char* fault;
        const char* notice;
    };
    const Case cases[] = {{"cancel", "Message_Shop_Buy_Cancel"}, {"error", "Message_Shop_Buy_Google_Error"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        eng::Platform::Config().Set("store.purchase", c.fault);
        ASSERT_TRUE(Buy(kStep1));
        EXPECT_EQ(Notice(), NUtil::Localize(c.notice));
        EXPECT_FALSE(NPopupNoTouchBox::sm_Instance) << "the input blocker closes";
        EXPECT_EQ(m_Server->PostCount("ShopPurchase"), 0u);
        EXPECT_EQ(m_User->Ruby(), kRuby);
        EXPECT_EQ(LastStep(), 0);
        EXPECT_TRUE(Store().OwnedPurchases().empty());
        NOkMessageBox::CloseMessageBox();
    }
}

TEST_F(StoreRoadTest, AGuestIsWarnedBeforeTheStepPackagesPurchase) {
    NPlatformLoginManager::PlatformType = PlatformCode::Guest;
    NMessageBoxGuestCash* box = NMessageBoxGuestCash::OpenMessagGuestCash(kStep1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mProductIndex, kStep1);
    NMessageBoxGuestCash* again = NMessageBoxGuestCash::OpenMessagGuestCash(kStep1);
    EXPECT_EQ(again, NMessageBoxGuestCash::sm_Instance.Get());
    RunPaced([] { return false; }, 2);
    box = NMessageBoxGuestCash::sm_Instance.Get();
    ASSERT_NE(box, nullptr) << "one guest box at a time";
    box->OnClick_Purchase();
    box->OnClick_Purchase();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_Server->PostCount("ShopRequestPurchaseID"), 1u) << "one purchase per box";
    EXPECT_EQ(LastStep(), kStep1);

    // Out of the store's reach the guest hears so and the box stays for another try.
    eng::Platform::Reset();
    box = NMessageBoxGuestCash::OpenMessagGuestCash(kStep2);
    ASSERT_NE(box, nullptr);
    box->OnClick_Purchase();
    EXPECT_EQ(Notice(), NUtil::Localize("Message_CashShop_GoogleStore_Connect_Failed"));
    EXPECT_EQ(m_Server->PostCount("ShopRequestPurchaseID"), 1u);
    EXPECT_EQ(box->mProductIndex, kStep2);
}

}  // namespace
