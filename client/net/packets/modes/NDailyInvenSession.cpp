// The operations of NDailyInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/modes/NDailyInven.h"
#include "client/data/NConstants.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"

void NDailyInven::Request_DailyDungeonInfo() {
    LastInfoTime = NSession::ServerNow();
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_DailyDungeonInfo());
    }
}
