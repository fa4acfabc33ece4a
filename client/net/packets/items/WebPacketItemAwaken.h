/*
 * Declares a call that spends materials on one item and gets the whole item back with a gold and a
 * stone count. ItemBuffChange uses these same records under an alias, so a field added or changed
 * here changes that call too.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "client/net/session/NetProxy.h"
#include "client/wire/NetItemInfo.h"
#include "client/wire/NetUseMaterial.h"

namespace WebPacket {

// An item enchanted with buff options ("ItemAwaken").
struct ItemAwakenRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t ItemSeq = 0;
        std::vector<NetUseMaterial> use_material;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(ItemSeq), ENG_FIELD(use_material))
    };
    struct Response : ResponsePacketHeader {
        NetItemInfo ResultItem;
        std::uint32_t Gold = 0;
        // Signed, while Gold beside it is unsigned; comparing the two directly would turn a
        // negative count into a large number.
        std::int32_t StoneCount = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(ResultItem), ENG_FIELD(Gold),
                           ENG_FIELD(StoneCount))
    };
};

class ItemAwaken : public NetProxy<ItemAwakenRecords::Request, ItemAwakenRecords::Response> {
public:
    ItemAwaken() : NetProxy("ItemAwaken") {}
};

}  // namespace WebPacket
