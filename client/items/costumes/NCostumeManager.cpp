/*
 * Shows a copy of the chosen hero on the stage and changes what it wears. StartSceneDetail has
 * UpdateSceneDetail make the copy and start loading its model; when the load ends,
 * OnEndInstanceAssetLoad starts the task that builds the preview. PreviewCostume changes the
 * costume on the same copy and runs that task again. The costume list reads the copy through
 * CardInstance, so the copy must be in place before the screen is redrawn.
 */
#include "client/items/costumes/NCostumeManager.h"

#include "client/app/NMainCamera.h"
#include "client/base/NSceneStage.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/items/books/NModelPreview.h"
#include "client/items/costumes/NSceneCostumeRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/gui/GuiWidget.h"

void NCostumeManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NCostumeManager>(this);
}

void NCostumeManager::Start() {
    if (NSession* session = NSession::sm_Session()) {
        // The former stage is read before the current one is overwritten; in the other order the
        // costume stage itself would be stored as the target.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_Costume);
        session->PushSceneStage(NSceneStage::SceneStage_Costume);
    }
    NManagerBase::Start();
    if (eng::CutScene* presentation = m_PresentCutScene.Get()) {
        presentation->Play();
    }
    StartChestLook();
    if (NMainCamera* camera = m_MainCamera.Get()) {
        // The screen may be absent, in which case the pan range is set with a null centre.
        const NSceneCostumeRootGui* root = NSceneCostumeRootGui::sm_Instance.Get();
        NModelPreview::SetPanRange(*camera, root ? root->m_WgCamCenter.Get() : nullptr);
    }
}

void NCostumeManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    // Drops only the manager's share; the copy lives on while another shared pointer holds it.
    m_CardInstance.reset();
}

void NCostumeManager::StartSceneDetail() {
    // When no hero is found the earlier copy stays, and the screen below is redrawn from that.
    UpdateSceneDetail(NCardTroopInven::FindSelectCardInst());
    if (NSceneCostumeRootGui* root = NSceneCostumeRootGui::sm_Instance.Get()) {
        root->UpdateGui();
    }
}

void NCostumeManager::UpdateSceneDetail(const std::shared_ptr<NCardInstance>& cardInst) {
    if (!cardInst) {
        return;
    }
    m_CardInstance = std::make_shared<NCardInstance>(*cardInst);
    // Without a card row no load starts, though the copy has already been replaced.
    if (const std::shared_ptr<const NCardData>& row = m_CardInstance->CardData()) {
        StartInstanceAssetModelLoading(*row, static_cast<int>(m_CardInstance->CoustumeIndex()),
                                       m_CardInstance->IsSuccessor());
    }
}

void NCostumeManager::PreviewCostume(std::uint32_t costumeIndex) {
    if (!m_CardInstance) {
        return;
    }
    // The look is stored even when there is no unit on the stage, so a preview built later from
    // the copy wears it.
    m_CardInstance->SetCoustumeIndex(costumeIndex);
    if (NPlayer* unit = m_DetailPlayer.Get()) {
        unit->BuildPlayer(m_CardInstance, false, nullptr, false);
        StartTask(UpdateDetailPlayerCo(), "UpdateDetailPlayerCo");
    }
}

void NCostumeManager::OnEndInstanceAssetLoad() {
    StartTask(UpdateDetailPlayerCo(), "UpdateDetailPlayerCo");
}

eng::Task NCostumeManager::UpdateDetailPlayerCo() {
    // A missing copy gets a single frame to arrive, not a loop; if it is still missing the task
    // ends without building. The unit and the copy are read after that wait, so the task uses
    // whatever is set by then.
    if (!m_CardInstance) {
        co_await eng::NextFrame{};
    }
    if (NPlayer* unit = m_DetailPlayer.Get(); unit && m_CardInstance) {
        NModelPreview::BuildPreview(*unit, m_CardInstance);
    }
    co_await eng::NextFrame{};
}

eng::Task NCostumeManager::WaitForPlayerChestLookCo() {
    // This is no coroutine itself: it hands back the helper's task, which StartTask then runs.
    return NModelPreview::WaitForChestLook(m_MainCamera, m_DetailPlayer, m_PresentCutScene, m_CamTarOffset);
}

void NCostumeManager::StartChestLook() {
    StartTask(WaitForPlayerChestLookCo(), "WaitForPlayerChestLookCo");
}

void NCostumeManager::OnNotify_CameraZoom() {
    NMainCamera* camera = m_MainCamera.Get();
    const NPlayer* unit = m_DetailPlayer.Get();
    if (camera && unit) {
        // The target is worked out afresh from the unit and the present zoom ratio, so repeated
        // zooming adds up no error.
        camera->SetCamTarPos(NModelPreview::ZoomTarget(*unit, camera->GetZoomRatio(), m_CamTarOffset));
    }
}

void NCostumeManager::ChangeToPreSceneStage() {
    // Checked before the pop, so that a tap during the fade does not take a further stage off the
    // history.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
        // Stage and action are both stored before LoadToSceneStage, which is told neither of them.
        session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
    }
    LoadToSceneStage();
}
