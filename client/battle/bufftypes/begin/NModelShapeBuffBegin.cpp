#include "client/battle/bufftypes/begin/NModelShapeBuffBegin.h"

#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NPlayerModelInfo.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NBuffData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/LightningBolt.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Steps = NBuffSteps;

// The card index of the first active model object, or of the first active one that names its card.
std::optional<int> ModelCardIndex(const NPlayer& unit, bool passOverUnnamed) {
    for (const eng::Ref<eng::SceneObject>& model : unit.ModelObjList()) {
        if (!model || !model->ActiveSelf()) {
            continue;
        }
        if (const auto* info = model->GetComponent<NPlayerModelInfo>()) {
            return info->m_CardIndex;
        }
        if (!passOverUnnamed) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The card row named by the buff row's unscaled value, plus an offset, rounded halves to even.
std::shared_ptr<const NCardData> NamedCardRow(const NRealTurnBuffInstance& inst, float offset) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NBuffData>& row = inst.BuffData();
    if (!data || !row) {
        return nullptr;
    }
    return data->FindCardData(NWholeNumber::RoundHalfEven<int>(offset + row->m_BuffValue));
}

// The fade every fading kind starts with, when the rule constants are there.
void Fade(NPlayer& carrier) {
    if (!NConstants::sm_Instance) {
        return;
    }
    carrier.SetSkipRecoverShader(true);
    carrier.SetFadeShader();
}

void Polymorph(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    if (!Steps::PhaseStep(inst)) {
        return;
    }
    inst.SetProcTimeSec(2.0f);
    if (carrier.FadeModelStep > 0.0f) {
        carrier.SetSkipRecoverShader(false);
        carrier.RecoverShader();
    }
    // Only the first active model counts: a polymorph on a borrowed body keeps what it knew.
    if (const std::optional<int> shown = ModelCardIndex(carrier, false)) {
        inst.m_BuffValue1 = static_cast<float>(*shown);
    }
    carrier.SetRenderModel(false, false);
    if (const std::shared_ptr<const NCardData> row = NamedCardRow(inst, 0.0f)) {
        inst.m_BuffValue = static_cast<float>(row->m_CardIndex);
        inst.m_Coroutine = carrier.AppendModel(row.get(), true);
    }
}

// Swaps the hero's card row for the borrowed one. The swap is made on a battle copy of the card: the card
// the unit came with, and the player's collection behind it, never see it.
void SwapCardRow(NRealTurnBuffInstance& inst, NPlayer& carrier, const std::shared_ptr<const NCardData>& row) {
    const NCardInstance* card = carrier.CardInst();
    NAbilityBase* ability = carrier.m_Ability.Get();
    if (!card || !ability) {
        return;
    }
    const std::shared_ptr<const NCardData> baseRow = card->CardData();
    inst.m_BuffValue = static_cast<float>(row->m_CardIndex);
    inst.m_Coroutine = carrier.AppendModel(row.get(), true);
    // Begun by a build of the ability (worn from the start, or worn again as a rebuild ran), the swap leaves
    // the rest to that build: a build of its own would begin the worn transformation again, without end.
    const bool building = ability->IsBuilding();
    const NAbilityBase::BuffList good = building ? NAbilityBase::BuffList{} : ability->GetGoodBuffList();
    ability->RemoveBuffInstance(good);
    const std::int64_t oldMax = ability->GetTotalLifeMax();
    const std::shared_ptr<NCardInstance> copy = NModelShapeBuffBegin::CardOnRow(*card, row);
    copy->BuildSkillInstance(baseRow.get());
    carrier.SetCardInst(copy);
    if (NSkillInven* skills = carrier.m_SkillInven.Get()) {
        // The crystal skill belongs to the player, not to the hero: it survives the new skill set.
        std::shared_ptr<NSkillInstance> crystal = skills->CrystalSkillInst();
        skills->PushSkillInst(NWholeNumber::RoundHalfEven<int>(inst.m_BuffValue1));
        skills->BuildSkill(copy.get());
        skills->SetCrystalSkillInst(std::move(crystal));
    }
    if (!building) {
        carrier.BuildPlayerAbility();
    }
    NModelShapeBuffBegin::PutBack(*ability, good, inst.ByItemInst() != nullptr);
    const std::int64_t newMax = ability->GetTotalLifeMax();
    if (newMax > oldMax) {
        ability->SetHp(eng::SaturatingAdd(ability->Hp(), newMax - oldMax));
    }
    NModelShapeBuffBegin::ReinitDeckInfo(carrier);
}

void Transformation(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    if (Steps::PhaseStep(inst)) {
        // A unit without a named model goes back to its own card row at the end.
        const NCardInstance* card = carrier.CardInst();
        if (const std::optional<int> shown = ModelCardIndex(carrier, true)) {
            inst.m_BuffValue1 = static_cast<float>(*shown);
        } else if (card && card->CardData()) {
            inst.m_BuffValue1 = static_cast<float>(card->CardData()->m_CardIndex);
        }
        carrier.SetRenderModel(false, true);
        if (NAiBase* ai = carrier.m_Ai.Get()) {
            ai->ReserveCancel();
        }
        // The collaboration hero's row follows its grade: grades 4, 5 and 6 and up take the rows after.
        float offset = 0.0f;
        if (inst.GetBuffType() == NBuffType::CollabHeroAUltimate && card && card->CardData()) {
            offset = static_cast<float>(std::clamp(card->CardData()->m_InitGrade - 4, 0, 2));
        }
        if (const std::shared_ptr<const NCardData> row = NamedCardRow(inst, offset)) {
            SwapCardRow(inst, carrier, row);
        }
    }
    if (inst.GetBuffType() == NBuffType::ArmorOfGod) {
        NModelShapeBuffBegin::SetArmorOfGodForm(carrier, true);
    }
}

void MakeChild(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    const float card = Steps::CardScale(carrier);
    // Never below a fifth, never above the card's own size; on a card smaller than a fifth the card wins.
    const float scale = std::min(std::max(card * (1.0f - inst.GetBuffPersent() * 0.01f), 0.2f), card);
    Steps::ScaleCarrier(inst, carrier, scale);
    if (NAiBase* ai = carrier.m_Ai.Get()) {
        ai->SetLockUltimate(true);
    }
}

void HideCritical(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    if (inst.BuffPhase() != 1) {
        return;
    }
    Fade(carrier);
    if (NAiBase* ai = carrier.m_Ai.Get()) {
        ai->SetLockBaseAttack(true);
        ai->SetAiState_None();
    }
}

// The lightning chain runs from the carrier through the caster's enemies, nearest living one after the
// other. Without a caster there is no side to chain: the effect stays, the line stays empty.
void WhipOfPain(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    Steps::Effect(inst, Steps::EffectPath::Begin, nullptr, false, true);
    if (eng::SceneObject* effect = inst.m_InitEffect.Get()) {
        effect->SetLocalScale(eng::Vector3{1.0f});
        effect->SetLocalRotation(eng::Quaternion::Identity());
        inst.SetBuffLine(effect->GetComponent<NBuffLine>());
    }
    const NPlayer* caster = inst.CastPlayer();
    NCardManager* side = caster ? Steps::OpposingSideManager(*caster) : nullptr;
    NBuffLine* line = inst.BuffLine();
    eng::LightningBolt* bolt = line ? line->m_LightningBolt.Get() : nullptr;
    const NCineConfig* cine = NCineConfig::sm_Instance.Get();
    if (!bolt || !side || !cine) {
        return;
    }
    const eng::SceneObject* root = cine->GetSpawnRoot(false);
    bolt->SetEnabled(true);
    bolt->PathPoints().clear();
    NCardManager::PlayerList chain;
    side->SearchPlayerChain(false, false, &carrier, 0.0f, &chain, 0, nullptr);
    if (chain.size() < 2 || !root) {
        return;
    }
    for (const eng::Ref<NPlayer>& unit : chain) {
        line->AddPlayer(unit.Get(), false);
    }
}

}  // namespace

void NModelShapeBuffBegin::Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/, NProjectile* proj,
                                 NExplosion* exp) {
    NPlayer* carrier = Steps::Carrier(inst);
    const NBuffType kind = inst.GetBuffType();
    switch (kind) {
        case NBuffType::Polymorph:
            if (carrier) {
                Polymorph(inst, *carrier);
            }
            Steps::Close(inst, NBuffClosing::BannerThenBase, 0, inst.BeginDealType(), std::string(), proj,
                         exp);
            return;
        case NBuffType::ArmorOfGod:
        case NBuffType::SaberTiger:
        case NBuffType::CollabHeroAUltimate:
            if (carrier) {
                Transformation(inst, *carrier);
            }
            break;
        case NBuffType::MakeChild:
            if (carrier) {
                MakeChild(inst, *carrier);
            }
            break;
        case NBuffType::Projection:
            if (carrier) {
                Fade(*carrier);
            }
            Steps::Close(inst, NBuffClosing::BannerThenBase, 0, NVitalDealType::Buff, std::string(), proj,
                         exp);
            return;
        case NBuffType::HideCritical:
            if (carrier) {
                HideCritical(inst, *carrier);
            }
            Steps::Close(inst, NBuffClosing::BannerThenBase, 0, inst.BeginDealType(), std::string(), proj,
                         exp);
            return;
        case NBuffType::WhipOfPain:
            if (carrier) {
                WhipOfPain(inst, *carrier);
            }
            break;
        default:
            // A kind the table sends here by mistake keeps the generic begin.
            NBuffSteps::GenericBegin(inst, NBuffKindTable::Row(kind), proj, exp);
            return;
    }
    Steps::Close(inst, NBuffClosing::BaseOnly, 0, inst.BeginDealType(), std::string(), proj, exp);
}

std::shared_ptr<NCardInstance> NModelShapeBuffBegin::CardOnRow(const NCardInstance& card,
                                                               std::shared_ptr<const NCardData> row) {
    // The level is read on the row its points were counted on: read on the other row's grade, the same
    // points would name another level.
    const int potentialLevel = card.PotentialLevel();
    auto copy = std::make_shared<NCardInstance>(card);
    const auto grade = static_cast<std::uint16_t>(std::clamp(row ? row->m_InitGrade : 0, 0, 0xFFFF));
    copy->SetCardData(std::move(row));
    copy->SetPotentialTotalPoint(static_cast<std::uint32_t>(std::max(
        0, NCardData::PotentialLevel2Point(grade, static_cast<std::uint16_t>(std::max(potentialLevel, 0))))));
    return copy;
}

void NModelShapeBuffBegin::PutBack(NAbilityBase& ability, const NAbilityBase::BuffList& buffs, bool worn) {
    if (buffs.empty()) {
        return;
    }
    NAbilityBase::BuffList list = ability.BuffInstList();
    if (!worn) {
        list.insert(list.end(), buffs.begin(), buffs.end());
        ability.SetBuffInstList(std::move(list));
        return;
    }
    // A worn transformation's change of row rebuilt the gear, which began its buffs and the passives' anew: a
    // kept one of a row the list holds again stays off, or each end would double them, and the next again.
    const auto rebuilt = static_cast<std::ptrdiff_t>(list.size());
    for (const std::shared_ptr<NBuffInstance>& kept : buffs) {
        const bool again = kept && kept->BuffData() &&
                           std::any_of(list.begin(), list.begin() + rebuilt,
                                       [&kept](const std::shared_ptr<NBuffInstance>& buff) {
                                           return buff && buff->BuffData() == kept->BuffData();
                                       });
        if (!again) {
            list.push_back(kept);
        }
    }
    ability.SetBuffInstList(std::move(list));
}

void NModelShapeBuffBegin::ReinitDeckInfo(NPlayer& unit) {
    const NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
    if (NDeckInfoGui* widget = screen ? screen->FindDeckInfoGui(&unit) : nullptr) {
        widget->InitDeckInfoGui(&unit);
    }
}

void NModelShapeBuffBegin::SetArmorOfGodForm(NPlayer& unit, bool activated) {
    NAbilityBase* ability = unit.m_Ability.Get();
    if (!ability) {
        return;
    }
    if (const std::shared_ptr<NBuffInstance> sword =
            ability->FindBuffInst(NBuffType::SpeedSword86, !activated)) {
        sword->SetBuffActivate(activated);
    }
    const std::shared_ptr<NBuffInstance> antiMagic =
        ability->FindBuffInst(NBuffType::AntiMagic86, !activated);
    if (!antiMagic) {
        return;
    }
    if (!antiMagic->m_InitEffectList.empty()) {
        std::vector<eng::Quaternion> rotations;
        for (const eng::Ref<eng::SceneObject>& effect : antiMagic->m_InitEffectList) {
            if (effect) {
                rotations.push_back(effect->Rotation());
            }
        }
        antiMagic->ClearInitEffect();
        // Into the armour the shields show its act effect; back out of it, their own begin effect.
        const Steps::EffectPath path = activated ? Steps::EffectPath::Act : Steps::EffectPath::Begin;
        for (const eng::Quaternion& rotation : rotations) {
            Steps::EffectIntoList(*antiMagic, path, rotation);
        }
    }
    antiMagic->SetBuffActivate(activated);
}
