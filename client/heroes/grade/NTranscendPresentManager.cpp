/*
 * Plays the presentation that follows a transcend: two figures are built, the material fades away,
 * and the result appears when the cut scene's time is up. Start takes the raised hero from the
 * session's selected guid and the material from m_SelectCardInstList, then starts two tasks that
 * run side by side. TranscendPresent ends the presentation state that Start switched on.
 * ChangeToPreStage empties the material list and picks the stage to return to.
 */
#include "client/heroes/grade/NTranscendPresentManager.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NNotice.h"
#include "client/heroes/grade/NSceneTranscendPresentRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"

namespace {

// The over-bright tint the material flashes with as the presentation starts.
const eng::Color kTranscendMaterialFlash{5.0f, 2.5f, 2.5f, 1.0f};
constexpr float kTranscendMaterialFlashSeconds = 0.5f;

// Ability and AI are fetched after BuildPlayer and may each be missing. The figure is put at full
// life and into its idle pose, since no battle sets either here.
void BuildTranscendPresentFigure(NPlayer& figure, const std::shared_ptr<NCardInstance>& card) {
    figure.BuildPlayer(card, false, nullptr, false);
    if (NAbilityBase* ability = figure.m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax());
    }
    if (NAiBase* ai = figure.m_Ai.Get()) {
        ai->AniState_Stand(1);
        ai->PlayAniState("idlestand", 0, 0.0f);
    }
}

}  // namespace

void NTranscendPresentManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NTranscendPresentManager>(this);
}

void NTranscendPresentManager::Start() {
    // Switched on before the base class starts; TranscendPresent switches it off as its last step.
    SetIsScenePresentation(true);
    NManagerBase::Start();
    NSession* session = NSession::sm_Session();
    if (session) {
        session->SetCurrentStage(NSceneStage::SceneStage_TranscendPresent);
        session->PushSceneStage(NSceneStage::SceneStage_TranscendPresent);
    }
    if (NPlayer* main = m_MainPlayer.Get(); main && session) {
        // A guid that matches no owned hero leaves the main figure unbuilt; the rest of the
        // presentation still runs.
        if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(session->SelectCardGuid())) {
            BuildTranscendPresentFigure(*main, hero);
        }
    }
    if (NPlayer* material = m_MatPlayers.Get();
        material && session && !session->m_SelectCardInstList.empty()) {
        // Built from the session's list and not looked up by guid, because by now the collection
        // no longer holds the material hero.
        material->BuildPlayer(session->m_SelectCardInstList.front(), false, nullptr, false);
        if (NAiBase* ai = material->m_Ai.Get()) {
            ai->AniState_Stand(1);
            ai->PlayAniState("idlestand", 0, 0.0f);
            material->SetFlash(kTranscendMaterialFlash, kTranscendMaterialFlashSeconds);
        }
    }
    const eng::CutScene* cutScene = m_CutScene.Get();
    // The result waits for the cut scene's full length, or for a fixed time when none is bound.
    const float wait = cutScene ? cutScene->Duration() : kWaitWithoutCutScene;
    // Not awaited: the fade's delay runs inside the presentation's wait and does not lengthen it.
    StartTask(FadeOutMatPlayerCo(kMaterialFadeDelay), "FadeOutMatPlayerCo");
    StartTask(TranscendPresent(wait), "TranscendPresent");
}

void NTranscendPresentManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NTranscendPresentManager::FadeOutMatPlayerCo(float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    if (NPlayer* material = m_MatPlayers.Get()) {
        // The same constant is the delay Start passes in and an argument of the fade itself, so
        // changing it affects both.
        material->SetFadeModel(true, kMaterialFadeDelay, false);
    }
}

// The skip button is offered only during the wait. A wait of 0 or less goes straight to the
// result.
eng::Task NTranscendPresentManager::TranscendPresent(float loadUpWaitTime) {
    NSceneTranscendPresentRootGui* root = NSceneTranscendPresentRootGui::sm_Instance.Get();
    if (root) {
        root->SetActiveSkipButton(true);
    }
    if (loadUpWaitTime > 0.0f) {
        co_await eng::Seconds(loadUpWaitTime);
    }
    // Fetched again, because the root found before the wait may have been destroyed or replaced
    // meanwhile.
    root = NSceneTranscendPresentRootGui::sm_Instance.Get();
    if (root) {
        root->SetActiveSkipButton(false);
        root->UpdateTranscendPresentRootGuiForCard(m_MainPlayer.Get());
    }
    // Back to normal speed before the notice, whatever scale the presentation ran at.
    NSession::SetTimeScale(1.0f);
    NNotice::OpenNotice(NUtil::Localize("Message_Transcend_Complete"));
    SetIsScenePresentation(false);
}

void NTranscendPresentManager::ChangeToPreStage() {
    // During a fade a move is already under way; returning here keeps the stack from being popped
    // twice.
    if (IsScreenFadePresent()) {
        return;
    }
    Process_RemoveMatCard();
    if (NSession* session = NSession::sm_Session()) {
        // With the hero stage on the stack, the player returns there and the session action asks
        // for the detail view. The pop only takes a stage off; its result is not used as the
        // target. Otherwise the popped result is the target.
        if (session->ExistSceneStage(NSceneStage::SceneStage_Hero)) {
            session->PopSceneStage();
            session->SetToSceneStage(NSceneStage::SceneStage_Hero);
            session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
        } else {
            session->SetToSceneStage(session->PopSceneStage());
        }
    }
    LoadToSceneStage();
}

// The accepted answer already took the material hero it named out of the collection; taking the list's
// heroes out again here would cost the player a hero the server never took whenever the list held another.
void NTranscendPresentManager::Process_RemoveMatCard() {
    if (NSession* session = NSession::sm_Session()) {
        // A presentation started without a new request then finds no material and leaves that
        // figure unbuilt.
        session->m_SelectCardInstList.clear();
    }
}
