#pragma once

#include <cstdint>

// An item's kind in its table row; the values the screens tell apart by name.
enum class NItemType : std::int32_t {
    None = 0,
    Weapon = 1,
    HighCardLottery = 8,
    HighItemLottery = 9,
    NorCardLottery = 10,
    NorItemLottery = 11,
    PeriodCardLottery = 19,
    PeriodItemLottery = 20,
    Crystal = 24,
    Dagger = 25,
    Flag = 26,
    Gold = 27,
    Ruby = 28,
    Diamond = 29,
    Medal = 30,
    LightKey = 31,
    Portal = 32,
    Skull = 33,
    DailyDungeon = 34,
    Honor = 35,
    Scales = 36,
    Scales2 = 37,
    Scales3 = 38
};
