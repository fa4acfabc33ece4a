/*
 * Carries a claim identified by chapter, difficulty and reward number, and brings back the rewards
 * as a list of NetRewardData.
 */
#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "client/net/session/NetProxy.h"
#include "client/wire/NetRewardData.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// One of a chapter's clear-star rewards claimed.
struct AdventureStarRewardRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t chapter_index = 0;
        // Starts as Easy, so a sender that leaves it unset claims on Easy rather than on an
        // undefined value.
        NLevelOfDifficulty difficulty = NLevelOfDifficulty::Easy;
        std::uint16_t star_reward_num = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(chapter_index), ENG_FIELD(difficulty),
                           ENG_FIELD(star_reward_num))
    };
    struct Response : ResponsePacketHeader {
        // A reply that grants nothing is an empty list, so readers can loop without a presence
        // check.
        std::vector<NetRewardData> packages;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(packages))
    };
};

class AdventureStarReward
    : public NetProxy<AdventureStarRewardRecords::Request, AdventureStarRewardRecords::Response> {
public:
    AdventureStarReward() : NetProxy("AdventureStarReward") {}
};

}  // namespace WebPacket
