/*
 * Keeps a clamped, optionally stepped value and shows it on a foreground widget and a thumb. Value
 * changes pass through Snap(), then ForceUpdate() redraws, and only then does onChange run, so
 * listeners find the bar already up to date. Changing direction, foreground or thumb redraws
 * without running callbacks.
 */
#include "engine/gui/GuiProgressBar.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"
#include "engine/math/Mathf.h"

#include <fmt/format.h>
#include <cmath>

namespace eng {

float GuiProgressBar::Snap(float value) const {
    value = Mathf::Clamp01(value);
    // Positions are spaced 1 / (steps - 1) apart: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
    // Requiring more than one step also avoids a division by zero.
    if (m_Steps > 1) {
        float last = static_cast<float>(m_Steps - 1);
        value = std::round(value * last) / last;
    }
    return value;
}

void GuiProgressBar::SetValue(float value) {
    value = Snap(value);
    // Compared after snapping, so a move that stays on the same step neither redraws nor notifies.
    if (value == m_Value) {
        return;
    }
    m_Value = value;
    ForceUpdate();
    GuiProgressBar* previous = sm_Current;
    sm_Current = this;
    GuiCallback::ExecuteAll(onChange);
    sm_Current = previous;
}

void GuiProgressBar::SetNumberOfSteps(int steps) {
    m_Steps = steps;
    // Re-snaps the current value to the new steps, which runs onChange if it moves.
    SetValue(m_Value);
}

void GuiProgressBar::SetFillDirection(FillDirection direction) {
    m_Direction = direction;
    ForceUpdate();
}

void GuiProgressBar::SetForeground(GuiWidget* widget) {
    m_Foreground = widget;
    ForceUpdate();
}

void GuiProgressBar::SetThumb(SceneObject* thumb) {
    m_Thumb = thumb;
    ForceUpdate();
}

GuiWidget* GuiProgressBar::Background() const {
    return Owner().GetComponent<GuiWidget>();
}

void GuiProgressBar::ForceUpdate() {
    GuiWidget* back = Background();
    if (GuiWidget* fore = m_Foreground.Get()) {
        auto* sprite = dynamic_cast<GuiSprite*>(fore);
        if (sprite && sprite->SpriteType() == GuiSprite::Type::Filled) {
            sprite->SetFillDirection(IsHorizontal() ? GuiSprite::FillDirection::Horizontal
                                                    : GuiSprite::FillDirection::Vertical);
            sprite->SetInvertFill(IsInverted());
            // A foreground that is the background itself is not resized: its size is the full
            // length the share is taken from, and each update would shrink it further.
            sprite->SetFillAmount(m_Value);
        } else if (back && fore != back) {
            if (IsHorizontal()) {
                fore->SetWidth(static_cast<int>(std::lround(static_cast<float>(back->Width()) * m_Value)));
            } else {
                fore->SetHeight(static_cast<int>(std::lround(static_cast<float>(back->Height()) * m_Value)));
            }
        }
    }
    SceneObject* thumb = m_Thumb.Get();
    if (thumb && back) {
        Rect rect = back->LocalRect();
        // The share is measured from the left or bottom edge, so inverted directions flip it: a
        // value of 0.25 filling right to left puts the thumb at 0.75 of the width.
        float t = IsInverted() ? 1.0f - m_Value : m_Value;
        Vector3 local = thumb->LocalPosition();
        if (IsHorizontal()) {
            local.x = rect.x + rect.width * t;
            local.y = rect.Center().y;
        } else {
            local.x = rect.Center().x;
            local.y = rect.y + rect.height * t;
        }
        // The rectangle is in the bar's space; the thumb may hang anywhere below it.
        thumb->SetPosition(Owner().TransformPoint(local));
    }
}

void GuiProgressBar::DumpFields(std::string& out) const {
    out += fmt::format(" value={:.2f}", m_Value);
    if (m_Steps > 1) {
        out += fmt::format(" steps={}", m_Steps);
    }
}

}  // namespace eng
