#pragma once

class NRealTurnBuffInstance;
struct NBuffKindRow;

// The kinds that watch a condition and, when it holds, hand an active copy of the buff to a unit (low
// health, a ready skill, foes near the caster), keep a count the buff's value reads (units near the caster,
// fallen allies), renew themselves, or keep a linked unit fighting what the carrier fights. The holder
// usually lasts the whole battle; the copy carries the effect through its other hooks.
class NTriggerAuraUpdate {
public:
    static void Update(NRealTurnBuffInstance& inst, const NBuffKindRow& row);
};
