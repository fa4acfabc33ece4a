/*
 * Supplies the data classes with the battle formulas they ask for and fills the reward slots that
 * the data manager has just made. The queries are single function pointers that return a value to
 * the asker, while the two slot events are lists that hand over a scene object to be filled in
 * place. A skill's caster numbers start at CasterNumbersOf, which takes the ratio from CasterRatio
 * and both damage totals from the ability itself. InstallData clears the pointers before it sets
 * them, then adds to the lists.
 */
#include "client/content/NContentHooks.h"

#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NExplosionAreaSerch.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"

#include <optional>
#include <span>

namespace {

// ---- the monster role markers' formulas ----

using MarkerFunction = float (*)(NBuffType);

// Returns the formula and not its value, so that the caller can apply it to whichever stat it was
// asked about. A null result means that the description type has no marker.
MarkerFunction MarkerOf(NBuffDescType type) {
    switch (type) {
        case NBuffDescType::MobRaidMarker:
            return &NBuffInstance::GetMobRaidMarker;
        case NBuffDescType::MobWarriorMarker:
            return &NBuffInstance::GetMobWarriorMarker;
        case NBuffDescType::MobHunterMarker:
            return &NBuffInstance::GetMobHunterMarker;
        case NBuffDescType::MobMageMarker:
            return &NBuffInstance::GetMobMageMarker;
        case NBuffDescType::MobBossMarker:
            return &NBuffInstance::GetMobBossMarker;
        case NBuffDescType::MobMidBossMarker:
            return &NBuffInstance::GetMobMidBossMarker;
        default:
            return nullptr;
    }
}

// ---- a skill text's caster ----

// The caster's damage ratio: its stat ratio for its hero's job, grown by its ultimate buffs when this is
// its ultimate skill; 1 without a caster that is a hero.
float CasterRatio(const NAbilityBase* ability, const NSkillData& skill) {
    if (!ability || !ability->m_Player || !ability->m_Player->CardInst()) {
        return 1.0f;
    }
    // The job stays None when the data manager is absent or has no row for the card index, and the
    // stat ratio is then asked for with None.
    NJobType job = NJobType::None;
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        if (auto card = data->FindCardData(static_cast<int>(ability->m_Player->CardInst()->CardIndex()))) {
            job = card->m_JobType;
        }
    }
    float ratio = ability->GetStatRatio(job);
    const NAiBase* ai = ability->m_Player->m_Ai.Get();
    if (ai && ai->IsUltimateSkill(skill)) {
        // Each buff value counts only by its excess over 1, so the two bonuses add up instead of
        // multiplying. A stat ratio of 1.5 with buff values of 1.2 and 1.3 gives 1.5 + 0.2 + 0.3 =
        // 2.0.
        ratio += (ability->GetBuffValue(NBuffType::IT_UltiOrder, std::span<const int>{}, 1.0f) - 1.0f) +
                 (ability->GetBuffValue(NBuffType::IR_UltimateUp, std::span<const int>{}, 1.0f) - 1.0f);
    }
    return ratio;
}

// The level affects only the two damage totals. The ratio is handed over beside them and is not
// multiplied in here.
NSkillData::CasterNumbers CasterNumbersOf(const NAbilityBase& ability, const NSkillData& skill,
                                          int skillLevel) {
    NSkillData::CasterNumbers caster;
    caster.ratio = CasterRatio(&ability, skill);
    caster.ad = ability.GetTotalSkillAdDamage(skillLevel, skill);
    caster.ap = ability.GetTotalSkillApDamage(skillLevel, skill);
    return caster;
}

// An empty result means that no area search sits on the object or its children. Only x and z of
// the scale are taken, and the explosion flag is passed through unchanged.
std::optional<NSkillData::DeliveryArea> AreaSearchOf(const eng::SceneObject& made, bool explosion) {
    std::optional<NSkillData::DeliveryArea> area;
    if (const auto* search = made.GetComponentInChildren<NExplosionAreaSerch>(true)) {
        area = NSkillData::DeliveryArea{search->m_ColliderScaleTo.x, search->m_ColliderScaleTo.z,
                                        static_cast<bool>(search->m_BoxCollider), explosion};
    }
    return area;
}

// ---- reward slots ----

void FillRewardItemSlot(eng::SceneObject& slot, const std::shared_ptr<const NItemData>& item, int count) {
    // A slot without this component is left untouched. The item must not be null, since its type
    // is read below.
    if (auto* info = slot.GetComponent<NUpdateItemInfo>()) {
        auto instance = std::make_shared<NItemInstance>(item);
        // SetItem_Inst takes an instance and not a data row, so a new one is built to carry the
        // count. The count must not be negative: the cast would turn -1 into 4294967295.
        instance->BaseInfo().item_count = static_cast<std::uint32_t>(count);
        info->m_NameType = NUpdateItemInfo::RewardNameTypeOf(item->m_ItemType);
        info->m_bTextValue = true;
        info->SetItem_Inst(std::move(instance));
    }
}

// Unlike the item slot, a card slot takes the data row directly and has no count.
void FillRewardCardSlot(eng::SceneObject& slot, const std::shared_ptr<const NCardData>& card) {
    if (auto* info = slot.GetComponent<NUpdateCardInstInfo>()) {
        info->SetCard_Data(card);
    }
}

}  // namespace

void NContentHooks::InstallData() {
    // The queries are plain functions, which emptying the hook lists leaves alone.
    NBuffData::sm_MarkerValueQuery = nullptr;
    NCardData::sm_IsGameModelQuery = nullptr;
    NCostumeData::sm_IsGameModelQuery = nullptr;
    NSkillData::sm_CasterQuery = nullptr;
    NSkillData::sm_AreaSearchQuery = nullptr;

    // A type without a marker answers 0, so the asker needs no null test of its own.
    NBuffData::sm_MarkerValueQuery = [](NBuffDescType descType, NBuffType stat) {
        const MarkerFunction marker = MarkerOf(descType);
        return marker ? marker(stat) : 0.0f;
    };
    NCardData::sm_IsGameModelQuery = &NGameManager::IsGameModel;
    NCostumeData::sm_IsGameModelQuery = &NGameManager::IsGameModel;
    NSkillData::sm_CasterQuery = &CasterNumbersOf;
    NSkillData::sm_AreaSearchQuery = &AreaSearchOf;

    NDataManager::sm_OnRewardItemSlotMade.Add(&FillRewardItemSlot);
    NDataManager::sm_OnRewardCardSlotMade.Add(&FillRewardCardSlot);
}
