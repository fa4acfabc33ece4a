/*
 * Shows the ruby price of a reset and, on confirmation, starts the reset request. The press checks
 * the state again instead of relying on the dialog that led here, and the texts are written once,
 * at Start.
 */
#include "client/modes/roadtrial/NPanelRoadTrialResetConfirmDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/modes/roadtrial/NPanelRoadTrialResetDlg.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {
using Define = NConstantsCS::RoadTrialDefine;
}

void NPanelRoadTrialResetConfirmDlg::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NPanelRoadTrialResetConfirmDlg::UpdateGui() {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    if (!store || !store->RoadTrialInfo) {
        return;
    }
    if (m_TxRubyPrice) {
        m_TxRubyPrice->SetText(std::to_string(Define::INIT_RUBY_NUM));
    }
    if (m_TxHelpTag) {
        m_TxHelpTag->SetText(
            eng::TextFormat::Format(NUtil::Localize("Fomat_RoadTrial_ResetByRuby"), Define::INIT_RUBY_NUM));
    }
}

void NPanelRoadTrialResetConfirmDlg::OnClick_Reset() {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    // The limit is tested against the count at the moment of the press. RefuseOverLimit opens its
    // own notice, so returning is enough.
    if (!store || !store->RoadTrialInfo ||
        NPanelRoadTrialResetDlg::RefuseOverLimit(store->RoadTrialInfo->initCount)) {
        return;
    }
    // The balance check comes before the request, so a failed one sends nothing and leaves both
    // dialogs open.
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, Define::INIT_RUBY_NUM, 2)) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_RoadTrialInit());
    }
    NGuiBase::OnClick_Close();
    // The reset dialog beneath may already be gone, so it is closed only while registered.
    if (NPanelRoadTrialResetDlg* reset = NPanelRoadTrialResetDlg::sm_Instance.Get()) {
        reset->OnClick_Close();
    }
}
