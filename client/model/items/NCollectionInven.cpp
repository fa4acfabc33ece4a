/*
 * Decides which collection sets can be claimed and how far each has come. A set's collect type
 * picks the rule: collect and book sets are checked against the user's library of owned cards,
 * troop sets against the selected base troop. Each rule exists twice, as a yes-or-no check behind
 * IsPossibleTake and as a count behind ProgressValue, so a change to one usually needs the same
 * change in the other. Both consult the taken list first. UpdateNewCollection runs the yes-or-no
 * check over the whole table, so the mark it leaves is only as fresh as its last call.
 */
#include "client/model/items/NCollectionInven.h"

#include "client/data/NCollectData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/NSessionStores.h"

#include <algorithm>

namespace {

bool AllInLibrary(const NCollectData& row) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The empty card list is refused explicitly because all_of is true for an empty range, which
    // would make such a set claimable.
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
        // A negative card number fails the set outright; cast to unsigned it would become a huge
        // index.
        return card >= 0 && std::any_of(troop.begin(), troop.end(), [card](const NTroopDic::CardPtr& hero) {
                   return hero && hero->CardIndex() == static_cast<std::uint32_t>(card);
               });
    });
    return cards && std::all_of(row.m_Jobs.begin(), row.m_Jobs.end(), [&troop](const auto& job) {
               // A pair without a job or with a count of 0 asks for nothing and counts as met.
               if (job.first == NJobType::None || job.second == 0) {
                   return true;
               }
               // Each job is counted over the whole troop, so a hero that fills a card demand also
               // counts towards its job.
               return std::count_if(troop.begin(), troop.end(), [&job](const NTroopDic::CardPtr& hero) {
                          return hero && hero->GetJobType() == job.first;
                      }) >= job.second;
           });
}

// Owned and required counts of a set's progress.
struct Progress {
    int owned = 0;
    int required = 0;
};

Progress LibraryProgress(const NCollectData& row) {
    Progress progress;
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Without a user or library the required count stays 0, which ProgressValue turns into 0.
    if (!user || !user->ExistedCardData) {
        return progress;
    }
    for (int card : row.m_Cards) {
        // Card numbers of 0 or less are left out of both counts, so they do not hold the ratio
        // down.
        if (card > 0) {
            ++progress.required;
            progress.owned += user->ExistedCardData->contains(static_cast<std::uint32_t>(card)) ? 1 : 0;
        }
    }
    return progress;
}

Progress TroopProgress(const NCollectData& row) {
    Progress progress;
    const NTroopDic::CardList troop = NCardTroopInven::TroopDic().GetDeckCardArray(
        TroopType::Troop_Base, NCardTroopInven::SelectedTroopsNo());
    // An empty troop returns with nothing required, so the set shows no progress.
    if (troop.empty()) {
        return progress;
    }
    for (int card : row.m_Cards) {
        if (card > 0) {
            ++progress.required;
            progress.owned += std::any_of(troop.begin(), troop.end(), [card](const NTroopDic::CardPtr& hero) {
                return hero && hero->CardIndex() == static_cast<std::uint32_t>(card);
            });
        }
    }
    for (const auto& [job, count] : row.m_Jobs) {
        if (job == NJobType::None || count == 0) {
            continue;
        }
        const auto ofJob = std::count_if(troop.begin(), troop.end(), [job = job](const NTroopDic::CardPtr& hero) {
            return hero && hero->GetJobType() == job;
        });
        progress.required += count;
        // Capped at the demand, so surplus heroes of one job cannot make up for another: with 2
        // asked and 3 present, 2 are counted.
        progress.owned += static_cast<int>(std::min<std::ptrdiff_t>(count, ofJob));
    }
    return progress;
}

}  // namespace

float NCollectionInven::ProgressValue(const NCollectData* data) {
    const NCollectionInven* self = sm_Instance.Get();
    if (!data || !self) {
        return 0.0f;
    }
    // Tested before any counting, so a taken set keeps its own value even if its heroes have since
    // left the troop.
    if (self->IsTake(data->m_Index)) {
        return -1.0f;
    }
    Progress progress;
    switch (data->m_CollectType) {
        case NCollect::Collect:
        case NCollect::Collect_Book:
            progress = LibraryProgress(*data);
            break;
        case NCollect::TroopIn:
            progress = TroopProgress(*data);
            break;
        default:
            break;
    }
    // A set asking for nothing would be 0 / 0: it stays at 0 instead.
    if (progress.required <= 0) {
        return 0.0f;
    }
    // Cards and job places weigh the same: 2 of 3 cards and 1 of 2 job places give 3 / 5 = 0.6.
    return std::clamp(static_cast<float>(progress.owned) / static_cast<float>(progress.required), 0.0f, 1.0f);
}

void NCollectionInven::Awake() {
    sm_Instance = eng::Ref<NCollectionInven>(this);
}

void NCollectionInven::OnDestroy() {
    // Resets the shared reference only if it still points here, so the late destruction of an old
    // instance does not drop its successor.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NCollectionInven::IsTake(int index) const {
    // The sign is checked before the cast, as -1 would turn into 4294967295. With no list known
    // yet, no set counts as taken.
    return index >= 0 && m_TakeList &&
           std::find(m_TakeList->begin(), m_TakeList->end(), static_cast<std::uint32_t>(index)) !=
               m_TakeList->end();
}

bool NCollectionInven::IsPossibleTake(int index) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // A taken set is not even looked up; it ends in the same false as an unknown index.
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
    // Stops at the first claimable set. Book sets are left out of the mark although IsPossibleTake
    // can accept them.
    NewReward = std::any_of(rows.begin(), rows.end(), [this](const auto& entry) {
        return entry.second && entry.second->m_CollectType != NCollect::Collect_Book &&
               IsPossibleTake(entry.first);
    });
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kCollectionInvenStore{18, "NCollectionInven",
                                                        &NSessionStores::ClearInstance<NCollectionInven>};
