#pragma once

#include "client/net/wire/NetRaidDetailInfo.h"
#include "client/net/wire/NetRaidInfo.h"
#include "client/net/wire/NetRewardData.h"
#include "client/net/wire/RaidRankingInfo.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The raid bosses on show, their details and rankings, and the boss being attacked.
class NRaidInven : public eng::Component {
    ENG_CLASS(NRaidInven, eng::Component)
public:
    static inline eng::Ref<NRaidInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    std::vector<NetRaidInfo> m_RaidList;
    std::map<std::uint64_t, NetRaidDetailInfo> m_Details;
    std::map<std::uint64_t, std::vector<RaidRankingInfo>> m_Rankings;
    // The boss the raid list selected, which an attack goes against; 0 for none.
    std::uint64_t m_SelectRaidSeq = 0;
    // The last attack's rewards.
    std::vector<NetRewardData> m_RewardList;
    // The listed boss of that number, or none.
    NetRaidInfo* FindRaid(std::uint64_t raidSeq);
    void Clear();
};

ENG_OPERATIONS(NRaidInven)
