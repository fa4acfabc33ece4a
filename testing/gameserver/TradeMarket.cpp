// The trade market's eight families, answered from the market and the accounts it trades between.
#include "testing/gameserver/TradeMarket.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NItemType.h"
#include "client/net/packets/items/WebPacketTradeProductBuy.h"
#include "client/net/packets/items/WebPacketTradeProductCancle.h"
#include "client/net/packets/items/WebPacketTradeProductGetExpireProduct.h"
#include "client/net/packets/items/WebPacketTradeProductList.h"
#include "client/net/packets/items/WebPacketTradeProductMyList.h"
#include "client/net/packets/items/WebPacketTradeProductProfit.h"
#include "client/net/packets/items/WebPacketTradeProductRegister.h"
#include "client/net/packets/items/WebPacketTradeProductSearch.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>

namespace testing_gameserver {
namespace {

using Account = AccountStore::Account;
using C = WebResultCode;
using Listing = TradeMarket::Listing;
using handler::Answer;
using handler::Code;
using handler::Read;

// Maps an item's kind to the category a market list can be filtered by. An index without a kind
// row is treated as type None, so it lands in Etc together with every type the switch does not
// name.
NItemTradeCategory CategoryOf(const AccountStore& store, std::uint32_t itemIndex) {
    const ItemKinds::Kind* kind = store.Kinds().Find(itemIndex);
    switch (kind ? kind->type : NItemType::None) {
        case NItemType::Weapon:
            return NItemTradeCategory::Weapons;
        case NItemType::Armor:
        case NItemType::Gloves:
        case NItemType::Shose:
            return NItemTradeCategory::Armors;
        case NItemType::Ring:
        case NItemType::Necklace:
            return NItemTradeCategory::Accessory;
        default:
            return NItemTradeCategory::Etc;
    }
}

// Builds the client's view of one listing, shared by all three list replies. TradeProductList and
// TradeProductSearch pass only listings on sale, so SalesCompleted can be 1 only in
// TradeProductMyList, where the seller sees what is waiting to be collected.
NetTradeProductInfo Record(const Listing& listing) {
    NetTradeProductInfo info;
    info.ProductSeq = std::to_string(listing.productSeq);
    info.ProductPrice = listing.price;
    info.ItemInfo = listing.item;
    info.SalesCompleted = listing.sold ? 1 : 0;
    info.ExpireDate = listing.expire;
    return info;
}

// Listings on sale that the query names, in its order (the seq breaks ties), and the page [min, max].
template <class Reply>
std::string MarketPage(std::vector<const Listing*> shown, NTradeFilterType key, NTradeFilterOrderType order,
                       std::int32_t min, std::int32_t max) {
    const bool descending = order == NTradeFilterOrderType::DESC;
    // Any key other than ExpireDate sorts by price. The direction flips only unequal keys; equal
    // ones fall through to the seq, which ascends even under DESC, so the order is total and pages
    // do not shuffle between requests.
    std::sort(shown.begin(), shown.end(), [&](const Listing* a, const Listing* b) {
        if (key == NTradeFilterType::ExpireDate ? a->expire != b->expire : a->price != b->price) {
            const bool less =
                key == NTradeFilterType::ExpireDate ? a->expire < b->expire : a->price < b->price;
            return descending ? !less : less;
        }
        return a->productSeq < b->productSeq;
    });
    Reply reply;
    // The count is of all matches, not of the page, so the client can tell how many there are
    // beyond it.
    reply.count = static_cast<std::int64_t>(shown.size());
    // Both ends are inclusive: min 0 and max 9 give ten records. A negative min or a max below min
    // gives an empty page with the count still filled in, and the check also keeps a negative
    // number out of the casts to size_t.
    if (min >= 0 && max >= min) {
        for (std::size_t i = static_cast<std::size_t>(min);
             i < shown.size() && i <= static_cast<std::size_t>(max); ++i) {
            reply.productList.push_back(Record(*shown[i]));
        }
    }
    return Answer(reply);
}

// The expiry moment itself is already off sale. TradeProductGetExpireProduct accepts a listing
// from that same moment, so an unsold listing is either buyable or reclaimable as expired, never
// both.
bool OnSale(const Listing& listing, eng::DateTime now) {
    return !listing.sold && listing.expire > now;
}

// The seller's item is held again; a number taken meanwhile gives it a new one.
void ReturnItem(Account& seller, NetItemInfo item) {
    if (handler::FindItem(seller, item.item_seq)) {
        item.item_seq = RewardGrants::NextItemSeq(seller);
    }
    item.card_seq = 0;
    seller.modes.items.push_back(std::move(item));
}

}  // namespace

std::uint32_t TradeMarket::TaxOf(std::uint32_t price, std::int32_t days) {
    // The thresholds follow the three durations registration accepts. The product is taken in 64
    // bits so a high price cannot overflow, and the division rounds down: 1000 for 3 days is taxed
    // 50, 99 for 1 day gives 297 / 100 = 2, and 10 for 1 day gives 0.
    const std::uint64_t percent = days >= 7 ? 7 : days >= 3 ? 5 : 3;
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(price) * percent / 100);
}

const std::vector<std::string>& TradeMarket::Packets() {
    static const std::vector<std::string> packets = {
        "TradeProductList",   "TradeProductSearch", "TradeProductMyList", "TradeProductRegister",
        "TradeProductCancle", "TradeProductBuy",    "TradeProductProfit", "TradeProductGetExpireProduct"};
    return packets;
}

bool TradeMarket::IsTradePacket(const std::string& packet) {
    return std::find(Packets().begin(), Packets().end(), packet) != Packets().end();
}

std::optional<std::string> TradeMarket::Answer(AccountStore& store, const std::string& packet,
                                               const std::string& json, eng::DateTime now) {
    // An empty optional means "not a trade packet", which the caller can tell apart from a
    // refusal, since a refusal is an answer with a result code.
    if (!IsTradePacket(packet)) {
        return std::nullopt;
    }
    Account* account = store.FindByRequest(json);
    if (!account) {
        return Code(C::ERROR_SESSION_KEY_FAIL);
    }
    MarketState& market = store.Shared().market;
    // These are references into the store's shared state, so a push or erase below changes the
    // market itself. Pointers and iterators into the list hold only until such a change, which is
    // why the list replies are built before returning and erasing comes last in its branch.
    std::vector<Listing>& listings = market.listings;
    if (packet == "TradeProductList") {
        const auto request = Read<WebPacket::TradeProductListRecords::Request>(json);
        std::vector<const Listing*> shown;
        for (const Listing& listing : listings) {
            // A filter at its zero value (None, ItemGrade_None) lets every category or grade through.
            const bool category = request.itemTradeCategory == NItemTradeCategory::None ||
                                  CategoryOf(store, listing.item.item_index) == request.itemTradeCategory;
            const bool grade = request.itemGrade == NItemGrade::ItemGrade_None ||
                               store.Kinds().GradeOf(listing.item.item_index) ==
                                   static_cast<std::uint32_t>(request.itemGrade);
            if (OnSale(listing, now) && category && grade) {
                shown.push_back(&listing);
            }
        }
        return MarketPage<WebPacket::TradeProductListRecords::Response>(
            std::move(shown), request.tradeFilterType, request.tradeFilterOrderType, request.min,
            request.max);
    }
    if (packet == "TradeProductSearch") {
        const auto request = Read<WebPacket::TradeProductSearchRecords::Request>(json);
        std::vector<const Listing*> shown;
        for (const Listing& listing : listings) {
            // Matches one exact item index; unlike TradeProductList, there is no category or grade
            // filter here.
            if (OnSale(listing, now) && listing.item.item_index == request.ItemIndex) {
                shown.push_back(&listing);
            }
        }
        return MarketPage<WebPacket::TradeProductSearchRecords::Response>(
            std::move(shown), request.TradeFilterType, request.tradeFilterOrderType, request.min,
            request.max);
    }
    if (packet == "TradeProductMyList") {
        WebPacket::TradeProductMyListRecords::Response reply;
        for (const Listing& listing : listings) {
            // Sold and expired listings are shown too, because the seller still has to collect the
            // gold or take the item back.
            if (listing.sellerUserNo == account->userNo) {
                reply.productList.push_back(Record(listing));
            }
        }
        // Qualified because inside this member function the plain name Answer finds
        // TradeMarket::Answer and hides the handler's function.
        return handler::Answer(reply);
    }
    if (packet == "TradeProductRegister") {
        WebPacket::TradeProductRegisterRecords::Request request;
        if (!Read(json, request)) {
            return Code(C::ERROR_MARKET_REGISTER_RES_ITEM_INFO);
        }
        const auto days = static_cast<std::int32_t>(request.sales_day);
        // Only these three durations are accepted, so each listing made here has a tax rate of its
        // own in TaxOf.
        if (days != 1 && days != 3 && days != 7) {
            return Code(C::ERROR_MARKET_REGISTER_RES_ITEM_INFO);
        }
        // The lower bound is tested first, so zero and negative prices are refused before the cast
        // to unsigned, where a negative one would turn into a huge number.
        if (request.product_price < 1 ||
            static_cast<std::uint32_t>(request.product_price) > NConstantsCS::Trade::PRODUCT_PRICE_MAX) {
            return Code(C::ERROR_MARKET_REGISTER_PRODUCT_PRICE_MAX_GOLD);
        }
        // Every listing still stored counts, sold and expired ones included. A seller with ten
        // must collect, cancel or reclaim one before an eleventh is taken.
        const auto mine = std::count_if(listings.begin(), listings.end(), [account](const Listing& l) {
            return l.sellerUserNo == account->userNo;
        });
        if (mine >= kMaxListings) {
            return Code(C::ERROR_MARKET_REGISTER_MAX_PRODUCT_CNT);
        }
        NetItemInfo* item = handler::FindItem(*account, request.item_seq);
        // An item with a card_seq set or a lock on it cannot be listed; it gets the same code as
        // an item the account does not hold.
        if (!item || item->card_seq != 0 || item->is_lock != 0) {
            return Code(C::ERROR_MARKET_REGISTER_RES_ITEM_INFO);
        }
        if (const ItemKinds::Kind* kind = store.Kinds().Find(item->item_index); !kind || !kind->tradable) {
            return Code(C::ERROR_MARKET_REGISTER_TRADE_DISABLE);
        }
        if (item->tradableCount == 0) {
            return Code(C::ERROR_MARKET_REGISTER_TRADE_COUNT);
        }
        // The fee grows with the grade: grade 4 costs 4 × 250 = 1000 gold. It is not given back
        // later, as cancelling and reclaiming return only the item.
        const std::uint32_t fee = kFeePerGrade * store.Kinds().GradeOf(item->item_index);
        if (account->userInfo.gold < fee) {
            return Code(C::ERROR_MARKET_REGISTER_NOT_ENOUGH_GOLD);
        }
        account->userInfo.gold -= fee;
        Listing listing;
        // The last number given is kept apart from the listings, so erasing one does not free its
        // number for reuse. With nothing given yet the maximum picks kFirstProductSeq, 5000000001,
        // and the next listing gets 5000000002.
        listing.productSeq = std::max(market.lastProductSeq + 1, kFirstProductSeq);
        market.lastProductSeq = listing.productSeq;
        listing.sellerUserNo = account->userNo;
        listing.price = static_cast<std::uint32_t>(request.product_price);
        listing.days = days;
        // The item must be copied before the erase below, because the pointer leads into the very
        // vector that is erased from.
        listing.item = *item;
        // Listing uses up one trade, taken from the listed copy. The check above made sure the
        // count is not zero, so it cannot wrap. The lower count goes with the item to the buyer,
        // and also back to the seller if it is not sold.
        --listing.item.tradableCount;
        listing.expire = now.AddDays(days);
        std::erase_if(account->modes.items,
                      [&](const NetItemInfo& held) { return held.item_seq == request.item_seq; });
        listings.push_back(listing);
        WebPacket::TradeProductRegisterRecords::Response reply;
        reply.product_seq = listing.productSeq;
        reply.after_gold = account->userInfo.gold;
        return handler::Answer(reply);
    }
    // The rest name one listing.
    WebPacket::TradeProductBuyRecords::Request named;
    // TradeProductBuy, TradeProductProfit, TradeProductCancle and TradeProductGetExpireProduct are
    // all read with the buy request's record, since only product_seq is needed from them.
    Read(json, named);
    auto found = std::find_if(listings.begin(), listings.end(),
                              [&](const Listing& l) { return l.productSeq == named.product_seq; });
    if (packet == "TradeProductBuy") {
        // An unknown number, a sold listing, an expired one and the account's own all get the same
        // code.
        if (found == listings.end() || !OnSale(*found, now) || found->sellerUserNo == account->userNo) {
            return Code(C::ERROR_MARKET_BUY_NOT_EXISTS_REDIS_DATA);
        }
        if (account->userInfo.gold < found->price) {
            return Code(C::ERROR_NOT_ENOUGH_GOLD);
        }
        account->userInfo.gold -= found->price;
        NetItemInfo bought = found->item;
        // The item gets a number from the buyer's own sequence, since the one it carries was given
        // in the seller's inventory and may already be in use here.
        bought.item_seq = RewardGrants::NextItemSeq(*account);
        bought.card_seq = 0;
        account->modes.items.push_back(bought);
        store.ReportAchievement(*account, "Item_Get", bought.item_index, bought.item_count);
        // The listing stays in the market, marked as sold. The seller has received nothing yet:
        // the gold is paid, and the listing erased, when TradeProductProfit is asked for.
        found->sold = true;
        WebPacket::TradeProductBuyRecords::Response reply;
        reply.after_gold = account->userInfo.gold;
        return handler::Answer(reply);
    }
    // True only when the listing exists, so the tests below that check `!own` first never
    // dereference the end iterator.
    const bool own = found != listings.end() && found->sellerUserNo == account->userNo;
    if (packet == "TradeProductProfit") {
        if (!own || !found->sold) {
            return Code(C::ERROR_MARKET_PROFIT_NOT_SALES);
        }
        WebPacket::TradeProductProfitRecords::Response reply;
        reply.tax = TaxOf(found->price, found->days);
        // The seller receives the price less the tax: 1000 listed for 7 days is taxed 70 and pays
        // 930.
        reply.getGold = found->price - reply.tax;
        RewardGrants::AddWealth(account->userInfo.gold, NRewardReposit::GoldInven, reply.getGold);
        listings.erase(found);
        return handler::Answer(reply);
    }
    if (packet == "TradeProductCancle") {
        // The expiry is not looked at, so an unsold listing can be withdrawn before or after it
        // runs out. A sold one can only be closed by collecting its gold.
        if (!own || found->sold) {
            return Code(C::ERROR_MARKET_CANCLE_REDIS_DATA_USER_SEQ);
        }
    } else if (!own || found->sold || found->expire > now) {
        // Every other family has been answered by now, so this is TradeProductGetExpireProduct,
        // which needs an unsold listing of the account's own whose time has run out.
        return Code(C::ERROR_MARKET_EXPIRE_NOT_EXPIRE);
    }
    // The item goes back before the erase, which invalidates `found`.
    ReturnItem(*account, found->item);
    listings.erase(found);
    return Code(C::OK);
}

}  // namespace testing_gameserver
