#pragma once

#include "client/data/RankingsType.h"
#include "client/data/TierGroup.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"

#include <optional>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
}  // namespace eng

// One death temple ranking page: the rows of one kind from the store, pooled in a grid, the tier page
// stepping through the tier groups. Every activation asks for its kind again.
class NSurvivalRankerListGui : public eng::Component {
    ENG_CLASS(NSurvivalRankerListGui, eng::Component)
public:
    RankingsType m_RankingsType = RankingsType::None;
    eng::Ref<eng::GuiScrollView> m_Scroll;
    eng::Ref<eng::GuiGrid> m_Grid;
    // One row (an NSurvivalRankObjGui).
    std::optional<NObjectTemplate> m_Child;
    eng::Ref<eng::GuiLabel> m_TierGroup;
    TierGroup m_LastGroup = TierGroup::None;

    void OnEnable() override;
    // Asks the tier page of m_LastGroup (the player's own group, at least bronze, when none yet).
    bool Send_SurvivalTierRank();
    void UpdateGuiBySurvivalRankingLists();
    // Redraws only while shown.
    void SurvivalInfoSet();
    void OnClick_UpTierRankings();
    void OnClick_DownTierRankings();
};

ENG_OPERATIONS(NSurvivalRankerListGui, ENG_OP(OnClick_UpTierRankings), ENG_OP(OnClick_DownTierRankings))
