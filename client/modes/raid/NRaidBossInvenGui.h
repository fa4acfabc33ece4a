#pragma once

#include "client/modes/raid/NUpdateRaidBossInfo.h"
#include "client/net/wire/NetRaidInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <memory>
#include <vector>

class NRaidInstance;
namespace eng {
class GuiButton;
}

// The raid screen's boss list with its two tabs: the bosses still to be fought and the ended ones. Rows
// are pooled: a redraw hides every row and hands them out again in the tab's order. Each row is shared
// with the information panels that show it.
class NRaidBossInvenGui : public eng::Component {
    ENG_CLASS(NRaidBossInvenGui, eng::Component)
public:
    ENG_ENUM_IN_CLASS(RaidToggleType, std::int32_t, (RT_PROGRESS)(RT_END))
    static inline eng::Ref<NRaidBossInvenGui> sm_Instance;
    // The raid last selected while it was not over; the running tab opens it again, for the whole run.
    static inline std::uint64_t sm_LastSelectProgressRaid = 0;
    // The raid screen's attack (start) button.
    eng::Ref<eng::GuiButton> m_btnAttak;

    void Awake() override;
    // First shown: the attack button waits for a selected raid, and the running tab is asked for.
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // Shows the tab, asking the server first unless it was asked less than 5 seconds ago (then the tab is
    // drawn from the store).
    void UpdateRaidInfoGui(RaidToggleType type);
    bool ReflashCheck() const { return m_ReflashCheck; }

    // Merges the list answer into the raid store, then redraws the tab from it.
    void UpdateRaidInven(const std::vector<NetRaidInfo>& raidList, RaidToggleType type);
    // Redraws the tab from the raid store, in the tab's order; an empty store empties the list.
    void UpdateSortInven(RaidToggleType type);
    // Marks the row selected; its boss becomes the raid store's selected boss.
    void UpdateSelect(const std::shared_ptr<NUpdateRaidBossInfo>& select);
    // Enables or disables the attack button when it is set.
    void SetAttackButton(bool isAct);
    // The shown row of that boss, or none.
    std::shared_ptr<NUpdateRaidBossInfo> FindEntry(std::uint64_t raidSeq) const;

    const std::vector<std::shared_ptr<NUpdateRaidBossInfo>>& RaidInfoList() const { return m_RaidInfoList; }
    // Every row made, shown or pooled.
    const std::vector<std::shared_ptr<NUpdateRaidBossInfo>>& Rows() const { return m_Rows; }
    RaidToggleType ToggleType() const { return m_ToggleType; }
    const std::shared_ptr<NUpdateRaidBossInfo>& Selected() const { return m_Select; }
    // Ended bosses, bosses not over, and whether an ended one has a reward waiting: the tab captions.
    int EndCount() const { return m_EndCount; }
    int ProgressCount() const { return m_ProgressCount; }
    bool RewardWaiting() const { return m_RewardWaiting; }

private:
    void UpdateRaidInfo(const std::vector<NRaidInstance*>& list, RaidToggleType type);
    eng::Task ReflashTime();

    std::vector<std::shared_ptr<NUpdateRaidBossInfo>> m_Rows;
    std::vector<std::shared_ptr<NUpdateRaidBossInfo>> m_RaidInfoList;
    std::shared_ptr<NUpdateRaidBossInfo> m_Select;
    RaidToggleType m_ToggleType = RaidToggleType::RT_PROGRESS;
    int m_EndCount = 0;
    int m_ProgressCount = 0;
    bool m_RewardWaiting = false;
    bool m_ReflashCheck = false;
};

ENG_OPERATIONS(NRaidBossInvenGui)
