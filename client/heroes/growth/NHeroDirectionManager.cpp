/*
 * Runs a growth stage on which a target hero and its material heroes stand as 3D figures. Choosing
 * a hero lists it in the session and wakes a hidden figure slot; the snapshot later copies that
 * list, and the presentation takes its materials from the copy, so BackUp_MaterialCards has to run
 * before the presentation starts. BeginPresent arms a step machine that Update advances on frame
 * time, handing one snapshot index after another to SetNextEffect and PresentMaterial.
 * EndEnhancePresent closes the run; after a success a task opens the result dialog, and the scene
 * keeps its presenting state until that dialog is gone.
 */
#include "client/heroes/growth/NHeroDirectionManager.h"

#include "client/app/NMainCamera.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/heroes/growth/NSceneGrowthRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {

// The flash a material figure gives as its effect starts.
const eng::Color kDirectionFlash{5.0f, 2.5f, 2.5f, 1.0f};
// Flash and fade start in the same SetNextEffect call. With the default waits a material takes
// about 0.05 + 0.25 + 0.15 = 0.45 seconds, so its fade can still be running when the next material
// starts.
constexpr float kDirectionFlashSeconds = 0.2f;
constexpr float kDirectionFadeSeconds = 0.5f;

// The chosen list belongs to the session and outlives the stage. It is emptied when the stage
// opens and when it closes, or heroes picked here would still count as chosen elsewhere.
void ClearDirectionSelection() {
    if (NSession* session = NSession::sm_Session()) {
        session->m_SelectCardInstList.clear();
    }
}

}  // namespace

void NHeroDirectionManager::Awake() {
    NManagerBase::Awake();
    Claim(sm_DirectionInstance, this);
    m_Step = EnhanceStep::None;
    ClearDirectionSelection();
}

void NHeroDirectionManager::Start() {
    NManagerBase::Start();
    if (eng::CutScene* cutScene = m_StartUpCutScene.Get()) {
        cutScene->Play();
    }
}

void NHeroDirectionManager::OnDestroy() {
    NManagerBase::OnDestroy();
    ClearBackUp();
    // Resets the instance only while it still points to this manager; if another stage has claimed
    // it in its own Awake by now, that claim stays.
    Release(sm_DirectionInstance, this);
    ClearDirectionSelection();
}

void NHeroDirectionManager::Update() {
    NManagerBase::Update();
    UpdateRestCamera();
    UpdateResultWatch();
    UpdateEnhanceStep();
}

// ---- Figures and the snapshot ----

int NHeroDirectionManager::BackUpMatCount() const {
    return static_cast<int>(m_BackupMaterials.size());
}

void NHeroDirectionManager::ClearBackUp() {
    m_BackUpTarget.reset();
    m_BackupMaterials.clear();
}

void NHeroDirectionManager::BuildStandingFigure(NPlayer& figure, const std::shared_ptr<NCardInstance>& card) {
    figure.BuildPlayer(card, false, nullptr, false);
    if (NAbilityBase* ability = figure.m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
    if (NAiBase* ai = figure.m_Ai.Get()) {
        ai->AniState_Stand(1);
        ai->PlayAniState("idlestand", 0, 0.0f);
    }
}

void NHeroDirectionManager::Build_TargetPlayer() {
    const NSession* session = NSession::sm_Session();
    if (session) {
        m_TargetCardInst = NCardTroopInven::TroopDic().FindCardInst(session->SelectCardGuid());
        if (m_TargetCardInst) {
            // A separate object, so later changes to the collection hero itself do not overwrite
            // the values from before the step.
            m_BackUpTarget = std::make_shared<NCardInstance>(*m_TargetCardInst);
        }
    }
    if (NPlayer* figure = m_TargetPlayer.Get(); figure && m_TargetCardInst) {
        BuildStandingFigure(*figure, m_TargetCardInst);
    }
}

void NHeroDirectionManager::Init_MaterialPlayers() {
    for (const eng::Ref<NPlayer>& slot : m_MaterialPlayers) {
        if (NPlayer* figure = slot.Get()) {
            figure->SetCardInst(nullptr);
            figure->ClearModel();
            // Being hidden is what marks a slot as free for SetCardInMaterialPlayer, and the
            // cleared card keeps FindPlayerByCard from matching a figure that is no longer shown.
            figure->Owner().SetActive(false);
        }
    }
}

void NHeroDirectionManager::SetCardInMaterialPlayer(const std::shared_ptr<NCardInstance>& card) {
    if (!card) {
        return;
    }
    // With slots 0 and 2 shown and slot 1 hidden, the hero goes to slot 1. When no slot is hidden
    // it gets no figure, but a hero added through AddMatPlayer stays in the chosen list.
    const auto free = std::find_if(m_MaterialPlayers.begin(), m_MaterialPlayers.end(),
                                   [](const eng::Ref<NPlayer>& slot) { return slot && !slot->Owner().ActiveSelf(); });
    if (free == m_MaterialPlayers.end()) {
        return;
    }
    NPlayer& figure = *free->Get();
    figure.Owner().SetActive(true);
    figure.SetRenderModel(true, false);
    BuildStandingFigure(figure, card);
    if (m_SpawnEffPrefab) {
        if (eng::SceneObject* effect = m_SpawnEffPrefab->Instantiate()) {
            effect->SetPosition(figure.Owner().Position());
        }
    }
}

NPlayer* NHeroDirectionManager::FindPlayerByCard(const NCardInstance* card) const {
    if (!card) {
        return nullptr;
    }
    for (const eng::Ref<NPlayer>& slot : m_MaterialPlayers) {
        if (NPlayer* figure = slot.Get(); figure && figure->CardInst() == card) {
            return figure;
        }
    }
    return nullptr;
}

void NHeroDirectionManager::BackUp_MaterialCards() {
    if (const NSession* session = NSession::sm_Session()) {
        // Copies the shared pointers, not the heroes: they stay alive here after the session's
        // list is cleared, and a new choice there does not change a running presentation.
        m_BackupMaterials = session->m_SelectCardInstList;
    }
}

std::shared_ptr<NCardInstance> NHeroDirectionManager::GetMaterialCard(int index) const {
    // An index past the end occurs in a normal run too: with an empty snapshot the step machine
    // still calls PresentMaterial(0) once.
    if (index < 0 || index >= static_cast<int>(m_BackupMaterials.size())) {
        return nullptr;
    }
    return m_BackupMaterials[static_cast<std::size_t>(index)];
}

void NHeroDirectionManager::AddMatPlayer(const std::shared_ptr<NCardInstance>& card) {
    if (NSceneGrowthRootGui::ListMat(card)) {
        SetCardInMaterialPlayer(card);
    }
}

void NHeroDirectionManager::RemoveMatPlayer(const std::shared_ptr<NCardInstance>& card) {
    if (!card) {
        return;
    }
    NSceneGrowthRootGui::UnlistMat(*card);
    if (NPlayer* figure = FindPlayerByCard(card.get())) {
        figure->SetCardInst(nullptr);
        figure->Owner().SetActive(false);
    }
}

void NHeroDirectionManager::ChangeToPreSceneStage() {
    // A second call during the fade would pop one more stage from the session and lead too far
    // back.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
        session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
    }
    LoadToSceneStage();
}

// ---- The presentation ----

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

void NHeroDirectionManager::MoveCameraToRest() {
    if (NMainCamera* camera = m_MainCam.Get(); camera && m_CamPos2 && m_CamTar2) {
        camera->SetCameraMove(m_CamPos2->Position(), m_CamTar2->Position(), false, 0.0f);
    }
}

void NHeroDirectionManager::MarkPresenting() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->SetIsScenePresentation(true);
    }
}

void NHeroDirectionManager::EndPresenting() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->SetIsScenePresentation(false);
    }
}

void NHeroDirectionManager::BeginPresent() {
    ResetStep();
    MoveCameraToTarget();
    MarkPresenting();
}

void NHeroDirectionManager::StartEnhancePresent() {
    PresentStart();
    BeginPresent();
}

void NHeroDirectionManager::UpdateRestCamera() {
    const eng::CutScene* cutScene = m_StartUpCutScene.Get();
    // The rest view is set once, on the first frame the start-up cut-scene no longer plays.
    // m_CamInit then keeps later frames from pulling the camera off the target during a
    // presentation. Without a cut-scene nothing is moved here; if a camera part is missing, the
    // next frame tries again.
    if (m_CamInit || !cutScene || cutScene->State() == eng::CutSceneState::Playing) {
        return;
    }
    if (m_MainCam && m_CamPos2 && m_CamTar2) {
        m_CamInit = true;
        MoveCameraToRest();
    }
}

void NHeroDirectionManager::UpdateEnhanceStep() {
    if (m_Step == EnhanceStep::None) {
        return;
    }
    if (!NSession::sm_Session()) {
        EndEnhancePresent();
        return;
    }
    m_EffectWaitTime -= eng::Time::DeltaTime();
    // True means the current step has been entered and its wait is running; false means the step
    // still has to be entered, which happens below in this same frame.
    if (m_StepFalg) {
        if (m_EffectWaitTime > 0.0f) {
            return;
        }
        // One step a frame, however long the frame: a new wait is assigned, never added to what is left.
        m_StepFalg = false;
        // The count cannot leave the enum, because EnterStep never leaves End standing: it becomes
        // Start for the next material, or None through EndEnhancePresent.
        m_Step = static_cast<EnhanceStep>(static_cast<std::int32_t>(m_Step) + 1);
    }
    if (EnterStep()) {
        m_StepFalg = true;
    }
}

// Two materials run as Start, Gui, Wait for index 0, then End, which turns into Start for index 1
// in the same frame, then Gui, Wait and End, where index 2 reaches the count and the run closes.
// An empty snapshot passes through Gui and Wait once and closes when index 1 exceeds the count of
// 0.
bool NHeroDirectionManager::EnterStep() {
    switch (m_Step) {
        case EnhanceStep::Start:
            m_EffectWaitTime = SetNextEffect(m_EffectStartIndex);
            break;
        case EnhanceStep::Gui:
            PresentMaterial(m_EffectStartIndex);
            m_EffectWaitTime = EffectWaitProcTime;
            break;
        case EnhanceStep::Wait:
            m_EffectWaitTime = EffectWaitWaitTime;
            break;
        case EnhanceStep::End:
            ++m_EffectStartIndex;
            if (m_EffectStartIndex >= BackUpMatCount()) {
                EndEnhancePresent();
                return false;
            }
            m_Step = EnhanceStep::Start;
            m_EffectWaitTime = SetNextEffect(m_EffectStartIndex);
            break;
        default:
            break;
    }
    return true;
}

void NHeroDirectionManager::PlayEffectOn(NPlayer& figure, const std::string& effectPath) {
    NCinemaHandle* cine = figure.m_CineHandle.Get();
    if (!cine || effectPath.empty()) {
        return;
    }
    // The effect plays at the figure's feet; it is lifted to where hits land.
    if (eng::SceneObject* effect = cine->PlayCine(effectPath, eng::Vector3{1.0f, 1.0f, 1.0f}, 1.0f, true, false)) {
        effect->SetPosition(effect->Position() + eng::Vector3{0.0f, figure.GetHitPosition().y, 0.0f});
    }
}

float NHeroDirectionManager::SetNextEffect(int index) {
    if (index >= BackUpMatCount()) {
        return 0.0f;
    }
    // Snapshot material i plays on figure slot i; a material past the slots gets no figure.
    NPlayer* figure = index >= 0 && index < static_cast<int>(m_MaterialPlayers.size())
                          ? m_MaterialPlayers[static_cast<std::size_t>(index)].Get()
                          : nullptr;
    if (figure && figure->m_CineHandle && !m_DirectMat.empty()) {
        PlayEffectOn(*figure, m_DirectMat);
        figure->SetFlash(kDirectionFlash, kDirectionFlashSeconds);
        figure->SetFadeModel(true, kDirectionFadeSeconds, false);
    }
    if (NPlayer* target = m_TargetPlayer.Get()) {
        PlayEffectOn(*target, m_DirectOwner);
    }
    // The wait is the same with or without a figure, so materials beyond the slots keep the same
    // pace.
    return m_MatWaitDuration;
}

void NHeroDirectionManager::EndEnhancePresent() {
    PresentEnd();
    // The machine is stopped before the success hook runs, so Update enters no further step while
    // the result dialog is being waited for.
    m_Step = EnhanceStep::None;
    m_StepFalg = false;
    Init_MaterialPlayers();
    NConstants* constants = NConstants::sm_Instance.Get();
    if (NAiBase* ai = m_TargetPlayer ? m_TargetPlayer->m_Ai.Get() : nullptr; ai && constants) {
        ai->AniState_Social(constants->Social_Intro);
    }
    if (PresentSucceeded()) {
        // This path leaves the presenting state on, and UpdateResultWatch ends it later. An
        // override that opens no watched dialog has to call EndPresenting itself.
        OnPresentSucceeded();
        return;
    }
    EndPresenting();
    MoveCameraToRest();
}

void NHeroDirectionManager::OnPresentSucceeded() {
    StartTask(PushResultDlg(kResultDlgWait), "PushResultDlg");
}

eng::Task NHeroDirectionManager::PushResultDlg(float fWait) {
    if (fWait > 0.0f) {
        co_await eng::Seconds(fWait);
    }
    NGuiBase* dialog = PushResult();
    m_ResultDialog = eng::Ref<NGuiBase>(dialog);
    // Set only after the push: during the wait m_ResultDialog is still null, and watching it then
    // would end the presenting state too early. The direct call below handles a null dialog
    // without waiting for the next frame.
    m_WatchResult = true;
    MoveCameraToRest();
    UpdateResultWatch();
}

void NHeroDirectionManager::UpdateResultWatch() {
    // The presentation state ends with its result dialog, so the held-back popups and touches come back.
    if (m_WatchResult && !m_ResultDialog) {
        m_WatchResult = false;
        EndPresenting();
    }
}
