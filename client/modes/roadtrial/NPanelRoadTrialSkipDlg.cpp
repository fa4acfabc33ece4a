/*
 * Shows the price and number of the gate chosen on the road-trial screen and opens the
 * confirmation or the reward preview. Closing has two routes: OnClick_Close may stop to ask, and
 * _RoadTrialSkip, run from the message box, closes outright.
 */
#include "client/modes/roadtrial/NPanelRoadTrialSkipDlg.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/modes/roadtrial/NPanelRoadTrialSkipRewardDlg.h"
#include "client/modes/roadtrial/NRoadTrialManager.h"
#include "client/modes/roadtrial/NSceneRoadTrialRootGui.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NPanelRoadTrialSkipDlg::Start() {
    NGuiBase::Start();
    UpdateRoadTrialSkipDlg();
}

void NPanelRoadTrialSkipDlg::UpdateRoadTrialSkipDlg() {
    NSceneRoadTrialRootGui* screen = NSceneRoadTrialRootGui::sm_Instance.Get();
    const int gate = screen ? screen->Gate() : 0;
    if (m_TxRubyPrice) {
        m_TxRubyPrice->SetText(std::to_string(NSceneRoadTrialRootGui::GetSkipRuby(gate)));
    }
    if (m_TxRoundCnt) {
        m_TxRoundCnt->SetText(std::to_string(gate));
    }
}

void NPanelRoadTrialSkipDlg::OnClick_Clear() {
    NRoadTrialManager* manager = NRoadTrialManager::sm_Instance.Get();
    if (NRoadTrialInven::sm_Instance && manager) {
        manager->PushDialog(kConfirmPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NPanelRoadTrialSkipDlg::OnClick_Reward() {
    NRoadTrialManager* manager = NRoadTrialManager::sm_Instance.Get();
    if (NRoadTrialInven::sm_Instance && manager) {
        manager->PushDialog(NPanelRoadTrialSkipRewardDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NPanelRoadTrialSkipDlg::OnClick_Close() {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    // The question needs all of these at once: no gate cleared, a non-zero initCount, and
    // RoadTrialInit still up. The confirmation dialog lowers that flag after sending a skip, so
    // that this panel then closes without asking.
    if (store && store->RoadTrialInfo && store->RoadTrialInfo->stageClearIndex == 0 &&
        store->RoadTrialInfo->initCount != 0 && store->RoadTrialInit) {
        NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_RoadTrial_Reset_First"),
                                              NMessageBoxSlots::MakeRecord(this, "_RoadTrialSkip"),
                                              std::nullopt);
        return;
    }
    NGuiBase::OnClick_Close();
}

void NPanelRoadTrialSkipDlg::_RoadTrialSkip() {
    // Calls the base close directly; going through OnClick_Close would meet the same conditions
    // and ask again.
    NGuiBase::OnClick_Close();
}
