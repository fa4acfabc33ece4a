#include "client/battle/buffhooks/NAttackerMarkHooks.h"

#include "client/battle/bufftypes/NRealTurnBuffInstance.h"

using Hooks = NBuffHookSteps;

bool NAttackerMarkHooks::HitDamage(NRealTurnBuffInstance& inst, [[maybe_unused]] const NBuffHookHit& hit) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
    return false;
}
