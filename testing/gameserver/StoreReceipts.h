#pragma once

#include "client/wire/NetPurchaseInfo.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ShopRules.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// How the stand-in takes a store's word for a payment, as a real server would, store by store: the phone
// store's purchase data signed under the key the store shares with the server; the regional store's
// receipt signed alike over its transaction, the purchase number and the product (a restore, which carries
// no receipt, cannot be checked and is refused); the desktop store's transaction, which the server opened
// at the store's partner interface with the purchase number and which must be authorised there, and is
// finalised only as the purchase is granted. The regional publisher's payments are granted by the check of
// their order once the publisher's notice arrived (after a settable number of checks; 301425 until then).
class StoreReceipts {
public:
    using C = WebResultCode;

    // The store's part of a receipt's check (the purchase number's part is the shop's).
    static C CheckStoreProof(AccountStore& store, const NetPurchaseInfo& receipt);
    // What the store must hear as the receipt is granted: the desktop store's transaction is finalised.
    static C Settle(AccountStore& store, const NetPurchaseInfo& receipt);
    // On the desktop market, the store's transaction for a new purchase number (its order id); other markets
    // open nothing.
    static C OpenTransaction(AccountStore& store, const AccountStore::Account& account, const NetPurchaseInfo& buyer,
                             std::uint64_t seq, std::uint32_t productIndex, const ShopRules::CashProduct& cash);
    // The publisher's notice of a payment for the account's purchase number.
    static void NotePublisherPayment(const AccountStore& store, AccountStore::Account& account, std::string orderId,
                                     std::uint64_t seq);

    using Handler = std::function<std::string(AccountStore&, AccountStore::Account&, const std::string&)>;
    // Every handled packet with its handler.
    static const std::map<std::string, Handler>& Table();
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
};

}  // namespace testing_gameserver
