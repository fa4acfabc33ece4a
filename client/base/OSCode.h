#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The operating system the application runs on, as the servers know it.
ENG_ENUM(OSCode, std::int32_t, (None)(iOs)(Android)(Tizen)(Windows)(Etc))
