#include "engine/gui/GuiToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiWidget.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<GuiToggle*>& AllToggles() {
    static std::vector<GuiToggle*> toggles;
    return toggles;
}
}  // namespace

void GuiToggle::SetStartsActive(bool active) {
    m_StartsActive = active;
    m_Value = active;
    Apply();
}

void GuiToggle::SetActiveSprite(GuiWidget* widget) {
    m_ActiveSprite = widget;
    Apply();
}

GuiToggle* GuiToggle::GetActiveToggle(int group) {
    for (GuiToggle* toggle : AllToggles()) {
        if (toggle->m_Group == group && toggle->m_Value) {
            return toggle;
        }
    }
    return nullptr;
}

void GuiToggle::Awake() {
    // The template's start is already the value (SetStartsActive writes both); a screen that set the value while
    // the toggle's page was still hidden keeps it.
    Apply();
}

void GuiToggle::OnEnable() {
    AllToggles().push_back(this);
}

void GuiToggle::OnDisable() {
    std::erase(AllToggles(), this);
}

void GuiToggle::OnClick() {
    if (!m_IsEnabled) {
        return;
    }
    if (m_Group != 0 && m_Value && !m_OptionCanBeNone) {
        return;  // the active radio button stays on
    }
    Set(!m_Value);
}

void GuiToggle::Apply() {
    if (GuiWidget* check = m_ActiveSprite.Get()) {
        check->SetAlpha(m_Value ? 1.0f : 0.0f);
    }
}

void GuiToggle::Set(bool value) {
    if (value == m_Value) {
        return;
    }
    // Turning one member of a group on turns the others off first, so that their callbacks run before.
    if (value && m_Group != 0) {
        auto toggles = AllToggles();
        for (GuiToggle* other : toggles) {
            if (other != this && other->m_Group == m_Group && other->m_Value) {
                other->Set(false);
            }
        }
    }
    m_Value = value;
    Apply();
    GuiToggle* previous = sm_Current;
    sm_Current = this;
    GuiCallback::ExecuteAll(onChange);
    sm_Current = previous;
}

void GuiToggle::DumpFields(std::string& out) const {
    out += m_Value ? " value=true" : " value=false";
    if (m_Group != 0) {
        out += " group=" + std::to_string(m_Group);
    }
}

}  // namespace eng
