#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/wire/RaidRankingInfo.h"

#include <vector>

class NUpdateRaidRankInfo;
namespace eng {
class GuiLabel;
}

// The raid information panel's ranking tab: the damage ranking of the boss on show, highest damage first,
// on the grid's pooled rows of the row template, and the notice shown for an empty ranking.
class NRaidRankGui : public NAddScrollViewItem {
    ENG_CLASS(NRaidRankGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NRaidRankGui> sm_Instance;
    // The ranking row template.
    static constexpr const char* kRowPath = "bundle/gui/raid/NUpdateRaidRankInfo.prefab";
    eng::Ref<eng::GuiLabel> m_lbNotice;

    void Awake() override;
    void OnDestroy() override;

    // Sorts the list in place (it is the one stored on the boss row) and fills a row per record.
    void InitRaidRankList(std::vector<RaidRankingInfo>& rankList);
    // Highest damage first; equal damage compares equal.
    static int ComparerHightScore(const RaidRankingInfo& a, const RaidRankingInfo& b);

    // The rows on show, in order.
    const std::vector<eng::Ref<NUpdateRaidRankInfo>>& Rows() const { return m_Shown; }
    bool NoticeShown() const { return m_NoticeShown; }

private:
    std::vector<eng::Ref<NUpdateRaidRankInfo>> m_Shown;
    bool m_NoticeShown = false;
};

ENG_OPERATIONS(NRaidRankGui)
