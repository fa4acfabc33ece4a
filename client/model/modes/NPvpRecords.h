#pragma once

#include "engine/codec/Record.h"

#include <cstdint>
#include <string>

// Two records of the league's vocabulary that the client declares and neither reads nor writes: a ranked
// player as texts, and one hero of a league troop.
struct NPvpUserRankInfoNet {
    std::string nick_name;
    std::string title_card_index;
    std::string user_exp;
    std::string pvp_point;
    std::string league;

    ENG_RECORD(NPvpUserRankInfoNet, ENG_FIELD(nick_name), ENG_FIELD(title_card_index), ENG_FIELD(user_exp),
               ENG_FIELD(pvp_point), ENG_FIELD(league))
};

struct PvPTroopsInfo {
    std::uint64_t card_seq = 0;
    std::int32_t card_index = 0;

    ENG_RECORD(PvPTroopsInfo, ENG_FIELD(card_seq), ENG_FIELD(card_index))
};
