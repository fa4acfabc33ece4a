// The operations of NStoryInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/modes/NStoryInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"

bool NStoryInven::Request_AdventureStoryInfo() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const int chapter = user ? user->LastStoryChapter() : 0;
    const auto difficulty = static_cast<NLevelOfDifficulty>(user ? user->LastStoryLevelOfDifficulty() : 0);
    if (FindStoryInfo(chapter, difficulty)) {
        return false;
    }
    NSession* session = NSession::Existing();
    if (!session) {
        // Nothing can be asked: the caller builds the chapter from what is held.
        return false;
    }
    session->StartTask(session->Process_AdventureStoryInfo(chapter, difficulty));
    return true;
}
