/*
 * Declares a call that feeds one item into another and reads back the gold, the ruby and the
 * enhance points of the result.
 */
#pragma once

#include <cstdint>
#include "client/net/session/NetProxy.h"

namespace WebPacket {

// A devil crystal enhanced by consuming one item ("ItemDevilEnhance").
struct ItemDevilEnhanceRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t base_item_seq = 0;
        // A single key, so each further item to consume takes another request; ItemEnhancePoint is
        // the call that takes a list.
        std::uint64_t material_item_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(base_item_seq),
                           ENG_FIELD(material_item_seq))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t after_gold = 0;
        std::uint32_t after_ruby = 0;
        std::uint32_t item_enhance_point = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(after_gold), ENG_FIELD(after_ruby),
                           ENG_FIELD(item_enhance_point))
    };
};

class ItemDevilEnhance
    : public NetProxy<ItemDevilEnhanceRecords::Request, ItemDevilEnhanceRecords::Response> {
public:
    ItemDevilEnhance() : NetProxy("ItemDevilEnhance") {}
};

}  // namespace WebPacket
