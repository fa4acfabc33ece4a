#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// One offered opponent of the match selection panel.
class NChallengeSelectMatchObjGui : public eng::Component {
    ENG_CLASS(NChallengeSelectMatchObjGui, eng::Component)
public:
    std::uint64_t m_UserSeq = 0;

    // Records this opponent for the detail panel, then opens the panel when its troop is already fetched, or
    // asks for the troop (whose answer opens the panel).
    void OnClick_Detail();
};

ENG_OPERATIONS(NChallengeSelectMatchObjGui, ENG_OP(OnClick_Detail))
