#pragma once

#include "client/wire/NetPurchaseInfo.h"
#include "client/wire/NetTWPurchaseRequestInfo.h"
#include "engine/core/Component.h"
#include "engine/platform/StoreKit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct NInAppData;

// The bridge between the shop and the phone store: it connects the store's billing client, opens the store's
// payment with the server's purchase number as payload, sends the store's receipt to the game server (which
// grants the purchase; the client never grants from a receipt) and consumes the purchase in the store once
// the server took or already held it. Purchases the store still holds are sent again one at a time
// (restore). On the regional market it hands the same steps to the regional store's adapter, on the desktop
// market to the desktop store. It also keeps the regional publisher's orders that wait for the server's check.
class NInAppBillingManager : public eng::Component {
    ENG_CLASS(NInAppBillingManager, eng::Component)
public:
    static inline eng::Ref<NInAppBillingManager> sm_Instance;

    // The regional publisher's purchases still waiting for the server's check, oldest first.
    std::vector<NetTWPurchaseRequestInfo> TWRequestInfos;

    void Awake() override;
    void OnDestroy() override;

    // Once a run (the lobby's start): the store's reports are listened to and the billing client connects.
    static void init();
    static bool isInited() { return s_isInited; }
    // init runs again.
    static void Clear() { s_isInited = false; }
    // Whether the phone store's billing client reports itself connected.
    static bool IsBillingConnected();
    // Whether a cash purchase may start: the regional or desktop market, or the billing client connected.
    static bool CanStartPurchase();

    // Whether the next publisher order may be sent.
    bool TWDirty() const { return m_TWDirty; }
    void SetTWDirty(bool dirty) { m_TWDirty = dirty; }
    // Sends the oldest publisher order to the server's check (3 s on), one at a time.
    void ProcessTWRequestInfos();

    // The store product ids to the store; the in-app rows that have one (none without data).
    static void LoadStoreByData();
    static std::vector<std::shared_ptr<const NInAppData>> GetPatch_InAppDatas();
    static std::string GetProductNameByID(std::string_view productID);

    // Starts a cash purchase: the input blocker and the server's purchase number, when the store can be
    // reached; otherwise the player hears that it cannot, and false.
    static bool RequestPurchase(int productIndex);
    // Opens the store's payment for the store product id, the purchase number as payload.
    static void PurchaseProduct(const std::string& productID, const std::string& payload, int productIndex);
    // After the server granted or already held the receipt: the purchase is consumed in the store.
    static void PurchaseConsume(const NetPurchaseInfo& purchaseInfo, std::uint16_t currency,
                                double cash_price, double cash_price_kr);

    // The store's reports.
    static void OnProductPurchased(const eng::StoreKit::Report& result);
    static void OnProductConsumed(const eng::StoreKit::Report& result);
    static void OnBillingConnected(const eng::StoreKit::Report& result);
    static void OnRetrieveProductsFinised(const eng::StoreKit::Report& result);
    // The receipt of a paid purchase to the server; none when the payload is no purchase number.
    static std::optional<NetPurchaseInfo> ReceiptOf(const eng::StoreKit::Purchase& purchase, bool restore);
    // A store receipt for the server: the purchase info with the phone line, the purchase number, the store
    // product id and the store's order key.
    static NetPurchaseInfo StoreReceipt(std::uint64_t purchaseSeq, std::string storeProductId, std::string receiptKey);
    static void OnProcessingPurchasedProduct(const eng::StoreKit::Purchase& purchase);
    static void OnProcessingConsumeProduct(const eng::StoreKit::Purchase& purchase);

    // Back in the foreground: a connected billing client closes the input blocker and connects again.
    static void OnReturnToForeground();
    // Asks the store for its product details; the restore check follows them.
    static void RetrieveProducDetails();
    // The restore check: the first purchase the store still holds goes to the server again.
    static void ResotrePurchaseMessageBox();
    void ResotrePurchase();
    // Called by name when the restore result box closes.
    void ReqRestorePurchase();

    static void PurchaseEventLog() {}
    // The currency of the attribution report and the shop's sign for it (the shop store's settings).
    static std::string GetMonetaryUnitString();
    static std::string GetCurrencySign();

private:
    static inline bool s_isInited = false;
    bool m_TWDirty = true;
};

ENG_OPERATIONS(NInAppBillingManager, ENG_OP(ReqRestorePurchase))
