#pragma once

#include "client/data/RankingsType.h"
#include "client/data/TierGroup.h"
#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
}  // namespace eng

// One ranking page of the league screen: the rows of one kind from the league store, pooled in a grid, with
// the tier page stepping through the tier groups. Each time the page is shown it asks for its kind (the
// friends' ranking and the hall of fame once a session), and a drawing after a visit scrolls to the player
// visited.
class NChallengeRankerListGui : public NGuiBase {
    ENG_CLASS(NChallengeRankerListGui, NGuiBase)
public:
    RankingsType m_RankingsType = RankingsType::None;
    eng::Ref<eng::GuiScrollView> m_Scroll;
    eng::Ref<eng::GuiGrid> m_Grid;
    // One row (an NChallengeRankObjGui).
    std::optional<NObjectTemplate> m_Child;
    eng::Ref<eng::GuiLabel> m_TierGroup;
    eng::Ref<eng::GuiLabel> m_lbNoneRank;
    // The tier group of the tier page; the player's own to begin with.
    TierGroup m_LastGroup = TierGroup::None;
    // Set when the page is shown: the next frame asks for the kind.
    bool UpdateFlag = false;

    void OnEnable() override;
    void Update() override;

    // Asks for the tier page of m_LastGroup (the player's own group, at least bronze, when none yet).
    bool Send_PvpTierRank();
    // The rows of the kind from the store, then the scroll to the player visited.
    void UpdateGuiByPvpRankingLists();
    // Centres the list on the player last visited (one's own row on the list of one's own ranking), once.
    void UpdateCOC();
    void OnClick_UpTireRankings();
    void OnClick_DownTireRankings();

private:
    // Asks for the kind, or draws from the store when nothing was sent.
    void Refresh();
};

ENG_OPERATIONS(NChallengeRankerListGui, ENG_OP(OnClick_UpTireRankings), ENG_OP(OnClick_DownTireRankings))
