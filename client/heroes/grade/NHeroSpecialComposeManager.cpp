/*
 * Runs the special compose scene: on start it records the stage and requests outdated heroes and
 * items, and on StartDirection it plays the presentation as a named task. That task raises the
 * presentation flag, has the root screen empty its material slots partway, then announces success,
 * lowers the flag and selects the target again. The root screen is fetched through its sm_Instance
 * after each wait, since it may have gone in the meantime.
 */
#include "client/heroes/grade/NHeroSpecialComposeManager.h"

#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NNotice.h"
#include "client/heroes/grade/NSceneHeroSpecialComposeGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Time.h"

void NHeroSpecialComposeManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NHeroSpecialComposeManager>(this);
}

void NHeroSpecialComposeManager::Start() {
    NManagerBase::Start();
    SetCurrentStage(NSceneStage::SceneStage_SpecialCompose);
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    // The recipe list follows the heroes when they arrive.
    if (NCardTroopInven::DirtyFlag()) {
        // The request is started on the session, so it belongs to the session's tasks and not to
        // this manager's.
        session->StartTask(session->Process_CardInvenInfo(), "Process_CardInvenInfo");
    }
    if (NItemInven::Instance().Dirty) {
        session->StartTask(session->Process_ItemListAll(), "Process_ItemListAll");
    }
    // Heroes picked before this stage opened are dropped, so that the stage starts with none
    // chosen.
    session->m_SelectCardInstList.clear();
}

void NHeroSpecialComposeManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroSpecialComposeManager::SetCurrentStage(NSceneStage /*curStage*/) {
    // The argument is ignored: whatever stage a caller passes, this manager records special
    // compose.
    NManagerBase::SetCurrentStage(NSceneStage::SceneStage_SpecialCompose);
}

void NHeroSpecialComposeManager::OnEndInstanceAssetLoad() {
    if (NSceneHeroSpecialComposeGui* root = NSceneHeroSpecialComposeGui::sm_Instance.Get()) {
        // Selecting the same target again repeats the screen's selection work now that the assets
        // have loaded.
        root->SetSelectCard(root->SelectCardData());
    }
}

void NHeroSpecialComposeManager::ChangeToPreSceneStage() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        // The popped stage has to be stored first, because LoadToSceneStage takes no target of its
        // own.
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NHeroSpecialComposeManager::StartDirection() {
    // A second start replaces the running presentation, so two of them never wait and select side
    // by side.
    StopTask("ComposeDirectionCo");
    StartTask(ComposeDirectionCo(), "ComposeDirectionCo");
}

bool NHeroSpecialComposeManager::CutScenePlaying() const {
    const eng::CutScene* cutScene = m_DirectionCutScene.Get();
    return cutScene && cutScene->State() == eng::CutSceneState::Playing;
}

// With the scene's cut-scene the presentation lasts as long as it plays; without one, the two times.
eng::Task NHeroSpecialComposeManager::ComposeDirectionCo() {
    SetIsScenePresentation(true);
    if (eng::CutScene* cutScene = m_DirectionCutScene.Get()) {
        cutScene->Play();
    }
    if (NSceneHeroSpecialComposeGui* root = NSceneHeroSpecialComposeGui::sm_Instance.Get()) {
        root->SetDirectionEffect(true);
    }
    // Decided once, right after Play. A cut-scene that is missing or did not start playing leaves
    // the presentation to the fixed times.
    const bool timed = !CutScenePlaying();
    const double start = eng::Time::TimeSinceStart();
    co_await eng::Until([this, timed, start] {
        // The slots empty at m_fDisableIconTime, or sooner if the cut-scene ends first: with 1
        // second set and a cut-scene of 0.6, they empty at 0.6.
        return eng::Time::TimeSinceStart() - start >= m_fDisableIconTime || (!timed && !CutScenePlaying());
    });
    if (NSceneHeroSpecialComposeGui* root = NSceneHeroSpecialComposeGui::sm_Instance.Get()) {
        root->InitMaterial();
    }
    co_await eng::Until([this, timed, start] {
        // Both waits count from the same start. With the default times the slots empty at 1 second
        // and the end comes at 3, not at 4.
        return timed ? eng::Time::TimeSinceStart() - start >= m_fEffectEndTime : !CutScenePlaying();
    });
    if (NPlayer* display = m_SelectCharacter.Get()) {
        display->RecoverShader();
    }
    NNotice::OpenNotice(NUtil::Localize("Label_SpecialReborn_Success"));
    SetIsScenePresentation(false);
    if (NSceneHeroSpecialComposeGui* root = NSceneHeroSpecialComposeGui::sm_Instance.Get()) {
        root->SetDirectionEffect(false);
        // The same target again, its slots counted from what is left.
        root->SetSelectCard(root->SelectCardData());
    }
}
