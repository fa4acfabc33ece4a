// The sample pack's battle tables broken one way at a time: each bad reference, unknown name or stat out of
// range is named by its row in one warning line, once, and the sample pack itself names none.
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The whole sample pack is written for each test, because the tables refer to one another: a skill
// names buffs, a card names skills, a stage names troops. A table on its own would report
// references that are fine in the pack.
class TableCheckTest : public testsupport::TableFixture {
protected:
    // The sample pack's tables in the fixture's folder, one file with its first `from` made `to`.
    void WriteSamples(const std::string& broken = {}, const std::string& from = {},
                      const std::string& to = {}) {
        // The path is relative, so the tests have to run from the folder that holds samples.
        for (const fs::directory_entry& entry : fs::directory_iterator("samples/bundle/xml")) {
            // Binary mode keeps line ends as they are, so the copy differs from the sample in the
            // replaced text alone.
            std::ifstream in(entry.path(), std::ios::binary);
            std::string text{std::istreambuf_iterator<char>(in), {}};
            const std::string name = entry.path().filename().string();
            if (name == broken) {
                // The first match is the one replaced. A case therefore has to pick text whose
                // first occurrence lies in the row its expected line names.
                const std::size_t at = text.find(from);
                // Stops a case whose text is no longer in the sample; replace at npos would throw.
                // A failed ASSERT leaves this helper, not the test that called it, so the files
                // after this one stay unwritten while the test goes on.
                ASSERT_NE(at, std::string::npos) << broken << ": " << from;
                text.replace(at, from.size(), to);
            }
            WriteFile("xml/" + name, text);
        }
    }

    // The lines that name a table row: bad references, unknown names and stats taken otherwise.
    std::vector<std::string> RowLines() const {
        std::vector<std::string> lines;
        for (const eng::testing::LogCapture::Line& line : m_Log->Lines()) {
            const std::string& text = line.text;
            // One phrase for each kind of finding: a reference without a row, a name no
            // enumeration has, a number out of range. A new kind of line needs its phrase here or
            // the tests will not see it.
            if (text.find(" names missing ") != std::string::npos ||
                text.find(" has unknown name ") != std::string::npos ||
                text.find(" is outside ") != std::string::npos) {
                // The level is written into the text, so a right line logged at another level
                // fails the comparison as "other: ".
                lines.push_back((line.level == eng::LogLevel::Warning ? "warning: " : "other: ") + text);
            }
        }
        return lines;
    }
};

TEST_F(TableCheckTest, TheSamplePackNamesNoRow) {
    WriteSamples();
    RunLoad();
    // Without this, a load that did not finish would also leave no lines and look like success.
    ASSERT_TRUE(NDataManager::sm_LoadedComplete);
    EXPECT_FALSE(m_Data->HasLoadFailures());
    // Comparing with an empty list, rather than asking for emptiness, makes a failure print the
    // lines found.
    EXPECT_EQ(RowLines(), std::vector<std::string>{});
}

TEST_F(TableCheckTest, EachBrokenCellIsNamedByItsRowInOneWarningLine) {
    // Each case breaks one cell and expects one whole line. A reference of -1 counts as missing,
    // while the zeros in the troop's cardList raise nothing in the unbroken pack. Out-of-range
    // stats move to the nearer end: -520 becomes 1 and 1e38 becomes 2000. NaN has no nearer end
    // and becomes the lower one, 50.
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* line;
    };
    const Case cases[] = {
        {"Skill.xml", "<tarBuff>3015<", "<tarBuff>99999<",
         "Skill row 2001: tarBuff names missing Buff 99999"},
        {"Skill.xml", "<selfBuff>3016<", "<selfBuff>5555<",
         "Skill row 2001: selfBuff names missing Buff 5555"},
        {"Card.xml", "<ultimateSkillIndex>2005<", "<ultimateSkillIndex>777<",
         "Card row 1001: ultimateSkillIndex names missing Skill 777"},
        {"Card.xml", "<activeSkillList>2003,2004<", "<activeSkillList>2003,778<",
         "Card row 1001: activeSkillList names missing Skill 778"},
        {"Card.xml", "<baseSkillList>2001<", "<baseSkillList>9<",
         "Card row 1001: baseSkillList names missing Skill 9"},
        {"Buff.xml", "<buffTypeData>3501<", "<buffTypeData>99999<",
         "Buff row 3001: buffTypeData names missing BuffType 99999"},
        {"Buff.xml", "<buffTypeData>3501<", "<buffTypeData>-1<",
         "Buff row 3001: buffTypeData names missing BuffType -1"},
        {"BuffType.xml", "<buffType>ArmorDecPersent<", "<buffType>NoSuchKind<",
         "BuffType row 3501: buffType has unknown name \"NoSuchKind\""},
        {"Troop.xml", "<cardList>1001,1002,1003,0,0<", "<cardList>9,1002,1003,0,0<",
         "Troop row 4501: cardList names missing Card 9"},
        {"Stage.xml", "<troopList>4511<", "<troopList>4599<",
         "Stage row 5101: troopList names missing Troop 4599"},
        {"Skill.xml", "<onHitData>4201<", "<onHitData>4299<",
         "Skill row 2001: onHitData names missing OnHit 4299"},
        {"Skill.xml", "<projData>4001<", "<projData>4099<",
         "Skill row 2004: projData names missing Projectile 4099"},
        {"Skill.xml", "<expData>4101<", "<expData>4199<",
         "Skill row 2002: expData names missing Explosion 4199"},
        {"Card.xml", "<ability>1<", "<ability>99<", "Card row 1001: ability names missing Ability 99"},
        // Unknown names: of a converter, of an enumeration cell, of a nested cell.
        {"Skill.xml", "<applyType>Enemy<", "<applyType>Bogus<",
         "Skill row 2001: applyType has unknown name \"Bogus\""},
        {"Skill.xml", "<skillType>Base<", "<skillType>Bogus<",
         "Skill row 2001: skillType has unknown name \"Bogus\""},
        {"Stage.xml", "<wavePurpose>Eliminate<", "<wavePurpose>Bogus<",
         "Stage row 3001: wavePurpose has unknown name \"Bogus\""},
        // Stats the battle cannot take, held at the nearer end of their range.
        {"Ability.xml", "<initHP>520<", "<initHP>-520<",
         "Ability row 1: initHP value -520 is outside 1 to 1000000000; taken as 1"},
        {"Ability.xml", "<initSpeed>350<", "<initSpeed>-350<",
         "Ability row 1: initSpeed value -350 is outside 50 to 2000; taken as 50"},
        {"Ability.xml", "<initSpeed>350<", "<initSpeed>NaN<",
         "Ability row 1: initSpeed value nan is outside 50 to 2000; taken as 50"},
        {"Ability.xml", "<initSpeed>350<", "<initSpeed>1e38<",
         "Ability row 1: initSpeed value 1e+38 is outside 50 to 2000; taken as 2000"},
        {"Skill.xml", "<attackRage>2.5<", "<attackRage>-2.5<",
         "Skill row 2001: attackRage value -2.5 is outside 0 to 100; taken as 0"},
        {"Card.xml", "<radius>0.5<", "<radius>-0.5<",
         "Card row 1001: radius value -0.5 is outside 0.1 to 10; taken as 0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // All cases run inside one test, and a line is said once even across loads, so each case
        // needs a fresh fixture. TearDown comes first because the framework has already run SetUp,
        // and its own final TearDown closes the last round.
        TearDown();
        SetUp();
        WriteSamples(c.file, c.from, c.to);
        RunLoad();
        ASSERT_TRUE(NDataManager::sm_LoadedComplete);
        // The whole list is compared, so a second line, from the same row or another, fails the
        // case too.
        EXPECT_EQ(RowLines(), std::vector<std::string>{std::string("warning: ") + c.line});
    }
}

// The range check has to change the stored row, not merely log it. NaN compares false with both
// ends of a range, so it needs a test of its own to be caught.
TEST_F(TableCheckTest, ARefusedStatIsTheValueTheBattleReads) {
    WriteSamples("Ability.xml", "<initSpeed>350<", "<initSpeed>NaN<");
    RunLoad();
    const auto ability = m_Data->FindAbilityData(1);
    ASSERT_TRUE(ability);
    EXPECT_EQ(ability->m_InitSpeed, 50.0f);
    // The other rows keep theirs.
    const auto other = m_Data->FindAbilityData(2);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->m_InitSpeed, 350.0f);
}

TEST_F(TableCheckTest, ALineIsSaidOnceAcrossLoads) {
    WriteSamples("Stage.xml", "<troopList>4511<", "<troopList>4599<");
    RunLoad();
    // A reload (the patch scene's retry, a second battle's lookups) reads and checks again, silently.
    m_Data->ClearData();
    RunLoad();
    // A third check, called directly and without a load before it, must be silent as well.
    m_Data->CheckBattleTables();
    EXPECT_EQ(CountLogged("Stage row 5101: troopList names missing Troop 4599"), 1);
    // Counting all row lines shows that the repeats did not bring up any other row.
    EXPECT_EQ(RowLines().size(), 1u);
}

TEST_F(TableCheckTest, ATableNameIsItsFileName) {
    // Both kinds of slash end the folder part, the extension is cut whatever it is, and a path
    // without one gives its last part whole. This is how Skill.xml and Skill.bytes report under
    // one table name.
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"bundle/xml/Skill.xml", "Skill"}, {"bundle/xml/Skill.bytes", "Skill"}, {"Card.xml", "Card"},
        {"a\\b\\Troop.xml", "Troop"},      {"bundle/xml/Stage", "Stage"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NDataManager::TableNameOf(c.path), c.name) << c.path;
    }
}

}  // namespace
