#pragma once

class NRealTurnBuffInstance;
struct NBuffKindRow;

// The per-frame step of the kinds that hurt their carrier every second by a percentage of a stat, release a
// stored amount of damage or healing, drain mana, or execute a carrier whose mana ran low.
class NPercentDamageManaDrainUpdate {
public:
    static void Update(NRealTurnBuffInstance& inst, const NBuffKindRow& row);
};
