/*
 * Checks how buff, skill, account-skill and troop records turn their table rows into scaled
 * numbers, display text and linked records. The fixture starts a clean set of data tables and an
 * English term source; its helpers then put small hand-made rows into those tables. A test asks a
 * record for a value, and the record follows its ids through the shared tables, so a row has to be
 * in place before the question is asked. Texts work the same way: records hold term keys, and the
 * wording must be registered first. The later tests load a damaged XML pack through the normal
 * loader and pin the numbers of selected buff kinds.
 */
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NExplosionAreaSerch.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NAccountSkillData.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NExplosionData.h"
#include "client/data/NItemData.h"
#include "client/data/NOnHitData.h"
#include "client/data/NProjectileData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSpawnTroopData.h"
#include "client/data/NTroopData.h"
#include "client/data/NTroopDevilSet.h"
#include "client/data/NTroopEquipSet.h"
#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/i18n/TermStore.h"
#include "tests/support/BattleAttempt.h"
#include "tests/support/DataHooks.h"
#include "tests/support/TableFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class BuffSkillRecordsTest : public testsupport::TableFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because the rest of the fixture works on top of it,
        // including the helpers that write into m_Data.
        TableFixture::SetUp();
        testsupport::InstallDataHooks();
        m_Terms = std::make_shared<eng::TermSource>("test");
        // The term store is one shared object reached through Get(), so sources left from
        // elsewhere are dropped before this test's own source is added. An expected text can then
        // come from nothing but the terms a test registers.
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().AddSource(m_Terms);
        eng::TermStore::Get().SetCurrentLanguage("English");
    }
    void TearDown() override {
        // Templates are registered by path outside this object and would outlive it, so each path
        // noted by Template() is removed here. Tests that add templates must go through
        // Template(), or the path is not in the list.
        for (const std::string& path : m_Templates) {
            eng::Templates::Unregister(path);
        }
        // The shared store still holds the source at this point. It is emptied and the language
        // reset before the base fixture is torn down, so the next test does not see these terms.
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        TableFixture::TearDown();
    }

    // Adds a text under the language chosen in SetUp; a text filed under another language would
    // not be the one looked up. Calling it again with the same key replaces the wording as far as
    // the tests are concerned: several loops rely on the latest text being the one shown.
    void Term(const std::string& key, const std::string& text) { m_Terms->AddTerm("English", key, text); }

    // The member pointer tells the table which field is the key, so a row's index must be set
    // before it is handed over. Buffs() and Heroes() follow the same pattern for their own tables.
    void Types(std::vector<NBuffTypeData> rows) {
        testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, std::move(rows),
                                  &NBuffTypeData::m_BuffTypeIndex);
    }
    void Buffs(std::vector<NBuffData> rows) {
        testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, std::move(rows),
                                  &NBuffData::m_BuffIndex);
    }
    void Heroes(std::vector<NCardData> rows) {
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(rows),
                                  &NCardData::m_CardIndex);
    }
    // One buff (id 3001) of one type (id 3501).
    const NBuffData& OneBuff(NBuffTypeData type, NBuffData buff) {
        // The ids are overwritten whatever the caller set, which keeps the buff and its type
        // linked and lets callers pass rows that carry nothing but the numbers under test.
        type.m_BuffTypeIndex = 3501;
        buff.m_BuffIndex = 3001;
        buff.m_BuffTypeDataId = 3501;
        Types({type});
        Buffs({buff});
        // The result refers to the row found in the table, not to the argument. Take a fresh
        // reference after each call, as the loops do, since the next call puts new rows under the
        // same ids.
        return *m_Data->FindBuffData(3001);
    }
    void Template(const std::string& path, std::function<void(eng::SceneObject&)> builder) {
        NObjectTemplate::Register(path, "", std::move(builder));
        m_Templates.push_back(path);
    }

    std::shared_ptr<eng::TermSource> m_Terms;
    std::vector<std::string> m_Templates;
};

// The description is a term key, not the text shown. No index is set here: OneBuff() fills it in,
// and a test that calls Types() directly has to set it itself.
NBuffTypeData TypeOf(NBuffDescType descType, std::string desc) {
    NBuffTypeData type;
    type.m_BuffDescType = descType;
    type.m_BuffTypeDesc = std::move(desc);
    return type;
}

// ---- scaling ----

struct ScaleCase {
    // The cases below fill these fields by position, so a change in their order silently shifts
    // the numbers. The three item fields, randAmp to amplification, sit between the level factor
    // and the skill level.
    float value;
    float levelFactor;
    float randAmp;
    int enhance;
    int amplification;
    int skillLevel;
    float expected;
};

// The item's parts are added together before they multiply the value, not compounded: 1 + 0.15 +
// 0.07 + 0.10 = 1.32, so 100 becomes 132. Level growth counts the levels above one, so level 3
// gives 100 x (1 + 0.1 x 2) = 120. Item growth and level growth are exercised in separate cases.
TEST_F(BuffSkillRecordsTest, TheValueGrowsWithTheItemAndAboveSkillLevelOne) {
    const ScaleCase cases[] = {
        {100, 0.1f, 0, 0, 0, 1, 100},      // level 1 adds nothing
        {100, 0.1f, 0, 0, 0, 3, 120},      // two levels of 10%
        {100, 0.1f, 0.07f, 5, 2, 0, 132},  // item: 5 x 3% + 7% + 2 x 5%
        {100, 0.1f, 0, 0, 0, 0, 100},      // level 0 and negative levels scale as level 1
        {100, 0.1f, 0, 0, 0, -3, 100},
    };
    for (const ScaleCase& c : cases) {
        NBuffTypeData type;
        type.m_LevelFactor = c.levelFactor;
        NBuffData buff;
        buff.m_BuffValue = c.value;
        const NBuffData& row = OneBuff(type, buff);
        EXPECT_FLOAT_EQ(row.GetBuffValue(c.randAmp, c.enhance, c.amplification, c.skillLevel), c.expected)
            << "level " << c.skillLevel << " enhance " << c.enhance;
    }
}

// The step is base x factor x (level - 1), rounded before it is added to the base. Halves go to
// the even neighbour, so rounding differs between cases: 2.5 becomes 2 and 4.5 becomes 4, while
// 1.5 becomes 2 and 7.5 becomes 8. Rounding halves upward would give 13 instead of 12 at level 2.
TEST_F(BuffSkillRecordsTest, MaximumAndStacksGrowByRoundedSteps) {
    struct Case {
        float max;
        float levelMax;
        int overlap;
        float levelOverlap;
        int level;
        float expectedMax;
        float expectedOverlap;
    };
    const Case cases[] = {
        {10, 0.25f, 3, 0.5f, 2, 12, 5},  // 10 + R(2.5) = 12 (half to even); 3 + R(1.5) = 5
        {10, 0.25f, 3, 0.5f, 3, 15, 6},  // 10 + R(5); 3 + R(3)
        {10, 0.25f, 3, 0.5f, 4, 18, 7},  // 10 + R(7.5) = 18; 3 + R(4.5) = 7
    };
    for (const Case& c : cases) {
        NBuffTypeData type;
        type.m_BuffMaxValue = c.max;
        type.m_LevelMax = c.levelMax;
        type.m_BuffOverlapCount = c.overlap;
        type.m_LevelOverlap = c.levelOverlap;
        const NBuffData& row = OneBuff(type, {});
        // The item arguments are deliberately far from zero. The expected numbers contain no trace
        // of them, which pins that the maximum and the stack count grow with the skill level
        // alone.
        EXPECT_FLOAT_EQ(row.GetBuffMax(0.5f, 9, 9, c.level), c.expectedMax) << c.level;
        EXPECT_FLOAT_EQ(row.GetBuffOverlapCount(0.5f, 9, 9, c.level), c.expectedOverlap) << c.level;
    }
}

// ---- description text ----

struct DescCase {
    // Filled by position. The buff holds the row's own numbers, while the stack count, maximum and
    // cool-down are the same for all cases and are set on the type inside the loop.
    const char* name;
    NBuffDescType descType;
    const char* format;
    NBuffData buff;
    float levelOverlap;
    int skillLevel;
    float randAmp;
    int enhance;
    const char* expected;
};

// Argument order matters to readers of the case table: value, per, time, act time, condition.
// Numbers(12.3456f, 0, 5, 0, 0) is therefore a value of 12.3456 lasting 5.
NBuffData Numbers(float value, float per, float time, float actTime, float condition) {
    NBuffData buff;
    buff.m_BuffValue = value;
    buff.m_BuffPersent = per;
    buff.m_BuffTime = time;
    buff.m_BuffActTime = actTime;
    buff.m_BuffCondition = condition;
    return buff;
}

TEST_F(BuffSkillRecordsTest, TheDescriptionFillsTheNumbersTheTypeNames) {
    // The type row: 3 stacks, maximum 10, cool-down 1.5.
    const DescCase cases[] = {
        {"None keeps the text", NBuffDescType::None, "Gain {0}", Numbers(5, 0, 0, 0, 0), 0, 1, 0, 0,
         "Gain {0}"},
        {"Val_Time", NBuffDescType::Val_Time, "{0} for {1}s", Numbers(12.3456f, 0, 5, 0, 0), 0, 1, 0, 0,
         "12.346 for 5s"},
        {"Ol at level 1", NBuffDescType::Ol, "x{0}", {}, 0.5f, 1, 0, 0, "x3"},
        {"Ol at level 4", NBuffDescType::Ol, "x{0}", {}, 0.5f, 4, 0, 0, "x7"},
        {"Max", NBuffDescType::Max, "up to {0}", {}, 0, 1, 0, 0, "up to 10"},
        {"Max_Time", NBuffDescType::Max_Time, "{0} {1}", Numbers(0, 0, 4, 0, 0), 0, 1, 0, 0, "10 4"},
        {"Val_Per_Con", NBuffDescType::Val_Per_Con, "{0} {1} {2}", Numbers(1, 2, 0, 0, 0.25f), 0, 1, 0, 0,
         "1 2 0.25"},
        {"Sec_Per", NBuffDescType::Sec_Per, "{0} {1}", Numbers(0, 30, 2.5f, 0, 0), 0, 1, 0, 0, "2.5 30"},
        {"Time_Ol_ATime_Cool", NBuffDescType::Time_Ol_ATime_Cool, "{0} {1} {2} {3}", Numbers(0, 0, 6, 1, 0),
         0, 1, 0, 0, "6 3 1 1.5"},
        // The item grows Val, Per, Time and ATime (by 50% here) but not Max, Ol, Con or Cl.
        {"item numbers", NBuffDescType::Val_Per_ATime_Max, "{0} {1} {2} {3}", Numbers(10, 20, 0, 2, 0), 0, 1,
         0.5f, 0, "15 30 3 10"},
        {"item on Ol, Con, Cl", NBuffDescType::Con_Per_ATime_Cl, "{0} {1} {2} {3}", Numbers(0, 20, 0, 2, 7),
         0, 1, 0.5f, 0, "7 30 3 1.5"},
        // A format asking for more than its type gives leaves the rest empty.
        {"extra placeholders", NBuffDescType::Val, "{0}|{1}|{2}", Numbers(8, 0, 0, 0, 0), 0, 1, 0, 0, "8||"},
        {"escaped braces", NBuffDescType::Val, "{{{0}}} {3}", Numbers(8, 0, 0, 0, 0), 0, 1, 0, 0, "{8} "},
        {"type above the last", static_cast<NBuffDescType>(124), "{0}", Numbers(8, 0, 0, 0, 0), 0, 1, 0, 0,
         ""},
    };
    for (const DescCase& c : cases) {
        // Each case gets its own term key, so a text registered for one case cannot be picked up
        // by another.
        NBuffTypeData type = TypeOf(c.descType, std::string("BUFF_") + c.name);
        Term(type.m_BuffTypeDesc, c.format);
        type.m_BuffOverlapCount = 3;
        type.m_LevelOverlap = c.levelOverlap;
        type.m_BuffMaxValue = 10;
        type.m_BuffCool = 1.5f;
        const NBuffData& row = OneBuff(type, c.buff);
        EXPECT_EQ(row.GetBuffTypeDesc(c.randAmp, c.enhance, 0, c.skillLevel), c.expected) << c.name;
    }
    // Placeholders without a number and a description type beyond the last one are tolerated
    // quietly: they lead to blanks in the text but must not add a log entry.
    EXPECT_TRUE(Errors().empty());
}

// Three ways to break a format: a placeholder left open, a closing brace without a partner, and a
// name where a number belongs. The raw text comes back whole rather than half filled, even where
// an earlier {0} could have been replaced.
TEST_F(BuffSkillRecordsTest, AMalformedDescriptionShowsAsWrittenWithOneLine) {
    for (const char* format : {"{0} for {1", "{0}} more", "{x}"}) {
        NBuffTypeData type = TypeOf(NBuffDescType::Val_Time, "BUFF_BROKEN");
        Term(type.m_BuffTypeDesc, format);
        const NBuffData& row = OneBuff(type, Numbers(3, 0, 4, 0, 0));
        // Errors pile up over the loop, so the count is taken anew for each format and compared
        // with one more. That catches both a silent failure and a message logged twice.
        const std::size_t before = Errors().size();
        EXPECT_EQ(row.GetBuffTypeDesc(0, 0, 0, 1), format);
        EXPECT_EQ(Errors().size(), before + 1) << format;
    }
}

// Marker types take their numbers from the stage being tried, not from the buff row, which is why
// the buff below is left at its defaults. The stage has to be set before the text is requested,
// and the format needs seven placeholders, one per strength.
TEST_F(BuffSkillRecordsTest, AMarkerDescriptionShowsTheStageStrengths) {
    eng::SceneObject* battle = eng::SceneObject::Create("Battle");
    battle->AddComponent<NGameManager>();
    NStageData stage;
    stage.m_GameMode = NGameMode::Adventure;
    stage.m_World = NAdvStageDepth::World3;
    stage.m_Chapter = 10;
    stage.m_LevelOfDifficulty = NLevelOfDifficulty::Normal;
    // The three loop cases read this one stage, so changing its world, chapter or difficulty
    // changes the expected strings of all of them.
    testsupport::SetTriedStage(stage);
    Term("MARK", "{0} {1} {2} {3} {4} {5} {6}");
    struct Case {
        NBuffDescType type;
        const char* expected;
    };
    // W = 2, F = 10, D = 2; in the order AD, AP, Armor, Resist, Life, DecCooling, Strong.
    const Case cases[] = {
        {NBuffDescType::MobRaidMarker, "30 30 27.5 27.5 50 10 50"},
        {NBuffDescType::MobHunterMarker, "212.5 0 100 300 1000 10 16"},
        {NBuffDescType::MobBossMarker, "180 180 125 425 10400 10 41"},
    };
    for (const Case& c : cases) {
        const NBuffData& row = OneBuff(TypeOf(c.type, "MARK"), {});
        EXPECT_EQ(row.GetBuffTypeDesc(0, 0, 0, 1), c.expected) << eng::EnumToString(c.type);
    }
}

// ---- skills ----

NSkillData Skill(int damage) {
    // The index 2001 is relied on by later tests: it is matched against the caster's ultimate
    // skill index and appears in the logged failure message.
    NSkillData skill;
    skill.m_SkillIndex = 2001;
    skill.m_Damage = damage;
    return skill;
}

// Damage grows by 10% of the base for each level above one: level 4 gives 150 x 1.3 = 195, and
// level 0 counts as level 1. The cost checks pin fixed steps per level; ordinary and ultimate
// skills share the same gold costs, and ordinary and devil skills the same stone counts.
TEST_F(BuffSkillRecordsTest, SkillNumbersByLevel) {
    const NSkillData skill = Skill(150);
    EXPECT_EQ(skill.GetDamage(1), 150);
    EXPECT_EQ(skill.GetDamage(4), 195);
    EXPECT_EQ(skill.GetDamage(0), 150);
    const int gold[][2] = {{1, 1800}, {2, 2000}, {3, 2200}, {4, 3600}, {5, 7400}};
    for (const auto& [level, cost] : gold) {
        EXPECT_EQ(NSkillData::GetSkillEnhanceGoldCost(level), cost) << level;
        EXPECT_EQ(NSkillData::GetUltimateSkillEnhanceGoldCost(level), cost) << level;
    }
    const int devil[][2] = {{1, 1000}, {2, 3000}, {3, 7000}};
    for (const auto& [grade, cost] : devil) {
        // The first argument stays at 9 while the second varies, so the differing costs here
        // follow the second one.
        EXPECT_EQ(NSkillData::GetDevilSkillEnhanceGoldCost(9, grade), cost) << grade;
    }
    // The counts do not rise steadily: they drop back to 3 at levels 5 and 9. Levels 1 and 11
    // stand at the two ends and cost nothing.
    const int stones[][2] = {{1, 0},  {2, 3},  {3, 5}, {4, 7},  {5, 3}, {6, 5},
                             {7, 10}, {8, 15}, {9, 3}, {10, 7}, {11, 0}};
    for (const auto& [level, count] : stones) {
        EXPECT_EQ(NSkillData::GetSkillStoneCost(level), count) << level;
        EXPECT_EQ(NSkillData::GetDevilSkillStoneCost(level), count) << level;
    }
}

TEST_F(BuffSkillRecordsTest, SkillShownValues) {
    NSkillData skill = Skill(0);
    skill.m_Mecanim0 = 7;
    skill.m_Mecanim2 = 9;
    EXPECT_EQ(skill.GetMecanim(0), 7);
    EXPECT_EQ(skill.GetMecanim(2), 9);
    // An index outside the stored slots, above or below, yields 0 instead of reading past them.
    EXPECT_EQ(skill.GetMecanim(3), 0);
    EXPECT_EQ(skill.GetMecanim(-1), 0);
    // A skill with no sprite set still returns a usable placeholder name.
    EXPECT_EQ(skill.GetSkillSpriteName(), "skEmpty");
    EXPECT_EQ(skill.GetSkillName(), "");
    // Static damage is counted with the AD kind, and both None and Max map to Max, the value that
    // stands for no particular kind here.
    const std::pair<NDamageType, NVitalDealType> kinds[] = {
        {NDamageType::Ad, NVitalDealType::AdDamage},     {NDamageType::Static, NVitalDealType::AdDamage},
        {NDamageType::Fire, NVitalDealType::FireDamage}, {NDamageType::Super, NVitalDealType::SuperDamage},
        {NDamageType::None, NVitalDealType::Max},        {NDamageType::Max, NVitalDealType::Max},
    };
    for (const auto& [damage, vital] : kinds) {
        skill.m_DamageType = damage;
        EXPECT_EQ(skill.GetVitalDealType(), vital) << eng::EnumToString(damage);
    }
}

TEST_F(BuffSkillRecordsTest, ASkillsBuffTimeIsTheBuffsTimeForTheLevel) {
    NBuffTypeData type;
    type.m_LevelTime = 0.5f;
    type.m_BuffMaxValue = 20;
    NBuffData buff;
    buff.m_BuffTime = 5;
    // The returned row is not needed: the skill reaches the buff through its id, 3001, and the
    // buff reaches its type in the same way.
    OneBuff(type, buff);
    NSkillData skill = Skill(0);
    skill.m_SelfBuffDataId = 3001;
    // At level 1 the table time, not 0.
    EXPECT_FLOAT_EQ(skill.GetSelfBuffTime(1), 5);
    // Time grows by the type's time factor for each level above one: 5 x (1 + 0.5 x 2) = 10.
    EXPECT_FLOAT_EQ(skill.GetSelfBuffTime(3), 10);
    // No growth factor for the maximum is set above, so the extra 4 on top of 20 rests on the type
    // row's default. Changing that default breaks this line.
    EXPECT_FLOAT_EQ(skill.GetSelfBuffMax(3), 24);
    // No target buff.
    EXPECT_FLOAT_EQ(skill.GetTarBuffTime(3), 0);
    EXPECT_FLOAT_EQ(skill.GetTarBuffMax(3), 0);
    EXPECT_EQ(skill.GetTarBuffName(3), "");
}

// A caster with fixed numbers that remembers the level it was asked for.
class FixedAbility : public NAbilityBase {
public:
    // The fixed answers make the expected texts easy to follow: the ratio multiplies the skill's
    // own damage and the AD part is shown as its own bonus. With a ratio of 1.2 and AD of 35, a
    // damage of 200 reads 240 and +35.
    float GetStatRatio(NJobType) const override { return m_Ratio; }
    int GetTotalSkillAdDamage(int skillLevel, const NSkillData&) const override {
        m_AskedLevel = skillLevel;
        return m_Ad;
    }
    float GetBuffValue(NBuffType type, std::span<const int>, float initValue) const override {
        // Answers 1.5 for the ultimate order buff and hands back the start value for other kinds,
        // so no other buff affects the result. What exceeds 1 is added to the ratio: 200 x (1.2 +
        // 0.5) = 340.
        return type == NBuffType::IT_UltiOrder ? 1.5f : initValue;
    }
    float m_Ratio = 1.0f;
    int m_Ad = 0;
    // Mutable because the overridden method is const yet has to record its argument.
    mutable int m_AskedLevel = 0;
};

// Filled by position. The format column holds a term key, not a text; caster decides whether an
// ability is passed at all, and ultimate whether the skill counts as the caster's ultimate.
struct SkillDescCase {
    const char* name;
    NSkillDescType type;
    const char* format;
    int level;
    bool caster;
    bool ultimate;
    const char* expected;
};

// Covers the pieces one skill text can be built from: damage, caster bonus, buff time, buff text
// and damage type. Most pieces carry a colour code and a closing [ffffff]; the damage type does
// not. Without a caster the ratio counts as 1 and the bonus is +0. The DAP layout merges both
// numbers into one piece: 200 x 1.2 + 35 = 275.
TEST_F(BuffSkillRecordsTest, TheSkillDescriptionColoursItsPieces) {
    Term("SKILL_DESC", "{0} {1}");
    Term("DamageType_Fire", "fire");
    NCardData hero;
    hero.m_CardIndex = 1001;
    Heroes({hero});
    NBuffTypeData selfType = TypeOf(NBuffDescType::Time, "SELF_DESC");
    selfType.m_BuffTypeIndex = 3501;
    NBuffTypeData tarType = TypeOf(NBuffDescType::Val, "TAR_DESC");
    tarType.m_BuffTypeIndex = 3502;
    // Two buffs with two types are needed at once, so the tables are filled directly; OneBuff()
    // handles a single pair with fixed ids.
    Types({selfType, tarType});
    NBuffData selfBuff = Numbers(0, 0, 2.5f, 0, 0);
    selfBuff.m_BuffIndex = 3001;
    selfBuff.m_BuffTypeDataId = 3501;
    NBuffData tarBuff = Numbers(40, 0, 0, 0, 0);
    tarBuff.m_BuffIndex = 3002;
    tarBuff.m_BuffTypeDataId = 3502;
    Buffs({selfBuff, tarBuff});
    Term("SELF_DESC", "self {0}");
    Term("TAR_DESC", "stun {0}");

    const SkillDescCase cases[] = {
        {"no caster", NSkillDescType::Def_Ad, "SKILL_DESC", 1, false, false,
         "[eeb25a]200[ffffff] [ff8c00]+0[ffffff]"},
        {"caster", NSkillDescType::Def_Ad, "SKILL_DESC", 1, true, false,
         "[eeb25a]240[ffffff] [ff8c00]+35[ffffff]"},
        // Level 7 shows the damage of level 4: 200 x 1.3 x 1.2.
        {"level above the top", NSkillDescType::Def_Ad, "SKILL_DESC", 7, true, false,
         "[eeb25a]312[ffffff] [ff8c00]+35[ffffff]"},
        // The ultimate grows the ratio by the order buff: 1.2 + 0.5.
        {"ultimate", NSkillDescType::Def_Ad, "SKILL_DESC", 1, true, true,
         "[eeb25a]340[ffffff] [ff8c00]+35[ffffff]"},
        {"DAP", NSkillDescType::DAP, "SKILL_ONE", 1, true, false, "[eeb25a]275[ffffff]"},
        {"untranslated key", NSkillDescType::Def_Ad, "SKILL_RAW", 1, false, false, "SKILL_RAW"},
        {"no layout", NSkillDescType::Def_Ad_Ap, "SKILL_DESC", 1, false, false, ""},
        {"None", NSkillDescType::None, "SKILL_DESC", 1, false, false, "SkillDescType None"},
        {"no key", NSkillDescType::Def_Ad, "", 1, false, false, ""},
        {"self time, target name", NSkillDescType::SSec_SBuff, "SKILL_DESC", 1, false, false,
         "[a0acbd]2.5[ffffff] [ffff00]stun 40[ffffff]"},
        {"attribute", NSkillDescType::Def_Ad_Ap_Att, "SKILL_ATT", 1, false, false, "fire"},
    };
    // The cases hold just the keys, so these texts may be added after the table but must exist
    // before the loop. SKILL_RAW is left unregistered on purpose: its case expects the key itself
    // to be shown.
    Term("SKILL_ATT", "{3}");
    Term("SKILL_ONE", "{0}");
    // The caster's side is built once: a card naming hero 1001, a player holding that card, and an
    // AI component on the same object that carries the ultimate skill index.
    auto card = std::make_shared<NCardInstance>();
    card->m_NetCardInfo.card_index = 1001;
    eng::SceneObject* unit = eng::SceneObject::Create("Unit");
    NPlayer* player = unit->AddComponent<NPlayer>();
    player->SetCardInst(card);
    player->m_Ai = unit->AddComponent<NAiBase>();
    for (const SkillDescCase& c : cases) {
        NSkillData skill = Skill(200);
        skill.m_SkillDescType = c.type;
        skill.m_SkillDesc = c.format;
        skill.m_SelfBuffDataId = 3001;
        skill.m_TarBuffDataId = 3002;
        skill.m_DamageType = NDamageType::Fire;
        // A skill is treated as the ultimate when its index equals this one, and 2001 is the index
        // Skill() gives. The player is shared by all cases, so the value is written on each pass,
        // also to clear it.
        player->m_Ai->m_UltimateSkillIndex = c.ultimate ? 2001 : 0;
        // A new ability for each case starts with an asked level of 0, so a level remembered from
        // the case before cannot satisfy the check below.
        FixedAbility ability;
        ability.m_Ratio = 1.2f;
        ability.m_Ad = 35;
        ability.m_Player = player;
        EXPECT_EQ(skill.GetSkillDesc(c.caster ? &ability : nullptr, c.level), c.expected) << c.name;
        if (c.caster) {
            // The caster receives the level as it was passed in. For the case at level 7 the
            // damage is held at that of level 4, yet the ability is still asked for level 7.
            EXPECT_EQ(ability.m_AskedLevel, c.level) << c.name;
        }
    }
    EXPECT_TRUE(Errors().empty());
}

// Stricter than the buff texts, where a placeholder without a number is left blank: here {4}
// points past the available pieces, the whole text is given up, and the log names the skill by its
// index.
TEST_F(BuffSkillRecordsTest, ASkillFormatBeyondItsPiecesIsLoggedAndEmpty) {
    Term("SKILL_BAD", "{0} {4}");
    NSkillData skill = Skill(10);
    skill.m_SkillDescType = NSkillDescType::DAP;
    skill.m_SkillDesc = "SKILL_BAD";
    EXPECT_EQ(skill.GetSkillDesc(nullptr, 1), "");
    EXPECT_TRUE(Logged("GetSkillDesc() Failed - index 2001"));
}

// The range is read from the object template behind the skill's explosion, so the template path,
// the explosion row and the skill's explosion id all have to line up.
TEST_F(BuffSkillRecordsTest, TheApplicationRangeComesFromTheDeliveryTemplate) {
    Template("Prefabs/Exp/Area", [](eng::SceneObject& root) {
        // The area component sits on a child, so the search must look below the root. The expected
        // 3.5 is the third component of the scale and also its largest.
        eng::SceneObject* child = eng::SceneObject::Create("Collider", &root);
        child->AddComponent<NExplosionAreaSerch>()->m_ColliderScaleTo = {2.0f, 1.0f, 3.5f};
    });
    // A template without an area component, for the case in which a delivery exists but gives no
    // range.
    Template("Prefabs/Exp/Plain", [](eng::SceneObject&) {});
    std::vector<NExplosionData> explosions(2);
    explosions[0].m_ExplosionIndex = 4101;
    explosions[0].m_ExplosionPrefab = "Prefabs/Exp/Area";
    explosions[1].m_ExplosionIndex = 4102;
    explosions[1].m_ExplosionPrefab = "Prefabs/Exp/Plain";
    testsupport::SetTableRows(m_Data->m_ExplosionDataLoad, m_Data->m_ExplosionDataMap, explosions,
                              &NExplosionData::m_ExplosionIndex);
    NBuffTypeData type;
    // Lets a skill without an explosion of its own reach the same area through its self buff and
    // that buff's type.
    type.m_ExpDataId = 4101;
    OneBuff(type, {});

    NSkillData melee = Skill(0);
    melee.m_TargetingType = NTargetingType::Melee;
    EXPECT_FLOAT_EQ(melee.GetApplySkillRage(), 1);
    // Asked twice on the same record, since a repeated call must give the same answer as the
    // first; the plain case below does the same with a result of 0.
    EXPECT_FLOAT_EQ(melee.GetApplySkillRage(), 1);

    NSkillData area = Skill(0);
    area.m_TargetingType = NTargetingType::Explosion;
    area.m_ExplosionDataId = 4101;
    EXPECT_FLOAT_EQ(area.GetApplySkillRage(), 3.5f);

    // No explosion of its own: the self buff type's explosion.
    NSkillData fromBuff = Skill(0);
    fromBuff.m_TargetingType = NTargetingType::ExplosionSpot;
    fromBuff.m_SelfBuffDataId = 3001;
    EXPECT_FLOAT_EQ(fromBuff.GetApplySkillRage(), 3.5f);

    NSkillData plain = Skill(0);
    plain.m_TargetingType = NTargetingType::Explosion;
    plain.m_ExplosionDataId = 4102;
    EXPECT_FLOAT_EQ(plain.GetApplySkillRage(), 0);
    EXPECT_FLOAT_EQ(plain.GetApplySkillRage(), 0);

    NSkillData random = Skill(0);
    random.m_TargetingType = NTargetingType::ExplosionRand;
    // A random explosion takes its range from the skill's own field; no explosion id is set here.
    random.m_AttackRage = 4;
    EXPECT_FLOAT_EQ(random.GetApplySkillRage(), 4);
}

// The text is built in two layers: the buff's own text is filled first, giving +15 attack, and
// then placed into the skill's text. A missing buff gives a fixed message, while a skill type that
// was never set gives an empty text and a price of 0.
TEST_F(BuffSkillRecordsTest, AnAccountSkillTextShowsItsBuffsText) {
    NBuffData buff = Numbers(15, 0, 0, 0, 0);
    OneBuff(TypeOf(NBuffDescType::Val, "ACC_BUFF"), buff);
    Term("ACC_BUFF", "+{0} attack");
    Term("ACC_DESC", "Learned: {0}");
    NAccountSkillData skill;
    NAccountSkillData::NAccountSkillInfo first;
    first.m_SkillType = 0;
    first.m_Desc = "ACC_DESC";
    first.m_BuffIndex = 3001;
    first.m_ActivePrice = 500;
    // The copy keeps the description and price, so the second entry differs in its type and its
    // buff id alone.
    NAccountSkillData::NAccountSkillInfo second = first;
    second.m_SkillType = 1;
    second.m_BuffIndex = 3999;  // no such buff
    ASSERT_TRUE(skill.SetInfo(first));
    ASSERT_TRUE(skill.SetInfo(second));
    EXPECT_EQ(skill.GetSkillDesc(0), "Learned: +15 attack");
    EXPECT_EQ(skill.GetSkillDesc(1), "Can not find data!");
    EXPECT_EQ(skill.GetSkillDesc(2), "");
    EXPECT_EQ(skill.ActivePrice(0), 500);
    EXPECT_EQ(skill.ActivePrice(5), 0);
    EXPECT_EQ(skill.GetInfo(-1), nullptr);
}

// ---- troops ----

TEST_F(BuffSkillRecordsTest, TroopsFindTheirHeroesAndTheSetsOfEachLine) {
    std::vector<NCardData> heroes(3);
    heroes[0].m_CardIndex = 100;
    heroes[1].m_CardIndex = 200;
    heroes[2].m_CardIndex = 300;
    Heroes(heroes);
    std::vector<NItemData> items(3);
    items[0].m_ItemIndex = 5001;
    items[1].m_ItemIndex = 5002;
    items[2].m_ItemIndex = 5003;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items, &NItemData::m_ItemIndex);
    std::vector<NTroopEquipSet> sets(2);
    sets[0].m_TroopEquipSetIndex = 4601;
    sets[0].m_TroopEquip0 = 5001;
    sets[0].m_TroopEquip1 = 5999;  // no such item
    sets[0].m_TroopEquip2 = 5002;
    sets[1].m_TroopEquipSetIndex = 4602;
    sets[1].m_TroopEquip0 = 5003;
    testsupport::SetTableRows(m_Data->m_TroopEquipSetLoad, m_Data->m_TroopEquipSetMap, sets,
                              &NTroopEquipSet::m_TroopEquipSetIndex);
    NTroopDevilSet devil;
    devil.m_TroopDevilSetIndex = 4701;
    devil.m_TroopDevil0 = 5003;
    testsupport::SetTableRows(m_Data->m_TroopDevilSetLoad, m_Data->m_TroopDevilSetMap, {devil},
                              &NTroopDevilSet::m_TroopDevilSetIndex);

    NTroopData troop;
    troop.m_TroopIndex = 7;
    troop.m_CampType = NFormationType::FormationType_41;
    // Class 10 appears at positions 0 and 2, with heroes 100 and 300. The lookup below expects
    // 100, so the first match wins.
    troop.m_ClassListId0 = 10;
    troop.m_ClassListId1 = 20;
    troop.m_ClassListId2 = 10;
    troop.m_CardListId0 = 100;
    troop.m_CardListId1 = 200;
    troop.m_CardListId2 = 300;
    troop.m_FrontTroopEquipSet = 4601;
    troop.m_BackTroopEquipSet = 4602;
    troop.m_BackTroopDevilSet = 4701;
    // The table gets its own copy of the troop. The direct calls below use the local one, while
    // the wave at the end finds its troop through the table.
    testsupport::SetTableRows(m_Data->m_TroopDataLoad, m_Data->m_TroopDataMap, {troop},
                              &NTroopData::m_TroopIndex);

    ASSERT_NE(troop.FindCardDataByClass(10), nullptr);
    EXPECT_EQ(troop.FindCardDataByClass(10)->m_CardIndex, 100);
    EXPECT_EQ(troop.FindCardDataByClass(30), nullptr);

    // Reduces a list to its item ids so that contents and order are compared together.
    auto ids = [](const std::vector<std::shared_ptr<const NItemData>>& list) {
        std::vector<int> out;
        for (const auto& item : list) {
            out.push_back(item->m_ItemIndex);
        }
        return out;
    };
    // FormationType_41: slot 1 alone is front.
    EXPECT_EQ(ids(troop.GetEquipItemList(1)), (std::vector<int>{5001, 5002}));
    for (std::uint8_t slot = 2; slot <= 5; ++slot) {
        EXPECT_EQ(ids(troop.GetEquipItemList(slot)), (std::vector<int>{5003})) << int(slot);
    }
    // No devil set is given for the front line, so slot 1 has an empty list, while slot 2 reads
    // the back line's set.
    EXPECT_TRUE(troop.GetEquipDevilList(1).empty());
    EXPECT_EQ(ids(troop.GetEquipDevilList(2)), (std::vector<int>{5003}));
    // With no formation, slot 1 is no longer front and gets the back set. The change touches the
    // local troop, not the copy in the table.
    troop.m_CampType = NFormationType::FormationType_None;
    EXPECT_EQ(ids(troop.GetEquipItemList(1)), (std::vector<int>{5003}));

    NSpawnTroopData wave;
    wave.m_Troop0 = 3;  // no such troop
    wave.m_Troop2 = 7;
    // Unset troop fields are skipped, but an id without a matching row stays in the list. The
    // class lookup then has to pass over troop 3 and carry on to troop 7, where class 20 leads to
    // hero 200.
    EXPECT_EQ(wave.TroopList(), (std::vector<int>{3, 7}));
    ASSERT_NE(wave.FindCardDataByClass(20), nullptr);
    EXPECT_EQ(wave.FindCardDataByClass(20)->m_CardIndex, 200);
    EXPECT_EQ(wave.FindCardDataByClass(99), nullptr);
    EXPECT_EQ(wave.WaveCutSceneData(), nullptr);
}

// ---- a broken pack ----

TEST_F(BuffSkillRecordsTest, ABrokenPackGivesNullsAndLoggedDefaults) {
    WriteList(
        "<SkillPathData><xmlPath>bundle/xml/Skill.xml</xmlPath></SkillPathData>"
        "<BuffPathData><xmlPath>bundle/xml/Buff.xml</xmlPath></BuffPathData>"
        "<BuffTypePathData><xmlPath>bundle/xml/BuffType.xml</xmlPath></BuffTypePathData>"
        "<OnHitPathData><xmlPath>bundle/xml/OnHit.xml</xmlPath></OnHitPathData>"
        "<TroopPathData><xmlPath>bundle/xml/Troop.xml</xmlPath></TroopPathData>");
    // A skill naming a missing buff, hit reaction and explosion; a buff naming a missing type; a type with an
    // unknown kind and a layout far out of range; a hit reaction naming a missing buff; a troop naming a
    // missing hero and set.
    WriteTable(
        "xml/Skill.xml",
        "<Skill><id>2001</id><skillDesc>SKILL_DESC</skillDesc><skillDescType>Def_Ap_SM_SBuf</skillDescType>"
        "<damage>10</damage><selfBuff>3999</selfBuff><tarBuff>3002</tarBuff><onHitData>4299</onHitData>"
        "<targetingType>Explosion</targetingType><expData>4199</expData></Skill>");
    WriteTable("xml/Buff.xml",
               "<Buff><id>3001</id><buffTypeData>3599</buffTypeData><buffValue>5</buffValue></Buff>"
               "<Buff><id>3002</id><buffTypeData>3501</buffTypeData><buffValue>abc</buffValue></Buff>");
    WriteTable("xml/BuffType.xml",
               "<BuffType><id>3501</id><buffType>Bogus</buffType><buffDescType>999</buffDescType>"
               "<buffTypeDesc>T</buffTypeDesc><buffMaxValue>4</buffMaxValue></BuffType>");
    WriteTable("xml/OnHit.xml", "<OnHit><id>4201</id><onHitBuffIndex>3999</onHitBuffIndex></OnHit>");
    WriteTable("xml/Troop.xml",
               "<Troop><id>4501</id><campType>Nowhere</campType><classList>1</classList>"
               "<cardList>1999</cardList></Troop>");
    m_Data->LoadXmlList();
    Term("SKILL_DESC", "{0}|{1}|{2}|{3}");

    auto skill = m_Data->FindSkillData(2001);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->SelfBuffData(), nullptr);
    EXPECT_EQ(skill->OnHitData(), nullptr);
    EXPECT_EQ(skill->GetSelfBuffName(2), "");
    EXPECT_FLOAT_EQ(skill->GetSelfBuffTime(2), 0);
    EXPECT_FLOAT_EQ(skill->GetSelfBuffMax(2), 0);
    EXPECT_FLOAT_EQ(skill->GetApplySkillRage(), 0);
    // The target buff's type has a layout beyond the last: its name is empty, its maximum still counts.
    EXPECT_EQ(skill->GetTarBuffName(1), "");
    EXPECT_FLOAT_EQ(skill->GetTarBuffMax(1), 4);
    // The missing self buff shows a maximum of 0 and an empty name.
    EXPECT_EQ(skill->GetSkillDesc(nullptr, 1),
              "[eeb25a]10[ffffff]|[99ff99]+0[ffffff]|[ff7800]0[ffffff]|[ffff00][ffffff]");

    auto dangling = m_Data->FindBuffData(3001);
    ASSERT_NE(dangling, nullptr);
    EXPECT_EQ(dangling->BuffTypeData(), nullptr);
    EXPECT_EQ(dangling->GetBuffType(), NBuffType::None);
    EXPECT_EQ(dangling->GetBuffTypeIndex(), 0);
    EXPECT_EQ(dangling->GetOverlapCount(), 0);
    EXPECT_EQ(dangling->GetBuffTypeDesc(0, 0, 0, 1), "");
    EXPECT_FLOAT_EQ(dangling->GetBuffMax(0, 0, 0, 3), 0);
    // The buff's own value survives the missing type. There is no level factor to apply, so level
    // 3 still gives 5, while the maximum, which belongs to the type, falls to 0.
    EXPECT_FLOAT_EQ(dangling->GetBuffValue(0, 0, 0, 3), 5);

    auto unknown = m_Data->FindBuffData(3002);
    ASSERT_NE(unknown, nullptr);
    // The text abc cannot be read as a number and becomes 0; the row itself is kept.
    EXPECT_FLOAT_EQ(unknown->m_BuffValue, 0);
    EXPECT_EQ(unknown->GetBuffType(), NBuffType::None);
    EXPECT_TRUE(Logged("StrToBuffType Error, Can not find Bogus"));

    auto onHit = m_Data->FindOnHitData(4201);
    ASSERT_NE(onHit, nullptr);
    EXPECT_EQ(onHit->OnHitBuff(), nullptr);

    auto troop = m_Data->FindTroopData(4501);
    ASSERT_NE(troop, nullptr);
    EXPECT_EQ(troop->m_CampType, NFormationType::FormationType_None);
    EXPECT_TRUE(Logged("StrToCampType Error, Can not find Nowhere"));
    // The class does match here, but its hero 1999 has no row, so the result is null just as for
    // an unknown class.
    EXPECT_EQ(troop->FindCardDataByClass(1), nullptr);
    EXPECT_TRUE(troop->GetEquipItemList(1).empty());
    EXPECT_TRUE(troop->GetEquipDevilList(1).empty());
}

// ---- the sample pack ----

TEST_F(BuffSkillRecordsTest, NBuffTypeHoldsEveryKindAtItsNumber) {
    // The count includes both None at 0 and Max at 892, which makes 893.
    EXPECT_EQ(eng::EnumCount<NBuffType>(), 893u);
    const std::pair<const char*, int> members[] = {
        {"None", 0},
        {"Strength", 1},
        {"AD", 5},
        {"AP", 6},
        {"Armor", 15},
        {"Resist", 20},
        {"Life", 25},
        {"Strong", 34},
        {"DecCooling", 35},
        {"CollabHeroASkill2", 571},
        {"CollabHeroESkill2", 582},
        {"IR_UltimateUp", 717},
        {"IT_UltiOrder", 736},
        {"MobRaidMarker", 740},
        {"Formation_32_Front", 828},
        {"LdIncCri_Super", 891},
        {"Max", 892},
    };
    for (const auto& [name, value] : members) {
        EXPECT_EQ(NBuffTypeData::StrToBuffType(name), static_cast<NBuffType>(value)) << name;
    }
}

}  // namespace
