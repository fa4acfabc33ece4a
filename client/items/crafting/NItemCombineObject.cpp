/*
 * Draws one node of a recipe tree and handles its clicks. A recipe draw fills the slot, checks
 * whether the recipe can be made and hands the materials to the child list, whose nodes may draw
 * sub-recipes in turn. A material draw either goes through that recipe draw or shows a plain item,
 * then writes the count. A path shared by all nodes ends recipes that loop or nest too deeply. The
 * click handlers work on the recipe and item row that the last draw left in the node.
 */
#include "client/items/crafting/NItemCombineObject.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/books/NCollectDlg.h"
#include "client/items/crafting/NItemCombineInfoDlg.h"
#include "client/items/crafting/NItemCombineListGui.h"
#include "client/items/crafting/NItemCombineUseMaterialGui.h"
#include "client/items/crafting/NItemMakeManager.h"
#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Downloaded recipes may loop or nest without end: a node draws no deeper than this, nor a recipe that is
// already drawn above it.
constexpr std::size_t kMaxDrawDepth = 16;
// The indices of the recipes being drawn right now, outermost first. All nodes share it, so
// drawing must stay on one thread, and each push needs its pop. If recipe 10 needs 20 and 20 needs
// 10, the path holds 10 and 20 when 10 comes up again, and that inner node gets no materials.
std::vector<int> sm_DrawPath;

}  // namespace

// The first non-empty map wins: an empty one is ignored, and once the node holds entries later
// calls change nothing.
void NItemCombineObject::SetMatList(const std::map<std::uint64_t, int>& items) {
    if (!items.empty() && m_MatItmeList.empty()) {
        m_MatItmeList = items;
    }
}

void NItemCombineObject::Update() {
    if (eng::SceneObject* frame = m_objSelect.Get()) {
        const auto& selected = NItemInven::Instance().m_SelectCombineData;
        // Comparing the recipe alone is not enough. A plain material node can hold the recipe that
        // owns it, so its row must also be the recipe's result row, or the materials would be
        // framed along with the result. Both are pointer comparisons, so equal content in another
        // object does not match.
        frame->SetActive(selected && m_CombineData == selected && m_ItemData == selected->m_ItemData);
    }
}

// Drawing the same recipe again is skipped unless refresh is set, so a caller must pass refresh
// after the inventory changed, or the makeable mark stays as it was. A null recipe clears the
// stored one and draws nothing.
void NItemCombineObject::UpdateGui(std::shared_ptr<const NItemCombineData> combine, bool refresh) {
    if (!refresh && combine && combine == m_CombineData) {
        return;
    }
    m_CombineData = std::move(combine);
    if (!m_CombineData) {
        return;
    }
    UpdateGui(m_CombineData->m_ItemData);
    const NItemInven& items = NItemInven::Instance();
    // The check works on a copy of the inventory taken for this draw. The reserved map and the
    // gold sum live only for this call; the node keeps just the yes or no.
    const NItemCombineData::Inventory owned(items.Items().begin(), items.Items().end());
    std::map<std::uint64_t, int> reserved;
    int gold = 0;
    m_bPossible = m_CombineData->CombineCheck_I_G(&owned, &reserved, gold, false);
    if (eng::SceneObject* icon = m_PossibleIcon.Get()) {
        icon->SetActive(m_bPossible);
    }
    NItemCombineListGui* children = m_ChildListGui.Get();
    if (!children) {
        return;
    }
    const int index = m_CombineData->m_ItemCombineIndex;
    // With a limit of 16, the sixteenth nested recipe still lists its materials. The seventeenth
    // finds 16 entries on the path and shows only its own slot and mark.
    if (sm_DrawPath.size() >= kMaxDrawDepth ||
        std::find(sm_DrawPath.begin(), sm_DrawPath.end(), index) != sm_DrawPath.end()) {
        eng::Log::Error("ItemCombine: recipe " + std::to_string(index) +
                        (sm_DrawPath.size() >= kMaxDrawDepth ? " lies too deep" : " leads back to itself") +
                        "; its materials are not drawn");
        children->UpdateGui(static_cast<const NItemCombineListGui::Materials*>(nullptr), NItemType::None,
                            refresh);
        return;
    }
    // The index is on the path only while the children are drawn. Nested nodes therefore see it,
    // while a sibling that uses the same sub-recipe later still draws in full.
    sm_DrawPath.push_back(index);
    const NItemType type =
        m_CombineData->m_ItemData ? m_CombineData->m_ItemData->m_ItemType : NItemType::None;
    children->UpdateGui(&m_CombineData->m_ItemCombineMaterialList, type, refresh);
    sm_DrawPath.pop_back();
}

void NItemCombineObject::UpdateGui(std::shared_ptr<const MaterialData> matData, bool refresh) {
    m_matData = std::move(matData);
    if (!m_matData) {
        return;
    }
    // An index above 0 names a sub-recipe. The button is enabled only if that recipe is found and
    // active; if it is not found, the node falls back to the material's own item.
    if (m_matData->m_MaterialCombineIndex > 0) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        std::shared_ptr<const NItemCombineData> sub =
            data ? data->FindItemCombineDataMap(m_matData->m_MaterialCombineIndex) : nullptr;
        if (eng::GuiButton* button = m_CombineRefreshButton.Get()) {
            button->SetIsEnabled(sub && sub->m_Activity);
        }
        if (sub) {
            UpdateGui(sub, refresh);
        } else if (m_matData->m_MaterialItemData) {
            UpdateGui(m_matData->m_MaterialItemData);
        }
    } else if (m_matData->m_MaterialItemData) {
        if (eng::GuiButton* button = m_CombineRefreshButton.Get()) {
            button->SetIsEnabled(false);
        }
        UpdateGui(m_matData->m_MaterialItemData);
    }
    // The count comes last and reads the material row, not the sub-recipe drawn above, so it shows
    // what the parent recipe needs.
    UpdateGui();
    // A node that still has no recipe takes the one owning the material, which gives the show
    // handlers something to open.
    if (!m_CombineData && m_matData->m_OwnerData) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        m_CombineData =
            data ? data->FindItemCombineDataMap(m_matData->m_OwnerData->m_ItemCombineIndex) : nullptr;
    }
}

void NItemCombineObject::UpdateGui(std::shared_ptr<const NItemData> item) {
    m_ItemData = std::move(item);
    if (NUpdateItemInfo* slot = m_ItemInfo.Get()) {
        slot->SetItem_Data(m_ItemData);
    }
    // Only the two lottery box types write their description here; for other items the label is
    // left alone.
    if (eng::GuiLabel* desc = m_ItemDesc.Get(); desc && m_ItemData &&
                                                (m_ItemData->m_ItemType == NItemType::HBoxLottery ||
                                                 m_ItemData->m_ItemType == NItemType::DBoxLottery)) {
        desc->SetText(NUtil::Localize(m_ItemData->m_ItemDesc));
    }
}

// Choosing 7 where 5 are needed with 12 held gives "5/5" followed by the localized held text for
// 12. With none chosen and none held the result is "0/5" alone.
std::string NItemCombineObject::MaterialCountText(int chosen, int needed, int total) {
    chosen = std::min(chosen, needed);
    if (total >= 1) {
        return eng::TextFormat::Format(
            "{0}/{1}{2}", chosen, needed,
            eng::TextFormat::Format(NUtil::Localize("Label_Enhance_KeepItem"), total));
    }
    return eng::TextFormat::Format("{0}/{1}", chosen, needed);
}

void NItemCombineObject::UpdateGui() {
    // Counted before the checks, so a call that finds no label or no material row counts too.
    ++m_RedrawCount;
    eng::GuiLabel* label = m_ItemNameNeedCount.Get();
    if (!label || !m_matData || !m_matData->m_MaterialItemData) {
        return;
    }
    int chosen = 0;
    int total = 0;
    NItemInven::Instance().CombineMaterialCount(m_matData->m_MaterialItemData->m_ItemIndex, chosen, total);
    label->SetText(MaterialCountText(chosen, m_matData->m_MaterialItemCount, total));
}

void NItemCombineObject::UpdateDecompositionButton(NItemType type) {
    const bool box = type == NItemType::HBoxLottery || type == NItemType::DBoxLottery;
    if (eng::SceneObject* collect = m_CollectButton.Get()) {
        collect->SetActive(!box);
    }
    if (eng::SceneObject* decomposition = m_DecomPositionButton.Get()) {
        decomposition->SetActive(box);
    }
}

// For a plain material the recipe passed on may be the one that owns it, as set by the material
// draw.
void NItemCombineObject::OnClick_Show() {
    if (NSceneItemMakeRootGuiV3* make = NSceneItemMakeRootGuiV3::sm_Instance.Get()) {
        make->SetCombineData(m_CombineData, true);
    }
}

void NItemCombineObject::OnClick_ShowMat() {
    if (NSceneItemMakeRootGuiV3* make = NSceneItemMakeRootGuiV3::sm_Instance.Get()) {
        make->SetCombineData(m_CombineData, false);
    }
}

void NItemCombineObject::Onclick_UseMaterialCheck() {
    const auto notice = [](const char* content) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Item_Combine_Name"), NUtil::Localize(content),
                                      nullptr, "");
    };
    const NUpdateItemInfo* slot = m_ItemInfo.Get();
    const std::shared_ptr<const NItemData> row = slot ? slot->Item_Data() : nullptr;
    if (!row) {
        notice("Message_Item_Combine_NogetItem");
        return;
    }
    // The type is tested before ownership, so a stone gets its own message even when the player
    // holds none.
    if (row->m_ItemType == NItemType::Material) {
        notice("Message_Item_Combine_Stone");
        return;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!NItemInven::Instance().FindItemInstByIndex(row->m_ItemIndex) || !manager) {
        notice("Message_Item_Combine_NogetItem");
        return;
    }
    eng::SceneObject* opened =
        manager->PushDialog(NItemCombineUseMaterialGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    if (NItemCombineUseMaterialGui* picker =
            opened ? opened->GetComponent<NItemCombineUseMaterialGui>() : nullptr) {
        // The picker receives this node along with the row, so it has to deal with the node being
        // redrawn or reused while it is open.
        picker->UpdateGui(this, row);
    }
}

namespace {

void CloseMakeInfo() {
    if (NItemCombineInfoDlg* info = NItemCombineInfoDlg::sm_Instance.Get()) {
        info->OnClick_Close();
    }
}

}  // namespace

void NItemCombineObject::OnClick_ShowItemInfo() {
    NUpdateItemInfo* slot = m_ItemInfo.Get();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (slot && manager) {
        // An item panel that is already open is closed before the next one is pushed, so the two
        // do not stack.
        if (NPanelItemInfoBaseGui* open = NPanelItemInfoBaseGui::sm_Instance.Get()) {
            open->OnClick_Close();
        }
        eng::SceneObject* pushed =
            manager->PushDialog(NPanelItemInfoDlgGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
        if (NPanelItemInfoDlgGui* dialog = pushed ? pushed->GetComponent<NPanelItemInfoDlgGui>() : nullptr) {
            StartTask(dialog->UpdateItemDataCo(slot->Item_Data()));
        }
    }
    // Runs even when the slot or the manager is missing and no item dialog was opened.
    CloseMakeInfo();
}

void NItemCombineObject::OnClick_TryCollect() {
    std::string message;
    // On refusal the message filled in by the call is shown and the make information dialog stays
    // open; it closes only on success.
    if (!NCollectDlg::OpenColletDlg(m_ItemData.get(), message)) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Collection_Item"), message, nullptr, "");
        return;
    }
    CloseMakeInfo();
}

// The answer comes back by operation name, so the string must match the registered GoDecompostion
// letter for letter, spelling included.
void NItemCombineObject::OnClick_Decomposition() {
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Message_Item_Decomposition_MoveHelp"), this,
                                  "GoDecompostion", nullptr, "");
}

void NItemCombineObject::GoDecompostion() {
    // The item scene's devil crystal tab decomposes devil stones; every other item on the gear tab.
    const bool devilStone = m_ItemData && m_ItemData->m_ItemType == NItemType::MaterialDevilStone;
    // The tab is stored before the scene change. A node without an item row counts as gear and
    // stores 0; without a make manager the choice is kept but no scene change follows.
    NConfigManager::SetItemCategory(devilStone ? 4 : 0);
    if (NItemMakeManager* make = NItemMakeManager::sm_Instance.Get()) {
        make->ChangeToItem();
    }
}
