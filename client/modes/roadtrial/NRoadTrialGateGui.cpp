/*
 * Draws one gate marker from the number of gates cleared and passes a tap on to the root screen.
 * Slots count from 0, while the shown name and m_Gate count from 1, and m_Gate is what
 * OpenGateInfo receives. Without a run the name is still written, but the marks keep the state
 * they had.
 */
#include "client/modes/roadtrial/NRoadTrialGateGui.h"

#include "client/base/NUtil.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/modes/roadtrial/NSceneRoadTrialRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

namespace {

void ShowGatePart(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void NRoadTrialGateGui::UpdateRoadTrialGateGui(int gateDepth) {
    m_Gate = gateDepth + 1;
    if (m_TxGateName) {
        m_TxGateName->SetText(
            eng::TextFormat::Format(NUtil::Localize("Fomat_RoadTrial_Gate"), gateDepth + 1));
    }
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    if (!store || !store->RoadTrialInfo) {
        return;
    }
    // With 3 gates cleared, slots 0 to 2 are open with the portal, slot 3 is open without it and
    // slot 4 onward is closed.
    const int cleared = store->RoadTrialInfo->stageClearIndex;
    if (gateDepth < cleared) {
        ShowGatePart(m_OpenObj, true);
        ShowGatePart(m_PortalObj, true);
        ShowGatePart(m_CloseObj, false);
    } else if (gateDepth == cleared) {
        ShowGatePart(m_OpenObj, true);
        ShowGatePart(m_PortalObj, false);
        ShowGatePart(m_CloseObj, false);
    } else {
        ShowGatePart(m_OpenObj, false);
        ShowGatePart(m_CloseObj, true);
    }
}

void NRoadTrialGateGui::OnClick_GateInfo() {
    if (NSceneRoadTrialRootGui* screen = NSceneRoadTrialRootGui::sm_Instance.Get()) {
        screen->OpenGateInfo(m_Gate);
    }
}
