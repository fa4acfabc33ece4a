#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <string>

namespace eng {

class SceneObject;

enum class GuiEventType : std::uint8_t {
    Press,
    Click,
    DoubleClick,
    Hover,
    Select,
    DragStart,
    Drag,
    DragEnd,
    DragOver,
    DragOut,
    Drop,
    Input,
    Submit,
};

// Text names of the event kinds ("OnPress", "OnClick", ...), as they appear in logs and dumps.
const char* GuiEventName(GuiEventType type);

// One GUI notification as the GUI camera delivers it.
struct GuiEvent {
    GuiEventType type = GuiEventType::Click;
    // Press, hover and select: on or off.
    bool state = false;
    // Drag: the movement since the last drag event, in screen pixels.
    Vector2 delta{0.0f};
    // Drop, drag over and drag out: the dragged object.
    SceneObject* other = nullptr;
    // Input: the typed text.
    std::string text;
    // The object the event was sent to.
    SceneObject* target = nullptr;
};

}  // namespace eng
