/*
 * Derives the virtual screen height from the real screen and the scaling style, and scales the
 * root object to match. Update() repeats this, so a changed screen size or setting takes effect
 * without a separate call.
 */
#include "engine/gui/GuiRoot.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLocalize.h"
#include "engine/i18n/TermStore.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/Screen.h"

#include <algorithm>
#include <cmath>

namespace eng {

int GuiRoot::ActiveHeight() const {
    int screenHeight = Screen::Height();
    if (m_Scaling == Scaling::Flexible) {
        // The upper bound is raised to at least the minimum because std::clamp needs ordered
        // bounds. With the defaults a 2160 pixel high screen gives 1536.
        return std::clamp(screenHeight, m_MinimumHeight, std::max(m_MinimumHeight, m_MaximumHeight));
    }
    float screenAspect = static_cast<float>(Screen::Width()) / static_cast<float>(screenHeight);
    float designAspect = static_cast<float>(m_ManualWidth) / static_cast<float>(std::max(1, m_ManualHeight));
    if (m_FitWidth && m_FitHeight) {
        // The larger of the two constraints wins so that the whole design fits on the screen.
        return screenAspect < designAspect ? Mathf::RoundToInt(m_ManualWidth / screenAspect) : m_ManualHeight;
    }
    if (m_FitWidth) {
        return Mathf::RoundToInt(m_ManualWidth / screenAspect);
    }
    return m_ManualHeight;
}

float GuiRoot::PixelSizeAdjustment() const {
    return static_cast<float>(ActiveHeight()) / static_cast<float>(Screen::Height());
}

void GuiRoot::UpdateScale() {
    float scale = 2.0f / static_cast<float>(std::max(1, ActiveHeight()));
    const Vector3& current = Owner().LocalScale();
    // The scale is written only when it differs, since this runs on every update.
    if (current.x != scale || current.y != scale || current.z != scale) {
        Owner().SetLocalScale(Vector3(scale));
    }
}

void GuiRoot::Awake() {
    UpdateScale();
    GuiLocalize::Follow(TermStore::Get());
}

GuiRoot* GuiRoot::FindFor(const SceneObject& object) {
    return object.GetComponentInParent<GuiRoot>(true);
}

}  // namespace eng
