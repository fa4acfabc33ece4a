/*
 * Turns a hero's worn items into buffs on the unit, and takes one item's buffs off again. A
 * rebuild walks the equipped items and passes each one through the lock checks, then adds its
 * buffs, charm, options, passive skill and set bonus by way of AddBuffInstance. The list of set
 * ids handed from item to item makes a set count once per rebuild. Each buff added here carries
 * the item it came from, and removal relies on that link. A full set of six can also spawn a
 * visual effect, held in m_SetItemEffObj.
 */
#include "client/battle/ability/NAbilityBase.h"

#include "client/battle/NCardManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NAbilityData.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NItemSetData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/data/NSuccessorData.h"
#include "client/gui/NAttachParent.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

// The clearing call comes before the checks, so a null hero or one wearing nothing still gets it
// and simply has no item buffs added afterwards.
void NAbilityBase::BuildBuffByEquip(const NCardInstance* CardInst) {
    ClearAblilityEff();
    if (!CardInst || CardInst->EquipList().empty()) {
        return;
    }
    // Starts empty on each rebuild and is shared by all items of the pass; AddEquipBuff records in
    // it the sets already handled.
    std::vector<int> itemSetEquip;
    // A copy: applying a buff never changes what the hero wears, but a hook could.
    const NCardInstance::EquipItems equipped = CardInst->EquipList();
    for (const std::shared_ptr<NItemInstance>& item : equipped) {
        AddEquipBuff(CardInst, item, itemSetEquip);
    }
}

namespace {

// Rings and necklaces need their hero's level and timed items their period, except on the game's own
// enemies (outside the modes against other players, where enemies are held to them too).
bool AppliesItemLocks(const NPlayer* unit) {
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    if (!unit || unit->TeamFlag() != NTeamFlag::Enemy || !manager) {
        return true;
    }
    switch (manager->GetGameMode()) {
        case NGameMode::Challenge:
        case NGameMode::PvPFriend:
        case NGameMode::RoadTrial:
        case NGameMode::Invade:
            return true;
        default:
            return false;
    }
}

// The comparison is strict: a hero exactly at the lock level may use the ring or necklace. The
// period check applies to every item type.
bool IsItemLocked(const NItemInstance& item, int level) {
    using Lock = NConstantsCS::ItemLockLevel;
    if (item.GetItemType() == NItemType::Ring && level < static_cast<int>(Lock::ITEM_LOCKLEVEL_RING)) {
        return true;
    }
    if (item.GetItemType() == NItemType::Necklace &&
        level < static_cast<int>(Lock::ITEM_LOCKLEVEL_NECKLACE)) {
        return true;
    }
    return item.GetPeriodEndCheck();
}

}  // namespace

void NAbilityBase::AddEquipBuff(const NCardInstance* CardInst, const std::shared_ptr<NItemInstance>& itemInst,
                                std::vector<int>& itemSetEquip) {
    const NItemData* row = itemInst ? itemInst->ItemData().get() : nullptr;
    if (!CardInst || !row) {
        return;
    }
    const std::optional<std::vector<std::shared_ptr<const NBuffData>>> buffs = row->m_BuffList();
    // An item whose row has no buff list at all ends here, so its charm, options, skill and set
    // are not reached. An empty list goes on.
    if (!buffs) {
        return;
    }
    NPlayer* unit = m_Player.Get();
    // A locked item leaves before its set id is recorded, so a later unlocked piece of the same
    // set can still bring the set buffs.
    if (AppliesItemLocks(unit) && IsItemLocked(*itemInst, CardInst->Level())) {
        return;
    }
    const eng::Vector3 zero{0.0f, 0.0f, 0.0f};
    // Shared last step for every kind of buff below. A null row is accepted and yields null, so
    // callers can pass lookup results directly, but they must test the result before changing the
    // new buff.
    const auto apply = [&](const std::shared_ptr<const NBuffData>& buff,
                           std::shared_ptr<NSkillInstance> skill, std::shared_ptr<NItemInstance> source,
                           NItemBuffType kind) -> std::shared_ptr<NBuffInstance> {
        if (!buff) {
            return nullptr;
        }
        std::shared_ptr<NBuffInstance> added =
            AddBuffInstance(unit, nullptr, buff, std::move(skill), std::move(source), zero, false, true);
        if (added) {
            added->m_ItemBuffType = kind;
        }
        return added;
    };
    for (const std::shared_ptr<const NBuffData>& buff : *buffs) {
        apply(buff, nullptr, itemInst, NItemBuffType::Item_Normal);
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // A charm on a hero of another group works at half strength.
    if (data && itemInst->ExclusiveCard() != 0 && itemInst->CharmItemIdx() != 0) {
        const std::shared_ptr<const NItemData> charm = data->FindItemData(itemInst->CharmItemIdx());
        const std::optional<std::vector<std::shared_ptr<const NBuffData>>> charmBuffs =
            charm ? charm->m_BuffList() : std::nullopt;
        const NCardData* card = CardInst->CardData().get();
        // A hero without card data counts as outside the group, so its charm buffs get the -50.
        const bool ownGroup =
            card && static_cast<std::uint32_t>(card->m_CardGroup) == itemInst->ExclusiveCard();
        if (charmBuffs) {
            for (const std::shared_ptr<const NBuffData>& buff : *charmBuffs) {
                if (std::shared_ptr<NBuffInstance> added =
                        apply(buff, nullptr, itemInst, NItemBuffType::Item_Charm)) {
                    added->m_ItemAmp = ownGroup ? 0 : -50;
                }
            }
        }
    }
    if (data && itemInst->BaseInfo().buffs) {
        for (const NetItemBuffInfo& line : *itemInst->BaseInfo().buffs) {
            apply(data->FindBuffData(static_cast<int>(line.buffIdx)), nullptr, itemInst,
                  NItemBuffType::Item_Amp);
        }
    }
    // The item's passive skill grows with the item's enhancement through its skill level alone.
    const std::shared_ptr<const NSkillData> skill = row->m_SkillData();
    // The buff gets a copy of the item so that zeroing the enhancement leaves the worn item
    // untouched. An item enhanced to 3 gives a level 4 skill; one at 0 gives level 1.
    if (skill && skill->m_SkillType == NSkillType::Passive && skill->SelfBuffData()) {
        auto copy = std::make_shared<NItemInstance>(*itemInst);
        auto skillInst = std::make_shared<NSkillInstance>(skill);
        skillInst->SetSkillLevel(itemInst->GetItemEnhance() + 1);
        copy->SetEnchancePoint(0);
        if (std::shared_ptr<NBuffInstance> added = apply(skill->SelfBuffData(), std::move(skillInst),
                                                         std::move(copy), NItemBuffType::Item_Normal)) {
            added->m_HideBuffIcon = true;
        }
    }
    const int setId = row->m_SetId;
    if (setId < 1 || std::find(itemSetEquip.begin(), itemSetEquip.end(), setId) != itemSetEquip.end()) {
        return;
    }
    // Recorded before the lookup, so a set id without data is also tried only once per rebuild.
    itemSetEquip.push_back(setId);
    const int pieces = CardInst->GetEquipSetItemCount(setId);
    const std::shared_ptr<const NItemSetData> set = data ? data->FindItemSetData(setId) : nullptr;
    if (!set) {
        return;
    }
    // Two pieces give the first set buff, three the first two, and so on.
    const std::vector<std::shared_ptr<const NBuffData>> setBuffs = set->BuffList();
    // Four pieces allow indexes 0 to 2, so three buffs at most; a single piece makes the limit -1
    // and gives none. The buffs name the current item as source, so they leave with that piece in
    // UnEquipBuff.
    for (int i = 0; i < static_cast<int>(setBuffs.size()) && i <= pieces - 2; ++i) {
        apply(setBuffs[static_cast<std::size_t>(i)], nullptr, itemInst, NItemBuffType::Item_Set);
    }
    // The held effect object keeps a second one from being spawned while it exists. A set can only
    // have been found through data, so data is not null here.
    if (pieces == 6 && !m_SetItemEffObj && set->m_SetEff >= 1) {
        SpawnSetItemEffect(data->FindStringDataMap(set->m_SetEff));
    }
}

void NAbilityBase::SpawnSetItemEffect(const std::string& path) {
    if (path.empty()) {
        return;
    }
    if (!NBundlePath::IsSafe(path)) {
        eng::Log::Warning("NAbilityBase::SpawnSetItemEffect:: unsafe path {}", path);
        return;
    }
    const std::shared_ptr<const NObjectTemplate> effectTemplate =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    eng::SceneObject* effect = effectTemplate ? effectTemplate->Instantiate() : nullptr;
    if (!effect) {
        return;
    }
    // Kept in the member so that the check in AddEquipBuff sees it.
    m_SetItemEffObj = eng::Ref<eng::SceneObject>(effect);
    const NCineConfig* cine = NCineConfig::sm_Instance.Get();
    if (eng::SceneObject* root = cine ? cine->m_SpawnRoot.Get() : nullptr;
        root && root->ActiveInHierarchy()) {
        effect->SetParent(root);
    }
    const NPlayer* unit = m_Player.Get();
    // The effect goes to the unit's position only when placing it returned no attach points;
    // otherwise each attach point is given the unit's scene object.
    const std::vector<NAttachParent*> attaches = NBuffInstance::PlaceOnUnit(*effect, unit);
    if (unit) {
        if (attaches.empty()) {
            effect->SetPosition(unit->Owner().Position());
        }
        for (NAttachParent* attach : attaches) {
            attach->SetAttachObj(&unit->Owner());
        }
    }
    // Visibility is set last, once the effect is in place, and follows the current show flag.
    effect->SetActive(m_ShowItemEffObj);
}

void NAbilityBase::UnEquipBuff(const NItemInstance* itemInst) {
    if (!itemInst) {
        return;
    }
    // The buffs of that very item only: a second item of the same kind keeps its own. The item's skill buff
    // names a copy of it, known by the owned item's sequence.
    const auto fromItem = [itemInst](const NItemInstance* source) {
        return source &&
               (source == itemInst || (itemInst->ItemSeq() != 0 && source->ItemSeq() == itemInst->ItemSeq() &&
                                       source->ItemIndex() == itemInst->ItemIndex()));
    };
    for (std::size_t i = 0; i < Buffs().size(); ++i) {
        const std::shared_ptr<NBuffInstance> buff = Buffs()[i];
        if (buff && fromItem(buff->ByItemInst().get())) {
            // The flag takes effect at once: ForwardBuffNotify passes over buffs marked this way,
            // so the buff hears no further events while it waits on the remove list.
            buff->SetForceDelete(true);
            AddRemoveList(buff);
        }
    }
}
