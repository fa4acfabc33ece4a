#pragma once

class NRealTurnBuffInstance;
struct NBuffKindRow;

// The per-frame step of the kinds that heal their carrier or the units around it every second, that drain
// life from one unit to another with re-act projectiles, that chain lightning from unit to unit, that fire
// at alternating targets and that call down explosions around a summoned dragon.
class NHealDrainChainUpdate {
public:
    static void Update(NRealTurnBuffInstance& inst, const NBuffKindRow& row);
};
