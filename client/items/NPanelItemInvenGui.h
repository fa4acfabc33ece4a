#pragma once

#include "client/data/NItemType.h"
#include "client/gui/NGuiBase.h"
#include "client/heroes/GameSort.h"
#include "engine/core/Task.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NItemInstance;
class NUpdateItemInfo;
namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiPopupList;
class GuiToggle;
}  // namespace eng

// The item inventory grid every item screen embeds: the held items that pass the filters the host screen
// sets, new ones first and each part sorted by ItemSort, one pooled slot each; the selection marks of the
// sale and decomposition picks; the count against the capacity and the extension bought with ruby.
class NPanelItemInvenGui : public NGuiBase {
    ENG_CLASS(NPanelItemInvenGui, NGuiBase)
public:
    static inline eng::Ref<NPanelItemInvenGui> sm_Instance;
    // Shared by every grid (and the material panel): true puts higher values first.
    static inline bool m_IsLow = true;

    // The slots live under the grid's object; without a template a slot is a bare item slot.
    eng::Ref<eng::GuiGrid> m_Grid;
    std::optional<NObjectTemplate> m_ItemSlotPrefab;
    eng::Ref<eng::GuiLabel> m_txItemCount;
    eng::Ref<eng::GuiLabel> m_txItemMaxCount;
    eng::Ref<eng::GuiButton> m_BtnExtend;
    // Shown, with EmptyMessage, when the grid lists nothing.
    eng::Ref<eng::GuiLabel> m_EmptyObject;
    eng::Ref<eng::GuiToggle> m_ToggleHighLow;
    eng::Ref<eng::GuiPopupList> m_PopupFilter;

    // ---- Filters (they stay until the host changes them) ----
    bool m_FilterTradeDisable = false;
    // 0 or more: only that enhance level. Set by a host's template.
    int m_FilterItemEnhance = -1;
    // Only these material keys, when any. Set by a host's template.
    std::vector<int> m_FilterMaterialKeyList;
    std::vector<int> m_FilterItemIndex;
    std::vector<int> m_FilterItemGrade;
    int m_FilterExclusiveCardGroup = 0;
    bool m_ExceptLock = false;
    std::string m_ExceptItemGuid;
    std::vector<NItemType> m_ExceptItemType;
    // True lists only charms, false everything but charms.
    bool m_IsCharmGroup = false;

    // The slots the last full listing filled, in grid order.
    std::vector<eng::Ref<NUpdateItemInfo>> m_UpdateItemInfoList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- Configuration (only SetFilter lists) ----
    // The popup's filter types and the charm flag; the popup is refilled, which lists.
    void SetFilter(const std::vector<GameSort::FilterType>& filter_list, bool isCharmGroup);
    const std::vector<GameSort::FilterType>& FilterTypes() const { return m_FilterTypes; }
    void SetFilterTradeDisable(bool disable) { m_FilterTradeDisable = disable; }
    void SetFilterExclusiveCardGroup(int group) { m_FilterExclusiveCardGroup = group; }
    void SetExceptLock(bool bLock) { m_ExceptLock = bLock; }
    void AddFilterItemIndex(int index);
    void SetFilterGrade(int grade);
    void ClearFilterGrade() { m_FilterItemGrade.clear(); }
    void SetExceptItemType(NItemType eType);
    // Leaves that item out and takes its slot off; nothing without one.
    void SetExceptItemGuid(const std::shared_ptr<NItemInstance>& removeItemInst);
    const std::string& EmptyMessage() const { return m_EmptyMessage; }
    void SetEmptyMessage(std::string text) { m_EmptyMessage = std::move(text); }
    GameSort::FilterType SelectFilterType() const { return m_SelectFilterType; }

    // ---- Listing ----
    // Lists on the next task step, once the tables are loaded.
    void UpdateGui();
    // A dirty inventory is fetched again (its answer lists); otherwise the grid lists.
    virtual void UpdateItemInven();
    // The full listing: filters, new items first, each part by ItemSort, selections kept.
    virtual void UpdateItemInvenGuiBySession();
    // A pooled slot for the item, marked when an open sale or decomposition holds it, else as told.
    virtual NUpdateItemInfo* AddItemGui(const std::shared_ptr<NItemInstance>& itemInst, bool selected);
    // The seqs of the shown, marked slots, each once.
    std::vector<std::uint64_t> SelectedObjects() const;
    // The active slots in grid order.
    std::vector<NUpdateItemInfo*> Slots() const;
    // The inventory's entry count and "/{0}" with the capacity; the extension only below the largest one.
    void UpdateItemCounter();

    // ---- Incremental changes (a reply's change, without a listing) ----
    void AddItemInstToGrid(const std::shared_ptr<NItemInstance>& itemInst);
    // Takes the slot of that item's guid off the grid, repositions it and recounts (also when none matched).
    void RemoveItemInstToGrid(const std::shared_ptr<NItemInstance>& item);
    void RemoveItemInstToGrid(std::string_view guid);
    // Adds and removes one slot each when given, then redraws every slot.
    eng::Task ReflashItemInvenGuiCo(std::shared_ptr<NItemInstance> addItemInst,
                                    std::shared_ptr<NItemInstance> removeItemInst);
    // Every slot showing an item of that seq takes the new instance, which redraws it.
    void UpdateItemInfo(const std::shared_ptr<NItemInstance>& item);

    // ---- Lookups (the first slot, or null) ----
    NUpdateItemInfo* FindItemInfo(std::string_view guid) const;
    NUpdateItemInfo* FindItemInfoToGrid(int key) const;
    NUpdateItemInfo* FindItemInfoByMaterial(int material) const;

    // ---- Selection ----
    // Marks exactly the slots whose items are among checkItems.
    void UpdateCheck(const std::vector<std::shared_ptr<NItemInstance>>& checkItems);
    void ItemSelectUnLockAll();
    // Selects every unlocked listed item of the ticked grades (position 0 is grade 1) for the open sale or
    // decomposition, enhanced ones only with bReinforceItem and boosting materials only with bMaterialItem;
    // then starts the panel's batch, after the gold-cap question when the sale would reach the cap.
    void ItemGradeSelect(const std::array<bool, 6>& bGrades, bool bReinforceItem, bool bMaterialItem);
    void StartItemGradeSelect();
    void CancleItemGradeSelect();

    // ---- Popup and direction ----
    // Shows that filter type (the popup's entry at its position, when there is one).
    void OpenItemInven(GameSort::FilterType filterType);
    void OnPopupUpdate();
    void OnToggleHighLow();
    // The order of two items: -1 when a comes first, 1 when b does, 0 when equal. Grade, amplification
    // points, awaken count, enhance level, item index; m_IsLow puts higher first.
    static int ItemSort(const NItemInstance* a, const NItemInstance* b);
    // The same keys in a given direction (isLow: higher first), shared with the guild storage's grid. Items
    // without a record or a data row go after every item with one, so that the order stays strict.
    static int CompareItems(const NItemInstance* a, const NItemInstance* b, bool isLow);

    // ---- Extension ----
    // Asks the ruby price of ten more places; the answer extends.
    void OnClick_TryExtend();
    void TryExtend();

    // The grid's parts on a template's object: the slot grid (four a row, slots from the item slot template),
    // the counter, the extension button, the empty label and the filter popup. Answers the grid.
    static NPanelItemInvenGui* AddTemplateParts(eng::SceneObject& object);
    // The same parts for a grid already on the object (the material panel's).
    static void AddTemplateParts(NPanelItemInvenGui& panel, eng::SceneObject& object);

protected:
    // The item types the popup and the configured filter types allow.
    std::vector<NItemType> FilterItemType();
    // Whether the item passes every filter but the types (checked by the caller against `allowed`).
    bool PassesFilters(const NItemInstance& item, const std::vector<NItemType>& allowed) const;
    // The store's items that pass every filter (the popup's types included), each once, in store order.
    std::vector<std::shared_ptr<NItemInstance>> ListedItems();
    // The direction toggle, when there is one, sets the shared direction (saved in the item scene).
    void ReadHighLow();
    // In the item scene the toggle takes the saved direction, once: at the start, or at a listing asked
    // before it (the scene's tabs list at their own start), which would otherwise save the template's.
    void ShowSavedHighLow();
    bool m_SavedHighLowShown = false;
    // The slot's mark: on when the open sale or decomposition holds the item, else as told.
    static void MarkSelection(NUpdateItemInfo& slot, const NItemInstance& item, bool selected);
    void Reposition();

private:
    eng::Task UpdateGuiCo();
    eng::Task ResetPositionCo();
    void SetPopupList();
    NUpdateItemInfo* TakeSlot();
    void HideSlotsFrom(int first);
    std::vector<NUpdateItemInfo*> AllSlots() const;

    std::string m_EmptyMessage;
    // Where the search for a hidden slot resumes.
    int m_FreeFrom = 0;
    // While a listing runs its slots are taken whether shown or not.
    bool m_Listing = false;
    GameSort::FilterType m_SelectFilterType = GameSort::FilterType::All;
    std::vector<GameSort::FilterType> m_FilterTypes;
};

ENG_OPERATIONS(NPanelItemInvenGui, ENG_OP(OnClick_TryExtend), ENG_OP(TryExtend), ENG_OP(UpdateGui),
               ENG_OP(OnPopupUpdate), ENG_OP(OnToggleHighLow), ENG_OP(StartItemGradeSelect),
               ENG_OP(CancleItemGradeSelect))
