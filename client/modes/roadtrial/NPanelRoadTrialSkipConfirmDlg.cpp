/*
 * Shows the gate and ruby price of a skip and sends it once the balance check passes. The gate is
 * read from the road-trial screen each time rather than kept, and after sending, this dialog and
 * the skip panel both close.
 */
#include "client/modes/roadtrial/NPanelRoadTrialSkipConfirmDlg.h"

#include "client/base/NUtil.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/modes/roadtrial/NPanelRoadTrialSkipDlg.h"
#include "client/modes/roadtrial/NSceneRoadTrialRootGui.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

int TargetGate() {
    NSceneRoadTrialRootGui* screen = NSceneRoadTrialRootGui::sm_Instance.Get();
    return screen ? screen->Gate() : 0;
}

}  // namespace

void NPanelRoadTrialSkipConfirmDlg::Start() {
    NGuiBase::Start();
    UpdateRoadTrialSkipConfirmDlg();
}

void NPanelRoadTrialSkipConfirmDlg::UpdateRoadTrialSkipConfirmDlg() {
    const int gate = TargetGate();
    if (m_TxHelpTag) {
        m_TxHelpTag->SetText(eng::TextFormat::Format(NUtil::Localize("Label_RoadTrial_ClearStart"), gate));
    }
    if (m_TxRubyPrice) {
        m_TxRubyPrice->SetText(std::to_string(NSceneRoadTrialRootGui::GetSkipRuby(gate)));
    }
}

void NPanelRoadTrialSkipConfirmDlg::OnClick_Skip() {
    const int gate = TargetGate();
    // A failed check returns with the dialog still open and nothing sent.
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, NSceneRoadTrialRootGui::GetSkipRuby(gate), 2)) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_RoadTrialSkip(gate));
    }
    NGuiBase::OnClick_Close();
    if (NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get()) {
        // Must come before the panel's OnClick_Close: with RoadTrialInit still true, a run that
        // has been reset and has no gate cleared would get the reset question there instead of
        // closing.
        store->RoadTrialInit = false;
    }
    NSceneRoadTrialRootGui* screen = NSceneRoadTrialRootGui::sm_Instance.Get();
    if (NPanelRoadTrialSkipDlg* panel = screen ? screen->RoadTrialSkipDlg() : nullptr) {
        panel->OnClick_Close();
    }
}
