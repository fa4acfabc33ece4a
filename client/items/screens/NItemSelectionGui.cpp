/*
 * Keeps a list of picked item seqs in step with the marks on the inventory grid's slots, and sends
 * the front of that list to the server in batches. The list is the authority: grid slots are
 * looked up by seq each time and may be absent, so marks are cleared only where a slot is found.
 */
#include "client/items/screens/NItemSelectionGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/screens/NItemGradeSelectDlg.h"
#include "client/items/screens/NItemManager.h"
#include "client/net/session/NSession.h"

#include <algorithm>
#include <string>

namespace {

NUpdateItemInfo* GridSlot(std::uint64_t seq) {
    NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get();
    return grid ? grid->FindItemInfo(std::to_string(seq)) : nullptr;
}

}  // namespace

void NItemSelectionGui::OnDestroy() {
    NGuiBase::OnDestroy();
    for (std::uint64_t seq : m_SelectedItemList) {
        if (NUpdateItemInfo* slot = GridSlot(seq)) {
            slot->SetSelected(false);
        }
    }
}

bool NItemSelectionGui::IsSelectedItem(std::uint64_t seq) const {
    return std::find(m_SelectedItemList.begin(), m_SelectedItemList.end(), seq) != m_SelectedItemList.end();
}

void NItemSelectionGui::Select(std::uint64_t seq) {
    // A repeated pick is ignored, so each seq is added once and keeps its original place in the
    // sending order.
    if (!IsSelectedItem(seq)) {
        m_SelectedItemList.push_back(seq);
    }
}

void NItemSelectionGui::Unselect(std::uint64_t seq) {
    std::erase(m_SelectedItemList, seq);
    if (NUpdateItemInfo* slot = GridSlot(seq)) {
        slot->SetSelected(false);
    }
}

void NItemSelectionGui::UnSelectedItemListAll() {
    for (std::uint64_t seq : m_SelectedItemList) {
        if (NUpdateItemInfo* slot = GridSlot(seq)) {
            slot->SetSelected(false);
        }
    }
    // Emptied only after the loop, which needs the seqs to find the slots, and before the
    // notification, so overrides see an empty selection.
    m_SelectedItemList.clear();
    OnSelectionChanged();
}

void NItemSelectionGui::OnClick_SelectGrade() {
    UnSelectedItemListAll();
    if (NItemManager* manager = NItemManager::sm_Instance.Get()) {
        NItemGradeSelectDlg::Push(*manager);
    }
}

eng::Task NItemSelectionGui::SendBatchCo(
    std::size_t batch, std::function<eng::Task(NSession&, std::vector<std::uint64_t>)> send) {
    m_Sending = true;
    NPopupMessageBoxScreenCover::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true, false);
    co_await eng::Seconds(1.0f);
    // Counted after the wait, because the selection may change during that second; 7 selected with
    // a batch of 10 gives 7, keeping the iterator range inside the list.
    const std::size_t count = std::min(m_SelectedItemList.size(), batch);
    NSession* session = NSession::sm_Session();
    if (count == 0 || !session) {
        m_Sending = false;
        NPopupMessageBoxScreenCover::ClosePopupMessageBox();
        co_return;
    }
    // The request copies the seqs when its task begins.
    session->StartTask(send(*session, {m_SelectedItemList.begin(),
                                       m_SelectedItemList.begin() + static_cast<std::ptrdiff_t>(count)}));
}
