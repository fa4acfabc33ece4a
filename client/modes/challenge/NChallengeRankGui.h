#pragma once

#include "engine/core/Component.h"
#include "engine/gui/GuiToggle.h"

#include <vector>

// A holder of the ranking toggles of a league title card; its handlers change nothing.
class NChallengeRankGui : public eng::Component {
    ENG_CLASS(NChallengeRankGui, eng::Component)
public:
    std::vector<eng::Ref<eng::GuiToggle>> m_Toggles;

    void OnToggle_DayRank() {
        if (!m_Toggles.empty() && m_Toggles.front().Get()) {
            [[maybe_unused]] const bool on = m_Toggles.front().Get()->Value();
        }
    }
    void OnToggle_FriendRank() {}
    void OnToggle_HonorRank() {}
};

ENG_OPERATIONS(NChallengeRankGui, ENG_OP(OnToggle_DayRank), ENG_OP(OnToggle_FriendRank),
               ENG_OP(OnToggle_HonorRank))
