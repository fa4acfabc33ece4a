#pragma once

#include "engine/core/Component.h"

// A push of its own body after a wait, then gone a second later.
class NCoinExplosion : public eng::Component {
    ENG_CLASS(NCoinExplosion, eng::Component)
public:
    float m_WaitTime = 0.0f;
    bool explosion = false;

    void Update() override;
};

ENG_OPERATIONS(NCoinExplosion)
