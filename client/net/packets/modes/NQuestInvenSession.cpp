// The operations of NQuestInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/modes/NQuestInven.h"
#include "client/data/NDataManager.h"
#include "client/data/NQuestData.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"

#include <algorithm>
#include <utility>

bool NQuestInven::Process_QuestPage(int questPage) {
    if (ExistQuestPage(questPage) || IsQuestPageAsked(questPage)) {
        return false;
    }
    // Without a session nothing is sent, so nothing is waited for: the next visit asks again.
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    m_Dirty_QuestPage.push_back(questPage);
    session->StartTask(session->Process_QuestPage(questPage));
    return true;
}
