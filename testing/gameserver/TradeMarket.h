#pragma once

#include "client/wire/NetItemInfo.h"
#include "engine/text/DateTime.h"
#include "testing/gameserver/AccountStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

// The stand-in's trade market: one market over the stored accounts, answered on the trade server's own
// address. A listing holds its item away from the seller's inventory; the fee (250 gold a grade) is taken
// when it is listed, the buyer's gold when it is bought, and the seller collects the price less the tax of
// its duration (3, 5 or 7 % for 1, 3 or 7 days). A refused request gets its result code and changes
// nothing. The listings are the store's shared state (`SharedModeState::market`), so they are saved with
// the accounts and found again by the next run.
class TradeMarket {
public:
    using Listing = MarketListing;

    static constexpr int kMaxListings = 10;
    static constexpr std::uint32_t kFeePerGrade = 250;
    // The first product number the market gives.
    static constexpr std::uint64_t kFirstProductSeq = 5'000'000'001ULL;

    // The plain answer to a trade packet, or none when the packet is no trade family.
    std::optional<std::string> Answer(AccountStore& store, const std::string& packet, const std::string& json,
                                      eng::DateTime now);
    static const std::vector<Listing>& Listings(const AccountStore& store) {
        return store.Shared().market.listings;
    }
    // One of the eight trade families (the game server refuses them: they belong to the trade server).
    static bool IsTradePacket(const std::string& packet);
    static const std::vector<std::string>& Packets();
    // The tax of a sale at that price for that many days.
    static std::uint32_t TaxOf(std::uint32_t price, std::int32_t days);
};

}  // namespace testing_gameserver
