#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NGameKey.h"

#include <cstdint>
#include <string>
#include <vector>

namespace WebPacket {

// An infinity tower floor's start.
struct InfinityTowerStartGameRecords {
    struct Request : RequestPacketHeader {
        std::int32_t stage_index = 0;
        std::int32_t select_troops_no = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(stage_index), ENG_FIELD(select_troops_no))
    };
    struct Response : ResponsePacketHeader {
        std::string game_key;
        std::uint32_t po_lightkey = 0;
        std::vector<std::uint32_t> rewardCardIndexList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_key), ENG_FIELD(po_lightkey),
                           ENG_FIELD(rewardCardIndexList))
        // A start answered OK must issue a usable key.
        bool CheckReply(std::string& error) const { return NGameKey::Check(game_key, error); }
    };
};

class InfinityTowerStartGame
    : public NetProxy<InfinityTowerStartGameRecords::Request, InfinityTowerStartGameRecords::Response> {
public:
    InfinityTowerStartGame() : NetProxy("InfinityTowerStartGame") {}
};

}  // namespace WebPacket
