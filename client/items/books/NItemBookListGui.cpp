/*
 * Lists the items of one category and shows the touched one in a detail slot. UpdateGui reads the
 * direction toggle and grade drop-down, gathers rows with Rows, orders them with Compare and
 * rebuilds the grid's slots. UpdateItemSelect then copies a slot's row into the detail slot, and
 * both buttons work from that slot, not from the grid. Locked grades are left out of the drop-down
 * and the rows alike, through the same check.
 */
#include "client/items/books/NItemBookListGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/books/NCollectDlg.h"
#include "client/items/crafting/NItemCombineInfoDlg.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr std::uint8_t kLegend = 5;
// Also the highest grade that GradeLabel gives a text for.
constexpr std::uint8_t kMyth = 6;

// Only these two grades can be locked; for any other the answer is false without a look at the
// lock settings.
bool GradeLocked(std::uint8_t grade) {
    return (grade == kLegend && NUserInstance::IsLockContent(NPolicyLockContent::ItemLegend, false)) ||
           (grade == kMyth && NUserInstance::IsLockContent(NPolicyLockContent::ItemMyth, false));
}

// Puts the larger value first: Order(5, 3) is -1 and Order(3, 5) is 1. Comparing instead of
// subtracting avoids overflow.
int Order(long long a, long long b) {
    return a == b ? 0 : (a > b ? -1 : 1);
}

void Notify(const std::string& text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, nullptr, "");
}

}  // namespace

std::string NItemBookListGui::GradeLabel(std::uint8_t grade) {
    if (grade == 0) {
        return NUtil::Localize("Item_Type_All");
    }
    if (grade <= kMyth) {
        return NUtil::Localize("Label_Item_Grade_" + std::to_string(grade));
    }
    return {};
}

// Each rule is asked only when those before it tie. Grade 5 against grade 4 gives -1, so the 5
// comes first, or 1 when low is set. A full tie gives 0 in either direction.
int NItemBookListGui::Compare(const NItemData& a, const NItemData& b, bool low) {
    int order = Order(a.m_ItemGrade, b.m_ItemGrade);
    if (order == 0) {
        // Only belonging to a set counts here; two items of different sets tie and go on to the
        // type.
        order = Order(a.m_SetId > 0 ? 1 : 0, b.m_SetId > 0 ? 1 : 0);
    }
    if (order == 0) {
        order = Order(static_cast<long long>(a.m_ItemType), static_cast<long long>(b.m_ItemType));
    }
    if (order == 0) {
        order = Order(static_cast<long long>(a.m_JobType), static_cast<long long>(b.m_JobType));
    }
    if (order == 0) {
        // Negated because the smaller index leads: 10 against 20 gives 1 from Order and -1 here.
        order = -Order(a.m_SortIndex, b.m_SortIndex);
    }
    return low ? -order : order;
}

std::vector<std::shared_ptr<const NItemData>> NItemBookListGui::Rows(NItemType type, std::uint8_t grade) {
    std::vector<std::shared_ptr<const NItemData>> rows;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return rows;
    }
    // The first row of a material key in table order stands for the key; only rows that pass the
    // filters claim it.
    std::unordered_set<int> keys;
    for (const auto& [index, row] : data->DATA_ITEM_MAP()) {
        // The insert must stay last in this chain, as it changes the set and runs only when every
        // test before it has passed. Say a key has a grade 3 row followed by a grade 4 row: filter
        // 4 lists the second, while filter 0 lists just the first.
        if (!row || !row->m_bShow || row->BookItemType() != type || (grade != 0 && row->m_ItemGrade != grade) ||
            GradeLocked(row->m_ItemGrade) || !keys.insert(row->m_MaterialKey).second) {
            continue;
        }
        rows.push_back(row);
    }
    return rows;
}

void NItemBookListGui::Start() {
    NGuiBase::Start();
    sm_Instance = eng::Ref<NItemBookListGui>(this);
    // A null row empties the detail slot, so nothing counts as chosen until an item is touched.
    if (NUpdateItemInfo* detail = m_SelectUpdateItemInfo.Get()) {
        detail->SetItem_Data(nullptr);
    }
    InitPoupList();
}

void NItemBookListGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NItemBookListGui::InitPoupList() {
    eng::GuiPopupList* popup = m_PopupSort.Get();
    if (!popup) {
        return;
    }
    const std::string all = NUtil::Localize("Item_Type_All");
    for (std::uint8_t grade : GradeFilter) {
        std::string label = GradeLabel(grade);
        // Leaving a locked grade out here means its label cannot be picked, and Rows drops its
        // items even under "all".
        if (label.empty() || GradeLocked(grade)) {
            continue;
        }
        popup->AddItem(std::move(label));
        // Set again after each entry so that the drop-down ends on "all". Grade 0 stands first in
        // GradeFilter, so that entry is already in the list.
        popup->SetValue(all);
    }
}

void NItemBookListGui::UpdateItemDataSort() {
    UpdateGui();
}

void NItemBookListGui::UpdateGui() {
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid || !m_ItemPrefab) {
        return;
    }
    if (const eng::GuiToggle* toggle = m_ToggleHighLow.Get()) {
        // The direction is static, so it carries over to the next list opened; without a toggle
        // the last value holds.
        m_IsLow = toggle->Value();
    }
    // The drop-down yields only its text, so the grade is found by building each label again and
    // comparing. Two grades with equal labels would both resolve to the earlier one, and a text
    // that matches none keeps the previous filter.
    if (const eng::GuiPopupList* popup = m_PopupSort.Get(); popup && !popup->Value().empty()) {
        for (std::uint8_t grade : GradeFilter) {
            if (GradeLabel(grade) == popup->Value()) {
                m_SelectFilter = grade;
                break;
            }
        }
    }
    // Old slots go before the empty check below, so a filter without items leaves an empty grid
    // and not the previous one.
    NUtil::DestroyChildren(&grid->Owner());
    m_List = Rows(m_Type, m_SelectFilter);
    if (m_List.empty()) {
        return;
    }
    const bool low = m_IsLow;
    // The stable sort keeps fully tied rows in table order, whichever direction is chosen.
    std::stable_sort(m_List.begin(), m_List.end(),
                     [low](const auto& a, const auto& b) { return Compare(*a, *b, low) < 0; });
    for (const auto& row : m_List) {
        eng::SceneObject* slot = NGuiBase::AddChild(&grid->Owner(), *m_ItemPrefab, false);
        if (!slot) {
            continue;
        }
        slot->SetActive(true);
        if (NUpdateItemInfo* info = slot->GetComponent<NUpdateItemInfo>()) {
            info->SetItem_Data(row);
        }
    }
    grid->Reposition();
    if (eng::GuiScrollView* view = m_ScrollView.Get()) {
        view->ResetPosition();
    }
}

// Moves the selection to the given slot's item. A slot without an item clears the detail slot,
// brings up the no-data object and leaves every mark off.
void NItemBookListGui::UpdateItemSelect(NUpdateItemInfo* selectItemInfo) {
    if (!selectItemInfo) {
        return;
    }
    const std::shared_ptr<const NItemData> row = selectItemInfo->Item_Data();
    if (NUpdateItemInfo* detail = m_SelectUpdateItemInfo.Get()) {
        detail->SetItem_Data(row);
        if (eng::SceneObject* none = m_NoneData.Get()) {
            none->SetActive(!row);
        }
    }
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid) {
        return;
    }
    eng::SceneObject& slots = grid->Owner();
    // All marks are cleared before one is set, so at most one slot stays selected.
    for (int i = 0; i < slots.ChildCount(); ++i) {
        if (NUpdateItemInfo* slot = slots.GetChild(i)->GetComponent<NUpdateItemInfo>(); slot && slot->Item_Data()) {
            slot->SetSelected(false);
        }
    }
    if (!row) {
        return;
    }
    for (int i = 0; i < slots.ChildCount(); ++i) {
        NUpdateItemInfo* slot = slots.GetChild(i)->GetComponent<NUpdateItemInfo>();
        // Matched by item index, so the caller may pass an info object that is not itself in the
        // grid.
        if (slot && slot->Item_Data() && slot->Item_Data()->m_ItemIndex == row->m_ItemIndex) {
            slot->SetSelected(true);
            break;
        }
    }
}

void NItemBookListGui::OnClick_ItemGetInfo() {
    const NUpdateItemInfo* detail = m_SelectUpdateItemInfo.Get();
    if (!detail) {
        return;
    }
    std::string message;
    // The dialog writes the reason into message when it returns false, and that text is shown as
    // it comes.
    if (!NCollectDlg::OpenColletDlg(detail->Item_Data().get(), message)) {
        Notify(message);
    }
}

void NItemBookListGui::OnClick_ItemMakeInfo() {
    const NUpdateItemInfo* detail = m_SelectUpdateItemInfo.Get();
    const std::shared_ptr<const NItemData> row = detail ? detail->Item_Data() : nullptr;
    if (!row) {
        Notify(NUtil::Localize("Message_Item_NoneItemErr"));
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NItemCombineData> recipe =
        data ? data->GetItemCombineDataByCombinedItemData(row->m_ItemIndex) : nullptr;
    // A recipe that exists but is not active gets the same notice as none at all.
    if (!recipe || !recipe->m_Activity) {
        Notify(NUtil::Localize("Message_ItemBook_NoInfo_ItemMake"));
        return;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(NItemCombineInfoDlg::kPath, GameLoad::CachingType::Mortality_LoadStep)
                : nullptr;
    NItemCombineInfoDlg* dialog = object ? object->GetComponent<NItemCombineInfoDlg>() : nullptr;
    if (!dialog) {
        return;
    }
    // Done only once the dialog exists, so a failed opening leaves the inventory's chosen recipe
    // alone. Recipe and item are both in place before UpdateGui fills the dialog.
    NItemInven::Instance().SelectCombineData(recipe);
    dialog->ItemData = row;
    dialog->UpdateGui(recipe->m_ItemCombineMaterialList, row->m_ItemType, true);
}
