#pragma once

#include "client/data/NRowRef.h"
#include "client/wire/NetRaidDetailInfo.h"
#include "client/wire/NetRaidInfo.h"
#include "client/wire/NetRewardData.h"
#include "client/wire/RaidRankingInfo.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct NRaidInfoData;

// One raid the server reported. Its record is shared with the boss row that shows it, so a state moved on
// by a countdown or an attack's end is seen by both.
class NRaidInstance {
public:
    const std::shared_ptr<NetRaidInfo>& RaidData() const { return m_RaidDtata; }
    // Stores the record and recomputes the time left.
    void SetRaidData(std::shared_ptr<NetRaidInfo> record);
    // Seconds from the server's now to the raid's end; negative once it passed.
    void UpdateInfo();
    // The raid table row of the record's raid; none without a record or row.
    NRowRef<NRaidInfoData> RaidInfoData() const;

    double m_Time = 0.0;
    bool m_bNew = false;

private:
    std::shared_ptr<NetRaidInfo> m_RaidDtata;
};

// The raid bosses the server reported, by raid number, the raid the player selected, and the last
// attack's rewards.
class NRaidInven : public eng::Component {
    ENG_CLASS(NRaidInven, eng::Component)
public:
    static inline eng::Ref<NRaidInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Merges a raid list answer: known raids take the new record and keep their new mark, new ones are
    // added (marked new after the first merge), raids the list no longer brings leave.
    void AddRaidData(const std::vector<NetRaidInfo>& raidList);
    // Every raid in the order of a boss list tab (0 running, 1 ended; other values: by raid number).
    std::vector<NRaidInstance*> SortRaidInfo(int raidState);
    // The two tab orders; negative puts a first. Both are strict weak orders, so that the sort is sound.
    static int CompareProgress(const NRaidInstance* a, const NRaidInstance* b);
    static int CompareEnd(const NRaidInstance* a, const NRaidInstance* b);

    NRaidInstance* FindToIndex(std::uint64_t idx);
    NRaidInstance* GetRaidInstance() { return FindToIndex(m_SelectRaidSeq); }
    // The record of that raid, or none.
    NetRaidInfo* FindRaid(std::uint64_t raidSeq);
    // Forgets every raid; the selection, the first-merge mark and the rewards stay.
    void Clear();

    bool m_firstCheck = false;
    std::map<std::uint64_t, NRaidInstance> m_RaidDataMap;
    // The player's standing and the ranking last received, by raid number.
    std::map<std::uint64_t, NetRaidDetailInfo> m_Details;
    std::map<std::uint64_t, std::vector<RaidRankingInfo>> m_Rankings;
    // The raid selected on the raid screen, which an attack goes against; 0 for none.
    std::uint64_t m_SelectRaidSeq = 0;
    // The last attack's rewards, until the result panel shows them.
    std::vector<NetRewardData> m_RewardList;
};

ENG_OPERATIONS(NRaidInven)
