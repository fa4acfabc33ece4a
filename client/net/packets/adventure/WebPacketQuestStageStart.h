/*
 * Begins a quest stage, which is addressed by quest index and page instead of a stage index, and
 * receives the key, the drops and the crystal state for the attempt. As in the other start
 * replies, CheckReply passes the key to NGameKey::Check, so what counts as usable is decided in
 * one place.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NGameKey.h"
#include "client/base/NTroopsNo.h"
#include "client/wire/NetDropRewardInfo.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// A quest stage's start.
struct QuestStageStartRecords {
    struct Request : RequestPacketHeader {
        std::int32_t quest_index = 0;
        std::int32_t quest_page = 0;
        // An enum here, while the campaign, story and dungeon starts send a plain 32-bit number; a
        // value taken from one of those needs a cast.
        NTroopsNo select_troops_no = NTroopsNo::TroopsNo_None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(quest_index), ENG_FIELD(quest_page),
                           ENG_FIELD(select_troops_no))
    };
    struct Response : ResponsePacketHeader {
        std::string game_key;
        NetDropRewardInfo drop_reward_info;
        NetDropRewardInfo trap_drop_reward_info;
        std::int32_t CrystalCount = 0;
        eng::DateTime CrystalLastUpdate;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_key), ENG_FIELD(drop_reward_info),
                           ENG_FIELD(trap_drop_reward_info), ENG_FIELD(CrystalCount),
                           ENG_FIELD(CrystalLastUpdate))
        // A start answered OK must issue a usable key.
        bool CheckReply(std::string& error) const { return NGameKey::Check(game_key, error); }
    };
};

class QuestStageStart : public NetProxy<QuestStageStartRecords::Request, QuestStageStartRecords::Response> {
public:
    QuestStageStart() : NetProxy("QuestStageStart") {}
};

}  // namespace WebPacket
