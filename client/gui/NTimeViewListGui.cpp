/*
 * Start fills the list of views unless it already exists, Update refreshes the views in it, and a
 * click opens or closes a view's tooltip.
 */
#include "client/gui/NTimeViewListGui.h"

#include "client/gui/NToolTipGui.h"
#include "engine/core/SceneObject.h"

void NTimeViewListGui::Start() {
    if (m_TimeViewGuis) {
        return;
    }
    m_TimeViewGuis.emplace();
    for (NTimeViewGui* view : Owner().GetComponentsInChildren<NTimeViewGui>(false)) {
        m_TimeViewGuis->emplace_back(view);
    }
}

void NTimeViewListGui::Update() {
    UpdateData();
}

void NTimeViewListGui::UpdateData() {
    if (!m_TimeViewGuis) {
        return;
    }
    // Inactive views are refreshed too, which is how a hidden one gets shown again.
    for (const eng::Ref<NTimeViewGui>& view : *m_TimeViewGuis) {
        if (view) {
            view->RefreshTimeData();
        }
    }
}

void NTimeViewListGui::OnClick_Detail(NTimeViewGui* view) {
    if (!view) {
        return;
    }
    NToolTipGui* open = NToolTipGui::sm_Instance.Get();
    // NToolTipGui ignores touches on its own event root, so the second click has to close it here.
    if (open && open->mEventRoot.Get() == &view->Owner()) {
        NToolTipGui::CloseToolTip();
        return;
    }
    NToolTipGui::OpenToolTip(view->DetailMessage(), &view->Owner(), m_Offset, true);
}
