#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiCallback.h"
#include "engine/gui/GuiDumpable.h"
#include "engine/gui/GuiEventListener.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

#include <vector>

namespace eng {

class GuiPanel;
class GuiProgressBar;
class GuiWidget;

// Scrolls the content of a clipping panel on the same object: dragging moves the panel's object and
// shifts its clip offset back by the same amount, so the clipped area stays put while the content moves
// under it. Momentum and springs run on real time, so a paused game still scrolls.
//
// The view area is the clip region inset by its softness. Along an axis on which the content is larger
// than the view, restriction keeps the view inside the content; where the content is smaller, it holds
// the content against the view's start edge (left, top), where ResetPosition puts it.
class GuiScrollView : public Component, public GuiEventListener, public GuiDumpable {
    ENG_CLASS(GuiScrollView, Component)
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement GetMovement() const { return m_Movement; }
    void SetMovement(Movement movement) { m_Movement = movement; }
    DragEffect GetDragEffect() const { return m_DragEffect; }
    void SetDragEffect(DragEffect effect) { m_DragEffect = effect; }
    bool RestrictWithinPanel() const { return m_RestrictWithinPanel; }
    void SetRestrictWithinPanel(bool restrict) { m_RestrictWithinPanel = restrict; }
    // How much of the drag speed carries on after release (percent-like, 35 by default).
    float MomentumAmount() const { return m_MomentumAmount; }
    void SetMomentumAmount(float amount) { m_MomentumAmount = amount; }
    // How fast the momentum fades (per millisecond factor 1 - strength / 1000).
    float DampenStrength() const { return m_DampenStrength; }
    void SetDampenStrength(float strength) { m_DampenStrength = strength; }
    bool CanMoveHorizontally() const { return m_Movement != Movement::Vertical; }
    bool CanMoveVertically() const { return m_Movement != Movement::Horizontal; }
    GuiPanel* Panel() const;

    GuiProgressBar* HorizontalScrollBar() const { return m_HorizontalBar.Get(); }
    void SetHorizontalScrollBar(GuiProgressBar* bar);
    GuiProgressBar* VerticalScrollBar() const { return m_VerticalBar.Get(); }
    void SetVerticalScrollBar(GuiProgressBar* bar);

    // The content's bounds in this object's space: every active widget below it, measured on each use so
    // that rows added or laid out in the same frame count at once.
    Bounds ContentBounds() const;
    bool IsDragging() const { return m_Pressed && m_Dragged; }
    bool IsMoving() const;
    const Vector3& Momentum() const { return m_Momentum; }
    void SetMomentum(const Vector3& momentum) { m_Momentum = momentum; }

    // Moves the content by an offset in this object's space (its clip offset follows the other way).
    void MoveRelative(const Vector3& relative);
    // Moves the content by a world-space offset.
    void MoveAbsolute(const Vector3& absolute);
    // Puts the view at a fraction of the scrollable range on each movable axis: 0 is the left or top
    // end, 1 the right or bottom end.
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // Back to the start (left, top), momentum and springs stopped.
    void ResetPosition();
    // Moves the content at once so that the widget (one of it) stands at the clip's centre on the movable
    // axes, then back within the content's bounds, momentum and springs stopped: where a drag of the list
    // that stops over it leaves it. False when the view has no clipping panel.
    bool BringIntoView(const GuiWidget& widget);
    // Keeps the view inside the content on the movable axes (or the given ones); at once, or by a
    // spring. True when it had to move.
    bool RestrictWithinBounds(bool instant);
    bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
    // The offset that would bring the content back within the view.
    Vector3 ConstrainOffset() const;
    // Shows the current position on the scroll bars.
    void UpdateScrollbars();
    // Re-applies the position the scroll bars give (keeps the place after the content changed).
    void UpdatePosition();
    void DisableSpring() { m_Springing = false; }

    // Driven by this object's own events and by GuiDragScrollView on the content.
    void Press(bool pressed);
    void Drag(const Vector2& delta);

    std::vector<GuiCallback> onDragStarted;
    std::vector<GuiCallback> onDragFinished;
    // Once each time momentum and springs have come to rest after a drag.
    std::vector<GuiCallback> onStoppedMoving;

    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(const Vector2& delta) override { Drag(delta); }
    void LateUpdate() override;
    void OnDisable() override;

    const char* DumpKind() const override { return "scrollview"; }
    void DumpFields(std::string& out) const override;

private:
    struct Area {
        Vector2 min;
        Vector2 max;
    };
    Area ViewArea() const;
    Vector3 Restricted(Vector3 offset) const;
    void OnScrollBarChanged();
    // Moves the content when the bar is moved, and shows the position on it now.
    void Follow(GuiProgressBar* bar);

    Movement m_Movement = Movement::Vertical;
    DragEffect m_DragEffect = DragEffect::MomentumAndSpring;
    bool m_RestrictWithinPanel = true;
    float m_MomentumAmount = 35.0f;
    float m_DampenStrength = 9.0f;
    Ref<GuiProgressBar> m_HorizontalBar;
    Ref<GuiProgressBar> m_VerticalBar;

    bool m_Pressed = false;
    bool m_Dragged = false;
    bool m_ShouldNotifyStop = false;
    bool m_IgnoreBars = false;
    Vector3 m_Momentum{0.0f};
    bool m_Springing = false;
    Vector3 m_SpringTarget{0.0f};
};

ENG_OPERATIONS(GuiScrollView, ENG_OP(ResetPosition), ENG_OP(UpdateScrollbars), ENG_OP(UpdatePosition))

}  // namespace eng
