#include "client/battle/bufftypes/update/NCleanseTriggerCounterUpdate.h"

#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NBuffData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cstdint>

namespace {

using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;

// ---- cleanse ----

enum class Form : std::uint8_t { Both, ActiveOnly, HolderOnly };

// What a cleanse kind shows once it has ended the buffs.
struct CleanseRow {
    NBuffType kind;
    Form form;
    bool effect;
    NVitalDealType shown;
    bool itemPostfix;
};

constexpr CleanseRow kCleanses[] = {
    {NBuffType::Matchless, Form::Both, true, NVitalDealType::DeBuff, false},
    {NBuffType::WestWind, Form::Both, true, NVitalDealType::DeBuff, false},
    {NBuffType::Purification, Form::Both, true, NVitalDealType::DeBuff, false},
    {NBuffType::ProtectionOfSpirit, Form::Both, true, NVitalDealType::DeBuff, false},
    {NBuffType::Moonlight, Form::ActiveOnly, true, NVitalDealType::DeBuff, false},
    {NBuffType::SoulAura, Form::ActiveOnly, true, NVitalDealType::DeBuff, true},
    {NBuffType::OvercomingSituation, Form::ActiveOnly, true, NVitalDealType::DeBuff, true},
    {NBuffType::IH_SkillPureRange, Form::ActiveOnly, true, NVitalDealType::DeBuff, true},
    {NBuffType::IS_Pure, Form::ActiveOnly, true, NVitalDealType::DeBuff, true},
    {NBuffType::KnotsOfFate, Form::ActiveOnly, false, NVitalDealType::DeBuff, false},
    {NBuffType::BlackShield, Form::HolderOnly, false, NVitalDealType::Buff, false},
    {NBuffType::ShieldOfKing, Form::HolderOnly, false, NVitalDealType::Buff, false},
    {NBuffType::StormWindShield, Form::HolderOnly, false, NVitalDealType::Buff, false},
    {NBuffType::ShadowTent, Form::HolderOnly, false, NVitalDealType::Buff, false},
};

const CleanseRow* CleanseOf(NBuffType kind) {
    const auto found = std::find_if(std::begin(kCleanses), std::end(kCleanses),
                                    [kind](const CleanseRow& row) { return row.kind == kind; });
    return found == std::end(kCleanses) ? nullptr : found;
}

void CleanseKind(NRealTurnBuffInstance& inst, const CleanseRow& row) {
    const bool active = inst.BuffActivate();
    if ((row.form == Form::ActiveOnly && !active) || (row.form == Form::HolderOnly && active) ||
        !NCleanseTriggerCounterUpdate::Cleanse(inst)) {
        return;
    }
    if (row.effect) {
        Update::ActEffect(inst, Steps::Carrier(inst), true, true);
    }
    Update::Notify(inst, 0, row.shown, row.itemPostfix);
}

// ---- low-life triggers ----

// The carrier's life share in single precision, and whether it is at or below the row's condition percent.
// A unit without a life maximum is never low.
bool LifeIsLow(const NBuffInstance& inst, const NAbilityBase& ability) {
    const std::int64_t lifeMax = ability.GetTotalLifeMax();
    if (lifeMax <= 0) {
        return false;
    }
    const float ratio = static_cast<float>(ability.Hp()) / static_cast<float>(lifeMax);
    return ratio <= inst.GetBuffCondition() * 0.01f;
}

// Devil_Blessing: the activated copy with no target, then the skill used.
void BlessingAtLowLife(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    if (inst.BuffActivate() || !carrier.m_Ai || !carrier.m_Ability || !Update::SkillReady(inst) ||
        !LifeIsLow(inst, *carrier.m_Ability)) {
        return;
    }
    Update::AddActiveCopy(inst, carrier, false);
    Update::UseSkill(inst);
}

// StrongWill and Devil_Regeneration: the banner, the skill started by the carrier's AI and paid for, then the
// activated copy on the carrier. The tests only read, so the skill gate, closed on most frames, goes before
// the life share, which folds the carrier's life total.
void SkillAtLowLife(NRealTurnBuffInstance& inst, NPlayer& carrier, bool itemPostfix) {
    if (Update::RestWithoutSkillOrActive(inst) || !carrier.m_Ability || !Steps::IsEnabled(&carrier) ||
        !Update::SkillReady(inst) || !LifeIsLow(inst, *carrier.m_Ability)) {
        return;
    }
    Update::Notify(inst, 0, inst.GetDealType(), itemPostfix);
    const std::shared_ptr<NSkillInstance>& skill = inst.BySkillInst();
    if (carrier.m_Ai && skill && skill->m_SkillData) {
        carrier.m_Ai->SetAiState_Skill(skill->m_SkillData, {}, false, eng::Vector3{0.0f},
                                       eng::Quaternion::Identity());
    }
    Update::UseSkill(inst);
    Update::AddActiveCopy(inst, carrier);
}

// ---- cool-down reset, phase return ----

// Devil_Reset: once every active skill is cooling, all of them are ready again and the kind's own skill
// starts its cool-down.
void ResetWhenAllCooling(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    const NSkillInven* inven = carrier.m_SkillInven.Get();
    if (!carrier.m_Ai || !inven || inven->ActiveSkillInstList().empty() || !Update::SkillReady(inst)) {
        return;
    }
    const NSkillInven::SkillList& skills = inven->ActiveSkillInstList();
    if (std::any_of(skills.begin(), skills.end(), [](const std::shared_ptr<NSkillInstance>& skill) {
            return skill && !skill->Cooling();
        })) {
        return;
    }
    for (const std::shared_ptr<NSkillInstance>& skill : skills) {
        if (skill) {
            skill->SetCooling(false);
            skill->SetCoolTime(0.0f);
        }
    }
    Update::UseSkill(inst);
    Update::ActEffect(inst, &carrier, true, false);
    Update::Notify(inst, 0, inst.GetDealType(), true);
}

// Devil_Void: phase 2 falls back to 1 once the buff time has run on the tick timer (which keeps running).
void ReturnToFirstPhase(NRealTurnBuffInstance& inst) {
    if (inst.BuffPhase() == 2 && inst.ProcTimeSec() >= inst.GetBuffTime()) {
        inst.SetBuffPhase(1);
    }
}

// ---- weakest-enemy mark ----

// Govere: the skill used, then the activated copy on the opposing unit with the lowest life share. A unit
// without a life maximum has no share and is left out.
void MarkWeakestEnemy(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    if (inst.BuffActivate() || !Update::SkillReady(inst)) {
        return;
    }
    Update::UseSkill(inst);
    const NCardManager* side = Steps::OpposingSideManager(carrier);
    if (!side) {
        return;
    }
    NPlayer* weakest = nullptr;
    float lowest = 0.0f;
    for (const eng::Ref<NPlayer>& ref : side->GetEnablePlayerList(nullptr)) {
        NPlayer* unit = ref.Get();
        const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
        const std::int64_t lifeMax = ability ? ability->GetTotalLifeMax() : 0;
        if (lifeMax <= 0) {
            continue;
        }
        const auto ratio =
            static_cast<float>(static_cast<double>(ability->Hp()) / static_cast<double>(lifeMax));
        if (!weakest || ratio < lowest) {
            weakest = unit;
            lowest = ratio;
        }
    }
    if (weakest) {
        Update::AddActiveCopy(inst, *weakest);
    }
}

// ---- follow-up after a skill buff ----

// WriteOnceMore: waits while the remembered skill's buff is carried, then adds its follow-up row once and
// ends.
void FollowUpAfterSkillBuff(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    const std::shared_ptr<NSkillInstance>& remembered = inst.BackBySkillInst();
    NAbilityBase* ability = carrier.m_Ability.Get();
    if (!inst.BuffActivate() || !remembered || !ability) {
        return;
    }
    const bool active = inst.m_BuffValue > 0.0f;
    if (ability->FindBuffInst(remembered->m_SkillData.get(), active)) {
        inst.SetProcTime(0.0f);
        inst.SetProcTimeSec(0.0f);
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NBuffData> row =
        data ? std::shared_ptr<const NBuffData>(
                   data->FindBuffData(NWholeNumber::RoundHalfEven<int>(inst.m_BuffValue1)))
             : nullptr;
    if (row) {
        ability->AddBuffInstance(inst.CastPlayer(), &carrier, row, remembered, nullptr, inst.BuffPos(),
                                 active, true);
    }
    NBuffInstance::OnApplyBuff(inst, Steps::CarrierObject(inst), inst.BuffData(), inst.OverlapCount(),
                               NVitalDealType::DeBuff, NUtil::Localize("Label_InGame_Emotion"));
    inst.SetForceDelete(true);
}

// ---- reach check ----

// Nightmare: after 5 s, and on every update after that until it happens, row 31005 is put on the carrier
// once its own caster stands within reach.
constexpr int kNightmareRow = 31005;

void CasterInReach(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    NPlayer* caster = inst.CastPlayer();
    NCardManager* side = Steps::OpposingSideManager(carrier);
    if (inst.ProcTimeSec() < 5.0f || !side) {
        return;
    }
    const std::vector<eng::Ref<NPlayer>> near =
        Update::UnitsInRadius(inst, side, carrier.Owner().Position(), inst.GetBuffValue());
    if (!caster || std::none_of(near.begin(), near.end(),
                                [caster](const eng::Ref<NPlayer>& unit) { return unit.Get() == caster; })) {
        return;
    }
    inst.SetProcTimeSec(0.0f);
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NBuffData> row =
        data ? std::shared_ptr<const NBuffData>(data->FindBuffData(kNightmareRow)) : nullptr;
    if (row && Steps::DebuffTest(inst, carrier, false, row)) {
        Steps::AddBuff(inst, carrier, row, &carrier, carrier.Owner().Position(), false, true);
    }
}

// ---- ready marker, opposition counter ----

// IA_SkillDefeasance and IS_IgnoreDebuff: the marker lights once the cool-down has run; whoever uses it
// puts it out.
void ReadyMarker(NRealTurnBuffInstance& inst) {
    if (inst.ProcTimeSec() >= inst.GetBuffCool() && !inst.m_InitEffect) {
        Steps::Effect(inst, Steps::EffectPath::Act, Steps::CarrierUnitObject(inst), false, true);
    }
}

// MultipleOpponents and Inconstructable: the opposing units within reach, counted each second; a rise shows.
void CountOpponents(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    NCardManager* side = Steps::OpposingSideManager(carrier);
    if (!Update::Tick(inst) || !side) {
        return;
    }
    const float previous = inst.m_BuffValue;
    const std::size_t count =
        Update::UnitsInRadius(inst, side, carrier.Owner().Position(), inst.GetBuffValue()).size();
    inst.m_BuffValue = static_cast<float>(count);
    // The carrier's attack rate reads the count.
    if (inst.m_BuffValue != previous) {
        inst.NoteGaugeChange();
    }
    if (inst.m_BuffValue > previous) {
        const int shown = NWholeNumber::RoundHalfEven<int>(inst.m_BuffValue);
        Update::Notify(inst, shown, NVitalDealType::Buff, false);
        Update::Notify(inst, shown, NVitalDealType::DeBuff, false);
    }
}

}  // namespace

bool NCleanseTriggerCounterUpdate::Cleanse(const NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    NAbilityBase* ability = carrier ? carrier->m_Ability.Get() : nullptr;
    if (!ability || !ability->ExistClearBuff()) {
        return false;
    }
    ability->ClearFlagBuffInst(true);
    return true;
}

void NCleanseTriggerCounterUpdate::Update(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier) {
        return;
    }
    const NBuffType kind = inst.GetBuffType();
    switch (kind) {
        case NBuffType::Devil_Blessing:
            BlessingAtLowLife(inst, *carrier);
            return;
        case NBuffType::StrongWill:
            SkillAtLowLife(inst, *carrier, false);
            return;
        case NBuffType::Devil_Regeneration:
            SkillAtLowLife(inst, *carrier, true);
            return;
        case NBuffType::Devil_Reset:
            ResetWhenAllCooling(inst, *carrier);
            return;
        case NBuffType::Devil_Void:
            ReturnToFirstPhase(inst);
            return;
        case NBuffType::Govere:
            MarkWeakestEnemy(inst, *carrier);
            return;
        case NBuffType::WriteOnceMore:
            FollowUpAfterSkillBuff(inst, *carrier);
            return;
        case NBuffType::Nightmare:
            CasterInReach(inst, *carrier);
            return;
        case NBuffType::IA_SkillDefeasance:
        case NBuffType::IS_IgnoreDebuff:
            ReadyMarker(inst);
            return;
        case NBuffType::MultipleOpponents:
        case NBuffType::Inconstructable:
            CountOpponents(inst, *carrier);
            return;
        default:
            break;
    }
    if (const CleanseRow* cleanse = CleanseOf(kind)) {
        CleanseKind(inst, *cleanse);
    }
}
