/*
 * Describes one upgrade attempt on an item: the request carries the item key with its materials,
 * and the reply tells the outcome, the level and the gold.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "client/net/session/NetProxy.h"
#include "client/wire/NetUseMaterial.h"

namespace WebPacket {

// An item's amplify point raised at a chance, optionally with protection ("ItemAmplify").
struct ItemAmplifyRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t ItemSeq = 0;
        std::vector<NetUseMaterial> use_material;
        // Unlike use_material this can be absent, and an unset value is a different state from an
        // empty list.
        std::optional<std::vector<NetUseMaterial>> use_protect;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(ItemSeq), ENG_FIELD(use_material),
                           ENG_FIELD(use_protect))
    };
    struct Response : ResponsePacketHeader {
        std::uint8_t result_item_amp_level = 0;
        // The outcome is a field of its own, so a reply that has arrived does not by itself mean
        // the attempt worked. It starts false.
        bool IsSucc = false;
        std::uint8_t failType = 0;
        std::uint32_t Gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(result_item_amp_level),
                           ENG_FIELD(IsSucc), ENG_FIELD(failType), ENG_FIELD(Gold))
    };
};

class ItemAmplify : public NetProxy<ItemAmplifyRecords::Request, ItemAmplifyRecords::Response> {
public:
    ItemAmplify() : NetProxy("ItemAmplify") {}
};

}  // namespace WebPacket
