/*
 * Reads the state of the player's own base in a single exchange. The request is the bare header,
 * and the reply gathers counters, ore, times and the defence tools. InvadeInfo supplies the packet
 * name and the two record types to NetProxy.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetInvadeWeapon.h"
#include "client/wire/NetInvadeWeaponTroop.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The player's own base: counts, shield, gold mine and defence tools.
struct InvadeInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::uint32_t invade_cnt = 0;
        std::uint32_t invaded_cnt = 0;
        std::uint8_t invade_state = 0;
        std::uint32_t gold_ore = 0;
        // The times have no initialiser here, unlike the numbers, so their starting value is
        // whatever eng::DateTime's default constructor gives.
        eng::DateTime gold_ore_update_time;
        std::uint32_t consume_gold_ore = 0;
        std::uint32_t lp = 0;
        eng::DateTime shield_end_dt;
        eng::DateTime invade_dt;
        std::uint8_t mining_cnt = 0;
        std::uint8_t mine_enhance = 0;
        std::uint8_t search_cnt = 0;
        // Same element types as the rival's lists in InvadeFindMatch, but under other field names.
        std::vector<NetInvadeWeapon> weapon_list;
        std::vector<NetInvadeWeaponTroop> weapon_troop_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(invade_cnt), ENG_FIELD(invaded_cnt),
                           ENG_FIELD(invade_state), ENG_FIELD(gold_ore), ENG_FIELD(gold_ore_update_time),
                           ENG_FIELD(consume_gold_ore), ENG_FIELD(lp), ENG_FIELD(shield_end_dt),
                           ENG_FIELD(invade_dt), ENG_FIELD(mining_cnt), ENG_FIELD(mine_enhance),
                           ENG_FIELD(search_cnt), ENG_FIELD(weapon_list), ENG_FIELD(weapon_troop_list))
    };
};

class InvadeInfo : public NetProxy<InvadeInfoRecords::Request, InvadeInfoRecords::Response> {
public:
    InvadeInfo() : NetProxy("InvadeInfo") {}
};

}  // namespace WebPacket
