#include "client/heroes/growth/NHeroDirectionManager.h"

#include "client/heroes/growth/NSceneGrowthRootGui.h"

#include "client/app/NMainCamera.h"
#include "client/battle/units/NPlayer.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

void NHeroDirectionManager::BackUp_MaterialCards() {
    NSession* session = NSession::sm_Session();
    if (session && !session->m_SelectCardInstList.empty()) {
        m_BackupMaterials = session->m_SelectCardInstList;
    }
}

void NHeroDirectionManager::ChangeToPreSceneStage() {
    NSession* session = NSession::sm_Session();
    if (IsScreenFadePresent() || !session) {
        return;
    }
    session->SetToSceneStage(session->PopSceneStage());
    session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
    LoadToSceneStage();
}

void NHeroDirectionManager::ResetStep() {
    m_EffectStartIndex = 0;
    m_Step = EnhanceStep::Start;
    m_StepFalg = false;
}

void NHeroDirectionManager::MoveCameraToTarget() {
    NMainCamera* camera = m_MainCam.Get();
    NPlayer* target = m_TargetPlayer.Get();
    if (camera && m_CamPos1 && target) {
        camera->SetCameraMove(m_CamPos1->Position(), target->GetHitPosition(), false, 0.0f);
    }
}

void NHeroDirectionManager::MarkPresenting() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->SetIsScenePresentation(true);
    }
}

void NHeroDirectionManager::BeginPresent() {
    ResetStep();
    MoveCameraToTarget();
    MarkPresenting();
}

void NHeroDirectionManager::AddMatPlayer(const std::shared_ptr<NCardInstance>& hero) {
    NSceneGrowthRootGui::ListMat(hero);
}

void NHeroDirectionManager::RemoveMatPlayer(const std::shared_ptr<NCardInstance>& hero) {
    if (hero) {
        NSceneGrowthRootGui::UnlistMat(*hero);
    }
}
