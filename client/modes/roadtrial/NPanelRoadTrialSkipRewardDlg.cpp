/*
 * Previews what a skip would give. UpdateRoadTrialRewardDlg takes the cleared count and the tapped
 * gate, CollectSkipRewards gathers and merges the stage rewards between them, and
 * NPanelRoadTrialRewardDlg supplies the shared sorting and row building.
 */
#include "client/modes/roadtrial/NPanelRoadTrialSkipRewardDlg.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/modes/roadtrial/NPanelRoadTrialRewardDlg.h"
#include "client/modes/roadtrial/NSceneRoadTrialRootGui.h"

#include <algorithm>

using RewardInfo = NRewardData::RewardInfo;

void NPanelRoadTrialSkipRewardDlg::Start() {
    NAddScrollViewItem::Start();
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    if (store && store->RoadTrialInfo) {
        UpdateRoadTrialRewardDlg();
    }
}

std::vector<RewardInfo> NPanelRoadTrialSkipRewardDlg::CollectSkipRewards(
    NDataManager& data, int cleared, int gate, const std::vector<NRewardWay>& ways,
    const std::vector<NRewardReposit>& reposits) {
    using Define = NConstantsCS::RoadTrialDefine;
    std::vector<RewardInfo> list;
    // With 3 gates cleared and gate 7 tapped, k runs from START_STAGE_INDEX + 3 to
    // START_STAGE_INDEX + 6, the rows of gates 4 to 7.
    for (int k = Define::START_STAGE_INDEX + cleared; k <= Define::START_STAGE_INDEX + gate - 1; ++k) {
        auto row = data.FindStageData(k);
        auto reward = row ? row->RewardData() : nullptr;
        if (!reward) {
            continue;
        }
        // Full amounts: a skip grants the gates as they stand. A gate with nothing to show is passed over
        // rather than emptying the whole preview.
        for (const RewardInfo& entry : reward->GetRewards(ways, &reposits)) {
            // Heroes never match, so two of the same stay two entries; other rewards match on both
            // reposit and index.
            auto same = std::ranges::find_if(list, [&](const RewardInfo& held) {
                return entry.reposit != NRewardReposit::CardInven && held.reposit == entry.reposit &&
                       held.index == entry.index;
            });
            if (same != list.end()) {
                // Only min is summed: 100 and then 150 of one item leave one entry with min 250,
                // at the place of the first.
                same->min += entry.min;
            } else {
                list.push_back(entry);
            }
        }
    }
    NPanelRoadTrialRewardDlg::SortHeroesFirst(list);
    return list;
}

void NPanelRoadTrialSkipRewardDlg::UpdateRoadTrialRewardDlg() {
    // Cleared before the checks, so that an early return leaves an empty list rather than old
    // rows.
    ClearScrollView();
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    NSceneRoadTrialRootGui* screen = NSceneRoadTrialRootGui::sm_Instance.Get();
    if (!store || !store->RoadTrialInfo || !data) {
        return;
    }
    const int cleared = store->RoadTrialInfo->stageClearIndex;
    const int gate = screen ? screen->Gate() : 0;
    // Also covers a missing screen, where gate is 0.
    if (cleared >= gate) {
        return;
    }
    NPanelRoadTrialRewardDlg::ShowEntries(
        *this, CollectSkipRewards(*data, cleared, gate, m_RewardWayTags, m_RewardRepositTags),
        m_ItemInfoPrefab);
}
