#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The phase of the event a picker slot dispatches; None while nothing touches.
ENG_ENUM(NTouchPhase, std::int32_t, (Began)(Moved)(Stationary)(Ended)(Canceled)(None))
