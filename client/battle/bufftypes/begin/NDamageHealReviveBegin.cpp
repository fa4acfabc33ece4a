#include "client/battle/bufftypes/begin/NDamageHealReviveBegin.h"

#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/bufftypes/begin/tasks/NBuffVolley.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NProjectile.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NBuffData.h"
#include "client/data/NDataManager.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

namespace {

using Steps = NBuffSteps;

using Closing = Steps::Closing;

// The row HeadButt puts on its carrier.
constexpr int kHeadButtRow = 10001;

// Hit points raised by an amount, never past the largest 64-bit number; the ability holds them at its
// maximum.
void GainHp(NAbilityBase& ability, std::int64_t gain) {
    const std::int64_t hp = ability.Hp();
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - std::max<std::int64_t>(hp, 0);
    ability.SetHp(hp + std::clamp<std::int64_t>(gain, 0, room));
}

// Hit points and mana set to the unit's maxima, or to a percent of them.
void FillToMaxima(NAbilityBase& ability) {
    ability.SetHp(ability.GetTotalLifeMax());
    ability.SetMana(ability.GetTotalManaMax());
}
void FillToPercent(NAbilityBase& ability, float persent) {
    ability.SetHp(Steps::Percent(ability.GetTotalLifeMax(), persent));
    ability.SetMana(NDamageHealReviveBegin::HitPart(Steps::Percent(ability.GetTotalManaMax(), persent)));
}

// OnceBlade: a chance to fell the unit outright, its current life dealt as one hit.
Closing OnceBlade(NRealTurnBuffInstance& inst) {
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    NPlayer* target = inst.TargetPlayer();
    if (!caster || !carrier || !target || !target->m_Ability) {
        return Steps::BaseOnly();
    }
    if (!Steps::DebuffTest(inst, *carrier, false, inst.BuffData()) ||
        !NUtil::TestChance(inst.GetBuffPersent() * 0.01f)) {
        return Steps::BaseOnly();
    }
    const int life = NDamageHealReviveBegin::HitPart(target->m_Ability->Hp());
    Steps::Damage(inst, *carrier, inst.GetDealType(), 0, life, false, caster);
    return Steps::BannerThenBase(0, inst.BeginDealType());
}

// KarmaOfFormerLife: the caster's side's damage of this wave, in part, dealt back to the carrier.
Closing KarmaOfFormerLife(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    NCardManager* side = caster ? Steps::SideManager(*caster) : nullptr;
    if (!side || !carrier) {
        return Steps::BaseOnly();
    }
    const std::int64_t share = Steps::Percent(side->WaveTotalDamage(), inst.GetBuffPersent());
    if (share < 1) {
        return Steps::BaseOnly();
    }
    // A negative maximum allows nothing rather than crossing the bounds.
    const std::int64_t cap = std::max(NWholeNumber::Truncate<int>(inst.GetBuffMax()), 0);
    const int forced = static_cast<int>(std::min(share, cap));
    const Steps::Hit hit = Steps::SkillDamage(inst, *caster, carrier, forced, true, proj, exp);
    const int dealt = NDamageHealReviveBegin::HitPart(hit.Sum());
    Steps::Damage(inst, *carrier, inst.GetDealType(), 0, dealt, true, carrier);
    return Steps::BannerThenBase(dealt, inst.BeginDealType());
}

// JusticeProtect: the caster's skill as a heal.
Closing JusticeProtect(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    if (!caster || !carrier) {
        return Steps::BaseOnly();
    }
    const std::int64_t heal = Steps::SkillDamageSum(inst, caster, nullptr, proj, exp);
    if (heal > 0) {
        Steps::Heal(inst, *carrier, NDamageHealReviveBegin::HitPart(heal), caster);
    }
    return Steps::BaseOnly();
}

// StarBlessing: the caster pays part of its life and sends its skill to the carrier as a projectile.
Closing StarBlessing(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    NAbilityBase* casterAbility = caster ? caster->m_Ability.Get() : nullptr;
    if (!casterAbility || !carrier || caster == carrier) {
        return Steps::BaseOnly();
    }
    const std::int64_t cost = Steps::Percent(casterAbility->GetTotalLifeMax(), inst.GetBuffPersent());
    if (casterAbility->Hp() <= cost) {
        return Steps::BaseOnly();
    }
    const Steps::Hit hit = Steps::SkillDamage(inst, *caster, nullptr, 0, false, proj, exp);
    if (hit.Sum() > 0) {
        NProjectile::SpawnProjectile(caster, carrier, caster->GetHitPosition(), NBuffVolley::LaunchRotation(),
                                     eng::Vector3{1.0f}, inst.BySkillInst(), eng::Vector3{0.0f}, nullptr,
                                     NApplyType::Team, true, static_cast<float>(hit.Sum()),
                                     NBuffType::StarBlessing);
    }
    const int paid = NDamageHealReviveBegin::HitPart(cost);
    Steps::Damage(inst, *caster, NVitalDealType::ApDamage, 0, paid, false, nullptr);
    Steps::Banner(inst, &caster->Owner(), paid, inst.BeginDealType(), std::string());
    return Steps::BaseOnly();
}

// Revive: a fallen carrier stands with full life the first time and a percent of it after; a standing one
// is filled up.
Closing Revive(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    NAbilityBase* ability = inst.Ability();
    if (carrier && ability) {
        if (carrier->m_PlayerState == NPlayer::NPlayerState::Disable) {
            NDamageHealReviveBegin::RaiseFallen(*carrier);
            if (NDamageHealReviveBegin::IsFirstRevive(*carrier)) {
                FillToMaxima(*ability);
            } else {
                FillToPercent(*ability, inst.GetBuffPersent());
            }
            NDamageHealReviveBegin::CountRevive(*carrier);
        } else {
            FillToMaxima(*ability);
        }
    }
    return Steps::BannerThenBase(0, inst.BeginDealType());
}

// ThisIsDream: the carrier's whole side raised or healed, then both sides back on their battle spots.
Closing ThisIsDream(NRealTurnBuffInstance& inst) {
    NPlayer* carrier = Steps::Carrier(inst);
    NCardManager* side = carrier ? Steps::SideManager(*carrier) : nullptr;
    if (side) {
        // A copy: raising a unit tells its side, which may touch the roster.
        const NCardManager::RecordList records = side->m_PlayerList;
        for (const NCardManager::RecordPtr& record : records) {
            NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
            if (!ability) {
                continue;
            }
            if (unit->m_PlayerState == NPlayer::NPlayerState::Disable) {
                NDamageHealReviveBegin::RaiseFallen(*unit);
                FillToPercent(*ability, NDamageHealReviveBegin::IsFirstRevive(*unit)
                                            ? inst.GetBuffPersent()
                                            : inst.GetBuffCondition());
                NDamageHealReviveBegin::CountRevive(*unit);
            } else {
                GainHp(*ability, Steps::Percent(ability->GetTotalLifeMax(), inst.GetBuffPersent()));
            }
        }
    }
    NDeckManager* deck = NDeckManager::sm_Instance.Get();
    NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    if (deck && enemy) {
        deck->DeckPlayerMoveToBattleSpot(NTeamFlag::User, enemy->m_WaveIndex, true);
    }
    if (enemy) {
        enemy->DeckPlayerMoveToBattleSpot(NTeamFlag::Enemy, enemy->m_WaveIndex - 1, true);
    }
    return Steps::BaseOnly();
}

// Reload: every standing unit around the caster of its side gets its running cool-downs cleared and
// mana; the buff goes at once.
Closing Reload(NRealTurnBuffInstance& inst) {
    NPlayer* caster = inst.CastPlayer();
    NCardManager* side = caster ? Steps::SideManager(*caster) : nullptr;
    if (side) {
        NCardManager::PlayerList found;
        side->SearchPlayer(false, false, caster->Owner().Position(), 0.0f, &found, 0, nullptr, false);
        for (const eng::Ref<NPlayer>& ref : found) {
            NPlayer* unit = ref.Get();
            if (!Steps::IsEnabled(unit)) {
                continue;
            }
            if (const NSkillInven* inven = unit->m_SkillInven.Get()) {
                for (const std::shared_ptr<NSkillInstance>& skill : inven->ActiveSkillInstList()) {
                    if (skill && skill->Cooling()) {
                        skill->SetCooling(false);
                        skill->SetCoolTime(0.0f);
                    }
                }
            }
            if (NAbilityBase* ability = unit->m_Ability.Get()) {
                const std::int64_t refill = Steps::Percent(ability->GetTotalManaMax(), inst.GetBuffPersent());
                ability->SetMana(NDamageHealReviveBegin::HitPart(ability->Mana() + refill));
            }
            Steps::Effect(inst, Steps::EffectPath::Act, &unit->Owner(), true, false);
            Steps::Banner(inst, &unit->Owner(), 0, inst.BeginDealType(), std::string());
        }
    }
    inst.SetForceDelete(true);
    return Steps::BaseOnly();
}

// BloodDrain: a share of the caster's skill against the carrier, grown by a plain BloodSpread, flies from
// the carrier at the carrier's own targets.
Closing BloodDrain(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    NAbilityBase* ability = inst.Ability();
    if (!caster || !carrier || !ability) {
        return Steps::BaseOnly();
    }
    float factor = 1.0f;
    if (const std::shared_ptr<NBuffInstance> spread = ability->FindBuffInst(NBuffType::BloodSpread, false)) {
        factor = 1.0f + spread->GetBuffPersent() * 0.01f * static_cast<float>(spread->OverlapCount() + 1);
    }
    const Steps::Hit hit = Steps::SkillDamage(inst, *caster, carrier, 0, false, proj, exp);
    const float amount = inst.GetBuffPersent() * factor * static_cast<float>(hit.Sum()) * 0.01f;
    if (amount > 0.0f) {
        NBuffVolley::SpawnProjectileVolley(inst, caster, carrier->GetHitPosition(), inst.BySkillInst(),
                                           NBuffVolley::Targets::OfAi(carrier->m_Ai.Get()), amount, 0,
                                           NApplyType::None);
    }
    return Steps::BannerThenBase(0, inst.BeginDealType());
}

// SoulSteal: the caster's skill against the carrier, no more than the carrier's life, taken from the
// carrier and shared out among every unit of the other side, fallen ones included.
Closing SoulSteal(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* caster = inst.CastPlayer();
    NPlayer* carrier = Steps::Carrier(inst);
    NAbilityBase* ability = inst.Ability();
    if (!carrier || !ability) {
        return Steps::BaseOnly();
    }
    NCardManager* receivers = nullptr;
    if (carrier->GetTeamFlag() == NTeamFlag::Enemy) {
        receivers = NDeckManager::sm_Instance.Get();
    } else if (carrier->GetTeamFlag() == NTeamFlag::User) {
        receivers = NEnemyManager::sm_Instance.Get();
    }
    auto list = std::make_shared<NBuffVolley::PlayerList>();
    if (receivers) {
        receivers->SetPlayerObjectList(*list, false, nullptr);
    }
    const std::int64_t amount = std::clamp<std::int64_t>(
        Steps::SkillDamageSum(inst, caster, carrier, proj, exp), 0, std::max<std::int64_t>(ability->Hp(), 0));
    if (amount > 0 && caster && !list->empty()) {
        const double each = static_cast<double>(amount) / static_cast<double>(list->size());
        NBuffVolley::SpawnProjectileVolley(inst, caster, carrier->GetHitPosition(), inst.BySkillInst(),
                                           NBuffVolley::Targets::Shared(list), static_cast<float>(each),
                                           NWholeNumber::Truncate<int>(each), NApplyType::None);
    }
    return Steps::BannerThenBase(0, inst.BeginDealType());
}

// HeadButt and GroundStrike: a further row on the carrier, hidden, when the carrier may take it. A row
// that leads back to one of them would begin without end; the chain is cut a few rows deep and said once.
constexpr int kFurtherRowDepthMax = 4;
int sm_FurtherRowDepth = 0;

void AddFurtherRow(NRealTurnBuffInstance& inst, const std::shared_ptr<const NBuffData>& row) {
    NPlayer* carrier = Steps::Carrier(inst);
    eng::SceneObject* object = Steps::CarrierObject(inst);
    if (!carrier || !object || !row || !Steps::DebuffTest(inst, *carrier, false, row)) {
        return;
    }
    if (sm_FurtherRowDepth >= kFurtherRowDepthMax) {
        eng::Log::Warning("Buff row {} leads back to itself through its further rows; the chain is cut",
                          row->m_BuffIndex);
        return;
    }
    ++sm_FurtherRowDepth;
    Steps::AddBuff(inst, *carrier, row, carrier, object->Position(), false, true, true);
    --sm_FurtherRowDepth;
}

Closing HeadButt(NRealTurnBuffInstance& inst) {
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        AddFurtherRow(inst, data->FindBuffData(kHeadButtRow));
    }
    return Steps::BannerThenBase(0, inst.BeginDealType());
}

Closing GroundStrike(NRealTurnBuffInstance& inst) {
    AddFurtherRow(inst, Steps::ChainedRow(inst));
    return Steps::BaseOnly();
}

Closing BeginKind(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    switch (inst.GetBuffType()) {
        case NBuffType::OnceBlade:
            return OnceBlade(inst);
        case NBuffType::KarmaOfFormerLife:
            return KarmaOfFormerLife(inst, proj, exp);
        case NBuffType::JusticeProtect:
            return JusticeProtect(inst, proj, exp);
        case NBuffType::StarBlessing:
            return StarBlessing(inst, proj, exp);
        case NBuffType::Revive:
            return Revive(inst);
        case NBuffType::ThisIsDream:
            return ThisIsDream(inst);
        case NBuffType::Reload:
            return Reload(inst);
        case NBuffType::BloodDrain:
            return BloodDrain(inst, proj, exp);
        case NBuffType::SoulSteal:
            return SoulSteal(inst, proj, exp);
        case NBuffType::HeadButt:
            return HeadButt(inst);
        case NBuffType::GroundStrike:
            return GroundStrike(inst);
        default:
            // A kind the table sends here by mistake begins as every unlisted kind does.
            return Steps::BannerThenBase(0, inst.BeginDealType());
    }
}

}  // namespace

void NDamageHealReviveBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/,
                                   NProjectile* proj, NExplosion* exp) {
    Steps::Close(inst, BeginKind(inst, proj, exp), proj, exp);
}

void NDamageHealReviveBegin::RaiseFallen(NPlayer& unit, bool resetCools) {
    unit.SetPlayerState(NPlayer::NPlayerState::Enable);
    unit.SetRenderModel(true, false);
    unit.SetSkipRecoverShader(false);
    unit.RecoverShader();
    if (NAiBase* ai = unit.m_Ai.Get()) {
        ai->AniState_Death(false);
    }
    if (NSkillInven* inven = unit.m_SkillInven.Get(); inven && resetCools) {
        inven->ResetSkillCool();
    }
}

bool NDamageHealReviveBegin::IsFirstRevive(const NPlayer& unit) {
    return unit.m_ReviveCount < 1;
}

void NDamageHealReviveBegin::CountRevive(NPlayer& unit) {
    if (unit.m_ReviveCount < std::numeric_limits<std::int16_t>::max()) {
        ++unit.m_ReviveCount;
    }
}

int NDamageHealReviveBegin::HitPart(std::int64_t amount) {
    return NWholeNumber::Truncate<int>(static_cast<double>(amount));
}
