/*
 * Plays the promotion's presentation as one timed task. Start puts the stage on the session's
 * stack, stands up the hero from the copy NPromoteManager left there and starts PromotePresent.
 * That task waits, swaps in the promoted hero, fills the result panel and ends the presentation
 * state Start had set. ChangeToPreStage takes the stage off the stack again on the way out.
 */
#include "client/heroes/grade/NPromotePresentManager.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NNotice.h"
#include "client/heroes/grade/NPromoteManager.h"
#include "client/heroes/grade/NScenePromotePresentRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"

void NPromotePresentManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NPromotePresentManager>(this);
}

void NPromotePresentManager::Start() {
    NManagerBase::Start();
    SetIsScenePresentation(true);
    NSession* session = NSession::sm_Session();
    if (session) {
        session->SetCurrentStage(NSceneStage::SceneStage_PromotePresent);
        session->PushSceneStage(NSceneStage::SceneStage_PromotePresent);
    }
    // An empty list or a null entry just leaves the first figure unbuilt; the task below starts
    // all the same.
    if (NPlayer* player = m_MainPlayer.Get(); player && session && !session->m_SelectCardInstList.empty()) {
        if (const std::shared_ptr<NCardInstance>& before = session->m_SelectCardInstList.front()) {
            player->BuildPlayer(before, false, nullptr, false);
            if (NAiBase* ai = player->m_Ai.Get()) {
                ai->AniState_Stand(1);
                ai->PlayAniState("idlestand", 0, 0.0f);
            }
            if (NAbilityBase* ability = player->m_Ability.Get()) {
                ability->SetHp(ability->GetTotalLifeMax());
            }
        }
    }
    // BuildPresentScene sets no cut-scene, so a stage built there waits kPresentSeconds, 3
    // seconds.
    const eng::CutScene* cutScene = m_CutScene.Get();
    StartTask(PromotePresent(cutScene ? cutScene->Duration() : kPresentSeconds), "PromotePresent");
}

void NPromotePresentManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NPromotePresentManager::PromotePresent(float waitTime) {
    if (NScenePromotePresentRootGui* root = NScenePromotePresentRootGui::sm_Instance.Get()) {
        root->SetActiveSkipButton(true);
    }
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    // The root is looked up anew after the wait, because the screen may have gone while the task
    // was suspended.
    NScenePromotePresentRootGui* root = NScenePromotePresentRootGui::sm_Instance.Get();
    if (root) {
        root->SetActiveSkipButton(false);
    }
    if (NPlayer* player = m_MainPlayer.Get()) {
        if (const NTroopDic::CardPtr promoted = NCardTroopInven::FindSelectCardInst()) {
            NPromoteManager::BuildStandPlayer(*player, promoted, true);
            if (NAbilityBase* ability = player->m_Ability.Get()) {
                ability->SetHp(ability->GetTotalLifeMax());
            }
        }
        // The panel is filled even if no promoted card was found, as long as the figure and the
        // root screen exist.
        if (root) {
            root->UpdatePromotePresentRootGuiForCard(player);
        }
    }
    // The camera moves only with both closing points present, since each is dereferenced.
    if (NMainCamera* camera = m_MainCamera.Get(); camera && m_EndCamPos && m_EndCamTar) {
        camera->SetCameraMove(m_EndCamPos->Position(), m_EndCamTar->Position(), false, 0.0f);
        camera->SetNextCameraState(NCameraState::CameraState_Idle);
    }
    // Returns time to normal speed whatever scale was set during the wait, so that it doesn't
    // carry over into the next stage.
    NSession::SetTimeScale(1.0f);
    NNotice::OpenNotice(NUtil::Localize("Label_Hero_Evolution_Success"));
    SetIsScenePresentation(false);
}

void NPromotePresentManager::ChangeToPreStage() {
    NSession* session = NSession::sm_Session();
    if (IsScreenFadePresent() || !session) {
        return;
    }
    // Removes the entry Start pushed, so going back from the hero scene doesn't return here. The
    // stage and the action are set before the load that leads to them.
    session->PopSceneStage();
    session->SetToSceneStage(NSceneStage::SceneStage_Hero);
    session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
    LoadToSceneStage();
}
