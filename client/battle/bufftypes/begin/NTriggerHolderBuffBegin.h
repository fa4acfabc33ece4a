#pragma once

class NExplosion;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The awakening, devil and a few item kinds that come in two forms: the plain holder arms its cool-down (or
// waits) and shows nothing, its update or hook watching the trigger; the activated copy it adds carries the
// effect: a stun, a silence, a shield sized from the caster's life, a first-stack banner. Each kind is one
// row of a small table. The item kinds that point here (IH_SkillAttStun, IN_SurvivalWill, IN_LastCri) begin
// through the same entry, by kind.
class NTriggerHolderBuffBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);
};
