#pragma once

#include "client/gui/NAddScrollViewItem.h"

#include <string>

struct NRaidRewardData;
namespace eng {
class GuiLabel;
}  // namespace eng

// One row of the raid reward table: its range and the entry of what it pays.
class NUpdateRaidRewardInfo : public NAddScrollViewItem {
    ENG_CLASS(NUpdateRaidRewardInfo, NAddScrollViewItem)
public:
    eng::Ref<eng::GuiLabel> m_lbRank;

    void InitRewardInfo(const NRaidRewardData* rewardInfo, int menutype);
    // "Lv.3", "11%~20%", the ranks' localised format; empty for an unknown range kind.
    static std::string RangeText(const NRaidRewardData& rewardInfo);
};

ENG_OPERATIONS(NUpdateRaidRewardInfo)
