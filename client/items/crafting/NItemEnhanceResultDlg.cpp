/*
 * Shows an item's enhance level and buff values before and after an enhance. InitItemEnhanceResult
 * fills the slot and the level labels, then passes each buff to AddOption, which makes one line in
 * the table. Lines come from GetUnActiveChild, given the spare container and the line template,
 * and UnActiveChildAll is called on the table before a new set is added. Closing the dialog also
 * leaves the enhance stage when the item has reached the highest level.
 */
#include "client/items/crafting/NItemEnhanceResultDlg.h"

#include "client/battle/ability/NBuffCompare.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NBuffData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/growth/NEnhanceCompareBuffObjGui.h"
#include "client/items/crafting/NItemEnhanceManager.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

#include <string>
#include <utility>

namespace item_enhance_result {

constexpr const char* kOptionRowPath = "bundle/gui/itemenhance/NEnhanceCompareBuffObj.prefab";
// Sets both the line's width and the table's shift to the left, 400 giving -200, so the two stay
// in step. The label positions inside a line are fixed numbers and do not follow a change here.
constexpr int kOptionRowWidth = 400;

}  // namespace item_enhance_result

void NItemEnhanceResultDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Cleared on destruction and not in the close handler, so the scene presentation ends however
    // the dialog goes away.
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->SetIsScenePresentation(false);
    }
}

void NItemEnhanceResultDlg::OnNotify_Close() {
    NItemEnhanceManager* manager = NItemEnhanceManager::sm_Instance.Get();
    // Below the highest level the player stays on the enhance screen. The item test covers a
    // dialog closed before it was given one.
    if (manager && m_ItemInst &&
        m_ItemInst->GetItemEnhance() >= NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_LEVEL) {
        manager->ChangePreStage();
    }
    NGuiBase::OnNotify_Close();
}

// Both levels come from the caller and are not read from the item, which has a single current
// level and cannot supply the earlier one.
void NItemEnhanceResultDlg::InitItemEnhanceResult(std::shared_ptr<NItemInstance> itemInst, int baseEnhance,
                                                  int toEnhance) {
    m_ItemInst = std::move(itemInst);
    if (NUpdateItemInfo* slot = m_ItemInfo.Get()) {
        slot->SetItem_Inst(m_ItemInst);
    }
    if (eng::GuiLabel* label = m_BaseEnhance.Get()) {
        label->SetText(std::to_string(baseEnhance));
    }
    if (eng::GuiLabel* label = m_ToEnhance.Get()) {
        label->SetText(std::to_string(toEnhance));
    }
    if (eng::GuiLabel* plus = m_PlusEnhance.Get()) {
        // From level 3 to 5 this shows "(+2)". With no gain the text is still written, but the
        // label's object is hidden.
        plus->SetText(eng::TextFormat::Format("(+{0})", toEnhance - baseEnhance));
        plus->Owner().SetActive(toEnhance - baseEnhance > 0);
    }
    eng::GuiTable* table = m_Table.Get();
    // The slot and level labels are already filled here, so a dialog without its table, spare
    // container or line template still shows the headline.
    if (!table || !m_UnActiveContainer.Get() || !m_Prefab) {
        return;
    }
    // Done before the data row is tested, so the lines of an earlier result are handled even when
    // the new item has no row.
    UnActiveChildAll(m_UnActiveContainer.Get(), &table->Owner());
    const NItemData* row = m_ItemInst ? m_ItemInst->ItemData().get() : nullptr;
    if (!row) {
        return;
    }
    // One amplify value serves both sides of every comparison.
    const int amp = m_ItemInst->GetItemAmplify();
    // These buffs belong to the item's data row, so they are shared by each item of that kind; the
    // ones further down come from this instance's own information.
    if (const auto buffs = row->m_BuffList()) {
        for (const std::shared_ptr<const NBuffData>& buff : *buffs) {
            AddOption(buff.get(), baseEnhance, toEnhance, amp);
        }
    }
    // The instance's lines carry only a buff index, so each is looked up in the data manager. An
    // index that is not found, or a missing manager, adds no line.
    if (const auto& lines = m_ItemInst->BaseInfo().buffs; lines) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        for (const NetItemBuffInfo& line : *lines) {
            if (const NRowRef<NBuffData> buff =
                    data ? data->FindBuffData(static_cast<int>(line.buffIdx)) : NRowRef<NBuffData>()) {
                AddOption(buff.get(), baseEnhance, toEnhance, amp);
            }
        }
    }
    // Laid out once after both sources have added their lines, and before the scroll view goes
    // back to its start.
    table->Reposition();
    if (eng::GuiScrollView* scroll = m_Scroll.Get()) {
        scroll->ResetPosition();
    }
}

// Adds one line for a buff. A null buff, or a type that NBuffCompare does not compare, returns
// before a line is taken, so it leaves no gap and uses up no number.
void NItemEnhanceResultDlg::AddOption(const NBuffData* buff_data, int baseEnhance, int toEnhance, int amp) {
    eng::GuiTable* table = m_Table.Get();
    if (!table || !m_UnActiveContainer.Get() || !m_Prefab || !buff_data ||
        !NBuffCompare::IsCompareBuff(buff_data->GetBuffType())) {
        return;
    }
    eng::SceneObject* row = GetUnActiveChild(m_UnActiveContainer.Get(), m_Prefab);
    if (!row) {
        return;
    }
    row->SetActive(true);
    row->SetParent(&table->Owner(), false);
    // Lines are named 0Option, 1Option and so on. The counter is not set back between results
    // here, so a later result continues the numbers.
    row->SetName(eng::TextFormat::Format("{0}Option", m_optionnum++));
    table->SetRepositionNow(true);
    NEnhanceCompareBuffObjGui* compare = row->GetComponent<NEnhanceCompareBuffObjGui>();
    if (!compare) {
        return;
    }
    // Both sides use the same buff, factor and amplify value and differ only in the enhance level,
    // so the change shown comes from the enhance alone.
    NBuffCompare origin;
    origin.buff = buff_data->GetBuffType();
    origin.SetAdd(buff_data, 1.0f, baseEnhance, amp, 0);
    NBuffCompare next;
    next.buff = buff_data->GetBuffType();
    next.SetAdd(buff_data, 1.0f, toEnhance, amp, 0);
    compare->SetOrigin(origin);
    compare->SetNext(next);
}

void NItemEnhanceResultDlg::RegisterTemplate() {
    // Registered before the dialog, whose builder looks this template up by the same path.
    NObjectTemplate::Register(item_enhance_result::kOptionRowPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiWidget>()->SetDimensions(item_enhance_result::kOptionRowWidth, 40);
        auto* row = root.AddComponent<NEnhanceCompareBuffObjGui>();
        row->m_lbBefore =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbBefore", -120.0f, 0.0f, 120));
        row->m_lbAfter =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbAfter", 20.0f, 0.0f, 120));
        row->m_lbAdjustment =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbAdjustment", 150.0f, 0.0f, 100));
    });
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NItemEnhanceResultDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 520, 480);
        eng::SceneObject* slotObject = NMessageBoxSlots::AddChild(root, "ItemInfo", 0.0f, 150.0f);
        slotObject->AddComponent<eng::GuiWidget>()->SetDimensions(90, 90);
        auto* slot = slotObject->AddComponent<NUpdateItemInfo>();
        slot->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*slotObject, "TxName", -55.0f));
        dialog->m_ItemInfo = eng::Ref<NUpdateItemInfo>(slot);
        dialog->m_BaseEnhance =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbBaseEnhance", -80.0f, 60.0f, 80));
        dialog->m_ToEnhance =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbToEnhance", 40.0f, 60.0f, 80));
        dialog->m_PlusEnhance =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbPlusEnhance", 130.0f, 60.0f, 80));
        eng::SceneObject* spare = NMessageBoxSlots::AddChild(root, "UnActive", 0.0f, 0.0f);
        // The container is inactive, so the lines kept under it are not drawn.
        spare->SetActive(false);
        dialog->m_UnActiveContainer = eng::Ref<eng::SceneObject>(spare);
        eng::SceneObject* view = NMessageBoxSlots::AddChild(root, "Scroll", 0.0f, 0.0f);
        dialog->m_Scroll = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
        // One option line under another, centred (side by side from the middle, the lines ran off the
        // dialog's right edge). The table lays a line out from its left edge: half a line to the left.
        auto* lines = NMessageBoxSlots::AddChild(*view, "Table", -item_enhance_result::kOptionRowWidth * 0.5f, 0.0f)
                          ->AddComponent<eng::GuiTable>();
        // A single column puts each option on a line of its own.
        lines->SetColumns(1);
        dialog->m_Table = eng::Ref<eng::GuiTable>(lines);
        dialog->m_Prefab = NObjectTemplate::Find(item_enhance_result::kOptionRowPath);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -200.0f, dialog, "OnClick_Close", "Tag_Confirm");
    });
}
