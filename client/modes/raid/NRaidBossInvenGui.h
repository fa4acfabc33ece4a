#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/modes/raid/NUpdateRaidBossInfo.h"
#include "client/wire/NetRaidInfo.h"
#include "engine/core/Task.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <vector>

class NRaidInstance;
namespace eng {
class GuiButton;
class GuiLabel;
class GuiToggle;
class SceneObject;
}  // namespace eng

// The raid screen's boss list with its two tabs: the bosses still to be fought and the ended ones. Rows
// are the grid's children, made from the row template and pooled: a redraw hides every row and hands them
// out again in the tab's order.
class NRaidBossInvenGui : public NAddScrollViewItem {
    ENG_CLASS(NRaidBossInvenGui, NAddScrollViewItem)
public:
    ENG_ENUM_IN_CLASS(RaidToggleType, std::int32_t, (RT_PROGRESS)(RT_END))
    static inline eng::Ref<NRaidBossInvenGui> sm_Instance;
    // The boss row template.
    static constexpr const char* kRowPath = "bundle/gui/raid/NUpdateRaidBossInfo.prefab";
    // The raid last selected while it was not over; the running tab opens it again, for the whole run.
    static inline std::uint64_t sm_LastSelectProgressRaid = 0;
    // The selected raid's attacks, the raid screen's attack (start) button, the tab toggles (index = tab),
    // the tabs' captions and the mark that an ended raid has a reward to receive.
    eng::Ref<eng::GuiLabel> m_lbAttackCount;
    eng::Ref<eng::GuiButton> m_btnAttak;
    std::vector<eng::Ref<eng::GuiToggle>> m_ToggleSort;
    std::vector<eng::Ref<eng::GuiLabel>> m_lbRaid;
    std::vector<eng::Ref<eng::GuiLabel>> m_lbEndRaid;
    eng::Ref<eng::SceneObject> m_objRewardCheck;

    void Awake() override;
    // First shown: the attack button waits for a selected raid, and the running tab is asked for.
    void Start() override;
    void OnDestroy() override;

    // Shows the tab, asking the server first unless it was asked less than 5 seconds ago (then the tab is
    // drawn from the store).
    void UpdateRaidInfoGui(RaidToggleType type);
    bool ReflashCheck() const { return m_ReflashCheck; }

    // Merges the list answer into the raid store, then redraws the tab from it.
    void UpdateRaidInven(const std::vector<NetRaidInfo>& raidList, RaidToggleType type);
    // Redraws the tab from the raid store, in the tab's order, then opens the tab's raid; an empty store
    // empties the list.
    void UpdateSortInven(RaidToggleType type);
    // Opens the tab's raid: on the end tab the tenth ended raid of the end order (the last when fewer), on
    // the running tab the raid selected last while it was not over, else the first row.
    void OpenRaidInfo(RaidToggleType type);
    // Marks the row selected (none clears every mark); its boss becomes the raid store's selected boss. The
    // attack count label shows the row's attacks, or the selected raid's without a row.
    void UpdateSelect(NUpdateRaidBossInfo* select);
    // The tab toggles' handler: the tab of an on toggle.
    void OnChange_RaidSort(int nParam);
    void OnChange_SortProgress() { OnChange_RaidSort(static_cast<int>(RaidToggleType::RT_PROGRESS)); }
    void OnChange_SortEnd() { OnChange_RaidSort(static_cast<int>(RaidToggleType::RT_END)); }
    // Enables or disables the attack button when it is set.
    void SetAttackButton(bool isAct);
    // The shown row of that boss, or none.
    NUpdateRaidBossInfo* FindRaidInfo(std::uint64_t idx) const;
    NUpdateRaidBossInfo* FindEntry(std::uint64_t raidSeq) const { return FindRaidInfo(raidSeq); }

    const std::vector<eng::Ref<NUpdateRaidBossInfo>>& RaidInfoList() const { return m_RaidInfoList; }
    // Every row made, shown or pooled, in the grid's order.
    std::vector<NUpdateRaidBossInfo*> Rows() const;
    RaidToggleType ToggleType() const { return m_ToggleType; }
    NUpdateRaidBossInfo* Selected() const;
    // Ended bosses, bosses not over, and whether an ended one has a reward waiting: the tab captions.
    int EndCount() const { return m_EndCount; }
    int ProgressCount() const { return m_ProgressCount; }
    bool RewardWaiting() const { return m_RewardWaiting; }

private:
    void UpdateRaidInfo(const std::vector<NRaidInstance*>& list, RaidToggleType type);
    // A hidden grid row that carries a boss row, or a new one from the row template; none without them.
    NUpdateRaidBossInfo* TakeRow();
    void WriteAttackCount(const NUpdateRaidBossInfo* row);
    eng::Task ReflashTime();

    std::vector<eng::Ref<NUpdateRaidBossInfo>> m_RaidInfoList;
    RaidToggleType m_ToggleType = RaidToggleType::RT_PROGRESS;
    int m_EndCount = 0;
    int m_ProgressCount = 0;
    bool m_RewardWaiting = false;
    bool m_ReflashCheck = false;
};

ENG_OPERATIONS(NRaidBossInvenGui, ENG_OP(OnChange_SortProgress), ENG_OP(OnChange_SortEnd))
