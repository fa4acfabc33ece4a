#include "client/battle/buffhooks/NAttributeRatioHooks.h"

#include "client/battle/bufftypes/NRealTurnBuffInstance.h"

using Hooks = NBuffHookSteps;

void NAttributeRatioHooks::AttributeRatio(NRealTurnBuffInstance& inst, [[maybe_unused]] bool advantageous, [[maybe_unused]] float& newRatio) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
}
