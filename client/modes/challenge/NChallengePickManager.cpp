/*
 * Marks the session action as a league deck edit when a touch ends with a hero picked in click
 * step 1, before the base picker handles the release.
 */
#include "client/modes/challenge/NChallengePickManager.h"

#include "client/battle/units/NPlayer.h"
#include "client/net/session/NSession.h"

void NChallengePickManager::ProcInputUp(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos) {
    if (m_ClickStep == 1 && m_PickPlayer) {
        if (NSession* session = NSession::Existing()) {
            session->SetSessionAction(NSessionAction::SessionAction_ChallengeDeckEdit);
        }
    }
    NRtDeckPickManager::ProcInputUp(tcInfo, newScreenPos);
}
