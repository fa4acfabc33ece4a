#include "client/modes/challenge/NStartChallengeDlg.h"

#include "client/data/NConstants.h"
#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/modes/challenge/NChallengeManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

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
    m_Troop.SetFormation(formation);
    const int value = static_cast<int>(formation);
    const int chosen = value >= 1 && value <= 4 ? value - 1 : 0;
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const int level = std::max(1, user ? user->GetCampTypeLevel(formation) : 1);
    if (eng::GuiLabel* name = m_lbCampName.Get()) {
        name->SetText(eng::TextFormat::Format("{0} Lv.{1}", NConstants::GetCampName(formation), level));
    }
    m_CardInfos.clear();
    for (std::size_t i = 0; i < m_CampDecks.size(); ++i) {
        eng::SceneObject* deck = m_CampDecks[i].Get();
        if (!deck) {
            continue;
        }
        deck->SetActive(static_cast<int>(i) == chosen);
        if (static_cast<int>(i) == chosen) {
            for (NUpdateCardInstInfo* slot : deck->GetComponentsInChildren<NUpdateCardInstInfo>(true)) {
                m_CardInfos.emplace_back(slot);
            }
        }
    }
    if (m_CardInfos.empty()) {
        return;
    }
    for (const eng::Ref<NUpdateCardInstInfo>& slot : m_CardInfos) {
        if (NUpdateCardInstInfo* live = slot.Get()) {
            live->SetCard_Inst(nullptr);
            live->InitCardInfo();
            live->Owner().SetActive(false);
        }
    }
    for (const NTroopDic::CardPtr& hero :
         NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1)) {
        const std::uint8_t slot =
            hero ? hero->GetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1) : 0;
        if (slot == 0 || slot > m_CardInfos.size()) {
            continue;
        }
        if (NUpdateCardInstInfo* widget = m_CardInfos[slot - 1u].Get()) {
            widget->Owner().SetActive(true);
            widget->SetCard_Inst(hero);
        }
    }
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
    const auto wanted = static_cast<NFormationType>(index + 1);
    NSession* session = NSession::Existing();
    if (wanted == CurrentFormation() || !session) {
        return;
    }
    session->StartTask(session->Process_TroopsFormationChange(wanted, TroopType::Troop_Pvp));
}
