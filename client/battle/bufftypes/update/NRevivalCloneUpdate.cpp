/*
 * Brings a fallen unit of either roster back as a timed fighter on the carrier's side. On an
 * update where the skill is ready, Update asks NextFallen for a unit, notes it in the instance's
 * m_PlayerList, spends the skill and hands the unit to Raise, which builds a card from CloneRow
 * and spawns it. m_PlayerList is the memory between updates: NextFallen reads it to skip units
 * already used and, for SeparationOfSouls, empties it to begin another round.
 */
#include "client/battle/bufftypes/update/NRevivalCloneUpdate.h"

#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/NBuffUpdateSteps.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

using Steps = NBuffSteps;
using Update = NBuffUpdateSteps;

namespace {

// Both rosters, the player's first, fallen units included.
NCardManager::RecordList BothRosters() {
    NCardManager::RecordList all;
    // The order here decides who is raised first, since NextFallen takes the first match. A
    // manager that does not exist adds nothing, so the list can come back empty.
    for (const NCardManager* side : {static_cast<const NCardManager*>(NDeckManager::sm_Instance.Get()),
                                     static_cast<const NCardManager*>(NEnemyManager::sm_Instance.Get())}) {
        if (side) {
            all.insert(all.end(), side->m_PlayerList.begin(), side->m_PlayerList.end());
        }
    }
    return all;
}

// A unit that fell in this battle; a timed summon that fell is never raised.
NPlayer* Fallen(const NCardManager::RecordPtr& record) {
    // An empty record, or one without a unit, gives null too, so callers can pass roster entries
    // unchecked.
    NPlayer* unit = record ? record->m_Player.Get() : nullptr;
    if (!unit || unit->LifeTime() != 0.0f || unit->m_PlayerState == NPlayer::NPlayerState::Enable) {
        return nullptr;
    }
    return unit;
}

bool Used(const NBuffInstance& inst, const NPlayer* unit) {
    return std::any_of(inst.m_PlayerList.begin(), inst.m_PlayerList.end(),
                       [unit](const eng::Ref<NPlayer>& used) { return used.Get() == unit; });
}

}  // namespace

void NRevivalCloneUpdate::Update(NRealTurnBuffInstance& inst, const NBuffKindRow& /*row*/) {
    if (Update::RestWithoutSkillOrActive(inst) || !Update::SkillReady(inst)) {
        return;
    }
    NPlayer* fallen = NextFallen(inst, inst.GetBuffType() == NBuffType::SeparationOfSouls);
    // With nobody to raise, the skill is left unspent for a later update.
    if (!fallen) {
        return;
    }
    // The unit is noted and the skill spent before the raise, so a raise that fails still costs
    // both.
    inst.m_PlayerList.emplace_back(fallen);
    Update::UseSkill(inst);
    Raise(inst, *fallen);
}

NPlayer* NRevivalCloneUpdate::NextFallen(NRealTurnBuffInstance& inst, bool reuse) {
    const NPlayer* carrier = Steps::Carrier(inst);
    const NCardManager::RecordList rosters = BothRosters();
    if (!carrier || !Steps::SideManager(*carrier) || rosters.empty()) {
        return nullptr;
    }
    if (reuse) {
        const auto fallenCount = static_cast<std::size_t>(
            std::count_if(rosters.begin(), rosters.end(),
                          [](const NCardManager::RecordPtr& r) { return Fallen(r) != nullptr; }));
        // A new round begins when as many units are noted as are fallen now, or when all but one
        // of the roster entries are noted. With 10 entries and 3 fallen, the third raise brings
        // the list to 3; the next call clears it and takes the first fallen unit again.
        if (inst.m_PlayerList.size() == fallenCount || inst.m_PlayerList.size() + 1 >= rosters.size()) {
            inst.m_PlayerList.clear();
        }
    }
    for (const NCardManager::RecordPtr& record : rosters) {
        NPlayer* unit = Fallen(record);
        if (unit && !Used(inst, unit)) {
            return unit;
        }
    }
    return nullptr;
}

std::shared_ptr<const NCardData> NRevivalCloneUpdate::CloneRow(const NRealTurnBuffInstance& inst,
                                                               const NPlayer& fallen) {
    const std::shared_ptr<const NBuffData>& row = inst.BuffData();
    NDataManager* data = NDataManager::sm_Instance.Get();
    // AncientMedusa's row may name a fixed hero by its unscaled value.
    if (inst.GetBuffType() == NBuffType::AncientMedusa && row && row->m_BuffValue > 0.0f) {
        // Ties go to the even number: a value of 2.5 looks up card 2, and 3.5 looks up card 4.
        return data ? std::shared_ptr<const NCardData>(
                          data->FindCardData(NWholeNumber::RoundHalfEven<int>(row->m_BuffValue)))
                    : nullptr;
    }
    const NCardInstance* card = fallen.CardInst();
    return card ? card->CardData() : nullptr;
}

void NRevivalCloneUpdate::Raise(NRealTurnBuffInstance& inst, NPlayer& fallen) {
    const NPlayer* carrier = Steps::Carrier(inst);
    NCardManager* side = carrier ? Steps::SideManager(*carrier) : nullptr;
    const NCardInstance* fallenCard = fallen.CardInst();
    // A number from the battle's reserved range: a clone can never be taken for a real hero.
    std::shared_ptr<NCardInstance> card = fallenCard ? Steps::SummonCard(CloneRow(inst, fallen)) : nullptr;
    // A card exists only if fallenCard does, so the code below uses fallenCard without testing it
    // again.
    if (!side || !card) {
        inst.SetTargetPlayer(nullptr);
        return;
    }
    // Level, equipment and enhancement come from the fallen unit's card even when CloneRow chose
    // the fixed hero of the row.
    card->SetLevel(Steps::SummonLevel(fallenCard->Level(), inst.GetBuffPersent()));
    const eng::Vector3 at = fallen.AttachNavGround(fallen.Owner().Position());
    NPlayer* clone = Steps::Summon(inst, *side, card, inst.GetBuffTime(), at, fallen.Owner().Rotation());
    // Only a unit raised now is equipped and refilled: after a failed spawn the last clone is left alone.
    if (!clone) {
        return;
    }
    Steps::Effect(inst, Steps::EffectPath::Begin, &clone->Owner(), true, false);
    Steps::CopyEquipment(*card, *fallenCard);
    card->SetEnchance(fallenCard->GetCardEnhance());
    Steps::BuildSummonGear(*card, *clone);
    // The refill comes last because the maxima are read from the clone after its gear is built;
    // read earlier, they could miss what the gear adds.
    if (NAbilityBase* ability = clone->m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
}
