#pragma once

#include "testing/gameserver/AccountStore.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// The stand-in's answers to the shop's purchases and the birthday gift over the account: a purchase takes
// its price from the account's wealth, draws its rewards with the server's seeded draws and counts the
// product on the account. A refused request (a product the shop does not sell for game currency, a short
// balance, a used-up limit, a store receipt, a gift not due) gets its result code and changes nothing.
class ShopHandlers {
public:
    // The mileage a summon product adds.
    static constexpr std::uint32_t kSummonMileage = 3;

    using Handler = std::function<std::string(AccountStore& store, AccountStore::Account& account,
                                              const std::string& requestJson)>;
    static const std::map<std::string, Handler>& Table();
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
};

}  // namespace testing_gameserver
