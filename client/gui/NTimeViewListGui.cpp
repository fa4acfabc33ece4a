#include "client/gui/NTimeViewListGui.h"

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
    for (const eng::Ref<NTimeViewGui>& view : *m_TimeViewGuis) {
        if (view) {
            view->RefreshTimeData();
        }
    }
}
