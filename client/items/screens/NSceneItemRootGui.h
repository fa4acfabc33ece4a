#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/heroes/GameSort.h"
#include "client/resources/NObjectTemplate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace eng {
class GuiToggle;
class SceneObject;
}  // namespace eng
class NItemInstance;
class NItemInvenGui;
class NPanelItemInvenGui;
class NResizeGridOnlyWidth;
struct NItemData;

// The item scene's main screen: six category tabs that configure the inventory grid, each with its new mark,
// the troop's equipment panels, and the sell, decomposition, equip and devil-crystal dialogs it opens.
class NSceneItemRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneItemRootGui, NSceneRootGuiBase)
public:
    enum class CategoryItem : std::int32_t { Gear, Accessory, Potential, Charm, DevilCristal, Etc, Max };
    static constexpr int kCategoryCount = static_cast<int>(CategoryItem::Max);

    static inline eng::Ref<NSceneItemRootGui> sm_Instance;
    // The item help page under the help host.
    static constexpr const char* kHelpPage = "help010";

    std::optional<NObjectTemplate> m_ItemSellPrefab;
    std::optional<NObjectTemplate> m_ItemDevilcristalPrefab;
    std::optional<NObjectTemplate> m_ItemEquipPrefab;
    std::optional<NObjectTemplate> m_ItemSellRewardGui;
    eng::Ref<NPanelItemInvenGui> m_ItemInvenGui;
    // The hero equipment panels of the troop view.
    std::vector<eng::Ref<NItemInvenGui>> m_HeroEquipInvenGuis;
    // One per category, in category order.
    std::vector<eng::Ref<eng::GuiToggle>> m_tgCategory;
    std::vector<eng::Ref<eng::SceneObject>> m_newItemCategory;
    eng::Ref<NResizeGridOnlyWidth> m_ResizeGridOnlyWidth;
    eng::Ref<eng::SceneObject> m_TabPotentail;
    eng::Ref<eng::SceneObject> m_TabCharm;

    // The filter types each tab hands the grid, in popup order.
    static inline const std::vector<GameSort::FilterType> GearFilter{
        GameSort::FilterType::All, GameSort::FilterType::Weapon, GameSort::FilterType::Armor,
        GameSort::FilterType::Gloves, GameSort::FilterType::Shose};
    static inline const std::vector<GameSort::FilterType> AccessoryFilter{
        GameSort::FilterType::All, GameSort::FilterType::Ring, GameSort::FilterType::Necklace};
    static inline const std::vector<GameSort::FilterType> PotentialFilter{GameSort::FilterType::Potential};
    static inline const std::vector<GameSort::FilterType> CharmFilter{
        GameSort::FilterType::All,     GameSort::FilterType::Weapon, GameSort::FilterType::Armor,
        GameSort::FilterType::Gloves,  GameSort::FilterType::Shose,  GameSort::FilterType::Ring,
        GameSort::FilterType::Necklace};
    static inline const std::vector<GameSort::FilterType> DevilFilter{GameSort::FilterType::Devil};
    static inline const std::vector<GameSort::FilterType> EtcFilter{GameSort::FilterType::Etc};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Switches on the tab at that index (its change lists the grid); nothing without one.
    void SetCategory(int index);
    // The toggle change of a tab: saves the category and hands its filters to the grid.
    void OnChange_Category(int index);
    CategoryItem SelectCategory() const { return m_SelectCategory; }
    // Kept unless that category's content is locked.
    void SetSelectCategory(CategoryItem category);
    bool IsFirstCatetory() const { return m_bFirstCategory; }
    static CategoryItem GetCategoryItem(const NItemInstance* inst);
    static CategoryItem GetCategoryItem(const NItemData* data);
    eng::SceneObject* GetCategoryTab(int category) const;

    // Switches on the marks of the categories that hold a new item; marks go off only with the scene.
    void UpdateNewMark();
    // Redraws every hero equipment panel: its hero and its slots.
    void RefreshHeroInven();
    void OnClick_ChangeToLobby();
    // The combine screen: every recipe, and the tree of the one picked.
    void OnClick_ChangeToItemCombine();
    void OnClick_OpenItemSellDlg();
    void OnClick_OpenDecompositionDlg();
    void OnClick_OpenItemEquipDlg();
    void OnClick_OpenItemDevilcristalDlg();
    void OnClick_OpenHelp();
    // The sale's result panel with the gold before and after.
    void OpenSellRewardGui(std::int64_t oldGold, std::int64_t newGold);

private:
    CategoryItem m_SelectCategory = CategoryItem::Gear;
    bool m_bFirstCategory = true;
};

ENG_OPERATIONS(NSceneItemRootGui, ENG_OP(UpdateNewMark), ENG_OP(RefreshHeroInven),
               ENG_OP(OnClick_ChangeToLobby), ENG_OP(OnClick_ChangeToItemCombine),
               ENG_OP(OnClick_OpenItemSellDlg),
               ENG_OP(OnClick_OpenDecompositionDlg), ENG_OP(OnClick_OpenItemEquipDlg),
               ENG_OP(OnClick_OpenItemDevilcristalDlg), ENG_OP(OnClick_OpenHelp))
