#pragma once

#include "engine/codec/CodecResult.h"
#include "engine/codec/Record.h"

#include <string>
#include <string_view>

namespace eng {

// JSON for declared records. Writing leaves out null members and members equal to their type's default
// (0, false, an enumeration's 0, a default date or span); empty texts and lists are written. Reading
// tolerates missing and unknown members and fills the value only when the whole text decoded.
class JsonCodec {
public:
    template <class T>
    static std::string Encode(const T& value) {
        return EncodeErased(kTypeInfo<T>, &value);
    }
    template <class T>
    static CodecResult Decode(std::string_view text, T& out) {
        T decoded{};
        CodecResult result = DecodeErased(text, kTypeInfo<T>, &decoded);
        if (result) {
            out = std::move(decoded);
        }
        return result;
    }

    static std::string EncodeErased(const TypeInfo& type, const void* value);
    static CodecResult DecodeErased(std::string_view text, const TypeInfo& type, void* value);

    // Nesting beyond this depth is refused, so hostile input cannot exhaust the stack or memory.
    static constexpr int MaxDepth = 128;
};

}  // namespace eng
