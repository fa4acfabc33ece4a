/*
 * Declares a make call that sends a recipe index with the keys of the material items, and reads
 * back the made rewards, a gold amount and two texts about the materials.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRewardData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace WebPacket {

// The older item make ("ItemCombine"); part of the API, never sent by this client (ItemCombine2 is).
struct ItemCombineRecords {
    struct Request : RequestPacketHeader {
        std::int32_t itemcombine_index = 0;
        // Bare keys with no count beside them, where ItemCombine2 sends NetUseMaterial entries and
        // a make count.
        std::vector<std::uint64_t> material_item_seqs;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(itemcombine_index),
                           ENG_FIELD(material_item_seqs))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetRewardData> packages;
        std::uint32_t after_gold = 0;
        // Both material fields are text and need parsing before they can be used as numbers.
        std::string mat_m_item_seq;
        std::string mat_m_item_count;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(packages), ENG_FIELD(after_gold),
                           ENG_FIELD(mat_m_item_seq), ENG_FIELD(mat_m_item_count))
    };
};

class ItemCombine : public NetProxy<ItemCombineRecords::Request, ItemCombineRecords::Response> {
public:
    ItemCombine() : NetProxy("ItemCombine") {}
};

}  // namespace WebPacket
