/*
 * Loads the game's tables over many frames and holds their rows, load flags and file lists in one
 * manager. LoadDataCo drops the failure records of the last cycle, then runs the full or the short
 * series of loaders, once the list file has supplied the paths. ReadTableFiles and
 * LoadSnapshotBytes fetch the content of a table, advance the loading progress and note the file's
 * name. A file that fails is recorded along with its table's load flag, so the current load goes
 * on and the next one can try that table again.
 */
#include "client/data/NDataManager.h"

#include "client/base/NUtil.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NTextAsset.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

NDataManager::NDataManager() = default;
NDataManager::~NDataManager() = default;

// Publishes this manager as the shared instance and copies the start options. LoadDataCo goes by
// the copy in m_WriteToBin, so sm_StartOptions has to be filled in before this runs.
void NDataManager::Awake() {
    sm_Instance = eng::Ref<NDataManager>(this);
    m_ReadFromBin = sm_StartOptions.readFromBin;
    m_WriteToBin = sm_StartOptions.writeToBin;
}

void NDataManager::OnDestroy() {
    // Another manager may have taken the instance slot since Awake; its reference must survive the
    // end of this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    ClearData();
}

// ---- the list file ----

const std::vector<NDataManager::ListKey>& NDataManager::ListKeys() {
    // Built once, on the first call. The entries are pointers to members, not to vectors, so the
    // one table serves whichever manager applies it. The keys follow no single pattern (TutoData,
    // RewardDataPaths, StagePathData), so copy a key's exact spelling instead of deriving it from
    // the member. A new table needs an entry here, and its list also belongs in the CountFiles
    // call of each load that reads it, or its files advance the progress without being part of the
    // maximum.
    static const std::vector<ListKey> keys{
        {"SecurityData", &NDataManager::m_SecurityDataPaths},
        {"SuccessorDataPaths", &NDataManager::m_SuccessorDataPaths},
        {"CostumeDataPaths", &NDataManager::m_CostumeDataPaths},
        {"ItemPathData", &NDataManager::m_ItemDataPaths},
        {"ItemSetPathData", &NDataManager::m_ItemSetDataPaths},
        {"SkillPathData", &NDataManager::m_SkillDataPaths},
        {"CardPathData", &NDataManager::m_CardDataPaths},
        {"CardHotPathData", &NDataManager::m_CardHotDataPaths},
        {"CardEmotionPathData", &NDataManager::m_CardEmotionPaths},
        {"StagePathData", &NDataManager::m_StageDataPaths},
        {"TroopPathData", &NDataManager::m_TroopDataPaths},
        {"TroopDevilSet", &NDataManager::m_TroopDevilSetPaths},
        {"TroopEquipSet", &NDataManager::m_TroopEquipSetPaths},
        {"BuffPathData", &NDataManager::m_BuffDataPaths},
        {"ProductPathData", &NDataManager::m_ProductDataPaths},
        {"CRMProductPathData", &NDataManager::m_CRMProductDataPaths},
        {"InAppPathData", &NDataManager::m_InAppDataPaths},
        {"PluginAchievementPathData", &NDataManager::m_PluginAchievementDataPaths},
        {"ChanceTablePathData", &NDataManager::m_ChanceTablePaths},
        {"ChanceTableDataPathData", &NDataManager::m_ChanceTableDataPaths},
        {"SummonChanceInfoPathData", &NDataManager::m_SummonChanceInfoDataPaths},
        {"CardFactorPathData", &NDataManager::m_CardFactorDataPaths},
        {"ItemCombinePathData", &NDataManager::m_ItemCombineDataPaths},
        {"CutScenePathData", &NDataManager::m_CutSceneDataPaths},
        {"ProjectilePathData", &NDataManager::m_ProjectileDataPaths},
        {"ExplosionPathData", &NDataManager::m_ExplosionDataPaths},
        {"BuffTypePathData", &NDataManager::m_BuffTypeDataPaths},
        {"ItemRecommandData", &NDataManager::m_ItemRecommandDataPaths},
        {"AbilityPathData", &NDataManager::m_AbilityDataPaths},
        {"AchievementPathData", &NDataManager::m_AchievementDataPaths},
        {"AchievementDetailPathData", &NDataManager::m_AchievementDetailDataPaths},
        {"AttendancePathData", &NDataManager::m_AttendanceDataPaths},
        {"StringPathData", &NDataManager::m_StringDataPaths},
        {"SlangPathData", &NDataManager::m_SlangDataPaths},
        {"ChapterPathData", &NDataManager::m_ChapterDataPaths},
        {"WorldPathData", &NDataManager::m_WorldDataPaths},
        {"OnHitPathData", &NDataManager::m_OnHitDataPaths},
        {"QuestPathData", &NDataManager::m_QuestDataPaths},
        {"StoryPathData", &NDataManager::m_StoryDataPaths},
        {"TrapPathData", &NDataManager::m_TrapDataPaths},
        {"TowerPathData", &NDataManager::m_TowerDataPaths},
        {"ItemAmplifyData", &NDataManager::m_xmlItemAmplifyDataPath},
        {"DailyDungeonDataPath", &NDataManager::m_xmlDailyDungeonDataPath},
        {"EpicDungeonDataPath", &NDataManager::m_xmlEpicDungeonDataPath},
        {"TutoData", &NDataManager::m_TutoDataPaths},
        {"RewardDataPaths", &NDataManager::m_RewardDataPaths},
        {"RewardPvpDataPaths", &NDataManager::m_RewardPvpDataPaths},
        {"PvpMMRPointDataPaths", &NDataManager::m_PvpMMRPointDataPaths},
        {"PostSenderData", &NDataManager::m_xmlPostSendePaths},
        {"RaidDataPath", &NDataManager::m_xmlRaidDataPath},
        {"RaidRewardDataPath", &NDataManager::m_xmlRaidRewardDataPath},
        {"BookInfoDataPath", &NDataManager::m_xmlBookInfoPaths},
        {"SpecialBookInfoDataPath", &NDataManager::m_xmlSpecialBookInfoPaths},
        {"CardSpecialRebirthDataPath", &NDataManager::m_xmlCardSpecialRebirthDataPath},
        {"InvadeDefenceToolPaths", &NDataManager::m_xmlInvadeDefenceToolDataPath},
        {"InvadeConsumePointDataPaths", &NDataManager::m_InvadeConsumePointDataPaths},
        {"AccountSkillPaths", &NDataManager::m_xmlAccountSkillDataPath},
        {"DiceEventPathData", &NDataManager::m_xmlDiceEventDataPath},
        {"GuildDungeonPath", &NDataManager::m_GuildDungeonPaths},
        {"GuildSkillPath", &NDataManager::m_GuildSkillPaths},
        {"GuildRewardPath", &NDataManager::m_GuildRewardPaths},
        {"GuildWarRankPointDataPath", &NDataManager::m_GuildWarRankPointDataPaths},
        {"GuildWarRewardPath", &NDataManager::m_GuildWarRewardPaths},
        {"RewardDeathTempleDataPaths", &NDataManager::m_RewardDeathTempleDataPaths},
        {"DeathTempleRankPointDataPaths", &NDataManager::m_DeathTempleRankPointDataPaths},
        {"CollectDataPaths", &NDataManager::m_CollectDataPaths},
        {"PriceItemUnEquipDataPaths", &NDataManager::m_PriceItemUnEquipDataPaths},
        {"ContentsDataPaths", &NDataManager::m_ContentsDataPaths},
    };
    return keys;
}

// ---- start-up loads ----

int NDataManager::CountFiles(std::initializer_list<std::vector<std::string> NDataManager::*> lists) const {
    // Adds up the files, not the tables: lists of 2, 0 and 3 paths give 5. The lists are read from
    // this manager at the moment of the call, so the result is 0 until LoadXmlList has run.
    std::size_t total = 0;
    for (auto list : lists) {
        total += (this->*list).size();
    }
    return static_cast<int>(total);
}

// Starts the progress at 0 of maxCnt files. A table stops at its first failing file and leaves its
// later files uncounted, so Current may end below Max; wait for sm_LoadedComplete, not for the two
// to meet.
void NDataManager::SetDataLoadingProgress(int maxCnt) {
    AssetLoader::SetCurrentStep(GameLoad::LoadAndDownloadStep::LoadCoroutines);
    AssetLoader::Current = 0;
    AssetLoader::Max = maxCnt;
}

// Counts one file that is being tried, whether or not it turns out to be readable. Both
// ReadTableFiles and LoadSnapshotBytes call it before they load.
void NDataManager::AddLoadingProgress() {
    ++AssetLoader::Current;
}

// Entry point of a load. It uses this manager after every await, so the manager must stay alive
// for as long as the task can resume.
eng::Task NDataManager::LoadDataCo() {
    // The tables are not loaded while a load runs, so that a waiting scene waits for this one.
    sm_LoadedComplete = false;
    // A failed table of the last cycle is read again by this one.
    for (bool* flag : m_FailedFlags) {
        *flag = false;
    }
    // The pointers can go only now that the flags behind them have been lowered. Dropped earlier,
    // they would leave the failed tables with no way to be found again.
    m_FailedFlags.clear();
    m_LoadFailures.clear();
    // Only a run that writes the binary snapshots goes through the full series below; any other
    // run takes the short one, which sets sm_LoadedComplete itself.
    if (!m_WriteToBin) {
        co_await LoadDataSimpleCo();
        co_return;
    }
    // Has to come before the count, because CountFiles measures the path lists that this call
    // fills.
    LoadXmlList();
    SetDataLoadingProgress(CountFiles({
        &NDataManager::m_ItemDataPaths,
        &NDataManager::m_ItemSetDataPaths,
        &NDataManager::m_CardDataPaths,
        &NDataManager::m_CardHotDataPaths,
        &NDataManager::m_CardEmotionPaths,
        &NDataManager::m_SkillDataPaths,
        &NDataManager::m_TroopDataPaths,
        &NDataManager::m_TroopDevilSetPaths,
        &NDataManager::m_TroopEquipSetPaths,
        &NDataManager::m_StageDataPaths,
        &NDataManager::m_BuffDataPaths,
        &NDataManager::m_ProductDataPaths,
        &NDataManager::m_CRMProductDataPaths,
        &NDataManager::m_InAppDataPaths,
        &NDataManager::m_PluginAchievementDataPaths,
        &NDataManager::m_ChanceTablePaths,
        &NDataManager::m_ChanceTableDataPaths,
        &NDataManager::m_SummonChanceInfoDataPaths,
        &NDataManager::m_CardFactorDataPaths,
        &NDataManager::m_ItemCombineDataPaths,
        &NDataManager::m_CutSceneDataPaths,
        &NDataManager::m_ProjectileDataPaths,
        &NDataManager::m_ExplosionDataPaths,
        &NDataManager::m_BuffTypeDataPaths,
        &NDataManager::m_ItemRecommandDataPaths,
        &NDataManager::m_AbilityDataPaths,
        &NDataManager::m_AchievementDataPaths,
        &NDataManager::m_AchievementDetailDataPaths,
        &NDataManager::m_AttendanceDataPaths,
        &NDataManager::m_StringDataPaths,
        &NDataManager::m_SlangDataPaths,
        &NDataManager::m_ChapterDataPaths,
        &NDataManager::m_WorldDataPaths,
        &NDataManager::m_OnHitDataPaths,
        &NDataManager::m_StoryDataPaths,
        &NDataManager::m_TrapDataPaths,
        &NDataManager::m_TowerDataPaths,
        &NDataManager::m_TutoDataPaths,
        &NDataManager::m_RewardDataPaths,
        &NDataManager::m_RewardPvpDataPaths,
        &NDataManager::m_PvpMMRPointDataPaths,
        &NDataManager::m_InvadeConsumePointDataPaths,
        &NDataManager::m_xmlItemAmplifyDataPath,
        &NDataManager::m_xmlDailyDungeonDataPath,
        &NDataManager::m_xmlEpicDungeonDataPath,
        &NDataManager::m_xmlPostSendePaths,
        &NDataManager::m_xmlRaidDataPath,
        &NDataManager::m_xmlBookInfoPaths,
        &NDataManager::m_xmlSpecialBookInfoPaths,
        &NDataManager::m_xmlCardSpecialRebirthDataPath,
        &NDataManager::m_xmlInvadeDefenceToolDataPath,
        &NDataManager::m_xmlAccountSkillDataPath,
        &NDataManager::m_xmlDiceEventDataPath,
        &NDataManager::m_GuildDungeonPaths,
        &NDataManager::m_GuildSkillPaths,
        &NDataManager::m_GuildRewardPaths,
        &NDataManager::m_GuildWarRewardPaths,
        &NDataManager::m_GuildWarRankPointDataPaths,
        &NDataManager::m_RewardDeathTempleDataPaths,
        &NDataManager::m_CollectDataPaths,
        &NDataManager::m_PriceItemUnEquipDataPaths,
        &NDataManager::m_ContentsDataPaths,
        &NDataManager::m_CostumeDataPaths,
        &NDataManager::m_SuccessorDataPaths,
    }));
    // The string table is read ahead of the series and without a frame in between, so its text is
    // there for any loader that follows.
    LoadStringData();
    using Loader = void (NDataManager::*)();
    // The array order is the load order. BuffType comes before Buff, ItemSet before Item, both
    // troop sets before Troop, and AchievementDetail before Achievement; kShortLoad keeps the same
    // pairs in the same order. Keep them that way when adding a loader, unless the loaders are
    // known not to depend on one another.
    static constexpr Loader kFullLoad[] = {
        &NDataManager::LoadSlangData,
        &NDataManager::LoadCardFactorData,
        &NDataManager::LoadAbilityData,
        &NDataManager::LoadProjectileData,
        &NDataManager::LoadExplosionData,
        &NDataManager::LoadBuffTypeData,
        &NDataManager::LoadBuffData,
        &NDataManager::LoadOnHitData,
        &NDataManager::LoadSkillData,
        &NDataManager::LoadItemSetData,
        &NDataManager::LoadItemData,
        &NDataManager::LoadCardData,
        &NDataManager::LoadCardHotData,
        &NDataManager::LoadChanceTableData,
        &NDataManager::LoadChanceTable,
        &NDataManager::LoadBookInfoData,
        &NDataManager::LoadSpecialBookInfoData,
        &NDataManager::LoadCardEmotionData,
        &NDataManager::LoadTrapData,
        &NDataManager::LoadTroopEquipSet,
        &NDataManager::LoadTroopDevilSet,
        &NDataManager::LoadTroopData,
        &NDataManager::LoadCutSceneData,
        &NDataManager::LoadRewardData,
        &NDataManager::LoadRewardPvpData,
        &NDataManager::LoadPvpRankPointData,
        &NDataManager::LoadChapterData,
        &NDataManager::LoadWorldData,
        &NDataManager::LoadStageData,
        &NDataManager::LoadGuildDungeonData,
        &NDataManager::LoadGuildSkillData,
        &NDataManager::LoadGuildRewardData,
        &NDataManager::LoadGuildWarRewardData,
        &NDataManager::LoadGuildWarRankPointData,
        &NDataManager::LoadStoryData,
        &NDataManager::LoadShopData,
        &NDataManager::LoadInAppData,
        &NDataManager::LoadPluginAchievementData,
        &NDataManager::LoadItemCombineData,
        &NDataManager::LoadItemRecommandData,
        &NDataManager::LoadAchievementDetailData,
        &NDataManager::LoadAchievementData,
        &NDataManager::LoadAttendanceData,
        &NDataManager::LoadTowerData,
        &NDataManager::LoadTutoData,
        &NDataManager::LoadRaidData,
        &NDataManager::LoadRaidRewardData,
        &NDataManager::LoadInvadeDefenceToolData,
        &NDataManager::LoadInvadeComsumePointData,
        &NDataManager::LoadAccountSkillData,
        &NDataManager::LoadCostumeData,
        &NDataManager::LoadSuccessorData,
        &NDataManager::LoadPostSenderData,
        &NDataManager::LoadItemAmplifyData,
        &NDataManager::LoadDailyDungeonData,
        &NDataManager::LoadEpicDungeonData,
        &NDataManager::LoadDiceEventData,
        &NDataManager::LoadCardSpecialRebirthData,
        &NDataManager::LoadRewardDeathTempleData,
        &NDataManager::LoadCollectData,
        &NDataManager::LoadPriceItemUnEquipData,
        &NDataManager::LoadContentsData,
        &NDataManager::LoadSecurityData,
    };
    // Each loader is preceded by a wait for the next frame, so the game can go on updating between
    // tables. One loader still runs to its end within its frame, so a very large table holds up
    // that frame alone.
    for (Loader loader : kFullLoad) {
        co_await eng::NextFrame{};
        (this->*loader)();
    }
    // One more frame separates the check from the last loader. The check needs the finished
    // tables, so it cannot move up into the series.
    co_await eng::NextFrame{};
    CheckBattleTables();
    // Set last, because waiting scenes go by it. It says that the series has run to its end, not
    // that every table was read: a failed table does not stop the loop, and the paths that failed
    // are found in m_LoadFailures.
    sm_LoadedComplete = true;
}

// The shorter series for a normal start. It relies on LoadDataCo to have lowered sm_LoadedComplete
// and dropped the old failure records; started on its own, it would leave both as they were.
eng::Task NDataManager::LoadDataSimpleCo() {
    LoadXmlList();
    int maximum = CountFiles({
        &NDataManager::m_SecurityDataPaths,
        &NDataManager::m_StringDataPaths,
        &NDataManager::m_CardFactorDataPaths,
        &NDataManager::m_AbilityDataPaths,
        &NDataManager::m_ProjectileDataPaths,
        &NDataManager::m_ExplosionDataPaths,
        &NDataManager::m_BuffTypeDataPaths,
        &NDataManager::m_BuffDataPaths,
        &NDataManager::m_OnHitDataPaths,
        &NDataManager::m_SkillDataPaths,
        &NDataManager::m_ItemDataPaths,
        &NDataManager::m_ItemSetDataPaths,
        &NDataManager::m_CardDataPaths,
        &NDataManager::m_CardEmotionPaths,
        &NDataManager::m_TroopEquipSetPaths,
        &NDataManager::m_TroopDevilSetPaths,
        &NDataManager::m_TroopDataPaths,
        &NDataManager::m_ChapterDataPaths,
        &NDataManager::m_WorldDataPaths,
        &NDataManager::m_StageDataPaths,
        &NDataManager::m_AchievementDetailDataPaths,
        &NDataManager::m_AchievementDataPaths,
        &NDataManager::m_AttendanceDataPaths,
        &NDataManager::m_PvpMMRPointDataPaths,
        &NDataManager::m_TowerDataPaths,
        &NDataManager::m_TutoDataPaths,
        &NDataManager::m_xmlRaidDataPath,
        &NDataManager::m_xmlPostSendePaths,
        &NDataManager::m_xmlDailyDungeonDataPath,
        &NDataManager::m_InAppDataPaths,
        &NDataManager::m_PluginAchievementDataPaths,
    });
    // With no files counted, the step, Current and Max keep the values they had, so the progress
    // is not restarted with a maximum of 0.
    if (maximum > 0) {
        SetDataLoadingProgress(maximum);
    }
    LoadStringData();
    using Loader = void (NDataManager::*)();
    // Each loader here is also part of kFullLoad. Others, such as LoadCutSceneData and
    // LoadCostumeData, are left out, so code that runs after a normal start must not take it that
    // this series has read their tables.
    static constexpr Loader kShortLoad[] = {
        &NDataManager::LoadCardFactorData,
        &NDataManager::LoadAbilityData,
        &NDataManager::LoadProjectileData,
        &NDataManager::LoadExplosionData,
        &NDataManager::LoadBuffTypeData,
        &NDataManager::LoadBuffData,
        &NDataManager::LoadOnHitData,
        &NDataManager::LoadSkillData,
        &NDataManager::LoadItemSetData,
        &NDataManager::LoadItemData,
        &NDataManager::LoadCardData,
        &NDataManager::LoadCardEmotionData,
        &NDataManager::LoadTroopEquipSet,
        &NDataManager::LoadTroopDevilSet,
        &NDataManager::LoadTroopData,
        &NDataManager::LoadChapterData,
        &NDataManager::LoadWorldData,
        &NDataManager::LoadStageData,
        &NDataManager::LoadAchievementDetailData,
        &NDataManager::LoadAchievementData,
        &NDataManager::LoadAttendanceData,
        &NDataManager::LoadPvpRankPointData,
        &NDataManager::LoadTowerData,
        &NDataManager::LoadTutoData,
        &NDataManager::LoadRaidData,
        &NDataManager::LoadPostSenderData,
        &NDataManager::LoadDailyDungeonData,
        &NDataManager::LoadSecurityData,
        &NDataManager::LoadInAppData,
        &NDataManager::LoadPluginAchievementData,
    };
    // Same pacing as the full load: a frame's wait, then one loader.
    for (Loader loader : kShortLoad) {
        co_await eng::NextFrame{};
        (this->*loader)();
    }
    co_await eng::NextFrame{};
    // Runs when the last table has been tried and before the tables are declared loaded, so a
    // scene that waits for the flag starts after the check.
    CheckBattleTables();
    sm_LoadedComplete = true;
    // LoadDataCo awaits this task, so the extra frame lets others see sm_LoadedComplete before the
    // load itself ends. The full series ends without such a frame.
    co_await eng::NextFrame{};
}

// Takes the manager back towards its state before a load, in groups: load flags, path lists, keyed
// tables, plain containers and last the records of failures. A new table needs its line in each
// group that applies to it, or its old content lives on into the next load.
void NDataManager::ClearData() {
    // Lowered before anything is emptied, so the tables do not count as loaded while they are
    // being taken apart.
    sm_LoadedComplete = false;
    // A lowered flag marks its table as unread, the same means LoadDataCo uses to have a failed
    // table read again.
    m_SecurityDataLoad = false;
    m_SuccessorDataLoad = false;
    m_CostumeDataLoad = false;
    m_ItemDataLoad = false;
    m_ItemSetDataLoad = false;
    m_SkillDataLoad = false;
    m_CardDataLoad = false;
    m_CardHotDataLoad = false;
    m_CardEmotionLoad = false;
    m_StageDataLoad = false;
    m_TroopDataLoad = false;
    m_TroopDevilSetLoad = false;
    m_TroopEquipSetLoad = false;
    m_BuffDataLoad = false;
    m_ProductDataLoad = false;
    m_CRMProductDataLoad = false;
    m_InAppDataLoad = false;
    m_PluginAchievementDataLoad = false;
    m_ChanceTableLoad = false;
    m_ChanceTableDataLoad = false;
    m_SummonChanceInfoDataLoad = false;
    m_CardFactorDataLoad = false;
    m_ItemCombineDataLoad = false;
    m_CutSceneDataLoad = false;
    m_ProjectileDataLoad = false;
    m_ExplosionDataLoad = false;
    m_BuffTypeDataLoad = false;
    m_ItemRecommandDataLoad = false;
    m_AbilityDataLoad = false;
    m_AchieveDataLoad = false;
    m_AchieveDetailDataLoad = false;
    m_AttendanceDataLoad = false;
    m_StringDataLoad = false;
    m_SlangDataLoad = false;
    m_ChapterDataLoad = false;
    m_WorldDataLoad = false;
    m_OnHitDataLoad = false;
    m_QuestDataLoad = false;
    m_StoryDataLoad = false;
    m_TrapDataLoad = false;
    m_TowerDataLoad = false;
    m_NItemAmplifyDataLoad = false;
    m_DailyDungeonDataLoad = false;
    m_EpicDungeonDataLoad = false;
    m_TutoDataLoad = false;
    m_RewardDataLoad = false;
    m_RewardPvpDataLoad = false;
    m_PvpMMRPointDataLoad = false;
    m_PostSenderDataLoad = false;
    m_RaidInfoDataLoad = false;
    m_RaidRewardDataLoad = false;
    m_BookInfoDataLoad = false;
    m_SpecialBookInfoDataLoad = false;
    m_xmlCardSpecialRebirthDataLoad = false;
    m_xmlInvadeDefenceToolDataLoad = false;
    m_InvadeConsumePointDataLoad = false;
    m_xmlAccountSkillDataLoad = false;
    m_DiceEventDataLoad = false;
    m_GuildDungeonLoad = false;
    m_GuildSkillLoad = false;
    m_GuildRewardLoad = false;
    m_GuildWarRankPointDataLoad = false;
    m_GuildWarRewardLoad = false;
    m_RewardDeathTempleDataLoad = false;
    m_DeathTempleRankPointDataLoad = false;
    m_CollectDataLoad = false;
    m_PriceItemUnEquipDataLoad = false;
    // From here CountFiles gives 0 for the emptied lists until LoadXmlList fills them again.
    m_SecurityDataPaths.clear();
    m_SuccessorDataPaths.clear();
    m_CostumeDataPaths.clear();
    m_ItemDataPaths.clear();
    m_ItemSetDataPaths.clear();
    m_SkillDataPaths.clear();
    m_CardDataPaths.clear();
    m_CardHotDataPaths.clear();
    m_CardEmotionPaths.clear();
    m_StageDataPaths.clear();
    m_TroopDataPaths.clear();
    m_TroopDevilSetPaths.clear();
    m_TroopEquipSetPaths.clear();
    m_BuffDataPaths.clear();
    m_ProductDataPaths.clear();
    m_CRMProductDataPaths.clear();
    m_InAppDataPaths.clear();
    m_PluginAchievementDataPaths.clear();
    m_ChanceTablePaths.clear();
    m_ChanceTableDataPaths.clear();
    m_SummonChanceInfoDataPaths.clear();
    m_CardFactorDataPaths.clear();
    m_ItemCombineDataPaths.clear();
    m_CutSceneDataPaths.clear();
    m_ProjectileDataPaths.clear();
    m_ExplosionDataPaths.clear();
    m_BuffTypeDataPaths.clear();
    m_ItemRecommandDataPaths.clear();
    m_AbilityDataPaths.clear();
    m_AchievementDataPaths.clear();
    m_AchievementDetailDataPaths.clear();
    m_AttendanceDataPaths.clear();
    m_StringDataPaths.clear();
    m_SlangDataPaths.clear();
    m_ChapterDataPaths.clear();
    m_WorldDataPaths.clear();
    m_OnHitDataPaths.clear();
    m_QuestDataPaths.clear();
    m_StoryDataPaths.clear();
    m_TrapDataPaths.clear();
    m_TowerDataPaths.clear();
    m_xmlItemAmplifyDataPath.clear();
    m_xmlDailyDungeonDataPath.clear();
    m_xmlEpicDungeonDataPath.clear();
    m_TutoDataPaths.clear();
    m_RewardDataPaths.clear();
    m_RewardPvpDataPaths.clear();
    m_PvpMMRPointDataPaths.clear();
    m_xmlPostSendePaths.clear();
    m_xmlRaidDataPath.clear();
    m_xmlRaidRewardDataPath.clear();
    m_xmlBookInfoPaths.clear();
    m_xmlSpecialBookInfoPaths.clear();
    m_xmlCardSpecialRebirthDataPath.clear();
    m_xmlInvadeDefenceToolDataPath.clear();
    m_InvadeConsumePointDataPaths.clear();
    m_xmlAccountSkillDataPath.clear();
    m_xmlDiceEventDataPath.clear();
    m_GuildDungeonPaths.clear();
    m_GuildSkillPaths.clear();
    m_GuildRewardPaths.clear();
    m_GuildWarRankPointDataPaths.clear();
    m_GuildWarRewardPaths.clear();
    m_RewardDeathTempleDataPaths.clear();
    m_DeathTempleRankPointDataPaths.clear();
    m_CollectDataPaths.clear();
    m_PriceItemUnEquipDataPaths.clear();
    m_ContentsDataPaths.clear();
    // These tables go through their own Clear, unlike the containers further down, which have the
    // standard clear.
    m_ItemDataMap.Clear();
    m_ItemSetDataMap.Clear();
    m_CostumeDataMap.Clear();
    m_SuccessorDataMap.Clear();
    m_CardDataMap.Clear();
    m_CardEmotionDataMap.Clear();
    m_SkillDataMap.Clear();
    m_TroopDataMap.Clear();
    m_TroopEquipSetMap.Clear();
    m_TroopDevilSetMap.Clear();
    m_TrapDataMap.Clear();
    m_TowerDataMap.Clear();
    m_StageDataMap.Clear();
    m_BuffDataMap.Clear();
    m_ProductDataMap.Clear();
    m_CRMProductDataMap.Clear();
    m_InAppDataMap.Clear();
    m_PluginAchievementDataMap.Clear();
    m_ChanceTableMap.Clear();
    m_ChanceTableDataMap.Clear();
    m_SummonChanceInfoDataMap.Clear();
    m_CardFactorDataMap.Clear();
    m_ItemCombineDataMap.Clear();
    m_CutSceneDataMap.Clear();
    m_ProjectileDataMap.Clear();
    m_ExplosionDataMap.Clear();
    m_BuffTypeDataMap.Clear();
    m_ItemRecommandDataMap.Clear();
    m_AbilityDataMap.Clear();
    m_StringDataMap.Clear();
    m_AchieveDetailDataMap.Clear();
    m_AttendanceDataMap.Clear();
    m_BookInfoDataMap.Clear();
    m_SpecialBookInfoDataMap.Clear();
    m_CollectDataMap.Clear();
    m_AchieveDataMap.Clear();
    m_ChapterDataMap.Clear();
    m_WorldDataMap.Clear();
    m_OnHitDataMap.Clear();
    m_QuestDataMap.Clear();
    m_StoryDataMap.Clear();
    m_TutoDataMap.Clear();
    m_RewardDataMap.Clear();
    m_RewardPvpDataMap.Clear();
    m_PvpRankPointDataMap.Clear();
    m_RewardDeathTempleDataMap.Clear();
    m_DeathTempleRankPointDataMap.Clear();
    m_EpicDungeonDataMap.Clear();
    m_InvadeDefenceToolDataMap.Clear();
    m_InvadeRankPointDataMap.Clear();
    m_AccountSkillDataMap.Clear();
    m_RaidInfoData.Clear();
    m_CardSpecialRebirthDataMap.Clear();
    m_GuildDungeonMap.Clear();
    m_GuildRewardDataMap.Clear();
    m_GuildSkillMap.Clear();
    m_GuildWarRewardDataMap.Clear();
    m_GuildWarRankPointDataMap.Clear();
    m_PriceItemUnEquipDataMap.Clear();
    m_DiceEventDataMap.Clear();
    // References, pointers and iterators into these containers end here, so callers must not keep
    // them across a ClearData.
    m_NItemAmplifyData.clear();
    m_DailyDungeonDataList.clear();
    m_PostSenderData.clear();
    m_SlangDataList.clear();
    m_CardHotList.clear();
    m_RaidRewardData.clear();
    m_CardKindMap.clear();
    // The failure records go together with the tables, so the next load has no flags left over to
    // lower and no old paths to report.
    m_FailedFlags.clear();
    m_LoadFailures.clear();
    // A hand-over left by a snapshot read is matched by the address of a path list, and that
    // address stays the same when the list is refilled. Kept, it could pass for a fresh one and
    // leave files uncounted or report an old missing path.
    m_SnapshotLeft = {};
}

// ---- the reading scheme ----

void NDataManager::RecordLoadFailure(std::string path, bool& loadFlag) {
    m_LoadFailures.push_back(std::move(path));
    // A flag is listed once however often its table fails, while every failed path is kept: two
    // failures of one table give two paths and one flag.
    if (std::find(m_FailedFlags.begin(), m_FailedFlags.end(), &loadFlag) == m_FailedFlags.end()) {
        m_FailedFlags.push_back(&loadFlag);
    }
}

// Reads the files of one table in list order and hands each root to readFile. It gives true when
// every file was read, which includes an empty list, and false at the first file that fails. The
// rows that readFile took before the failure stay, so false does not mean an empty table.
bool NDataManager::ReadTableFiles(
    std::string_view loader, bool& loadFlag, const std::vector<std::string>& paths,
    const std::function<void(const eng::XmlTable::Node& root, const NTableSource& source)>& readFile) {
    // Taking the hand-over also empties the member, so it serves this one read and cannot reach a
    // later table.
    SnapshotLeft left = std::exchange(m_SnapshotLeft, {});
    // The list's address tells whose hand-over it is, not its content: two tables with equal paths
    // still differ. One meant for another table is dropped, and all files then count as new.
    if (left.paths != &paths) {
        left = {};
    }
    if (!left.missing.empty()) {
        // The snapshot's own missing line is written: the table's reading ends as for a missing file.
        RecordLoadFailure(std::move(left.missing), loadFlag);
        return false;
    }
    std::string_view previous;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string& path = paths[i];
        // The first left.counted files have advanced the progress already. With counted at 2 and
        // five files, positions 0 and 1 are passed over and 2, 3 and 4 add one each.
        if (i >= left.counted) {
            AddLoadingProgress();
        }
        std::shared_ptr<const NTextAsset> asset =
            AssetLoader::LoadAsset<NTextAsset>(path, false, GameLoad::CachingType::Mortality_LoadStep);
        // Written for each file before its text is checked, so the entry ends up naming the last
        // file tried, even one that is missing.
        m_TableFileNames[std::string(loader)] = TableNameOf(path);
        // A view, not a copy: asset has to live until the file is parsed. A null asset and an
        // empty one look the same from here on.
        std::string_view text = asset ? std::string_view(asset->text) : std::string_view();
        // A table read on its first lookup may come after a loading scene released the bundle of its file.
        std::optional<std::string> cached;
        // The bundle cache is asked only when the asset gave no text. The view then points into
        // cached, which is declared outside this block so that it outlives the parsing below.
        if (text.empty() && (cached = AssetLoader::ReadCachedBundleFile(path))) {
            text = *cached;
        }
        if (text.empty()) {
            eng::Log::Error("{}::xml{} not exist.", loader, path);
            // The remaining files of the table are not tried after this one.
            RecordLoadFailure(path, loadFlag);
            return false;
        }
        // The rows are read as the walk reaches them, so no file's whole tree is ever held; the text goes
        // with the asset once the file is read.
        std::string error;
        std::optional<eng::XmlTable> document = eng::XmlTable::ParseView(text, &error);
        if (document) {
            // readFile must take what it needs from the root during this call, as the document
            // ends with this turn of the loop. For the first file previous is still empty.
            readFile(document->Root(), NTableSource{loader, path, previous});
            // Moved on only after readFile, so that the next file sees this one as the source of
            // the rows it may replace. It is a view into paths, so the list must not change during
            // the loop.
            previous = path;
            // The rows are parsed while they are walked, so a fault further on in the text may
            // show only here, after readFile has already stored rows.
            if (!document->Finish()) {
                // The message is fetched from the document and so must be copied before the reset.
                // The reset then sends a late fault into the same branch as a text that could not
                // be opened at all.
                error = document->Error();
                document.reset();
            }
        }
        if (!document) {
            // The rows read before the fault stay; the table is read again by the next start-up load.
            eng::Log::Error("{}::xml{} is not readable XML ({})", loader, path, error);
            RecordLoadFailure(path, loadFlag);
            return false;
        }
    }
    return true;
}

// Fetches the binary snapshot that stands beside a table's XML file; for Item.xml that is
// Item.bytes. A missing and an empty snapshot both give nullopt. This logs the case but records no
// failure, so what follows is up to the caller.
std::optional<std::string> NDataManager::LoadSnapshotBytes(std::string_view loader, std::string_view path) {
    // Counted before the load, so a missing snapshot advances the progress too. The counted field
    // of the hand-over is what keeps ReadTableFiles from counting such a file twice.
    AddLoadingProgress();
    // The name is taken from the path as passed in, not from snapshotPath, so a table is noted
    // under its XML file whichever way it is read.
    m_TableFileNames[std::string(loader)] = TableNameOf(path);
    std::string snapshotPath = NUtil::ReplaceExt(path, ".xml", ".bytes");
    std::shared_ptr<const NTextAsset> asset =
        AssetLoader::LoadAsset<NTextAsset>(snapshotPath, false, GameLoad::CachingType::Mortality_LoadStep);
    if (!asset || asset->text.empty()) {
        eng::Log::Error("{}::xml{} not exist.", loader, snapshotPath);
        return std::nullopt;
    }
    // The bytes are copied out, so the result stays valid after the asset is released.
    return asset->text;
}

// Warns when a later file of a table takes the place of an earlier one's rows. The caller says
// through hadRows whether there were any: with files A and B, the call for B names A as replaced,
// and a call without earlier rows stays silent.
void LogReplacedRows(const NTableSource& source, bool hadRows) {
    if (hadRows) {
        eng::Log::Warning("{}: the rows of {} are replaced by those of {}", source.loader, source.previous,
                          source.path);
    }
}

// Only reports the text that could not be converted, with its file and line. Keeping the default
// is up to the caller, which must leave the field unassigned for the message to be true.
void LogTableFieldError(const NTableSource& source, const eng::XmlTable::Node& row, std::string_view field,
                        std::string_view text) {
    eng::Log::Error("{}: {} line {}: \"{}\" is no value for <{}>; the field keeps its default", source.loader,
                    source.path, row.Line(), text, field);
}
