/*
 * Maps an event kind to the name of the GuiEventListener handler that receives it, so Drop gives
 * "OnDrop". The results are string literals, which callers may keep and must not free.
 */
#include "engine/gui/GuiEvent.h"

namespace eng {

const char* GuiEventName(GuiEventType type) {
    switch (type) {
        case GuiEventType::Press:
            return "OnPress";
        case GuiEventType::Click:
            return "OnClick";
        case GuiEventType::DoubleClick:
            return "OnDoubleClick";
        case GuiEventType::Hover:
            return "OnHover";
        case GuiEventType::Select:
            return "OnSelect";
        case GuiEventType::DragStart:
            return "OnDragStart";
        case GuiEventType::Drag:
            return "OnDrag";
        case GuiEventType::DragEnd:
            return "OnDragEnd";
        case GuiEventType::DragOver:
            return "OnDragOver";
        case GuiEventType::DragOut:
            return "OnDragOut";
        case GuiEventType::Drop:
            return "OnDrop";
        case GuiEventType::Input:
            return "OnInput";
        case GuiEventType::Submit:
            return "OnSubmit";
    }
    // Reached only by a value outside the enumerators, which run from 0 to 12, such as 13 cast to
    // the type.
    return "OnUnknown";
}

}  // namespace eng
