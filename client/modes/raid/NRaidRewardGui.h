#pragma once

#include "client/data/NConstants.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "client/gui/NAddScrollViewItem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct NRaidRewardData;
namespace eng {
class GuiLabel;
class GuiToggle;
}  // namespace eng

// The raid reward table: three tabs (participation, suppression, basic) of rows that show a range and the
// raid currency it pays, for the level and difficulty of the boss on show in the detail panel.
class NRaidRewardGui : public NAddScrollViewItem {
    ENG_CLASS(NRaidRewardGui, NAddScrollViewItem)
public:
    static constexpr const char* kPath = NConstants::NPanelRaidRewardDlg_Path;
    static inline eng::Ref<NRaidRewardGui> sm_Instance;

    std::vector<eng::Ref<eng::GuiToggle>> m_toggle;
    eng::Ref<eng::GuiLabel> m_lbRaidReward;
    // The rows of the boss's difficulty; none when the table has none for it.
    std::optional<std::vector<std::shared_ptr<NRaidRewardData>>> m_RewardDataList;
    std::vector<std::shared_ptr<NRaidRewardData>> m_DefaultRewardDataList;

    void Start() override;
    void OnDestroy() override;
    void OnChange_RewardMenu(int menutype);

    // The boss on show in the detail panel: its raid row's difficulty (none without panel, boss or row) and
    // its level (0 when unknown).
    static std::optional<NLevelOfDifficulty> ShownBossDifficulty();
    static int ShownBossLevel();

    // The tab toggles' change events.
    void OnChange_Tab0() { OnChange_RewardMenu(0); }
    void OnChange_Tab1() { OnChange_RewardMenu(1); }
    void OnChange_Tab2() { OnChange_RewardMenu(2); }

    static void RegisterTemplate();
};

ENG_OPERATIONS(NRaidRewardGui, ENG_OP(OnChange_Tab0), ENG_OP(OnChange_Tab1), ENG_OP(OnChange_Tab2))
