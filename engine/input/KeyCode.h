#pragma once

#include <cstdint>

namespace eng {

// Keys the client reads. Escape is also the device's back key.
enum class KeyCode : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    F = 102,
    F1 = 282,
    Menu = 319,
};

const char* KeyCodeName(KeyCode key);

}  // namespace eng
