/*
 * Begins a story stage with the same three request fields as the campaign start, and receives a
 * smaller reply: a key, optional drops, a crystal count and a stage index. The reply's CheckReply
 * hands the key to NGameKey::Check, which decides the verdict and receives the error string.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NGameKey.h"
#include "client/wire/NetDropRewardInfo.h"

#include <cstdint>
#include <optional>
#include <string>

namespace WebPacket {

// A story stage's start.
struct AdventureStoryStartRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t stage_index = 0;
        std::int32_t select_troops_no = 0;
        std::uint8_t consecutivelyPlay = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(stage_index), ENG_FIELD(select_troops_no),
                           ENG_FIELD(consecutivelyPlay))
    };
    struct Response : ResponsePacketHeader {
        std::string game_key;
        // Optional here, while the campaign, dungeon and quest starts hold a plain record: code
        // shared between them has to test this one for presence first.
        std::optional<NetDropRewardInfo> drop_reward_info;
        std::int32_t CrystalCount = 0;
        std::int32_t select_stage_index = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_key), ENG_FIELD(drop_reward_info),
                           ENG_FIELD(CrystalCount), ENG_FIELD(select_stage_index))
        // A start answered OK must issue a usable key.
        bool CheckReply(std::string& error) const { return NGameKey::Check(game_key, error); }
    };
};

class AdventureStoryStart
    : public NetProxy<AdventureStoryStartRecords::Request, AdventureStoryStartRecords::Response> {
public:
    AdventureStoryStart() : NetProxy("AdventureStoryStart") {}
};

}  // namespace WebPacket
