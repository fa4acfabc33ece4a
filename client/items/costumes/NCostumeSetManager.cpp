/*
 * Runs the costume set stage from entry to exit. Start records the stage on the session, lets the
 * base class start, then plays the presentation and sets up the camera around the hero. The set's
 * root screen calls SetCostumeData whenever another costume is selected, which rebuilds the hero
 * in m_DetailPlayer. Leaving pops the stage that Start pushed, so the two must stay paired.
 */
#include "client/items/costumes/NCostumeSetManager.h"

#include "client/app/NMainCamera.h"
#include "client/base/NSceneStage.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/items/books/NModelPreview.h"
#include "client/items/costumes/NSceneCostumeSetRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/gui/GuiWidget.h"

void NCostumeSetManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NCostumeSetManager>(this);
}

void NCostumeSetManager::Start() {
    if (NSession* session = NSession::sm_Session()) {
        // The stage being left is read before SetCurrentStage overwrites it. In the other order
        // the session would record SceneStage_CostumeSet as the stage to go to.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_CostumeSet);
        session->PushSceneStage(NSceneStage::SceneStage_CostumeSet);
    }
    NManagerBase::Start();
    if (eng::CutScene* presentation = m_PresentCutScene.Get()) {
        presentation->Play();
    }
    StartChestLook();
    if (NMainCamera* camera = m_MainCamera.Get()) {
        // Looked up only after NManagerBase::Start has run. The centre widget belongs to the root
        // screen, so without that screen a null centre is passed.
        const NSceneCostumeSetRootGui* root = NSceneCostumeSetRootGui::sm_Instance.Get();
        NModelPreview::SetPanRange(*camera, root ? root->m_WgCamCenter.Get() : nullptr);
    }
}

void NCostumeSetManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // Clears the shared reference only if it still points here, so a manager that has already
    // replaced this one stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NCostumeSetManager::SetCostumeData(const NCostumeData* costumeData) {
    NPlayer* unit = m_DetailPlayer.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!costumeData || !unit || !data) {
        return;
    }
    // A costume names a card group, not a card, so the group's first row supplies the card index
    // for the preview. The hero is a new instance made for the stage, so no card the player owns
    // is changed. If any lookup fails, the previous preview stays.
    const std::shared_ptr<const NCardData> row = data->FindGroupFirstCard(costumeData->m_CardGroup);
    if (!row) {
        return;
    }
    auto hero = std::make_shared<NCardInstance>(row->m_CardIndex);
    hero->SetCoustumeIndex(static_cast<std::uint32_t>(costumeData->m_CostumeIndex));
    NModelPreview::BuildPreview(*unit, hero);
}

eng::Task NCostumeSetManager::WaitForPlayerChestLookCo() {
    return NModelPreview::WaitForChestLook(m_MainCamera, m_DetailPlayer, m_PresentCutScene, m_CamTarOffset);
}

void NCostumeSetManager::StartChestLook() {
    StartTask(WaitForPlayerChestLookCo(), "WaitForPlayerChestLookCo");
}

void NCostumeSetManager::OnNotify_CameraZoom() {
    NMainCamera* camera = m_MainCamera.Get();
    const NPlayer* unit = m_DetailPlayer.Get();
    if (camera && unit) {
        camera->SetCamTarPos(NModelPreview::ZoomTarget(*unit, camera->GetZoomRatio(), m_CamTarOffset));
    }
}

void NCostumeSetManager::ChangeToPreSceneStage() {
    // Blocks a second tap while the screen is fading. Without it each tap would pop another stage
    // and the player would end up further back than intended.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}
