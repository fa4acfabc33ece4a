#include "engine/gui/GuiTweenAlpha.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/math/Mathf.h"

namespace eng {

float GuiTweenAlpha::Value() const {
    if (auto* widget = Owner().GetComponent<GuiWidget>()) {
        return widget->Alpha();
    }
    if (auto* panel = Owner().GetComponent<GuiPanel>()) {
        return panel->Alpha();
    }
    return 0.0f;
}

void GuiTweenAlpha::SetValue(float alpha) {
    if (auto* widget = Owner().GetComponent<GuiWidget>()) {
        widget->SetAlpha(alpha);
    } else if (auto* panel = Owner().GetComponent<GuiPanel>()) {
        panel->SetAlpha(alpha);
    }
}

void GuiTweenAlpha::OnUpdate(float factor, bool /*finished*/) {
    SetValue(Mathf::LerpUnclamped(m_From, m_To, factor));
}

}  // namespace eng
