/*
 * Holds two lookups on another player: the first fetches the whole card list, and the second takes
 * one card's number and fetches its items and skills. Both name the player by the same friend_seq
 * text.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetCardSkillInfo.h"
#include "client/wire/NetItemInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace WebPacket {

// The visited player's whole hero collection ("FriendCardInvenInfo").
struct FriendCardInvenInfoRecords {
    struct Request : RequestPacketHeader {
        // Text rather than a number, unlike card_seq below, so a numeric user number has to be
        // converted first.
        std::string friend_seq;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(friend_seq))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetCardInfo> card_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(card_list))
    };
};

class FriendCardInvenInfo
    : public NetProxy<FriendCardInvenInfoRecords::Request, FriendCardInvenInfoRecords::Response> {
public:
    FriendCardInvenInfo() : NetProxy("FriendCardInvenInfo") {}
};

// One visited hero's equipment and skills ("FriendCardDetailInfo").
struct FriendCardDetailInfoRecords {
    struct Request : RequestPacketHeader {
        std::string friend_seq;
        // Names one card of the player in friend_seq; at its default of 0 the request names no
        // chosen card.
        std::uint64_t card_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(friend_seq), ENG_FIELD(card_seq))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetItemInfo> items;
        std::vector<NetCardSkillInfo> skills;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(items), ENG_FIELD(skills))
    };
};

class FriendCardDetailInfo
    : public NetProxy<FriendCardDetailInfoRecords::Request, FriendCardDetailInfoRecords::Response> {
public:
    FriendCardDetailInfo() : NetProxy("FriendCardDetailInfo") {}
};

}  // namespace WebPacket
