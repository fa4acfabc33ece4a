#include "client/battle/buffhooks/NOutgoingHooks.h"

#include "client/battle/bufftypes/NRealTurnBuffInstance.h"

using Hooks = NBuffHookSteps;

void NOutgoingHooks::TryDamage(NRealTurnBuffInstance& inst, [[maybe_unused]] NBuffHookHit& hit) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
}
