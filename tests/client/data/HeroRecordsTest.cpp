/*
 * Checks hero rows and the queries over them: enhance and potential arithmetic, icons, models and
 * texts, emotions, random draws and lists by group or job. HeroRecordsTest writes small XML tables
 * and points the manager's path lists at them; the rows then follow their ids to successors,
 * skills and strings through that manager, so the tables must be written before the first lookup.
 * HeroSampleTest runs similar queries over the sample pack, and the plain tests build rows by hand
 * without creating a manager.
 */
#include "client/data/NCardData.h"
#include "client/data/NCardEmotionData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NSuccessorData.h"
#include "client/data/NSummonChanceInfoData.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Random.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableFixture.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

namespace {

// A hero table, its successors and skills in a fixture folder of their own, with a few model paths in the
// string table and the hero terms in the term store.
class HeroRecordsTest : public testsupport::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        m_Data->m_StringDataMap.Insert(1, std::make_shared<std::string>("x/y/m.ext"));
        m_Data->m_StringDataMap.Insert(2, std::make_shared<std::string>("x/y/heir.ext"));
        // The map was filled by hand, and the flag marks it as loaded, so model ids 1 and 2
        // resolve without a string file.
        m_Data->m_StringDataLoad = true;
        m_Terms = std::make_unique<testsupport::TestTerms>(
            std::initializer_list<std::pair<std::string_view, std::string_view>>{
                {"Format_Hero_Grade", "{0} stars"},
                {"Format_Hero_GradeName", "{0}* {1}"},
                {"Name_Knight", "Knight"},
                {"Label_Job_Mage", "Mage"}});
    }
    void TearDown() override {
        m_Terms.reset();
        TableFixture::TearDown();
    }
    std::unique_ptr<testsupport::TestTerms> m_Terms;
    // Writes the file and replaces the path list, but loads nothing; that is left to LoadCardData
    // or the first lookup. The manager sees the fixture folder under the prefix bundle/, so
    // xml/Card.xml becomes bundle/xml/Card.xml.
    void Cards(std::string_view rows) {
        WriteTable("xml/Card.xml", rows);
        m_Data->m_CardDataPaths = {"bundle/xml/Card.xml"};
    }
    void Successors(std::string_view rows) {
        WriteTable("xml/Successor.xml", rows);
        m_Data->m_SuccessorDataPaths = {"bundle/xml/Successor.xml"};
    }
    void Skills(std::string_view rows) {
        WriteTable("xml/Skill.xml", rows);
        m_Data->m_SkillDataPaths = {"bundle/xml/Skill.xml"};
    }
    // The text in more goes in as raw child elements after the id and the group, so a test adds
    // just the fields it is about.
    static std::string Card(int id, int group, std::string_view more = {}) {
        return "<CardData><id>" + std::to_string(id) + "</id><cardGroup>" + std::to_string(group) +
               "</cardGroup>" + std::string(more) + "</CardData>";
    }
};

// ---- enhance and potential curves ----

TEST(HeroCurvesTest, EnhancePointPerGradeAndAmplification) {
    struct Case {
        std::uint16_t grade;
        float amp;
        std::uint32_t points;
    };
    // Grades 1 to 4 give 13 * grade^2; grades 5 and 6 give more than that, 358 instead of 325 and
    // 609 instead of 468. Grade 0 counts as 1 and 9 as 6. The multiplier is held between 1 and 5:
    // 0.5 leaves 13, and 8 gives 13 * 5 = 65. It applies to the finished grade value, so 358 * 1.5
    // = 537.
    const Case cases[] = {{1, 1, 13},    {2, 1, 52},  {3, 1, 117},    {4, 1, 208},
                          {5, 1, 358},   {6, 1, 609}, {0, 1, 13},     {9, 1, 609},
                          {1, 0.5f, 13}, {1, 8, 65},  {4, 1.5f, 312}, {5, 1.5f, 537}};
    for (const Case& c : cases) {
        EXPECT_EQ(NCardData::EnhancePoint(c.grade, c.amp), c.points) << c.grade << " x" << c.amp;
    }
    // NaN fails every ordered comparison, so a bare range check can let it through; here it counts
    // as 1 and leaves the 52 points of grade 2.
    EXPECT_EQ(NCardData::EnhancePoint(2, std::numeric_limits<float>::quiet_NaN()), 52u);
}

TEST(HeroCurvesTest, EnhanceLevelsAndProgress) {
    struct Case {
        std::uint16_t grade;
        std::uint32_t point;
        int enhance;
        float percent;
    };
    // A grade 3 level takes 117 points. 200 points are one level with 83 left, so the progress is
    // 83 / 117. Level 5 is the last, reached at 5 * 117 = 585, and from there progress reads 0
    // however many points follow.
    const Case cases[] = {{3, 0, 0, 0.0f},          {3, 116, 0, 116.0f / 117}, {3, 117, 1, 0.0f},
                          {3, 200, 1, 83.0f / 117}, {3, 585, 5, 0.0f},         {3, 10000, 5, 0.0f}};
    for (const Case& c : cases) {
        // Starting at -1, which no case expects, shows that the call really writes both results.
        int enhance = -1;
        float percent = -1;
        NCardData::EnhanceCalculator(c.grade, c.point, enhance, percent);
        EXPECT_EQ(enhance, c.enhance) << c.point;
        EXPECT_EQ(NCardData::EnhancePoint2Enhance(c.grade, c.point), c.enhance) << c.point;
        EXPECT_FLOAT_EQ(percent, c.percent) << c.point;
    }
    EXPECT_EQ(NCardData::Enhance2EnhancePoint(3, 2), 234u);
    EXPECT_TRUE(NCardData::IsEnhancePossible(6, 3044));
    EXPECT_FALSE(NCardData::IsEnhancePossible(6, 3045));
}

TEST(HeroCurvesTest, PotentialLevelsAndProgress) {
    // A potential level takes 1000 points per grade, with grade 0 counted as 1. At grade 4, 9999
    // points hold two full steps of 4000, negative points give level 0, and with a cap of 1 there
    // is room up to 3999.
    EXPECT_EQ(NCardData::PotentialPoint(4), 4000);
    EXPECT_EQ(NCardData::PotentialPoint(0), 1000);
    EXPECT_EQ(NCardData::PotentialTotalPoint(4, 3), 12000);
    EXPECT_EQ(NCardData::PotentialPoint2Level(4, 9999, 2), 2);
    EXPECT_EQ(NCardData::PotentialPoint2Level(4, -5000, 2), 0);
    EXPECT_TRUE(NCardData::IsPotentialEnhancePossible(4, 3999, 1));
    EXPECT_FALSE(NCardData::IsPotentialEnhancePossible(4, 4000, 1));
    // At 4000 points a level, 6000 is level 1 and half way on. 9000 would be 2.25, but the cap of
    // 2 holds the level and sets the progress to 0. 4000000000 does not fit a signed int and would
    // turn negative there, so the point total has to stay unsigned.
    struct Case {
        std::uint32_t point;
        std::uint16_t cap;
        int level;
        float percent;
    };
    // Progress runs up to the hero's own highest level (past the skill's level cap of 4) and stops there,
    // also for points beyond the cap.
    for (const Case& c : {Case{6000, 9, 1, 0.5f}, Case{18000, 9, 4, 0.5f}, Case{0, 9, 0, 0.0f},
                          Case{9000, 2, 2, 0.0f}, Case{4000000000u, 6, 6, 0.0f}}) {
        int level = -1;
        float percent = -1;
        NCardData::PotentialCalculator(4, c.point, c.cap, level, percent);
        EXPECT_EQ(level, c.level) << c.point;
        EXPECT_FLOAT_EQ(percent, c.percent) << c.point;
    }
}

// ---- sub-rows, paths and texts ----

TEST_F(HeroRecordsTest, SuccessorFormGivesItsIconTitleModelAndSkill) {
    Cards(Card(1, 1,
               "<designationNs>Title_Own</designationNs><iconSpriteName>own</iconSpriteName><model>1</model>"
               "<successor>5</successor>") +
          Card(2, 2, "<iconSpriteName>plain</iconSpriteName><model>1</model>") +
          Card(3, 3, "<iconSpriteName>lost</iconSpriteName><successor>99</successor>"));
    Successors(
        "<Successor><id>5</id><show>true</show><successorName>Title_Heir</successorName>"
        "<modelPath>2</modelPath><successorSkill>2001</successorSkill>"
        "<iconSpriteName>heir</iconSpriteName></Successor>");
    Skills("<Skill><id>2001</id><mecanimList>7,8,9</mecanimList></Skill>");

    auto heir = m_Data->FindCardData(1);
    EXPECT_TRUE(heir->IsExistSuccessor());
    EXPECT_EQ(heir->GetCardSpriteName(true), "heir");
    EXPECT_EQ(heir->GetCardSpriteName(false), "own");
    EXPECT_EQ(heir->GetCardDesignationNS(true), "Title_Heir");
    EXPECT_EQ(heir->GetCardDesignationNS(false), "Title_Own");
    EXPECT_EQ(heir->GetModelPath(true, true), "x/y/heir.ext");
    // The second argument picks the successor's model. With the first one false, "_l" goes in
    // before the extension of the hero's own path: x/y/m.ext becomes x/y/m_l.ext.
    EXPECT_EQ(heir->GetModelPath(false, false), "x/y/m_l.ext");
    EXPECT_EQ(heir->GetModelPath(true, false), "x/y/m.ext");
    EXPECT_EQ(heir->m_SuccessorSkillDataId(), 2001);
    EXPECT_TRUE(heir->ExistMecanim(9));
    EXPECT_FALSE(heir->ExistMecanim(10));

    // Without a successor: no successor model, its own sprite.
    auto plain = m_Data->FindCardData(2);
    EXPECT_EQ(plain->GetModelPath(true, true), "");
    // The sprite falls back to the hero's own, while the model path above stays empty, so callers
    // must expect both.
    EXPECT_EQ(plain->GetCardSpriteName(true), "plain");
    EXPECT_FALSE(plain->IsExistSuccessor());

    // A successor id naming no row: nothing resolves, nothing fails.
    auto lost = m_Data->FindCardData(3);
    EXPECT_FALSE(lost->SuccessorData());
    // No fallback here: the id is set, so the hero's own sprite "lost" is not used although the
    // row behind the id is missing.
    EXPECT_EQ(lost->GetCardSpriteName(true), "");
    EXPECT_EQ(lost->m_SuccessorSkillDataId(), 0);
    EXPECT_FALSE(lost->GetCardAtlas(true));
}

TEST_F(HeroRecordsTest, TextsGoThroughTheTerms) {
    NCardData card;
    card.m_InitGrade = 5;
    card.m_CardNameNsId = "Name_Knight";
    EXPECT_EQ(card.GetCardNameNS(), "Knight");
    EXPECT_EQ(card.GetCardGradeNS(), "5 stars");
    EXPECT_EQ(card.GetCardGradeNameNS(), "5* Knight");
    EXPECT_EQ(card.GetCardDescNS(), "");  // no key, no text
    card.m_CardNameNsId.clear();
    EXPECT_EQ(card.GetCardGradeNameNS(), "");
    EXPECT_EQ(NCardData::JobTypeToStr(NJobType::Mage), "Mage");
    EXPECT_EQ(NCardData::JobTypeToStr(NJobType::Core), "");
    EXPECT_EQ(NCardData::AttributeToStr(NAttribute::Max), "");
}

TEST(HeroRowTest, ReleaseFollowsTheShowTimeAndFlag) {
    NCardData card;
    card.m_bShow = true;
    EXPECT_TRUE(card.IsShowCard());  // no release time
    // A full minute either way keeps the time the test itself takes from changing the answer.
    card.m_ShowTime = eng::DateTime::Now().AddMinutes(1);
    EXPECT_FALSE(card.IsShowCard());
    card.m_ShowTime = eng::DateTime::Now().AddMinutes(-1);
    EXPECT_TRUE(card.IsShowCard());
    card.m_bShow = false;
    EXPECT_FALSE(card.IsShowCard());
}

TEST(HeroRowTest, ColoursByGradeClassAttributeAndJob) {
    NCardData card;
    struct GradeCase {
        int grade;
        eng::Color colour;
    };
    for (const GradeCase& c : {GradeCase{3, eng::Color::White()}, GradeCase{4, {1, 0, 1, 1}},
                               GradeCase{6, {1, 0.922f, 0.016f, 1}}, GradeCase{7, eng::Color::White()}}) {
        card.m_InitGrade = c.grade;
        EXPECT_EQ(card.GetCardGradeColor(), c.colour) << c.grade;
    }
    card.m_Attribute = NAttribute::Water;
    EXPECT_EQ(card.GetCardAttributeColor(0.5f), (eng::Color{0.15f, 0.506f, 1, 0.5f}));
    EXPECT_EQ(card.GetCardAttributeBackColor(0.5f), (eng::Color{0.14f, 0.47f, 1, 0.5f}));
    // The white fallback ignores the requested alpha: 0.5 is passed, but the colour comes back
    // with the alpha of Color::White().
    card.m_Attribute = NAttribute::Max;
    EXPECT_EQ(card.GetCardAttributeColor(0.5f), eng::Color::White());
    card.m_CardClass = NCardClass::B;
    EXPECT_EQ(card.GetCardClassColor(), (eng::Color{0.5f, 0.5f, 1, 1}));
    EXPECT_EQ(NCardData::GetCardClassColor(NCardClass::SS), (eng::Color{1, 0.83f, 0.52f, 1}));
    EXPECT_EQ(NCardData::GetCardClassColor(NCardClass::A), eng::Color::White());
    EXPECT_EQ(NCardData::JobColor(NJobType::Hunter), eng::Color::FromBytes(25, 109, 15));
    EXPECT_EQ(NCardData::JobColor(NJobType::Fairy), eng::Color::White());
    card.m_Attribute = NAttribute::Super;
    EXPECT_EQ(card.GetElementFlashPath(), "");
    card.m_Attribute = NAttribute::Dark;
    EXPECT_EQ(card.GetElementFlashPath(), "bundle/shape/effect/flash01/fs_element_dark");
}

TEST(HeroRowTest, CostumeLobbyModelAndBuffsWithoutTables) {
    // Without a table manager a costume has no model and its buff ids resolve to nothing.
    NCostumeData costume;
    // The list keeps one entry per id, null where no row is found, so its positions match m_Buffs.
    costume.m_Buffs = {3001, 3002};
    EXPECT_EQ(costume.GetModelPath(false), "");
    EXPECT_EQ(costume.BuffList().size(), 2u);
    EXPECT_FALSE(costume.BuffList()[0]);
}

// ---- emotions ----

TEST(HeroEmotionTest, DrawsOverEveryMatchingLine) {
    NCardEmotionData data;
    EXPECT_EQ(data.GetEmotion(NEmotion::Go), nullptr);
    data.m_EmotionList.resize(3);
    for (int i = 0; i < 3; ++i) {
        data.m_EmotionList[i].m_Emotion = NEmotion::Go;
        data.m_EmotionList[i].m_Level = i;
    }
    // The single Fear line stands after the three Go lines, so the draw must pick out the matching
    // lines first; an index drawn over the whole list could hit another kind.
    data.m_EmotionList.push_back({NEmotion::Fear, 9, 1.0f, nullptr});
    EXPECT_EQ(data.GetEmotion(NEmotion::IdleTalk), nullptr);
    eng::Random::InitState(7);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(data.GetEmotion(NEmotion::Fear)->m_Level, 9);
    }
    // Every line of the kind comes up, the last one included.
    std::set<int> drawn;
    // An even draw over three lines misses a given one 200 times with a chance of (2/3)^200, about
    // 10^-35, and the fixed seed makes the draws repeat from run to run.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(data.GetEmotion(NEmotion::Go)->m_Level);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
    // A list of that kind only: the last line is drawn too.
    data.m_EmotionList.pop_back();
    // Without this the levels from the first loop would pass the check below by themselves.
    drawn.clear();
    for (int i = 0; i < 200; ++i) {
        drawn.insert(data.GetEmotion(NEmotion::Go)->m_Level);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

// ---- hero queries ----

TEST_F(HeroRecordsTest, GroupKindAndJobLists) {
    Cards(Card(1, 7, "<promote>2</promote><jobType>Mage</jobType>") + Card(2, 7, "<jobType>Mage</jobType>") +
          Card(3, 8, "<promote>4</promote>"));
    m_Data->LoadCardData();
    auto ids = [](const std::vector<std::shared_ptr<const NCardData>>& rows) {
        std::vector<int> out;
        for (const auto& row : rows) {
            out.push_back(row->m_CardIndex);
        }
        return out;
    };
    EXPECT_EQ(ids(m_Data->FindCardGroupList(7, true)), (std::vector<int>{1, 2}));
    // With false, rows that promote no further are left out, so hero 2 drops out of group 7.
    EXPECT_EQ(ids(m_Data->FindCardGroupList(7, false)), (std::vector<int>{1}));
    // The repeated 7 adds its heroes once, and 0 matches no hero here.
    const std::vector<int> groups = {7, 7, 0, 8};
    EXPECT_EQ(ids(*m_Data->FindCardGroupList(&groups, true)), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(m_Data->FindCardGroupList(nullptr, true));
    EXPECT_EQ(ids(m_Data->FindCardDatasByJob(NJobType::Mage)), (std::vector<int>{1, 2}));
    EXPECT_TRUE(m_Data->FindCardDatasByJob(NJobType::Fairy).empty());
}

TEST_F(HeroRecordsTest, RandomHeroReachesEveryRow) {
    // Small tables show an index range that is one short: with two rows, a draw that never reaches
    // the end would yield only one id.
    for (int count : {1, 2, 3}) {
        std::string rows;
        for (int id = 1; id <= count; ++id) {
            rows += Card(id, id);
        }
        // Clearing drops the previous round's rows; without it the next draw would still use the
        // old table and the count would not match.
        m_Data->ClearData();
        m_Data->m_StringDataLoad = true;
        Cards(rows);
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) {
            drawn.insert(m_Data->GetRandCardData()->m_CardIndex);
        }
        EXPECT_EQ(static_cast<int>(drawn.size()), count);
    }
    m_Data->ClearData();
    Cards("");
    EXPECT_FALSE(m_Data->GetRandCardData());
}

TEST_F(HeroRecordsTest, FormationSkillBySlot) {
    std::string rows;
    // Every id in the range gets a row, so a wrong mapping returns a different skill number
    // instead of null.
    for (int id = 989050; id <= 989057; ++id) {
        rows += "<Skill><id>" + std::to_string(id) + "</id></Skill>";
    }
    Skills(rows);
    struct Case {
        NFormationType type;
        std::uint8_t slot;
        int skill;
    };
    const Case cases[] = {
        {NFormationType::FormationType_41, 1, 989054}, {NFormationType::FormationType_41, 2, 989055},
        {NFormationType::FormationType_41, 0, 989055}, {NFormationType::FormationType_32, 2, 989050},
        {NFormationType::FormationType_23, 4, 989053}, {NFormationType::FormationType_14, 4, 989056},
        {NFormationType::FormationType_None, 1, 0},    {NFormationType::FormationType_Max, 1, 0}};
    for (const Case& c : cases) {
        auto skill = m_Data->FindFormationSkillData(c.type, c.slot);
        EXPECT_EQ(skill ? skill->m_SkillIndex : 0, c.skill) << static_cast<int>(c.type) << "/" << int(c.slot);
    }
}

TEST_F(HeroRecordsTest, SummonOfferByHeroNumber) {
    testsupport::SetTableRows(
        m_Data->m_SummonChanceInfoDataLoad, m_Data->m_SummonChanceInfoDataMap,
        {NSummonChanceInfoData{1, "", 0, "", {4}}, NSummonChanceInfoData{2, "", 0, "", {5, 6}},
         NSummonChanceInfoData{3, "", 0, "", {6}}},
        &NSummonChanceInfoData::m_Index);
    // Group 6 stands in offers 2 and 3, and the first one is returned.
    EXPECT_EQ(m_Data->FindSummonChanceIdByCardGroup(6)->m_Index, 2);
    EXPECT_FALSE(m_Data->FindSummonChanceIdByCardGroup(9));
}

// The sample pack's heroes: group 1 holds 1001 and its promoted forms 1011, 1245 and 1271 (the troop's
// growth), of which all but the last promote again.
class HeroSampleTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        // LoadXmlList must come before the hero load: no paths are set by hand here, so
        // LoadCardData depends on the list.
        m_Data->LoadXmlList();
        m_Data->LoadCardData();
    }
    NDataManager* m_Data = nullptr;
};

TEST_F(HeroSampleTest, GroupsJobsEmotionsAndDraws) {
    EXPECT_EQ(m_Data->FindCardGroupList(1, true).size(), 4u);
    const auto promoting = m_Data->FindCardGroupList(1, false);
    std::set<int> promotes;
    for (const auto& row : promoting) {
        promotes.insert(row->m_CardIndex);
    }
    EXPECT_EQ(promotes, (std::set<int>{1001, 1011, 1245}));
    EXPECT_EQ(m_Data->FindCardDatasByJob(NJobType::Mage).front()->m_CardIndex, 1002);
    auto emotions = m_Data->FindCardEmotionData(2);
    ASSERT_TRUE(emotions);
    const NCardEmotionData::NCardEmotion* fear = emotions->GetEmotion(NEmotion::Fear);
    ASSERT_TRUE(fear);
    EXPECT_EQ(fear->m_Level, 5);
    EXPECT_TRUE(fear->m_Buff);
    std::set<int> drawn;
    // The comparison is exact, so a hero added to the pack has to be added to the set as well. If
    // the draw is even, a given one of the 81 rows stays out of 1000 draws with a chance of
    // (80/81)^1000, about 4 in a million.
    for (int i = 0; i < 1000; ++i) {
        drawn.insert(m_Data->GetRandCardData()->m_CardIndex);
    }
    // Every row of the pack, the wave monsters (the grunts' captain among them), the growth and grade
    // screens' spare heroes, the troop's promoted forms and growth materials, Nerys, Ysmay, Tovin, Corin,
    // Brannoc and Orla, the invasion's defence tools, the castle gates' guards and the daily dungeons'
    // guardians too.
    EXPECT_EQ(drawn, (std::set<int>{83,   103,  1001, 1002, 1003, 1004, 1005, 1006, 1007, 1011, 1101, 1102,
                                    1103, 1104, 1105, 1106, 1201, 1202, 1203, 1204, 1205, 1206, 1211, 1212,
                                    1221, 1222, 1223, 1224, 1231, 1232, 1241, 1242, 1243, 1244, 1245, 1246,
                                    1247, 1248, 1251, 1252, 1255, 1261, 1262, 1263, 1264, 1265, 1271, 1272,
                                    1273, 1274, 1275, 1284, 1285, 1286, 1293, 1296, 1301, 1302, 1303, 1304,
                                    1305, 1306, 9003, 9013, 9023, 9043, 9053, 9063, 9073, 9101, 9102, 9103,
                                    9104, 9105, 9106, 9111, 9112, 9113, 9114, 9115, 9116}));
}

// ---- broken data ----

TEST_F(HeroRecordsTest, DanglingIdsAndUnknownNamesGiveNullsAndDefaults) {
    // Hero 1 carries an unknown job name, ids without rows and a release time that is no date. The
    // row still loads, and the accessors answer with null, an empty text or a default.
    Cards(Card(1, 1,
               "<jobType>Paladin</jobType><ability>99</ability><cardFactor>99</cardFactor>"
               "<baseSkillList>99,98</baseSkillList><ultimateSkillIndex>97</ultimateSkillIndex>"
               "<iconAtlasPathIndex>55</iconAtlasPathIndex><model>55</model><showTime>soon</showTime>"
               "<show>true</show><grade>6</grade>") +
          Card(2, 1, "<grade>3</grade>"));
    Skills("");
    auto card = m_Data->FindCardData(1);
    ASSERT_TRUE(card);
    EXPECT_TRUE(Logged("StrToJobType Error, Can not find Paladin"));
    EXPECT_EQ(card->m_JobType, NJobType::None);
    EXPECT_FALSE(card->m_AbilityData());
    EXPECT_FALSE(card->m_CardFactor());
    EXPECT_FALSE(card->m_UltimateSkillData());
    // As with the costume buffs, the list keeps an entry for the id, here null, so callers must
    // test each one.
    EXPECT_FALSE(card->m_BaseSkillDatas()[0]);
    EXPECT_EQ(card->GetBaseTargetingType(), NTargetingType::None);
    EXPECT_FALSE(card->ExistMecanim(0));
    EXPECT_EQ(card->m_IconAtlasPath(), "");
    EXPECT_FALSE(card->GetCardAtlas(false));
    EXPECT_EQ(card->GetModelPath(false, false), "");
    EXPECT_TRUE(card->IsShowCard());  // an unreadable release time is no release time
    // Grades compare only when both heroes have their base stats.
    auto other = m_Data->FindCardData(2);
    // Neither hero has base stats: id 99 has no row and hero 2 names none. So grades 6 and 3 come
    // out equal.
    EXPECT_EQ(NCardData::ComparerGradeBig(card.get(), other.get()), 0);
    // This comparer gives a result for the same pair: 6 against 3 is 1. A null hero gives 0.
    EXPECT_EQ(NCardData::ComparerGradeSmall(card.get(), other.get()), 1);
    EXPECT_EQ(NCardData::ComparerGradeSmall(card.get(), nullptr), 0);
}

}  // namespace
