#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"

#include <vector>

namespace WebPacket {

// Every hero the player owns ("CardInvenInfo"); the request carries only the header.
struct CardInvenInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::vector<NetCardInfo> card_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(card_list))
    };
};

class CardInvenInfo : public NetProxy<CardInvenInfoRecords::Request, CardInvenInfoRecords::Response> {
public:
    CardInvenInfo() : NetProxy("CardInvenInfo") {}
};

}  // namespace WebPacket
