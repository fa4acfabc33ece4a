#pragma once

#include "client/data/NCollect.h"
#include "client/net/session/NetProxy.h"
#include "client/base/NTroopsNo.h"

#include <cstdint>

namespace WebPacket {

// The reward of one collection set taken; it goes to the post box ("CollectionClear").
struct CollectionClearRecords {
    struct Request : RequestPacketHeader {
        NCollect collectType = NCollect::None;
        std::uint32_t collectionSeq = 0;
        NTroopsNo troopNum = NTroopsNo::TroopsNo_None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(collectType), ENG_FIELD(collectionSeq),
                           ENG_FIELD(troopNum))
    };
    using Response = ResponsePacketHeader;
};

class CollectionClear : public NetProxy<CollectionClearRecords::Request, CollectionClearRecords::Response> {
public:
    CollectionClear() : NetProxy("CollectionClear") {}
};

}  // namespace WebPacket
