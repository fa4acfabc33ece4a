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

std::shared_ptr<NBuffInstance> NAbilityBase::CreateBuffInstance() {
    return std::make_shared<NBuffInstance>();
}

std::shared_ptr<NBuffInstance> NAbilityBase::AddBuffInstance(NPlayer* castPlayer, NPlayer* tarPlayer,
                                                             std::shared_ptr<const NBuffData> buffData,
                                                             std::shared_ptr<NSkillInstance> bySkill,
                                                             std::shared_ptr<NItemInstance> byItem,
                                                             const eng::Vector3& attackPos, bool buffActive,
                                                             bool buffNoti) {
    const std::shared_ptr<const NBuffTypeData> type = buffData ? buffData->BuffTypeData() : nullptr;
    if (!type) {
        return nullptr;
    }
    // Whoever cast it and whatever row it came from, a buff of the same type and flag is the one overlapped.
    if (std::shared_ptr<NBuffInstance> existing = FindBuffInst(type->m_BuffType, buffActive)) {
        if (!existing->OnBuffNotify_OverLap()) {
            return nullptr;
        }
        if (type->m_BuffOverlapCount > 0) {
            if (static_cast<float>(existing->OverlapCount() + 1) < existing->GetBuffOverlapCount()) {
                existing->SetOverlapCount(existing->OverlapCount() + 1);
                existing->OnBuffNotify_OverLapInc();
                if (buffNoti) {
                    OnBuffNotify_OnAddBuff(existing.get());
                }
                if (!type->m_StackAble) {
                    return existing;
                }
            }
            existing->ResetProcTime();
            return existing;
        }
        if (type->m_BuffOverlapCount < 0) {
            existing->SetForceDelete(true);
        }
    }
    const bool instant = type->m_BuffUse == NBuffUse::Instance;
    std::shared_ptr<NBuffInstance> buff = instant ? m_BuffTempInst : CreateBuffInstance();
    if (!buff) {
        return nullptr;
    }
    buff->InitBuffInst(this, castPlayer, tarPlayer, std::move(buffData), std::move(bySkill),
                       std::move(byItem), attackPos, buffActive);
    buff->BuffBegin();
    if (instant) {
        buff->EndBuff();
    } else {
        m_BuffInstList.insert(m_BuffInstList.begin(), buff);
    }
    if (buffNoti) {
        OnBuffNotify_OnAddBuff(buff.get());
    }
    return buff;
}

std::shared_ptr<NBuffInstance> NAbilityBase::FindBuffInst(NBuffType buffType, bool buffActive) const {
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        if (buff && buff->BuffData() && buff->BuffActivate() == buffActive &&
            buff->BuffData()->GetBuffType() == buffType) {
            return buff;
        }
    }
    return nullptr;
}

void NAbilityBase::AddRemoveList(const std::shared_ptr<NBuffInstance>& buffInst) {
    if (buffInst && std::find(m_RemoveBuffInstList.begin(), m_RemoveBuffInstList.end(), buffInst) ==
                        m_RemoveBuffInstList.end()) {
        m_RemoveBuffInstList.push_back(buffInst);
    }
}

void NAbilityBase::ClearBuffInst(const BuffList& buffs) {
    for (const std::shared_ptr<NBuffInstance>& buff : buffs) {
        AddRemoveList(buff);
    }
}

void NAbilityBase::FlushBuffInst() {
    // Ending a buff may queue or flush others: the queue is taken first, so each instance ends once.
    const BuffList queued = std::move(m_RemoveBuffInstList);
    m_RemoveBuffInstList.clear();
    for (const std::shared_ptr<NBuffInstance>& buff : queued) {
        if (!buff) {
            continue;
        }
        std::erase(m_BuffInstList, buff);
        if (!buff->Ended()) {
            buff->EndBuff();
        }
    }
}

void NAbilityBase::ClearAblilityEff() {}

void NAbilityBase::ShowBuff(bool show) {
    m_ShowItemEffObj = show;
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        if (buff) {
            buff->ShowBuff(show);
        }
    }
}

void NAbilityBase::ClearBuffInstALL() {
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        AddRemoveList(buff);
    }
    m_BuffInstList.clear();
}

namespace {

bool IsPermanent(const NBuffTypeData& type) {
    return type.m_BuffUse == NBuffUse::Permanent;
}

}  // namespace

void NAbilityBase::ClearExpireBuffInst() {
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        const std::shared_ptr<const NBuffTypeData> type = buff ? buff->BuffTypeData() : nullptr;
        if (type && !IsPermanent(*type) && type->m_ExpExpire) {
            AddRemoveList(buff);
        }
    }
}

void NAbilityBase::DestroyClearAble() {
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        const std::shared_ptr<const NBuffTypeData> type = buff ? buff->BuffTypeData() : nullptr;
        if (type && !IsPermanent(*type) && (type->m_CleanAble || type->m_ActCleanAble)) {
            AddRemoveList(buff);
        }
    }
}

void NAbilityBase::ClearBuffInst(bool exceptClearable) {
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        const std::shared_ptr<const NBuffTypeData> type = buff ? buff->BuffTypeData() : nullptr;
        if (!type) {
            continue;
        }
        bool queue = false;
        if (exceptClearable) {
            queue = buff->BuffActivate() ? type->m_ActCleanAble : (!IsPermanent(*type) && type->m_CleanAble);
        } else {
            queue = !IsPermanent(*type) || (buff->BuffActivate() && buff->GetBuffActTime() > 0.0f);
        }
        if (queue) {
            AddRemoveList(buff);
        }
    }
}
