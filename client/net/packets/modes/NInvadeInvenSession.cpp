// The operations of NInvadeInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/modes/NInvadeInven.h"
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/model/NCardInstance.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"

#include <algorithm>
#include <cmath>
#include <utility>

bool NInvadeInven::PacketInvadeDeck() {
    if (!std::exchange(m_DirtyFlag_Deck, false)) {
        return false;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_TroopsInfo(TroopType::Troop_Invade, NTroopsNo::TroopsNo_None),
                           "Process_TroopsInfo");
    }
    return true;
}

bool NInvadeInven::Request_InvadeHistoryList() {
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_InvadeHistoryList(), "Process_InvadeHistoryList");
    }
    return true;
}

void NInvadeInven::AutoInvadeMatch() {
    IsRevengeState = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_InvadeFindMatch(true), "Process_InvadeFindMatch");
    }
}
