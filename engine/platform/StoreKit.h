#pragma once

#include "engine/codec/Record.h"
#include "engine/platform/MainThreadQueue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class NativeBridge;
class PlatformConfig;

// The local kit of the four store roads; which one a build takes is the game's market. Every answer arrives
// on the main thread at the start of a later frame; "lost" in a fault setting means it never comes.
//
// The desktop store: whether it started, the user's store id and the account's country and currency; this
// machine has none: the local kit is initialised when "store.account" holds the user's id as a decimal number,
// and the account's country and currency are "store.country" and "store.currency". Its overlay asks the player to
// authorise a transaction the game's server opened at the store ("store.authorise": "cancel" refuses,
// "lost"; else authorised); the store hears the answer (the desktop-approval listener, the store's side) and
// the game gets the authorisation callback.
//
// The phone store's billing client: connect, the product ids and their details, pay for a product with a
// developer payload, the owned purchases and consume. The local client answers from the configuration:
// "store.billing" "off" (a connect fails), "store.details" ("error"), "store.purchase" ("cancel": the user
// cancels, code -1005; "error": the store fails, code 6; "lost"; else the payment succeeds) and
// "store.consume" ("lost": the purchase stays owned). A purchase's data is the store's JSON text, signed
// with HMAC-SHA-256 under "store.signingKey" (Base64; no key, no signature), the key the store shares with
// the game's server and no client code reads. Owned purchases last until consumed: across runs when
// "store.ownedFile" names a file, else for the run.
//
// The regional store's request adapter: created for a receiving object, called by method name with text
// arguments; it answers with JSON texts sent by name to the receiver's operations through the native
// bridge ("store.regional": "off" no adapter; "store.purchase" as above).
//
// The publisher's SDK store: a payment answers the pay-success callback ("onPaySuccess" with the SDK's order
// id, to "Hubkit_KelvoaManager"; "store.purchase" "cancel" or "error" answer "onPayFailed"), and the
// publisher's payment notice goes to the publisher-notice listener (the publisher's server side). Its product
// list ("LoadStore" with comma-separated ids) is answered to "Hubkit_StoreManager": "OnPurchaseProducts" with
// one six-field record an id (id, price text, title, description, price in millionths, currency: the local
// SDK knows the ids only, so the price is unknown and written "-"), then "OnPurchaseProductsFinish".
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
        ENG_RECORD(Purchase, ENG_FIELD(productId), ENG_FIELD(orderId), ENG_FIELD(packageName), ENG_FIELD(payload),
                   ENG_FIELD(token), ENG_FIELD(purchaseTime), ENG_FIELD(json), ENG_FIELD(signature))
    };
    struct Report {
        bool success = false;
        int code = 0;
        std::string message;
        // The purchase paid or consumed; empty on a failure.
        Purchase purchase;
    };
    using ReportListener = std::function<void(const Report&)>;
    // A product's details as the phone store lists them.
    struct ProductDetails {
        std::string productId;
        std::string title;
        std::string json;
    };
    // The desktop store's authorisation callback: application id, order id, authorised (1) or not (0).
    using AuthorisationListener = std::function<void(std::uint32_t appId, std::uint64_t orderId, std::uint8_t)>;
    // The store's side of an authorisation (order id, authorised).
    using ApprovalListener = std::function<void(std::uint64_t orderId, bool authorised)>;
    // The publisher's payment notice to its server side (the SDK's order id, the payload, the product).
    using NoticeListener =
        std::function<void(const std::string& orderId, const std::string& payload, const std::string& productId)>;

    explicit StoreKit(const PlatformConfig* config) : m_Config(config) {}

    bool IsInitialized() const;
    // 0 when not initialised.
    std::uint64_t UserId() const;
    // The signed-in desktop account's store country and currency; empty when not initialised.
    std::string UserCountry() const;
    std::string UserCurrency() const;

    void ConnectBilling();
    bool IsBillingConnected() const { return m_BillingConnected; }
    void AddProductId(std::string_view productId);
    // The details of the added product ids; the details listener hears the report.
    void RetrieveProductDetails();
    const ProductDetails* FindProductDetails(std::string_view productId) const;
    void PurchaseProduct(std::string_view productId, std::string_view payload);
    void ConsumeProduct(std::string_view productId);
    const std::vector<Purchase>& OwnedPurchases() const;
    bool IsOwned(std::string_view productId) const;

    void SetConnectListener(ReportListener listener) { m_OnConnect = std::move(listener); }
    void SetDetailsListener(ReportListener listener) { m_OnDetails = std::move(listener); }
    void SetPurchaseListener(ReportListener listener) { m_OnPurchase = std::move(listener); }
    void SetConsumeListener(ReportListener listener) { m_OnConsume = std::move(listener); }

    // The regional store's adapter: false when this machine has none.
    bool CreateRegionalAdapter(std::string receiverObject, bool testServer);
    bool HasRegionalAdapter() const { return !m_RegionalReceiver.empty(); }
    // A request by the adapter's method name; its answer goes to the receiver.
    void CallRegional(std::string_view method, const std::vector<std::string>& arguments);

    // The publisher SDK's payment of a product, the payload given back in the notice.
    void PublisherPay(std::string_view productId, std::string_view payload);
    // The publisher SDK's payment method ("paySDK": price, role, product id, server, name, description,
    // payload) on the game's activity class of the native bridge.
    void InstallPublisherSdk(NativeBridge& bridge, std::string_view className);
    void SetPublisherNoticeListener(NoticeListener listener) { m_OnNotice = std::move(listener); }

    // The desktop overlay's question for a transaction the store holds.
    void AskAuthorisation(std::uint32_t appId, std::uint64_t orderId);
    void SetAuthorisationListener(AuthorisationListener listener) { m_OnAuthorisation = std::move(listener); }
    void SetApprovalListener(ApprovalListener listener) { m_OnApproval = std::move(listener); }

    // The store's signature of the purchase data under the key (Base64 of HMAC-SHA-256); what a server
    // holding the key compares.
    static std::string Sign(std::string_view key, std::string_view json);
    // What the regional store signs of a payment: its transaction id, the payload and the product id.
    static std::string RegionalSignedText(std::string_view txid, std::string_view payload,
                                          std::string_view productId);

private:
    void LoadOwned() const;
    void SaveOwned() const;
    void AnswerRegional(std::string operation, std::string json);
    std::string NextOrderId(std::string_view prefix, std::string_view payload);
    std::string Fault() const;

    const PlatformConfig* m_Config;
    bool m_BillingConnected = false;
    mutable bool m_OwnedLoaded = false;
    mutable std::vector<Purchase> m_Owned;
    std::vector<std::string> m_ProductIds;
    std::vector<ProductDetails> m_Details;
    std::uint64_t m_Orders = 0;
    std::string m_RegionalReceiver;
    // The regional payments made, by transaction id: what the verification answers.
    std::vector<Purchase> m_RegionalPaid;
    ReportListener m_OnConnect;
    ReportListener m_OnDetails;
    ReportListener m_OnPurchase;
    ReportListener m_OnConsume;
    NoticeListener m_OnNotice;
    AuthorisationListener m_OnAuthorisation;
    ApprovalListener m_OnApproval;
    MainThreadQueue m_Queue;
};

}  // namespace eng
