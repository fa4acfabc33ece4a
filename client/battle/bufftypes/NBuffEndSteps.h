#pragma once

class NExplosion;
class NProjectile;
class NRealTurnBuffInstance;

// The end steps of the kinds that undo, re-apply or settle something when they leave their unit: releases of
// poses and states, restored shapes, re-applied rows and final effects. The common end steps follow every one
// of them (NRealTurnBuffInstance::BuffEnd).
struct NBuffEndSteps {
    // The kind's own end step; nothing for a kind without one or one not written yet.
    static void Run(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp);
};
