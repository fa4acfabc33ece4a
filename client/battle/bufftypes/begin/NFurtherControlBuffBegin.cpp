#include "client/battle/bufftypes/begin/NFurtherControlBuffBegin.h"

#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/bufftypes/begin/NControlBuffBegin.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NItemType.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Steps = NBuffSteps;

void CloseBaseOnly(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    Steps::Close(inst, NBuffClosing::BaseOnly, 0, NVitalDealType::None, std::string(), proj, exp);
}

void CloseWithBanner(NRealTurnBuffInstance& inst, NVitalDealType dealType, const std::string& postfix,
                     NProjectile* proj, NExplosion* exp) {
    Steps::Close(inst, NBuffClosing::BannerThenBase, 0, dealType, postfix, proj, exp);
}

// ---- turning the AI ----

// The carrier's base skill looks for one target as if the carrier fought for the other side, so an
// enemy-seeking skill finds one of the carrier's own allies; the carrier attacks it.
void Betrayal(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    NAiBase* ai = carrier ? carrier->m_Ai.Get() : nullptr;
    const std::shared_ptr<const NSkillData> skill = ai ? ai->GetBaseSkill() : nullptr;
    if (!skill) {
        CloseBaseOnly(inst, proj, exp);
        return;
    }
    const NTeamFlag side = carrier->GetTeamFlag() == NTeamFlag::Enemy ? NTeamFlag::User : NTeamFlag::Enemy;
    NAiBase::PlayerList found;
    ai->FindSkillApplyTarget(skill.get(), &found, side, 1, 0.0f, nullptr, false);
    if (found.empty()) {
        CloseBaseOnly(inst, proj, exp);
        return;
    }
    ai->SetAiState_Attack(skill, found);
    CloseWithBanner(inst, NVitalDealType::DeBuff, std::string(), proj, exp);
}

// ---- stuns ----

// The caster's skill burns the carrier (without telling the carrier's buffs), which is then stunned.
void MakingAshes(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    NPlayer* caster = inst.CastPlayer();
    if (carrier && caster) {
        const Steps::Hit hit = Steps::SkillDamage(inst, *caster, carrier, 0, true, proj, exp);
        if (hit.Sum() > 0) {
            Steps::Damage(inst, *carrier, inst.GetDealType(), hit.ad, hit.ap, false, caster);
        }
    }
    if (carrier) {
        Steps::Halt(*carrier);
        Steps::StunPose(*carrier, true);
    }
    Steps::Effect(inst, Steps::EffectPath::Act, Steps::CarrierObject(inst), false, true);
    CloseWithBanner(inst, NVitalDealType::DeBuff, inst.ItemPostfix(), proj, exp);
}

// ---- lifts ----

// Once: the carrier stops where it is and floats; the update lifts it to 2.5 above where it stood.
void ForceJail(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier || !Steps::PhaseStep(inst)) {
        CloseBaseOnly(inst, proj, exp);
        return;
    }
    NControlBuffBegin::HaltStoppingWalk(*carrier);
    carrier->SetGravity(false);
    Steps::BannerOverCarrier(inst, 0, inst.BeginDealType(), std::string());
    inst.m_BuffValue1 = carrier->Owner().Position().y + 2.5f;
    CloseBaseOnly(inst, proj, exp);
}

// Once: the spot and the height the update lifts the carrier to; its AI goes on.
void HuntingSpot(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (carrier && Steps::PhaseStep(inst)) {
        const eng::Vector3 pos = carrier->Owner().Position();
        inst.m_BuffValue = pos.y + 2.5f;
        inst.SetBuffPos(pos);
        carrier->SetGravity(false);
    }
    CloseBaseOnly(inst, proj, exp);
}

// ---- relocation ----

// The battle spot of the other side the carrier is sent towards: a user unit looks at the enemies' spot of
// the current wave, any other unit at the user's spot of the wave before. At the first wave there is no wave
// before, so it reads the first spot, as the side's battle positions do, rather than wrapping round.
struct Spot {
    eng::Vector3 pos{0.0f};
    eng::Quaternion rot = eng::Quaternion::Identity();
};

Spot WildCardSpot(bool userSide) {
    const NEnemyManager* enemies = NEnemyManager::sm_Instance.Get();
    const int wave = enemies ? enemies->m_WaveIndex : 0;
    const NCardManager* spots = userSide ? static_cast<const NCardManager*>(enemies)
                                         : static_cast<const NCardManager*>(NDeckManager::sm_Instance.Get());
    const int idx = userSide ? wave : std::max(wave - 1, 0);
    Spot spot;
    if (spots) {
        spot.pos = spots->GetSpotPos(idx);
        spot.rot = spots->GetSpotRot(idx);
    }
    return spot;
}

// The carrier goes to the ground one step in front of the own side's unit farthest from that spot (it may
// be the carrier itself).
void WildCard(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    NCardManager* own = carrier ? Steps::SideManager(*carrier) : nullptr;
    if (own) {
        const Spot spot = WildCardSpot(carrier->GetTeamFlag() == NTeamFlag::User);
        for (const eng::Ref<NPlayer>& ref : own->GetPlayerListSort(spot.pos, false)) {
            if (const NPlayer* unit = ref.Get()) {
                const eng::Vector3 dest = unit->Owner().Position() + spot.rot * eng::Vectors::Forward;
                carrier->SetPosition(carrier->AttachNavGround(dest));
                break;
            }
        }
    }
    CloseBaseOnly(inst, proj, exp);
}

// ---- visibility ----

// A user unit is drawn faded (and kept so against shader recovery); any other unit's model is hidden.
void Hide(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    if (!inst.BuffActivate()) {
        CloseBaseOnly(inst, proj, exp);
        return;
    }
    Steps::Effect(inst, Steps::EffectPath::Act, Steps::CarrierUnitObject(inst), false, true);
    if (NPlayer* carrier = Steps::Carrier(inst)) {
        if (carrier->GetTeamFlag() == NTeamFlag::User) {
            carrier->SetSkipRecoverShader(true);
            carrier->SetFadeShader();
        } else {
            carrier->SetRenderModel(false, false);
        }
    }
    CloseWithBanner(inst, NVitalDealType::DeBuff, std::string(), proj, exp);
}

// ---- skills and equipment ----

// Every skill with a cool-down starts it afresh; a skill without one is left alone.
void Heating(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    NSkillInven* skills = carrier ? carrier->m_SkillInven.Get() : nullptr;
    if (skills) {
        std::vector<NSkillInstance*> restarted;
        for (const std::shared_ptr<NSkillInstance>& skill : skills->ActiveSkillInstList()) {
            if (!skill) {
                continue;
            }
            if (!skill->Cooling()) {
                const float coolTime = skill->GetSkillCoolTime(carrier->m_Ability.Get());
                if (coolTime <= 0.0f) {
                    continue;
                }
                skill->SetCooling(true);
                skill->SetCoolTime(coolTime);
            }
            restarted.push_back(skill.get());
        }
        for (NSkillInstance* skill : restarted) {
            skill->SetCoolProcTime(0.0f);
        }
    }
    CloseBaseOnly(inst, proj, exp);
}

// The carrier's worn equipment, devil crystals aside, is what the update breaks; with none the buff goes.
void DestroyEquip(NRealTurnBuffInstance& inst, NProjectile* proj, NExplosion* exp) {
    inst.SetBuffPhase(2);
    inst.SetProcTimeSec(inst.GetBuffTime());
    const NPlayer* carrier = Steps::Carrier(inst);
    const NCardInstance* card = carrier ? carrier->CardInst() : nullptr;
    const auto breakable = [](const std::shared_ptr<NItemInstance>& item) {
        return item && item->GetItemType() != NItemType::DevilCrystal;
    };
    if (!card || std::none_of(card->EquipList().begin(), card->EquipList().end(), breakable)) {
        inst.SetForceDelete(true);
    }
    CloseBaseOnly(inst, proj, exp);
}

}  // namespace

void NFurtherControlBuffBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                                     NExplosion* exp) {
    switch (inst.GetBuffType()) {
        case NBuffType::Drunken:
        case NBuffType::Betrayal:
            Betrayal(inst, proj, exp);
            return;
        case NBuffType::ProvocationBase:
            if (inst.BuffActivate()) {
                NControlBuffBegin::AttackCaster(inst);
                CloseWithBanner(inst, inst.BeginDealType(), std::string(), proj, exp);
            } else {
                CloseBaseOnly(inst, proj, exp);
            }
            return;
        case NBuffType::MakingAshes:
            if (inst.BuffActivate()) {
                MakingAshes(inst, proj, exp);
            } else {
                CloseBaseOnly(inst, proj, exp);
            }
            return;
        case NBuffType::ForceJail:
            ForceJail(inst, proj, exp);
            return;
        case NBuffType::HuntingSpot:
            HuntingSpot(inst, proj, exp);
            return;
        case NBuffType::WildCard:
            WildCard(inst, proj, exp);
            return;
        case NBuffType::SpiderWeb:
        case NBuffType::HidingArrow:
            Hide(inst, proj, exp);
            return;
        case NBuffType::Heating:
            Heating(inst, proj, exp);
            return;
        case NBuffType::DestroyEquip:
            DestroyEquip(inst, proj, exp);
            return;
        default:
            break;
    }
    NBuffSteps::GenericBegin(inst, row, proj, exp);
}
