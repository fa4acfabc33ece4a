#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// The keys of the collection sets whose reward the player took ("CollectionInfo"); the request carries only
// the header.
struct CollectionInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::optional<std::vector<std::uint32_t>> collectionSeqList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(collectionSeqList))
    };
};

class CollectionInfo : public NetProxy<CollectionInfoRecords::Request, CollectionInfoRecords::Response> {
public:
    CollectionInfo() : NetProxy("CollectionInfo") {}
};

}  // namespace WebPacket
