/*
 * Shows the league troop in its current formation and sends the player's choices on. Awake draws
 * the dialog once; UpdateGui refills the troop, the formation name and the hero widgets together.
 * A formation change is only requested here, through the session, and the match start goes to
 * NStageInstance.
 */
#include "client/modes/challenge/NStartChallengeDlg.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/modes/challenge/NChallengeCampDeck.h"
#include "client/modes/challenge/NChallengeManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

NFormationType NStartChallengeDlg::CurrentFormation() {
    return NCardTroopInven::GetCampFormation(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 0);
}

void NStartChallengeDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NStartChallengeDlg>(this);
    UpdateGui(CurrentFormation());
}

void NStartChallengeDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NStartChallengeDlg::UpdateGui(NFormationType formation) {
    m_Troop.Fill(TroopType::Troop_Pvp);
    // Set after Fill, so that the troop ends up with the formation asked for.
    m_Troop.SetFormation(formation);
    const int value = static_cast<int>(formation);
    // Formations count from 1 and layouts from 0: formation 3 shows layout 2, while 0 or 7 falls
    // back to layout 0.
    const int chosen = value >= 1 && value <= 4 ? value - 1 : 0;
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (eng::GuiLabel* name = m_lbCampName.Get()) {
        name->SetText(NChallengeCampDeck::CampName(formation, user ? user->GetCampTypeLevel(formation) : 1));
    }
    m_CardInfos = NChallengeCampDeck::Draw(
        m_CampDecks, chosen,
        NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1));
}

void NStartChallengeDlg::OnClick_ChallengeDeckEdit() {
    if (NChallengeManager* manager = NChallengeManager::sm_Instance.Get()) {
        manager->ChangeToChallengeDeck();
    }
}

void NStartChallengeDlg::OnClick_StartChallengeGame() {
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartPvpGame(true);
    }
}

void NStartChallengeDlg::OnClick_ChangeFormation(int index) {
    if (index < 0 || index > 3) {
        return;
    }
    // Index 2 asks for formation 3; the range check above keeps the cast within 1 to 4.
    const auto wanted = static_cast<NFormationType>(index + 1);
    NSession* session = NSession::Existing();
    if (wanted == CurrentFormation() || !session) {
        return;
    }
    // Started on the session, not on the dialog. Nothing is redrawn here, so the old formation
    // stays on screen until UpdateGui is called.
    session->StartTask(session->Process_TroopsFormationChange(wanted, TroopType::Troop_Pvp));
}
