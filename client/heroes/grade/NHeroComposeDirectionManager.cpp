/*
 * Runs the scene that leads from a compose to its result dialog. On start it plays one of two
 * cutscenes, puts the session's selected heroes on the display units and begins loading the
 * result's model. When the load ends, a timed task swaps in the new hero, places the camera and
 * pushes the result dialog. The result comes from the session's selected guid and the clip from
 * the troop inventory's direction type, so both have to be set before the scene starts.
 */
#include "client/heroes/grade/NHeroComposeDirectionManager.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/grade/NComposeResultDlg.h"
#include "client/heroes/grade/NHeroComposeManager.h"
#include "client/heroes/grade/NSceneHeroComposeDirectionGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace {

// Looked up afresh at each use, so the timed task sees the collection as it is after its waits,
// not as it was at the start.
NTroopDic::CardPtr DirectionResultHero() {
    const NSession* session = NSession::sm_Session();
    return session ? NCardTroopInven::TroopDic().FindCardInst(session->SelectCardGuid()) : nullptr;
}

void ReplayDirectionClip(eng::CutScene* clip) {
    if (clip) {
        // Start switches both clip objects off, so the chosen one has to be activated before it
        // can play.
        clip->Owner().SetActive(true);
        clip->Stop();
        clip->Play();
    }
}

void DirectionSkipButton(bool shown) {
    if (NSceneHeroComposeDirectionGui* root = NSceneHeroComposeDirectionGui::sm_Instance.Get()) {
        root->SetActiveSkipButton(shown);
    }
}

}  // namespace

void NHeroComposeDirectionManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NHeroComposeDirectionManager>(this);
    // Set on waking already, so the back key is held off before Start has picked a sequence.
    SetIsScenePresentation(true);
}

void NHeroComposeDirectionManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        session->SetCurrentStage(NSceneStage::SceneStage_ComposeDirection);
        // ChangeToPreSceneStage later pops this entry, so the push and that pop have to stay
        // paired.
        session->PushSceneStage(NSceneStage::SceneStage_ComposeDirection);
    }
    // Both clips go off first, so only the one chosen below becomes visible.
    for (eng::CutScene* clip : {m_CutScene_Nomal.Get(), m_CutScene_Retry.Get()}) {
        if (clip) {
            clip->Owner().SetActive(false);
        }
    }
    // A type of 1 means the retry; every other value plays the ordinary compose.
    if (NCardTroopInven::m_CardComposeDiretionType == 1) {
        StartReTryCompose();
    } else {
        StartBasicCompose();
    }
}

void NHeroComposeDirectionManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroComposeDirectionManager::StartBasicCompose() {
    SetIsScenePresentation(true);
    ReplayDirectionClip(m_CutScene_Nomal.Get());
    const NSession* session = NSession::sm_Session();
    NPlayer* main = m_MainPlayer.Get();
    NPlayer* material = m_MatPlayers.Get();
    if (main && material && session && !session->m_SelectCardInstList.empty()) {
        material->Owner().SetActive(true);
        const auto& heroes = session->m_SelectCardInstList;
        // The first hero goes to the main unit and the rest go in turn to the single material
        // unit. With heroes A, B and C, main gets A and material gets B, then C.
        NHeroComposeManager::ShowOnDisplay(main, heroes.front(), false);
        for (std::size_t i = 1; i < heroes.size(); ++i) {
            NHeroComposeManager::ShowOnDisplay(material, heroes[i], false);
        }
    }
    // Called even when the displays could not be filled, because the rest of the scene follows
    // from the load and not from them.
    LoadResultHero();
}

void NHeroComposeDirectionManager::StartReTryCompose() {
    SetIsScenePresentation(true);
    ReplayDirectionClip(m_CutScene_Retry.Get());
    // A retry uses the main unit alone, so the material unit is switched off and only the front of
    // the list is shown.
    if (NPlayer* material = m_MatPlayers.Get()) {
        material->Owner().SetActive(false);
    }
    const NSession* session = NSession::sm_Session();
    if (NPlayer* main = m_MainPlayer.Get(); main && session && !session->m_SelectCardInstList.empty()) {
        main->Owner().SetPosition({0.0f, -1.0f, 0.0f});
        NHeroComposeManager::ShowOnDisplay(main, session->m_SelectCardInstList.front(), false);
    }
    LoadResultHero();
}

void NHeroComposeDirectionManager::LoadResultHero() {
    const NTroopDic::CardPtr result = DirectionResultHero();
    if (!result || !result->CardData()) {
        // Nothing to present: the stage would otherwise stay a presentation whose back key does nothing.
        eng::Log::Error("ComposeDirection: the result hero is not in the collection");
        SetIsScenePresentation(false);
        // The box is given ChangeToPreSceneStage by name, so the player leaves by the same path as
        // from the result dialog.
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Error_CardInst"), this, "ChangeToPreSceneStage");
        return;
    }
    StartInstanceAssetModelLoading(*result->CardData(), static_cast<int>(result->CoustumeIndex()),
                                   result->IsSuccessor());
}

void NHeroComposeDirectionManager::OnEndInstanceAssetLoad() {
    // Uses the same type test as Start, so the wait is taken from the clip that was started. A
    // clip that is not wired gives the fixed wait instead.
    const eng::CutScene* clip =
        NCardTroopInven::m_CardComposeDiretionType == 1 ? m_CutScene_Retry.Get() : m_CutScene_Nomal.Get();
    StartTask(ComposeDirection(clip ? clip->Duration() : kWaitWithoutCutScene, kFadeTime),
              "ComposeDirection");
}

// waitTime is the whole span and FadeTime the part of it before the old models go. With 5 and 2,
// the models are cleared after 2 seconds and the result appears 3 seconds later. With 2 and 3, the
// second wait is clamped to 0 and the result appears after 3 seconds.
eng::Task NHeroComposeDirectionManager::ComposeDirection(float waitTime, float FadeTime) {
    DirectionSkipButton(true);
    bool bClear = false;
    if (FadeTime > 0.0f) {
        co_await eng::Seconds(FadeTime);
        // The units are fetched after the wait, since they could be destroyed while the task is
        // suspended.
        for (NPlayer* display : {m_MainPlayer.Get(), m_MatPlayers.Get()}) {
            if (display) {
                display->ClearModel();
            }
        }
        bClear = true;
    }
    const float fWaitTime = std::max(waitTime - FadeTime, 0.0f);
    if (waitTime > 0.0f) {
        co_await eng::Seconds(fWaitTime);
    }
    if (NPlayer* main = m_MainPlayer.Get()) {
        if (bClear) {
            main->ClearModel();
        }
        if (const NTroopDic::CardPtr result = DirectionResultHero()) {
            main->Owner().SetPosition({-1.0f, -1.0f, 0.0f});
            NHeroComposeManager::ShowOnDisplay(main, result, true);
        }
        DirectionSkipButton(false);
        // The time scale returns to 1 before the dialog opens, whatever rate the scene was running
        // at.
        NSession::SetTimeScale(1.0f);
        InitComposeInfo(main);
    }
    NMainCamera* camera = m_MainCamera.Get();
    // The camera is moved only when both its end position and its target are wired; otherwise it
    // stays where the clip left it.
    if (camera && m_EndCamPos && m_EndCamTar) {
        camera->SetCameraMove(m_EndCamPos->Position(), m_EndCamTar->Position(), false, 0.0f);
        camera->SetNextCameraState(NCameraState::CameraState_Idle);
    }
    NNotice::OpenNotice(NUtil::Localize("Label_Reborn_Success"));
    // Ends the presentation only after the dialog has been requested, so the back key stays held
    // off until then.
    SetIsScenePresentation(false);
}

void NHeroComposeDirectionManager::InitComposeInfo(NPlayer* composePlayer) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* pushed =
        manager ? manager->PushDialog(NComposeResultDlg::kPath, GameLoad::CachingType::Mortality_LoadStep)
                : nullptr;
    // The update has to follow the push, because the dialog hides its frame on waking and only
    // this call shows it.
    if (NComposeResultDlg* dialog = pushed ? pushed->GetComponent<NComposeResultDlg>() : nullptr) {
        dialog->UpdateComposeResultCard(composePlayer);
    }
}

void NHeroComposeDirectionManager::ChangeToPreSceneStage() {
    if (NSession* session = NSession::sm_Session()) {
        // With a hero stage on the stack, the top entry is dropped and the hero stage becomes the
        // target, even if other stages lie between. Without one, the target is whatever the pop
        // returns.
        if (session->ExistSceneStage(NSceneStage::SceneStage_Hero)) {
            session->PopSceneStage();
            session->SetToSceneStage(NSceneStage::SceneStage_Hero);
        } else {
            session->SetToSceneStage(session->PopSceneStage());
        }
    }
    LoadToSceneStage();
}

void NHeroComposeDirectionManager::ChangeToCardComposeReTry() {
    // A copy: each close leaves the stack.
    const std::vector<eng::Ref<NGuiBase>> dialogs = m_DialogList;
    for (const eng::Ref<NGuiBase>& dialog : dialogs) {
        // Closing one dialog can destroy another that is still in the copy, so each reference is
        // tested when its turn comes.
        if (NGuiBase* open = dialog.Get()) {
            open->OnNotify_Close();
        }
    }
    ChangeStage(NSceneStage::SceneStage_Hero, NSceneStage::SceneStage_ComposeDirection);
}
