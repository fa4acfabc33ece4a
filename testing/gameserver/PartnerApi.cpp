/*
 * Answers micro-transaction calls with XML from transactions held in memory by order id. Call
 * checks the key and picks the method by the end of the path; InitTxn stores a transaction as
 * "Init", Authorise moves it to "Approved" or "Denied", and FinalizeTxn turns an approved one into
 * "Succeeded". No step leads back, and entries are not removed, so an order id is used up once
 * opened. One mutex guards the key, the map and the id counter.
 */
#include "testing/gameserver/PartnerApi.h"

#include "engine/crypto/Digest.h"
#include "engine/text/NumberText.h"

namespace testing_gameserver {
namespace {

// The first parameter of that name wins, and a missing one reads the same as an empty one.
std::string Value(const PartnerApi::Parameters& parameters, std::string_view key) {
    for (const auto& [name, value] : parameters) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

// Covers element text only: quotes stay as they are, so the result does not suit an attribute
// value.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            default: out += c;
        }
    }
    return out;
}

// Values are escaped but names are written as tags unchanged, so names must be fixed, valid
// element names and not request data.
std::string Ok(const PartnerApi::Parameters& params) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<response><result>OK</result><params>";
    for (const auto& [name, value] : params) {
        xml += "<" + name + ">" + Escaped(value) + "</" + name + ">";
    }
    return xml + "</params></response>";
}

std::string Failure(int code, std::string_view description) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<response><result>Failure</result><error><errorcode>" +
           std::to_string(code) + "</errorcode><errordesc>" + Escaped(description) + "</errordesc></error></response>";
}

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test must come first: with a shorter text the subtraction would wrap around and
    // substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

void PartnerApi::SetPublisherKey(std::string key) {
    std::lock_guard lock(m_Mutex);
    m_PublisherKey = std::move(key);
}

std::string PartnerApi::Call(std::string_view function, const Parameters& parameters) {
    // Held for the whole call. InitTxn, QueryTxn and FinalizeTxn rely on it and must not lock
    // again, as std::mutex is not recursive.
    std::lock_guard lock(m_Mutex);
    // Until a key is set every call is refused; without the empty test, a request with no key
    // would match the unset one.
    if (m_PublisherKey.empty() || !eng::Digest::ConstantTimeEquals(Value(parameters, "key"), m_PublisherKey)) {
        return Failure(3, "Invalid publisher key");
    }
    if (EndsWith(function, "/InitTxn/v3/")) {
        return InitTxn(parameters);
    }
    if (EndsWith(function, "/QueryTxn/v2/")) {
        return QueryTxn(parameters);
    }
    if (EndsWith(function, "/FinalizeTxn/v2/")) {
        return FinalizeTxn(parameters);
    }
    return Failure(1, "Unknown method");
}

std::string PartnerApi::InitTxn(const Parameters& parameters) {
    const std::optional<std::uint64_t> orderId = eng::NumberText::ParseUInt64(Value(parameters, "orderid"));
    Transaction txn;
    txn.steamid = Value(parameters, "steamid");
    txn.appid = Value(parameters, "appid");
    txn.itemid = Value(parameters, "itemid[0]");
    txn.amount = Value(parameters, "amount[0]");
    txn.currency = Value(parameters, "currency");
    // The quantity is compared as text, so "1" passes while "01" or a missing quantity is refused.
    if (!orderId || txn.itemid.empty() || txn.amount.empty() || Value(parameters, "qty[0]") != "1") {
        return Failure(2, "Invalid parameter");
    }
    if (m_Transactions.count(*orderId)) {
        return Failure(8, "Order id is already in use");
    }
    txn.status = "Init";
    // Taken only after all checks pass, so a refused call uses up no id: the first transaction
    // gets 7000001, the next 7000002.
    txn.transid = m_NextTransId++;
    m_Transactions[*orderId] = txn;
    return Ok({{"orderid", std::to_string(*orderId)}, {"transid", std::to_string(txn.transid)}, {"steamurl", ""}});
}

std::string PartnerApi::QueryTxn(const Parameters& parameters) {
    const std::optional<std::uint64_t> orderId = eng::NumberText::ParseUInt64(Value(parameters, "orderid"));
    // An order id that does not parse becomes end(), so the test below covers it too and orderId
    // can be dereferenced after it. Another app's order gets the same answer as an unknown one.
    const auto found = orderId ? m_Transactions.find(*orderId) : m_Transactions.end();
    if (found == m_Transactions.end() || found->second.appid != Value(parameters, "appid")) {
        return Failure(4, "Transaction not found");
    }
    const Transaction& txn = found->second;
    return Ok({{"orderid", std::to_string(*orderId)}, {"transid", std::to_string(txn.transid)},
               {"steamid", txn.steamid}, {"status", txn.status}, {"currency", txn.currency},
               {"itemid", txn.itemid}});
}

std::string PartnerApi::FinalizeTxn(const Parameters& parameters) {
    const std::optional<std::uint64_t> orderId = eng::NumberText::ParseUInt64(Value(parameters, "orderid"));
    const auto found = orderId ? m_Transactions.find(*orderId) : m_Transactions.end();
    if (found == m_Transactions.end() || found->second.appid != Value(parameters, "appid")) {
        return Failure(4, "Transaction not found");
    }
    Transaction& txn = found->second;
    // A second finalise of the same order ends here, because the first left the status at
    // "Succeeded".
    if (txn.status != "Approved") {
        return Failure(7, "Transaction is not approved: " + txn.status);
    }
    txn.status = "Succeeded";
    return Ok({{"orderid", std::to_string(*orderId)}, {"transid", std::to_string(txn.transid)}});
}

bool PartnerApi::Authorise(std::uint64_t orderId, bool authorised) {
    std::lock_guard lock(m_Mutex);
    const auto found = m_Transactions.find(orderId);
    // Only the first answer counts: once approved or denied, a transaction is no longer "Init" and
    // later answers change nothing.
    if (found == m_Transactions.end() || found->second.status != "Init") {
        return false;
    }
    found->second.status = authorised ? "Approved" : "Denied";
    return true;
}

std::string PartnerApi::Status(std::uint64_t orderId) const {
    std::lock_guard lock(m_Mutex);
    const auto found = m_Transactions.find(orderId);
    return found == m_Transactions.end() ? std::string() : found->second.status;
}

}  // namespace testing_gameserver
