#pragma once

#include "client/data/NBuffType.h"

// A buff on a unit. For now the monster role markers: their strength is not in the buff row but grows with
// the stage being played, so it is computed here for one asked stat (every stat without a formula gives 0).
class NBuffInstance {
public:
    static float GetMobRaidMarker(NBuffType buffType);
    static float GetMobWarriorMarker(NBuffType buffType);
    static float GetMobHunterMarker(NBuffType buffType);
    static float GetMobMageMarker(NBuffType buffType);
    static float GetMobBossMarker(NBuffType buffType);
    static float GetMobMidBossMarker(NBuffType buffType);
};
