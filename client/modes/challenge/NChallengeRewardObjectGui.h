#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

struct NRewardData;
struct NRewardPvpData;
namespace eng {
class GuiGrid;
class GuiLabel;
class GuiSprite;
class GuiTable;
class SceneObject;
}  // namespace eng

// One row of the league's reward table: the ranks, share or tier that earn it, the points needed, and the
// rubies, trophies, diamonds and representative item it gives.
class NChallengeRewardObjectGui : public eng::Component {
    ENG_CLASS(NChallengeRewardObjectGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_RankNum;
    eng::Ref<eng::GuiLabel> m_TireNum;
    eng::Ref<eng::GuiLabel> m_Rank;
    eng::Ref<eng::GuiLabel> m_Point;
    eng::Ref<eng::GuiLabel> m_Desc;
    eng::Ref<eng::GuiLabel> m_RewardRuby;
    eng::Ref<eng::GuiLabel> m_RewardTrophy;
    eng::Ref<eng::GuiLabel> m_RewardDiamond;
    eng::Ref<eng::GuiLabel> m_RewardItem;
    eng::Ref<eng::GuiSprite> m_GroupEmblem;
    eng::Ref<eng::SceneObject> m_RewardRubyObj;
    eng::Ref<eng::SceneObject> m_RewardTrophyObj;
    eng::Ref<eng::GuiTable> m_RankPointTable;
    eng::Ref<eng::GuiGrid> m_RewardGrid;

    const std::shared_ptr<const NRewardPvpData>& RewardData() const { return m_RewardData; }
    // Keeps the row and redraws at once.
    void SetRewardData(std::shared_ptr<const NRewardPvpData> row);
    void UpdateGui();

    // The count of the first reward entry landing in that store, 0 without one.
    static int FirstCountOf(const NRewardData* reward, int reposit);
    // The rank text of a rank band or top share: "{0} ~ {1}" for a band, else the top rank or "{0}%".
    static std::string RankText(const NRewardPvpData& row);

private:
    std::shared_ptr<const NRewardPvpData> m_RewardData;
};

ENG_OPERATIONS(NChallengeRewardObjectGui)
