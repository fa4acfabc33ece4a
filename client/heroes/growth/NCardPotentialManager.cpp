#include "client/heroes/growth/NCardPotentialManager.h"

#include "client/app/NMainCamera.h"
#include "client/app/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NNotice.h"
#include "client/heroes/growth/NSceneCardPotentialRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

void NCardPotentialManager::Awake() {
    NHeroDirectionManager::Awake();
    if (NSession* session = NSession::sm_Session()) {
        session->m_SelectCardInstList.clear();
    }
    Claim(sm_Instance, this);
    m_Step = EnhanceStep::None;
}

void NCardPotentialManager::Start() {
    NHeroDirectionManager::Start();
    if (eng::CutScene* cutScene = m_StartUpCutScene.Get()) {
        cutScene->Play();
    }
    SetCurrentStage(NSceneStage::SceneStage_HeroPotential);
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
    Build_TargetPlayer();
}

void NCardPotentialManager::OnDestroy() {
    NHeroDirectionManager::OnDestroy();
    ClearBackUp();
    Release(sm_Instance, this);
    AssetLoader::UnloadUnUsed();
    if (NSession* session = NSession::sm_Session()) {
        session->m_SelectCardInstList.clear();
        session->m_SelectItemInstList.clear();
    }
}

// The stage is the potential stage whatever it is told.
void NCardPotentialManager::SetCurrentStage(NSceneStage /*curStage*/) {
    NHeroDirectionManager::SetCurrentStage(NSceneStage::SceneStage_HeroPotential);
}

int NCardPotentialManager::BackUpMatCount() const {
    return static_cast<int>(m_BackupMaterialItem.size() + m_BackupMaterials.size());
}

void NCardPotentialManager::ClearBackUp() {
    m_BackUpTarget.reset();
    m_BackupMaterials.clear();
    m_BackupMaterialItem.clear();
}

void NCardPotentialManager::BackUp_MaterialCards() {
    const NSession* session = NSession::sm_Session();
    m_BackupMaterials =
        session ? session->m_SelectCardInstList : std::vector<std::shared_ptr<NCardInstance>>{};
}

std::shared_ptr<NCardInstance> NCardPotentialManager::GetMaterialCard(int index) const {
    return index >= 0 && index < static_cast<int>(m_BackupMaterials.size()) ? m_BackupMaterials[index]
                                                                            : nullptr;
}

std::shared_ptr<NItemInstance> NCardPotentialManager::GetMaterialItem(int index) const {
    return index >= 0 && index < static_cast<int>(m_BackupMaterialItem.size()) ? m_BackupMaterialItem[index]
                                                                               : nullptr;
}

void NCardPotentialManager::Build_TargetPlayer() {
    m_TargetCardInst = NCardTroopInven::FindSelectCardInst();
    if (m_TargetCardInst) {
        m_BackUpTarget = std::make_shared<NCardInstance>(*m_TargetCardInst);
    }
    NPlayer* figure = m_TargetPlayer.Get();
    if (!figure || !m_TargetCardInst) {
        return;
    }
    figure->BuildPlayer(m_TargetCardInst, false, nullptr, false);
    if (NAbilityBase* ability = figure->m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
    if (NAiBase* ai = figure->m_Ai.Get()) {
        ai->AniState_Stand(1);
        ai->PlayAniState("idlestand", 0, 0.0f);
    }
}

void NCardPotentialManager::StartEnhancePresent() {
    if (NSceneCardPotentialRootGui* root = NSceneCardPotentialRootGui::sm_Instance.Get()) {
        root->DirectStart();
    }
    // A dialog of the last step still open no longer ends this presentation.
    m_WaitResultClose = false;
    BeginPresent();
}

void NCardPotentialManager::Update() {
    NHeroDirectionManager::Update();
    if (!m_CamInit && m_StartUpCutScene && m_StartUpCutScene->State() != eng::CutSceneState::Playing &&
        m_MainCam && m_CamPos2 && m_CamTar2) {
        m_CamInit = true;
        MoveCameraToRest();
    }
    // The presentation lasts until its result dialog is closed (or could not be opened).
    if (m_WaitResultClose && !m_ResultDlg) {
        m_WaitResultClose = false;
        SetIsScenePresentation(false);
    }
    if (m_Step == EnhanceStep::None) {
        return;
    }
    if (!NSession::sm_Session()) {
        EndEnhancePresent();
        return;
    }
    m_EffectWaitTime -= eng::Time::DeltaTime();
    if (m_StepFalg) {
        if (m_EffectWaitTime > 0.0f) {
            return;
        }
        m_StepFalg = false;
        m_Step = static_cast<EnhanceStep>(static_cast<int>(m_Step) + 1);
    }
    RunStepEntry();
    if (m_Step != EnhanceStep::None) {
        m_StepFalg = true;
    }
}

// A new wait is set, never added to: the overshoot of a frame is not carried into the next step.
void NCardPotentialManager::RunStepEntry() {
    switch (m_Step) {
        case EnhanceStep::Start:
            m_EffectWaitTime = SetNextEffect(m_EffectStartIndex);
            break;
        case EnhanceStep::Gui: {
            NSceneCardPotentialRootGui* root = NSceneCardPotentialRootGui::sm_Instance.Get();
            const int items = static_cast<int>(m_BackupMaterialItem.size());
            if (std::shared_ptr<NItemInstance> item = GetMaterialItem(m_EffectStartIndex)) {
                if (root) {
                    root->DirectProcess(item.get(), nullptr);
                }
            } else if (std::shared_ptr<NCardInstance> hero = GetMaterialCard(m_EffectStartIndex - items)) {
                if (root) {
                    root->DirectProcess(nullptr, hero.get());
                }
            }
            m_EffectWaitTime = EffectWaitProcTime;
            break;
        }
        case EnhanceStep::Wait:
            m_EffectWaitTime = EffectWaitWaitTime;
            break;
        case EnhanceStep::End:
            ++m_EffectStartIndex;
            if (m_EffectStartIndex >= BackUpMatCount()) {
                EndEnhancePresent();
                return;
            }
            m_Step = EnhanceStep::Start;
            m_EffectWaitTime = SetNextEffect(m_EffectStartIndex);
            break;
        default:
            break;
    }
}

// The potential stage shows no material figures: only the hero's own effect plays.
float NCardPotentialManager::SetNextEffect(int index) {
    if (index >= BackUpMatCount()) {
        return 0.0f;
    }
    NPlayer* figure = m_TargetPlayer.Get();
    NCinemaHandle* cine = figure ? figure->m_CineHandle.Get() : nullptr;
    if (cine && m_DirectOwner) {
        if (eng::SceneObject* effect =
                cine->PlayCine(m_DirectOwner->Instantiate(), eng::Vector3(1.0f), 1.0f, true, false)) {
            effect->SetPosition(effect->Position() + eng::Vector3(0.0f, figure->GetHitPosition().y, 0.0f));
        }
    }
    return m_MatWaitDuration;
}

void NCardPotentialManager::EndEnhancePresent() {
    NSceneCardPotentialRootGui* root = NSceneCardPotentialRootGui::sm_Instance.Get();
    if (root) {
        root->DirectEnd();
    }
    m_Step = EnhanceStep::None;
    m_StepFalg = false;
    NPlayer* figure = m_TargetPlayer.Get();
    if (NAiBase* ai = figure ? figure->m_Ai.Get() : nullptr) {
        if (NConstants* constants = NConstants::sm_Instance.Get()) {
            ai->AniState_Social(constants->Social_Intro);
        }
    }
    if (root && root->EnhanceSuccess()) {
        StartTask(PushResultDlg(kResultDlgWait));
        return;
    }
    SetIsScenePresentation(false);
    MoveCameraToRest();
}

eng::Task NCardPotentialManager::PushResultDlg(float fWait) {
    NNotice::OpenNotice(NUtil::Localize("Potential_Enhance_Success"));
    if (fWait > 0.0f) {
        co_await eng::Seconds(fWait);
    }
    m_ResultDlg =
        eng::Ref<eng::SceneObject>(PushDialog(kResultDlgPath, GameLoad::CachingType::Mortality_LoadStep));
    m_WaitResultClose = true;
    MoveCameraToRest();
}

void NCardPotentialManager::MoveCameraToRest() {
    NMainCamera* camera = m_MainCam.Get();
    if (camera && m_CamPos2 && m_CamTar2) {
        camera->SetCameraMove(m_CamPos2->Position(), m_CamTar2->Position(), false, 0.0f);
    }
}
