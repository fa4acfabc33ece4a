/*
 * Destroys the panel's own object, then moves the battle to its reward state if a battle manager
 * still exists.
 */
#include "client/modes/challenge/NPanelChallengeClearGui.h"

#include "client/battle/NGameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NPanelChallengeClearGui::DestroySelf() {
    eng::World::Destroy(&Owner());
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->SetGameState(NGameState::NGameState_GameReward);
    }
}
