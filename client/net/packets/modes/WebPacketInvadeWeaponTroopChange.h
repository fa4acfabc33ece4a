/*
 * Moves a defence tool into or out of a troop slot; the reply is the bare header, so the caller
 * must remember what it asked for.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// A defence tool placed in a troop slot (0 takes it out).
struct InvadeWeaponTroopChangeRecords {
    struct Request : RequestPacketHeader {
        // All three fields start at 0, which is also a meaningful value, so an unfilled request
        // doesn't look blank.
        std::uint32_t weapon_index = 0;
        std::uint8_t troop_num = 0;
        std::uint8_t troop_slot = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(weapon_index), ENG_FIELD(troop_num),
                           ENG_FIELD(troop_slot))
    };
    using Response = ResponsePacketHeader;
};

class InvadeWeaponTroopChange
    : public NetProxy<InvadeWeaponTroopChangeRecords::Request, InvadeWeaponTroopChangeRecords::Response> {
public:
    InvadeWeaponTroopChange() : NetProxy("InvadeWeaponTroopChange") {}
};

}  // namespace WebPacket
