/*
 * Checks how the data manager turns the hero tables (cards, skills, emotions, costumes, recipes,
 * books, collections) into rows, lookups and error logs. Most tests write small XML files into a
 * temporary bundle folder, put the returned keys into one of the manager's path lists and then
 * call a Find method, which loads the table on first use. Paths and flags therefore have to be set
 * before the first lookup. Log captures run alongside, because whether a bad or repeated value is
 * reported differs from table to table and is part of what is pinned down. The later tests cover
 * binary snapshots, missing files and model paths.
 */
#include "client/data/NAbilityData.h"
#include "client/data/NAccountSkillData.h"
#include "client/data/NBookInfoData.h"
#include "client/resources/NBuiltinText.h"
#include "client/data/NCardData.h"
#include "client/data/NCardEmotionData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NCardSpecialRebirth.h"
#include "client/data/NCollectData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSpecialBookInfoData.h"
#include "client/data/NSuccessorData.h"
#include "client/resources/AssetLoader.h"
#include "engine/codec/BinarySnapshot.h"
#include "engine/testing/Testing.h"
#include "tests/support/BundleFolder.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using eng::LogLevel;

// A table manager over a fixture bundle folder: each test writes the table files it reads.
class HeroTablesTest : public testsupport::ClientTest {
protected:
    // The base set-up runs before any scene object is created, and the loader is in place before
    // the manager whose tables are read through it. The test keeps only a plain pointer to the
    // manager component and never deletes it.
    void SetUp() override {
        ClientTest::SetUp();
        eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    }
    // Undoes the set-up in reverse: the bundle folder goes first, while the base environment still
    // stands.
    void TearDown() override {
        m_Bundle.reset();
        ClientTest::TearDown();
    }

    // Writes bundle/xml/NAME into the fixture folder, reads from it and gives the file's key.
    std::string Write(const std::string& name, const std::string& text) {
        // The folder is made on the first write only. A test that writes nothing, such as the
        // sample file test, runs without a fixture folder and so reads the sample tables instead.
        if (!m_Bundle) {
            m_Bundle = std::make_unique<testsupport::BundleFolder>();
        }
        // The file is written under "xml/", but the manager's path lists take the key with
        // "bundle/" in front. For "Card.xml" the write goes to "xml/Card.xml" and the caller gets
        // "bundle/xml/Card.xml".
        m_Bundle->Write("xml/" + name, text);
        return "bundle/xml/" + name;
    }
    // A table file of the given rows under a document element.
    std::string Table(const std::string& name, const std::string& rows) {
        // The rows are pasted in unescaped, so callers must pass well-formed XML. Tests that loop
        // over cases pass the same name again and rely on the new text replacing the old.
        return Write(name, "<?xml version=\"1.0\"?>\n<Rows>\n" + rows + "</Rows>\n");
    }

    // Null until the first Write of a test.
    std::unique_ptr<testsupport::BundleFolder> m_Bundle;
    NDataManager* m_Data = nullptr;
};

// The expected numbers belong to the sample table files, so editing those files means editing this
// test too.
TEST_F(HeroTablesTest, EveryHeroTableReadsItsSampleFile) {
    // Opened before the load, so that the zero error count at the end covers the list, every table
    // and every lookup made in between.
    eng::testing::LogCapture log;
    m_Data->LoadXmlList();
    auto card = m_Data->FindCardData(1001);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_CardGroup, 1);
    EXPECT_EQ(card->m_JobType, NJobType::Warrior);
    EXPECT_EQ(card->m_CardClass, NCardClass::B);
    EXPECT_EQ(card->m_Country, NCountry::Akain);
    EXPECT_EQ(card->m_Attribute, NAttribute::Fire);
    EXPECT_EQ(card->m_PromoteIdx, 1011);
    EXPECT_EQ(card->m_ActiveSkillDataId1, 2004);
    EXPECT_EQ(card->m_ShowTime, eng::DateTime(2024, 1, 1));
    // The file gives only the promotion 1001 to 1011; the way back is filled in by the loader.
    EXPECT_EQ(m_Data->FindCardData(1011)->m_DemoteIdx, 1001);
    EXPECT_FLOAT_EQ(m_Data->FindCardData(1003)->m_EnhanceAmp, 1.0f);
    EXPECT_EQ(m_Data->FindCardDataByKind(3)->m_CardIndex, 1003);
    // A load that succeeds empties its path list. After a missing file the paths stay, as the
    // missing file test shows.
    EXPECT_TRUE(m_Data->m_CardDataPaths.empty());

    EXPECT_FLOAT_EQ(m_Data->FindCardFactorData(2)->m_FactorAP, 2.4f);
    EXPECT_FLOAT_EQ(m_Data->FindAbilityData(1)->m_InitFatalDamagePersent, 1.5f);
    EXPECT_TRUE(m_Data->IsHotCard(3));
    EXPECT_FALSE(m_Data->IsHotCard(1));
    ASSERT_NE(m_Data->FindCardEmotionData(2), nullptr);
    EXPECT_EQ(m_Data->FindCardEmotionData(2)->m_EmotionList.at(1).m_Emotion, NEmotion::Fear);
    EXPECT_EQ(m_Data->GetSpecialRebirthCardIndex(1011), 1004);
    EXPECT_TRUE(m_Data->SpecialRebirthCheck(1003));
    EXPECT_EQ(m_Data->FindSuccessorData(1)->m_ModelPath, 4);
    EXPECT_EQ(m_Data->FindCostumeData(1)->m_Buffs, (std::vector<int>{3004, 3005}));
    ASSERT_NE(m_Data->FindAccountSkillData(1), nullptr);
    EXPECT_EQ(m_Data->FindAccountSkillData(1)->m_Info02->m_BuffIndex, 3007);
    EXPECT_TRUE(m_Data->IsEpicCard(3));
    EXPECT_EQ(m_Data->GetSpecialBookInfoDataCnt(), 1);
    EXPECT_EQ(m_Data->FindCollectData(1)->m_CollectType, NCollect::Collect_Book);
    EXPECT_EQ(m_Data->FindCollectData(2)->m_Jobs.at(NJobType::Mage), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(HeroTablesTest, CardRowsKindsAndDemotions) {
    // Five elements, three cards: the Other element is skipped for its name and the second 1001 is
    // dropped as a duplicate. The remaining oddities are an unknown job, an empty showTime and an
    // empty recommand.
    m_Data->m_CardDataPaths = {Table("Card.xml", R"(
  <!-- a comment is no row -->
  <Other><id>9</id></Other>
  <CardData><id>1001</id><cardKind>3</cardKind><promote>1003</promote>
    <baseSkillList>11,12</baseSkillList><activeSkillList>1,2,3,4,5,6</activeSkillList><showTime></showTime>
    <jobType>Healer</jobType></CardData>
  <CardData><id>1002</id><promote>1003</promote><recommand></recommand><enhanceAmp>2.5</enhanceAmp></CardData>
  <CardData><id>1001</id><cardKind>3</cardKind><grade>6</grade></CardData>
  <CardData><id>1003</id><cardKind>0</cardKind><recommand>5701,5702</recommand></CardData>
)")};
    eng::testing::LogCapture log;
    m_Data->LoadCardData();
    EXPECT_EQ(m_Data->m_CardDataMap.Size(), 3u);
    EXPECT_EQ(m_Data->FindCardData(9), nullptr);
    auto first = m_Data->FindCardData(1001);
    EXPECT_EQ(first->m_InitGrade, 0);  // the first row of an index stays
    // The cell holds two numbers for three slots, so the last slot keeps 0.
    EXPECT_EQ(
        (std::vector<int>{first->m_BaseSkillDataId0, first->m_BaseSkillDataId1, first->m_BaseSkillDataId2}),
        (std::vector<int>{11, 12, 0}));
    // Slots count from 0, so slot 4 holds the fifth number of "1,2,3,4,5,6".
    EXPECT_EQ(first->m_ActiveSkillDataId4, 5);
    EXPECT_EQ(first->m_JobType, NJobType::None);
    EXPECT_EQ(first->m_ShowTime, eng::DateTime::MinValue());
    // A row without enhanceAmp gets 1, not 0.
    EXPECT_FLOAT_EQ(first->m_EnhanceAmp, 1.0f);
    EXPECT_FLOAT_EQ(m_Data->FindCardData(1002)->m_EnhanceAmp, 2.5f);
    EXPECT_TRUE(m_Data->FindCardData(1002)->m_ItemRecommandIndex.empty());
    EXPECT_EQ(m_Data->FindCardData(1003)->m_ItemRecommandIndex, (std::vector<int>{5701, 5702}));
    // Both 1001 and 1002 promote to 1003, but a card has room for one demotion. It ends up as
    // 1001, and 1002 does not overwrite it.
    EXPECT_EQ(m_Data->FindCardData(1003)->m_DemoteIdx, 1001);
    // The dropped duplicate also names kind 3, yet it must not add a second 1001 here. Kind 0
    // means no kind and gets no entry at all.
    EXPECT_EQ(m_Data->m_CardKindMap.at(3), (std::vector<int>{1001}));
    EXPECT_EQ(m_Data->m_CardKindMap.count(0), 0u);
    EXPECT_EQ(m_Data->FindCardDatasByKind(3).size(), 1u);
    // An unknown kind gives an empty list from the plural lookup and null from the single one.
    EXPECT_TRUE(m_Data->FindCardDatasByKind(5).empty());
    EXPECT_EQ(m_Data->FindCardDataByKind(5), nullptr);

    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadCardData1001 duplicated."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StrToJobType Error, Can not find Healer"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CardData showTime parse Error, Can not Convert "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<recommand>"));
    // The four are the duplicate 1001, the job Healer, the empty showTime and the empty recommand.
    // An empty element is an error, while an absent one silently leaves the default.
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);  // the row without showTime logs nothing
}

TEST_F(HeroTablesTest, ShowTimeIsReadInTheInvariantForms) {
    struct Case {
        const char* text;
        eng::DateTime expected;
        bool logged;
    };
    // Slashes, dashes, a T separator, outer blanks and a bare date are all accepted. Day-first
    // text is refused rather than guessed at, and leaves the minimum date.
    for (const Case& c : {Case{"2024/03/15 10:30:00", eng::DateTime(2024, 3, 15, 10, 30), false},
                          Case{" 2024-03-15T10:30:00 ", eng::DateTime(2024, 3, 15, 10, 30), false},
                          Case{"2024-03-15", eng::DateTime(2024, 3, 15), false},
                          Case{"15.03.2024 10:30", eng::DateTime::MinValue(), true},
                          Case{"soon", eng::DateTime::MinValue(), true}}) {
        // Every case reuses id 1, so the row of the case before has to go first; otherwise the old
        // row would hold the index.
        m_Data->ClearData();
        m_Data->m_CardDataPaths = {Table(
            "Card.xml", std::string("<CardData><id>1</id><showTime>") + c.text + "</showTime></CardData>")};
        eng::testing::LogCapture log;
        m_Data->LoadCardData();
        // A date that can't be read costs only the date: the row itself is still stored.
        ASSERT_NE(m_Data->FindCardData(1), nullptr) << c.text;
        EXPECT_EQ(m_Data->FindCardData(1)->m_ShowTime, c.expected) << c.text;
        EXPECT_EQ(log.Contains(LogLevel::Error, "showTime parse Error"), c.logged) << c.text;
    }
}

TEST_F(HeroTablesTest, RowConvertersTakeNamesAndNumbersAndLogTheRest) {
    struct Case {
        std::string text;
        int expected;
        bool logged;
    };
    // Names are trimmed but case-sensitive, and a plain number is taken as the value. "Mage,
    // Hunter" gives 2 | 3 = 3, the same number as Hunter alone, and one unknown name in a list
    // turns the whole result into 0.
    const std::vector<Case> cases{
        {"Mage", 2, false},
        {" Mage ", 2, false},
        {"3", 3, false},
        {"mage", 0, true},
        {"", 0, true},
        // Names joined by commas are or-ed, as the platform's enumeration parse does.
        {"Mage, Hunter", 2 | 3, false},
        {"Mage,Nobody", 0, true}};
    for (const Case& c : cases) {
        eng::testing::LogCapture log;
        EXPECT_EQ(static_cast<int>(NCardData::StrToJobType(c.text)), c.expected) << c.text;
        EXPECT_EQ(log.Contains(LogLevel::Error, "StrToJobType Error, Can not find " + c.text), c.logged)
            << c.text;
    }
    eng::testing::LogCapture log;
    EXPECT_EQ(NCardData::StrToCardClass("SS"), NCardClass::SS);
    EXPECT_EQ(NCardData::StrToCardCountry("Collabo"), NCountry::Collabo);
    EXPECT_EQ(NCardData::StrToAttribute("Water "), NAttribute::Water);
    // This count has to come before the failing conversions below, since they log into the same
    // capture.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(NCardData::StrToCardClass("s"), NCardClass::None);
    EXPECT_EQ(NCardData::StrToCardCountry("Atlantis"), NCountry::None);
    EXPECT_EQ(NCardData::StrToAttribute("water"), NAttribute::None);
    EXPECT_TRUE(log.Contains("StrToCardClass Error, Can not find s"));
    EXPECT_TRUE(log.Contains("StrToCardCountry Error, Can not find Atlantis"));
    EXPECT_TRUE(log.Contains("StrToAttribute Error, Can not find water"));
}

TEST_F(HeroTablesTest, HotHeroesAndEmotions) {
    m_Data->m_CardHotDataPaths = {Table("CardHot.xml", R"(
  <Row><cardGroupIndex>5</cardGroupIndex></Row><Row><cardGroupIndex>0</cardGroupIndex></Row>
  <Row><cardGroupIndex>4</cardGroupIndex><cardGroupIndex>5</cardGroupIndex></Row>
  <Row><cardGroupIndex>-2</cardGroupIndex></Row><Row/>
)")};
    m_Data->LoadCardHotData();
    // Zero, negative and missing groups are dropped. In the third row the later element wins, so 4
    // is lost to 5, and repeats are kept: 5 from the first row and 5 from the third.
    EXPECT_EQ(m_Data->m_CardHotList, (std::vector<int>{5, 5}));

    m_Data->m_CardEmotionPaths = {Table("CardEmotion.xml", R"(
  <Row><cardEmotionList>
      <cardEmotion><emotion>Fear</emotion><level>3</level><chance>0.25</chance><buff>3001</buff></cardEmotion>
      <cardEmotion><emotion>6</emotion></cardEmotion>
      <other><emotion>Go</emotion></other>
    </cardEmotionList><cardGroup>12</cardGroup>
    <cardEmotionList><cardEmotion/></cardEmotionList></Row>
  <Row><cardGroup>13</cardGroup></Row>
  <Row><cardEmotionList><cardEmotion><emotion>Angry</emotion></cardEmotion></cardEmotionList></Row>
  <Row><cardGroup>12</cardGroup></Row>
)")};
    eng::testing::LogCapture log;
    // No load is called here: the lookup reads the table itself, so the capture above must already
    // be open to see the errors.
    auto row = m_Data->FindCardEmotionData(12);
    ASSERT_NE(row, nullptr);
    // Both cardEmotionList elements of the row add to one list: Fear and 6 from the first, the
    // empty cardEmotion from the second. The element named other is skipped.
    ASSERT_EQ(row->m_EmotionList.size(), 3u);
    EXPECT_EQ(row->m_EmotionList[0].m_Emotion, NEmotion::Fear);
    EXPECT_EQ(row->m_EmotionList[0].m_Level, 3);
    EXPECT_FLOAT_EQ(row->m_EmotionList[0].m_Chance, 0.25f);
    EXPECT_EQ(row->m_EmotionList[0].m_Buff, nullptr);  // no buff row 3001 in this fixture
    // The text "6" is read as the enumeration's number, which is Fear.
    EXPECT_EQ(row->m_EmotionList[1].m_Emotion, NEmotion::Fear);
    EXPECT_EQ(row->m_EmotionList[2].m_Emotion, NEmotion::None);
    EXPECT_TRUE(m_Data->FindCardEmotionData(13)->m_EmotionList.empty());
    // A row without cardGroup is filed under 0 and can be found there, unlike in the hot list,
    // where 0 is dropped. Its unreadable emotion Angry becomes None, but the entry stays.
    ASSERT_NE(m_Data->FindCardEmotionData(0), nullptr);
    EXPECT_EQ(m_Data->FindCardEmotionData(0)->m_EmotionList.at(0).m_Emotion, NEmotion::None);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<emotion>"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadCardEmotionData12 duplicated."));
}

TEST_F(HeroTablesTest, FactorsSuccessorsCostumesAndRebirthRecipes) {
    m_Data->m_CardFactorDataPaths = {Table("CardFactor.xml", R"(
  <Row><id>3</id><factorHP>1.5</factorHP></Row><Row><id>3</id><factorHP>9</factorHP></Row>
)")};
    m_Data->m_SuccessorDataPaths = {Table("Successor.xml", R"(
  <Row><id>40</id><successorAmp>0.5</successorAmp><show>1</show></Row><Row><id>40</id></Row>
)")};
    m_Data->m_CostumeDataPaths = {Table("Costume.xml", R"(
  <Row><id>1</id><buffList><buffData><buffIndex>7</buffIndex><skip>1</skip></buffData><other/>
    <buffData><buffIndex>7</buffIndex></buffData></buffList></Row>
)")};
    m_Data->m_xmlCardSpecialRebirthDataPath = {Table("CardSpecialRebirth.xml", R"(
  <Row><id>1</id><check_list><cardIndex>1001</cardIndex><other>5</other></check_list>
    <check_list><cardIndex>1002</cardIndex></check_list>
    <card_material><cardIndex>1003</cardIndex><count>1</count></card_material><card_material><count>2</count></card_material>
    <item_material><itemIndex>5001</itemIndex><count>3</count><count>4</count></item_material></Row>
  <Row><id>1</id><sortIndex>9</sortIndex></Row>
  <Row><id>2</id><check_list><cardIndex>1</cardIndex></check_list></Row>
)")};
    eng::testing::LogCapture log;
    EXPECT_FLOAT_EQ(m_Data->FindCardFactorData(3)->m_FactorHP, 1.5f);
    // The factor table drops its second row 3 without a word, while the successor table logs its
    // duplicate. The capture is shared, so this check must precede the successor lookup that adds
    // the first error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    EXPECT_FLOAT_EQ(m_Data->FindSuccessorData(40)->m_Amp, 0.5f);
    // At takes a position and not an id: row 40 is the first row, so it sits at 0.
    EXPECT_TRUE(m_Data->DATA_SUCCESSOR_MAP().At(0)->m_Show);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadSuccessorData40 duplicated."));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    // Costume buffs may repeat, so both 7s stay; only the element named other is left out.
    EXPECT_EQ(m_Data->FindCostumeData(1)->m_Buffs, (std::vector<int>{7, 7}));

    const NCardSpecialRebirth* recipe = m_Data->DATA_CARDPECIALREBIRTHDATA_MAP().Find(1);
    ASSERT_NE(recipe, nullptr);
    // The second row with id 1 carries sortIndex 9 and is dropped whole, so nothing of it is
    // merged into the first.
    EXPECT_EQ(recipe->m_SortIndex, 0);
    // Repeated check_list elements are joined in file order, and children other than cardIndex are
    // ignored.
    EXPECT_EQ(recipe->m_CheckIndexList, (std::vector<int>{1001, 1002}));
    ASSERT_EQ(recipe->m_MatCardList.size(), 2u);
    // A material without cardIndex is kept with index 0, which matters for the check of card 0
    // further down.
    EXPECT_EQ(recipe->m_MatCardList[1].index, 0);
    EXPECT_EQ(recipe->m_MatCardList[1].count, 2);
    // With two count elements in one material the last one wins: 3, then 4.
    EXPECT_EQ(recipe->m_MatItemList.at(0).count, 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadCardSpecialRebirthData1 duplicated."));

    // Recipe 2 lists card 1 in its check_list, yet the answer is 1 and not 2.
    EXPECT_EQ(m_Data->GetSpecialRebirthCardIndex(1), 1);  // a recipe id answers itself
    EXPECT_EQ(m_Data->GetSpecialRebirthCardIndex(1002), 1);
    EXPECT_EQ(m_Data->GetSpecialRebirthCardIndex(77), -1);
    // The check looks at the material cards. Recipe 1 has 1003 and the material left at 0, so both
    // pass, while 1001 stands only in a check_list and fails.
    EXPECT_TRUE(m_Data->SpecialRebirthCheck(1003));
    EXPECT_TRUE(m_Data->SpecialRebirthCheck(0));
    EXPECT_FALSE(m_Data->SpecialRebirthCheck(1001));
}

TEST_F(HeroTablesTest, AbilitiesAndAccountSkillVariants) {
    // The loader expects the tag exactly as spelled here, which differs from the field name
    // m_InitFatalDamagePersent. A repeated id is dropped silently in this table.
    m_Data->m_AbilityDataPaths = {Table("Ability.xml", R"(
  <Row><id>100</id><initHP>500</initHP><initFataDamagePersent>1.75</initFataDamagePersent></Row>
  <Row><id>100</id><initHP>1</initHP></Row>
)")};
    m_Data->m_xmlAccountSkillDataPath = {Table("AccountSkill.xml", R"(
  <Row><id>1</id><skillInfo><skillType>0</skillType><BuffId>11</BuffId></skillInfo>
    <skillInfo><skillType>1</skillType><BuffId>12</BuffId><NameNs>Second</NameNs></skillInfo>
    <skillInfo><skillType>0</skillType><BuffId>13</BuffId></skillInfo></Row>
  <Row><id>2</id><skillInfo><skillType>2</skillType></skillInfo></Row>
  <Row><id>3</id><skillInfo><skillType>300</skillType><BuffId>31</BuffId></skillInfo></Row>
  <Row><skillInfo><BuffId>41</BuffId></skillInfo></Row>
  <Row><skillInfo><BuffId>42</BuffId></skillInfo></Row>
)")};
    eng::testing::LogCapture log;
    auto ability = m_Data->FindAbilityData(100);
    EXPECT_EQ(ability->m_InitHP, 500);
    EXPECT_FLOAT_EQ(ability->m_InitFatalDamagePersent, 1.75f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    auto skill = m_Data->FindAccountSkillData(1);
    ASSERT_TRUE(skill->m_Info01 && skill->m_Info02);
    // skillType picks the slot: 0 fills the first, 1 the second. The third skillInfo is type 0
    // again, so its buff 13 doesn't replace 11.
    EXPECT_EQ(skill->m_Info01->m_BuffIndex, 11);
    EXPECT_EQ(skill->m_Info02->m_NameNs, "Second");
    // Type 2 has no slot. The row is stored all the same, with both slots empty.
    EXPECT_FALSE(m_Data->FindAccountSkillData(2)->m_Info01 || m_Data->FindAccountSkillData(2)->m_Info02);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<skillInfo>"));  // 300 is no byte
    EXPECT_EQ(m_Data->FindAccountSkillData(0)->m_Info01->m_BuffIndex, 41);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadAccountSkillData0 duplicated."));
    std::vector<int> learned;
    for (const auto& row : m_Data->GetAccountSkillDatas(2)) {
        learned.push_back(row->m_Index);
    }
    // Rows come back in file order and not sorted, with row 3 left out for the argument 2. Row 2
    // is included although it has no variant.
    EXPECT_EQ(learned, (std::vector<int>{1, 2, 0}));
    // Row 3 counts too: its unreadable skillInfo loses the variant, not the row.
    EXPECT_EQ(m_Data->AccountSkillDataMap().Size(), 4u);
}

TEST_F(HeroTablesTest, AccountSkillSlotsKeepTheFirstVariantOfEachType) {
    NAccountSkillData row;
    NAccountSkillData::NAccountSkillInfo info;
    info.m_BuffIndex = 1;
    // A fresh info has type 0, so this takes the first slot. SetInfo returns false when the slot
    // is taken or the type has none, and then leaves the row as it was.
    EXPECT_TRUE(row.SetInfo(info));
    info.m_BuffIndex = 2;
    EXPECT_FALSE(row.SetInfo(info));
    info.m_SkillType = 1;
    EXPECT_TRUE(row.SetInfo(info));
    info.m_SkillType = 7;
    EXPECT_FALSE(row.SetInfo(info));
    // The row holds its own copy: info was changed to 2 after the first call, but the first slot
    // still has 1.
    EXPECT_EQ(row.m_Info01->m_BuffIndex, 1);
    EXPECT_EQ(row.m_Info02->m_BuffIndex, 2);
}

TEST_F(HeroTablesTest, BookListsKeepTheFirstOfEachValue) {
    struct Case {
        std::string cells;
        std::vector<int> epic;
    };
    // Empty parts are skipped, blanks trimmed, repeats dropped and several epic elements joined:
    // "5" and "7,5" give 5, 7.
    for (const Case& c :
         {Case{"<epic>5,,7,5</epic>", {5, 7}}, Case{"<epic></epic>", {}},
          Case{"<epic>5</epic><epic>7,5</epic>", {5, 7}}, Case{"<epic> 8 , 9 </epic>", {8, 9}}}) {
        m_Data->ClearData();
        m_Data->m_xmlBookInfoPaths = {Table("BookInfo.xml", "<Row><id>1</id>" + c.cells + "</Row>")};
        EXPECT_EQ(m_Data->FindBookInfoData(1)->m_Epic, c.epic) << c.cells;
    }
    m_Data->ClearData();
    m_Data->m_xmlBookInfoPaths = {Table("BookInfo.xml", R"(
  <Row><id>2</id><epic>0,4</epic><king>1</king><collect>1,2</collect></Row><Row><id>2</id><epic>6</epic></Row>
)")};
    eng::testing::LogCapture log;
    EXPECT_EQ(m_Data->FindBookInfoData(2)->m_Collect, (std::vector<int>{1, 2}));
    EXPECT_TRUE(m_Data->IsEpicCard(4));
    // 6 stands only in the second row with id 2, which is dropped without a log entry. Card 0 is
    // never epic, even though the cell lists it.
    EXPECT_FALSE(m_Data->IsEpicCard(6));
    EXPECT_FALSE(m_Data->IsEpicCard(0));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(HeroTablesTest, SpecialPagesAreWalkedInFileOrder) {
    m_Data->m_xmlSpecialBookInfoPaths = {Table("SpecialBookInfo.xml", R"(
  <Row><id>3</id><show>false</show><special>4,4,5</special></Row>
  <Row><id>1</id><show>true</show><title>Page_One</title></Row>
  <Row><id>2</id><show>true</show></Row>
)")};
    // The count takes in only pages with show set, here 1 and 2. The lookup below walks all three
    // rows by position, so the count is not its upper bound.
    EXPECT_EQ(m_Data->GetSpecialBookInfoDataCnt(), 2);
    EXPECT_EQ(m_Data->FindSpecialBookInfoData(0)->m_Index, 3);
    EXPECT_EQ(m_Data->FindSpecialBookInfoData(1)->m_Index, 1);
    EXPECT_EQ(m_Data->FindSpecialBookInfoData(2)->m_Index, 2);
    // 3 is a position past the end here, even though a page with id 3 exists.
    EXPECT_EQ(m_Data->FindSpecialBookInfoData(3), nullptr);
    EXPECT_EQ(m_Data->m_SpecialBookInfoDataMap.At(0)->m_Special, (std::vector<int>{4, 5}));
    EXPECT_EQ(m_Data->m_SpecialBookInfoDataMap.At(1)->titleNS, "Page_One");
}

TEST_F(HeroTablesTest, CollectionHeroesJobsAndKinds) {
    m_Data->m_CollectDataPaths = {Table("Collect.xml", R"(
  <Row><id>1</id><type>Collect_Book</type><card>0,12,12,-3</card>
    <job><type>Warrior</type><count>2</count></job><job><count>3</count><type>Warrior</type></job>
    <job><type>Mage</type><count>0</count></job><job><type>None</type><count>4</count></job></Row>
  <Row><id>2</id><type>Trophy</type><card></card><card>5</card></Row>
  <Row><id>3</id><card>1,2</card><card>2,3</card><job><type>Archer</type><count>1</count></job></Row>
)")};
    eng::testing::LogCapture log;
    auto first = m_Data->FindCollectData(1);
    EXPECT_EQ(first->m_CollectType, NCollect::Collect_Book);
    EXPECT_EQ(static_cast<int>(first->m_CollectType), 3);
    // Only positive card numbers are kept, each once, so "0,12,12,-3" leaves 12.
    EXPECT_EQ(first->m_Cards, (std::vector<int>{12}));
    // Counts for the same job add up, 2 + 3 = 5, whichever of type and count comes first. A count
    // of 0 and the job None leave no entry.
    EXPECT_EQ(first->m_Jobs, (std::map<NJobType, int>{{NJobType::Warrior, 5}}));
    EXPECT_EQ(m_Data->FindCollectData(2)->m_CollectType, NCollect::None);
    // The empty card element is logged, but reading goes on with the next one.
    EXPECT_EQ(m_Data->FindCollectData(2)->m_Cards, (std::vector<int>{5}));
    EXPECT_EQ(m_Data->FindCollectData(3)->m_Cards, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(m_Data->FindCollectData(3)->m_Jobs.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Trophy\" is no value for <type>"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"\" is no value for <card>"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "<job>"));
    EXPECT_EQ(m_Data->DATA_COLLECT_MAP().Size(), 3u);
}

TEST_F(HeroTablesTest, SnapshotsReplaceTheRowsAndTheXmlOnlyTablesStayXml) {
    NCardData promoted;
    promoted.m_CardIndex = 11;
    promoted.m_CardKinds = 2;
    promoted.m_DemoteIdx = 99;  // kept as written: no linking after a snapshot
    promoted.m_ShowTime = eng::DateTime(2024, 5, 1);
    NCardData base;
    // Card 10 promotes to 11, so the linking done for XML would set the demotion of 11 to 10.
    // Keeping 99 proves that it did not run.
    base.m_CardIndex = 10;
    base.m_CardKinds = 2;
    base.m_PromoteIdx = 11;
    base.m_ItemRecommandIndex = {5701};
    // The snapshot lies beside the XML under the same name with the ending .bytes, while the path
    // list still names the .xml file. The XML holds a different id, which shows the file that was
    // read.
    Write("Card.bytes", eng::BinarySnapshot::Write(std::vector<NCardData>{promoted, base}));
    NCollectData collect;
    collect.m_Index = 4;
    collect.m_Jobs = {{NJobType::Fairy, 2}, {NJobType::Hunter, 1}};
    Write("Collect.bytes", eng::BinarySnapshot::Write(std::vector<NCollectData>{collect}));
    m_Data->m_CardDataPaths = {Table("Card.xml", "<CardData><id>1</id></CardData>")};
    m_Data->m_CollectDataPaths = {Table("Collect.xml", "<Row><id>1</id></Row>")};
    m_Data->m_CardEmotionPaths = {Table("CardEmotion.xml", "<Row><cardGroup>5</cardGroup></Row>")};
    m_Data->m_xmlCardSpecialRebirthDataPath = {Table("CardSpecialRebirth.xml", "<Row><id>6</id></Row>")};
    // Must be set before the first lookup, because each table picks its source when it loads.
    m_Data->m_ReadFromBin = true;

    eng::testing::LogCapture log;
    EXPECT_EQ(m_Data->FindCardData(1), nullptr);
    EXPECT_EQ(m_Data->FindCardData(11)->m_DemoteIdx, 99);
    EXPECT_EQ(m_Data->FindCardData(11)->m_ShowTime, eng::DateTime(2024, 5, 1));
    EXPECT_EQ(m_Data->FindCardData(10)->m_ItemRecommandIndex, (std::vector<int>{5701}));
    // The kind index is built for snapshots as well, in the order of the rows in the file.
    EXPECT_EQ(m_Data->m_CardKindMap.at(2), (std::vector<int>{11, 10}));
    EXPECT_EQ(m_Data->FindCollectData(4)->m_Jobs, collect.m_Jobs);
    // Emotions and rebirth recipes have no .bytes file here and still load without an error, since
    // these two are read from XML even in this mode.
    EXPECT_NE(m_Data->FindCardEmotionData(5), nullptr);
    EXPECT_EQ(m_Data->GetSpecialRebirthCardIndex(6), 6);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // A table whose snapshot is missing ends its reading there, as a missing file does: its XML is not read.
    m_Data->m_SuccessorDataPaths = {Table("Successor.xml", "<Row><id>8</id></Row>")};
    EXPECT_EQ(m_Data->FindSuccessorData(8), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadSuccessorData::xmlbundle/xml/Successor.bytes not exist."));
    EXPECT_TRUE(m_Data->HasLoadFailures());
}

TEST_F(HeroTablesTest, AMissingFileEndsTheReadAndKeepsThePaths) {
    m_Data->m_xmlBookInfoPaths = {Table("BookInfo.xml", "<Row><id>1</id></Row>"), "bundle/xml/NoBook.xml"};
    eng::testing::LogCapture log;
    // The row of the first file survives the failure of the second, so a partly read table is
    // still usable.
    EXPECT_NE(m_Data->FindBookInfoData(1), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadBookInfoData::xmlbundle/xml/NoBook.xml not exist."));
    EXPECT_EQ(m_Data->m_xmlBookInfoPaths.size(), 2u);
    EXPECT_TRUE(m_Data->HasLoadFailures());
}

TEST_F(HeroTablesTest, ModelPathsComeFromTheStringTable) {
    m_Data->m_StringDataMap.Insert(1, std::make_shared<std::string>("bundle/model/h01.prefab"));
    // The load flags make the manager take both tables as already read. The string inserted by
    // hand is then used as it is, and the successor table stays empty.
    m_Data->m_StringDataLoad = true;
    m_Data->m_SuccessorDataLoad = true;
    NCardData hero;
    hero.m_ModelPath = 1;
    EXPECT_EQ(hero.GetModelPath(true, false), "bundle/model/h01.prefab");
    // With the first argument false, "_l" goes in before the extension.
    EXPECT_EQ(hero.GetModelPath(false, false), "bundle/model/h01_l.prefab");
    EXPECT_EQ(hero.GetModelPath(false, true), "");  // no successor row
    NCostumeData costume;
    costume.m_ModelPath = 2;
    // String 2 is not in the table, so the path comes back empty.
    EXPECT_EQ(costume.GetModelPath(), "");
}

}  // namespace
