/*
 * Reads the hero, growth, ability, costume, book and collection tables and answers lookups on
 * them. A load method describes a row's elements in a static field table and mostly leaves the
 * files to ReadKeyedTable; nested elements and lists go through small readers that return false on
 * bad text. Lookups that may load do so on first use through LoadedRow or EnsureLoaded, while the
 * const ones search what is already in memory. Loader and lookups share a load flag and a
 * container for each table, and the card loader also fills the kind lists and demote links.
 */
#include "client/data/NAbilityData.h"
#include "client/data/NAccountSkillData.h"
#include "client/data/NBookInfoData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardEmotionData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NCardSpecialRebirth.h"
#include "client/data/NCollectData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NTableSnapshotRows.h"
#include "client/data/NSkillData.h"
#include "client/data/NSpecialBookInfoData.h"
#include "client/data/NSuccessorData.h"
#include "client/data/NSummonChanceInfoData.h"
#include "client/data/NTableStatRange.h"
#include "engine/codec/Record.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/DateTime.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace {

// One row of the hot-hero table, also its snapshot form.
using ndata_snapshot::CardHotRow;

// A linear search with ==. For shared_ptr elements that compares the pointers, so two rows with
// equal contents still count as different.
template <class T>
bool Holds(const std::vector<T>& values, const T& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// A comma list whose first items go to the given members; the items after them are read and then dropped.
template <std::size_t N>
bool ReadSkillSlots(std::string_view text, const std::array<int*, N>& slots) {
    std::vector<int> items;
    // The text is read in full before a slot is touched, so a bad list leaves the slots as they
    // were. On success each slot is written: 7,8 read into three slots gives 7, 8 and 0, where the
    // 0 clears whatever the slot held.
    if (!NTableValue::List(text, items)) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        *slots[i] = i < items.size() ? items[i] : 0;
    }
    return true;
}

// The book tables' list form: empty items (and an empty text) add nothing, and a value the list already
// holds is not added again, so the list keeps each value's first place. A repeated element adds to it.
bool ReadDistinctList(std::string_view text, std::vector<int>& values) {
    // Works on a copy and moves it in at the end, so a bad item halfway through leaves the
    // caller's list as it was. Starting from the present values is what lets a repeated element
    // add to the list.
    std::vector<int> read = values;
    std::size_t start = 0;
    // The bound is <= because a trailing comma puts start at the end of the text, where one last
    // empty item is read and skipped. With an empty list to begin with, 5,,7,5 gives 5 and 7.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string_view item =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (!NTableValue::Trim(item).empty()) {
            int value = 0;
            if (!NTableValue::Integer(item, value)) {
                return false;
            }
            if (!Holds(read, value)) {
                read.push_back(value);
            }
        }
        // Without this exit the last item would move start to npos + 1, which wraps to 0, and the
        // text would be read again without end.
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    values = std::move(read);
    return true;
}

// The collection's hero list: every item must be a number (an empty one fails); only values above 0 are
// added, each once.
bool ReadPositiveDistinctList(std::string_view text, std::vector<int>& values) {
    std::vector<int> items;
    if (!NTableValue::List(text, items)) {
        return false;
    }
    // List has read the whole text by now, so a failure adds nothing. For a fresh list 3,0,-2,3
    // adds a single 3; values from an earlier element stay and are checked against as well.
    for (int value : items) {
        if (value > 0 && !Holds(values, value)) {
            values.push_back(value);
        }
    }
    return true;
}

// The child of that name read as an integer into value; false when it is there and is no integer.
bool ReadChildInteger(const eng::XmlTable::Node& cell, int& value) {
    return NTableValue::Integer(cell.Text(), value);
}

// A material entry: the id element into index, "count" into count; other children are skipped.
bool ReadMaterial(const eng::XmlTable::Node& element, std::string_view indexName,
                  std::vector<NCardSpecialRebirth::ComposeMatInfo>& list) {
    NCardSpecialRebirth::ComposeMatInfo info;
    bool all = true;
    for (eng::XmlTable::Node cell : element) {
        if (cell.Name() == indexName) {
            // The read stands on the left of &&, so a failed cell does not keep the later ones
            // from being read. The result is false if one of them failed.
            all = ReadChildInteger(cell, info.index) && all;
        } else if (cell.Name() == "count") {
            all = ReadChildInteger(cell, info.count) && all;
        }
    }
    // Added even when a cell failed, with that member as the failed read left it: one entry per
    // material element. The false result is how the caller learns of the bad cell.
    list.push_back(info);
    return all;
}

}  // namespace

// ---- cards ----

void NDataManager::LoadCardData() {
    // A second call must not get past here: the work after the table read, the kind lists and the
    // demote links, belongs to the load as well.
    if (m_CardDataLoad) {
        return;
    }
    static const NTableFields<NCardData> fields =
        NTableFields<NCardData>()
            .Field("id", &NCardData::m_CardIndex)
            .Field("designationNs", &NCardData::m_CardDesignationNsId)
            .Field("cardNameNs", &NCardData::m_CardNameNsId)
            .Field("grade", &NCardData::m_InitGrade)
            .Field("cardDescNs", &NCardData::m_CardDescNsId)
            .Convert("jobType", &NCardData::m_JobType, &NCardData::StrToJobType)
            .Convert("class", &NCardData::m_CardClass, &NCardData::StrToCardClass)
            .Convert("country", &NCardData::m_Country, &NCardData::StrToCardCountry)
            .Convert("attribute", &NCardData::m_Attribute, &NCardData::StrToAttribute)
            .Field("cardKind", &NCardData::m_CardKinds)
            .Custom("showTime",
                    [](NCardData& row, const eng::XmlTable::Node& cell) {
                        // Read in the invariant forms whatever the device's locale; a text that is no date
                        // is no failure, the row just has no release time.
                        std::optional<eng::DateTime> time =
                            eng::DateTime::Parse(NTableValue::Trim(cell.Text()));
                        if (!time) {
                            eng::Log::Error("CardData showTime parse Error, Can not Convert {}", cell.Text());
                        }
                        row.m_ShowTime = time.value_or(eng::DateTime::MinValue());
                        return true;
                    })
            .Field("show", &NCardData::m_bShow)
            .Field("acquireNs", &NCardData::m_AcquireNsId)
            .Field("promote", &NCardData::m_PromoteIdx)
            .Field("iconSpriteName", &NCardData::m_IconName)
            .Field("iconAtlasPathIndex", &NCardData::m_IconAtlasPathId)
            .Field("ultimateSkillIndex", &NCardData::m_UltimateSkillDataId)
            .Field("potentialSkillIndex", &NCardData::m_PotentialSkillDataId)
            .Custom("baseSkillList",
                    [](NCardData& row, const eng::XmlTable::Node& cell) {
                        return ReadSkillSlots<3>(
                            cell.Text(),
                            {&row.m_BaseSkillDataId0, &row.m_BaseSkillDataId1, &row.m_BaseSkillDataId2});
                    })
            .Field("leaderSkillIndex", &NCardData::m_LeaderSkillDataId)
            .Custom("activeSkillList",
                    [](NCardData& row, const eng::XmlTable::Node& cell) {
                        return ReadSkillSlots<5>(
                            cell.Text(),
                            {&row.m_ActiveSkillDataId0, &row.m_ActiveSkillDataId1, &row.m_ActiveSkillDataId2,
                             &row.m_ActiveSkillDataId3, &row.m_ActiveSkillDataId4});
                    })
            .Field("criticalSkillIndex", &NCardData::m_CriticalSkillDataId)
            .Field("model", &NCardData::m_ModelPath)
            .Field("ability", &NCardData::m_AbilityDataId)
            .Field("radius", &NCardData::m_Radius)
            .Field("height", &NCardData::m_Height)
            .Field("scale", &NCardData::m_Scale)
            .Field("hitHeight", &NCardData::m_HitHeight)
            .Field("viewHeight", &NCardData::m_ViewHeight)
            .Field("enhanceAmp", &NCardData::m_EnhanceAmp)
            .Field("expAmp", &NCardData::m_ExpAmp)
            .Field("abilityAmp", &NCardData::m_AbilityAmp)
            .Field("cardFactor", &NCardData::m_CardFactorId)
            .List("recommand", &NCardData::m_ItemRecommandIndex)
            .Field("cardGroup", &NCardData::m_CardGroup)
            .Field("lockMount", &NCardData::m_LockMount)
            .Field("showCase", &NCardData::m_ShowcaseId)
            .Field("successor", &NCardData::m_SuccessorIdx);

    // A kind lists each card once, in the order the cards came. The pairs already listed are looked up in a
    // set: a search of the kind's list for every row made the load quadratic in the cards of one kind.
    std::set<std::pair<int, int>> listed;
    // The set starts with what the kind lists hold already, so a card listed before this call is
    // not put in a second time.
    for (const auto& [kind, cards] : m_CardKindMap) {
        for (int card : cards) {
            listed.emplace(kind, card);
        }
    }
    auto addKind = [this, &listed](const NCardData& row) {
        // The order of the two tests matters: a kind of 0 or less is turned away before it enters
        // the set. emplace reports in second whether the pair is new, so one lookup both checks
        // and records it.
        if (row.m_CardKinds <= 0 || !listed.emplace(row.m_CardKinds, row.m_CardIndex).second) {
            return;
        }
        m_CardKindMap[row.m_CardKinds].push_back(row.m_CardIndex);
    };
    bool fromXml = false;
    TableOptions options;
    options.rowElement = "CardData";
    options.snapshot = true;
    ReadKeyedTable<int, NCardData>(
        "LoadCardData", m_CardDataLoad, m_CardDataPaths, m_CardDataMap, fields, &NCardData::m_CardIndex,
        options, [&](const std::shared_ptr<NCardData>& row) {
            // The row callback is the sign of an XML read. If it never ran, any rows in the map
            // came from a snapshot and the branch below lists the kinds instead.
            fromXml = true;
            using F = NStatRange<NCardData, float>;
            // A negative body keeps a unit from ever closing with its foe.
            HoldStats<NCardData, F>("LoadCardData", "Card", row->m_CardIndex, *row,
                                    {F{"radius", &NCardData::m_Radius, 0.1f, 10.0f}});
            addKind(*row);
        });
    if (!fromXml) {
        // Snapshot rows keep the demote links they were written with; only the kind lists are built.
        for (const auto& [index, row] : m_CardDataMap) {
            addKind(*row);
        }
        return;
    }
    // The first card in file order that promotes into a card becomes its demote source.
    for (const auto& [index, row] : m_CardDataMap) {
        // This needs the complete map, since a promoted card may stand before or after the card it
        // comes from. When cards 101 and 102 both promote into 201 and 101 comes first, 101 sets
        // the demote index of 201; for 102 that index is no longer below 1 and stays. A promote
        // index with no row is passed over.
        NCardData* promoted = m_CardDataMap.Find(row->m_PromoteIdx);
        if (promoted && promoted->m_DemoteIdx < 1) {
            promoted->m_DemoteIdx = row->m_CardIndex;
        }
    }
}

NRowRef<NCardData> NDataManager::FindCardData(int index) {
    // Hands over the flag, the loader and the map, so the first lookup loads the table and later
    // ones go straight to the row. The other finders of this shape work the same way.
    return LoadedRow(m_CardDataLoad, &NDataManager::LoadCardData, m_CardDataMap, index);
}

NRowRef<NCardData> NDataManager::FindCardData(std::uint32_t index) {
    return FindCardData(static_cast<int>(index));
}

const NTableMap<int, NCardData>& NDataManager::DATA_CARD_MAP() {
    // Loads first, so a caller that walks the map need not look a row up beforehand. It is the
    // manager's own map by reference, not a copy, and must not be used past the manager's life.
    EnsureLoaded(m_CardDataLoad, &NDataManager::LoadCardData);
    return m_CardDataMap;
}

std::shared_ptr<const NCardData> NDataManager::FindCardDataByKind(int kind) const {
    // This const method does not run the loader: while the kind lists are not yet filled the
    // answer is null. Of several cards of a kind the one listed first is given.
    auto at = m_CardKindMap.find(kind);
    if (at == m_CardKindMap.end() || at->second.empty()) {
        return nullptr;
    }
    return m_CardDataMap.Share(at->second.front());
}

std::vector<std::shared_ptr<const NCardData>> NDataManager::FindCardDatasByKind(int kind) const {
    std::vector<std::shared_ptr<const NCardData>> rows;
    auto at = m_CardKindMap.find(kind);
    if (at == m_CardKindMap.end()) {
        return rows;
    }
    for (int index : at->second) {
        // An id in the kind list that has no row is left out, so the result can be shorter than
        // the list and holds no null.
        if (auto row = m_CardDataMap.Share(index)) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::shared_ptr<const NCardData> NDataManager::FindGroupFirstCard(int cardGroup) const {
    // Passes true, so the cards with promote index 0 count too, and takes the first in table
    // order. The whole group is gathered to get that one row.
    const std::vector<std::shared_ptr<const NCardData>> forms = FindCardGroupList(cardGroup, true);
    return forms.empty() ? nullptr : forms.front();
}

std::vector<std::shared_ptr<const NCardData>> NDataManager::FindCardGroupList(int cardGroup,
                                                                              bool includePromote) const {
    std::vector<std::shared_ptr<const NCardData>> rows;
    for (const auto& [index, row] : m_CardDataMap) {
        // With includePromote false the rows whose promote index is 0 drop out, so what is left
        // are the group's cards that name a card to promote into.
        if (row->m_CardGroup == cardGroup && (includePromote || row->m_PromoteIdx != 0)) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::optional<std::vector<std::shared_ptr<const NCardData>>> NDataManager::FindCardGroupList(
    const std::vector<int>* cardGroups, bool includePromote) const {
    // No list and an empty list are told apart: a null pointer gives nullopt, an empty list gives
    // an empty vector.
    if (!cardGroups) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<const NCardData>> rows;
    for (int group : *cardGroups) {
        if (group <= 0) {
            continue;
        }
        // The inner list is a temporary that lives as long as the loop, so its rows may be moved
        // out. The check against rows is for a group that is named twice: 4,4 gives the cards of
        // group 4 once, in the place of the first 4.
        for (std::shared_ptr<const NCardData>& row : FindCardGroupList(group, includePromote)) {
            if (!Holds(rows, row)) {
                rows.push_back(std::move(row));
            }
        }
    }
    return rows;
}

std::vector<std::shared_ptr<const NCardData>> NDataManager::FindCardDatasByJob(NJobType job) const {
    std::vector<std::shared_ptr<const NCardData>> rows;
    for (const auto& [index, row] : m_CardDataMap) {
        if (row->m_JobType == job) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::shared_ptr<const NCardData> NDataManager::GetRandCardData() {
    EnsureLoaded(m_CardDataLoad, &NDataManager::LoadCardData);
    // Has to come before the draw: with no rows there is no place begin() + n could point to.
    if (m_CardDataMap.Empty()) {
        return nullptr;
    }
    // Every row may be drawn, each as often as the others.
    const int n = eng::Random::Range(0, static_cast<int>(m_CardDataMap.Size()));
    // With 5 rows n must lie in 0 to 4, which makes the size an upper bound that is itself not
    // drawn. The row is shared, so the caller may keep it.
    return (m_CardDataMap.begin() + n)->second;
}

std::shared_ptr<const NSkillData> NDataManager::FindFormationSkillData(NFormationType type,
                                                                       std::uint8_t slot) {
    // Slots are bytes: slot 0 falls among the other slots.
    int skill = 0;
    // The last digit of each type is the number of slots that take the first of its two skills:
    // under FormationType_32 slots 1 and 2 get 989050 and the rest 989051, under FormationType_14
    // slots 1 to 4 get 989056. Because of the lower bound slot 0 gets the second skill.
    switch (type) {
        case NFormationType::FormationType_32:
            skill = slot >= 1 && slot <= 2 ? 989050 : 989051;
            break;
        case NFormationType::FormationType_23:
            skill = slot >= 1 && slot <= 3 ? 989052 : 989053;
            break;
        case NFormationType::FormationType_41:
            skill = slot == 1 ? 989054 : 989055;
            break;
        case NFormationType::FormationType_14:
            skill = slot >= 1 && slot <= 4 ? 989056 : 989057;
            break;
        default:
            return nullptr;
    }
    return FindSkillData(skill);
}

std::shared_ptr<const NSummonChanceInfoData> NDataManager::FindSummonChanceIdByCardGroup(int number) {
    EnsureLoaded(m_SummonChanceInfoDataLoad, &NDataManager::LoadSummonChanceInfoData);
    // A search through the rows, as the map's key does not help to find a hero. If a number stands
    // in several hero lists the first row in map order wins; null means it is in none.
    for (const auto& [index, row] : m_SummonChanceInfoDataMap) {
        if (Holds(row->m_HeroList, number)) {
            return row;
        }
    }
    return nullptr;
}

// ---- growth tables ----

void NDataManager::LoadCardFactorData() {
    static const NTableFields<NCardFactorData> fields =
        NTableFields<NCardFactorData>()
            .Field("id", &NCardFactorData::m_FactorIndex)
            .Field("factorHP", &NCardFactorData::m_FactorHP)
            .Field("factorMana", &NCardFactorData::m_FactorMana)
            .Field("factorHpRegen", &NCardFactorData::m_FactorHpRegen)
            .Field("factorManaRegen", &NCardFactorData::m_FactorManaRegen)
            .Field("factorArmor", &NCardFactorData::m_FactorArmor)
            .Field("factorResist", &NCardFactorData::m_FactorResist)
            .Field("factorAD", &NCardFactorData::m_FactorAD)
            .Field("factorAP", &NCardFactorData::m_FactorAP)
            .Field("factorStrength", &NCardFactorData::m_FactorStrength)
            .Field("factorAgility", &NCardFactorData::m_FactorAgility)
            .Field("factorIntelligence", &NCardFactorData::m_FactorIntelligence)
            .Field("factorStamina", &NCardFactorData::m_FactorStamina);
    TableOptions options = TableOptions::Quiet(true);
    ReadKeyedTable("LoadCardFactorData", m_CardFactorDataLoad, m_CardFactorDataPaths, m_CardFactorDataMap,
                   fields, &NCardFactorData::m_FactorIndex, options);
}

NRowRef<NCardFactorData> NDataManager::FindCardFactorData(int index) {
    return LoadedRow(m_CardFactorDataLoad, &NDataManager::LoadCardFactorData, m_CardFactorDataMap, index);
}

void NDataManager::LoadCardHotData() {
    if (m_CardHotDataLoad) {
        return;
    }
    // Set before the files are read, so a call that gets back here during the load returns at the
    // guard above.
    m_CardHotDataLoad = true;
    constexpr std::string_view kLoader = "LoadCardHotData";
    auto store = [this](const CardHotRow& row) {
        // Both ways of reading go through this one filter, so a group of 0 or less gets into the
        // list from neither a snapshot nor XML.
        if (row.m_CardGroup > 0) {
            m_CardHotList.push_back(row.m_CardGroup);
        }
    };
    if (m_ReadFromBin) {
        std::vector<CardHotRow> rows;
        // The rows go into a local list first. If the snapshot cannot be read, the hot list is
        // untouched and the XML read below takes over.
        if (ReadSnapshotFiles(kLoader, m_CardHotDataPaths, rows)) {
            m_CardHotList.clear();
            for (const CardHotRow& row : rows) {
                store(row);
            }
            m_CardHotDataPaths.clear();
            return;
        }
    }
    static const NTableFields<CardHotRow> fields =
        NTableFields<CardHotRow>().Field("cardGroupIndex", &CardHotRow::m_CardGroup);
    bool complete = ReadTableFiles(kLoader, m_CardHotDataLoad, m_CardHotDataPaths,
                                   [&](const eng::XmlTable::Node& root, const NTableSource& source) {
                                       // Cleared for each root handed in and not before the read,
                                       // so if no root arrives the old entries stay.
                                       m_CardHotList.clear();
                                       for (eng::XmlTable::Node node : root) {
                                           CardHotRow row;
                                           fields.Read(node, row, source);
                                           store(row);
                                       }
                                   });
    // After an incomplete read the paths are kept, so the files can still be found for another
    // attempt.
    if (complete) {
        m_CardHotDataPaths.clear();
    }
}

bool NDataManager::IsHotCard(int cardGroup) {
    EnsureLoaded(m_CardHotDataLoad, &NDataManager::LoadCardHotData);
    return Holds(m_CardHotList, cardGroup);
}

void NDataManager::LoadCardEmotionData() {
    if (m_CardEmotionLoad) {
        return;
    }
    m_CardEmotionLoad = true;
    constexpr std::string_view kLoader = "LoadCardEmotionData";
    // Always read as XML: its rows hold resolved buff rows, which a snapshot cannot carry.
    bool complete = ReadTableFiles(
        kLoader, m_CardEmotionLoad, m_CardEmotionPaths,
        [&](const eng::XmlTable::Node& root, const NTableSource& source) {
            m_CardEmotionDataMap.Clear();
            for (eng::XmlTable::Node node : root) {
                auto row = std::make_shared<NCardEmotionData>();
                // Remembers the first cardEmotionList; the !list test below ignores a second one.
                // The entries are read after the loop over the cells, and a row without such a
                // list leaves the node empty, which is meant to give that later loop nothing to go
                // through.
                eng::XmlTable::Node list;
                for (eng::XmlTable::Node cell : node) {
                    if (cell.Name() == "cardGroup") {
                        if (!NTableValue::Integer(cell.Text(), row->m_CardGroup)) {
                            LogTableFieldError(source, cell, cell.Name(), cell.Text());
                        }
                    } else if (cell.Name() == "cardEmotionList" && !list) {
                        list = cell;
                    }
                }
                for (eng::XmlTable::Node entry : list) {
                    // An entry is added for each child before its name is looked at. A child with
                    // another name keeps its place with default values, so positions in the list
                    // match those of the children.
                    NCardEmotionData::NCardEmotion& emotion = row->m_EmotionList.emplace_back();
                    if (entry.Name() != "cardEmotion") {
                        continue;
                    }
                    for (eng::XmlTable::Node cell : entry) {
                        // Starts as true so that a cell with an unknown name is passed over
                        // without an error.
                        bool read = true;
                        if (cell.Name() == "emotion") {
                            read = NTableValue::EnumName(cell.Text(), emotion.m_Emotion);
                        } else if (cell.Name() == "level") {
                            read = NTableValue::Integer(cell.Text(), emotion.m_Level);
                        } else if (cell.Name() == "chance") {
                            read = NTableValue::Float(cell.Text(), emotion.m_Chance);
                        } else if (cell.Name() == "buff") {
                            int buff = 0;
                            read = NTableValue::Integer(cell.Text(), buff);
                            if (read) {
                                // The buff map is read directly on the next line, without a finder
                                // that would load it, so the table has to be loaded first. The
                                // emotion then shares the buff row itself and later needs no
                                // lookup by id.
                                LoadBuffData();
                                emotion.m_Buff = m_BuffDataMap.Share(buff);
                            }
                        }
                        // A bad cell is logged and the row goes on: the other cells are still read
                        // and the row still goes to the map.
                        if (!read) {
                            LogTableFieldError(source, cell, cell.Name(), cell.Text());
                        }
                    }
                }
                // Rows are keyed by card group and not by an id of their own, so two rows for one
                // group clash and are logged.
                if (!m_CardEmotionDataMap.Insert(row->m_CardGroup, row)) {
                    eng::Log::Error("LoadCardEmotionData{} duplicated.", row->m_CardGroup);
                }
            }
        });
    if (complete) {
        m_CardEmotionPaths.clear();
    }
}

NRowRef<NCardEmotionData> NDataManager::FindCardEmotionData(int cardGroup) {
    return LoadedRow(m_CardEmotionLoad, &NDataManager::LoadCardEmotionData, m_CardEmotionDataMap, cardGroup);
}

void NDataManager::LoadCardSpecialRebirthData() {
    using Row = NCardSpecialRebirth;
    // Builds a reader for one material list. The field table is static and outlives this call, so
    // the reader holds copies of the name and the member pointer and no reference to a local; the
    // names passed are string literals, so the views stay valid.
    auto material = [](std::string_view indexName, std::vector<Row::ComposeMatInfo> Row::*list) {
        return [indexName, list](Row& row, const eng::XmlTable::Node& cell) {
            return ReadMaterial(cell, indexName, row.*list);
        };
    };
    static const NTableFields<Row> fields =
        NTableFields<Row>()
            .Field("id", &Row::m_Index)
            .Field("sortIndex", &Row::m_SortIndex)
            .Field("grade", &Row::m_Grade)
            .Field("page", &Row::m_Page)
            .Custom("check_list",
                    [](Row& row, const eng::XmlTable::Node& cell) {
                        bool all = true;
                        for (eng::XmlTable::Node item : cell) {
                            int index = 0;
                            if (item.Name() != "cardIndex") {
                                continue;
                            }
                            if (ReadChildInteger(item, index)) {
                                row.m_CheckIndexList.push_back(index);
                            } else {
                                // An unreadable index is left out and makes the result false, but
                                // the items after it are still read: 11, x and 13 in three
                                // cardIndex elements give 11 and 13.
                                all = false;
                            }
                        }
                        return all;
                    })
            .Custom("card_material", material("cardIndex", &Row::m_MatCardList))
            .Custom("item_material", material("itemIndex", &Row::m_MatItemList))
            .Custom("item", material("itemIndex", &Row::m_MatGoodsList))
            .Custom("soul_material", material("itemIndex", &Row::m_MatSoulList));
    // No snapshot form: always read as XML.
    ReadKeyedTable("LoadCardSpecialRebirthData", m_xmlCardSpecialRebirthDataLoad,
                   m_xmlCardSpecialRebirthDataPath, m_CardSpecialRebirthDataMap, fields, &Row::m_Index);
}

const NTableMap<int, NCardSpecialRebirth>& NDataManager::DATA_CARDPECIALREBIRTHDATA_MAP() {
    EnsureLoaded(m_xmlCardSpecialRebirthDataLoad, &NDataManager::LoadCardSpecialRebirthData);
    return m_CardSpecialRebirthDataMap;
}

int NDataManager::GetSpecialRebirthCardIndex(int cardIndex) {
    EnsureLoaded(m_xmlCardSpecialRebirthDataLoad, &NDataManager::LoadCardSpecialRebirthData);
    // A card that is itself the id of a row answers for itself. Otherwise the first row whose
    // check list holds the card decides: with a row 500 that checks 501 and 502, both 500 and 502
    // give 500, and a card found nowhere gives -1.
    if (m_CardSpecialRebirthDataMap.Contains(cardIndex)) {
        return cardIndex;
    }
    for (const auto& [index, row] : m_CardSpecialRebirthDataMap) {
        if (Holds(row->m_CheckIndexList, cardIndex)) {
            return row->m_Index;
        }
    }
    return -1;
}

bool NDataManager::SpecialRebirthCheck(int cardIndex) {
    EnsureLoaded(m_xmlCardSpecialRebirthDataLoad, &NDataManager::LoadCardSpecialRebirthData);
    // Answers a negative index, such as the -1 from GetSpecialRebirthCardIndex, before the rows
    // are searched.
    if (cardIndex < 0) {
        return false;
    }
    for (const auto& [index, row] : m_CardSpecialRebirthDataMap) {
        // Looks at the card materials alone: a card that stands in a check list but in no
        // card_material element gives false.
        for (const NCardSpecialRebirth::ComposeMatInfo& material : row->m_MatCardList) {
            if (material.index == cardIndex) {
                return true;
            }
        }
    }
    return false;
}

void NDataManager::LoadSuccessorData() {
    static const NTableFields<NSuccessorData> fields =
        NTableFields<NSuccessorData>()
            .Field("id", &NSuccessorData::m_SuccessorIndex)
            .Field("show", &NSuccessorData::m_Show)
            .Field("successorName", &NSuccessorData::m_DesignationNs)
            .Field("modelPath", &NSuccessorData::m_ModelPath)
            .Field("successorSkill", &NSuccessorData::m_SuccessorSkill)
            .Field("iconSpriteName", &NSuccessorData::m_IconSpriteName)
            .Field("iconAtlasPathIndex", &NSuccessorData::m_IconAtlasPathIndex)
            .Field("successorAmp", &NSuccessorData::m_Amp);
    TableOptions options;
    options.snapshot = true;
    ReadKeyedTable("LoadSuccessorData", m_SuccessorDataLoad, m_SuccessorDataPaths, m_SuccessorDataMap, fields,
                   &NSuccessorData::m_SuccessorIndex, options);
}

NRowRef<NSuccessorData> NDataManager::FindSuccessorData(int index) {
    return LoadedRow(m_SuccessorDataLoad, &NDataManager::LoadSuccessorData, m_SuccessorDataMap, index);
}

const NTableMap<int, NSuccessorData>& NDataManager::DATA_SUCCESSOR_MAP() {
    EnsureLoaded(m_SuccessorDataLoad, &NDataManager::LoadSuccessorData);
    return m_SuccessorDataMap;
}

void NDataManager::LoadCostumeData() {
    static const NTableFields<NCostumeData> fields =
        NTableFields<NCostumeData>()
            .Field("id", &NCostumeData::m_CostumeIndex)
            .Field("costumeName", &NCostumeData::m_CostumeName)
            .Field("cardGroup", &NCostumeData::m_CardGroup)
            .Field("modelPath", &NCostumeData::m_ModelPath)
            .Field("spriteName", &NCostumeData::m_IconSpriteName)
            .Field("productId", &NCostumeData::m_ProductId)
            .Field("atlas", &NCostumeData::m_IconAtlasPath)
            .Custom("buffList", [](NCostumeData& row, const eng::XmlTable::Node& cell) {
                // Gathered in a local list and moved in at the end, so a second buffList element
                // replaces the first one's buffs, where the lists of the book tables would add to
                // them.
                std::vector<int> buffs;
                bool all = true;
                for (eng::XmlTable::Node data : cell) {
                    if (data.Name() != "buffData") {
                        continue;
                    }
                    // The indexes of several buffData elements run together into one flat list, in
                    // file order and with repeats kept. One that cannot be read is left out and
                    // turns the result false.
                    for (eng::XmlTable::Node buff : data) {
                        int index = 0;
                        if (buff.Name() != "buffIndex") {
                            continue;
                        }
                        if (ReadChildInteger(buff, index)) {
                            buffs.push_back(index);
                        } else {
                            all = false;
                        }
                    }
                }
                row.m_Buffs = std::move(buffs);
                return all;
            });
    TableOptions options;
    options.snapshot = true;
    ReadKeyedTable("LoadCostumeData", m_CostumeDataLoad, m_CostumeDataPaths, m_CostumeDataMap, fields,
                   &NCostumeData::m_CostumeIndex, options);
}

NRowRef<NCostumeData> NDataManager::FindCostumeData(int index) {
    return LoadedRow(m_CostumeDataLoad, &NDataManager::LoadCostumeData, m_CostumeDataMap, index);
}

const NTableMap<int, NCostumeData>& NDataManager::DATA_COSTUME_MAP() {
    EnsureLoaded(m_CostumeDataLoad, &NDataManager::LoadCostumeData);
    return m_CostumeDataMap;
}

// ---- abilities and account skills ----

void NDataManager::LoadAbilityData() {
    static const NTableFields<NAbilityData> fields =
        NTableFields<NAbilityData>()
            .Field("id", &NAbilityData::m_AbilityIndex)
            .Field("initStrength", &NAbilityData::m_InitStrength)
            .Field("initAgility", &NAbilityData::m_InitAgility)
            .Field("initIntelligence", &NAbilityData::m_InitIntelligence)
            .Field("initStamina", &NAbilityData::m_InitStamina)
            .Field("initHP", &NAbilityData::m_InitHP)
            .Field("initMana", &NAbilityData::m_InitMana)
            .Field("initHpRegen", &NAbilityData::m_InitHpRegen)
            .Field("initManaRegen", &NAbilityData::m_InitManaRegen)
            .Field("initArmor", &NAbilityData::m_InitArmor)
            .Field("initAttackSec", &NAbilityData::m_InitAttackSec)
            .Field("initFatalChance", &NAbilityData::m_InitFatalChance)
            .Field("initFataDamagePersent", &NAbilityData::m_InitFatalDamagePersent)
            .Field("initAD", &NAbilityData::m_InitAD)
            .Field("initAP", &NAbilityData::m_InitAP)
            .Field("initResist", &NAbilityData::m_InitResist)
            .Field("initSpeed", &NAbilityData::m_InitSpeed);
    TableOptions options = TableOptions::Quiet(true);
    // The row callback goes over each row after its fields are read. Whole-number stats come
    // first: health is the one with a lower bound of 1, the others may be 0.
    ReadKeyedTable<int, NAbilityData>(
        "LoadAbilityData", m_AbilityDataLoad, m_AbilityDataPaths, m_AbilityDataMap, fields,
        &NAbilityData::m_AbilityIndex, options, [this](const std::shared_ptr<NAbilityData>& row) {
            using R = NAbilityData;
            using I = NStatRange<R, int>;
            using F = NStatRange<R, float>;
            // Within what the stat formulas take (critical chance and damage are clamped there as well).
            HoldStats<R, I>(
                "LoadAbilityData", "Ability", row->m_AbilityIndex, *row,
                {I{"initStrength", &R::m_InitStrength, 0, 1000000},
                 I{"initAgility", &R::m_InitAgility, 0, 1000000},
                 I{"initIntelligence", &R::m_InitIntelligence, 0, 1000000},
                 I{"initStamina", &R::m_InitStamina, 0, 1000000}, I{"initHP", &R::m_InitHP, 1, 1000000000},
                 I{"initMana", &R::m_InitMana, 0, 1000000}, I{"initArmor", &R::m_InitArmor, 0, 1000000},
                 I{"initAD", &R::m_InitAD, 0, 1000000}, I{"initAP", &R::m_InitAP, 0, 1000000},
                 I{"initResist", &R::m_InitResist, 0, 1000000}});
            // A range is typed by its member, so the float stats need a list of their own. Attack
            // seconds begin at 0.05 and speed at 50, so zero is outside both ranges, while
            // regeneration, critical chance and critical damage may be 0.
            HoldStats<R, F>("LoadAbilityData", "Ability", row->m_AbilityIndex, *row,
                            {F{"initHpRegen", &R::m_InitHpRegen, 0.0f, 1000000.0f},
                             F{"initManaRegen", &R::m_InitManaRegen, 0.0f, 1000000.0f},
                             F{"initAttackSec", &R::m_InitAttackSec, 0.05f, 60.0f},
                             F{"initFatalChance", &R::m_InitFatalChance, 0.0f, 100.0f},
                             F{"initFataDamagePersent", &R::m_InitFatalDamagePersent, 0.0f, 500.0f},
                             F{"initSpeed", &R::m_InitSpeed, 50.0f, 2000.0f}});
        });
}

NRowRef<NAbilityData> NDataManager::FindAbilityData(int index) {
    return LoadedRow(m_AbilityDataLoad, &NDataManager::LoadAbilityData, m_AbilityDataMap, index);
}

void NDataManager::LoadAccountSkillData() {
    using Info = NAccountSkillData::NAccountSkillInfo;
    // Static so that the skillInfo reader below can use it without a capture, and so that it lives
    // as long as the static table that keeps that reader.
    static const NTableFields<Info> infoFields = NTableFields<Info>()
                                                     .Field("skillType", &Info::m_SkillType)
                                                     .Field("NameNs", &Info::m_NameNs)
                                                     .Field("ActivePrice", &Info::m_ActivePrice)
                                                     .Field("RequestLevel", &Info::m_RequestLevel)
                                                     .Field("skillDesc", &Info::m_Desc)
                                                     .Field("iconSpriteName", &Info::m_IconName)
                                                     .Field("iconAtlasPathIndex", &Info::m_IconAtlasIndex)
                                                     .Field("BuffId", &Info::m_BuffIndex);
    static const NTableFields<NAccountSkillData> fields =
        NTableFields<NAccountSkillData>()
            .Field("id", &NAccountSkillData::m_Index)
            .Custom("skillInfo", [](NAccountSkillData& row, const eng::XmlTable::Node& cell) {
                Info info;
                bool all = infoFields.Read(cell, info);
                // Set even when a cell failed, so the info keeps the cells that were read; the
                // false result reports the rest.
                row.SetInfo(info);
                return all;
            });
    TableOptions options;
    options.snapshot = true;
    ReadKeyedTable("LoadAccountSkillData", m_xmlAccountSkillDataLoad, m_xmlAccountSkillDataPath,
                   m_AccountSkillDataMap, fields, &NAccountSkillData::m_Index, options);
}

NRowRef<NAccountSkillData> NDataManager::FindAccountSkillData(int index) {
    return LoadedRow(m_xmlAccountSkillDataLoad, &NDataManager::LoadAccountSkillData, m_AccountSkillDataMap,
                     index);
}

const NTableMap<int, NAccountSkillData>& NDataManager::AccountSkillDataMap() {
    EnsureLoaded(m_xmlAccountSkillDataLoad, &NDataManager::LoadAccountSkillData);
    return m_AccountSkillDataMap;
}

std::vector<std::shared_ptr<const NAccountSkillData>> NDataManager::GetAccountSkillDatas(int learn_index) {
    EnsureLoaded(m_xmlAccountSkillDataLoad, &NDataManager::LoadAccountSkillData);
    std::vector<std::shared_ptr<const NAccountSkillData>> rows;
    for (const auto& [index, row] : m_AccountSkillDataMap) {
        // Compares the ids themselves: with ids 1 to 5 a learn_index of 3 gives 1, 2 and 3. There
        // is no lookup of learn_index, so it need not be an id in the table.
        if (row->m_Index <= learn_index) {
            rows.push_back(row);
        }
    }
    return rows;
}

// ---- books and collections ----

void NDataManager::LoadBookInfoData() {
    // One reader serves the five lists and differs by the member pointer alone, which is copied
    // into it because the static table keeps the reader after this call.
    auto list = [](std::vector<int> NBookInfoData::*member) {
        return [member](NBookInfoData& row, const eng::XmlTable::Node& cell) {
            return ReadDistinctList(cell.Text(), row.*member);
        };
    };
    static const NTableFields<NBookInfoData> fields =
        NTableFields<NBookInfoData>()
            .Field("id", &NBookInfoData::m_Index)
            .Custom("king", list(&NBookInfoData::m_King))
            .Custom("executor", list(&NBookInfoData::m_Executor))
            .Custom("normal", list(&NBookInfoData::m_Normal))
            .Custom("epic", list(&NBookInfoData::m_Epic))
            .Custom("collect", list(&NBookInfoData::m_Collect));
    TableOptions options = TableOptions::Quiet();
    ReadKeyedTable("LoadBookInfoData", m_BookInfoDataLoad, m_xmlBookInfoPaths, m_BookInfoDataMap, fields,
                   &NBookInfoData::m_Index, options);
}

NRowRef<NBookInfoData> NDataManager::FindBookInfoData(int index) {
    return LoadedRow(m_BookInfoDataLoad, &NDataManager::LoadBookInfoData, m_BookInfoDataMap, index);
}

bool NDataManager::IsEpicCard(int cardGroup) {
    EnsureLoaded(m_BookInfoDataLoad, &NDataManager::LoadBookInfoData);
    // Book lists may hold a 0, since ReadDistinctList keeps it, so group 0 is answered before the
    // search.
    if (cardGroup == 0) {
        return false;
    }
    for (const auto& [index, row] : m_BookInfoDataMap) {
        if (Holds(row->m_Epic, cardGroup)) {
            return true;
        }
    }
    return false;
}

void NDataManager::LoadSpecialBookInfoData() {
    static const NTableFields<NSpecialBookInfoData> fields =
        NTableFields<NSpecialBookInfoData>()
            .Field("id", &NSpecialBookInfoData::m_Index)
            .Field("title", &NSpecialBookInfoData::titleNS)
            .Field("show", &NSpecialBookInfoData::m_Show)
            .Custom("special", [](NSpecialBookInfoData& row, const eng::XmlTable::Node& cell) {
                return ReadDistinctList(cell.Text(), row.m_Special);
            });
    TableOptions options = TableOptions::Quiet();
    ReadKeyedTable("LoadSpecialBookInfoData", m_SpecialBookInfoDataLoad, m_xmlSpecialBookInfoPaths,
                   m_SpecialBookInfoDataMap, fields, &NSpecialBookInfoData::m_Index, options);
}

std::shared_ptr<const NSpecialBookInfoData> NDataManager::FindSpecialBookInfoData(int n) {
    EnsureLoaded(m_SpecialBookInfoDataLoad, &NDataManager::LoadSpecialBookInfoData);
    // n counts shown rows from 1, in map order. With rows shown, hidden, shown, n = 1 gives the
    // first and n = 2 the third; an n above GetSpecialBookInfoDataCnt gives null.
    int shown = 0;
    for (const auto& [index, row] : m_SpecialBookInfoDataMap) {
        if (row->m_Show) {
            ++shown;
        }
        if (shown == n) {
            return row;
        }
    }
    return nullptr;
}

int NDataManager::GetSpecialBookInfoDataCnt() {
    EnsureLoaded(m_SpecialBookInfoDataLoad, &NDataManager::LoadSpecialBookInfoData);
    // Must use the same test as FindSpecialBookInfoData, as the count is the upper end of its n.
    return static_cast<int>(std::count_if(m_SpecialBookInfoDataMap.begin(), m_SpecialBookInfoDataMap.end(),
                                          [](const auto& entry) { return entry.second->m_Show; }));
}

void NDataManager::LoadCollectData() {
    static const NTableFields<NCollectData> fields =
        NTableFields<NCollectData>()
            .Field("id", &NCollectData::m_Index)
            .Field("category", &NCollectData::m_Catergory)
            .Field("type", &NCollectData::m_CollectType)
            .Field("nameNs", &NCollectData::m_NameNS)
            .Field("descNs", &NCollectData::m_DescNS)
            .Field("rewardId", &NCollectData::m_RewardID)
            .Custom("card",
                    [](NCollectData& row, const eng::XmlTable::Node& cell) {
                        return ReadPositiveDistinctList(cell.Text(), row.m_Cards);
                    })
            .Custom("job", [](NCollectData& row, const eng::XmlTable::Node& cell) {
                // type and count may come in either order, so both are collected before anything
                // is stored.
                NJobType job = NJobType::None;
                int count = 0;
                bool all = true;
                for (eng::XmlTable::Node part : cell) {
                    if (part.Name() == "type") {
                        all = NTableValue::EnumName(part.Text(), job) && all;
                    } else if (part.Name() == "count") {
                        all = ReadChildInteger(part, count) && all;
                    }
                }
                // A pair is used when both halves are there. With the count missing it stays 0:
                // nothing is stored, and no failure is reported.
                if (count >= 1 && job != NJobType::None) {
                    // Adds up, so two job elements for the same job with counts 2 and 3 ask for 5.
                    row.m_Jobs[job] += count;
                }
                return all;
            });
    TableOptions options;
    options.snapshot = true;
    ReadKeyedTable("LoadCollectData", m_CollectDataLoad, m_CollectDataPaths, m_CollectDataMap, fields,
                   &NCollectData::m_Index, options);
}

NRowRef<NCollectData> NDataManager::FindCollectData(int index) {
    return LoadedRow(m_CollectDataLoad, &NDataManager::LoadCollectData, m_CollectDataMap, index);
}

const NTableMap<int, NCollectData>& NDataManager::DATA_COLLECT_MAP() {
    EnsureLoaded(m_CollectDataLoad, &NDataManager::LoadCollectData);
    return m_CollectDataMap;
}
