/*
 * Draws the player's league troop and the opponents on offer, and puts a question box before
 * closing or a paid new search. The offer itself lives in the league store, not in the panel: the
 * panel asks the store for it on start and copies it into the rows. That is why destroying the
 * panel and closing it differ: only CloseMatchGui empties the stored offer.
 */
#include "client/modes/challenge/NPanelChallengeSelectMatchGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NChallengeCampDeck.h"
#include "client/modes/challenge/NChallengeManager.h"
#include "client/modes/challenge/NChallengeSelectMatchObjGui.h"
#include "client/modes/challenge/NSceneChallengeRootGui.h"
#include "client/shop/screens/NYNRubyMessageBox.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NPanelChallengeSelectMatchGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelChallengeSelectMatchGui>(this);
}

void NPanelChallengeSelectMatchGui::Start() {
    NGuiBase::Start();
    UpdateTroop();
    NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    // A false return means the rows are filled here from the list already stored; after a true one
    // this method leaves them untouched.
    if (league && !league->Request_PvpSelectMatch()) {
        UpdateMathObjs();
    }
}

void NPanelChallengeSelectMatchGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer panel may have registered itself in Awake by now, and its reference must survive
    // this one's end.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
        league->TrySelectMatchSeq = 0;
    }
}

void NPanelChallengeSelectMatchGui::UpdateTroop() {
    const NFormationType formation =
        NCardTroopInven::GetCampFormation(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 0);
    // Name, level and layout all use the substituted formation, so a troop without one still gets
    // a matching set.
    const NFormationType shown =
        formation == NFormationType::FormationType_None ? NFormationType::FormationType_32 : formation;
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (eng::GuiLabel* name = m_lbCampName.Get()) {
        name->SetText(NChallengeCampDeck::CampName(shown, user ? user->GetCampTypeLevel(shown) : 1));
    }
    m_CardInfos = NChallengeCampDeck::Draw(
        m_CampDecks, NChallengeCampDeck::LayoutIndex(shown),
        NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1));
}

void NPanelChallengeSelectMatchGui::UpdateMathObjs() {
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (m_MatchObjs.empty() || !league || !league->m_SelectMatchList) {
        return;
    }
    const auto& offer = *league->m_SelectMatchList;
    // The loop runs over the rows, not the offer, so leftover rows are emptied: with 5 rows and 3
    // opponents, rows 3 and 4 get nullopt.
    for (std::size_t i = 0; i < m_MatchObjs.size(); ++i) {
        if (NChallengeSelectMatchObjGui* row = m_MatchObjs[i].Get()) {
            row->SetPvpNetRivalInfo(i < offer.size() ? std::optional(offer[i]) : std::nullopt);
        }
    }
}

void NPanelChallengeSelectMatchGui::CloseMatchGui() {
    // The base version is called by name because this class's own override only asks the question,
    // and calling that would open the box again.
    NGuiBase::OnClick_Close();
    if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
        league->ClearSelectMatchList();
    }
}

void NPanelChallengeSelectMatchGui::OnClick_Close() {
    // The box gets its handler as a string, so "CloseMatchGui" must match the name listed in
    // ENG_OPERATIONS; the compiler does not check it.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Pvp_SelectMatch_Close"), this, "CloseMatchGui", nullptr,
                                  "");
}

void NPanelChallengeSelectMatchGui::OnClick_ChangeTroop() {
    // Set before the scene change, since the league screen reads it on return.
    NSceneChallengeRootGui::SetRestore(NSceneChallengeRootGui::RestoreGui::SelectMatch);
    if (NChallengeManager* manager = NChallengeManager::sm_Instance.Get()) {
        manager->ChangeToChallengeDeck();
    }
}

void NPanelChallengeSelectMatchGui::OnClick_Research() {
    NYNRubyMessageBox::OpenMessageBox(
        NUtil::Localize("Pvp_SelectMatch"), NUtil::Localize("Pvp_ResearchMatch_ByRuby"),
        NConstantsCS::Pvp::PVP_SELECTMATCH_DECREASERUBY, this, "TryResearch", nullptr, "");
}

void NPanelChallengeSelectMatchGui::TryResearch() {
    if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
        league->Request_PvpSelectMatch();
    }
}

void NPanelChallengeSelectMatchGui::Open() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (sm_Instance.Get() || !manager) {
        return;
    }
    manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep);
}
