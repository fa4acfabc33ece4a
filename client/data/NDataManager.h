#pragma once

#include "client/data/NAchieveType.h"
#include "client/wire/NAttribute.h"
#include "client/data/NGuildSkillType.h"
#include "client/data/NItemType.h"
#include "client/data/NJobType.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "client/data/NSecurityData.h"
#include "client/data/NShopPage.h"
#include "client/data/NTableFields.h"
#include "client/data/NTableMap.h"
#include "client/data/Tier.h"
#include "client/data/TierGroup.h"
#include "client/data/NAdvStageDepth.h"
#include "client/data/WealthType.h"
#include "client/wire/NFormationType.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Row records; each table's rows are declared with the table.
class NCardInstance;
class NItemInstance;
struct NAbilityData;
struct NAccountSkillData;
struct NAchieveData;
struct NAchieveDetailData;
struct NAttendanceData;
struct NBookInfoData;
struct NBuffData;
struct NBuffTypeData;
struct NCardData;
struct NCardEmotionData;
struct NCardFactorData;
struct NCardSpecialRebirth;
struct NChanceTable;
struct NChanceTableData;
struct NChapterData;
struct NCollectData;
struct NCostumeData;
struct NCRMProductData;
struct NCutSceneData;
struct NDailyDungeonData;
struct NDeathTempleRankPointData;
struct NDiceEventData;
struct NEpicDungeonData;
struct NExplosionData;
struct NGuildDungeonData;
struct NGuildRewardData;
struct NGuildSkillData;
struct NGuildWarRankPointData;
struct NGuildWarRewardData;
struct NInAppData;
struct NInvadeDefenceToolData;
struct NInvadeRankPointData;
struct NItemAmplifyData;
struct NItemCombineData;
struct NItemData;
struct NItemRecommandData;
struct NItemSetData;
struct NOnHitData;
struct NPluginAchievementData;
struct NPolicyData;
struct NPostSenderData;
struct NPriceItemUnEquip;
struct NProductData;
struct NProjectileData;
struct NPvpRankPointData;
struct NQuestData;
struct NRaidInfoData;
struct NRaidRewardData;
struct NRewardData;
struct NRewardDeathTempleData;
struct NRewardPvpData;
struct NSkillData;
struct NSpecialBookInfoData;
struct NStageData;
struct NStoryData;
struct NSuccessorData;
struct NSummonChanceInfoData;
struct NTowerData;
struct NTrapData;
struct NTroopData;
struct NTroopDevilSet;
struct NTroopEquipSet;
struct NTutoData;
struct NWorldData;

// The game data tables. Each table has a load flag, the list of its files (filled from the publisher's list
// file) and its rows; a table is read by its loader once per load cycle, at start-up one table per frame or
// on the first lookup that needs it. Tables are read on the main thread only.
class NDataManager : public eng::Component {
    ENG_CLASS(NDataManager, eng::Component)
public:
    NDataManager();
    ~NDataManager() override;

    // The table singleton; absent before the start-up scene made it.
    static inline eng::Ref<NDataManager> sm_Instance;
    // The tables-loaded flag: set by the last step of a start-up load, cleared by ClearData.
    static inline bool sm_LoadedComplete = false;
    static bool LoadComplete() { return sm_LoadedComplete; }

    void Awake() override;
    void OnDestroy() override;

    // ---- start-up loads and the reading scheme ----

    // The start-up load: the short load, or the full load when m_WriteToBin is set. Before it starts, the
    // tables whose files failed in the previous cycle are made readable again, so that it retries them.
    eng::Task LoadDataCo();
    eng::Task LoadDataSimpleCo();
    // The load step, progress and maximum that the loading screen shows.
    void SetDataLoadingProgress(int maxCnt);
    void AddLoadingProgress();
    // Every table back to not loaded: flags clear, path lists and containers empty.
    void ClearData();
    // Reads the publisher's list file and adds its paths to the tables' path lists.
    void LoadXmlList();

    // ---- snapshots ----

    // One ".bytes" snapshot of a listed table file: its path (the file's, with ".xml" replaced) and bytes.
    struct TableSnapshot {
        std::string path;
        std::string bytes;
    };
    // Starts a fresh load cycle from the list file, reads every table that has a snapshot form (from its XML
    // files, or from its snapshots in snapshot mode) and returns the snapshot of each of its listed files,
    // each holding the whole table (a table's snapshots replace the rows before them), in list order. The
    // bundle packer writes them beside the XML files, so that a packed table bundle carries the snapshots
    // of its own rows.
    std::vector<TableSnapshot> MakeTableSnapshots();
    // Packs a folder of bundle sources as NBundleWriter::PackFolder does, the table bundle ("xml") with the
    // snapshots of its tables beside their XML files; false with the reason when a table does not read or
    // the pack cannot be written.
    static bool PackBundleFolder(const std::string& source, const std::string& out,
                                 const std::string& platform, std::string* error);
    // The snapshots of the tables whose snapshot form is no row of their own (the rows that the loaders of
    // these tables read back).
    std::string StringSnapshot() const;
    std::string SlangSnapshot() const;
    std::string SecuritySnapshot();
    std::string CardHotSnapshot() const;
    std::string RaidRewardSnapshot() const;
    std::string TrapSnapshot() const;

    // Whether a table file of this load cycle was missing, empty or unreadable; the files that were. A
    // start-up load with failures still ends (sm_LoadedComplete is set) so that the patch scene can show
    // them.
    bool HasLoadFailures() const { return !m_LoadFailures.empty(); }
    const std::vector<std::string>& LoadFailures() const { return m_LoadFailures; }

    // The battle tables' references between rows, checked once the tables are loaded: each row naming a
    // row that is not there ("TABLE row ID: FIELD names missing KIND N") is said once, at warning level.
    // The battle goes on without the missing part.
    void CheckBattleTables();
    // Says a table line at warning level, once for this manager's life: a second load or a second battle
    // over the same tables does not repeat it.
    void ReportTableLine(const std::string& line);
    // The name a table line gives a table: its file's name without folder and extension.
    static std::string TableNameOf(std::string_view path);
    // The table name of a loader's last read file; the fallback before the loader read one.
    std::string LoadedTableName(std::string_view loader, std::string_view fallback) const;
    // Holds a unit stat of a freshly read row within its range (NTableStatRange.h), saying a value taken
    // instead as "TABLE row ID: FIELD value V is outside MIN to MAX; taken as D".
    template <class Row, class Range>
    void HoldStats(std::string_view loader, std::string_view fallback, int rowId, Row& row,
                   std::initializer_list<Range> ranges) {
        for (const Range& range : ranges) {
            range.Hold(row, [&](std::string_view cell, auto value, auto minimum, auto maximum, auto taken) {
                ReportStatTaken(LoadedTableName(loader, fallback), rowId, cell, StatText(value),
                                StatText(minimum), StatText(maximum), StatText(taken));
            });
        }
    }
    void ReportStatTaken(std::string_view table, int rowId, std::string_view cell, const std::string& value,
                         const std::string& minimum, const std::string& maximum, const std::string& taken);
    static std::string StatText(int value);
    static std::string StatText(float value);

    // The base path of the list file; the publisher's name is added to its file name.
    std::string m_XmlLoadingPath = "bundle/xml/xmlLoadingList.xml";
    // Snapshot mode: the tables that have a snapshot form read their ".bytes" files.
    bool m_ReadFromBin = false;
    // Selects the full start-up load.
    bool m_WriteToBin = false;
    // The two options the run's table manager comes with (a build's start-up settings); each manager takes
    // them when it wakes.
    struct StartOptions {
        bool readFromBin;
        bool writeToBin;
    };
    static inline StartOptions sm_StartOptions{false, false};

    // How a table's files are read, beyond the common scheme.
    struct TableOptions {
        // The one element name rows must have; empty takes every child element as a row.
        std::string_view rowElement = {};
        // Rows of every listed file are kept, instead of each file replacing the rows before it.
        bool keptAcrossFiles = false;
        // What stands between the loader's name and the key in the repeated-key line.
        std::string_view duplicateSeparator = {};
        // Whether the table reads ".bytes" snapshots in snapshot mode.
        bool snapshot = false;
        // A repeated key drops the later row without the " duplicated." line.
        bool silentDuplicates = false;
        // Said of a repeated key (its text) instead of the " duplicated." line.
        std::function<void(const std::string&)> duplicateLine = {};
        // The path list keeps its paths after a complete read.
        bool keepPaths = false;

        // The options of a table whose repeated keys are dropped without a line, as many tables do.
        static TableOptions Quiet(bool snapshot = false) {
            TableOptions options;
            options.silentDuplicates = true;
            options.snapshot = snapshot;
            return options;
        }
    };

    // The entry of every lookup to its table: the loader runs only while the table is not loaded. Entering a
    // loader builds its options (with their std::function members) before its own flag check, which cost
    // more than the probe itself, so a lookup of a loaded table tests the flag alone.
    void EnsureLoaded(bool loaded, void (NDataManager::*load)()) {
        if (!loaded) {
            // From a local: GCC 12's sanitizer misreads a member pointer call on `this` (see docs).
            NDataManager* self = this;
            (self->*load)();
        }
    }
    // A keyed table's row by key, the table read first when needed; null when absent, no log.
    template <class Key, class Row, class Probe>
    NRowRef<Row> LoadedRow(bool& loaded, void (NDataManager::*load)(), const NTableMap<Key, Row>& rows,
                           const Probe& key) {
        EnsureLoaded(loaded, load);
        return rows.FindRef(key);
    }

    // The common reading scheme for a keyed table: the load-once flag, one progress step per listed file, the
    // missing-file line, the rows of each file read by its fields, the first row of a key kept. afterRow runs
    // for each row that was added. The path list is emptied once every file was read.
    template <class Key, class Row>
    void ReadKeyedTable(std::string_view loader, bool& loadFlag, std::vector<std::string>& paths,
                        NTableMap<Key, Row>& rows, const NTableFields<Row>& fields, Key Row::*key,
                        const TableOptions& options = {},
                        const std::function<void(const std::shared_ptr<Row>&)>& afterRow = {});
    // The same scheme for keyed tables whose rows need more than a field table, without the load-once flag
    // (the caller sets and checks it): readRow makes a row from its node, or gives null to skip the node;
    // keyOf gives a row's key. Returns whether every listed file was read.
    template <class Key, class Row, class KeyOf, class ReadRow>
    bool ReadKeyedRows(std::string_view loader, bool& loadFlag, std::vector<std::string>& paths,
                       NTableMap<Key, Row>& rows, KeyOf keyOf, ReadRow readRow,
                       const TableOptions& options = {},
                       const std::function<void(const std::shared_ptr<Row>&)>& afterRow = {});
    // The same scheme for a table that keeps its rows as a plain list.
    template <class Row>
    void ReadListTable(std::string_view loader, bool& loadFlag, std::vector<std::string>& paths,
                       std::vector<std::shared_ptr<Row>>& rows, const NTableFields<Row>& fields,
                       const TableOptions& options = {});
    // The file steps alone, for tables whose rows need more than a field table: the progress step, the text
    // asset, the missing-file line (which ends the read and is recorded as a failure), the parse. readFile
    // gets each file's document element. Returns false when the read ended early. The caller sets and checks
    // the load flag and empties the path list; a failure is recorded against loadFlag.
    bool ReadTableFiles(
        std::string_view loader, bool& loadFlag, const std::vector<std::string>& paths,
        const std::function<void(const eng::XmlTable::Node& root, const NTableSource& source)>& readFile);
    // The snapshot form of a table's files, each replacing the rows before it. False when a snapshot is
    // missing, of another row layout or does not read back, with an error line; the caller then goes on to
    // the table's XML files (ReadTableFiles), which take what the snapshot read left (m_SnapshotLeft): a
    // missing snapshot ends the table's reading there, as a missing XML file does; a refused one is not
    // trusted and the XML files are read instead, without counting again the progress steps already taken.
    template <class Row>
    bool ReadSnapshotFiles(std::string_view loader, const std::vector<std::string>& paths,
                           std::vector<Row>& rows);
    // Records a failed table file of this load cycle; the table's flag is cleared before the next start-up
    // load.
    void RecordLoadFailure(std::string path, bool& loadFlag);
    // The bytes of a table file's snapshot, or nothing (with the missing-file line) when there are none.
    std::optional<std::string> LoadSnapshotBytes(std::string_view loader, std::string_view path);

    // ---- security (data of the deployment, never logged) ----
    bool m_SecurityDataLoad = false;
    std::vector<std::string> m_SecurityDataPaths;
    std::optional<NSecurityData> m_SecurityData;
    void LoadSecurityData();
    // The security record, read first when needed; null when none was read.
    const NSecurityData* SecurityData();
    // The MD5 digest of the bytes as 32 lower-case hexadecimal characters.
    static std::string MD5_HashString(std::string_view bytes);
    // The key (32 characters) and IV (16 characters) that protect the security snapshot's key and IV, built
    // from the digests of its key file and IV file; an empty digest still builds them.
    static void Build_KeyIv(std::string_view md5_key, std::string_view md5_iv, std::string& out_key,
                            std::string& out_iv);

    // ---- fallback terms, strings and slang ----
    // The built-in resource of the fallback term table.
    static constexpr std::string_view BUIL_IN_TERM_XML_PATH = "Language/NSimpleTermDatas";
    // One fallback term: its name and its text by language code ("ko", "en", "ja", "zh-CN", "zh-TW").
    struct NSimpleTermData {
        std::string Term;
        std::map<std::string, std::string, std::less<>> Languages;
    };
    // Set by the first read of the fallback term table; the table is read at most once per run.
    static inline bool IsLoadTerm = false;
    static inline std::map<std::string, NSimpleTermData, std::less<>> m_BuildInTerm;
    // Reads the fallback term table from the built-in resources, once.
    static void LoadTerm();
    // The term's text from the fallback term table in the term store's saved language ("한국어", "English",
    // "日本語", "簡體中文", "繁體中文"; none saved reads as "日本語"). Empty for an empty term; the term
    // itself when the table, the language or the row has no text for it. Needs no data manager object: the
    // text lookup asks it before any table is loaded.
    static std::string GetTermTranslation(std::string_view term);
    // The next term lookup reads the fallback table's resource again (after the resource folder changed):
    // IsLoadTerm clear, m_BuildInTerm empty.
    static void ResetTermTable();

    bool m_StringDataLoad = false;
    std::vector<std::string> m_StringDataPaths;
    NTableMap<int, std::string> m_StringDataMap;
    void LoadStringData();
    // The text under the id, or empty.
    std::string FindStringDataMap(int keyValue);

    bool m_SlangDataLoad = false;
    std::vector<std::string> m_SlangDataPaths;
    std::vector<std::string> m_SlangDataList;
    // Loads the slang table once and hands its words to the forbidden-word filter.
    void LoadSlangData();

    // ---- lookups of tables whose family declares none, curves, prices and time texts ----
    // The string table itself, without a load; empty without a table manager.
    static const NTableMap<int, std::string>& GetStringDataMap();
    NRowRef<NItemSetData> FindItemSetData(int index);
    NRowRef<NItemRecommandData> FindItemRecommandData(int index);
    NRowRef<NChanceTableData> FindChanceTableData(int index);
    NRowRef<NSummonChanceInfoData> FindSummonChanceInfoData(int index);
    NRowRef<NInAppData> FindInAppData(std::string_view productId);
    const NTableMap<int, NItemData>& DATA_ITEM_MAP();
    const NTableMap<int, NItemCombineData>& DATA_ITEMCOMBINE_MAP();
    const NTableMap<int, NProductData>& DATA_PRODUCT_MAP();
    const NTableMap<int, NCRMProductData>& DATA_CRM_PRODUCT_MAP();
    const NTableMap<std::string, NInAppData>& DATA_INAPP_MAP();
    const NTableMap<int, NSummonChanceInfoData>& DATA_SUMMONCHANCEINFO_MAP();
    const NTableMap<int, NPriceItemUnEquip>& PriceItemUnEquipDataMap();
    // The guild dungeons read so far: no load.
    // Every guild dungeon, the table read first when needed.
    const NTableMap<int, NGuildDungeonData>& GuildDungeonRows();
    // The first item row of that kind in the rows read so far (no load); none for None.
    std::shared_ptr<const NItemData> FindItemDataByType(NItemType type) const;
    // An item row drawn uniformly from every row read so far (no load), the last one included; none when
    // there are no rows.
    std::shared_ptr<const NItemData> GetRandomItem() const;
    // The products listed on that page, in table order. The list is kept until the product table changes
    // (the lobby asks for its package rows every frame), so hold it no longer than the next lookup.
    const std::vector<std::shared_ptr<const NProductData>>& FindProductDataList(NShopPage page);

    // Totals of experience a level needs and the level a total reaches: account, hero, guild and guild gate.
    static int GetUserLevelExp(int level);
    static int GetUserLevel(int exp);
    // The level the account curve gives a total, which needs no tables: the game server's view of a level,
    // kept the same whether or not a table manager is there (GetUserLevel answers 1 without one).
    static int UserLevelOfExp(int exp);
    static int GetCardLevelExp(int level, int grade);
    static int GetTranscendenceCardLevelExp(int level, int grade);
    static int GetCardLevel(int grade, int exp, std::uint8_t transcendence);
    static int GetCardLevel(int grade, std::uint32_t exp, std::uint8_t transcendence);
    static std::uint32_t GetGuildLevelExp(int level);
    static int GetGuildLevel(std::uint64_t point);
    static std::uint32_t GetGuildGateLevelExp(int level);
    static int GetGuildGateLevel(std::uint64_t point);
    static int GetGuildMemberCount(int guildLevel);

    // Gold and other prices of growth operations shown before the request; the server charges.
    static int GetPriceHeroEnhanceGold(const NCardInstance* owner,
                                       const std::vector<std::shared_ptr<NCardInstance>>& materials,
                                       bool isEvent = false, bool isGuild = false);
    // One material's share of the enhance gold by its grade, before the sum is rounded.
    static double GetHeroEnhanceGold(int grade);
    // The enhance points the material heroes give: each one's points by its row's grade and enhance
    // multiplier; a material without a row gives none.
    static int GetHeroEnhanceAddPoint(const std::vector<std::shared_ptr<NCardInstance>>& materials);
    static int GetPriceItemEnhanceGold(const NItemInstance* owner,
                                       const std::vector<std::shared_ptr<NItemInstance>>& materials);
    static int GetPriceHeroPromoteGold(int grade);
    static int GetPriceCardComposeGold(int grade);
    static int GetPriceSpecialCardComposeGold(int grade);
    static int GetPriceComposeRetry();
    static int GetPrice6GradeComposeRetry();
    static int GetPricePriceHeroTranscendenceGold(int transcendence);
    static int GetPriceHeroSellGold(int grade, int enhance = 0);
    static int GetPricItemSellGold(int grade, int enhance);
    static int GetPriceItemCombine(int grade);
    static int GetPriceDevilContract(int grade);
    static int GetPriceDevilUnContract(int grade);
    // The unequip price row of the grade (its table read first when needed); none without a row or a table
    // manager.
    static std::shared_ptr<const NPriceItemUnEquip> GetPriceItemUnEquip(int grade);
    static int GetPriceSkillStoneExtraction(int grade);
    static int GetPriceCampEnhance(int level);
    static int GetPriceRuneCombine(int grade);
    static int GetPriceRuneConversion(int grade);
    // Gold and rubies convert into each other; any other wealth gives 0.
    static int GetWealthToRuby(WealthType type, int amount);
    static int GetRubyToWealth(WealthType type, int ruby);
    // The wealth's localised name ("WealthType_<name>"); empty for None.
    static std::string GetWealthNs(WealthType type);

    // A duration as the localised day, hour, minute and second terms: the long form shows hours, minutes and
    // seconds, the short form the largest unit; a day or more always shows whole days.
    static std::string GetTimeText(double seconds, bool longForm);
    // The digests of the data files the check list names, in list order; files that are not there are left
    // out. Empty, with an error line, when the check list is missing or empty.
    std::vector<std::string> GetXmlMd5List();
    static constexpr std::string_view XML_CHECK_LOADING_LIST_PATH = "bundle/xml/xmlCheckLoadingList.xml";

    // ---- heroes ----
    bool m_CardDataLoad = false;
    std::vector<std::string> m_CardDataPaths;
    NTableMap<int, NCardData> m_CardDataMap;
    std::map<int, std::vector<int>> m_CardKindMap;
    void LoadCardData();
    NRowRef<NCardData> FindCardData(int index);
    NRowRef<NCardData> FindCardData(std::uint32_t index);
    const NTableMap<int, NCardData>& DATA_CARD_MAP();
    // The row of the first card listed for the kind, or null; the kind lists as they stand (no load).
    std::shared_ptr<const NCardData> FindCardDataByKind(int kind) const;
    // The rows of every card listed for the kind, in list order.
    std::vector<std::shared_ptr<const NCardData>> FindCardDatasByKind(int kind) const;

    bool m_CardHotDataLoad = false;
    std::vector<std::string> m_CardHotDataPaths;
    std::vector<int> m_CardHotList;
    void LoadCardHotData();
    // Whether the hero group is marked as hot.
    bool IsHotCard(int cardGroup);

    bool m_CardEmotionLoad = false;
    std::vector<std::string> m_CardEmotionPaths;
    NTableMap<int, NCardEmotionData> m_CardEmotionDataMap;
    void LoadCardEmotionData();
    NRowRef<NCardEmotionData> FindCardEmotionData(int cardGroup);

    bool m_CardFactorDataLoad = false;
    std::vector<std::string> m_CardFactorDataPaths;
    NTableMap<int, NCardFactorData> m_CardFactorDataMap;
    void LoadCardFactorData();
    NRowRef<NCardFactorData> FindCardFactorData(int index);

    bool m_SuccessorDataLoad = false;
    std::vector<std::string> m_SuccessorDataPaths;
    NTableMap<int, NSuccessorData> m_SuccessorDataMap;
    void LoadSuccessorData();
    NRowRef<NSuccessorData> FindSuccessorData(int index);
    const NTableMap<int, NSuccessorData>& DATA_SUCCESSOR_MAP();

    bool m_CostumeDataLoad = false;
    std::vector<std::string> m_CostumeDataPaths;
    NTableMap<int, NCostumeData> m_CostumeDataMap;
    void LoadCostumeData();
    NRowRef<NCostumeData> FindCostumeData(int index);
    const NTableMap<int, NCostumeData>& DATA_COSTUME_MAP();

    bool m_xmlCardSpecialRebirthDataLoad = false;
    std::vector<std::string> m_xmlCardSpecialRebirthDataPath;
    NTableMap<int, NCardSpecialRebirth> m_CardSpecialRebirthDataMap;
    void LoadCardSpecialRebirthData();
    const NTableMap<int, NCardSpecialRebirth>& DATA_CARDPECIALREBIRTHDATA_MAP();
    // The card index itself when a recipe has it as its id, else the id of the first recipe (file order)
    // whose check list holds it, else -1.
    int GetSpecialRebirthCardIndex(int cardIndex);
    // Whether any recipe takes the card as a hero material.
    bool SpecialRebirthCheck(int cardIndex);

    bool m_AbilityDataLoad = false;
    std::vector<std::string> m_AbilityDataPaths;
    NTableMap<int, NAbilityData> m_AbilityDataMap;
    void LoadAbilityData();
    NRowRef<NAbilityData> FindAbilityData(int index);

    bool m_xmlAccountSkillDataLoad = false;
    std::vector<std::string> m_xmlAccountSkillDataPath;
    NTableMap<int, NAccountSkillData> m_AccountSkillDataMap;
    void LoadAccountSkillData();
    NRowRef<NAccountSkillData> FindAccountSkillData(int index);
    const NTableMap<int, NAccountSkillData>& AccountSkillDataMap();
    // The account skills whose id is at most learn_index, in file order.
    std::vector<std::shared_ptr<const NAccountSkillData>> GetAccountSkillDatas(int learn_index);

    bool m_BookInfoDataLoad = false;
    std::vector<std::string> m_xmlBookInfoPaths;
    NTableMap<int, NBookInfoData> m_BookInfoDataMap;
    void LoadBookInfoData();
    NRowRef<NBookInfoData> FindBookInfoData(int index);
    // Whether any book page lists the hero group under its epic heading.
    bool IsEpicCard(int cardGroup);

    bool m_SpecialBookInfoDataLoad = false;
    std::vector<std::string> m_xmlSpecialBookInfoPaths;
    NTableMap<int, NSpecialBookInfoData> m_SpecialBookInfoDataMap;
    void LoadSpecialBookInfoData();
    // The n-th shown special page (from 1) in file order, or null.
    std::shared_ptr<const NSpecialBookInfoData> FindSpecialBookInfoData(int n);
    // The number of shown special pages.
    int GetSpecialBookInfoDataCnt();

    bool m_CollectDataLoad = false;
    std::vector<std::string> m_CollectDataPaths;
    NTableMap<int, NCollectData> m_CollectDataMap;
    void LoadCollectData();
    NRowRef<NCollectData> FindCollectData(int index);
    const NTableMap<int, NCollectData>& DATA_COLLECT_MAP();

    // Hero queries. The group, kind and job lists walk the card rows as they stand (no load).
    // The rows of the group in table order; without includePromote only the rows that promote further.
    std::vector<std::shared_ptr<const NCardData>> FindCardGroupList(int cardGroup, bool includePromote) const;
    // The group's first row, which names the group's hero (a group's number is no card index); null for none.
    std::shared_ptr<const NCardData> FindGroupFirstCard(int cardGroup) const;
    // The rows of every group above 0, in the groups' order, each row once; none for no list.
    std::optional<std::vector<std::shared_ptr<const NCardData>>> FindCardGroupList(
        const std::vector<int>* cardGroups, bool includePromote) const;
    std::vector<std::shared_ptr<const NCardData>> FindCardDatasByJob(NJobType job) const;
    // A card row drawn uniformly over the whole table; null for an empty table.
    std::shared_ptr<const NCardData> GetRandCardData();
    // The skill a formation grants to that deck slot; null for no formation.
    std::shared_ptr<const NSkillData> FindFormationSkillData(NFormationType type, std::uint8_t slot);
    // The first summon offer whose hero list holds the number.
    std::shared_ptr<const NSummonChanceInfoData> FindSummonChanceIdByCardGroup(int number);

    // ---- skills, buffs, deliveries and troops ----
    bool m_SkillDataLoad = false;
    std::vector<std::string> m_SkillDataPaths;
    NTableMap<int, NSkillData> m_SkillDataMap;
    void LoadSkillData();
    NRowRef<NSkillData> FindSkillData(int index);
    // Every skill row, the table read first when needed.
    const NTableMap<int, NSkillData>& DATA_SKILL_MAP();

    bool m_BuffDataLoad = false;
    std::vector<std::string> m_BuffDataPaths;
    NTableMap<int, NBuffData> m_BuffDataMap;
    void LoadBuffData();
    // Inline: buff texts and the battle look buffs up many times a frame.
    NRowRef<NBuffData> FindBuffData(int index) {
        return LoadedRow(m_BuffDataLoad, &NDataManager::LoadBuffData, m_BuffDataMap, index);
    }

    bool m_BuffTypeDataLoad = false;
    std::vector<std::string> m_BuffTypeDataPaths;
    NTableMap<int, NBuffTypeData> m_BuffTypeDataMap;
    void LoadBuffTypeData();
    NRowRef<NBuffTypeData> FindBuffTypeData(int index);

    bool m_ProjectileDataLoad = false;
    std::vector<std::string> m_ProjectileDataPaths;
    NTableMap<int, NProjectileData> m_ProjectileDataMap;
    void LoadProjectileData();
    NRowRef<NProjectileData> FindProjectileData(int index);

    bool m_ExplosionDataLoad = false;
    std::vector<std::string> m_ExplosionDataPaths;
    NTableMap<int, NExplosionData> m_ExplosionDataMap;
    void LoadExplosionData();
    NRowRef<NExplosionData> FindExplosionData(int index);

    bool m_OnHitDataLoad = false;
    std::vector<std::string> m_OnHitDataPaths;
    NTableMap<int, NOnHitData> m_OnHitDataMap;
    void LoadOnHitData();
    NRowRef<NOnHitData> FindOnHitData(int index);

    bool m_TrapDataLoad = false;
    std::vector<std::string> m_TrapDataPaths;
    NTableMap<int, NTrapData> m_TrapDataMap;
    void LoadTrapData();
    // Reading the traps reads the hero table first when needed: a trap holds its hero rows.
    NRowRef<NTrapData> FindTrapData(int index);

    bool m_TroopDataLoad = false;
    std::vector<std::string> m_TroopDataPaths;
    NTableMap<int, NTroopData> m_TroopDataMap;
    void LoadTroopData();
    NRowRef<NTroopData> FindTroopData(int index);

    bool m_TroopEquipSetLoad = false;
    std::vector<std::string> m_TroopEquipSetPaths;
    NTableMap<int, NTroopEquipSet> m_TroopEquipSetMap;
    void LoadTroopEquipSet();
    NRowRef<NTroopEquipSet> FindTroopEquipSet(int index);

    bool m_TroopDevilSetLoad = false;
    std::vector<std::string> m_TroopDevilSetPaths;
    NTableMap<int, NTroopDevilSet> m_TroopDevilSetMap;
    void LoadTroopDevilSet();
    NRowRef<NTroopDevilSet> FindTroopDevilSet(int index);

    // ---- campaign, dungeons, cut-scenes and tutorials ----
    bool m_StageDataLoad = false;
    std::vector<std::string> m_StageDataPaths;
    NTableMap<int, NStageData> m_StageDataMap;
    void LoadStageData();
    void BuildStageInfo();
    NRowRef<NStageData> FindStageData(int keyValue);
    // The row of that chapter, slot and difficulty, or nothing.
    std::shared_ptr<const NStageData> FindStageData(int chater, int slot,
                                                    NLevelOfDifficulty levelOfDifficulty);
    // The epic stage row of that chapter and difficulty, or nothing.
    std::shared_ptr<const NStageData> FindepicDungeonData(int chater, NLevelOfDifficulty levelOfDifficulty);
    const NTableMap<int, NStageData>& DATA_STAGE_MAP();

    bool m_ChapterDataLoad = false;
    std::vector<std::string> m_ChapterDataPaths;
    NTableMap<int, NChapterData> m_ChapterDataMap;
    void LoadChapterData();
    // By id; the stage table is read too, since its load files the stages under their chapters.
    std::shared_ptr<const NChapterData> FindChapterData(int index);
    // The first chapter row, in table order, of that world and chapter number.
    std::shared_ptr<const NChapterData> FindChapterData(NAdvStageDepth world, int chapter);
    const NTableMap<int, NChapterData>& GetChapterDataMap();

    bool m_WorldDataLoad = false;
    std::vector<std::string> m_WorldDataPaths;
    NTableMap<int, NWorldData> m_WorldDataMap;
    void LoadWorldData();
    NRowRef<NWorldData> FindWorldDataMap(int index);

    bool m_QuestDataLoad = false;
    std::vector<std::string> m_QuestDataPaths;
    NTableMap<int, NQuestData> m_QuestDataMap;
    void LoadQuestData();
    NRowRef<NQuestData> FindQuestDataMap(int index);
    // The quests listed on that page, in table order.
    std::vector<std::shared_ptr<const NQuestData>> GetQuestDataList(int questPage);

    bool m_StoryDataLoad = false;
    std::vector<std::string> m_StoryDataPaths;
    NTableMap<int, NStoryData> m_StoryDataMap;
    void LoadStoryData();
    NRowRef<NStoryData> FindStoryDataMap(int index);

    bool m_TowerDataLoad = false;
    std::vector<std::string> m_TowerDataPaths;
    NTableMap<int, NTowerData> m_TowerDataMap;
    void LoadTowerData();
    NRowRef<NTowerData> FindTowerData(int index);

    bool m_DailyDungeonDataLoad = false;
    std::vector<std::string> m_xmlDailyDungeonDataPath;
    std::vector<std::shared_ptr<NDailyDungeonData>> m_DailyDungeonDataList;
    void LoadDailyDungeonData();
    const std::vector<std::shared_ptr<NDailyDungeonData>>& DATA_DAILY_DUNGEON_LIST();

    bool m_EpicDungeonDataLoad = false;
    std::vector<std::string> m_xmlEpicDungeonDataPath;
    NTableMap<int, NEpicDungeonData> m_EpicDungeonDataMap;
    void LoadEpicDungeonData();
    NRowRef<NEpicDungeonData> FindEpicDungeonData(int index);

    bool m_RaidInfoDataLoad = false;
    std::vector<std::string> m_xmlRaidDataPath;
    NTableMap<int, NRaidInfoData> m_RaidInfoData;
    void LoadRaidData();
    NRowRef<NRaidInfoData> FindRaidInfoData(int index);
    const NTableMap<int, NRaidInfoData>& DATA_RAIDINFO_MAP();

    bool m_RaidRewardDataLoad = false;
    std::vector<std::string> m_xmlRaidRewardDataPath;
    std::map<NLevelOfDifficulty, std::vector<std::shared_ptr<NRaidRewardData>>> m_RaidRewardData;
    void LoadRaidRewardData();
    const std::map<NLevelOfDifficulty, std::vector<std::shared_ptr<NRaidRewardData>>>& DATA_RAID_REWARD_MAP();

    bool m_GuildDungeonLoad = false;
    std::vector<std::string> m_GuildDungeonPaths;
    NTableMap<int, NGuildDungeonData> m_GuildDungeonMap;
    void LoadGuildDungeonData();
    NRowRef<NGuildDungeonData> FindGuildDungeonData(int index);

    bool m_CutSceneDataLoad = false;
    std::vector<std::string> m_CutSceneDataPaths;
    NTableMap<int, NCutSceneData> m_CutSceneDataMap;
    void LoadCutSceneData();
    NRowRef<NCutSceneData> FindCutSceneData(int index);

    bool m_TutoDataLoad = false;
    std::vector<std::string> m_TutoDataPaths;
    NTableMap<int, NTutoData> m_TutoDataMap;
    void LoadTutoData();
    NRowRef<NTutoData> FindTutoData(int index);
    const NTableMap<int, NTutoData>& DATA_TUTODATA_MAP();

    bool m_xmlInvadeDefenceToolDataLoad = false;
    std::vector<std::string> m_xmlInvadeDefenceToolDataPath;
    NTableMap<int, NInvadeDefenceToolData> m_InvadeDefenceToolDataMap;
    void LoadInvadeDefenceToolData();
    const NTableMap<int, NInvadeDefenceToolData>& InvadeDefenceToolDataMap();
    NRowRef<NInvadeDefenceToolData> FindInvadeDefenceToolData(int index);
    // The first tool, in table order, made of that hero.
    std::shared_ptr<const NInvadeDefenceToolData> FindInvadeDefenceToolDataByCardIndex(int cardIndex);

    bool m_InvadeConsumePointDataLoad = false;
    std::vector<std::string> m_InvadeConsumePointDataPaths;
    NTableMap<int, NInvadeRankPointData> m_InvadeRankPointDataMap;
    void LoadInvadeComsumePointData();
    // The tier (group) of the row with the highest consume point that the points reach; None (Brons) without
    // a table manager or a reached row.
    static Tier FindInvadeTierByLP(std::uint32_t point);
    static TierGroup FindInvadeTierGroupByLP(std::uint32_t point);

    // Stage, chapter and world queries over the stage info.
    // The world of the chapter's first Easy stage; World1 without one.
    NAdvStageDepth GetAdvStageDepth(int chapterIndex);
    // The id of the last stage at that difficulty of the world's last chapter; 0 when none.
    int GetLastStageIndex(NAdvStageDepth world, NLevelOfDifficulty levelOfDifficulty);
    // The id of the last stage at that difficulty of that chapter number in that world; 0 when none. Reads
    // the world rows as they stand.
    int GetLastStageIndex(int chapter, NLevelOfDifficulty levelOfDifficulty, NAdvStageDepth world);
    // The number of chapters of the worlds before this one: the offset of its chapter numbers.
    int GetLastChaterIndex(NAdvStageDepth world);
    // The id of the first stage row, in table order, of that chapter number and slot; 0 when none.
    int FindStageDataIndex(int chapter, int slot);
    // The first stage filed under that world's chapter at that difficulty with that chapter and slot.
    std::shared_ptr<const NStageData> FindStageData(int world, int chapter, int slot,
                                                    NLevelOfDifficulty levelOfDifficulty);
    // The crystals an epic dungeon charges: 50 + 10 per difficulty step.
    static int GetEpicDungeonChargePoint(NLevelOfDifficulty levelOfDifficulty);

    // ---- items, rewards, chances and shop ----
    bool m_ItemDataLoad = false;
    std::vector<std::string> m_ItemDataPaths;
    NTableMap<int, NItemData> m_ItemDataMap;
    void LoadItemData();
    NRowRef<NItemData> FindItemData(int index);
    NRowRef<NItemData> FindItemData(std::uint32_t index);
    // The first row, in file order, whose material key is the key; none for 0.
    std::shared_ptr<const NItemData> FindItemDataByMaterial(int materialKey);

    bool m_ItemSetDataLoad = false;
    std::vector<std::string> m_ItemSetDataPaths;
    NTableMap<int, NItemSetData> m_ItemSetDataMap;
    void LoadItemSetData();

    bool m_ItemCombineDataLoad = false;
    std::vector<std::string> m_ItemCombineDataPaths;
    NTableMap<int, NItemCombineData> m_ItemCombineDataMap;
    void LoadItemCombineData();
    NRowRef<NItemCombineData> FindItemCombineDataMap(int index);

    bool m_ItemRecommandDataLoad = false;
    std::vector<std::string> m_ItemRecommandDataPaths;
    NTableMap<int, NItemRecommandData> m_ItemRecommandDataMap;
    void LoadItemRecommandData();

    bool m_NItemAmplifyDataLoad = false;
    std::vector<std::string> m_xmlItemAmplifyDataPath;
    std::vector<std::shared_ptr<NItemAmplifyData>> m_NItemAmplifyData;
    void LoadItemAmplifyData();

    bool m_PriceItemUnEquipDataLoad = false;
    std::vector<std::string> m_PriceItemUnEquipDataPaths;
    NTableMap<int, NPriceItemUnEquip> m_PriceItemUnEquipDataMap;
    void LoadPriceItemUnEquipData();

    // Recipe queries; every walk into sub-recipes stops at a recipe already on its path.
    // Every recipe whose tree uses the item, in table order.
    std::vector<std::shared_ptr<const NItemCombineData>> GetItemCombineDataListByMaterial(int itemIndex);
    bool IsItemCombineDataByMaterialRecursive(const NItemCombineData* recipe, int itemIndex);
    // The first recipe that makes the item.
    std::shared_ptr<const NItemCombineData> GetItemCombineDataByCombinedItemData(int itemIndex);
    // The first recipe whose result has that material key.
    std::shared_ptr<const NItemCombineData> GetItemCombineDataByMaterial(int materialKey);

    // Item enhance and amplify values. Levels from points: 0 without a table manager.
    static std::uint16_t GetItemEnhance(int grade, std::uint32_t enhancePoint);
    static std::uint16_t GetItemSkillLevel(int grade, std::uint32_t enhancePoint);
    // The points at which the level after enhance is reached.
    static int GetItemEnhancePoint(int grade, int enhance);
    static int GetItemAmplify(int amplifyPoint);
    // The chances of an amplify step (the item's amplification + 1), from its first row; 0 without one.
    int GetSuccessPersent(int step);
    int GetFailPersent(int step);
    int GetDownPersent(int step);
    int GetResetPersent(int step);
    int GetDestoryPersent(int step);
    int UseProtectTicket(int step);
    // The skill material of an element.
    static NItemType GetAttributeToItemType(NAttribute attribute);
    // An item's buff line: the colour (by the enhance type when none is given) and the buff's text grown by
    // the item; "NotExistBuff" after the colour without a buff or buff-type row.
    static std::string GetItemBuffText(const NBuffData* buff, float randAmp, int enhance, int amplification,
                                       int skillLevel, int enhanceType, const std::string& color = {});
    // An item's buff value: the base value times the item's growth, floored; 0 without a typed buff.
    static double GetItemBuffValue(const NBuffData* buff, float randAmp, int enhance, int amplification);

    bool m_RewardDataLoad = false;
    std::vector<std::string> m_RewardDataPaths;
    NTableMap<int, NRewardData> m_RewardDataMap;
    void LoadRewardData();
    NRowRef<NRewardData> FindRewardData(int index);

    bool m_ChanceTableLoad = false;
    std::vector<std::string> m_ChanceTablePaths;
    NTableMap<int, NChanceTable> m_ChanceTableMap;
    void LoadChanceTable();
    NRowRef<NChanceTable> FindChanceTable(int index);

    bool m_ChanceTableDataLoad = false;
    std::vector<std::string> m_ChanceTableDataPaths;
    NTableMap<int, NChanceTableData> m_ChanceTableDataMap;
    void LoadChanceTableData();

    bool m_SummonChanceInfoDataLoad = false;
    std::vector<std::string> m_SummonChanceInfoDataPaths;
    NTableMap<int, NSummonChanceInfoData> m_SummonChanceInfoDataMap;
    void LoadSummonChanceInfoData();

    bool m_ProductDataLoad = false;
    std::vector<std::string> m_ProductDataPaths;
    NTableMap<int, NProductData> m_ProductDataMap;
    // Each page's products as last listed, with the product table's revision then.
    struct ProductPageList {
        std::uint64_t revision = 0;
        std::vector<std::shared_ptr<const NProductData>> rows;
    };
    std::map<NShopPage, ProductPageList> m_ProductPageLists;
    void LoadShopData();
    NRowRef<NProductData> FindProductData(int index);

    bool m_CRMProductDataLoad = false;
    std::vector<std::string> m_CRMProductDataPaths;
    NTableMap<int, NCRMProductData> m_CRMProductDataMap;
    void LoadCRMProductData();

    bool m_InAppDataLoad = false;
    std::vector<std::string> m_InAppDataPaths;
    NTableMap<std::string, NInAppData> m_InAppDataMap;
    void LoadInAppData();

    bool m_PostSenderDataLoad = false;
    std::vector<std::string> m_xmlPostSendePaths;
    std::vector<std::shared_ptr<NPostSenderData>> m_PostSenderData;
    void LoadPostSenderData();
    // The first sender, in file order, with that id.
    std::shared_ptr<const NPostSenderData> FindPostSenderData(int index);

    bool m_DiceEventDataLoad = false;
    std::vector<std::string> m_xmlDiceEventDataPath;
    NTableMap<int, NDiceEventData> m_DiceEventDataMap;
    void LoadDiceEventData();
    NRowRef<NDiceEventData> FindDiceEventData(int index);

    // Reward representatives.
    // The one hero or item (with its count) that stands for the reward in a single slot; no rows and count 1
    // when nothing fits.
    static void GetRewardRepresentative(const NRewardData* reward, std::shared_ptr<const NCardData>& card,
                                        std::shared_ptr<const NItemData>& item, int& count);
    // The same, items and currencies only.
    static void GetRewardRepresentative(const NRewardData* reward, std::shared_ptr<const NItemData>& item,
                                        int& count);
    // A slot for the representative under the GUI camera, from the hero or item template; null when there is
    // no representative, no camera or no template for it.
    static eng::SceneObject* CreateRewardGui(const NRewardData* reward,
                                             const std::optional<NObjectTemplate>& cardTemplate,
                                             const std::optional<NObjectTemplate>& itemTemplate);
    // A reward slot was made from the item template (with the item and count it stands for) or from the hero
    // template: the rooms whose widgets the templates carry fill them in.
    static inline eng::Hooks<eng::SceneObject&, const std::shared_ptr<const NItemData>&, int>
        sm_OnRewardItemSlotMade;
    static inline eng::Hooks<eng::SceneObject&, const std::shared_ptr<const NCardData>&>
        sm_OnRewardCardSlotMade;

    // ---- achievements, attendance, leagues, guilds and content policy ----
    bool m_AchieveDataLoad = false;
    std::vector<std::string> m_AchievementDataPaths;
    NTableMap<int, NAchieveData> m_AchieveDataMap;
    void LoadAchievementData();
    NRowRef<NAchieveData> FindAchieveDataMap(int index);
    // Every row of that kind, in file order.
    std::vector<std::shared_ptr<const NAchieveData>> FindAchieveDataMap(NAchieveType type);
    // The row at that position (from 0) in file order, or nothing.
    std::shared_ptr<const NAchieveData> FindAchieveDataMapByOrder(int order);
    int GetAchieveDataMapCnt();
    const NTableMap<int, NAchieveData>& DATA_ACHIEVE_MAP();
    // The rows in file order.
    std::vector<std::shared_ptr<const NAchieveData>> DATA_ACHIEVE_ARRAY();

    bool m_AchieveDetailDataLoad = false;
    std::vector<std::string> m_AchievementDetailDataPaths;
    NTableMap<int, NAchieveDetailData> m_AchieveDetailDataMap;
    void LoadAchievementDetailData();
    NRowRef<NAchieveDetailData> FindAchieveDetailDataMap(int detailType);

    bool m_PluginAchievementDataLoad = false;
    std::vector<std::string> m_PluginAchievementDataPaths;
    NTableMap<std::string, NPluginAchievementData> m_PluginAchievementDataMap;
    void LoadPluginAchievementData();
    const NTableMap<std::string, NPluginAchievementData>& DATA_PLUGINACHIEVEMENTDATA_MAP();

    bool m_AttendanceDataLoad = false;
    std::vector<std::string> m_AttendanceDataPaths;
    NTableMap<std::uint32_t, NAttendanceData> m_AttendanceDataMap;
    void LoadAttendanceData();
    NRowRef<NAttendanceData> FindAttendanceDataMap(std::uint32_t index);
    const NTableMap<std::uint32_t, NAttendanceData>& DATA_ATTENDANCE_MAP();

    bool m_RewardPvpDataLoad = false;
    std::vector<std::string> m_RewardPvpDataPaths;
    NTableMap<int, NRewardPvpData> m_RewardPvpDataMap;
    void LoadRewardPvpData();
    NRowRef<NRewardPvpData> FindRewardPvpData(int index);
    const NTableMap<int, NRewardPvpData>& DATA_REWARD_PVP_MAP();

    bool m_PvpMMRPointDataLoad = false;
    std::vector<std::string> m_PvpMMRPointDataPaths;
    NTableMap<int, NPvpRankPointData> m_PvpRankPointDataMap;
    void LoadPvpRankPointData();
    const NTableMap<int, NPvpRankPointData>& DATA_PVP_RANK_POINT_MAP();

    bool m_RewardDeathTempleDataLoad = false;
    std::vector<std::string> m_RewardDeathTempleDataPaths;
    NTableMap<int, NRewardDeathTempleData> m_RewardDeathTempleDataMap;
    void LoadRewardDeathTempleData();
    NRowRef<NRewardDeathTempleData> FindRewardDeathTempleData(int index);
    const NTableMap<int, NRewardDeathTempleData>& DATA_REWARD_DEATHTEMPLE_MAP();
    NTableMap<int, NDeathTempleRankPointData> m_DeathTempleRankPointDataMap;

    bool m_GuildSkillLoad = false;
    std::vector<std::string> m_GuildSkillPaths;
    NTableMap<int, NGuildSkillData> m_GuildSkillMap;
    void LoadGuildSkillData();
    NRowRef<NGuildSkillData> FindGuildSkillData(int index);
    // The first row of that kind in the rows read so far; reads no table.
    std::shared_ptr<const NGuildSkillData> FindGuildSkillData(NGuildSkillType type) const;
    const NTableMap<int, NGuildSkillData>& GuildSkillMap();

    bool m_GuildRewardLoad = false;
    std::vector<std::string> m_GuildRewardPaths;
    NTableMap<int, NGuildRewardData> m_GuildRewardDataMap;
    void LoadGuildRewardData();
    const NTableMap<int, NGuildRewardData>& GuildRewardDataMap();

    bool m_GuildWarRewardLoad = false;
    std::vector<std::string> m_GuildWarRewardPaths;
    NTableMap<int, NGuildWarRewardData> m_GuildWarRewardDataMap;
    void LoadGuildWarRewardData();
    const NTableMap<int, NGuildWarRewardData>& GuildWarRewardDataMap();

    bool m_GuildWarRankPointDataLoad = false;
    std::vector<std::string> m_GuildWarRankPointDataPaths;
    NTableMap<int, NGuildWarRankPointData> m_GuildWarRankPointDataMap;
    void LoadGuildWarRankPointData();
    const NTableMap<int, NGuildWarRankPointData>& DATA_GUILDWAR_RANK_POINT_MAP();

    // The content policy table has no load flag: every call reads its files again.
    std::vector<std::string> m_ContentsDataPaths;
    std::shared_ptr<NPolicyData> m_PolicyData;
    // What a failed contents file is recorded against; the loader itself reads every time.
    bool m_ContentsDataFailed = false;
    void LoadContentsData();
    // The content policy record: none until a row was read.
    std::shared_ptr<const NPolicyData> PolicyData() const { return m_PolicyData; }

    // League tiers by points: the tier (group) of the highest cut-line the points reach, in table order; None
    // (Brons) without a table manager or a reached row. The cut-line of a tier: its first row's, else 0.
    static Tier FindPvpTierByLP(std::uint32_t point);
    // A tier table's cut-lines in rising order (table order among equal ones), made once per revision of its
    // rows so that each lookup is a binary search; negative cut-lines are left out, as never chosen.
    struct TierLine {
        std::int64_t cutLine = 0;
        Tier tier = Tier::None;
        TierGroup group = TierGroup::None;
    };
    struct TierLines {
        std::uint64_t revision = 0;
        std::vector<TierLine> lines;
    };
    TierLines m_PvpTierLines;
    TierLines m_GuildWarTierLines;
    TierLines m_InvadeTierLines;
    TierLines m_DeathTempleTierLines;
    static TierGroup FindPvpTierGroupByLP(std::uint32_t point);
    static Tier FindGuildWarTierByLP(std::uint32_t point);
    static TierGroup FindGuildWarTierGroupByLP(std::uint32_t point);
    static Tier FindDeathTempleTierByLP(std::uint32_t point);
    static TierGroup FindDeathTempleTierGroupByLP(std::uint32_t point);
    int FindPvpLpPointForTier(Tier tier);
    int FindGuildWarLpPointForTier(Tier tier);
    int FindDeathTempleLpPointForTier(Tier tier);

    // The death-temple tiers are read like the other tier tables.
    bool m_DeathTempleRankPointDataLoad = false;
    std::vector<std::string> m_DeathTempleRankPointDataPaths;
    void LoadDeathTempleRankPointData();
    const NTableMap<int, NDeathTempleRankPointData>& DATA_DEATHTEMPLE_RANK_POINT_MAP();

private:
    // The scheme's steps that keyed and list tables share: the snapshot form when asked, else the XML files
    // with the per-file rule and the row element. clear empties the rows and says whether there were any; add
    // takes a row read back from a snapshot; readNode reads one row node. Returns whether every listed file
    // was read; the path list is emptied then, unless the options keep it.
    template <class Row, class Clear, class Add, class ReadNode>
    bool ReadRowsScheme(std::string_view loader, bool& loadFlag, std::vector<std::string>& paths,
                        const TableOptions& options, Clear clear, Add add, ReadNode readNode);

    // One entry of the list file's key table: the key element and the path list it fills.
    struct ListKey {
        std::string_view element;
        std::vector<std::string> NDataManager::*paths;
    };
    static const std::vector<ListKey>& ListKeys();
    // The path lists the start-up loads count for their progress maximum.
    int CountFiles(std::initializer_list<std::vector<std::string> NDataManager::*> lists) const;

    // What the last failed snapshot read left for the XML read of the same path list that follows it.
    struct SnapshotLeft {
        const std::vector<std::string>* paths = nullptr;
        std::size_t counted = 0;  // the files whose progress step was taken
        std::string missing;      // the listed file whose snapshot is missing, if one is
    };
    SnapshotLeft m_SnapshotLeft;
    // Tables whose files failed in this cycle: their flags are cleared before the next start-up load.
    std::vector<bool*> m_FailedFlags;
    std::vector<std::string> m_LoadFailures;
    // The table lines already said (ReportTableLine).
    std::set<std::string, std::less<>> m_ReportedTableLines;
    // The file name of each loader's last read table file, for the table lines.
    std::map<std::string, std::string, std::less<>> m_TableFileNames;
};

ENG_OPERATIONS(NDataManager)

#include "client/data/NDataManagerRead.h"
