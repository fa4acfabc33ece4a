#include "testing/gameserver/CardGroups.h"

#include "testing/gameserver/TableFile.h"

namespace testing_gameserver {

std::optional<CardGroups> CardGroups::ReadTable(const std::string& path, std::string& error) {
    CardGroups groups;
    const bool read = table::ForEachRow(path, error, [&groups](eng::XmlTable::Node row) {
        if (const std::uint32_t index = table::Number(row, "id")) {
            groups.Add(index, table::Number(row, "cardGroup"), table::Number(row, "grade"),
                       table::Real(row, "enhanceAmp", 1.0f), table::Real(row, "expAmp", 1.0f));
        }
    });
    if (!read) {
        return std::nullopt;
    }
    return groups;
}

std::uint64_t CardGroups::FamilyOf(std::uint32_t index) const {
    // Known families and unknown rows never meet: the unknown ones sit above every 32-bit group.
    auto found = m_Groups.find(index);
    return found == m_Groups.end() ? (std::uint64_t{1} << 32) + index : found->second;
}

std::uint32_t CardGroups::GradeOf(std::uint32_t index) const {
    auto found = m_Grades.find(index);
    return found == m_Grades.end() ? 0 : found->second;
}

float CardGroups::EnhanceAmpOf(std::uint32_t index) const {
    auto found = m_Amps.find(index);
    return found == m_Amps.end() ? 1.0f : found->second.enhance;
}

float CardGroups::ExpAmpOf(std::uint32_t index) const {
    auto found = m_Amps.find(index);
    return found == m_Amps.end() ? 1.0f : found->second.exp;
}

}  // namespace testing_gameserver
