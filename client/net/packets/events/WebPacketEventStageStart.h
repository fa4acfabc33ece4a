/*
 * Binds the request that opens an event stage and its answer to the name "EventStageStart" through
 * NetProxy. The answer's record also carries its own check, which passes the game key to
 * NGameKey::Check and returns that verdict.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NGameKey.h"
#include "client/wire/NetDropRewardInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace WebPacket {

// An event stage's start.
struct EventStageStartRecords {
    struct Request : RequestPacketHeader {
        // Both request numbers start at 0, so a caller that sets neither asks for stage index 0
        // with troop number 0.
        std::uint32_t stage_index = 0;
        std::int32_t select_troops_no = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(stage_index), ENG_FIELD(select_troops_no))
    };
    struct Response : ResponsePacketHeader {
        std::string game_key;
        NetDropRewardInfo drop_reward_info;
        NetDropRewardInfo trap_drop_reward_info;
        std::vector<std::int32_t> wave_trap_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_key), ENG_FIELD(drop_reward_info),
                           ENG_FIELD(trap_drop_reward_info), ENG_FIELD(wave_trap_list))
        // A start answered OK must issue a usable key.
        bool CheckReply(std::string& error) const { return NGameKey::Check(game_key, error); }
    };
};

class EventStageStart : public NetProxy<EventStageStartRecords::Request, EventStageStartRecords::Response> {
public:
    EventStageStart() : NetProxy("EventStageStart") {}
};

}  // namespace WebPacket
