#pragma once

class NExplosion;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The begin of the kinds that copy a unit for a time: the carrier's ghost fighting for the other side
// (SoulHarvest, MentalExtracting), a weakened copy of a random opposing unit fighting for the caster
// (SummonRand), and the kind that removes a summoned unit at once (PurgeBufff).
class NSummonedCopyBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);

private:
    static void SoulHarvest(NRealTurnBuffInstance& inst);
    static void MentalExtracting(NRealTurnBuffInstance& inst);
    static void SummonRand(NRealTurnBuffInstance& inst);
    // True when the carrier was a timed summon and is now gone.
    static bool PurgeBufff(NRealTurnBuffInstance& inst);
    // The carrier's hero copied onto the other side for the buff's time, its ultimate locked, placed before
    // the caster (where there is one) and drawn as a ghost; null when nothing was spawned.
    static NPlayer* GhostCopy(NRealTurnBuffInstance& inst, NPlayer& carrier);
};
