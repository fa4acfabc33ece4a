#pragma once

#include "client/net/wire/NetItemInfo.h"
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
// nothing. The market lives in memory: it does not outlast the stand-in.
class TradeMarket {
public:
    struct Listing {
        std::uint64_t productSeq = 0;
        std::uint64_t sellerUserNo = 0;
        std::uint32_t price = 0;
        std::int32_t days = 1;
        NetItemInfo item;
        bool sold = false;
        eng::DateTime expire;
    };

    static constexpr int kMaxListings = 10;
    static constexpr std::uint32_t kFeePerGrade = 250;

    // The plain answer to a trade packet, or none when the packet is no trade family.
    std::optional<std::string> Answer(AccountStore& store, const std::string& packet, const std::string& json,
                                      eng::DateTime now);
    const std::vector<Listing>& Listings() const { return m_Listings; }
    // One of the eight trade families (the game server refuses them: they belong to the trade server).
    static bool IsTradePacket(const std::string& packet);
    static const std::vector<std::string>& Packets();
    // The tax of a sale at that price for that many days.
    static std::uint32_t TaxOf(std::uint32_t price, std::int32_t days);

private:
    std::vector<Listing> m_Listings;
    std::uint64_t m_NextProductSeq = 5'000'000'001ULL;
};

}  // namespace testing_gameserver
