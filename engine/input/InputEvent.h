#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <string>

namespace eng {

// One raw input event as tests, scripts and the terminal driver inject it. Mouse buttons act as touches
// with negative ids (-1 - button) so that everything downstream handles one kind of pointer.
struct InputEvent {
    enum class Kind : std::uint8_t {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCanceled,
        MouseMove,
        KeyDown,
        KeyUp,
        Text
    };

    Kind kind = Kind::TouchBegan;
    int fingerId = 0;
    Vector2 position{0.0f};
    KeyCode key = KeyCode::None;
    std::string text;
};

}  // namespace eng
