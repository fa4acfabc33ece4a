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

void NAbilityBase::OnBuffNotify_OnAddBuff(NBuffInstance* newBuffInst) {
    if (!newBuffInst) {
        return;
    }
    NBuffInstance* raising = m_CurrentBuffInst;
    // Hooks add and drop buffs while they run; the event goes to the buffs carried when it arrived.
    const BuffList snapshot = m_BuffInstList;
    for (const std::shared_ptr<NBuffInstance>& buff : snapshot) {
        if (!buff || buff.get() == raising || buff.get() == m_CurrentBuffInst || buff->UpdateSkip() ||
            buff->ForceDelete()) {
            continue;
        }
        m_CurrentBuffInst = buff.get();
        buff->OnBuffNotify_OnAddBuff(newBuffInst);
        // The raising buff stays current, so a hook that raises the event twice never hears its own second.
        m_CurrentBuffInst = raising;
    }
}

void NAbilityBase::OnBuffNotify_BattleBegin() {}

void NAbilityBase::OnBuffNotify_BattleEnd() {}
