#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The kind and period of an achievement or mission.
ENG_ENUM(NAchieveType, std::int32_t,
         (
             None)(Normal)(Daily)(DailyAll)(Weekly)(WeeklyAll)(Monthly)(MonthlyAll)(Adventure)(Event)(System)(Event_Mission)(Event_ReturnMission)(Event_AppointTarget)(Event_Bingo)(Beginning)(Intermediate)(High)(Professional)(Professional_2)(Master)(School)(AdventurePackage)(LevelPackage)(Max))
