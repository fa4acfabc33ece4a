#pragma once

#include "engine/core/Component.h"

// Removes an effect object after its life time, with a fading tail first.
class NcAutoDestruct : public eng::Component {
    ENG_CLASS(NcAutoDestruct, eng::Component)
public:
    // Seconds until the object starts to go, then seconds of fading before it is destroyed.
    float m_fLifeTime = 2.0f;
    float m_fSmoothDestroyTime = 0.0f;

    void Update() override;

    float ProcTime() const { return m_ProcTime; }

private:
    float m_ProcTime = 0.0f;
};

ENG_OPERATIONS(NcAutoDestruct)
