/*
 * Improves a defence tool, with one request shape for levelling, enhancing and evolving. The reply
 * has the balances and a separate field for each of the three results.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetUseMaterial.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// A defence tool levelled, enhanced or evolved.
struct InvadeWeaponEnhanceRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t weapon_index = 0;
        // A raw number, not an enum, so the compiler won't catch a value that names no kind of
        // improvement.
        std::uint8_t enhance_type = 0;
        std::uint8_t enhance_num = 0;
        std::vector<NetUseMaterial> matList;
        std::uint8_t is_ruby = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(weapon_index), ENG_FIELD(enhance_type),
                           ENG_FIELD(enhance_num), ENG_FIELD(matList), ENG_FIELD(is_ruby))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t po_ruby = 0;
        std::uint32_t po_gold = 0;
        // Zero is also the starting value of these three, so a 0 alone doesn't tell a reported
        // zero from a field never filled.
        std::uint8_t po_lv = 0;
        std::uint8_t po_weapon_enhance = 0;
        std::uint8_t po_evolve = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_ruby), ENG_FIELD(po_gold),
                           ENG_FIELD(po_lv), ENG_FIELD(po_weapon_enhance), ENG_FIELD(po_evolve))
    };
};

class InvadeWeaponEnhance
    : public NetProxy<InvadeWeaponEnhanceRecords::Request, InvadeWeaponEnhanceRecords::Response> {
public:
    InvadeWeaponEnhance() : NetProxy("InvadeWeaponEnhance") {}
};

}  // namespace WebPacket
