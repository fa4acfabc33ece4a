#pragma once

class NExplosion;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The control kinds: they take control away from their carrier when they begin. They halt it in a pose or
// frozen, point its AI at a new target, make others forget it as a target, throw it into the air, swap it
// with its caster, turn it to stone, or spread themselves in a cone. What the control does while it lasts
// belongs to the kinds' update and end.
class NControlBuffBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);

    // The steps the further control kinds begin with too.
    // Halting that also stops the unit's walk: skill sync stopped, navigation stopped, AI to no state.
    static void HaltStoppingWalk(NPlayer& unit);
    // The carrier's AI attacks the caster alone with its base skill; nothing without a caster or AI.
    static void AttackCaster(const NRealTurnBuffInstance& inst);
};
