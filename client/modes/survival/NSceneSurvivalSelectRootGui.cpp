/*
 * Runs the select screen around one value, the score of a kept run held in the survival inventory.
 * Start hides both main buttons and asks for the survival information, and Update repeats the
 * request without the flag. UpdateGuiBySurvivalInfo then redraws the panels and offers either a
 * new run or the kept run's reward. Starting a run passes through the deck check and the ready
 * panel, while claims and scene changes are handed to the session or NSurvivalManager.
 */
#include "client/modes/survival/NSceneSurvivalSelectRootGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/modes/survival/NSurvivalInfoGui.h"
#include "client/modes/survival/NSurvivalManager.h"
#include "client/modes/survival/NSurvivalRankerListGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/GameLoad.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NSceneSurvivalSelectRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneSurvivalSelectRootGui>(this);
}

void NSceneSurvivalSelectRootGui::Start() {
    NSceneRootGuiBase::Start();
    // Until the information is drawn it is not known which button applies, so neither is shown.
    NChallengeRowParts::SetShown(m_BtnSurvivalGameObj, false);
    NChallengeRowParts::SetShown(m_BtnSurvivalRewardObj, false);
    NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get();
    // If no request went out, or there is no inventory, the screen is drawn at once from what is
    // held.
    if (!survival || !survival->Request_SurvivalInfo(true)) {
        UpdateGuiBySurvivalInfo();
    }
}

void NSceneSurvivalSelectRootGui::Update() {
    NSceneRootGuiBase::Update();
    if (NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get()) {
        // Runs every frame with false, unlike the call in Start, so whether a request is due is
        // left to the inventory.
        survival->Request_SurvivalInfo(false);
    }
}

void NSceneSurvivalSelectRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneSurvivalSelectRootGui::UpdateGuiBySurvivalInfo() {
    if (NSurvivalInfoGui* info = m_SurvivalInfoGui.Get()) {
        info->UpdateGui();
    }
    for (const eng::Ref<NSurvivalRankerListGui>& list : m_SurvivalRankListGui) {
        if (NSurvivalRankerListGui* shown = list.Get()) {
            shown->SurvivalInfoSet();
        }
    }
    const NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get();
    // Without an inventory both buttons keep their current state, which after Start is hidden.
    if (!survival) {
        return;
    }
    const std::uint32_t pending = survival->m_DeathTempleInfo.m_CurrentScore;
    // Exactly one button is offered: a score of 0 shows the start button, a score of 1500 shows
    // the reward button and the text 1500.
    NChallengeRowParts::SetShown(m_BtnSurvivalGameObj, pending < 1);
    NChallengeRowParts::SetShown(m_BtnSurvivalRewardObj, pending >= 1);
    if (pending >= 1) {
        if (eng::GuiLabel* score = m_TxSurvivalScore.Get()) {
            score->SetText(std::to_string(pending));
        }
    }
}

void NSceneSurvivalSelectRootGui::StartSurvivalGame() {
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartSurvivalGame();
    }
}

void NSceneSurvivalSelectRootGui::OnClick_PreStage() {
    if (NSurvivalManager* manager = NSurvivalManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneSurvivalSelectRootGui::OnClick_StartSurvival() {
    if (!NSurvivalInven::sm_Instance.Get()) {
        return;
    }
    // The box gets this screen and the name of a method to call back, which leads on to the deck
    // screen. The string must match the name registered in ENG_OPERATIONS.
    if (NCardTroopInven::TroopDic().EmptyTroop(TroopType::Troop_DeathTemple)) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("NeedToSetDeathTempleDeck"), this,
                                      "OnNotifyNoDeckSuvivalGame");
        return;
    }
    // Both names are static fields of the ready panel, set before the push so that they are in
    // place when it opens.
    NPanelGameReadyGui::sm_titleName = NUtil::Localize("Label_Survival_Ready");
    NPanelGameReadyGui::sm_troopName = NUtil::Localize("Label_Survival_Mode");
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NPanelGameReadyGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneSurvivalSelectRootGui::OnNotifyNoDeckSuvivalGame() {
    if (NSurvivalManager* manager = NSurvivalManager::sm_Instance.Get()) {
        manager->ChangeToSurvivalDeck();
    }
}

void NSceneSurvivalSelectRootGui::OnClick_SurvivalReward() {
    const NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get();
    // The score is checked again at the tap; if nothing is kept any more, the screen is redrawn
    // instead so that the buttons match the inventory.
    if (survival && survival->m_DeathTempleInfo.m_CurrentScore > 0) {
        if (NSession* session = NSession::Existing()) {
            // The claim runs as a task of the session, not of this screen.
            session->StartTask(session->Process_DeathTempleReward());
        }
        return;
    }
    UpdateGuiBySurvivalInfo();
}

void NSceneSurvivalSelectRootGui::OnClick_ChangeSurvivalDeck() {
    if (NSurvivalManager* manager = NSurvivalManager::sm_Instance.Get()) {
        manager->ChangeToSurvivalDeck();
    }
}

void NSceneSurvivalSelectRootGui::OnClick_RewardInfo() {
    NSurvivalManager* manager = NSurvivalManager::sm_Instance.Get();
    // The reward table's prefab is optional; without it the tap does nothing.
    if (manager && m_PanelSurvivalReward) {
        manager->PushDialog(m_PanelSurvivalReward);
    }
}

void NSceneSurvivalSelectRootGui::OnClick_SeasonReward() {
    if (m_SurvivalReward) {
        return;
    }
    const NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get();
    if (survival && survival->m_DeathTempleInfo.m_seasonReward != 0) {
        // The flag goes up before the manager is called, so a second tap cannot send the claim
        // again. Nothing in this class lowers it, so it holds for the life of the screen.
        m_SurvivalReward = true;
        if (NSurvivalManager* manager = NSurvivalManager::sm_Instance.Get()) {
            manager->SurvivalSeasonReward();
        }
        return;
    }
    // Reached when there is no season reward to claim; the flag stays down, so a later tap checks
    // again.
    NOkMessageBox::OpenNotice("Message_Challenge_0001");
}

void NSceneSurvivalSelectRootGui::OnClick_Help() {
    NOkMessageBox::OpenNotice("Message_Common_ComingSoon");
}
