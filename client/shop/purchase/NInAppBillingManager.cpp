/*
 * Carries a cash purchase from the shop through the store to the game server and back. init
 * connects the billing client, after which product details are fetched and purchases still owned
 * are looked for. RequestPurchase asks the server for a purchase number, PurchaseProduct opens the
 * payment with it, the store's report becomes a receipt for the server, and PurchaseConsume closes
 * the purchase in the store. Regional and desktop markets leave this path for their own adapters.
 * The input blocker spans these steps, so paths that end a purchase have to close it.
 */
#include "client/shop/purchase/NInAppBillingManager.h"

#include "client/app/NApplication.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NInAppData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/model/shop/NShopInven.h"
#include "client/base/NPartyTrackManager.h"
#include "client/net/platform/NPermissionInterface.h"
#include "client/net/session/NSession.h"
#include "client/shop/purchase/NOneStoreManager.h"
#include "client/shop/purchase/NSteamManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/text/NumberText.h"

namespace {

// The pending publisher order's first check waits for the publisher's notice to reach the server.
constexpr float kPublisherCheckSeconds = 3.0f;

// Missing constants count as not regional, so a call made before they exist takes the other
// markets' path.
bool IsRegionalMarket() {
    const NConstants* constants = NConstants::sm_Instance.Get();
    return constants && constants->SLV_market == MarketType::OneStore;
}

bool IsDesktopMarket() {
    return NApplication::GetMarketType() == MarketType::Steam;
}

// The caption is a text key and is localized here, while the text is shown as given, so callers
// must localize it first.
void ShowNotice(std::string_view caption, std::string_view text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize(caption), text, nullptr, "");
}

// A code of 3 gives the localized message followed by "( 3 )" on a new line.
std::string WithCode(const eng::StoreKit::Report& result) {
    return NUtil::Localize("Message_CashShop_GoogleStore_Connect_Failed") + "\n( " +
           std::to_string(result.code) + " )";
}

eng::StoreKit& Store() {
    return eng::Platform::GetStoreKit();
}

// The first purchase the store still holds as owned, when the store knows its product's details too (the
// restore check) or whatever it knows (the restore itself).
const eng::StoreKit::Purchase* FirstOwned(bool withDetails) {
    // The result points into the store's list of owned purchases, so use it before that list
    // changes.
    for (const eng::StoreKit::Purchase& purchase : Store().OwnedPurchases()) {
        if (Store().IsOwned(purchase.productId) &&
            (!withDetails || Store().FindProductDetails(purchase.productId))) {
            return &purchase;
        }
    }
    return nullptr;
}

}  // namespace

void NInAppBillingManager::Awake() {
    sm_Instance = eng::Ref<NInAppBillingManager>(this);
}

void NInAppBillingManager::OnDestroy() {
    // The reference is cleared only by the component it names, so a replacement that is already
    // registered stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NInAppBillingManager::init() {
    if (s_isInited) {
        return;
    }
    // Set before any work, so later calls return at once until Clear, whether or not the
    // connection succeeds.
    s_isInited = true;
    if (IsRegionalMarket()) {
        NOneStoreManager::init();
        return;
    }
    // The ids are handed over before connecting, because a successful connection goes straight on
    // to ask for the product details.
    LoadStoreByData();
    eng::StoreKit& store = Store();
    if (!store.IsBillingConnected()) {
        store.SetPurchaseListener(&NInAppBillingManager::OnProductPurchased);
        store.SetConsumeListener(&NInAppBillingManager::OnProductConsumed);
        store.SetConnectListener(&NInAppBillingManager::OnBillingConnected);
        store.ConnectBilling();
    }
}

std::vector<std::shared_ptr<const NInAppData>> NInAppBillingManager::GetPatch_InAppDatas() {
    std::vector<std::shared_ptr<const NInAppData>> rows;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return rows;
    }
    for (const auto& [id, row] : data->DATA_INAPP_MAP()) {
        // Rows without a store product id cannot be sold through the store and are left out. The
        // returned pointers share ownership of their rows.
        if (row && !row->m_ProductID.empty()) {
            rows.push_back(row);
        }
    }
    return rows;
}

void NInAppBillingManager::LoadStoreByData() {
    const auto rows = GetPatch_InAppDatas();
    eng::Log::Debug("LoadStoreByData - InAppCount : " + std::to_string(rows.size()));
    for (const auto& row : rows) {
        Store().AddProductId(row->m_ProductID);
    }
}

std::string NInAppBillingManager::GetProductNameByID(std::string_view productID) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    NRowRef<NInAppData> row = data ? data->FindInAppData(productID) : NRowRef<NInAppData>();
    // An id without a row gives an empty string.
    return row ? row->m_ProductTitle : std::string();
}

bool NInAppBillingManager::IsBillingConnected() {
    return Store().IsBillingConnected();
}

bool NInAppBillingManager::CanStartPurchase() {
    // Only the phone store needs a live billing client; the other two markets use their own
    // adapters.
    return IsRegionalMarket() || IsDesktopMarket() || IsBillingConnected();
}

void NInAppBillingManager::OnBillingConnected(const eng::StoreKit::Report& result) {
    // The listener serves one report only. The reconnect in OnReturnToForeground therefore does
    // not fetch the details and run the restore check again.
    Store().SetConnectListener(nullptr);
    if (result.success) {
        RetrieveProducDetails();
    }
    eng::Log::Debug("OnBillingConnected - Connection Responce: " + std::to_string(result.code) + " " +
                    result.message);
}

void NInAppBillingManager::OnReturnToForeground() {
    if (!s_isInited || !Store().IsBillingConnected()) {
        return;
    }
    // A payment left open in the store's screen reports on its own; the game is not held behind the blocker.
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    Store().ConnectBilling();
}

void NInAppBillingManager::RetrieveProducDetails() {
    if (!Store().IsBillingConnected()) {
        return;
    }
    Store().SetDetailsListener(&NInAppBillingManager::OnRetrieveProductsFinised);
    Store().RetrieveProductDetails();
}

void NInAppBillingManager::OnRetrieveProductsFinised(const eng::StoreKit::Report& result) {
    // Dropped after one report and set again by the next RetrieveProducDetails. The restore check
    // has to wait for this success, because it accepts only purchases whose product details the
    // store knows.
    Store().SetDetailsListener(nullptr);
    if (result.success) {
        ResotrePurchaseMessageBox();
    } else {
        ShowNotice("", WithCode(result));
    }
    eng::Log::Debug("OnRetrieveProductsFinised - Connection Response: " + std::to_string(result.code) + " " +
                    result.message);
}

bool NInAppBillingManager::RequestPurchase(int productIndex) {
    NSession* session = NSession::sm_Session();
    // A missing session gives the same notice as an unreachable store, and the blocker has not
    // been opened yet, so there is nothing to close.
    if (!CanStartPurchase() || !session) {
        ShowNotice("", NUtil::Localize("Message_CashShop_GoogleStore_Connect_Failed"));
        return false;
    }
    // The blocker goes up before the request so that the player cannot start a second purchase
    // while the server prepares the number. True means only that the request was started, not that
    // anything was bought.
    NPopupNoTouchBox::OpenPopupNoTouchBox(true);
    session->StartTask(session->Process_ShopRequestPurchaseID(productIndex), "Process_ShopRequestPurchaseID");
    return true;
}

void NInAppBillingManager::PurchaseProduct(const std::string& productID, const std::string& payload,
                                           int productIndex) {
    if (productID.empty()) {
        // No payment will open and so no store report will follow, which is why the blocker is
        // closed here.
        NPopupNoTouchBox::ClosePopupNoTouchBox();
        ShowNotice("Label_Common_Notify", NUtil::Localize("Message_EmptyString_ProductID"));
        return;
    }
    if (IsRegionalMarket()) {
        if (NOneStoreManager* regional = NOneStoreManager::sm_Instance.Get()) {
            regional->RequestPaymenet(productID, payload, productIndex);
        } else {
            eng::Log::Error("NInAppBillingManager - RequestPaymenet: no regional store adapter");
        }
        return;
    }
    if (IsDesktopMarket()) {
        // The desktop store's transaction was opened by the server with the purchase number.
        NSteamManager::Instance()->InitTxn(productID, payload, productIndex);
        return;
    }
    // The payload comes back with the store's report, where ReceiptOf reads the purchase number
    // from it. The result arrives in OnProductPurchased.
    Store().PurchaseProduct(productID, payload);
}

void NInAppBillingManager::OnProductPurchased(const eng::StoreKit::Report& result) {
    if (result.success) {
        OnProcessingPurchasedProduct(result.purchase);
    } else {
        eng::Log::Debug("ClosePopupNoTouchBox - OnProductPurchased - cancel");
        // A cancelled payment gets its own message; other failure codes share the general store
        // error.
        ShowNotice("Label_Common_Notify", NUtil::Localize(result.code == eng::StoreKit::kUserCancelled
                                                              ? "Message_Shop_Buy_Cancel"
                                                              : "Message_Shop_Buy_Google_Error"));
    }
    // Reached on success and on failure, since the store's screen is done either way and the
    // player needs the input back.
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    eng::Log::Debug("Purchased Responce: " + std::to_string(result.code) + " " + result.message);
}

std::optional<NetPurchaseInfo> NInAppBillingManager::ReceiptOf(const eng::StoreKit::Purchase& purchase,
                                                               bool restore) {
    // The payload is the purchase number the server issued; anything else is no purchase of this game.
    const std::optional<std::uint64_t> number = eng::NumberText::ParseUInt64(purchase.payload);
    if (!number) {
        return std::nullopt;
    }
    // A payload of "1203" becomes purchase_seq 1203, while an empty or non-numeric one has already
    // returned without a receipt. Signature and json are copied unchanged for the server, and
    // restore tells it whether this is a new payment or a repeated one.
    NetPurchaseInfo receipt = StoreReceipt(*number, purchase.productId, purchase.orderId);
    receipt.receipt = purchase.signature;
    receipt.receipt_json = purchase.json;
    receipt.restore = restore;
    return receipt;
}

NetPurchaseInfo NInAppBillingManager::StoreReceipt(std::uint64_t purchaseSeq, std::string storeProductId,
                                                   std::string receiptKey) {
    // The base record comes from the session, and only the store's fields are filled in here. The
    // strings are taken by value and moved into the record.
    NetPurchaseInfo receipt = NSession::NewPurchaseInfo();
    receipt.phone_idx = NPermissionInterface::getLine1Number();
    receipt.purchase_seq = purchaseSeq;
    receipt.store_prod_id = std::move(storeProductId);
    receipt.receipt_key = std::move(receiptKey);
    return receipt;
}

void NInAppBillingManager::OnProcessingPurchasedProduct(const eng::StoreKit::Purchase& purchase) {
    std::optional<NetPurchaseInfo> receipt = ReceiptOf(purchase, false);
    NSession* session = NSession::sm_Session();
    if (!receipt) {
        eng::Log::Error(
            "NInAppBillingManager - OnProcessingPurchasedProduct: the payload is no purchase number");
        return;
    }
    // Nothing is consumed at this point. Without a session the receipt is not sent, and the
    // purchase stays unconsumed in the store, where a later restore check can find it.
    if (session) {
        session->StartTask(session->Process_ShopPurchase(nullptr, false, std::move(receipt), true),
                           "Process_ShopPurchase");
    }
}

std::string NInAppBillingManager::GetMonetaryUnitString() {
    return NShopInven::CurrencyCode();
}

std::string NInAppBillingManager::GetCurrencySign() {
    return NShopInven::CurrencySign();
}

void NInAppBillingManager::PurchaseConsume(const NetPurchaseInfo& purchaseInfo, std::uint16_t currency,
                                           double cash_price, double cash_price_kr) {
    (void)currency;
    (void)cash_price_kr;
    // Without a store product id there is nothing to consume, so neither the payment report nor
    // the blocker is touched.
    if (purchaseInfo.store_prod_id.empty()) {
        return;
    }
    eng::Log::Debug("ClosePopupNoTouchBox - PurchaseConsume");
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    // Reported ahead of the market branches, so that purchases on each market are counted,
    // including desktop ones that return without consuming anything.
    NPartyTrackManager::SendPayment(purchaseInfo.store_prod_id, 1, GetMonetaryUnitString(), cash_price);
    if (IsRegionalMarket()) {
        if (NOneStoreManager* regional = NOneStoreManager::sm_Instance.Get()) {
            regional->Consume(purchaseInfo.store_prod_id);
        }
        return;
    }
    if (IsDesktopMarket()) {
        // The server finalised the desktop store's transaction: nothing is held here.
        return;
    }
    // The store's answer arrives in OnProductConsumed, which on success looks for the next owned
    // purchase.
    Store().ConsumeProduct(purchaseInfo.store_prod_id);
}

void NInAppBillingManager::OnProductConsumed(const eng::StoreKit::Report& result) {
    if (result.success) {
        OnProcessingConsumeProduct(result.purchase);
    } else {
        ShowNotice("", WithCode(result));
    }
    eng::Log::Debug("Cousume Responce: " + std::to_string(result.code) + " " + result.message);
}

void NInAppBillingManager::OnProcessingConsumeProduct(const eng::StoreKit::Purchase&) {
    // This turns the restore into a chain: with A and B owned, consuming A leads to a check that
    // finds B, and consuming B to one that finds nothing and stops. Each link waits for the one
    // before it.
    ResotrePurchaseMessageBox();
}

void NInAppBillingManager::ResotrePurchaseMessageBox() {
    NInAppBillingManager* bridge = sm_Instance.Get();
    // The check needs one owned purchase with known details, but the restore then takes the first
    // owned one whatever is known. If A has no details and B has them, B passes the check and A is
    // sent first.
    if (bridge && FirstOwned(true)) {
        bridge->ResotrePurchase();
    }
}

void NInAppBillingManager::ReqRestorePurchase() {
    ResotrePurchaseMessageBox();
}

void NInAppBillingManager::ResotrePurchase() {
    const eng::StoreKit::Purchase* owned = FirstOwned(false);
    if (!owned) {
        return;
    }
    // The purchase's order id, token and payload stay out of the log.
    eng::Log::Debug("Purchase ProductId = " + owned->productId);
    std::optional<NetPurchaseInfo> receipt = ReceiptOf(*owned, true);
    NSession* session = NSession::sm_Session();
    // Checked before the message box opens, so the player is not told of a restore that sends
    // nothing.
    if (!receipt || !session) {
        return;
    }
    NPopupMessageBox::OpenPopupMessageBox(NUtil::Localize("SystemMSG_ResotrePurchase"), true, false);
    session->StartTask(session->Process_ShopPurchase(nullptr, false, std::move(receipt), false),
                       "Process_ShopPurchase");
}

void NInAppBillingManager::ProcessTWRequestInfos() {
    // One order is sent per raised flag. With A and B waiting, the first call sends A and lowers
    // the flag; B goes out only after SetTWDirty(true) and another call.
    if (!m_TWDirty || TWRequestInfos.empty()) {
        return;
    }
    m_TWDirty = false;
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    NPopupNoTouchBox::OpenPopupNoTouchBox(true);
    session->StartTask(session->Process_ShopRequestPurchaseCheckWaitTime(TWRequestInfos.front().order_id_hubkit,
                                                                         kPublisherCheckSeconds, true),
                       "Process_ShopRequestPurchaseCheckWaitTime");
    // The order leaves the list as soon as its check is started, so the next call takes the
    // following one instead of repeating it.
    TWRequestInfos.erase(TWRequestInfos.begin());
}
