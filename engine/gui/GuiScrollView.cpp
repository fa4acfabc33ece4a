/*
 * Moves a panel's content by drags, momentum, springs and scroll bars, with MoveRelative as the
 * step that changes the position, the clip offset and the bars together. Press and Drag build up
 * m_Momentum while the finger is down; after release LateUpdate spends it and runs the spring that
 * RestrictWithinBounds may have started. The limits come from comparing ContentBounds with
 * ViewArea, axis by axis in ConstrainAxis. m_IgnoreBars cuts the loop between view and bars, so
 * that a bar written by the view does not move the view in turn.
 */
#include "engine/gui/GuiScrollView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiTools.h"
#include "engine/gui/GuiWidget.h"
#include "engine/math/Mathf.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kSpringStrength = 8.0f;
// Below this speed (GUI units per frame step) the content is at rest.
constexpr float kRestingSpeed = 0.0001f;

// The part of a velocity travelled over the frame while it fades by (1 - strength / 1000) per millisecond.
Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime) {
    deltaTime = std::min(deltaTime, 1.0f);
    float factor = 1.0f - strength * 0.001f;
    int ms = static_cast<int>(std::lround(deltaTime * 1000.0f));
    float total = std::pow(factor, static_cast<float>(ms));
    // The sum of the fading velocity over ms milliseconds, in closed form, so the strength must
    // lie strictly between 0 and 1000. At strength 9 and 16 ms, total is about 0.865 and the sum
    // about 14.9 times the velocity; after the 0.06 below, a velocity of 10 travels about 8.9 and
    // 8.65 of it is left.
    Vector3 travelled = velocity * ((total - 1.0f) / std::log(factor));
    velocity *= total;
    return travelled * 0.06f;
}

// The fraction of the way to a spring's target covered in a frame, per millisecond as the momentum.
float SpringStep(float strength, float deltaTime) {
    deltaTime = std::min(deltaTime, 1.0f);
    int ms = static_cast<int>(std::lround(deltaTime * 1000.0f));
    // Compounding per millisecond keeps the motion nearly independent of the frame rate: strength
    // 8 over 16 ms gives 1 - 0.992^16, about 0.12 of the remaining way.
    return 1.0f - std::pow(1.0f - strength * 0.001f, static_cast<float>(ms));
}

// How far content [cMin, cMax] must move to sit within view [vMin, vMax]; smaller content goes to the
// start edge (the minimum one, or the maximum one for a vertical axis that starts at the top).
float ConstrainAxis(float cMin, float cMax, float vMin, float vMax, bool startAtMax) {
    // Larger content moves only when a gap shows: [20, 320] in view [0, 100] gives -20, [-250, 50]
    // gives 50, and [-100, 200] gives 0.
    if (cMax - cMin > vMax - vMin) {
        if (cMin > vMin) {
            return vMin - cMin;
        }
        if (cMax < vMax) {
            return vMax - cMax;
        }
        return 0.0f;
    }
    return startAtMax ? vMax - cMax : vMin - cMin;
}

const char* MovementName(GuiScrollView::Movement movement) {
    switch (movement) {
        case GuiScrollView::Movement::Horizontal:
            return "horizontal";
        case GuiScrollView::Movement::Vertical:
            return "vertical";
        case GuiScrollView::Movement::Unrestricted:
            break;
    }
    return "unrestricted";
}

}  // namespace

GuiPanel* GuiScrollView::Panel() const {
    return Owner().GetComponent<GuiPanel>();
}

void GuiScrollView::Follow(GuiProgressBar* bar) {
    if (bar) {
        // The bar keeps this callback, so it holds a Ref that is tested on each call instead of a
        // bare pointer to the view.
        bar->onChange.emplace_back([self = Ref<GuiScrollView>(this)] {
            if (GuiScrollView* view = self.Get()) {
                view->OnScrollBarChanged();
            }
        });
    }
    UpdateScrollbars();
}

void GuiScrollView::SetHorizontalScrollBar(GuiProgressBar* bar) {
    // Stored before Follow, whose UpdateScrollbars writes to the bars held in the members.
    m_HorizontalBar = bar;
    Follow(bar);
}

void GuiScrollView::SetVerticalScrollBar(GuiProgressBar* bar) {
    m_VerticalBar = bar;
    Follow(bar);
}

Bounds GuiScrollView::ContentBounds() const {
    return GuiTools::CalculateRelativeWidgetBounds(Owner(), Owner());
}

bool GuiScrollView::IsMoving() const {
    // A finger resting on the view counts as moving, even before any drag.
    return m_Pressed || m_Springing || m_Momentum != Vector3(0.0f);
}

GuiScrollView::Area GuiScrollView::ViewArea() const {
    GuiPanel* panel = Panel();
    if (!panel) {
        return {};
    }
    Vector4 clip = panel->FinalClipRegion();
    // The region holds its centre in x, y and its full size in z, w. Softness comes off both
    // sides: a width of 200 with a softness of 10 leaves 180.
    Vector2 half{clip.z * 0.5f, clip.w * 0.5f};
    if (panel->Clips()) {
        half -= panel->ClipSoftness();
    }
    // Softness wider than the region would otherwise put min beyond max.
    half = glm::max(half, Vector2(0.0f));
    return {Vector2(clip.x, clip.y) - half, Vector2(clip.x, clip.y) + half};
}

Vector3 GuiScrollView::Restricted(Vector3 offset) const {
    if (!CanMoveHorizontally()) {
        offset.x = 0.0f;
    }
    if (!CanMoveVertically()) {
        offset.y = 0.0f;
    }
    offset.z = 0.0f;
    return offset;
}

void GuiScrollView::MoveRelative(const Vector3& relative) {
    Owner().SetLocalPosition(Owner().LocalPosition() + relative);
    if (GuiPanel* panel = Panel()) {
        // A move of +10 in x takes 10 off the clip offset; changing one without the other would
        // drag the clipped area along with the content.
        panel->SetClipOffset(panel->ClipOffset() - Vector2(relative.x, relative.y));
    }
    UpdateScrollbars();
}

bool GuiScrollView::BringIntoView(const GuiWidget& widget) {
    GuiPanel* panel = Panel();
    if (!panel || !panel->HasClipping()) {
        return false;
    }
    const Vector2 view = panel->WorldClipRect().Center();
    const Vector2 item = widget.WorldRect().Center();
    Vector3 offset{view.x - item.x, view.y - item.y, 0.0f};
    if (!CanMoveHorizontally()) {
        offset.x = 0.0f;
    }
    if (!CanMoveVertically()) {
        offset.y = 0.0f;
    }
    // Leftover momentum or a running spring would carry the content off again in the next
    // LateUpdate.
    m_Momentum = Vector3(0.0f);
    m_Springing = false;
    MoveAbsolute(offset);
    // An item near an end may stay off centre, since centring it would open a gap. This applies
    // even with m_RestrictWithinPanel off, as that flag is tested by other callers and not in
    // RestrictWithinBounds.
    RestrictWithinBounds(true);
    return true;
}

void GuiScrollView::MoveAbsolute(const Vector3& absolute) {
    Vector3 a = Owner().InverseTransformPoint(absolute);
    Vector3 b = Owner().InverseTransformPoint(Vector3(0.0f));
    // Subtracting the transformed origin cancels the object's own position and leaves the offset
    // turned and scaled into its space: at a scale of 0.5, a world offset of 10 becomes 20.
    MoveRelative(a - b);
}

Vector3 GuiScrollView::ConstrainOffset() const {
    Bounds bounds = ContentBounds();
    Area area = ViewArea();
    return {ConstrainAxis(bounds.Min().x, bounds.Max().x, area.min.x, area.max.x, false),
            ConstrainAxis(bounds.Min().y, bounds.Max().y, area.min.y, area.max.y, true), 0.0f};
}

bool GuiScrollView::RestrictWithinBounds(bool instant) {
    return RestrictWithinBounds(instant, CanMoveHorizontally(), CanMoveVertically());
}

bool GuiScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    GuiPanel* panel = Panel();
    if (!panel || !panel->HasClipping()) {
        return false;
    }
    Vector3 constraint = ConstrainOffset();
    if (!horizontal) {
        constraint.x = 0.0f;
    }
    if (!vertical) {
        constraint.y = 0.0f;
    }
    // A squared length, so corrections up to about 0.32 units are left alone and reported as no
    // move.
    if (SqrMagnitude(constraint) <= 0.1f) {
        return false;
    }
    if (!instant && m_DragEffect == DragEffect::MomentumAndSpring) {
        // The target is a local position fixed now; LateUpdate moves towards it and does not
        // measure the content again for it.
        m_SpringTarget = Owner().LocalPosition() + constraint;
        m_Springing = true;
        m_Momentum = Vector3(0.0f);
    } else {
        MoveRelative(constraint);
        // Only the corrected axis loses its momentum, so a view stopped at its top edge can still
        // coast sideways.
        if (std::abs(constraint.x) > 0.01f) {
            m_Momentum.x = 0.0f;
        }
        if (std::abs(constraint.y) > 0.01f) {
            m_Momentum.y = 0.0f;
        }
    }
    return true;
}

void GuiScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    DisableSpring();
    // Without a panel there is no view to place the content in: the content's bounds move with the view, so
    // every reset moved the content as far again (a refilled list walked off by its height each time).
    if (!Panel()) {
        return;
    }
    Bounds bounds = ContentBounds();
    if (bounds.Size().x == 0.0f || bounds.Size().y == 0.0f) {
        return;
    }
    Area area = ViewArea();
    Vector2 half = (area.max - area.min) * 0.5f;
    Vector2 centre = (area.max + area.min) * 0.5f;
    float left = bounds.Min().x + half.x;
    // Content smaller than the view would put the far end before the near one; the clamp merges
    // both, so each fraction gives the start edge.
    float right = std::max(left, bounds.Max().x - half.x);
    float top = bounds.Max().y - half.y;
    float bottom = std::min(top, bounds.Min().y + half.y);
    // With content from -900 to 0 in y and a view 300 high, top is -150 and bottom -750; y = 0.5
    // aims at -450, and a view centred at -150 moves the content up by 300.
    Vector2 target{Mathf::LerpUnclamped(left, right, x), Mathf::LerpUnclamped(top, bottom, y)};
    Vector3 move = Restricted({centre.x - target.x, centre.y - target.y, 0.0f});
    bool ignore = m_IgnoreBars;
    // MoveRelative ends in UpdateScrollbars, which returns at once while this is set, so bars that
    // drive the move are not rewritten by it.
    m_IgnoreBars = !updateScrollbars;
    MoveRelative(move);
    m_IgnoreBars = ignore;
}

void GuiScrollView::ResetPosition() {
    // SetDragAmount stops the spring but not the momentum.
    m_Momentum = Vector3(0.0f);
    SetDragAmount(0.0f, 0.0f, true);
}

void GuiScrollView::UpdateScrollbars() {
    if (m_IgnoreBars || (!m_HorizontalBar && !m_VerticalBar)) {
        return;
    }
    Bounds bounds = ContentBounds();
    Area area = ViewArea();
    auto fraction = [](float travelled, float content, float view) {
        // 100 units travelled in content of 900 under a view of 300 give 100 / 600, about 0.17;
        // content that fits gives 0 and avoids a division by zero.
        return content > view ? Mathf::Clamp01(travelled / (content - view)) : 0.0f;
    };
    // SetValue can call back into OnScrollBarChanged, which must not move the content now.
    // Clearing the flag afterwards is right because the check above returns when it was already
    // set.
    m_IgnoreBars = true;
    if (GuiProgressBar* bar = m_HorizontalBar.Get()) {
        bar->SetValue(fraction(area.min.x - bounds.Min().x, bounds.Size().x, area.max.x - area.min.x));
    }
    if (GuiProgressBar* bar = m_VerticalBar.Get()) {
        bar->SetValue(fraction(bounds.Max().y - area.max.y, bounds.Size().y, area.max.y - area.min.y));
    }
    m_IgnoreBars = false;
}

void GuiScrollView::UpdatePosition() {
    if (m_IgnoreBars || (!m_HorizontalBar && !m_VerticalBar)) {
        return;
    }
    // An axis without a bar is given 0, its start; SetDragAmount drops it if the view cannot move
    // that way.
    float x = m_HorizontalBar ? m_HorizontalBar->Value() : 0.0f;
    float y = m_VerticalBar ? m_VerticalBar->Value() : 0.0f;
    SetDragAmount(x, y, false);
}

void GuiScrollView::OnScrollBarChanged() {
    if (!m_IgnoreBars) {
        UpdatePosition();
    }
}

void GuiScrollView::Press(bool pressed) {
    if (pressed) {
        m_Momentum = Vector3(0.0f);
        DisableSpring();
        m_Pressed = true;
        m_Dragged = false;
        return;
    }
    // A release with no press on record, as after OnDisable, changes nothing and notifies nobody.
    if (!m_Pressed) {
        return;
    }
    m_Pressed = false;
    if (m_RestrictWithinPanel) {
        RestrictWithinBounds(m_DragEffect == DragEffect::None);
    }
    if (m_Dragged) {
        // LateUpdate reports the stop later, once momentum and spring have both ended.
        m_ShouldNotifyStop = true;
        GuiCallback::ExecuteAll(onDragFinished);
    }
}

void GuiScrollView::Drag(const Vector2& delta) {
    if (!m_Pressed || !IsActiveAndEnabled()) {
        return;
    }
    if (!m_Dragged) {
        m_Dragged = true;
        GuiCallback::ExecuteAll(onDragStarted);
    }
    Vector3 offset = Restricted(GuiTools::ScreenDeltaToLocal(Owner(), delta));
    if (m_DragEffect != DragEffect::None) {
        // With the default amount of 35, a drag of 10 units adds 10 * 0.35 * 0.67, about 2.3, to
        // the momentum.
        m_Momentum = Lerp(m_Momentum, m_Momentum + offset * (0.01f * m_MomentumAmount), 0.67f);
    }
    // Past an edge the content follows the finger at half speed, and the spring brings it back on release.
    if (m_DragEffect == DragEffect::MomentumAndSpring && m_RestrictWithinPanel &&
        Magnitude(Restricted(ConstrainOffset())) > 1.0f) {
        MoveRelative(offset * 0.5f);
        m_Momentum *= 0.5f;
    } else {
        MoveRelative(offset);
    }
    if (m_RestrictWithinPanel && m_DragEffect != DragEffect::MomentumAndSpring) {
        RestrictWithinBounds(true);
    }
}

void GuiScrollView::LateUpdate() {
    float deltaTime = Time::UnscaledDeltaTime();
    if (m_Pressed) {
        // Only the fading matters here and the distance is dropped: after 200 ms of holding still
        // at strength 9, about 16% of the momentum is left for the release.
        SpringDampen(m_Momentum, m_DampenStrength, deltaTime);
        return;
    }
    if (m_Springing) {
        Vector3 before = Owner().LocalPosition();
        Vector3 after = LerpUnclamped(before, m_SpringTarget, SpringStep(kSpringStrength, deltaTime));
        // Each step covers only a share of the way, so the spring snaps to its target once within
        // 0.1 units.
        if (SqrMagnitude(after - m_SpringTarget) < 0.01f) {
            after = m_SpringTarget;
            m_Springing = false;
        }
        MoveRelative(after - before);
    }
    if (Magnitude(m_Momentum) > kRestingSpeed) {
        MoveRelative(Restricted(SpringDampen(m_Momentum, m_DampenStrength, deltaTime)));
        if (m_RestrictWithinPanel) {
            RestrictWithinBounds(m_DragEffect != DragEffect::MomentumAndSpring);
        }
    }
    if (Magnitude(m_Momentum) <= kRestingSpeed) {
        m_Momentum = Vector3(0.0f);
        if (!m_Springing && m_ShouldNotifyStop) {
            // Cleared before the callbacks, so a request set by one of them is kept.
            m_ShouldNotifyStop = false;
            GuiCallback::ExecuteAll(onStoppedMoving);
        }
    }
}

void GuiScrollView::OnDisable() {
    // A drag cut off here ends without onDragFinished, because its release finds m_Pressed false.
    m_Pressed = false;
    m_Dragged = false;
    m_Momentum = Vector3(0.0f);
    DisableSpring();
}

void GuiScrollView::DumpFields(std::string& out) const {
    Vector2 offset = Panel() ? Panel()->ClipOffset() : Vector2(0.0f);
    // Adding 0.0f turns a negative zero, which would print as -0.0, into a plain zero.
    out += fmt::format(" movement={} offset={:.1f},{:.1f}", MovementName(m_Movement), offset.x + 0.0f,
                       offset.y + 0.0f);
}

}  // namespace eng
