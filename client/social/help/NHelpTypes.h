#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The help window's left tabs and its pages (the top tabs), in their numbering.
ENG_ENUM(NHelpLeftTabType, std::int32_t, (Skill)(Equip)(Tower)(Guild)(Emotion)(Buff)(RoadTrial)(Max))
ENG_ENUM(
    NHelpTopTabType, std::int32_t,
    (None, -1)(
        Skill_Help_01)(Skill_Help_02)(Equip_Help_01)(Equip_Help_02)(Equip_Help_03)(Tower)(Guild_Help_01)(Guild_Help_02)(Guild_Help_03)(Emotion)(Buff_Help_01)(Buff_Help_02)(RoadTrial_Help_01)(RoadTrial_Help_02))
