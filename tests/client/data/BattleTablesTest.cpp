/*
 * Checks the tables behind a battle: skills, buffs and their types, projectiles, explosions,
 * on-hits, traps, troops and the troop sets. Most tests write a small XML or snapshot file, put
 * its key in the matching path list of NDataManager and ask for a row; the first lookup loads the
 * table, so an explicit Load call is often absent. LogCapture then shows which inputs were
 * reported, and the exact number of errors proves that nothing else was. Until a test writes its
 * first fixture file, keys lead to the sample pack instead. The last groups run all ten loaders
 * through a shared table and cover snapshots and their fallback to XML.
 */
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NExplosionData.h"
#include "client/data/NOnHitData.h"
#include "client/data/NProjectileData.h"
#include "client/data/NSkillData.h"
#include "client/data/NTrapData.h"
#include "client/data/NTroopData.h"
#include "client/data/NTroopDevilSet.h"
#include "client/data/NTroopEquipSet.h"
#include "client/resources/NBuiltinText.h"
#include "engine/codec/BinarySnapshot.h"
#include "engine/testing/Testing.h"
#include "tests/support/BundleFolder.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using eng::LogLevel;

namespace {

// Builds a bare data manager in a scene for each test. No start-up load runs, so each table stays
// unread until a test looks something up or calls its loader.
class BattleTablesTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    }
    void TearDown() override {
        // The fixture folder is released before the base class takes the client down, the reverse
        // of the order in which they were made.
        m_Bundle.reset();
        ClientTest::TearDown();
    }

    // Writes a fixture table file and points the bundle keys at the fixture folder; returns its key.
    std::string Fixture(const std::string& name, const std::string& bytes) {
        // Must come before the write, because this call creates m_Bundle on first use. The key's
        // "bundle/" stands for the folder's root: the file xml/Buff.xml is read through the key
        // bundle/xml/Buff.xml.
        UseFixtureFolder();
        m_Bundle->Write("xml/" + name, bytes);
        return "bundle/xml/" + name;
    }
    // Hero rows the trap table finds, as if the hero table had read them.
    void GiveHeroes(std::initializer_list<int> ids) {
        std::vector<NCardData> rows;
        for (int id : ids) {
            NCardData row;
            // Only the index is filled in; the other fields keep their defaults, so tests can
            // recognise a hero row by m_CardIndex and nothing else.
            row.m_CardIndex = id;
            rows.push_back(row);
        }
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, rows,
                                  &NCardData::m_CardIndex);
    }

    // Borrowed: the component belongs to the scene object made in SetUp, so it is not deleted
    // here.
    NDataManager* m_Data = nullptr;
    // From the first fixture file on, bundle keys read the test's own folder instead of the sample pack.
    void UseFixtureFolder() {
        // Creates the folder once. A second call has to keep it, since tests write several files
        // and a new folder would lose the earlier ones.
        if (!m_Bundle) {
            m_Bundle = std::make_unique<testsupport::BundleFolder>();
        }
    }
    // Empty as long as a test reads the sample pack; its presence is what marks the switch to the
    // test's own files.
    std::unique_ptr<testsupport::BundleFolder> m_Bundle;
};

// ---- the sample pack ----

TEST_F(BattleTablesTest, EveryBattleTableReadsItsSampleFile) {
    // Opened before the path list is read, so errors from the list are counted by the final check
    // as well.
    eng::testing::LogCapture log;
    m_Data->LoadXmlList();
    // The trap row names heroes, and it takes them from these four rows instead of the sample hero
    // table.
    GiveHeroes({1001, 1002, 1003, 1011});

    // This lookup loads the whole skill table, as the first lookup in each table below does for
    // its own.
    auto skill = m_Data->FindSkillData(2002);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->m_SkillNSID, "SKILL_NAME_2002");
    EXPECT_EQ(skill->m_SkillDescType, NSkillDescType::Def_Ad_Ap_TBuf);
    EXPECT_EQ(skill->m_Mecanim0, 11);
    EXPECT_EQ(skill->m_Mecanim1, 12);
    EXPECT_EQ(skill->m_Mecanim2, 0);
    EXPECT_EQ(skill->m_TargetingType, NTargetingType::MeleeSpot);
    EXPECT_EQ(skill->m_ApplyType, NApplyType::Enemy);
    EXPECT_EQ(skill->m_DamageType, NDamageType::Ad);
    EXPECT_EQ(skill->m_SkillType, NSkillType::Use);
    EXPECT_EQ(skill->m_AutoSkillFlag, NAutoSkillFlag::AS_Close);
    EXPECT_EQ(skill->m_TarBuffDataId, 3001);
    EXPECT_FLOAT_EQ(skill->m_ADFactor, 1.4f);
    // The heroes' and monsters' eight skills, the fourteen that carry the further buff kinds (2009-2022), the
    // monsters', gate guards' and ballista's 58 further passives (2101-2158), Fennick's seven tide skills
    // (2201-2207), Nerys's four mist skills (2231-2234), Ysmay's and Tovin's twelve oath skills (2450-2461),
    // Corin's and Brannoc's eight watch skills (2462-2469), Orla's oath of stone (2470) and the eight
    // formation skills.
    EXPECT_EQ(m_Data->DATA_SKILL_MAP().Size(), 120u);
    EXPECT_EQ(m_Data->FindSkillData(2008)->m_CardGroup1, 1);

    auto buff = m_Data->FindBuffData(3001);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->m_BuffTypeDataId, 3501);
    EXPECT_FLOAT_EQ(buff->m_BuffPersent, 20.0f);
    EXPECT_FLOAT_EQ(buff->m_BuffTime, 3.0f);

    auto stun = m_Data->FindBuffTypeData(3503);
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(stun->m_BuffType, NBuffType::Stun);
    EXPECT_EQ(stun->m_BuffDescType, NBuffDescType::Time);
    EXPECT_EQ(stun->m_BuffUse, NBuffUse::Duration);
    EXPECT_TRUE(stun->m_HardCC);
    // The sample pack has no buff effect templates: its rows name no effect.
    EXPECT_EQ(stun->m_BeginBuffPath, 0);
    EXPECT_EQ(stun->m_ActBuffPath, 0);
    EXPECT_EQ(m_Data->FindBuffTypeData(3510)->m_BuffType, NBuffType::Formation_32_Front);

    EXPECT_EQ(m_Data->FindProjectileData(4001)->m_ProjectilePrefab,
              "bundle/shape/projectile/Proj_MagicBolt.prefab");
    EXPECT_EQ(m_Data->FindExplosionData(4102)->m_ExplosionPrefab,
              "bundle/shape/explosion/Exp_FireBurst.prefab");
    auto onHit = m_Data->FindOnHitData(4202);
    ASSERT_NE(onHit, nullptr);
    EXPECT_EQ(onHit->m_Mecanim, 32);
    EXPECT_EQ(onHit->m_OnHitBuffId, 3003);
    EXPECT_FLOAT_EQ(onHit->m_StopableBaseChance, 0.35f);

    auto trap = m_Data->FindTrapData(4301);
    ASSERT_NE(trap, nullptr);
    ASSERT_EQ(trap->m_EpicDataList.size(), 2u);
    // The trap table stores the hero's row, not its number, so the row can be followed without
    // another lookup.
    EXPECT_EQ(trap->m_EpicDataList[1]->m_CardIndex, 1003);
    EXPECT_EQ(trap->m_EpicLevelList, (std::vector<int>{10, 12}));
    ASSERT_NE(trap->m_TrapData, nullptr);
    EXPECT_EQ(trap->m_TrapData->m_CardIndex, 1003);
    EXPECT_EQ(trap->m_TrapCinePath, "Cinema/Trap_4301");

    auto troop = m_Data->FindTroopData(4501);
    ASSERT_NE(troop, nullptr);
    EXPECT_EQ(troop->m_CampType, NFormationType::FormationType_32);
    EXPECT_EQ(troop->m_CardListId2, 1003);
    EXPECT_EQ(troop->m_ClassListId2, 2);
    EXPECT_EQ(troop->m_FrontTroopEquipCount, 2);
    EXPECT_EQ(troop->m_BackTroopEquipSet, 4601);
    EXPECT_EQ(troop->m_FrontTroopDevilSet, 4701);
    EXPECT_EQ(m_Data->FindTroopEquipSet(4601)->m_TroopEquip3, 5004);
    EXPECT_EQ(m_Data->FindTroopDevilSet(4701)->m_TroopDevil1, 5010);

    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_FALSE(m_Data->HasLoadFailures());
    // A loader empties its path list once the files have been read. After a missing file the path
    // stays, which lets a later cycle try again.
    EXPECT_TRUE(m_Data->m_SkillDataPaths.empty());
}

TEST_F(BattleTablesTest, LookupsOfAbsentRowsGiveNullWithoutALog) {
    m_Data->LoadXmlList();
    // Opened after the list has been read, so only the lookups can add to the count. Each one
    // first loads its table and then finds no row with id 1.
    eng::testing::LogCapture log;
    EXPECT_EQ(m_Data->FindSkillData(1), nullptr);
    EXPECT_EQ(m_Data->FindBuffData(1), nullptr);
    EXPECT_EQ(m_Data->FindTroopDevilSet(1), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// ---- enumerations and converters ----

TEST_F(BattleTablesTest, EnumerationsHaveEveryValueInOrder) {
    // The count includes Max itself: the values run from 0 to 892, which makes 893. Converters
    // accept a number as text for this type, so a value inserted in the middle would change what
    // existing table files mean.
    EXPECT_EQ(eng::EnumCount<NBuffType>(), 893u);
    EXPECT_EQ(static_cast<int>(NBuffType::Max), 892);
    EXPECT_EQ(static_cast<int>(NBuffType::DecCooling), 35);
    EXPECT_EQ(static_cast<int>(NBuffType::CollabHeroASkill2), 571);
    EXPECT_EQ(static_cast<int>(NBuffType::CollabHeroESkill2), 582);
    EXPECT_EQ(static_cast<int>(NBuffType::IR_UltimateUp), 717);
    EXPECT_EQ(static_cast<int>(NBuffType::IT_UltiOrder), 736);
    EXPECT_EQ(static_cast<int>(NBuffType::MobRaidMarker), 740);
    EXPECT_EQ(static_cast<int>(NBuffType::Formation_14_Back), 835);
    EXPECT_EQ(eng::EnumCount<NBuffDescType>(), 124u);
    // Here Max is not the last value. It stands at 105, and 18 more follow it from 106 to 123,
    // giving 124 in all, so a loop that stops at Max would miss them.
    EXPECT_EQ(static_cast<int>(NBuffDescType::Max), 105);
    EXPECT_EQ(static_cast<int>(NBuffDescType::Con_Max_ATime_Cl), 123);
    EXPECT_EQ(eng::EnumCount<NSkillDescType>(), 36u);
    EXPECT_EQ(eng::EnumCount<NAutoSkillFlag>(), 21u);
    EXPECT_EQ(static_cast<int>(NApplyType::Max), 13);
    EXPECT_EQ(static_cast<int>(NDamageType::Max), 11);
    EXPECT_EQ(static_cast<int>(NTargetingType::Max), 12);
    EXPECT_EQ(static_cast<int>(NSkillType::Max), 4);
    EXPECT_EQ(static_cast<int>(NBuffUse::Max), 5);
}

TEST_F(BattleTablesTest, ConvertersNameTheirValuesAndLogUnknownTexts) {
    struct Case {
        std::string_view converter;
        std::function<int(std::string_view)> convert;
        std::string_view text;
        int expected;
        bool logged;
    };
    // Wraps a converter so that its enumeration comes back as an int, which lets converters with
    // different result types share one Case.
    auto of = [](auto function) {
        return [function](std::string_view text) { return static_cast<int>(function(text)); };
    };
    // The cases fix three rules: blanks and tabs around a name are ignored, case matters ("Stun"
    // is 49, "stun" is unknown), and an unknown or empty text gives 0 with one error. A number is
    // accepted as a buff type, "717" giving 717, but the camp type refuses "1".
    const std::vector<Case> cases = {
        {"StrToBuffType", of(&NBuffTypeData::StrToBuffType), "Stun", 49, false},
        {"StrToBuffType", of(&NBuffTypeData::StrToBuffType), "  Stun\t", 49, false},
        {"StrToBuffType", of(&NBuffTypeData::StrToBuffType), "stun", 0, true},
        {"StrToBuffType", of(&NBuffTypeData::StrToBuffType), "", 0, true},
        {"StrToBuffType", of(&NBuffTypeData::StrToBuffType), "717", 717, false},
        {"StrToBuffType", of(&NBuffTypeData::StrToBuffType), "CollabHeroCSkill1", 575, false},
        {"StrToBuffType", of(&NBuffTypeData::StrToBuffType), "LdIncCri_Super", 891, false},
        {"StrToBuffDescType", of(&NBuffTypeData::StrToBuffDescType), "Val_Per", 3, false},
        {"StrToBuffDescType", of(&NBuffTypeData::StrToBuffDescType), "MobMidBossMarker", 104, false},
        {"StrToBuffDescType", of(&NBuffTypeData::StrToBuffDescType), "Val Per", 0, true},
        {"StrToBuffUse", of(&NBuffTypeData::StrToBuffUse), "Phase", 4, false},
        {"StrToBuffUse", of(&NBuffTypeData::StrToBuffUse), "Forever", 0, true},
        {"StrToApplyType", of(&NSkillData::StrToApplyType), "TeamExcept", 9, false},
        {"StrToApplyType", of(&NSkillData::StrToApplyType), "team", 0, true},
        {"StrToDamageAttribute", of(&NSkillData::StrToDamageAttribute), "Static", 10, false},
        {"StrToDamageAttribute", of(&NSkillData::StrToDamageAttribute), "Ice", 0, true},
        {"StrToTargetingType", of(&NSkillData::StrToTargetingType), "ExplosionRand", 11, false},
        {"StrToTargetingType", of(&NSkillData::StrToTargetingType), "Far", 0, true},
        {"StrToCampType", of(&NTroopData::StrToCampType), " FormationType_14 ", 4, false},
        {"StrToCampType", of(&NTroopData::StrToCampType), "1", 0, true},
        {"StrToCampType", of(&NTroopData::StrToCampType), "Formation_32", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.converter) + " \"" + std::string(c.text) + "\"");
        // A new capture for each case, so that the count of errors below belongs to this one
        // conversion.
        eng::testing::LogCapture log;
        EXPECT_EQ(c.convert(c.text), c.expected);
        // The text appears in the line exactly as it was passed in, so for an empty text the line
        // ends after "find ".
        std::string line = std::string(c.converter) + " Error, Can not find " + std::string(c.text);
        EXPECT_EQ(log.Contains(LogLevel::Error, line), c.logged);
        EXPECT_EQ(log.Count(LogLevel::Error), c.logged ? 1u : 0u);
    }
}

// ---- the skill table ----

TEST_F(BattleTablesTest, SkillRowsFollowTheirListAndEmptyRules) {
    // The rows cover a repeated id, lists that are too long, too short or empty, an unknown name
    // and a row without an id.
    m_Data->m_SkillDataPaths = {Fixture("Skill.xml", R"(<SkillData>
  <Skill><id>7</id><mecanimList>3,4,5,x</mecanimList><cardGroups></cardGroups><skillDescType></skillDescType></Skill>
  <Skill><id>7</id><mecanimList>9</mecanimList></Skill>
  <Skill><id>8</id><mecanimList>3</mecanimList><targetingType>Nowhere</targetingType><cardGroups>1,2,3,4,5</cardGroups></Skill>
  <Skill><id>9</id><mecanimList></mecanimList><skillType>Passive</skillType></Skill>
  <Skill><NameNs>NO_ID</NameNs></Skill>
</SkillData>)")};
    eng::testing::LogCapture log;
    m_Data->LoadSkillData();

    // The first row of an id is kept and the later one is reported, so the 9 from the repeated row
    // does not reach m_Mecanim0 below.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadSkillData: 7 duplicated."));
    auto first = m_Data->FindSkillData(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Mecanim0, 3);
    EXPECT_EQ(first->m_Mecanim1, 4);
    // Only the first three items are looked at. The fourth, "x", is not converted, and so it
    // causes no error.
    EXPECT_EQ(first->m_Mecanim2, 5);
    // An empty cardGroups or skillDescType is skipped without a log and leaves the default, unlike
    // an empty mecanimList.
    EXPECT_EQ(first->m_CardGroup0, 0);
    EXPECT_EQ(first->m_SkillDescType, NSkillDescType::None);
    EXPECT_EQ(first->m_SkillType, NSkillType::Use);

    auto second = m_Data->FindSkillData(8);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_Mecanim0, 3);
    // A list shorter than its fields leaves the rest at zero: "3" sets the first and nothing more.
    EXPECT_EQ(second->m_Mecanim1, 0);
    EXPECT_EQ(second->m_Mecanim2, 0);
    // An unknown name costs only its own field; the card groups that follow it in the row are
    // still read.
    EXPECT_EQ(second->m_TargetingType, NTargetingType::None);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StrToTargetingType Error, Can not find Nowhere"));
    EXPECT_EQ(second->m_CardGroup3, 4);

    // An empty "mecanimList" fails its word; the row is still stored.
    auto third = m_Data->FindSkillData(9);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->m_Mecanim0, 0);
    EXPECT_EQ(third->m_SkillType, NSkillType::Passive);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<mecanimList>"));

    // A row without an id keeps index 0 and is stored under it, so a lookup of 0 can find a row.
    ASSERT_NE(m_Data->FindSkillData(0), nullptr);
    EXPECT_EQ(m_Data->FindSkillData(0)->m_SkillNSID, "NO_ID");
    // The duplicate, the unknown targeting name and the empty animation list; nothing else.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

// ---- the buff tables ----

TEST_F(BattleTablesTest, BuffTypeRowsSkipTheirOptionalEmptiesAndNameTheirKinds) {
    // Both rows mix empty elements that are skipped with ones that are not, and the second id 5 is
    // a duplicate that must not replace Stun with AD.
    m_Data->m_BuffTypeDataPaths = {Fixture("BuffType.xml", R"(<BuffTypeData>
  <BuffType><id>5</id><buffType> Stun </buffType><beginBuffPathId></beginBuffPathId><expExpire></expExpire><expScale/></BuffType>
  <BuffType><id>5</id><buffType>AD</buffType></BuffType>
  <BuffType><id>6</id><buffType>STUN</buffType><beginBuffPathId>45</beginBuffPathId><expData></expData><buffUse>Instance</buffUse></BuffType>
</BuffTypeData>)")};
    eng::testing::LogCapture log;
    m_Data->LoadBuffTypeData();

    auto first = m_Data->FindBuffTypeData(5);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_BuffType, NBuffType::Stun);
    EXPECT_EQ(first->m_BeginBuffPath, 0);
    EXPECT_FALSE(first->m_ExpExpire);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadBuffTypeData: 5 duplicated."));

    auto second = m_Data->FindBuffTypeData(6);
    ASSERT_NE(second, nullptr);
    // Names are matched by case, so "STUN" leaves the kind at None. The row is still stored, and
    // its other columns are read as usual.
    EXPECT_EQ(second->m_BuffType, NBuffType::None);
    EXPECT_EQ(second->m_BuffUse, NBuffUse::Instance);
    EXPECT_EQ(second->m_BeginBuffPath, 45);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StrToBuffType Error, Can not find STUN"));
    // "expData" has no empty check: the empty element fails its word.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<expData>"));
    // The duplicate, the unknown kind and the empty expData account for all three; the empty
    // beginBuffPathId, expExpire and expScale add none.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

// A buff row holds the number of its type, not the type's row. Loading does not check that the
// type exists, so whoever resolves the id has to allow for null.
TEST_F(BattleTablesTest, BuffRowsKeepTheirTypeIdUnresolved) {
    m_Data->m_BuffDataPaths = {Fixture("Buff.xml", R"(<BuffData>
  <Buff><id>1</id><buffTypeData>999</buffTypeData><buffValue>100</buffValue><buffPer>-2.5e1</buffPer><buffCondition>0.5</buffCondition></Buff>
</BuffData>)")};
    // An empty type table makes the last lookup miss for lack of a row, not for lack of a file.
    m_Data->m_BuffTypeDataPaths = {Fixture("BuffType.xml", "<BuffTypeData/>")};
    auto buff = m_Data->FindBuffData(1);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->m_BuffTypeDataId, 999);
    EXPECT_FLOAT_EQ(buff->m_BuffValue, 100.0f);
    // Exponent notation is accepted: -2.5e1 is -25.
    EXPECT_FLOAT_EQ(buff->m_BuffPersent, -25.0f);
    EXPECT_FLOAT_EQ(buff->m_BuffCondition, 0.5f);
    EXPECT_EQ(m_Data->FindBuffTypeData(buff->m_BuffTypeDataId), nullptr);
}

// A lookup hands out the table's row without an owner count; a holder that stores it as a shared row keeps
// it whole through a reload, while the next lookup reads the table as read again.
TEST_F(BattleTablesTest, AStoredRowOutlivesAReloadAndTheNextLookupReadsTheNewRows) {
    const std::string key = Fixture("Buff.xml", "<B><Buff><id>1</id><buffValue>10</buffValue></Buff></B>");
    m_Data->m_BuffDataPaths = {key};
    auto looked = m_Data->FindBuffData(1);
    ASSERT_NE(looked, nullptr);
    // Storing the result in a shared_ptr joins the table's ownership. This is what a caller must
    // do to hold a row beyond the next ClearData.
    std::shared_ptr<const NBuffData> kept = looked;
    EXPECT_EQ(kept, looked);
    // The plain lookup result in looked adds nothing to the count: the two owners are the table
    // and kept.
    EXPECT_EQ(kept.use_count(), 2);  // the table's own owner, shared
    // An absent row turns into an empty shared_ptr, so the same null test works for both forms.
    const std::shared_ptr<const NBuffData> absent = m_Data->FindBuffData(2);
    EXPECT_EQ(absent, nullptr);

    // Drops the table's own reference, which leaves kept as the only owner, and resets the loaded
    // flag so that the next lookup reads the file again.
    m_Data->ClearData();
    Fixture("Buff.xml", "<B><Buff><id>1</id><buffValue>20</buffValue></Buff></B>");
    // The path has to be set again, because the first read emptied the list.
    m_Data->m_BuffDataPaths = {key};
    auto fresh = m_Data->FindBuffData(1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FLOAT_EQ(fresh->m_BuffValue, 20.0f);
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_EQ(kept->m_BuffIndex, 1);
    // The old row keeps its value of 10 although the table now answers 20; a kept row is a
    // snapshot and does not follow a reload.
    EXPECT_FLOAT_EQ(kept->m_BuffValue, 10.0f);
}

// ---- projectiles, explosions, on-hits and traps ----

TEST_F(BattleTablesTest, DeliveryRowsKeepTheFirstOfAnId) {
    m_Data->m_ProjectileDataPaths = {Fixture("Projectile.xml", R"(<P>
  <R><id>3</id><projectilePrefab>First</projectilePrefab></R>
  <R><id>3</id><projectilePrefab>Second</projectilePrefab></R>
</P>)")};
    m_Data->m_ExplosionDataPaths = {Fixture("Explosion.xml", R"(<E><R><id>4</id></R><R><id>4</id></R></E>)")};
    eng::testing::LogCapture log;
    EXPECT_EQ(m_Data->FindProjectileData(3)->m_ProjectilePrefab, "First");
    // The wording of the duplicate line differs between tables: this one has no colon or space
    // before the id, while the explosion table writes "LoadExplosionData: 4".
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadProjectileData3 duplicated."));
    auto explosion = m_Data->FindExplosionData(4);
    ASSERT_NE(explosion, nullptr);
    // A row with nothing but an id is stored with an empty prefab path, and no error is logged for
    // the absent column.
    EXPECT_TRUE(explosion->m_ExplosionPrefab.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadExplosionData: 4 duplicated."));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(BattleTablesTest, TrapRowsHoldTheirHeroRows) {
    // Must be in place before the first trap lookup, because the trap table resolves its hero
    // numbers while it loads. Heroes 7 and 99 are left out.
    GiveHeroes({5, 6});
    m_Data->m_TrapDataPaths = {Fixture("Trap.xml", R"(<T>
  <R><id>1</id><epicCardList>0,5</epicCardList><epicLevelList>1,2,3</epicLevelList><trapCard>6</trapCard></R>
  <R><id>2</id><epicCardList>7</epicCardList><trapCard>0</trapCard><trapLevel>4</trapLevel></R>
  <R><id>3</id><epicCardList></epicCardList><trapCard>99</trapCard></R>
</T>)")};
    eng::testing::LogCapture log;
    auto first = m_Data->FindTrapData(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->m_EpicDataList.size(), 2u);
    // A hero number of 0 leaves a null entry instead of being dropped, so positions still match
    // the list in the file: "0,5" gives null at 0 and hero 5 at 1.
    EXPECT_EQ(first->m_EpicDataList[0], nullptr);
    ASSERT_NE(first->m_EpicDataList[1], nullptr);
    EXPECT_EQ(first->m_EpicDataList[1]->m_CardIndex, 5);
    EXPECT_TRUE(first->m_EpicSocialList.empty());
    // Lists of unequal length load as they are.
    EXPECT_EQ(first->m_EpicLevelList.size(), 3u);
    EXPECT_EQ(first->m_TrapData->m_CardIndex, 6);

    auto second = m_Data->FindTrapData(2);
    ASSERT_EQ(second->m_EpicDataList.size(), 1u);
    // Hero 7 has no row, which gives the same null entry as a 0; code that walks this list has to
    // test each entry.
    EXPECT_EQ(second->m_EpicDataList[0], nullptr);
    EXPECT_EQ(second->m_TrapData, nullptr);
    EXPECT_EQ(second->m_TrapLevel, 4);

    auto third = m_Data->FindTrapData(3);
    EXPECT_TRUE(third->m_EpicDataList.empty());
    // An unknown trap hero leaves a null pointer in a row that is otherwise stored.
    EXPECT_EQ(third->m_TrapData, nullptr);
    // The empty epic list fails its word; missing hero rows log nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<epicCardList>"));
}

TEST_F(BattleTablesTest, TrapIdsOfZeroLookNothingUp) {
    m_Data->m_TrapDataPaths = {Fixture(
        "Trap.xml", R"(<T><R><id>1</id><epicCardList>0,-3</epicCardList><trapCard>0</trapCard></R></T>)")};
    ASSERT_NE(m_Data->FindTrapData(1), nullptr);
    // A hero lookup would have loaded the hero table and set this flag. That it is still false
    // shows that neither 0 nor -3 reached the table.
    EXPECT_FALSE(m_Data->m_CardDataLoad);
}

// ---- the troop tables ----

TEST_F(BattleTablesTest, TroopRowsSpreadTheirListsAndNestedSets) {
    // The first row has nested lists, with a repeated "equip" and a foreign child between them.
    // The second gives both flat lists six items, one of them ending in a text that is no number.
    m_Data->m_TroopDataPaths = {Fixture("Troop.xml", R"(<T>
  <R><id>1</id><cardList>11,12,13</cardList><campType>Square</campType>
    <equipList>
      <equip><font>2</font><frontEquipSet>7</frontEquipSet><front>9</front></equip>
      <other><font>8</font></other>
      <equip><font>3</font><back>1</back></equip>
    </equipList>
    <devilGemList><devilGem><font>1</font><fontDevilSet>4</fontDevilSet><frontDevilSet>5</frontDevilSet></devilGem></devilGemList>
  </R>
  <R><id>2</id><cardList>1,2,3,4,5,x</cardList><classList>1,2,3,4,5,6</classList></R>
</T>)")};
    eng::testing::LogCapture log;
    auto first = m_Data->FindTroopData(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_CardListId0, 11);
    EXPECT_EQ(first->m_CardListId2, 13);
    // Three numbers fill the first three fields and the remaining two stay at zero.
    EXPECT_EQ(first->m_CardListId3, 0);
    EXPECT_EQ(first->m_CardListId4, 0);
    EXPECT_EQ(first->m_CampType, NFormationType::FormationType_None);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StrToCampType Error, Can not find Square"));
    // The later "equip" wins where it sets a field; "front" and other children set nothing.
    EXPECT_EQ(first->m_FrontTroopEquipCount, 3);
    // The second "equip" has no frontEquipSet, so the 7 from the first one stays, while the count
    // goes from 2 to 3.
    EXPECT_EQ(first->m_FrontTroopEquipSet, 7);
    EXPECT_EQ(first->m_BackTroopEquipCount, 1);
    EXPECT_EQ(first->m_FrontTroopDevilCount, 1);
    // The set is read from the tag spelt "fontDevilSet", which holds 4; "frontDevilSet" with 5
    // sets nothing. The front counts likewise come from "font".
    EXPECT_EQ(first->m_FrontTroopDevilSet, 4);

    // Every troop list item is converted: a sixth item that is no number fails the list.
    auto second = m_Data->FindTroopData(2);
    ASSERT_NE(second, nullptr);
    // A list that fails leaves all of its fields at zero, even though its first five items were
    // good numbers.
    EXPECT_EQ(second->m_CardListId0, 0);
    EXPECT_EQ(second->m_ClassListId4, 5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<cardList>"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

// These sets differ from the troop lists: conversion stops after five items, so the trailing "x"
// neither fails the list nor logs. The single error comes from the repeated id.
TEST_F(BattleTablesTest, SetRowsLookAtTheirFirstFiveItemsOnly) {
    m_Data->m_TroopEquipSetPaths = {Fixture("TroopEquipSet.xml", R"(<S>
  <R><id>1</id><equipItemList>1,2,3,4,5,x</equipItemList></R>
  <R><id>1</id><equipItemList>9</equipItemList></R>
</S>)")};
    m_Data->m_TroopDevilSetPaths = {
        Fixture("TroopDevilSet.xml", R"(<S><R><id>2</id><devilGemList>8,9</devilGemList></R></S>)")};
    eng::testing::LogCapture log;
    auto equip = m_Data->FindTroopEquipSet(1);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->m_TroopEquip0, 1);
    EXPECT_EQ(equip->m_TroopEquip4, 5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadTroopEquipSet1 duplicated."));
    auto devil = m_Data->FindTroopDevilSet(2);
    ASSERT_NE(devil, nullptr);
    EXPECT_EQ(devil->m_TroopDevil1, 9);
    // Two items fill the first two fields, and the third stays at zero.
    EXPECT_EQ(devil->m_TroopDevil2, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// ---- the reading scheme over every battle loader ----

struct Loader {
    // The loader's name as it appears in its log lines, also used to trace which entry a failure
    // belongs to.
    std::string_view name;
    std::string_view file;
    // The list the loader takes its keys from. It is emptied by a successful read and kept when
    // the file is missing.
    std::vector<std::string> NDataManager::*paths;
    bool NDataManager::*flag;
    // A plain function pointer; the lambdas in Loaders capture nothing, which is what allows them
    // to convert to it.
    void (*load)(NDataManager&);
};

// The table is built on the first call and shared by later ones, so the returned reference stays
// valid for the whole run.
const std::vector<Loader>& Loaders() {
    static const std::vector<Loader> loaders = {
        {"LoadSkillData", "Skill.xml", &NDataManager::m_SkillDataPaths, &NDataManager::m_SkillDataLoad,
         [](NDataManager& data) { data.LoadSkillData(); }},
        {"LoadBuffData", "Buff.xml", &NDataManager::m_BuffDataPaths, &NDataManager::m_BuffDataLoad,
         [](NDataManager& data) { data.LoadBuffData(); }},
        {"LoadBuffTypeData", "BuffType.xml", &NDataManager::m_BuffTypeDataPaths,
         &NDataManager::m_BuffTypeDataLoad, [](NDataManager& data) { data.LoadBuffTypeData(); }},
        {"LoadProjectileData", "Projectile.xml", &NDataManager::m_ProjectileDataPaths,
         &NDataManager::m_ProjectileDataLoad, [](NDataManager& data) { data.LoadProjectileData(); }},
        {"LoadExplosionData", "Explosion.xml", &NDataManager::m_ExplosionDataPaths,
         &NDataManager::m_ExplosionDataLoad, [](NDataManager& data) { data.LoadExplosionData(); }},
        {"LoadOnHitData", "OnHit.xml", &NDataManager::m_OnHitDataPaths, &NDataManager::m_OnHitDataLoad,
         [](NDataManager& data) { data.LoadOnHitData(); }},
        {"LoadTrapData", "Trap.xml", &NDataManager::m_TrapDataPaths, &NDataManager::m_TrapDataLoad,
         [](NDataManager& data) { data.LoadTrapData(); }},
        {"LoadTroopData", "Troop.xml", &NDataManager::m_TroopDataPaths, &NDataManager::m_TroopDataLoad,
         [](NDataManager& data) { data.LoadTroopData(); }},
        {"LoadTroopEquipSet", "TroopEquipSet.xml", &NDataManager::m_TroopEquipSetPaths,
         &NDataManager::m_TroopEquipSetLoad, [](NDataManager& data) { data.LoadTroopEquipSet(); }},
        {"LoadTroopDevilSet", "TroopDevilSet.xml", &NDataManager::m_TroopDevilSetPaths,
         &NDataManager::m_TroopDevilSetLoad, [](NDataManager& data) { data.LoadTroopDevilSet(); }},
    };
    return loaders;
}

TEST_F(BattleTablesTest, AMissingFileIsReportedAndReadAgainByTheNextLoad) {
    // All loaders run on one data manager. That works because each has its own path list and flag,
    // so an earlier entry does not stop a later one.
    for (const Loader& loader : Loaders()) {
        SCOPED_TRACE(loader.name);
        UseFixtureFolder();
        std::string key = "bundle/xml/" + std::string(loader.file);
        (m_Data->*loader.paths) = {key};
        eng::testing::LogCapture log;
        loader.load(*m_Data);
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(loader.name) + "::xml" + key + " not exist."));
        EXPECT_TRUE(m_Data->*loader.flag);
        // The key stays in the list so that a new load cycle can look for the file again.
        EXPECT_EQ(m_Data->*loader.paths, std::vector<std::string>{key});
        EXPECT_TRUE(m_Data->HasLoadFailures());
        // A second call within the cycle does nothing.
        log.Clear();
        // The flag is already set, so the loader returns before it touches the file, and the
        // cleared log stays empty.
        loader.load(*m_Data);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

TEST_F(BattleTablesTest, TheLastListedFileHoldsTheRowsAndTheDroppedOnesAreLogged) {
    for (const Loader& loader : Loaders()) {
        SCOPED_TRACE(loader.name);
        // The two files hold different ids, which shows whose rows remain. Root and row names such
        // as T and R serve for all ten tables, because the loaders go by the columns and not by
        // these names.
        std::string first = Fixture("first_" + std::string(loader.file), "<T><R><id>1</id></R></T>");
        std::string second = Fixture("second_" + std::string(loader.file), "<T><R><id>2</id></R></T>");
        (m_Data->*loader.paths) = {first, second};
        eng::testing::LogCapture log;
        loader.load(*m_Data);
        // The warning names the first file, whose rows were replaced when the second one was read.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, first));
        EXPECT_TRUE((m_Data->*loader.paths).empty());
    }
    // Rows of several files are not merged: id 1 from the first file is gone, and only id 2 from
    // the second can be found.
    EXPECT_EQ(m_Data->FindSkillData(1), nullptr);
    EXPECT_NE(m_Data->FindSkillData(2), nullptr);
    EXPECT_NE(m_Data->FindTroopDevilSet(2), nullptr);
    EXPECT_EQ(m_Data->FindTrapData(1), nullptr);
}

// ---- snapshots ----

TEST_F(BattleTablesTest, SnapshotsReplaceTheXmlFiles) {
    NSkillData skill;
    skill.m_SkillIndex = 2001;
    skill.m_TargetingType = NTargetingType::ExplosionRand;
    skill.m_Mecanim2 = 7;
    // The snapshot lies beside the XML file under the same name with the ending .bytes, while the
    // path list goes on naming the .xml key.
    Fixture("Skill.bytes", eng::BinarySnapshot::Write(std::vector<NSkillData>{skill}));
    // The trap table has a separate snapshot form that holds hero numbers, since its rows point at
    // hero rows and a pointer cannot be stored. The numbers are resolved on loading, so GiveHeroes
    // has to run before the lookup.
    NTrapData::Snapshot trap;
    trap.m_TrapIndex = 4301;
    trap.m_EpicCardList = {0, 5};
    trap.m_TrapCard = 6;
    Fixture("Trap.bytes", eng::BinarySnapshot::Write(std::vector<NTrapData::Snapshot>{trap}));
    GiveHeroes({5, 6});
    // Has to be set before the first lookup, because that lookup loads the table and decides which
    // file is read.
    m_Data->m_ReadFromBin = true;
    // Neither XML file exists: in snapshot mode they are never opened.
    m_Data->m_SkillDataPaths = {"bundle/xml/Skill.xml"};
    m_Data->m_TrapDataPaths = {"bundle/xml/Trap.xml"};
    eng::testing::LogCapture log;

    auto row = m_Data->FindSkillData(2001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_TargetingType, NTargetingType::ExplosionRand);
    EXPECT_EQ(row->m_Mecanim2, 7);
    auto trapRow = m_Data->FindTrapData(4301);
    ASSERT_NE(trapRow, nullptr);
    ASSERT_EQ(trapRow->m_EpicDataList.size(), 2u);
    // Hero number 0 gives a null entry here too, so a trap row read from a snapshot has the same
    // shape as one read from XML.
    EXPECT_EQ(trapRow->m_EpicDataList[0], nullptr);
    EXPECT_EQ(trapRow->m_EpicDataList[1]->m_CardIndex, 5);
    EXPECT_EQ(trapRow->m_TrapData->m_CardIndex, 6);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(BattleTablesTest, ASnapshotOfAnotherRowIsRefusedForTheXmlFile) {
    NBuffData buff;
    buff.m_BuffIndex = 1;
    // Stores buff rows under the skill table's snapshot name, so the content does not match the
    // row type the loader asks for.
    Fixture("Skill.bytes", eng::BinarySnapshot::Write(std::vector<NBuffData>{buff}));
    m_Data->m_SkillDataPaths = {Fixture("Skill.xml", "<S><R><id>2</id></R></S>")};
    m_Data->m_ReadFromBin = true;
    eng::testing::LogCapture log;
    // The buff's id 1 must not turn up as a skill, while id 2, found only in the XML file, proves
    // that the loader went on to read it.
    EXPECT_EQ(m_Data->FindSkillData(1), nullptr);
    EXPECT_NE(m_Data->FindSkillData(2), nullptr);
    // Falling back is not silent: the refusal is logged as an error even though the table ends up
    // with its rows.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
}

}  // namespace
