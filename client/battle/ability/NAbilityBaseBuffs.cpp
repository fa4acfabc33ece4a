#include "client/battle/ability/NAbilityBase.h"

#include "client/battle/NCardManager.h"
#include "client/battle/NBuffKindRecord.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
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
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsPermanent(const NBuffTypeData& type) {
    return type.m_BuffUse == NBuffUse::Permanent;
}

// Cleanable now: by its row's flag for its activation.
bool IsCleanableNow(const NBuffInstance& buff, const NBuffTypeData& type) {
    return buff.BuffActivate() ? type.m_ActCleanAble : type.m_CleanAble;
}

// Good: unmarked, not permanent and never cleanable while inactive.
bool IsGoodBuff(const NBuffInstance& buff, const NBuffTypeData& type) {
    return !buff.ForceDelete() && !IsPermanent(type) && !type.m_CleanAble;
}

}  // namespace

namespace {

// The newest listed buff with a row that matches, visited by index: a hook may add buffs meanwhile.
template <class Match>
std::shared_ptr<NBuffInstance> FindFirst(const NAbilityBase::BuffList& list, bool buffActive, Match match) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<NBuffInstance>& buff = list[i];
        if (buff && buff->BuffData() && buff->BuffActivate() == buffActive && match(*buff)) {
            return buff;
        }
    }
    return nullptr;
}

}  // namespace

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
    // Whoever cast it and whatever row it came from, a buff of the same type and flag is the one overlapped;
    // a consumed one is on its way out and would take the new application down with it, so it is passed
    // over and the application makes a buff of its own.
    const NBuffType kind = type->m_BuffType;
    if (std::shared_ptr<NBuffInstance> existing =
            FindFirst(Buffs(), buffActive, [kind](const NBuffInstance& buff) {
                return !buff.ForceDelete() && buff.GetBuffType() == kind;
            })) {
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
    // A buff that begins and ends at once gets a blank instance of its own too: a shared one would carry
    // the last buff's marks and levels into the next, and would not exist for the buffs a unit is built
    // with before its first frame.
    const bool instant = type->m_BuffUse == NBuffUse::Instance;
    std::shared_ptr<NBuffInstance> buff = CreateBuffInstance();
    if (!buff) {
        return nullptr;
    }
    buff->InitBuffInst(this, castPlayer, tarPlayer, std::move(buffData), std::move(bySkill),
                       std::move(byItem), attackPos, buffActive);
    NBuffKindRecord::Note(buff->GetBuffType());
    buff->BuffBegin();
    if (instant) {
        buff->EndBuff();
    } else {
        ChangeBuffs().insert(Buffs().begin(), buff);
    }
    if (buffNoti) {
        OnBuffNotify_OnAddBuff(buff.get());
    }
    return buff;
}

// A buff's kind is the one it took with its type row when applied (GetBuffType), not a lookup of the row's
// type row again: the attribute check asks every carried buff on every hit.
std::shared_ptr<NBuffInstance> NAbilityBase::FindBuffInst(NBuffType buffType, bool buffActive) const {
    return FindFirst(Buffs(), buffActive, [buffType](const NBuffInstance& buff) {
        return buff.GetBuffType() == buffType;
    });
}

std::shared_ptr<NBuffInstance> NAbilityBase::FindBuffInst(const NSkillData* skillData,
                                                          bool buffActive) const {
    if (!skillData) {
        return nullptr;
    }
    return FindFirst(Buffs(), buffActive, [skillData](const NBuffInstance& buff) {
        return buff.BySkillData() && buff.BySkillData()->m_SkillIndex == skillData->m_SkillIndex;
    });
}

std::shared_ptr<NBuffInstance> NAbilityBase::FindBuffInst(const NBuffData* buffData, bool buffActive) const {
    if (!buffData) {
        return nullptr;
    }
    return FindFirst(Buffs(), buffActive, [buffData](const NBuffInstance& buff) {
        return buff.BuffData()->m_BuffIndex == buffData->m_BuffIndex;
    });
}

NAbilityBase::BuffList& NAbilityBase::ChangeBuffs() {
    m_BuffStore->stamp = NextBuffListStamp();
    NBuffInstance::NoteShownChange();
    NoteBuffGaugeChange();
    return m_BuffStore->list;
}

void NAbilityBase::RemoveBuffInstance(const BuffList& buffList) {
    // The list may be the unit's own: it is read from a copy.
    const BuffList removed = buffList;
    for (const std::shared_ptr<NBuffInstance>& buff : removed) {
        if (buff) {
            std::erase(ChangeBuffs(), buff);
        }
    }
    NBuffInstance::NoteShownChange();
}

void NAbilityBase::RemoveBuffInstance(const NBuffData* buffData, bool buffActive) {
    if (std::shared_ptr<NBuffInstance> buff = FindBuffInst(buffData, buffActive)) {
        std::erase(ChangeBuffs(), buff);
        buff->EndBuff();
    }
}

void NAbilityBase::RemoveBuffInstance(const NSkillData* skillData, bool buffActive) {
    if (std::shared_ptr<NBuffInstance> buff = FindBuffInst(skillData, buffActive)) {
        std::erase(ChangeBuffs(), buff);
        buff->EndBuff();
    }
}

NAbilityBase::BuffList NAbilityBase::GetGoodBuffList() const {
    BuffList good;
    for (std::size_t i = 0; i < Buffs().size(); ++i) {
        const std::shared_ptr<NBuffInstance>& buff = Buffs()[i];
        const NBuffTypeData* type = buff ? buff->BuffTypeData().get() : nullptr;
        if (type && IsGoodBuff(*buff, *type) && type->m_BuffType != NBuffType::Airbone &&
            type->m_BuffType != NBuffType::ForceJail) {
            good.push_back(buff);
        }
    }
    return good;
}

bool NAbilityBase::ExistGoodBuff() const {
    for (std::size_t i = 0; i < Buffs().size(); ++i) {
        const std::shared_ptr<NBuffInstance>& buff = Buffs()[i];
        // The buff's own row, read in place: the clearing kinds ask this every frame.
        const NBuffTypeData* type = buff ? buff->BuffTypeData().get() : nullptr;
        if (type && IsGoodBuff(*buff, *type)) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<NBuffInstance> NAbilityBase::GetClearBuff() const {
    for (std::size_t i = 0; i < Buffs().size(); ++i) {
        const std::shared_ptr<NBuffInstance>& buff = Buffs()[i];
        const NBuffTypeData* type = buff ? buff->BuffTypeData().get() : nullptr;
        if (type && !buff->ForceDelete() && !IsPermanent(*type) && IsCleanableNow(*buff, *type)) {
            return buff;
        }
    }
    return nullptr;
}

bool NAbilityBase::ExistClearBuff() const {
    return GetClearBuff() != nullptr;
}

void NAbilityBase::AddRemoveList(const std::shared_ptr<NBuffInstance>& buffInst) {
    if (buffInst && std::find(m_RemoveBuffInstList.begin(), m_RemoveBuffInstList.end(), buffInst) ==
                        m_RemoveBuffInstList.end()) {
        m_RemoveBuffInstList.push_back(buffInst);
    }
}

namespace {

// Visits the carried buffs that have a type row, by index: ending or marking never changes the list, but a
// hook reached from here may add buffs.
template <class Visit>
void ForEachTyped(const NAbilityBase::BuffList& list, Visit visit) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<NBuffInstance> buff = list[i];
        const NBuffTypeData* type = buff ? buff->BuffTypeData().get() : nullptr;
        if (type) {
            visit(buff, *type);
        }
    }
}

// The cleanse's selection: inactive cleanable buffs that are not permanent, and active buffs cleanable while
// active, permanent or not.
bool IsCleansed(const NBuffInstance& buff, const NBuffTypeData& type) {
    return buff.BuffActivate() ? type.m_ActCleanAble : (!IsPermanent(type) && type.m_CleanAble);
}

}  // namespace

void NAbilityBase::ClearFlagBuffInstGood(const NBuffInstance* exceptBuffInst) {
    ForEachTyped(Buffs(),
                 [exceptBuffInst](const std::shared_ptr<NBuffInstance>& buff, const NBuffTypeData& type) {
                     if (buff.get() != exceptBuffInst && !IsPermanent(type) && !IsCleanableNow(*buff, type)) {
                         buff->SetForceDelete(true);
                     }
                 });
}

void NAbilityBase::ClearFlagBuffInst(bool exceptClearable) {
    ForEachTyped(
        Buffs(), [exceptClearable](const std::shared_ptr<NBuffInstance>& buff, const NBuffTypeData& type) {
            const bool mark =
                exceptClearable ? IsCleansed(*buff, type) : (buff->BuffActivate() || !IsPermanent(type));
            if (mark) {
                buff->SetForceDelete(true);
            }
        });
}

void NAbilityBase::ClearBuffInst(const BuffList& buffs) {
    // Queued unchecked; empty entries are skipped by the removal passes.
    const BuffList queued = buffs;
    for (const std::shared_ptr<NBuffInstance>& buff : queued) {
        AddRemoveList(buff);
    }
}

void NAbilityBase::ClearBuffInst(NBuffType buffType, bool buffActive) {
    ForEachTyped(Buffs(), [this, buffType, buffActive](const std::shared_ptr<NBuffInstance>& buff,
                                                       const NBuffTypeData& type) {
        if (type.m_BuffType == buffType && buff->BuffActivate() == buffActive) {
            AddRemoveList(buff);
        }
    });
}

void NAbilityBase::ClearExpireBuffInst() {
    ForEachTyped(Buffs(), [this](const std::shared_ptr<NBuffInstance>& buff, const NBuffTypeData& type) {
        if (!IsPermanent(type) && type.m_ExpExpire) {
            AddRemoveList(buff);
        }
    });
}

void NAbilityBase::DestroyClearAble() {
    ForEachTyped(Buffs(), [this](const std::shared_ptr<NBuffInstance>& buff, const NBuffTypeData& type) {
        if (!IsPermanent(type) && (type.m_CleanAble || type.m_ActCleanAble)) {
            AddRemoveList(buff);
        }
    });
}

void NAbilityBase::ClearBuffInst(bool exceptClearable) {
    ReturnSharedBuffList();
    ForEachTyped(Buffs(), [this, exceptClearable](const std::shared_ptr<NBuffInstance>& buff,
                                                  const NBuffTypeData& type) {
        const bool queue =
            exceptClearable ? IsCleansed(*buff, type)
                            : (!IsPermanent(type) || (buff->BuffActivate() && buff->GetBuffActTime() > 0.0f));
        if (queue) {
            AddRemoveList(buff);
        }
    });
}

void NAbilityBase::FlushBuffInst() {
    // Every queued buff ends, listed or not (a dropped list waits here for its end steps). Ending a buff may
    // queue or flush others: the queue is taken first, and a buff already ended is not ended again.
    const BuffList queued = std::move(m_RemoveBuffInstList);
    m_RemoveBuffInstList.clear();
    for (const std::shared_ptr<NBuffInstance>& buff : queued) {
        if (!buff) {
            continue;
        }
        std::erase(ChangeBuffs(), buff);
        buff->EndBuff();
    }
}

void NAbilityBase::ClearAblilityEff() {
    if (m_SetItemEffObj) {
        eng::World::Destroy(m_SetItemEffObj.Get());
        m_SetItemEffObj.Reset();
    }
    for (std::size_t i = 0; i < Buffs().size(); ++i) {
        if (const std::shared_ptr<NBuffInstance>& buff = Buffs()[i]) {
            buff->ClearInitEffect();
        }
    }
}

void NAbilityBase::ShowBuff(bool show) {
    m_ShowItemEffObj = show;
    for (const std::shared_ptr<NBuffInstance>& buff : Buffs()) {
        if (buff) {
            buff->ShowBuff(show);
        }
    }
    if (m_SetItemEffObj) {
        m_SetItemEffObj->SetActive(show);
    }
}

void NAbilityBase::ClearBuffInstALL() {
    ReturnSharedBuffList();
    // The dropped buffs end only through a following flush; the removal pass finds them unlisted.
    for (const std::shared_ptr<NBuffInstance>& buff : Buffs()) {
        AddRemoveList(buff);
    }
    ChangeBuffs().clear();
}

void NAbilityBase::SetBuffInstList(BuffList buffs) {
    ChangeBuffs() = std::move(buffs);
}
