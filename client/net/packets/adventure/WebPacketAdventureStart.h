#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NGameKey.h"
#include "client/wire/NetDropRewardInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace WebPacket {

// The start of a campaign stage: the attempt's key, its drops and the crystals it cost.
struct AdventureStartRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t stage_index = 0;
        std::int32_t select_troops_no = 0;
        // 1 in a round of the endless repeat battle.
        std::uint8_t consecutivelyPlay = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(stage_index), ENG_FIELD(select_troops_no),
                           ENG_FIELD(consecutivelyPlay))
    };
    struct Response : ResponsePacketHeader {
        std::string game_key;
        NetDropRewardInfo drop_reward_info;
        NetDropRewardInfo trap_drop_reward_info;
        std::vector<std::int32_t> wave_trap_list;
        std::int32_t CrystalCount = 0;
        std::uint32_t total_gold = 0;
        std::int32_t select_stage_index = 0;
        std::int32_t epic_monster_charge = 0;
        std::vector<std::uint32_t> rewardCardIndexList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_key), ENG_FIELD(drop_reward_info),
                           ENG_FIELD(trap_drop_reward_info), ENG_FIELD(wave_trap_list),
                           ENG_FIELD(CrystalCount), ENG_FIELD(total_gold), ENG_FIELD(select_stage_index),
                           ENG_FIELD(epic_monster_charge), ENG_FIELD(rewardCardIndexList))
        // A start answered OK must issue a usable key.
        bool CheckReply(std::string& error) const { return NGameKey::Check(game_key, error); }
    };
};

class AdventureStart : public NetProxy<AdventureStartRecords::Request, AdventureStartRecords::Response> {
public:
    AdventureStart() : NetProxy("AdventureStart") {}
};

}  // namespace WebPacket
