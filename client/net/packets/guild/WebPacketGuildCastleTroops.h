/*
 * Holds the requests that move heroes between a player, the guild and the castle gates, and those
 * that choose or enhance a formation. Each family pairs a Request with a Response, and the macro
 * lines at the end make the sendable classes from them. Placing and removing a hero both answer
 * with a troop list, while lending heroes and changing a formation answer with the bare header, so
 * there the caller must rely on what it sent.
 */
#pragma once

#include "client/model/guild/NGuildGate.h"
#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/net/wire/NFormationType.h"
#include "client/net/wire/NTroopsNo.h"
#include "client/net/wire/NetCardSkillInfo.h"
#include "client/net/wire/NetGuildTroopInfo.h"
#include "client/net/wire/NetItemInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// The castle's troops: heroes lent to the guild, placed at and taken from its gates, the gates' formations
// and their levels, and the engineer send of material heroes to a gate.
struct GuildCastleEngineerSendRecords {
    // One gate and any number of material heroes go together; the list may hold nothing as far as
    // the type is concerned, so a caller that needs at least one must check.
    struct Request : RequestPacketHeader {
        std::uint8_t castle_gate = 0;
        std::vector<std::uint64_t> matCardSeqList;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(castle_gate), ENG_FIELD(matCardSeqList))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t po_guild_exp = 0;
        std::uint32_t po_gate_exp = 0;
        std::uint32_t po_gate_max_hp = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_guild_exp), ENG_FIELD(po_gate_exp),
                           ENG_FIELD(po_gate_max_hp))
    };
};

struct GuildCardSendRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint64_t> card_seq_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq_list))
    };
    using Response = ResponsePacketHeader;
};

// A card is looked up under its user, so both numbers must be set; each starts at 0.
struct GuildCardDetailInfoRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t user_seq = 0;
        std::uint64_t card_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(user_seq), ENG_FIELD(card_seq))
    };
    struct Response : ResponsePacketHeader {
        // Both lists are optional on their own, so one can be present while the other is not.
        // Check each before reading it; an empty list is still a present one.
        std::optional<std::vector<NetItemInfo>> items;
        std::optional<std::vector<NetCardSkillInfo>> skills;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(items), ENG_FIELD(skills))
    };
};

struct GuildTroopInRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        NTroopsNo troop_num = NTroopsNo::TroopsNo_None;
        std::uint8_t troop_slot_pos = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq), ENG_FIELD(troop_num),
                           ENG_FIELD(troop_slot_pos))
    };
    // Declared inside this family but also used by GuildTroopOut, so a field added here appears in
    // both replies.
    struct Response : ResponsePacketHeader {
        std::optional<std::vector<NetGuildTroopInfo>> guild_troop_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_troop_list))
    };
};

// Must stay below GuildTroopInRecords, whose reply type it borrows. The request needs no troop or
// slot, since the hero's number is enough.
struct GuildTroopOutRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq))
    };
    using Response = GuildTroopInRecords::Response;
};

struct GuildTroopsFormationChangeRecords {
    struct Request : RequestPacketHeader {
        // Starts at GateNone, so the caller has to choose a gate; troops_fmt starts at 0 and gives
        // no such sign that it was left unset.
        NGuildGate gate = NGuildGate::GateNone;
        std::uint8_t troops_fmt = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(gate), ENG_FIELD(troops_fmt))
    };
    using Response = ResponsePacketHeader;
};

struct GuildTroopFormationEnhanceRecords {
    struct Request : RequestPacketHeader {
        NFormationType formationType = NFormationType::FormationType_None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(formationType))
    };
    // The enhanced type is not in the reply. Keep formationType from the request to know which
    // level to update.
    struct Response : ResponsePacketHeader {
        std::uint8_t formationEnhanceLevel = 0;
        std::uint64_t afterGold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(formationEnhanceLevel),
                           ENG_FIELD(afterGold))
    };
};

// The macro pastes Records onto the name, so GuildTroopIn finds GuildTroopInRecords; a struct
// named differently would not compile.
NCLIENT_GUILD_FAMILY(GuildCastleEngineerSend)
NCLIENT_GUILD_FAMILY(GuildCardSend)
NCLIENT_GUILD_FAMILY(GuildCardDetailInfo)
NCLIENT_GUILD_FAMILY(GuildTroopIn)
NCLIENT_GUILD_FAMILY(GuildTroopOut)
NCLIENT_GUILD_FAMILY(GuildTroopsFormationChange)
NCLIENT_GUILD_FAMILY(GuildTroopFormationEnhance)

}  // namespace WebPacket
