#pragma once

class NExplosion;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The kinds that tie their buff to another unit or another buff at begin: a copy for the caster, a line
// between caster and carrier, the buff a second kind carries, a pair replaced or activated, stacks moved
// between buffs; and the kinds that record a spot, a value, life or mana for their own update, hooks and
// end. One short function per kind, chosen by one switch.
class NLinkedRecordingBuffBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);
};
