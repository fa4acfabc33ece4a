/*
 * Shows the owned items as a filtered and sorted grid of slots. A change of filter or direction
 * goes through UpdateGui to UpdateItemInven, which either has the store update itself or rebuilds
 * the grid. The rebuild picks items with FilterItemType and PassesFilters, sorts them with
 * CompareItems and puts them into child objects that TakeSlot reuses between listings. Single
 * additions and removals change the grid without a rebuild. Bulk selection hands slots to the sale
 * or decomposition dialog, and the extension is confirmed in a price dialog before the session is
 * asked for it.
 */
#include "client/items/NPanelItemInvenGui.h"

#include "client/base/NConfigManager.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/screen/NSkipWealthDlg.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/screens/NItemDecompositionGui.h"
#include "client/items/screens/NItemSellInfoGui.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>

namespace {

using GameSort::FilterType;

// Without a user the capacity reads as 0, the same as a real 0, so a caller that must tell them
// apart tests the user itself, as OnClick_TryExtend does.
std::uint32_t Capacity() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user ? user->BaseInfo().item_inven_max_count : 0;
}

// The saved filter position and the saved direction are read and written only while this holds, so
// a grid opened in another scene leaves the player's stored choice alone.
bool InItemScene() {
    const NSession* session = NSession::Existing();
    return session && session->CurrentStage() == NSceneStage::SceneStage_Item;
}

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class List, class Value>
void AddOnce(List& list, const Value& value) {
    if (!Holds(list, value)) {
        list.push_back(value);
    }
}

// Every item type but the count: what a grid without a type filter lists.
const std::vector<NItemType>& EveryItemType() {
    static const std::vector<NItemType> types = [] {
        std::vector<NItemType> all;
        for (int type = static_cast<int>(NItemType::None); type < static_cast<int>(NItemType::Max); ++type) {
            all.push_back(static_cast<NItemType>(type));
        }
        return all;
    }();
    return types;
}

// -1 when the first value comes first in the grid's direction, 1 when the second does, 0 when equal.
template <class T>
int Order(T a, T b, bool isLow) {
    // With isLow set the larger value comes first: Order(5, 3, true) gives -1, while Order(5, 3,
    // false) gives 1 and puts the 3 first.
    if (a == b) {
        return 0;
    }
    return (a > b) == isLow ? -1 : 1;
}

bool Sortable(const NItemInstance* item) {
    return item && item->ItemData();
}

}  // namespace

void NPanelItemInvenGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelItemInvenGui>(this);
}

void NPanelItemInvenGui::Start() {
    NGuiBase::Start();
    ShowSavedHighLow();
}

// Applies the stored direction to the toggle once per panel. Both Start and ReadHighLow call it,
// so whichever runs first restores the value. It has to come before the toggle is read, because
// ReadHighLow writes what it reads back to the configuration and would otherwise replace the
// stored direction with the toggle's initial state.
void NPanelItemInvenGui::ShowSavedHighLow() {
    eng::GuiToggle* toggle = m_ToggleHighLow.Get();
    if (m_SavedHighLowShown || !toggle || !InItemScene()) {
        return;
    }
    m_SavedHighLowShown = true;
    toggle->Set(NConfigManager::HeroHighLow());
}

void NPanelItemInvenGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another panel may have taken over sm_Instance in its own Awake; destroying this one must not
    // clear that newer reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// ---- Configuration ----

void NPanelItemInvenGui::SetFilter(const std::vector<GameSort::FilterType>& filter_list, bool isCharmGroup) {
    // The selection returns to All so that a type chosen under the previous filter list does not
    // narrow the new one. The filters for index, grade, excluded type and excluded guid are not
    // reset here and stay in force.
    m_SelectFilterType = FilterType::All;
    m_IsCharmGroup = isCharmGroup;
    m_FilterTypes = filter_list;
    SetPopupList();
}

void NPanelItemInvenGui::AddFilterItemIndex(int index) {
    AddOnce(m_FilterItemIndex, index);
}

void NPanelItemInvenGui::SetFilterGrade(int grade) {
    // Grades add up: calls with 3 and then 4 let both grades through. The grid is not listed again
    // here, so the change shows with the next listing.
    AddOnce(m_FilterItemGrade, grade);
}

void NPanelItemInvenGui::SetExceptItemType(NItemType eType) {
    // An excluded type is refused even when the popup's filter allows it, since PassesFilters
    // tests both lists.
    AddOnce(m_ExceptItemType, eType);
}

void NPanelItemInvenGui::SetExceptItemGuid(const std::shared_ptr<NItemInstance>& removeItemInst) {
    if (!removeItemInst) {
        return;
    }
    // One guid is held at a time: a second call replaces the first, whose item can then return
    // with the next listing. The slot is removed right away, so no new listing is needed for this
    // call.
    m_ExceptItemGuid = removeItemInst->ItemGuid();
    RemoveItemInstToGrid(removeItemInst);
}

// ---- Filter popup and direction ----

void NPanelItemInvenGui::SetPopupList() {
    eng::GuiPopupList* popup = m_PopupFilter.Get();
    if (!popup) {
        return;
    }
    popup->ClearItems();
    const bool itemScene = InItemScene();
    if (itemScene) {
        // The saved position applies only to the first listing after entering the item scene.
        const NSceneItemRootGui* root = NSceneItemRootGui::sm_Instance.Get();
        if (root && !root->IsFirstCatetory()) {
            NConfigManager::SetItemPopFilter(0);
        }
    }
    // The popup's change lists the grid.
    if (std::none_of(popup->onChange.begin(), popup->onChange.end(),
                     [this](const eng::GuiCallback& callback) {
                         return callback.target.Get() == this && callback.operation == "UpdateGui";
                     })) {
        // SetFilter can run many times on the same panel, so the handler is added only when it is
        // not there yet; a second entry would list the grid twice for each change.
        popup->onChange.emplace_back(this, "UpdateGui");
    }
    // With fewer than two filter types there is nothing to choose, so the popup is hidden and the
    // grid is listed directly. FilterItemType ignores a popup that is not active.
    popup->Owner().SetActive(m_FilterTypes.size() > 1);
    if (m_FilterTypes.size() < 2) {
        if (itemScene) {
            NConfigManager::SetItemPopFilter(0);
        }
        UpdateGui();
    } else {
        std::string selected;
        // Outside the item scene -1 stands for no saved position, which selects the first label
        // that is not empty, just as 0 does. In the item scene a saved 2 selects the label of
        // m_FilterTypes[2].
        const int saved = itemScene ? NConfigManager::ItemPopFilter() : -1;
        for (std::size_t i = 0; i < m_FilterTypes.size(); ++i) {
            std::string label = GameSort::SortTool::GetFilterString(m_FilterTypes[i]);
            if (label.empty()) {
                continue;
            }
            if (selected.empty() && saved <= 0) {
                selected = label;
            }
            if (static_cast<int>(i) == saved && saved > 0) {
                selected = label;
            }
            if (!Holds(popup->Items(), label)) {
                popup->AddItem(std::move(label));
            }
        }
        // The saved position has been read above and is cleared before the listing starts, because
        // FilterItemType stores the position in use again. Clearing it afterwards would wipe that
        // new value.
        if (itemScene) {
            NConfigManager::SetItemPopFilter(0);
        }
        // A value equal to the current one notifies nothing: the grid lists in any case.
        if (popup->Value() == selected) {
            UpdateGui();
        } else {
            popup->SetValue(selected);
        }
    }
    StartTask(ResetPositionCo());
}

eng::Task NPanelItemInvenGui::ResetPositionCo() {
    // This layout comes in addition to the one at the end of a listing and waits a frame, so that
    // the slot changes of the current frame are in place.
    co_await eng::NextFrame();
    Reposition();
}

void NPanelItemInvenGui::OpenItemInven(GameSort::FilterType filterType) {
    m_SelectFilterType = filterType;
    eng::GuiPopupList* popup = m_PopupFilter.Get();
    const auto position = static_cast<std::size_t>(filterType);
    if (popup && popup->Items().size() > position) {
        popup->SetValue(popup->Items()[position]);
    } else {
        // Without a popup entry the grid is listed directly from m_SelectFilterType. This path
        // does not look at the store's Dirty flag, so it shows whatever the store holds at the
        // moment.
        UpdateItemInvenGuiBySession();
    }
}

void NPanelItemInvenGui::OnPopupUpdate() {
    eng::GuiPopupList* popup = m_PopupFilter.Get();
    const auto position = static_cast<std::size_t>(m_SelectFilterType);
    if (popup && popup->Items().size() > position) {
        popup->SetValue(popup->Items()[position]);
    }
}

void NPanelItemInvenGui::OnToggleHighLow() {
    if (eng::GuiToggle* toggle = m_ToggleHighLow.Get()) {
        toggle->Set(!toggle->Value());
    }
    // Only the toggle is flipped here. The listing takes the direction from it in ReadHighLow, so
    // a panel without a toggle keeps its current direction.
    UpdateGui();
}

int NPanelItemInvenGui::ItemSort(const NItemInstance* a, const NItemInstance* b) {
    // The sort in UpdateItemInvenGuiBySession calls this without an object, so m_IsLow is static
    // and the direction is shared by the panels.
    return CompareItems(a, b, m_IsLow);
}

int NPanelItemInvenGui::CompareItems(const NItemInstance* a, const NItemInstance* b, bool isLow) {
    if (!Sortable(a) || !Sortable(b)) {
        // An item without a table row goes last in either direction: with only a sortable the
        // result is 0 - 1 = -1, and with neither it is 0.
        return static_cast<int>(Sortable(b)) - static_cast<int>(Sortable(a));
    }
    const NItemData& rowA = *a->ItemData();
    const NItemData& rowB = *b->ItemData();
    // The keys are tried in order of grade, amp points, awaken count, enhance level and row index,
    // and the first difference decides. With isLow set, a grade 5 item precedes a grade 4 item
    // whatever its enhance level. The row index comes last, so that items equal on the other keys
    // stand together by kind.
    if (int order = Order(rowA.m_ItemGrade, rowB.m_ItemGrade, isLow)) {
        return order;
    }
    if (int order = Order(a->AmpPoint(), b->AmpPoint(), isLow)) {
        return order;
    }
    if (int order = Order(a->AwakenCount(), b->AwakenCount(), isLow)) {
        return order;
    }
    if (int order = Order(a->GetItemEnhance(), b->GetItemEnhance(), isLow)) {
        return order;
    }
    return Order(rowA.m_ItemIndex, rowB.m_ItemIndex, isLow);
}

// ---- Listing ----

void NPanelItemInvenGui::UpdateGui() {
    StartTask(UpdateGuiCo());
}

eng::Task NPanelItemInvenGui::UpdateGuiCo() {
    // Without the data tables nothing is listed and the grid stays as it is. The task has no
    // suspension point, so the listing is done in a single run.
    if (NDataManager::sm_Instance) {
        UpdateItemInven();
    }
    co_return;
}

void NPanelItemInvenGui::UpdateItemInven() {
    NItemInven& items = NItemInven::Instance();
    // A dirty store has to be brought up to date first. The grid is not touched on this path and
    // keeps its earlier content until something lists it again.
    if (items.Dirty) {
        items.UpdateItemInven();
        return;
    }
    UpdateItemInvenGuiBySession();
}

std::vector<NItemType> NPanelItemInvenGui::FilterItemType() {
    eng::GuiPopupList* popup = m_PopupFilter.Get();
    // A hidden popup may still hold a value from an earlier filter list, so it counts only while
    // it is active.
    if (popup && popup->Owner().ActiveInHierarchy() && !popup->Value().empty()) {
        const auto& entries = popup->Items();
        const auto found = std::find(entries.begin(), entries.end(), popup->Value());
        const auto position = static_cast<std::size_t>(found - entries.begin());
        if (found != entries.end() && position < m_FilterTypes.size()) {
            // This is more than a query: it moves the current selection to the popup's entry and,
            // in the item scene, saves it. ListedItems therefore calls it once per listing and
            // passes the result on to the filter.
            m_SelectFilterType = m_FilterTypes[position];
            if (InItemScene()) {
                NConfigManager::SetItemPopFilter(static_cast<int>(position));
            }
        }
    }
    if (std::all_of(m_FilterTypes.begin(), m_FilterTypes.end(),
                    [](FilterType type) { return type == FilterType::All; })) {
        // Without configured types the selected one still narrows (an equipment slot opens its type).
        if (m_FilterTypes.empty() && m_SelectFilterType != FilterType::All) {
            std::vector<NItemType> types;
            GameSort::SortTool::ConvertFilterToItem(m_SelectFilterType, types);
            return types;
        }
        return EveryItemType();
    }
    std::vector<NItemType> types;
    // A specific selection narrows to its own item types. With All selected, the types of the
    // configured filters are gathered into one list, so a panel set up for two filters shows the
    // items of both and nothing else.
    if (m_SelectFilterType != FilterType::All) {
        GameSort::SortTool::ConvertFilterToItem(m_SelectFilterType, types);
        return types;
    }
    for (FilterType type : m_FilterTypes) {
        GameSort::SortTool::ConvertFilterToItem(type, types);
    }
    return types;
}

// An item has to pass each test in turn. An empty list, an empty guid, a negative enhance level or
// a card group of 0 or less switches its test off; an enhance filter of 0 is active and lets only
// unenhanced items through.
bool NPanelItemInvenGui::PassesFilters(const NItemInstance& item,
                                       const std::vector<NItemType>& allowed) const {
    const NItemData* row = item.ItemData().get();
    // An item without a row cannot show that it is tradable, so it fails while this filter is on.
    // The material key test below treats it the same way.
    if (m_FilterTradeDisable && (!row || row->m_Trade != NItemTrade::Able)) {
        return false;
    }
    if (!Holds(allowed, item.GetItemType())) {
        return false;
    }
    // The test works both ways: a charm panel lists nothing but charms, and any other panel lists
    // none of them.
    if ((item.GetItemGroup() == NItemGroup::Charm) != m_IsCharmGroup) {
        return false;
    }
    if (Holds(m_ExceptItemType, item.GetItemType())) {
        return false;
    }
    if (m_ExceptLock && item.IsLock()) {
        return false;
    }
    if (!m_ExceptItemGuid.empty() && item.ItemGuid() == m_ExceptItemGuid) {
        return false;
    }
    if (!m_FilterItemIndex.empty() && !Holds(m_FilterItemIndex, item.ItemIndex())) {
        return false;
    }
    if (!m_FilterMaterialKeyList.empty() && (!row || !Holds(m_FilterMaterialKeyList, row->m_MaterialKey))) {
        return false;
    }
    if (m_FilterItemEnhance >= 0 && item.GetItemEnhance() != m_FilterItemEnhance) {
        return false;
    }
    if (!m_FilterItemGrade.empty() && !Holds(m_FilterItemGrade, static_cast<int>(item.GetItemGrade()))) {
        return false;
    }
    // The card id is widened to signed 64 bits, so that a large unsigned id does not turn negative
    // in the comparison.
    return m_FilterExclusiveCardGroup <= 0 ||
           static_cast<std::int64_t>(item.ExclusiveCard()) == m_FilterExclusiveCardGroup;
}

void NPanelItemInvenGui::ReadHighLow() {
    // The stored direction must reach the toggle before the toggle is read, because the value read
    // is saved again below.
    ShowSavedHighLow();
    if (eng::GuiToggle* toggle = m_ToggleHighLow.Get()) {
        m_IsLow = toggle->Value();
        if (InItemScene()) {
            NConfigManager::SetHeroHighLow(m_IsLow);
        }
    }
}

std::vector<std::shared_ptr<NItemInstance>> NPanelItemInvenGui::ListedItems() {
    const std::vector<NItemType> allowed = FilterItemType();
    std::vector<std::shared_ptr<NItemInstance>> listed;
    // An item listed twice in the store gets one slot; the set is kept only when the store repeats a seq.
    const auto& items = NItemInven::Instance().Items();
    std::vector<std::uint64_t> seqs;
    seqs.reserve(items.size());
    for (const auto& item : items) {
        if (item) {
            seqs.push_back(item->ItemSeq());
        }
    }
    // The store is mostly in seq order already: one that rises throughout repeats nothing, and is not sorted.
    const bool rising = std::adjacent_find(seqs.begin(), seqs.end(), std::greater_equal<>()) == seqs.end();
    // The pairwise test above also stops at equal neighbours, so rising means strictly rising.
    // Sequence numbers 5, 7, 9 pass without a sort. For 7, 9, 7 the sort gives 7, 7, 9 and the
    // repeat becomes visible as neighbours; 5, 9, 7 is sorted too but shows no repeat. The sort
    // touches only this copy, not the store.
    if (!rising) {
        std::sort(seqs.begin(), seqs.end());
    }
    const bool repeats = !rising && std::adjacent_find(seqs.begin(), seqs.end()) != seqs.end();
    std::unordered_set<std::uint64_t> taken;
    for (const auto& item : items) {
        if (!item || (repeats && taken.contains(item->ItemSeq())) || !PassesFilters(*item, allowed)) {
            continue;
        }
        if (repeats) {
            // Only a listed item is remembered, so an instance refused by the filters does not
            // block a later one with the same number.
            taken.insert(item->ItemSeq());
        }
        listed.push_back(item);
    }
    return listed;
}

void NPanelItemInvenGui::UpdateItemInvenGuiBySession() {
    // The direction has to be read before the sort, since ItemSort compares by m_IsLow.
    ReadHighLow();
    m_UpdateItemInfoList.clear();
    // The selection lives in the slots and is about to be overwritten, so it is taken out first by
    // sequence number and given back to whichever slot receives the item. It is sorted for the
    // binary search below.
    std::vector<std::uint64_t> selected = SelectedObjects();
    std::sort(selected.begin(), selected.end());
    // Every slot is given up; the listing takes them again in child order, shown or not, and hides the rest
    // at its end, so that a slot kept across the listing is not hidden and shown again. A hidden slot keeps
    // its last item.
    m_FreeFrom = 0;
    if (!NSession::Existing()) {
        HideSlotsFrom(0);
        return;
    }
    // While this is set, TakeSlot treats shown slots as free too. It must be lowered once the
    // items are placed, or a later single addition would take over a slot in use.
    m_Listing = true;
    // New items form a block of their own ahead of the rest, and each block is sorted separately.
    // A new item of a low grade thus still stands before an older one of a high grade.
    std::vector<std::shared_ptr<NItemInstance>> fresh;
    std::vector<std::shared_ptr<NItemInstance>> other;
    for (auto& item : ListedItems()) {
        (item->newItem() ? fresh : other).push_back(std::move(item));
    }
    // Stable, so that items equal on every key keep the inventory's order.
    const auto before = [](const std::shared_ptr<NItemInstance>& a, const std::shared_ptr<NItemInstance>& b) {
        return ItemSort(a.get(), b.get()) < 0;
    };
    std::stable_sort(fresh.begin(), fresh.end(), before);
    std::stable_sort(other.begin(), other.end(), before);
    for (const auto* part : {&fresh, &other}) {
        for (const auto& item : *part) {
            AddItemGui(item, std::binary_search(selected.begin(), selected.end(), item->ItemSeq()));
        }
    }
    m_Listing = false;
    // m_FreeFrom now stands just past the last slot taken. With 3 items in a grid of 5 slots it is
    // 3, so children 3 and 4 are hidden. With no items it is still 0 and every slot goes.
    HideSlotsFrom(m_FreeFrom);
    if (eng::GuiLabel* empty = m_EmptyObject.Get()) {
        empty->Owner().SetActive(fresh.empty() && other.empty());
        empty->SetText(m_EmptyMessage);
    }
    Reposition();
    UpdateItemCounter();
}

NUpdateItemInfo* NPanelItemInvenGui::TakeSlot() {
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid) {
        return nullptr;
    }
    // A hidden slot left by an earlier listing is used again before a new one is made.
    // A listing hides every child and takes them in order, so the search resumes after the last one taken.
    eng::SceneObject* row = nullptr;
    eng::SceneObject& rows = grid->Owner();
    // Children without the slot component are passed over. During a listing the search resumes at
    // m_FreeFrom, so placing many items walks the children once rather than from the start for
    // each item.
    for (int i = m_FreeFrom; i < rows.ChildCount() && !row; ++i) {
        eng::SceneObject* child = rows.GetChild(i);
        if ((m_Listing || !child->ActiveSelf()) && child->GetComponent<NUpdateItemInfo>()) {
            row = child;
            m_FreeFrom = i + 1;
        }
    }
    if (!row && m_ItemSlotPrefab) {
        row = NGuiBase::AddChild(&rows, *m_ItemSlotPrefab, false);
    }
    if (!row) {
        // Without a prefab a bare object with only the slot component is made, so the grid can
        // still hold the item.
        row = eng::SceneObject::Create("ItemSlot", &rows);
        row->AddComponent<NUpdateItemInfo>();
    }
    // A reused slot sits at m_FreeFrom - 1 and leaves the position alone. If two children are
    // taken and a third is created, GetChild(1) is not the new row, so the position moves to 3.
    // The range tests come first and keep the index valid.
    if (m_FreeFrom <= 0 || m_FreeFrom > rows.ChildCount() || rows.GetChild(m_FreeFrom - 1) != row) {
        // A new slot is the last child: the search goes on past it.
        m_FreeFrom = rows.ChildCount();
    }
    row->SetActive(true);
    return row->GetComponent<NUpdateItemInfo>();
}

NUpdateItemInfo* NPanelItemInvenGui::AddItemGui(const std::shared_ptr<NItemInstance>& itemInst,
                                                bool selected) {
    NUpdateItemInfo* slot = TakeSlot();
    if (!slot) {
        return nullptr;
    }
    slot->SetItem_Inst(itemInst);
    // ItemSelectUnLockAll and ItemGradeSelect walk this list, which is emptied at the start of
    // each listing, and not the grid's children.
    m_UpdateItemInfoList.emplace_back(slot);
    if (itemInst) {
        MarkSelection(*slot, *itemInst, selected);
    }
    return slot;
}

void NPanelItemInvenGui::MarkSelection(NUpdateItemInfo& slot, const NItemInstance& item, bool selected) {
    const std::uint64_t seq = item.ItemSeq();
    const NItemSellInfoGui* sale = NItemSellInfoGui::sm_Instance.Get();
    const NItemDecompositionGui* decomposition = NItemDecompositionGui::sm_Instance.Get();
    // An open sale or decomposition that already holds the item raises the mark. Neither lowers
    // it, so a selection carried over from the previous listing stays.
    if (sale && sale->IsSelectedItem(seq)) {
        selected = true;
    } else if (decomposition && decomposition->IsSelectedItem(seq)) {
        selected = true;
    }
    slot.SetSelected(selected);
}

void NPanelItemInvenGui::HideSlotsFrom(int first) {
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid) {
        return;
    }
    eng::SceneObject& rows = grid->Owner();
    for (int i = first; i < rows.ChildCount(); ++i) {
        eng::SceneObject* child = rows.GetChild(i);
        // The slot is only switched off and keeps its item, since TakeSlot can use it again.
        // Children that are not slots are left as they are.
        if (child->ActiveSelf() && child->GetComponent<NUpdateItemInfo>()) {
            child->SetActive(false);
        }
    }
}

std::vector<std::uint64_t> NPanelItemInvenGui::SelectedObjects() const {
    std::vector<std::uint64_t> seqs;
    for (NUpdateItemInfo* slot : Slots()) {
        if (slot->Selected() && slot->Item_Inst()) {
            AddOnce(seqs, slot->Item_Inst()->ItemSeq());
        }
    }
    return seqs;
}

std::vector<NUpdateItemInfo*> NPanelItemInvenGui::AllSlots() const {
    std::vector<NUpdateItemInfo*> slots;
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        eng::SceneObject& rows = grid->Owner();
        for (int i = 0; i < rows.ChildCount(); ++i) {
            if (auto* slot = rows.GetChild(i)->GetComponent<NUpdateItemInfo>()) {
                slots.push_back(slot);
            }
        }
    }
    return slots;
}

std::vector<NUpdateItemInfo*> NPanelItemInvenGui::Slots() const {
    std::vector<NUpdateItemInfo*> slots = AllSlots();
    // The slot's own flag is tested and not that of its parents, so the result is the same while
    // the whole panel is hidden.
    std::erase_if(slots, [](NUpdateItemInfo* slot) { return !slot->Owner().ActiveSelf(); });
    return slots;
}

void NPanelItemInvenGui::Reposition() {
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        grid->Reposition();
    }
}

void NPanelItemInvenGui::UpdateItemCounter() {
    if (eng::GuiLabel* count = m_txItemCount.Get()) {
        // The count is that of the whole store, not of the filtered grid, so it can be compared
        // with the capacity beside it.
        count->SetText(std::to_string(NItemInven::Instance().ItemCount()));
    }
    const std::uint32_t capacity = Capacity();
    if (eng::GuiLabel* max = m_txItemMaxCount.Get()) {
        max->SetText(eng::TextFormat::Format("/{0}", capacity));
    }
    if (eng::GuiButton* button = m_BtnExtend.Get()) {
        const bool enabled =
            capacity < static_cast<std::uint32_t>(NConstantsCS::Restriction::MaxInvenItemCount);
        button->SetIsEnabled(enabled);
        button->SetState(enabled ? eng::GuiButton::State::Normal : eng::GuiButton::State::Disabled);
    }
}

// ---- Incremental changes ----

void NPanelItemInvenGui::AddItemInstToGrid(const std::shared_ptr<NItemInstance>& itemInst) {
    if (!itemInst) {
        return;
    }
    // The search starts over from the first child, because the last listing left the position past
    // the slots it took. The item goes into the first hidden slot or a new last one, not to its
    // sorted place, and the filters are not asked here.
    m_FreeFrom = 0;
    if (NUpdateItemInfo* slot = TakeSlot()) {
        slot->SetItem_Inst(itemInst);
    }
    Reposition();
    UpdateItemCounter();
}

void NPanelItemInvenGui::RemoveItemInstToGrid(const std::shared_ptr<NItemInstance>& item) {
    if (item && m_Grid) {
        RemoveItemInstToGrid(item->ItemGuid());
    }
}

void NPanelItemInvenGui::RemoveItemInstToGrid(std::string_view guid) {
    if (NUpdateItemInfo* slot = FindItemInfo(guid)) {
        // The reference is dropped before the object goes, so that the loops over this list no
        // longer meet the slot. From here on guid must not be read: it may point into the item
        // that the slot gives up next.
        std::erase_if(m_UpdateItemInfoList,
                      [slot](const eng::Ref<NUpdateItemInfo>& listed) { return listed.Get() == slot; });
        slot->SetItem_Inst(nullptr);
        // Off the grid at once, so that neither a lookup nor a new slot of this frame takes it; the object
        // goes at the frame's end.
        eng::SceneObject& row = slot->Owner();
        row.SetActive(false);
        row.SetParent(nullptr);
        eng::World::Destroy(&row);
    }
    Reposition();
    UpdateItemCounter();
}

eng::Task NPanelItemInvenGui::ReflashItemInvenGuiCo(std::shared_ptr<NItemInstance> addItemInst,
                                                    std::shared_ptr<NItemInstance> removeItemInst) {
    // The replaced item gets a slot only when this grid would list it.
    if (addItemInst && PassesFilters(*addItemInst, FilterItemType()) &&
        !FindItemInfo(addItemInst->ItemGuid())) {
        AddItemInstToGrid(addItemInst);
    }
    if (removeItemInst) {
        RemoveItemInstToGrid(removeItemInst);
    }
    // The remaining shown slots redraw after both changes, since the items they hold may have
    // changed state as well.
    for (NUpdateItemInfo* slot : Slots()) {
        slot->ReflashItem();
    }
    // Ending a frame later means that a caller waiting for this task finds the removed slot's
    // object gone.
    co_await eng::NextFrame();
}

void NPanelItemInvenGui::UpdateItemInfo(const std::shared_ptr<NItemInstance>& item) {
    if (!item) {
        return;
    }
    for (NUpdateItemInfo* slot : Slots()) {
        // The match is by sequence number and not by pointer, so a new instance of the same item
        // replaces the old one in its slot. Hidden slots are not updated.
        if (slot->Item_Inst() && slot->Item_Inst()->ItemSeq() == item->ItemSeq()) {
            slot->SetItem_Inst(item);
        }
    }
}

// ---- Lookups ----

NUpdateItemInfo* NPanelItemInvenGui::FindItemInfo(std::string_view guid) const {
    // Hidden slots are searched too, and they keep their last item until they are reused, so the
    // result need not be a slot on screen.
    for (NUpdateItemInfo* slot : AllSlots()) {
        if (slot->Item_Inst() && slot->Item_Inst()->ItemGuid() == guid) {
            return slot;
        }
    }
    return nullptr;
}

NUpdateItemInfo* NPanelItemInvenGui::FindItemInfoToGrid(int key) const {
    for (NUpdateItemInfo* slot : AllSlots()) {
        const auto& item = slot->Item_Inst();
        // The key is the index of the table row, which several stacks can share; the first one in
        // child order is returned.
        if (item && item->ItemData() && item->ItemData()->m_ItemIndex == key) {
            return slot;
        }
    }
    return nullptr;
}

NUpdateItemInfo* NPanelItemInvenGui::FindItemInfoByMaterial(int material) const {
    for (NUpdateItemInfo* slot : AllSlots()) {
        const auto& item = slot->Item_Inst();
        if (item && item->ItemData() && item->ItemData()->m_MaterialKey == material) {
            return slot;
        }
    }
    return nullptr;
}

// ---- Selection ----

void NPanelItemInvenGui::UpdateCheck(const std::vector<std::shared_ptr<NItemInstance>>& checkItems) {
    for (NUpdateItemInfo* slot : AllSlots()) {
        const auto& item = slot->Item_Inst();
        // The mark is set or cleared on each slot, so an empty list clears the whole selection.
        // Items are matched by guid, which also works for another instance of the same item.
        slot->SetSelected(item &&
                          std::any_of(checkItems.begin(), checkItems.end(), [&item](const auto& check) {
                              return check && check->ItemGuid() == item->ItemGuid();
                          }));
    }
}

void NPanelItemInvenGui::ItemSelectUnLockAll() {
    for (const auto& listed : m_UpdateItemInfoList) {
        if (NUpdateItemInfo* slot = listed.Get()) {
            // Only the marks on the slots are cleared; what a sale or decomposition dialog has
            // collected is not changed here.
            slot->SetSelected(false);
        }
    }
}

void NPanelItemInvenGui::ItemGradeSelect(const std::array<bool, 6>& bGrades, bool bReinforceItem,
                                         bool bMaterialItem) {
    NItemSellInfoGui* sale = NItemSellInfoGui::sm_Instance.Get();
    NItemDecompositionGui* decomposition = NItemDecompositionGui::sm_Instance.Get();
    // Position 0 stands for grade 1 and position 5 for grade 6. Items are offered grade by grade
    // from the lowest, so if a dialog turns some away, the higher grades are the last to be
    // offered.
    for (std::size_t position = 0; position < bGrades.size(); ++position) {
        if (!bGrades[position]) {
            continue;
        }
        for (const auto& listed : m_UpdateItemInfoList) {
            NUpdateItemInfo* slot = listed.Get();
            const auto item = slot ? slot->Item_Inst() : nullptr;
            if (!item || !item->ItemData() || item->IsLock() ||
                item->ItemData()->m_ItemGrade != static_cast<int>(position) + 1) {
                continue;
            }
            // Unless the caller includes them, items enhanced to level 1 or more and items with an
            // amp factor above 1.0 are skipped. An item that is both needs both flags.
            if ((!bReinforceItem && item->GetItemEnhance() >= 1) ||
                (!bMaterialItem && item->GetEnhanceAmp() > 1.0f)) {
                continue;
            }
            // The sale is asked first, and the decomposition only when there is no sale or it
            // refuses. The slot is marked only once one of them has accepted the item.
            bool accepted = sale && sale->AddSellItemInfo(slot, true);
            if (!accepted && decomposition) {
                accepted = decomposition->AddDecompositionItemInfo(slot, true);
            }
            if (accepted) {
                slot->SetSelected(true);
            }
        }
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The question comes up when the gold after the sale would reach the cap, not only when it
    // would pass it. The dialog answers by calling one of the two methods by name, so renaming
    // them means changing these strings, and nothing may start here before the answer.
    if (sale && user &&
        user->Gold() + sale->TotalSellPrice() >=
            static_cast<std::int64_t>(NConstantsCS::WealthDefine::GOLD_CNT_MAX)) {
        NSkipWealthDlg::OpenMessageBox(WealthType::Gold, this, "StartItemGradeSelect", this,
                                       "CancleItemGradeSelect");
        return;
    }
    StartItemGradeSelect();
}

void NPanelItemInvenGui::StartItemGradeSelect() {
    if (NItemSellInfoGui* sale = NItemSellInfoGui::sm_Instance.Get()) {
        sale->OnClick_StartItemSell();
    } else if (NItemDecompositionGui* decomposition = NItemDecompositionGui::sm_Instance.Get()) {
        decomposition->OnClick_StartItemDecomposition();
    }
}

void NPanelItemInvenGui::CancleItemGradeSelect() {
    if (NItemSellInfoGui* sale = NItemSellInfoGui::sm_Instance.Get()) {
        // Only the sale is emptied, as the question about the gold cap is asked only with a sale
        // open.
        sale->RemoveAllSellItemInfo();
    }
}

// ---- Extension ----

void NPanelItemInvenGui::OnClick_TryExtend() {
    const std::uint32_t capacity = Capacity();
    // A missing user and a capacity that cannot grow end in the same notice.
    if (!NUserInstance::sm_Instance || !NConstantsCS::ItemInven::CanExtend(capacity)) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("ERROR_BOXEXTEND_MAX_ITEM"), nullptr, {});
        return;
    }
    NOkPriceDlg* dialog = NOkPriceDlg::Push();
    if (!dialog) {
        return;
    }
    dialog->m_strCaption = NUtil::Localize("ItemInven_Extend");
    dialog->m_strBtnDesc = NUtil::Localize("Extend");
    // The text receives the number of added slots as {0}, the present capacity as {1} and the
    // upper limit as {2}; a translated text has to keep to that order of meaning.
    dialog->m_strContent = eng::TextFormat::Format(NUtil::Localize("ItemInven_Extend_Ask"),
                                                   NConstantsCS::ItemInven::EXTEND_COUNT, capacity,
                                                   NConstantsCS::Restriction::MaxInvenItemCount);
    dialog->AddPrice(WealthType::Ruby, NConstantsCS::ItemInven::EXTEND_RUBY_FACTOR);
    // Nothing is spent yet: the dialog calls TryExtend by name once the player agrees.
    dialog->SetEvent(this, "TryExtend");
}

void NPanelItemInvenGui::TryExtend() {
    // The balance check reports a shortfall itself.
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, NConstantsCS::ItemInven::EXTEND_RUBY_FACTOR,
                                           2)) {
        return;
    }
    // The request runs as a task of the session and not of this panel. The capacity shown is not
    // raised here.
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_InvenExtend(true));
    }
}

NPanelItemInvenGui* NPanelItemInvenGui::AddTemplateParts(eng::SceneObject& object) {
    auto* grid = object.AddComponent<NPanelItemInvenGui>();
    AddTemplateParts(*grid, object);
    return grid;
}

// Builds the child parts and connects them to the given panel. No direction toggle is made here,
// so without one from elsewhere the panel lists in the current m_IsLow direction.
void NPanelItemInvenGui::AddTemplateParts(NPanelItemInvenGui& panel, eng::SceneObject& object) {
    NPanelItemInvenGui* grid = &panel;
    auto* cells = NMessageBoxSlots::AddChild(object, "Grid", 0.0f, 160.0f)->AddComponent<eng::GuiGrid>();
    cells->SetCellWidth(100.0f);
    cells->SetCellHeight(110.0f);
    cells->SetMaxPerLine(4);
    grid->m_Grid = eng::Ref<eng::GuiGrid>(cells);
    // If no template is found, TakeSlot falls back to building bare slots.
    grid->m_ItemSlotPrefab = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
    grid->m_txItemCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(object, "lbItemCount", 260.0f));
    grid->m_txItemMaxCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(object, "lbItemMax", 230.0f));
    grid->m_EmptyObject = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(object, "lbEmpty", 0.0f));
    grid->m_BtnExtend = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
        object, "Btn_Extend", 160.0f, 260.0f, grid, "OnClick_TryExtend", "Label"));
    auto* popup = NMessageBoxSlots::AddPopupList(object, "PopupFilter", -160.0f, 260.0f, 160);
    // The popup gets its change handler in SetPopupList and not here, so it lists the grid only
    // after a filter has been set.
    grid->m_PopupFilter = eng::Ref<eng::GuiPopupList>(popup);
}
