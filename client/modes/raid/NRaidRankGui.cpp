/*
 * Fills the ranking tab from a list of damage records: it sorts them, switches the notice for an
 * empty list and writes them in order into pooled rows.
 */
#include "client/modes/raid/NRaidRankGui.h"

#include "client/modes/raid/NUpdateRaidRankInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>

void NRaidRankGui::Awake() {
    sm_Instance = eng::Ref<NRaidRankGui>(this);
}

void NRaidRankGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// A three-way comparison turned round for descending order: damage 100 against 300 gives 1, which
// places the 100 later.
int NRaidRankGui::ComparerHightScore(const RaidRankingInfo& a, const RaidRankingInfo& b) {
    if (a.damage < b.damage) {
        return 1;
    }
    return a.damage == b.damage ? 0 : -1;
}

void NRaidRankGui::InitRaidRankList(std::vector<RaidRankingInfo>& rankList) {
    std::sort(rankList.begin(), rankList.end(), [](const RaidRankingInfo& a, const RaidRankingInfo& b) {
        // The strict test makes equal records compare false both ways, as std::sort requires;
        // their order among themselves is not fixed.
        return ComparerHightScore(a, b) < 0;
    });
    m_NoticeShown = rankList.empty();
    if (eng::GuiLabel* notice = m_lbNotice.Get()) {
        notice->Owner().SetActive(m_NoticeShown);
    }
    m_Shown.clear();
    m_Shown.reserve(rankList.size());
    int next = 0;
    for (const RaidRankingInfo& record : rankList) {
        eng::SceneObject* taken = TakeRowInOrder(next);
        NUpdateRaidRankInfo* row = taken ? taken->GetComponent<NUpdateRaidRankInfo>() : nullptr;
        if (!row) {
            continue;
        }
        row->UpdateGui(record);
        m_Shown.emplace_back(row);
    }
    // Hides the rows left over from a longer list shown earlier; an empty ranking leaves next at
    // 0.
    HideRowsFrom(next);
    ResetPosition();
}
