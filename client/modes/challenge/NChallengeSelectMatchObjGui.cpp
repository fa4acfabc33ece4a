#include "client/modes/challenge/NChallengeSelectMatchObjGui.h"

#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchDetailGui.h"
#include "client/net/session/NSession.h"

void NChallengeSelectMatchObjGui::OnClick_Detail() {
    NPanelChallengeSelectMatchDetailGui::sm_SelectRivalSeq = m_UserSeq;
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (league && league->m_SelectMatchList) {
        for (const NChallengeInven::RivalInstance& rival : *league->m_SelectMatchList) {
            if (rival.net && rival.net->user_seq == m_UserSeq && rival.dirty) {
                NPanelChallengeSelectMatchDetailGui::Open();
                return;
            }
        }
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_PvpRivalInfo(m_UserSeq));
    }
}
