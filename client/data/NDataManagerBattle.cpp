/*
 * Maps the XML columns of the battle tables onto row fields, fills the manager's keyed maps with
 * them, and cross-checks the ids the rows hold. Each loader builds a list of element setters and
 * passes it to ReadKeyedTable with the table's load flag, path list and map; the finders hand the
 * same flag and loader to LoadedRow. Trap rows differ: they hold looked-up hero rows instead of
 * ids, so their loader converts snapshots itself. CheckBattleTables looks straight into the maps
 * and starts no load, so the tables have to be in memory before it runs. Its findings go through
 * ReportTableLine, which logs a given text once.
 */
#include "client/data/NAbilityData.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NExplosionData.h"
#include "client/data/NOnHitData.h"
#include "client/data/NProjectileData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSpawnTroopData.h"
#include "client/data/NStageData.h"
#include "client/data/NTableStatRange.h"
#include "client/data/NTrapData.h"
#include "client/data/NTroopData.h"
#include "client/data/NTroopDevilSet.h"
#include "client/data/NTroopEquipSet.h"
#include "engine/core/Log.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <utility>

namespace {

// A field whose empty element means "not given": the field keeps its value instead of failing its word.
template <class Row, class T>
typename NTableFields<Row>::Setter EmptySkipped(T Row::*member) {
    // The member pointer is captured by value because the setter is kept in the loaders' static
    // field lists and outlives this call.
    return [member](Row& row, const eng::XmlTable::Node& cell) {
        // Returning true for empty text counts the cell as read, and the short circuit keeps the
        // value reader from touching the field.
        std::string_view text = cell.Text();
        return text.empty() || NTableValue::Read(text, row.*member);
    };
}

// A comma list of integers spread over a row's numbered fields, item 1 to the first field and so on; fewer
// items leave the rest 0. With convertAll every item must be a number, else the items after the last field
// are not looked at. On a failed item no field changes.
template <class Row, std::size_t N>
typename NTableFields<Row>::Setter Spread(std::array<int Row::*, N> members, bool convertAll,
                                          bool emptySkipped) {
    // All three arguments are captured by copy: the setter lives on in a static field list long
    // after Spread has returned.
    return [members, convertAll, emptySkipped](Row& row, const eng::XmlTable::Node& cell) {
        std::string_view text = cell.Text();
        // Without emptySkipped an empty cell goes on as one empty item, and the integer reader
        // decides whether the cell fails.
        if (emptySkipped && text.empty()) {
            return true;
        }
        // Items are gathered here first, so a bad item in the middle leaves the row untouched, and
        // the zero start supplies the value of fields that got no item.
        std::array<int, N> values{};
        std::size_t index = 0;
        std::size_t start = 0;
        for (;;) {
            // With three fields and the text "1,2,3,x", this stops before "x" and the cell
            // succeeds; with convertAll the loop goes on, "x" fails to convert and the whole cell
            // is refused.
            if (index >= N && !convertAll) {
                break;
            }
            // A trailing comma gives one more, empty item: for "5," the next start is 2, the
            // length of the text, which substr still accepts and answers with an empty view.
            std::size_t comma = text.find(',', start);
            std::string_view item =
                text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
            int value = 0;
            if (!NTableValue::Integer(item, value)) {
                return false;
            }
            // Past the last field, items are still converted to validate them but have no slot;
            // the test also keeps the write inside the array.
            if (index < N) {
                values[index] = value;
            }
            ++index;
            if (comma == std::string_view::npos) {
                break;
            }
            start = comma + 1;
        }
        // Reached only when every item looked at was a number. "7,8" over three fields writes 7, 8
        // and 0, so values from an earlier cell do not linger.
        for (std::size_t i = 0; i < N; ++i) {
            row.*members[i] = values[i];
        }
        return true;
    };
}

// Pairs the name of a nested element with the integer field it fills, so one reader can serve both
// the equipment and the devil gem lists.
struct NestedField {
    std::string_view element;
    int NTroopData::*member;
};

// The children named childName of a troop's list element, each read in document order so that a later child
// overwrites what an earlier one set; other names are ignored. False when a value is no integer (that field
// keeps its value, the others are read).
bool ReadNested(NTroopData& row, const eng::XmlTable::Node& cell, std::string_view childName,
                std::span<const NestedField> fields) {
    // Once false it stays false, yet reading goes on, so a failed cell can still leave the row
    // partly updated, unlike a failed Spread.
    bool ok = true;
    for (eng::XmlTable::Node child : cell) {
        if (child.Name() != childName) {
            continue;
        }
        for (eng::XmlTable::Node value : child) {
            for (const NestedField& field : fields) {
                // The name is compared first, so the conversion, which writes straight into the
                // row, runs only for the field that belongs to this element. Elements matching no
                // entry are passed over without failing the cell.
                if (value.Name() == field.element && !NTableValue::Integer(value.Text(), row.*field.member)) {
                    ok = false;
                }
            }
        }
    }
    return ok;
}

// The reading options of the battle tables: all have a snapshot form; the repeated-key line puts the
// separator between the loader's name and the key.
NDataManager::TableOptions Snapshotted(std::string_view duplicateSeparator) {
    // Only the separator and the snapshot switch are set; the other options keep their defaults.
    // With ": " as separator, a repeated key 12 shows up as "LoadSkillData: 12" in its line.
    NDataManager::TableOptions options;
    options.duplicateSeparator = duplicateSeparator;
    options.snapshot = true;
    return options;
}

}  // namespace

// Buffs, hits, projectiles and explosions are kept as plain ids and not looked up here, so this
// table does not depend on the others being loaded first.
void NDataManager::LoadSkillData() {
    using R = NSkillData;
    // Built on the first call and reused, which works because no setter here refers to the
    // manager. mecanimList fills three fields and cardGroups four, and both ignore further items;
    // an empty cardGroups leaves the groups as they were, while an empty mecanimList is handed to
    // the integer reader.
    static const NTableFields<R> fields =
        NTableFields<R>()
            .Field("id", &R::m_SkillIndex)
            .Field("NameNs", &R::m_SkillNSID)
            .Field("skillDesc", &R::m_SkillDesc)
            .Custom("skillDescType", EmptySkipped(&R::m_SkillDescType))
            .Custom("mecanimList",
                    Spread<R, 3>({&R::m_Mecanim0, &R::m_Mecanim1, &R::m_Mecanim2}, false, false))
            .Field("attackRage", &R::m_AttackRage)
            .Field("certainPos", &R::m_CertainPos)
            .Field("spendMp", &R::m_SpendMp)
            .Field("spendHp", &R::m_SpendHp)
            .Field("skillPriority", &R::m_SkillPriority)
            .Field("skillType", &R::m_SkillType)
            .Field("damage", &R::m_Damage)
            .Convert("applyType", &R::m_ApplyType, &R::StrToApplyType)
            .Convert("damageType", &R::m_DamageType, &R::StrToDamageAttribute)
            .Field("damageDisable", &R::m_DamageDisable)
            .Field("coolTime", &R::m_CoolTime)
            .Field("coolFactor", &R::m_CoolFactor)
            .Convert("targetingType", &R::m_TargetingType, &R::StrToTargetingType)
            .Custom("cardGroups",
                    Spread<R, 4>({&R::m_CardGroup0, &R::m_CardGroup1, &R::m_CardGroup2, &R::m_CardGroup3},
                                 false, true))
            .Field("autoSkillFlag", &R::m_AutoSkillFlag)
            .Field("selfBuff", &R::m_SelfBuffDataId)
            .Field("tarBuff", &R::m_TarBuffDataId)
            .Field("iconAtlasPathIndex", &R::m_IconAtlasPath)
            .Field("iconSpriteName", &R::m_IconSpriteName)
            .Field("adFactor", &R::m_ADFactor)
            .Field("apFactor", &R::m_APFactor)
            .Field("onHitData", &R::m_OnHitDataId)
            .Field("projData", &R::m_ProjectileDataId)
            .Field("expData", &R::m_ExplosionDataId)
            .Field("flashData", &R::m_ExpFlashDataId)
            .Field("reFlashData", &R::m_ExpReFlashDataId);
    // The callback needs the manager for HoldStats, and passes the row's own index so that a stat
    // outside its range can be traced to its row. attackRage, held to 0 to 100, is the one stat
    // given a range here.
    ReadKeyedTable<int, R>("LoadSkillData", m_SkillDataLoad, m_SkillDataPaths, m_SkillDataMap, fields,
                           &R::m_SkillIndex, Snapshotted(": "), [this](const std::shared_ptr<R>& row) {
                               using F = NStatRange<R, float>;
                               // A range below 0 is never reached: the unit walks up to its foe for ever.
                               HoldStats<R, F>("LoadSkillData", "Skill", row->m_SkillIndex, *row,
                                               {F{"attackRage", &R::m_AttackRage, 0.0f, 100.0f}});
                           });
}

// The buff type stays an id in the row. Whether a row with that id exists is looked at later, in
// CheckBattleTables, so the order in which the two tables load does not matter here.
void NDataManager::LoadBuffData() {
    using R = NBuffData;
    static const NTableFields<R> fields = NTableFields<R>()
                                              .Field("id", &R::m_BuffIndex)
                                              .Field("buffTypeData", &R::m_BuffTypeDataId)
                                              .Field("buffValue", &R::m_BuffValue)
                                              .Field("buffPer", &R::m_BuffPersent)
                                              .Field("buffTime", &R::m_BuffTime)
                                              .Field("buffActTime", &R::m_BuffActTime)
                                              .Field("buffCondition", &R::m_BuffCondition);
    ReadKeyedTable("LoadBuffData", m_BuffDataLoad, m_BuffDataPaths, m_BuffDataMap, fields, &R::m_BuffIndex,
                   Snapshotted(": "));
}

void NDataManager::LoadBuffTypeData() {
    using R = NBuffTypeData;
    // The three path columns, expExpire and expScale accept an empty element and then keep the
    // field's value. The Convert columns pass their text through the row type's own StrTo
    // functions, so a new kind of buff has to be known there as well.
    static const NTableFields<R> fields =
        NTableFields<R>()
            .Field("id", &R::m_BuffTypeIndex)
            .Convert("buffType", &R::m_BuffType, &R::StrToBuffType)
            .Convert("buffDescType", &R::m_BuffDescType, &R::StrToBuffDescType)
            .Field("buffTypeDesc", &R::m_BuffTypeDesc)
            .Field("buffMaxValue", &R::m_BuffMaxValue)
            .Field("buffPriority", &R::m_BuffPriority)
            .Field("buffOverlapCount", &R::m_BuffOverlapCount)
            .Field("cleanAble", &R::m_CleanAble)
            .Field("actCleanAble", &R::m_ActCleanAble)
            .Field("hardCC", &R::m_HardCC)
            .Field("stackAble", &R::m_StackAble)
            .Field("levelFactor", &R::m_LevelFactor)
            .Field("levelPer", &R::m_LevelPer)
            .Field("levelTime", &R::m_LevelTime)
            .Field("levelOverlap", &R::m_LevelOverlap)
            .Field("levelMax", &R::m_LevelMax)
            .Field("buffCool", &R::m_BuffCool)
            .Custom("beginBuffPathId", EmptySkipped(&R::m_BeginBuffPath))
            .Custom("actBuffPathId", EmptySkipped(&R::m_ActBuffPath))
            .Custom("endBuffPathId", EmptySkipped(&R::m_EndBuffPath))
            .Field("expData", &R::m_ExpDataId)
            .Custom("expExpire", EmptySkipped(&R::m_ExpExpire))
            .Custom("expScale", EmptySkipped(&R::m_ExpScale))
            .Field("projData", &R::m_ProjDataId)
            .Field("buffNs", &R::m_BuffDescNs)
            .Field("deBuffNs", &R::m_DeBuffDescNs)
            .Convert("buffUse", &R::m_BuffUse, &R::StrToBuffUse);
    ReadKeyedTable("LoadBuffTypeData", m_BuffTypeDataLoad, m_BuffTypeDataPaths, m_BuffTypeDataMap, fields,
                   &R::m_BuffTypeIndex, Snapshotted(": "));
}

void NDataManager::LoadProjectileData() {
    using R = NProjectileData;
    static const NTableFields<R> fields = NTableFields<R>()
                                              .Field("id", &R::m_ProjectileIndex)
                                              .Field("projectilePrefab", &R::m_ProjectilePrefab);
    // The index field is given along with the map because it supplies the key each row is stored
    // under.
    ReadKeyedTable("LoadProjectileData", m_ProjectileDataLoad, m_ProjectileDataPaths, m_ProjectileDataMap,
                   fields, &R::m_ProjectileIndex, Snapshotted(""));
}

void NDataManager::LoadExplosionData() {
    using R = NExplosionData;
    static const NTableFields<R> fields =
        NTableFields<R>().Field("id", &R::m_ExplosionIndex).Field("explosionPrefab", &R::m_ExplosionPrefab);
    ReadKeyedTable("LoadExplosionData", m_ExplosionDataLoad, m_ExplosionDataPaths, m_ExplosionDataMap, fields,
                   &R::m_ExplosionIndex, Snapshotted(": "));
}

// onHitBuffIndex is stored as read; unlike the buff ids of a skill, it is not among the references
// CheckBattleTables follows.
void NDataManager::LoadOnHitData() {
    using R = NOnHitData;
    static const NTableFields<R> fields = NTableFields<R>()
                                              .Field("id", &R::m_OnHitIndex)
                                              .Field("mecanim", &R::m_Mecanim)
                                              .Field("onHitBuffIndex", &R::m_OnHitBuffId)
                                              .Field("stopAbleBaseChance", &R::m_StopableBaseChance);
    ReadKeyedTable("LoadOnHitData", m_OnHitDataLoad, m_OnHitDataPaths, m_OnHitDataMap, fields,
                   &R::m_OnHitIndex, Snapshotted(""));
}

// A row holds pointers to hero rows while its snapshot holds their ids, so the snapshot cannot be
// taken over as it is and is converted here. If it cannot be read, the XML path below takes over.
void NDataManager::LoadTrapData() {
    using R = NTrapData;
    // Loading twice would look every hero up again, so a second call ends here.
    if (m_TrapDataLoad) {
        return;
    }
    // The hero rows are looked up through this manager, so the trap's fields are built per read.
    auto resolve = [this](int id) { return id > 0 ? FindCardData(id) : nullptr; };
    if (m_ReadFromBin) {
        // Raised before any hero is looked up: should a lookup lead back to this loader, the
        // nested call returns at the check above instead of starting over.
        m_TrapDataLoad = true;
        std::vector<R::Snapshot> snapshot;
        if (ReadSnapshotFiles("LoadTrapData", m_TrapDataPaths, snapshot)) {
            // Emptied only after the snapshot was read, so a failed read leaves the map as it was.
            m_TrapDataMap.Clear();
            for (R::Snapshot& saved : snapshot) {
                auto row = std::make_shared<R>();
                row->m_TrapIndex = saved.m_TrapIndex;
                // An id of 0 or less is stored as a null entry, not dropped, so every hero keeps
                // the position its id had. The ids 5, 0, 9 give three entries, the middle one
                // null, and users of the list must allow for that.
                for (int id : saved.m_EpicCardList) {
                    row->m_EpicDataList.push_back(resolve(id));
                }
                // The snapshot is local and not used again, so its lists and path can be moved out
                // instead of copied.
                row->m_EpicSocialList = std::move(saved.m_EpicSocialList);
                row->m_EpicLevelList = std::move(saved.m_EpicLevelList);
                row->m_TrapData = resolve(saved.m_TrapCard);
                row->m_TrapLevel = saved.m_TrapLevel;
                row->m_TrapCinePath = std::move(saved.m_TrapCinePath);
                // Copied out before the call because the order in which arguments are evaluated is
                // not fixed: with row->m_TrapIndex written inside it, the pointer could already
                // have been moved from.
                int key = row->m_TrapIndex;
                m_TrapDataMap.Insert(key, std::move(row));
            }
            // These paths have been served by the snapshot, so they are dropped before leaving;
            // the flag stays raised.
            m_TrapDataPaths.clear();
            return;
        }
        // The snapshot gave nothing, so the flag goes back down before it is handed to
        // ReadKeyedTable, since the table is not loaded yet.
        m_TrapDataLoad = false;
    }
    // Must not become static like the other lists: two setters hold a reference to the local
    // resolve, which is gone once this call returns.
    const NTableFields<R> fields = NTableFields<R>()
                                       .Field("id", &R::m_TrapIndex)
                                       .Custom("epicCardList",
                                               [&resolve](R& row, const eng::XmlTable::Node& cell) {
                                                   std::vector<int> ids;
                                                   // The whole list is parsed before the row is
                                                   // touched, so a bad number leaves the heroes already
                                                   // there in place.
                                                   if (!NTableValue::List(cell.Text(), ids)) {
                                                       return false;
                                                   }
                                                   // Without this, a second epicCardList element in the
                                                   // same row would append its heroes to those of the
                                                   // first.
                                                   row.m_EpicDataList.clear();
                                                   for (int id : ids) {
                                                       row.m_EpicDataList.push_back(resolve(id));
                                                   }
                                                   return true;
                                               })
                                       .List("epicSocialList", &R::m_EpicSocialList)
                                       .List("epicLevelList", &R::m_EpicLevelList)
                                       .Custom("trapCard",
                                               [&resolve](R& row, const eng::XmlTable::Node& cell) {
                                                   int id = 0;
                                                   // Read into a local because the row stores a hero,
                                                   // not an id; on failure the row keeps the hero it
                                                   // had.
                                                   if (!NTableValue::Integer(cell.Text(), id)) {
                                                       return false;
                                                   }
                                                   // An id of 0 or less clears the trap's hero to null
                                                   // and still counts as a good cell.
                                                   row.m_TrapData = resolve(id);
                                                   return true;
                                               })
                                       .Field("trapLevel", &R::m_TrapLevel)
                                       .Field("trapCinePath", &R::m_TrapCinePath);
    // Called without the snapshot options of the other tables, as the snapshot form has already
    // been tried above.
    ReadKeyedTable("LoadTrapData", m_TrapDataLoad, m_TrapDataPaths, m_TrapDataMap, fields, &R::m_TrapIndex);
}

// Two columns are comma lists and two are nested elements, so most of the row goes through custom
// setters. Nested counts and sets are read by name, and an element left out leaves its field
// alone.
void NDataManager::LoadTroopData() {
    using R = NTroopData;
    // The names must match the table's spelling exactly: the front count is "font", while the
    // front set is "frontEquipSet". Static storage lets the setters below use the arrays without
    // capturing them.
    static constexpr std::array<NestedField, 4> kEquip{{{"font", &R::m_FrontTroopEquipCount},
                                                        {"frontEquipSet", &R::m_FrontTroopEquipSet},
                                                        {"back", &R::m_BackTroopEquipCount},
                                                        {"backEquipSet", &R::m_BackTroopEquipSet}}};
    // The front devil set's element is spelled "fontDevilSet", unlike its equipment twin.
    static constexpr std::array<NestedField, 4> kDevil{{{"font", &R::m_FrontTroopDevilCount},
                                                        {"fontDevilSet", &R::m_FrontTroopDevilSet},
                                                        {"back", &R::m_BackTroopDevilCount},
                                                        {"backDevilSet", &R::m_BackTroopDevilSet}}};
    // Both comma lists are converted to the end, so a sixth item that is no number fails the cell
    // even though only five fields exist; a sixth item that is a number is checked and then
    // ignored.
    static const NTableFields<R> fields =
        NTableFields<R>()
            .Field("id", &R::m_TroopIndex)
            .Convert("campType", &R::m_CampType, &R::StrToCampType)
            .Custom("classList", Spread<R, 5>({&R::m_ClassListId0, &R::m_ClassListId1, &R::m_ClassListId2,
                                               &R::m_ClassListId3, &R::m_ClassListId4},
                                              true, false))
            .Custom("cardList", Spread<R, 5>({&R::m_CardListId0, &R::m_CardListId1, &R::m_CardListId2,
                                              &R::m_CardListId3, &R::m_CardListId4},
                                             true, false))
            .Custom("equipList",
                    [](R& row, const eng::XmlTable::Node& cell) {
                        // Only children named "equip" count. If several are present, the last
                        // value given for a field wins.
                        return ReadNested(row, cell, "equip", kEquip);
                    })
            .Custom("devilGemList", [](R& row, const eng::XmlTable::Node& cell) {
                return ReadNested(row, cell, "devilGem", kDevil);
            });
    ReadKeyedTable("LoadTroopData", m_TroopDataLoad, m_TroopDataPaths, m_TroopDataMap, fields,
                   &R::m_TroopIndex, Snapshotted(""));
}

void NDataManager::LoadTroopEquipSet() {
    using R = NTroopEquipSet;
    // Five slots filled by position: "11,12" gives 11, 12, 0, 0, 0. Items after the fifth are not
    // looked at, so text there does not fail the cell, unlike in the troop lists.
    static const NTableFields<R> fields =
        NTableFields<R>()
            .Field("id", &R::m_TroopEquipSetIndex)
            .Custom("equipItemList", Spread<R, 5>({&R::m_TroopEquip0, &R::m_TroopEquip1, &R::m_TroopEquip2,
                                                   &R::m_TroopEquip3, &R::m_TroopEquip4},
                                                  false, false));
    ReadKeyedTable("LoadTroopEquipSet", m_TroopEquipSetLoad, m_TroopEquipSetPaths, m_TroopEquipSetMap, fields,
                   &R::m_TroopEquipSetIndex, Snapshotted(""));
}

void NDataManager::LoadTroopDevilSet() {
    using R = NTroopDevilSet;
    // Follows the same rules as the equipment sets: missing slots become 0, and one bad item among
    // the first five leaves all five unchanged.
    static const NTableFields<R> fields =
        NTableFields<R>()
            .Field("id", &R::m_TroopDevilSetIndex)
            .Custom("devilGemList", Spread<R, 5>({&R::m_TroopDevil0, &R::m_TroopDevil1, &R::m_TroopDevil2,
                                                  &R::m_TroopDevil3, &R::m_TroopDevil4},
                                                 false, false));
    ReadKeyedTable("LoadTroopDevilSet", m_TroopDevilSetLoad, m_TroopDevilSetPaths, m_TroopDevilSetMap, fields,
                   &R::m_TroopDevilSetIndex, Snapshotted(""));
}

// The flag and the loader travel with the lookup, so callers need not load the table themselves;
// the finders below work the same way.
NRowRef<NSkillData> NDataManager::FindSkillData(int index) {
    return LoadedRow(m_SkillDataLoad, &NDataManager::LoadSkillData, m_SkillDataMap, index);
}

// Hands out the manager's own map by reference, not a copy, so the caller sees later changes to it
// and must not outlive the manager with it.
const NTableMap<int, NSkillData>& NDataManager::DATA_SKILL_MAP() {
    EnsureLoaded(m_SkillDataLoad, &NDataManager::LoadSkillData);
    return m_SkillDataMap;
}

NRowRef<NBuffTypeData> NDataManager::FindBuffTypeData(int index) {
    return LoadedRow(m_BuffTypeDataLoad, &NDataManager::LoadBuffTypeData, m_BuffTypeDataMap, index);
}

NRowRef<NProjectileData> NDataManager::FindProjectileData(int index) {
    return LoadedRow(m_ProjectileDataLoad, &NDataManager::LoadProjectileData, m_ProjectileDataMap, index);
}

NRowRef<NExplosionData> NDataManager::FindExplosionData(int index) {
    return LoadedRow(m_ExplosionDataLoad, &NDataManager::LoadExplosionData, m_ExplosionDataMap, index);
}

NRowRef<NOnHitData> NDataManager::FindOnHitData(int index) {
    return LoadedRow(m_OnHitDataLoad, &NDataManager::LoadOnHitData, m_OnHitDataMap, index);
}

// When this leads to a load, the trap loader looks up heroes through FindCardData, so the card
// table is drawn in too.
NRowRef<NTrapData> NDataManager::FindTrapData(int index) {
    return LoadedRow(m_TrapDataLoad, &NDataManager::LoadTrapData, m_TrapDataMap, index);
}

NRowRef<NTroopData> NDataManager::FindTroopData(int index) {
    return LoadedRow(m_TroopDataLoad, &NDataManager::LoadTroopData, m_TroopDataMap, index);
}

NRowRef<NTroopEquipSet> NDataManager::FindTroopEquipSet(int index) {
    return LoadedRow(m_TroopEquipSetLoad, &NDataManager::LoadTroopEquipSet, m_TroopEquipSetMap, index);
}

NRowRef<NTroopDevilSet> NDataManager::FindTroopDevilSet(int index) {
    return LoadedRow(m_TroopDevilSetLoad, &NDataManager::LoadTroopDevilSet, m_TroopDevilSetMap, index);
}

// ---- checks of the battle tables: rows naming missing rows, unit stats outside their ranges ----

namespace {

// One reference cell of a row: the cell's name and the ids it holds (up to five for a list cell; the rest
// 0, which names nothing).
struct NamedBattleReference {
    // A view, not a string: the checks below fill it from string literals, which outlast each use.
    // A name built at run time would have to be kept alive by the caller.
    std::string_view cell;
    std::array<int, 5> ids;
};

}  // namespace

// Takes the bare table name from a path: "data/battle/Skill.en.xml" gives "Skill".
std::string NDataManager::TableNameOf(std::string_view path) {
    // The folders go first, with either kind of slash, so that a dot in a folder name such as
    // "v1.2/Troop.xml" is not taken for the start of the extension.
    std::size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
    }
    // Cuts at the first dot, so stacked extensions go together. With no dot, find returns npos and
    // substr keeps the whole name.
    std::size_t dot = path.find('.');
    return std::string(path.substr(0, dot));
}

// insert tells through its second member whether the text is new, so running the checks again does
// not repeat lines already logged. Two lines count as the same only if their whole text matches.
void NDataManager::ReportTableLine(const std::string& line) {
    if (m_ReportedTableLines.insert(line).second) {
        // The line is passed as an argument and not as the format itself, so braces in a table or
        // cell name are printed as they are.
        eng::Log::Warning("{}", line);
    }
}

// Reports name the table by the file name recorded for its loader; the fallback serves loaders
// that have no record. The result is a copy, so it stays valid if the record changes.
std::string NDataManager::LoadedTableName(std::string_view loader, std::string_view fallback) const {
    auto found = m_TableFileNames.find(loader);
    return found != m_TableFileNames.end() ? found->second : std::string(fallback);
}

// The numbers arrive as text so that integer and float stats share one message. With the texts
// 150, 0, 100 and 100 it reads "Skill row 12: attackRage value 150 is outside 0 to 100; taken as
// 100".
void NDataManager::ReportStatTaken(std::string_view table, int rowId, std::string_view cell,
                                   const std::string& value, const std::string& minimum,
                                   const std::string& maximum, const std::string& taken) {
    ReportTableLine(fmt::format("{} row {}: {} value {} is outside {} to {}; taken as {}", table, rowId, cell,
                                value, minimum, maximum, taken));
}

// Overloaded on the type, so code written for either kind of stat can make the same call.
std::string NDataManager::StatText(int value) {
    return std::to_string(value);
}

std::string NDataManager::StatText(float value) {
    // The shortest text that reads back as the value, as the table files write numbers.
    return fmt::format("{}", value);
}

// Only reports and changes no row. Each block is skipped when the table it points into is empty,
// since otherwise every reference would be reported as missing; an empty source table simply gives
// its loop nothing to do.
void NDataManager::CheckBattleTables() {
    auto tableName = [this](std::string_view loader, std::string_view fallback) {
        return LoadedTableName(loader, fallback);
    };
    // A table whose rows are all missing failed to load, which its load line already says.
    auto check = [this](const std::string& table, int rowId, const NamedBattleReference& reference,
                        std::string_view kind, auto present) {
        // Every id other than 0 is looked up, negative ones included. An id missing twice in one
        // list yields the same line twice, which ReportTableLine logs once.
        for (int id : reference.ids) {
            // 0 is the tables' "none".
            if (id != 0 && !present(id)) {
                // A skill 12 whose selfBuff is 40, with no such buff, gives "Skill row 12:
                // selfBuff names missing Buff 40" when both tables go by their fallback names.
                ReportTableLine(
                    fmt::format("{} row {}: {} names missing {} {}", table, rowId, reference.cell, kind, id));
            }
        }
    };
    // Worked out once before the loops, as the names are the same for every row.
    const std::string skillKind = tableName("LoadSkillData", "Skill");
    const std::string buffKind = tableName("LoadBuffData", "Buff");
    const std::string buffTypeKind = tableName("LoadBuffTypeData", "BuffType");
    const std::string cardKind = tableName("LoadCardData", "Card");
    const std::string troopKind = tableName("LoadTroopData", "Troop");
    const std::string stageKind = tableName("LoadStageData", "Stage");
    // These ask the maps directly instead of using the finders, which carry a loader with them; a
    // check must not set off a load.
    auto skillThere = [this](int id) { return m_SkillDataMap.Find(id) != nullptr; };
    auto buffThere = [this](int id) { return m_BuffDataMap.Find(id) != nullptr; };
    auto buffTypeThere = [this](int id) { return m_BuffTypeDataMap.Find(id) != nullptr; };
    auto cardThere = [this](int id) { return m_CardDataMap.Find(id) != nullptr; };
    auto troopThere = [this](int id) { return m_TroopDataMap.Find(id) != nullptr; };

    if (!m_SkillDataMap.Empty()) {
        for (const auto& [id, row] : m_CardDataMap) {
            const NCardData& card = *row;
            // One entry per skill cell of the card, so a line can say which cell is at fault. A
            // new skill cell needs its own entry here to be checked.
            for (const NamedBattleReference& reference : {
                     // A single id fills the first of the five places; the others become 0 and are
                     // passed over.
                     NamedBattleReference{"ultimateSkillIndex", {card.m_UltimateSkillDataId}},
                     NamedBattleReference{"potentialSkillIndex", {card.m_PotentialSkillDataId}},
                     NamedBattleReference{
                         "baseSkillList",
                         {card.m_BaseSkillDataId0, card.m_BaseSkillDataId1, card.m_BaseSkillDataId2}},
                     NamedBattleReference{"leaderSkillIndex", {card.m_LeaderSkillDataId}},
                     NamedBattleReference{
                         "activeSkillList",
                         {card.m_ActiveSkillDataId0, card.m_ActiveSkillDataId1, card.m_ActiveSkillDataId2,
                          card.m_ActiveSkillDataId3, card.m_ActiveSkillDataId4}},
                     NamedBattleReference{"criticalSkillIndex", {card.m_CriticalSkillDataId}},
                 }) {
                check(cardKind, id, reference, skillKind, skillThere);
            }
        }
    }
    if (!m_BuffDataMap.Empty()) {
        for (const auto& [id, row] : m_SkillDataMap) {
            // The two buff cells are checked separately so that the line tells the skill's own
            // buff from the target's.
            check(skillKind, id, {"selfBuff", {row->m_SelfBuffDataId}}, buffKind, buffThere);
            check(skillKind, id, {"tarBuff", {row->m_TarBuffDataId}}, buffKind, buffThere);
        }
    }
    // A skill's effects and a hero's stats: a missing row leaves the hit, the flight, the blast or the stats
    // out, as a missing buff leaves its effect out.
    const auto checkSkills = [&](const char* cell, auto member, const auto& rows, std::string_view loader,
                                 std::string_view fallback) {
        // The guard sits inside the helper, so each of the three calls below is skipped on its own
        // when its table is empty.
        if (rows.Empty()) {
            return;
        }
        const std::string kind = tableName(loader, fallback);
        for (const auto& [id, row] : m_SkillDataMap) {
            // The member pointer picks which id of the skill to follow, and the lambda searches
            // the map given with it, so the caller must pair a cell with the table it refers to.
            check(skillKind, id, {cell, {(*row).*member}}, kind,
                  [&rows](int ref) { return rows.Find(ref) != nullptr; });
        }
    };
    // The first argument is the element name used in LoadSkillData, so a reported cell can be
    // found in the table under the same word.
    checkSkills("onHitData", &NSkillData::m_OnHitDataId, m_OnHitDataMap, "LoadOnHitData", "OnHit");
    checkSkills("projData", &NSkillData::m_ProjectileDataId, m_ProjectileDataMap, "LoadProjectileData",
                "Projectile");
    checkSkills("expData", &NSkillData::m_ExplosionDataId, m_ExplosionDataMap, "LoadExplosionData",
                "Explosion");
    // This table has no finder or loader here; its name is looked up only when there are rows to
    // check against.
    if (!m_AbilityDataMap.Empty()) {
        const std::string abilityKind = tableName("LoadAbilityData", "Ability");
        for (const auto& [id, row] : m_CardDataMap) {
            check(cardKind, id, {"ability", {row->m_AbilityDataId}}, abilityKind,
                  [this](int ref) { return m_AbilityDataMap.Find(ref) != nullptr; });
        }
    }
    // Completes the chain from a skill to its buff and from the buff to its type, each link being
    // checked where it is stored.
    if (!m_BuffTypeDataMap.Empty()) {
        for (const auto& [id, row] : m_BuffDataMap) {
            check(buffKind, id, {"buffTypeData", {row->m_BuffTypeDataId}}, buffTypeKind, buffTypeThere);
        }
    }
    if (!m_CardDataMap.Empty()) {
        for (const auto& [id, row] : m_TroopDataMap) {
            const NTroopData& troop = *row;
            // All five card places go in as one reference, so a line names the list and the
            // missing id but not the position. Unused places are 0 and stay silent.
            check(troopKind, id,
                  {"cardList",
                   {troop.m_CardListId0, troop.m_CardListId1, troop.m_CardListId2, troop.m_CardListId3,
                    troop.m_CardListId4}},
                  cardKind, cardThere);
        }
    }
    if (!m_TroopDataMap.Empty()) {
        for (const auto& [id, row] : m_StageDataMap) {
            // The list holds addresses, so the waves are looked at in place and not copied.
            for (const std::optional<NSpawnTroopData>* wave :
                 {&row->m_SpawnWaveTroop0, &row->m_SpawnWaveTroop1, &row->m_SpawnWaveTroop2}) {
                // The star reaches the optional, and the test asks whether it holds a wave;
                // reading an empty one below would be undefined.
                if (!*wave) {
                    continue;
                }
                const NSpawnTroopData& spawn = **wave;
                // The line does not say which wave it came from, so the same missing troop in two
                // waves of one stage is reported once.
                check(stageKind, id,
                      {"troopList",
                       {spawn.m_Troop0, spawn.m_Troop1, spawn.m_Troop2, spawn.m_Troop3, spawn.m_Troop4}},
                      troopKind, troopThere);
            }
        }
    }
}
