/*
 * Defines the request and response of the AdventureClear call and binds them to NetProxy under
 * that name. The request carries the battle's outcome as the client counted it, and the response
 * brings back rewards, cards and charge values. Each field stands both as a member and in its
 * record's ENG_RECORD_DERIVED list, so a new one has to be added in both places.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetAttendenceInfo.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetGameResult.h"
#include "client/wire/NetGameResultInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// The end of a campaign stage: won, lost or left.
struct AdventureClearRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint64_t> lives_deck;
        std::vector<std::uint64_t> death_deck;
        // Kill counts are 16 bits wide, so a value above 65535 would wrap.
        std::uint16_t monster_kill = 0;
        std::uint16_t boss_monster_kill = 0;
        std::uint8_t star = 0;
        NetGameResult result;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(lives_deck), ENG_FIELD(death_deck),
                           ENG_FIELD(monster_kill), ENG_FIELD(boss_monster_kill), ENG_FIELD(star),
                           ENG_FIELD(result))
    };
    struct Response : ResponsePacketHeader {
        // Optional, so a reader must check it before use; an absent result differs from an empty
        // one.
        std::optional<NetGameResultInfo> game_result;
        std::int32_t adv_progress = 0;
        std::int32_t charge_point = 0;
        std::optional<std::vector<NetCardInfo>> cardInfoList;
        std::optional<NetAttendenceInfo> attendence;
        std::int32_t epic_monster_charge = 0;
        bool is_card_level_max = false;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_result), ENG_FIELD(adv_progress),
                           ENG_FIELD(charge_point), ENG_FIELD(cardInfoList), ENG_FIELD(attendence),
                           ENG_FIELD(epic_monster_charge), ENG_FIELD(is_card_level_max))
    };
};

class AdventureClear : public NetProxy<AdventureClearRecords::Request, AdventureClearRecords::Response> {
public:
    AdventureClear() : NetProxy("AdventureClear") {}
};

}  // namespace WebPacket
