/*
 * Declares an exchange whose request is the bare packet header and whose reply carries three text
 * fields, bound together by one NetProxy.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// An empty request whose answer nothing reads.
struct AdventureRewardsRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::string game_key;
        std::string select_card_order;
        // Text here, unlike the numeric stage_index of the start requests, so it has to be parsed
        // before being compared with one.
        std::string stage_index;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_key), ENG_FIELD(select_card_order),
                           ENG_FIELD(stage_index))
    };
};

class AdventureRewards
    : public NetProxy<AdventureRewardsRecords::Request, AdventureRewardsRecords::Response> {
public:
    AdventureRewards() : NetProxy("AdventureRewards") {}
};

}  // namespace WebPacket
