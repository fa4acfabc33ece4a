#pragma once

class NExplosion;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The begins that only show banners, place an effect or a presentation object over the carrier, in one
// form or both; the kinds that differ only in their banners and effects are rows of one table.
class NPresentationBuffBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);
};
