/*
 * Plays four stores on one machine. Billing and overlay calls read their setting when called, then
 * post a step to m_Queue that reports to the listener, while regional and publisher calls answer
 * straight through the native bridge. Billing purchases live in m_Owned, which is read from its
 * file on first use and saved after each change; regional payments stay in m_RegionalPaid for the
 * run. The three payment roads draw order ids from one counter. Billing must be connected before
 * details or a purchase can succeed.
 */
#include "engine/platform/StoreKit.h"

#include "engine/codec/JsonCodec.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/core/Log.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>

namespace eng {

namespace {

// Failure codes of the billing reports: the first for details and purchases, the second for
// consuming a product that is not in the owned list.
constexpr int kStoreError = 6;
constexpr int kItemNotOwned = 8;

// The regional store's answers, in its own JSON form.
struct RegionalProduct {
    std::string appid;
    std::string id;
    std::string product_id;
    std::string tid;
    std::string name;
    std::string type = "inapp";
    std::string kind;
    std::int32_t validity = 1;
    double price = 0.0;
    std::string startDate;
    std::string endDate;
    bool purchasability = true;
    ENG_RECORD(RegionalProduct, ENG_FIELD(appid), ENG_FIELD(id), ENG_FIELD(product_id), ENG_FIELD(tid),
               ENG_FIELD(name), ENG_FIELD(type), ENG_FIELD(kind), ENG_FIELD(validity), ENG_FIELD(price),
               ENG_FIELD(startDate), ENG_FIELD(endDate), ENG_FIELD(purchasability))
};
struct RegionalResult {
    std::string message;
    std::string code;
    std::string txid;
    std::string receipt;
    std::int32_t count = 0;
    std::vector<RegionalProduct> product;
    ENG_RECORD(RegionalResult, ENG_FIELD(message), ENG_FIELD(code), ENG_FIELD(txid), ENG_FIELD(receipt),
               ENG_FIELD(count), ENG_FIELD(product))
};
// Envelope for payments, history and property changes alike; method tells the receiver which
// request is answered, and result.code is "0000" on success.
struct RegionalResponse {
    std::string api_version = "1.0";
    std::string identifier;
    std::string method;
    RegionalResult result;
    ENG_RECORD(RegionalResponse, ENG_FIELD(api_version), ENG_FIELD(identifier), ENG_FIELD(method),
               ENG_FIELD(result))
};
// Status 0 means the receipt verified, and it is the default, so the failing path has to set 1
// itself.
struct RegionalVerify {
    std::int32_t status = 0;
    std::string detail;
    std::string message;
    std::int32_t count = 0;
    std::vector<RegionalProduct> product;
    std::string txid;
    ENG_RECORD(RegionalVerify, ENG_FIELD(status), ENG_FIELD(detail), ENG_FIELD(message), ENG_FIELD(count),
               ENG_FIELD(product), ENG_FIELD(txid))
};
struct RegionalError {
    std::string requestId;
    std::string errorCode;
    std::string errorMessage;
    ENG_RECORD(RegionalError, ENG_FIELD(requestId), ENG_FIELD(errorCode), ENG_FIELD(errorMessage))
};

}  // namespace

std::string StoreKit::Fault() const {
    return m_Config->Get("store.purchase");
}

// The counter goes up before it is used, so the first order with prefix "LOCAL." and payload "p"
// is "LOCAL.p.1" and the next, on whichever road, ends in ".2".
std::string StoreKit::NextOrderId(std::string_view prefix, std::string_view payload) {
    ++m_Orders;
    return std::string(prefix) + std::string(payload) + "." + std::to_string(m_Orders);
}

// Const because the read-only queries call it; the list and its flag are mutable for that reason.
// It has to run before m_Owned is changed, or the next save would write a list without the
// purchases still in the file.
void StoreKit::LoadOwned() const {
    if (m_OwnedLoaded) {
        return;
    }
    // Set before reading, so a missing or unreadable file is tried once per run and a later call
    // cannot overwrite purchases made since.
    m_OwnedLoaded = true;
    const std::string path = m_Config->Get("store.ownedFile");
    if (path.empty() || !std::filesystem::exists(path)) {
        return;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Decoded into a local list, so a text that fails halfway leaves m_Owned untouched.
    std::vector<Purchase> owned;
    if (!JsonCodec::Decode(text, owned)) {
        // Nothing is lost: the file stays for a person to look at, and this run starts with nothing owned.
        Log::Warning("store: the owned purchases in {} do not read; kept aside", path);
        std::error_code error;
        // Moved out of the way because the next save replaces whatever is at the path. With the
        // error_code overload a failed move does not throw.
        std::filesystem::rename(path, path + ".unreadable", error);
        return;
    }
    m_Owned = std::move(owned);
}

void StoreKit::SaveOwned() const {
    const std::string path = m_Config->Get("store.ownedFile");
    if (path.empty()) {
        return;
    }
    // Written aside and moved over, so that a crash mid-write leaves the old list.
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << JsonCodec::Encode(m_Owned);
        if (!out) {
            Log::Warning("store: the owned purchases cannot be written to {}", path);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (error) {
        Log::Warning("store: the owned purchases cannot be written to {}", path);
    }
}

const std::vector<StoreKit::Purchase>& StoreKit::OwnedPurchases() const {
    LoadOwned();
    return m_Owned;
}

// Adding an id twice keeps one entry, so the details list later holds one record per product.
void StoreKit::AddProductId(std::string_view productId) {
    if (std::find(m_ProductIds.begin(), m_ProductIds.end(), productId) == m_ProductIds.end()) {
        m_ProductIds.emplace_back(productId);
    }
}

void StoreKit::RetrieveProductDetails() {
    const bool success = m_BillingConnected && m_Config->Get("store.details") != "error";
    // Success was settled at the call, but the ids are read when this step runs, so an id added in
    // between is still listed. On failure the details of the last successful refresh stay.
    m_Queue.Post([this, success] {
        Report report;
        report.success = success;
        report.code = success ? 0 : kStoreError;
        report.message = success ? "Inventory refresh successful." : "Error refreshing inventory.";
        if (success) {
            m_Details.clear();
            for (const std::string& id : m_ProductIds) {
                ProductDetails& details = m_Details.emplace_back();
                details.productId = id;
                details.title = id;
                details.json = "{\"productId\":\"" + id + "\",\"type\":\"inapp\",\"title\":\"" + id + "\"}";
            }
        }
        if (ReportListener listener = m_OnDetails) {
            listener(report);
        }
    });
}

// The pointer refers into m_Details and is null for an unknown id. The next successful refresh
// clears that list, so callers should not keep the pointer across frames.
const StoreKit::ProductDetails* StoreKit::FindProductDetails(std::string_view productId) const {
    const auto found = std::find_if(m_Details.begin(), m_Details.end(),
                                    [productId](const ProductDetails& details) { return details.productId == productId; });
    return found == m_Details.end() ? nullptr : &*found;
}

// The order of the parts is fixed, since whoever checks the signature has to rebuild the same
// text: "TX.p.1", "p" and "gold" give "TX.p.1|p|gold".
std::string StoreKit::RegionalSignedText(std::string_view txid, std::string_view payload,
                                         std::string_view productId) {
    return std::string(txid) + "|" + std::string(payload) + "|" + std::string(productId);
}

// An empty receiver is refused because a non-empty name is what marks the adapter as present. A
// refused call leaves an earlier receiver in place.
bool StoreKit::CreateRegionalAdapter(std::string receiverObject, bool testServer) {
    (void)testServer;
    if (m_Config->Get("store.regional") == "off" || receiverObject.empty()) {
        return false;
    }
    m_RegionalReceiver = std::move(receiverObject);
    return true;
}

void StoreKit::AnswerRegional(std::string operation, std::string json) {
    Platform::GetNativeBridge().SendMessage(m_RegionalReceiver, std::move(operation), std::move(json));
}

// Arguments are read by position, and the positions differ by method: the product id is argument 1
// of a payment but argument 3 of a property change. Each branch answers at once, not through
// m_Queue, and an unknown method gets a "CommandError".
void StoreKit::CallRegional(std::string_view method, const std::vector<std::string>& arguments) {
    if (!HasRegionalAdapter()) {
        return;
    }
    const std::string fault = Fault();
    if (method == "requestPurchaseHistory") {
        RegionalResponse answer;
        answer.method = "request_purchase_history";
        answer.result.code = "0000";
        for (const Purchase& paid : m_RegionalPaid) {
            RegionalProduct& product = answer.result.product.emplace_back();
            product.appid = NativeBridge::Argument(arguments, 1);
            product.id = paid.productId;
            // The history entry carries the transaction id in startDate.
            product.startDate = paid.orderId;
        }
        answer.result.count = static_cast<std::int32_t>(answer.result.product.size());
        AnswerRegional("CommandResponse", JsonCodec::Encode(answer));
    } else if (method == "requestPayment") {
        if (fault == "lost") {
            return;
        }
        if (fault == "error") {
            RegionalError error;
            error.errorCode = "9999";
            error.errorMessage = "The payment failed.";
            AnswerRegional("PaymentError", JsonCodec::Encode(error));
            return;
        }
        RegionalResponse answer;
        answer.method = "purchase";
        if (fault == "cancel") {
            answer.result.code = "0001";
            answer.result.message = "The payment was cancelled.";
        } else {
            // The payment is stored before the answer goes out, so a receiver that verifies the
            // receipt straight away finds it. The receipt is the signature over transaction id,
            // payload and product id.
            Purchase& paid = m_RegionalPaid.emplace_back();
            paid.productId = NativeBridge::Argument(arguments, 1);
            paid.payload = NativeBridge::Argument(arguments, 3);
            paid.orderId = NextOrderId("TX.", paid.payload);
            paid.signature = Sign(m_Config->Get("store.signingKey"),
                                  RegionalSignedText(paid.orderId, paid.payload, paid.productId));
            answer.result.code = "0000";
            answer.result.txid = paid.orderId;
            answer.result.receipt = paid.signature;
        }
        AnswerRegional("PaymentResponse", JsonCodec::Encode(answer));
    } else if (method == "verifyReceipt") {
        const std::string txid = NativeBridge::Argument(arguments, 1);
        const auto paid = std::find_if(m_RegionalPaid.begin(), m_RegionalPaid.end(),
                                       [&](const Purchase& purchase) { return purchase.orderId == txid; });
        RegionalVerify answer;
        answer.txid = txid;
        // An unknown transaction and a receipt that differs from the stored signature get the same
        // answer. The end check must come first, because paid cannot be dereferenced there.
        if (paid == m_RegionalPaid.end() || paid->signature != NativeBridge::Argument(arguments, 2)) {
            answer.status = 1;
            answer.message = "The receipt does not verify.";
        } else {
            RegionalProduct& product = answer.product.emplace_back();
            product.appid = NativeBridge::Argument(arguments, 0);
            product.product_id = paid->productId;
            // The payload given at payment comes back in tid, so the receiver can match the
            // receipt to its own request.
            product.tid = paid->payload;
            answer.count = 1;
        }
        AnswerRegional("ReceiptVerificationResponse", JsonCodec::Encode(answer));
    } else if (method == "requestChangeProductProperties") {
        const std::string productId = NativeBridge::Argument(arguments, 3);
        // This is how a regional purchase is consumed: one payment of the product is removed, the
        // earliest, so with two payments of it the second stays in the history. The answer is
        // "0000" even when nothing matched.
        if (NativeBridge::Argument(arguments, 1) == "subtract_points") {
            const auto paid = std::find_if(m_RegionalPaid.begin(), m_RegionalPaid.end(),
                                           [&](const Purchase& purchase) { return purchase.productId == productId; });
            if (paid != m_RegionalPaid.end()) {
                m_RegionalPaid.erase(paid);
            }
        }
        RegionalResponse answer;
        answer.method = "change_product_properties";
        answer.result.code = "0000";
        AnswerRegional("CommandResponse", JsonCodec::Encode(answer));
    } else {
        RegionalError error;
        error.errorCode = "1001";
        error.errorMessage = "The local regional store does not offer " + std::string(method) + ".";
        AnswerRegional("CommandError", JsonCodec::Encode(error));
    }
}

void StoreKit::PublisherPay(std::string_view productId, std::string_view payload) {
    const std::string fault = Fault();
    if (fault == "lost") {
        return;
    }
    NativeBridge& bridge = Platform::GetNativeBridge();
    if (fault == "cancel" || fault == "error") {
        // Failure texts are code and message joined by '|'; -1005 is the value of kUserCancelled.
        bridge.SendMessage("Hubkit_KelvoaManager", "onPayFailed",
                           fault == "cancel" ? "-1005|User canceled." : "6|Error while purchasing.");
        return;
    }
    const std::string orderId = NextOrderId("HK.", payload);
    // The publisher's server hears of the payment on its own road; the game hears only the order id.
    if (NoticeListener listener = m_OnNotice) {
        listener(orderId, std::string(payload), std::string(productId));
    }
    bridge.SendMessage("Hubkit_KelvoaManager", "onPaySuccess", orderId);
}

// The handlers keep this object and the bridge by reference, so both must be alive whenever a
// handler runs. They return an empty text; the real answers travel as messages.
void StoreKit::InstallPublisherSdk(NativeBridge& bridge, std::string_view className) {
    bridge.SetHandler(className, "paySDK", [this](const NativeBridge::Arguments& arguments) {
        PublisherPay(NativeBridge::Argument(arguments, 2), NativeBridge::Argument(arguments, 6));
        return std::string();
    });
    bridge.SetHandler(className, "LoadStore", [&bridge](const NativeBridge::Arguments& arguments) {
        std::string records;
        const std::string ids = NativeBridge::Argument(arguments, 0);
        // For "a,b" the first pass takes "a" and moves start to 2; the second finds no comma,
        // takes "b" up to size 3 and sets start to 4, which ends the loop. An empty list sends
        // empty records, still followed by the finish message.
        for (std::size_t start = 0; !ids.empty() && start <= ids.size();) {
            const std::size_t comma = std::min(ids.find(',', start), ids.size());
            const std::string id = ids.substr(start, comma - start);
            // Id "a" becomes "a|-|a||-|", six fields with the description and currency empty.
            // Records are joined by the same '|', so a reader has to count fields in sixes.
            records += (records.empty() ? "" : "|") + id + "|-|" + id + "||-|";
            start = comma + 1;
        }
        bridge.SendMessage("Hubkit_StoreManager", "OnPurchaseProducts", records);
        bridge.SendMessage("Hubkit_StoreManager", "OnPurchaseProductsFinish", "");
        return std::string();
    });
}

void StoreKit::AskAuthorisation(std::uint32_t appId, std::uint64_t orderId) {
    const std::string answer = m_Config->Get("store.authorise");
    if (answer == "lost") {
        return;
    }
    const bool authorised = answer != "cancel";
    // The store's side hears the answer first, so its record of the approval is made before the
    // game's callback can ask about the order.
    m_Queue.Post([this, appId, orderId, authorised] {
        if (ApprovalListener approval = m_OnApproval) {
            approval(orderId, authorised);
        }
        if (AuthorisationListener listener = m_OnAuthorisation) {
            listener(appId, orderId, authorised ? 1 : 0);
        }
    });
}

// The whole text must be a number: "42" gives 42, while an empty text, "42x", "-1" or a value
// beyond 64 bits gives 0, which the other queries take as not initialised.
std::uint64_t StoreKit::UserId() const {
    const std::string text = m_Config->Get("store.account");
    std::uint64_t id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return id;
}

bool StoreKit::IsInitialized() const {
    return UserId() != 0;
}

std::string StoreKit::UserCountry() const {
    return IsInitialized() ? m_Config->Get("store.country") : std::string();
}

std::string StoreKit::UserCurrency() const {
    return IsInitialized() ? m_Config->Get("store.currency") : std::string();
}

// An empty key or a failed digest yields an empty signature instead of an error, so callers can
// store the result as it is.
std::string StoreKit::Sign(std::string_view key, std::string_view json) {
    if (key.empty()) {
        return {};
    }
    const std::string mac = Digest::HmacSha256(key, json);
    return mac.empty() ? std::string() : Base64::Encode(mac);
}

void StoreKit::ConnectBilling() {
    const bool success = m_Config->Get("store.billing") != "off";
    m_Queue.Post([this, success] {
        // Connected only from this step on: a purchase made before it runs fails, while the
        // listener below may already buy or ask for details.
        m_BillingConnected = success;
        // A listener may replace itself while it runs: it runs from a copy.
        if (ReportListener listener = m_OnConnect) {
            Report report;
            report.success = success;
            report.code = success ? 0 : 3;
            report.message = success ? "Setup successful." : "Billing service unavailable on device.";
            listener(report);
        }
    });
}

bool StoreKit::IsOwned(std::string_view productId) const {
    LoadOwned();
    return std::any_of(m_Owned.begin(), m_Owned.end(),
                       [productId](const Purchase& purchase) { return purchase.productId == productId; });
}

// The outcome is fixed during the call and only the report waits for the queue. A successful
// product is therefore owned, and saved, before the listener hears of it, and a second purchase in
// the same frame fails until the first is consumed.
void StoreKit::PurchaseProduct(std::string_view productId, std::string_view payload) {
    const std::string fault = m_Config->Get("store.purchase");
    if (fault == "lost") {
        return;
    }
    Report report;
    // These failures win over the "cancel" setting. IsOwned also loads the owned list, which the
    // push_back further down relies on.
    if (!m_BillingConnected || fault == "error" || productId.empty() || IsOwned(productId)) {
        report.code = kStoreError;
        report.message = "Error while purchasing.";
    } else if (fault == "cancel") {
        report.code = kUserCancelled;
        report.message = "User canceled.";
    } else {
        PurchaseData data;
        data.orderId = NextOrderId("LOCAL.", payload);
        data.packageName = m_Config->Get("store.packageName", "local.store");
        data.productId = std::string(productId);
        // An order counter, not a clock: it is read after NextOrderId, so it equals the number
        // that ends the order id.
        data.purchaseTime = static_cast<std::int64_t>(m_Orders);
        data.developerPayload = std::string(payload);
        data.purchaseToken = "token." + data.orderId;
        Purchase& purchase = report.purchase;
        purchase.productId = data.productId;
        purchase.orderId = data.orderId;
        purchase.packageName = data.packageName;
        purchase.payload = data.developerPayload;
        purchase.token = data.purchaseToken;
        purchase.purchaseTime = data.purchaseTime;
        // Encoded once and kept: the signature covers exactly these bytes, and encoding the data
        // again elsewhere might not reproduce them.
        purchase.json = JsonCodec::Encode(data);
        purchase.signature = Sign(m_Config->Get("store.signingKey"), purchase.json);
        report.success = true;
        m_Owned.push_back(purchase);
        SaveOwned();
    }
    m_Queue.Post([this, report = std::move(report)] {
        if (ReportListener listener = m_OnPurchase) {
            listener(report);
        }
    });
}

void StoreKit::ConsumeProduct(std::string_view productId) {
    if (m_Config->Get("store.consume") == "lost") {
        return;
    }
    // Ownership is looked up when this step runs, not at the call, so of two consumes queued for
    // one purchase the second reports code 8. The id is copied because the caller's view may be
    // gone by then.
    m_Queue.Post([this, productId = std::string(productId)] {
        LoadOwned();
        Report report;
        const auto owned = std::find_if(m_Owned.begin(), m_Owned.end(), [&](const Purchase& purchase) {
            return purchase.productId == productId;
        });
        if (owned == m_Owned.end()) {
            report.code = kItemNotOwned;
            report.message = "Item not owned.";
        } else {
            report.success = true;
            // Copied before the erase, which invalidates the iterator. The list is saved before
            // the listener runs, so the listener can buy the product again at once.
            report.purchase = *owned;
            m_Owned.erase(owned);
            SaveOwned();
        }
        if (ReportListener listener = m_OnConsume) {
            listener(report);
        }
    });
}

}  // namespace eng
