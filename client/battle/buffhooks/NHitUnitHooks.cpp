#include "client/battle/buffhooks/NHitUnitHooks.h"

#include "client/battle/bufftypes/NRealTurnBuffInstance.h"

using Hooks = NBuffHookSteps;

void NHitUnitHooks::OnHitDamage(NRealTurnBuffInstance& inst, [[maybe_unused]] const NBuffHookHit& hit) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
}
