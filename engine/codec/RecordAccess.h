#pragma once

#include "engine/codec/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A field of a record with its base classes folded in, as the codecs walk them.
struct FlatField {
    std::string_view name;
    const TypeInfo* type;
    std::uint32_t flags;
    void* (*access)(void*);
    void* (*toBase[4])(void*);
    int baseDepth;

    void* Address(void* record) const {
        for (int i = 0; i < baseDepth; ++i) {
            record = toBase[i](record);
        }
        return access(record);
    }
    const void* Address(const void* record) const { return Address(const_cast<void*>(record)); }
};

// Scalar reads and writes shared by the JSON and XML codecs.
struct RecordAccess {
    // Base fields first, then the record's own; built once per record.
    static const std::vector<FlatField>& Fields(const RecordInfo& record);
    // The field named `name`, trying `hint` first (fields mostly arrive in order); -1 when unknown.
    static int Find(const std::vector<FlatField>& fields, std::string_view name, int hint);

    // Integers and enumerations of any width; false when the value does not fit.
    static bool SetSigned(const TypeInfo& type, void* target, std::int64_t value);
    static bool SetUnsigned(const TypeInfo& type, void* target, std::uint64_t value);
    static std::int64_t GetSigned(const TypeInfo& type, const void* value);
    static std::uint64_t GetUnsigned(const TypeInfo& type, const void* value);
    // Whether a member holds its type's default and is left out of written records.
    static bool IsDefault(const TypeInfo& type, const void* value);
    // Reads a scalar from its text form; false with a message when the text does not fit the type.
    static bool SetFromText(const TypeInfo& type, std::uint32_t flags, void* target, std::string_view text,
                            std::string& error);
    // The text form of an enumeration value on the wire: its name when asked for, else its number.
    static std::string EnumText(const TypeInfo& type, const void* value, bool asName);
};

}  // namespace eng
