/*
 * Shows the user's last story difficulty on the dialog's toggles and effects, and passes a chosen
 * one to the story root screen. The same refresh serves the dialog's start and the moment after a
 * choice.
 */
#include "client/modes/story/NStoryDifficulty.h"

#include "client/model/NUserInstance.h"
#include "client/modes/adventure/NAdventureDifficulty.h"
#include "client/modes/story/NSceneStoryRootGui.h"
#include "engine/core/SceneObject.h"

void NStoryDifficulty::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NStoryDifficulty>(this);
}

void NStoryDifficulty::Start() {
    NGuiBase::Start();
    UpdateStoryDifficulty();
}

void NStoryDifficulty::OnDestroy() {
    // Another dialog may have registered itself since, so only the registered one clears the
    // reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NStoryDifficulty::UpdateStoryDifficulty() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const int current = user ? user->LastStoryLevelOfDifficulty() : 0;
    NAdventureDifficulty::ShowCurrent(m_TgList, m_DifficultyEffect, current);
}

void NStoryDifficulty::OnClick_SelectDifficulty(int difficulty) {
    if (NSceneStoryRootGui* root = NSceneStoryRootGui::sm_Instance.Get()) {
        root->UpdateLevelOfDifficulty(difficulty);
    }
    // Reads the difficulty back from the user, not from the argument.
    UpdateStoryDifficulty();
    OnClick_Close();
}
