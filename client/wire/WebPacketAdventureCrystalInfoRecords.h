/*
 * Pairs a request that picks one chapter on one difficulty with the reply that describes it; both
 * extend the shared packet headers, so the reply also carries a result code and any achievement
 * changes.
 */
#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "client/wire/RequestPacketHeader.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// A chapter's state on one difficulty ("AdventureCrystalInfo"): progress, clear stars, star rewards, the
// epic gauge and the crystal dungeon's charge.
struct AdventureCrystalInfoRecords {
    // A default request asks for chapter 0 on Easy, so callers set both fields before sending.
    struct Request : RequestPacketHeader {
        std::int32_t chapter_index = 0;
        NLevelOfDifficulty difficulty = NLevelOfDifficulty::Easy;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(chapter_index), ENG_FIELD(difficulty))
    };
    struct Response : ResponsePacketHeader {
        std::int32_t last_stage_index = 0;
        std::int32_t charge_point = 0;
        eng::DateTime last_dungeon_open_time;
        // Kept as the text received; nothing here splits or checks it.
        std::string clear_star;
        bool star_reward1 = false;
        bool star_reward2 = false;
        bool star_reward3 = false;
        bool star_reward4 = false;
        bool star_reward5 = false;
        std::int32_t epic_monster_charge = 0;
        // The five star flags are separate members, so another one needs both a member and an
        // entry in this list.
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(last_stage_index),
                           ENG_FIELD(charge_point), ENG_FIELD(last_dungeon_open_time), ENG_FIELD(clear_star),
                           ENG_FIELD(star_reward1), ENG_FIELD(star_reward2), ENG_FIELD(star_reward3),
                           ENG_FIELD(star_reward4), ENG_FIELD(star_reward5), ENG_FIELD(epic_monster_charge))
    };
};

}  // namespace WebPacket
