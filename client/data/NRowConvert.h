#pragma once

#include "client/data/NTableValue.h"
#include "engine/core/Log.h"

#include <string_view>

// The rule every row converter StrTo... follows: the enumerator whose name the text is (blanks around it
// ignored, letter case significant) or a decimal number taken as the value; any other text, the empty text
// included, logs "<converter> Error, Can not find <text>" and gives the value 0. It never fails.
template <eng::TabledEnum E>
E NRowConvert(std::string_view converter, std::string_view text) {
    E value{};
    if (!NTableValue::EnumName(text, value)) {
        eng::Log::Error("{} Error, Can not find {}", converter, text);
        return E{};
    }
    return value;
}
