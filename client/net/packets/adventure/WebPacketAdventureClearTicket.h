/*
 * Defines the AdventureClearTicket call, which names a stage, a troop and the materials to spend,
 * and gets back a list of game results. Where the single clear sends one kill count of each kind,
 * this request sends lists of them. The response also reports how many clears were made and a code
 * for why the run stopped.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetGameResultInfo.h"
#include "client/wire/NetUseMaterial.h"
#include "client/wire/WebResultCode.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// A sweep: the tried stage cleared several times with clear tickets, without a battle.
struct AdventureClearTicketRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t stage_index = 0;
        std::int32_t select_troops_no = 0;
        std::vector<std::uint16_t> monster_kill;
        std::vector<std::uint16_t> boss_monster_kill;
        std::vector<NetUseMaterial> use_item;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(stage_index), ENG_FIELD(select_troops_no),
                           ENG_FIELD(monster_kill), ENG_FIELD(boss_monster_kill), ENG_FIELD(use_item))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetGameResultInfo> game_result_list;
        std::optional<std::vector<NetCardInfo>> cardInfoList;
        std::int32_t charge_point = 0;
        std::int32_t epic_monster_charge = 0;
        bool is_card_level_max = false;
        // Absent and empty are different here: a missing list says nothing about the materials,
        // while an empty one is a list with no entries.
        std::optional<std::vector<NetUseMaterial>> after_use_item;
        // Eight bits hold at most 255 clears.
        std::uint8_t ClearCount = 0;
        // Starts as OK, so a response that leaves it unset reads as a run without a stop reason.
        WebResultCode stop_reason_code = WebResultCode::OK;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_result_list),
                           ENG_FIELD(cardInfoList), ENG_FIELD(charge_point), ENG_FIELD(epic_monster_charge),
                           ENG_FIELD(is_card_level_max), ENG_FIELD(after_use_item), ENG_FIELD(ClearCount),
                           ENG_FIELD(stop_reason_code))
    };
};

class AdventureClearTicket
    : public NetProxy<AdventureClearTicketRecords::Request, AdventureClearTicketRecords::Response> {
public:
    AdventureClearTicket() : NetProxy("AdventureClearTicket") {}
};

}  // namespace WebPacket
