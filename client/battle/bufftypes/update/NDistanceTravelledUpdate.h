#pragma once

struct NBuffKindRow;
class NRealTurnBuffInstance;

// The wounds that bleed for every world unit their carrier walks (forced moves and teleports count), and the
// fire trail that lays a burning zone behind its carrier per unit walked, or every 3 s standing still.
class NDistanceTravelledUpdate {
public:
    static void Update(NRealTurnBuffInstance& inst, const NBuffKindRow& row);
};
