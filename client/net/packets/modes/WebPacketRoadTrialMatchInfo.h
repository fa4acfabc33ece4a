/*
 * Asks for the opponent at a given stage and difficulty, and receives that player's profile, deck,
 * formation and guild skills.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NFormationType.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetGuildSkillSimpleInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WebPacket {

// The opponent of the road trial's next gate.
struct RoadTrialMatchInfoRecords {
    struct Request : RequestPacketHeader {
        std::uint16_t stageIndex = 0;
        std::uint16_t difficulty = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(stageIndex), ENG_FIELD(difficulty))
    };
    // RoadTrialStageInfo uses this same record as its answer, so a change to a field here changes
    // both packets.
    struct Response : ResponsePacketHeader {
        std::uint32_t season_number = 0;
        std::uint64_t user_seq = 0;
        std::string nick_name;
        std::uint32_t user_exp = 0;
        std::uint32_t user_skill = 0;
        std::uint32_t user_special_skill = 0;
        std::uint16_t match_count = 0;
        std::optional<NetCardInfo> master_card;
        // Two kinds of nothing are possible: no deck at all, or a deck with no cards. Test the
        // optional before the vector.
        std::optional<std::vector<NetCardInfo>> pvp_deck;
        // Without a formation in the reply this keeps FormationType_None, with fmt_lv at 0.
        NFormationType fmt = NFormationType::FormationType_None;
        std::uint8_t fmt_lv = 0;
        std::vector<NetGuildSkillSimpleInfo> rivalGuildSkillInfoList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(season_number), ENG_FIELD(user_seq),
                           ENG_FIELD(nick_name), ENG_FIELD(user_exp), ENG_FIELD(user_skill),
                           ENG_FIELD(user_special_skill), ENG_FIELD(match_count), ENG_FIELD(master_card),
                           ENG_FIELD(pvp_deck), ENG_FIELD(fmt), ENG_FIELD(fmt_lv),
                           ENG_FIELD(rivalGuildSkillInfoList))
    };
};

class RoadTrialMatchInfo
    : public NetProxy<RoadTrialMatchInfoRecords::Request, RoadTrialMatchInfoRecords::Response> {
public:
    RoadTrialMatchInfo() : NetProxy("RoadTrialMatchInfo") {}
};

}  // namespace WebPacket
