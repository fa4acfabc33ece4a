#pragma once

#include "client/net/packets/heroes/WebPacketTroopsInfo.h"
#include "client/wire/NetCardSkillInfo.h"
#include "client/wire/NetItemInfo.h"

#include <vector>

namespace WebPacket {

// The worn items and skill levels of one troop's heroes ("TroopsDetailInfo"); each entry names its hero by
// card_seq.
struct TroopsDetailInfoRecords {
    using Request = TroopsInfoRecords::Request;
    struct Response : ResponsePacketHeader {
        std::vector<NetItemInfo> equip_items;
        std::vector<NetCardSkillInfo> card_skills;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(equip_items), ENG_FIELD(card_skills))
    };
};

class TroopsDetailInfo
    : public NetProxy<TroopsDetailInfoRecords::Request, TroopsDetailInfoRecords::Response> {
public:
    TroopsDetailInfo() : NetProxy("TroopsDetailInfo") {}
};

}  // namespace WebPacket
