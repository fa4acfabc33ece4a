/*
 * Once the intro animation ends, a task waits one second and then advances the battle state, if a
 * game manager still exists.
 */
#include "client/battle/screen/NPanelStageIntroGui.h"

#include "client/battle/NGameManager.h"

void NPanelStageIntroGui::OnEndOfAnimation() {
    StartTask(SetGameState_IntroWave(), "SetGameState_IntroWave");
}

eng::Task NPanelStageIntroGui::SetGameState_IntroWave() {
    co_await eng::Seconds(1.0f);
    if (NGameManager* manager = NGameManager::sm_GameManager.Get()) {
        manager->SetGameState(NGameState::NGameState_IntroWave);
    }
}
