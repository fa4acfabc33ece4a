#include "testing/gameserver/ShopHandlers.h"

#include "client/net/packets/shop/WebPacketBirthdayReward.h"
#include "client/net/packets/shop/WebPacketExclusiveItemLottery.h"
#include "client/net/packets/shop/WebPacketShopPurchase.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>

namespace testing_gameserver {

namespace {

using Account = AccountStore::Account;
using C = WebResultCode;
using handler::Answer;
using handler::Code;

// The account's balance of the wealth a product is paid in; none for a wealth the shop does not take.
std::uint32_t* Balance(Account& account, WealthType wealth) {
    switch (wealth) {
        case WealthType::Gold:
            return &account.userInfo.gold;
        case WealthType::Ruby:
            return &account.userInfo.ruby;
        case WealthType::Diamond:
            return &account.userInfo.diamond;
        case WealthType::Honor:
            return &account.userInfo.honor;
        default:
            return nullptr;
    }
}

NetShopInfo* Bought(Account& account, std::uint32_t productId) {
    auto& held = account.modes.shopProducts;
    auto found = std::find_if(held.begin(), held.end(),
                              [productId](const NetShopInfo& info) { return info.ProductId == productId; });
    return found == held.end() ? nullptr : &*found;
}

// Everything a purchase is judged by before anything changes: the product, its sale, the limit and the price.
C Judge(AccountStore& store, Account& account, std::uint32_t productId, bool discount,
        const ShopRules::Product*& product) {
    product = store.Shop().Find(productId);
    if (!product || product->rewards.empty()) {
        return C::ERROR_SHOP_SHOP_XML_DATA;
    }
    if (!product->selling || product->cash) {
        return C::ERROR_SHOP_NOT_PURCHASE;
    }
    if (discount && product->serialSale <= 0.0f) {
        return C::ERROR_SHOP_DISCOUNT;
    }
    const NetShopInfo* held = Bought(account, productId);
    if (product->maxBuy > 0 && held && held->BuyCount >= product->maxBuy) {
        return C::ERROR_SHOP_BUY_CNT;
    }
    const std::uint32_t* balance = Balance(account, product->wealth);
    if (!balance) {
        return C::ERROR_SHOP_SHOP_XML_DATA;
    }
    if (*balance < product->PriceOf(discount)) {
        return C::ERROR_SHOP_NOT_ENOUGH_WEALTH;
    }
    return C::OK;
}

// Takes the price, grants the rewards and counts the purchase; the product's record as it now stands.
NetShopInfo Sell(AccountStore& store, Account& account, const ShopRules::Product& product, bool discount,
                 std::vector<NetRewardData>& granted) {
    *Balance(account, product.wealth) -= product.PriceOf(discount);
    RewardGrants::Grant(account, store.Drawing(), product.rewards, NRewardWay::Shop, granted);
    if (product.saveMileage) {
        account.userInfo.mileage += ShopHandlers::kSummonMileage;
    }
    NetShopInfo* held = Bought(account, product.id);
    if (!held) {
        held = &account.modes.shopProducts.emplace_back();
        held->ProductId = product.id;
    }
    ++held->BuyCount;
    held->StartCooltime = store.ServerNow();
    return *held;
}

std::string ShopPurchase(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::ShopPurchaseRecords::Request>(json);
    // The stand-in runs no store: a receipt is never one it issued.
    if (request.purchase) {
        return Code(C::ERROR_SHOP_RECEIPT_KEY);
    }
    const ShopRules::Product* product = nullptr;
    const C code = Judge(store, account, request.product_id, request.Discount, product);
    if (code != C::OK) {
        return Code(code);
    }
    if (product->IsExclusiveLottery()) {
        return Code(C::ERROR_SHOP_SHOP_XML_DATA);
    }
    WebPacket::ShopPurchaseRecords::Response reply;
    reply.productInfo = Sell(store, account, *product, request.Discount, reply.packages);
    const NetUserInfo& after = account.userInfo;
    reply.product_id = product->id;
    reply.after_jewel = after.ruby;
    reply.after_gold = after.gold;
    reply.after_honor = after.honor;
    reply.after_diamond = after.diamond;
    reply.after_flag = after.flag;
    reply.after_trophy = after.trophy;
    reply.after_scales = after.scales;
    reply.after_scales2 = after.scales2;
    reply.after_scales3 = after.scales3;
    reply.after_mileage = after.mileage;
    return Answer(reply);
}

std::string ExclusiveItemLottery(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::ExclusiveItemLotteryRecords::Request>(json);
    const ShopRules::Product* product = nullptr;
    const C code = Judge(store, account, request.product_id, request.Discount, product);
    if (code != C::OK) {
        return Code(code);
    }
    if (!product->IsExclusiveLottery() || product->wealth != WealthType::Ruby) {
        return Code(C::ERROR_SHOP_SHOP_XML_DATA);
    }
    WebPacket::ExclusiveItemLotteryRecords::Response reply;
    reply.productInfo = Sell(store, account, *product, request.Discount, reply.packages);
    reply.po_ruby = account.userInfo.ruby;
    reply.after_mileage = account.userInfo.mileage;
    return Answer(reply);
}

// The gift of the birthday reward row, once a year on the registered birthday's month and day (server day).
std::string BirthdayReward(AccountStore& store, Account& account, const std::string&) {
    const eng::DateTime birthday = account.userInfo.birthday;
    const bool registered = birthday.Year() > 1900;
    const eng::DateTime today = store.ServerNow();
    if (!registered) {
        return Code(C::ERROR_SHOP_NOT_BIRTHDAY_REGISTER);
    }
    if (birthday.Month() != today.Month() || birthday.Day() != today.Day() ||
        account.modes.birthdayRewardYear == today.Year()) {
        return Code(C::ERROR_BIRTHDAY_REWARD);
    }
    account.modes.birthdayRewardYear = today.Year();
    WebPacket::BirthdayRewardRecords::Response reply;
    reply.packages.emplace();
    RewardGrants::Grant(account, store.Drawing(), store.Shop().birthdayRewards, NRewardWay::None,
                        *reply.packages);
    return Answer(reply);
}

}  // namespace

const std::map<std::string, ShopHandlers::Handler>& ShopHandlers::Table() {
    static const std::map<std::string, Handler> table = {
        {"ShopPurchase", ShopPurchase},
        {"ExclusiveItemLottery", ExclusiveItemLottery},
        {"BirthdayReward", BirthdayReward},
    };
    return table;
}

std::optional<std::string> ShopHandlers::Answer(AccountStore& store, const std::string& packet,
                                                const std::string& requestJson) {
    return handler::AnswerSignedIn(Table(), store, packet, requestJson);
}

}  // namespace testing_gameserver
