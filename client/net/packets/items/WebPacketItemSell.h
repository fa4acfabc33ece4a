/*
 * Declares a call that sells a list of NetUseMaterial entries and reads back one gold amount for
 * them all.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetUseMaterial.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Counted pieces of stacks sold ("ItemSell").
struct ItemSellRecords {
    struct Request : RequestPacketHeader {
        std::vector<NetUseMaterial> item_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(item_list))
    };
    struct Response : ResponsePacketHeader {
        // Signed here, while ItemListSell reads its gold as unsigned; mind this when both feed one
        // variable.
        std::int32_t after_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(after_gold))
    };
};

class ItemSell : public NetProxy<ItemSellRecords::Request, ItemSellRecords::Response> {
public:
    ItemSell() : NetProxy("ItemSell") {}
};

}  // namespace WebPacket
