// The operations of NInfiniteInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/modes/NInfiniteInven.h"
#include "client/base/NConfigManager.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"

bool NInfiniteInven::Request_InfinityTowerInfo() {
    const eng::DateTime now = NSession::ServerNow();
    bool needed = _dirtyFlag;
    if (m_NextUpdateTime > eng::DateTime::MinValue() && m_NextUpdateTime < now) {
        needed = true;
    }
    if (m_LastReqInfoTime > eng::DateTime::MinValue()) {
        const bool spaced =
            (now - m_LastReqInfoTime).TotalSeconds() > static_cast<double>(NConstants::SERVER_SYNC_WAIT_TIME);
        const bool newDay = m_LastReqInfoTime.Day() != now.Day();
        if (!(needed && spaced) && !newDay) {
            return false;
        }
    } else if (!needed) {
        return false;
    }
    m_LastReqInfoTime = now;
    NSession* session = NSession::sm_Session();
    if (!session) {
        // Nothing was sent: the information stays due for when a session exists.
        return false;
    }
    _dirtyFlag = false;
    session->StartTask(session->Process_InfinityTowerInfo());
    return true;
}
