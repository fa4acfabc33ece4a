#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <optional>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiToggle;
}  // namespace eng

// The league's reward table: a tab each for rank rewards, tier rewards and first-time tier rewards, and the
// points at which each tier group begins.
class NPanelChallengeRewardTableDlg : public NGuiBase {
    ENG_CLASS(NPanelChallengeRewardTableDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelChallengeRewardTableDlg> sm_Instance;

    // One element a tab: 0 rank rewards, 1 tier rewards, 2 first-time tier rewards.
    std::vector<eng::Ref<eng::GuiGrid>> m_Grids;
    std::vector<eng::Ref<eng::GuiScrollView>> m_ScrollViews;
    std::vector<std::optional<NObjectTemplate>> m_ChildPrefabs;
    std::vector<eng::Ref<eng::GuiToggle>> m_Toggles;
    std::vector<eng::Ref<eng::GuiLabel>> m_PointLabels;
    int m_SelectIndex = -1;

    void Start() override;
    // The entry points of the tier groups from the top down, one present label each.
    static void ShowPointLabels(const std::vector<eng::Ref<eng::GuiLabel>>& labels);
    void OnDestroy() override;

    // A tab that turns on and is not shown yet is drawn at the end of the frame.
    void OnChange_Toggle(int index);
    eng::Task UpdateGuiCo();
    void UpdateRankReward();
    void UpdateTireReward();
    void UpdateTierFirstReward();

private:
    // Fills the selected tab with the reward rows of those kinds, in table order, reusing pooled rows.
    void FillTab(std::initializer_list<int> types);
};

ENG_OPERATIONS(NPanelChallengeRewardTableDlg)
