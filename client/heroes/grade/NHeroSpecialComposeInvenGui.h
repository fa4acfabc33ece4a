#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/heroes/GameSort.h"

#include <memory>
#include <string>
#include <vector>

class NUpdateCardInstInfo;
struct NCardData;
struct NCardSpecialRebirth;
namespace eng {
class GuiLabel;
class GuiPopupList;
class GuiToggle;
class SceneObject;
}  // namespace eng

// The special-compose recipe list: the recipes of the shown page in the chosen sort, each entry marked
// when the player holds its materials, and the entry of the screen's target selected.
class NHeroSpecialComposeInvenGui : public NAddScrollViewItem {
    ENG_CLASS(NHeroSpecialComposeInvenGui, NAddScrollViewItem)
public:
    using SortType = GameSort::SortType;

    struct SpecialRebirthInfo {
        std::shared_ptr<const NCardData> CardData;
        const NCardSpecialRebirth* info = nullptr;
    };
    // One listed entry of the shown page, in list order.
    struct RecipeRow {
        int m_Index = 0;
        bool m_MakeCheck = false;
    };

    static inline eng::Ref<NHeroSpecialComposeInvenGui> sm_Instance;
    // Highest first when true; shared by every list and kept past the scene.
    static inline bool m_IsLow = false;

    eng::Ref<eng::GuiToggle> m_ToggleHighLow;
    eng::Ref<eng::GuiPopupList> m_PopupSort;
    std::vector<SortType> m_SortTypes;
    SortType m_SelectSort = SortType::None;
    std::vector<std::string> m_CardInvenSortName;
    eng::Ref<eng::GuiLabel> m_txHeroCounter;
    eng::Ref<eng::SceneObject> m_objEmptyMessage;
    std::vector<SpecialRebirthInfo> m_composeCardList;
    std::vector<eng::Ref<eng::GuiToggle>> m_ToggleSort;
    bool bInitStart = false;
    int m_SelectToggleIndex = 0;

    // The shown page's entries (the widgets, when the list has a row template) and what they show.
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardList;
    std::vector<RecipeRow> m_RecipeList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitComposeData();
    void SetPoupList(const std::vector<SortType>& array);
    void UpdateGui();
    void UpdateHeroDeckInven() { UpdateHeroDeckInvenBySession(false); }
    // Refills the shown page; nothing before the list's start.
    void UpdateHeroDeckInvenBySession(bool bRefresh);
    void UpdateToggleGui();
    void OnClick_ToggleSort(int index);
    bool ComposeMakeCheck(const NCardData* cardData) const;
    // The player holds every hero, item and wealth material of the recipe (items in pieces).
    static bool MakeCheck(const NCardSpecialRebirth& recipe);
    // The entries of that row are marked as check; every other marked entry is unmarked.
    void ShowSelectBox(const std::shared_ptr<const NCardData>& row, bool check);
    void UpdateHeroCounter();
    const NCardSpecialRebirth* GetCardRebirthInfo(const NCardData* cardData);
    bool CheckComposeInst(int index);
    // The ordering of two recipes under the chosen sort and direction; ties by the recipes' sort index.
    bool SortBefore(const SpecialRebirthInfo& a, const SpecialRebirthInfo& b) const;

private:
    eng::Task UpdateGuiCo();
};

ENG_OPERATIONS(NHeroSpecialComposeInvenGui, ENG_OP(UpdateHeroDeckInven))
