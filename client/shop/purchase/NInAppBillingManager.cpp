#include "client/shop/purchase/NInAppBillingManager.h"

#include "client/app/NApplication.h"
#include "client/app/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/net/platform/NPartyTrackManager.h"
#include "client/net/platform/NPermissionInterface.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/text/NumberText.h"

namespace {

bool IsRegionalMarket() {
    const NConstants* constants = NConstants::sm_Instance.Get();
    return constants && constants->SLV_market == MarketType::OneStore;
}

void ShowNotice(std::string_view caption, std::string_view text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize(caption), text, nullptr, "");
}

std::string WithCode(const eng::StoreKit::Report& result) {
    return NUtil::Localize("Message_CashShop_GoogleStore_Connect_Failed") + "\n( " +
           std::to_string(result.code) + " )";
}

}  // namespace

void NInAppBillingManager::Awake() {
    sm_Instance = eng::Ref<NInAppBillingManager>(this);
}

void NInAppBillingManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NInAppBillingManager::init() {
    if (s_isInited) {
        return;
    }
    s_isInited = true;
    if (IsRegionalMarket()) {
        // The regional store's adapter is not on this machine: its market buys nothing in the store.
        return;
    }
    eng::StoreKit& store = eng::Platform::GetStoreKit();
    store.SetPurchaseListener(&NInAppBillingManager::OnProductPurchased);
    store.SetConsumeListener(&NInAppBillingManager::OnProductConsumed);
    if (!store.IsBillingConnected()) {
        store.SetConnectListener(&NInAppBillingManager::OnBillingConnected);
        store.ConnectBilling();
    }
}

bool NInAppBillingManager::IsBillingConnected() {
    return eng::Platform::GetStoreKit().IsBillingConnected();
}

bool NInAppBillingManager::CanStartPurchase() {
    return IsRegionalMarket() || IsBillingConnected();
}

void NInAppBillingManager::OnBillingConnected(const eng::StoreKit::Report& result) {
    eng::Platform::GetStoreKit().SetConnectListener(nullptr);
    eng::Log::Debug("OnBillingConnected - Connection Responce: " + std::to_string(result.code) + " " +
                    result.message);
}

bool NInAppBillingManager::RequestPurchase(int productIndex) {
    NSession* session = NSession::sm_Session();
    if (!CanStartPurchase() || !session) {
        ShowNotice("", NUtil::Localize("Message_CashShop_GoogleStore_Connect_Failed"));
        return false;
    }
    NPopupNoTouchBox::OpenPopupNoTouchBox(true);
    session->StartTask(session->Process_ShopRequestPurchaseID(productIndex), "Process_ShopRequestPurchaseID");
    return true;
}

void NInAppBillingManager::PurchaseProduct(const std::string& productID, const std::string& payload,
                                           int productIndex) {
    (void)productIndex;
    if (productID.empty()) {
        NPopupNoTouchBox::ClosePopupNoTouchBox();
        ShowNotice("Label_Common_Notify", NUtil::Localize("Message_EmptyString_ProductID"));
        return;
    }
    if (IsRegionalMarket()) {
        NPopupNoTouchBox::ClosePopupNoTouchBox();
        eng::Log::Error("NInAppBillingManager - PurchaseProduct: no regional store adapter");
        return;
    }
    eng::Platform::GetStoreKit().PurchaseProduct(productID, payload);
}

void NInAppBillingManager::OnProductPurchased(const eng::StoreKit::Report& result) {
    if (result.success) {
        OnProcessingPurchasedProduct(result.purchase);
    } else {
        eng::Log::Debug("ClosePopupNoTouchBox - OnProductPurchased - cancel");
        ShowNotice("Label_Common_Notify", NUtil::Localize(result.code == eng::StoreKit::kUserCancelled
                                                              ? "Message_Shop_Buy_Cancel"
                                                              : "Message_Shop_Buy_Google_Error"));
    }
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
    NetPurchaseInfo receipt = NSession::NewPurchaseInfo();
    receipt.phone_idx = NPermissionInterface::getLine1Number();
    receipt.purchase_seq = *number;
    receipt.store_prod_id = purchase.productId;
    receipt.receipt_key = purchase.orderId;
    receipt.receipt = purchase.signature;
    receipt.receipt_json = purchase.json;
    receipt.restore = restore;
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
    if (session) {
        session->StartTask(session->Process_ShopPurchase(nullptr, false, std::move(receipt), true),
                           "Process_ShopPurchase");
    }
}

void NInAppBillingManager::PurchaseConsume(const NetPurchaseInfo& purchaseInfo, std::uint16_t currency,
                                           double cash_price, double cash_price_kr) {
    (void)currency;
    (void)cash_price_kr;
    if (purchaseInfo.store_prod_id.empty()) {
        return;
    }
    eng::Log::Debug("ClosePopupNoTouchBox - PurchaseConsume");
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    NPartyTrackManager::SendPayment(purchaseInfo.store_prod_id, 1, "JPY", cash_price);
    if (IsRegionalMarket()) {
        return;
    }
    eng::Platform::GetStoreKit().ConsumeProduct(purchaseInfo.store_prod_id);
}

void NInAppBillingManager::OnProductConsumed(const eng::StoreKit::Report& result) {
    if (!result.success) {
        ShowNotice("", WithCode(result));
    }
    eng::Log::Debug("Cousume Responce: " + std::to_string(result.code) + " " + result.message);
}
