// The four store roads on the local store kit against the stand-in, which checks every store's word before it
// grants: the phone store's purchases kept across runs and restored, the publisher's orders checked until
// its notice arrives, the regional store's overlapping payments, and the desktop store's transactions that
// the server opens, and queries and finalises once the player authorised them.
#include "client/base/NUtil.h"
#include "client/app/NApplication.h"
#include "client/data/NConstants.h"
#include "client/data/NInAppData.h"
#include "client/data/NProductData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/platform/Hubkit_ActivityProxy.h"
#include "client/net/platform/Hubkit_KelvoaManager.h"
#include "client/wire/NetPurchaseInfo.h"
#include "client/shop/purchase/Hubkit_StoreManager.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "client/shop/purchase/NOneStoreManager.h"
#include "client/shop/purchase/NSteamManager.h"
#include "client/shop/screens/NShopManager.h"
#include "engine/core/World.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/platform/StoreKit.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/client/shop/CashProducts.h"
#include "tests/support/ReplyCodes.h"
#include "tests/support/TableRows.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace storeroads {
namespace {

using C = WebResultCode;
using testing_gameserver::ShopRules;

// SetUp gives this key to the server and ConfigureKit gives it to the store kit. Both must hold
// the same text, because the server refuses a receipt signed with another key, as the "other key"
// case further down shows.
constexpr const char* kKey = "store key of the test";
constexpr const char* kPartnerKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kDesktopApp = "480";

// Holds the world the four roads share: product tables, the server's shop rules, the constants
// object and the billing bridge. It does not start billing, since a test may first choose its
// market or its owned-purchases file. A test plays a new run in the same process by resetting the
// platform, calling ConfigureKit and Clear, and then init.
class StoreRoadsTest : public modestest::ModeServerTest {
public:
    static constexpr int kFirst = 8301;
    static constexpr int kSecond = 8302;
    static constexpr std::uint32_t kPackageRuby = 100;

    // The static managers and the platform outlive a test, so they are emptied before anything is
    // built. The platform reset also has to come before ConfigureKit, which puts the store
    // settings in place.
    void SetUp() override {
        eng::Platform::Reset();
        NInAppBillingManager::Clear();
        NOneStoreManager::Clear();
        ModeServerTest::SetUp();
        eng::SceneObject* constants = eng::SceneObject::Create("Constants");
        constants->DontDestroyOnLoad();
        // Kept so that a test can change SLV_market. The regional tests do this before init, which
        // is where the regional manager comes into being.
        m_Constants = constants->AddComponent<NConstants>();
        std::vector<NProductData> rows;
        std::vector<NInAppData> inApp;
        ShopRules rules;
        for (int id : {kFirst, kSecond}) {
            // The id's distance from 8300 gives both the store name and the price: 8301 becomes
            // "sample.ruby.1" at 0.99, and 8302 becomes "sample.ruby.2" at 1.98.
            shoptest::AddCashProduct(rows, rules, id, kPackageRuby, "sample.ruby." + std::to_string(id - 8300),
                                     0.99 * (id - 8300));
            inApp.emplace_back().m_ProductID = "sample.ruby." + std::to_string(id - 8300);
        }
        // This table is keyed by the store's text id, while the product table below is keyed by
        // the numeric product index. Each purchase needs both rows to get from one name to the
        // other.
        testsupport::SetTableRows(m_Data->m_InAppDataLoad, m_Data->m_InAppDataMap, std::move(inApp),
                                  &NInAppData::m_ProductID);
        eng::SceneObject* bridge = eng::SceneObject::Create("Billing");
        bridge->DontDestroyOnLoad();
        // The component exists from here on, so the queue test can reach it through sm_Instance
        // without calling init. Being attached does not start it: the foreground test relies on
        // init being a separate step.
        bridge->AddComponent<NInAppBillingManager>();
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(rows),
                                  &NProductData::m_ProductIndex);
        m_Server->SetShopRules(std::move(rules));
        m_Server->SetStoreSigningKey(kKey);
        // No file has been chosen at this point, so this call sets only the key. A test that wants
        // kept purchases sets m_OwnedFile and calls ConfigureKit again.
        ConfigureKit();
    }
    void TearDown() override {
        // The inventory is a single shared object, so its buy counts would carry over into the
        // next test if it were not replaced.
        NShopInven::Instance() = NShopInven();
        NInAppBillingManager::Clear();
        NOneStoreManager::Clear();
        ModeServerTest::TearDown();
        eng::Platform::Reset();
        // The file goes last, after the platform reset has ended the kit that uses it. Tests that
        // chose no file leave the name empty and skip this.
        if (!m_OwnedFile.empty()) {
            std::filesystem::remove(m_OwnedFile);
        }
    }
    // The kit's settings of a run: the shared key, and the owned purchases' file once one is chosen.
    void ConfigureKit() {
        // These settings belong to the platform object, so a test that resets the platform to play
        // a new run must call this again before it uses the store.
        eng::Platform::Config().Set("store.signingKey", kKey);
        if (!m_OwnedFile.empty()) {
            eng::Platform::Config().Set("store.ownedFile", m_OwnedFile);
        }
    }
    static eng::StoreKit& Store() { return eng::Platform::GetStoreKit(); }
    // Plays the roads' steps: requests answered, the stores' answers in the next frames.
    static void Settle(int rounds = 8) {
        for (int step = 0; step < rounds; ++step) {
            RunPaced([] { return false; }, 3);
            RunQueue();
        }
    }
    // Gives an empty text when no message box is there, so a comparison with an expected notice
    // fails plainly instead of reading through a null pointer.
    std::string Notice() const {
        return NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text() : std::string();
    }
    // Reads the balance from the server's own account, apart from the client's copy in m_User, so
    // a test can tell a real grant from one only shown on the client. A missing account reads as
    // 0.
    std::uint32_t ServerRuby() const {
        const auto account = m_Server->FindAccount("mode");
        return account ? account->userInfo.ruby : 0;
    }
    // A purchase number the server issued for the product, with the store's payment left unopened.
    std::uint64_t IssueNumber(int product) {
        eng::Platform::Config().Set("store.purchase", "lost");
        EXPECT_TRUE(Run(m_Session->Process_ShopRequestPurchaseID(product)));
        Settle(2);
        eng::Platform::Config().Set("store.purchase", "");
        const auto account = m_Server->FindAccount("mode");
        return account && !account->modes.purchaseNumbers.empty() ? account->modes.purchaseNumbers.back().seq : 0;
    }

    NConstants* m_Constants = nullptr;
    // Empty means that no purchases are kept in a file. The name lives in the fixture and not in
    // the platform settings, so it survives a platform reset and the next run opens the same file.
    std::string m_OwnedFile;
};

TEST_F(StoreRoadsTest, APaidPurchaseWhoseReceiptWasLostIsRestoredInTheNextRun) {
    // The process id keeps test programs running side by side from sharing a file. A leftover
    // under the same name is removed, since its purchases would count as owned in the first run.
    m_OwnedFile = (std::filesystem::temp_directory_path() / ("store-owned-" + std::to_string(::getpid()))).string();
    std::filesystem::remove(m_OwnedFile);
    ConfigureKit();
    NInAppBillingManager::init();
    ASSERT_TRUE(RunPaced([] { return NInAppBillingManager::IsBillingConnected(); }, 5));
    // The store takes the payment, but its report never reaches the game: the run ends with it owned.
    Store().SetPurchaseListener(nullptr);
    // The number is requested and the payment made as usual. With no listener set, nothing passes
    // the payment on to the client, so no receipt is posted and the purchase stays owned.
    ASSERT_TRUE(NInAppBillingManager::RequestPurchase(kFirst));
    Settle();
    EXPECT_EQ(m_Server->PostCount("ShopPurchase"), 0u);
    ASSERT_EQ(Store().OwnedPurchases().size(), 1u);

    // The next run's kit reads what the store still holds, and the bridge's start restores it.
    eng::Platform::Reset();
    // The file name must be set before the store is next asked for its purchases, or the new kit
    // would not know where to read them.
    ConfigureKit();
    NInAppBillingManager::Clear();
    ASSERT_EQ(Store().OwnedPurchases().size(), 1u) << "owned purchases last across runs";
    NInAppBillingManager::init();
    Settle();
    EXPECT_EQ(m_Server->PostCount("ShopPurchase"), 1u);
    // 100001 is the number issued in the first run. It comes back with the kept purchase, which
    // lets the server match the restored receipt to the request that began it.
    ExpectBody("ShopPurchase", {"restore\":true", "store_prod_id\":\"sample.ruby.1\"", "purchase_seq\":100001"}, {});
    EXPECT_EQ(ServerRuby(), kRuby + kPackageRuby) << "granted by the server from the checked receipt";
    EXPECT_EQ(m_User->Ruby(), kRuby + kPackageRuby);
    EXPECT_TRUE(Store().OwnedPurchases().empty()) << "consumed once the server took it";

    // A third run finds nothing to restore.
    eng::Platform::Reset();
    ConfigureKit();
    NInAppBillingManager::Clear();
    NInAppBillingManager::init();
    Settle();
    // The count is still the one from the second run. The consume must therefore have reached the
    // file too, not just the kit's memory, or this run would have sent the receipt again.
    EXPECT_EQ(m_Server->PostCount("ShopPurchase"), 1u);
}

// Unlike the test before it, this one stays in a single run: the bridge is already connected when
// the payment's report is lost, so the restore has to come from entering the shop and not from
// init.
TEST_F(StoreRoadsTest, TheShopsStartRestoresWhatTheStoreStillHolds) {
    NInAppBillingManager::init();
    Settle();
    ASSERT_TRUE(NInAppBillingManager::IsBillingConnected());
    // The store takes the payment, but its report is lost: the purchase stays owned in this run.
    Store().SetPurchaseListener(nullptr);
    ASSERT_TRUE(NInAppBillingManager::RequestPurchase(kFirst));
    Settle();
    ASSERT_EQ(Store().OwnedPurchases().size(), 1u);
    EXPECT_EQ(m_Server->PostCount("ShopPurchase"), 0u);

    // Entering the shop asks for the store's details, and the restore check sends the held purchase again.
    eng::SceneObject::Create("NShopManager")->AddComponent<NShopManager>();
    Settle();
    EXPECT_EQ(m_Server->PostCount("ShopPurchase"), 1u);
    ExpectBody("ShopPurchase", {"restore\":true", "purchase_seq\":100001"}, {});
    EXPECT_EQ(ServerRuby(), kRuby + kPackageRuby);
    EXPECT_TRUE(Store().OwnedPurchases().empty());
}

TEST_F(StoreRoadsTest, BackInTheForegroundAConnectedStoreLiftsTheBlockerAndConnectsAgain) {
    NPopupNoTouchBox::OpenPopupNoTouchBox(true);
    eng::testing::RunFrames(1);
    // The first return to the foreground comes before init, and the blocker must stay. The second,
    // after a connection, must close it.
    NApplication::sm_OnForeground.Run();
    eng::testing::RunFrames(1);
    EXPECT_TRUE(NPopupNoTouchBox::sm_Instance) << "not before the bridge started";

    NInAppBillingManager::init();
    Settle();
    ASSERT_TRUE(NInAppBillingManager::IsBillingConnected());
    NPopupNoTouchBox::OpenPopupNoTouchBox(true);
    eng::testing::RunFrames(1);
    // The store went away meanwhile: the new connect says so.
    eng::Platform::Config().Set("store.billing", "off");
    NApplication::sm_OnForeground.Run();
    Settle(2);
    EXPECT_FALSE(NPopupNoTouchBox::sm_Instance);
    EXPECT_FALSE(NInAppBillingManager::IsBillingConnected()) << "it connected again";
}

TEST_F(StoreRoadsTest, AnUnreadableOwnedFileLosesNothingAndStartsEmpty) {
    m_OwnedFile = (std::filesystem::temp_directory_path() / ("store-bad-" + std::to_string(::getpid()))).string();
    {
        std::ofstream out(m_OwnedFile);
        // The text breaks off inside the first record, so it cannot be parsed as JSON.
        out << "[{\"productId\": 12";
    }
    ConfigureKit();
    EXPECT_TRUE(Store().OwnedPurchases().empty());
    EXPECT_TRUE(std::filesystem::exists(m_OwnedFile + ".unreadable")) << "kept aside for a person to read";
    // TearDown removes only m_OwnedFile, so the copy set aside under the longer name has to be
    // removed here.
    std::filesystem::remove(m_OwnedFile + ".unreadable");
}

TEST_F(StoreRoadsTest, APublisherOrderIsCheckedUntilItsNoticeArrivesThenGranted) {
    // The publisher's notice reaches the server only after three checks; until then 301425.
    m_Server->SetPublisherNoticeChecks(3);
    eng::SceneObject* publisher = eng::SceneObject::Create("Hubkit_KelvoaManager");
    publisher->AddComponent<Hubkit_KelvoaManager>();
    Store().InstallPublisherSdk(eng::Platform::GetNativeBridge(), Hubkit_ActivityProxy::CLASS_NAME);
    // The payload is the purchase number as decimal text, and it ties the publisher's order to the
    // number issued to this account. The listener holds a pointer to the fixture, so it must not
    // be called after the test. TearDown's platform reset ends the kit that holds it.
    Store().SetPublisherNoticeListener([this](const std::string& orderId, const std::string& payload,
                                              const std::string&) {
        m_Server->NotePublisherPayment("mode", orderId, std::stoull(payload));
    });
    const std::uint64_t number = IssueNumber(kFirst);
    ASSERT_NE(number, 0u);
    // Made after IssueNumber, so the reply to the number request is not among the codes compared
    // below.
    testsupport::ReplyCodes replies;
    // The last argument carries the purchase number through the SDK. It comes back as the payload
    // in the notice listener above.
    Hubkit_ActivityProxy::PaySDK(99, 1, "sample.ruby.1", 1, "ruby", "", std::to_string(number));
    // Three checks are answered "not received" and the fourth succeeds, so four posts are awaited.
    // The wait is long because the client pauses between one check and the next.
    ASSERT_TRUE(RunPaced([this] { return m_Server->PostCount("ShopRequestPurchaseCheck") == 4u; }, 3000));
    RunQueue();
    const std::vector<C> expected = {C::ERROR_SHOP_NOT_RECEIVE_HUBKIT_PAY_NOTIFY, C::ERROR_SHOP_NOT_RECEIVE_HUBKIT_PAY_NOTIFY,
                                     C::ERROR_SHOP_NOT_RECEIVE_HUBKIT_PAY_NOTIFY, C::OK};
    EXPECT_EQ(replies.Codes(), expected);
    EXPECT_EQ(m_User->Ruby(), kRuby + kPackageRuby);
    EXPECT_EQ(ServerRuby(), kRuby + kPackageRuby);
    // Counted on the account like any store purchase: paid ruby, and one purchase of the product.
    const auto account = m_Server->FindAccount("mode");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->modes.paidRuby, kPackageRuby);
    ASSERT_EQ(account->modes.shopProducts.size(), 1u);
    EXPECT_EQ(account->modes.shopProducts[0].ProductId, static_cast<std::uint32_t>(kFirst));
    EXPECT_EQ(account->modes.shopProducts[0].BuyCount, 1u);
    // The client's inventory must show the same single purchase as the server's account, since buy
    // limits are shown from it.
    ASSERT_TRUE(NShopInven::Instance().FindProductInst(kFirst));
    EXPECT_EQ(NShopInven::Instance().FindProductInst(kFirst)->BaseInfo().BuyCount, 1u);
    Settle(3);
    EXPECT_EQ(m_Server->PostCount("ShopRequestPurchaseCheck"), 4u) << "a granted order is checked no more";
}

TEST_F(StoreRoadsTest, EachPublisherOrderHasItsOwnFourChecks) {
    // Notices that never arrive: every order is sent four times, whatever the order before it used up.
    for (const char* order : {"HK.first", "HK.second"}) {
        SCOPED_TRACE(order);
        // The post count runs on through the loop, so each order is measured from its own start:
        // the first goes from 0 to 4 and the second from 4 to 8. A retry counter shared between
        // orders would leave the second with fewer.
        const std::size_t before = m_Server->PostCount("ShopRequestPurchaseCheck");
        Hubkit_KelvoaManager::PurchaseSuccess(order);
        RunPaced([&] { return m_Server->PostCount("ShopRequestPurchaseCheck") - before >= 4u; }, 4000);
        RunQueue();
        // Longer than a retry's wait: no fifth send.
        RunPaced([] { return false; }, 420);
        RunQueue();
        EXPECT_EQ(m_Server->PostCount("ShopRequestPurchaseCheck") - before, 4u);
    }
    EXPECT_EQ(m_User->Ruby(), kRuby);
}

TEST_F(StoreRoadsTest, QueuedPublisherOrdersGoOutOneAtATime) {
    const std::uint64_t first = IssueNumber(kFirst);
    const std::uint64_t second = IssueNumber(kSecond);
    // Both notices are with the server before any check is sent, so each order succeeds at its
    // first check and one post stands for one order.
    m_Server->NotePublisherPayment("mode", "HK.1", first);
    m_Server->NotePublisherPayment("mode", "HK.2", second);
    NInAppBillingManager* bridge = NInAppBillingManager::sm_Instance.Get();
    ASSERT_NE(bridge, nullptr);
    bridge->TWRequestInfos = {{"sample.ruby.1", "HK.1"}, {"sample.ruby.2", "HK.2"}};
    bridge->ProcessTWRequestInfos();
    // Called again at once on purpose: while the first order is unanswered, the second call must
    // send nothing. The checks below therefore find one post and one order still queued.
    bridge->ProcessTWRequestInfos();
    ASSERT_TRUE(RunPaced([this] { return m_Server->PostCount("ShopRequestPurchaseCheck") == 1u; }, 500));
    RunQueue();
    EXPECT_EQ(bridge->TWRequestInfos.size(), 1u);
    EXPECT_TRUE(bridge->TWDirty()) << "the success lets the next order go at the next lobby start";
    bridge->ProcessTWRequestInfos();
    ASSERT_TRUE(RunPaced([this] { return m_Server->PostCount("ShopRequestPurchaseCheck") == 2u; }, 500));
    RunQueue();
    EXPECT_EQ(ServerRuby(), kRuby + 2 * kPackageRuby);
}

TEST_F(StoreRoadsTest, OverlappingRegionalPaymentsEachSendTheirOwnReceipt) {
    // The market must be set before init, which creates the regional store's manager for this
    // market. The next line would otherwise find none.
    m_Constants->SLV_market = MarketType::OneStore;
    NInAppBillingManager::init();
    ASSERT_NE(NOneStoreManager::sm_Instance.Get(), nullptr);
    Settle(2);
    const std::uint64_t first = IssueNumber(kFirst);
    const std::uint64_t second = IssueNumber(kSecond);
    testsupport::ReplyCodes replies;
    // Both payments are answered before either verification.
    NOneStoreManager::sm_Instance->RequestPaymenet("sample.ruby.1", std::to_string(first), kFirst);
    NOneStoreManager::sm_Instance->RequestPaymenet("sample.ruby.2", std::to_string(second), kSecond);
    Settle();
    EXPECT_EQ(m_Server->PostCount("ShopPurchase"), 2u);
    EXPECT_EQ(replies.Codes(), (std::vector<C>{C::OK, C::OK}));
    EXPECT_EQ(ServerRuby(), kRuby + 2 * kPackageRuby);
    // The second payment's receipt must name its own product. A direct purchase leaves out the
    // restore field, which appears only when a kept purchase is sent again.
    ExpectBody("ShopPurchase", {"market\":13", "receipt_key\":\"TX.", "store_prod_id\":\"sample.ruby.2\""},
               {"restore"});
    // Consumed in the store: the next history holds nothing to restore.
    NOneStoreManager::sm_Instance->ResotrePurchase();
    Settle(3);
    EXPECT_EQ(m_Server->PostCount("ShopPurchase"), 2u);
}

TEST_F(StoreRoadsTest, ARefusedRegionalPaymentShowsTheStoresOwnMessageAndSendsNothing) {
    m_Constants->SLV_market = MarketType::OneStore;
    NInAppBillingManager::init();
    Settle(2);
    struct Case {
        const char* fault;
        const char* message;
    };
    const Case cases[] = {{"cancel", "The payment was cancelled."}, {"error", "The payment failed."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        eng::Platform::Config().Set("store.purchase", c.fault);
        ASSERT_TRUE(NInAppBillingManager::RequestPurchase(kFirst));
        Settle();
        // Compared with the plain text and not through NUtil::Localize, because this message comes
        // from the store and has no entry in the game's text table.
        EXPECT_EQ(Notice(), c.message) << "shown as the store wrote it";
        EXPECT_EQ(m_Server->PostCount("ShopPurchase"), 0u);
        // Closed so that the second case cannot pass or fail on the first one's text.
        NOkMessageBox::CloseMessageBox();
    }
}

TEST_F(StoreRoadsTest, TheRegionalHistoryRestoresEveryValidProductInOrder) {
    m_Constants->SLV_market = MarketType::OneStore;
    NInAppBillingManager::init();
    Settle(2);
    ASSERT_NE(NOneStoreManager::sm_Instance.Get(), nullptr);
    // The history is handed in as the store would answer it. Of its three records, the one with
    // validity 0 is skipped, while 2 and 1 are both sent, which makes two posts. The start date
    // serves as the receipt key, so "d3" shows that the second post came from the third record and
    // not from the skipped one for the same product.
    NOneStoreManager::sm_Instance->CommandResponse(
        R"({"method":"request_purchase_history","result":{"code":"0000","product":[)"
        R"({"id":"sample.ruby.1","validity":2,"startDate":"d1"},{"id":"sample.ruby.2","validity":0},)"
        R"({"id":"sample.ruby.2","validity":1,"startDate":"d3"}]}})");
    Settle();
    EXPECT_EQ(m_Server->PostCount("ShopPurchase"), 2u);
    ExpectBody("ShopPurchase", {"restore\":true", "store_prod_id\":\"sample.ruby.2\"", "receipt_key\":\"d3\""}, {});
    EXPECT_EQ(ServerRuby(), kRuby) << "a restore without a receipt cannot be checked, so it grants nothing";
}

TEST_F(StoreRoadsTest, OnTheRegionalMarketTheShopsStartAsksTheStoresHistory) {
    m_Constants->SLV_market = MarketType::OneStore;
    NInAppBillingManager::init();
    Settle(2);
    // A paid purchase whose receipt the server refused stays with the store.
    m_Server->SetReply("ShopPurchase", R"({"ret_code":301402})");
    ASSERT_TRUE(NInAppBillingManager::RequestPurchase(kFirst));
    Settle();
    m_Server->ClearReply("ShopPurchase");
    const std::size_t before = m_Server->PostCount("ShopPurchase");
    ASSERT_EQ(before, 1u);

    eng::SceneObject::Create("NShopManager")->AddComponent<NShopManager>();
    Settle();
    EXPECT_EQ(m_Server->PostCount("ShopPurchase"), before + 1) << "the history's purchase sent again";
    ExpectBody("ShopPurchase", {"restore\":true", "store_prod_id\":\"sample.ruby.1\""}, {});
}

TEST_F(StoreRoadsTest, ARegionalReceiptTheServerCannotCheckIsRefused) {
    m_Constants->SLV_market = MarketType::OneStore;
    // The number is a real one, issued for this very product, so the signature or the restore flag
    // is the only thing left for the server to object to.
    const std::uint64_t number = IssueNumber(kFirst);
    NetPurchaseInfo receipt = NSession::NewPurchaseInfo();
    receipt.purchase_seq = number;
    receipt.store_prod_id = "sample.ruby.1";
    receipt.receipt_key = "TX.forged";
    struct Case {
        const char* name;
        std::string signature;
        bool restore;
    };
    const Case cases[] = {
        {"forged", eng::StoreKit::Sign("other key", eng::StoreKit::RegionalSignedText("TX.forged", std::to_string(number), "sample.ruby.1")), false},
        {"a restore, which carries no receipt", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ReplyCodes replies;
        // The same receipt is used for both cases, so signature and flag are both written each
        // time and nothing carries over from the case before.
        receipt.receipt = c.signature;
        receipt.restore = c.restore;
        ASSERT_TRUE(Run(m_Session->Process_ShopPurchase(nullptr, false, receipt, true)));
        EXPECT_EQ(replies.Codes(), std::vector<C>{C::ERROR_SHOP_RECEIPT_KEY});
        EXPECT_EQ(ServerRuby(), kRuby);
    }
}

TEST_F(StoreRoadsTest, TheConsumedPurchasesReportNamesTheCurrencySetting) {
    struct Case {
        const char* setting;
        const char* currency;
    };
    const Case cases[] = {{"", "JPY"}, {"USD", "USD"}};
    NetPurchaseInfo receipt;
    receipt.store_prod_id = "sample.ruby.1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        eng::NativeBridge& bridge = eng::Platform::GetNativeBridge();
        // Calls are recorded until cleared. Without this, the second case would find two
        // sendPayment calls instead of one.
        bridge.ClearCalls();
        eng::Platform::Config().Set("shop.currency", c.setting);
        NInAppBillingManager::PurchaseConsume(receipt, 0, 0.99, 0.0);
        const auto calls = bridge.CallsOf("sendPayment");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"sample.ruby.1", "1", c.currency, "0.99"}));
    }
    // A record without a store product id reports and consumes nothing.
    eng::Platform::GetNativeBridge().ClearCalls();
    NInAppBillingManager::PurchaseConsume(NetPurchaseInfo{}, 0, 0.99, 0.0);
    EXPECT_TRUE(eng::Platform::GetNativeBridge().CallsOf("sendPayment").empty());
}

TEST_F(StoreRoadsTest, ThePublishersProductDetailsAreReadRecordByRecord) {
    Hubkit_StoreManager& store = Hubkit_StoreManager::Instance();
    // Two whole records and a trailing field; the second price is no number.
    store.OnPurchaseProducts("a|$0.99|A|first|990000|USD|b|$1.99|B|second|lots|USD|c");
    ASSERT_EQ(store.Products.size(), 2u);
    EXPECT_EQ(store.Products[0].priceMicros, 990000);
    EXPECT_EQ(store.Products[1].title, "B");
    EXPECT_EQ(store.Products[1].priceMicros, Hubkit_StoreManager::kUnknownPriceMicros);
    // A later answer replaces a known product's details in place.
    store.OnPurchaseProducts("a|$1.09|A2|first|1090000|USD");
    ASSERT_EQ(store.Products.size(), 2u);
    EXPECT_EQ(store.GetProductDetails("a")->priceMicros, 1090000);
    EXPECT_EQ(store.GetProductDetails("z"), nullptr);

    // The product list goes to the SDK once a run.
    eng::Platform::Reset();
    store.m_ListProductList = {"a", "b"};
    store.LoadStore();
    store.LoadStore();
    const auto calls = eng::Platform::GetNativeBridge().CallsOf("LoadStore");
    ASSERT_EQ(calls.size(), 1u);
    // The ids travel as one argument joined by commas, and the second LoadStore adds no call of
    // its own.
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{"a,b"});
    eng::Platform::Reset();
}

TEST_F(StoreRoadsTest, ThePublishersProductListIsAnsweredByTheSdkByName) {
    Store().InstallPublisherSdk(eng::Platform::GetNativeBridge(), Hubkit_ActivityProxy::CLASS_NAME);
    Hubkit_StoreManager& store = Hubkit_StoreManager::Instance();
    store.m_ListProductList = {"sample.ruby.1", "sample.ruby.2"};
    store.LoadStore();
    // The SDK answers in a later frame and not inside LoadStore, so the list is read only after
    // frames have run.
    eng::testing::RunFrames(2);
    ASSERT_EQ(store.Products.size(), 2u);
    EXPECT_EQ(store.Products[1].productId, "sample.ruby.2");
    EXPECT_EQ(store.Products[1].priceMicros, Hubkit_StoreManager::kUnknownPriceMicros) << "the local SDK knows no price";
}

TEST(DesktopItemTest, TheSevenNumberedProductsAreTheStoresItemsOneToSeven) {
    struct Case {
        int productIndex;
        const char* item;
    };
    // The item is the index less 99999, as text: 100000 gives "1", 100003 gives "4" and 100006
    // gives "7". The last two cases lie just outside the range on either side and keep the store
    // id they were given.
    const Case cases[] = {{100000, "1"}, {100003, "4"}, {100006, "7"}, {100007, "store.id"}, {99999, "store.id"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NSteamManager::ItemIdOf("store.id", c.productIndex), c.item) << c.productIndex;
    }
}

class DesktopStoreTest : public StoreRoadsTest {
public:
    // The base SetUp must run first: it creates m_Constants and resets the platform, which would
    // drop store settings made earlier.
    void SetUp() override {
        StoreRoadsTest::SetUp();
        m_Constants->SLV_market = MarketType::Steam;
        m_Server->SetDesktopStore(kPartnerKey, kDesktopApp);
        eng::Platform::Config().Set("store.account", "76561190000000001");
        eng::Platform::Config().Set("shop.desktopAppId", kDesktopApp);
        // The store's overlay tells the store's side what the player answered.
        Store().SetApprovalListener([this](std::uint64_t orderId, bool authorised) {
            m_Server->DesktopPartner().Authorise(orderId, authorised);
        });
        ASSERT_TRUE(NSteamManager::Initialized());
    }
};

TEST_F(DesktopStoreTest, TheAccountsCountryAndCurrencyComeFromTheStoresLibrary) {
    NSteamManager* desktop = NSteamManager::Instance();
    EXPECT_FALSE(desktop->GetUserInfo()) << "the library knows neither yet";
    eng::Platform::Config().Set("store.country", "JP");
    eng::Platform::Config().Set("store.currency", "JPY");
    ASSERT_TRUE(desktop->GetUserInfo());
    EXPECT_EQ(desktop->m_country, "JP");
    EXPECT_EQ(desktop->m_currency, "JPY");
}

TEST_F(DesktopStoreTest, AnAuthorisedTransactionIsFinalisedByTheServerAndGranted) {
    ASSERT_TRUE(NInAppBillingManager::RequestPurchase(kFirst));
    Settle();
    // The purchase number doubles as the store's order id, and 100001 is the first number issued.
    // The order gets to "Succeeded" only after the player's approval and the server's finalising
    // step.
    EXPECT_EQ(m_Server->DesktopPartner().Status(100001), "Succeeded");
    ExpectBody("ShopPurchase", {"market\":19", "purchase_seq\":100001", "store_prod_id\":\"sample.ruby.1\""},
               {"restore"});
    EXPECT_EQ(ServerRuby(), kRuby + kPackageRuby);
    EXPECT_EQ(m_User->Ruby(), kRuby + kPackageRuby);
}

TEST_F(DesktopStoreTest, ACancelledAuthorisationSendsNothingAndAnUnauthorisedOrderIsRefused) {
    eng::Platform::Config().Set("store.authorise", "cancel");
    ASSERT_TRUE(NInAppBillingManager::RequestPurchase(kFirst));
    Settle();
    EXPECT_EQ(Notice(), NUtil::Localize("Message_Shop_Buy_Cancel"));
    EXPECT_EQ(m_Server->PostCount("ShopPurchase"), 0u);
    // The cancel reaches the server's side through the approval listener although the client posts
    // no receipt, so the order is closed there and not left open.
    EXPECT_EQ(m_Server->DesktopPartner().Status(100001), "Denied");

    // A receipt for a transaction the player never authorised (still open, or refused) is not granted.
    eng::Platform::Config().Set("store.authorise", "lost");
    ASSERT_TRUE(NInAppBillingManager::RequestPurchase(kSecond));
    Settle();
    // The two orders differ in state: 100001 was denied by the player, while 100002 never got an
    // answer and is still open.
    const std::pair<const char*, const char*> unauthorised[] = {{"100001", "sample.ruby.1"},
                                                                {"100002", "sample.ruby.2"}};
    for (const auto& [order, item] : unauthorised) {
        SCOPED_TRACE(order);
        testsupport::ReplyCodes replies;
        // Calls the handler directly, as if the store had reported an approval, because a receipt
        // would not be sent for these orders otherwise. The server must refuse both on its own
        // knowledge of the order.
        NSteamManager::OnProcessingPurchasedProduct(order, item, "");
        Settle(2);
        EXPECT_EQ(replies.Codes(), std::vector<C>{C::ERROR_SHOP_RECEIPT_KEY});
    }
    EXPECT_EQ(ServerRuby(), kRuby);
}

}  // namespace
}  // namespace storeroads
