#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// One hero locked or unlocked ("CardLockOrUnLock"); the reply carries only the header.
struct CardLockOrUnLockRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t CardSeq = 0;
        bool IsLock = false;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(CardSeq), ENG_FIELD(IsLock))
    };
    using Response = ResponsePacketHeader;
};

class CardLockOrUnLock
    : public NetProxy<CardLockOrUnLockRecords::Request, CardLockOrUnLockRecords::Response> {
public:
    CardLockOrUnLock() : NetProxy("CardLockOrUnLock") {}
};

}  // namespace WebPacket
