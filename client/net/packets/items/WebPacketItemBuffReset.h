/*
 * Declares a call that sends one item key with the materials spent and gets back a list of reward
 * entries.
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

// An item's amplification reset for a refund ("ItemBuffReset").
struct ItemBuffResetRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t ItemSeq = 0;
        std::vector<NetUseMaterial> use_material;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(ItemSeq), ENG_FIELD(use_material))
    };
    struct Response : ResponsePacketHeader {
        // Unlike ItemAwaken, the reply has no NetItemInfo field for the item itself. The list may
        // hold no entries, so check before taking the first.
        std::vector<NetRewardData> packages;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(packages))
    };
};

class ItemBuffReset : public NetProxy<ItemBuffResetRecords::Request, ItemBuffResetRecords::Response> {
public:
    ItemBuffReset() : NetProxy("ItemBuffReset") {}
};

}  // namespace WebPacket
