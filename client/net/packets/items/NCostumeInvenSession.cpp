// The operations of NCostumeInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/items/NCostumeInven.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"

#include <algorithm>
#include <utility>

bool NCostumeInven::Request_CardCostumeList(std::vector<std::uint32_t> cardGroups) {
    NSession* session = NSession::sm_Session();
    if (cardGroups.empty() || !session) {
        return false;
    }
    session->StartTask(session->Process_CardCostumeList(std::move(cardGroups)), "Process_CardCostumeList");
    return true;
}
