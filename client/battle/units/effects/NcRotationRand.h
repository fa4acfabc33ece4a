#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

// Turns an effect by a random angle per axis when it starts, so that repeated effects do not look alike.
class NcRotationRand : public eng::Component {
    ENG_CLASS(NcRotationRand, eng::Component)
public:
    eng::Vector3 m_MinDgree{0.0f};
    eng::Vector3 m_MaxDgree{0.0f};

    void Start() override;
};

ENG_OPERATIONS(NcRotationRand)
