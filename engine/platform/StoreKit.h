#pragma once

#include "engine/codec/Record.h"
#include "engine/platform/MainThreadQueue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class PlatformConfig;

// The stores' kits. The desktop store: whether it started and the user's store id; this machine has none: the
// local kit is initialised when "store.account" holds the user's id as a decimal number.
//
// The phone store's billing client: connect, pay for a product with a developer payload, the owned purchases
// (kept for the run until consumed) and consume. The local client answers from the configuration:
// "store.billing" "off" (a connect fails), "store.purchase" ("cancel": the user cancels, code -1005; "error":
// the store fails, code 6; "lost": the answer never comes; else the payment succeeds) and "store.consume"
// ("lost": a consume never arrives, the purchase stays owned). A purchase's data is
// the store's JSON text, signed with HMAC-SHA-256 under "store.signingKey" (Base64; no key, no signature),
// the key the store shares with the game's server and no client code reads. Answers arrive on the main
// thread in the next frame.
class StoreKit {
public:
    // The store's code for a payment the user cancelled.
    static constexpr int kUserCancelled = -1005;

    // The purchase data as the store writes (and signs) it.
    struct PurchaseData {
        std::string orderId;
        std::string packageName;
        std::string productId;
        std::int64_t purchaseTime = 0;
        std::string developerPayload;
        std::string purchaseToken;
        ENG_RECORD(PurchaseData, ENG_FIELD(orderId), ENG_FIELD(packageName), ENG_FIELD(productId),
                   ENG_FIELD(purchaseTime), ENG_FIELD(developerPayload), ENG_FIELD(purchaseToken))
    };
    struct Purchase {
        std::string productId;
        std::string orderId;
        std::string packageName;
        std::string payload;
        std::string token;
        std::int64_t purchaseTime = 0;
        // The purchase data exactly as the store signed it, and its signature.
        std::string json;
        std::string signature;
    };
    struct Report {
        bool success = false;
        int code = 0;
        std::string message;
        // The purchase paid or consumed; empty on a failure.
        Purchase purchase;
    };
    using ReportListener = std::function<void(const Report&)>;

    explicit StoreKit(const PlatformConfig* config) : m_Config(config) {}

    bool IsInitialized() const;
    // 0 when not initialised.
    std::uint64_t UserId() const;

    void ConnectBilling();
    bool IsBillingConnected() const { return m_BillingConnected; }
    void PurchaseProduct(std::string_view productId, std::string_view payload);
    void ConsumeProduct(std::string_view productId);
    const std::vector<Purchase>& OwnedPurchases() const { return m_Owned; }
    bool IsOwned(std::string_view productId) const;

    void SetConnectListener(ReportListener listener) { m_OnConnect = std::move(listener); }
    void SetPurchaseListener(ReportListener listener) { m_OnPurchase = std::move(listener); }
    void SetConsumeListener(ReportListener listener) { m_OnConsume = std::move(listener); }

    // The store's signature of the purchase data under the key (Base64 of HMAC-SHA-256); what a server
    // holding the key compares.
    static std::string Sign(std::string_view key, std::string_view json);

private:
    const PlatformConfig* m_Config;
    bool m_BillingConnected = false;
    std::vector<Purchase> m_Owned;
    std::uint64_t m_Orders = 0;
    ReportListener m_OnConnect;
    ReportListener m_OnPurchase;
    ReportListener m_OnConsume;
    MainThreadQueue m_Queue;
};

}  // namespace eng
