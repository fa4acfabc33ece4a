/*
 * Groups NetSkillMacroInfo steps under one troop, given by type and number together; by default
 * both are None and the list is empty.
 */
#pragma once

#include "client/base/NTroopsNo.h"
#include "client/wire/NetSkillMacroInfo.h"
#include "client/base/TroopType.h"
#include "engine/codec/Record.h"

#include <vector>

// The skill macros of one troop.
struct NetSkillMacroData {
    TroopType troopType = TroopType::None;
    NTroopsNo troopsNo = NTroopsNo::TroopsNo_None;
    std::vector<NetSkillMacroInfo> skillmacro_info_list;

    ENG_RECORD(NetSkillMacroData, ENG_FIELD(troopType), ENG_FIELD(troopsNo), ENG_FIELD(skillmacro_info_list))
};
