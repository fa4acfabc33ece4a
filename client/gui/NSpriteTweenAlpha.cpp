/*
 * Start collects the renderers and their colours into two lists matched by index, and Update
 * writes an interpolated alpha to them until the fade is over and the component disables itself.
 */
#include "client/gui/NSpriteTweenAlpha.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/SpriteRenderer.h"

#include <algorithm>

void NSpriteTweenAlpha::Start() {
    m_RendererList.clear();
    m_BaseColorList.clear();
    std::vector<eng::SpriteRenderer*> found;
    if (m_Recursive) {
        found = Owner().GetComponentsInChildren<eng::SpriteRenderer>(true);
    } else if (auto* own = Owner().GetComponent<eng::SpriteRenderer>()) {
        found.push_back(own);
    }
    for (eng::SpriteRenderer* renderer : found) {
        m_RendererList.emplace_back(renderer);
        m_BaseColorList.push_back(renderer->GetColor());
    }
    m_StartTime = static_cast<float>(eng::Time::TimeSinceStart());
}

void NSpriteTweenAlpha::Update() {
    if (m_ProcTime >= m_fDelayTime) {
        float t = 1.0f;
        if (m_fDurationTime > 0.0f) {
            // An m_ProcTime of 0.8 with a delay of 0.5 and a duration of 0.6 gives t = 0.5; a
            // duration of zero skips the division and jumps to the end value.
            t = std::clamp((m_ProcTime - m_fDelayTime) / m_fDurationTime, 0.0f, 1.0f);
        }
        const float alpha = m_fFrom * (1.0f - t) + m_fTo * t;
        for (std::size_t i = 0; i < m_RendererList.size(); ++i) {
            eng::SpriteRenderer* renderer = m_RendererList[i].Get();
            if (!renderer) {
                continue;
            }
            eng::Color color = i < m_BaseColorList.size() ? m_BaseColorList[i] : eng::Color::White();
            // The base colour supplies red, green and blue; its own alpha is replaced, not
            // multiplied.
            color.a = alpha;
            renderer->SetColor(color);
        }
        if (t >= 1.0f) {
            // The end alpha has been written by now.
            SetEnabled(false);
        }
    }
    // Each frame uses the time measured at the frame before.
    m_ProcTime = static_cast<float>(eng::Time::TimeSinceStart()) - m_StartTime;
}
