/*
 * Takes the first carried buff that came from the given skill, with the asked activation flag, off
 * the unit's list and then ends it.
 */
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/data/NSkillData.h"

void NAbilityBase::RemoveBuffInstance(const NSkillData* skillData, bool buffActive) {
    if (!skillData) {
        return;
    }
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        if (buff && buff->BySkillData() && buff->BySkillData()->m_SkillIndex == skillData->m_SkillIndex &&
            buff->BuffActivate() == buffActive) {
            // A copy, since the erase destroys the list entry that buff refers to.
            const std::shared_ptr<NBuffInstance> found = buff;
            std::erase(m_BuffInstList, found);
            found->EndBuff();
            // The erase has invalidated the loop's iterators, so the walk cannot go on.
            return;
        }
    }
}
