#include "client/battle/ability/NAbilityBase.h"

#include "client/battle/NCardManager.h"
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

#include <algorithm>
#include <cmath>

namespace {

// The skill row whose own buffs are kept from hearing the skill's events.
const NSkillData* SkillRow(const std::shared_ptr<NSkillInstance>& skillInst) {
    return skillInst ? skillInst->m_SkillData.get() : nullptr;
}

// Whether the buff's row is the skill's self or target buff row.
bool IsSkillsOwnRow(const NBuffInstance& buff, const NSkillData* skill) {
    if (!skill || !buff.BuffData()) {
        return false;
    }
    const int row = buff.BuffData()->m_BuffIndex;
    return row == skill->m_SelfBuffDataId || row == skill->m_TarBuffDataId;
}

// The incoming-damage event compares the buff's type row id, not its buff row id, with the skill's buff row
// ids. The two are different numberings, but the tables' skills may count on it to keep such buffs from
// hearing their hits, so it stays (docs/design/client-battle-ability.md).
bool IsSkillsOwnType(const NBuffInstance& buff, const NSkillData* skill) {
    if (!skill) {
        return false;
    }
    const int type = buff.GetBuffTypeIndex();
    return type == skill->m_SelfBuffDataId || type == skill->m_TarBuffDataId;
}

}  // namespace

template <class Skip, class Hook>
void NAbilityBase::ForwardBuffNotify(Skip skip, Hook hook) {
    // The buff raising the event (when a hook of this unit raised it) is remembered and made current again
    // after each hook: a nested event would otherwise leave no buff current, and the raiser would hear its
    // own later events.
    NBuffInstance* raising = m_CurrentBuffInst;
    // Hooks add and drop buffs while they run; the event goes to the buffs carried when it arrived.
    if (m_NotifySnapshots.size() <= m_NotifyDepth) {
        m_NotifySnapshots.emplace_back();
    }
    BuffList& snapshot = m_NotifySnapshots[m_NotifyDepth];
    snapshot.assign(Buffs().begin(), Buffs().end());
    ++m_NotifyDepth;
    for (const std::shared_ptr<NBuffInstance>& buff : snapshot) {
        if (!buff || buff.get() == raising || buff.get() == m_CurrentBuffInst || buff->UpdateSkip() ||
            buff->ForceDelete() || skip(*buff)) {
            continue;
        }
        m_CurrentBuffInst = buff.get();
        hook(*buff);
        m_CurrentBuffInst = raising;
    }
    --m_NotifyDepth;
    // The visited buffs are not held past their event.
    snapshot.clear();
}

namespace {

constexpr auto kNoSkip = [](const NBuffInstance&) { return false; };

}  // namespace

void NAbilityBase::OnBuffNotify_OnPosition(const eng::Vector3& pos) {
    ForwardBuffNotify(kNoSkip, [&pos](NBuffInstance& buff) { buff.OnBuffNotify_OnPosition(pos); });
}

void NAbilityBase::OnBuffNotify_OnAddBuff(NBuffInstance* newBuffInst) {
    if (!newBuffInst) {
        return;
    }
    ForwardBuffNotify(kNoSkip,
                      [newBuffInst](NBuffInstance& buff) { buff.OnBuffNotify_OnAddBuff(newBuffInst); });
}

void NAbilityBase::OnBuffNotify_Death(NPlayer* attPlayer, const std::shared_ptr<NSkillInstance>& skillInst) {
    const NSkillData* skill = SkillRow(skillInst);
    ForwardBuffNotify([skill](const NBuffInstance& buff) { return IsSkillsOwnRow(buff, skill); },
                      [&](NBuffInstance& buff) { buff.OnBuffNotify_Death(attPlayer, skillInst); });
}

void NAbilityBase::OnBuffNotify_Kill(NPlayer* tarPlayer, const std::shared_ptr<NSkillInstance>& skillInst) {
    const NSkillData* skill = SkillRow(skillInst);
    ForwardBuffNotify([skill](const NBuffInstance& buff) { return IsSkillsOwnRow(buff, skill); },
                      [&](NBuffInstance& buff) { buff.OnBuffNotify_Kill(tarPlayer, skillInst); });
}

void NAbilityBase::OnBuffNotify_OnProjectile(NProjectile* proj) {
    ForwardBuffNotify(kNoSkip, [proj](NBuffInstance& buff) { buff.OnBuffNotify_OnProjectile(proj); });
}

void NAbilityBase::OnBuffNotify_TryDamage(NPlayer* tarPlayer,
                                          const std::shared_ptr<NSkillInstance>& skillInst, int adDamage,
                                          int apDamage, NVitalDealType vitalDealType, NProjectile* proj,
                                          NExplosion* exp, int& newAdDamage, int& newApDamage,
                                          NVitalDealType& newVitalDealType, bool checkSameBuff) {
    newAdDamage = adDamage;
    newApDamage = apDamage;
    newVitalDealType = vitalDealType;
    if (adDamage == 0 && apDamage == 0) {
        return;
    }
    const NSkillData* skill = checkSameBuff ? SkillRow(skillInst) : nullptr;
    ForwardBuffNotify([skill](const NBuffInstance& buff) { return IsSkillsOwnRow(buff, skill); },
                      [&](NBuffInstance& buff) {
                          // Each buff works on what the buffs before it made of the damage.
                          const int ad = newAdDamage;
                          const int ap = newApDamage;
                          const NVitalDealType deal = newVitalDealType;
                          buff.OnBuffNotify_TryDamage(tarPlayer, skillInst, ad, ap, deal, proj, exp,
                                                      newAdDamage, newApDamage, newVitalDealType);
                      });
}

void NAbilityBase::OnBuffNotify_TryOnHitDamage(NPlayer* attPlayer,
                                               const std::shared_ptr<NSkillInstance>& skillInst, int adDamage,
                                               int apDamage, NVitalDealType vitalDealType, int& newAdDamage,
                                               int& newApDamage, NVitalDealType& newVitalDealType) {
    newAdDamage = adDamage;
    newApDamage = apDamage;
    newVitalDealType = vitalDealType;
    if (adDamage == 0 && apDamage == 0) {
        return;
    }
    const NSkillData* skill = SkillRow(skillInst);
    ForwardBuffNotify([skill](const NBuffInstance& buff) { return IsSkillsOwnType(buff, skill); },
                      [&](NBuffInstance& buff) {
                          const int ad = newAdDamage;
                          const int ap = newApDamage;
                          const NVitalDealType deal = newVitalDealType;
                          buff.OnBuffNotify_TryOnHitDamage(attPlayer, skillInst, ad, ap, deal, nullptr,
                                                           nullptr, newAdDamage, newApDamage,
                                                           newVitalDealType);
                      });
}

void NAbilityBase::OnBuffNotify_HitDamage(int adDamage, int apDamage, NPlayer* tarPlayer,
                                          const std::shared_ptr<NSkillInstance>& skillInst) {
    if (adDamage == 0 && apDamage == 0) {
        return;
    }
    ForwardBuffNotify(kNoSkip, [&](NBuffInstance& buff) {
        buff.OnBuffNotify_HitDamage(adDamage, apDamage, tarPlayer, skillInst, nullptr, nullptr);
    });
}

void NAbilityBase::OnBuffNotify_OnHitDamage(int adDamage, int apDamage, NPlayer* attPlayer,
                                            const std::shared_ptr<NSkillInstance>& skillInst) {
    if (adDamage == 0 && apDamage == 0) {
        return;
    }
    ForwardBuffNotify(kNoSkip, [&](NBuffInstance& buff) {
        buff.OnBuffNotify_OnHitDamage(adDamage, apDamage, attPlayer, skillInst, nullptr, nullptr);
    });
}

void NAbilityBase::OnBuffNotify_OnSkill(const NSkillData* skillData, int skill_idx) {
    if (!skillData) {
        return;
    }
    // A skill's own buffs hear that it starts.
    ForwardBuffNotify(kNoSkip, [&](NBuffInstance& buff) { buff.OnBuffNotify_OnSkill(skillData, skill_idx); });
}

void NAbilityBase::OnBuffNotify_OnPostSkill(const NSkillData* skillData, int skill_idx) {
    if (!skillData) {
        return;
    }
    ForwardBuffNotify([skillData](const NBuffInstance& buff) { return IsSkillsOwnRow(buff, skillData); },
                      [&](NBuffInstance& buff) { buff.OnBuffNotify_OnPostSkill(skillData, skill_idx); });
}

float NAbilityBase::OnBuffNotify_AttributeRatio(bool advantageous) {
    float ratio = 0.0f;
    ForwardBuffNotify(kNoSkip, [&](NBuffInstance& buff) {
        const float running = ratio;
        buff.OnBuffNotify_AttributeRatio(advantageous, running, ratio);
    });
    return ratio;
}

void NAbilityBase::OnBuffNotify_BattleBegin() {
    ForwardBuffNotify(kNoSkip, [](NBuffInstance& buff) { buff.OnBuffNotify_BattleBegin(); });
}

void NAbilityBase::OnBuffNotify_BattleEnd() {
    ForwardBuffNotify(kNoSkip, [](NBuffInstance& buff) { buff.OnBuffNotify_BattleEnd(); });
}

int NAbilityBase::OnBuffNotify_AddLevel() {
    // Every stat read with a level asks this: when no carried buff can answer more than 0, the walk would
    // answer 0.
    if (const StatFoldIndex* index = CurrentFoldIndex(); index && !index->mayAddLevels) {
        return 0;
    }
    int level = 0;
    ForwardBuffNotify(kNoSkip, [&level](NBuffInstance& buff) {
        const int running = level;
        buff.OnBuffNotify_AddLevel(running, level);
    });
    return level;
}
