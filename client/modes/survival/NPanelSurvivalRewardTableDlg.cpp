/*
 * Fills the reward table's tabs on demand from one shared reward map. A toggle change records the
 * tab and starts UpdateGuiCo, which waits for the end of the frame and then calls the fill for
 * that tab. FillTab uses the selected index for both the grid and the row prefab, so those lists
 * must be in the same order as the toggles.
 */
#include "client/modes/survival/NPanelSurvivalRewardTableDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardDeathTempleData.h"
#include "client/modes/challenge/NPanelChallengeRewardTableDlg.h"
#include "client/modes/survival/NSurvivalRewardObjectGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NPanelSurvivalRewardTableDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelSurvivalRewardTableDlg>(this);
}

void NPanelSurvivalRewardTableDlg::Start() {
    NGuiBase::Start();
    NPanelChallengeRewardTableDlg::ShowPointLabels(m_PointLabels);
}

void NPanelSurvivalRewardTableDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may already have taken the static reference, so only the current holder
    // clears it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelSurvivalRewardTableDlg::OnChange_Toggle(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_Toggles.size() || index == m_SelectIndex) {
        return;
    }
    const eng::GuiToggle* toggle = m_Toggles[static_cast<std::size_t>(index)].Get();
    // The toggle being switched off is ignored; the one switched on selects the tab.
    if (!toggle || !toggle->Value()) {
        return;
    }
    // The index must be stored before the task starts, because the task reads it after its wait.
    // If the tab changes twice within a frame, both tasks fill the later one.
    m_SelectIndex = index;
    StartTask(UpdateGuiCo());
}

eng::Task NPanelSurvivalRewardTableDlg::UpdateGuiCo() {
    if (!NDataManager::sm_Instance.Get()) {
        co_return;
    }
    co_await eng::EndOfFrame{};
    if (m_SelectIndex == 1) {
        UpdateTierFirstReward();
    } else if (m_SelectIndex == 0) {
        UpdateSeasonReward();
    }
}

void NPanelSurvivalRewardTableDlg::UpdateSeasonReward() {
    FillTab({1, 4});
}

void NPanelSurvivalRewardTableDlg::UpdateTierFirstReward() {
    FillTab({3});
}

void NPanelSurvivalRewardTableDlg::FillTab(std::initializer_list<int> types) {
    // The initial index -1 turns into the largest size_t, fails the range check and leaves the
    // grid null, so nothing is filled.
    const auto at = static_cast<std::size_t>(m_SelectIndex);
    NDataManager* data = NDataManager::sm_Instance.Get();
    eng::GuiGrid* grid = at < m_Grids.size() ? m_Grids[at].Get() : nullptr;
    if (!data || !grid || at >= m_ChildPrefabs.size() || !m_ChildPrefabs[at]) {
        return;
    }
    // Rows of the last fill are deactivated first so that they can be reused; a new child is added
    // only when no inactive one is left.
    UnActiveChild(grid);
    for (const auto& [index, row] : data->DATA_REWARD_DEATHTEMPLE_MAP()) {
        if (!row || std::find(types.begin(), types.end(), row->m_RewardType) == types.end()) {
            continue;
        }
        eng::SceneObject* object = GetUnActiveChild<NSurvivalRewardObjectGui>(&grid->Owner());
        if (!object) {
            object = AddChild(&grid->Owner(), *m_ChildPrefabs[at], false);
        }
        if (NSurvivalRewardObjectGui* widget =
                object ? object->GetComponent<NSurvivalRewardObjectGui>() : nullptr) {
            widget->SetRewardData(row);
        }
    }
    grid->Reposition();
}
