#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// What the stand-in knows of the hero table: each row's family (cardGroup) by hero index. A troop holds one
// hero of a family, and an account's hero record carries only its index.
class CardGroups {
public:
    // The rows of a hero table file; none when the file does not read. A missing file gives no rows.
    static std::optional<CardGroups> ReadTable(const std::string& path, std::string& error);

    void Add(std::uint32_t index, std::uint32_t group) { m_Groups[index] = group; }
    // The family of the row; a row the stand-in does not know is a family of its own, named by its index.
    std::uint64_t FamilyOf(std::uint32_t index) const;

private:
    std::map<std::uint32_t, std::uint32_t> m_Groups;
};

}  // namespace testing_gameserver
