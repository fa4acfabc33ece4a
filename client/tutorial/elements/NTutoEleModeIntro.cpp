/*
 * Introduces the game modes: some lessons only talk and then clear the tutorial, while the invade
 * and road trial ones also open and close the mode's dialogs. In those two the pointer's active
 * flag doubles as state. It is hidden while a dialog is awaited, and Update shows it again once
 * that dialog's sm_Instance is set. The element indexes in Update, BeginTutoElement and
 * DoNextTutoElement must therefore be changed together.
 */
#include "client/tutorial/elements/NTutoEleModeIntro.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/modes/daily/NDailyObjectGui.h"
#include "client/modes/invade/NInvadeManager.h"
#include "client/modes/invade/NPanelInvadeStartDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialRewardDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialSelectLODDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialStartDlg.h"
#include "client/modes/roadtrial/NSceneRoadTrialRootGui.h"
#include "client/modes/survival/NSurvivalManager.h"
#include "client/net/session/NSession.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

namespace {

void ShowPointer(NTutoElementGui& element, bool show) {
    if (eng::SceneObject* pointer = element.m_BtnNextObj.Get()) {
        pointer->SetActive(show);
    }
}

// An element without a pointer counts as not hidden, so Update does not try to show one.
// ActiveSelf reads the pointer's own flag, the one ShowPointer sets.
bool PointerHidden(const NTutoElementGui& element) {
    const eng::SceneObject* pointer = element.m_BtnNextObj.Get();
    return pointer && !pointer->ActiveSelf();
}

}  // namespace

// ---- the talk-only members ----

bool NTutoEle_ModeTalk::DoNextTutoElement() {
    if (GetTutorElementIndex() == kClearElement) {
        NTutorialManagerGui::RewardOrClear();
    }
    return true;
}

void NTutoEle_Death::OnFinishTutorial() {
    if (NSurvivalManager* manager = NSurvivalManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NTutoEle_Daily::Start() {
    NDailyObjectGui::ShowTableRows(m_DailyObjectList);
}

// ---- NTutoEle_Invade ----

void NTutoEle_Invade::Update() {
    // The hidden test comes before the dialog test, so a pointer that is already showing is left
    // alone.
    if (GetTutorElementIndex() == 4 && PointerHidden(*this) && NPanelInvadeStartDlg::sm_Instance) {
        ShowPointer(*this, true);
    }
}

bool NTutoEle_Invade::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
        case 4:
            // One start dialog at a time: an open one is the lesson's already.
            if (NInvadeManager* manager = NInvadeManager::sm_Instance.Get();
                manager && !NPanelInvadeStartDlg::sm_Instance) {
                manager->PushDialog(NConstants::NPanelInvadeStartDlg_Path,
                                    GameLoad::CachingType::Mortality_LoadStep);
            }
            // Hidden even when the dialog was already open; Update turns it on again while element
            // 4 is current.
            ShowPointer(*this, false);
            break;
        case 6:
            if (NPanelInvadeStartDlg* dialog = NPanelInvadeStartDlg::sm_Instance.Get()) {
                // Closes the start dialog that element 4 opened or found open.
                dialog->OnClick_Close();
            }
            break;
        case 7:
            NTutorialManagerGui::RewardOrClear();
            break;
        default:
            break;
    }
    return true;
}

// ---- NTutoEle_RoadTrial ----

bool NTutoEle_RoadTrial::InSettlement() {
    const NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    if (!store) {
        return false;
    }
    const eng::DateTime now = NSession::ServerNow();
    // Both ends count, and the time is the server's, so the device clock has no effect. With EndDT
    // at 10:00 and CalculateEndDT at 12:00, exactly 10:00 and exactly 12:00 are inside and 12:01
    // is outside.
    return now >= store->EndDT && now <= store->CalculateEndDT;
}

void NTutoEle_RoadTrial::Start() {
    // Stays 0 unless the store is in its search state and has its info, so the label is still
    // written, with a price of zero.
    int price = 0;
    if (const NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
        store && store->IsSearchState() && store->RoadTrialInfo) {
        price = NRoadTrialInven::GetSearchPrice();
    }
    if (eng::GuiLabel* label = m_TxSearchPrice.Get()) {
        label->SetText(NUtil::GetMoneyString(std::to_string(price)));
    }
}

void NTutoEle_RoadTrial::Update() {
    const int index = GetTutorElementIndex();
    // Collects a waiting reward during the first five elements, so its dialog does not stay over
    // the lesson. A dialog with m_ForGui set is left open.
    if (index >= 0 && index <= 4 && !m_ProcReward) {
        NPanelRoadTrialRewardDlg* reward = NPanelRoadTrialRewardDlg::sm_Instance.Get();
        if (reward && !reward->m_ForGui) {
            // Set before the click, so later updates cannot ask for the reward a second time while
            // the dialog is still there.
            m_ProcReward = true;
            reward->OnClick_GetReward();
        }
    }
    // Two separate waits: the select dialog brings the pointer back, and the start dialog moves
    // the lesson on without a touch on the pointer.
    if (index == 5) {
        if (PointerHidden(*this) && NPanelRoadTrialSelectLODDlg::sm_Instance) {
            ShowPointer(*this, true);
        }
        if (NPanelRoadTrialStartDlg::sm_Instance) {
            OnClick_NextTutoElement();
        }
    }
}

void NTutoEle_RoadTrial::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    const int index = GetTutorElementIndex();
    // During settlement the lesson jumps to kSettledElement instead of going on from here. The
    // pointer is hidden only in the other branch, for elements 5 and 6.
    if (index == kSettlementElement && InSettlement()) {
        if (NTutoStepGui* step = TutoStepGui()) {
            step->SetTutoElement(kSettledElement);
        }
    } else if (index == 5 || index == 6) {
        ShowPointer(*this, false);
    }
}

bool NTutoEle_RoadTrial::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
        case 4:
            // Presses the screen's own start button; element 5 then waits for the dialogs that
            // follow.
            if (NSceneRoadTrialRootGui* screen = NSceneRoadTrialRootGui::sm_Instance.Get()) {
                screen->OnClick_StartGame();
            }
            break;
        case 5:
            if (NPanelRoadTrialSelectLODDlg* dialog = NPanelRoadTrialSelectLODDlg::sm_Instance.Get()) {
                dialog->OnClick_Close();
            }
            break;
        case 6:
            NTutorialManagerGui::RewardOrClear();
            break;
        default:
            break;
    }
    return true;
}
