#pragma once

#include "client/data/NBuffType.h"

#include <algorithm>
#include <initializer_list>

// Whether a buff type is one of a short list: buff kinds are grouped by such lists wherever they share a
// rule.
inline bool OneOf(NBuffType type, std::initializer_list<NBuffType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}
