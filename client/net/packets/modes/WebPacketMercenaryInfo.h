#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>

namespace WebPacket {

// The player's lent and hired mercenaries, their prices, profits and the spawn enhance level
// ("MercenaryInfo").
struct MercenaryInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::uint32_t mercenary_price = 0;
        // Absent when the player lends no hero / has hired none.
        std::optional<NetCardInfo> mercenary_card_info;
        std::optional<NetCardInfo> hire_card_info;
        eng::DateTime hire_expire_dt;
        std::uint32_t hire_price = 0;
        std::uint32_t profits_gold = 0;
        std::uint32_t total_hired_cnt = 0;
        std::uint8_t mercenary_spawn_enhance = 0;
        std::uint32_t hired_cnt = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(mercenary_price),
                           ENG_FIELD(mercenary_card_info), ENG_FIELD(hire_card_info),
                           ENG_FIELD(hire_expire_dt), ENG_FIELD(hire_price), ENG_FIELD(profits_gold),
                           ENG_FIELD(total_hired_cnt), ENG_FIELD(mercenary_spawn_enhance),
                           ENG_FIELD(hired_cnt))
    };
};

class MercenaryInfo : public NetProxy<MercenaryInfoRecords::Request, MercenaryInfoRecords::Response> {
public:
    MercenaryInfo() : NetProxy("MercenaryInfo") {}
};

}  // namespace WebPacket
