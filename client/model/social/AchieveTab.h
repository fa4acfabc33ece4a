#pragma once

#include "client/data/NAchieveType.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <optional>

// The tabs of the achievement window, by the achievements' periods.
ENG_ENUM(AchieveTab, std::int32_t, (Normal)(Day)(Weeks)(Month)(Adventure)(Event))

// The tab an announced achievement of that kind opens the window on; none for a kind that leaves the window's
// page as it was.
inline std::optional<AchieveTab> AchieveTabOf(NAchieveType type) {
    switch (type) {
        case NAchieveType::Normal:
            return AchieveTab::Normal;
        case NAchieveType::Daily:
        case NAchieveType::DailyAll:
            return AchieveTab::Day;
        case NAchieveType::Weekly:
        case NAchieveType::WeeklyAll:
            return AchieveTab::Weeks;
        case NAchieveType::Monthly:
            return AchieveTab::Month;
        case NAchieveType::Adventure:
            return AchieveTab::Adventure;
        case NAchieveType::Event:
            return AchieveTab::Event;
        default:
            return std::nullopt;
    }
}

// The tab that lists an achievement of that kind: its period's, the whole month's with the month, the events'
// missions with the events, every other kind with the ordinary ones (so that none is out of reach).
inline AchieveTab AchieveListTabOf(NAchieveType type) {
    switch (type) {
        case NAchieveType::MonthlyAll:
            return AchieveTab::Month;
        case NAchieveType::Event_Mission:
        case NAchieveType::Event_ReturnMission:
        case NAchieveType::Event_AppointTarget:
        case NAchieveType::Event_Bingo:
            return AchieveTab::Event;
        default:
            return AchieveTabOf(type).value_or(AchieveTab::Normal);
    }
}
