#pragma once

#include "client/data/NCardClass.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NCardInstance;
class NItemInstance;
class NUpdateCardInstInfo;
class NUpdateItemInfo;

// The item grid's variant that lists growth materials of two kinds in one grid: the held items its item
// filters pass (every filter, the direction, the counter and the extension of the grid) and the heroes its
// hero filters pass, sorted together by MatSort. The hero potential screen offers items and material heroes
// of one hero group with it.
class NPanelMatInvenGui : public NPanelItemInvenGui {
    ENG_CLASS(NPanelMatInvenGui, NPanelItemInvenGui)
public:
    // The live material panel, or none; it is also the live item grid (sm_Instance).
    static inline eng::Ref<NPanelMatInvenGui> sm_MatInvenGui;

    // Template of one hero widget; without one a hero slot is a bare widget.
    std::optional<NObjectTemplate> m_CardPrepab;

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
    // With the check on, a non-empty group list keeps only heroes of its groups; an empty one keeps all.
    bool m_SelectGroupCheck = true;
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

    // A dirty hero collection is asked for (without waiting), then the grid's own refresh runs.
    void UpdateItemInven() override;
    // Redraws the grid from the items and heroes the filters pass in one MatSort order (new items are not
    // put first), keeping the marks of what was chosen; the selected hero is never its own material.
    void UpdateItemInvenGuiBySession() override;
    // A hidden slot of the kind (or a new one from its template) shown at the next place of the listing;
    // null without a grid, an entry or a slot.
    NUpdateItemInfo* AddItemGui(const std::shared_ptr<NItemInstance>& itemInst, bool selected) override;
    NUpdateCardInstInfo* AddCardGui(const std::shared_ptr<NCardInstance>& card, bool bSeleted);

    // Adds the hero group to those listed (once); it takes effect at the next listing.
    void SetSelectCardGroup(int selectCardGroup);
    const std::vector<int>& SelectCardGroups() const { return m_SelectCardGroups; }
    // The shown hero widgets in grid order.
    std::vector<NUpdateCardInstInfo*> CardSlots() const;

private:
    bool ListsHero(const NCardInstance& hero) const;
    // The entries the filters let through, appended.
    void GetMaterialItem(std::vector<NMatInstance>& entries);
    void GetMaterialCard(std::vector<NMatInstance>& entries) const;

    std::vector<int> m_SelectCardGroups;
    // Slots shown by the listing so far.
    int m_Listed = 0;
};

ENG_OPERATIONS(NPanelMatInvenGui)
