#include "client/model/items/NCollectionInven.h"

#include "client/data/NCollectData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NSessionStores.h"

#include <algorithm>

namespace {

bool AllInLibrary(const NCollectData& row) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user || !user->ExistedCardData || row.m_Cards.empty()) {
        return false;
    }
    return std::all_of(row.m_Cards.begin(), row.m_Cards.end(), [user](int card) {
        return user->ExistedCardData->contains(static_cast<std::uint32_t>(card));
    });
}

bool TroopMeets(const NCollectData& row) {
    const NTroopDic::CardList troop = NCardTroopInven::TroopDic().GetDeckCardArray(
        TroopType::Troop_Base, NCardTroopInven::SelectedTroopsNo());
    const bool cards = std::all_of(row.m_Cards.begin(), row.m_Cards.end(), [&troop](int card) {
        return card >= 0 && std::any_of(troop.begin(), troop.end(), [card](const NTroopDic::CardPtr& hero) {
                   return hero && hero->CardIndex() == static_cast<std::uint32_t>(card);
               });
    });
    return cards && std::all_of(row.m_Jobs.begin(), row.m_Jobs.end(), [&troop](const auto& job) {
               if (job.first == NJobType::None || job.second == 0) {
                   return true;
               }
               return std::count_if(troop.begin(), troop.end(), [&job](const NTroopDic::CardPtr& hero) {
                          return hero && hero->GetJobType() == job.first;
                      }) >= job.second;
           });
}

}  // namespace

void NCollectionInven::Awake() {
    sm_Instance = eng::Ref<NCollectionInven>(this);
}

void NCollectionInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NCollectionInven::IsTake(int index) const {
    return index >= 0 && m_TakeList &&
           std::find(m_TakeList->begin(), m_TakeList->end(), static_cast<std::uint32_t>(index)) !=
               m_TakeList->end();
}

bool NCollectionInven::IsPossibleTake(int index) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NCollectData> row = data && !IsTake(index) ? data->FindCollectData(index) : nullptr;
    if (!row) {
        return false;
    }
    switch (row->m_CollectType) {
        case NCollect::Collect:
        case NCollect::Collect_Book:
            return AllInLibrary(*row);
        case NCollect::TroopIn:
            return TroopMeets(*row);
        default:
            return false;
    }
}

void NCollectionInven::UpdateNewCollection() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    const NTableMap<int, NCollectData>& rows = data->DATA_COLLECT_MAP();
    NewReward = std::any_of(rows.begin(), rows.end(), [this](const auto& entry) {
        return entry.second && entry.second->m_CollectType != NCollect::Collect_Book &&
               IsPossibleTake(entry.first);
    });
}

bool NCollectionInven::RequestCollectInfo(bool bForce) {
    if (!m_Dirty && !bForce) {
        return false;
    }
    m_Dirty = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_CollectionInfo(), "Process_CollectionInfo");
    }
    return true;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kCollectionInvenStore{18, "NCollectionInven",
                                                        &NSessionStores::ClearInstance<NCollectionInven>};
