#pragma once

#include "client/data/NGuildWarRewardData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiSprite;
class GuiTable;
}  // namespace eng

// One band of the guild-war season rewards: the ranks or league points that earn it, its tier group's emblem
// and tier number, and one line per reward (rubies, diamonds, the representative item).
class NGuildRankRewardGui : public eng::Component {
    ENG_CLASS(NGuildRankRewardGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildRankRewardGui.prefab";

    eng::Ref<eng::GuiSprite> m_GroupEmblem;
    eng::Ref<eng::GuiLabel> m_TireNum;
    eng::Ref<eng::GuiTable> m_RankPointTable;
    eng::Ref<eng::GuiLabel> m_Rank;
    eng::Ref<eng::GuiLabel> m_Desc;
    std::vector<eng::Ref<eng::GuiLabel>> m_Rewards;
    eng::Ref<eng::GuiGrid> m_RewardGrid;

    const std::shared_ptr<const NGuildWarRewardData>& RewardData() const { return m_RewardData; }
    // Keeps the band and redraws.
    void SetRewardData(std::shared_ptr<const NGuildWarRewardData> row);
    void UpdateGui();
    // Shows the message in reward line index and answers the next free line; an empty message or a missing
    // line leaves the index where it was.
    int UpdateRewardText(const std::string& message, int index);

    static void RegisterTemplate();

private:
    std::shared_ptr<const NGuildWarRewardData> m_RewardData;
};

ENG_OPERATIONS(NGuildRankRewardGui)
