#include "client/tutorial/NTutoRewardDlg.h"

#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/tutorial/NTutorialManagerGui.h"

void NTutoRewardDlg::Awake() {
    sm_Instance = eng::Ref<NTutoRewardDlg>(this);
}

void NTutoRewardDlg::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NTutoRewardDlg::OnClick_Ok() {
    const NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    NSession* session = NSession::sm_Session();
    if (m_bClearSent || !overlay || overlay->TutoIndex() == 0 || !session) {
        return;
    }
    m_bClearSent = true;
    session->StartTask(session->Process_TutorialClear(overlay->TutoIndex()));
}

void NTutoRewardDlg::OnRecvTutorialClear() {
    m_Rewards.clear();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (stage && stage->ResultGameData().baseInfo()) {
        m_Rewards = stage->ResultGameData().baseInfo()->reward_data_list;
    }
}
