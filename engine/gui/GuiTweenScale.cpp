/*
 * Sets the object's local scale to the blend at the eased factor.
 */
#include "engine/gui/GuiTweenScale.h"

#include "engine/core/SceneObject.h"

namespace eng {

void GuiTweenScale::OnUpdate(float factor, bool /*finished*/) {
    Owner().SetLocalScale(LerpUnclamped(m_From, m_To, factor));
}

}  // namespace eng
