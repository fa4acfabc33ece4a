// The operations of NSurvivalInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/modes/NSurvivalInven.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"

#include <algorithm>
#include <cmath>

bool NSurvivalInven::Request_SurvivalInfo(bool isForce) {
    const eng::DateTime now = NSession::ServerNow();
    // A finished season is being settled: nothing is asked, forced or not.
    if (!m_DeathTempleInfo.IsSeason() && now < m_DeathTempleInfo.m_CalculateEndTime) {
        return false;
    }
    if (!GetDirtyFlag(NSurvivalFlag::SurvivalInfo)) {
        const double elapsed = (now - m_LastReqInfoTime).TotalSeconds();
        if (elapsed <= NConstants::SURVIVAL_INFO_REFRESH_TIME && !isForce) {
            return false;
        }
    }
    // Without a session nothing is sent: the information stays stale and the screen draws what it has.
    NSession* session = NSession::Existing();
    if (!session) {
        return false;
    }
    m_LastReqInfoTime = now;
    SetDirtyFlag(NSurvivalFlag::SurvivalInfo);
    session->StartTask(session->Process_SurvivalInfo(isForce));
    return true;
}

namespace {

bool StartSurvivalRanking(int type, TierGroup tier) {
    NSession* session = NSession::Existing();
    if (!session) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), "NSession is null", nullptr,
                                      "");
        return true;
    }
    session->StartTask(session->Process_SurvivalRank(type, tier));
    return true;
}

}  // namespace

bool NSurvivalInven::RequestSurvivalTierRanking(TierGroup tier) {
    return StartSurvivalRanking(static_cast<int>(RankingsType::Tier), tier);
}

bool NSurvivalInven::RequestSurvivalHighRanking() {
    return StartSurvivalRanking(static_cast<int>(RankingsType::High), TierGroup::None);
}

bool NSurvivalInven::RequestSurvivalFriendRanking() {
    return StartSurvivalRanking(static_cast<int>(RankingsType::Friend), TierGroup::None);
}

bool NSurvivalInven::RequestSurvivalHOFRanking() {
    return StartSurvivalRanking(static_cast<int>(RankingsType::HOF), TierGroup::None);
}
