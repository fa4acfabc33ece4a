/*
 * Declares a call that names one item and how the price is paid, and reads back the item's info
 * with a diamond and a ticket count.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetItemInfo.h"
#include "client/wire/NetUseMaterial.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// An item's rental period lifted ("RemovePeriodOfItem"), paid with tickets or in diamonds.
struct RemovePeriodOfItemRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t ItemSeq = 0;
        // The way of paying is told by this flag, apart from the material list, so the sender sets
        // both to agree. The default of false stands for diamonds.
        bool UseTicket = false;
        // May be absent altogether, unlike the material list of ItemUnEquip, which is a plain
        // vector.
        std::optional<std::vector<NetUseMaterial>> use_material;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(ItemSeq), ENG_FIELD(UseTicket),
                           ENG_FIELD(use_material))
    };
    struct Response : ResponsePacketHeader {
        NetItemInfo ResultItemInfo;
        std::uint32_t DiamondCount = 0;
        std::uint32_t TicketCount = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(ResultItemInfo), ENG_FIELD(DiamondCount),
                           ENG_FIELD(TicketCount))
    };
};

class RemovePeriodOfItem
    : public NetProxy<RemovePeriodOfItemRecords::Request, RemovePeriodOfItemRecords::Response> {
public:
    RemovePeriodOfItem() : NetProxy("RemovePeriodOfItem") {}
};

}  // namespace WebPacket
