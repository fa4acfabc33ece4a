#pragma once

struct NBuffKindRow;
class NRealTurnBuffInstance;

// The kinds that keep a state of their carrier, or of an object they spawned, in step with the battle:
// markers re-attached after a transformation, the shadow mark, petrification, invisibility, the growing
// charge, the zone that follows its summoner, links that end with the linked unit, equipment stripping,
// counters reset on a timer and buffs that end when their presentation's game is over.
class NMarkerStateUpdate {
public:
    static void Update(NRealTurnBuffInstance& inst, const NBuffKindRow& row);
};
