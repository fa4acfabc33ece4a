#pragma once

#include "engine/codec/CodecResult.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Binary snapshots of record lists (cereal's binary archive form): a header with the layout signature of the
// record type, then the values. A snapshot is read back only into the very layout it was written from, and
// every count is checked against the bytes left before anything is allocated, so a stale, truncated or
// foreign file is refused with a message rather than trusted.
class BinarySnapshot {
public:
    template <class T>
    static std::string Write(const std::vector<T>& rows) {
        return WriteErased(kTypeInfo<std::vector<T>>, &rows);
    }
    // On failure the rows are left empty.
    template <class T>
    static CodecResult Read(std::string_view bytes, std::vector<T>& rows) {
        return ReadErased(bytes, kTypeInfo<std::vector<T>>, &rows);
    }
    // The layout signature of a type: field names, kinds and widths, nested types included.
    template <class T>
    static std::uint64_t Signature() {
        return SignatureOf(kTypeInfo<T>);
    }

    static std::string WriteErased(const TypeInfo& type, const void* value);
    static CodecResult ReadErased(std::string_view bytes, const TypeInfo& type, void* value);
    static std::uint64_t SignatureOf(const TypeInfo& type);
};

}  // namespace eng
