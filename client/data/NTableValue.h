#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The value words of the table files. Each reads a field's text into its value and says whether the text
// had that form; on false the value is left as it was. An empty text is not a number: it fails every
// numeric and boolean word.
class NTableValue {
public:
    // Optional white space around an optional sign and decimal digits, within 32 bits.
    static bool Integer(std::string_view text, std::int32_t& value);
    // As Integer, no minus sign, within the width.
    static bool Unsigned(std::string_view text, std::uint32_t& value);
    static bool Byte(std::string_view text, std::uint8_t& value);
    static bool Unsigned16(std::string_view text, std::uint16_t& value);
    static bool Unsigned64(std::string_view text, std::uint64_t& value);
    static bool Integer64(std::string_view text, std::int64_t& value);
    // Digits with '.' as the decimal point and an optional exponent, or "INF", "-INF", "NaN"; never the
    // device's locale.
    static bool Float(std::string_view text, float& value);
    // "true", "false", "1" or "0", white space around allowed.
    static bool Boolean(std::string_view text, bool& value);

    // The exact name of one value (case-sensitive), or its number.
    template <eng::TabledEnum E>
    static bool EnumName(std::string_view text, E& value) {
        std::optional<std::int64_t> found = eng::EnumTableOf<E>().ValueOf(Trim(text));
        if (!found) {
            std::int64_t number = 0;
            if (!Integer64(text, number)) {
                return false;
            }
            found = number;
        }
        using U = std::underlying_type_t<E>;
        if (static_cast<std::int64_t>(static_cast<U>(*found)) != *found) {
            return false;
        }
        value = static_cast<E>(static_cast<U>(*found));
        return true;
    }

    // A row type's converter (StrTo...), which never fails. The platform's enumeration parse: a value's name
    // (blanks around it ignored, letter case too when asked), several names joined by ',' (their values
    // or-ed), or, when numbers is set, a decimal number taken as the value. Any other text, the empty one
    // included, logs "<converter> Error, Can not find <text>" and gives the value 0.
    template <eng::TabledEnum E>
    static E RowConverter(std::string_view text, std::string_view converter, bool numbers = true,
                          bool ignoreCase = false) {
        std::string_view trimmed = Trim(text);
        bool number = !trimmed.empty() && ((trimmed.front() >= '0' && trimmed.front() <= '9') ||
                                           trimmed.front() == '-' || trimmed.front() == '+');
        if (numbers || !number) {
            if (std::optional<std::int64_t> parsed = eng::EnumTableOf<E>().Parse(trimmed, ignoreCase)) {
                using U = std::underlying_type_t<E>;
                if (static_cast<std::int64_t>(static_cast<U>(*parsed)) == *parsed) {
                    return static_cast<E>(static_cast<U>(*parsed));
                }
            }
        }
        UnknownName(converter, text);
        return E{};
    }
    static void LogUnknownName(std::string_view converter, std::string_view text);

    // The unknown names met while one table row is read, so that its reader can name the row (its key is
    // known only once the row is read). While a collector is open, an unknown name also goes to it.
    struct UnknownNames {
        struct Entry {
            std::string cell;
            std::string text;
        };
        std::vector<Entry> entries;
        // The cell being read, set by the row's field table.
        std::string_view cell;
    };
    class CollectUnknownNames {
    public:
        CollectUnknownNames() : m_Previous(sm_UnknownNames) { sm_UnknownNames = &m_Names; }
        ~CollectUnknownNames() { sm_UnknownNames = m_Previous; }
        CollectUnknownNames(const CollectUnknownNames&) = delete;
        CollectUnknownNames& operator=(const CollectUnknownNames&) = delete;
        const std::vector<UnknownNames::Entry>& Entries() const { return m_Names.entries; }

    private:
        UnknownNames m_Names;
        UnknownNames* m_Previous;
    };
    // The open collector of the row being read; null outside a row.
    static inline UnknownNames* sm_UnknownNames = nullptr;
    // Sets the cell name the next unknown names belong to (nothing when no collector is open).
    static void SetUnknownNameCell(std::string_view cell) {
        if (sm_UnknownNames) {
            sm_UnknownNames->cell = cell;
        }
    }
    // An unknown name: to the open collector, and the converter's line.
    static void UnknownName(std::string_view converter, std::string_view text);
    // Gives an enumeration cell's unknown name to the open collector; whether one was open.
    static bool CollectUnknownName(std::string_view text);

    // The word that a field's type implies: integer, unsigned, byte, unsigned 16-bit, unsigned 64-bit, float,
    // boolean, text (taken unchanged) or enumeration name.
    template <class T>
    static bool Read(std::string_view text, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return Boolean(text, value);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return Integer(text, value);
        } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            return Unsigned(text, value);
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            return Byte(text, value);
        } else if constexpr (std::is_same_v<T, std::uint16_t>) {
            return Unsigned16(text, value);
        } else if constexpr (std::is_same_v<T, std::uint64_t>) {
            return Unsigned64(text, value);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return Integer64(text, value);
        } else if constexpr (std::is_same_v<T, float>) {
            return Float(text, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            value.assign(text);
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            return EnumName(text, value);
        } else {
            static_assert(sizeof(T) == 0, "no table value word for this type");
        }
    }

    // A comma list: the text split at every ',', empty items kept, each item read by the word of T. On a
    // failed item the list is left as it was.
    template <class T>
    static bool List(std::string_view text, std::vector<T>& values) {
        std::vector<T> items;
        std::size_t start = 0;
        for (;;) {
            std::size_t comma = text.find(',', start);
            std::string_view item =
                text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
            T value{};
            if (!Read(item, value)) {
                return false;
            }
            items.push_back(std::move(value));
            if (comma == std::string_view::npos) {
                break;
            }
            start = comma + 1;
        }
        values = std::move(items);
        return true;
    }

    static std::string_view Trim(std::string_view text);
};
