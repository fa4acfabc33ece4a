/*
 * Turns the current touch into a bar value: both handlers pass its screen position through
 * ScreenToValue and store the result with SetValue.
 */
#include "engine/gui/GuiSlider.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiTouch.h"
#include "engine/gui/GuiWidget.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/Camera.h"

namespace eng {

float GuiSlider::ScreenToValue(const Vector2& screenPoint) const {
    GuiWidget* back = Background();
    GuiCamera* guiCamera = GuiCamera::FindForLayer(Owner().Layer());
    Camera* camera = guiCamera ? guiCamera->GetCamera() : nullptr;
    if (!back || !camera) {
        // Returning the current value makes the caller's SetValue keep the bar where it is.
        return Value();
    }
    Vector3 local =
        Owner().InverseTransformPoint(camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}));
    Rect rect = back->LocalRect();
    // In a rect from -100 to 100, a local x of -50 gives 0.25, or 0.75 when inverted.
    float along = IsHorizontal() ? Mathf::InverseLerp(rect.XMin(), rect.XMax(), local.x)
                                 : Mathf::InverseLerp(rect.YMin(), rect.YMax(), local.y);
    return IsInverted() ? 1.0f - along : along;
}

void GuiSlider::OnPress(bool pressed) {
    // A release is ignored, so the last dragged value stays.
    if (GuiTouch* touch = GuiCamera::CurrentTouch(); pressed && touch) {
        SetValue(ScreenToValue(touch->position));
    }
}

void GuiSlider::OnDrag(const Vector2& /*delta*/) {
    if (GuiTouch* touch = GuiCamera::CurrentTouch()) {
        SetValue(ScreenToValue(touch->position));
    }
}

}  // namespace eng
