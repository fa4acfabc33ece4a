/*
 * Holds the read-only side of the mercenary system: profits, the hire list, one hero in detail and
 * the ranking. Three of the requests are bare headers; FriendMercenaryInfo alone needs to be told
 * which hero to show. Its two numbers match the fields that MercenaryHire takes, so the same pair
 * can serve for viewing and for hiring.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetFriendMercenaryInfo.h"
#include "client/wire/NetMercenaryRankInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The lent hero's unsettled profits and hire counts ("MercenaryProfits").
struct MercenaryProfitsRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // These three counters also appear in the MercenaryInfo reply under the same names and
        // types. Reading them here is distinct from GetMercenaryProfits, which settles the
        // profits.
        std::uint32_t profits_gold = 0;
        std::uint32_t total_hired_cnt = 0;
        std::uint32_t hired_cnt = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(profits_gold), ENG_FIELD(total_hired_cnt),
                           ENG_FIELD(hired_cnt))
    };
};

class MercenaryProfits : public NetProxy<MercenaryProfitsRecords::Request, MercenaryProfitsRecords::Response> {
public:
    MercenaryProfits() : NetProxy("MercenaryProfits") {}
};

// The hire list: the most-hired lent heroes and the friends' lent heroes ("FriendMercenaryList").
struct FriendMercenaryListRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // Elements are of the type MercenaryRankInfo returns, so one routine can show both
        // rankings. The friends' list has its own element type.
        std::vector<NetMercenaryRankInfo> rankList;
        std::vector<NetFriendMercenaryInfo> friend_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(rankList), ENG_FIELD(friend_list))
    };
};

class FriendMercenaryList
    : public NetProxy<FriendMercenaryListRecords::Request, FriendMercenaryListRecords::Response> {
public:
    FriendMercenaryList() : NetProxy("FriendMercenaryList") {}
};

// One lent hero in full with its owner's price ("FriendMercenaryInfo"); a card index of 0 means none.
struct FriendMercenaryInfoRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t friend_seq = 0;
        std::uint64_t card_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(friend_seq), ENG_FIELD(card_seq))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t mercenary_price = 0;
        // A plain member, not an optional, so it exists even when there is no hero. That case
        // shows in the card's index being 0, which must be tested before the card is used.
        NetCardInfo netCardInfo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(mercenary_price), ENG_FIELD(netCardInfo))
    };
};

class FriendMercenaryInfo
    : public NetProxy<FriendMercenaryInfoRecords::Request, FriendMercenaryInfoRecords::Response> {
public:
    FriendMercenaryInfo() : NetProxy("FriendMercenaryInfo") {}
};

// The mercenary ranking ("MercenaryRankInfo").
struct MercenaryRankInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::vector<NetMercenaryRankInfo> rankList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(rankList))
    };
};

// This is the proxy; the rows it brings are NetMercenaryRankInfo, a different type with a similar
// name.
class MercenaryRankInfo : public NetProxy<MercenaryRankInfoRecords::Request, MercenaryRankInfoRecords::Response> {
public:
    MercenaryRankInfo() : NetProxy("MercenaryRankInfo") {}
};

}  // namespace WebPacket
