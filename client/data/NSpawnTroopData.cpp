/*
 * Resolves the ids held by a wave row into card and cut-scene rows through the shared
 * NDataManager, answering null while there is no manager.
 */
#include "client/data/NSpawnTroopData.h"

#include "client/data/NCardData.h"
#include "client/data/NCutSceneData.h"
#include "client/data/NDataManager.h"
#include "client/data/NTroopData.h"

std::shared_ptr<const NCardData> NSpawnTroopData::FindCardDataByClass(int classId) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    for (int troopId : TroopList()) {
        if (auto troop = data->FindTroopData(troopId)) {
            // A troop without that class does not end the search; the next troop id is tried.
            if (auto card = troop->FindCardDataByClass(classId)) {
                return card;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<const NCutSceneData> NSpawnTroopData::WaveCutSceneData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindCutSceneData(m_WaveCutSceneDataId) : nullptr;
}
