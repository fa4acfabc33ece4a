/*
 * Holds the steps that mode replies share: paying out rewards, resetting the stage result and
 * moving the game on afterwards. While a battle runs, its game manager takes the clear or fail
 * state; a clear without a battle asks the scene manager for the lobby instead.
 */
#include "client/net/NModeReply.h"

#include "client/app/NManagerBase.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NStageInstance.h"
#include "client/gui/NOkMessageBox.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/model/NUserInstance.h"
#include "client/net/NSession.h"

void NModeReply::WealthWriteBack() {
    // The counters live in the player model, which the reply has written; the top menu redraws them from
    // there once its counter widgets exist (NPanelTopMenu::UpdatePanelTopMenu joins here).
    if (!NPanelTopMenu::sm_Instance.Get()) {
        return;
    }
}

void NModeReply::ApplyRewards(const std::vector<NetRewardData>& rewards) {
    NUserInstance::ApplyRewardDatas(&rewards);
}

// The pointer leads into the stage's own result, not a copy, and is null without a stage, so
// callers test it before filling it in.
NResultGameData* NModeReply::ResetResult(bool success) {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (!stage) {
        return nullptr;
    }
    NResultGameData& result = stage->ResultGameData();
    result.Clear();
    result.SetSuccess(success);
    return &result;
}

void NModeReply::HandOverClear(float waitTime) {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->StartGameStateCo(NGameState::NGameState_GameClear, waitTime);
        return;
    }
    NSession* session = NSession::Existing();
    // A scene change is already under way, so a second one is not requested.
    if (session && session->IsLoadingScene()) {
        return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_Lobby);
    }
}

// Unlike HandOverClear, this has no lobby fallback: without a battle nothing happens.
void NModeReply::HandOverFail() {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->SetGameState(NGameState::NGameState_GameFail);
    }
}

// Nothing happens until the returned function is called. It captures nothing and runs the task on
// the session, so it does not depend on the object that asked for it.
std::function<void()> NModeReply::LeaveBattleOnFail() {
    return [] {
        if (NSession* session = NSession::Existing()) {
            session->StartTask(LeaveBattleCo());
        }
    };
}

eng::Task NModeReply::LeaveBattleCo() {
    // The lobby waits until the message box is closed. The battle and loading checks come after
    // the wait because either may have changed meanwhile.
    co_await eng::Until([] { return !NOkMessageBox::sm_OkMessageBox.Get(); });
    if (!NGameManager::sm_GameManager.Get()) {
        co_return;
    }
    NSession* session = NSession::Existing();
    if (session && session->IsLoadingScene()) {
        co_return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_Lobby);
    }
}

void NModeReply::TroopPartition(std::vector<std::uint64_t>& lives, std::vector<std::uint64_t>& deaths) {
    lives.clear();
    deaths.clear();
}
