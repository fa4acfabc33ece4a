#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiToggle;
}  // namespace eng

// The death temple's reward table: tab 0 the season rewards by rank or share, tab 1 the rewards for first
// reaching a tier group, and the points at which each group begins.
class NPanelSurvivalRewardTableDlg : public NGuiBase {
    ENG_CLASS(NPanelSurvivalRewardTableDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelSurvivalRewardTableDlg> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/survival/NPanelSurvivalRewardTableDlg.prefab";

    std::vector<eng::Ref<eng::GuiGrid>> m_Grids;
    std::vector<eng::Ref<eng::GuiScrollView>> m_ScrollViews;
    std::vector<std::optional<NObjectTemplate>> m_ChildPrefabs;
    std::vector<eng::Ref<eng::GuiToggle>> m_Toggles;
    std::vector<eng::Ref<eng::GuiLabel>> m_PointLabels;
    int m_SelectIndex = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnChange_Toggle(int index);
    eng::Task UpdateGuiCo();
    void UpdateSeasonReward();
    void UpdateTierFirstReward();

private:
    void FillTab(std::initializer_list<int> types);
};

ENG_OPERATIONS(NPanelSurvivalRewardTableDlg)
