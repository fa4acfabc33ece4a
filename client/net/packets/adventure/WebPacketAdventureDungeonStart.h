/*
 * Describes the exchange that begins a dungeon run: a request naming a stage and a troop
 * selection, and a reply with the key, the drops and the crystal state for that run.
 * AdventureDungeonStart binds both records to one NetProxy, so the sender fills the request and
 * later reads the reply on the same object. Each member is declared and then named again in its
 * record's ENG_RECORD_DERIVED list, so a new member has to be added in both places.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NGameKey.h"
#include "client/wire/NetDropRewardInfo.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace WebPacket {

// The start of a chapter's crystal dungeon; the server chooses the stage played.
struct AdventureDungeonStartRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t stage_index = 0;
        std::int32_t select_troops_no = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(stage_index), ENG_FIELD(select_troops_no))
    };
    struct Response : ResponsePacketHeader {
        std::string game_key;
        NetDropRewardInfo drop_reward_info;
        NetDropRewardInfo trap_drop_reward_info;
        std::int32_t CrystalCount = 0;
        eng::DateTime CrystalLastUpdate;
        std::int32_t after_charge_point = 0;
        eng::DateTime dungeon_open_time;
        // Signed, while the request's stage_index is unsigned, so comparing the two needs a cast.
        std::int32_t select_stage_index = 0;
        std::vector<std::int32_t> wave_trap_list;
        std::vector<std::uint32_t> rewardCardIndexList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_key), ENG_FIELD(drop_reward_info),
                           ENG_FIELD(trap_drop_reward_info), ENG_FIELD(CrystalCount),
                           ENG_FIELD(CrystalLastUpdate), ENG_FIELD(after_charge_point),
                           ENG_FIELD(dungeon_open_time), ENG_FIELD(select_stage_index),
                           ENG_FIELD(wave_trap_list), ENG_FIELD(rewardCardIndexList))
        // A start answered OK must issue a usable key.
        bool CheckReply(std::string& error) const { return NGameKey::Check(game_key, error); }
    };
};

class AdventureDungeonStart
    : public NetProxy<AdventureDungeonStartRecords::Request, AdventureDungeonStartRecords::Response> {
public:
    AdventureDungeonStart() : NetProxy("AdventureDungeonStart") {}
};

}  // namespace WebPacket
