/*
 * Keeps one formation byte per troop across the game modes, then one level for each of four
 * formations. In a NetLobbyInfo snapshot it stands for troops 1 to 3 and the levels, so do not
 * rely on the other modes' members there.
 */
#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// The formation of every troop (NFormationType values) and the formation upgrade levels.
struct NetTroopsDisposition {
    // A raw byte, not the enum type, so the compiler does not check it; convert explicitly and
    // expect values the enum lacks.
    std::uint8_t formation_1 = 0;
    std::uint8_t formation_2 = 0;
    std::uint8_t formation_3 = 0;
    std::uint8_t formation_pvp = 0;
    std::uint8_t formation_invade_1 = 0;
    std::uint8_t formation_invade_2 = 0;
    std::uint8_t formation_invade_3 = 0;
    std::uint8_t formation_death = 0;
    std::uint8_t formation_raid = 0;
    std::uint8_t formation_roadTrial = 0;
    std::uint8_t formation_guildWar = 0;
    std::uint8_t formation_tower = 0;
    std::uint8_t formation_dragon = 0;
    std::uint8_t formation_arena = 0;
    // Levels belong to formations, not troops: two troops using the same formation share one level
    // member.
    std::int32_t fmt_32_level = 0;
    std::int32_t fmt_23_level = 0;
    std::int32_t fmt_41_level = 0;
    std::int32_t fmt_14_level = 0;

    ENG_RECORD(NetTroopsDisposition, ENG_FIELD(formation_1), ENG_FIELD(formation_2), ENG_FIELD(formation_3),
               ENG_FIELD(formation_pvp), ENG_FIELD(formation_invade_1), ENG_FIELD(formation_invade_2),
               ENG_FIELD(formation_invade_3), ENG_FIELD(formation_death), ENG_FIELD(formation_raid),
               ENG_FIELD(formation_roadTrial), ENG_FIELD(formation_guildWar), ENG_FIELD(formation_tower),
               ENG_FIELD(formation_dragon), ENG_FIELD(formation_arena), ENG_FIELD(fmt_32_level),
               ENG_FIELD(fmt_23_level), ENG_FIELD(fmt_41_level), ENG_FIELD(fmt_14_level))
};
