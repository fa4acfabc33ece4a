// What a unit's AI reads of its ability before a skill: costs, the base-attack pace and the buffs a skill
// aims at.
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInstance.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NAbilityData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"

#include <algorithm>
#include <cmath>

// True as soon as one carried buff could be cleansed right now. The activation picks the flag that
// counts, so a buff with only m_ActCleanAble set is found while active and passed over while
// inactive.
bool NAbilityBase::ExistClearBuff() const {
    return std::any_of(
        m_BuffInstList.begin(), m_BuffInstList.end(), [](const std::shared_ptr<NBuffInstance>& buff) {
            const std::shared_ptr<const NBuffTypeData> type = buff ? buff->BuffTypeData() : nullptr;
            // A null entry leaves type null, so this test must come before buff is used.
            return type && !buff->ForceDelete() && type->m_BuffUse != NBuffUse::Permanent &&
                   (buff->BuffActivate() ? type->m_ActCleanAble : type->m_CleanAble);
        });
}

bool NAbilityBase::ExistGoodBuff() const {
    return std::any_of(
        m_BuffInstList.begin(), m_BuffInstList.end(), [](const std::shared_ptr<NBuffInstance>& buff) {
            const std::shared_ptr<const NBuffTypeData> type = buff ? buff->BuffTypeData() : nullptr;
            // Only m_CleanAble is asked, whatever the activation: an active buff with it clear and
            // m_ActCleanAble set counts here and in ExistClearBuff too.
            return type && !buff->ForceDelete() && type->m_BuffUse != NBuffUse::Permanent &&
                   !type->m_CleanAble;
        });
}
