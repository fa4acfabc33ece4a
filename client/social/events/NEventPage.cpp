#include "client/social/events/NEventPage.h"

#include "client/model/social/NEventInven.h"
#include "client/social/events/NEventDlg.h"

void NEventPage::Update() {
    UpdateTime(m_EventInfo);
}

void NEventPage::UpdateTime(const NetEventInfo* eventInfo) {
    if (eventInfo && !NEventInven::IsEnable(eventInfo, false)) {
        if (NEventDlg* dlg = NEventDlg::sm_Instance.Get()) {
            dlg->ActiveTab(eventInfo, false);
        }
    }
}
