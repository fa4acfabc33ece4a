/*
 * Shows up to three neighbouring grades of the hero selected in the session, each on its own model
 * unit. BuildScene collects the shown rows of the hero's card group, lets WindowStart choose where
 * the window of three begins, builds a temporary hero for each filled place and then tells the
 * root screen that the units are done. Start puts the stage on the session's history, and
 * ChangeToPreSceneStage takes the way back from there.
 */
#include "client/items/books/NSceneEvolutionDetailManager.h"

#include "client/base/NSceneStage.h"
#include "client/battle/NCardManager.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/items/books/NSceneEvolutionDetailRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"

#include <algorithm>

void NSceneEvolutionDetailManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NSceneEvolutionDetailManager>(this);
    m_CardInstList = {};
    m_CardDatas = {};
}

void NSceneEvolutionDetailManager::Start() {
    NManagerBase::Start();
    sm_Instance = eng::Ref<NSceneEvolutionDetailManager>(this);
    if (NSession* session = NSession::sm_Session()) {
        session->SetCurrentStage(NSceneStage::SceneStage_PromoteDetail);
        session->PushSceneStage(NSceneStage::SceneStage_PromoteDetail);
    }
}

void NSceneEvolutionDetailManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Keeps the selected grade in the window, in the middle where possible. In a chain of 5, index 0
// gives 0, index 2 gives 1 (rows 1 to 3) and the last index 4 gives 2 (rows 2 to 4). Chains of up
// to three start at 0. An index of -1 gives -2, which the clamp raises to 0.
int NSceneEvolutionDetailManager::WindowStart(int mainIndex, int chainLength) {
    if (chainLength < 4 || mainIndex == 0) {
        return 0;
    }
    const int start = mainIndex == chainLength - 1 ? mainIndex - 2 : mainIndex - 1;
    return std::clamp(start, 0, chainLength);
}

void NSceneEvolutionDetailManager::BuildScene() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    NSession* session = NSession::sm_Session();
    if (!data) {
        return;
    }
    m_MainCardData =
        session ? std::shared_ptr<const NCardData>(data->FindCardData(session->m_SelectCardDataIndex))
                : nullptr;
    if (!m_MainCardData || m_EvolutionPlayers.empty() || !m_MainCardData->IsShowCard()) {
        return;
    }
    std::vector<std::shared_ptr<const NCardData>> chain =
        data->FindCardGroupList(m_MainCardData->m_CardGroup, true);
    // Hidden rows go before the index is looked up, so the window counts shown grades only. Null
    // rows go too, which the search below relies on when it reads each row.
    std::erase_if(chain, [](const auto& row) { return !row || !row->IsShowCard(); });
    if (chain.empty()) {
        return;
    }
    auto at = std::find_if(chain.begin(), chain.end(), [this](const auto& row) {
        return row->m_CardIndex == m_MainCardData->m_CardIndex;
    });
    const int mainIndex = at == chain.end() ? -1 : static_cast<int>(at - chain.begin());
    const int start = WindowStart(mainIndex, static_cast<int>(chain.size()));
    for (int k = 0; k < 3; ++k) {
        const int index = start + k;
        // Places past the end of the chain become null: a chain of 2 fills the first two and
        // clears the third.
        m_CardDatas[static_cast<std::size_t>(k)] = index >= 0 && index < static_cast<int>(chain.size())
                                                       ? chain[static_cast<std::size_t>(index)]
                                                       : nullptr;
    }
    for (std::size_t k = 0; k < m_EvolutionPlayers.size() && k < 3; ++k) {
        NPlayer* unit = m_EvolutionPlayers[k].Get();
        const std::shared_ptr<const NCardData>& row = m_CardDatas[k];
        // A place without a unit or row is skipped, not closed up, so unit k still belongs to row
        // k.
        if (!unit || !row || !row->IsShowCard()) {
            continue;
        }
        auto hero = std::make_shared<NCardInstance>(row->m_CardIndex);
        // From the battle's reserved range: a hero of this scene is never taken for one of the player's.
        hero->BaseInfo().card_seq = NCardManager::NewBattleSeq();
        m_CardInstList[k] = hero;
        unit->BuildPlayer(hero, false, nullptr, false);
        if (NAiBase* ai = unit->m_Ai.Get()) {
            ai->AniState_Stand(1);
            ai->PlayAniState("idlestand", 0, 0.0f);
        }
    }
    // Reached once the loop is through, even if places were skipped. The early returns above leave
    // the screen without this call.
    if (NSceneEvolutionDetailRootGui* screen = NSceneEvolutionDetailRootGui::sm_Instance.Get()) {
        screen->SpawnCardEnd();
    }
}

void NSceneEvolutionDetailManager::ChangeToPreSceneStage() {
    // Stops a repeated tap during the fade from popping a second stage off the history.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}
