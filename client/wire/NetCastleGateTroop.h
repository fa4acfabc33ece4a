#pragma once

#include "client/wire/NFormationType.h"
#include "client/wire/NetCardSkillInfo.h"
#include "client/wire/NetGuildCardInfo.h"
#include "client/wire/NetItemInfo.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <optional>
#include <vector>

// The troop defending one castle gate.
struct NetCastleGateTroop {
    // Absent lists are not empty ones: an answer without its card list leaves the gate's defenders standing.
    std::optional<std::vector<NetGuildCardInfo>> troop_card_list;
    std::optional<std::vector<NetItemInfo>> item_list;
    std::optional<std::vector<NetCardSkillInfo>> skill_list;
    NFormationType fmt = NFormationType::FormationType_None;
    std::uint8_t fmt_lv = 0;

    ENG_RECORD(NetCastleGateTroop, ENG_FIELD(troop_card_list), ENG_FIELD(item_list), ENG_FIELD(skill_list),
               ENG_FIELD(fmt), ENG_FIELD(fmt_lv))
};
