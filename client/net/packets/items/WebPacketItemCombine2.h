/*
 * Declares a make call that sends a recipe index, how many to make and the materials, and reads
 * back the rewards, the gold and the state of the material stacks.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "client/net/session/NetProxy.h"
#include "client/wire/NetRewardData.h"
#include "client/wire/NetUseMaterial.h"

namespace WebPacket {

// Items made by a combine recipe; the reply lists the material stacks' remaining counts as texts
// ("ItemCombine2").
struct ItemCombine2Records {
    struct Request : RequestPacketHeader {
        // Starts at 0, so the sender sets it even when making a single item.
        std::uint32_t make_cnt = 0;
        std::uint32_t itemcombine_index = 0;
        std::vector<NetUseMaterial> material_item_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(make_cnt), ENG_FIELD(itemcombine_index),
                           ENG_FIELD(material_item_list))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetRewardData> packages;
        std::uint32_t after_gold = 0;
        // This text and the next belong together: one names the stacks, the other gives their
        // counts. Both default to empty, so a reader has to cope with having nothing to parse.
        std::string mat_m_item_seq;
        std::string mat_m_item_count;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(packages), ENG_FIELD(after_gold),
                           ENG_FIELD(mat_m_item_seq), ENG_FIELD(mat_m_item_count))
    };
};

class ItemCombine2 : public NetProxy<ItemCombine2Records::Request, ItemCombine2Records::Response> {
public:
    ItemCombine2() : NetProxy("ItemCombine2") {}
};

}  // namespace WebPacket
