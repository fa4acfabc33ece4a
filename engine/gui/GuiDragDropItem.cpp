/*
 * Runs one drag from pick-up to drop. OnDragStart, or Update for a held press, leads to
 * StartDragging, which either lifts the item itself or builds a copy and hands it the running
 * touch. OnDrag then moves whichever is dragged, and OnDragEnd or the release in OnPress ends it
 * through StopDragging. The touch pointer and the dragging flag tie these together: events count
 * only while the item's touch is the camera's current one, and the flag lets a drag start and stop
 * once.
 */
#include "engine/gui/GuiDragDropItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButtonColor.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiDragDropContainer.h"
#include "engine/gui/GuiDragDropRoot.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiTools.h"
#include "engine/gui/GuiTouch.h"
#include "engine/gui/GuiWidget.h"

#include <cmath>

namespace eng {

namespace {
const char* RestrictionName(GuiDragDropItem::Restriction restriction) {
    switch (restriction) {
        case GuiDragDropItem::Restriction::Horizontal:
            return "horizontal";
        case GuiDragDropItem::Restriction::Vertical:
            return "vertical";
        case GuiDragDropItem::Restriction::PressAndHold:
            return "pressAndHold";
        case GuiDragDropItem::Restriction::None:
            break;
    }
    return "none";
}
}  // namespace

// The null test on m_Touch matters: without it, an item holding no touch would match a camera that
// has no current touch.
bool GuiDragDropItem::OwnsCurrentTouch() const {
    return m_Interactable && IsActiveAndEnabled() && m_Touch && m_Touch == GuiCamera::CurrentTouch();
}

// Records the present parent and the layouts found from it, so it must run before a reparenting to
// remember the old place and after one to learn the new.
void GuiDragDropItem::FindLayout() {
    m_Parent = Owner().Parent();
    m_Grid = GuiTools::FindInParents<GuiGrid>(m_Parent.Get());
    m_Table = GuiTools::FindInParents<GuiTable>(m_Parent.Get());
}

void GuiDragDropItem::OnPress(bool pressed) {
    if (!m_Interactable) {
        return;
    }
    if (pressed) {
        m_Touch = GuiCamera::CurrentTouch();
        m_Pressed = true;
        // Pressed at 20.0 with the default delay of 1.0, the item is picked up by the first Update
        // at or after 21.0.
        m_DragStartTime = Time::UnscaledTime() + m_PressAndHoldDelay;
        return;
    }
    m_Pressed = false;
    // A press-and-hold pick-up that never moved far enough to become a camera drag ends here.
    if (m_Dragging) {
        StopDragging(m_Touch ? m_Touch->current.Get() : nullptr);
    }
    // Cleared last, since StopDragging above needs the surface read from the touch.
    m_Touch = nullptr;
}

void GuiDragDropItem::Update() {
    if (m_Restriction == Restriction::PressAndHold && m_Pressed && !m_Dragging && m_Touch &&
        Time::UnscaledTime() >= m_DragStartTime) {
        StartDragging();
    }
}

void GuiDragDropItem::OnDragStart() {
    if (!OwnsCurrentTouch() || m_Dragging) {
        return;
    }
    // The larger axis of the total movement decides. For Horizontal, (3, 10) is refused because 3
    // < 10, while (10, 3) starts the drag; a tie such as (5, 5) passes both restrictions.
    Vector2 moved = m_Touch->totalDelta;
    switch (m_Restriction) {
        case Restriction::Horizontal:
            if (std::abs(moved.x) < std::abs(moved.y)) {
                return;
            }
            break;
        case Restriction::Vertical:
            if (std::abs(moved.x) > std::abs(moved.y)) {
                return;
            }
            break;
        case Restriction::PressAndHold:
            return;  // picked up by the hold, in Update
        case Restriction::None:
            break;
    }
    StartDragging();
}

// The clone function takes precedence over the template path, and the template is not tried when
// the function returns null. A null result is logged, and StartDragging then leaves the item as it
// was.
SceneObject* GuiDragDropItem::MakeCopy() {
    SceneObject* parent = Owner().Parent();
    SceneObject* copy = nullptr;
    if (m_CloneFunction) {
        copy = m_CloneFunction(parent);
    } else if (!m_CloneTemplate.empty()) {
        copy = GuiTools::AddChild(parent, m_CloneTemplate);
    }
    if (!copy) {
        Log::Error("GuiDragDropItem {}: no drag copy could be made", Owner().Path());
    }
    return copy;
}

void GuiDragDropItem::StartDragging() {
    if (!m_Interactable || m_Dragging) {
        return;
    }
    if (!m_CloneOnDrag) {
        // Set before the step runs, so an override of OnDragDropStart already sees the item as
        // dragging.
        m_Dragging = true;
        OnDragDropStart();
        return;
    }
    SceneObject* copy = MakeCopy();
    if (!copy) {
        return;
    }
    m_Pressed = false;
    copy->SetLocalPosition(Owner().LocalPosition());
    copy->SetLocalRotation(Owner().LocalRotation());
    copy->SetLocalScale(Owner().LocalScale());
    auto* ownColor = Owner().GetComponent<GuiButtonColor>();
    if (auto* copyColor = copy->GetComponent<GuiButtonColor>(); copyColor && ownColor) {
        copyColor->SetDefaultColor(ownColor->DefaultColor());
    }
    // The running touch now drags the copy.
    GuiTouch* touch = m_Touch;
    // The touch is redirected only if this item is still the pressed object; one that has moved on
    // to another object keeps its targets.
    if (touch && touch->pressed.Get() == &Owner()) {
        touch->current = copy;
        touch->pressed = copy;
        touch->dragged = copy;
        touch->last = copy;
    }
    if (auto* item = copy->GetComponent<GuiDragDropItem>()) {
        item->StartAsCopy(touch, Owner());
    }
    // A hold is picked up from Update, where no touch need be current, so the item's own touch is
    // made current before the notifications.
    if (!GuiCamera::CurrentTouch()) {
        GuiCamera::SetCurrentTouch(touch);
    }
    // From here OwnsCurrentTouch fails for the original, so further drag events leave it alone.
    m_Touch = nullptr;
    // The touch may now point at the copy, so the original is told directly that its press and
    // hover are over.
    GuiCamera::Notify(&Owner(), GuiEventType::Press, false);
    GuiCamera::Notify(&Owner(), GuiEventType::Hover, false);
}

void GuiDragDropItem::StartAsCopy(GuiTouch* touch, SceneObject& original) {
    // All state is in place before the steps run, so overrides of OnClone and OnDragDropStart can
    // rely on the touch and on IsDragCopy.
    m_Touch = touch;
    m_Pressed = true;
    m_Dragging = true;
    m_IsDragCopy = true;
    Start();
    OnClone(original);
    OnDragDropStart();
}

void GuiDragDropItem::StopDragging(SceneObject* surface) {
    if (!m_Dragging) {
        return;
    }
    // Cleared before the release step, so a second stop, such as the release in OnPress following
    // OnDragEnd, returns early and drops nothing twice.
    m_Dragging = false;
    OnDragDropRelease(surface);
}

void GuiDragDropItem::OnDrag(const Vector2& delta) {
    if (!m_Dragging || !OwnsCurrentTouch()) {
        return;
    }
    SceneObject* parent = Owner().Parent();
    // Without a parent the screen delta is used as it is: (4, -2) becomes (4, -2, 0).
    Vector3 move = parent ? GuiTools::ScreenDeltaToLocal(*parent, delta) : Vector3(delta.x, delta.y, 0.0f);
    OnDragDropMove(move);
}

void GuiDragDropItem::OnDragEnd() {
    if (!OwnsCurrentTouch()) {
        return;
    }
    StopDragging(m_Touch->current.Get());
}

void GuiDragDropItem::OnDisable() {
    m_Pressed = false;
    m_Touch = nullptr;
}

void GuiDragDropItem::OnDragDropStart() {
    if (auto* widget = Owner().GetComponent<GuiWidget>(); widget && widget->HasCollider()) {
        // Remembered only when a collider was really switched off, so the release does not turn on
        // one that was off before the drag.
        m_HadCollider = true;
        widget->SetCollider(false);
    }
    if (auto* scroll = Owner().GetComponent<GuiDragScrollView>(); scroll && scroll->Enabled()) {
        m_DisabledDragScroll = true;
        scroll->SetEnabled(false);
    }
    // Must come before SetParent, or the drag root would be recorded as the place to return to.
    FindLayout();
    if (SceneObject* root = GuiDragDropRoot::Root()) {
        Owner().SetParent(root, true);
    }
    // The layout the item just left is asked to arrange its remaining children again.
    if (GuiGrid* grid = m_Grid.Get()) {
        grid->SetRepositionNow(true);
    }
    if (GuiTable* table = m_Table.Get()) {
        table->SetRepositionNow(true);
    }
}

void GuiDragDropItem::OnDragDropMove(const Vector3& delta) {
    Owner().SetLocalPosition(Owner().LocalPosition() + delta);
}

void GuiDragDropItem::OnDragDropRelease(SceneObject* surface) {
    // A drag copy skips restoring and reparenting, as OnDragDropEnd destroys it.
    if (!m_IsDragCopy) {
        if (m_HadCollider) {
            if (auto* widget = Owner().GetComponent<GuiWidget>()) {
                widget->SetCollider(true);
            }
            m_HadCollider = false;
        }
        if (m_DisabledDragScroll) {
            if (auto* scroll = Owner().GetComponent<GuiDragScrollView>()) {
                scroll->SetEnabled(true);
            }
            m_DisabledDragScroll = false;
        }
        auto* container = GuiTools::FindInParents<GuiDragDropContainer>(surface);
        if (container) {
            SceneObject* target = container->ReparentTarget();
            Owner().SetParent(target ? target : &container->Owner(), true);
            Vector3 local = Owner().LocalPosition();
            // Depth is flattened only for a drop into a container; an item going back to its old
            // parent keeps its local z.
            Owner().SetLocalPosition({local.x, local.y, 0.0f});
        } else if (m_Parent) {
            Owner().SetParent(m_Parent.Get(), true);
        }
        // Looked up again so that the layout at the new place, not the one left at pick-up, is
        // repositioned.
        FindLayout();
        if (GuiGrid* grid = m_Grid.Get()) {
            grid->SetRepositionNow(true);
        }
        if (GuiTable* table = m_Table.Get()) {
            table->SetRepositionNow(true);
        }
    }
    OnDragDropEnd();
}

void GuiDragDropItem::OnDragDropEnd() {
    m_Pressed = false;
    if (m_IsDragCopy || m_CloneOnDrag) {
        World::Destroy(&Owner());
    }
}

void GuiDragDropItem::DumpFields(std::string& out) const {
    out += std::string(" restriction=") + RestrictionName(m_Restriction);
    out += m_CloneOnDrag ? " clone=true" : " clone=false";
    out += m_Dragging ? " dragging=true" : " dragging=false";
}

}  // namespace eng
