/*
 * Pairs the request and reply records of one server call with a proxy class that binds them to the
 * call's name. The request names the hero and what is spent, and the reply brings back a ruby
 * amount and one item's info.
 */
#pragma once

#include <cstdint>
#include <vector>
#include "client/net/session/NetProxy.h"
#include "client/wire/NetItemInfo.h"
#include "client/wire/NetUseMaterial.h"

namespace WebPacket {

// A hero's devil contract cancelled, paid in rubies or with free passes ("DevilContractCancle").
struct DevilContractCancleRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        // Not optional, so with nothing to list it is an empty vector and never an absent one.
        std::vector<NetUseMaterial> use_material;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq), ENG_FIELD(use_material))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t after_Ruby = 0;
        NetItemInfo devil_item_info;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(after_Ruby), ENG_FIELD(devil_item_info))
    };
};

class DevilContractCancle
    : public NetProxy<DevilContractCancleRecords::Request, DevilContractCancleRecords::Response> {
public:
    DevilContractCancle() : NetProxy("DevilContractCancle") {}
};

}  // namespace WebPacket
