#pragma once

#include "engine/core/Component.h"

// Placed on an effect object: runs a radial blur on the main camera once, after a delay counted in game
// time.
class NMainCameraRadialBlur : public eng::Component {
    ENG_CLASS(NMainCameraRadialBlur, eng::Component)
public:
    float m_CamRBlurDelayTime = 0.0f;
    float m_CamRBlurDuration = 0.0f;
    float m_CamRBlurIn = 0.1f;
    float m_CamRBlurOut = 0.1f;
    float m_CamRBlurDist = 1.0f;
    float m_CamRBlurStrength = 1.0f;
    // Not fired yet.
    bool m_CamRBlurFlag = true;
    float m_ProcTime = 0.0f;

    void Update() override;
};

ENG_OPERATIONS(NMainCameraRadialBlur)
