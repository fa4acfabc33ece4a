/*
 * Starts a league battle and receives both its key and what is needed to set up the opponent. The
 * request names the opponent and carries the ruby flag and battle points. The reply combines the
 * player's stamina and points with the cards, formation and skills for the fight. CheckReply tests
 * the key, which comes first in the record.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NFormationType.h"
#include "client/wire/NGameKey.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetGuildSkillSimpleInfo.h"
#include "client/wire/NetSkillMacroData.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WebPacket {

// A league battle's start against the chosen opponent: the opponent's troop and the battle's key.
struct PvpStartGameRecords {
    struct Request : RequestPacketHeader {
        // A number here, while useRuby next to it is a real bool; the two flags don't share a
        // type.
        std::uint8_t isBot = 0;
        bool useRuby = false;
        std::uint32_t battle_point = 0;
        std::uint64_t rivalseq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(isBot), ENG_FIELD(useRuby),
                           ENG_FIELD(battle_point), ENG_FIELD(rivalseq))
    };
    // CheckReply judges the key alone. A reply can pass it and still lack the master card, the
    // deck or the skill macro, so those optionals need their own tests.
    struct Response : ResponsePacketHeader {
        std::string game_key;
        std::uint32_t pvp_stamina = 0;
        eng::DateTime pvp_stamina_update_time;
        // Holds the player's side; rival_pvp_point below is the opponent's. Both are unsigned, so
        // subtracting a larger from a smaller wraps: 100 - 130 gives 4294967266.
        std::uint32_t my_pvp_point = 0;
        std::uint64_t user_seq = 0;
        std::string nick_name;
        std::uint32_t user_exp = 0;
        std::uint32_t user_skill = 0;
        std::uint32_t user_special_skill = 0;
        std::uint32_t rival_pvp_point = 0;
        std::optional<NetCardInfo> master_card;
        // May be absent, or present with no cards; the guild skills below are a plain list and can
        // only be empty.
        std::optional<std::vector<NetCardInfo>> pvp_deck;
        std::vector<NetGuildSkillSimpleInfo> rivalGuildSkillInfoList;
        NFormationType fmt = NFormationType::FormationType_None;
        std::uint8_t fmt_lv = 0;
        std::optional<NetSkillMacroData> skillmacro_info;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_key), ENG_FIELD(pvp_stamina),
                           ENG_FIELD(pvp_stamina_update_time), ENG_FIELD(my_pvp_point), ENG_FIELD(user_seq),
                           ENG_FIELD(nick_name), ENG_FIELD(user_exp), ENG_FIELD(user_skill),
                           ENG_FIELD(user_special_skill), ENG_FIELD(rival_pvp_point), ENG_FIELD(master_card),
                           ENG_FIELD(pvp_deck), ENG_FIELD(rivalGuildSkillInfoList), ENG_FIELD(fmt),
                           ENG_FIELD(fmt_lv), ENG_FIELD(skillmacro_info))
        // A start answered OK must issue a usable key.
        bool CheckReply(std::string& error) const { return NGameKey::Check(game_key, error); }
    };
};

class PvpStartGame : public NetProxy<PvpStartGameRecords::Request, PvpStartGameRecords::Response> {
public:
    PvpStartGame() : NetProxy("PvpStartGame") {}
};

}  // namespace WebPacket
