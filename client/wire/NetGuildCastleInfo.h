#pragma once

#include "client/wire/NFormationType.h"
#include "client/wire/NetGuildTroopSimpleInfo.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <vector>

// The guild castle with its four gates.
struct NetGuildCastleInfo {
    std::int64_t castle_gate_1_max_hp = 0;
    std::int64_t castle_gate_2_max_hp = 0;
    std::int64_t castle_gate_3_max_hp = 0;
    std::int64_t castle_gate_4_max_hp = 0;
    std::int64_t castle_gate_1_current_hp = 0;
    std::int64_t castle_gate_2_current_hp = 0;
    std::int64_t castle_gate_3_current_hp = 0;
    std::int64_t castle_gate_4_current_hp = 0;
    std::uint32_t castle_gate_1_level = 0;
    std::uint32_t castle_gate_2_level = 0;
    std::uint32_t castle_gate_3_level = 0;
    std::uint32_t castle_gate_4_level = 0;
    NFormationType gate_1_formation = NFormationType::FormationType_None;
    NFormationType gate_2_formation = NFormationType::FormationType_None;
    NFormationType gate_3_formation = NFormationType::FormationType_None;
    NFormationType gate_4_formation = NFormationType::FormationType_None;
    std::vector<NetGuildTroopSimpleInfo> guild_troop_simple_list;

    ENG_RECORD(NetGuildCastleInfo, ENG_FIELD(castle_gate_1_max_hp), ENG_FIELD(castle_gate_2_max_hp),
               ENG_FIELD(castle_gate_3_max_hp), ENG_FIELD(castle_gate_4_max_hp),
               ENG_FIELD(castle_gate_1_current_hp), ENG_FIELD(castle_gate_2_current_hp),
               ENG_FIELD(castle_gate_3_current_hp), ENG_FIELD(castle_gate_4_current_hp),
               ENG_FIELD(castle_gate_1_level), ENG_FIELD(castle_gate_2_level), ENG_FIELD(castle_gate_3_level),
               ENG_FIELD(castle_gate_4_level), ENG_FIELD(gate_1_formation), ENG_FIELD(gate_2_formation),
               ENG_FIELD(gate_3_formation), ENG_FIELD(gate_4_formation), ENG_FIELD(guild_troop_simple_list))
};
