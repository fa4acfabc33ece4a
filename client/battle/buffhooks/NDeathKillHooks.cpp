#include "client/battle/buffhooks/NDeathKillHooks.h"

#include "client/battle/bufftypes/NRealTurnBuffInstance.h"

using Hooks = NBuffHookSteps;

void NDeathKillHooks::Death(NRealTurnBuffInstance& inst, [[maybe_unused]] NPlayer* attPlayer, [[maybe_unused]] const std::shared_ptr<NSkillInstance>& skillInst) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
}

void NDeathKillHooks::Kill(NRealTurnBuffInstance& inst, [[maybe_unused]] NPlayer* tarPlayer, [[maybe_unused]] const std::shared_ptr<NSkillInstance>& skillInst) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
}
