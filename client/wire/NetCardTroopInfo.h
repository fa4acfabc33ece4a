#pragma once

#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"
#include "engine/codec/Record.h"

#include <cstdint>

// One troop a hero stands in.
struct NetCardTroopInfo {
    TroopType troop_type = TroopType::None;
    NTroopsNo troop_no = NTroopsNo::TroopsNo_None;
    std::uint8_t troop_slot = 0;

    ENG_RECORD(NetCardTroopInfo, ENG_FIELD(troop_type), ENG_FIELD(troop_no), ENG_FIELD(troop_slot))
};
