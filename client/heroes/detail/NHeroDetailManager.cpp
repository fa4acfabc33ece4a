/*
 * Carries a hero from a shared pointer to a posed, framed unit. Start forces UpdatePlayer, which
 * checks the hero and asks the base class for its model; the end of that load starts
 * UpdatePlayerCo, which builds the unit and hands hero and unit to the root screen. Model and
 * cut-scene finish in no fixed order, so the camera fit is tried both from the coroutine and from
 * Update. The shown hero is static and has to be set before Start runs.
 */
#include "client/heroes/detail/NHeroDetailManager.h"

#include "client/app/NMainCamera.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/heroes/detail/NSceneHeroDetailRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void NHeroDetailManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NHeroDetailManager>(this);
}

void NHeroDetailManager::Start() {
    // The stage is the current one before the base start-up runs.
    SetCurrentStage(NSceneStage::SceneStage_HeroDetail);
    NManagerBase::Start();
    if (eng::CutScene* intro = m_PresentCutScene.Get()) {
        intro->Play();
    }
    // Forced, because the hero passed is the stored pointer itself: without the flag the equality
    // test would return at once and no model would load.
    UpdatePlayer(sm_CardInstance, true);
}

void NHeroDetailManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // A newer manager may already have put itself here in its Awake, so the pointer is cleared
    // only while it still names this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    sm_CardInstance.reset();
}

void NHeroDetailManager::Update() {
    NManagerBase::Update();
    const NPlayer* player = m_DetailPlayer.Get();
    // An empty model list means the unit is not built yet, so the fit waits. The flag limits this
    // path to one fit; a hero shown later is framed by UpdatePlayerCo, which does not consult it.
    if (!m_InitCamera && player && !player->ModelObjList().empty() && m_PresentCutScene && CutSceneEnded()) {
        m_InitCamera = true;
        FitCamera();
    }
}

bool NHeroDetailManager::CutSceneEnded() const {
    const eng::CutScene* intro = m_PresentCutScene.Get();
    // States other than Playing count as ended, but without a cut-scene object the answer is
    // false.
    return intro && intro->State() != eng::CutSceneState::Playing;
}

void NHeroDetailManager::UpdatePlayer(std::shared_ptr<NCardInstance> cardInst, bool bForce) {
    // Heroes are compared by pointer, so another object for the same card counts as a new hero.
    if (cardInst == sm_CardInstance && !bForce) {
        return;
    }
    sm_CardInstance = std::move(cardInst);
    if (!sm_CardInstance) {
        eng::Log::Info("UpdatePlayer::CardInstance is null");
        return;
    }
    const std::shared_ptr<const NCardData> row = sm_CardInstance->CardData();
    if (!row) {
        eng::Log::Info("UpdatePlayer::CardInstance has no card row");
        return;
    }
    StartInstanceAssetModelLoading(*row, static_cast<int>(sm_CardInstance->BaseInfo().costume_index),
                                   sm_CardInstance->IsSuccessor());
}

void NHeroDetailManager::OnEndInstanceAssetLoad() {
    // A second load may end while the first coroutine still waits for its frame; stopping it keeps
    // the unit from being built twice.
    StopTask("UpdatePlayerCo");
    StartTask(UpdatePlayerCo(), "UpdatePlayerCo");
}

eng::Task NHeroDetailManager::UpdatePlayerCo() {
    // A hero that is missing gets one frame to appear before the build is given up.
    if (!sm_CardInstance) {
        co_await eng::NextFrame{};
        if (!sm_CardInstance) {
            co_return;
        }
    }
    const std::shared_ptr<NCardInstance> hero = sm_CardInstance;
    NPlayer* player = m_DetailPlayer.Get();
    if (player) {
        player->ClearModel();
        player->BuildPlayer(hero, false, nullptr, false);
        // The unit stands at full life and mana.
        if (NAbilityBase* ability = player->m_Ability.Get()) {
            ability->SetHp(ability->GetTotalLifeMax());
            ability->SetMana(ability->GetTotalManaMax());
        }
        if (NAiBase* ai = player->m_Ai.Get()) {
            ai->AniState_Stand(1);
            ai->PlayAniState("idlestand", 0, 0.0f);
            const NConstants* constants = NConstants::sm_Instance.Get();
            ai->AniState_Social(constants ? constants->Social_Intro : 0);
        }
    }
    if (NSceneHeroDetailRootGui* root = NSceneHeroDetailRootGui::sm_Instance.Get()) {
        root->SetItemInvenCardInst(hero);
        root->SetSkillInvenPlayer(player);
    }
    if (CutSceneEnded()) {
        FitCamera();
    }
}

void NHeroDetailManager::FitCamera() {
    NMainCamera* camera = m_MainCamera.Get();
    NPlayer* player = m_DetailPlayer.Get();
    const eng::SceneObject* from = m_CamPosDetail.Get();
    if (!camera || !player || !from) {
        return;
    }
    // The look-at point blends hit and view position. At a zoom ratio of 0.4, z is 0.5 and the
    // point lies midway; subtracting it from the mark's position gives the camera offset.
    const float z = camera->GetZoomRatio() + 0.1f;
    const eng::Vector3 lookAt = player->GetHitPosition() * z + player->GetViewPosition() * (1.0f - z);
    camera->SetCameraFit({eng::Ref<eng::SceneObject>(&player->Owner())}, 0.0f, from->Position() - lookAt,
                         lookAt);
}

void NHeroDetailManager::OnNotify_CameraZoom() {
    NMainCamera* camera = m_MainCamera.Get();
    const NPlayer* player = m_DetailPlayer.Get();
    if (!camera || !player) {
        return;
    }
    // Here the ratio is used without the added 0.1, and the offset fades with it: at 0.25 the
    // target is a quarter hit position and three quarters view position plus offset.
    const float z = camera->GetZoomRatio();
    camera->SetCamTarPos(player->GetHitPosition() * z +
                         (player->GetViewPosition() + m_CamTarOffset) * (1.0f - z));
}

void NHeroDetailManager::ChangeToPreStage() {
    // Leaving before the pop matters: a second press during the fade would otherwise take another
    // stage off the history.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        // An empty history keeps the lobby as the way back.
        session->SetToSceneStage(session->PopSceneStageOr(NSceneStage::SceneStage_Lobby));
    }
    LoadToSceneStage();
}
