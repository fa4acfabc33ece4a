#include "client/battle/bufftypes/update/NHealDrainChainUpdate.h"

#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/bufftypes/begin/tasks/NBuffVolley.h"
#include "client/battle/bufftypes/update/NCleanseTriggerCounterUpdate.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NProjectile.h"
#include "client/data/NSkillData.h"
#include "client/data/NWholeNumber.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;

// The radius CircleOfSoul heals in.
constexpr float kCircleRadius = 3.5f;
// How far a meteor lands from the dragon on each horizontal axis.
constexpr float kMeteorSpread = 3.0f;
// The tick count past which BloodLineSuck stops draining (each tick adds 1.01, so the fourth ends it).
constexpr float kDrainTickStep = 1.01f;
constexpr int kDrainTicks = 3;

int CasterHitSum(const NBuffInstance& inst) {
    return eng::SaturateCast<int>(Update::CasterSkillDamage(inst, nullptr).Sum());
}

// SunnyDay: the caster's skill heal each second with its DeBuff number, and on every frame the cleanse.
void HealAndCleanse(NRealTurnBuffInstance& inst) {
    if (Update::Tick(inst)) {
        const int sum = CasterHitSum(inst);
        Update::Heal(inst, sum);
        Update::Notify(inst, sum, NVitalDealType::DeBuff, false);
    }
    if (NCleanseTriggerCounterUpdate::Cleanse(inst)) {
        Update::Notify(inst, 0, NVitalDealType::Buff, false);
        Update::ActEffect(inst, Steps::Carrier(inst), true, true);
    }
}

// DontBully: the amount its re-action stored, each second.
void StoredHeal(NRealTurnBuffInstance& inst) {
    if (inst.BuffActivate() && Update::Tick(inst)) {
        Update::Heal(inst, NWholeNumber::Truncate<int>(std::floor(inst.m_BuffValue)));
    }
}

// CollabHeroDSkill2: the caster's skill heal each second, a new effect with every granted heal.
void SkillSelfHeal(NRealTurnBuffInstance& inst) {
    if (inst.BuffActivate() && Update::Tick(inst) && Update::Heal(inst, CasterHitSum(inst))) {
        Update::ActEffect(inst, Steps::Carrier(inst), false, false);
    }
}

// CircleOfSoul: the amount gathered so far goes, whole, to every unit of the caster's side around the
// carrier; with nobody there it keeps gathering.
void HealingCircle(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    if (!Update::Tick(inst)) {
        return;
    }
    const int amount = NWholeNumber::Truncate<int>(std::floor(inst.m_BuffValue));
    NCardManager* side = Update::CasterSide(inst);
    if (amount < 1 || !side) {
        return;
    }
    const std::vector<eng::Ref<NPlayer>> near =
        Update::UnitsInRadius(inst, side, carrier.Owner().Position(), kCircleRadius);
    if (near.empty()) {
        return;
    }
    inst.m_BuffValue = 0.0f;
    for (const eng::Ref<NPlayer>& unit : near) {
        if (NPlayer* healed = unit.Get()) {
            Steps::HealUnlessBlocked(inst, *healed, amount, inst.CastPlayer());
        }
    }
}

// BloodLineSuck: in its draining phase, each second the caster's hit on the target plus a share of the
// target's life flies from the carrier to the caster; the fourth tick ends it. Without a caster it ends.
void LifeDrain(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    NPlayer* caster = inst.CastPlayer();
    if (!caster) {
        inst.SetForceDelete(true);
        return;
    }
    if (inst.BuffPhase() != 2) {
        return;
    }
    NPlayer* target = inst.TargetPlayer();
    if (Update::Tick(inst)) {
        inst.m_BuffValue += kDrainTickStep;
        const NAbilityBase* targetAbility = target ? target->m_Ability.Get() : nullptr;
        NAbilityBase* ability = carrier.m_Ability.Get();
        if (targetAbility && ability) {
            std::int64_t total =
                Steps::SkillDamage(inst, *caster, target, 0, false, nullptr, nullptr).Sum() +
                Update::PercentOf(inst, static_cast<double>(targetAbility->GetTotalLifeMax()));
            if (total > 0) {
                if (static_cast<double>(total) > inst.GetBuffMax()) {
                    total = NWholeNumber::RoundHalfEven<std::int64_t>(inst.GetBuffMax());
                }
                const int drained = eng::SaturateCast<int>(total);
                int ad = 0;
                int ap = drained;
                NVitalDealType kind = NVitalDealType::Buff;
                ability->OnBuffNotify_TryOnHitDamage(caster, inst.BySkillInst(), 0, drained,
                                                     NVitalDealType::Buff, ad, ap, kind);
                const std::int64_t adjusted = static_cast<std::int64_t>(ad) + ap;
                if (inst.CastPlayer() && adjusted > 0) {
                    auto toCaster = std::make_shared<NBuffVolley::PlayerList>();
                    toCaster->emplace_back(caster);
                    NBuffVolley::SpawnProjectileVolley(
                        inst, caster, carrier.GetHitPosition(), inst.BySkillInst(),
                        NBuffVolley::Targets::Shared(std::move(toCaster)), static_cast<float>(adjusted),
                        drained, NApplyType::None);
                }
            }
        }
    }
    if (std::floor(inst.m_BuffValue) > kDrainTicks) {
        inst.SetBuffPhase(3);
        inst.SetForceDelete(true);
    }
}

bool Contains(const std::vector<eng::Ref<NPlayer>>& units, const NPlayer* unit) {
    return std::any_of(units.begin(), units.end(),
                       [unit](const eng::Ref<NPlayer>& ref) { return ref.Get() == unit; });
}

// IW_SkillThunder: every half second the chain grows from its last link to the nearest fresh unit within
// reach of it, which is struck.
void ChainLightning(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    NBuffLine* line = inst.BuffLine();
    if (!inst.BuffActivate() || !line || !Update::Tick(inst, 0.5f)) {
        return;
    }
    NCardManager* side = Update::CasterOppositeSide(inst);
    if (!side) {
        return;
    }
    const std::vector<eng::Ref<NPlayer>>& struck = line->m_AttachPlayerList;
    NPlayer* anchor = struck.empty() ? nullptr : struck.back().Get();
    if (!anchor) {
        anchor = inst.TargetPlayer() ? inst.TargetPlayer() : inst.CastPlayer();
    }
    if (!anchor) {
        return;
    }
    const eng::Vector3 from = anchor->Owner().Position();
    const float reach = inst.GetBuffValue();
    NPlayer* chosen = nullptr;
    for (const eng::Ref<NPlayer>& ref : side->GetPlayerListSort(from, true)) {
        NPlayer* unit = ref.Get();
        if (!Steps::IsEnabled(unit) || Contains(struck, unit)) {
            continue;
        }
        if (!struck.empty() && eng::Distance(from, unit->Owner().Position()) > reach) {
            continue;
        }
        chosen = unit;
        break;
    }
    if (!chosen) {
        return;
    }
    line->AddPlayer(chosen, false);
    const NAbilityBase* ability = carrier.m_Ability.Get();
    const float stats =
        ability ? static_cast<float>(ability->GetTotalAdMax()) + static_cast<float>(ability->GetTotalApMax())
                : 0.0f;
    const int forced = NWholeNumber::Truncate<int>(std::floor(inst.GetBuffPersent() * stats * 0.01f));
    const Update::Hit hit = Update::CasterSkillDamage(inst, chosen, forced);
    Steps::Damage(inst, *chosen, inst.GetDealType(), hit.ad, hit.ap, true, &carrier);
    inst.SpawnFlash(inst.BySkillInst(), chosen);
}

// LinaSkill3: the carrier's skill shot at the rate of its value per second, never twice in a row at the same
// unit while another is in range.
void AlternatingVolley(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    const float rate = inst.GetBuffValue();
    if (rate <= 0.0f || !Update::Tick(inst, 1.0f / rate)) {
        return;
    }
    NCardManager* side = Steps::OpposingSideManager(carrier);
    if (!side) {
        return;
    }
    const Update::Hit hit = Steps::SkillDamage(inst, carrier, nullptr, 0, true, nullptr, nullptr);
    const NSkillData* skill = inst.BySkillData();
    const float range = (skill ? skill->m_AttackRage : 0.0f) + inst.m_BuffValue;
    const std::vector<eng::Ref<NPlayer>> found =
        Update::UnitsInRadiusExcept(side, carrier.Owner().Position(), range, inst.TargetPlayer());
    if (found.empty()) {
        return;
    }
    NPlayer* first = found.front().Get();
    inst.SetTargetPlayer(found.size() >= 2 ? first : nullptr);
    NPlayer* caster = inst.CastPlayer();
    if (!caster || !first) {
        return;
    }
    NProjectile::SpawnProjectile(caster, first, caster->GetHitPosition(), caster->Owner().Rotation(),
                                 eng::Vector3{1.0f}, inst.BySkillInst(), eng::Vector3{0.0f}, nullptr,
                                 NApplyType::Enemy, true, static_cast<float>(hit.Sum()), inst.GetBuffType());
}

// CallMeteo: each second an explosion of the caster's skill hit lands near the dragon its CallDragon holder
// summoned.
void MeteorCall(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    if (!inst.CastPlayer() || !Update::Tick(inst)) {
        return;
    }
    const NAbilityBase* ability = carrier.m_Ability.Get();
    const std::shared_ptr<NBuffInstance> call =
        ability ? ability->FindBuffInst(NBuffType::CallDragon, false) : nullptr;
    NPlayer* dragon = call ? call->TargetPlayer() : nullptr;
    if (!dragon) {
        return;
    }
    eng::Vector3 at = dragon->Owner().Position();
    at.x += eng::Random::Range(-kMeteorSpread, kMeteorSpread);
    at.z += eng::Random::Range(-kMeteorSpread, kMeteorSpread);
    Update::Explode(inst, at, CasterHitSum(inst));
}

}  // namespace

void NHealDrainChainUpdate::Update(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier) {
        return;
    }
    switch (inst.GetBuffType()) {
        case NBuffType::SunnyDay:
            HealAndCleanse(inst);
            return;
        case NBuffType::DontBully:
            StoredHeal(inst);
            return;
        case NBuffType::CollabHeroDSkill2:
            SkillSelfHeal(inst);
            return;
        case NBuffType::CircleOfSoul:
            HealingCircle(inst, *carrier);
            return;
        case NBuffType::BloodLineSuck:
            LifeDrain(inst, *carrier);
            return;
        case NBuffType::IW_SkillThunder:
            ChainLightning(inst, *carrier);
            return;
        case NBuffType::LinaSkill3:
            AlternatingVolley(inst, *carrier);
            return;
        case NBuffType::CallMeteo:
            MeteorCall(inst, *carrier);
            return;
        default:
            return;
    }
}
