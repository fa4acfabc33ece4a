#pragma once

#include "client/data/NCardClass.h"

#include "client/data/NItemType.h"
#include "client/gui/NGuiBase.h"
#include "client/heroes/GameSort.h"

#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
}
class NCardInstance;
class NItemInstance;
class NUpdateCardInstInfo;
class NUpdateItemInfo;

// The material grid of the growth screens: one grid of held items of the material type the screen asks for
// (None: every held item) and material heroes of chosen hero groups, sorted together, rebuilt after the
// hero collection is known. A screen may narrow the items by kind, grade and hero group.
class NPanelMatInvenGui : public NGuiBase {
    ENG_CLASS(NPanelMatInvenGui, NGuiBase)
public:
    // The live material panel, or none.
    static inline eng::Ref<NPanelMatInvenGui> sm_MatInvenGui;

    NItemType m_MaterialType = NItemType::None;
    // The item and hero slots live under this object, in MatSort order; hidden ones are reused by kind.
    eng::Ref<eng::SceneObject> m_Grid;
    // Templates of one item slot and one hero widget; without one a slot is a bare widget.
    std::optional<NObjectTemplate> mChildPrefab;
    std::optional<NObjectTemplate> m_CardPrepab;
    // Shown when the grid lists nothing.
    eng::Ref<eng::GuiLabel> m_lbEmptyMessage;

    // ---- Hero filters, settings of the panel's template ----
    bool m_ExceptionTroop = false;
    bool m_ExceptMasterCard = false;
    bool m_ExceptSendGuild = false;
    bool m_ExceptSendTraining = false;
    bool m_ExceptMercenary = false;
    bool m_ExceptLockCard = false;
    bool m_ExceptPeriod = false;
    bool m_ExceptEndPeriod = false;
    bool m_ExceptionMaxLevel = false;
    int m_ExceptUnderLevel = 0;
    std::string m_ExceptCardGuid;
    std::vector<NCardClass> m_ExceptCardClass;
    std::vector<std::uint32_t> m_SelectCardIndexs;
    int m_SelectCardEnhance = 0;

    // One material entry: a hero or an item.
    struct NMatInstance {
        std::shared_ptr<NCardInstance> card;
        std::shared_ptr<NItemInstance> item;
        // The hero's grade, else the item's, else 0.
        int Grade() const;
    };
    // -1 when m1 comes first, 1 when m2 does, 0 when equal: two items by the grid's ItemSort, otherwise by
    // grade in the grid's direction (NPanelItemInvenGui::m_IsLow), a hero counting as the larger on a tie
    // with an item.
    static int MatSort(const NMatInstance& m1, const NMatInstance& m2);

    void Awake() override;
    void OnDestroy() override;

    // A hero collection not loaded yet is asked for first; then the grid is rebuilt.
    void UpdateItemInven();
    std::vector<NUpdateItemInfo*> Slots() const;
    std::vector<NUpdateCardInstInfo*> CardSlots() const;

    // ---- Filters a screen sets before it redraws the list ----
    const std::string& EmptyMessage() const { return m_EmptyMessage; }
    void SetEmptyMessage(std::string text) { m_EmptyMessage = std::move(text); }
    // With a group above 0 only items bound to that hero group are listed; 0 lifts the filter.
    void SetFilterExclusiveCardGroup(int group) { m_ExclusiveCardGroup = group; }
    int FilterExclusiveCardGroup() const { return m_ExclusiveCardGroup; }
    // The item grades allowed; none set allows every grade.
    void ClearFilterGrade() { m_FilterGrades.clear(); }
    void SetFilterGrade(int grade);
    const std::vector<int>& FilterGrades() const { return m_FilterGrades; }
    // The hero groups whose heroes are listed while the group check is on.
    void SetSelectCardGroup(int selectCardGroup);
    void ClearSelectCardGroup() { m_SelectCardGroups.clear(); }
    const std::vector<int>& SelectCardGroups() const { return m_SelectCardGroups; }
    void SetGroupCheck(bool check) { m_GroupCheck = check; }
    // The item kinds listed (All: every kind); charm groups are not kept apart here.
    void SetFilter(const std::vector<GameSort::FilterType>& filter_list, bool isCharmGroup);
    const std::vector<NItemType>& FilterItemTypes() const { return m_FilterItemTypes; }
    // Redraws the grid from the player's items and heroes in one MatSort order (new items are not put
    // first), marking what the session has chosen; the selected hero is never its own material.
    virtual void UpdateItemInvenGuiBySession();
    // A hidden slot of the kind (or a new one from its template) shown at the next place of the listing;
    // null without a grid, an entry or a slot.
    NUpdateItemInfo* AddItemGui(const std::shared_ptr<NItemInstance>& itemInst, bool selected);
    NUpdateCardInstInfo* AddCardGui(const std::shared_ptr<NCardInstance>& card, bool bSeleted);

private:
    bool ListsItem(const NItemInstance& item) const;
    bool ListsHero(const NCardInstance& hero) const;
    // The entries the filters let through, appended.
    void GetMaterialItem(std::vector<NMatInstance>& entries) const;
    void GetMaterialCard(std::vector<NMatInstance>& entries) const;

    std::string m_EmptyMessage;
    int m_ExclusiveCardGroup = 0;
    std::vector<int> m_FilterGrades;
    std::vector<int> m_SelectCardGroups;
    bool m_GroupCheck = true;
    // Set by SetFilter: a list narrowed to its kinds instead of m_MaterialType.
    bool m_UseFilterTypes = false;
    std::vector<NItemType> m_FilterItemTypes;
    // Slots shown by the listing so far.
    int m_Listed = 0;
};

ENG_OPERATIONS(NPanelMatInvenGui, ENG_OP(UpdateItemInven), ENG_OP(UpdateItemInvenGuiBySession))
