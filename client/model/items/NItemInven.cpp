/*
 * Keeps the player's items in two structures: m_ItemMap holds them in order, and m_BySeq finds
 * them by sequence. AddItemInst and EraseAt change both together, and the count updates remove an
 * item once nothing is left of it. RecvItemListAll rebuilds the store from a server list and then
 * refreshes the list of makeable recipes. Other methods search or count the items, or pick the
 * stacks that pay a cost. Fitting a charm runs from ProcessEquipCharm through message boxes and
 * works on the pending hero, worn item and charm, which must be set beforehand.
 */
#include "client/model/items/NItemInven.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInvenCharmAnswer.h"
#include "client/model/NSessionStores.h"
#include "client/wire/NetItemInfo.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <utility>

std::optional<std::uint64_t> NItemInven::ParseGuid(std::string_view guid) {
    // Item and hero guids are the same decimal text of a sequence number.
    return NCardInstance::ParseGuid(guid);
}

NItemInven& NItemInven::Instance() {
    static NItemInven sm_Instance;
    return sm_Instance;
}

// Text that is not a sequence number gives null, just as an unknown sequence does.
NItemInven::ItemPtr NItemInven::FindItemInst(std::string_view guid) const {
    const std::optional<std::uint64_t> seq = ParseGuid(guid);
    return seq ? FindItemInst(*seq) : nullptr;
}

NItemInven::ItemPtr NItemInven::FindItemInst(std::uint64_t seq) const {
    auto found = m_BySeq.find(seq);
    return found == m_BySeq.end() ? nullptr : found->second;
}

void NItemInven::AddItemInst(std::shared_ptr<NItemInstance> item) {
    if (!item) {
        eng::Log::Info("AddItem::itemInst is null.");
        return;
    }
    // The pointer is copied in, and an entry already there is left untouched, so on a repeated
    // sequence slot->second still names the old item.
    auto [slot, added] = m_BySeq.try_emplace(item->ItemSeq(), item);
    if (!added) {
        // One item per sequence: a second record of a held item replaces it where it stands.
        std::replace(m_ItemMap.begin(), m_ItemMap.end(), slot->second, item);
        // This must follow the replace, which searches m_ItemMap for the old pointer held in
        // slot->second; overwritten earlier, the old item would stay in the list.
        slot->second = std::move(item);
        return;
    }
    m_ItemMap.push_back(std::move(item));
}

void NItemInven::EraseAt(std::size_t position) {
    // The index entry goes first, while m_ItemMap[position] still names the item. The pointer
    // comparison leaves the entry alone when it belongs to a different object with the same
    // sequence.
    auto indexed = m_BySeq.find(m_ItemMap[position]->ItemSeq());
    if (indexed != m_BySeq.end() && indexed->second == m_ItemMap[position]) {
        m_BySeq.erase(indexed);
    }
    m_ItemMap.erase(m_ItemMap.begin() + static_cast<std::ptrdiff_t>(position));
}

void NItemInven::RemoveItem(const ItemPtr& item) {
    if (!item) {
        return;
    }
    // The match is by pointer, not by sequence, so passing a copy of a held item removes nothing.
    auto found = std::find(m_ItemMap.begin(), m_ItemMap.end(), item);
    if (found != m_ItemMap.end()) {
        EraseAt(static_cast<std::size_t>(found - m_ItemMap.begin()));
    }
}

void NItemInven::RemoveItem(std::string_view itemGuid) {
    RemoveItem(FindItemInst(itemGuid));
}

// A count below 1 removes the item, because SetItemCount does the work.
void NItemInven::UpdateItemCount(std::string_view itemGuid, int count) {
    SetItemCount(itemGuid, count);
}

NItemInven::ItemPtr NItemInven::UpdateItemSubCount(std::uint64_t itemSeq, int count) {
    ItemPtr item = FindItemInst(itemSeq);
    if (!item) {
        return nullptr;
    }
    // Computed wide, so a large count used cannot wrap into a positive one.
    const std::int64_t left = static_cast<std::int64_t>(item->ItemCount()) - count;
    // With 5 held, using 2 stores 3, while using 5 or 8 leaves less than 1 and removes the item.
    if (left < 1) {
        RemoveItem(item);
    } else {
        item->SetItemCount(static_cast<int>(left));
    }
    // The local pointer keeps a removed item alive for the caller. Its count was not lowered, so
    // it still reads what it held before the removal.
    return item;
}

NItemInven::ItemPtr NItemInven::UpdateItemSubCount(std::string_view itemGuid, int count) {
    const std::optional<std::uint64_t> seq = ParseGuid(itemGuid);
    return seq ? UpdateItemSubCount(*seq, count) : nullptr;
}

// Finds the first stack that still has room: with a maximum of 99, a stack of 99 is passed over
// and one of 98 is returned.
NItemInven::ItemPtr NItemInven::FindCountItemInstByIndexNoMax(int itemIndex) const {
    for (const ItemPtr& item : m_ItemMap) {
        if (item->ItemData() && item->ItemIndex() == itemIndex && item->IsCountItem() &&
            item->ItemCount() < item->ItemData()->m_ItemCountMax) {
            return item;
        }
    }
    return nullptr;
}

void NItemInven::UpdateItemCombinePossibleList() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    const bool potentialLocked = NUserInstance::IsLockContent(NPolicyLockContent::Potential, false);
    const bool charmLocked = NUserInstance::IsLockContent(NPolicyLockContent::Charm, false);
    NItemCombineData::Inventory items;
    items.assign(m_ItemMap.begin(), m_ItemMap.end());
    const NItemCombineData::InventoryIndex owned(items);
    for (const auto& [index, recipe] : data->DATA_ITEMCOMBINE_MAP()) {
        // A recipe skipped here keeps the list entry it has, if any, since neither the add nor the
        // erase below is reached.
        if (!recipe || (recipe->m_TabGroup == NItemGroup::Potential && potentialLocked) ||
            (recipe->m_TabGroup == NItemGroup::Charm && charmLocked)) {
            continue;
        }
        // Declared inside the loop so that each recipe is checked on its own; what one recipe
        // reserves does not count against the next.
        std::map<std::uint64_t, int> reserved;
        int gold = 0;
        const bool makeable = recipe->CombineCheck_All_G(owned, reserved, gold);
        auto listed = std::find_if(
            ItemCombinePossibleList.begin(), ItemCombinePossibleList.end(),
            [&recipe](const NItemCombineNotify& entry) { return entry.m_ItemCombine == recipe; });
        // Only changes touch the list: a recipe that is still makeable keeps its entry with its
        // flags, and a newly makeable one starts with both flags false.
        if (makeable && listed == ItemCombinePossibleList.end()) {
            ItemCombinePossibleList.push_back({recipe, false, false});
        } else if (!makeable && listed != ItemCombinePossibleList.end()) {
            ItemCombinePossibleList.erase(listed);
        }
    }
}

void NItemInven::RecvItemListAll(const std::vector<NetItemInfo>& list) {
    // The new mark lives in the instances and not in the server's records. The marked sequences
    // are therefore noted before Clear, as the list is filled with new instances whose mark is
    // off.
    std::vector<std::uint64_t> marked;
    for (const ItemPtr& item : m_ItemMap) {
        if (item->newItem()) {
            marked.push_back(item->ItemSeq());
        }
    }
    Clear();
    Dirty = false;
    NDataManager* data = NDataManager::sm_Instance.Get();
    m_ItemMap.reserve(list.size());
    m_BySeq.reserve(list.size());
    for (const NetItemInfo& record : list) {
        // A record whose index has no row is logged and left out; without a data manager that
        // happens to every record.
        if (!data || !data->FindItemData(record.item_index)) {
            eng::Log::Info("Process_ItemListAll:: item_index " + std::to_string(record.item_index) +
                           " item data cnt find.");
            continue;
        }
        // If the list names a sequence twice, AddItemInst keeps one item, at the place of the
        // first record and with the content of the later one.
        AddItemInst(std::make_shared<NItemInstance>(
            std::make_shared<NItemInfo>(NItemInfo::ConverToNItemInfo(record))));
    }
    // Marks are put back by sequence; a mark whose item did not come back is dropped.
    for (std::uint64_t seq : marked) {
        if (ItemPtr item = FindItemInst(seq)) {
            item->SetNewItem(true);
        }
    }
    // This reads m_ItemMap, so it has to wait until the items are in. The loop after it then
    // raises m_Notify on every listed entry, those just added included.
    UpdateItemCombinePossibleList();
    for (NItemCombineNotify& entry : ItemCombinePossibleList) {
        entry.m_Notify = true;
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kItemInvenStore{2, "NItemInven", [] { NItemInven::Instance().Clear(); }};

// Sums the stored counts whatever the use type, so stacks of 30 and 12 give 42. GetItemInstCount
// differs: it adds 1 for an item whose use type is not Count.
std::int64_t NItemInven::GetHaveItemCount(int itemIndex) const {
    std::int64_t count = 0;
    for (const ItemPtr& item : m_ItemMap) {
        if (item->ItemIndex() == itemIndex) {
            count += item->ItemCount();
        }
    }
    return count;
}

std::int64_t NItemInven::GetNetUseMaterialsCount(NItemType type) const {
    // The first item of the type decides the index; items of the same type under another index are
    // not counted.
    const ItemPtr first = FindItemInstByType(type);
    return first ? GetHaveItemCount(first->m_ItemIndex()) : 0;
}

namespace {

std::int64_t CountOne(const NItemInstance& item, int enhance) {
    // An enhance of 0 or less switches the filter off. With 5, an item at level 4 adds nothing and
    // one at level 5 is counted.
    if (enhance > 0 && item.GetItemEnhance() < enhance) {
        return 0;
    }
    return item.GetItemUseType() == NItemUseType::Count ? item.ItemCount() : 1;
}

}  // namespace

std::int64_t NItemInven::GetItemInstCount(int itemIndex, int enhance) const {
    std::int64_t count = 0;
    for (const ItemPtr& item : m_ItemMap) {
        if (item->m_ItemIndex() == itemIndex) {
            count += CountOne(*item, enhance);
        }
    }
    return count;
}

std::int64_t NItemInven::GetItemInstCountByType(NItemType type, int enhance) const {
    std::int64_t count = 0;
    for (const ItemPtr& item : m_ItemMap) {
        // An item without a row has the type None, so asking for None counts such items.
        if (item->GetItemType() == type) {
            count += CountOne(*item, enhance);
        }
    }
    return count;
}

std::int64_t NItemInven::GetHaveItemCountByCountType(const NItemInstance* item,
                                                     std::int64_t itemCount) const {
    // Without a row, for an item that does not stack and for a wealth item, the incoming count is
    // handed back unchanged.
    if (!item || !item->ItemData() || !item->IsCountItem() || item->IsWealthItem()) {
        return itemCount;
    }
    const std::int64_t max = item->ItemData()->m_ItemCountMax;
    if (max <= 0) {
        // A row that names no stack size stacks nothing: every piece takes its own place.
        return itemCount;
    }
    const std::int64_t have = GetHaveItemCount(item->ItemIndex());
    return (have + itemCount) / max - have / max;
}

std::optional<std::vector<NetUseMaterial>> NItemInven::GetNetUseMaterials(int itemIndex, int materialCost,
                                                                          std::int64_t* shortage) const {
    // The pointer is optional. Clearing the value first keeps a number from an earlier call from
    // being read as this call's result.
    if (shortage) {
        *shortage = 0;
    }
    ItemList stacks;
    std::int64_t owned = 0;
    for (const ItemPtr& item : m_ItemMap) {
        if (item->ItemIndex() == itemIndex && item->ItemCount() > 0) {
            stacks.push_back(item);
            owned += item->ItemCount();
        }
    }
    // Nothing to pay, or not enough to pay it: no request may go out with a partial or empty payment.
    if (stacks.empty() || materialCost <= 0) {
        return std::nullopt;
    }
    // With a cost of 10 and 7 owned, the shortage is 3 and no payment is built.
    if (owned < materialCost) {
        if (shortage) {
            *shortage = materialCost - owned;
        }
        eng::Log::Warning("GetNetUseMaterials:: item_index " + std::to_string(itemIndex) + " needs " +
                          std::to_string(materialCost) + ", " + std::to_string(owned) + " owned.");
        return std::nullopt;
    }
    // The owned total covers the cost here, so the whole amount can be taken from these stacks.
    return TakeFromSmallest(std::move(stacks), materialCost);
}

std::vector<NetUseMaterial> NItemInven::TakeFromSmallest(ItemList stacks, std::int64_t count) {
    // The list is this method's own copy, so sorting it leaves the inventory order alone. The
    // stable sort keeps stacks of equal size in the order they were given.
    std::stable_sort(stacks.begin(), stacks.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->ItemCount() < b->ItemCount(); });
    std::vector<NetUseMaterial> materials;
    std::int64_t remaining = count;
    for (const ItemPtr& item : stacks) {
        if (remaining <= 0) {
            break;
        }
        // Each stack gives all it has or just what is still due, whichever is less. For stacks of
        // 9, 2 and 5 and a count of 6, it takes 2 from the smallest, then 4 of the 5, and the 9 is
        // not touched.
        const std::int64_t use = std::min<std::int64_t>(std::max(item->ItemCount(), 0), remaining);
        if (use == 0) {
            continue;
        }
        materials.push_back({item->ItemSeq(), static_cast<std::uint32_t>(use)});
        remaining -= use;
    }
    return materials;
}

std::optional<std::vector<NetUseMaterial>> NItemInven::GetNetUseMaterials(NItemType type, int materialCost,
                                                                          std::int64_t* shortage) const {
    // The type is narrowed to the index of its first item, so one payment never mixes different
    // indexes of the same type.
    const ItemPtr first = FindItemInstByType(type);
    // With nothing of the type held, the shortage is the full cost, or 0 when the cost is not
    // positive.
    if (!first) {
        if (shortage) {
            *shortage = materialCost > 0 ? materialCost : 0;
        }
        return std::nullopt;
    }
    return GetNetUseMaterials(first->m_ItemIndex(), materialCost, shortage);
}

NItemInven::ItemPtr NItemInven::FindItemInstByIndex(int index) const {
    for (const ItemPtr& item : m_ItemMap) {
        // The row test matters for index 0, which is also what ItemIndex gives for an item without
        // a row.
        if (item->ItemData() && item->ItemIndex() == index) {
            return item;
        }
    }
    return nullptr;
}

NItemInven::ItemPtr NItemInven::FindItemInstByType(NItemType type) const {
    for (const ItemPtr& item : m_ItemMap) {
        // As with the index, the row test keeps items without a row from matching None.
        if (item->ItemData() && item->GetItemType() == type) {
            return item;
        }
    }
    return nullptr;
}

NItemInven::ItemPtr NItemInven::FindItemInstByGroup(NItemGroup group) const {
    for (const ItemPtr& item : m_ItemMap) {
        if (item->ItemData() && item->GetItemGroup() == group) {
            return item;
        }
    }
    return nullptr;
}

std::optional<NItemInven::ItemList> NItemInven::FindItemInstListByIndex(int index) const {
    ItemList found;
    for (const ItemPtr& item : m_ItemMap) {
        if (item->ItemData() && item->ItemIndex() == index) {
            found.push_back(item);
        }
    }
    // No match gives nullopt here, while FindItemInstListByType returns an empty list, so callers
    // have to test the two results differently.
    if (found.empty()) {
        return std::nullopt;
    }
    return found;
}

std::vector<std::shared_ptr<NItemInstance>> NItemInven::FindItemInstListByType(NItemType type) const {
    ItemList stacks;
    for (const ItemPtr& item : m_ItemMap) {
        if (item->ItemData() && item->GetItemType() == type) {
            stacks.push_back(item);
        }
    }
    return stacks;
}

NItemInven::ItemPtr NItemInven::FindItemByEquipGuid(std::string_view cardGuid, std::string_view itemGuid) {
    // The search covers what the hero wears, not m_ItemMap; an unknown hero gives null.
    NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(cardGuid);
    return hero ? hero->GetEquipItemByGuid(itemGuid) : nullptr;
}

NItemInven::ItemPtr NItemInven::FindItemByEquipType(std::string_view cardGuid, NItemType type) {
    NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(cardGuid);
    if (!hero) {
        return nullptr;
    }
    for (const ItemPtr& item : hero->EquipList()) {
        // Entries of the worn list are tested for null before their type is read.
        if (item && item->GetItemType() == type) {
            return item;
        }
    }
    return nullptr;
}

NItemInven::ItemPtr NItemInven::FindItemByEquipSeq(std::string_view cardGuid, std::uint64_t itemSeq) {
    NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(cardGuid);
    return hero ? hero->FindEquipItem(itemSeq) : nullptr;
}

void NItemInven::SetItemCount(std::string_view guid, int count) {
    ItemPtr item = FindItemInst(guid);
    if (!item) {
        return;
    }
    if (count < 1) {
        RemoveItem(item);
        return;
    }
    item->SetItemCount(count);
}

void NItemInven::RemoveItem(std::uint64_t itemSeq, int count) {
    // Takes pieces away rather than the whole item: removing 2 from a stack of 5 leaves 3, and the
    // item goes only when fewer than 1 would remain.
    UpdateItemSubCount(itemSeq, count);
}

void NItemInven::ClearNewItem() {
    for (const ItemPtr& item : m_ItemMap) {
        item->SetNewItem(false);
    }
}

void NItemInven::ClearNewDevilItem() {
    for (const ItemPtr& item : m_ItemMap) {
        if (item->IsDevilCrystal()) {
            item->SetNewItem(false);
        }
    }
}

bool NItemInven::IsNewItemInItemInven() const {
    // An empty inventory gives false, here and in the group and type variants below.
    return std::any_of(m_ItemMap.begin(), m_ItemMap.end(),
                       [](const ItemPtr& item) { return item->newItem(); });
}

bool NItemInven::IsNewItemGroup(NItemGroup group) const {
    return std::any_of(m_ItemMap.begin(), m_ItemMap.end(), [group](const ItemPtr& item) {
        return item->newItem() && item->GetItemGroup() == group;
    });
}

bool NItemInven::IsNewItemByType(NItemType type) const {
    return std::any_of(m_ItemMap.begin(), m_ItemMap.end(), [type](const ItemPtr& item) {
        return item->newItem() && item->GetItemType() == type;
    });
}

bool NItemInven::IsNewItemByTypeAndGroup(NItemType type, NItemGroup group) const {
    return std::any_of(m_ItemMap.begin(), m_ItemMap.end(), [type, group](const ItemPtr& item) {
        return item->newItem() && item->GetItemType() == type && item->GetItemGroup() == group;
    });
}

bool NItemInven::IsNewItemCategoryEtc() const {
    return std::any_of(m_ItemMap.begin(), m_ItemMap.end(), [](const ItemPtr& item) {
        // Types numbered 1 to 7 and MaterialEnhance are left out, and a new item of any other type
        // counts. The range relies on the numeric values of NItemType, so a type inserted there
        // can shift what is matched.
        const int type = static_cast<int>(item->GetItemType());
        return item->newItem() && !(type >= 1 && type <= 7) &&
               item->GetItemType() != NItemType::MaterialEnhance;
    });
}

void NItemInven::ProcessEquipCharm() {
    if (!m_TryCardInst || !m_TryCharmItemInst || !m_TryAlreadyItemInstTemp) {
        return;
    }
    // A worn item without a charm goes straight to the equip question. One that already has a
    // charm brings up the overwrite warning first, whose answers lead to AskEquipCharm or
    // CancleEquipCharm.
    if (m_TryAlreadyItemInstTemp->CharmItemIdx() == 0) {
        AskEquipCharm();
        return;
    }
    NItemInvenCharmAnswer& answer = NItemInvenCharmAnswer::Get();
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Charm_OverwriteWarning"),
                                          NMessageBoxSlots::MakeRecord(&answer, "AskEquipCharm"),
                                          NMessageBoxSlots::MakeRecord(&answer, "CancleEquipCharm"));
}

// Reads through all three pending pointers without testing them, so a caller must check them
// first, as AskEquipCharm does.
std::string NItemInven::CharmQuestion() const {
    const NItemData* charmRow = m_TryCharmItemInst->ItemData().get();
    const NItemData* wornRow = m_TryAlreadyItemInstTemp->ItemData().get();
    const NCardData* heroRow = m_TryCardInst->CardData().get();
    const std::string charmGrade = charmRow ? charmRow->GetItemGradeNameNS() : std::string();
    const NCardData* bound = nullptr;
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        bound = data->FindCardData(m_TryCharmItemInst->ExclusiveCard()).get();
    }
    // -1 stands for a hero without a row. The sign is tested before the cast further down because
    // -1 as an unsigned value becomes 4294967295, which an unsigned field could also hold.
    const int heroGroup = heroRow ? heroRow->m_CardGroup : -1;
    std::string detail = charmGrade;
    // Without a row for the bound hero the detail stays the charm's grade alone. With one, it also
    // names that hero, and the wording depends on whether both heroes share a group.
    if (bound) {
        detail = eng::TextFormat::Format(
            NUtil::Localize(bound->m_CardGroup == heroGroup ? "Charm_ExclusiveCard_Same"
                                                            : "Charm_ExclusiveCard_Diff"),
            bound->GetCardNameNS(), charmGrade);
    }
    const std::string info = eng::TextFormat::Format(
        NUtil::Localize("Message_Charm_EquipInfo"), heroRow ? heroRow->GetCardGradeNameNS() : std::string(),
        wornRow ? wornRow->GetItemGradeNameNS() : std::string(), detail);
    // A hero without a row, or a negative group, never matches a binding.
    const bool matches =
        heroGroup >= 0 && static_cast<std::uint32_t>(heroGroup) == m_TryCharmItemInst->ExclusiveCard();
    return eng::TextFormat::Format(
        "{0}\n\n{1}", info,
        NUtil::Localize(matches ? "Message_Charm_AskEquip" : "Message_Charm_NotMatchWarn"));
}

void NItemInven::AskEquipCharm() {
    // Tested again because this also runs as the answer to the overwrite warning, and the pending
    // pointers may have been cleared while that box was open.
    if (!m_TryCardInst || !m_TryCharmItemInst || !m_TryAlreadyItemInstTemp) {
        return;
    }
    NItemInvenCharmAnswer& answer = NItemInvenCharmAnswer::Get();
    NMessageBoxYesNo::OpenMessageBoxYesNo(CharmQuestion(),
                                          NMessageBoxSlots::MakeRecord(&answer, "SendEquipCharm"),
                                          NMessageBoxSlots::MakeRecord(&answer, "CancleEquipCharm"));
}

void NItemInven::CancleEquipCharm() {
    // Once these are empty, ProcessEquipCharm and AskEquipCharm return at once until all three are
    // set again. The effect position is not part of this reset.
    m_TryCardInst.reset();
    m_TryAlreadyItemInstTemp.reset();
    m_TryCharmItemInst.reset();
}

void NItemInven::SpawnEquipCharm(bool norItem) {
    const char* path = norItem ? "bundle/shape/effect/sceneEff/fx_equip_item.prefab"
                               : "bundle/shape/effect/sceneEff/fx_equip_charm.prefab";
    // A cosmetic: while its bundle is not loaded the equip simply shows no effect.
    const std::shared_ptr<const NObjectTemplate> effectTemplate =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (effectTemplate && manager) {
        if (eng::SceneObject* effect =
                manager->CreateGui(*effectTemplate, nullptr, GameLoad::CachingType::Mortality_LoadStep)) {
            effect->SetPosition(m_TryPosition);
        }
    }
    // The position serves one call. It goes back to zero even when no effect was created, so an
    // old place cannot carry over to the next equip.
    m_TryPosition = eng::Vector3{0.0f, 0.0f, 0.0f};
}
