/*
 * Adds game time to m_ToPosTime each frame and activates the one sprite whose index matches the
 * share of m_Duration passed.
 */
#include "client/gui/NSequenceSpriteGui.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiSprite.h"

#include <algorithm>

void NSequenceSpriteGui::Start() {
    ShowFrame();
}

void NSequenceSpriteGui::Update() {
    m_ToPosTime += eng::Time::DeltaTime();
    ShowFrame();
}

void NSequenceSpriteGui::ShowFrame() {
    if (m_Duration <= 0.0f || m_Sprites.empty()) {
        return;
    }
    const float t = std::clamp(m_ToPosTime / m_Duration, 0.0f, 1.0f);
    // Truncation gives the last index only at t = 1: with 4 sprites, t = 0.5 gives 1.5 and shows
    // index 1.
    const auto shown = static_cast<std::size_t>(t * static_cast<float>(m_Sprites.size() - 1));
    for (std::size_t i = 0; i < m_Sprites.size(); ++i) {
        if (eng::GuiSprite* sprite = m_Sprites[i].Get()) {
            sprite->Owner().SetActive(i == shown);
        }
    }
    if (t >= 1.0f) {
        // The time beyond the end carries over into the next pass.
        while (m_ToPosTime > m_Duration) {
            m_ToPosTime -= m_Duration;
        }
    }
}
