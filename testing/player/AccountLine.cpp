#include "testing/player/AccountLine.h"

#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"

namespace testing_player {

testing_gameserver::AccountSummary AccountLine::Client() {
    testing_gameserver::AccountSummary summary;
    if (const NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        summary.level = user->UserLevel();
        summary.gold = user->Gold();
        summary.rubies = user->Ruby();
        summary.crystals = user->Crystal();
        // The adventure's stages as the stage table names them (a row without a mode is an adventure row).
        if (NDataManager* data = NDataManager::sm_Instance.Get()) {
            for (const auto& [index, stage] : data->DATA_STAGE_MAP()) {
                if (stage &&
                    (stage->m_GameMode == NGameMode::Adventure || stage->m_GameMode == NGameMode::None)) {
                    summary.stars += user->GetStageClearStar(stage->m_StageIndex);
                }
            }
        }
    }
    summary.heroes = static_cast<std::int64_t>(Heroes().size());
    return summary;
}

std::map<std::uint64_t, const NCardInstance*> AccountLine::Heroes() {
    // A hero is filed in the list of each troop it stands in and in list 0 without one: counted once.
    std::map<std::uint64_t, const NCardInstance*> heroes;
    for (std::size_t list = 0; list < NTroopDic::kListCount; ++list) {
        if (const NTroopDic::CardList* cards =
                NCardTroopInven::TroopDic().GetTroopInfoList(static_cast<NTroopsNo>(list))) {
            for (const NTroopDic::CardPtr& card : *cards) {
                if (card) {
                    heroes.emplace(card->CardSeq(), card.get());
                }
            }
        }
    }
    return heroes;
}

}  // namespace testing_player
