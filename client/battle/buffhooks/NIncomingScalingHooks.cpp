#include "client/battle/buffhooks/NIncomingScalingHooks.h"

#include "client/battle/bufftypes/NRealTurnBuffInstance.h"

using Hooks = NBuffHookSteps;

bool NIncomingScalingHooks::TryOnHitDamage(NRealTurnBuffInstance& inst, [[maybe_unused]] NBuffHookHit& hit) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
    return false;
}
