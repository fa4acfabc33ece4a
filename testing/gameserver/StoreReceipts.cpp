/*
 * Decides whether a store payment is real and, for publisher orders, also grants the product. Each
 * market has its own proof: two compare signatures made under the store's shared key, while the
 * desktop one asks the partner interface about a transaction. That transaction needs an order of
 * calls: OpenTransaction under the purchase number, then CheckStoreProof, then Settle, all using
 * the same order id. Publisher orders follow another path, where NotePublisherPayment records the
 * order on the account and the ShopRequestPurchaseCheck packet later finds it there. Both the
 * order and the purchase number keep a mark once used, so a repeated check grants nothing more.
 */
#include "testing/gameserver/StoreReceipts.h"

#include "testing/gameserver/ShopHandlers.h"

#include "client/net/packets/shop/WebPacketShopRequestPurchaseCheck.h"
#include "client/shop/purchase/NSteamManager.h"
#include "engine/codec/JsonCodec.h"
#include "engine/codec/XmlTree.h"
#include "engine/crypto/Digest.h"
#include "engine/platform/StoreKit.h"
#include "engine/text/NumberText.h"
#include "testing/gameserver/HandlerSupport.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace testing_gameserver {
namespace {

using C = WebResultCode;
using Account = AccountStore::Account;
using handler::Answer;
using handler::Code;

// The desktop store's interface path on the sandbox the stand-in plays.
constexpr const char* kMicroTxn = "ISteamMicroTxnSandbox/";

// An empty key or signature fails before any signing, so a store without a key accepts no receipt.
// The comparison takes the same time wherever the two texts differ.
bool Signed(const std::string& key, const std::string& text, const std::string& signature) {
    return !key.empty() && !signature.empty() &&
           eng::Digest::ConstantTimeEquals(eng::StoreKit::Sign(key, text), signature);
}

// The signature is checked over the raw JSON text before it is decoded, since decoding and
// encoding again could change the bytes that were signed.
C CheckPhone(const AccountStore& store, const NetPurchaseInfo& receipt) {
    eng::StoreKit::PurchaseData data;
    if (receipt.receipt_json.empty() || !Signed(store.StoreSigningKey(), receipt.receipt_json, receipt.receipt) ||
        !eng::JsonCodec::Decode(receipt.receipt_json, data)) {
        return C::ERROR_SHOP_RECEIPT_KEY;
    }
    // A valid signature only proves that the store wrote the data; these fields tie it to this
    // purchase. For purchase number 17 the payload must be exactly "17".
    if (data.productId != receipt.store_prod_id || data.orderId != receipt.receipt_key ||
        data.developerPayload != std::to_string(receipt.purchase_seq)) {
        return C::ERROR_SHOP_RECEIPT_KEY;
    }
    return C::OK;
}

// There is no JSON here: the signed text is rebuilt from the receipt's own fields, so a change to
// any of the three breaks the signature. Purchase number 0 is refused outright.
C CheckRegional(const AccountStore& store, const NetPurchaseInfo& receipt) {
    const std::string text = eng::StoreKit::RegionalSignedText(
        receipt.receipt_key, std::to_string(receipt.purchase_seq), receipt.store_prod_id);
    return receipt.purchase_seq != 0 && Signed(store.StoreSigningKey(), text, receipt.receipt)
               ? C::OK
               : C::ERROR_SHOP_RECEIPT_KEY;
}

// A partner answer: whether its result is "OK", and its parameters.
struct PartnerAnswer {
    // Stays false unless a result element says "OK", so an answer that does not parse counts as a
    // refusal.
    bool ok = false;
    std::map<std::string, std::string> params;
};

PartnerAnswer Read(const std::string& xml) {
    PartnerAnswer answer;
    const std::optional<eng::XmlTree> root = eng::XmlTree::Parse(xml);
    if (!root) {
        return answer;
    }
    for (const eng::XmlTree& child : root->children) {
        if (child.name == "result") {
            answer.ok = child.text == "OK";
        } else if (child.name == "params") {
            // Only the direct children of params are kept, by name; a repeated name keeps its last
            // text.
            for (const eng::XmlTree& param : child.children) {
                answer.params[param.name] = param.text;
            }
        }
    }
    return answer;
}

PartnerAnswer CallPartner(AccountStore& store, const std::string& function, PartnerApi::Parameters parameters) {
    // Read understands XML alone, so the format is asked for on each call, together with the
    // publisher key.
    parameters.insert(parameters.begin(), {{"format", "xml"}, {"key", store.DesktopPublisherKey()}});
    return Read(store.DesktopPartner().Call(kMicroTxn + function, parameters));
}

C CheckDesktop(AccountStore& store, const NetPurchaseInfo& receipt) {
    PartnerAnswer query = CallPartner(
        store, "QueryTxn/v2/", {{"appid", store.DesktopAppId()}, {"orderid", std::to_string(receipt.purchase_seq)}});
    // Looking up a parameter the answer lacks yields an empty text, so a missing status fails like
    // a wrong one.
    if (!query.ok || query.params["status"] != "Approved" || query.params["itemid"] != receipt.store_prod_id) {
        return C::ERROR_SHOP_RECEIPT_KEY;
    }
    return C::OK;
}

// The pointer leads into the account's own list, so what the caller changes through it stays on
// the account; null when no order has that id.
PublisherOrder* FindOrder(Account& account, const std::string& orderId) {
    auto& orders = account.modes.publisherOrders;
    const auto found = std::find_if(orders.begin(), orders.end(),
                                    [&](const PublisherOrder& order) { return order.orderId == orderId; });
    return found == orders.end() ? nullptr : &*found;
}

// The publisher's payment is granted once its notice arrived: the paid purchase number's product.
std::string ShopRequestPurchaseCheck(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::ShopRequestPurchaseCheckRecords::Request>(json);
    PublisherOrder* order = FindOrder(account, request.order_id_hubkit);
    // With checksBeforeNotice at 2, the first two checks are refused and count it down to 1 and 0,
    // and the third goes on. An unknown order gets the same code.
    if (!order || order->checksBeforeNotice > 0) {
        if (order) {
            --order->checksBeforeNotice;
        }
        return Code(C::ERROR_SHOP_NOT_RECEIVE_HUBKIT_PAY_NOTIFY);
    }
    if (order->granted) {
        return Code(C::ERROR_SHOP_OVERLAP_RECEIPT);
    }
    auto& numbers = account.modes.purchaseNumbers;
    const auto number = std::find_if(numbers.begin(), numbers.end(),
                                     [&](const PurchaseNumber& issued) { return issued.seq == order->seq; });
    if (number == numbers.end()) {
        return Code(C::ERROR_SHOP_CHECK_PAYLOAD_STEP1);
    }
    // The number has its own mark beside the order's, so a number already spent is refused even
    // when this order was never granted.
    if (number->spent) {
        return Code(C::ERROR_SHOP_CONSUME_PRODUCT);
    }
    const ShopRules::Product* product = nullptr;
    const ShopRules::CashProduct* cash = nullptr;
    if (const C code = ShopHandlers::JudgeStoreProduct(store, account, number->productId, product, cash);
        code != C::OK) {
        return Code(code);
    }
    WebPacket::ShopRequestPurchaseCheckRecords::Response reply;
    // This call, with false, comes before either mark is set: a refusal here leaves the number
    // unspent and the order open for another check. The call with true follows once nothing can
    // refuse any more.
    if (const C step = ShopHandlers::StepOrder(store, account, product->id, false, reply.eventInfo);
        step != C::OK) {
        return Code(step);
    }
    number->spent = true;
    order->granted = true;
    ShopHandlers::StepOrder(store, account, product->id, true, reply.eventInfo);
    // The publisher's payment is a store purchase like the others: its ruby is paid ruby, and it counts
    // against the product's limit.
    reply.productInfo = ShopHandlers::GrantStoreProduct(store, account, *product, reply.packages,
                                                        reply.eventInfo, &reply.attendanceInfo);
    reply.product_id = product->id;
    ShopHandlers::FillBalances(account, reply);
    reply.cash_price = cash->price;
    reply.cash_price_kr = cash->price_kr;
    return Answer(reply);
}

}  // namespace

C StoreReceipts::CheckStoreProof(AccountStore& store, const NetPurchaseInfo& receipt) {
    switch (receipt.market) {
        case MarketType::OneStore:
            return CheckRegional(store, receipt);
        case MarketType::Steam:
            return CheckDesktop(store, receipt);
        // Every market not named above is judged by the phone store's rule.
        default:
            return CheckPhone(store, receipt);
    }
}

// Other markets have nothing to finalise and succeed at once; a desktop refusal returns the same
// code as a bad receipt.
C StoreReceipts::Settle(AccountStore& store, const NetPurchaseInfo& receipt) {
    if (receipt.market != MarketType::Steam) {
        return C::OK;
    }
    const PartnerAnswer finalised = CallPartner(
        store, "FinalizeTxn/v2/", {{"orderid", std::to_string(receipt.purchase_seq)}, {"appid", store.DesktopAppId()}});
    return finalised.ok ? C::OK : C::ERROR_SHOP_RECEIPT_KEY;
}

C StoreReceipts::OpenTransaction(AccountStore& store, const Account& account, const NetPurchaseInfo& buyer,
                                 std::uint64_t seq, std::uint32_t productIndex, const ShopRules::CashProduct& cash) {
    if (buyer.market != MarketType::Steam) {
        return C::OK;
    }
    // The buyer's language, not a country, picks the currency and with it which of the two prices
    // is charged.
    const bool won = buyer.language == LanguageCode::ko;
    // The amount goes out in hundredths. In floating point 19.99 times 100 can fall just below
    // 1999, which the integer cast would cut to 1998 without the rounding.
    const double amount = std::round((won ? cash.price_kr : cash.price) * 100.0);
    const PartnerAnswer opened = CallPartner(
        store, "InitTxn/v3/",
        {{"orderid", std::to_string(seq)},
         {"steamid", std::to_string(account.userNo)},
         {"appid", store.DesktopAppId()},
         {"itemcount", "1"},
         {"language", eng::EnumToString(buyer.language)},
         {"currency", won ? "KRW" : "USD"},
         {"itemid[0]", NSteamManager::ItemIdOf(cash.market_productid, static_cast<int>(productIndex))},
         {"qty[0]", "1"},
         {"amount[0]", std::to_string(static_cast<std::int64_t>(amount))},
         {"description[0]", cash.market_productid}});
    return opened.ok ? C::OK : C::ERROR_SHOP_NOT_PURCHASE;
}

void StoreReceipts::NotePublisherPayment(const AccountStore& store, Account& account, std::string orderId,
                                         std::uint64_t seq) {
    PublisherOrder& order = account.modes.publisherOrders.emplace_back();
    order.orderId = std::move(orderId);
    order.seq = seq;
    // The count is copied as the payment is noted, so each order runs down its own.
    order.checksBeforeNotice = store.PublisherNoticeChecks();
}

const std::map<std::string, StoreReceipts::Handler>& StoreReceipts::Table() {
    static const std::map<std::string, Handler> table = {
        {"ShopRequestPurchaseCheck", ShopRequestPurchaseCheck}};
    return table;
}

std::optional<std::string> StoreReceipts::Answer(AccountStore& store, const std::string& packet,
                                                 const std::string& requestJson) {
    return handler::AnswerSignedIn(Table(), store, packet, requestJson);
}

}  // namespace testing_gameserver
