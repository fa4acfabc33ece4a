/*
 * Applies the tween's eased factor to the alpha of the object's widget or, when it has no widget,
 * to that of its panel.
 */
#include "engine/gui/GuiTweenAlpha.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/math/Mathf.h"

namespace eng {

GuiWidget* GuiTweenAlpha::Target() const {
    // The widget is looked up once: a tween runs every frame.
    if (!m_Widget) {
        // A miss is not remembered, so an object with only a panel searches again on each call.
        m_Widget = Owner().GetComponent<GuiWidget>();
    }
    return m_Widget.Get();
}

float GuiTweenAlpha::Value() const {
    if (auto* widget = Target()) {
        return widget->Alpha();
    }
    if (auto* panel = Owner().GetComponent<GuiPanel>()) {
        return panel->Alpha();
    }
    // With neither a widget nor a panel, SetValue does nothing either.
    return 0.0f;
}

void GuiTweenAlpha::SetValue(float alpha) {
    if (auto* widget = Target()) {
        widget->SetAlpha(alpha);
    } else if (auto* panel = Owner().GetComponent<GuiPanel>()) {
        panel->SetAlpha(alpha);
    }
}

void GuiTweenAlpha::OnUpdate(float factor, bool /*finished*/) {
    SetValue(Mathf::LerpUnclamped(m_From, m_To, factor));
}

}  // namespace eng
