/*
 * Presents one of the visited player's heroes at a time. A pick reaches UpdateVisitPlayer, which
 * starts loading the model; the end of that load starts a task that builds the unit, fills the
 * root screen and asks for missing details. The camera is framed from two places: once from Update
 * when the unit and cut-scene are ready, and again by each presentation that finds the cut-scene
 * no longer playing. The hero held in m_CardInstance links these steps.
 */
#include "client/modes/invade/NVisitHeroManager.h"

#include "client/app/NMainCamera.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/items/books/NModelPreview.h"
#include "client/model/NCardInstance.h"
#include "client/model/modes/NVisitInven.h"
#include "client/modes/invade/NSceneVisitHeroRootGui.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void NVisitHeroManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NVisitHeroManager>(this);
}

void NVisitHeroManager::Start() {
    if (NSession* session = NSession::Existing()) {
        // The stage being left must be read here, before the next line overwrites it with this
        // scene's stage.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_VisitHero);
        session->PushSceneStage(NSceneStage::SceneStage_VisitHero);
    }
    NManagerBase::Start();
    if (eng::CutScene* intro = m_PresentCutScene.Get()) {
        intro->Play();
    }
    if (NMainCamera* camera = m_MainCamera.Get()) {
        camera->SetCameraAutoPan(true, eng::Vector2{0.0f, 0.0f}, eng::Vector2{1.0f, 0.0f});
    }
}

void NVisitHeroManager::Update() {
    NManagerBase::Update();
    // The flag makes this a single framing, so the frame step does not keep resetting the camera
    // afterwards.
    if (!m_InitCamera && ReadyToFrame()) {
        m_InitCamera = true;
        FrameCamera();
    }
}

void NVisitHeroManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    m_CardInstance.reset();
}

bool NVisitHeroManager::ReadyToFrame() const {
    const NPlayer* unit = m_DetailPlayer.Get();
    return unit && NModelPreview::ReadyToFit(*unit, m_PresentCutScene.Get());
}

void NVisitHeroManager::FrameCamera() {
    NMainCamera* camera = m_MainCamera.Get();
    NPlayer* unit = m_DetailPlayer.Get();
    const eng::SceneObject* from = m_CamPosDetail.Get();
    if (!camera || !unit || !from) {
        return;
    }
    // The look-at point is taken 0.1 beyond the current zoom ratio, so 0.5 is looked up as 0.6.
    // The camera receives the vector from that point to the mark: a mark at (0, 1.6, -6) and a
    // point at (0, 1, 0) give (0, 0.6, -6).
    const eng::Vector3 lookAt = NModelPreview::ZoomTarget(*unit, camera->GetZoomRatio() + 0.1f, eng::Vector3(0.0f));
    camera->SetCameraFit({eng::Ref<eng::SceneObject>(&unit->Owner())}, 0.0f, from->Position() - lookAt, lookAt);
}

void NVisitHeroManager::OnNotify_CameraZoom() {
    NMainCamera* camera = m_MainCamera.Get();
    const NPlayer* unit = m_DetailPlayer.Get();
    if (camera && unit) {
        camera->SetCamTarPos(NModelPreview::ZoomTarget(*unit, camera->GetZoomRatio(), m_CamTarOffset));
    }
}

void NVisitHeroManager::UpdateVisitPlayer(std::shared_ptr<NCardInstance> cardInst) {
    // Compares the pointers, not the contents: another instance of the same hero is presented
    // again. Passing none clears the held hero, so picking the former one afterwards loads it
    // anew.
    if (cardInst == m_CardInstance) {
        return;
    }
    m_CardInstance = std::move(cardInst);
    if (!m_CardInstance) {
        eng::Log::Info("UpdateSceneDetail::CardInstance is null");
        return;
    }
    if (const std::shared_ptr<const NCardData> row = m_CardInstance->CardData()) {
        StartInstanceAssetModelLoading(*row, static_cast<int>(m_CardInstance->CoustumeIndex()),
                                       m_CardInstance->IsSuccessor());
    }
}

void NVisitHeroManager::OnEndInstanceAssetLoad() {
    // An earlier presentation still in its final wait only finishes that wait.
    StartTask(UpdateVisitPlayerCo(), "UpdateVisitPlayerCo");
}

eng::Task NVisitHeroManager::UpdateVisitPlayerCo() {
    if (!m_CardInstance) {
        co_await eng::NextFrame{};
    }
    // Taken after the possible one-frame wait, so a hero set meanwhile is used. The local copy
    // keeps the build, the panels and the request on the same hero.
    const std::shared_ptr<NCardInstance> hero = m_CardInstance;
    NPlayer* unit = m_DetailPlayer.Get();
    if (unit && hero) {
        // The old model is cleared before the new one is built on the same unit.
        unit->ClearModel();
        NModelPreview::BuildPreview(*unit, hero);
    }
    if (NSceneVisitHeroRootGui* root = NSceneVisitHeroRootGui::sm_Instance.Get()) {
        root->SetItemInvenCardInst(hero);
        root->SetSkillInvenPlayer(unit);
    }
    // An ordinary visit lists the heroes without their details; the answer clears the flag, so each hero
    // is asked once. The hall of fame's heroes came with what the ranking carried.
    const NVisitInven* visit = NVisitInven::sm_Instance.Get();
    NSession* session = NSession::Existing();
    if (hero && hero->DirtyFlag && visit && visit->FromMode == NVisitInven::From::Visit && session &&
        !visit->m_FriendInfo.user_seq.empty()) {
        session->StartTask(session->Process_FriendCardDetailInfo(visit->m_FriendInfo.user_seq, hero->Card_Seq()));
    }
    // Each presentation frames its hero once the cut-scene is over, whatever the frame step did.
    if (const eng::CutScene* intro = m_PresentCutScene.Get(); intro && intro->State() != eng::CutSceneState::Playing) {
        FrameCamera();
    }
    if (m_IntroWaitTime > 0.0f) {
        co_await eng::Seconds{m_IntroWaitTime};
    }
}

void NVisitHeroManager::ChangeToPreStage() {
    // Presses during a screen fade are ignored, so the way back is not started a second time.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        // The lobby is the target, and the visit action marks that it is entered for a visit; both
        // are set before loading begins.
        session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
        session->SetSessionAction(NSessionAction::SessionAction_Visit);
    }
    LoadToSceneStage();
}
