/*
 * Blends the angles as plain numbers: 350 to 10 passes through 180.
 */
#include "engine/gui/GuiTweenRotation.h"

#include "engine/core/SceneObject.h"

namespace eng {

void GuiTweenRotation::OnUpdate(float factor, bool /*finished*/) {
    Owner().SetLocalEulerAngles(LerpUnclamped(m_From, m_To, factor));
}

}  // namespace eng
