#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A record declares its fields once; the codecs read that declaration through the type-erased
// descriptions below, so records' headers stay free of any JSON or XML library.
//
//   struct NetCard {
//       std::int64_t card_seq = 0;
//       CardKind kind = CardKind::CardKind_None;
//       std::vector<std::int32_t> skills;
//       ENG_RECORD(NetCard, ENG_FIELD(card_seq), ENG_FIELD(kind, eng::FieldEnumAsName), ENG_FIELD(skills))
//   };
//   struct Reply : Header { ... ENG_RECORD_DERIVED(Reply, Header, ENG_FIELD(...)) };

namespace eng {

enum class ValueKind : std::uint8_t {
    Bool,
    Int,
    UInt,
    Float,
    Double,
    String,
    DateTime,
    TimeSpan,
    Enum,
    Record,
    Vector,
    Map,
    Optional
};

// Per-field options.
enum FieldFlag : std::uint32_t {
    FieldNone = 0,
    // An enumeration written as its name instead of its number (either is read).
    FieldEnumAsName = 1,
    // Numbers sent as texts, and texts holding numbers, are accepted on reading.
    FieldLenient = 2,
};

struct RecordInfo;

// What the codecs need to know of one C++ type.
struct TypeInfo {
    ValueKind kind;
    std::uint8_t size = 0;  // Int, UInt, Enum: bytes of the value
    bool isSigned = false;  // Enum: whether the underlying type is signed
    const EnumTable& (*enumTable)() = nullptr;
    const RecordInfo& (*record)() = nullptr;
    const TypeInfo* element = nullptr;  // Vector, Map (the mapped value), Optional
    const TypeInfo* key = nullptr;      // Map: String or Int/UInt
    // Vector and Map.
    std::size_t (*count)(const void*) = nullptr;
    const void* (*at)(const void*, std::size_t) = nullptr;  // Vector
    void* (*append)(void*) = nullptr;                       // Vector
    void (*removeLast)(void*) = nullptr;                    // Vector
    void (*reserve)(void*, std::size_t) = nullptr;          // Vector: room for this many in all
    // Map: visits (key, value); the key is a std::string* or an std::int64_t* / std::uint64_t*.
    void (*forEach)(const void*, void* context, void (*visit)(void*, const void*, const void*)) = nullptr;
    void* (*insert)(void*, const void* key) = nullptr;
    // Optional.
    bool (*has)(const void*) = nullptr;
    void* (*emplace)(void*) = nullptr;
    const void* (*get)(const void*) = nullptr;
};

struct FieldInfo {
    std::string_view name;
    const TypeInfo* type;
    void* (*access)(void*);
    std::uint32_t flags;
};

struct RecordInfo {
    std::span<const FieldInfo> fields;
    const RecordInfo& (*base)() = nullptr;
    void* (*toBase)(void*) = nullptr;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
concept Record = requires {
    T::EngRecordInfo();
};

template <class K, bool = std::is_enum_v<K>>
struct MapKeyNumber {
    using type = K;
};
template <class K>
struct MapKeyNumber<K, true> {
    using type = std::underlying_type_t<K>;
};

template <class M>
struct MemberTraits;
template <class C, class T>
struct MemberTraits<T C::*> {
    using Class = C;
    using Type = T;
};

template <auto Member>
void* AccessMember(void* record) {
    using Traits = MemberTraits<decltype(Member)>;
    return &(static_cast<typename Traits::Class*>(record)->*Member);
}

template <class T>
constexpr TypeInfo MakeTypeInfo();

}  // namespace detail

template <class T>
inline constexpr TypeInfo kTypeInfo = detail::MakeTypeInfo<T>();

template <auto Member>
constexpr FieldInfo MakeField(std::string_view name, std::uint32_t flags = FieldNone) {
    using Type = typename detail::MemberTraits<decltype(Member)>::Type;
    return FieldInfo{name, &kTypeInfo<Type>, &detail::AccessMember<Member>, flags};
}

namespace detail {

template <class T>
constexpr TypeInfo MakeTypeInfo() {
    TypeInfo info{ValueKind::Bool};
    if constexpr (std::is_same_v<T, bool>) {
        info.kind = ValueKind::Bool;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(TabledEnum<T>, "an enumeration in a record must be defined with ENG_ENUM");
        info.kind = ValueKind::Enum;
        info.size = sizeof(T);
        info.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
        info.enumTable = &EnumTableOf<T>;
    } else if constexpr (std::is_integral_v<T>) {
        info.kind = std::is_signed_v<T> ? ValueKind::Int : ValueKind::UInt;
        info.size = sizeof(T);
    } else if constexpr (std::is_same_v<T, float>) {
        info.kind = ValueKind::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        info.kind = ValueKind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        info.kind = ValueKind::String;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        info.kind = ValueKind::DateTime;
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        info.kind = ValueKind::TimeSpan;
    } else if constexpr (Record<T>) {
        info.kind = ValueKind::Record;
        info.record = &T::EngRecordInfo;
    } else if constexpr (IsOptional<T>::value) {
        using V = typename T::value_type;
        info.kind = ValueKind::Optional;
        info.element = &kTypeInfo<V>;
        info.has = [](const void* p) { return static_cast<const T*>(p)->has_value(); };
        info.emplace = [](void* p) -> void* { return &static_cast<T*>(p)->emplace(); };
        info.get = [](const void* p) -> const void* { return &**static_cast<const T*>(p); };
    } else if constexpr (IsVector<T>::value) {
        using V = typename T::value_type;
        static_assert(!std::is_same_v<V, bool>, "use std::vector<std::uint8_t> for flags");
        info.kind = ValueKind::Vector;
        info.element = &kTypeInfo<V>;
        info.count = [](const void* p) { return static_cast<const T*>(p)->size(); };
        info.at = [](const void* p, std::size_t i) -> const void* { return &(*static_cast<const T*>(p))[i]; };
        info.append = [](void* p) -> void* { return &static_cast<T*>(p)->emplace_back(); };
        info.removeLast = [](void* p) { static_cast<T*>(p)->pop_back(); };
        info.reserve = [](void* p, std::size_t n) { static_cast<T*>(p)->reserve(n); };
    } else if constexpr (IsMap<T>::value) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        // An enumeration key is stored as its number.
        using KeyNumber = typename MapKeyNumber<K>::type;
        static_assert(std::is_same_v<K, std::string> ||
                          (std::is_integral_v<KeyNumber> && !std::is_same_v<KeyNumber, bool>),
                      "map keys are texts, integers or enumerations");
        using Wide = std::conditional_t<std::is_signed_v<KeyNumber>, std::int64_t, std::uint64_t>;
        info.kind = ValueKind::Map;
        info.element = &kTypeInfo<V>;
        info.key = &kTypeInfo<KeyNumber>;
        info.count = [](const void* p) { return static_cast<const T*>(p)->size(); };
        info.forEach = [](const void* p, void* context, void (*visit)(void*, const void*, const void*)) {
            for (const auto& [key, value] : *static_cast<const T*>(p)) {
                if constexpr (std::is_same_v<K, std::string>) {
                    visit(context, &key, &value);
                } else {
                    Wide wide = static_cast<KeyNumber>(key);
                    visit(context, &wide, &value);
                }
            }
        };
        info.insert = [](void* p, const void* key) -> void* {
            if constexpr (std::is_same_v<K, std::string>) {
                return &(*static_cast<T*>(p))[*static_cast<const std::string*>(key)];
            } else {
                return &(*static_cast<T*>(
                    p))[static_cast<K>(static_cast<KeyNumber>(*static_cast<const Wide*>(key)))];
            }
        };
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be a record field");
    }
    return info;
}

}  // namespace detail
}  // namespace eng

#define ENG_RECORD(Type, ...)                                                \
    static const ::eng::RecordInfo& EngRecordInfo() {                        \
        using EngSelf = Type;                                                \
        static const ::eng::FieldInfo engFields[] = {__VA_ARGS__};           \
        static const ::eng::RecordInfo engInfo{engFields, nullptr, nullptr}; \
        return engInfo;                                                      \
    }

#define ENG_RECORD_DERIVED(Type, Base, ...)                                                            \
    static const ::eng::RecordInfo& EngRecordInfo() {                                                  \
        using EngSelf = Type;                                                                          \
        static const ::eng::FieldInfo engFields[] = {__VA_ARGS__};                                     \
        static const ::eng::RecordInfo engInfo{engFields, &Base::EngRecordInfo, [](void* p) -> void* { \
                                                   return static_cast<Base*>(static_cast<Type*>(p));   \
                                               }};                                                     \
        return engInfo;                                                                                \
    }

// ENG_FIELD(member [, flags]) names the field after the member; ENG_FIELD_NAMED("wire", member [, flags]).
#define ENG_FIELD(member, ...) ::eng::MakeField<&EngSelf::member>(#member __VA_OPT__(, ) __VA_ARGS__)
#define ENG_FIELD_NAMED(name, member, ...) ::eng::MakeField<&EngSelf::member>(name __VA_OPT__(, ) __VA_ARGS__)
