/*
 * Runs the item scene's tabbed inventory screen and opens its dialogs. A tab change, from
 * SetCategory or the toggle itself, ends in OnChange_Category, which saves the index, records the
 * category and gives the grid the filters from FiltersOf. Start restores the saved tab, darkens
 * the new marks, hides locked tabs, then lights marks through UpdateNewMark, which asks LightsMark
 * about the store's new items. Tabs, marks and filter lists follow the order of CategoryItem, so
 * one index means the same category in all of them.
 */
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/data/NWornItemType.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/data/NConstants.h"
#include "client/data/NItemData.h"
#include "client/data/NItemGroup.h"
#include "client/data/NItemType.h"
#include "client/data/NPolicyLockContent.h"
#include "client/gui/NResizeGridOnlyWidth.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/dialogs/NSellRewardGui.h"
#include "client/items/screens/NItemDevilCristal.h"
#include "client/items/screens/NItemEquipGui.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/items/screens/NItemManager.h"
#include "client/items/screens/NItemSellInfoGui.h"
#include "client/items/screens/NPanelItemViewGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/platform/NWebPage.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiToggle.h"

namespace {

using Category = NSceneItemRootGui::CategoryItem;

// Points at the shared static list, so nothing is copied. Max and indexes outside the enum give
// null, which OnChange_Category turns into an empty filter list.
const std::vector<GameSort::FilterType>* FiltersOf(int index) {
    switch (static_cast<Category>(index)) {
        case Category::Gear:
            return &NSceneItemRootGui::GearFilter;
        case Category::Accessory:
            return &NSceneItemRootGui::AccessoryFilter;
        case Category::Potential:
            return &NSceneItemRootGui::PotentialFilter;
        case Category::Charm:
            return &NSceneItemRootGui::CharmFilter;
        case Category::DevilCristal:
            return &NSceneItemRootGui::DevilFilter;
        case Category::Etc:
            return &NSceneItemRootGui::EtcFilter;
        case Category::Max:
            break;
    }
    return nullptr;
}

// Whether a new item lights that category's mark.
bool LightsMark(Category category, const NItemInstance& item) {
    const NItemType type = item.GetItemType();
    const NItemGroup group = item.GetItemGroup();
    switch (category) {
        case Category::Gear:
            return ((type == NItemType::Weapon || type == NItemType::MaterialEnhance) &&
                    group == NItemGroup::WeType) ||
                   ((type == NItemType::Armor || type == NItemType::Gloves || type == NItemType::Shose) &&
                    group == NItemGroup::ArType);
        // Type and group must both agree: a Ring of group AcType lights Accessory, while a Ring of
        // group Charm fails here and is left to the Charm case.
        case Category::Accessory:
            return (type == NItemType::Ring || type == NItemType::Necklace) && group == NItemGroup::AcType;
        case Category::Potential:
            return type == NItemType::Potential;
        case Category::Charm:
            return IsWornItemType(type) && group == NItemGroup::Charm;
        case Category::DevilCristal:
            return type == NItemType::DevilCrystal;
        case Category::Etc:
            // Takes an item without data, or a type outside the enum range Weapon to DevilCrystal.
            // The range test relies on the order of NItemType: a new value placed between those
            // two would not count as Etc.
            return !item.ItemData() || ((type < NItemType::Weapon || type > NItemType::DevilCrystal) &&
                                        type != NItemType::MaterialEnhance);
        case Category::Max:
            break;
    }
    return false;
}

}  // namespace

void NSceneItemRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneItemRootGui>(this);
}

void NSceneItemRootGui::Start() {
    NSceneRootGuiBase::Start();
    // The tabs wake after their screen and start switched off, so the saved one is chosen here.
    SetCategory(NConfigManager::ItemCategory());
    // UpdateNewMark only switches marks on, so they must all go dark here before it runs at the
    // end.
    for (const auto& mark : m_newItemCategory) {
        if (eng::SceneObject* object = mark.Get()) {
            object->SetActive(false);
        }
    }
    int hidden = 0;
    const auto hideWhenLocked = [&hidden](NPolicyLockContent content, const eng::Ref<eng::SceneObject>& tab) {
        if (NUserInstance::IsLockContent(content, false)) {
            if (eng::SceneObject* object = tab.Get()) {
                object->SetActive(false);
            }
            ++hidden;
        }
    };
    hideWhenLocked(NPolicyLockContent::Potential, m_TabPotentail);
    hideWhenLocked(NPolicyLockContent::Charm, m_TabCharm);
    // The column limit shrinks by the number of locked tabs: with Potential and Charm both locked,
    // a limit of 6 becomes 4. With nothing locked the row is left alone.
    if (NResizeGridOnlyWidth* row = m_ResizeGridOnlyWidth.Get(); row && hidden > 0) {
        row->maxOfColums -= hidden;
        row->OnChangeWidget();
    }
    UpdateNewMark();
}

void NSceneItemRootGui::OnDestroy() {
    // If another screen has taken sm_Instance since, its registration stays.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSceneRootGuiBase::OnDestroy();
}

void NSceneItemRootGui::SetCategory(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_tgCategory.size()) {
        return;
    }
    if (eng::GuiToggle* toggle = m_tgCategory[static_cast<std::size_t>(index)].Get()) {
        // A tab that is already on is handled directly, because switching it on again changes
        // nothing. A tab that is off is only switched on, and its toggle change does the work.
        if (toggle->Value()) {
            OnChange_Category(index);
        } else {
            toggle->Set(true);
        }
    }
}

void NSceneItemRootGui::OnChange_Category(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_tgCategory.size()) {
        return;
    }
    const eng::GuiToggle* toggle = m_tgCategory[static_cast<std::size_t>(index)].Get();
    // A change from a tab that is now off stops here, so it can't overwrite the saved index of the
    // tab being opened.
    if (!toggle || !toggle->Value()) {
        return;
    }
    NConfigManager::SetItemCategory(index);
    m_SelectCategory = static_cast<CategoryItem>(index);
    if (NPanelItemInvenGui* grid = m_ItemInvenGui.Get()) {
        const std::vector<GameSort::FilterType>* filters = FiltersOf(index);
        // The flag is true for Charm alone. Its list shares types such as Weapon and Armor with
        // Gear, so the types by themselves don't tell the two tabs apart.
        grid->SetFilter(filters ? *filters : std::vector<GameSort::FilterType>{},
                        static_cast<CategoryItem>(index) == CategoryItem::Charm);
    }
    // Stays true until a tab first gets this far; a rejected index or a tab that is off leaves it
    // untouched.
    m_bFirstCategory = false;
}

// Records the category without switching a tab, saving the index or touching the grid;
// OnChange_Category does those.
void NSceneItemRootGui::SetSelectCategory(CategoryItem category) {
    if ((category == CategoryItem::Charm && NUserInstance::IsLockContent(NPolicyLockContent::Charm, false)) ||
        (category == CategoryItem::Potential &&
         NUserInstance::IsLockContent(NPolicyLockContent::Potential, false))) {
        return;
    }
    m_SelectCategory = category;
}

NSceneItemRootGui::CategoryItem NSceneItemRootGui::GetCategoryItem(const NItemInstance* inst) {
    return GetCategoryItem(inst ? inst->ItemData().get() : nullptr);
}

NSceneItemRootGui::CategoryItem NSceneItemRootGui::GetCategoryItem(const NItemData* data) {
    // With no data to classify, the answer is the tab last saved in the configuration. An item
    // without data arrives here as null too.
    if (!data) {
        return static_cast<CategoryItem>(NConfigManager::ItemCategory());
    }
    // The group is tested before the type, since charms can have worn types: a Ring of group Charm
    // belongs to Charm, where the switch alone would say Accessory.
    if (data->m_ItemGroup == NItemGroup::Charm) {
        return CategoryItem::Charm;
    }
    switch (data->m_ItemType) {
        case NItemType::Weapon:
        case NItemType::Armor:
        case NItemType::Gloves:
        case NItemType::Shose:
            return CategoryItem::Gear;
        case NItemType::Ring:
        case NItemType::Necklace:
            return CategoryItem::Accessory;
        case NItemType::DevilCrystal:
            return CategoryItem::DevilCristal;
        case NItemType::Potential:
            return CategoryItem::Potential;
        default:
            return CategoryItem::Etc;
    }
}

eng::SceneObject* NSceneItemRootGui::GetCategoryTab(int category) const {
    if (category < 0 || static_cast<std::size_t>(category) >= m_tgCategory.size()) {
        return nullptr;
    }
    eng::GuiToggle* toggle = m_tgCategory[static_cast<std::size_t>(category)].Get();
    return toggle ? &toggle->Owner() : nullptr;
}

void NSceneItemRootGui::UpdateNewMark() {
    const NItemInven& store = NItemInven::Instance();
    if (m_newItemCategory.empty() || !store.IsNewItemInItemInven()) {
        return;
    }
    for (const auto& item : store.Items()) {
        if (!item || !item->newItem()) {
            continue;
        }
        for (int category = 0; category < kCategoryCount; ++category) {
            // The mark list may be shorter than the categories; those past its end go unmarked.
            if (static_cast<std::size_t>(category) >= m_newItemCategory.size()) {
                break;
            }
            eng::SceneObject* mark = m_newItemCategory[static_cast<std::size_t>(category)].Get();
            if (mark && LightsMark(static_cast<CategoryItem>(category), *item)) {
                mark->SetActive(true);
            }
        }
    }
}

void NSceneItemRootGui::RefreshHeroInven() {
    for (const eng::Ref<NItemInvenGui>& ref : m_HeroEquipInvenGuis) {
        if (NItemInvenGui* panel = ref.Get()) {
            panel->ReflashHeroInfo();
            panel->ReflashItemInven();
        }
    }
}

void NSceneItemRootGui::OnClick_ChangeToLobby() {
    if (NItemManager* manager = NItemManager::sm_Instance.Get()) {
        manager->ChangeToLobby();
    }
}

void NSceneItemRootGui::OnClick_ChangeToItemCombine() {
    if (NItemManager* manager = NItemManager::sm_Instance.Get()) {
        manager->ChangeToItemCombine();
    }
}

void NSceneItemRootGui::OnClick_OpenItemSellDlg() {
    NItemManager* manager = NItemManager::sm_Instance.Get();
    if (!manager || !m_ItemSellPrefab || NItemSellInfoGui::sm_Instance) {
        return;
    }
    // The grid's selection is unlocked only after the push succeeds, so a failed open leaves it as
    // it was.
    if (manager->PushDialog(m_ItemSellPrefab)) {
        if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
            grid->ItemSelectUnLockAll();
        }
    }
}

void NSceneItemRootGui::OnClick_OpenDecompositionDlg() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // Pushed by path through the base manager, so neither a prefab member nor NItemManager is
    // needed.
    if (manager && manager->PushDialog(NConstants::NItemDecompositionGui_Path,
                                       GameLoad::CachingType::Mortality_LoadStep)) {
        if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
            grid->ItemSelectUnLockAll();
        }
    }
}

void NSceneItemRootGui::OnClick_OpenItemEquipDlg() {
    // A second tap while the dialog is open opens no second copy.
    NItemManager* manager = NItemManager::sm_Instance.Get();
    if (manager && m_ItemEquipPrefab && !NItemEquipGui::sm_Instance) {
        manager->PushDialog(m_ItemEquipPrefab);
    }
}

void NSceneItemRootGui::OnClick_OpenItemDevilcristalDlg() {
    NItemManager* manager = NItemManager::sm_Instance.Get();
    if (manager && m_ItemDevilcristalPrefab && !NItemDevilCristal::sm_Instance) {
        manager->PushDialog(m_ItemDevilcristalPrefab);
    }
}

void NSceneItemRootGui::OnClick_OpenHelp() {
    NWebPage::OpenHelpPage(kHelpPage);
}

void NSceneItemRootGui::OpenSellRewardGui(std::int64_t oldGold, std::int64_t newGold) {
    // The item list is empty because this call reports gold alone.
    NSellRewardGui::ShowSale(oldGold, newGold, std::vector<std::shared_ptr<NItemInstance>>{});
}
