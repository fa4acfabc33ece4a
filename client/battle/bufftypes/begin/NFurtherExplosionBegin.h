#pragma once

class NExplosion;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The begin of the further area explosion kinds: most lay the type row's explosion with the owner, spot,
// amount, attachment and keeping of their row (the explosion plans of NAreaExplosionBegin) and their other
// form places the act effect or shows a banner; DarkPlague and DestructionWave store the amount they blast
// with, DarkHeal gives its caster the activated copy, and the activated CallOfIce leaves the phase that tells
// its update whose side cast it.
class NFurtherExplosionBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);
};
