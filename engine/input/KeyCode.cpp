/*
 * Turns a key code into its enumerator's name with a switch. A value outside the listed keys gives
 * "Unknown" rather than null, and the strings are literals that callers must not free.
 */
#include "engine/input/KeyCode.h"

namespace eng {

const char* KeyCodeName(KeyCode key) {
    switch (key) {
        case KeyCode::None:
            return "None";
        case KeyCode::Backspace:
            return "Backspace";
        case KeyCode::Tab:
            return "Tab";
        case KeyCode::Return:
            return "Return";
        case KeyCode::Escape:
            return "Escape";
        case KeyCode::Space:
            return "Space";
        case KeyCode::F:
            return "F";
        case KeyCode::F1:
            return "F1";
        case KeyCode::Menu:
            return "Menu";
    }
    return "Unknown";
}

}  // namespace eng
