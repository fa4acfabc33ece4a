#pragma once

class NRealTurnBuffInstance;
struct NBuffKindRow;

// The per-frame step of the kinds that heal their carrier on a tick, and of those that drain or track its
// mana. Each heal kind is a row (gate, amount, check, what follows); the delayed heals, the mana kinds and
// the holder that hands its activated copy to a random ally are short functions of their own.
class NHealManaUpdate {
public:
    static void Update(NRealTurnBuffInstance& inst, const NBuffKindRow& row);
};
