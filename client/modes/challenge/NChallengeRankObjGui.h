#pragma once

#include "engine/core/Component.h"

#include <memory>

class NPvpUserRankInfo;

// One row of a league ranking page. A hall-of-fame row opens that player's lobby through the player's
// troop request.
class NChallengeRankObjGui : public eng::Component {
    ENG_CLASS(NChallengeRankObjGui, eng::Component)
public:
    std::shared_ptr<const NPvpUserRankInfo> m_RankInfo;

    // Asks for the row's player only when the row names a season and a rank.
    void OnClick_SeasonUserDetail();
};

ENG_OPERATIONS(NChallengeRankObjGui, ENG_OP(OnClick_SeasonUserDetail))
