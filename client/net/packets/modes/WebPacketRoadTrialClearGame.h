/*
 * Reports a gate's game result with the card states of both sides, and receives the updated
 * road-trial record in return.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardStateInfo.h"
#include "client/wire/NetGameResult.h"
#include "client/wire/NetRoadTrialInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// A road-trial gate's end, with both sides' remaining hit points and mana in percent.
struct RoadTrialClearGameRecords {
    struct Request : RequestPacketHeader {
        NetGameResult gameResult;
        // The two lists share one element type, so the compiler cannot catch a swap: this one is
        // the player's side, matchCardStateList the opponent's.
        std::vector<NetCardStateInfo> cardStateList;
        std::vector<NetCardStateInfo> matchCardStateList;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(gameResult), ENG_FIELD(cardStateList),
                           ENG_FIELD(matchCardStateList))
    };
    struct Response : ResponsePacketHeader {
        NetRoadTrialInfo roadTrialInfo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(roadTrialInfo))
    };
};

class RoadTrialClearGame
    : public NetProxy<RoadTrialClearGameRecords::Request, RoadTrialClearGameRecords::Response> {
public:
    RoadTrialClearGame() : NetProxy("RoadTrialClearGame") {}
};

}  // namespace WebPacket
