#include "client/heroes/grade/NSceneTranscendPresentRootGui.h"

#include "client/battle/units/NPlayer.h"
#include "client/heroes/grade/NTranscendPresentManager.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NSceneTranscendPresentRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneTranscendPresentRootGui>(this);
}

void NSceneTranscendPresentRootGui::Start() {
    NSceneRootGuiBase::Start();
    if (eng::SceneObject* frame = m_guiFrame.Get()) {
        frame->SetActive(false);
    }
}

void NSceneTranscendPresentRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneTranscendPresentRootGui::UpdateTranscendPresentRootGuiForCard(NPlayer* promotePlayer) {
    if (eng::SceneObject* frame = m_guiFrame.Get()) {
        frame->SetActive(true);
    }
    const NCardInstance* hero = promotePlayer ? promotePlayer->CardInst() : nullptr;
    if (!hero) {
        eng::Log::Info("UpdatePromotePresentRootGuiForCard::wrong param");
        return;
    }
    const int cap = hero->MaxLevel();
    if (eng::GuiLabel* after = m_lbAfterLevel.Get()) {
        after->SetText(std::to_string(cap));
    }
    if (eng::GuiLabel* before = m_lbBeforeLevel.Get()) {
        before->SetText(std::to_string(cap - 2));
    }
}

void NSceneTranscendPresentRootGui::SetActiveSkipButton(bool active) {
    if (eng::SceneObject* skip = m_SkipButton.Get()) {
        skip->SetActive(active);
    }
}

void NSceneTranscendPresentRootGui::OnClick_Skip() {
    NSession::SetTimeScale(4.0f);
    SetActiveSkipButton(false);
}

void NSceneTranscendPresentRootGui::OnClick_ChangeToPreStage() {
    if (NTranscendPresentManager* manager = NTranscendPresentManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}
