#include "client/tutorial/elements/NTutoStageStart.h"

#include "client/base/NConfigManager.h"
#include "client/base/NSceneStage.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"

#include <algorithm>
#include <memory>

bool NTutoStageStart::Start(int stageIdx) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto stage = data ? data->FindStageData(stageIdx) : nullptr;
    NStageInstance* stageInst = NStageInstance::sm_Instance.Get();
    if (!stage || !stageInst) {
        return false;
    }
    // Troop 1 is chosen for any row; only a mode the start can serve moves the scene and the attempt, since
    // another mode's start would leave both pointing at a battle that never begins.
    NConfigManager::SetLastDeck(1);
    const bool isEvent = stage->m_GameMode == NGameMode::Event;
    if (!isEvent && stage->m_GameMode != NGameMode::Adventure) {
        return false;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(NSceneStage::SceneStage_GameLoading);
    }
    NTryGameData& tryGame = stageInst->TryGameData();
    tryGame.SetTryStageData(std::shared_ptr<const NStageData>(stage));
    tryGame.m_TryGameState = NTryGameData::NTryGameState::TryGameState_Game;
    const auto waves = stage->SpawnWaveTroopList();
    tryGame.m_ShowStory = std::any_of(waves.begin(), waves.end(),
                                      [](const auto& wave) { return wave.m_WaveCutSceneDataId > 0; });
    if (isEvent) {
        stageInst->SendStartEventGame();
    } else {
        stageInst->SendStartAdventureGame();
    }
    return true;
}
