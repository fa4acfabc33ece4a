#pragma once

#include "engine/core/Component.h"

#include <string>

// Carries the shader that the shadow-marker buff puts on its target's model; it does nothing itself.
class NBuffShadowMarker : public eng::Component {
    ENG_CLASS(NBuffShadowMarker, eng::Component)
public:
    // The shader's name (materials refer to shaders by name).
    std::string m_ShadowShader;
};

ENG_OPERATIONS(NBuffShadowMarker)
