/*
 * Reports the damage and game result of a raid attack, and receives the boss's remaining hit
 * points, the running totals, the rewards and the balances left after it.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetGameResult.h"
#include "client/wire/NetRewardData.h"
#include "client/wire/NetUseMaterial.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// An attack's end with its damage.
struct RaidGameClearRecords {
    struct Request : RequestPacketHeader {
        // Damage keeps the width of the boss's hit points.
        std::uint64_t damage = 0;
        NetGameResult result;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(damage), ENG_FIELD(result))
    };
    struct Response : ResponsePacketHeader {
        // As wide as the damage sent, so a large boss's hit points are not cut to 32 bits.
        std::uint64_t remaind_hp = 0;
        std::uint64_t totalDamage = 0;
        // One byte wide, so it can count no further than 255.
        std::uint8_t attackCount = 0;
        std::vector<NetRewardData> reward_data_list;
        std::uint32_t po_ruby = 0;
        NetUseMaterial freeTicket;
        // Event rewards arrive apart from reward_data_list, so a reader of one list has to look at
        // the other as well.
        std::vector<NetRewardData> event_reward_data_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(remaind_hp), ENG_FIELD(totalDamage),
                           ENG_FIELD(attackCount), ENG_FIELD(reward_data_list), ENG_FIELD(po_ruby),
                           ENG_FIELD(freeTicket), ENG_FIELD(event_reward_data_list))
    };
};

class RaidGameClear : public NetProxy<RaidGameClearRecords::Request, RaidGameClearRecords::Response> {
public:
    RaidGameClear() : NetProxy("RaidGameClear") {}
};

}  // namespace WebPacket
