/*
 * Holds the reported raids in a map keyed by raid number, each wrapped in an instance that carries
 * its record, its time left and its new mark. AddRaidData merges a server answer into the map, and
 * SortRaidInfo returns pointers into it, ordered by CompareProgress or CompareEnd. Both comparers
 * work as a chain of rules in which the first difference decides. They return a sign, which the
 * sort turns into "less than". The session reset goes beyond Clear by also resetting the
 * selection, the rewards and the first-merge mark.
 */
#include "client/model/modes/NRaidInven.h"
#include "client/base/NUtil.h"

#include "client/data/NDataManager.h"
#include "client/data/NRaidInfoData.h"
#include "client/model/NUserInstance.h"
#include "client/model/NSessionStores.h"

#include <algorithm>
#include <set>

void NRaidInstance::SetRaidData(std::shared_ptr<NetRaidInfo> record) {
    m_RaidDtata = std::move(record);
    UpdateInfo();
}

void NRaidInstance::UpdateInfo() {
    // Without a record the time left is not touched, so m_Time keeps its last value after a null
    // record is set.
    if (!m_RaidDtata) {
        return;
    }
    // This is a snapshot that does not run down by itself; UpdateInfo must be called again to
    // refresh it. A raid ending at 12:00:00 gives 30 at 11:59:30 and -10 at 12:00:10.
    m_Time = (m_RaidDtata->EndDateTime - NUtil::ServerNow()).TotalSeconds();
}

NRowRef<NRaidInfoData> NRaidInstance::RaidInfoData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!m_RaidDtata || !data) {
        return nullptr;
    }
    // The row is looked up on every call by the record's RaidIdx, which is the table key, not the
    // RaidSeq that keys the map.
    return data->FindRaidInfoData(static_cast<int>(m_RaidDtata->RaidIdx));
}

void NRaidInven::Awake() {
    sm_Instance = eng::Ref<NRaidInven>(this);
}

void NRaidInven::OnDestroy() {
    m_RewardList.clear();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRaidInven::AddRaidData(const std::vector<NetRaidInfo>& raidList) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    std::set<std::uint64_t> listed;
    for (const NetRaidInfo& raid : raidList) {
        listed.insert(raid.RaidSeq);
        // Each merge makes a fresh copy, so the answer's list need not outlive the call. Whoever
        // still holds a known raid's earlier record keeps the old object and has to take RaidData
        // again to see the new state.
        auto record = std::make_shared<NetRaidInfo>(raid);
        if (auto found = m_RaidDataMap.find(raid.RaidSeq); found != m_RaidDataMap.end()) {
            found->second.SetRaidData(std::move(record));
            continue;
        }
        NRaidInstance instance;
        instance.SetRaidData(std::move(record));
        // On the first merge m_firstCheck is still false, so only the raid the user data names as
        // the last one, while ShowRaid holds, is marked. From the second merge on, every added
        // raid is.
        instance.m_bNew = m_firstCheck || (user && user->ShowRaid() && user->LastRaid() == raid.RaidSeq);
        m_RaidDataMap.emplace(raid.RaidSeq, std::move(instance));
    }
    // By now the map contains every listed raid, so a larger map means leftovers. With 1 and 2
    // held and an answer of 2 and 3, the map has three entries against two, and raid 1 is erased.
    if (raidList.size() != m_RaidDataMap.size()) {
        std::erase_if(m_RaidDataMap, [&](const auto& entry) { return listed.count(entry.first) == 0; });
    }
    m_firstCheck = true;
}

std::vector<NRaidInstance*> NRaidInven::SortRaidInfo(int raidState) {
    std::vector<NRaidInstance*> list;
    for (auto& [seq, instance] : m_RaidDataMap) {
        // Map entries do not move when others are added or removed, so these pointers hold until
        // their own raid is dropped by a merge or by Clear.
        list.push_back(&instance);
    }
    // Stable over the map's order, so equal raids come by raid number on every run.
    if (raidState == 0) {
        std::stable_sort(list.begin(), list.end(),
                         [](const NRaidInstance* a, const NRaidInstance* b) { return CompareProgress(a, b) < 0; });
    } else if (raidState == 1) {
        std::stable_sort(list.begin(), list.end(),
                         [](const NRaidInstance* a, const NRaidInstance* b) { return CompareEnd(a, b) < 0; });
    }
    return list;
}

namespace {

// -1 when only a holds, 1 when only b holds, 0 when both or neither: the "comes first" rules.
int FirstWhen(bool a, bool b) {
    return a == b ? 0 : (a ? -1 : 1);
}

}  // namespace

int NRaidInven::CompareProgress(const NRaidInstance* a, const NRaidInstance* b) {
    // A missing instance sorts first and two missing ones are equal. Past this check both pointers
    // can be dereferenced.
    if (int order = FirstWhen(!a, !b); order != 0 || !a) {
        return order;
    }
    const NRowRef<NRaidInfoData> rowA = a->RaidInfoData();
    const NRowRef<NRaidInfoData> rowB = b->RaidInfoData();
    // Two raids without rows are alike here and go on to the state rules.
    if (int order = FirstWhen(!rowA, !rowB); order != 0) {
        return order;
    }
    // The check above has settled that rowB exists exactly when rowA does, so testing one is
    // enough. Difficulty is compared before state, so an easier raid precedes a harder one even if
    // only the harder one is running.
    if (rowA) {
        const auto levelA = static_cast<int>(rowA->GetLevelOfDifficulty());
        const auto levelB = static_cast<int>(rowB->GetLevelOfDifficulty());
        if (levelA != levelB) {
            return levelA < levelB ? -1 : 1;
        }
    }
    const std::shared_ptr<NetRaidInfo>& dataA = a->RaidData();
    const std::shared_ptr<NetRaidInfo>& dataB = b->RaidData();
    if (int order = FirstWhen(!dataA, !dataB); order != 0 || !dataA) {
        return order;
    }
    // Within one difficulty, running raids come first, then ready ones, then the rest.
    if (int order = FirstWhen(dataA->IsProgress == RaidProgress::Progress, dataB->IsProgress == RaidProgress::Progress);
        order != 0) {
        return order;
    }
    if (int order = FirstWhen(dataA->IsProgress == RaidProgress::Ready, dataB->IsProgress == RaidProgress::Ready);
        order != 0) {
        return order;
    }
    // Among raids of the same state rank, those whose reward can be received lead.
    if (int order = FirstWhen(dataA->CanRecvReward, dataB->CanRecvReward); order != 0) {
        return order;
    }
    // More time left comes first. The values are those of the last UpdateInfo, so both raids
    // should have been refreshed at about the same moment for a meaningful order.
    if (a->m_Time != b->m_Time) {
        return a->m_Time > b->m_Time ? -1 : 1;
    }
    if (dataA->RaidLevel != dataB->RaidLevel) {
        return dataA->RaidLevel > dataB->RaidLevel ? -1 : 1;
    }
    return 0;
}

int NRaidInven::CompareEnd(const NRaidInstance* a, const NRaidInstance* b) {
    if (int order = FirstWhen(!a, !b); order != 0 || !a) {
        return order;
    }
    const std::shared_ptr<NetRaidInfo>& dataA = a->RaidData();
    const std::shared_ptr<NetRaidInfo>& dataB = b->RaidData();
    if (int order = FirstWhen(!dataA, !dataB); order != 0 || !dataA) {
        return order;
    }
    // The latest end comes first; with equal ends, the raid that started earlier does. Only record
    // fields are used here, so the order does not depend on when m_Time was refreshed.
    if (dataA->EndDateTime != dataB->EndDateTime) {
        return dataA->EndDateTime > dataB->EndDateTime ? -1 : 1;
    }
    if (dataA->StartDateTime != dataB->StartDateTime) {
        return dataA->StartDateTime < dataB->StartDateTime ? -1 : 1;
    }
    return 0;
}

NRaidInstance* NRaidInven::FindToIndex(std::uint64_t idx) {
    auto found = m_RaidDataMap.find(idx);
    return found == m_RaidDataMap.end() ? nullptr : &found->second;
}

NetRaidInfo* NRaidInven::FindRaid(std::uint64_t raidSeq) {
    NRaidInstance* instance = FindToIndex(raidSeq);
    // The record stays owned by the instance, so the raw pointer is only good until the raid's
    // record is replaced or removed. It is also null for an instance that has no record.
    return instance ? instance->RaidData().get() : nullptr;
}

void NRaidInven::Clear() {
    for (auto& [seq, instance] : m_RaidDataMap) {
        instance.SetRaidData(nullptr);
    }
    m_RaidDataMap.clear();
    m_Details.clear();
    m_Rankings.clear();
}

namespace {

// The session reset empties this store for the next account: its selection and rewards were the last
// account's too.
void ResetRaidInven() {
    if (NRaidInven* raids = NRaidInven::sm_Instance.Get()) {
        raids->Clear();
        raids->m_SelectRaidSeq = 0;
        raids->m_RewardList.clear();
        // Back to false, so that the next account's first list is not marked new as a whole.
        raids->m_firstCheck = false;
    }
}

const NSessionStores::Join kRaidInvenStore{14, "NRaidInven", &ResetRaidInven};

}  // namespace
