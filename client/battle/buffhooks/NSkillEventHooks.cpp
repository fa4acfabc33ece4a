#include "client/battle/buffhooks/NSkillEventHooks.h"

#include "client/battle/bufftypes/NRealTurnBuffInstance.h"

using Hooks = NBuffHookSteps;

void NSkillEventHooks::OnSkill(NRealTurnBuffInstance& inst, [[maybe_unused]] const NSkillData* skillData, [[maybe_unused]] int skill_idx) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
}

void NSkillEventHooks::OnPostSkill(NRealTurnBuffInstance& inst, [[maybe_unused]] const NSkillData* skillData, [[maybe_unused]] int skill_idx) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
}

void NSkillEventHooks::OnProjectile(NRealTurnBuffInstance& inst, [[maybe_unused]] NProjectile* proj) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
}

void NSkillEventHooks::AddLevel(NRealTurnBuffInstance& inst, [[maybe_unused]] int curLevel, [[maybe_unused]] int& newAddLevel) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
}

void NSkillEventHooks::BattleBegin(NRealTurnBuffInstance& inst) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
}

void NSkillEventHooks::OnPosition(NRealTurnBuffInstance& inst, [[maybe_unused]] const eng::Vector3& pos) {
    switch (inst.GetBuffType()) {
        default:
            break;
    }
}
