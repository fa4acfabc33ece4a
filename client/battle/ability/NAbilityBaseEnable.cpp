#include "client/battle/ability/NAbilityBase.h"

#include "client/battle/NCardManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInstance.h"
#include "client/data/NAbilityData.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/data/NSuccessorData.h"
#include "client/items/NItemInstance.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/net/NSession.h"
#include "client/tutorial/NCutSceneDirector.h"

#include <algorithm>
#include <cmath>

bool NAbilityBase::GetEnableState(NBuffType type) const {
    return std::all_of(
        m_BuffInstList.begin(), m_BuffInstList.end(), [type](const std::shared_ptr<NBuffInstance>& buff) {
            const std::shared_ptr<const NBuffTypeData> row = buff ? buff->BuffTypeData() : nullptr;
            return !row || row->m_BuffType == type || buff->GetEnableState();
        });
}

bool NAbilityBase::GetMoveEnableState() const {
    return std::all_of(
        m_BuffInstList.begin(), m_BuffInstList.end(),
        [](const std::shared_ptr<NBuffInstance>& buff) { return !buff || buff->GetMoveEnableState(); });
}

bool NAbilityBase::GetTargetEnableState() const {
    return std::all_of(
        m_BuffInstList.begin(), m_BuffInstList.end(),
        [](const std::shared_ptr<NBuffInstance>& buff) { return !buff || buff->GetTargetEnableState(); });
}

bool NAbilityBase::GetTeamEnableState() const {
    return std::all_of(
        m_BuffInstList.begin(), m_BuffInstList.end(),
        [](const std::shared_ptr<NBuffInstance>& buff) { return !buff || buff->GetTeamEnableState(); });
}
