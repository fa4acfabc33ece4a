/*
 * Blends the widget's colour by the eased factor, and does nothing on an object without a widget.
 */
#include "engine/gui/GuiTweenColor.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiWidget.h"

namespace eng {

void GuiTweenColor::OnUpdate(float factor, bool /*finished*/) {
    if (auto* widget = Owner().GetComponent<GuiWidget>()) {
        widget->SetColor(m_From + (m_To - m_From) * factor);
    }
}

}  // namespace eng
