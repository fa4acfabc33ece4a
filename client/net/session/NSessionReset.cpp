// The lobby snapshot applied to the models, and the reset that empties them for the next account.
#include "client/base/NConfigManager.h"
#include "client/net/session/NPopupManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"
#include "client/wire/NetLobbyInfo.h"
#include "engine/core/Log.h"

#include <algorithm>

void NSession::Clear() {
    // Every store that holds the account's server state, in its place; absent ones are skipped.
    NSessionStores::ClearAll();
    // The previous account's entry popups (attendance, offers) and its hero and item selections.
    if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
        popups->ClearPopup();
    }
    m_SelectCardGuid.clear();
    m_SelectItemGuid.clear();
    m_SelectCardInstList.clear();
    m_SelectItemInstList.clear();
    DevilcrystalInst.reset();
}

void NSession::ResetLastPositions(NUserInstance& user) {
    user.SetLastAdvStage(0);
    user.SetLastAdvWorld(0);
    user.SetLastChapter(0);
    user.SetLastLevelOfDifficulty(NLevelOfDifficulty::Easy);
    user.SetLastRaid(0);
    user.LastStageIdx = 0;
    user.SetLastStoryChapter(0);
    user.SetLastStoryLevelOfDifficulty(0);
    user.SetLastStoryStage(0);
    user.SetLastStoryWorld(0);
}

void NSession::ResetConfig() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return;
    }
    ResetLastPositions(*user);
    NConfigManager::SetAccount1stDone(false);
    NConfigManager::SetLastDeck(1);
    NConfigManager::SetLastGuildGate(1);
    NCardTroopInven::SetSelectedTroopsNo(NConfigManager::LastDeck());
}

void NSession::Reset(bool tryLogOut) {
    Clear();
    ResetConfig();
    if (tryLogOut) {
        // The logout still carries the session key; it is emptied only afterwards.
        FlushLogoutPacket(false);
    }
    m_SessoinKey.clear();
    SelectChannel = 0;
}
