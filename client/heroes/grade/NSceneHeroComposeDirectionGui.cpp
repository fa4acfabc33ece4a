/*
 * Registers the screen for others to reach and turns a skip click into a fourfold session time
 * scale.
 */
#include "client/heroes/grade/NSceneHeroComposeDirectionGui.h"

#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

void NSceneHeroComposeDirectionGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneHeroComposeDirectionGui>(this);
}

void NSceneHeroComposeDirectionGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneHeroComposeDirectionGui::SetActiveSkipButton(bool active) {
    if (eng::SceneObject* skip = m_SkipButton.Get()) {
        skip->SetActive(active);
    }
}

void NSceneHeroComposeDirectionGui::OnClick_Skip() {
    NSession::SetTimeScale(4.0f);
    // Hiding the button prevents further clicks until SetActiveSkipButton(true) shows it again.
    SetActiveSkipButton(false);
}
