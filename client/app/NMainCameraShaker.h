#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

// Placed on an effect object: shakes the main camera once, after a delay counted in game time.
class NMainCameraShaker : public eng::Component {
    ENG_CLASS(NMainCameraShaker, eng::Component)
public:
    float m_CamShakeDelayTime = 0.0f;
    float m_CamShakeDuration = 0.0f;
    float m_CamShakeFalloff = 0.0f;
    eng::Vector3 m_CamShakeAmplitude{0.0f};
    eng::Vector3 m_CamShakeFrequency{0.0f};
    // Not fired yet.
    bool m_CamShakeFlag = true;
    float m_ProcTime = 0.0f;

    void Update() override;
};

ENG_OPERATIONS(NMainCameraShaker)
