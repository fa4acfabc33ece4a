/*
 * Declares a call that sells a list of items in one request and reads back one gold amount for the
 * whole list.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Whole items sold ("ItemListSell").
struct ItemListSellRecords {
    struct Request : RequestPacketHeader {
        // Keys only, with no counts; ItemSell is the call for part of a stack.
        std::vector<std::uint64_t> item_sell_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(item_sell_list))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t after_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(after_gold))
    };
};

class ItemListSell : public NetProxy<ItemListSellRecords::Request, ItemListSellRecords::Response> {
public:
    ItemListSell() : NetProxy("ItemListSell") {}
};

}  // namespace WebPacket
