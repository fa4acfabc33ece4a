/*
 * Declares a call that breaks up several items at once, named by key, and reads back the rewards
 * together with a gold and a ruby amount.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRewardData.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Owned items decomposed ("ItemDeCombine"), paid in gold or rubies; the list is always written.
struct ItemDeCombineRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint64_t> ItemSeqList;
        // One flag picks the currency for the whole list; left at its default of false, the
        // request asks to pay in gold.
        bool isRuby = false;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(ItemSeqList), ENG_FIELD(isRuby))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t po_gold = 0;
        std::uint32_t po_ruby = 0;
        std::vector<NetRewardData> packages;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_gold), ENG_FIELD(po_ruby),
                           ENG_FIELD(packages))
    };
};

class ItemDeCombine : public NetProxy<ItemDeCombineRecords::Request, ItemDeCombineRecords::Response> {
public:
    ItemDeCombine() : NetProxy("ItemDeCombine") {}
};

}  // namespace WebPacket
