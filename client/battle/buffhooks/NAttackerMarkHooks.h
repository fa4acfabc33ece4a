#pragma once

#include "client/battle/buffhooks/NBuffHookSteps.h"
#include "client/data/NBuffType.h"
#include "engine/math/Vector.h"

#include <memory>
#include <span>

class NBuffInstance;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
class NSkillInstance;
struct NSkillData;

// Attacker reactions after a hit: base-attack marks, skill-hit marks, marks with another buff row,
// self-activations, shields and ally buffs. One switch over the buff's kind per hook; a kind the family does
// not name does nothing.
struct NAttackerMarkHooks {
    // The buff's unit dealt a hit; false for a kind (or form) this family does not name.
    static bool HitDamage(NRealTurnBuffInstance& inst, const NBuffHookHit& hit);

    // Which instances of a kind the family answers for: the passive carrier, the active copy or both.
    enum class Form : std::uint8_t { Passive, Active, Either };
    struct Served {
        NBuffType kind;
        Form form;
    };
    // Every kind and form HitDamage answers for (a kind may appear once per form).
    static std::span<const Served> Kinds();
};
