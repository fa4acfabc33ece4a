#pragma once

#include "engine/codec/XmlTable.h"
#include "engine/platform/Files.h"
#include "engine/text/NumberText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// Reading the sample pack's table files, for what the stand-in knows of a table.
namespace testing_gameserver::table {

// The row's cell as a whole number; 0 when it is missing or not one.
inline std::uint32_t Number(eng::XmlTable::Node row, std::string_view name) {
    const eng::XmlTable::Node cell = row.Child(name);
    return (cell ? eng::NumberText::ParseUInt32(std::string(cell.Text())) : std::nullopt).value_or(0);
}

// The row's cell as a real number; the fallback when it is missing or not one.
inline float Real(eng::XmlTable::Node row, std::string_view name, float fallback) {
    const eng::XmlTable::Node cell = row.Child(name);
    return (cell ? eng::NumberText::ParseFloat(std::string(cell.Text())) : std::nullopt).value_or(fallback);
}

// Calls onRow with each row of the file. A missing file has no rows; false when the file does not read,
// with the reason in error.
template <class OnRow>
bool ForEachRow(const std::string& path, std::string& error, OnRow&& onRow) {
    std::optional<std::string> text = eng::Files::ReadAll(path);
    if (!text) {
        return true;
    }
    std::optional<eng::XmlTable> table = eng::XmlTable::Parse(std::move(*text), &error);
    if (!table) {
        return false;
    }
    for (eng::XmlTable::Node row : table->Root()) {
        onRow(row);
    }
    // A fault inside the rows ends the walk early: the file does not read rather than reading short.
    if (!table->Finish()) {
        error = table->Error();
        return false;
    }
    return true;
}

}  // namespace testing_gameserver::table
