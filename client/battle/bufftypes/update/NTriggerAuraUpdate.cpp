#include "client/battle/bufftypes/update/NTriggerAuraUpdate.h"

#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NWholeNumber.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace {

using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;

// The caster's own side or the other one, by an explicit team flag: a caster of neither side has none.
NCardManager* CasterTeamSide(const NRealTurnBuffInstance& inst, bool own) {
    const NPlayer* caster = inst.CastPlayer();
    if (!caster) {
        return nullptr;
    }
    const NTeamFlag team = caster->GetTeamFlag();
    if (team != NTeamFlag::User && team != NTeamFlag::Enemy) {
        return nullptr;
    }
    const bool deck = (team == NTeamFlag::User) == own;
    return deck ? static_cast<NCardManager*>(NDeckManager::sm_Instance.Get())
                : NEnemyManager::sm_Instance.Get();
}

std::vector<eng::Ref<NPlayer>> NearCaster(const NRealTurnBuffInstance& inst, NCardManager* side,
                                          bool excludeCaster) {
    const NPlayer* caster = inst.CastPlayer();
    if (!caster || !side) {
        return {};
    }
    return Update::UnitsInRadius(inst, side, caster->Owner().Position(), inst.GetBuffValue(), excludeCaster);
}

// ---- low health ----

// IA_Unbeatable, IN_SurvivalWill, IN_LastCri, IN_LastManaShield: the holder gives its carrier an active copy
// once the health ratio is at or under the condition, at most once per cool-down (the tick timer is the
// cool-down clock).
void LowHealth(NRealTurnBuffInstance& inst) {
    if (inst.BuffActivate()) {
        return;
    }
    if (inst.ProcTimeSec() < inst.GetBuffCool()) {
        return;
    }
    NPlayer* carrier = Steps::Carrier(inst);
    const NAbilityBase* ability = inst.Ability();
    if (!carrier || !ability) {
        return;
    }
    const std::int64_t lifeMax = ability->GetTotalLifeMax(nullptr);
    if (lifeMax <= 0) {
        return;
    }
    if (static_cast<float>(ability->Hp()) / static_cast<float>(lifeMax) > inst.GetBuffCondition() * 0.01f) {
        return;
    }
    inst.SetProcTimeSec(0.0f);
    if (inst.GetBuffType() != NBuffType::IA_Unbeatable) {
        Update::Notify(inst, 0, inst.GetDealType(), false);
    }
    Update::AddActiveCopy(inst, *carrier);
}

// The active IN_SurvivalWill heals its share of the life maximum every second, in the AP part.
void SurvivalWillHeal(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    NAbilityBase* ability = inst.Ability();
    if (!carrier || !ability || !Update::Tick(inst)) {
        return;
    }
    const int amount = NWholeNumber::Truncate<int>(std::trunc(static_cast<double>(
        static_cast<float>(ability->GetTotalLifeMax(nullptr)) * inst.GetBuffPersent() * 0.01f)));
    if (ability->GetRecoverEnableState(amount)) {
        Steps::Damage(inst, *carrier, NVitalDealType::Recover, 0, -amount, true, inst.CastPlayer());
    } else {
        Steps::BlockedHealBanner(inst, *carrier, amount);
    }
}

// ---- skill ready ----

// CombatTraining, SacredEquipment, MysteriousPowder: whenever the skill is ready in battle, it is used and a
// random ally that accepts the buff gets an active copy.
void SkillReady(NRealTurnBuffInstance& inst) {
    if (inst.BuffActivate()) {
        return;
    }
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle || battle->GetGameState() != NGameState::NGameState_BattleBegin ||
        !Update::SkillReady(inst)) {
        return;
    }
    const NPlayer* carrier = Steps::Carrier(inst);
    NCardManager* side = carrier ? Steps::SideManager(*carrier) : nullptr;
    if (!side) {
        return;
    }
    const NCardManager::PlayerList allies = side->GetEnablePlayerList(nullptr);
    if (allies.empty()) {
        return;
    }
    NPlayer* ally =
        allies[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(allies.size())))].Get();
    Update::UseSkill(inst);
    const NAbilityBase* allyAbility = ally ? ally->m_Ability.Get() : nullptr;
    if (allyAbility && allyAbility->GetBuffEnableState(inst.BuffData().get())) {
        Update::AddActiveCopy(inst, *ally);
    }
}

// ---- aura counters ----

// IA_Advance counts the caster's allies near it, IH_Watcher its foes; the count is the buff's stack count
// and is shown when it changes to at least 1.
void AuraCount(NRealTurnBuffInstance& inst, bool allies, bool itemPostfix) {
    if (inst.BuffActivate() || !Update::Tick(inst)) {
        return;
    }
    NCardManager* side = CasterTeamSide(inst, allies);
    if (side && inst.CastPlayer()) {
        inst.SetOverlapCount(static_cast<int>(NearCaster(inst, side, true).size()));
    }
    if (inst.OverlapCount() == NWholeNumber::RoundHalfEven<int>(inst.m_BuffValue)) {
        return;
    }
    inst.m_BuffValue = static_cast<float>(inst.OverlapCount());
    if (inst.OverlapCount() >= 1) {
        Update::Notify(inst, inst.OverlapCount(), NVitalDealType::Buff, itemPostfix);
    }
}

// Devil_Curse: every second of its own clock (which so never reaches its time) the foes near the caster that
// their immunities let through get an active copy.
void Curse(NRealTurnBuffInstance& inst) {
    if (inst.BuffActivate() || inst.ProcTime() < 1.0f) {
        return;
    }
    inst.SetProcTime(0.0f);
    NPlayer* caster = inst.CastPlayer();
    for (const eng::Ref<NPlayer>& ref : NearCaster(inst, CasterTeamSide(inst, false), false)) {
        NPlayer* foe = ref.Get();
        NAbilityBase* ability = foe ? foe->m_Ability.Get() : nullptr;
        if (ability && ability->GetDeBuffEnableState(caster, true, inst.BuffData(), inst.BySkillInst(), true,
                                                     0, 0, false)) {
            Update::AddActiveCopy(inst, *foe);
        }
    }
}

// ---- renewal, fallen allies, the linked fighter ----

// Outrage adds its row again every minute. Only the instance the skill gave renews: the copies it adds
// (where its row does not stack) renewed too, so the buffs doubled every minute without end.
void Outrage(NRealTurnBuffInstance& inst) {
    if (inst.m_RenewalCopy || inst.ProcTime() < 60.0f) {
        return;
    }
    inst.SetProcTime(0.0f);
    NAbilityBase* ability = inst.Ability();
    if (!ability) {
        return;
    }
    const std::shared_ptr<NBuffInstance> added =
        ability->AddBuffInstance(inst.CastPlayer(), nullptr, inst.BuffData(), inst.BySkillInst(),
                                 inst.ByItemInst(), eng::Vector3{0.0f}, false, true);
    if (added && added.get() != &inst) {
        if (auto* copy = dynamic_cast<NRealTurnBuffInstance*>(added.get())) {
            copy->m_RenewalCopy = true;
        }
    }
}

// SpiritOfSalvation counts one fallen troop member a frame whenever its skill is ready, using the skill.
void SpiritOfSalvation(NRealTurnBuffInstance& inst) {
    const NPlayer* carrier = Steps::Carrier(inst);
    NCardManager* side = carrier ? Steps::SideManager(*carrier) : nullptr;
    if (!side || !Update::SkillReady(inst)) {
        return;
    }
    for (const NCardManager::RecordPtr& record : side->m_PlayerList) {
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        if (!unit || record->m_DeckSlot < 1 ||
            record->m_DeckSlot > static_cast<int>(NConstantsCS::Troops::Troop_Member_Max) ||
            Steps::IsEnabled(unit)) {
            continue;
        }
        const bool counted =
            std::any_of(inst.m_PlayerList.begin(), inst.m_PlayerList.end(),
                        [unit](const eng::Ref<NPlayer>& seen) { return seen.Get() == unit; });
        if (counted) {
            continue;
        }
        inst.m_PlayerList.emplace_back(unit);
        inst.m_BuffValue += 1.0f;
        Update::UseSkill(inst);
        return;
    }
}

// GodOfWar: the linked unit passes through others and attacks what the carrier attacks.
void GodOfWar(NRealTurnBuffInstance& inst) {
    NPlayer* linked = inst.TargetPlayer();
    if (!linked || !linked->ExistModel()) {
        return;
    }
    linked->SetCollider(false);
    const NPlayer* carrier = Steps::Carrier(inst);
    NAiBase* ai = carrier ? carrier->m_Ai.Get() : nullptr;
    NAiBase* linkedAi = linked->m_Ai.Get();
    if (!ai || !linkedAi || ai->m_TargetList.empty() || linkedAi->m_TargetList.empty()) {
        return;
    }
    if (linkedAi->m_TargetList.front().Get() != ai->m_TargetList.front().Get()) {
        linkedAi->SetAiState_Attack(ai->GetBaseSkill(), ai->m_TargetList);
    }
}

}  // namespace

void NTriggerAuraUpdate::Update(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/) {
    switch (inst.GetBuffType()) {
        case NBuffType::IN_SurvivalWill:
            if (inst.BuffActivate()) {
                SurvivalWillHeal(inst);
                return;
            }
            LowHealth(inst);
            return;
        case NBuffType::IA_Unbeatable:
        case NBuffType::IN_LastCri:
        case NBuffType::IN_LastManaShield:
            LowHealth(inst);
            return;
        case NBuffType::CombatTraining:
        case NBuffType::SacredEquipment:
        case NBuffType::MysteriousPowder:
            SkillReady(inst);
            return;
        case NBuffType::IA_Advance:
            AuraCount(inst, true, true);
            return;
        case NBuffType::IH_Watcher:
            AuraCount(inst, false, false);
            return;
        case NBuffType::Devil_Curse:
            Curse(inst);
            return;
        case NBuffType::Outrage:
            Outrage(inst);
            return;
        case NBuffType::SpiritOfSalvation:
            SpiritOfSalvation(inst);
            return;
        case NBuffType::GodOfWar:
            GodOfWar(inst);
            return;
        default:
            return;
    }
}
