#pragma once

class NExplosion;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The kinds whose begin only prepares what their update and hooks use (a shield's store, a timer, a spot
// to measure a walk from), hides the buff icon or shows a banner. Each kind is one row of a small table:
// what it prepares, which banner it shows and whether its activated form begins at all.
class NBannerValueShieldTimerBuffBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);

    // The carrier's spot recorded in m_BuffPos and the walk counter m_BuffValue started, for the kinds that
    // act on the distance their carrier walks from there (Bleed, and the linked kinds that record alike).
    static void RecordCarrierSpot(NRealTurnBuffInstance& inst, float counter);
};
