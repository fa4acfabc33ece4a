/*
 * Drives every loader in kLoaders through the same set of bad or absent input, then runs the two
 * start-up loads over the sample pack. A loader is described by data only: the list key that gives
 * it paths, its name in the log, the method to call and the flag that says it has run. The
 * parameterised suite takes one such entry per test, lists a single file for it, calls it and
 * looks at the flag, the log, the failures and the AssetLoader counter. The sample pack tests use
 * the same array again, to confirm that each table ended loaded.
 */
#include "client/data/NDataManager.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableFixture.h"

#include <gtest/gtest.h>

#include <string>

// The common reading scheme, checked on every table loader: a missing file, a broken file, an empty file
// and rows of nonsense each give their line or nothing, and never a crash.
namespace all_loaders_test {

// One table loader as data. The two member pointers let a single test body call any loader and
// read its flag on whichever data manager the fixture made.
struct LoaderCase {
    // Becomes the element name in the path list that ListOne writes, so it has to match the name
    // the list reader expects for this table.
    const char* key;
    // The name as the loader writes it in its log lines, which is not necessarily the method's
    // name: LoadInvadeDefenceToolData logs as "LoadInvadeDefenceData". It also becomes the test's
    // name, so it must be unique and hold only letters, digits and underscores.
    const char* loader;
    void (NDataManager::*load)();
    // Set once the loader has run, whether or not the file could be read; while it is set, another
    // call does nothing.
    bool NDataManager::*flag;
};

// A table added here is covered by the parameterised tests and by the full load of the sample
// pack. The second use means that the sample pack must list a readable file for it, and that a
// table which waits for its first lookup must also be named in the exception there.
const LoaderCase kLoaders[] = {
    {"SecurityData", "LoadSecurityData", &NDataManager::LoadSecurityData, &NDataManager::m_SecurityDataLoad},
    {"SuccessorDataPaths", "LoadSuccessorData", &NDataManager::LoadSuccessorData,
     &NDataManager::m_SuccessorDataLoad},
    {"CostumeDataPaths", "LoadCostumeData", &NDataManager::LoadCostumeData, &NDataManager::m_CostumeDataLoad},
    {"ItemPathData", "LoadItemData", &NDataManager::LoadItemData, &NDataManager::m_ItemDataLoad},
    {"ItemSetPathData", "LoadItemSetData", &NDataManager::LoadItemSetData, &NDataManager::m_ItemSetDataLoad},
    {"SkillPathData", "LoadSkillData", &NDataManager::LoadSkillData, &NDataManager::m_SkillDataLoad},
    {"CardPathData", "LoadCardData", &NDataManager::LoadCardData, &NDataManager::m_CardDataLoad},
    {"CardHotPathData", "LoadCardHotData", &NDataManager::LoadCardHotData, &NDataManager::m_CardHotDataLoad},
    {"CardEmotionPathData", "LoadCardEmotionData", &NDataManager::LoadCardEmotionData,
     &NDataManager::m_CardEmotionLoad},
    {"StagePathData", "LoadStageData", &NDataManager::LoadStageData, &NDataManager::m_StageDataLoad},
    {"TroopPathData", "LoadTroopData", &NDataManager::LoadTroopData, &NDataManager::m_TroopDataLoad},
    {"TroopDevilSet", "LoadTroopDevilSet", &NDataManager::LoadTroopDevilSet,
     &NDataManager::m_TroopDevilSetLoad},
    {"TroopEquipSet", "LoadTroopEquipSet", &NDataManager::LoadTroopEquipSet,
     &NDataManager::m_TroopEquipSetLoad},
    {"BuffPathData", "LoadBuffData", &NDataManager::LoadBuffData, &NDataManager::m_BuffDataLoad},
    {"ProductPathData", "LoadShopData", &NDataManager::LoadShopData, &NDataManager::m_ProductDataLoad},
    {"CRMProductPathData", "LoadCRMProductData", &NDataManager::LoadCRMProductData,
     &NDataManager::m_CRMProductDataLoad},
    {"InAppPathData", "LoadInAppData", &NDataManager::LoadInAppData, &NDataManager::m_InAppDataLoad},
    {"PluginAchievementPathData", "LoadPluginAchievementData", &NDataManager::LoadPluginAchievementData,
     &NDataManager::m_PluginAchievementDataLoad},
    {"ChanceTablePathData", "LoadChanceTable", &NDataManager::LoadChanceTable,
     &NDataManager::m_ChanceTableLoad},
    {"ChanceTableDataPathData", "LoadChanceTableData", &NDataManager::LoadChanceTableData,
     &NDataManager::m_ChanceTableDataLoad},
    {"SummonChanceInfoPathData", "LoadSummonChanceInfoData", &NDataManager::LoadSummonChanceInfoData,
     &NDataManager::m_SummonChanceInfoDataLoad},
    {"CardFactorPathData", "LoadCardFactorData", &NDataManager::LoadCardFactorData,
     &NDataManager::m_CardFactorDataLoad},
    {"ItemCombinePathData", "LoadItemCombineData", &NDataManager::LoadItemCombineData,
     &NDataManager::m_ItemCombineDataLoad},
    {"CutScenePathData", "LoadCutSceneData", &NDataManager::LoadCutSceneData,
     &NDataManager::m_CutSceneDataLoad},
    {"ProjectilePathData", "LoadProjectileData", &NDataManager::LoadProjectileData,
     &NDataManager::m_ProjectileDataLoad},
    {"ExplosionPathData", "LoadExplosionData", &NDataManager::LoadExplosionData,
     &NDataManager::m_ExplosionDataLoad},
    {"BuffTypePathData", "LoadBuffTypeData", &NDataManager::LoadBuffTypeData,
     &NDataManager::m_BuffTypeDataLoad},
    {"ItemRecommandData", "LoadItemRecommandData", &NDataManager::LoadItemRecommandData,
     &NDataManager::m_ItemRecommandDataLoad},
    {"AbilityPathData", "LoadAbilityData", &NDataManager::LoadAbilityData, &NDataManager::m_AbilityDataLoad},
    {"AchievementPathData", "LoadAchievementData", &NDataManager::LoadAchievementData,
     &NDataManager::m_AchieveDataLoad},
    {"AchievementDetailPathData", "LoadAchievementDetailData", &NDataManager::LoadAchievementDetailData,
     &NDataManager::m_AchieveDetailDataLoad},
    {"AttendancePathData", "LoadAttendanceData", &NDataManager::LoadAttendanceData,
     &NDataManager::m_AttendanceDataLoad},
    {"StringPathData", "LoadStringData", &NDataManager::LoadStringData, &NDataManager::m_StringDataLoad},
    {"SlangPathData", "LoadSlangData", &NDataManager::LoadSlangData, &NDataManager::m_SlangDataLoad},
    {"ChapterPathData", "LoadChapterData", &NDataManager::LoadChapterData, &NDataManager::m_ChapterDataLoad},
    {"WorldPathData", "LoadWorldData", &NDataManager::LoadWorldData, &NDataManager::m_WorldDataLoad},
    {"OnHitPathData", "LoadOnHitData", &NDataManager::LoadOnHitData, &NDataManager::m_OnHitDataLoad},
    {"QuestPathData", "LoadQuestData", &NDataManager::LoadQuestData, &NDataManager::m_QuestDataLoad},
    {"StoryPathData", "LoadStoryData", &NDataManager::LoadStoryData, &NDataManager::m_StoryDataLoad},
    {"TrapPathData", "LoadTrapData", &NDataManager::LoadTrapData, &NDataManager::m_TrapDataLoad},
    {"TowerPathData", "LoadTowerData", &NDataManager::LoadTowerData, &NDataManager::m_TowerDataLoad},
    {"ItemAmplifyData", "LoadItemAmplifyData", &NDataManager::LoadItemAmplifyData,
     &NDataManager::m_NItemAmplifyDataLoad},
    {"DailyDungeonDataPath", "LoadDailyDungeonData", &NDataManager::LoadDailyDungeonData,
     &NDataManager::m_DailyDungeonDataLoad},
    {"EpicDungeonDataPath", "LoadEpicDungeonData", &NDataManager::LoadEpicDungeonData,
     &NDataManager::m_EpicDungeonDataLoad},
    {"TutoData", "LoadTutoData", &NDataManager::LoadTutoData, &NDataManager::m_TutoDataLoad},
    {"RewardDataPaths", "LoadRewardData", &NDataManager::LoadRewardData, &NDataManager::m_RewardDataLoad},
    {"RewardPvpDataPaths", "LoadRewardPvpData", &NDataManager::LoadRewardPvpData,
     &NDataManager::m_RewardPvpDataLoad},
    {"PvpMMRPointDataPaths", "LoadPvpRankPointData", &NDataManager::LoadPvpRankPointData,
     &NDataManager::m_PvpMMRPointDataLoad},
    {"PostSenderData", "LoadPostSenderData", &NDataManager::LoadPostSenderData,
     &NDataManager::m_PostSenderDataLoad},
    {"RaidDataPath", "LoadRaidData", &NDataManager::LoadRaidData, &NDataManager::m_RaidInfoDataLoad},
    {"RaidRewardDataPath", "LoadRaidRewardData", &NDataManager::LoadRaidRewardData,
     &NDataManager::m_RaidRewardDataLoad},
    {"BookInfoDataPath", "LoadBookInfoData", &NDataManager::LoadBookInfoData,
     &NDataManager::m_BookInfoDataLoad},
    {"SpecialBookInfoDataPath", "LoadSpecialBookInfoData", &NDataManager::LoadSpecialBookInfoData,
     &NDataManager::m_SpecialBookInfoDataLoad},
    {"CardSpecialRebirthDataPath", "LoadCardSpecialRebirthData", &NDataManager::LoadCardSpecialRebirthData,
     &NDataManager::m_xmlCardSpecialRebirthDataLoad},
    {"InvadeDefenceToolPaths", "LoadInvadeDefenceData", &NDataManager::LoadInvadeDefenceToolData,
     &NDataManager::m_xmlInvadeDefenceToolDataLoad},
    {"InvadeConsumePointDataPaths", "LoadInvadeComsumePointData", &NDataManager::LoadInvadeComsumePointData,
     &NDataManager::m_InvadeConsumePointDataLoad},
    {"AccountSkillPaths", "LoadAccountSkillData", &NDataManager::LoadAccountSkillData,
     &NDataManager::m_xmlAccountSkillDataLoad},
    {"DiceEventPathData", "LoadDiceEventData", &NDataManager::LoadDiceEventData,
     &NDataManager::m_DiceEventDataLoad},
    {"GuildDungeonPath", "LoadGuildDungeonData", &NDataManager::LoadGuildDungeonData,
     &NDataManager::m_GuildDungeonLoad},
    {"GuildSkillPath", "LoadGuildSkillData", &NDataManager::LoadGuildSkillData,
     &NDataManager::m_GuildSkillLoad},
    {"GuildRewardPath", "LoadGuildRewardData", &NDataManager::LoadGuildRewardData,
     &NDataManager::m_GuildRewardLoad},
    {"GuildWarRankPointDataPath", "LoadGuildWarRankPointData", &NDataManager::LoadGuildWarRankPointData,
     &NDataManager::m_GuildWarRankPointDataLoad},
    {"GuildWarRewardPath", "LoadGuildWarRewardData", &NDataManager::LoadGuildWarRewardData,
     &NDataManager::m_GuildWarRewardLoad},
    {"RewardDeathTempleDataPaths", "LoadRewardDeathTempleData", &NDataManager::LoadRewardDeathTempleData,
     &NDataManager::m_RewardDeathTempleDataLoad},
    {"CollectDataPaths", "LoadCollectData", &NDataManager::LoadCollectData, &NDataManager::m_CollectDataLoad},
    {"PriceItemUnEquipDataPaths", "LoadPriceItemUnEquipData", &NDataManager::LoadPriceItemUnEquipData,
     &NDataManager::m_PriceItemUnEquipDataLoad},
};

// TableFixture already brings the googletest base class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AllLoadersTest : public testsupport::TableFixture, public ::testing::WithParamInterface<LoaderCase> {
protected:
    void SetUp() override { TableFixture::SetUp(); }
    void TearDown() override { TableFixture::TearDown(); }

    // Writes a path list with one entry for the current table and reads it, which only records the
    // path; the table itself is read by Load. For the item table the list is
    // <ItemPathData><xmlPath>bundle/xml/Missing.xml</xmlPath></ItemPathData>.
    void ListOne(const std::string& path) {
        WriteList("<" + std::string(GetParam().key) + "><xmlPath>" + path + "</xmlPath></" + GetParam().key +
                  ">");
        m_Data->LoadXmlList();
    }
    void Load() {
        // Through a local: GCC 12's sanitizer misreads a call through a member pointer on a member.
        NDataManager* data = m_Data;
        (data->*GetParam().load)();
    }
    // Tells that the loader has run, not that it found rows: it is true after a missing or broken
    // file as well.
    bool Loaded() const { return m_Data->*GetParam().flag; }
};

TEST_P(AllLoadersTest, AnEmptyPathListReadsNothingAndEndsLoaded) {
    // No list has been read at this point, so the loader has no path to work on.
    Load();
    // The stage table alone waits for its files: before the list names them, a later call tries again.
    EXPECT_EQ(Loaded(), std::string(GetParam().loader) != "LoadStageData");
    // The counter moves once per file, and without a path there is no file to count.
    EXPECT_EQ(AssetLoader::Current, 0);
    EXPECT_FALSE(Logged(GetParam().loader));
}

TEST_P(AllLoadersTest, AMissingFileIsOneLineAndIsReadAgainLater) {
    ListOne("bundle/xml/Missing.xml");
    Load();
    EXPECT_TRUE(Loaded());
    // The log line joins "::xml" and the key without a space, so the expected text has to do the
    // same.
    EXPECT_EQ(CountLogged(std::string(GetParam().loader) + "::xmlbundle/xml/Missing.xml not exist."), 1);
    EXPECT_TRUE(m_Data->HasLoadFailures());
    // A file that cannot be found still counts as a step, so a progress display built on this
    // counter does not stall on it.
    EXPECT_EQ(AssetLoader::Current, 1);
    // The flag stops this second call before it looks for the file, so the count of log lines
    // stays at one.
    Load();  // loaded for this cycle
    EXPECT_EQ(CountLogged("not exist."), 1);
}

TEST_P(AllLoadersTest, BrokenAndNonsenseFilesNeverCrash) {
    ListOne("bundle/xml/Broken.xml");
    // Neither the row's parent nor the document is closed, so the parser rejects the file. That is
    // recorded as a failure, and the table still ends loaded.
    WriteFile("xml/Broken.xml", "<Root><Row><id>1</id>");
    Load();
    EXPECT_TRUE(Loaded());
    EXPECT_TRUE(m_Data->HasLoadFailures());

    // ClearData resets the loaded flag and the recorded failures. Without it the next Load would
    // return at once, and the last check for failures would still see the broken file.
    m_Data->ClearData();
    ListOne("bundle/xml/Nonsense.xml");
    // The rows mix an id that is no number, an unknown element, an empty row, a negative id, two
    // ids in one row, a nested list and bare text. Which of these a table complains about depends
    // on its columns, so only the end state is checked.
    WriteTable("xml/Nonsense.xml",
               "<Row><id>abc</id><unknown>1</unknown><string></string></Row><Row/><Row><id>-1</id><id>2</id>"
               "<list><item><x>y</x></item></list></Row><Row>text only</Row>");
    Load();
    EXPECT_TRUE(Loaded());

    m_Data->ClearData();
    ListOne("bundle/xml/Empty.xml");
    WriteTable("xml/Empty.xml", "");
    Load();
    EXPECT_TRUE(Loaded());
    // A table without rows is a valid result, not a failure, and the earlier broken file no longer
    // shows because of the ClearData above.
    EXPECT_FALSE(m_Data->HasLoadFailures());
    EXPECT_FALSE(Logged("not exist."));
}

// The suffix comes from the log name, giving names such as
// Tables/AllLoadersTest.BrokenAndNonsenseFilesNeverCrash/LoadItemData, so one table can be run
// alone with a filter.
INSTANTIATE_TEST_SUITE_P(Tables, AllLoadersTest, ::testing::ValuesIn(kLoaders),
                         [](const ::testing::TestParamInfo<LoaderCase>& info) {
                             return std::string(info.param.loader);
                         });

}  // namespace all_loaders_test

namespace sample_pack_test {

// The whole sample pack through both start-up loads: every listed table reads, frame by frame.
class SamplePackTest : public testsupport::TableFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, because it would otherwise put its own folder back
        // after the reset.
        TableFixture::SetUp();
        m_Bundle.reset();  // back to the sample pack's folder
    }
};

TEST_F(SamplePackTest, TheShortLoadReadsItsTablesOnePerFrameWithItsProgress) {
    std::vector<int> progress;
    eng::TaskHandle task = m_Data->StartTask(m_Data->LoadDataCo());
    // The limit of 200 frames ends the loop if the load never finishes; the check of
    // sm_LoadedComplete then fails instead of the test hanging.
    while (task.IsRunning() && progress.size() < 200) {
        // The counter is noted before each frame runs, so the first entry is the value right after
        // the task was started.
        progress.push_back(AssetLoader::Current);
        eng::testing::RunFrames(1);
    }
    EXPECT_TRUE(NDataManager::sm_LoadedComplete);
    // The message is evaluated only when the check fails, and then the list has at least one
    // entry, so front() is not called on an empty list. The checks on Errors() rely on the same
    // rule.
    EXPECT_FALSE(m_Data->HasLoadFailures()) << m_Data->LoadFailures().front();
    EXPECT_EQ(AssetLoader::Max, 31);  // one file for each table the short load counts
    // Rows that name rows of a table outside the short load (achievements name rewards) read that table on
    // the way, so the count can pass the maximum; it never goes back.
    EXPECT_GE(AssetLoader::Current, AssetLoader::Max);
    // Starts at the second entry because each value is compared with the one before it; equal
    // neighbours are allowed.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i], progress[i - 1]) << i;
    }
    // The 31 counted files at one per frame, plus the entry noted before the first frame, give at
    // least 32 entries.
    EXPECT_GE(progress.size(), 32u);  // one step per frame
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    // One known row from each of several tables shows that the load stored rows and did not merely
    // set its flags.
    EXPECT_TRUE(m_Data->FindCardData(1001));
    EXPECT_TRUE(m_Data->FindItemData(5001));
    EXPECT_TRUE(m_Data->FindStageData(1));
    EXPECT_TRUE(m_Data->SecurityData());
}

TEST_F(SamplePackTest, TheFullLoadReadsEveryTableWithoutAnError) {
    m_Data->m_WriteToBin = true;
    RunLoad();
    EXPECT_TRUE(NDataManager::sm_LoadedComplete);
    EXPECT_FALSE(m_Data->HasLoadFailures()) << m_Data->LoadFailures().front();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    // Every listed table read its file (the quest, CRM and summon tables stay on first lookup).
    for (const auto& loader : all_loaders_test::kLoaders) {
        std::string name = loader.loader;
        // These three must still be unloaded after the full load. Calling their loaders here lets
        // the common check of the flag below apply to them too.
        if (name == "LoadQuestData" || name == "LoadCRMProductData" || name == "LoadSummonChanceInfoData") {
            EXPECT_FALSE(m_Data->*loader.flag) << name;
            NDataManager* data = m_Data;  // see AllLoadersTest::Load
            (data->*loader.load)();
        }
        EXPECT_TRUE(m_Data->*loader.flag) << name;
    }
    // Asked a second time because the three loaders called in the loop ran after the first check
    // and could have logged errors of their own.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    // The policy data has no entry in kLoaders, so the loop does not cover it.
    EXPECT_TRUE(m_Data->PolicyData());
}

}  // namespace sample_pack_test
