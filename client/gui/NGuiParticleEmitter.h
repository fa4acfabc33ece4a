#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/math/Rect.h"

#include <string>
#include <vector>

namespace eng {
class GuiPanel;
}

// Scatters copies of effect templates over a rectangle of a widget, one after another with random pauses,
// drawn in the render order of the panel they sit in (sparkles over a reward, coins out of a chest).
class NGuiParticleEmitter : public eng::Component {
    ENG_CLASS(NGuiParticleEmitter, eng::Component)
public:
    // Template paths of what is emitted.
    std::vector<std::string> m_Prefabs;
    bool m_IsRandomParticle = false;
    int m_ParticleMax = 1;
    bool m_IsRandomCount = false;
    int m_ParticleCnt = 0;
    float m_StartDelay = 0.0f;
    float m_DelayTimeMin = 0.0f;
    float m_DelayTimeMax = 1.0f;
    // Minimum x, minimum y, maximum x and maximum y in the x, y, width and height fields, in local units.
    eng::Rect m_RandomRect;
    eng::Ref<eng::GuiPanel> m_UiPanel;

    void Start() override;

private:
    eng::Task Emit();
    void EmitOne(std::size_t index);
    // The pause after a copy: the range with negative ends taken as 0.
    float DrawPause() const;
};

ENG_OPERATIONS(NGuiParticleEmitter)
