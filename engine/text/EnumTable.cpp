/*
 * Answers name and value lookups for one enumeration from two index arrays, one sorted by value
 * and one by name. The constructor fills both, and the lookups then binary-search them and read
 * the entry through the index. The entries are only viewed, so the array behind the span must
 * outlive the table. Parse sits on top of ValueOf, while ToString sits on NameOf.
 */
#include "engine/text/EnumTable.h"

#include "engine/text/AsciiCase.h"
#include "engine/text/NumberText.h"

#include <algorithm>
#include <numeric>

namespace eng {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

EnumTable::EnumTable(std::span<const EnumEntry> entries) : m_Entries(entries) {
    m_ByValue.resize(entries.size());
    std::iota(m_ByValue.begin(), m_ByValue.end(), 0u);
    // Copied before the first sort, so both stable sorts start from declaration order.
    m_ByName = m_ByValue;
    // Stable, so that among equal values the first declared name wins.
    std::stable_sort(m_ByValue.begin(), m_ByValue.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return entries[a].value < entries[b].value; });
    std::stable_sort(m_ByName.begin(), m_ByName.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return entries[a].name < entries[b].name; });
}

std::string_view EnumTable::NameOf(std::int64_t value) const {
    auto it =
        std::lower_bound(m_ByValue.begin(), m_ByValue.end(), value,
                         [&](std::uint32_t index, std::int64_t v) { return m_Entries[index].value < v; });
    // lower_bound stops at the first entry not below the value, so a gap between values has to be
    // told from a hit. With A=1 and B=1 it stops at A.
    if (it == m_ByValue.end() || m_Entries[*it].value != value) {
        return {};
    }
    return m_Entries[*it].name;
}

std::string EnumTable::ToString(std::int64_t value) const {
    std::string_view name = NameOf(value);
    return name.empty() ? std::to_string(value) : std::string(name);
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    auto it =
        std::lower_bound(m_ByName.begin(), m_ByName.end(), name,
                         [&](std::uint32_t index, std::string_view n) { return m_Entries[index].name < n; });
    if (it != m_ByName.end() && m_Entries[*it].name == name) {
        return m_Entries[*it].value;
    }
    // The scan runs in declaration order, so of names differing only in case the earliest is
    // taken, and an exact match has already won.
    if (ignoreCase) {
        for (const EnumEntry& entry : m_Entries) {
            if (EqualsIgnoreAsciiCase(entry.name, name)) {
                return entry.value;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> EnumTable::Parse(std::string_view text, bool ignoreCase) const {
    text = Trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    // A leading digit or sign decides for a number, which is returned even if no entry has it.
    if ((text.front() >= '0' && text.front() <= '9') || text.front() == '-' || text.front() == '+') {
        return NumberText::ParseInt64(text);
    }
    std::int64_t combined = 0;
    while (true) {
        std::size_t comma = text.find(',');
        std::optional<std::int64_t> part = ValueOf(Trim(text.substr(0, comma)), ignoreCase);
        if (!part) {
            return std::nullopt;
        }
        // With A=1 and C=4, "A, C" gives 5; one unknown piece fails the whole text.
        combined |= *part;
        if (comma == std::string_view::npos) {
            return combined;
        }
        text = text.substr(comma + 1);
    }
}

}  // namespace eng
