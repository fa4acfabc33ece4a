/*
 * Describes one mercenary card with its player, growth values, costume and hire count. Unlike
 * NetPvpRankingInfo it has no rank member, so the record alone does not tell the row's place.
 */
#pragma once

#include "engine/codec/Record.h"

#include <cstdint>
#include <string>

// One row of the mercenary ranking.
struct NetMercenaryRankInfo {
    std::uint64_t user_seq = 0;
    std::string nick_name;
    std::uint64_t mercenary_card_seq = 0;
    std::uint32_t mercenary_card_index = 0;
    std::uint8_t mercenary_card_level = 0;
    std::uint8_t mercenary_card_enhance = 0;
    std::uint8_t mercenary_card_heir = 0;
    std::uint32_t mercenary_costume_index = 0;
    std::uint32_t hired_cnt = 0;

    ENG_RECORD(NetMercenaryRankInfo, ENG_FIELD(user_seq), ENG_FIELD(nick_name), ENG_FIELD(mercenary_card_seq),
               ENG_FIELD(mercenary_card_index), ENG_FIELD(mercenary_card_level),
               ENG_FIELD(mercenary_card_enhance), ENG_FIELD(mercenary_card_heir),
               ENG_FIELD(mercenary_costume_index), ENG_FIELD(hired_cnt))
};
