#include "testing/gameserver/ItemKinds.h"

#include "engine/codec/XmlTable.h"
#include "engine/platform/Files.h"
#include "engine/text/EnumTable.h"
#include "engine/text/NumberText.h"

namespace testing_gameserver {

namespace {

std::uint32_t Number(eng::XmlTable::Node row, std::string_view name) {
    const eng::XmlTable::Node cell = row.Child(name);
    return (cell ? eng::NumberText::ParseUInt32(std::string(cell.Text())) : std::nullopt).value_or(0);
}

}  // namespace

std::optional<ItemKinds> ItemKinds::ReadTable(const std::string& path, std::string& error) {
    std::optional<std::string> text = eng::Files::ReadAll(path);
    if (!text) {
        return ItemKinds{};
    }
    std::optional<eng::XmlTable> table = eng::XmlTable::Parse(std::move(*text), &error);
    if (!table) {
        return std::nullopt;
    }
    ItemKinds kinds;
    for (eng::XmlTable::Node row : table->Root()) {
        const std::uint32_t index = Number(row, "id");
        if (index == 0) {
            continue;
        }
        const eng::XmlTable::Node type = row.Child("itemType");
        Kind kind;
        kind.type = (type ? eng::EnumParse<NItemType>(type.Text()) : std::nullopt).value_or(NItemType::None);
        kind.grade = Number(row, "grade");
        kind.skillIndex = Number(row, "skillIndex");
        kinds.Add(index, kind);
    }
    return kinds;
}

const ItemKinds::Kind* ItemKinds::Find(std::uint32_t index) const {
    auto found = m_Kinds.find(index);
    return found == m_Kinds.end() ? nullptr : &found->second;
}

bool ItemKinds::IsType(std::uint32_t index, NItemType type) const {
    const Kind* kind = Find(index);
    return kind && kind->type == type;
}

std::optional<std::uint32_t> ItemKinds::FirstOfType(NItemType type) const {
    for (const auto& [index, kind] : m_Kinds) {
        if (kind.type == type) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace testing_gameserver
