// The snapshots of the tables: every table that has a snapshot form, read and written back as the
// ".bytes" files its loader reads in snapshot mode.
#include "client/base/NUtil.h"
#include "client/data/NAbilityData.h"
#include "client/data/NAccountSkillData.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NCollectData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NDeathTempleRankPointData.h"
#include "client/data/NDiceEventData.h"
#include "client/data/NExplosionData.h"
#include "client/data/NGuildDungeonData.h"
#include "client/data/NGuildRewardData.h"
#include "client/data/NGuildSkillData.h"
#include "client/data/NGuildWarRankPointData.h"
#include "client/data/NInAppData.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/data/NInvadeRankPointData.h"
#include "client/data/NItemAmplifyData.h"
#include "client/data/NItemData.h"
#include "client/data/NItemSetData.h"
#include "client/data/NOnHitData.h"
#include "client/data/NPluginAchievementData.h"
#include "client/data/NPostSenderData.h"
#include "client/data/NProjectileData.h"
#include "client/data/NPvpRankPointData.h"
#include "client/data/NRaidInfoData.h"
#include "client/data/NSkillData.h"
#include "client/data/NStageData.h"
#include "client/data/NStoryData.h"
#include "client/data/NSuccessorData.h"
#include "client/data/NTableSnapshotRows.h"
#include "client/data/NTowerData.h"
#include "client/data/NTrapData.h"
#include "client/data/NTroopData.h"
#include "client/data/NTroopDevilSet.h"
#include "client/data/NTroopEquipSet.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBuiltinText.h"
#include "client/resources/NBundleWriter.h"
#include "engine/codec/BinarySnapshot.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <utility>

namespace {

// Copies the rows by value into one list in map order. The keys are not written, so whatever a
// reader needs as a key must be in the row itself. Each row pointer must be set, as it is
// dereferenced without a check.
template <class Key, class Row>
std::string RowsSnapshot(const NTableMap<Key, Row>& rows) {
    std::vector<Row> saved;
    for (const auto& [key, row] : rows) {
        saved.push_back(*row);
    }
    return eng::BinarySnapshot::Write(saved);
}

// The same for tables kept as a plain list; list order is kept, and null rows are not allowed here
// either.
template <class Row>
std::string RowsSnapshot(const std::vector<std::shared_ptr<Row>>& rows) {
    std::vector<Row> saved;
    for (const std::shared_ptr<Row>& row : rows) {
        saved.push_back(*row);
    }
    return eng::BinarySnapshot::Write(saved);
}

}  // namespace

// The map holds bare texts, so each one is paired with its index again to form the row that
// LoadStringData reads back.
std::string NDataManager::StringSnapshot() const {
    std::vector<ndata_snapshot::TempStringData> rows;
    for (const auto& [index, text] : m_StringDataMap) {
        rows.push_back({index, *text});
    }
    return eng::BinarySnapshot::Write(rows);
}

// Each word is wrapped in a one-field record, the form LoadSlangData unwraps in snapshot mode.
std::string NDataManager::SlangSnapshot() const {
    std::vector<ndata_snapshot::SlangWord> words;
    for (const std::string& word : m_SlangDataList) {
        words.push_back({word});
    }
    return eng::BinarySnapshot::Write(words);
}

std::string NDataManager::CardHotSnapshot() const {
    std::vector<ndata_snapshot::CardHotRow> rows;
    for (int group : m_CardHotList) {
        rows.push_back({group});
    }
    return eng::BinarySnapshot::Write(rows);
}

// The map holds a list of rewards per difficulty, a shape neither RowsSnapshot form takes. Each
// difficulty becomes one group with copies of its rewards in their order.
std::string NDataManager::RaidRewardSnapshot() const {
    std::vector<ndata_snapshot::NRaidRewardGroup> groups;
    for (const auto& [difficulty, rewards] : m_RaidRewardData) {
        // The reference is valid only until the next emplace_back, so a group is filled completely
        // before the next one is added.
        ndata_snapshot::NRaidRewardGroup& group = groups.emplace_back();
        group.m_Difficulty = difficulty;
        for (const std::shared_ptr<NRaidRewardData>& reward : rewards) {
            group.m_Rewards.push_back(*reward);
        }
    }
    return eng::BinarySnapshot::Write(groups);
}

// Trap rows hold pointers to card rows, which cannot be written out, so each trap is flattened
// into its Snapshot form first.
std::string NDataManager::TrapSnapshot() const {
    // The hero rows a trap points at are saved by their ids, as the XML names them.
    auto idOf = [](const std::shared_ptr<const NCardData>& card) { return card ? card->m_CardIndex : 0; };
    std::vector<NTrapData::Snapshot> rows;
    for (const auto& [index, trap] : m_TrapDataMap) {
        NTrapData::Snapshot& saved = rows.emplace_back();
        saved.m_TrapIndex = trap->m_TrapIndex;
        for (const auto& card : trap->m_EpicDataList) {
            // A null card is saved as 0 instead of being skipped, so the later entries keep their
            // places in the list.
            saved.m_EpicCardList.push_back(idOf(card));
        }
        saved.m_EpicSocialList = trap->m_EpicSocialList;
        saved.m_EpicLevelList = trap->m_EpicLevelList;
        saved.m_TrapCard = idOf(trap->m_TrapData);
        saved.m_TrapLevel = trap->m_TrapLevel;
        saved.m_TrapCinePath = trap->m_TrapCinePath;
    }
    return eng::BinarySnapshot::Write(rows);
}

// Loads the tables one after another and returns the path and bytes of each snapshot, without
// writing a file. A table that fails to read does not stop the run, so the caller has to ask
// LoadFailures before it uses the result.
std::vector<NDataManager::TableSnapshot> NDataManager::MakeTableSnapshots() {
    // The path lists must be filled before the first table runs, because each step below copies
    // its list and skips the snapshot when that list is empty.
    ClearData();
    LoadXmlList();
    std::vector<TableSnapshot> files;
    // Each table: its listed files (the loader empties the list), its load, then the snapshot of its rows.
    auto table = [&](const std::vector<std::string>& paths, void (NDataManager::*load)(), auto snapshot) {
        const std::vector<std::string> listed = paths;
        (this->*load)();
        // A table with no listed file has still been loaded, but it has no path to save under and
        // so adds no snapshot.
        if (listed.empty()) {
            return;
        }
        // The snapshot comes in as a callable because it must run after the load. Bytes passed as
        // an argument would have been made before it, from a table not yet filled.
        const std::string bytes = snapshot();
        // The bytes hold the whole table, not the rows of one file: a table listed as a.xml and
        // b.xml gives a.bytes and b.bytes with the same content.
        for (const std::string& path : listed) {
            files.push_back({NUtil::ReplaceExt(path, ".xml", ".bytes"), bytes});
        }
    };
    // Captures the container by reference and reads it only when called, so it sees the rows the
    // load has put there. The containers are members of the manager and outlive the call.
    auto rows = [](const auto& container) { return [&container] { return RowsSnapshot(container); }; };
    // The tables whose rows point at others' rows read those first, as the start-up loads do.
    table(m_StringDataPaths, &NDataManager::LoadStringData, [this] { return StringSnapshot(); });
    table(m_SlangDataPaths, &NDataManager::LoadSlangData, [this] { return SlangSnapshot(); });
    table(m_CardFactorDataPaths, &NDataManager::LoadCardFactorData, rows(m_CardFactorDataMap));
    table(m_AbilityDataPaths, &NDataManager::LoadAbilityData, rows(m_AbilityDataMap));
    table(m_ProjectileDataPaths, &NDataManager::LoadProjectileData, rows(m_ProjectileDataMap));
    table(m_ExplosionDataPaths, &NDataManager::LoadExplosionData, rows(m_ExplosionDataMap));
    table(m_BuffTypeDataPaths, &NDataManager::LoadBuffTypeData, rows(m_BuffTypeDataMap));
    table(m_BuffDataPaths, &NDataManager::LoadBuffData, rows(m_BuffDataMap));
    table(m_OnHitDataPaths, &NDataManager::LoadOnHitData, rows(m_OnHitDataMap));
    table(m_SkillDataPaths, &NDataManager::LoadSkillData, rows(m_SkillDataMap));
    table(m_ItemSetDataPaths, &NDataManager::LoadItemSetData, rows(m_ItemSetDataMap));
    table(m_ItemDataPaths, &NDataManager::LoadItemData, rows(m_ItemDataMap));
    table(m_CardDataPaths, &NDataManager::LoadCardData, rows(m_CardDataMap));
    table(m_CardHotDataPaths, &NDataManager::LoadCardHotData, [this] { return CardHotSnapshot(); });
    // Has to stay after the cards: TrapSnapshot saves ids taken from the card rows that the traps
    // point at.
    table(m_TrapDataPaths, &NDataManager::LoadTrapData, [this] { return TrapSnapshot(); });
    table(m_TroopEquipSetPaths, &NDataManager::LoadTroopEquipSet, rows(m_TroopEquipSetMap));
    table(m_TroopDevilSetPaths, &NDataManager::LoadTroopDevilSet, rows(m_TroopDevilSetMap));
    table(m_TroopDataPaths, &NDataManager::LoadTroopData, rows(m_TroopDataMap));
    table(m_PvpMMRPointDataPaths, &NDataManager::LoadPvpRankPointData, rows(m_PvpRankPointDataMap));
    table(m_StageDataPaths, &NDataManager::LoadStageData, rows(m_StageDataMap));
    table(m_GuildDungeonPaths, &NDataManager::LoadGuildDungeonData, rows(m_GuildDungeonMap));
    table(m_GuildSkillPaths, &NDataManager::LoadGuildSkillData, rows(m_GuildSkillMap));
    table(m_GuildRewardPaths, &NDataManager::LoadGuildRewardData, rows(m_GuildRewardDataMap));
    table(m_GuildWarRankPointDataPaths, &NDataManager::LoadGuildWarRankPointData,
          rows(m_GuildWarRankPointDataMap));
    table(m_StoryDataPaths, &NDataManager::LoadStoryData, rows(m_StoryDataMap));
    table(m_InAppDataPaths, &NDataManager::LoadInAppData, rows(m_InAppDataMap));
    table(m_PluginAchievementDataPaths, &NDataManager::LoadPluginAchievementData,
          rows(m_PluginAchievementDataMap));
    table(m_TowerDataPaths, &NDataManager::LoadTowerData, rows(m_TowerDataMap));
    table(m_xmlRaidDataPath, &NDataManager::LoadRaidData, rows(m_RaidInfoData));
    table(m_xmlRaidRewardDataPath, &NDataManager::LoadRaidRewardData,
          [this] { return RaidRewardSnapshot(); });
    table(m_xmlInvadeDefenceToolDataPath, &NDataManager::LoadInvadeDefenceToolData,
          rows(m_InvadeDefenceToolDataMap));
    table(m_InvadeConsumePointDataPaths, &NDataManager::LoadInvadeComsumePointData,
          rows(m_InvadeRankPointDataMap));
    table(m_xmlAccountSkillDataPath, &NDataManager::LoadAccountSkillData, rows(m_AccountSkillDataMap));
    table(m_CostumeDataPaths, &NDataManager::LoadCostumeData, rows(m_CostumeDataMap));
    table(m_SuccessorDataPaths, &NDataManager::LoadSuccessorData, rows(m_SuccessorDataMap));
    table(m_xmlPostSendePaths, &NDataManager::LoadPostSenderData, rows(m_PostSenderData));
    table(m_xmlItemAmplifyDataPath, &NDataManager::LoadItemAmplifyData, rows(m_NItemAmplifyData));
    table(m_xmlDiceEventDataPath, &NDataManager::LoadDiceEventData, rows(m_DiceEventDataMap));
    table(m_CollectDataPaths, &NDataManager::LoadCollectData, rows(m_CollectDataMap));
    table(m_DeathTempleRankPointDataPaths, &NDataManager::LoadDeathTempleRankPointData,
          rows(m_DeathTempleRankPointDataMap));
    // The security table is a single record and not a row container, and SecuritySnapshot
    // enciphers its secret fields, so it must not go through the plain row copy.
    table(m_SecurityDataPaths, &NDataManager::LoadSecurityData, [this] { return SecuritySnapshot(); });
    return files;
}

// Reads the tables of the source folder as XML, adds their snapshots to a temporary copy of that
// folder and packs the copy. Returns false when a table does not read, the copy fails or the
// packing fails; error may be null.
bool NDataManager::PackBundleFolder(const std::string& source, const std::string& out,
                                    const std::string& platform, std::string* error) {
    namespace fs = std::filesystem;
    // A folder without an xml directory has no tables to snapshot and is packed directly, with no
    // manager and no copy.
    if (!fs::is_directory(fs::path(source) / "xml")) {
        return NBundleWriter::PackFolder(source, out, platform, error);
    }
    // The tables are read from the source folder by a manager of their own, as the one-package mode reads
    // them.
    const std::string savedRoot = NBuiltinText::BundleRoot();
    // The bundle root is shared by the whole process, so the old value is kept and put back before
    // any of the returns below.
    NBuiltinText::SetBundleRoot(source);
    eng::SceneObject* loader = nullptr;
    // Reading needs an AssetLoader. One that already exists is used and left alone; only one made
    // here is destroyed afterwards.
    if (!AssetLoader::sm_Instance.Get()) {
        loader = eng::SceneObject::Create("AssetLoader");
        loader->AddComponent<AssetLoader>();
    }
    eng::SceneObject* object = eng::SceneObject::Create("NDataManager");
    NDataManager* data = object->AddComponent<NDataManager>();
    // Must be set before the loads, or the loaders would try the ".bytes" files instead of the XML
    // the snapshots are made from.
    data->m_ReadFromBin = false;
    std::vector<TableSnapshot> snapshots = data->MakeTableSnapshots();
    // Copied by value, since the manager that owns the list is destroyed on the next line.
    const std::vector<std::string> failures = data->LoadFailures();
    eng::World::Destroy(object);
    if (loader) {
        eng::World::Destroy(loader);
    }
    NBuiltinText::SetBundleRoot(savedRoot);
    // One unreadable table stops the packing, because its snapshot would lack rows. The message
    // names the first failed file only.
    if (!failures.empty()) {
        if (error) {
            *error = "the table file " + failures.front() + " does not read; no snapshots made";
        }
        return false;
    }
    // The snapshots are packed from a copy of the sources, so that the source folder holds the XML alone.
    std::error_code fsError;
    // The process id in the name keeps two packers running at the same time out of each other's
    // folder.
    const fs::path staged =
        fs::temp_directory_path() / ("nclient-pack-sources-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left. The copy then sets fsError
    // anew, so the check below judges the copy alone.
    fs::remove_all(staged, fsError);
    fs::copy(source, staged, fs::copy_options::recursive, fsError);
    for (const TableSnapshot& snapshot : snapshots) {
        // The snapshot path starts with "bundle", which the staged folder lacks:
        // "bundle/xml/a.bytes" is written to "xml/a.bytes" in the copy, beside its XML. The stream
        // is a temporary, so the file is closed before the packing begins.
        std::ofstream(staged / fs::path(snapshot.path).lexically_relative("bundle"), std::ios::binary)
            << snapshot.bytes;
    }
    bool packed = false;
    if (fsError) {
        if (error) {
            *error = "cannot stage the sources in " + staged.string() + ": " + fsError.message();
        }
    } else {
        packed = NBundleWriter::PackFolder(staged.string(), out, platform, error);
    }
    // Runs whether or not the packing worked. Its own error is ignored, so a failed cleanup does
    // not change the result.
    fs::remove_all(staged, fsError);
    return packed;
}
