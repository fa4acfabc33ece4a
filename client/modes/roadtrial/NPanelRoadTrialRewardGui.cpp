/*
 * Fills the road trial's result screen after a battle. Set_Result reads the outcome from
 * NStageInstance and the cleared-gate count from NRoadTrialInven, shows either the failure text or
 * the accumulated reward list, then walks the road-trial troop once to draw its cards and drop the
 * heroes with no hit points left. The buttons come on last, and OnClick_RewardNext leaves the
 * battle only while they are active.
 */
#include "client/modes/roadtrial/NPanelRoadTrialRewardGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/modes/roadtrial/NPanelRoadTrialRewardDlg.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>

void NPanelRoadTrialRewardGui::Set_Result() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // With no stage instance the result counts as a loss.
    const bool won = stage && stage->ResultGameData().Success();
    OpenModeResult(won ? m_WinSound : m_LoseSound);
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    const int cleared = store && store->RoadTrialInfo ? store->RoadTrialInfo->stageClearIndex : 0;
    NPanelRoadTrialRewardDlg* list = m_RoadTrialRewardDlg.Get();
    eng::GuiGrid* grid = list ? list->mGrid.Get() : nullptr;
    if (!won) {
        if (m_TxRound) {
            // A loss names the gate being tried, one past those cleared: stageClearIndex 4 shows
            // 5, while a win shows the index as it is.
            m_TxRound->SetText(std::to_string(cleared + 1));
        }
        if (m_TxResult) {
            m_TxResult->Owner().SetActive(true);
            m_TxResult->SetText(
                eng::TextFormat::Format(NUtil::Localize("Label_RoadTrial_Reward_Fail"), cleared + 1));
        }
        if (grid) {
            grid->Owner().SetActive(false);
        }
    } else {
        if (m_TxRound) {
            m_TxRound->SetText(std::to_string(cleared));
        }
        if (m_TxResult) {
            m_TxResult->Owner().SetActive(false);
        }
        if (grid) {
            grid->Owner().SetActive(true);
        }
        if (list) {
            // Set before the update, so that the list covers the gates passed and not just the
            // gate of the opponent held.
            list->SetAccumulate(true);
            list->UpdateRoadTrialRewardDlg();
        }
    }
    const auto troop =
        NCardTroopInven::TroopDic().GetDeckCardList(TroopType::Troop_RoadTrial, NTroopsNo::TroopsNo_1);
    for (std::size_t i = 0; i < troop.size(); ++i) {
        const auto& hero = troop[i];
        // The index is the troop slot, so an empty slot leaves its icon place empty and later
        // heroes keep theirs.
        if (!hero) {
            continue;
        }
        if (i < m_wgtIcon.size() && m_wgtIcon[i] && m_objIcon) {
            eng::SceneObject* icon = m_objIcon->Instantiate(m_wgtIcon[i].Get());
            if (auto* card = icon ? icon->GetComponentInChildren<NUpdateCardInstInfo>(true) : nullptr) {
                card->SetShowHpManaFlag(true);
                card->SetCard_Inst(hero);
                m_UpdateCardInfo.emplace_back(card);
            }
        }
        // The card above is filled first, so a fallen hero still appears on this screen though it
        // leaves the troop.
        if (hero->BaseInfo().road_trial_hp_rate == 0) {
            ProcTroopCardChange(hero, TroopType::Troop_RoadTrial, NTroopsNo::TroopsNo_1);
        }
    }
    SetActive_ButtonContainer(true);
}

void NPanelRoadTrialRewardGui::ProcTroopCardChange(const std::shared_ptr<NCardInstance>& srcCardInst,
                                                   TroopType troopType, NTroopsNo toTroopsNo) {
    if (srcCardInst) {
        // Out of the troop here only: the server already counts a fallen hero out of the run.
        NSession::ProcTroopCardChange(*srcCardInst, troopType, toTroopsNo, 0);
    }
}

void NPanelRoadTrialRewardGui::OnClick_RewardNext() {
    NGameResultButtonContainer* buttons = m_ButtonContainer.Get();
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (buttons && buttons->Owner().ActiveSelf() && battle) {
        battle->ChangePreStage();
    }
}
