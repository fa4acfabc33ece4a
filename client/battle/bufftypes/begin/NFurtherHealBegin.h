#pragma once

class NExplosion;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// Further begins that change hit points or mana once: heals from the caster's skill or from missing life,
// a mana burn, one kind that heals allies and hurts enemies, a revive-or-heal in a radius, a growth with a
// heal and a blast, and two kinds that send hit points away as volleys.
class NFurtherHealBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);
};
