#include "testing/gameserver/CardGroups.h"

#include "engine/codec/XmlTable.h"
#include "engine/platform/Files.h"
#include "engine/text/NumberText.h"

namespace testing_gameserver {

namespace {

std::uint32_t Number(eng::XmlTable::Node row, std::string_view name) {
    const eng::XmlTable::Node cell = row.Child(name);
    return (cell ? eng::NumberText::ParseUInt32(std::string(cell.Text())) : std::nullopt).value_or(0);
}

}  // namespace

std::optional<CardGroups> CardGroups::ReadTable(const std::string& path, std::string& error) {
    std::optional<std::string> text = eng::Files::ReadAll(path);
    if (!text) {
        return CardGroups{};
    }
    std::optional<eng::XmlTable> table = eng::XmlTable::Parse(std::move(*text), &error);
    if (!table) {
        return std::nullopt;
    }
    CardGroups groups;
    for (eng::XmlTable::Node row : table->Root()) {
        const std::uint32_t index = Number(row, "id");
        if (index != 0) {
            groups.Add(index, Number(row, "cardGroup"));
        }
    }
    return groups;
}

std::uint64_t CardGroups::FamilyOf(std::uint32_t index) const {
    // Known families and unknown rows never meet: the unknown ones sit above every 32-bit group.
    auto found = m_Groups.find(index);
    return found == m_Groups.end() ? (std::uint64_t{1} << 32) + index : found->second;
}

}  // namespace testing_gameserver
