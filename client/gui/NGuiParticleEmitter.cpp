/*
 * Start finds the panel, settles the number of copies and launches Emit as a task. Emit spreads
 * the copies over time: it picks a template, has EmitOne create and place it, then waits for the
 * pause from DrawPause. The panel is looked up before the task starts because EmitOne takes the
 * render queue from it.
 */
#include "client/gui/NGuiParticleEmitter.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiTools.h"
#include "engine/scene3d/Renderer.h"

void NGuiParticleEmitter::Start() {
    m_UiPanel = eng::GuiTools::FindInParents<eng::GuiPanel>(&Owner());
    m_ParticleCnt = m_ParticleMax;
    if (m_IsRandomCount && m_ParticleMax > 1) {
        m_ParticleCnt = eng::Random::Range(1, m_ParticleMax);
    }
    StartTask(Emit(), "Emit");
}

eng::Task NGuiParticleEmitter::Emit() {
    if (m_Prefabs.empty()) {
        co_return;
    }
    if (m_StartDelay > 0.0f) {
        co_await eng::Seconds(m_StartDelay);
    }
    std::size_t position = 0;
    for (int n = 0; n < m_ParticleCnt; ++n) {
        // Wraps round to the first template: without random choice, three templates are emitted in
        // the order 0, 1, 2, 0.
        if (position >= m_Prefabs.size()) {
            position = 0;
        }
        if (m_IsRandomParticle) {
            position = static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(m_Prefabs.size())));
        }
        EmitOne(position);
        ++position;
        float pause = DrawPause();
        // A pause of zero does not suspend the task, so the next copy follows at once.
        if (pause > 0.0f) {
            co_await eng::Seconds(pause);
        }
    }
}

void NGuiParticleEmitter::EmitOne(std::size_t index) {
    eng::SceneObject* copy = eng::GuiTools::AddChild(&Owner(), m_Prefabs[index]);
    if (!copy) {
        return;
    }
    // Takes the two ends as minimum and maximum; a rectangle left at zero yields 0 on both axes,
    // which is the widget's own origin.
    auto draw = [](float low, float high) { return low < high ? eng::Random::Range(low, high) : 0.0f; };
    const eng::Rect& rect = m_RandomRect;
    copy->SetLocalPosition({draw(rect.x, rect.width), draw(rect.y, rect.height), 0.0f});
    if (eng::GuiPanel* panel = m_UiPanel.Get()) {
        for (eng::Renderer* renderer : copy->GetComponentsInChildren<eng::Renderer>(true)) {
            for (const auto& material : renderer->Materials()) {
                if (material) {
                    material->SetRenderQueue(panel->StartingRenderQueue());
                }
            }
        }
    }
}

float NGuiParticleEmitter::DrawPause() const {
    const float low = m_DelayTimeMin >= 0.0f ? m_DelayTimeMin : 0.0f;
    const float high = m_DelayTimeMax >= 0.0f ? m_DelayTimeMax : 0.0f;
    // Ends of -1 and 2 draw between 0 and 2, while 3 and 1 give a fixed 3.
    return high > low ? eng::Random::Range(low, high) : low;
}
