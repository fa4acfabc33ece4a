/*
 * Fits the target camera's viewport to the part of the screen that this rectangle covers as the
 * source camera sees it.
 */
#include "engine/gui/GuiViewport.h"

#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"

#include <algorithm>

namespace eng {

void GuiViewport::UpdateViewport() {
    const Camera* source = m_SourceCamera.Get();
    Camera* target = m_TargetCamera.Get();
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // The last viewport stays while a camera is missing or the screen has no size to divide by.
    if (!source || !target || width <= 0.0f || height <= 0.0f) {
        return;
    }
    const std::array<Vector3, 4> corners = WorldCorners();
    const Vector3 bottomLeft = source->WorldToScreenPoint(corners[0]);
    const Vector3 topRight = source->WorldToScreenPoint(corners[2]);
    // The part of the rectangle off the screen is not drawn.
    const float xMin = std::clamp(std::min(bottomLeft.x, topRight.x) / width, 0.0f, 1.0f);
    // On a screen 1000 wide, corners at -100 and 500 give 0 to 0.5; min and max keep the order
    // when the rectangle is mirrored.
    const float xMax = std::clamp(std::max(bottomLeft.x, topRight.x) / width, 0.0f, 1.0f);
    const float yMin = std::clamp(std::min(bottomLeft.y, topRight.y) / height, 0.0f, 1.0f);
    const float yMax = std::clamp(std::max(bottomLeft.y, topRight.y) / height, 0.0f, 1.0f);
    target->SetViewportRect(Rect::MinMaxRect(xMin, yMin, xMax, yMax));
}

}  // namespace eng
