#include "client/battle/NStageInstance.h"

#include "client/app/NManagerBase.h"
#include "client/battle/NGameManager.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NStoryData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/modes/NQuestInven.h"
#include "client/net/NSession.h"
#include "client/net/NSessionStores.h"

#include <algorithm>

void NStageInstance::Awake() {
    sm_Instance = eng::Ref<NStageInstance>(this);
}

void NStageInstance::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{7, "NStageInstance",
                                                &NSessionStores::ClearInstance<NStageInstance>};
void NStageInstance::UpdateDropRewardInfo(NDropRewardType type, const NetDropRewardInfo& info) {
    NTryGameData::NDropInfo drop;
    drop.m_DropGold = info.is_drop_gold;
    for (std::uint32_t index : info.drop_card_indices) {
        drop.m_DropCardList.push_back(static_cast<int>(index));
    }
    for (std::uint32_t index : info.drop_item_indices) {
        drop.m_DropItemList.push_back(static_cast<int>(index));
    }
    if (type == NDropRewardType::Trap) {
        m_TryGameData.m_EpicDropInfo = std::move(drop);
    } else {
        drop.m_DropRuby = info.is_drop_ruby;
        m_TryGameData.m_DropInfo = std::move(drop);
    }
}

bool NStageInstance::StartAdventureGame() {
    const auto& row = m_TryGameData.TryStageData();
    NSession* session = NSession::sm_Session();
    if (!row || !session) {
        return false;
    }
    // The map opens where the player last fought; the position is saved only when it moved.
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->SetLastAdvWorld(static_cast<int>(row->m_World));
        user->SetLastLevelOfDifficulty(row->m_LevelOfDifficulty);
        user->SetLastChapter(row->m_Chapter);
        user->SetLastAdvStage(row->m_StageIndex);
        user->SendWorldSaveData();
    }
    session->StartTask(session->Process_AdventureStart());
    return true;
}

bool NStageInstance::StartCrystalDungeonGame() {
    NSession* session = NSession::sm_Session();
    if (!m_TryGameData.TryStageData() || !session) {
        return false;
    }
    session->StartTask(session->Process_CrystalDungeonStart());
    return true;
}

bool NStageInstance::StartPvpGame(std::uint64_t rivalSeq) {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    session->StartTask(session->Process_PvpStartGame(false, rivalSeq));
    return true;
}

bool NStageInstance::StartQuestGame(int questPage, int questIndex) {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    if (NQuestInven* quests = NQuestInven::sm_Instance.Get()) {
        quests->TryQuestPage = questPage;
        quests->TryQuestIndex = questIndex;
    }
    session->StartTask(session->Process_QuestStageStart());
    return true;
}

void NStageInstance::StageStart(NGameMode mode) {
    m_StartedMode = mode;
    m_TryGameData.m_TryGameState = NTryGameData::NTryGameState::TryGameState_Game;
    UpdateWaveDeckExp();
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_GameLoading);
    }
}

std::uint8_t NStageInstance::CalculationGameClear(NGameMode, NLevelOfDifficulty) const {
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    const int fallen = manager ? manager->m_DeathCount : 0;
    return static_cast<std::uint8_t>(std::clamp(3 - fallen, 1, 3));
}

void NStageInstance::UpdateWaveDeckExp() {
    m_WaveDeckExp.clear();
    for (const auto& hero : NCardTroopInven::TroopDic().GetDeckCardList(
             TroopType::Troop_Base, static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()))) {
        if (hero) {
            m_WaveDeckExp[hero->CardSeq()] = static_cast<std::uint32_t>(hero->m_CardExp());
        }
    }
}

bool NStageInstance::CheckSpawnCardInst(const NStageData* stageData, const NCardInstance* cardInst) {
    if (!stageData || !cardInst || cardInst->GetPeriodEndCheck()) {
        return false;
    }
    if (stageData->m_GameMode != NGameMode::Story) {
        return true;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NStoryData> story =
        data ? data->FindStoryDataMap(stageData->m_StageIndex) : nullptr;
    if (!story || !cardInst->CardData()) {
        return true;
    }
    const int group = cardInst->CardData()->m_CardGroup;
    for (int locked : story->LockHeros()) {
        if (locked > 0 && locked == group) {
            return false;
        }
    }
    return true;
}
