#include "client/model/modes/NRaidInven.h"

#include "client/net/session/NSessionStores.h"

void NRaidInven::Awake() {
    sm_Instance = eng::Ref<NRaidInven>(this);
}

void NRaidInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

NetRaidInfo* NRaidInven::FindRaid(std::uint64_t raidSeq) {
    for (NetRaidInfo& raid : m_RaidList) {
        if (raid.RaidSeq == raidSeq) {
            return &raid;
        }
    }
    return nullptr;
}

void NRaidInven::Clear() {
    m_RaidList.clear();
    m_Details.clear();
    m_Rankings.clear();
    m_SelectRaidSeq = 0;
    m_RewardList.clear();
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kRaidInvenStore{14, "NRaidInven",
                                                  &NSessionStores::ClearInstance<NRaidInven>};
