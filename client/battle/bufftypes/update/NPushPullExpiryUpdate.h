#pragma once

class NRealTurnBuffInstance;
struct NBuffKindRow;

// The kinds that push their carrier away from a point or from the caster, pull it toward a point or toward
// a target until it is in reach, stun it once enough stacks have gathered, or end the buff after a fixed time
// or when what it depends on is gone. Moves go through the carrier's displacement, never vertically.
class NPushPullExpiryUpdate {
public:
    static void Update(NRealTurnBuffInstance& inst, const NBuffKindRow& row);
};
