/*
 * Opens a dialog with two choices and turns the tapped one into a stage change. Either choice
 * first queues the dialog as a lobby popup, then asks the current manager for the compose stage,
 * and last destroys the open dialog. One static reference tracks that dialog, and opening and
 * closing both work through it.
 */
#include "client/heroes/grade/NComposeChoice.h"

#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/session/NPopupManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

// The choice opens again this long after the lobby is back.
constexpr float kComposeChoiceReopenWait = 0.2f;

// The entry holds the template path and not the open dialog, which the click handlers destroy soon
// after queueing.
void ReopenComposeChoiceInLobby() {
    if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
        popups->Add_Popup(NComposeChoice::kPath, NSceneStage::SceneStage_Lobby, kComposeChoiceReopenWait);
    }
}

}  // namespace

// Without a manager the call returns before CloseBox, so a choice that is already open stays.
void NComposeChoice::OpenComposeChoice() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return;
    }
    CloseBox();
    eng::SceneObject* pushed = manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep);
    m_Instance = eng::Ref<NComposeChoice>(pushed ? pushed->GetComponent<NComposeChoice>() : nullptr);
}

void NComposeChoice::CloseBox() {
    if (NComposeChoice* open = m_Instance.Get()) {
        eng::World::Destroy(&open->Owner());
    }
    // Reset even when nothing was open, so the reference does not go on naming a destroyed dialog.
    m_Instance.Reset();
}

void NComposeChoice::OnClick_NomalCompose() {
    ReopenComposeChoiceInLobby();
    if (NSession* session = NSession::sm_Session()) {
        // Cleared before the stage change, so a hero selected on an earlier screen is not carried
        // into the normal compose.
        session->SetSelectCardGuid("");
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_Compose);
    }
    CloseBox();
}

void NComposeChoice::OnClick_SpecialCompose() {
    ReopenComposeChoiceInLobby();
    // Written before the stage change, so the lobby is already recorded when the new stage comes
    // up.
    NCardTroopInven::m_TryComposeStage = NSceneStage::SceneStage_Lobby;
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_SpecialCompose);
    }
    // Kept last because it destroys the tracked dialog, normally the one whose handler is running.
    CloseBox();
}

void NComposeChoice::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* choice = root.AddComponent<NComposeChoice>();
        NMessageBoxSlots::BuildFrame(root, *choice, 600, 320);
        NMessageBoxSlots::AddButton(root, "Btn_NomalCompose", -150.0f, 0.0f, choice, "OnClick_NomalCompose",
                                    "Label_NomalCompose");
        NMessageBoxSlots::AddButton(root, "Btn_SpecialCompose", 150.0f, 0.0f, choice,
                                    "OnClick_SpecialCompose", "Label_SpecialCompose");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 260.0f, 130.0f, choice, "OnClick_Close",
                                    "Label_Close");
    });
}
