#pragma once

struct NBuffKindRow;
class NRealTurnBuffInstance;

// The burns, poisons, bleeding curses and drains that hurt their carrier once a second while they last. Most
// kinds are one row of parameters (gate, amount source, forcing stat, hooks rule, delivery, minimum) read by
// one tick; the stacking suffocation, the drains and the pile that hits once on leaving it have their own.
class NPeriodicDamageUpdate {
public:
    static void Update(NRealTurnBuffInstance& inst, const NBuffKindRow& row);
};
