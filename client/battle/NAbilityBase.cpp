/*
 * Applies buffs to a unit and spreads the news of them, while the stat queries give neutral or
 * stored answers that derived classes can replace. AddBuffInstance asks FindBuffInst for a buff of
 * the same type, then stacks, refreshes, replaces or adds, and on request hands the result to
 * OnBuffNotify_OnAddBuff. All three work on m_BuffInstList, which is kept newest first. Start has
 * to run before a buff of instant use can be applied.
 */
#include "client/battle/NAbilityBase.h"

#include "client/battle/NBuffInstance.h"
#include "client/battle/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"

// Goes through the virtual CreateBuffInstance, so a derived ability's scratch instance is of the
// same kind as its listed buffs.
void NAbilityBase::Start() {
    m_BuffTempInst = CreateBuffInstance();
}

// 1 leaves a multiplied damage unchanged, as the 0 of the two skill damage methods does for an
// added one.
float NAbilityBase::GetStatRatio(NJobType /*job*/) const {
    return 1.0f;
}

int NAbilityBase::GetTotalSkillAdDamage(int /*skillLevel*/, const NSkillData& /*skill*/) const {
    return 0;
}

int NAbilityBase::GetTotalSkillApDamage(int /*skillLevel*/, const NSkillData& /*skill*/) const {
    return 0;
}

float NAbilityBase::GetBuffValue(NBuffType /*buffType*/, std::span<const int> /*excludedBuffs*/,
                                 float initValue) const {
    // The base folds no buffs into stats, so the factor is the initial value for a hero.
    return HasHero() ? initValue : 0.0f;
}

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
        // A positive count keeps the one existing instance, a negative count replaces it, and zero
        // falls through so that old and new stand side by side.
        if (type->m_BuffOverlapCount > 0) {
            // The count stays below the limit: with a limit of 3, a count of 1 rises to 2, but 2
            // stays because 2 + 1 is not below 3.
            if (static_cast<float>(existing->OverlapCount() + 1) < existing->GetBuffOverlapCount()) {
                existing->SetOverlapCount(existing->OverlapCount() + 1);
                existing->OnBuffNotify_OverLapInc();
                if (buffNoti) {
                    OnBuffNotify_OnAddBuff(existing.get());
                }
                // A buff that is not stackable returns here with its proc time untouched; a
                // stackable one, or one already at the limit, goes on to the reset.
                if (!type->m_StackAble) {
                    return existing;
                }
            }
            existing->ResetProcTime();
            return existing;
        }
        // The old buff is only marked here and stays in the list, so code walking the list must
        // check ForceDelete.
        if (type->m_BuffOverlapCount < 0) {
            existing->SetForceDelete(true);
        }
    }
    const bool instant = type->m_BuffUse == NBuffUse::Instance;
    // The scratch instance is null until Start has run, and each instant buff initialises it anew,
    // so a caller must not keep the returned pointer past the next one.
    std::shared_ptr<NBuffInstance> buff = instant ? m_BuffTempInst : CreateBuffInstance();
    if (!buff) {
        return nullptr;
    }
    buff->InitBuffInst(this, castPlayer, tarPlayer, std::move(buffData), std::move(bySkill),
                       std::move(byItem), attackPos, buffActive);
    buff->BuffBegin();
    // An instant buff ends before anyone is notified and never enters the list, so a later buff of
    // its type finds nothing to overlap.
    if (instant) {
        buff->BuffEnd();
    } else {
        // Inserting at the head is what lets FindBuffInst return the newest match first.
        m_BuffInstList.insert(m_BuffInstList.begin(), buff);
    }
    if (buffNoti) {
        OnBuffNotify_OnAddBuff(buff.get());
    }
    return buff;
}

// Entries without a buff row are passed over. A buff marked for deletion still matches as long as
// it is listed.
std::shared_ptr<NBuffInstance> NAbilityBase::FindBuffInst(NBuffType buffType, bool buffActive) const {
    for (const std::shared_ptr<NBuffInstance>& buff : m_BuffInstList) {
        if (buff && buff->BuffData() && buff->BuffActivate() == buffActive &&
            buff->BuffData()->GetBuffType() == buffType) {
            return buff;
        }
    }
    return nullptr;
}

void NAbilityBase::OnBuffNotify_OnAddBuff(NBuffInstance* newBuffInst) {
    if (!newBuffInst) {
        return;
    }
    // Null when no hook is running. Only the innermost hook is left out: if A's hook adds a buff
    // and B's hook then adds another, the inner call skips B but still reaches A.
    NBuffInstance* raising = m_CurrentBuffInst;
    // Hooks add and drop buffs while they run; the event goes to the buffs carried when it arrived.
    const BuffList snapshot = m_BuffInstList;
    for (const std::shared_ptr<NBuffInstance>& buff : snapshot) {
        // The flags are read as the loop reaches each buff, so one that an earlier hook marked for
        // deletion is skipped although the snapshot still holds it.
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

bool NAbilityBase::HasHero() const {
    return m_Player && m_Player->CardInst() != nullptr;
}

// Stored as given, with no clamp to zero or to the maximum; callers or overrides must keep the
// range.
void NAbilityBase::SetHp(std::int64_t hp) {
    m_Hp = hp;
}

void NAbilityBase::SetMana(int mana) {
    m_Mana = mana;
}

// Only the forced maximum counts here, so the result is 0 until SetForceHpMax sets one.
std::int64_t NAbilityBase::GetTotalLifeMax(const BuffList* /*exceptBuffInst*/) const {
    return m_ForceHpMax;
}

int NAbilityBase::GetTotalManaMax(const BuffList* /*exceptBuffInst*/) const {
    return 0;
}

int NAbilityBase::GetTotalAdMax(const BuffList* /*exceptBuffInst*/) const {
    return 0;
}

int NAbilityBase::GetTotalApMax(const BuffList* /*exceptBuffInst*/) const {
    return 0;
}

int NAbilityBase::GetTotalArmorMax(const BuffList* /*exceptBuffInst*/) const {
    return 0;
}

int NAbilityBase::GetTotalResistMax(const BuffList* /*exceptBuffInst*/) const {
    return 0;
}

float NAbilityBase::GetAbilityLevel() const {
    return 0.0f;
}

void NAbilityBase::BuildAbility(const NCardInstance* /*CardInst*/) {}

void NAbilityBase::BuildAbility(const NAbilityBase& /*ability*/) {}

void NAbilityBase::ClearBuffInst(const BuffList& /*buffs*/) {}

void NAbilityBase::FlushBuffInst() {}

void NAbilityBase::ClearAblilityEff() {}

void NAbilityBase::ClearBuffInstALL() {}

void NAbilityBase::ClearExpireBuffInst() {}

void NAbilityBase::DestroyClearAble() {}

void NAbilityBase::ClearBuffInst(bool /*exceptClearable*/) {}

void NAbilityBase::UpdateMove() {}

bool NAbilityBase::GetEnableState(NBuffType /*type*/) const {
    return true;
}

bool NAbilityBase::GetMoveEnableState() const {
    return true;
}

bool NAbilityBase::GetTargetEnableState() const {
    return true;
}

void NAbilityBase::OnBuffNotify_BattleBegin() {}

void NAbilityBase::OnBuffNotify_BattleEnd() {}
