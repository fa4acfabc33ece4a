#pragma once

#include "client/data/NCardSpecialRebirth.h"
#include "client/data/NJobType.h"
#include "client/wire/NAttribute.h"
#include "client/wire/NCountry.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

// What the stand-in knows of the hero table: each row's family (cardGroup), grade and growth multipliers by
// hero index. A troop holds one hero of a family, a hero's level follows the experience curve of its grade,
// the growth steps follow the rows' grades and multipliers, and an account's hero record carries only its
// index.
class CardGroups {
public:
    // The rows of a hero table file; none when the file does not read. A missing file gives no rows.
    static std::optional<CardGroups> ReadTable(const std::string& path, std::string& error);

    void Add(std::uint32_t index, std::uint32_t group, std::uint32_t grade = 0, float enhanceAmp = 1.0f,
             float expAmp = 1.0f) {
        m_Groups[index] = group;
        m_Grades[index] = grade;
        m_Amps[index] = {enhanceAmp, expAmp};
    }
    // Whether the table has a row of that hero index.
    bool Knows(std::uint32_t index) const { return m_Groups.contains(index); }
    bool Empty() const { return m_Groups.empty(); }
    // The family of the row; a row the stand-in does not know is a family of its own, named by its index.
    std::uint64_t FamilyOf(std::uint32_t index) const;
    // The row's grade; 0 (as the client reads a hero without a row) for a row the stand-in does not know.
    std::uint32_t GradeOf(std::uint32_t index) const;
    // The indices of the shown rows of that grade (not the wave monsters' or the defence tools' hidden rows),
    // ascending.
    std::vector<std::uint32_t> IndicesOfGrade(std::uint32_t grade) const;
    // The row's enhance and experience multipliers (enhanceAmp, expAmp); 1 for a row the stand-in does not
    // know or a cell that is missing, as the client reads the row.
    float EnhanceAmpOf(std::uint32_t index) const;
    float ExpAmpOf(std::uint32_t index) const;

    // What the potential and successor steps ask of a row: whether it names a potential skill and a
    // successor, its job and attribute (a core hero of the attribute is the successor level's material).
    struct Traits {
        bool potential = false;
        bool successor = false;
        NJobType job = NJobType::None;
        NAttribute attribute = NAttribute::None;
        // The nation the hero comes from, which an enemy guild at war may ban from attacking it.
        NCountry country = NCountry::None;
        // The skill rows of the slots a skill-stone extraction covers (0: none): the leader, the first two
        // actives, the ultimate (none on a row without actives) and the successor row whose skill a
        // successor hero has.
        std::uint32_t leaderSkill = 0;
        std::array<std::uint32_t, 2> activeSkills{};
        std::uint32_t ultimateSkill = 0;
        std::uint32_t successorRow = 0;
        // The row a promotion turns the hero into (0: none).
        std::uint32_t promoteRow = 0;
        // A shown hero (its show cell true, or none): what a draw may give.
        bool shown = true;
    };
    void SetTraits(std::uint32_t index, Traits traits) { m_Traits[index] = traits; }
    // Nothing named for a row the stand-in does not know.
    Traits TraitsOf(std::uint32_t index) const;
    // The row's family when the stand-in knows it, else none.
    std::optional<std::uint32_t> GroupOf(std::uint32_t index) const;

    // The successor rows' skills, from the successor table file (shown rows only); false when the file
    // does not read. A missing file gives no rows.
    bool ReadSuccessorTable(const std::string& path, std::string& error);
    void SetSuccessorSkill(std::uint32_t successorRow, std::uint32_t skill) {
        m_SuccessorSkills[successorRow] = skill;
    }
    // 0 for a row the stand-in does not know.
    std::uint32_t SuccessorSkillOf(std::uint32_t successorRow) const;

    // The special rebirth recipes the compose screen lists, from the special rebirth table file, keyed by
    // the hero each makes; false when the file does not read. A missing file gives no recipes.
    bool ReadRebirthTable(const std::string& path, std::string& error);
    void SetRebirthRecipe(NCardSpecialRebirth recipe) { m_Rebirths[recipe.m_Index] = std::move(recipe); }
    // The recipe that makes that hero, or null.
    const NCardSpecialRebirth* RebirthRecipeOf(std::uint32_t index) const;

private:
    std::map<std::uint32_t, std::uint32_t> m_Groups;
    std::map<std::uint32_t, std::uint32_t> m_Grades;
    std::map<std::uint32_t, Traits> m_Traits;
    std::map<std::uint32_t, std::uint32_t> m_SuccessorSkills;
    std::map<int, NCardSpecialRebirth> m_Rebirths;
    struct Amps {
        float enhance = 1.0f;
        float exp = 1.0f;
    };
    std::map<std::uint32_t, Amps> m_Amps;
};

}  // namespace testing_gameserver
