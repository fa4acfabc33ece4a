/*
 * Turns shop requests into named calls on the platform's regional store adapter and handles the
 * JSON answers that come back later. A payment passes through RequestPaymenet, PaymentResponse,
 * the store's verifyReceipt and ReceiptVerificationResponse before a Process_ShopPurchase task
 * goes to the session. Between the payment and its verification, m_responData holds the payment
 * answer under its transaction id. A restore is shorter: the purchase history leads straight to
 * the session. init() has to run first, since it creates both the receiving object and the
 * adapter.
 */
#include "client/shop/purchase/NOneStoreManager.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "client/net/session/NSession.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/platform/StoreKit.h"
#include "engine/text/NumberText.h"

namespace {

constexpr const char* kObjectName = "NOneStoreManager";
constexpr const char* kPaymentSuccess = "0000";

void ShowStoreMessage(std::string_view text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, nullptr, "");
}

// An answer read by field name; an unreadable one is logged (not its text: it holds receipts) and dropped.
template <class T>
bool ReadAnswer(std::string_view json, T& answer, std::string_view name) {
    if (!eng::JsonCodec::Decode(json, answer)) {
        eng::Log::Warning("NOneStoreManager - {}: the answer does not read", name);
        return false;
    }
    eng::Log::Debug("---------------- NOneStoreManager - " + std::string(name) + " ----------------");
    return true;
}

}  // namespace

void NOneStoreManager::Awake() {
    sm_Instance = eng::Ref<NOneStoreManager>(this);
}

void NOneStoreManager::OnDestroy() {
    // A component that is no longer the registered one leaves sm_Instance alone, so destroying a
    // duplicate does not cut off the current one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::string NOneStoreManager::AppID() {
    return eng::Platform::Config().Get("shop.regionalAppId");
}

bool NOneStoreManager::Live() {
    // No session counts as not live: init() then passes true as the adapter's second argument, and
    // requests carry "false".
    const NSession* session = NSession::sm_Session();
    return session && session->SLVSelecteServer == NSession::SLVServerList::LIVE;
}

void NOneStoreManager::init() {
    if (ListnersAdded) {
        return;
    }
    // Set before the market check, so on another market later calls also return at once. Clear()
    // lets init() run in full again.
    ListnersAdded = true;
    const NConstants* constants = NConstants::sm_Instance.Get();
    if (!constants || constants->SLV_market != MarketType::OneStore) {
        return;
    }
    // The answers come by name to this object, which lives for the run.
    if (!sm_Instance) {
        // The object takes the same name that is handed to CreateRegionalAdapter below; if the two
        // differed, the answers would not find it.
        eng::SceneObject* object = eng::SceneObject::Create(kObjectName);
        object->DontDestroyOnLoad();
        object->AddComponent<NOneStoreManager>();
    }
    if (eng::Platform::GetStoreKit().CreateRegionalAdapter(kObjectName, !Live()) && sm_Instance) {
        sm_Instance->RequestPurchaseHistory();
    }
}

void NOneStoreManager::Call(std::string_view method, std::vector<std::string> arguments) {
    eng::StoreKit& store = eng::Platform::GetStoreKit();
    // Without an adapter the request is dropped, and as nothing is returned the caller cannot
    // tell.
    if (!store.HasRegionalAdapter()) {
        return;
    }
    store.CallRegional(method, arguments);
}

void NOneStoreManager::ResotrePurchase() {
    RequestPurchaseHistory();
}

void NOneStoreManager::RequestPurchaseHistory() {
    // Arguments are matched by position and sent as text, so their order and number must stay as
    // the adapter's method expects.
    Call("requestPurchaseHistory", {Live() ? "true" : "false", AppID(), ""});
}

void NOneStoreManager::RequestProductInfo() {
    Call("requestProductInfo", {Live() ? "true" : "false", AppID()});
}

void NOneStoreManager::RequestCheckPurchasability(const std::string& productID) {
    Call("requestCheckPurchasability", {Live() ? "true" : "false", AppID(), productID});
}

// Shares one adapter method with RequestCancelSubscription; the second argument selects the
// action.
void NOneStoreManager::RequestSubtractPoints(const std::string& productID) {
    Call("requestChangeProductProperties", {Live() ? "true" : "false", "subtract_points", AppID(), productID});
}

void NOneStoreManager::RequestCancelSubscription(const std::string& productID) {
    Call("requestChangeProductProperties", {Live() ? "true" : "false", "cancel_subscription", AppID(), productID});
}

void NOneStoreManager::Exit() {
    eng::Log::Debug("Exit called!!!");
    Call("exit", {});
}

void NOneStoreManager::RequestPaymenet(const std::string& sku, const std::string& DeveloperPayload,
                                       int productIndex) {
    std::string name;
    // A missing data manager or product row leaves the name empty, and the payment is still
    // requested.
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        if (auto row = data->FindProductData(productIndex)) {
            name = row->GetProductNameNS();
        }
    }
    Call("requestPayment", {AppID(), sku, name, DeveloperPayload, ""});
}

void NOneStoreManager::Consume(const std::string& productID) {
    RequestSubtractPoints(productID);
}

void NOneStoreManager::CommandResponse(std::string_view json) {
    IapResponse::Response answer;
    if (!ReadAnswer(json, answer, "CommandResponse")) {
        return;
    }
    if (answer.method == "request_purchase_history") {
        // Each entry is judged alone: validities 0, 1 and 30 give two restores, each with its own
        // box and session task.
        for (const IapResponse::Product& product : answer.result.product) {
            if (product.validity > 0) {
                RestorePurchaseProduct(product);
            }
        }
    }
}

void NOneStoreManager::CommandError(std::string_view json) {
    IapError::Error error;
    if (ReadAnswer(json, error, "CommandError")) {
        eng::Log::Debug("CommandError " + error.errorCode + " " + error.errorMessage);
    }
}

void NOneStoreManager::PaymentResponse(std::string_view json) {
    IapResponse::Response answer;
    if (!ReadAnswer(json, answer, "PaymentResponse")) {
        // No verification will follow an unreadable answer, so the box that blocks touches has to
        // go here.
        NPopupNoTouchBox::ClosePopupNoTouchBox();
        return;
    }
    // The transaction id is required as well as the success code, because it is the key that pairs
    // the verification with this payment.
    if (answer.result.code != kPaymentSuccess || answer.result.txid.empty()) {
        ShowStoreMessage(answer.result.message);
        NPopupNoTouchBox::ClosePopupNoTouchBox();
        return;
    }
    // Stored before the request goes out, so the verification finds it however soon it arrives.
    // The no-touch box stays up until then.
    m_responData[answer.result.txid] = answer;
    Call("verifyReceipt", {AppID(), answer.result.txid, answer.result.receipt});
}

void NOneStoreManager::PaymentError(std::string_view json) {
    IapError::Error error;
    // The result is not checked: even an unreadable error ends the wait and must lift the no-touch
    // box.
    ReadAnswer(json, error, "PaymentError");
    ShowStoreMessage(error.errorMessage);
    NPopupNoTouchBox::ClosePopupNoTouchBox();
}

void NOneStoreManager::ReceiptVerificationResponse(std::string_view json) {
    IapVerifyReceipt::VerifyReceipt answer;
    if (ReadAnswer(json, answer, "ReceiptVerificationResponse")) {
        // The payment this verification answers: the one it names, else the only one held; with several
        // held and none named, pairing would guess, so nothing is sent.
        auto held = m_responData.find(answer.txid);
        // With payments A and B held, an answer naming B takes B and a nameless one takes neither.
        // An answer naming an unknown id matches nothing, even when a single payment is held.
        if (held == m_responData.end() && answer.txid.empty() && m_responData.size() == 1) {
            held = m_responData.begin();
        }
        if (answer.status != 0) {
            ShowStoreMessage(answer.message);
        } else if (answer.count > 0 && !answer.product.empty() && held != m_responData.end()) {
            OnProcessingPurchasedProduct(answer.product.front(), held->second);
        }
        // A paired payment is dropped whatever the outcome, so a repeated answer naming the same
        // id finds nothing and sends nothing.
        if (held != m_responData.end()) {
            m_responData.erase(held);
        }
    }
    NPopupNoTouchBox::ClosePopupNoTouchBox();
}

void NOneStoreManager::ReceiptVerificationError(std::string_view json) {
    IapError::Error error;
    ReadAnswer(json, error, "ReceiptVerificationError");
    ShowStoreMessage(error.errorMessage);
    NPopupNoTouchBox::ClosePopupNoTouchBox();
}

// The parameter m_responData is one payment answer and hides the member map of that name.
void NOneStoreManager::OnProcessingPurchasedProduct(const IapVerifyReceipt::Product& Purchase,
                                                    const IapResponse::Response& m_responData) {
    // The store sends tid as text; if it does not parse as an unsigned 64-bit number, nothing goes
    // to the server.
    const std::optional<std::uint64_t> number = eng::NumberText::ParseUInt64(Purchase.tid);
    NSession* session = NSession::sm_Session();
    if (!number || !session) {
        return;
    }
    NetPurchaseInfo receipt =
        NInAppBillingManager::StoreReceipt(*number, Purchase.product_id, m_responData.result.txid);
    receipt.receipt = m_responData.result.receipt;
    session->StartTask(session->Process_ShopPurchase(nullptr, false, std::move(receipt), true),
                       "Process_ShopPurchase");
}

void NOneStoreManager::RestorePurchaseProduct(const IapResponse::Product& product) {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    // A restored product has no payment answer behind it, so 0 stands in the number's place and
    // the start date where a payment passes its transaction id.
    NetPurchaseInfo receipt = NInAppBillingManager::StoreReceipt(0, product.id, product.startDate);
    receipt.restore = true;
    NPopupMessageBox::OpenPopupMessageBox(NUtil::Localize("SystemMSG_ResotrePurchase"), true, false);
    session->StartTask(session->Process_ShopPurchase(nullptr, false, std::move(receipt), false),
                       "Process_ShopPurchase");
}
