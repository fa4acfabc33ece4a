/*
 * Shows in one dialog either the materials of an item or a sorted list of recipes. Both UpdateGui
 * forms hide the grid's nodes, take them again one by one through TakeNode and end in Relayout;
 * without a grid the materials become text rows instead. The list form borrows its scores and its
 * filling from NItemCombineListGui. The selected recipe lives in NItemInven: closing the dialog
 * clears it, unless the make button has first cleared m_bReleseCD.
 */
#include "client/items/crafting/NItemCombineInfoDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/data/NItemData.h"
#include "client/gui/NLabelRows.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/crafting/NItemCombineListGui.h"
#include "client/items/crafting/NItemCombineObject.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NItemCombineInfoDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemCombineInfoDlg>(this);
}

void NItemCombineInfoDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    // The flag is true unless the make button was used, so a plain close drops the selection while
    // a move to the make screen keeps it.
    if (m_bReleseCD) {
        NItemInven::Instance().SelectCombineData(nullptr);
    }
}

// Needs ItemData, which the opener sets; without it the tap does nothing. It chooses the make
// screen's page from the item's type before changing the stage.
void NItemCombineInfoDlg::OnClick_GotoItemMake() {
    if (!ItemData) {
        return;
    }
    NItemInven& items = NItemInven::Instance();
    switch (ItemData->m_ItemType) {
        case NItemType::Weapon:
            items.SetTryCombinePage(NCombineCategory::Weapons);
            break;
        case NItemType::Armor:
        case NItemType::Gloves:
        case NItemType::Shose:
            items.SetTryCombinePage(NCombineCategory::Armors);
            break;
        case NItemType::Ring:
        case NItemType::Necklace:
            items.SetTryCombinePage(NCombineCategory::Accessory);
            break;
        // A type not listed leaves the page as it was last set, and the stage still changes.
        default:
            break;
    }
    // Must come before ChangeStage: the change can destroy this dialog, and OnDestroy reads the
    // flag to decide whether the recipe is dropped.
    m_bReleseCD = false;
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeStage(NSceneStage::SceneStage_ItemBook, NSceneStage::SceneStage_ItemMake);
    }
}

// The name comes from ItemData and not from the arguments, so set ItemData before calling. Without
// it the name is blank and the materials are still drawn.
void NItemCombineInfoDlg::UpdateGui(const Materials& matData, NItemType itemType, bool refresh) {
    m_Materials = matData;
    m_ItemType = itemType;
    if (eng::GuiLabel* name = m_TxName.Get()) {
        name->SetText(ItemData ? ItemData->GetItemNameNS() : std::string());
    }
    // Cleared before the grid is looked for, so rows from an earlier draw do not stay in either
    // case.
    NLabelRows::Clear(m_MaterialList.Get());
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        // The nodes are hidden, not destroyed, and TakeNode hands them out again, so a redraw
        // creates new ones only when it needs more than there are.
        NGuiBase::UnActiveChild(&grid->Owner());
        for (const auto& material : m_Materials) {
            // The test on the material comes before TakeNode, so a null entry does not activate a
            // node that would then stay without content.
            NItemCombineObject* shown = material ? TakeNode() : nullptr;
            if (shown) {
                shown->UpdateGui(std::shared_ptr<const NItemCombineData::NItemCombineMaterialData>(material),
                                 refresh);
                shown->UpdateDecompositionButton(itemType);
            }
        }
        Relayout();
        return;
    }
    // Reached only when there is no grid. Entries without an item row are left out, since the row
    // supplies both the name and the index used for the count.
    for (const auto& material : m_Materials) {
        if (!material || !material->m_MaterialItemData) {
            continue;
        }
        const NItemData& row = *material->m_MaterialItemData;
        // The owned count comes before the needed one: 3 owned of 5 needed reads "3/5" after the
        // name.
        NLabelRows::Add(m_MaterialList.Get(),
                        eng::TextFormat::Format("{0} {1}/{2}", row.GetItemNameNS(),
                                                NItemInven::Instance().GetHaveItemCount(row.m_ItemIndex),
                                                material->m_MaterialItemCount));
    }
}

// The template is required even when a hidden node could be reused; without a grid or template the
// callers get null and draw no node.
NItemCombineObject* NItemCombineInfoDlg::TakeNode() {
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid || !m_Object) {
        return nullptr;
    }
    eng::SceneObject* node = NGuiBase::GetUnActiveChild(&grid->Owner());
    if (node) {
        // Activating the node also takes it out of the hidden ones. If it stayed inactive, the
        // next call would get the same node and overwrite it.
        node->SetActive(true);
    } else {
        node = NGuiBase::AddChild(&grid->Owner(), *m_Object, false);
    }
    return node ? node->GetComponent<NItemCombineObject>() : nullptr;
}

// Both draw modes end here, so each redraw also puts the scroll view back to its start position.
void NItemCombineInfoDlg::Relayout() {
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        grid->Reposition();
    }
    if (eng::GuiScrollView* scroll = m_Scroll.Get()) {
        scroll->ResetPosition();
    }
}

namespace make_info_list {

// A recipe without an item row counts as grade 0.
int Grade(const NItemCombineData& recipe) {
    return recipe.m_ItemData ? recipe.m_ItemData->m_ItemGrade : 0;
}

// Higher grade first: -1, 0 or 1.
int HigherGrade(const NItemCombineData& a, const NItemCombineData& b) {
    return Grade(a) == Grade(b) ? 0 : (Grade(a) > Grade(b) ? -1 : 1);
}

// One kind of box first, boxes among themselves by grade; every other pair ties.
int BoxesFirst(const NItemCombineData& a, const NItemCombineData& b, NItemType box) {
    const bool aBox = a.m_ItemData->m_ItemType == box;
    const bool bBox = b.m_ItemData->m_ItemType == box;
    if (aBox != bBox) {
        return aBox ? -1 : 1;
    }
    return aBox ? HigherGrade(a, b) : 0;
}

int Compare(const NItemCombineData& a, const NItemCombineData& b, MakeItemSort sort) {
    if (!a.m_ItemData || !b.m_ItemData) {
        return 0;
    }
    switch (sort) {
        case MakeItemSort::DevilCristal:
            return BoxesFirst(a, b, NItemType::DBoxLottery);
        case MakeItemSort::HeroItem:
            return BoxesFirst(a, b, NItemType::HBoxLottery);
        default:
            break;
    }
    // A sort key that stands for no buff, such as Grade, scores 0 for both recipes, so the grade
    // decides. With a buff key 30 goes before 20, whatever the grades are.
    const float scoreA = NItemCombineListGui::SortBuffScore(a, sort);
    const float scoreB = NItemCombineListGui::SortBuffScore(b, sort);
    if (scoreA != scoreB) {
        return scoreA > scoreB ? -1 : 1;
    }
    return HigherGrade(a, b);
}

}  // namespace make_info_list

void NItemCombineInfoDlg::SortData(Recipes* datas) {
    if (!datas) {
        return;
    }
    // Read once and captured, so every comparison in the sort uses the same key.
    const MakeItemSort sort = NItemInven::Instance().TryCombineAbility();
    std::stable_sort(datas->begin(), datas->end(), [sort](const auto& a, const auto& b) {
        return a && b && make_info_list::Compare(*a, *b, sort) < 0;
    });
}

void NItemCombineInfoDlg::UpdateGui(const Recipes* datas, bool refresh) {
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        NGuiBase::UnActiveChild(&grid->Owner());
    }
    if (datas) {
        // Sorting works on a copy, so the caller's list keeps its order.
        Recipes sorted = *datas;
        SortData(&sorted);
        // Inactive recipes are listed too: the dialog shows what a set holds.
        NItemCombineListGui::FillRecipes(sorted, false, refresh, [this] { return TakeNode(); });
    }
    if (eng::SceneObject* notice = m_objNotice.Get()) {
        notice->SetActive(!datas || datas->empty());
    }
    Relayout();
}

// Passes this dialog's grid to the list screen's static search, so both screens find nodes by the
// same rule.
NItemCombineObject* NItemCombineInfoDlg::FindItemCombineObject(int combineId) const {
    return NItemCombineListGui::FindItemCombineObject(m_Grid.Get(), combineId);
}

void NItemCombineInfoDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NItemCombineInfoDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 560);
        dialog->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 240.0f));
        dialog->m_MaterialList = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("MaterialList", &root));
        // The materials as nodes that unfold their own recipes, in a list that scrolls.
        eng::GuiScrollView* scroll = nullptr;
        // The call returns the object that takes the list's content and hands back the scroll view
        // through the last argument. The grid has to go under the returned object to scroll.
        eng::SceneObject* lines =
            NMessageBoxSlots::AddScrollList(root, "ScrollView", 0.0f, 20.0f, 660.0f, 380.0f, &scroll);
        dialog->m_Scroll = eng::Ref<eng::GuiScrollView>(scroll);
        auto* grid = eng::SceneObject::Create("Grid", lines)->AddComponent<eng::GuiGrid>();
        // Together with one cell per line this makes a single column with a step of 100, so five
        // materials take 500 in height.
        grid->SetCellHeight(100.0f);
        grid->SetMaxPerLine(1);
        dialog->m_Grid = eng::Ref<eng::GuiGrid>(grid);
        // Looked up when the dialog is built, not when it is registered, so the node template has
        // to be registered by then; without it TakeNode gives no nodes.
        dialog->m_Object = NObjectTemplate::Find(kNodePath);
        NMessageBoxSlots::AddButton(root, "Btn_GotoItemMake", -120.0f, -240.0f, dialog, "OnClick_GotoItemMake",
                                    "Label", "Label_Lobby_ItemMake");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 120.0f, -240.0f, dialog, "OnClick_Close", "Tag_Confirm");
    });
}
