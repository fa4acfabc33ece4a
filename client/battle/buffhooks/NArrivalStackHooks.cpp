#include "client/battle/buffhooks/NArrivalStackHooks.h"

#include "client/battle/bufftypes/NRealTurnBuffInstance.h"

using Hooks = NBuffHookSteps;

bool NArrivalStackHooks::OverLap(NRealTurnBuffInstance& inst) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
    return true;
}

void NArrivalStackHooks::OverLapInc(NRealTurnBuffInstance& inst) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
}

void NArrivalStackHooks::OverLapDec(NRealTurnBuffInstance& inst) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
}

void NArrivalStackHooks::OnAddBuff(NRealTurnBuffInstance& inst, [[maybe_unused]] NBuffInstance* newBuffInst) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
}
