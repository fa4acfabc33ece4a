/*
 * Plays the presentation scene on a timer: Start records the stage, stands the session's hero
 * through NDevilCrystalManager's shared helper, and waits as long as the cut-scene lasts before
 * going back. ChangeToPrep is the common exit, used by the timer and callable by name from the
 * GUI.
 */
#include "client/items/crafting/NDevilCrystalPresentManager.h"

#include "client/base/NSceneStage.h"
#include "client/battle/units/NPlayer.h"
#include "client/items/crafting/NDevilCrystalManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Log.h"

void NDevilCrystalPresentManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NDevilCrystalPresentManager>(this);
}

void NDevilCrystalPresentManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::Existing()) {
        session->SetCurrentStage(NSceneStage::SceneStage_DevilCrystalPresent);
        // Pushed before the timer starts, because ChangeToPrep ends the scene by popping the
        // stack.
        session->PushSceneStage(NSceneStage::SceneStage_DevilCrystalPresent);
    }
    UpdatePlayer();
    if (const eng::CutScene* cut = m_CutScene.Get()) {
        // The length is read once here, so a later change to the cut-scene does not move the
        // return.
        StartTask(DevilCrystalPresent(cut->Duration()));
    }
}

void NDevilCrystalPresentManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NDevilCrystalPresentManager::UpdatePlayer() {
    StartTask(UpdateSceneDetail(NCardTroopInven::FindSelectCardInst()));
}

eng::Task NDevilCrystalPresentManager::UpdateSceneDetail(std::shared_ptr<NCardInstance> hero) {
    // The lookup's result is passed in unchecked, so a missing hero is caught and logged here; the
    // timer still runs.
    if (!hero) {
        eng::Log::Error("UpdateSceneDetail::CardInstance is null");
        co_return;
    }
    m_CardInstance = hero;
    if (NPlayer* player = m_Player.Get()) {
        NDevilCrystalManager::StandPlayer(*player, hero);
    }
    co_return;
}

eng::Task NDevilCrystalPresentManager::DevilCrystalPresent(float loadUpWaitTime) {
    // A cut-scene of 5 seconds returns after 5 seconds; one of length 0 returns without waiting.
    if (loadUpWaitTime > 0.0f) {
        co_await eng::Seconds(loadUpWaitTime);
    }
    ChangeToPrep();
}

void NDevilCrystalPresentManager::ChangeToPrep() {
    // Guards the pop, so that the timer and a button press during the same fade do not take two
    // stages off the stack.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}
