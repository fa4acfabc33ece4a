// Taking a collection set's reward: the request goes out only for a set that can be taken now, and the key
// joins the taken sets once the server accepted it.
#include "client/data/NCollectData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NCollectionInven.h"
#include "client/net/session/NSession.h"

#include <algorithm>

void NCollectionInven::RecvCollectionClear(std::uint32_t key) {
    if (!m_TakeList) {
        m_TakeList.emplace();
    }
    if (std::find(m_TakeList->begin(), m_TakeList->end(), key) == m_TakeList->end()) {
        m_TakeList->push_back(key);
    }
}

bool NCollectionInven::Process_CollectionClear(int key) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data || key < 0 || !IsPossibleTake(key)) {
        return false;
    }
    const std::shared_ptr<const NCollectData> row = data->FindCollectData(key);
    const int troop = NCardTroopInven::SelectedTroopsNo();
    if (!row || troop <= static_cast<int>(NTroopsNo::TroopsNo_None) ||
        troop >= static_cast<int>(NTroopsNo::TroopsNo_Max)) {
        return false;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    session->StartTask(session->Process_CollectionClear(static_cast<std::uint32_t>(key), row->m_CollectType,
                                                        static_cast<NTroopsNo>(troop)),
                       "Process_CollectionClear");
    return true;
}
