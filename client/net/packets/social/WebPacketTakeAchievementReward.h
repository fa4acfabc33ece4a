/*
 * Sends one achievement index and receives the rewards, a raw string and the list of indexes that
 * were rewarded.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRewardData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace WebPacket {

// The reward of one completed achievement step ("TakeAchievementReward").
struct TakeAchievementRewardRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t achievementIndex = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(achievementIndex))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetRewardData> packages;
        // This record carries the string as it stands and gives its contents no structure.
        std::string rawData;
        // A list although the request names one index, so a caller should go through all of it and
        // not assume a single entry.
        std::vector<std::uint32_t> rewardedIndexList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(packages), ENG_FIELD(rawData),
                           ENG_FIELD(rewardedIndexList))
    };
};

class TakeAchievementReward
    : public NetProxy<TakeAchievementRewardRecords::Request, TakeAchievementRewardRecords::Response> {
public:
    TakeAchievementReward() : NetProxy("TakeAchievementReward") {}
};

}  // namespace WebPacket
