#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

#include <vector>

namespace eng {
class SpriteRenderer;
}

// Fades the scene's 2D sprites (outside the GUI kit) from one alpha to another after a delay, on game
// time, then turns itself off.
class NSpriteTweenAlpha : public eng::Component {
    ENG_CLASS(NSpriteTweenAlpha, eng::Component)
public:
    float m_fDelayTime = 0.0f;
    float m_fDurationTime = 0.6f;
    float m_fFrom = 1.0f;
    float m_fTo = 0.0f;
    // The sprites of every descendant too.
    bool m_Recursive = true;
    std::vector<eng::Ref<eng::SpriteRenderer>> m_RendererList;
    std::vector<eng::Color> m_BaseColorList;
    float m_StartTime = 0.0f;
    float m_ProcTime = 0.0f;

    void Start() override;
    void Update() override;
};

ENG_OPERATIONS(NSpriteTweenAlpha)
