#include "client/modes/raid/NRaidRankGui.h"

void NRaidRankGui::Awake() {
    sm_Instance = eng::Ref<NRaidRankGui>(this);
}

void NRaidRankGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRaidRankGui::InitRaidRankList(const std::vector<RaidRankingInfo>& rankList) {
    m_RankList = rankList;
}
