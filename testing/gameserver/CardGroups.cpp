#include "testing/gameserver/CardGroups.h"

#include "engine/text/EnumTable.h"
#include "testing/gameserver/TableFile.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace testing_gameserver {
namespace {

// The first two numbers of a comma list such as "2003,2004"; 0 where there is none.
std::array<std::uint32_t, 2> FirstTwoSkills(eng::XmlTable::Node row, std::string_view name) {
    std::array<std::uint32_t, 2> skills{};
    const eng::XmlTable::Node cell = row.Child(name);
    std::string_view list = cell ? cell.Text() : std::string_view();
    // The place in the list is kept: a first entry that is no number gives 0 and the second still
    // lands second. Entries after the second are ignored.
    for (std::uint32_t& skill : skills) {
        const std::size_t comma = list.find(',');
        skill = eng::NumberText::ParseUInt32(std::string(list.substr(0, comma))).value_or(0);
        // The test for a missing comma is needed: npos + 1 wraps to 0, which would take the whole
        // list again and give "2003" as both skills.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return skills;
}

// Looks at the whole list where FirstTwoSkills stops at two: "0,0,2005" gives two zero skills
// there but true here.
bool AnyNumberIn(eng::XmlTable::Node row, std::string_view name) {
    const eng::XmlTable::Node cell = row.Child(name);
    std::string_view list = cell ? cell.Text() : std::string_view();
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        if (eng::NumberText::ParseUInt32(std::string(list.substr(0, comma))).value_or(0) > 0) {
            return true;
        }
        // Emptying the list after the last entry is what ends the loop.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return false;
}

}  // namespace

std::optional<CardGroups> CardGroups::ReadTable(const std::string& path, std::string& error) {
    CardGroups groups;
    const bool read = table::ForEachRow(path, error, [&groups](eng::XmlTable::Node row) {
        // A row whose id reads as 0 is skipped whole, traits included.
        if (const std::uint32_t index = table::Number(row, "id")) {
            groups.Add(index, table::Number(row, "cardGroup"), table::Number(row, "grade"),
                       table::Real(row, "enhanceAmp", 1.0f), table::Real(row, "expAmp", 1.0f));
            Traits traits;
            traits.potential = table::Number(row, "potentialSkillIndex") > 0;
            traits.successor = table::Number(row, "successor") > 0;
            const eng::XmlTable::Node job = row.Child("jobType");
            // A missing cell and a name the enum does not know both end as None, so an odd job,
            // attribute or country does not fail the read.
            traits.job = (job ? eng::EnumParse<NJobType>(job.Text()) : std::nullopt).value_or(NJobType::None);
            const eng::XmlTable::Node attribute = row.Child("attribute");
            traits.attribute = (attribute ? eng::EnumParse<NAttribute>(attribute.Text()) : std::nullopt)
                                   .value_or(NAttribute::None);
            const eng::XmlTable::Node country = row.Child("country");
            traits.country = (country ? eng::EnumParse<NCountry>(country.Text()) : std::nullopt)
                                 .value_or(NCountry::None);
            traits.leaderSkill = table::Number(row, "leaderSkillIndex");
            traits.activeSkills = FirstTwoSkills(row, "activeSkillList");
            // As the client builds a hero's skills: a row without actives has no ultimate either.
            if (AnyNumberIn(row, "activeSkillList")) {
                traits.ultimateSkill = table::Number(row, "ultimateSkillIndex");
            }
            traits.successorRow = table::Number(row, "successor");
            traits.promoteRow = table::Number(row, "promote");
            const eng::XmlTable::Node show = row.Child("show");
            // A hero row without the cell counts as shown, while any text other than exactly
            // "true" hides it. ReadSuccessorTable differs: there a row without the cell is left
            // out.
            traits.shown = !show || show.Text() == "true";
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
    // The sum is made in 64 bits. Unknown row 7 gives 4294967296 + 7 = 4294967303, which no group
    // can equal, and two different unknown rows get different families.
    return found == m_Groups.end() ? (std::uint64_t{1} << 32) + index : found->second;
}

CardGroups::Traits CardGroups::TraitsOf(std::uint32_t index) const {
    auto found = m_Traits.find(index);
    return found == m_Traits.end() ? Traits{} : found->second;
}

// Gives none for an unknown row, where FamilyOf makes up a family; use this one when the caller
// must tell the two apart.
std::optional<std::uint32_t> CardGroups::GroupOf(std::uint32_t index) const {
    auto found = m_Groups.find(index);
    return found == m_Groups.end() ? std::nullopt : std::optional<std::uint32_t>(found->second);
}

bool CardGroups::ReadSuccessorTable(const std::string& path, std::string& error) {
    return table::ForEachRow(path, error, [this](eng::XmlTable::Node row) {
        const eng::XmlTable::Node show = row.Child("show");
        // Hidden rows are not stored, so SuccessorSkillOf answers 0 for them just as for a row
        // that does not exist.
        if (const std::uint32_t index = table::Number(row, "id"); index && show && show.Text() == "true") {
            SetSuccessorSkill(index, table::Number(row, "successorSkill"));
        }
    });
}

bool CardGroups::ReadRebirthTable(const std::string& path, std::string& error) {
    return table::ForEachRow(path, error, [this](eng::XmlTable::Node row) {
        NCardSpecialRebirth recipe;
        // The recipe keeps int fields, so each number is capped before the cast: 3000000000
        // becomes 2147483647 and not a negative number.
        recipe.m_Index = static_cast<int>(std::min<std::uint32_t>(table::Number(row, "id"), INT32_MAX));
        if (recipe.m_Index == 0) {
            return;
        }
        recipe.m_SortIndex =
            static_cast<int>(std::min<std::uint32_t>(table::Number(row, "sortIndex"), INT32_MAX));
        recipe.m_Grade = static_cast<int>(std::min<std::uint32_t>(table::Number(row, "grade"), INT32_MAX));
        recipe.m_Page = static_cast<int>(std::min<std::uint32_t>(table::Number(row, "page"), INT32_MAX));
        const auto entry = [](eng::XmlTable::Node element, std::string_view indexName) {
            return NCardSpecialRebirth::ComposeMatInfo{
                static_cast<int>(std::min<std::uint32_t>(table::Number(element, indexName), INT32_MAX)),
                static_cast<int>(std::min<std::uint32_t>(table::Number(element, "count"), INT32_MAX))};
        };
        // One recipe can hold several elements of each kind, in any mix; each goes to the list of
        // its kind in file order, and other names are passed over. The "item" elements fill the
        // goods list, apart from "item_material", though both name their row by itemIndex.
        for (eng::XmlTable::Node element : row) {
            const std::string_view name = element.Name();
            if (name == "card_material") {
                recipe.m_MatCardList.push_back(entry(element, "cardIndex"));
            } else if (name == "item_material") {
                recipe.m_MatItemList.push_back(entry(element, "itemIndex"));
            } else if (name == "item") {
                recipe.m_MatGoodsList.push_back(entry(element, "itemIndex"));
            } else if (name == "soul_material") {
                recipe.m_MatSoulList.push_back(entry(element, "itemIndex"));
            }
        }
        SetRebirthRecipe(std::move(recipe));
    });
}

const NCardSpecialRebirth* CardGroups::RebirthRecipeOf(std::uint32_t index) const {
    // The recipes are keyed by int, so an index above its range is answered with null before the
    // cast could turn it negative.
    auto found = index <= INT32_MAX ? m_Rebirths.find(static_cast<int>(index)) : m_Rebirths.end();
    return found == m_Rebirths.end() ? nullptr : &found->second;
}

std::uint32_t CardGroups::SuccessorSkillOf(std::uint32_t successorRow) const {
    auto found = m_SuccessorSkills.find(successorRow);
    return found == m_SuccessorSkills.end() ? 0 : found->second;
}

// An answer of 0 can mean an unknown row or a row without a grade.
std::uint32_t CardGroups::GradeOf(std::uint32_t index) const {
    auto found = m_Grades.find(index);
    return found == m_Grades.end() ? 0 : found->second;
}

std::vector<std::uint32_t> CardGroups::IndicesOfGrade(std::uint32_t grade) const {
    std::vector<std::uint32_t> indices;
    for (const auto& [index, rowGrade] : m_Grades) {
        // Hidden rows still answer GradeOf and the other lookups by index; only this list leaves
        // them out.
        if (rowGrade == grade && TraitsOf(index).shown) {
            indices.push_back(index);
        }
    }
    return indices;
}

float CardGroups::EnhanceAmpOf(std::uint32_t index) const {
    // The 1.0 matches the default ReadTable uses for a missing cell, so an unknown row and a row
    // without an amp answer alike; ExpAmpOf does the same.
    auto found = m_Amps.find(index);
    return found == m_Amps.end() ? 1.0f : found->second.enhance;
}

float CardGroups::ExpAmpOf(std::uint32_t index) const {
    auto found = m_Amps.find(index);
    return found == m_Amps.end() ? 1.0f : found->second.exp;
}

}  // namespace testing_gameserver
