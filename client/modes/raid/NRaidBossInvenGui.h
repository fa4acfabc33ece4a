#pragma once

#include "client/modes/raid/NUpdateRaidBossInfo.h"
#include "client/net/wire/NetRaidInfo.h"
#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <memory>
#include <vector>

// The raid screen's boss list with its two tabs: the bosses still to be fought and the ended ones. Each
// entry is shared with the information panels that show it.
class NRaidBossInvenGui : public eng::Component {
    ENG_CLASS(NRaidBossInvenGui, eng::Component)
public:
    ENG_ENUM_IN_CLASS(RaidToggleType, std::int32_t, (RT_PROGRESS)(RT_END))
    static inline eng::Ref<NRaidBossInvenGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Rebuilds the entries of the tab from the list answer, in the answer's order. A boss listed before
    // keeps the standing and ranking its entry held.
    void UpdateRaidInven(const std::vector<NetRaidInfo>& raidList, RaidToggleType type);
    // Marks the entry selected; its boss becomes the raid store's selected boss.
    void UpdateSelect(const std::shared_ptr<NUpdateRaidBossInfo>& select);
    // The entry of that boss, or none.
    std::shared_ptr<NUpdateRaidBossInfo> FindEntry(std::uint64_t raidSeq) const;

    const std::vector<std::shared_ptr<NUpdateRaidBossInfo>>& RaidInfoList() const { return m_RaidInfoList; }
    RaidToggleType ToggleType() const { return m_ToggleType; }
    const std::shared_ptr<NUpdateRaidBossInfo>& Selected() const { return m_Select; }

private:
    std::vector<std::shared_ptr<NUpdateRaidBossInfo>> m_RaidInfoList;
    std::shared_ptr<NUpdateRaidBossInfo> m_Select;
    RaidToggleType m_ToggleType = RaidToggleType::RT_PROGRESS;
};

ENG_OPERATIONS(NRaidBossInvenGui)
