#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardSkillInfo.h"
#include "client/wire/NetItemInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// One hero's worn items and skill levels ("CardDetailInfo").
struct CardDetailInfoRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq))
    };
    // A list the reply leaves out reads as empty.
    struct Response : ResponsePacketHeader {
        std::vector<NetItemInfo> items;
        std::vector<NetCardSkillInfo> skills;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(items), ENG_FIELD(skills))
    };
};

class CardDetailInfo : public NetProxy<CardDetailInfoRecords::Request, CardDetailInfoRecords::Response> {
public:
    CardDetailInfo() : NetProxy("CardDetailInfo") {}
};

}  // namespace WebPacket
