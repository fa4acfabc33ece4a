/*
 * Asks the server to let a lost battle go on, naming the mode, the currency, the attempt's key and
 * the stage, and receives a ruby and a diamond number.
 */
#pragma once

#include "client/wire/NGameMode.h"
#include "client/data/WealthType.h"
#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// A paid continue after a defeat, in rubies or diamonds.
struct GameContinueRecords {
    struct Request : RequestPacketHeader {
        // Both enums start as None, so the sender has to set the mode and the currency before
        // sending.
        NGameMode gameMode = NGameMode::None;
        WealthType wealthType = WealthType::None;
        // The start replies are where such a key is issued.
        std::string game_key;
        std::uint32_t stage_index = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(gameMode), ENG_FIELD(wealthType),
                           ENG_FIELD(game_key), ENG_FIELD(stage_index))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t ruby = 0;
        std::uint32_t diamond = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(ruby), ENG_FIELD(diamond))
    };
};

class GameContinue : public NetProxy<GameContinueRecords::Request, GameContinueRecords::Response> {
public:
    GameContinue() : NetProxy("GameContinue") {}
};

}  // namespace WebPacket
