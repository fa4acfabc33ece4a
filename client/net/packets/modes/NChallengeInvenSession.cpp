// The operations of eng that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/modes/NChallengeInven.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NGuiBase.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/packets/modes/WebPacketPvpInfo.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"
#include "engine/scene3d/Camera.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

// Starts the request on the session object; false when there is none and nothing was sent.
bool StartOnSession(eng::Task (NSession::*family)()) {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    // The member pointer is called on the live session, and the task it returns is run by that
    // same session.
    session->StartTask((session->*family)());
    return true;
}

// Returns true only when a request was started. Once past the settling check, a raised flag, an
// elapsed interval or isForce is enough on its own to let the request through.
bool NChallengeInven::Request_PvpInfo(bool isForce) {
    const eng::DateTime now = NSession::ServerNow();
    // A finished season is being settled: its record is not asked for, forced or not.
    if (!m_PvpInfo.IsSeason() && now < m_PvpInfo.m_CalculateEndTime) {
        return false;
    }
    const double elapsed = (now - m_LastReqInfoTime).TotalSeconds();
    // The comparison includes the limit, so a call made exactly PVP_INFO_REFRESH_TIME seconds
    // after the last one is still held back.
    if (!GetDirtyFlag(NChallengeFlag::PvpInfo) && elapsed <= NConstants::PVP_INFO_REFRESH_TIME && !isForce) {
        return false;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    // The time is taken only after a session was found, so a call without one does not use up the
    // refresh interval.
    m_LastReqInfoTime = now;
    SetDirtyFlag(NChallengeFlag::PvpInfo);
    session->StartTask(session->Process_PvpInfo(isForce));
    return true;
}

void NChallengeInven::Request_PvpRegister() {
    // The session is checked before the flag is touched: without one, the flag stays as it was and
    // a later call can still register.
    if (m_PvpInfo.m_SeasonJoin || !GetDirtyFlag(NChallengeFlag::PvpRegist) || !NSession::sm_Session()) {
        return;
    }
    SetDirtyFlag(NChallengeFlag::PvpRegist);
    StartOnSession(&NSession::Process_PvpRegister);
}

// Neither a flag nor an interval holds this request back, so each call made with a session sends
// one. Request_PvpMyRank and Request_PvpHistoryInfo work the same way.
bool NChallengeInven::Request_PvpThisWeeklyRank() {
    return StartOnSession(&NSession::Process_PvpThisWeeklyRank);
}

bool NChallengeInven::Request_PvpMyRank() {
    return StartOnSession(&NSession::Process_PvpMyRank);
}

// Starts the task itself because StartOnSession accepts only session methods without parameters.
bool NChallengeInven::Request_PvpTierRank(TierGroup group) {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    session->StartTask(session->Process_PvpTierRank(group));
    return true;
}

bool NChallengeInven::Request_PvpHistoryInfo() {
    return StartOnSession(&NSession::Process_PvpHistoryInfo);
}

// Shared gate for the rankings that are asked for by flag. The session is tested before
// SetDirtyFlag, so the flag is not touched for a request that cannot be sent.
bool NChallengeInven::RequestOnce(NChallengeFlag flag, eng::Task (NSession::*family)()) {
    if (!GetDirtyFlag(flag) || !NSession::sm_Session()) {
        return false;
    }
    SetDirtyFlag(flag);
    return StartOnSession(family);
}

bool NChallengeInven::Request_PvpFriendRank() {
    return RequestOnce(NChallengeFlag::PvpRankFriend, &NSession::Process_PvpFriendRank);
}

bool NChallengeInven::Request_PvpHallOfFameRank() {
    return RequestOnce(NChallengeFlag::PvpRankHOF, &NSession::Process_PvpHallOfFameRank);
}

bool NChallengeInven::Request_PvpSelectMatch() {
    // A list that still holds opponents is kept and no request is made; a missing list and an
    // empty one both lead to a new request.
    if (m_SelectMatchList && !m_SelectMatchList->empty()) {
        return false;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    session->StartTask(session->Process_PvpSelectMatch(1));
    return true;
}
