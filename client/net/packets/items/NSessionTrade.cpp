// The trade market's request families: posted to the trade server with the game server's envelope, queue
// and result-code handling; their replies write the trade store, the gold and the item inventory and then
// tell the trade screens (NItemTradeReplyHooks).
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/items/NItemTradeInven.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/packets/items/NItemTradeReplyHooks.h"
#include "client/net/packets/items/NSessionItemScreens.h"
#include "client/net/packets/items/WebPacketTradeProductBuy.h"
#include "client/net/packets/items/WebPacketTradeProductCancle.h"
#include "client/net/packets/items/WebPacketTradeProductGetExpireProduct.h"
#include "client/net/packets/items/WebPacketTradeProductList.h"
#include "client/net/packets/items/WebPacketTradeProductMyList.h"
#include "client/net/packets/items/WebPacketTradeProductProfit.h"
#include "client/net/packets/items/WebPacketTradeProductRegister.h"
#include "client/net/packets/items/WebPacketTradeProductSearch.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/core/Log.h"
#include "engine/math/Saturate.h"

#include <memory>
#include <optional>

namespace {

// Takes a message key and passes it on as it is; callers must not localize it first.
void TradeNotify(std::string_view key) {
    NOkMessageBox::OpenNotice(key);
}

// A listing seq the trade server can read, or nothing (logged) for a text that is no plain number.
std::optional<std::uint64_t> TradeProductSeq(std::string_view family, std::string_view seq) {
    // The numeric form is what the requests carry. Callers must stop on an empty result, since
    // there is then no seq to send.
    std::optional<std::uint64_t> number = NItemInven::ParseGuid(seq);
    if (!number) {
        eng::Log::Warning("{}:: not a listing seq: {}", family, seq);
    }
    return number;
}

// A list or search reply: a first page replaces the cache, a later one appends; bad records are left out.
void TakeMarketPage(std::int32_t min, std::int64_t count, const std::vector<NetTradeProductInfo>& list) {
    NItemTradeInven& trade = NItemTradeInven::Instance();
    // With pages asked for at min 0 and then min 20, the first clears the cache and the second
    // adds to it. Later pages therefore rely on the first one having been taken before them.
    if (min == 0) {
        trade.ClearItemTradeProductMap();
    }
    // This is the count the server states, not the number of records kept: a count of 45 stays 45
    // even if this page holds 20 records and one is skipped.
    trade.SetProductCount(count);
    for (const NetTradeProductInfo& record : list) {
        if (!NItemTradeInven::IsValidProduct(record)) {
            eng::Log::Warning("TradeProductList:: a bad listing is skipped: seq '{}', item {}",
                              record.ProductSeq, record.ItemInfo.item_index);
            continue;
        }
        // Each record is copied into an object of its own, because the list belongs to the packet
        // while the store shares ownership of its entries.
        trade.AddItemTradeProductInfo(std::make_shared<NetTradeProductInfo>(record));
    }
    // Runs for an empty page too, so the screens also learn that a search found nothing.
    NItemTradeReplyHooks::OnTradeProductListChanged.Run();
}

// The listing's item is the player's again (cancel and reclaim).
void ReturnListedItem(std::string_view productSeq) {
    NItemTradeInven& trade = NItemTradeInven::Instance();
    // A listing that is not in the own list changes neither the store nor the inventory, but the
    // hook and the notice below still run.
    if (NItemTradeInven::ProductPtr listing = trade.FindMyItemTradeInfo(productSeq)) {
        NItemInven& items = NItemInven::Instance();
        if (listing->ItemInfo.item_index != 0) {
            // The listing's wire record is turned into a fresh inventory item; the instance
            // removed at registration is not reused.
            items.AddItemInst(std::make_shared<NItemInstance>(
                std::make_shared<NItemInfo>(NItemInfo::ConverToNItemInfo(listing->ItemInfo))));
        } else {
            // A listing made here for an item this client no longer held has no record to return: an empty
            // one would be held as an item of no row. The item list says what came back.
            items.Dirty = true;
        }
        // The listing leaves the store after its item record has been read, and the count hook
        // follows once both the inventory and the own list are up to date.
        trade.RemoveMyItemTradeInfo(listing);
        NItemReplyHooks::OnItemInvenCountChanged.Run();
    }
    NItemTradeReplyHooks::OnMyTradeListChanged.Run();
    TradeNotify("Message_ItemTrade_0008");
}

}  // namespace

// Asks for one page of the market by category and grade. The dirty flag serves as a guard around
// the request: lowered before sending and raised again by both callbacks.
eng::Task NSession::Process_TradeProductList(NItemTradeCategory itemTradeCategory, NItemGrade itemGrade,
                                             NTradeFilterType filterType,
                                             NTradeFilterOrderType filterOrderType, int min, int max) {
    auto packet = std::make_shared<WebPacket::TradeProductList>();
    auto& request = packet->SendPacket();
    request.itemTradeCategory = itemTradeCategory;
    request.itemGrade = itemGrade;
    request.tradeFilterType = filterType;
    request.tradeFilterOrderType = filterOrderType;
    request.min = min;
    request.max = max;
    // Must come before Send: lowered afterwards, it could undo a callback that had already raised
    // it and leave the guard shut.
    NItemTradeInven::Instance().SetTradeProductDirtyFlag(false);
    packet->Send(
        [packet] {
            // Raised before the page is taken, so a listener of the list hook that asks for
            // another page finds the guard open.
            NItemTradeInven::Instance().SetTradeProductDirtyFlag(true);
            TakeMarketPage(packet->SendPacket().min, packet->RecvPacket().count,
                           packet->RecvPacket().productList);
        },
        // Only an answer would open the guard again: a failure must too, or the market stays shut.
        [] { NItemTradeInven::Instance().SetTradeProductDirtyFlag(true); });
    co_await eng::NextFrame();
}

// Looks the market up by item index. It fills the same cache as Process_TradeProductList, so a
// search from min 0 replaces the listed pages. It does not touch the dirty flag and gives Send no
// failure callback.
eng::Task NSession::Process_TradeProductSearch(std::uint32_t itemIndex, NTradeFilterType TradeFilterType,
                                               NTradeFilterOrderType TradeFilterOrderType, int min, int max) {
    auto packet = std::make_shared<WebPacket::TradeProductSearch>();
    auto& request = packet->SendPacket();
    request.ItemIndex = itemIndex;
    request.TradeFilterType = TradeFilterType;
    request.tradeFilterOrderType = TradeFilterOrderType;
    request.min = min;
    request.max = max;
    packet->Send([packet] {
        TakeMarketPage(packet->SendPacket().min, packet->RecvPacket().count,
                       packet->RecvPacket().productList);
    });
    co_await eng::NextFrame();
}

// Reads the player's own listings in one go, without pages. The flag is lowered before sending and
// raised again on failure; after a good answer it stays down, as the list has just been read.
eng::Task NSession::Process_TradeProductMyList() {
    auto packet = std::make_shared<WebPacket::TradeProductMyList>();
    NItemTradeInven::Instance().SetMyTradeDirtyFlag(false);
    packet->Send(
        [packet] {
            NItemTradeInven& trade = NItemTradeInven::Instance();
            // The answer replaces the whole own list, including the entries that
            // Process_TradeProductRegister built locally, which thereby get the server's data.
            trade.ClearMyTrade();
            for (const NetTradeProductInfo& record : packet->RecvPacket().productList) {
                if (!NItemTradeInven::IsValidProduct(record)) {
                    eng::Log::Warning("TradeProductMyList:: a bad listing is skipped: seq '{}', item {}",
                                      record.ProductSeq, record.ItemInfo.item_index);
                    continue;
                }
                trade.AddMyItemTradeInfo(std::make_shared<NetTradeProductInfo>(record));
            }
            NItemTradeReplyHooks::OnMyTradeListChanged.Run();
        },
        [] { NItemTradeInven::Instance().SetMyTradeDirtyFlag(true); });
    co_await eng::NextFrame();
}

// Puts an item up for sale. A guid that can't be parsed or a price outside 1 to PRODUCT_PRICE_MAX
// ends the task before a packet is made. The reply's callback then moves the item from the
// inventory to the own list.
eng::Task NSession::Process_TradeProductRegister(std::string itemGuid, int itemPrice,
                                                 NTradeDayType tradeDay) {
    const std::optional<std::uint64_t> seq = NItemInven::ParseGuid(itemGuid);
    if (!seq) {
        eng::Log::Warning("Process_TradeProductRegister:: not an item guid: " + itemGuid);
        co_return;
    }
    // The test for less than 1 has to come first: -1 cast to unsigned would be 4294967295. With it
    // in front, the cast sees positive values alone.
    if (itemPrice < 1 || static_cast<std::uint32_t>(itemPrice) > NConstantsCS::Trade::PRODUCT_PRICE_MAX) {
        eng::Log::Warning("Process_TradeProductRegister:: price out of range: {}", itemPrice);
        co_return;
    }
    auto packet = std::make_shared<WebPacket::TradeProductRegister>();
    auto& request = packet->SendPacket();
    request.item_seq = *seq;
    request.product_price = itemPrice;
    request.sales_day = tradeDay;
    packet->Send([packet] {
        const auto& sent = packet->SendPacket();
        const auto& reply = packet->RecvPacket();
        NSessionItemScreens::SetGold(reply.after_gold);
        // The listing is put together from the request and the reply, so that the own list can
        // show it without being read again.
        auto listing = std::make_shared<NetTradeProductInfo>();
        listing->ProductSeq = std::to_string(reply.product_seq);
        // The earlier range check makes this cast lossless.
        listing->ProductPrice = static_cast<std::uint32_t>(sent.product_price);
        listing->SalesCompleted = 0;
        // The server's own expiry comes with the next own list; another duration keeps the default date.
        switch (sent.sales_day) {
            case NTradeDayType::Day_1:
            case NTradeDayType::Day_3:
            case NTradeDayType::Day_7:
                // The enumerator's numeric value is used as the number of days, so these three
                // values must stay equal to the days they name.
                listing->ExpireDate = NSession::ServerNow().AddDays(static_cast<double>(sent.sales_day));
                break;
        }
        NItemInven& items = NItemInven::Instance();
        // The item's record has to be copied into the listing before the item is removed. If the
        // item is no longer held, the listing keeps its default ItemInfo, the case that
        // ReturnListedItem handles through item_index 0.
        if (NItemInven::ItemPtr item = items.FindItemInst(sent.item_seq)) {
            if (const std::shared_ptr<NItemInfo>& info = item->BaseInfoRecord()) {
                listing->ItemInfo = info->ToNetItemInfo();
                // One trade is used up; an item without trades left stays at 0 instead of wrapping to 255.
                if (listing->ItemInfo.tradableCount > 0) {
                    // The listing carries the lowered count, so an item with 3 trades is listed
                    // with 2, and a cancel gives it back with 2.
                    --listing->ItemInfo.tradableCount;
                }
            }
            items.RemoveItem(item);
            NItemReplyHooks::OnItemRemoved.Run(item);
        }
        // The pointer is moved, so listing is empty after this line. The hooks follow once gold,
        // inventory and own list all agree.
        NItemTradeInven::Instance().AddMyItemTradeInfo(std::move(listing));
        NItemReplyHooks::OnItemInvenCountChanged.Run();
        NSessionHooks::OnWalletChanged.Run();
        NItemTradeReplyHooks::OnTradeRegistered.Run();
        NItemTradeReplyHooks::OnMyTradeListChanged.Run();
        TradeNotify("Message_ItemTrade_0003");
    });
    co_await eng::NextFrame();
}

eng::Task NSession::Process_TradeProductCancle(std::string ProductSeq) {
    const std::optional<std::uint64_t> seq = TradeProductSeq("Process_TradeProductCancle", ProductSeq);
    if (!seq) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::TradeProductCancle>();
    packet->SendPacket().product_seq = *seq;
    // The request carries the number, but the own list is searched by text, so the callback keeps
    // the original string.
    packet->Send([ProductSeq] { ReturnListedItem(ProductSeq); });
    co_await eng::NextFrame();
}

// Takes back an expired listing. It differs from a cancel in the packet sent; the local work on
// the answer is the same ReturnListedItem.
eng::Task NSession::Process_TradeProductGetExpireProduct(std::string ProductSeq) {
    const std::optional<std::uint64_t> seq =
        TradeProductSeq("Process_TradeProductGetExpireProduct", ProductSeq);
    if (!seq) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::TradeProductGetExpireProduct>();
    packet->SendPacket().product_seq = *seq;
    packet->Send([ProductSeq] { ReturnListedItem(ProductSeq); });
    co_await eng::NextFrame();
}

eng::Task NSession::Process_TradeProductBuy(std::string ProductSeq) {
    const std::optional<std::uint64_t> seq = TradeProductSeq("Process_TradeProductBuy", ProductSeq);
    if (!seq) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::TradeProductBuy>();
    packet->SendPacket().product_seq = *seq;
    packet->Send([packet, ProductSeq] {
        NSessionItemScreens::SetGold(packet->RecvPacket().after_gold);
        // This removes the entry from the market list; the player's own listings are a separate
        // list and stay untouched.
        NItemTradeInven::Instance().RemoveItemTradeProductInfo(ProductSeq);
        // The answer does not name the bought item: the inventory must be read again to show it.
        NItemInven::Instance().Dirty = true;
        // The hook runs after Dirty is set, so a listener that checks the flag sees that a new
        // read is due.
        NItemReplyHooks::OnItemInvenChanged.Run();
        NSessionHooks::OnWalletChanged.Run();
        NItemTradeReplyHooks::OnTradeProductListChanged.Run();
        TradeNotify("Message_ItemTrade_0001");
    });
    co_await eng::NextFrame();
}

eng::Task NSession::Process_TradeProductProfit(std::string ProductSeq) {
    const std::optional<std::uint64_t> seq = TradeProductSeq("Process_TradeProductProfit", ProductSeq);
    if (!seq) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::TradeProductProfit>();
    packet->SendPacket().product_seq = *seq;
    packet->Send([packet, ProductSeq] {
        const auto& reply = packet->RecvPacket();
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        // The old balance must be read before SetGold, because the profit hook reports both the
        // old and the new one. Without a user it counts as 0.
        const std::int64_t oldGold = user ? user->Gold() : 0;
        // The reply holds the gold received, not a balance, so the new total is worked out here.
        // The saturating sum stops at the limit of 64 bits instead of wrapping to a negative
        // balance.
        const std::int64_t newGold = eng::SaturatingAdd(oldGold, reply.getGold);
        NSessionItemScreens::SetGold(newGold);
        NItemTradeInven::Instance().RemoveMyItemTradeInfo(ProductSeq);
        NSessionHooks::OnWalletChanged.Run();
        NItemTradeReplyHooks::OnMyTradeListChanged.Run();
        // The sale price is the gold received and the tax, held within the dialog's 32 bits.
        const auto tradeGold =
            eng::SaturateCast<std::uint32_t>(static_cast<std::int64_t>(reply.getGold) + reply.tax);
        // For getGold 950, tax 50 and an old balance of 2000, the hook gets 2000, 2950, 1000, 50
        // and 950. It runs last, with the gold set and the listing gone.
        NItemTradeReplyHooks::OnTradeProfitReceived.Run(oldGold, newGold, tradeGold, reply.tax,
                                                        reply.getGold);
    });
    co_await eng::NextFrame();
}
