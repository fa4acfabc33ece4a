/*
 * Forwards presses and drags on its object to a scroll view, ignoring them while that view is
 * missing or inactive.
 */
#include "engine/gui/GuiDragScrollView.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiTools.h"

namespace eng {

void GuiDragScrollView::SetScrollView(GuiScrollView* view) {
    m_ScrollView = view;
}

void GuiDragScrollView::Start() {
    // A view set before the start is kept.
    if (!m_ScrollView) {
        m_ScrollView = GuiTools::FindInParents<GuiScrollView>(&Owner());
    }
}

void GuiDragScrollView::OnDisable() {
    // A row returned to its pool mid-drag must not leave its view held.
    if (m_Pressed && m_ScrollView) {
        m_ScrollView->Press(false);
    }
    m_Pressed = false;
}

void GuiDragScrollView::OnPress(bool pressed) {
    if (GuiScrollView* view = m_ScrollView.Get(); view && view->IsActiveAndEnabled()) {
        // Recorded only when the press is passed on, so OnDisable releases the view only after a
        // press it received.
        m_Pressed = pressed;
        view->Press(pressed);
    }
}

void GuiDragScrollView::OnDrag(const Vector2& delta) {
    if (GuiScrollView* view = m_ScrollView.Get(); view && view->IsActiveAndEnabled()) {
        view->Drag(delta);
    }
}

}  // namespace eng
