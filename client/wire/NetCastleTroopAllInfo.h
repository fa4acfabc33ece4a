#pragma once

#include "client/wire/NetCastleTroopInfo.h"
#include "client/wire/NetGuildCardInfo.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <vector>

// Every castle troop with its heroes.
struct NetCastleTroopAllInfo {
    std::vector<NetCastleTroopInfo> troop_list;
    std::vector<NetGuildCardInfo> troop_card_list;
    std::uint8_t formation_1 = 0;
    std::uint8_t formation_2 = 0;
    std::uint8_t formation_3 = 0;
    std::uint8_t formation_4 = 0;

    ENG_RECORD(NetCastleTroopAllInfo, ENG_FIELD(troop_list), ENG_FIELD(troop_card_list),
               ENG_FIELD(formation_1), ENG_FIELD(formation_2), ENG_FIELD(formation_3), ENG_FIELD(formation_4))
};
