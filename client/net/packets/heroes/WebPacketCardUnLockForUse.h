#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// A hero taken out of its troops and unlocked, to serve as a material ("CardUnLockForUse").
struct CardUnLockForUseRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t CardSeq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(CardSeq))
    };
    using Response = ResponsePacketHeader;
};

class CardUnLockForUse
    : public NetProxy<CardUnLockForUseRecords::Request, CardUnLockForUseRecords::Response> {
public:
    CardUnLockForUse() : NetProxy("CardUnLockForUse") {}
};

}  // namespace WebPacket
