// The operations of NMercenaryInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/modes/NMercenaryInven.h"
#include "client/base/NConfigManager.h"
#include "client/base/NEncoder.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"

#include <algorithm>
#include <limits>

bool NMercenaryInven::Request_MercenaryInfo(bool bImmediately) {
    if (bImmediately) {
        m_DirtyInfo = true;
    } else if (!m_DirtyInfo) {
        return false;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    // Asked once until a failed answer or a clear marks it stale again. The answer carries the profits.
    m_DirtyInfo = false;
    DirtyProfitsTime = NSession::ServerNow();
    session->StartTask(session->Process_MercenaryInfo());
    return true;
}

bool NMercenaryInven::TakeAskTime(eng::DateTime& lastAsked, bool bForce) {
    const eng::DateTime now = NSession::ServerNow();
    if (!bForce && (now - lastAsked).TotalSeconds() <= DIRTY_TIME_DELAY) {
        return false;
    }
    lastAsked = now;
    return NSession::Existing() != nullptr;
}

bool NMercenaryInven::Request_FriendMercenaryList(bool bForce) {
    if (!TakeAskTime(DirtyFriendListTime, bForce)) {
        return false;
    }
    // A new list fetches the details of its entries anew.
    m_FriendMercenaryInfos.clear();
    NSession* session = NSession::Existing();
    session->StartTask(session->Process_FriendMercenaryList());
    return true;
}

bool NMercenaryInven::Request_MercenaryProfits(bool bForce) {
    if (!TakeAskTime(DirtyProfitsTime, bForce)) {
        return false;
    }
    NSession* session = NSession::Existing();
    session->StartTask(session->Process_MercenaryProfits());
    return true;
}

bool NMercenaryInven::Request_MercenaryRankInfo(bool bForce) {
    if (!TakeAskTime(DirtyRankTime, bForce)) {
        return false;
    }
    NSession* session = NSession::Existing();
    session->StartTask(session->Process_MercenaryRankInfo());
    return true;
}
