/*
 * Defines the AdventureDungeonClear call: the client sends the living and dead cards, the kill
 * counts, the wave count and the result, and receives the game result with a card list. It
 * resembles the campaign clear but sends clear_wave where that one sends a star rating.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetGameResult.h"
#include "client/wire/NetGameResultInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// The end of a crystal-dungeon battle.
struct AdventureDungeonClearRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint64_t> lives_deck;
        std::vector<std::uint64_t> death_deck;
        std::uint16_t monster_kill = 0;
        std::uint16_t boss_monster_kill = 0;
        std::uint16_t clear_wave = 0;
        NetGameResult result;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(lives_deck), ENG_FIELD(death_deck),
                           ENG_FIELD(monster_kill), ENG_FIELD(boss_monster_kill), ENG_FIELD(clear_wave),
                           ENG_FIELD(result))
    };
    struct Response : ResponsePacketHeader {
        std::optional<NetGameResultInfo> game_result;
        // A plain list, unlike the campaign clear's optional one, so it can be looped over without
        // a presence check; no cards means an empty list.
        std::vector<NetCardInfo> cardInfoList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_result), ENG_FIELD(cardInfoList))
    };
};

class AdventureDungeonClear
    : public NetProxy<AdventureDungeonClearRecords::Request, AdventureDungeonClearRecords::Response> {
public:
    AdventureDungeonClear() : NetProxy("AdventureDungeonClear") {}
};

}  // namespace WebPacket
