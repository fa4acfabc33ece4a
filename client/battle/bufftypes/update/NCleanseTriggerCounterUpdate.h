#pragma once

class NRealTurnBuffInstance;
struct NBuffKindRow;

// The per-frame step of the kinds that cleanse their carrier as soon as it carries a cleanable buff, of the
// triggered kinds whose holder waits for low life, cooling skills, an enemy in reach or the end of another
// buff, of the ready marker, and of the counters of opposing units around the carrier.
class NCleanseTriggerCounterUpdate {
public:
    static void Update(NRealTurnBuffInstance& inst, const NBuffKindRow& row);

    // Ends every cleanable buff the carrier carries; true when there was one. The heal-and-cleanse kind of
    // the heal and drain family cleanses the same way.
    static bool Cleanse(const NRealTurnBuffInstance& inst);
};
