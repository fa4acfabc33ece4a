#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

struct EnumEntry {
    std::string_view name;
    std::int64_t value;
};

// The value-to-name and name-to-value tables of one enumeration, built once from its definition.
class EnumTable {
public:
    explicit EnumTable(std::span<const EnumEntry> entries);

    // Entries in declaration order.
    std::span<const EnumEntry> Entries() const { return m_Entries; }
    // The first declared name of the value, or empty.
    std::string_view NameOf(std::int64_t value) const;
    // The name, or the number as text when no entry has the value.
    std::string ToString(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name, bool ignoreCase = false) const;
    // A name, a decimal number (any value, as the platform's parse), or names joined by ',' (or-ed together).
    std::optional<std::int64_t> Parse(std::string_view text, bool ignoreCase = false) const;
    bool IsDefined(std::int64_t value) const { return !NameOf(value).empty(); }

private:
    std::span<const EnumEntry> m_Entries;
    std::vector<std::uint32_t> m_ByValue;
    std::vector<std::uint32_t> m_ByName;
};

// An enumeration defined with ENG_ENUM (its table is found through the hidden function EngEnumTable).
template <class E>
concept TabledEnum = std::is_enum_v<E> && requires(E e) {
    { EngEnumTable(e) } -> std::same_as<const EnumTable&>;
};

template <TabledEnum E>
const EnumTable& EnumTableOf() {
    return EngEnumTable(E{});
}
template <TabledEnum E>
std::string EnumToString(E value) {
    return EnumTableOf<E>().ToString(static_cast<std::int64_t>(value));
}
template <TabledEnum E>
std::string_view EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<std::int64_t>(value));
}
template <TabledEnum E>
std::optional<E> EnumParse(std::string_view text, bool ignoreCase = false) {
    std::optional<std::int64_t> value = EnumTableOf<E>().Parse(text, ignoreCase);
    if (!value) {
        return std::nullopt;
    }
    using U = std::underlying_type_t<E>;
    // A number outside the enumeration's width fails instead of wrapping.
    if (static_cast<std::int64_t>(static_cast<U>(*value)) != *value) {
        return std::nullopt;
    }
    return static_cast<E>(static_cast<U>(*value));
}
template <TabledEnum E>
bool EnumIsDefined(E value) {
    return EnumTableOf<E>().IsDefined(static_cast<std::int64_t>(value));
}
template <TabledEnum E>
std::size_t EnumCount() {
    return EnumTableOf<E>().Entries().size();
}
template <TabledEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumEntry& entry : EnumTableOf<E>().Entries()) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}

}  // namespace eng

// ENG_ENUM(Name, Type, (A)(B, 5)(C)) defines `enum class Name : Type { A, B = 5, C }` and its table. The
// entries are a sequence, so an enumeration of any length expands in one pass without recursion limits.
// Inside a class use ENG_ENUM_IN_CLASS (the table function becomes a hidden friend).
#define ENG_ENUM(Name, Type, Seq) ENG_ENUM_IMPL_(inline, Name, Type, Seq)
#define ENG_ENUM_IN_CLASS(Name, Type, Seq) ENG_ENUM_IMPL_(friend, Name, Type, Seq)

#define ENG_ENUM_IMPL_(Linkage, Name, Type, Seq)                                                     \
    enum class Name : Type { ENG_ENUM_SEQ_END_(ENG_ENUM_DECL_A_ Seq) };                              \
    Linkage const ::eng::EnumTable& EngEnumTable(Name) {                                             \
        using EngEnumSelf = Name;                                                                    \
        static const ::eng::EnumEntry engEnumEntries[] = {ENG_ENUM_SEQ_END_(ENG_ENUM_ENTRY_A_ Seq)}; \
        static const ::eng::EnumTable engEnumTable(engEnumEntries);                                  \
        return engEnumTable;                                                                         \
    }

#define ENG_ENUM_SEQ_END_(...) ENG_ENUM_SEQ_END_I_(__VA_ARGS__)
#define ENG_ENUM_SEQ_END_I_(...) __VA_ARGS__##_END
#define ENG_ENUM_DECL_A_(n, ...) n __VA_OPT__(= __VA_ARGS__), ENG_ENUM_DECL_B_
#define ENG_ENUM_DECL_B_(n, ...) n __VA_OPT__(= __VA_ARGS__), ENG_ENUM_DECL_A_
#define ENG_ENUM_DECL_A__END
#define ENG_ENUM_DECL_B__END
#define ENG_ENUM_ENTRY_A_(n, ...) {#n, static_cast<std::int64_t>(EngEnumSelf::n)}, ENG_ENUM_ENTRY_B_
#define ENG_ENUM_ENTRY_B_(n, ...) {#n, static_cast<std::int64_t>(EngEnumSelf::n)}, ENG_ENUM_ENTRY_A_
#define ENG_ENUM_ENTRY_A__END
#define ENG_ENUM_ENTRY_B__END

// Opt-in bit operators for an enumeration of flags: | & ^ ~ |= &= and HasFlag(value, flag).
#define ENG_ENUM_FLAGS(Name)                                                     \
    constexpr Name operator|(Name a, Name b) {                                   \
        return static_cast<Name>(static_cast<std::underlying_type_t<Name>>(a) |  \
                                 static_cast<std::underlying_type_t<Name>>(b));  \
    }                                                                            \
    constexpr Name operator&(Name a, Name b) {                                   \
        return static_cast<Name>(static_cast<std::underlying_type_t<Name>>(a) &  \
                                 static_cast<std::underlying_type_t<Name>>(b));  \
    }                                                                            \
    constexpr Name operator^(Name a, Name b) {                                   \
        return static_cast<Name>(static_cast<std::underlying_type_t<Name>>(a) ^  \
                                 static_cast<std::underlying_type_t<Name>>(b));  \
    }                                                                            \
    constexpr Name operator~(Name a) {                                           \
        return static_cast<Name>(~static_cast<std::underlying_type_t<Name>>(a)); \
    }                                                                            \
    constexpr Name& operator|=(Name& a, Name b) {                                \
        return a = a | b;                                                        \
    }                                                                            \
    constexpr Name& operator&=(Name& a, Name b) {                                \
        return a = a & b;                                                        \
    }                                                                            \
    constexpr bool HasFlag(Name value, Name flag) {                              \
        return (value & flag) == flag;                                           \
    }
