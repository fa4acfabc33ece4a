/*
 * Declares a call that feeds a list of items into a base item and reads back the enhance points,
 * the gold and the ruby.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WebPacket {

// An item enhanced by feeding other items into it ("ItemEnhancePoint").
struct ItemEnhancePointRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t base_item_seq = 0;
        // A list of keys despite the singular name.
        std::vector<std::uint64_t> material_item_seq;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(base_item_seq),
                           ENG_FIELD(material_item_seq))
    };
    struct Response : ResponsePacketHeader {
        // Keep this spelling the same in ENG_FIELD, which names the member. The three results are
        // signed here, while ItemDevilEnhance reads its own as unsigned.
        std::int32_t enchance_point = 0;
        std::int32_t after_gold = 0;
        std::int32_t after_ruby = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(enchance_point), ENG_FIELD(after_gold),
                           ENG_FIELD(after_ruby))
    };
};

class ItemEnhancePoint
    : public NetProxy<ItemEnhancePointRecords::Request, ItemEnhancePointRecords::Response> {
public:
    ItemEnhancePoint() : NetProxy("ItemEnhancePoint") {}
};

}  // namespace WebPacket
