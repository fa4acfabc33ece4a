#include "engine/codec/RecordAccess.h"

#include "engine/text/NumberText.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace eng {
namespace {

void Collect(const RecordInfo& record, std::vector<FlatField>& out, void* (*chain[4])(void*), int depth) {
    if (record.base && depth < 4) {
        chain[depth] = record.toBase;
        Collect(record.base(), out, chain, depth + 1);
    }
    for (const FieldInfo& field : record.fields) {
        FlatField flat{field.name, field.type, field.flags, field.access, {}, depth};
        for (int i = 0; i < depth; ++i) {
            flat.toBase[i] = chain[i];
        }
        out.push_back(flat);
    }
}

template <class T>
void Store(void* target, T value) {
    std::memcpy(target, &value, sizeof value);
}

template <class T>
T Load(const void* value) {
    T result;
    std::memcpy(&result, value, sizeof result);
    return result;
}

bool IsSignedType(const TypeInfo& type) {
    return type.kind == ValueKind::Int || (type.kind == ValueKind::Enum && type.isSigned);
}

}  // namespace

const std::vector<FlatField>& RecordAccess::Fields(const RecordInfo& record) {
    thread_local std::unordered_map<const RecordInfo*, std::vector<FlatField>> cache;
    auto found = cache.find(&record);
    if (found != cache.end()) {
        return found->second;
    }
    std::vector<FlatField> fields;
    void* (*chain[4])(void*) = {};
    Collect(record, fields, chain, 0);
    return cache.emplace(&record, std::move(fields)).first->second;
}

int RecordAccess::Find(const std::vector<FlatField>& fields, std::string_view name, int hint) {
    int count = static_cast<int>(fields.size());
    if (hint >= 0 && hint < count && fields[static_cast<std::size_t>(hint)].name == name) {
        return hint;
    }
    for (int i = 0; i < count; ++i) {
        if (fields[static_cast<std::size_t>(i)].name == name) {
            return i;
        }
    }
    return -1;
}

bool RecordAccess::SetSigned(const TypeInfo& type, void* target, std::int64_t value) {
    if (!IsSignedType(type)) {
        return value >= 0 && SetUnsigned(type, target, static_cast<std::uint64_t>(value));
    }
    switch (type.size) {
        case 1:
            if (value < INT8_MIN || value > INT8_MAX)
                return false;
            Store(target, static_cast<std::int8_t>(value));
            return true;
        case 2:
            if (value < INT16_MIN || value > INT16_MAX)
                return false;
            Store(target, static_cast<std::int16_t>(value));
            return true;
        case 4:
            if (value < INT32_MIN || value > INT32_MAX)
                return false;
            Store(target, static_cast<std::int32_t>(value));
            return true;
        default:
            Store(target, value);
            return true;
    }
}

bool RecordAccess::SetUnsigned(const TypeInfo& type, void* target, std::uint64_t value) {
    if (IsSignedType(type)) {
        return value <= static_cast<std::uint64_t>(INT64_MAX) &&
               SetSigned(type, target, static_cast<std::int64_t>(value));
    }
    switch (type.size) {
        case 1:
            if (value > UINT8_MAX)
                return false;
            Store(target, static_cast<std::uint8_t>(value));
            return true;
        case 2:
            if (value > UINT16_MAX)
                return false;
            Store(target, static_cast<std::uint16_t>(value));
            return true;
        case 4:
            if (value > UINT32_MAX)
                return false;
            Store(target, static_cast<std::uint32_t>(value));
            return true;
        default:
            Store(target, value);
            return true;
    }
}

std::int64_t RecordAccess::GetSigned(const TypeInfo& type, const void* value) {
    if (!IsSignedType(type)) {
        return static_cast<std::int64_t>(GetUnsigned(type, value));
    }
    switch (type.size) {
        case 1:
            return Load<std::int8_t>(value);
        case 2:
            return Load<std::int16_t>(value);
        case 4:
            return Load<std::int32_t>(value);
        default:
            return Load<std::int64_t>(value);
    }
}

std::uint64_t RecordAccess::GetUnsigned(const TypeInfo& type, const void* value) {
    switch (type.size) {
        case 1:
            return Load<std::uint8_t>(value);
        case 2:
            return Load<std::uint16_t>(value);
        case 4:
            return Load<std::uint32_t>(value);
        default:
            return Load<std::uint64_t>(value);
    }
}

bool RecordAccess::IsDefault(const TypeInfo& type, const void* value) {
    switch (type.kind) {
        case ValueKind::Bool:
            return !*static_cast<const bool*>(value);
        case ValueKind::Int:
        case ValueKind::UInt:
        case ValueKind::Enum:
            return GetUnsigned(type, value) == 0;
        case ValueKind::Float:
            return *static_cast<const float*>(value) == 0.0f;
        case ValueKind::Double:
            return *static_cast<const double*>(value) == 0.0;
        case ValueKind::DateTime:
            return static_cast<const DateTime*>(value)->Ticks() == 0;
        case ValueKind::TimeSpan:
            return static_cast<const TimeSpan*>(value)->Ticks() == 0;
        case ValueKind::Optional:
            return !type.has(value);
        default:
            // Texts, lists, maps and nested records are written even when empty.
            return false;
    }
}

std::string RecordAccess::EnumText(const TypeInfo& type, const void* value, bool asName) {
    if (type.isSigned) {
        std::int64_t number = GetSigned(type, value);
        return asName ? type.enumTable().ToString(number) : std::to_string(number);
    }
    std::uint64_t number = GetUnsigned(type, value);
    return asName ? type.enumTable().ToString(static_cast<std::int64_t>(number)) : std::to_string(number);
}

bool RecordAccess::SetFromText(const TypeInfo& type, std::uint32_t flags, void* target, std::string_view text,
                               std::string& error) {
    (void)flags;
    switch (type.kind) {
        case ValueKind::String:
            *static_cast<std::string*>(target) = std::string(text);
            return true;
        case ValueKind::Bool: {
            auto value = NumberText::ParseBool(text);
            if (!value) {
                if (text == "1" || text == "0") {
                    value = text == "1";
                } else {
                    error = "not a flag: \"" + std::string(text) + "\"";
                    return false;
                }
            }
            *static_cast<bool*>(target) = *value;
            return true;
        }
        case ValueKind::Int:
        case ValueKind::UInt: {
            if (type.kind == ValueKind::Int) {
                auto value = NumberText::ParseInt64(text);
                if (value && SetSigned(type, target, *value)) {
                    return true;
                }
            } else {
                auto value = NumberText::ParseUInt64(text);
                if (value && SetUnsigned(type, target, *value)) {
                    return true;
                }
            }
            error = "not an integer in range: \"" + std::string(text) + "\"";
            return false;
        }
        case ValueKind::Float:
        case ValueKind::Double: {
            auto value = NumberText::ParseDouble(text);
            if (!value ||
                (type.kind == ValueKind::Float && std::abs(*value) > std::numeric_limits<float>::max())) {
                error = "not a number: \"" + std::string(text) + "\"";
                return false;
            }
            if (type.kind == ValueKind::Float) {
                *static_cast<float*>(target) = static_cast<float>(*value);
            } else {
                *static_cast<double*>(target) = *value;
            }
            return true;
        }
        case ValueKind::Enum: {
            auto value = type.enumTable().Parse(text, true);
            if (!value || !SetSigned(type, target, *value)) {
                error = "unknown enumeration value \"" + std::string(text) + "\"";
                return false;
            }
            return true;
        }
        case ValueKind::DateTime: {
            auto value = DateTime::Parse(text);
            if (!value) {
                error = "not a date: \"" + std::string(text) + "\"";
                return false;
            }
            *static_cast<DateTime*>(target) = *value;
            return true;
        }
        case ValueKind::TimeSpan: {
            auto value = TimeSpan::Parse(text);
            if (!value) {
                error = "not a time span: \"" + std::string(text) + "\"";
                return false;
            }
            *static_cast<TimeSpan*>(target) = *value;
            return true;
        }
        default:
            error = "a text cannot fill this member";
            return false;
    }
}

}  // namespace eng
