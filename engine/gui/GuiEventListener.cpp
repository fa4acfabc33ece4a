/*
 * Turns one GuiEvent into a call of the matching virtual, passing on only the field that kind
 * uses.
 */
#include "engine/gui/GuiEventListener.h"

namespace eng {

// The target is not handed to the split handlers, so a component that needs it must override this
// method. Such an override has to call this version to keep the split handlers working. A kind
// outside the enumerators calls nothing.
void GuiEventListener::OnGuiEvent(const GuiEvent& event) {
    switch (event.type) {
        case GuiEventType::Press:
            OnPress(event.state);
            break;
        case GuiEventType::Click:
            OnClick();
            break;
        case GuiEventType::DoubleClick:
            OnDoubleClick();
            break;
        case GuiEventType::Hover:
            OnHover(event.state);
            break;
        case GuiEventType::Select:
            OnSelect(event.state);
            break;
        case GuiEventType::DragStart:
            OnDragStart();
            break;
        case GuiEventType::Drag:
            OnDrag(event.delta);
            break;
        case GuiEventType::DragEnd:
            OnDragEnd();
            break;
        case GuiEventType::DragOver:
            OnDragOver(event.other);
            break;
        case GuiEventType::DragOut:
            OnDragOut(event.other);
            break;
        case GuiEventType::Drop:
            OnDrop(event.other);
            break;
        case GuiEventType::Input:
            OnInput(event.text);
            break;
        case GuiEventType::Submit:
            OnSubmit();
            break;
    }
}

}  // namespace eng
