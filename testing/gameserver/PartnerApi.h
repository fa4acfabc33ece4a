#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_gameserver {

// A stand-in for the desktop store's partner Web API of micro-transactions, as the game's server calls it:
// each call is a function path ("ISteamMicroTxn/InitTxn/v3/", the sandbox path alike) with form parameters,
// answered with an XML document ("response" holding "result", "params" and "error"). Every call needs the
// publisher key the partner holds. A transaction is opened (Init), authorised or refused by the player in
// the store's overlay (Authorise, the store's own side), queried and finalised once. Safe to call from the
// server's thread and the store's.
class PartnerApi {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    void SetPublisherKey(std::string key);
    std::string Call(std::string_view function, const Parameters& parameters);
    // The player's answer in the overlay; false when no open transaction has that order id.
    bool Authorise(std::uint64_t orderId, bool authorised);
    // The state of a transaction ("Init", "Approved", "Denied", "Succeeded"), empty when there is none.
    std::string Status(std::uint64_t orderId) const;

private:
    struct Transaction {
        std::string steamid;
        std::string appid;
        std::string itemid;
        std::string amount;
        std::string currency;
        std::string status;
        std::uint64_t transid = 0;
    };
    std::string InitTxn(const Parameters& parameters);
    std::string QueryTxn(const Parameters& parameters);
    std::string FinalizeTxn(const Parameters& parameters);

    mutable std::mutex m_Mutex;
    std::string m_PublisherKey;
    std::map<std::uint64_t, Transaction> m_Transactions;
    std::uint64_t m_NextTransId = 7000001;
};

}  // namespace testing_gameserver
