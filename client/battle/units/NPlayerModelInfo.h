#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// The marker on each model object of a unit: the hero whose model it is, so that a unit carrying several
// bodies (a transformation, a second body) finds and removes one by its card.
class NPlayerModelInfo : public eng::Component {
    ENG_CLASS(NPlayerModelInfo, eng::Component)
public:
    std::int32_t m_CardIndex = 0;
};

ENG_OPERATIONS(NPlayerModelInfo)
