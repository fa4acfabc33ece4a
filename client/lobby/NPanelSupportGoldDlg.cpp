/*
 * Shows the gold one collection gives and, on OK, starts the guild request as a task of the
 * session and removes the dialog without waiting for the answer.
 */
#include "client/lobby/NPanelSupportGoldDlg.h"

#include "client/data/NConstantsCS.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NPanelSupportGoldDlg::Awake() {
    sm_Instance = eng::Ref<NPanelSupportGoldDlg>(this);
}

void NPanelSupportGoldDlg::Start() {
    NGuiBase::Start();
    UpdateSupportGoldDlg();
}

void NPanelSupportGoldDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may have taken over the instance in its Awake; the old one must not clear it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelSupportGoldDlg::UpdateSupportGoldDlg() {
    if (eng::GuiLabel* label = m_txSupportGold.Get()) {
        label->SetText(NGuildInven::sm_Instance
                           ? std::to_string(NConstantsCS::GuildSetting::SupportGoldPerTime)
                           : std::string("0"));
    }
}

void NPanelSupportGoldDlg::OnClick_Ok() {
    // Without a session no request is sent, but the dialog still closes.
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_GuildSupportGold(), "Process_GuildSupportGold");
    }
    eng::World::Destroy(&Owner());
}
