/*
 * Fills the reward table one tab at a time. A toggle change selects a tab and starts a task, which
 * waits for the end of the frame and then draws the reward rows whose kinds belong to that tab.
 * m_SelectIndex links these steps and also picks the tab's grid and row template, so those lists
 * have to share one order.
 */
#include "client/modes/challenge/NPanelChallengeRewardTableDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardPvpData.h"
#include "client/modes/challenge/NChallengeRewardObjectGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NPanelChallengeRewardTableDlg::Start() {
    NGuiBase::Start();
    sm_Instance = eng::Ref<NPanelChallengeRewardTableDlg>(this);
    ShowPointLabels(m_PointLabels);
}

void NPanelChallengeRewardTableDlg::ShowPointLabels(const std::vector<eng::Ref<eng::GuiLabel>>& labels) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The entry points of the champion, then of the lowest step of each group below it.
    int tier = static_cast<int>(Tier::Champion);
    // The tier moves down five steps per label that is present; a missing one is skipped without
    // using up a group. With labels A, none, B, A shows the champion's points and B those of the
    // tier five below. Without game data the points are 0.
    for (const eng::Ref<eng::GuiLabel>& label : labels) {
        eng::GuiLabel* shown = label.Get();
        if (!shown) {
            continue;
        }
        const int points = data ? data->FindPvpLpPointForTier(static_cast<Tier>(tier)) : 0;
        shown->SetText(eng::TextFormat::Format(NUtil::Localize("Format_PointOver"), points));
        tier -= 5;
    }
}

void NPanelChallengeRewardTableDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelChallengeRewardTableDlg::OnChange_Toggle(int index) {
    // An index outside the list or the tab already shown is ignored, so pressing the same tab
    // again does not redraw it.
    if (index < 0 || static_cast<std::size_t>(index) >= m_Toggles.size() || index == m_SelectIndex) {
        return;
    }
    const eng::GuiToggle* toggle = m_Toggles[static_cast<std::size_t>(index)].Get();
    // The tab being turned off reports a change too, and only the one now on may be drawn.
    if (!toggle || !toggle->Value()) {
        return;
    }
    m_SelectIndex = index;
    StartTask(UpdateGuiCo());
}

eng::Task NPanelChallengeRewardTableDlg::UpdateGuiCo() {
    if (!NDataManager::sm_Instance.Get()) {
        co_return;
    }
    co_await eng::EndOfFrame{};
    // The index is read after the wait, so if two tabs change within one frame, both tasks draw
    // the later one.
    switch (m_SelectIndex) {
        case 0:
            UpdateRankReward();
            break;
        case 1:
            UpdateTireReward();
            break;
        case 2:
            UpdateTierFirstReward();
            break;
        default:
            break;
    }
}

void NPanelChallengeRewardTableDlg::UpdateRankReward() {
    // Two kinds of reward share this tab and appear mixed, in the order of the table.
    FillTab({1, 4});
}

void NPanelChallengeRewardTableDlg::UpdateTireReward() {
    FillTab({2});
}

void NPanelChallengeRewardTableDlg::UpdateTierFirstReward() {
    FillTab({3});
}

void NPanelChallengeRewardTableDlg::FillTab(std::initializer_list<int> types) {
    // While no tab is selected the index is -1, which becomes a huge unsigned number here and
    // fails the size check below.
    const auto at = static_cast<std::size_t>(m_SelectIndex);
    NDataManager* data = NDataManager::sm_Instance.Get();
    eng::GuiGrid* grid = at < m_Grids.size() ? m_Grids[at].Get() : nullptr;
    if (!data || !grid || at >= m_ChildPrefabs.size() || !m_ChildPrefabs[at]) {
        return;
    }
    // The rows of the last drawing are released first so that the loop can take them again; a new
    // one is made only when none is left.
    UnActiveChild(grid);
    for (const auto& [index, row] : data->DATA_REWARD_PVP_MAP()) {
        if (!row || std::find(types.begin(), types.end(), row->m_RewardType) == types.end()) {
            continue;
        }
        eng::SceneObject* object = GetUnActiveChild<NChallengeRewardObjectGui>(&grid->Owner());
        if (!object) {
            object = AddChild(&grid->Owner(), *m_ChildPrefabs[at], false);
        }
        if (NChallengeRewardObjectGui* widget =
                object ? object->GetComponent<NChallengeRewardObjectGui>() : nullptr) {
            widget->SetRewardData(row);
        }
    }
    grid->Reposition();
}
