/*
 * Fills the manager's achievement, attendance, league and guild tables from their files when they
 * are first asked for. Each table has a load flag, a path list and a map; its load method raises
 * the flag, and rows are built through field tables that tie cell names to members. The accessors
 * pass flag, load method and map to EnsureLoaded or LoadedRow, so callers need no separate load
 * step. Achievement steps, attendance days and league bands point at rows of other tables, so one
 * load can start another midway. The guild skill search by type is the exception: it loads
 * nothing.
 */
#include "client/data/NAchieveData.h"
#include "client/data/NAchieveDetailData.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NDataManager.h"
#include "client/data/NDeathTempleRankPointData.h"
#include "client/data/NGuildRewardData.h"
#include "client/data/NGuildSkillData.h"
#include "client/data/NGuildWarRankPointData.h"
#include "client/data/NGuildWarRewardData.h"
#include "client/data/NPluginAchievementData.h"
#include "client/data/NPvpRankPointData.h"
#include "client/data/NRewardDeathTempleData.h"
#include "client/data/NRewardPvpData.h"
#include "engine/core/Log.h"

namespace {

using Node = eng::XmlTable::Node;

// The reward row of a positive id, reading the reward table first when needed; null for 0 or less (no
// table is read then) and for an id that no row has.
std::shared_ptr<const NRewardData> RewardRow(NDataManager& data, int id) {
    if (id <= 0) {
        return nullptr;
    }
    data.LoadRewardData();
    return data.m_RewardDataMap.Share(id);
}

// A flag written as an integer: true only for 1.
template <class Row>
typename NTableFields<Row>::Setter IntegerFlag(bool Row::*member) {
    return [member](Row& row, const Node& cell) {
        int value = 0;
        if (!NTableValue::Integer(cell.Text(), value)) {
            return false;
        }
        // Text that is no integer fails the cell and leaves the member as it was. Any other number
        // than 1 is accepted and stored as false, so "0" and "2" both clear the flag.
        row.*member = value == 1;
        return true;
    };
}

// A "rewardId" cell resolved to its reward row.
template <class Row>
typename NTableFields<Row>::Setter RewardReference(NDataManager& data,
                                                   std::shared_ptr<const NRewardData> Row::*member) {
    // The setter holds a reference to the manager and can read the reward table while another
    // table is still being read. It must not outlive that manager, so a field table that contains
    // it belongs in a local of the load and not in a static.
    return [&data, member](Row& row, const Node& cell) {
        int id = 0;
        if (!NTableValue::Integer(cell.Text(), id)) {
            return false;
        }
        // An id of 0 or less means no reward and leaves the pointer untouched. A positive id that
        // no reward row has stores null and still passes the cell, so whoever uses the row has to
        // expect null.
        if (id > 0) {
            row.*member = RewardRow(data, id);
        }
        return true;
    };
}

// The fields of the league reward bands (PvP, death temple, guild war), which share one layout.
template <class Row>
NTableFields<Row> LeagueRewardFields(NDataManager& data) {
    return NTableFields<Row>()
        .template Field<int>("id", &Row::m_Index)
        .template Field<int>("rewardType", &Row::m_RewardType)
        .template Field<std::uint32_t>("rankMin", &Row::m_RankMin)
        .template Field<std::uint32_t>("rankMax", &Row::m_RankMax)
        .template Field<std::uint32_t>("pointMin", &Row::m_PointMin)
        .template Field<std::uint32_t>("pointmax", &Row::m_PointMax)
        .Custom("rewardId", RewardReference<Row>(data, &Row::m_RewardData));
}

// The reading scheme for the tables whose rows are read by hand, behind their load-once flag: readRow fills
// one row from its node, or gives null for a row to skip; keyOf gives a row's key.
template <class Key, class Row, class KeyOf, class ReadRow>
void ReadTableRows(NDataManager& data, std::string_view loader, bool& loadFlag,
                   std::vector<std::string>& paths, NTableMap<Key, Row>& rows, KeyOf keyOf, ReadRow readRow,
                   const NDataManager::TableOptions& options = NDataManager::TableOptions::Quiet()) {
    if (loadFlag) {
        return;
    }
    // Raised before the first row is read. Row readers call back into the manager for other
    // tables, and a call that came round to this one would otherwise start a second read of it.
    loadFlag = true;
    data.ReadKeyedRows(loader, loadFlag, paths, rows, keyOf, readRow, options);
}

// A row read by its field table alone.
template <class Row>
auto RowsByFields(const NTableFields<Row>& fields) {
    // The field table is held by reference and must live until the read ends. Static tables do,
    // and so does the local one in ReadLeagueRewards, since the read finishes inside that call.
    // This reader never gives null, so it skips no row.
    return [&fields](const Node& node, const NTableSource& source) {
        auto row = std::make_shared<Row>();
        fields.Read(node, *row, source);
        return row;
    };
}

// The league reward bands (PvP, death temple, guild war) share one layout and one reading.
template <class Row>
void ReadLeagueRewards(NDataManager& data, std::string_view loader, bool& loadFlag,
                       std::vector<std::string>& paths, NTableMap<int, Row>& rows, bool keptAcrossFiles) {
    // The reward reference resolves through this manager, so the fields are made per load.
    const NTableFields<Row> fields = LeagueRewardFields<Row>(data);
    NDataManager::TableOptions options;  // a repeated id gets the scheme's " duplicated." line
    // When false, each file's rows replace those of the file before it; when true, the files add
    // up in one map and an id repeated in a later file counts as a duplicate.
    options.keptAcrossFiles = keptAcrossFiles;
    ReadTableRows(
        data, loader, loadFlag, paths, rows, [](const Row& row) { return row.m_Index; }, RowsByFields(fields),
        options);
}

// The fields of the league tiers (PvP, guild war), which share one layout.
template <class Row>
const NTableFields<Row>& TierFields() {
    // A static in a function template exists once per Row, so the PvP and guild war tiers each get
    // their own table, built on first use. Sharing it between loads works because no setter here
    // refers to a manager.
    static const NTableFields<Row> fields =
        NTableFields<Row>()
            .template Field<int>("id", &Row::m_Index)
            .template Convert<TierGroup>("TierGroup", &Row::m_TierGroup, &Row::StrToTierGroup)
            .template Convert<Tier>("Tier", &Row::m_Tier, &Row::StrToTier)
            .template Field<int>("mmrPoint", &Row::m_MMRP_CutLine);
    return fields;
}

// Gives the key member as a pointer into Row itself. If m_Index is declared in a base class,
// &Row::m_Index has the type of a pointer into that base, and ReadKeyedTable could not deduce one
// Row from both its map and its key. The cast settles the type.
template <class Row>
constexpr auto IndexKey() -> int Row::* {
    return static_cast<int Row::*>(&Row::m_Index);
}

// Copies the map's row pointers into a vector, in the map's order. The rows themselves are shared
// and not copied, and the vector keeps them alive even if the map is cleared later.
template <class Map>
auto Rows(const Map& map) {
    // The element type is taken from the map's own row pointer. The expression inside decltype is
    // never evaluated, so begin() is not dereferenced and an empty map simply gives an empty
    // vector.
    std::vector<std::shared_ptr<const typename std::remove_cvref_t<decltype(*map.begin()->second)>>> rows;
    rows.reserve(map.Size());
    for (const auto& [key, row] : map) {
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// ---- achievements ----

void NDataManager::LoadAchievementDetailData() {
    using Detail = NAchieveDetailData;
    // The setters of both field tables refer only to the row they are given, never to this
    // manager, so the tables can be static and are built once.
    static const NTableFields<Detail> fields =
        NTableFields<Detail>()
            .Convert("detailType", &Detail::m_DetailType, &Detail::StrToAchieveDetailType)
            .Field("titleNs", &Detail::m_DetailTitleNs)
            .Custom("targetNs",
                    [](Detail& row, const Node& cell) {
                        // Appends instead of assigning, so a row with several targetNs cells keeps
                        // all their texts in file order. The same holds for descNs below.
                        row.m_TargetNs.emplace_back(cell.Text());
                        return true;
                    })
            .Custom("descNs", [](Detail& row, const Node& cell) {
                row.m_DescNs.emplace_back(cell.Text());
                return true;
            });
    static const NTableFields<Detail::OverrideFormat> overrideFields =
        NTableFields<Detail::OverrideFormat>()
            .Convert("method", &Detail::OverrideFormat::method, &NAchieveData::StrToAchieveMethod)
            .Field("descNs", &Detail::OverrideFormat::desc);
    // The key is the detail type as a number, so the table holds one row per type.
    // FindAchieveDetailDataMap expects the same cast from its callers.
    ReadTableRows(
        *this, "LoadAchievementDetailData", m_AchieveDetailDataLoad, m_AchievementDetailDataPaths,
        m_AchieveDetailDataMap, [](const Detail& row) { return static_cast<int>(row.m_DetailType); },
        [](const Node& node, const NTableSource& source) {
            auto row = std::make_shared<Detail>();
            fields.Read(node, *row, source);
            // A second pass over the same node: the override elements carry cells of their own,
            // which need the nested field table. Elements with other names leave the list null and
            // are passed over here.
            for (Node cell : node) {
                std::vector<Detail::OverrideFormat>* list =
                    cell.Name() == "overrideTargetNs" ? &row->m_OverrideTarget
                    : cell.Name() == "overrideDescNs" ? &row->m_OverrideDesc
                                                      : nullptr;
                if (list) {
                    // The entry is added first and then filled in place. It stays in the list
                    // whatever its cells hold, so positions in the list follow the order of the
                    // elements in the file.
                    overrideFields.Read(cell, list->emplace_back(), source);
                }
            }
            return row;
        });
}

// Reads achievements in two layers: the plain cells of a row through the static field table, then
// each detailStep element through a second table that turns type and reward ids into row pointers.
// The detail and reward tables are therefore read on demand during this load, and their rows are
// shared with the steps.
void NDataManager::LoadAchievementData() {
    using Achieve = NAchieveData;
    using Step = NAchieveData::DetailStep;
    static const NTableFields<Achieve> fields =
        NTableFields<Achieve>()
            .Field("id", &Achieve::m_AchieveDataIndex)
            .Custom("active", IntegerFlag(&Achieve::m_Active))
            .Custom("usePostFormat", IntegerFlag(&Achieve::m_UsePostFormat))
            .Field("nameNs", &Achieve::m_NameNs)
            .Convert("type", &Achieve::m_AchieveType, &Achieve::StrToAchieveType)
            .Convert("noticegui", &Achieve::m_GuiType, &Achieve::StrToNoticeGuiType)
            .Field("dailyGroup", &Achieve::m_Group)
            .Convert("rewardway", &Achieve::m_RewardWay, &Achieve::StrToAchieveRewardWayType)
            .Custom("repeat", IntegerFlag(&Achieve::m_Repeat))
            .Field("prerequisite", &Achieve::m_Prerequisite);
    // The steps resolve their detail and reward rows through this manager, so their fields are made per load.
    const NTableFields<Step> stepFields =
        NTableFields<Step>()
            .Custom("detailType",
                    [this](Step& step, const Node& cell) {
                        NAchieveDetailType type = NAchieveDetailData::StrToAchieveDetailType(cell.Text());
                        // None is answered without a lookup. For any other type the lookup can
                        // read the detail table first, and it gives nothing when that table has no
                        // such row. The cell passes in both cases; the test on m_DetailData
                        // further down decides what happens to the step.
                        step.m_DetailData = type == NAchieveDetailType::None
                                                ? nullptr
                                                : FindAchieveDetailDataMap(static_cast<int>(type));
                        return true;
                    })
            .Convert("method", &Step::m_MethodType, &Achieve::StrToAchieveMethod)
            .Custom("condition",
                    [](Step& step, const Node& cell) {
                        // An empty element gives no conditions; an empty item between commas is no number.
                        return cell.Text().empty() || NTableValue::List(cell.Text(), step.m_Condition);
                    })
            .Field("conditionCount", &Step::m_ConditionCount)
            .Custom("rewardId", RewardReference<Step>(*this, &Step::m_RewardData))
            .Field("overrideTarget", &Step::m_OverrideTarget)
            .Field("overrideDesc", &Step::m_OverrideDesc);
    ReadTableRows(
        *this, "LoadAchievementData", m_AchieveDataLoad, m_AchievementDataPaths, m_AchieveDataMap,
        [](const Achieve& row) { return row.m_AchieveDataIndex; },
        [&stepFields](const Node& node, const NTableSource& source) {
            // The outer field table is static and needs no capture. The step table is a local
            // captured by reference, which holds because the whole read ends before this method
            // returns.
            auto row = std::make_shared<Achieve>();
            fields.Read(node, *row, source);
            for (Node cell : node) {
                if (cell.Name() != "detailStep") {
                    continue;
                }
                // A new step for each element, so a cell missing from one step cannot inherit the
                // value of the step before it.
                Step step;
                stepFields.Read(cell, step, source);
                // A step that counts nothing known is dropped whole.
                if (step.m_DetailData) {
                    // Only kept steps take a place in the list. If the second of three detailStep
                    // elements has no detail row, the third ends up at position 1, so a position
                    // need not match the element's place in the file.
                    row->m_DetailStep.push_back(std::move(step));
                }
            }
            return row;
        });
}

void NDataManager::LoadPluginAchievementData() {
    using Plugin = NPluginAchievementData;
    static const NTableFields<Plugin> fields =
        NTableFields<Plugin>()
            .Convert("platform", &Plugin::m_Platform, &Plugin::StrToPlatform)
            .Field("achievementID", &Plugin::m_AchievementID)
            .Field("achievementTitle", &Plugin::m_AchievementTitle);
    ReadTableRows(
        *this, "LoadPluginAchievementData", m_PluginAchievementDataLoad, m_PluginAchievementDataPaths,
        m_PluginAchievementDataMap, [](const Plugin& row) { return row.m_AchievementID; },
        [](const Node& node, const NTableSource& source) -> std::shared_ptr<Plugin> {
            // The return type of this reader is spelled out because one path returns nullptr and
            // the other a pointer to a row, from which no common type could be deduced. A null
            // result tells the reading scheme to leave the row out.
            auto row = std::make_shared<Plugin>();
            fields.Read(node, *row, source);
            if (row->m_AchievementID.empty()) {
                eng::Log::Error("{}: {} line {}: a row without achievementID is skipped", source.loader,
                                source.path, node.Line());
                return nullptr;
            }
            return row;
        },
        NDataManager::TableOptions::Quiet(true));
}

NRowRef<NAchieveData> NDataManager::FindAchieveDataMap(int index) {
    return LoadedRow(m_AchieveDataLoad, &NDataManager::LoadAchievementData, m_AchieveDataMap, index);
}

// Scans the whole table and builds a new vector on each call, in map order. It is empty when no
// achievement has the type. Callers that need it often should keep the result.
std::vector<std::shared_ptr<const NAchieveData>> NDataManager::FindAchieveDataMap(NAchieveType type) {
    EnsureLoaded(m_AchieveDataLoad, &NDataManager::LoadAchievementData);
    std::vector<std::shared_ptr<const NAchieveData>> rows;
    for (const auto& [index, row] : m_AchieveDataMap) {
        if (row->m_AchieveType == type) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Takes a position in the map's order, not an achievement id. Valid positions run from 0 to
// GetAchieveDataMapCnt() - 1: with three rows, 2 gives the last one, while 3 and -1 give null.
std::shared_ptr<const NAchieveData> NDataManager::FindAchieveDataMapByOrder(int order) {
    EnsureLoaded(m_AchieveDataLoad, &NDataManager::LoadAchievementData);
    if (order < 0 || static_cast<std::size_t>(order) >= m_AchieveDataMap.Size()) {
        return nullptr;
    }
    return (m_AchieveDataMap.begin() + order)->second;
}

int NDataManager::GetAchieveDataMapCnt() {
    EnsureLoaded(m_AchieveDataLoad, &NDataManager::LoadAchievementData);
    return static_cast<int>(m_AchieveDataMap.Size());
}

// Hands out the manager's own map and not a copy, so what the caller sees follows later changes to
// the table. DATA_ACHIEVE_ARRAY gives a separate list instead.
const NTableMap<int, NAchieveData>& NDataManager::DATA_ACHIEVE_MAP() {
    EnsureLoaded(m_AchieveDataLoad, &NDataManager::LoadAchievementData);
    return m_AchieveDataMap;
}

std::vector<std::shared_ptr<const NAchieveData>> NDataManager::DATA_ACHIEVE_ARRAY() {
    EnsureLoaded(m_AchieveDataLoad, &NDataManager::LoadAchievementData);
    return Rows(m_AchieveDataMap);
}

// Also used while achievements are being loaded, to resolve the steps. It must not depend on the
// achievement table, or the two loads would need each other.
NRowRef<NAchieveDetailData> NDataManager::FindAchieveDetailDataMap(int detailType) {
    return LoadedRow(m_AchieveDetailDataLoad, &NDataManager::LoadAchievementDetailData,
                     m_AchieveDetailDataMap, detailType);
}

const NTableMap<std::string, NPluginAchievementData>& NDataManager::DATA_PLUGINACHIEVEMENTDATA_MAP() {
    EnsureLoaded(m_PluginAchievementDataLoad, &NDataManager::LoadPluginAchievementData);
    return m_PluginAchievementDataMap;
}

// ---- attendance ----

void NDataManager::LoadAttendanceData() {
    using Board = NAttendanceData;
    using Day = NAttendanceData::NAttendanceStepData;
    static const NTableFields<Board> fields = NTableFields<Board>()
                                                  .Field("id", &Board::m_DataIndex)
                                                  .Field("userCondition", &Board::m_Condition)
                                                  .Field("attendanceType", &Board::m_AttendanceType)
                                                  .Field("checkType", &Board::m_CheckType)
                                                  .Field("attendanceNs", &Board::m_NameNs);
    // Built anew for each load because its reward setter is tied to this manager. The board's own
    // fields above have no such tie and stay static.
    const NTableFields<Day> dayFields =
        NTableFields<Day>()
            .Field("attendanceDay", &Day::m_Day)
            .Custom("rewardId", RewardReference<Day>(*this, &Day::m_RewardData));
    ReadTableRows(
        *this, "LoadAttendanceData", m_AttendanceDataLoad, m_AttendanceDataPaths, m_AttendanceDataMap,
        [](const Board& row) { return row.m_DataIndex; },
        [&dayFields](const Node& node, const NTableSource& source) {
            auto row = std::make_shared<Board>();
            fields.Read(node, *row, source);
            for (Node cell : node) {
                // One board mixes two kinds of day. A rewardList element goes to m_Step and a
                // bonusReward element to m_Bonus; both have the same cells and are read by the
                // same field table. Other elements are skipped here, as the board's own cells were
                // already read above.
                bool step = cell.Name() == "rewardList";
                if (!step && cell.Name() != "bonusReward") {
                    continue;
                }
                Day day;
                dayFields.Read(cell, day, source);
                // The day has to be read before this call, because its number is passed along with
                // it. The flag tells AddDay which of the two lists it is filling.
                Board::AddDay(step ? row->m_Step : row->m_Bonus, step, day.m_Day, day);
            }
            return row;
        });
}

NRowRef<NAttendanceData> NDataManager::FindAttendanceDataMap(std::uint32_t index) {
    return LoadedRow(m_AttendanceDataLoad, &NDataManager::LoadAttendanceData, m_AttendanceDataMap, index);
}

const NTableMap<std::uint32_t, NAttendanceData>& NDataManager::DATA_ATTENDANCE_MAP() {
    EnsureLoaded(m_AttendanceDataLoad, &NDataManager::LoadAttendanceData);
    return m_AttendanceDataMap;
}

// ---- leagues ----

void NDataManager::LoadRewardPvpData() {
    // With false, several PvP reward files do not add up: the rows of the last file read are the
    // ones that stay. The guild war rewards are loaded the same way.
    ReadLeagueRewards(*this, "LoadRewardPvpData", m_RewardPvpDataLoad, m_RewardPvpDataPaths,
                      m_RewardPvpDataMap, false);
}

void NDataManager::LoadPvpRankPointData() {
    TableOptions options;
    // Allows the table to come from binary snapshots. They are tried only while the manager is set
    // to read binary files, and the XML files are read when a snapshot is missing or refused.
    options.snapshot = true;
    ReadKeyedTable("LoadPvpRankPointData", m_PvpMMRPointDataLoad, m_PvpMMRPointDataPaths,
                   m_PvpRankPointDataMap, TierFields<NPvpRankPointData>(), IndexKey<NPvpRankPointData>(),
                   options);
}

void NDataManager::LoadRewardDeathTempleData() {
    // Passes true, unlike the PvP and guild war rewards, so bands may be spread over several
    // files. Two files with ids 1 to 3 and 4 to 6 leave six rows here, where the other two tables
    // would keep only 4 to 6.
    ReadLeagueRewards(*this, "LoadRewardDeathTempleData", m_RewardDeathTempleDataLoad,
                      m_RewardDeathTempleDataPaths, m_RewardDeathTempleDataMap, true);
}

void NDataManager::LoadDeathTempleRankPointData() {
    using Row = NDeathTempleRankPointData;
    static const NTableFields<Row> fields = NTableFields<Row>()
                                                .Field("id", &Row::m_Index)
                                                .Convert("TierGroup", &Row::m_TierGroup, &Row::StrToTierGroup)
                                                .Convert("Tier", &Row::m_Tier, &Row::StrToTier)
                                                .Field("mmrPoint", &Row::m_MmrPoint);
    TableOptions options;
    options.snapshot = true;
    // This tier row names its cut-off member differently from the PvP and guild war tiers, so it
    // cannot use TierFields and brings its own field table. The cell names are the same.
    ReadKeyedTable("LoadDeathTempleRankPointData", m_DeathTempleRankPointDataLoad,
                   m_DeathTempleRankPointDataPaths, m_DeathTempleRankPointDataMap, fields, &Row::m_Index,
                   options);
}

const NTableMap<int, NDeathTempleRankPointData>& NDataManager::DATA_DEATHTEMPLE_RANK_POINT_MAP() {
    EnsureLoaded(m_DeathTempleRankPointDataLoad, &NDataManager::LoadDeathTempleRankPointData);
    return m_DeathTempleRankPointDataMap;
}

NRowRef<NRewardPvpData> NDataManager::FindRewardPvpData(int index) {
    return LoadedRow(m_RewardPvpDataLoad, &NDataManager::LoadRewardPvpData, m_RewardPvpDataMap, index);
}

const NTableMap<int, NRewardPvpData>& NDataManager::DATA_REWARD_PVP_MAP() {
    EnsureLoaded(m_RewardPvpDataLoad, &NDataManager::LoadRewardPvpData);
    return m_RewardPvpDataMap;
}

const NTableMap<int, NPvpRankPointData>& NDataManager::DATA_PVP_RANK_POINT_MAP() {
    EnsureLoaded(m_PvpMMRPointDataLoad, &NDataManager::LoadPvpRankPointData);
    return m_PvpRankPointDataMap;
}

NRowRef<NRewardDeathTempleData> NDataManager::FindRewardDeathTempleData(int index) {
    return LoadedRow(m_RewardDeathTempleDataLoad, &NDataManager::LoadRewardDeathTempleData,
                     m_RewardDeathTempleDataMap, index);
}

const NTableMap<int, NRewardDeathTempleData>& NDataManager::DATA_REWARD_DEATHTEMPLE_MAP() {
    EnsureLoaded(m_RewardDeathTempleDataLoad, &NDataManager::LoadRewardDeathTempleData);
    return m_RewardDeathTempleDataMap;
}

// ---- guilds ----

void NDataManager::LoadGuildRewardData() {
    using Reward = NGuildRewardData;
    // The reward id is stored as read and not resolved to a reward row, unlike in the league
    // bands. Loading this table therefore never reads the reward table, and whoever needs the
    // reward looks it up by this id.
    static const NTableFields<Reward> fields = NTableFields<Reward>()
                                                   .Field("id", &Reward::m_Id)
                                                   .Field("pointType", &Reward::m_PointType)
                                                   .Field("rankMin", &Reward::m_RankMin)
                                                   .Field("rankMax", &Reward::m_RankMax)
                                                   .Field("rewardId", &Reward::m_RewardId);
    ReadTableRows(
        *this, "LoadGuildRewardData", m_GuildRewardLoad, m_GuildRewardPaths, m_GuildRewardDataMap,
        [](const Reward& row) { return row.m_Id; }, RowsByFields(fields),
        NDataManager::TableOptions::Quiet(true));
}

void NDataManager::LoadGuildSkillData() {
    using Skill = NGuildSkillData;
    // The parent is kept as a bare id and is not checked against the table, so the order of rows
    // in the file does not matter to this load.
    static const NTableFields<Skill> fields = NTableFields<Skill>()
                                                  .Field("id", &Skill::m_GuildSkillIndex)
                                                  .Field("skillType", &Skill::m_GuildSkillType)
                                                  .Field("parentId", &Skill::m_ParentId)
                                                  .Field("parentEnhance", &Skill::m_ParentEnhance)
                                                  .Field("labEnhance", &Skill::m_LabEnhance)
                                                  .Field("buff", &Skill::m_Buff)
                                                  .Field("step", &Skill::m_Step);
    ReadTableRows(
        *this, "LoadGuildSkillData", m_GuildSkillLoad, m_GuildSkillPaths, m_GuildSkillMap,
        [](const Skill& row) { return row.m_GuildSkillIndex; }, RowsByFields(fields),
        NDataManager::TableOptions::Quiet(true));
}

void NDataManager::LoadGuildWarRewardData() {
    ReadLeagueRewards(*this, "LoadGuildWarRewardData", m_GuildWarRewardLoad, m_GuildWarRewardPaths,
                      m_GuildWarRewardDataMap, false);
}

void NDataManager::LoadGuildWarRankPointData() {
    TableOptions options;
    options.snapshot = true;
    ReadKeyedTable("LoadGuildWarRankPointData", m_GuildWarRankPointDataLoad, m_GuildWarRankPointDataPaths,
                   m_GuildWarRankPointDataMap, TierFields<NGuildWarRankPointData>(),
                   IndexKey<NGuildWarRankPointData>(), options);
}

const NTableMap<int, NGuildRewardData>& NDataManager::GuildRewardDataMap() {
    EnsureLoaded(m_GuildRewardLoad, &NDataManager::LoadGuildRewardData);
    return m_GuildRewardDataMap;
}

NRowRef<NGuildSkillData> NDataManager::FindGuildSkillData(int index) {
    return LoadedRow(m_GuildSkillLoad, &NDataManager::LoadGuildSkillData, m_GuildSkillMap, index);
}

// Being const, this search cannot trigger the load: it looks only at rows already in the map and
// gives null before the table has been read. Call GuildSkillMap() or the search by index first.
// When several skills share the type, the first in map order is returned.
std::shared_ptr<const NGuildSkillData> NDataManager::FindGuildSkillData(NGuildSkillType type) const {
    for (const auto& [index, row] : m_GuildSkillMap) {
        if (row->m_GuildSkillType == type) {
            return row;
        }
    }
    return nullptr;
}

const NTableMap<int, NGuildSkillData>& NDataManager::GuildSkillMap() {
    EnsureLoaded(m_GuildSkillLoad, &NDataManager::LoadGuildSkillData);
    return m_GuildSkillMap;
}

const NTableMap<int, NGuildWarRewardData>& NDataManager::GuildWarRewardDataMap() {
    EnsureLoaded(m_GuildWarRewardLoad, &NDataManager::LoadGuildWarRewardData);
    return m_GuildWarRewardDataMap;
}

const NTableMap<int, NGuildWarRankPointData>& NDataManager::DATA_GUILDWAR_RANK_POINT_MAP() {
    EnsureLoaded(m_GuildWarRankPointDataLoad, &NDataManager::LoadGuildWarRankPointData);
    return m_GuildWarRankPointDataMap;
}
