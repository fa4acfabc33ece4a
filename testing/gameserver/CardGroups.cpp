#include "testing/gameserver/CardGroups.h"

#include "engine/text/EnumTable.h"
#include "testing/gameserver/TableFile.h"

namespace testing_gameserver {

std::optional<CardGroups> CardGroups::ReadTable(const std::string& path, std::string& error) {
    CardGroups groups;
    const bool read = table::ForEachRow(path, error, [&groups](eng::XmlTable::Node row) {
        if (const std::uint32_t index = table::Number(row, "id")) {
            groups.Add(index, table::Number(row, "cardGroup"), table::Number(row, "grade"),
                       table::Real(row, "enhanceAmp", 1.0f), table::Real(row, "expAmp", 1.0f));
            Traits traits;
            traits.potential = table::Number(row, "potentialSkillIndex") > 0;
            traits.successor = table::Number(row, "successor") > 0;
            const eng::XmlTable::Node job = row.Child("jobType");
            traits.job = (job ? eng::EnumParse<NJobType>(job.Text()) : std::nullopt).value_or(NJobType::None);
            const eng::XmlTable::Node attribute = row.Child("attribute");
            traits.attribute = (attribute ? eng::EnumParse<NAttribute>(attribute.Text()) : std::nullopt)
                                   .value_or(NAttribute::None);
            groups.SetTraits(index, traits);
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

CardGroups::Traits CardGroups::TraitsOf(std::uint32_t index) const {
    auto found = m_Traits.find(index);
    return found == m_Traits.end() ? Traits{} : found->second;
}

std::optional<std::uint32_t> CardGroups::GroupOf(std::uint32_t index) const {
    auto found = m_Groups.find(index);
    return found == m_Groups.end() ? std::nullopt : std::optional<std::uint32_t>(found->second);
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
