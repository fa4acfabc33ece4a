#include "client/heroes/NPeriodCardUnLockPopup.h"

#include "client/app/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/NItemInstance.h"
#include "client/items/NItemInven.h"
#include "client/model/NCardInstance.h"
#include "client/net/NSession.h"

#include <optional>
#include <utility>
#include <vector>

void NPeriodCardUnLockPopup::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPeriodCardUnLockPopup>(this);
}

void NPeriodCardUnLockPopup::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NPeriodCardUnLockPopup::Load_Gui(std::shared_ptr<NItemInstance> item, std::string guide) {
    m_ItemInst = std::move(item);
    m_Guide = std::move(guide);
    // The item list's answer redraws the popup (NManagerBase::OnProcess_ItemListAll).
    NSession* session = NSession::sm_Session();
    if (session && NItemInven::Instance().ItemCount() == 0) {
        session->StartTask(session->Process_ItemListAll(), "Process_ItemListAll");
    }
    UpdateGui();
    co_return;
}

// The popup's rows are drawn by its template; nothing more is kept.
void NPeriodCardUnLockPopup::UpdateGui() {}

void NPeriodCardUnLockPopup::Try_UseTicket() {
    NSession* session = NSession::sm_Session();
    if (!session || (!m_ItemInst && !m_CardInst)) {
        return;
    }
    const NItemType kind = m_ItemInst ? NItemType::ItemPeriodRemove : NItemType::CardPeriodRemove;
    std::optional<std::vector<NetUseMaterial>> ticket = NItemInven::Instance().GetNetUseMaterials(kind, 1);
    if (!ticket) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Hero_DurationChk_Name"),
                                      NUtil::Localize("Period_MSG_NeedTicket"), nullptr, "");
        return;
    }
    if (m_ItemInst) {
        session->StartTask(session->Process_PeriodItem(m_ItemInst, true, std::move(ticket)),
                           "Process_PeriodItem");
    } else {
        session->StartTask(session->Process_PeriodCard(m_CardInst, true, std::move(*ticket)),
                           "Process_PeriodCard");
    }
}

// ---- The hero form (the hero card's period taps) ----
eng::Task NPeriodCardUnLockPopup::Load_Gui(std::shared_ptr<NCardInstance> card, std::string guide) {
    // The item form with no item: the same ticket read and redraw.
    m_CardInst = std::move(card);
    return Load_Gui(std::shared_ptr<NItemInstance>(), std::move(guide));
}
