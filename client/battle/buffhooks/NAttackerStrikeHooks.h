#pragma once

#include "client/battle/buffhooks/NBuffHookSteps.h"
#include "client/data/NBuffType.h"

#include <cstdint>
#include <span>

class NRealTurnBuffInstance;

// Attacker reactions after a hit: explosions and projectiles, extra damage, heals, mana, cool-downs, running
// totals and item theft. One switch over the buff's kind; a kind (or form) the family does not name is left
// to the base-attack marks.
struct NAttackerStrikeHooks {
    // Which form of a buff acts here: the passive carrier, the active copy, or both.
    enum class Form : std::uint8_t { Passive, Active, Both };
    struct Kind {
        NBuffType type;
        Form form;
    };
    // Every kind this family answers, with the form that acts.
    static std::span<const Kind> Kinds();

    // The buff's unit dealt a hit; false for a kind (or form) this family does not name.
    static bool HitDamage(NRealTurnBuffInstance& inst, const NBuffHookHit& hit);
};
