/*
 * Answers the base class's virtual stat getters from a table that the test fills. Set writes the
 * entry of one stat; the generated Max getter returns that entry's start value, and the Add getter
 * applies its ratio and addend to whatever value it is handed. Nothing is cached here, so a Set
 * between two reads shows in the next one.
 */
#pragma once

#include "client/battle/ability/NAbilityBase.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace detailtest {

// The stats the stat widgets read, by their getter stems.
enum class Stat : std::size_t {
    // The macro below pastes these names into getter names, so their spelling has to match the
    // base class's. A new stat goes before Count, which sizes the table, and needs its own macro
    // line.
    Life,
    Mana,
    Ad,
    Ap,
    Armor,
    Resist,
    FatalChance,
    FatalDamagePersent,
    ArmorPass,
    ResistPass,
    AttSec,
    AdSucking,
    ApSucking,
    RegenLife,
    RegenMana,
    Cooling,
    Strong,
    Str,
    Agi,
    Int,
    Sta,
    Speed,
    ResistWater,
    ResistFire,
    ResistWind,
    ResistEarth,
    ResistDark,
    ResistLight,
    UltiOrder,
    Count
};

// A unit whose base values and buffs are set by the test: each stat's buffs multiply a start value by
// `ratio` and add `add`, as the buff fold does. The totals are the real class's own, over these getters.
class StatAbility : public NAbilityBase {
    ENG_CLASS(StatAbility, NAbilityBase)
public:
    // An untouched entry starts at 0 and lets the value handed to the Add getter through
    // unchanged.
    struct Entry {
        double max = 0.0;
        double ratio = 1.0;
        double add = 0.0;
    };
    std::array<Entry, static_cast<std::size_t>(Stat::Count)> m_Stats{};

    Entry& Of(Stat stat) { return m_Stats[static_cast<std::size_t>(stat)]; }
    const Entry& Of(Stat stat) const { return m_Stats[static_cast<std::size_t>(stat)]; }
    // Replaces the whole entry, so leaving out ratio and add also drops a buff set earlier.
    void Set(Stat stat, double max, double ratio = 1.0, double add = 0.0) { Of(stat) = {max, ratio, add}; }

// The buff list is ignored. The sum is done in double and the cast to an integer type cuts the
// fraction: ratio 1.5 and add 10 turn an int 101 into 161.5, returned as 161.
#define STAT_ABILITY_GETTERS(S, Type)                                                                   \
    Type Get##S##Max() const override {                                                                 \
        return static_cast<Type>(Of(Stat::S).max);                                                      \
    }                                                                                                   \
    Type Get##S##Add(const BuffList*, Type initValue) const override {                                  \
        return static_cast<Type>(static_cast<double>(initValue) * Of(Stat::S).ratio + Of(Stat::S).add); \
    }
    STAT_ABILITY_GETTERS(Life, std::int64_t)
    STAT_ABILITY_GETTERS(Mana, int)
    STAT_ABILITY_GETTERS(Ad, int)
    STAT_ABILITY_GETTERS(Ap, int)
    STAT_ABILITY_GETTERS(Armor, int)
    STAT_ABILITY_GETTERS(Resist, int)
    STAT_ABILITY_GETTERS(FatalChance, float)
    STAT_ABILITY_GETTERS(FatalDamagePersent, float)
    STAT_ABILITY_GETTERS(ArmorPass, float)
    STAT_ABILITY_GETTERS(ResistPass, float)
    STAT_ABILITY_GETTERS(AttSec, float)
    STAT_ABILITY_GETTERS(AdSucking, float)
    STAT_ABILITY_GETTERS(ApSucking, float)
    STAT_ABILITY_GETTERS(RegenLife, float)
    STAT_ABILITY_GETTERS(RegenMana, float)
    STAT_ABILITY_GETTERS(Cooling, float)
    STAT_ABILITY_GETTERS(Strong, float)
    STAT_ABILITY_GETTERS(Str, int)
    STAT_ABILITY_GETTERS(Agi, int)
    STAT_ABILITY_GETTERS(Int, int)
    STAT_ABILITY_GETTERS(Sta, int)
    STAT_ABILITY_GETTERS(Speed, float)
    STAT_ABILITY_GETTERS(ResistWater, int)
    STAT_ABILITY_GETTERS(ResistFire, int)
    STAT_ABILITY_GETTERS(ResistWind, int)
    STAT_ABILITY_GETTERS(ResistEarth, int)
    STAT_ABILITY_GETTERS(ResistDark, int)
    STAT_ABILITY_GETTERS(ResistLight, int)
    STAT_ABILITY_GETTERS(UltiOrder, float)
#undef STAT_ABILITY_GETTERS
};
ENG_OPERATIONS(StatAbility)

}  // namespace detailtest
