#pragma once

class NExplosion;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The further control kinds: they turn their carrier's AI on an ally or on the caster, stun it, lift it off
// the ground, move it elsewhere on the field, hide or fade its model, or restart its skills' cool-downs and
// mark its equipment. Most only set up what the kinds' update carries on.
class NFurtherControlBuffBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);
};
