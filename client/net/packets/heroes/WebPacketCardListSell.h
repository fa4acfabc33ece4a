/*
 * Sells any number of heroes in one message: the request carries their 64-bit numbers as a list,
 * the reply a single gold figure.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The heroes sold for gold ("CardListSell").
struct CardListSellRecords {
    struct Request : RequestPacketHeader {
        // Starts empty, and nothing in this record refuses an empty list, so the caller has to
        // fill it first.
        std::vector<std::uint64_t> card_sell_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_sell_list))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t total_gold;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(total_gold))
    };
};

class CardListSell : public NetProxy<CardListSellRecords::Request, CardListSellRecords::Response> {
public:
    CardListSell() : NetProxy("CardListSell") {}
};

}  // namespace WebPacket
