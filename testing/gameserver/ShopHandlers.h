#pragma once

#include "testing/gameserver/AccountStore.h"
#include "client/wire/NetEventInfo.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/ShopRules.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

// The stand-in's answers to the shop's catalogue, purchases and the birthday gift over the account: a
// purchase takes its price from the account's wealth, draws its rewards with the server's seeded draws and
// counts the product on the account. A store product is bought on the store road: a purchase number bound to
// the account, the product and the market, then the store's receipt, granted only once it is checked (the
// store's signature, a number issued and not spent, an order not taken before) and, for a package of the
// step event, only in the chain's order. A refused request (a product the shop does not sell, a short
// balance, a used-up limit, a receipt that does not check, a step out of order, a gift not due) gets its
// result code and changes nothing.
class ShopHandlers {
public:
    // The mileage a summon product adds.
    static constexpr std::uint32_t kSummonMileage = 3;

    using Handler = std::function<std::string(AccountStore& store, AccountStore::Account& account,
                                              const std::string& requestJson)>;
    static const std::map<std::string, Handler>& Table();
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
    // A store product the account may buy now: on sale, in the store, its limit not used up. Judged as its
    // purchase number is issued and again as it is paid, whichever road the payment came by.
    static WebResultCode JudgeStoreProduct(const AccountStore& store, const AccountStore::Account& account,
                                           std::uint32_t productId, const ShopRules::Product*& product,
                                           const ShopRules::CashProduct*& cash);
    // The step event's order for a purchase of the product: whether it is the chain's next package (apply
    // false), or the step taken, with the event's new record (apply true). OK without a step event.
    static WebResultCode StepOrder(AccountStore& store, AccountStore::Account& account, std::uint32_t productId,
                                   bool apply, std::vector<NetEventInfo>& answered);
    // Grants a paid store product: its rewards, the ruby they bring counted as paid ruby, the package's
    // board opened (into `attendance`), the price and the rubies counted by the running purchase-total and
    // charge-bonus events (their new records into `events`), and one more purchase against its limit; the
    // product's record as it now stands.
    static NetShopInfo GrantStoreProduct(AccountStore& store, AccountStore::Account& account,
                                         const ShopRules::Product& product, std::vector<NetRewardData>& granted,
                                         std::vector<NetEventInfo>& events,
                                         std::optional<NetAttendenceInfo>* attendance = nullptr);

    // The balances a purchase's answer carries (the second and third scales where the answer has them).
    template <typename Reply>
    static void FillBalances(const AccountStore::Account& account, Reply& reply) {
        const NetUserInfo& after = account.userInfo;
        reply.after_jewel = after.ruby;
        reply.after_gold = after.gold;
        reply.after_honor = after.honor;
        reply.after_diamond = after.diamond;
        reply.after_flag = after.flag;
        reply.after_trophy = after.trophy;
        reply.after_scales = after.scales;
        if constexpr (requires { reply.after_scales2; reply.after_scales3; }) {
            reply.after_scales2 = after.scales2;
            reply.after_scales3 = after.scales3;
        }
        reply.after_mileage = after.mileage;
    }
};

}  // namespace testing_gameserver
