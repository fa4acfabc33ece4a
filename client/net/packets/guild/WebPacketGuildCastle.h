/*
 * Declares the data that travels in the castle and gate troop requests and turns each pair of
 * records into a class that can be sent. A family is a struct whose name ends in Records and which
 * holds a Request and a Response type; the macro lines at the bottom bind the two to a packet
 * name. Requests without data of their own use RequestPacketHeader itself, and answers without any
 * use ResponsePacketHeader. The macro comes from WebPacketGuildFounding.h, so that include has to
 * stay even though no founding record is used here.
 */
#pragma once

#include "client/model/guild/NGuildGate.h"
#include "client/net/packets/guild/WebPacketGuildCastleInfo.h"
#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"
#include "client/wire/NetCardSkillInfo.h"
#include "client/wire/NetCastleFormationInfo.h"
#include "client/wire/NetGuildCardInfo.h"
#include "client/wire/NetGuildTroopInfo.h"
#include "client/wire/NetItemInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The castle and troop families: lending heroes to the guild, placing them at the gates, the gates'
// formations, the engineer send; and four castle records no request sends.
namespace WebPacket {

// The reply has no gate field of its own, so a handler that shows the new gate numbers must keep
// castle_gate from the request.
struct GuildCastleEngineerSendRecords {
    struct Request : RequestPacketHeader {
        // A raw byte where GuildTroopsFormationChange uses NGuildGate, so the compiler does not
        // check that a real gate was chosen. It holds 0 when the caller sets nothing.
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

struct GuildCardListRecords {
    using Request = RequestPacketHeader;
    // An absent list leaves the pool as it was; an empty one empties it.
    struct Response : ResponsePacketHeader {
        // Test the optional before the size: has_value() is false for an absent list, while an
        // empty list is a value of size 0.
        std::optional<std::vector<NetGuildCardInfo>> card_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(card_list))
    };
};

// Several heroes go in one request. The answer is the bare header and brings no new pool;
// GuildCardList is the family that returns one.
struct GuildCardSendRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint64_t> card_seq_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq_list))
    };
    using Response = ResponsePacketHeader;
};

// The lookup needs the user and the card together. The reply repeats neither, so keep the pair
// from the request to know whose items and skills arrived.
struct GuildCardDetailInfoRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t user_seq = 0;
        std::uint64_t card_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(user_seq), ENG_FIELD(card_seq))
    };
    struct Response : ResponsePacketHeader {
        // A plain vector has one empty state, size 0, and cannot mark an absent list the way the
        // optional card_list does.
        std::vector<NetItemInfo> items;
        std::vector<NetCardSkillInfo> skills;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(items), ENG_FIELD(skills))
    };
};

// The whole placement of the four gates after a hero moved in or out.
struct GuildTroopListResponse : ResponsePacketHeader {
    // GuildTroopIn and GuildTroopOut share this type, so one handler can take both replies. No
    // value and an empty list are different states here too.
    std::optional<std::vector<NetGuildTroopInfo>> guild_troop_list;
    ENG_RECORD_DERIVED(GuildTroopListResponse, ResponsePacketHeader, ENG_FIELD(guild_troop_list))
};

// A placement is three values that belong together: the hero, the troop and the slot in it. The
// default troop_num is TroopsNo_None, so a caller must set it before sending.
struct GuildTroopInRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        NTroopsNo troop_num = NTroopsNo::TroopsNo_None;
        // 0 is also the start value, so a forgotten slot looks the same as a chosen slot 0.
        std::uint8_t troop_slot_pos = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq), ENG_FIELD(troop_num),
                           ENG_FIELD(troop_slot_pos))
    };
    using Response = GuildTroopListResponse;
};

// The card alone names the placement to undo; troop and slot are not sent. The reply brings the
// placement list, so the caller need not work out which slot became free.
struct GuildTroopOutRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq))
    };
    using Response = GuildTroopListResponse;
};

// The answer does not repeat the gate or the formation, so a handler that stores the change must
// take both from the request.
struct GuildTroopsFormationChangeRecords {
    struct Request : RequestPacketHeader {
        NGuildGate gate = NGuildGate::GateNone;
        // A raw byte, while the enhance request uses NFormationType. Convert on purpose when a
        // value moves between the two.
        std::uint8_t troops_fmt = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(gate), ENG_FIELD(troops_fmt))
    };
    using Response = ResponsePacketHeader;
};

// Works on a formation type, with no gate in the request. The reply gives a level but not the type
// it belongs to, so that comes from the request.
struct GuildTroopFormationEnhanceRecords {
    struct Request : RequestPacketHeader {
        NFormationType formationType = NFormationType::FormationType_None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(formationType))
    };
    struct Response : ResponsePacketHeader {
        std::uint8_t formationEnhanceLevel = 0;
        // Unsigned, so it cannot hold a negative balance, and this reply has no CheckReply such as
        // GuildCreate has for its signed after_gold.
        std::uint64_t afterGold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(formationEnhanceLevel),
                           ENG_FIELD(afterGold))
    };
};

struct GuildTroopFormationInfoRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t guild_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(guild_seq))
    };
    struct Response : ResponsePacketHeader {
        NetCastleFormationInfo formation;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(formation))
    };
};

// Records of the game API that no request of the client sends. Their gate keys count from 0 to 3.
struct GuildCastleGateRepairRecords {
    using Request = RequestPacketHeader;
    // Numbers arrive as text here, so convert them before comparing: as strings, "900" sorts after
    // "1000". The eight hp fields pair up by the gate index in their names,
    // castle_gate_2_current_hp with castle_gate_2_max_hp.
    struct Response : ResponsePacketHeader {
        std::string guild_guid;
        std::string castle;
        std::string castle_gate;
        std::vector<std::string> card_list;
        std::string castle_gate_0_max_hp;
        std::string castle_gate_1_max_hp;
        std::string castle_gate_2_max_hp;
        std::string castle_gate_3_max_hp;
        std::string castle_gate_0_current_hp;
        std::string castle_gate_1_current_hp;
        std::string castle_gate_2_current_hp;
        std::string castle_gate_3_current_hp;
        std::string gate_upgrade_time;
        std::string gold;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_guid), ENG_FIELD(castle),
                           ENG_FIELD(castle_gate), ENG_FIELD(card_list), ENG_FIELD(castle_gate_0_max_hp),
                           ENG_FIELD(castle_gate_1_max_hp), ENG_FIELD(castle_gate_2_max_hp),
                           ENG_FIELD(castle_gate_3_max_hp), ENG_FIELD(castle_gate_0_current_hp),
                           ENG_FIELD(castle_gate_1_current_hp), ENG_FIELD(castle_gate_2_current_hp),
                           ENG_FIELD(castle_gate_3_current_hp), ENG_FIELD(gate_upgrade_time), ENG_FIELD(gold))
    };
};

// The reply has the fields of GuildCastleGateRepair except that coin takes the place of gold and
// stands before the hp fields. The two types are separate, so a change to a common field must be
// made in both.
struct GuildCastleGateUpgradeRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::string guild_guid;
        std::string castle;
        std::string castle_gate;
        std::vector<std::string> card_list;
        std::string coin;
        std::string castle_gate_0_max_hp;
        std::string castle_gate_1_max_hp;
        std::string castle_gate_2_max_hp;
        std::string castle_gate_3_max_hp;
        std::string castle_gate_0_current_hp;
        std::string castle_gate_1_current_hp;
        std::string castle_gate_2_current_hp;
        std::string castle_gate_3_current_hp;
        std::string gate_upgrade_time;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guild_guid), ENG_FIELD(castle),
                           ENG_FIELD(castle_gate), ENG_FIELD(card_list), ENG_FIELD(coin),
                           ENG_FIELD(castle_gate_0_max_hp), ENG_FIELD(castle_gate_1_max_hp),
                           ENG_FIELD(castle_gate_2_max_hp), ENG_FIELD(castle_gate_3_max_hp),
                           ENG_FIELD(castle_gate_0_current_hp), ENG_FIELD(castle_gate_1_current_hp),
                           ENG_FIELD(castle_gate_2_current_hp), ENG_FIELD(castle_gate_3_current_hp),
                           ENG_FIELD(gate_upgrade_time))
    };
};

struct GuildCastleStructRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::string material_card_guid;
        std::string castle_point;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(material_card_guid),
                           ENG_FIELD(castle_point))
    };
};

// Its list holds 64-bit numbers, unlike the text card_list of the gate repair and upgrade replies.
struct GuildSendTroopsCardSeqListRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::vector<std::uint64_t> card_seq_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(card_seq_list))
    };
};

// Each line must follow its Records struct, because the class derives from a template over it.
// GuildCardSend, for example, becomes a class over GuildCardSendRecords with the packet name
// "GuildCardSend". GuildTroopListResponse has no line: it is a shared reply, not a family.
NCLIENT_GUILD_FAMILY(GuildCastleEngineerSend)
NCLIENT_GUILD_FAMILY(GuildCardList)
NCLIENT_GUILD_FAMILY(GuildCardSend)
NCLIENT_GUILD_FAMILY(GuildCardDetailInfo)
NCLIENT_GUILD_FAMILY(GuildTroopIn)
NCLIENT_GUILD_FAMILY(GuildTroopOut)
NCLIENT_GUILD_FAMILY(GuildTroopsFormationChange)
NCLIENT_GUILD_FAMILY(GuildTroopFormationEnhance)
NCLIENT_GUILD_FAMILY(GuildTroopFormationInfo)
NCLIENT_GUILD_FAMILY(GuildCastleGateRepair)
NCLIENT_GUILD_FAMILY(GuildCastleGateUpgrade)
NCLIENT_GUILD_FAMILY(GuildCastleStruct)
NCLIENT_GUILD_FAMILY(GuildSendTroopsCardSeqList)

}  // namespace WebPacket
