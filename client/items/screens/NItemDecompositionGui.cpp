/*
 * Collects the items to break up and sends them in limited batches. Slots add or remove their item
 * by seq, and the count label follows the selection. The start button only opens the gold or ruby
 * choice; that dialog comes back through StartDecomposition, which runs the batch task on this
 * panel.
 */
#include "client/items/screens/NItemDecompositionGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/screens/NItemDecompositionChoiseGui.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>
#include <string>

void NItemDecompositionGui::Awake() {
    NItemSelectionGui::Awake();
    sm_Instance = eng::Ref<NItemDecompositionGui>(this);
}

void NItemDecompositionGui::OnDestroy() {
    NItemSelectionGui::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// An empty slot is refused without a notice.
bool NItemDecompositionGui::AddDecompositionItemInfo(NUpdateItemInfo* itemInfo, bool bItemGradeSelect) {
    if (!itemInfo || !itemInfo->Item_Inst()) {
        return false;
    }
    const NItemInstance& item = *itemInfo->Item_Inst();
    const char* refusal = nullptr;
    // The time limit is tested first, so an item that fails both tests is reported as a timed one.
    if (item.GetPeriodCheck()) {
        refusal = "Message_Item_Decomposition_TimeItemErr";
    } else if (!item.ItemData() || !item.ItemData()->IsDecompositionItem()) {
        refusal = "Message_Item_Decomposition_MaterialErr";
    }
    if (refusal) {
        // A selection by grade may pass over many unsuitable items, and a notice for each would
        // flood the player.
        if (!bItemGradeSelect) {
            NNotice::OpenNotice(NUtil::Localize(refusal));
        }
        return false;
    }
    Select(item.ItemSeq());
    UpdateCount();
    return true;
}

void NItemDecompositionGui::RemoveDecompositionItemInfo(NUpdateItemInfo* itemInfo) {
    if (!itemInfo || !itemInfo->Item_Inst()) {
        return;
    }
    // The slot's mark is cleared here because the overload below knows only the seq and touches no
    // slot.
    itemInfo->SetSelected(false);
    RemoveDecompositionItemInfo(itemInfo->Item_Inst()->ItemSeq());
}

void NItemDecompositionGui::RemoveDecompositionItemInfo(std::uint64_t seq) {
    Unselect(seq);
    UpdateCount();
}

void NItemDecompositionGui::UpdateCount() {
    if (eng::GuiLabel* label = m_item_count.Get()) {
        label->SetText(std::to_string(m_SelectedItemList.size()));
    }
}

// The selection is passed on for pricing only and stays as it is, so closing the choice dialog
// loses nothing.
void NItemDecompositionGui::OnClick_StartItemDecomposition() {
    if (m_SelectedItemList.empty()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Item_DecompositionNoneItemErr"), nullptr, {});
        return;
    }
    NItemDecompositionChoiseGui::Open(m_SelectedItemList, false);
}

eng::Task NItemDecompositionGui::StartDecompositionCo(bool bRuby) {
    // The limit caps the seqs in one request: if it were 10, a selection of 25 would go out as 10,
    // 10 and 5. The lambda holds bRuby by value because it may run after this call has returned,
    // and each batch is thus paid in the same currency.
    return SendBatchCo(NConstantsCS::Restriction::ItemDecompositionCount,
                       [bRuby](NSession& session, std::vector<std::uint64_t> seqs) {
                           return session.Process_ItemDeCombine(std::move(seqs), bRuby);
                       });
}

// The entry point for the choice dialog, which finds this panel through sm_Instance.
void NItemDecompositionGui::StartDecomposition(bool bRuby) {
    StartTask(StartDecompositionCo(bRuby), "StartDecompositionCo");
}
