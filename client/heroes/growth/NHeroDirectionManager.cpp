#include "client/heroes/growth/NHeroDirectionManager.h"

#include "client/net/NSession.h"

void NHeroDirectionManager::BackUp_MaterialCards() {
    NSession* session = NSession::sm_Session();
    if (session && !session->m_SelectCardInstList.empty()) {
        m_MaterialCards = session->m_SelectCardInstList;
    }
}

void NHeroDirectionManager::BeginPresent() {
    m_PresentStep = 0;
    m_IsPresenting = true;
}
