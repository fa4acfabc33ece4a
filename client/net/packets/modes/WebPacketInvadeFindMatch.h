/*
 * Asks for another player's base and receives all that describes it in one reply. The request adds
 * nothing to the common header, so the caller can't steer the choice from here. The reply mixes
 * optional parts, plain lists and scalars that start at zero or none. InvadeFindMatch ties both
 * record types to the packet name through NetProxy.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NFormationType.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetGuildSkillSimpleInfo.h"
#include "client/wire/NetInvadeWeapon.h"
#include "client/wire/NetInvadeWeaponTroop.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WebPacket {

// Another player's base to invade.
struct InvadeFindMatchRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::optional<NetCardInfo> master_card;
        // Absent and empty differ here: the optional may hold no deck at all, or a deck with zero
        // cards. Test the optional before asking for the size.
        std::optional<std::vector<NetCardInfo>> invade_deck;
        std::vector<NetInvadeWeapon> weaponList;
        std::vector<NetInvadeWeaponTroop> weaponTroopList;
        // Three formations are followed by four levels, so a level can't be paired with a
        // formation by position.
        NFormationType fmt_1 = NFormationType::FormationType_None;
        NFormationType fmt_2 = NFormationType::FormationType_None;
        NFormationType fmt_3 = NFormationType::FormationType_None;
        std::uint8_t fmt_32_level = 0;
        std::uint8_t fmt_23_level = 0;
        std::uint8_t fmt_41_level = 0;
        std::uint8_t fmt_14_level = 0;
        std::uint32_t user_skill = 0;
        std::uint32_t user_special_skill = 0;
        std::string nick_name;
        std::uint32_t userExp = 0;
        std::string guild_name;
        std::uint32_t gold_ore = 0;
        std::uint32_t po_gold = 0;
        std::vector<NetGuildSkillSimpleInfo> rivalGuildSkillInfoList;
        std::uint8_t po_search_cnt = 0;
        // A member added above must be named here too, or the record's field list won't include
        // it.
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(master_card), ENG_FIELD(invade_deck),
                           ENG_FIELD(weaponList), ENG_FIELD(weaponTroopList), ENG_FIELD(fmt_1),
                           ENG_FIELD(fmt_2), ENG_FIELD(fmt_3), ENG_FIELD(fmt_32_level),
                           ENG_FIELD(fmt_23_level), ENG_FIELD(fmt_41_level), ENG_FIELD(fmt_14_level),
                           ENG_FIELD(user_skill), ENG_FIELD(user_special_skill), ENG_FIELD(nick_name),
                           ENG_FIELD(userExp), ENG_FIELD(guild_name), ENG_FIELD(gold_ore), ENG_FIELD(po_gold),
                           ENG_FIELD(rivalGuildSkillInfoList), ENG_FIELD(po_search_cnt))
    };
};

class InvadeFindMatch : public NetProxy<InvadeFindMatchRecords::Request, InvadeFindMatchRecords::Response> {
public:
    InvadeFindMatch() : NetProxy("InvadeFindMatch") {}
};

}  // namespace WebPacket
