#include "client/battle/buffhooks/NAttackerStrikeHooks.h"

#include "client/battle/bufftypes/NRealTurnBuffInstance.h"

using Hooks = NBuffHookSteps;

bool NAttackerStrikeHooks::HitDamage(NRealTurnBuffInstance& inst, [[maybe_unused]] const NBuffHookHit& hit) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
    return false;
}
