/*
 * Fills one slot and one name label with an item, at the end of a frame. Awake takes the item from
 * the head of the session's selection list when there is one, Result starts the coroutine, and
 * ResultCo writes the widgets.
 */
#include "client/items/crafting/NItemCombineResultDlg.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/items/crafting/NItemEnhancePresentManager.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <utility>

void NItemCombineResultDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemCombineResultDlg>(this);
    if (NSession* session = NSession::Existing(); session && !session->m_SelectItemInstList.empty()) {
        Result(session->m_SelectItemInstList.front());
    }
}

void NItemCombineResultDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Only the registered dialog clears the reference; if a newer one has already put itself there
    // in Awake, the older one's end leaves it alone.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NItemCombineResultDlg::OnClick_Close() {
    NGuiBase::OnClick_Close();
    // Shown at the end of the enhance presentation, the result's close also leaves that stage.
    if (NItemEnhancePresentManager* present = NItemEnhancePresentManager::sm_Instance.Get()) {
        present->ChangePreStage();
    }
}

void NItemCombineResultDlg::Result(std::shared_ptr<NItemInstance> result_item) {
    // The pointer is moved into the coroutine's own parameter, so the item stays alive through the
    // wait even if the session's list changes.
    StartTask(ResultCo(std::move(result_item)), "ResultCo");
}

eng::Task NItemCombineResultDlg::ResultCo(std::shared_ptr<NItemInstance> result_item) {
    co_await eng::EndOfFrame{};
    if (!result_item) {
        co_return;
    }
    if (NUpdateItemInfo* slot = m_ItemInfo.Get()) {
        slot->SetItem_Inst(result_item);
    }
    if (eng::GuiLabel* name = m_lbItemName.Get()) {
        name->SetText(result_item->GetItemName());
    }
}
