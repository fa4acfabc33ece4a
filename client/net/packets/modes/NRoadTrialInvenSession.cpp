// The operations of NRoadTrialInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/modes/NRoadTrialInven.h"

#include <algorithm>
#include <cmath>
#include "client/data/NConstantsCS.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"

bool NRoadTrialInven::PacketTrialInfo() {
    if (!DirtyFlag_Info) {
        return false;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    DirtyFlag_Info = false;
    session->StartTask(session->Process_RoadTrialInfo());
    return true;
}
