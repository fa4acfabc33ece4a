// The operations of NCollectionInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/items/NCollectionInven.h"
#include "client/data/NCollectData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"

#include <algorithm>

bool NCollectionInven::RequestCollectInfo(bool bForce) {
    if (!m_Dirty && !bForce) {
        return false;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    m_Dirty = false;
    session->StartTask(session->Process_CollectionInfo(), "Process_CollectionInfo");
    return true;
}
