#pragma once

#include "engine/core/Log.h"
#include "engine/text/EnumTable.h"

#include <string_view>

// The name parser of the row records' StrTo... converters: one value name, names joined by ',' (their values
// or-ed) or a decimal number, blanks around each name ignored, letter case significant. Any other text, the
// empty text included, is logged as "<parser> Error, Can not find <text>" and gives the first value, 0.
struct NTableEnum {
    template <eng::TabledEnum E>
    static E Parse(std::string_view text, std::string_view parser) {
        if (std::optional<E> value = eng::EnumParse<E>(text)) {
            return *value;
        }
        eng::Log::Error("{} Error, Can not find {}", parser, text);
        return E{};
    }
};
