#pragma once

#include "client/wire/NetPurchaseInfo.h"
#include "engine/codec/Record.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The regional store's answers, read by field name.
namespace IapResponse {
struct Status {
    std::string code;
    std::string message;
    ENG_RECORD(Status, ENG_FIELD(code), ENG_FIELD(message))
};
struct Product {
    std::string appid;
    std::string id;
    std::string name;
    std::string type;
    std::string kind;
    std::int32_t validity = 0;
    double price = 0.0;
    std::string startDate;
    std::string endDate;
    bool purchasability = false;
    Status status;
    ENG_RECORD(Product, ENG_FIELD(appid), ENG_FIELD(id), ENG_FIELD(name), ENG_FIELD(type), ENG_FIELD(kind),
               ENG_FIELD(validity), ENG_FIELD(price), ENG_FIELD(startDate), ENG_FIELD(endDate),
               ENG_FIELD(purchasability), ENG_FIELD(status))
};
struct Result {
    std::string message;
    std::string code;
    std::string txid;
    std::string receipt;
    std::int32_t count = 0;
    std::vector<Product> product;
    ENG_RECORD(Result, ENG_FIELD(message), ENG_FIELD(code), ENG_FIELD(txid), ENG_FIELD(receipt),
               ENG_FIELD(count), ENG_FIELD(product))
};
struct Response {
    std::string api_version;
    std::string identifier;
    std::string method;
    Result result;
    ENG_RECORD(Response, ENG_FIELD(api_version), ENG_FIELD(identifier), ENG_FIELD(method), ENG_FIELD(result))
};
}  // namespace IapResponse

namespace IapVerifyReceipt {
struct Product {
    std::string log_time;
    std::string appid;
    std::string product_id;
    double charge_amount = 0.0;
    std::string tid;
    std::string detail_pname;
    std::string bp_info;
    std::string tcash_flag;
    ENG_RECORD(Product, ENG_FIELD(log_time), ENG_FIELD(appid), ENG_FIELD(product_id), ENG_FIELD(charge_amount),
               ENG_FIELD(tid), ENG_FIELD(detail_pname), ENG_FIELD(bp_info), ENG_FIELD(tcash_flag))
};
struct VerifyReceipt {
    std::int32_t status = 0;
    std::string detail;
    std::string message;
    std::int32_t count = 0;
    std::vector<Product> product;
    // The payment the verification answers, when the store names it.
    std::string txid;
    ENG_RECORD(VerifyReceipt, ENG_FIELD(status), ENG_FIELD(detail), ENG_FIELD(message), ENG_FIELD(count),
               ENG_FIELD(product), ENG_FIELD(txid))
};
}  // namespace IapVerifyReceipt

namespace IapError {
struct Error {
    std::string requestId;
    std::string errorCode;
    std::string errorMessage;
    ENG_RECORD(Error, ENG_FIELD(requestId), ENG_FIELD(errorCode), ENG_FIELD(errorMessage))
};
}  // namespace IapError

// The regional store's adapter for the regional market's build: the purchase history (restore), the payment,
// the store's receipt verification and the consume (points subtracted), all by the adapter's method names;
// the answers come back by name to this object ("NOneStoreManager") as JSON texts. The server checks every
// receipt: the client grants nothing itself.
class NOneStoreManager : public eng::Component {
    ENG_CLASS(NOneStoreManager, eng::Component)
public:
    static inline eng::Ref<NOneStoreManager> sm_Instance;
    static inline bool ListnersAdded = false;

    void Awake() override;
    void OnDestroy() override;

    // Creates the adapter (once) and starts a restore.
    static void init();
    static void Clear() { ListnersAdded = false; }
    // The game's application id at the regional store (the setting "shop.regionalAppId").
    static std::string AppID();

    void ResotrePurchase();
    void RequestPaymenet(const std::string& sku, const std::string& DeveloperPayload, int productIndex);
    void Consume(const std::string& productID);
    void RequestPurchaseHistory();
    void RequestProductInfo();
    void RequestCheckPurchasability(const std::string& productID);
    void RequestSubtractPoints(const std::string& productID);
    void RequestCancelSubscription(const std::string& productID);
    void Exit();

    // The adapter's answers.
    void CommandResponse(std::string_view json);
    void CommandError(std::string_view json);
    void PaymentResponse(std::string_view json);
    void PaymentError(std::string_view json);
    void ReceiptVerificationResponse(std::string_view json);
    void ReceiptVerificationError(std::string_view json);

    static void OnProcessingPurchasedProduct(const IapVerifyReceipt::Product& Purchase,
                                             const IapResponse::Response& m_responData);
    void RestorePurchaseProduct(const IapResponse::Product& product);

    // The successful payment answers waiting for their verification, by transaction id: overlapping
    // payments each keep their own answer.
    std::map<std::string, IapResponse::Response> m_responData;

private:
    static bool Live();
    void Call(std::string_view method, std::vector<std::string> arguments);
};

ENG_OPERATIONS(NOneStoreManager, ENG_OP(CommandResponse), ENG_OP(CommandError), ENG_OP(PaymentResponse),
               ENG_OP(PaymentError), ENG_OP(ReceiptVerificationResponse), ENG_OP(ReceiptVerificationError))
