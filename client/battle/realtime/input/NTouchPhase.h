#pragma once

#include <cstdint>

// The phase of the event a picker slot dispatches; None while nothing touches.
enum class NTouchPhase : std::int32_t {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4,
    None = 5
};
