#include "client/heroes/grade/NTranscendPresentManager.h"

#include "client/net/session/NSession.h"

void NTranscendPresentManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NTranscendPresentManager>(this);
}

void NTranscendPresentManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The accepted answer already took the material hero it named out of the collection; taking the list's
// heroes out again here would cost the player a hero the server never took whenever the list held another.
void NTranscendPresentManager::Process_RemoveMatCard() {
    if (NSession* session = NSession::sm_Session()) {
        session->m_SelectCardInstList.clear();
    }
}
