#include "client/modes/challenge/NChallengeRankObjGui.h"

#include "client/model/modes/NChallengeInven.h"
#include "client/net/session/NSession.h"

void NChallengeRankObjGui::OnClick_SeasonUserDetail() {
    if (!m_RankInfo || m_RankInfo->SeasonNumber() == 0 || m_RankInfo->rank() == 0) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_PvpHallOfFameRankUserInfo(m_RankInfo));
    }
}
