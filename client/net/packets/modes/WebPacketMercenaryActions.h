/*
 * Holds the actions that change the mercenary state, on both the lending and the hiring side.
 * Register and UnRegister deal with the player's own lent hero, while Hire and Fire deal with one
 * taken from another player. GetMercenaryProfits settles earnings and MercenarySpawnEnhance buys
 * spawn levels. Each action has a records struct and a proxy that ties it to its packet name.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "engine/text/DateTime.h"

#include <cstdint>

namespace WebPacket {

// Lending one of the player's heroes at a price ("MercenaryRegister").
struct MercenaryRegisterRecords {
    struct Request : RequestPacketHeader {
        // A 64-bit number, as in MercenaryHire below; holding it in 32 bits on the way here would
        // cut off its upper half.
        std::uint64_t card_seq = 0;
        std::uint32_t mercenary_price = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq), ENG_FIELD(mercenary_price))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t po_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_gold))
    };
};

class MercenaryRegister : public NetProxy<MercenaryRegisterRecords::Request, MercenaryRegisterRecords::Response> {
public:
    MercenaryRegister() : NetProxy("MercenaryRegister") {}
};

// Withdrawing the lent hero ("MercenaryUnRegister").
struct MercenaryUnRegisterRecords {
    using Request = RequestPacketHeader;
    using Response = ResponsePacketHeader;
};

// Neither direction adds fields: the request doesn't say which hero is withdrawn, and the reply
// brings no new balance.
class MercenaryUnRegister
    : public NetProxy<MercenaryUnRegisterRecords::Request, MercenaryUnRegisterRecords::Response> {
public:
    MercenaryUnRegister() : NetProxy("MercenaryUnRegister") {}
};

// Hiring another player's lent hero ("MercenaryHire"): the gold left and the hire's end.
struct MercenaryHireRecords {
    // The hero is named by two numbers of the same type, the friend's and the card's. Swapping
    // them compiles without complaint, so assign them by name.
    struct Request : RequestPacketHeader {
        std::uint64_t friend_seq = 0;
        std::uint64_t card_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(friend_seq), ENG_FIELD(card_seq))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t po_gold = 0;
        eng::DateTime expire_dt;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_gold), ENG_FIELD(expire_dt))
    };
};

class MercenaryHire : public NetProxy<MercenaryHireRecords::Request, MercenaryHireRecords::Response> {
public:
    MercenaryHire() : NetProxy("MercenaryHire") {}
};

// Dismissing the hired hero ("MercenaryFire").
struct MercenaryFireRecords {
    using Request = RequestPacketHeader;
    using Response = ResponsePacketHeader;
};

// As with UnRegister, the hero isn't named and success brings no data beyond the header.
class MercenaryFire : public NetProxy<MercenaryFireRecords::Request, MercenaryFireRecords::Response> {
public:
    MercenaryFire() : NetProxy("MercenaryFire") {}
};

// Settling the lent hero's profits into gold ("GetMercenaryProfits").
struct GetMercenaryProfitsRecords {
    using Request = RequestPacketHeader;
    // Three separate gold amounts of the same type come back. Only po_gold shares its name with
    // the balance in the Register and Hire replies, so don't take a profit figure for it.
    struct Response : ResponsePacketHeader {
        std::uint32_t v_profits_gold = 0;
        std::uint32_t po_profits_gold = 0;
        std::uint32_t po_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(v_profits_gold), ENG_FIELD(po_profits_gold),
                           ENG_FIELD(po_gold))
    };
};

class GetMercenaryProfits
    : public NetProxy<GetMercenaryProfitsRecords::Request, GetMercenaryProfitsRecords::Response> {
public:
    GetMercenaryProfits() : NetProxy("GetMercenaryProfits") {}
};

// Raising the mercenary spawn enhancement by a number of levels ("MercenarySpawnEnhance").
struct MercenarySpawnEnhanceRecords {
    struct Request : RequestPacketHeader {
        // Limited to 0 to 255 by its type; 260 assigned here would become 4.
        std::uint8_t enhance_level = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(enhance_level))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t po_ruby = 0;
        std::uint8_t po_mercenary_spawn_enhance = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_ruby), ENG_FIELD(po_mercenary_spawn_enhance))
    };
};

class MercenarySpawnEnhance
    : public NetProxy<MercenarySpawnEnhanceRecords::Request, MercenarySpawnEnhanceRecords::Response> {
public:
    MercenarySpawnEnhance() : NetProxy("MercenarySpawnEnhance") {}
};

}  // namespace WebPacket
