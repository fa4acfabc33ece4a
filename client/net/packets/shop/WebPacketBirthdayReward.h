#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRewardData.h"

#include <optional>
#include <vector>

namespace WebPacket {

// The birthday gift on the player's birthday ("BirthdayReward"); the request carries only the header.
struct BirthdayRewardRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::optional<std::vector<NetRewardData>> packages;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(packages))
    };
};

class BirthdayReward : public NetProxy<BirthdayRewardRecords::Request, BirthdayRewardRecords::Response> {
public:
    BirthdayReward() : NetProxy("BirthdayReward") {}
};

}  // namespace WebPacket
