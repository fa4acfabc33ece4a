#pragma once

#include "client/net/wire/RaidRankingInfo.h"
#include "engine/core/Component.h"

#include <vector>

// The raid information panel's ranking tab: the damage ranking of the boss on show, as the server ordered
// it.
class NRaidRankGui : public eng::Component {
    ENG_CLASS(NRaidRankGui, eng::Component)
public:
    static inline eng::Ref<NRaidRankGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    void InitRaidRankList(const std::vector<RaidRankingInfo>& rankList);
    const std::vector<RaidRankingInfo>& RankList() const { return m_RankList; }

private:
    std::vector<RaidRankingInfo> m_RankList;
};

ENG_OPERATIONS(NRaidRankGui)
