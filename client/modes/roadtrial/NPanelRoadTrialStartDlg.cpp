/*
 * Runs the dialog that stands before a road-trial battle: it shows the opponent held, the gate's
 * rewards and the chosen difficulty, and starts the fight. Start builds the card slots and
 * disables the start button, then UpdateRoadTrialStartDlg reads the match from NRoadTrialInven
 * and, by roadTrialState, either asks the session for an opponent or enables the button.
 * UpdateCardDeck draws the opponent from the same store. The difficulty is changed in a separate
 * dialog, for which this one closes.
 */
#include "client/modes/roadtrial/NPanelRoadTrialStartDlg.h"

#include "client/data/NConstants.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NPolicyLockContent.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/modes/roadtrial/NPanelRoadTrialRewardDlg.h"
#include "client/modes/roadtrial/NPanelRoadTrialSelectLODDlg.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NPanelRoadTrialStartDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelRoadTrialStartDlg>(this);
}

void NPanelRoadTrialStartDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may have taken sm_Instance already; only the current holder clears it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelRoadTrialStartDlg::EnableStart(bool enabled) {
    if (!m_SpBtnStart) {
        return;
    }
    m_SpBtnStart->SetIsEnabled(enabled);
    m_SpBtnStart->SetState(enabled ? eng::GuiButton::State::Normal : eng::GuiButton::State::Disabled);
}

void NPanelRoadTrialStartDlg::Start() {
    NGuiBase::Start();
    if (m_SpBtnSerch) {
        m_SpBtnSerch->Owner().SetActive(false);
    }
    // The button stays disabled until an update finds a match for the next gate in state 1.
    EnableStart(false);
    if (m_TxUserLevelName) {
        m_TxUserLevelName->SetText("");
    }
    if (m_UpdateCardInfoPrefab) {
        for (const auto& parent : m_DeckParentList) {
            eng::SceneObject* icon = parent ? m_UpdateCardInfoPrefab->Instantiate(parent.Get()) : nullptr;
            if (icon) {
                icon->SetActive(false);
            }
            // One entry per parent, null included, so that the index in m_DeckCardInfo stays in
            // step with the troop slot; skipping a null would shift the later heroes.
            m_DeckCardInfo.emplace_back(icon ? icon->GetComponentInChildren<NUpdateCardInstInfo>(true)
                                             : nullptr);
        }
    }
    // Comes after the cards are made, since the update may go straight on to UpdateCardDeck, which
    // fills m_DeckCardInfo.
    UpdateRoadTrialStartDlg();
    if (m_SkillMacro) {
        m_SkillMacro->SetActive(!NUserInstance::IsLockContent(NPolicyLockContent::Skill_Macro, false));
    }
}

void NPanelRoadTrialStartDlg::UpdateRoadTrialStartDlg() {
    using Define = NConstantsCS::RoadTrialDefine;
    if (NPanelRoadTrialRewardDlg* list = m_RoadTrialRewardDlg.Get()) {
        // Limits the list to the gate of the opponent held; it must be set before the update.
        list->SetAccumulate(false);
        list->UpdateRoadTrialRewardDlg();
    }
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    if (!store) {
        return;
    }
    const int gate = store->RoadTrialMatchInfo ? store->RoadTrialMatchInfo->m_Gate : 0;
    const std::uint32_t season = store->RoadTrialMatchInfo ? store->RoadTrialMatchInfo->m_Season : 0;
    if (m_TxRound) {
        m_TxRound->SetText(std::to_string(gate));
    }
    if (m_lbChallengeSeason) {
        m_lbChallengeSeason->SetText(
            eng::TextFormat::Format("{0} {1}", NUtil::Localize("Challenge_Season"), season));
    }
    if (m_lbChallengeSeasonRank) {
        // The rank counts down as the gate goes up: gate 1 gives MAX_STAGE_INDEX, and gate
        // MAX_STAGE_INDEX gives 1. With no match the gate is 0, and the clamp brings
        // MAX_STAGE_INDEX + 1 back to MAX_STAGE_INDEX.
        m_lbChallengeSeasonRank->SetText(eng::TextFormat::Format(
            NUtil::Localize("Rank_Format_01"),
            std::clamp(Define::MAX_STAGE_INDEX + 1 - gate, 1, int{Define::MAX_STAGE_INDEX})));
    }
    if (m_lbSelectLod) {
        m_lbSelectLod->SetText(eng::TextFormat::Format("{0} {1}", NUtil::Localize("LevelOfDifficulty"),
                                                       store->LevelOfDifficulty()));
    }
    const int next = store->NextGate();
    // A match for a gate other than the next is drawn, but the return leaves the buttons as they
    // are and sends no request.
    if (gate != next) {
        UpdateCardDeck();
        return;
    }
    const int state = store->RoadTrialInfo ? store->RoadTrialInfo->roadTrialState : 0;
    if (state == 0 || state == 2) {
        if (NSession* session = NSession::sm_Session()) {
            session->StartTask(session->Process_RoadTrialMatchInfo());
        }
    } else if (state == 1) {
        if (m_SpBtnSerch) {
            m_SpBtnSerch->Owner().SetActive(true);
        }
        if (m_SpBtnStart) {
            m_SpBtnStart->Owner().SetActive(true);
        }
        EnableStart(true);
        UpdateCardDeck();
    }
}

void NPanelRoadTrialStartDlg::UpdateCardDeck() {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    const NRoadTrialMatchInfo* match = store ? store->RoadTrialMatchInfo.get() : nullptr;
    const bool known = match && match->IsNormal();
    for (std::size_t i = 0; i < m_DeckCardInfo.size(); ++i) {
        NUpdateCardInstInfo* card = m_DeckCardInfo[i].Get();
        if (!card) {
            continue;
        }
        // Slots count from 1 and the vector from 0: card 0 shows slot 1.
        auto hero = known ? match->m_TroopDic.FindCardInst(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1,
                                                           static_cast<std::uint8_t>(i + 1))
                          : nullptr;
        // With no usable match every hero is null, so the same loop hides cards left from an
        // earlier opponent.
        card->Owner().SetActive(hero != nullptr);
        if (hero) {
            card->SetCard_Inst(hero);
        }
    }
    if (m_TxUserLevelName) {
        // Another player's name is shown as text, never read as colour markup.
        m_TxUserLevelName->SetText(known ? eng::GuiLabel::EscapeMarkup(match->m_Nick_name) : std::string());
    }
}

void NPanelRoadTrialStartDlg::OnClick_SerchMath() {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    // A new search is sent only from state 1, where there is an opponent to replace.
    if (store && store->RoadTrialInfo && store->RoadTrialInfo->roadTrialState == 1) {
        SendSerchRoadTrialMath();
    }
}

void NPanelRoadTrialStartDlg::SendSerchRoadTrialMath() {
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_RoadTrialMatchInfo());
    }
}

void NPanelRoadTrialStartDlg::OnClick_Start() {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    // A missing store ends in the same notice as a missing opponent deck.
    if (!store || !store->IsExistMatchDeck()) {
        NOkMessageBox::OpenNotice("Message_RoadTrial_NeedMatching");
        return;
    }
    if (store->RoadTrialInfo) {
        for (const auto& hero :
             NCardTroopInven::TroopDic().GetDeckCardList(TroopType::Troop_RoadTrial, NTroopsNo::TroopsNo_1)) {
            if (hero) {
                // Heroes are stamped with the run's enter date before the start is sent; empty
                // slots are skipped.
                hero->BaseInfo().SetRoadTrialEntered(store->RoadTrialInfo->roadTrialEnterDate);
            }
        }
    }
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartRoadTrialGame();
    }
}

void NPanelRoadTrialStartDlg::OnClick_SkillMacro() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NConstants::NPanelSkillMacroDlg_Path,
                            GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NPanelRoadTrialStartDlg::OnClick_SelectLod() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // The guard avoids a second difficulty dialog when one is already open. This dialog closes
    // either way; OK there opens it again if the opponent is kept.
    if (manager && !NPanelRoadTrialSelectLODDlg::sm_Instance) {
        manager->PushDialog(NPanelRoadTrialSelectLODDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
    NGuiBase::OnClick_Close();
}
