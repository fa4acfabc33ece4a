#include "client/battle/bufftypes/update/NMarkerStateUpdate.h"

#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/presentation/NBuffBakara.h"
#include "client/battle/ability/presentation/NBuffShadowMarker.h"
#include "client/battle/ability/presentation/NBuffSkeinOfProphecy.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace {

using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;

// The row the shadow mark puts on the enemies that were attacking the marked unit.
constexpr int kShadowMarkRow = 34452;
// Phases of the kinds that run in steps.
constexpr std::uint8_t kPhaseInitial = 1;
constexpr std::uint8_t kPhaseRunning = 2;
constexpr std::uint8_t kPhaseDone = 3;

// The target's models take the marker's shader, and the enemies attacking the carrier get the mark's row
// credited to the marked target.
void ShadowMark(NRealTurnBuffInstance& inst) {
    NPlayer* target = inst.TargetPlayer();
    if (inst.BuffPhase() != kPhaseInitial || !target || target->ModelObjList().empty()) {
        return;
    }
    inst.SetBuffPhase(kPhaseRunning);
    if (inst.m_InitEffect) {
        inst.ClearInitEffect();
    }
    eng::SceneObject* effect = Steps::Effect(inst, Steps::EffectPath::Act, nullptr, false, true);
    const NBuffShadowMarker* marker = effect ? effect->GetComponent<NBuffShadowMarker>() : nullptr;
    if (marker && !marker->m_ShadowShader.empty()) {
        for (const eng::Ref<eng::SceneObject>& model : target->ModelObjList()) {
            if (!model) {
                continue;
            }
            for (eng::Renderer* renderer : model->GetComponentsInChildren<eng::Renderer>(true)) {
                for (const std::shared_ptr<eng::Material>& material : renderer->Materials()) {
                    if (material) {
                        material->SetShaderName(marker->m_ShadowShader);
                    }
                }
            }
        }
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NBuffData> row =
        data ? std::shared_ptr<const NBuffData>(data->FindBuffData(kShadowMarkRow)) : nullptr;
    NCardManager* enemies = Update::CasterOppositeSide(inst);
    NPlayer* carrier = Steps::Carrier(inst);
    if (!row || !enemies || !carrier) {
        return;
    }
    for (const eng::Ref<NPlayer>& ref : enemies->GetPlayerList(nullptr)) {
        NPlayer* unit = ref.Get();
        if (!Steps::IsEnabled(unit) || !unit->m_Ability || !Steps::DebuffTest(inst, *unit, false, row)) {
            continue;
        }
        const NAiBase* ai = unit->m_Ai.Get();
        if (!ai || std::none_of(ai->m_TargetList.begin(), ai->m_TargetList.end(),
                                [carrier](const eng::Ref<NPlayer>& t) { return t.Get() == carrier; })) {
            continue;
        }
        unit->m_Ability->AddBuffInstance(target, unit, row, inst.BySkillInst(), inst.ByItemInst(),
                                         eng::Vector3{0.0f}, false, true);
    }
}

// After a transformation the gauge and the ground plan follow the new model once it has loaded.
void FollowTransformation(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    if (inst.BuffPhase() != kPhaseRunning) {
        Update::RestUntilChange(inst);
        return;
    }
    const NCardInstance* card = carrier.CardInst();
    const NCardData* row = card ? card->CardData().get() : nullptr;
    if (row && Steps::RebindToModel(carrier, row->m_CardIndex)) {
        inst.SetBuffPhase(kPhaseDone);
    }
}

// The zone follows the summoner it was laid for, at the row's speed, while more than a unit away.
void FollowSummoner(NRealTurnBuffInstance& inst) {
    eng::SceneObject* zone = inst.m_InitExplosion.Get();
    NCardManager* side = Update::CasterSide(inst);
    if (inst.BuffActivate() || !zone || !side || !inst.BuffData()) {
        return;
    }
    const NPlayer* summoner =
        side->FindPlayerByCardGroup(NWholeNumber::RoundHalfEven<int>(inst.BuffData()->m_BuffValue));
    if (!summoner) {
        return;
    }
    const eng::Vector3 to = summoner->Owner().Position();
    if (eng::Distance(zone->Position(), to) > 1.0f) {
        zone->SetPosition(
            eng::MoveTowards(zone->Position(), to, inst.GetBuffCondition() * eng::Time::DeltaTime()));
    }
}

// The charge rises and grows by the row's rate every second it is held.
void Charge(NRealTurnBuffInstance& inst) {
    eng::SceneObject* effect = inst.m_InitEffect.Get();
    if (inst.BuffActivate() || !effect) {
        return;
    }
    inst.m_BuffValue += eng::Time::DeltaTime() * inst.GetBuffCondition();
    effect->SetPosition(inst.BuffPos() + eng::Vector3(0.0f, inst.m_BuffValue * 0.25f, 0.0f));
    effect->SetLocalScale(eng::Vector3{inst.m_BuffValue + 1.0f});
}

// A friendly unit shows translucent, an enemy disappears, for as long as the active copy lasts.
void Hide(const NRealTurnBuffInstance& inst, NPlayer& carrier) {
    if (!inst.BuffActivate()) {
        return;
    }
    if (carrier.TeamFlag() == NTeamFlag::User) {
        carrier.SetSkipRecoverShader(true);
        carrier.SetFadeShader();
    } else if (carrier.RenderModel()) {
        carrier.SetRenderModel(false, false);
    }
}

// The third application turns the carrier to stone until the buff ends; later stacks do nothing more.
void Petrify(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    if (!inst.BuffActivate() || inst.BuffPhase() != kPhaseInitial || inst.OverlapCount() + 1 <= 2) {
        return;
    }
    inst.SetBuffPhase(kPhaseRunning);
    inst.SetOverlapCount(0);
    inst.SetProcTime(0.0f);
    inst.SetProcTimeSec(0.0f);
    Steps::Halt(carrier);
    Steps::AnimationSpeed(carrier, 0.0f);
    carrier.SetGrayShader();
}

// One worn item (never a devil crystal) stripped per duration, until only devil crystals are left. The
// item comes off a battle copy of the card set on the unit: the card the unit came with, and the
// player's collection behind it, keep every item.
void StripEquipment(NRealTurnBuffInstance& inst, NPlayer& carrier) {
    if (inst.BuffPhase() != kPhaseRunning || inst.ProcTimeSec() < inst.Duration()) {
        return;
    }
    inst.SetProcTimeSec(0.0f);
    const NCardInstance* card = carrier.CardInst();
    if (!card || card->EquipList().empty()) {
        inst.SetForceDelete(true);
        return;
    }
    const auto breakable = [](const std::shared_ptr<NItemInstance>& i) { return i && !i->IsDevilCrystal(); };
    const auto& worn = card->EquipList();
    const auto item = std::find_if(worn.begin(), worn.end(), breakable);
    if (item == worn.end()) {
        inst.SetForceDelete(true);
        return;
    }
    // The copy builds its own item objects from the same records, in the same order.
    const std::shared_ptr<NItemInstance> stripped = *item;
    auto copy = std::make_shared<NCardInstance>(*card);
    const auto& copied = copy->EquipList();
    const auto offset = item - worn.begin();
    if (offset < static_cast<std::ptrdiff_t>(copied.size())) {
        copy->UnEquip(std::shared_ptr<NItemInstance>(copied[static_cast<std::size_t>(offset)]));
    }
    carrier.SetCardInst(std::move(copy));
    if (NAbilityBase* ability = inst.Ability()) {
        ability->UnEquipBuff(stripped.get());
    }
    NBuffInstance::OnApplyBuff(inst, Steps::CarrierObject(inst), inst.BuffData(), 0, NVitalDealType::DeBuff,
                               stripped->GetItemName() + "-");
    Update::ActEffect(inst, &carrier, false, false);
}

}  // namespace

void NMarkerStateUpdate::Update(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/) {
    NPlayer* carrier = Steps::Carrier(inst);
    if (!carrier) {
        return;
    }
    switch (inst.GetBuffType()) {
        case NBuffType::ShadowMarker:
        case NBuffType::CollabHeroESkill2:
            ShadowMark(inst);
            return;
        case NBuffType::ArmorOfGod:
        case NBuffType::SaberTiger:
        case NBuffType::CollabHeroAUltimate:
            FollowTransformation(inst, *carrier);
            return;
        case NBuffType::WeakPointAttack:
        case NBuffType::ExplosionMarker:
            // The counters the kind's hooks build up start again every buff time.
            if (inst.ProcTimeSec() >= inst.GetBuffTime()) {
                inst.SetProcTimeSec(0.0f);
                inst.m_BuffValue = 0.0f;
                inst.m_BuffValue1 = 0.0f;
            }
            return;
        case NBuffType::Betting: {
            const NBuffBakara* game =
                inst.m_InitEffect ? inst.m_InitEffect->GetComponent<NBuffBakara>() : nullptr;
            if (inst.BuffPhase() == kPhaseRunning && game && game->GetWinner() > 0) {
                inst.SetForceDelete(true);
            }
            return;
        }
        case NBuffType::SkeinOfProphecy: {
            const NBuffSkeinOfProphecy* game =
                inst.m_InitEffect ? inst.m_InitEffect->GetComponent<NBuffSkeinOfProphecy>() : nullptr;
            if (inst.BuffPhase() == kPhaseRunning && game && game->EndOfSkeinOfProphecy()) {
                inst.SetForceDelete(true);
            }
            return;
        }
        case NBuffType::SoulFragments:
            if (!inst.BuffActivate() && !inst.CastPlayer()) {
                inst.SetForceDelete(true);
            }
            return;
        case NBuffType::ConnectIfrit:
            if (!inst.BuffActivate() && !Steps::IsEnabled(inst.TargetPlayer())) {
                inst.SetForceDelete(true);
            }
            return;
        case NBuffType::MentalExtracting:
            // The carrier falls with the unit it is linked to.
            if (inst.BuffActivate() && inst.TargetPlayer() && !Steps::IsEnabled(inst.TargetPlayer()) &&
                inst.Ability()) {
                inst.Ability()->SetHp(0);
                carrier->SetPlayerState(NPlayer::NPlayerState::Disable);
            }
            return;
        case NBuffType::SummonChickin:
            FollowSummoner(inst);
            return;
        case NBuffType::EnergyCharge:
            Charge(inst);
            return;
        case NBuffType::SpiderWeb:
        case NBuffType::HidingArrow:
            Hide(inst, *carrier);
            return;
        case NBuffType::StoneSkin:
            Petrify(inst, *carrier);
            return;
        case NBuffType::DestroyEquip:
            StripEquipment(inst, *carrier);
            return;
        default:
            return;
    }
}
