/*
 * Places the object at the blend of two positions, in world space or relative to its parent.
 */
#include "engine/gui/GuiTweenPosition.h"

#include "engine/core/SceneObject.h"

namespace eng {

void GuiTweenPosition::OnUpdate(float factor, bool /*finished*/) {
    Vector3 value = LerpUnclamped(m_From, m_To, factor);
    if (m_World) {
        Owner().SetPosition(value);
    } else {
        Owner().SetLocalPosition(value);
    }
}

}  // namespace eng
