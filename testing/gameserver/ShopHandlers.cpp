#include "testing/gameserver/ShopHandlers.h"
#include "testing/gameserver/PackageHandlers.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NProductData.h"
#include "client/model/items/NCostumeInven.h"
#include "client/net/packets/shop/WebPacketBirthdayReward.h"
#include "client/net/packets/shop/WebPacketExclusiveItemLottery.h"
#include "client/net/packets/shop/WebPacketShopProductInfo.h"
#include "client/net/packets/shop/WebPacketShopPurchase.h"
#include "client/net/packets/shop/WebPacketShopRequestPurchaseID.h"
#include "engine/codec/JsonCodec.h"
#include "engine/crypto/Digest.h"
#include "engine/platform/StoreKit.h"
#include "testing/gameserver/AchievementHandlers.h"
#include "testing/gameserver/EventRules.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/RewardGrants.h"
#include "testing/gameserver/StoreReceipts.h"

#include <algorithm>

namespace testing_gameserver {

namespace {

using Account = AccountStore::Account;
using C = WebResultCode;
using handler::Answer;
using handler::Bought;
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

// The purchases of a product in a limit period that has ended no longer count.
void RenewPeriods(AccountStore& store, Account& account) {
    const eng::DateTime now = store.ServerNow();
    for (NetShopInfo& held : account.modes.shopProducts) {
        const ShopRules::Product* product = store.Shop().Find(held.ProductId);
        if (product && held.BuyCount > 0 &&
            !ShopRules::InSamePeriod(product->type, held.StartCooltime, now)) {
            held.BuyCount = 0;
        }
    }
}

// Counts one more purchase of the product on the account (its limit period's count); the product's record as
// it now stands.
NetShopInfo CountPurchase(AccountStore& store, Account& account, std::uint32_t productId) {
    NetShopInfo* held = Bought(account, productId);
    if (!held) {
        held = &account.modes.shopProducts.emplace_back();
        held->ProductId = productId;
    }
    ++held->BuyCount;
    held->StartCooltime = store.ServerNow();
    store.ReportAchievement(account, "Shop_Buy", productId);
    return *held;
}

// The repurchase discount a purchase asked for, in percent: 0 without one, none when the product's window is
// not open.
std::optional<std::int32_t> DiscountOf(AccountStore& store, Account& account, std::uint32_t productId,
                                       bool discount) {
    if (!discount) {
        return 0;
    }
    const EventRules* events = store.Events();
    return events ? events->RepurchaseDiscount(account, productId, store.ServerNow()) : std::nullopt;
}

// Everything a purchase is judged by before anything changes: the product, its sale, the limit and the price
// (given back, as asked).
C Judge(AccountStore& store, Account& account, std::uint32_t productId, bool discount,
        const ShopRules::Product*& product, std::uint32_t& price) {
    product = store.Shop().Find(productId);
    if (!product || product->rewards.empty()) {
        return C::ERROR_SHOP_SHOP_XML_DATA;
    }
    if (!product->selling || product->cash) {
        return C::ERROR_SHOP_NOT_PURCHASE;
    }
    const std::optional<std::int32_t> percent = DiscountOf(store, account, productId, discount);
    if (!percent) {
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
    price = product->PriceOf(*percent);
    if (*balance < price) {
        return C::ERROR_SHOP_NOT_ENOUGH_WEALTH;
    }
    // A purchase is paid for: its wealth must fit whole, or nothing is taken (no grant lost past a cap).
    if (!RewardGrants::RowFits(account, product->rewards)) {
        return C::ERROR_NOT_ENOUGH_WEALTH_INVENTORY;
    }
    return C::OK;
}

// Takes the price, grants the rewards and counts the purchase; the product's record as it now stands.
NetShopInfo Sell(AccountStore& store, Account& account, const ShopRules::Product& product,
                 std::uint32_t price, bool discount, std::vector<NetRewardData>& granted,
                 std::vector<NetEventInfo>* events = nullptr,
                 std::optional<NetAttendenceInfo>* attendance = nullptr) {
    *Balance(account, product.wealth) -= price;
    // A full-price purchase opens the product's repurchase window; the discounted one uses it up.
    if (const EventRules* rules = store.Events()) {
        if (std::optional<NetEventInfo> record =
                rules->NoteRepurchase(account, product.id, discount, store.ServerNow());
            record && events) {
            events->push_back(std::move(*record));
        }
        // A summon counts toward the running summon-count events' rewards.
        if (product.kind.starts_with("Lottery")) {
            for (NetEventInfo& record : rules->NoteSummon(account, store.ServerNow())) {
                if (events) {
                    events->push_back(std::move(record));
                }
            }
        }
    }
    RewardGrants::Grant(store, account, product.rewards, NRewardWay::Shop, granted);
    std::optional<NetAttendenceInfo> opened = PackageHandlers::OpenAttendance(store, account, product);
    if (attendance) {
        *attendance = std::move(opened);
    }
    if (product.saveMileage) {
        account.userInfo.mileage += ShopHandlers::kSummonMileage;
    }
    return CountPurchase(store, account, product.id);
}

// The mileage a grade's reward product costs: 0 for any other product.
std::uint32_t MileageCostOf(std::uint32_t productId) {
    using M = NConstantsCS::Shop_Mileage;
    for (int grade = 1; grade <= 5; ++grade) {
        if (static_cast<std::uint32_t>(M::GradeProduct(grade)) == productId) {
            return M::GradeMileage(grade);
        }
    }
    return 0;
}

// A mileage exchange: the grade's reward product bought with summon mileage, which is all it costs.
C JudgeMileage(const Account& account, const ShopRules::Product* product, std::uint32_t cost) {
    if (!product || product->rewards.empty()) {
        return C::ERROR_SHOP_SHOP_XML_DATA;
    }
    if (account.userInfo.mileage < cost) {
        return C::ERROR_NOT_ENOUGH_MILEAGE;
    }
    return RewardGrants::RowFits(account, product->rewards) ? C::OK : C::ERROR_NOT_ENOUGH_WEALTH_INVENTORY;
}

bool OwnsCostume(const Account& account, std::uint32_t group, std::uint32_t costume) {
    const auto owned = account.modes.costumes.find(group);
    return owned != account.modes.costumes.end() &&
           std::find(owned->second.begin(), owned->second.end(), costume) != owned->second.end();
}

// What a costume purchase comes to: the costumes it gives (those still missing) with their groups, and the
// rubies and diamonds it costs.
struct CostumeSale {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> costumes;  // (costume, group)
    std::uint32_t ruby = 0;
    std::uint32_t diamond = 0;
};

// A costume or a costume set is judged by the account's wardrobe: every costume must be known and worn by a
// hero group the account has a hero of; a single costume costs its list prices, a set the final price of
// its missing costumes as the client works it out (the set discount from two missing ones on, the owned ones
// deducted). Nothing left to buy is the limit reached. The client asks on the costume road with the
// discount flag set; the repurchase discount is no part of a costume's price, so the flag is not judged.
C JudgeCostumes(const AccountStore& store, const Account& account, const ShopRules::Product& product,
                CostumeSale& sale) {
    if (!product.selling || product.cash) {
        return C::ERROR_SHOP_NOT_PURCHASE;
    }
    const NetShopInfo* held = Bought(account, product.id);
    if (product.maxBuy > 0 && held && held->BuyCount >= product.maxBuy) {
        return C::ERROR_SHOP_BUY_CNT;
    }
    const ShopRules& shop = store.Shop();
    std::vector<const ShopRules::Product*> parts;
    if (product.costumeSet.empty()) {
        parts.push_back(&product);
    }
    for (std::uint32_t id : product.costumeSet) {
        const ShopRules::Product* part = shop.Find(id);
        if (part && std::find(parts.begin(), parts.end(), part) == parts.end()) {
            parts.push_back(part);
        }
    }
    for (const ShopRules::Product* part : parts) {
        const std::optional<std::uint32_t> group = shop.CostumeGroupOf(part->costume);
        if (!group) {
            return C::ERROR_SHOP_SHOP_XML_DATA;
        }
        const bool hasHero = std::any_of(
            account.heroes.begin(), account.heroes.end(),
            [&](const NetCardInfo& hero) { return store.Groups().FamilyOf(hero.card_index) == *group; });
        if (!hasHero) {
            return C::ERROR_CARD_COSTUME_NOT_EXIST_CARD_INDEX;
        }
        if (!OwnsCostume(account, *group, part->costume)) {
            sale.costumes.emplace_back(part->costume, *group);
        }
    }
    if (sale.costumes.empty()) {
        return C::ERROR_SHOP_BUY_CNT;
    }
    if (product.costumeSet.empty()) {
        sale.ruby = product.jewelPrice;
        sale.diamond = product.diamondPrice;
    } else {
        auto row = [](const ShopRules::Product& p) {
            auto data = std::make_shared<NProductData>();
            data->m_ProductIndex = static_cast<int>(p.id);
            data->m_Costume = static_cast<int>(p.costume);
            data->m_JewelPrice = static_cast<int>(p.jewelPrice);
            data->m_DiamondPrice = static_cast<int>(p.diamondPrice);
            return data;
        };
        std::shared_ptr<NProductData> set = row(product);
        set->m_SerialSale = product.serialSale;
        set->m_CostumeSet.assign(product.costumeSet.begin(), product.costumeSet.end());
        const NCostumeSetPrice price = NCostumeInven::SetProductPrice(
            set.get(),
            [&](int id) -> std::shared_ptr<const NProductData> {
                const ShopRules::Product* part = shop.Find(static_cast<std::uint32_t>(id));
                return part ? row(*part) : nullptr;
            },
            [&](int costume) {
                const std::optional<std::uint32_t> group =
                    shop.CostumeGroupOf(static_cast<std::uint32_t>(costume));
                return group && OwnsCostume(account, *group, static_cast<std::uint32_t>(costume));
            });
        sale.ruby = static_cast<std::uint32_t>(price.Final_Price_Ruby);
        sale.diamond = static_cast<std::uint32_t>(price.Final_Price_Dia);
    }
    if (account.userInfo.ruby < sale.ruby || account.userInfo.diamond < sale.diamond) {
        return C::ERROR_SHOP_NOT_ENOUGH_WEALTH;
    }
    return C::OK;
}

// Takes the price and files the missing costumes in the wardrobe, each as a costume line of the answer.
NetShopInfo SellCostumes(AccountStore& store, Account& account, const ShopRules::Product& product,
                         const CostumeSale& sale, std::vector<NetRewardData>& granted) {
    account.userInfo.ruby -= sale.ruby;
    account.userInfo.diamond -= sale.diamond;
    for (const auto& [costume, group] : sale.costumes) {
        account.modes.costumes[group].push_back(costume);
        NetRewardData line = RewardGrants::Line(NRewardReposit::CostumeInven, NRewardWay::Shop, 1, 1);
        line.RewardIndex = costume;
        granted.push_back(line);
    }
    return CountPurchase(store, account, product.id);
}

// The number of the account's next purchase number: numbers are per account, which is all a receipt is
// checked against.
constexpr std::uint64_t kFirstPurchaseNumber = 100001;

// A purchase number for a store product, bound to the account, the product and the market.
std::string ShopRequestPurchaseID(AccountStore& store, Account& account, const std::string& json) {
    RenewPeriods(store, account);
    const auto request = handler::Read<WebPacket::ShopRequestPurchaseIDRecords::Request>(json);
    const ShopRules::Product* product = nullptr;
    const ShopRules::CashProduct* cash = nullptr;
    if (const C code = ShopHandlers::JudgeStoreProduct(store, account, request.product_id, product, cash);
        code != C::OK) {
        return Code(code);
    }
    if (!request.purchase || request.purchase->market == MarketType::None) {
        return Code(C::ERROR_SHOP_CHECK_PAYLOAD_STEP1);
    }
    // Before the store charges: wealth the account's stores cannot hold whole is not sold. (A receipt already
    // paid is honoured as it comes, its grant filled up to the caps.)
    if (!RewardGrants::RowFits(account, product->rewards)) {
        return Code(C::ERROR_NOT_ENOUGH_WEALTH_INVENTORY);
    }
    std::vector<NetEventInfo> unused;
    if (const C step = ShopHandlers::StepOrder(store, account, product->id, false, unused); step != C::OK) {
        return Code(step);
    }
    const std::uint64_t seq = kFirstPurchaseNumber + account.modes.purchaseNumbers.size();
    if (const C opened =
            StoreReceipts::OpenTransaction(store, account, *request.purchase, seq, product->id, *cash);
        opened != C::OK) {
        return Code(opened);
    }
    PurchaseNumber& number = account.modes.purchaseNumbers.emplace_back();
    number.seq = seq;
    number.productId = product->id;
    number.market = static_cast<std::int32_t>(request.purchase->market);
    WebPacket::ShopRequestPurchaseIDRecords::Response reply;
    reply.purchase_seq = number.seq;
    reply.market_productid = cash->market_productid;
    return Answer(reply);
}

// A store receipt is taken only as a real server takes it: signed by the store, for a purchase number this
// server issued to this account for that product on that market and not spent, an order not taken before.
// The number found is given back.
C CheckReceipt(AccountStore& store, Account& account, const NetPurchaseInfo& receipt,
               PurchaseNumber*& number) {
    if (const C proof = StoreReceipts::CheckStoreProof(store, receipt); proof != C::OK) {
        return proof;
    }
    const auto& orders = account.modes.storeOrders;
    if (!receipt.receipt_key.empty() &&
        std::find(orders.begin(), orders.end(), receipt.receipt_key) != orders.end()) {
        return C::ERROR_SHOP_OVERLAP_RECEIPT;
    }
    auto& numbers = account.modes.purchaseNumbers;
    const auto found = std::find_if(numbers.begin(), numbers.end(), [&](const PurchaseNumber& issued) {
        return issued.seq == receipt.purchase_seq;
    });
    if (found == numbers.end()) {
        return C::ERROR_SHOP_CHECK_PAYLOAD_STEP1;
    }
    if (found->spent) {
        return C::ERROR_SHOP_CONSUME_PRODUCT;
    }
    const ShopRules::CashProduct* cash = store.Shop().FindCash(found->productId);
    if (!cash || (receipt.market != MarketType::Steam && cash->market_productid != receipt.store_prod_id) ||
        found->market != static_cast<std::int32_t>(receipt.market)) {
        return C::ERROR_SHOP_CHECK_PAYLOAD_STEP2;
    }
    number = &*found;
    return C::OK;
}

// A store purchase, granted from its checked receipt: the product's rewards, its count and, for a package
// of the step event, the step.
std::string StorePurchase(AccountStore& store, Account& account, const NetPurchaseInfo& receipt) {
    PurchaseNumber* number = nullptr;
    if (const C code = CheckReceipt(store, account, receipt, number); code != C::OK) {
        return Code(code);
    }
    const ShopRules::Product* product = nullptr;
    const ShopRules::CashProduct* cash = nullptr;
    if (const C code = ShopHandlers::JudgeStoreProduct(store, account, number->productId, product, cash);
        code != C::OK) {
        return Code(code);
    }
    WebPacket::ShopPurchaseRecords::Response reply;
    if (const C step = ShopHandlers::StepOrder(store, account, product->id, false, reply.eventInfo);
        step != C::OK) {
        return Code(step);
    }
    // The store takes the money only once nothing is left to refuse.
    if (const C settled = StoreReceipts::Settle(store, receipt); settled != C::OK) {
        return Code(settled);
    }
    ShopHandlers::StepOrder(store, account, product->id, true, reply.eventInfo);
    number->spent = true;
    account.modes.storeOrders.push_back(receipt.receipt_key);
    reply.productInfo = ShopHandlers::GrantStoreProduct(store, account, *product, reply.packages,
                                                        reply.eventInfo, &reply.attendanceInfo);
    reply.product_id = product->id;
    reply.cash_price = cash->price;
    reply.cash_price_kr = cash->price_kr;
    ShopHandlers::FillBalances(account, reply);
    return Answer(reply);
}

// The catalogue: every listed product of the table in its order, with the account's purchases of the
// current limit period, and the store products with their prices and sale rules.
std::string ShopProductInfo(AccountStore& store, Account& account, const std::string&) {
    RenewPeriods(store, account);
    WebPacket::ShopProductInfoRecords::Response reply;
    const ShopRules& shop = store.Shop();
    std::vector<std::uint32_t> order = shop.tableOrder;
    if (order.empty()) {
        for (const auto& [id, product] : shop.products) {
            order.push_back(id);
        }
    }
    for (std::uint32_t id : order) {
        const ShopRules::Product& product = shop.products.at(id);
        const NetShopInfo* held = Bought(account, id);
        if (!held && !product.listed && !product.selling) {
            continue;
        }
        NetShopInfo& record = reply.shopInfo.emplace_back(held ? *held : NetShopInfo{});
        record.ProductId = id;
        record.Type = product.type;
    }
    // A product bought once and no longer in the table keeps its record.
    for (const NetShopInfo& held : account.modes.shopProducts) {
        if (!shop.Find(held.ProductId)) {
            reply.shopInfo.push_back(held);
        }
    }
    reply.mileage = account.userInfo.mileage;
    for (const auto& [id, cash] : shop.cashProducts) {
        NetCashProductInfo& record = reply.cash_product_list.emplace_back();
        record.shop_index = id;
        record.price = cash.price;
        record.price_kr = cash.price_kr;
        record.use_yn = "Y";
        record.sell_restrict = cash.sell_restrict;
        record.sell_restrict_cnt = cash.sell_restrict_cnt;
        record.product_type = cash.product_type;
        record.start_date = cash.start_date;
        record.end_date =
            cash.end_date == eng::DateTime::MinValue() ? eng::DateTime::MaxValue() : cash.end_date;
        record.show_start_date = cash.show_start_date;
        record.show_end_date =
            cash.show_end_date == eng::DateTime::MinValue() ? record.end_date : cash.show_end_date;
        if (cash.mark != 0) {
            reply.cash_product_mark_list.push_back(NetCashProductMarkInfo{id, cash.mark});
        }
    }
    return Answer(reply);
}

std::string ShopPurchase(AccountStore& store, Account& account, const std::string& json) {
    RenewPeriods(store, account);
    const auto request = handler::Read<WebPacket::ShopPurchaseRecords::Request>(json);
    if (request.purchase) {
        return StorePurchase(store, account, *request.purchase);
    }
    const ShopRules::Product* product = store.Shop().Find(request.product_id);
    WebPacket::ShopPurchaseRecords::Response reply;
    if (product && product->IsCostume()) {
        CostumeSale sale;
        if (const C code = JudgeCostumes(store, account, *product, sale); code != C::OK) {
            return Code(code);
        }
        reply.productInfo = SellCostumes(store, account, *product, sale, reply.packages);
    } else if (const std::uint32_t mileage = MileageCostOf(request.product_id); mileage > 0) {
        if (const C code = JudgeMileage(account, product, mileage); code != C::OK) {
            return Code(code);
        }
        account.userInfo.mileage -= mileage;
        RewardGrants::Grant(store, account, product->rewards, NRewardWay::Shop, reply.packages);
        reply.productInfo = CountPurchase(store, account, product->id);
    } else {
        std::uint32_t price = 0;
        const C code = Judge(store, account, request.product_id, request.Discount, product, price);
        if (code != C::OK) {
            return Code(code);
        }
        if (product->IsExclusiveLottery()) {
            return Code(C::ERROR_SHOP_SHOP_XML_DATA);
        }
        if (const C running = PackageHandlers::JudgePurchase(store, account, *product); running != C::OK) {
            return Code(running);
        }
        reply.productInfo = Sell(store, account, *product, price, request.Discount, reply.packages,
                                 &reply.eventInfo, &reply.attendanceInfo);
    }
    reply.product_id = product->id;
    ShopHandlers::FillBalances(account, reply);
    return Answer(reply);
}
std::string ExclusiveItemLottery(AccountStore& store, Account& account, const std::string& json) {
    RenewPeriods(store, account);
    const auto request = handler::Read<WebPacket::ExclusiveItemLotteryRecords::Request>(json);
    const ShopRules::Product* product = nullptr;
    std::uint32_t price = 0;
    const C code = Judge(store, account, request.product_id, request.Discount, product, price);
    if (code != C::OK) {
        return Code(code);
    }
    if (!product->IsExclusiveLottery() || product->wealth != WealthType::Ruby) {
        return Code(C::ERROR_SHOP_SHOP_XML_DATA);
    }
    WebPacket::ExclusiveItemLotteryRecords::Response reply;
    reply.productInfo =
        Sell(store, account, *product, price, request.Discount, reply.packages, &reply.eventInfo);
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
    RewardGrants::Grant(store, account, store.Shop().birthdayRewards, NRewardWay::None, *reply.packages);
    return Answer(reply);
}

}  // namespace

const std::map<std::string, ShopHandlers::Handler>& ShopHandlers::Table() {
    static const std::map<std::string, Handler> table = {
        {"ShopProductInfo", ShopProductInfo},
        {"ShopPurchase", ShopPurchase},
        {"ShopRequestPurchaseID", ShopRequestPurchaseID},
        {"ExclusiveItemLottery", ExclusiveItemLottery},
        {"BirthdayReward", BirthdayReward},
    };
    return table;
}

std::optional<std::string> ShopHandlers::Answer(AccountStore& store, const std::string& packet,
                                                const std::string& requestJson) {
    return AchievementHandlers::WithChanges(store, requestJson,
                                            handler::AnswerSignedIn(Table(), store, packet, requestJson));
}

WebResultCode ShopHandlers::JudgeStoreProduct(const AccountStore& store, const AccountStore::Account& account,
                                              std::uint32_t productId, const ShopRules::Product*& product,
                                              const ShopRules::CashProduct*& cash) {
    product = store.Shop().Find(productId);
    cash = store.Shop().FindCash(productId);
    // A daily package may pay nothing at once: its board pays by the day.
    if (!product || !cash || (product->rewards.empty() && !PackageHandlers::BoardOf(store, *product))) {
        return C::ERROR_SHOP_SHOP_XML_DATA;
    }
    if (!product->selling || !product->cash) {
        return C::ERROR_SHOP_NOT_PURCHASE;
    }
    const NetShopInfo* held = Bought(account, productId);
    if (product->maxBuy > 0 && held && held->BuyCount >= product->maxBuy) {
        return C::ERROR_SHOP_BUY_CNT;
    }
    if (cash->sell_restrict != 0 && held && held->BuyCount >= cash->sell_restrict_cnt) {
        return C::ERROR_SHOP_BUY_CNT;
    }
    return PackageHandlers::JudgePurchase(store, account, *product);
}

WebResultCode ShopHandlers::StepOrder(AccountStore& store, AccountStore::Account& account,
                                      std::uint32_t productId, bool apply,
                                      std::vector<NetEventInfo>& answered) {
    const EventRules* events = store.Events();
    if (!events) {
        return C::OK;
    }
    const ShopRules& shop = store.Shop();
    return events->StepPurchase(
        account, productId, [&shop](std::uint32_t id) { return shop.ChainOf(id); }, store.ServerNow(), apply,
        answered);
}

NetShopInfo ShopHandlers::GrantStoreProduct(AccountStore& store, AccountStore::Account& account,
                                            const ShopRules::Product& product,
                                            std::vector<NetRewardData>& granted,
                                            std::vector<NetEventInfo>& events,
                                            std::optional<NetAttendenceInfo>* attendance) {
    const std::uint32_t rubyBefore = account.userInfo.ruby;
    RewardGrants::Grant(store, account, product.rewards, NRewardWay::Shop, granted);
    std::optional<NetAttendenceInfo> opened = PackageHandlers::OpenAttendance(store, account, product);
    if (attendance) {
        *attendance = std::move(opened);
    }
    const std::int64_t rubies = account.userInfo.ruby > rubyBefore ? account.userInfo.ruby - rubyBefore : 0;
    account.modes.paidRuby += static_cast<std::uint32_t>(rubies);
    // What the player paid and the rubies it bought count toward the running spending events.
    const ShopRules::CashProduct* cash = store.Shop().FindCash(product.id);
    if (const EventRules* rules = store.Events()) {
        const eng::DateTime now = store.ServerNow();
        for (std::optional<NetEventInfo> record :
             {cash ? rules->NoteStoreSpending(account, cash->price, now) : std::nullopt,
              rules->NoteRubyCharge(account, rubies, now)}) {
            if (record) {
                events.push_back(std::move(*record));
            }
        }
    }
    return CountPurchase(store, account, product.id);
}

}  // namespace testing_gameserver
