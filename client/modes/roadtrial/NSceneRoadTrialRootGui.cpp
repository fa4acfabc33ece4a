/*
 * Draws the road-trial screen from the run held in NRoadTrialInven and routes taps on it to
 * dialogs or session requests. Start hides the buttons and has InitGui fill the road's slots;
 * UpdateSceneRootGui then redraws everything from the run, so it relies on those markers being
 * there. Gate taps enter at OpenGateInfo and the start button at TryMatchInfo, which share the
 * same order of difficulty and search checks. LateUpdate keeps the scroll view in bounds and
 * watches for a fresh reset, using the highest gate count that earlier redraws recorded.
 */
#include "client/modes/roadtrial/NSceneRoadTrialRootGui.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/modes/roadtrial/NPanelRoadTrialResetDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialRewardDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialSelectLODDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialSkipDlg.h"

#include <algorithm>
#include "client/modes/roadtrial/NPanelRoadTrialStartDlg.h"
#include "client/modes/roadtrial/NRoadTrialGateGui.h"
#include "client/modes/roadtrial/NRoadTrialInfoGui.h"
#include "client/modes/roadtrial/NRoadTrialManager.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSpringPanel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenScale.h"
#include "engine/gui/GuiViewport.h"
#include "engine/platform/WebView.h"
#include "engine/scene3d/Camera.h"
#include "engine/text/TextFormat.h"

namespace {

using Define = NConstantsCS::RoadTrialDefine;

// Null until the store exists and holds a run. A non-null result therefore also proves that the
// store is there, which UpdateSceneRootGui and OpenGateInfo rely on when they use it without a
// test. The pointer aims into the store's own value, so methods fetch it anew instead of keeping
// it.
const NetRoadTrialInfo* Run() {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    return store && store->RoadTrialInfo ? &*store->RoadTrialInfo : nullptr;
}

}  // namespace

void NSceneRoadTrialRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneRoadTrialRootGui>(this);
    if (m_fxViewport) {
        eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
        m_fxViewport->SetSourceCamera(camera ? camera->GetComponent<eng::Camera>() : nullptr);
    }
    if (m_FocusPanel) {
        m_FocusScrollView =
            eng::Ref<eng::GuiScrollView>(m_FocusPanel->Owner().GetComponent<eng::GuiScrollView>());
    }
}

void NSceneRoadTrialRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // If another screen has registered itself in the meantime, its registration is left alone.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

NPanelRoadTrialSkipDlg* NSceneRoadTrialRootGui::RoadTrialSkipDlg() const {
    return m_RoadTrialSkipDlg.Get();
}

void NSceneRoadTrialRootGui::Start() {
    NSceneRootGuiBase::Start();
    // Both buttons stay hidden until ShowBtn picks one of them, which takes a redraw with a run
    // present.
    if (m_BtnStartObj) {
        m_BtnStartObj->SetActive(false);
    }
    if (m_BtnResetObj) {
        m_BtnResetObj->SetActive(false);
    }
    // Must come before the redraw below, which updates the gate markers and moves the gate effect
    // created here.
    InitGui();
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    if (store && !store->PacketTrialInfo()) {
        UpdateSceneRootGui(true);
    }
}

// With an interval of 3 and ten slots, k = 2, 5 and 8 are big by the interval and k = 9 as the
// last one. An interval of 0 or less turns the regular big gates off and also keeps the modulo
// from dividing by zero.
bool NSceneRoadTrialRootGui::IsBigGate(int k, int count) const {
    return (m_IsLastBigGate && k == count - 1) || (m_BigGateInterval > 0 && (k + 1) % m_BigGateInterval == 0);
}

void NSceneRoadTrialRootGui::InitGui() {
    const int count = static_cast<int>(m_RoadTrialGateObjList.size());
    for (int k = 0; k < count; ++k) {
        eng::SceneObject* slot = m_RoadTrialGateObjList[k].Get();
        // A slot that already carries a marker is passed over, so a second call fills the gaps
        // without stacking markers.
        if (!slot || slot->GetComponentInChildren<NRoadTrialGateGui>(true)) {
            continue;
        }
        const auto& prefab = IsBigGate(k, count) ? m_BigRoadTrialGatePrefab : m_RoadTrialGatePrefab;
        eng::SceneObject* marker = prefab ? prefab->Instantiate(slot) : nullptr;
        if (auto* gate = marker ? marker->GetComponent<NRoadTrialGateGui>() : nullptr) {
            gate->UpdateRoadTrialGateGui(k);
        }
    }
    if (!m_CurGateEff) {
        if (NRoadTrialManager* manager = NRoadTrialManager::sm_Instance.Get()) {
            m_CurGateEff = eng::Ref<eng::SceneObject>(manager->CreateGateEff());
        }
    }
}

void NSceneRoadTrialRootGui::UpdateSceneRootGui(bool bFocus) {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    const NetRoadTrialInfo* run = Run();
    // Without a run the screen stays as it was, buttons included.
    if (!run) {
        return;
    }
    if (txRubyPrice) {
        txRubyPrice->SetText(std::to_string(Define::INIT_RUBY_NUM));
    }
    ShowBtn(!run->isReward);
    if (m_RoadTrialInfoGui) {
        m_RoadTrialInfoGui->UpdateGui();
    }
    if (NPanelRoadTrialRewardDlg* list = m_RoadTrialRewardDlg.Get()) {
        if (run->isReward) {
            list->ClearRoadTrialRewardDlg();
        } else {
            list->UpdateRoadTrialRewardDlg();
        }
    }
    const int slots = static_cast<int>(m_RoadTrialGateObjList.size());
    for (int k = 0; k < slots; ++k) {
        eng::SceneObject* slot = m_RoadTrialGateObjList[k].Get();
        if (auto* gate = slot ? slot->GetComponentInChildren<NRoadTrialGateGui>(true) : nullptr) {
            gate->UpdateRoadTrialGateGui(k);
        }
    }
    // The number of passed gates doubles as the index of the next one, because slots count from 0:
    // after 4 passed gates, slot 4 is the fifth gate.
    const int cleared = run->stageClearIndex;
    // The maximum outlives a reset: when the run drops from 7 to 0, this still holds 7, and
    // OfferSkipAfterReset depends on that.
    m_ReachedGates = std::max(m_ReachedGates, cleared);
    // Once every gate is passed there is no next slot, and the effect stays where it last was.
    if (cleared < slots && m_RoadTrialGateObjList[cleared] && m_CurGateEff) {
        m_CurGateEff->SetParent(m_RoadTrialGateObjList[cleared].Get());
        // The local transform is set after the change of parent, so the effect sits exactly on the
        // new slot whatever offset it had before.
        m_CurGateEff->SetLocalPosition(eng::Vector3(0.0f));
        m_CurGateEff->SetLocalRotation(eng::Quaternion::Identity());
        m_CurGateEff->SetLocalScale(eng::Vector3(1.0f));
    }
    if (bFocus) {
        // The focus goes to the next gate while it can be played, otherwise to the last one
        // passed. With 4 passed gates that is slot 4 or slot 3. The value -1 means there is
        // nothing to focus on, such as when no gate is passed and the next is not open.
        int target = -1;
        if (NRoadTrialManager::EnableNextStageData()) {
            target = cleared < slots ? cleared : -1;
        } else {
            target = cleared > 0 && cleared - 1 < slots ? cleared - 1 : -1;
        }
        if (target >= 0 && m_RoadTrialGateObjList[target]) {
            StartTask(FocusTarget(m_FocusPanel.Get(), m_RoadTrialGateObjList[target]->Position(),
                                  m_FocusMoveStrength));
        }
    }
    for (int i = 0; i < static_cast<int>(m_RoadTrialGateFxObjList.size()); ++i) {
        if (m_RoadTrialGateFxObjList[i]) {
            // Lit up to and including the next gate: with 2 passed, effects 0, 1 and 2 are on. A
            // run back at 0 turns the later ones off again.
            m_RoadTrialGateFxObjList[i]->SetActive(i <= cleared);
        }
    }
    if (m_SpBtnReward) {
        m_SpBtnReward->SetColor(run->isReward ? eng::Color{1.0f, 1.0f, 1.0f, 0.5f} : eng::Color::White());
    }
    if (m_TxSearchPrice) {
        // Outside the search state the price shown is 0.
        m_TxSearchPrice->SetText(
            NUtil::GetMoneyString(store->IsSearchState() ? NRoadTrialInven::GetSearchPrice() : 0, 0));
    }
    UpdatePrevExistRewardGui();
}

bool NSceneRoadTrialRootGui::UpdatePrevExistRewardGui() {
    const NetRoadTrialInfo* run = Run();
    NRoadTrialManager* manager = NRoadTrialManager::sm_Instance.Get();
    // Calendar days of the server clock are compared, not elapsed time: a run entered at 23:50
    // counts as an earlier day's at 00:10. A run with no gate passed has nothing to claim and is
    // left alone.
    if (!run || !manager || run->isReward || run->stageClearIndex == 0 ||
        run->roadTrialEnterDate.Date() == NSession::ServerNow().Date()) {
        return false;
    }
    // A redraw must not stack a second forced dialog over the one already waiting.
    if (NPanelRoadTrialRewardDlg::sm_Instance) {
        return true;
    }
    eng::SceneObject* dialog =
        manager->PushDialog(NPanelRoadTrialRewardDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    if (auto* reward = dialog ? dialog->GetComponent<NPanelRoadTrialRewardDlg>() : nullptr) {
        reward->SetIsReward(true);
    }
    return true;
}

void NSceneRoadTrialRootGui::ShowBtn(bool showStart) {
    if (m_BtnStartObj) {
        m_BtnStartObj->SetActive(showStart);
        if (auto* button = m_BtnStartObj->GetComponent<eng::GuiButton>()) {
            // The start button can be visible yet disabled: visibility follows the reward state,
            // while enabling follows whether a next stage is open.
            const bool enabled = NRoadTrialManager::EnableNextStageData();
            button->SetIsEnabled(enabled);
            button->SetState(enabled ? eng::GuiButton::State::Normal : eng::GuiButton::State::Disabled);
        }
    }
    if (m_BtnResetObj) {
        m_BtnResetObj->SetActive(!showStart);
    }
}

bool NSceneRoadTrialRootGui::RefuseInSettlement() {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    const eng::DateTime now = NSession::ServerNow();
    // Both ends belong to the settlement. With EndDT at 22:00 and CalculateEndDT at 23:00, a tap
    // at 21:59 passes, one at exactly 22:00 or 23:00 is refused, and one a second after 23:00
    // passes again. The refusal opens a message box itself, so callers just return.
    if (!store || now < store->EndDT || store->CalculateEndDT < now) {
        return false;
    }
    NOkMessageBox::OpenMessageBox(
        NUtil::Localize("Label_Common_Notify"),
        eng::TextFormat::Format(NUtil::Localize("Label_RoadTrial_Season_Calculate"),
                                store->EndDT.ToString("HH:mm"), store->CalculateEndDT.ToString("HH:mm")),
        nullptr, "");
    return true;
}

void NSceneRoadTrialRootGui::PushDialog(const char* path) {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneRoadTrialRootGui::OpenGateInfo(int Gate) {
    // Stored before any check, so Gate() reports the tapped gate even when the tap is then
    // refused.
    m_Gate = Gate;
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    const NetRoadTrialInfo* run = Run();
    if (!run || run->isReward) {
        return;
    }
    // Gates count from 1 here, unlike the slot indexes: with 4 passed, gate 5 is the next one and
    // takes the same path as the start button.
    if (Gate == run->stageClearIndex + 1) {
        TryMatchInfo();
        return;
    }
    if (RefuseInSettlement()) {
        return;
    }
    // Difficulty 0 means none is chosen. A run with no gate passed needs the player's choice; a
    // run under way takes up the last difficulty again just below.
    if (store->LevelOfDifficulty() == 0 && run->stageClearIndex == 0) {
        NOkMessageBox::OpenNotice("RoadTrial_SelectLod_Plz");
        return;
    }
    if (store->LevelOfDifficulty() == 0) {
        store->SetLevelOfDifficulty(store->LastLevelOfDifficulty());
    }
    if (store->IsSearchState(static_cast<std::uint16_t>(Gate))) {
        if (NSession* session = NSession::sm_Session()) {
            session->StartTask(session->Process_RoadTrialStageInfo(static_cast<std::uint16_t>(Gate)));
        }
        return;
    }
    PushDialog(NPanelRoadTrialStartDlg::kPath);
}

void NSceneRoadTrialRootGui::TryMatchInfo() {
    if (!NRoadTrialManager::EnableNextStageData()) {
        return;
    }
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    // An unclaimed reward from an earlier day comes first: its dialog opens, or is already open,
    // and no match is started.
    if (!store || UpdatePrevExistRewardGui()) {
        return;
    }
    if (RefuseInSettlement()) {
        return;
    }
    // A missing run counts as no gate passed, which leads to the difficulty choice if none is set.
    const int cleared = store->RoadTrialInfo ? store->RoadTrialInfo->stageClearIndex : 0;
    if (store->LevelOfDifficulty() == 0 && cleared == 0) {
        if (NManagerBase::sm_BaseInstance && !NPanelRoadTrialSelectLODDlg::sm_Instance) {
            PushDialog(NPanelRoadTrialSelectLODDlg::kPath);
        }
        return;
    }
    if (store->LevelOfDifficulty() == 0) {
        store->SetLevelOfDifficulty(store->LastLevelOfDifficulty());
    }
    if (store->IsSearchState()) {
        if (NSession* session = NSession::sm_Session()) {
            session->StartTask(session->Process_RoadTrialMatchInfo());
        }
        return;
    }
    PushDialog(NPanelRoadTrialStartDlg::kPath);
}

// Moves the panel so that the given world position comes to its origin, after a short wait. The
// target is worked out before the wait and applied after it.
eng::Task NSceneRoadTrialRootGui::FocusTarget(eng::GuiPanel* panel, eng::Vector3 position, float strength) {
    // The raw pointer is not used after the wait; this reference is tested again there in case the
    // panel is gone by then.
    eng::Ref<eng::GuiPanel> held(panel);
    if (m_FocusTwScale) {
        m_FocusTwScale->Owner().SetLocalScale(m_FocusTwScale->From());
    }
    eng::Vector3 offset(0.0f);
    if (panel && panel->HasClipping()) {
        // Negated because the panel moves, not the gate: a gate at local x = 300 needs the panel
        // at x = -300. An axis that cannot scroll keeps the panel's current coordinate, and with
        // no scroll view both do.
        offset = -panel->Owner().InverseTransformPoint(position);
        const eng::GuiScrollView* view = m_FocusScrollView.Get();
        const eng::Vector3 current = panel->Owner().LocalPosition();
        if (!view || !view->CanMoveHorizontally()) {
            offset.x = current.x;
        }
        if (!view || !view->CanMoveVertically()) {
            offset.y = current.y;
        }
    }
    co_await eng::Seconds{0.1f};
    if (m_FocusTwScale) {
        m_FocusTwScale->SetEnabled(true);
        m_FocusTwScale->ResetToBeginning();
        m_FocusTwScale->PlayForward();
    }
    if (held && held->HasClipping()) {
        m_FocusSpring =
            eng::Ref<eng::GuiSpringPanel>(eng::GuiSpringPanel::Begin(held->Owner(), offset, strength));
    }
}

// Runs every frame from LateUpdate, so the conditions must fail quickly once an offer is made.
// Example: a run that reached gate 7 is reset, leaving stageClearIndex 0 and initCount 1; the
// stored count is still -1, so the offer is weighed once and 1 is stored.
void NSceneRoadTrialRootGui::OfferSkipAfterReset() {
    const NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    const NetRoadTrialInfo* run = Run();
    NPanelRoadTrialSkipDlg* panel = m_RoadTrialSkipDlg.Get();
    if (!store || !run || !panel || !store->RoadTrialInit || run->stageClearIndex != 0 || run->initCount == 0 ||
        run->initCount == m_SkipOfferedFor) {
        return;
    }
    // Recorded before CanSkipTo is asked, so a refused offer is not tried again each frame but
    // waits for the next reset.
    m_SkipOfferedFor = run->initCount;
    if (!Define::CanSkipTo(m_ReachedGates, run->stageClearIndex, run->initCount, m_ReachedGates)) {
        return;
    }
    // Set before the panel is refreshed, so Gate() already gives the reached gate by then.
    m_Gate = m_ReachedGates;
    panel->Owner().SetActive(true);
    panel->UpdateRoadTrialSkipDlg();
}

void NSceneRoadTrialRootGui::LateUpdate() {
    // Comes before the early return below, so the offer does not depend on a scroll view.
    OfferSkipAfterReset();
    eng::GuiScrollView* view = m_FocusScrollView.Get();
    if (!view) {
        return;
    }
    // Kept inside the road at once: a spring that would carry it out again stops; a drift too slow to see
    // is cut.
    if (view->RestrictWithinBounds(true)) {
        if (m_FocusSpring) {
            m_FocusSpring->SetEnabled(false);
        }
    } else if (eng::Magnitude(view->Momentum()) < m_ScrollViewFriction) {
        view->SetMomentum(eng::Vector3(0.0f));
    }
}

void NSceneRoadTrialRootGui::OnClick_PreStage() {
    if (NRoadTrialManager* manager = NRoadTrialManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}

void NSceneRoadTrialRootGui::OnClick_ChangeRoadTrialDeck() {
    if (NRoadTrialManager* manager = NRoadTrialManager::sm_Instance.Get()) {
        manager->ChangeToRoadTrialDeck();
    }
}

void NSceneRoadTrialRootGui::OnClick_Reset() {
    if (NRoadTrialManager* manager = NRoadTrialManager::sm_Instance.Get()) {
        manager->PushDialog(NPanelRoadTrialResetDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneRoadTrialRootGui::OnClick_GetReward() {
    const NetRoadTrialInfo* run = Run();
    if (run && run->isReward) {
        NOkMessageBox::OpenNotice("Label_RoadTrial_Already_Reward");
        return;
    }
    // With no run at all neither notice applies, and the reward dialog still opens.
    if (run && run->stageClearIndex == 0) {
        NOkMessageBox::OpenNotice("Label_RoadTrial_NotContinue");
        return;
    }
    if (NRoadTrialManager* manager = NRoadTrialManager::sm_Instance.Get()) {
        manager->PushDialog(NPanelRoadTrialRewardDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

std::string NSceneRoadTrialRootGui::HelpPageAddress(std::string_view url) {
    // The help host's own https pages only: "https://host" followed by the end, a path or a query.
    const std::string& host = NWebPage::sm_HelpHost;
    if (!host.starts_with("https://") || !url.starts_with(host) || !eng::WebView::IsOpenableAddress(url)) {
        return {};
    }
    // A matching prefix is not enough, since a longer host name could begin with the same letters.
    // If the host ends in "help", an address that continues with "er" is refused, as is one that
    // continues with a port such as ":8080".
    const std::string_view rest = url.substr(host.size());
    if (!rest.empty() && rest.front() != '/' && rest.front() != '?') {
        return {};
    }
    return std::string(url);
}

void NSceneRoadTrialRootGui::OnClick_OpenHelp() {
    const std::string address = HelpPageAddress(sm_HelpUrl);
    // A refused address ends the click before any dialog is pushed, so no empty page appears.
    if (address.empty()) {
        return;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* dialog =
        manager ? manager->PushDialog(NWebPage::kPrefabPath, GameLoad::CachingType::Mortality_LoadStep)
                : nullptr;
    if (NWebPage* page = dialog ? dialog->GetComponent<NWebPage>() : nullptr) {
        page->SetURL(address, true);
    }
}
