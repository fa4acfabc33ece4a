/*
 * Runs a tutorial from its table row: finds or creates the overlay, builds the requested step
 * under it, and finishes or hands over to the reward dialog. PlayTutorial is the way in and leads
 * through PlayTuto to SetTutoStep, which starts the step's first element. The step comes back
 * through TryFinishTutorial, which may wait for a reward dialog or a fading talk frame before
 * FinishTutorial restores the game speed. The current step, row and index are shared by all these
 * calls, so they are set before any element begins.
 */
#include "client/tutorial/NTutorialManagerGui.h"

#include "client/app/NGameOptionGui.h"
#include "client/gui/NManagerBase.h"
#include "client/battle/NGameOption.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NTutoData.h"
#include "client/gui/NTemplateMissing.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/NTutoRewardDlg.h"
#include "client/tutorial/NTutoStepGui.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// A step or dialog template: step paths come from the downloaded tutorial table, so they must stay keys
// inside the bundles.
std::optional<NObjectTemplate> LoadTemplate(std::string_view path, std::string_view errorPrefix) {
    // Empty and unsafe paths are kept from the loader and end in the same error and notice as a
    // failed load.
    if (!path.empty() && NBundlePath::IsSafe(path)) {
        if (auto loaded = AssetLoader::LoadAsset<NObjectTemplate>(
                path, true, GameLoad::CachingType::Mortality_LoadStep)) {
            return *loaded;
        }
    }
    eng::Log::Error(std::string(errorPrefix) + std::string(path));
    NTemplateMissing::Tell(path);
    return std::nullopt;
}

std::shared_ptr<const NTutoData> FindRow(int tutoIdx) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? std::shared_ptr<const NTutoData>(data->FindTutoData(tutoIdx)) : nullptr;
}

}  // namespace

void NTutorialManagerGui::Awake() {
    sm_Instance = eng::Ref<NTutorialManagerGui>(this);
}

void NTutorialManagerGui::Start() {
    NGuiBase::Start();
    // An overlay that carries a tutorial number starts it by itself, from its first step.
    if (m_AutoStartUpTuto > 0) {
        StartTask(PlayTutorialCo(m_AutoStartUpTuto, 1), "PlayTutorialCo");
    }
    sm_OnOverlayStarted.Run();
}

void NTutorialManagerGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Only the registered overlay clears the reference, so a newer one stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NTutorialManagerGui::Update() {
    if (IsTutoPlaying()) {
        m_fTutoPlayTime += eng::Time::UnscaledDeltaTime();
        // A panel the screen opens while the step stands (the tower's floor panel, a moment after the scene
        // starts) would cover the talk frame, and the step could not go on; already above, nothing moves.
        NGuiBase::BringForward(&Owner());
    }
}

NTutoStepGui* NTutorialManagerGui::TutoStepGui() const {
    return m_TutoStepGui.Get();
}

// The start step counts from 1 and is stored from 0, so step 1 of tutorial 7 is index 0. Asking
// for the tutorial and step already playing leaves it running, though the option and pause dialogs
// have been closed by then.
void NTutorialManagerGui::PlayTutorial(int tutoIdx, int startStep) {
    // An index the table does not hold plays nothing, and so closes nothing either.
    if (!FindRow(tutoIdx)) {
        return;
    }
    if (NGameOptionGui* option = NGameOptionGui::sm_Instance.Get()) {
        option->OnClick_Close();
    }
    if (NGamePauseDlg* pause = NGamePauseDlg::sm_Instance.Get()) {
        pause->OnClick_Close();
    }
    sm_OnBeforePlay.Run();
    // Looked up after the hook has run, so that an overlay the hook adds or removes is taken into
    // account.
    NTutorialManagerGui* overlay = sm_Instance.Get();
    if (overlay) {
        if (overlay->TutoIndex() == tutoIdx && overlay->m_TutoStepIndex == startStep - 1) {
            return;
        }
        overlay->StopTuto();
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return;
    }
    if (!overlay) {
        eng::SceneObject* made = manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep);
        overlay = made ? made->GetComponent<NTutorialManagerGui>() : nullptr;
        if (!overlay) {
            return;
        }
    }
    // If the overlay's Start has yet to run, this keeps it from launching a tutorial of its own
    // over the requested one.
    overlay->m_AutoStartUpTuto = 0;
    overlay->m_fTutoPlayTime = 0.0f;
    overlay->PlayTuto(tutoIdx, startStep);
}

eng::Task NTutorialManagerGui::PlayTutorialCo(int tutoIdx, int step) {
    // Before the tables are loaded PlayTutorial would find no row and play nothing, so the task
    // looks again each frame.
    while (!NDataManager::sm_Instance || !NDataManager::LoadComplete()) {
        co_await eng::NextFrame{};
    }
    m_AutoStartUpTuto = 0;
    PlayTutorial(tutoIdx, step);
}

void NTutorialManagerGui::PlayTuto(int tutoIdx, int startStep) {
    std::shared_ptr<const NTutoData> row = FindRow(tutoIdx);
    if (!row) {
        return;
    }
    StopTuto();
    if (NCineConfig* cine = NCineConfig::sm_Instance.Get()) {
        cine->ClearExplosion();
    }
    // Index and row must be in place before SetTutoStep, which reads the row and begins an element
    // that may already call back into the overlay.
    m_TutoStepIndex = startStep - 1;
    m_TutoData = row;
    m_TutorialIndex = row->m_TutoIndex;
    SetTutoStep(startStep - 1);
    // SetTutoStep can finish the tutorial within the call, for instance when the start step lies
    // past the list, so the state is checked again before a start is reported.
    if (!IsTutoPlaying()) {
        return;
    }
    NTutoStepGui* step = m_TutoStepGui.Get();
    NTutoElementGui* first = step ? step->GetCurrentTutoElement() : nullptr;
    // A start from step 1 is reported; one from step 3 (index 2) only if the current element is
    // marked by TutorialClearStep. That element need not be element 0, which may have jumped on as
    // it began.
    if (m_TutoStepIndex == 0 || (first && first->TutorialClearStep())) {
        if (NSession* session = NSession::sm_Session()) {
            session->StartTask(session->Process_TutorialStart(tutoIdx));
        }
    }
}

// With three steps, index 3 or -1 finishes the tutorial, and so does a step with an empty path.
// Without a row or steps nothing happens. A step already on screen is not removed here; PlayTuto
// calls StopTuto for that first.
void NTutorialManagerGui::SetTutoStep(int tutoStepIndex) {
    if (!m_TutoData || m_TutoData->m_TutoStepList.empty()) {
        return;
    }
    const auto& steps = m_TutoData->m_TutoStepList;
    if (tutoStepIndex < 0 || tutoStepIndex >= static_cast<int>(steps.size()) ||
        steps[static_cast<std::size_t>(tutoStepIndex)].m_GuiPath.empty()) {
        TryFinishTutorial();
        return;
    }
    m_TutoStepIndex = tutoStepIndex;
    const std::string& path = steps[static_cast<std::size_t>(tutoStepIndex)].m_GuiPath;
    std::optional<NObjectTemplate> resObj = LoadTemplate(path, "SetTutoStep::Gui res cant find ");
    if (!resObj) {
        return;
    }
    eng::SceneObject* parent = m_FrameObj ? m_FrameObj.Get() : &Owner();
    eng::SceneObject* made = NGuiBase::AddChild(parent, *resObj, false);
    NTutoStepGui* step = made ? made->GetComponent<NTutoStepGui>() : nullptr;
    if (!step) {
        return;
    }
    // Stored before SetTutoElement, because an element that moves on or finishes as it begins is
    // looked up through this reference.
    m_TutoStepGui = eng::Ref<NTutoStepGui>(step);
    // Elements may come active from the template, while SetTutoElement activates just the one it
    // begins.
    for (const auto& element : step->m_TutoElementList) {
        if (element) {
            element->Owner().SetActive(false);
        }
    }
    // A step that starts over a deeper screen (the result screens of a battle) stands above it, as every
    // move of the step keeps it: else that screen takes the talk frame's touches and the step cannot go on.
    NGuiBase::BringForward(&Owner());
    step->SetTutoElement(0);
}

void NTutorialManagerGui::TryFinishTutorial() {
    // While the reward dialog stands the finish is its job: its close clears this reference and
    // calls FinishTutorial.
    if (m_TutoRewardDlg) {
        return;
    }
    NTutoStepGui* step = m_TutoStepGui.Get();
    if (!step) {
        FinishTutorial(false);
        return;
    }
    // The flag goes up before the close, because a talk frame without a fade notifies the step at
    // once, and that notice is ignored without the flag.
    step->SetTryFinishTutorial(true);
    if (step->m_ForceRemain) {
        step->CloseTutoStepGui();
        return;
    }
    FinishTutorial(false);
}

void NTutorialManagerGui::FinishTutorial(bool force) {
    NTutoStepGui* step = m_TutoStepGui.Get();
    // NextTutoElement may have ended the element already; the second end does nothing.
    // OnFinishTutorial then reaches the last element of the list.
    if (step) {
        step->SetEndTutoElement(step->TutoElementIndex());
        step->OnFinishTutorial();
    }
    const NGameOption* option = NGameOption::sm_Instance.Get();
    // The battle's chosen speed, or the default without an option object, replaces whatever speed
    // the tutorial left.
    NSession::SetTimeScale(option ? option->GameAcceleration() : NConstantsCS::GameSetting::DefAcceleration);
    // The overlay goes when there is no step, when the step need not remain, or when forced. A
    // remaining step with force false keeps it.
    if (!step || !step->m_ForceRemain || force) {
        DestroySelf();
    }
    // The end lets the offers without conditions show.
    NShopPackageInven::Instance().Show_CRM(NCRMProductData::CONDITION_TYPE::None);
}

// Removes the step without ending its element or finishing the tutorial; the overlay stays for the
// next one.
void NTutorialManagerGui::StopTuto() {
    if (NTutoStepGui* step = m_TutoStepGui.Get()) {
        step->DestroySelf();
    }
    m_TutoStepGui.Reset();
}

void NTutorialManagerGui::DestroySelf() {
    // Cleared before the destroy, so that code still holding the overlay finds no row and index 0.
    m_TutoStepIndex = 0;
    m_TutoData.reset();
    m_TutorialIndex = 0;
    eng::World::Destroy(&Owner());
}

bool NTutorialManagerGui::IsBattleHolding() const {
    const NTutoStepGui* step = m_TutoStepGui.Get();
    return step && step->IsBattleHolding();
}

void NTutorialManagerGui::OnNotify_OnSkill(NPlayer* nPlayer, const NSkillData* skillData) {
    NTutoStepGui* step = m_TutoStepGui.Get();
    if (NTutoElementGui* element = step ? step->GetCurrentTutoElement() : nullptr) {
        element->OnNotify_OnSkill(nPlayer, skillData);
    }
}

void NTutorialManagerGui::OnClick_NextTutoElement() {
    if (NTutoStepGui* step = m_TutoStepGui.Get()) {
        // Passes through the step's touch handler, so the click lock applies here too.
        step->OnClick_NextTutoElement();
    }
}

void NTutorialManagerGui::OnClick_PreTutoElement() {
    if (NTutoStepGui* step = m_TutoStepGui.Get()) {
        step->OnClick_PreTutoElement();
    }
}

eng::SceneObject* NTutorialManagerGui::AddUnderFrame(std::string_view path) {
    std::optional<NObjectTemplate> resObj = LoadTemplate(path, "PushDialog::Gui res cant find ");
    if (!resObj) {
        return nullptr;
    }
    return NGuiBase::AddChild(m_FrameObj ? m_FrameObj.Get() : &Owner(), *resObj, false);
}

void NTutorialManagerGui::RewardOrClear() {
    NTutorialManagerGui* overlay = sm_Instance.Get();
    const NTutoData* row = overlay ? overlay->TutoData().get() : nullptr;
    // A reward leaves the report to the dialog's OK button. Without one the clear is reported
    // here, unless the index is 0 or no session exists. The tutorial itself is not finished by
    // this call.
    if (row && row->m_TutoReward) {
        overlay->PushTutoRewardDlg();
    } else if (row && row->m_TutoIndex != 0) {
        if (NSession* session = NSession::Existing()) {
            session->StartTask(session->Process_TutorialClear(row->m_TutoIndex));
        }
    }
}

void NTutorialManagerGui::PushTutoRewardDlg() {
    // The skip button goes first and stays hidden even if the dialog cannot be made.
    if (eng::SceneObject* skip = m_BtnTutoSkip.Get()) {
        skip->SetActive(false);
    }
    eng::SceneObject* made = AddUnderFrame(kRewardDlgPath);
    NTutoRewardDlg* dialog = made ? made->GetComponent<NTutoRewardDlg>() : nullptr;
    if (!dialog) {
        return;
    }
    // From here on TryFinishTutorial holds back, so this is set before the talk frame is told to
    // close.
    m_TutoRewardDlg = eng::Ref<NTutoRewardDlg>(dialog);
    dialog->SetTutoData(m_TutoData);
    // Only the talk frame and portrait close; the step stays for FinishTutorial to end.
    if (NTutoStepGui* step = m_TutoStepGui.Get()) {
        step->CloseTutoStepGui();
    }
}

void NTutorialManagerGui::PushTutoSkipDlg() {
    AddUnderFrame(kSkipDlgPath);
}

std::string NTutorialManagerGui::GetTutorialPath(int tutoIdx, int startStep) {
    std::shared_ptr<const NTutoData> row = FindRow(tutoIdx);
    // The step counts from 0 here, unlike in PlayTutorial: three steps allow 0 to 2. An unknown
    // row or a step outside the list gives an empty path.
    if (!row || startStep < 0 || startStep >= static_cast<int>(row->m_TutoStepList.size())) {
        return {};
    }
    return row->m_TutoStepList[static_cast<std::size_t>(startStep)].m_GuiPath;
}
