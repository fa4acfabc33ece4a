#include "client/battle/bufftypes/update/NDistanceTravelledUpdate.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NApplyType.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NWholeNumber.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;
using Hit = NBuffSteps::Hit;

// A fire zone at least this often while the carrier stands still.
constexpr float kFireWayInterval = 3.0f;

int ToInt(double value) {
    return NWholeNumber::Truncate<int>(value);
}

// P% of one of the caster's stats; 0 without a caster.
int CasterShare(const NBuffInstance& inst, int (NAbilityBase::*stat)(const NAbilityBase::BuffList*) const) {
    const NPlayer* caster = inst.CastPlayer();
    if (!caster || !caster->m_Ability) {
        return 0;
    }
    return ToInt(static_cast<double>(Update::PercentOf(inst, ((*caster->m_Ability).*stat)(nullptr))));
}

// The wound's mark over the carrier: its act effect, not kept, and the buff's text without the item postfix.
void ShowWound(NBuffInstance& inst, NPlayer& carrier) {
    Update::ActEffect(inst, &carrier, false, false);
    Update::Notify(inst, 0, inst.GetDealType(), false);
}

// The caster's skill hit plus its AD share, rewritten by the carrier's hooks and dealt even when they bring
// it to 0; marked when it still hurts.
void DeepBleed(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    Hit hit = Update::CasterSkillDamage(inst, nullptr, 0, false);
    if (inst.CastPlayer()) {
        hit.ap = ToInt(static_cast<double>(hit.ap) + CasterShare(inst, &NAbilityBase::GetTotalAdMax));
    }
    if (hit.Sum() < 1) {
        return;
    }
    Update::AdjustHitAlways(inst, hit, inst.BySkillInst(), hit.dealType);
    Steps::Damage(inst, carrier, inst.GetDealType(), hit.ad, hit.ap, true, inst.CastPlayer());
    if (hit.Sum() > 0) {
        ShowWound(inst, carrier);
    }
}

// A share of the caster's stat dealt quietly per unit walked; true when it hurt.
bool WalkHit(NRealTurnBuffInstance& inst, NPlayer& carrier, int amount) {
    if (amount < 1) {
        return false;
    }
    Steps::Damage(inst, carrier, inst.GetDealType(), 0, amount, false, inst.CastPlayer());
    return true;
}

// Per unit walked, a share of the caster's AD; and every second the caster's skill hit as well.
void PersistentBleeding(NRealTurnBuffInstance& inst, NPlayer& carrier, bool walked) {
    if (walked) {
        if (inst.CastPlayer()) {
            WalkHit(inst, carrier, CasterShare(inst, &NAbilityBase::GetTotalAdMax));
        }
        Update::Notify(inst, 0, inst.GetDealType(), false);
    }
    if (!Update::Tick(inst)) {
        return;
    }
    Hit hit = Update::CasterSkillDamage(inst, &carrier);
    if (Update::AdjustAsBuffHit(inst, hit)) {
        Update::Deal(inst, Update::SkillKind(inst), hit.ad, hit.ap);
    }
}

// The stacks times a share of the carrier's own AD, held to the stack cap and the row's cap.
int SoulCryingAmount(const NRealTurnBuffInstance& inst) {
    const NAbilityBase* ability = inst.Ability();
    const auto& type = inst.BuffTypeData();
    if (!ability || !type) {
        return 0;
    }
    const int stacks = std::clamp(inst.OverlapCount() + 1, 1, std::max(type->m_BuffOverlapCount, 1));
    const float share = static_cast<float>(ability->GetTotalAdMax(nullptr)) * inst.GetBuffPersent() * 0.01f;
    const double amount = std::floor(static_cast<double>(static_cast<float>(stacks) * share));
    return ToInt(std::clamp(amount, 0.0, static_cast<double>(std::max(inst.GetBuffMax(), 0.0f))));
}

// The holder lays a burning zone of the kind's explosion at its carrier's feet; the zone puts active copies
// on the enemies standing in it.
void LayFire(NRealTurnBuffInstance& inst, NPlayer& carrier, bool walked) {
    if (!walked && inst.ProcTimeSec() < kFireWayInterval) {
        return;
    }
    inst.m_BuffValue = 0.0f;
    inst.SetProcTimeSec(0.0f);
    inst.SetBuffPos(carrier.Owner().Position());
    const Hit hit = Steps::SkillDamage(inst, carrier, nullptr, 0, false, nullptr, nullptr);
    const auto& type = inst.BuffTypeData();
    if (hit.Sum() < 1 || !type) {
        return;
    }
    NExplosion::SpawnExplosion(&carrier, nullptr, carrier.Owner().Position(), carrier.Owner().Rotation(),
                               eng::Vector3{1.0f}, eng::Vector3{0.0f, 1.0f, 0.0f}, inst.BySkillInst(),
                               type->ExpData(), NApplyType::Enemy, true,
                               ToInt(static_cast<double>(hit.Sum())), NBuffType::FireWay);
}

// Standing in the fire burns a share of the caster's AP each second, after the carrier's hooks.
void Burn(NRealTurnBuffInstance& inst) {
    if (!Update::Tick(inst)) {
        return;
    }
    Hit hit{0, CasterShare(inst, &NAbilityBase::GetTotalApMax), NVitalDealType::Buff};
    NAbilityBase* ability = inst.Ability();
    Update::AdjustHitAlways(inst, hit, ability ? ability->ItemSkillAp() : nullptr, NVitalDealType::Buff);
    if (hit.Sum() >= 1) {
        Update::Deal(inst, Update::SkillKind(inst), hit.ad, hit.ap);
    }
}

}  // namespace

void NDistanceTravelledUpdate::Update(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier) {
        return;
    }
    switch (inst.GetBuffType()) {
        case NBuffType::IH_DeepBleed:
            if (inst.BuffActivate() && Update::DistanceTravelled(inst)) {
                DeepBleed(inst, *carrier);
            }
            return;
        case NBuffType::PersistentBleeding:
            if (inst.BuffActivate()) {
                PersistentBleeding(inst, *carrier, Update::DistanceTravelled(inst));
            }
            return;
        case NBuffType::Bleed:
            if (Update::DistanceTravelled(inst) && inst.CastPlayer() &&
                WalkHit(inst, *carrier, CasterShare(inst, &NAbilityBase::GetTotalApMax))) {
                ShowWound(inst, *carrier);
            }
            return;
        case NBuffType::SoulCrying:
            if (Update::DistanceTravelled(inst) && inst.CastPlayer() &&
                WalkHit(inst, *carrier, SoulCryingAmount(inst))) {
                ShowWound(inst, *carrier);
            }
            return;
        case NBuffType::FireWay:
            if (inst.BuffActivate()) {
                Burn(inst);
            } else {
                LayFire(inst, *carrier, Update::DistanceTravelled(inst));
            }
            return;
        default:
            return;
    }
}
