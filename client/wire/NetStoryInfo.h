/*
 * Identifies a chapter by mode, index and difficulty together and gives each of ten slots a byte.
 * The slots are separate members, not an array, so code for slot n must pick the member by name.
 */
#pragma once

#include "client/wire/NGameMode.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "engine/codec/Record.h"

#include <cstdint>

// The clear stars of one story chapter at one difficulty; 0 = not cleared.
struct NetStoryInfo {
    NGameMode game_mode = NGameMode::None;
    std::uint32_t chapter_index = 0;
    NLevelOfDifficulty difficulty = NLevelOfDifficulty::Easy;
    // Numbering starts at 1: a zero-based index 0 means slot1 and 9 means slot10.
    std::uint8_t slot1 = 0;
    std::uint8_t slot2 = 0;
    std::uint8_t slot3 = 0;
    std::uint8_t slot4 = 0;
    std::uint8_t slot5 = 0;
    std::uint8_t slot6 = 0;
    std::uint8_t slot7 = 0;
    std::uint8_t slot8 = 0;
    std::uint8_t slot9 = 0;
    std::uint8_t slot10 = 0;

    ENG_RECORD(NetStoryInfo, ENG_FIELD(game_mode), ENG_FIELD(chapter_index), ENG_FIELD(difficulty),
               ENG_FIELD(slot1), ENG_FIELD(slot2), ENG_FIELD(slot3), ENG_FIELD(slot4), ENG_FIELD(slot5),
               ENG_FIELD(slot6), ENG_FIELD(slot7), ENG_FIELD(slot8), ENG_FIELD(slot9), ENG_FIELD(slot10))
};
