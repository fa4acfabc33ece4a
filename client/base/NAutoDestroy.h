#pragma once

#include "engine/core/Component.h"

// Destroys its object a set time of game time after the object's first frame; 0 or less keeps it.
class NAutoDestroy : public eng::Component {
    ENG_CLASS(NAutoDestroy, eng::Component)
public:
    float m_LifeTime = 0.0f;
    float m_ProcTime = 0.0f;

    void Start() override;
    void Update() override;
};

ENG_OPERATIONS(NAutoDestroy)
