#include "engine/gui/GuiPassThrough.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCamera.h"

#include <algorithm>

namespace eng {

bool GuiBlocksPoint(const Vector2& screenPosition, const std::vector<std::string>& throughTags) {
    if (!throughTags.empty() && GuiCamera::Raycast(screenPosition)) {
        const SceneObject* object = GuiCamera::LastHitObject();
        if (object && std::find(throughTags.begin(), throughTags.end(), object->Tag()) != throughTags.end()) {
            return false;
        }
    }
    return GuiCamera::Raycast(screenPosition);
}

}  // namespace eng

namespace eng {

void GuiCancelPendingClick(int fingerId) {
    // A press marked as dragging ends without a click; with nothing dragged no drag events follow.
    if (GuiTouch* touch = GuiCamera::GetTouch(fingerId)) {
        touch->dragStarted = true;
    }
}

}  // namespace eng
