/*
 * Fills the manager's item, recipe, reward, chance, shop, offer, sender and dice tables from XML
 * rows or snapshots, and answers lookups over them. A loader pairs a field table, which ties
 * element names to row members, with a shared reader, and leaves what needs other tables or nested
 * elements to custom cells or a finish step. Loads reach into one another: products look up
 * rewards, rewards look up chance tables, and recipes and recommendations look up items, so a
 * first lookup in one table may load several. Finders hand the table's load flag and loader along
 * with the map, so callers need no load call of their own, except for the two const item walks
 * near the end, which use whatever rows are present. Per-page product lists are derived from the
 * product map and rebuilt when its revision changes.
 */
#include "client/base/NUtil.h"
#include "client/data/NBuffData.h"
#include "client/data/NCRMProductData.h"
#include "client/data/NCardData.h"
#include "client/data/NChanceTable.h"
#include "client/data/NChanceTableData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NDiceEventData.h"
#include "client/data/NInAppData.h"
#include "client/data/NItemAmplifyData.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/data/NItemRecommandData.h"
#include "client/data/NItemSetData.h"
#include "client/data/NPlatform.h"
#include "client/data/NPostSenderData.h"
#include "client/data/NPriceItemUnEquip.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/data/NSummonChanceInfoData.h"
#include "client/data/NTableValue.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

namespace {

using Node = eng::XmlTable::Node;

// Reads every child of that name into the value, so that a repeated element overwrites; false when one
// fails its word. A missing child leaves the value as it was.
template <class T>
bool ReadChildren(const Node& parent, std::string_view name, T& value) {
    bool ok = true;
    for (Node cell : parent) {
        if (cell.Name() == name) {
            // The read stands to the left of ok, so a later element is still read after an earlier
            // one has failed; the other order would stop reading at the first failure.
            ok = NTableValue::Read(cell.Text(), value) && ok;
        }
    }
    return ok;
}

// The text of the last child of that name, or nothing.
std::optional<std::string_view> ChildText(const Node& parent, std::string_view name) {
    // An element that is present but empty gives an empty text, which differs from the nothing
    // given for a missing element. The view refers to the cell's text and is meant for use while
    // the row is being read.
    std::optional<std::string_view> text;
    for (Node cell : parent) {
        if (cell.Name() == name) {
            text = cell.Text();
        }
    }
    return text;
}

// The two overloads let ReadBuffList fill a plain list or an optional one with the same code.
void AppendBuff(std::vector<int>& buffs, int buff) {
    buffs.push_back(buff);
}
// The list is made by the first buff, so a row without buffs keeps none.
void AppendBuff(std::optional<std::vector<int>>& buffs, int buff) {
    if (!buffs) {
        buffs.emplace();
    }
    buffs->push_back(buff);
}

// The buff ids of an "itemBuffList" element: each "buffIndex" of each "buffData", in document order.
template <class List>
bool ReadBuffList(const Node& list, List& buffs) {
    // A malformed number costs just its own entry: cells 12, x and 15 append 12 and 15, and the
    // result is false. Repeated ids are appended again.
    bool ok = true;
    for (Node data : list) {
        if (data.Name() != "buffData") {
            continue;
        }
        for (Node cell : data) {
            if (cell.Name() != "buffIndex") {
                continue;
            }
            int buff = 0;
            if (!NTableValue::Integer(cell.Text(), buff)) {
                ok = false;
                continue;
            }
            AppendBuff(buffs, buff);
        }
    }
    return ok;
}

// A snapshot replacing a keyed table's rows, in snapshot mode; false when there is none to use.
template <class Key, class Row>
bool ReadKeyedSnapshot(NDataManager& data, std::string_view loader, std::vector<std::string>& paths,
                       NTableMap<Key, Row>& rows, Key Row::*key) {
    // A false result tells the caller to go on with the XML files; up to the Clear below, the
    // current rows and paths have not been replaced by anything from here.
    if (!data.m_ReadFromBin) {
        return false;
    }
    std::vector<Row> snapshot;
    if (!data.ReadSnapshotFiles(loader, paths, snapshot)) {
        return false;
    }
    // Cleared after the snapshot has been read and not before, so a failed read does not cost the
    // rows already in the table.
    rows.Clear();
    for (Row& row : snapshot) {
        // The key is copied out before the row is moved. With a string key, such as a product id,
        // reading it from the moved row could give an emptied text.
        Key rowKey = row.*key;
        rows.Insert(rowKey, std::make_shared<Row>(std::move(row)));
    }
    // The rows are complete without the XML files, so their paths are dropped and the caller
    // returns without reading them.
    paths.clear();
    return true;
}

// A keyed table whose repeated keys keep the first row without a message. finish runs after a row's fields
// were read, with the row's element; it returns false to drop the row. The path list is emptied when every
// file was read; returns whether that happened.
template <class Key, class Row>
bool ReadQuietKeyed(NDataManager& data, std::string_view loader, bool& loadFlag,
                    std::vector<std::string>& paths, NTableMap<Key, Row>& rows,
                    const NTableFields<Row>& fields, Key Row::*key, bool keptAcrossFiles,
                    const std::function<bool(std::type_identity_t<Row>&, const Node&)>& finish = {}) {
    // The row type inside finish is wrapped in type_identity_t, which keeps it out of template
    // deduction: Row comes from the map and the fields, and a plain lambda can then convert to the
    // std::function parameter.
    NDataManager::TableOptions options = NDataManager::TableOptions::Quiet();
    options.keptAcrossFiles = keptAcrossFiles;
    return data.ReadKeyedRows(
        loader, loadFlag, paths, rows, [key](const Row& row) { return row.*key; },
        [&](const Node& node, const NTableSource& source) -> std::shared_ptr<Row> {
            // The row is created on the heap before its cells are read, so finish may store its
            // address in child objects; passing the shared pointer on does not move the row.
            auto row = std::make_shared<Row>();
            fields.Read(node, *row, source);
            // A null row stands for one that is left out. A cell that could not be read does not
            // drop the row here; that decision belongs to finish alone.
            if (finish && !finish(*row, node)) {
                return nullptr;
            }
            return row;
        },
        options);
}

// A string-table id resolved to its text; an empty element keeps the field as it was (none).
bool ReadStringPath(NDataManager& data, std::string_view text, std::optional<std::string>& path) {
    // The cell holds the number of a string row and not the path itself. Empty text counts as
    // success, so a row without an image or atlas is not reported, while text that is no number
    // is.
    if (text.empty()) {
        return true;
    }
    int id = 0;
    if (!NTableValue::Integer(text, id)) {
        return false;
    }
    path = data.FindStringDataMap(id);
    return true;
}

// A comma list of decimal integers, every piece appended, repeats included; an empty or malformed piece is
// skipped and reported.
bool ReadIntegerPieces(std::string_view text, std::vector<int>& values) {
    // For "3,,7" the pieces are "3", "" and "7": the list gains 3 and 7 and the result is false.
    // An empty text is one empty piece, so it is reported too. Nothing is cleared first, so a
    // repeated element extends the list.
    bool ok = true;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = text.find(',', start);
        std::string_view piece =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        int value = 0;
        if (NTableValue::Integer(piece, value)) {
            values.push_back(value);
        } else {
            ok = false;
        }
        if (comma == std::string_view::npos) {
            return ok;
        }
        // Continues behind the comma. The piece after the last comma is still handled, because the
        // loop ends on a failed search and not on the end of the text.
        start = comma + 1;
    }
}

// A name of the offer and in-app rows: the value it names (blanks around ignored, or a decimal number), or
// nothing with the row's own error line.
template <eng::TabledEnum E>
std::optional<E> ParseNamed(std::string_view text, std::string_view what) {
    // A comma is refused even where EnumParse accepts the text, since a cell has to name one
    // single value. Callers choose what nothing means: the scene reader skips the scene, the
    // platform reader falls back to None.
    std::optional<E> value = eng::EnumParse<E>(text);
    if (!value || NTableValue::Trim(text).find(',') != std::string_view::npos) {
        eng::Log::Error("{} Error, Can not find {}", what, text);
        return std::nullopt;
    }
    return value;
}

// LoadChanceTable registers a reader for the elements chanceInfo_1 to chanceInfo_10 from this
// number. A table with higher numbered groups needs it raised, or those elements have no reader.
constexpr int kChanceInfoGroups = 10;

// The currency sections of a reward row, in the order they are read.
struct CurrencySection {
    // The section is the list element directly below the reward row, the entry is the element
    // repeated inside it, and the reposit is stamped on what is read, since the entry itself does
    // not name its currency.
    std::string_view section;
    std::string_view entry;
    NRewardReposit reposit;
};
// The count is part of the type, so a new currency needs both a new line and a higher count. A
// count raised without a line would leave a last entry with empty names.
constexpr std::array<CurrencySection, 14> kCurrencySections{{
    {"rewardGoldList", "rewardGoldInfo", NRewardReposit::GoldInven},
    {"rewardRubyList", "rewardRubyInfo", NRewardReposit::RubyInven},
    {"rewardDiamondList", "rewardDiamondInfo", NRewardReposit::DiamondInven},
    {"rewardFlagList", "rewardFlagInfo", NRewardReposit::FlagInven},
    {"rewardCrystalList", "rewardCrystalInfo", NRewardReposit::CrystalInven},
    {"rewardHonorList", "rewardHonorInfo", NRewardReposit::HonorInven},
    {"rewardScalesList", "rewardScalesInfo", NRewardReposit::ScalesInven},
    {"rewardScales2List", "rewardScales2Info", NRewardReposit::Scales2Inven},
    {"rewardScales3List", "rewardScales3Info", NRewardReposit::Scales3Inven},
    {"rewardDaggerList", "rewardDaggerInfo", NRewardReposit::DaggerInven},
    {"rewardLightKeyList", "rewardLightKeyInfo", NRewardReposit::LightKeyInven},
    {"rewardSkullList", "rewardSkullInfo", NRewardReposit::SkullInven},
    {"rewardSealList", "rewardSealInfo", NRewardReposit::SealInven},
    {"rewardTrophyList", "rewardTrophyInfo", NRewardReposit::TrophyInven},
}};

// The obtain way of a reward entry; None (the entry is dropped) without one.
NRewardWay ReadObtain(const Node& entry) {
    // A text that ToRewardObtain turns into None has the same effect as a missing element: the
    // callers test for None before they add the entry.
    std::optional<std::string_view> text = ChildText(entry, "obtainPath");
    return text ? NRewardData::ToRewardObtain(*text) : NRewardWay::None;
}

// The entries of one section of a reward row: the first child of that name, its children of the entry name.
template <class Read>
void ForEachEntry(const Node& row, std::string_view section, std::string_view entry, Read read) {
    // A row without the section makes no call of read, so the callers need no test of their own. A
    // second section of the same name is not visited.
    Node list = row.Child(section);
    if (!list) {
        return;
    }
    for (Node cell : list) {
        if (cell.Name() == entry) {
            read(cell);
        }
    }
}

// One currency section of a reward row.
void LoadRewardData_RewardAmountInfo(const Node& row, NRewardData* reward, std::string_view section,
                                     std::string_view entry, NRewardReposit reposit) {
    if (!reward) {
        return;
    }
    ForEachEntry(row, section, entry, [&](const Node& cell) {
        auto info = std::make_shared<NRewardData::NRewardAmountInfo>();
        info->m_Reposit = reposit;
        info->m_RewardObtain = ReadObtain(cell);
        // The results of these reads are not used: a malformed chance or count does not drop the
        // entry, only an obtain way of None does.
        ReadChildren(cell, "obtainChance", info->m_ObtainChance);
        ReadChildren(cell, "countMin", info->m_CountMin);
        ReadChildren(cell, "countMax", info->m_CountMax);
        if (info->m_RewardObtain != NRewardWay::None) {
            reward->AddReward(std::move(info));
        }
    });
}

}  // namespace

// ---- items ----

void NDataManager::LoadItemData() {
    // Every item lookup comes here: the field table, which refers to this manager, is built only for a read.
    if (m_ItemDataLoad) {
        return;
    }
    // Three kinds of entry are used throughout: Field reads the text by the member's own type,
    // Convert passes it to a named parser, and Custom gets the row and the cell itself and returns
    // false when the cell could not be read. The path lambdas capture this manager, so the table
    // is a local and not a static one.
    const NTableFields<NItemData> fields =
        NTableFields<NItemData>()
            .Field("id", &NItemData::m_ItemIndex)
            .Field("sortIndex", &NItemData::m_SortIndex)
            .Field("itemName", &NItemData::m_ItemName)
            .Field("itemDesc", &NItemData::m_ItemDesc)
            .Field("materialKey", &NItemData::m_MaterialKey)
            .Field("price", &NItemData::m_Price)
            .Field("itemCount", &NItemData::m_ItemCount)
            .Field("itemCountMax", &NItemData::m_ItemCountMax)
            .Field("enhanceAmp", &NItemData::m_EnhanceAmp)
            .Field("accountExp", &NItemData::m_AccountExp)
            .Field("show", &NItemData::m_bShow)
            .Field("grade", &NItemData::m_ItemGrade)
            .Convert("itemGroup", &NItemData::m_ItemGroup, &NItemData::StrToItemGroup)
            .Field("chanceId", &NItemData::m_ChanceId)
            .Field("mountName", &NItemData::m_MountName)
            .Custom("itemImagePathIndex",
                    [this](NItemData& row, const Node& cell) {
                        return ReadStringPath(*this, cell.Text(), row.m_ItemImagePath);
                    })
            .Field("iconSpriteName", &NItemData::m_IconSpriteName)
            .Custom("iconAtlasPathIndex",
                    [this](NItemData& row, const Node& cell) {
                        return ReadStringPath(*this, cell.Text(), row.m_IconAtlasPath);
                    })
            .Convert("itemType", &NItemData::m_ItemType, &NItemData::StrToItemType)
            .Convert("itemUseType", &NItemData::m_ItemUseType, &NItemData::StrToItemUseType)
            .Convert("JobType", &NItemData::m_JobType, &NCardData::StrToJobType)
            .Convert("itemTrade", &NItemData::m_Trade, &NItemData::StrToTradeType)
            .Field("setId", &NItemData::m_SetId)
            .Custom("itemBuffList",
                    [](NItemData& row, const Node& cell) { return ReadBuffList(cell, row.m_Buffs); })
            .Field("skillIndex", &NItemData::m_SkillDataId);
    TableOptions options;
    options.snapshot = true;
    // The flag was tested above but is not raised in this function; it is handed to ReadKeyedTable
    // together with the paths and the map.
    ReadKeyedTable("LoadItemData", m_ItemDataLoad, m_ItemDataPaths, m_ItemDataMap, fields,
                   &NItemData::m_ItemIndex, options);
}

NRowRef<NItemData> NDataManager::FindItemData(int index) {
    // LoadedRow gets the flag, the loader and the map in one call, so the caller does not have to
    // load the table first. The other keyed finders follow the same pattern.
    return LoadedRow(m_ItemDataLoad, &NDataManager::LoadItemData, m_ItemDataMap, index);
}

NRowRef<NItemData> NDataManager::FindItemData(std::uint32_t index) {
    // An id beyond the signed range names no row; a plain cast would find the negative id it aliases.
    if (!std::in_range<int>(index)) {
        // 4294967295, for instance, would become -1 in a plain cast.
        eng::Log::Error("FindItemData: item id {} is out of range", index);
        return nullptr;
    }
    return FindItemData(static_cast<int>(index));
}

// Finds an item by its material key, which is a number of its own beside the item id. The map is
// keyed by id, so this walks the rows and returns the first match in map order; calling it in a
// loop costs one walk per call.
std::shared_ptr<const NItemData> NDataManager::FindItemDataByMaterial(int materialKey) {
    // Zero means no material. Without this test it would match the first row whose key is 0, an
    // item that is no material at all.
    if (materialKey == 0) {
        return nullptr;
    }
    EnsureLoaded(m_ItemDataLoad, &NDataManager::LoadItemData);
    for (const auto& [id, row] : m_ItemDataMap) {
        if (row->m_MaterialKey == materialKey) {
            return row;
        }
    }
    return nullptr;
}

void NDataManager::LoadItemSetData() {
    // Static, so it is built once and reused: nothing in it refers to a manager, unlike the table
    // in LoadItemData. A lambda added here must not capture this, or it would keep the address of
    // the first manager that loaded.
    static const NTableFields<NItemSetData> fields =
        NTableFields<NItemSetData>()
            .Field("id", &NItemSetData::m_ItemSetIndex)
            .Field("setEff", &NItemSetData::m_SetEff)
            .Custom("itemBuffList",
                    [](NItemSetData& row, const Node& cell) { return ReadBuffList(cell, row.m_SetBuffs); });
    TableOptions options;
    options.snapshot = true;
    ReadKeyedTable("LoadItemSetData", m_ItemSetDataLoad, m_ItemSetDataPaths, m_ItemSetDataMap, fields,
                   &NItemSetData::m_ItemSetIndex, options);
}

void NDataManager::LoadItemCombineData() {
    if (m_ItemCombineDataLoad) {
        return;
    }
    // Raised before any row is read, so that a call of this loader from inside the read finds it
    // set and does not begin a second one.
    m_ItemCombineDataLoad = true;
    static const NTableFields<NItemCombineData> fields =
        NTableFields<NItemCombineData>()
            .Field("id", &NItemCombineData::m_ItemCombineIndex)
            .Field("activity", &NItemCombineData::m_Activity)
            .Field("sortIndex", &NItemCombineData::m_SortIndex)
            .Field("price", &NItemCombineData::m_Price)
            .Convert("tabGroup", &NItemCombineData::m_TabGroup, &NItemData::StrToItemGroup);
    // The result item and the materials are read after the other fields: they look rows up.
    auto finish = [this](NItemCombineData& recipe, const Node& node) {
        // An item index that is missing or not positive leaves the recipe without a result item,
        // and the recipe is still kept. The lookup may load the item table in the middle of this
        // read.
        int itemIndex = 0;
        ReadChildren(node, "itemIndex", itemIndex);
        if (itemIndex > 0) {
            recipe.m_ItemData = FindItemData(itemIndex);
        }
        // A recipe without a material list is valid and keeps an empty one. No path through this
        // step returns false, so it does not drop recipes.
        Node list = node.Child("ItemCombineMaterialList");
        if (!list) {
            return true;
        }
        for (Node element : list) {
            if (element.Name() != "ItemCombineMaterialData") {
                continue;
            }
            // Set anew for each element, so a missing cell counts as 0 and does not inherit the
            // number of the element before.
            int materialKey = 0;
            int count = 0;
            int combineIndex = 0;
            // Despite the element name, this number is used as a material key: it is compared with
            // m_MaterialKey and looked up by FindItemDataByMaterial.
            ReadChildren(element, "MaterialItemIndex", materialKey);
            ReadChildren(element, "MaterialItemCount", count);
            ReadChildren(element, "MaterialCombineIndex", combineIndex);
            // Two elements naming the same sub-recipe, or the same material key, are one material. The key
            // is compared with the material key of the entry's item, never with its item id.
            auto same =
                std::find_if(recipe.m_ItemCombineMaterialList.begin(), recipe.m_ItemCombineMaterialList.end(),
                             [&](const auto& entry) {
                                 // The tests for a positive number keep absent values from
                                 // matching. Two elements without a sub-recipe both carry
                                 // combineIndex 0 and would otherwise be merged into one material.
                                 return (combineIndex > 0 && entry->m_MaterialCombineIndex == combineIndex) ||
                                        (materialKey > 0 && entry->m_MaterialItemData &&
                                         entry->m_MaterialItemData->m_MaterialKey == materialKey);
                             });
            // With an item row of key 5, an element of key 5 and count 2 followed by one of key 5
            // and count 3 leaves a single entry of count 5. The merged element adds its count and
            // nothing else; the item and sub-recipe of the first one stay.
            if (same != recipe.m_ItemCombineMaterialList.end()) {
                (*same)->m_MaterialItemCount += count;
                continue;
            }
            auto material = std::make_shared<NItemCombineData::NItemCombineMaterialData>();
            if (materialKey > 0) {
                // An unknown key leaves the entry without an item. If it also names a sub-recipe,
                // the pass after the read fills the item in.
                material->m_MaterialItemData = FindItemDataByMaterial(materialKey);
            }
            material->m_MaterialItemCount = count;
            material->m_MaterialCombineIndex = combineIndex;
            // The address of the heap row made by ReadQuietKeyed. It stays right while that object
            // is handed around by pointer; a copied recipe would share materials that still point
            // to the first one.
            material->m_OwnerData = &recipe;
            recipe.m_ItemCombineMaterialList.push_back(std::move(material));
        }
        return true;
    };
    // The pass below needs the whole table, because a material may name a recipe that stands later
    // or in another file. It is skipped unless every file was read.
    if (!ReadQuietKeyed(*this, "LoadItemCombineData", m_ItemCombineDataLoad, m_ItemCombineDataPaths,
                        m_ItemCombineDataMap, fields, &NItemCombineData::m_ItemCombineIndex, false, finish)) {
        return;
    }
    // A material made by another recipe and without an item row of its own shows that recipe's result.
    for (const auto& [id, recipe] : m_ItemCombineDataMap) {
        for (const auto& material : recipe->m_ItemCombineMaterialList) {
            // An item found by material key takes precedence over the result of the sub-recipe,
            // and an entry without a sub-recipe has nothing to borrow from.
            if (material->m_MaterialCombineIndex < 1 || material->m_MaterialItemData) {
                continue;
            }
            // A material with sub-recipe 12 and no item takes the result item of recipe 12. The
            // result items were set while the rows were read, so the order of this walk does not
            // matter; an unknown recipe leaves the entry as it is.
            if (const NItemCombineData* made = m_ItemCombineDataMap.Find(material->m_MaterialCombineIndex)) {
                material->m_MaterialItemData = made->m_ItemData;
            }
        }
    }
}

NRowRef<NItemCombineData> NDataManager::FindItemCombineDataMap(int index) {
    return LoadedRow(m_ItemCombineDataLoad, &NDataManager::LoadItemCombineData, m_ItemCombineDataMap, index);
}

namespace {

// Whether the recipe's tree uses the item. Each recipe is examined once per question: one seen before
// either answered already or is a loop back, so looping or heavily shared downloaded trees end quickly.
bool UsesMaterial(NDataManager& data, const NItemCombineData& recipe, int itemIndex, std::set<int>& seen) {
    // If recipe 1 uses recipe 2 and recipe 2 uses recipe 1, the second visit to 1 ends here with
    // false, and the first visit goes on with its remaining materials. The depth is thus limited
    // by the number of different recipes.
    if (!seen.insert(recipe.m_ItemCombineIndex).second) {
        return false;
    }
    for (const auto& material : recipe.m_ItemCombineMaterialList) {
        if (!material) {
            continue;
        }
        // Compared by item id and not by material key, which is what the loader matched on. The
        // test comes before the descent, so a direct material is found without visiting its
        // sub-recipe.
        if (material->m_MaterialItemData && material->m_MaterialItemData->m_ItemIndex == itemIndex) {
            return true;
        }
        if (material->m_MaterialCombineIndex != 0) {
            // The shared pointer is held for the whole recursive call, so the sub-recipe stays
            // alive while its materials are read.
            std::shared_ptr<const NItemCombineData> sub =
                data.FindItemCombineDataMap(material->m_MaterialCombineIndex);
            if (sub && UsesMaterial(data, *sub, itemIndex, seen)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool NDataManager::IsItemCombineDataByMaterialRecursive(const NItemCombineData* recipe, int itemIndex) {
    if (!recipe) {
        return false;
    }
    // A fresh set for each question. A recipe in it was found not to use this item, or is still
    // being examined, which says nothing about another item, so the set must not be reused.
    std::set<int> seen;
    return UsesMaterial(*this, *recipe, itemIndex, seen);
}

// Lists the recipes that use the item directly or through a sub-recipe at any depth, in map order;
// the list is empty when there is none. Each call searches the tree of each recipe, so a screen
// should keep the result and not ask again for each draw.
std::vector<std::shared_ptr<const NItemCombineData>> NDataManager::GetItemCombineDataListByMaterial(
    int itemIndex) {
    // Loaded before the walk on purpose: the recursive test looks up recipes, and a load that
    // began there would change the map while it is being walked.
    EnsureLoaded(m_ItemCombineDataLoad, &NDataManager::LoadItemCombineData);
    std::vector<std::shared_ptr<const NItemCombineData>> recipes;
    for (const auto& [id, recipe] : m_ItemCombineDataMap) {
        if (IsItemCombineDataByMaterialRecursive(recipe.get(), itemIndex)) {
            recipes.push_back(recipe);
        }
    }
    return recipes;
}

// Goes by the item id of the recipe's result. Several recipes may make the same item; the first in
// map order is returned, and recipes without a result item are passed over.
std::shared_ptr<const NItemCombineData> NDataManager::GetItemCombineDataByCombinedItemData(int itemIndex) {
    EnsureLoaded(m_ItemCombineDataLoad, &NDataManager::LoadItemCombineData);
    for (const auto& [id, recipe] : m_ItemCombineDataMap) {
        if (recipe->m_ItemData && recipe->m_ItemData->m_ItemIndex == itemIndex) {
            return recipe;
        }
    }
    return nullptr;
}

// Matches the material key of the recipe's result and not the materials the recipe consumes; for
// those there is GetItemCombineDataListByMaterial, which takes an item id.
std::shared_ptr<const NItemCombineData> NDataManager::GetItemCombineDataByMaterial(int materialKey) {
    EnsureLoaded(m_ItemCombineDataLoad, &NDataManager::LoadItemCombineData);
    for (const auto& [id, recipe] : m_ItemCombineDataMap) {
        if (recipe->m_ItemData && recipe->m_ItemData->m_MaterialKey == materialKey) {
            return recipe;
        }
    }
    return nullptr;
}

// ---- item enhance and amplify values ----

namespace {

// The walk of the item row rules; none without a table manager, as the level readers say.
std::uint16_t LevelReached(int grade, std::uint32_t point, std::uint16_t cap) {
    return NDataManager::sm_Instance.Get() ? NItemData::LevelOfPoints(grade, point, cap) : 0;
}

}  // namespace

// Derives the level from the collected points by the rules in NItemData, held at the highest
// enhance level. The level is computed from the points at each call and not stored here.
std::uint16_t NDataManager::GetItemEnhance(int grade, std::uint32_t enhancePoint) {
    return LevelReached(grade, enhancePoint, NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_LEVEL);
}

std::uint16_t NDataManager::GetItemSkillLevel(int grade, std::uint32_t enhancePoint) {
    return sm_Instance.Get() ? NItemData::EnhancePoint2SkillLevel(grade, enhancePoint) : 0;
}

int NDataManager::GetItemEnhancePoint(int grade, int enhance) {
    if (!sm_Instance.Get()) {
        return 0;
    }
    // Linear in enhance: if the first level of a grade costs 10 points, enhance 0 gives 10 and
    // enhance 3 gives 40. The cast comes before the multiplication so that the product is computed
    // in signed int.
    return static_cast<int>(NItemData::Enhance2EnhancePoint(grade, 1)) * (enhance + 1);
}

// One amplify point is one level, so the points are merely limited: a negative number gives 0, and
// a number above the highest level gives that level.
int NDataManager::GetItemAmplify(int amplifyPoint) {
    return std::clamp(amplifyPoint, 0,
                      static_cast<int>(NConstantsCS::ItemBuffAwaken::ITEM_BUFF_MAX_AMPLIFY_LEVEL));
}

namespace {

// A field of the step's first amplify row; 0 when no row has the step.
int AmplifyStepValue(NDataManager& data, int step, int NItemAmplifyData::*field) {
    // The member pointer chooses the column, so the readers below share this one walk and its load
    // check. A step that is missing and a step whose column holds 0 give the same answer.
    data.EnsureLoaded(data.m_NItemAmplifyDataLoad, &NDataManager::LoadItemAmplifyData);
    for (const auto& row : data.m_NItemAmplifyData) {
        // The step is matched against amplifyId and not against the row's id. With two rows for
        // one step the first one counts.
        if (row && row->amplifyId == step) {
            return (*row).*field;
        }
    }
    return 0;
}

}  // namespace

int NDataManager::GetSuccessPersent(int step) {
    return AmplifyStepValue(*this, step, &NItemAmplifyData::successRate);
}

int NDataManager::GetFailPersent(int step) {
    return AmplifyStepValue(*this, step, &NItemAmplifyData::failRate);
}

int NDataManager::GetDownPersent(int step) {
    return AmplifyStepValue(*this, step, &NItemAmplifyData::downRate);
}

int NDataManager::GetResetPersent(int step) {
    return AmplifyStepValue(*this, step, &NItemAmplifyData::resetRate);
}

int NDataManager::GetDestoryPersent(int step) {
    return AmplifyStepValue(*this, step, &NItemAmplifyData::destroyRate);
}

// Reads a column of the step's row and nothing else; no ticket is spent here.
int NDataManager::UseProtectTicket(int step) {
    return AmplifyStepValue(*this, step, &NItemAmplifyData::useProtectTicket);
}

NItemType NDataManager::GetAttributeToItemType(NAttribute attribute) {
    switch (attribute) {
        case NAttribute::Fire:
            return NItemType::MatSkillFire;
        case NAttribute::Water:
            return NItemType::MatSkillWater;
        case NAttribute::Wind:
            return NItemType::MatSkillWind;
        case NAttribute::Earth:
            return NItemType::MatSkillEarth;
        case NAttribute::Dark:
            return NItemType::MatSkillDark;
        case NAttribute::Light:
            return NItemType::MatSkillLight;
        case NAttribute::Super:
            return NItemType::MatSkillSuper;
        // An attribute without a skill material gives None, which FindItemDataByType in turn
        // answers with no row, so the two calls can be chained without a test between them.
        default:
            return NItemType::None;
    }
}

std::string NDataManager::GetItemBuffText(const NBuffData* buff, float randAmp, int enhance,
                                          int amplification, int skillLevel, int enhanceType,
                                          const std::string& color) {
    // A color passed by the caller wins, and enhanceType is looked at only when none was given.
    // The color is put in front of the text as it stands.
    std::string shown = color;
    if (shown.empty()) {
        switch (enhanceType) {
            case 0:
                shown = NUtil::Localize("Color_LightGreen");
                break;
            case 1:
                shown = NUtil::Localize("Color_Purple");
                break;
            case 3:
                shown = NUtil::Localize("Color_DarkGreen");
                break;
            case 4:
            case 5:
                shown = NUtil::Localize("Color_Cyan");
                break;
            // Type 2 and the numbers not listed have no color, so the description then comes
            // without a prefix.
            default:
                break;
        }
    }
    // A missing buff and a buff without its type row are shown as a fixed marker text with the
    // same color prefix, so the caller gets a printable line in either case.
    if (buff && buff->BuffTypeData()) {
        return eng::TextFormat::Format("{0}{1}", shown,
                                       buff->GetBuffTypeDesc(randAmp, enhance, amplification, skillLevel));
    }
    return eng::TextFormat::Format("{0}{1}", shown, "NotExistBuff");
}

// The numeric counterpart of GetItemBuffText: the base value times the item amplification, rounded
// down. It gives 0 for a missing buff, a buff without a type row and a buff of type None.
double NDataManager::GetItemBuffValue(const NBuffData* buff, float randAmp, int enhance, int amplification) {
    if (!buff || !buff->BuffTypeData() || buff->GetBuffType() == NBuffType::None) {
        return 0.0;
    }
    // The product is stored as a float before it is rounded. A product that lies close to a whole
    // number could end on its other side if it were kept in double, and the shown value would then
    // change by one.
    const float grown = buff->m_BuffValue * NBuffData::GetItemAmp(randAmp, enhance, amplification);
    // Rounds toward the lower number: 12.5 becomes 12, and -2.5 becomes -3.
    return static_cast<double>(std::floor(grown));
}

void NDataManager::LoadItemRecommandData() {
    if (m_ItemRecommandDataLoad) {
        return;
    }
    m_ItemRecommandDataLoad = true;
    // Built for each read, since the item lambda captures this manager.
    const NTableFields<NItemRecommandData> fields =
        NTableFields<NItemRecommandData>()
            .Field("id", &NItemRecommandData::m_ItemRecommandIndex)
            .Custom("itemIndex", [this](NItemRecommandData& row, const Node& cell) {
                bool ok = true;
                for (Node item : cell) {
                    if (item.Name() != "itemId") {
                        continue;
                    }
                    int id = 0;
                    if (!NTableValue::Integer(item.Text(), id)) {
                        ok = false;
                        continue;
                    }
                    // An id that has no item row is left out without a report, unlike a malformed
                    // one, so later readers of the list find ids that had a row at the time of
                    // loading. The check may itself load the item table.
                    if (id > 0 && FindItemData(id)) {
                        if (!row.m_ItemData) {
                            // The list comes into being with the first accepted id: a row whose
                            // ids were all refused keeps no list, which differs from an empty one.
                            row.m_ItemData.emplace();
                        }
                        row.m_ItemData->push_back(id);
                    }
                }
                return ok;
            });
    ReadQuietKeyed(*this, "LoadItemRecommandData", m_ItemRecommandDataLoad, m_ItemRecommandDataPaths,
                   m_ItemRecommandDataMap, fields, &NItemRecommandData::m_ItemRecommandIndex, false);
}

void NDataManager::LoadItemAmplifyData() {
    // The rows go into a list and not into a keyed map. The percent readers above search it by
    // amplifyId and take the first match, so the order of the rows matters when a step is
    // repeated.
    static const NTableFields<NItemAmplifyData> fields =
        NTableFields<NItemAmplifyData>()
            .Field("id", &NItemAmplifyData::id)
            .Field("amplifyId", &NItemAmplifyData::amplifyId)
            .Field("successRate", &NItemAmplifyData::successRate)
            .Field("failRate", &NItemAmplifyData::failRate)
            .Field("downRate", &NItemAmplifyData::downRate)
            .Field("resetRate", &NItemAmplifyData::resetRate)
            .Field("destroyRate", &NItemAmplifyData::destroyRate)
            .Field("protectTicket", &NItemAmplifyData::useProtectTicket);
    TableOptions options;
    options.snapshot = true;
    // The path list is emptied after a complete read, never dropped: the next list-file read fills it again.
    ReadListTable("LoadItemAmplifyData", m_NItemAmplifyDataLoad, m_xmlItemAmplifyDataPath, m_NItemAmplifyData,
                  fields, options);
}

void NDataManager::LoadPriceItemUnEquipData() {
    static const NTableFields<NPriceItemUnEquip> fields =
        NTableFields<NPriceItemUnEquip>()
            .Field("grade", &NPriceItemUnEquip::m_Grade)
            .Custom("price", [](NPriceItemUnEquip& row, const Node& cell) {
                // One price element describes one of the two prices of a grade. An element with
                // check_type 1 and another with check_type 0 fill the set price and the normal
                // price of the same row; two elements of the same kind leave the later one.
                int checkType = 0;
                int amount = 0;
                bool ok = ReadChildren(cell, "check_type", checkType);
                ok = ReadChildren(cell, "price", amount) && ok;
                std::optional<std::string_view> type = ChildText(cell, "type");
                // Chosen after the cells have been read, because check_type may stand anywhere in
                // the element. A missing check_type counts as 0 and so means the normal price.
                NPrice& price = checkType == 1 ? row.m_SetPrice : row.m_NormalPrice;
                // Both parts are written even if a number was malformed, and an element without a
                // type gets None as its currency.
                price.m_Type = type ? NProductData::StrToWealthType(*type) : WealthType::None;
                price.m_Price = amount;
                return ok;
            });
    // Grades are unique; a repeated one keeps the first row and is reported.
    ReadKeyedTable("LoadPriceItemUnEquipData", m_PriceItemUnEquipDataLoad, m_PriceItemUnEquipDataPaths,
                   m_PriceItemUnEquipDataMap, fields, &NPriceItemUnEquip::m_Grade);
}

// ---- rewards and chances ----

void NDataManager::LoadRewardData() {
    if (m_RewardDataLoad) {
        return;
    }
    // Raised ahead of the read, as in the recipe loader, because building a row calls other
    // finders.
    m_RewardDataLoad = true;
    // These are just the flat columns; the nested lists of a reward row are read in the finish
    // step, where they can be taken in a chosen order.
    static const NTableFields<NRewardData> fields =
        NTableFields<NRewardData>()
            .Field("id", &NRewardData::m_RewardIndex)
            .Field("rewardAccountExp", &NRewardData::m_RewardAccountExp)
            .Field("rewardCardExp", &NRewardData::m_RewardCardExp);
    // The sections are read in a fixed order, whatever their order in the file.
    auto finish = [this](NRewardData& reward, const Node& row) {
        // Representatives go into a list of their own and not through AddReward, and they need no
        // obtain way.
        ForEachEntry(row, "representative", "representativeInfo", [&](const Node& cell) {
            NRewardData::NRepositIndexCount entry;
            if (std::optional<std::string_view> reposit = ChildText(cell, "reposit")) {
                entry.reposit = NTableValue::RowConverter<NRewardReposit>(*reposit, "to Reposit");
            }
            ReadChildren(cell, "index", entry.index);
            ReadChildren(cell, "count", entry.count);
            // An entry without a known reposit or with an index that is not positive is skipped,
            // and the rest of the row is read on.
            if (entry.reposit == NRewardReposit::None || entry.index <= 0) {
                return;
            }
            // A count that is missing, 0 or negative becomes 1, so an accepted entry stands for at
            // least one piece.
            entry.count = std::max(entry.count, 1);
            reward.m_Representatives.push_back(entry);
        });
        ForEachEntry(row, "rewardBaseItemList", "rewardBaseItem", [&](const Node& cell) {
            auto entry = std::make_shared<NRewardData::NRewardBaseItem>();
            entry->m_RewardObtain = ReadObtain(cell);
            ReadChildren(cell, "itemIndex", entry->m_RewardItem);
            ReadChildren(cell, "obtainChance", entry->m_ObtainChance);
            ReadChildren(cell, "countMin", entry->m_CountMin);
            ReadChildren(cell, "countMax", entry->m_CountMax);
            // The obtain way decides whether the entry is added. The entry is moved into the
            // reward, so it must not be used after this call.
            if (entry->m_RewardObtain != NRewardWay::None) {
                reward.AddReward(std::move(entry));
            }
        });
        ForEachEntry(row, "rewardChanceList", "rewardChance", [&](const Node& cell) {
            auto entry = std::make_shared<NRewardData::NRewardChance>();
            entry->m_RewardObtain = ReadObtain(cell);
            ReadChildren(cell, "obtainChance", entry->m_ObtainChance);
            int chanceId = 0;
            // The table is looked up only when the id is present and numeric; otherwise the entry
            // is still added, without a table from here. The lookup may load the chance tables
            // while this reward row is half read.
            if (ChildText(cell, "chanceId") && ReadChildren(cell, "chanceId", chanceId)) {
                entry->m_ChanceTable = FindChanceTable(chanceId);
            }
            ReadChildren(cell, "countMin", entry->m_CountMin);
            ReadChildren(cell, "countMax", entry->m_CountMax);
            if (entry->m_RewardObtain != NRewardWay::None) {
                reward.AddReward(std::move(entry));
            }
        });
        // The two sections have the same cells and give the same entry type. The name of the
        // section is not stored on the entry, so what tells them apart later has to come from the
        // entry's own fields.
        for (std::string_view section :
             {std::string_view("rewardChanceItemList"), std::string_view("rewardSelectItemList")}) {
            std::string_view entryName =
                section == "rewardChanceItemList" ? "rewardChanceItem" : "rewardSelectItem";
            ForEachEntry(row, section, entryName, [&](const Node& cell) {
                auto entry = std::make_shared<NRewardData::NRewardChanceItem>();
                entry->m_RewardObtain = ReadObtain(cell);
                ReadChildren(cell, "itemIndex", entry->m_RewardChanceItem);
                ReadChildren(cell, "count", entry->m_Count);
                if (entry->m_RewardObtain != NRewardWay::None) {
                    reward.AddReward(std::move(entry));
                }
            });
        }
        // Currencies come last. The rewards thus reach AddReward in the order base items, chances,
        // chance items, select items and then currencies in the order of the array; moving a block
        // here changes that order.
        for (const CurrencySection& currency : kCurrencySections) {
            LoadRewardData_RewardAmountInfo(row, &reward, currency.section, currency.entry, currency.reposit);
        }
        return true;
    };
    // Reward ids are unique; a repeated one keeps the first row.
    ReadQuietKeyed(*this, "LoadRewardData", m_RewardDataLoad, m_RewardDataPaths, m_RewardDataMap, fields,
                   &NRewardData::m_RewardIndex, false, finish);
}

NRowRef<NRewardData> NDataManager::FindRewardData(int index) {
    return LoadedRow(m_RewardDataLoad, &NDataManager::LoadRewardData, m_RewardDataMap, index);
}

void NDataManager::LoadChanceTable() {
    if (m_ChanceTableLoad) {
        return;
    }
    m_ChanceTableLoad = true;
    // The lambda is called at once and its result kept, because the numbered elements have to be
    // added in a loop. It runs on the first load and not again.
    static const NTableFields<NChanceTable> fields = [] {
        NTableFields<NChanceTable> table;
        table.Field("id", &NChanceTable::m_Index)
            .Convert("invenType", &NChanceTable::m_RewardReposit, &NChanceTable::ToReposit)
            .Custom("chanceColumn", [](NChanceTable& row, const Node& cell) {
                // Each element appends one column, so the position in this list is the order of
                // the elements in the row. The groups below are kept at matching positions.
                auto column = std::make_shared<NChanceTable::NChanceColumn>();
                bool ok = ReadChildren(cell, "columnId", column->m_ColumnId);
                ok = ReadChildren(cell, "chance", column->m_Chance) && ok;
                row.m_ChanceColumnList.push_back(std::move(column));
                return ok;
            });
        for (int number = 1; number <= kChanceInfoGroups; ++number) {
            // Element names count from 1 and list positions from 0: chanceInfo_3 fills position 2.
            // The lambda takes the position by value, since it runs long after this loop has
            // ended.
            std::size_t group = static_cast<std::size_t>(number - 1);
            table.Custom(
                "chanceInfo_" + std::to_string(number), [group](NChanceTable& row, const Node& cell) {
                    // Groups come into being in order; an element that skips a group makes the groups before
                    // it (empty), so that each group stays at the position of its column.
                    if (group > row.m_ChanceInfoList.size()) {
                        eng::Log::Warning("LoadChanceTable: chance table {} line {}: <{}> skips a group",
                                          row.m_Index, cell.Line(), cell.Name());
                    }
                    // With one group present, chanceInfo_3 adds two, an empty one at position 1
                    // and its own at position 2, after the warning above. chanceInfo_2 would add
                    // one without a warning, and another chanceInfo_1 adds none and joins the
                    // existing group.
                    while (group >= row.m_ChanceInfoList.size()) {
                        row.m_ChanceInfoList.push_back(std::make_shared<NChanceTable::NChanceInfo>());
                    }
                    auto entry = std::make_shared<NChanceTable::NChanceInfoData>();
                    bool ok = ReadChildren(cell, "dataId", entry->m_DataId);
                    ok = ReadChildren(cell, "chance", entry->m_Chance) && ok;
                    ok = ReadChildren(cell, "pickup", entry->m_Pickup) && ok;
                    row.m_ChanceInfoList[group]->m_ChanceInfoData.push_back(std::move(entry));
                    return ok;
                });
        }
        return table;
    }();
    ReadQuietKeyed(*this, "LoadChanceTable", m_ChanceTableLoad, m_ChanceTablePaths, m_ChanceTableMap, fields,
                   &NChanceTable::m_Index, false);
}

NRowRef<NChanceTable> NDataManager::FindChanceTable(int index) {
    return LoadedRow(m_ChanceTableLoad, &NDataManager::LoadChanceTable, m_ChanceTableMap, index);
}

void NDataManager::LoadChanceTableData() {
    if (m_ChanceTableDataLoad) {
        return;
    }
    m_ChanceTableDataLoad = true;
    static const NTableFields<NChanceTableData> fields =
        NTableFields<NChanceTableData>()
            .Field("id", &NChanceTableData::m_Index)
            .Convert("invenType", &NChanceTableData::m_RewardReposit, &NChanceTable::ToReposit)
            .Custom("dataList", [](NChanceTableData& row, const Node& cell) {
                auto entry = std::make_shared<NChanceTableDataInfo>();
                bool ok = ReadChildren(cell, "dataId", entry->m_DataID);
                ok = ReadChildren(cell, "min", entry->m_Min) && ok;
                ok = ReadChildren(cell, "max", entry->m_Max) && ok;
                // The minimum is settled first because the maximum is measured against it. A pair
                // of 0 and 0 becomes 1 and 1, and a pair of 5 and 3 becomes 5 and 5, so a later
                // draw has a range that is not empty and starts at 1 or higher.
                entry->m_Min = std::max(entry->m_Min, 1);
                entry->m_Max = std::max(entry->m_Max, entry->m_Min);
                row.m_DataList.push_back(std::move(entry));
                return ok;
            });
    ReadQuietKeyed(*this, "LoadChanceTableData", m_ChanceTableDataLoad, m_ChanceTableDataPaths,
                   m_ChanceTableDataMap, fields, &NChanceTableData::m_Index, true);
}

void NDataManager::LoadSummonChanceInfoData() {
    if (m_SummonChanceInfoDataLoad) {
        return;
    }
    m_SummonChanceInfoDataLoad = true;
    // Here iconAtlasPathIndex is read as a plain field; unlike in LoadItemData, the cell is not
    // looked up in the string table.
    static const NTableFields<NSummonChanceInfoData> fields =
        NTableFields<NSummonChanceInfoData>()
            .Field("id", &NSummonChanceInfoData::m_Index)
            .Field("iconSpriteName", &NSummonChanceInfoData::m_IconSpriteName)
            .Field("iconAtlasPathIndex", &NSummonChanceInfoData::m_IconAtlasPath)
            .Field("title", &NSummonChanceInfoData::titleNS)
            .Custom("heros", [](NSummonChanceInfoData& row, const Node& cell) {
                bool ok = true;
                std::string_view text = cell.Text();
                std::size_t start = 0;
                // For "4,9" the size is 3: the first round ends at comma 1 and sets start to 2,
                // the second finds no comma, uses 3 and sets start to 4, which ends the loop.
                while (start <= text.size()) {
                    std::size_t comma = std::min(text.find(',', start), text.size());
                    std::string_view piece = text.substr(start, comma - start);
                    // Moved on before the piece is examined, so the continue below cannot repeat
                    // the same piece forever.
                    start = comma + 1;
                    if (piece.empty()) {
                        continue;
                    }
                    int hero = 0;
                    if (!NTableValue::Integer(piece, hero)) {
                        ok = false;
                    } else if (std::find(row.m_HeroList.begin(), row.m_HeroList.end(), hero) ==
                               row.m_HeroList.end()) {
                        row.m_HeroList.push_back(hero);
                    }
                }
                return ok;
            });
    ReadQuietKeyed(*this, "LoadSummonChanceInfoData", m_SummonChanceInfoDataLoad, m_SummonChanceInfoDataPaths,
                   m_SummonChanceInfoDataMap, fields, &NSummonChanceInfoData::m_Index, true);
}

// ---- shop ----

void NDataManager::LoadShopData() {
    if (m_ProductDataLoad) {
        return;
    }
    m_ProductDataLoad = true;
    // A local table, because the reward cell captures this manager.
    const NTableFields<NProductData> fields =
        NTableFields<NProductData>()
            .Field("id", &NProductData::m_ProductIndex)
            .Field("productgroup", &NProductData::m_productgroup)
            .Convert("productKind", &NProductData::m_productkind, &NProductData::StrToProductKind)
            .Field("productName", &NProductData::m_ProductName)
            .Field("productDesc", &NProductData::m_ProductDesc)
            .Field("productDetailDescType", &NProductData::m_ProductDetailDescType)
            .Field("productDetailDesc", &NProductData::m_ProductDetailDesc)
            .Convert("shopPage", &NProductData::m_ShopPage, &NProductData::StrToShopPage)
            .Field("pageSlot", &NProductData::m_PageSlot)
            .Convert("giveType", &NProductData::m_GiveType, &NProductData::StrToGiveType)
            .Convert("ProductType", &NProductData::m_ProductType, &NProductData::StrToProductType)
            .Field("needGroup", &NProductData::m_needGroup)
            .Field("needProduct", &NProductData::m_needProduct)
            .Field("waitMin", &NProductData::m_waitMin)
            .Field("maxBuy", &NProductData::m_maxBuy)
            .Field("giftAble", &NProductData::m_GiftAble)
            .Custom("rewardId",
                    [this](NProductData& row, const Node& cell) {
                        int id = 0;
                        if (!NTableValue::Integer(cell.Text(), id)) {
                            return false;
                        }
                        // An id of 0 or less means a product without a reward and clears the
                        // field. A positive one is looked up at once, which may load the reward
                        // table and, through it, the chance tables.
                        row.m_RewardData = id > 0 ? FindRewardData(id) : nullptr;
                        return true;
                    })
            .Field("goldPrice", &NProductData::m_GoldPrice)
            .Field("jewelPrice", &NProductData::m_JewelPrice)
            .Field("medalPrice", &NProductData::m_MedalPrice)
            .Field("honorPrice", &NProductData::m_HonorPrice)
            .Field("diamondPrice", &NProductData::m_DiamondPrice)
            .Field("flagPrice", &NProductData::m_FlagPrice)
            .Field("dragonScalePrice", &NProductData::m_DragonScalePrice)
            .Field("dragonScale2Price", &NProductData::m_DragonScale2Price)
            .Field("dragonScale3Price", &NProductData::m_DragonScale3Price)
            .Field("trophyPrice", &NProductData::m_TrophyPrice)
            .Field("saveMileage", &NProductData::m_IsSaveMileage)
            .Convert("wealthType", &NProductData::m_wealthType, &NProductData::StrToWealthType)
            .Custom("sellingState",
                    [](NProductData& row, const Node& cell) {
                        // Only an exact name of a state counts; any other text leaves the state, silently.
                        for (NSellingState state :
                             {NSellingState::None, NSellingState::Selling, NSellingState::ApproachingSoldOut,
                              NSellingState::SoldOut, NSellingState::Ready}) {
                            // Compared letter by letter, without trimming or numbers, so "
                            // Selling" with a blank in front is not recognised.
                            if (cell.Text() == eng::EnumName(state)) {
                                row.m_SellingState = state;
                                break;
                            }
                        }
                        return true;
                    })
            .Field("serialSale", &NProductData::m_SerialSale)
            .Field("productPrefabPath", &NProductData::m_ProductPrefabPath)
            .Custom("achieve",
                    [](NProductData& row, const Node& cell) {
                        return ReadIntegerPieces(cell.Text(), row.m_AchieveList);
                    })
            .Field("attendence", &NProductData::m_Attendence)
            .Field("costume", &NProductData::m_Costume)
            .Custom("costumeSet",
                    [](NProductData& row, const Node& cell) {
                        return ReadIntegerPieces(cell.Text(), row.m_CostumeSet);
                    })
            .Custom("showList",
                    [](NProductData& row, const Node& cell) {
                        // The cell is a number and not a word: 0 gives false and any other number
                        // gives true, -1 included. Text that is no number leaves the field alone
                        // and is reported.
                        int value = 0;
                        if (!NTableValue::Integer(cell.Text(), value)) {
                            return false;
                        }
                        row.m_ShowList = value != 0;
                        return true;
                    })
            .Field("FirstBuy", &NProductData::m_FirstBuyReward);
    ReadQuietKeyed(*this, "LoadShopData", m_ProductDataLoad, m_ProductDataPaths, m_ProductDataMap, fields,
                   &NProductData::m_ProductIndex, false);
}

NRowRef<NProductData> NDataManager::FindProductData(int index) {
    return LoadedRow(m_ProductDataLoad, &NDataManager::LoadShopData, m_ProductDataMap, index);
}

void NDataManager::LoadCRMProductData() {
    if (m_CRMProductDataLoad) {
        return;
    }
    m_CRMProductDataLoad = true;
    const NTableFields<NCRMProductData> fields =
        NTableFields<NCRMProductData>()
            .Field("id", &NCRMProductData::m_DataId)
            .Field("showgroup", &NCRMProductData::m_ShowGroupId)
            .Field("purchase_close", &NCRMProductData::m_PurchaseClose)
            .Custom("scene",
                    [](NCRMProductData& row, const Node& cell) {
                        // ParseNamed has already logged an unknown name, so the cell returns true
                        // and the row goes on without that scene. Each scene element adds one more
                        // scene.
                        if (std::optional<NSceneStage> stage =
                                ParseNamed<NSceneStage>(cell.Text(), "NSceneStage parse")) {
                            row.AddScene(*stage);
                        }
                        return true;
                    })
            .Custom("condition",
                    [](NCRMProductData& row, const Node& cell) {
                        auto condition = std::make_shared<NCRMProductData::CRMCondition>();
                        if (std::optional<std::string_view> type = ChildText(cell, "type")) {
                            // A condition whose type is missing or unknown ends up as None and is
                            // left out below, together with its parameters.
                            condition->condition = ParseNamed<NCRMProductData::CONDITION_TYPE>(
                                                       *type, "SHOW_CONDITION_TYPE parse")
                                                       .value_or(NCRMProductData::CONDITION_TYPE::None);
                        }
                        std::optional<std::string_view> params = ChildText(cell, "params");
                        // Without this test an empty element would give one empty parameter and
                        // not an empty list.
                        if (params && !params->empty()) {
                            std::size_t start = 0;
                            for (;;) {
                                std::size_t comma = params->find(',', start);
                                // Empty pieces are kept here, so that each parameter stays at its
                                // position: "a,,b" gives "a", "" and "b". The pieces are copied
                                // into strings and do not depend on the cell's text afterwards.
                                condition->condition_param.emplace_back(params->substr(
                                    start, comma == std::string_view::npos ? std::string_view::npos
                                                                           : comma - start));
                                if (comma == std::string_view::npos) {
                                    break;
                                }
                                start = comma + 1;
                            }
                        }
                        if (condition->condition != NCRMProductData::CONDITION_TYPE::None) {
                            row.m_ShowConditions.push_back(std::move(condition));
                        }
                        return true;
                    })
            .Custom("product_info", [this](NCRMProductData& row, const Node& cell) {
                auto detail = std::make_shared<NCRMProductData::NCRMProductDetail>();
                bool ok = ReadChildren(cell, "productId", detail->m_ProductId);
                ok = ReadChildren(cell, "guiPath", detail->m_GuiPath) && ok;
                ok = ReadChildren(cell, "show_chance", detail->m_ShowChance) && ok;
                // The manager is passed along with the detail. The finish step below looks at
                // m_Details once the row's product_info elements have been handled, so an offer
                // none of whose details were stored there is dropped.
                row.AddDetailData(std::move(detail), *this);
                return ok;
            });
    // An offer without a product it can show is not kept.
    auto finish = [](NCRMProductData& row, const Node&) { return !row.m_Details.empty(); };
    ReadQuietKeyed(*this, "LoadCRMProductData", m_CRMProductDataLoad, m_CRMProductDataPaths,
                   m_CRMProductDataMap, fields, &NCRMProductData::m_DataId, true, finish);
}

void NDataManager::LoadInAppData() {
    if (m_InAppDataLoad) {
        return;
    }
    m_InAppDataLoad = true;
    constexpr std::string_view kLoader = "LoadInAppData";
    // The snapshot is tried first. When it is used, its rows go into the map as they are, and
    // neither the fields nor the finish step below runs.
    if (ReadKeyedSnapshot(*this, kLoader, m_InAppDataPaths, m_InAppDataMap, &NInAppData::m_ProductID)) {
        return;
    }
    static const NTableFields<NInAppData> fields =
        NTableFields<NInAppData>()
            .Custom("platform",
                    [](NInAppData& row, const Node& cell) {
                        // An unknown platform is logged by ParseNamed and stored as None; the row
                        // itself is kept.
                        row.m_Platform =
                            ParseNamed<NPlatform>(cell.Text(), "StrToPlatform").value_or(NPlatform::None);
                        return true;
                    })
            .Field("productID", &NInAppData::m_ProductID)
            .Field("productTitle", &NInAppData::m_ProductTitle)
            .Field("productDesc", &NInAppData::m_ProductDesc)
            .Field("productPrice", &NInAppData::m_InAppPrice);
    // A row without a store product id names nothing a store could sell: it is left out.
    auto finish = [](NInAppData& row, const Node& node) {
        // The product id is the key of this map, so rows without one would all fall on the same
        // empty key. The message gives the line, since the row has no id to show.
        if (row.m_ProductID.empty()) {
            eng::Log::Error("LoadInAppData: the row at line {} has no productID", node.Line());
            return false;
        }
        return true;
    };
    ReadQuietKeyed(*this, kLoader, m_InAppDataLoad, m_InAppDataPaths, m_InAppDataMap, fields,
                   &NInAppData::m_ProductID, false, finish);
}

// ---- post senders and dice events ----

void NDataManager::LoadPostSenderData() {
    static const NTableFields<NPostSenderData> fields =
        NTableFields<NPostSenderData>()
            .Field("id", &NPostSenderData::m_SenderIndex)
            .Field("senderNs", &NPostSenderData::m_SenderNs)
            .Field("senderSpriteName", &NPostSenderData::m_SenderSpriteName);
    TableOptions options;
    options.snapshot = true;
    // The senders are kept in a list in the order they were read; FindPostSenderData below
    // searches it by id.
    ReadListTable("LoadPostSenderData", m_PostSenderDataLoad, m_xmlPostSendePaths, m_PostSenderData, fields,
                  options);
}

// Walks the list and returns the first sender with the id, or nothing. The shared pointer keeps
// the row alive for the caller even if the list is read anew.
std::shared_ptr<const NPostSenderData> NDataManager::FindPostSenderData(int index) {
    EnsureLoaded(m_PostSenderDataLoad, &NDataManager::LoadPostSenderData);
    for (const auto& row : m_PostSenderData) {
        if (row->m_SenderIndex == index) {
            return row;
        }
    }
    return nullptr;
}

void NDataManager::LoadDiceEventData() {
    if (m_DiceEventDataLoad) {
        return;
    }
    m_DiceEventDataLoad = true;
    constexpr std::string_view kLoader = "LoadDiceEventData";
    // A snapshot that could be read completes the load: it has replaced the rows and emptied the
    // path list, so nothing is left for the XML read.
    if (ReadKeyedSnapshot(*this, kLoader, m_xmlDiceEventDataPath, m_DiceEventDataMap,
                          &NDiceEventData::m_Id)) {
        return;
    }
    static const NTableFields<NDiceEventData> fields = NTableFields<NDiceEventData>()
                                                           .Field("id", &NDiceEventData::m_Id)
                                                           .Field("jumpId", &NDiceEventData::m_JumpId)
                                                           .Field("rewardId", &NDiceEventData::m_RewardId);
    // The path list is emptied after a complete read, never dropped: the next list-file read fills it again.
    ReadQuietKeyed(*this, kLoader, m_DiceEventDataLoad, m_xmlDiceEventDataPath, m_DiceEventDataMap, fields,
                   &NDiceEventData::m_Id, false);
}

NRowRef<NDiceEventData> NDataManager::FindDiceEventData(int index) {
    return LoadedRow(m_DiceEventDataLoad, &NDataManager::LoadDiceEventData, m_DiceEventDataMap, index);
}

// ---- table walks and whole tables ----

NRowRef<NItemSetData> NDataManager::FindItemSetData(int index) {
    return LoadedRow(m_ItemSetDataLoad, &NDataManager::LoadItemSetData, m_ItemSetDataMap, index);
}

NRowRef<NItemRecommandData> NDataManager::FindItemRecommandData(int index) {
    return LoadedRow(m_ItemRecommandDataLoad, &NDataManager::LoadItemRecommandData, m_ItemRecommandDataMap,
                     index);
}

NRowRef<NChanceTableData> NDataManager::FindChanceTableData(int index) {
    return LoadedRow(m_ChanceTableDataLoad, &NDataManager::LoadChanceTableData, m_ChanceTableDataMap, index);
}

NRowRef<NSummonChanceInfoData> NDataManager::FindSummonChanceInfoData(int index) {
    return LoadedRow(m_SummonChanceInfoDataLoad, &NDataManager::LoadSummonChanceInfoData,
                     m_SummonChanceInfoDataMap, index);
}

NRowRef<NInAppData> NDataManager::FindInAppData(std::string_view productId) {
    return LoadedRow(m_InAppDataLoad, &NDataManager::LoadInAppData, m_InAppDataMap, productId);
}

// Gives the manager's own map after making sure it is loaded, not a copy. A later read of the
// table shows through the reference, so iterators into it should not be kept across one. The same
// holds for the map accessors below.
const NTableMap<int, NItemData>& NDataManager::DATA_ITEM_MAP() {
    EnsureLoaded(m_ItemDataLoad, &NDataManager::LoadItemData);
    return m_ItemDataMap;
}

const NTableMap<int, NItemCombineData>& NDataManager::DATA_ITEMCOMBINE_MAP() {
    EnsureLoaded(m_ItemCombineDataLoad, &NDataManager::LoadItemCombineData);
    return m_ItemCombineDataMap;
}

const NTableMap<int, NProductData>& NDataManager::DATA_PRODUCT_MAP() {
    EnsureLoaded(m_ProductDataLoad, &NDataManager::LoadShopData);
    return m_ProductDataMap;
}

const NTableMap<int, NCRMProductData>& NDataManager::DATA_CRM_PRODUCT_MAP() {
    EnsureLoaded(m_CRMProductDataLoad, &NDataManager::LoadCRMProductData);
    return m_CRMProductDataMap;
}

const NTableMap<std::string, NInAppData>& NDataManager::DATA_INAPP_MAP() {
    EnsureLoaded(m_InAppDataLoad, &NDataManager::LoadInAppData);
    return m_InAppDataMap;
}

const NTableMap<int, NSummonChanceInfoData>& NDataManager::DATA_SUMMONCHANCEINFO_MAP() {
    EnsureLoaded(m_SummonChanceInfoDataLoad, &NDataManager::LoadSummonChanceInfoData);
    return m_SummonChanceInfoDataMap;
}

// The key of this map is the item grade, not a row id.
const NTableMap<int, NPriceItemUnEquip>& NDataManager::PriceItemUnEquipDataMap() {
    EnsureLoaded(m_PriceItemUnEquipDataLoad, &NDataManager::LoadPriceItemUnEquipData);
    return m_PriceItemUnEquipDataMap;
}

// Const, so it cannot start a load as the other finders do: before the item table has been read it
// finds nothing. It returns the first row of the type in map order.
std::shared_ptr<const NItemData> NDataManager::FindItemDataByType(NItemType type) const {
    if (type == NItemType::None) {
        return nullptr;
    }
    for (const auto& [index, row] : m_ItemDataMap) {
        if (row->m_ItemType == type) {
            return row;
        }
    }
    return nullptr;
}

// Draws from the rows that are present and, being const, does not load the table; an empty table
// gives nothing. With 3 rows the drawn step is 0, 1 or 2. The map is walked to that position, so
// the cost grows with the table.
std::shared_ptr<const NItemData> NDataManager::GetRandomItem() const {
    int count = static_cast<int>(m_ItemDataMap.Size());
    if (count == 0) {
        return nullptr;
    }
    // The bound is exclusive: the row count itself, so that the last row can be drawn too.
    return std::next(m_ItemDataMap.begin(), eng::Random::Range(0, count))->second;
}

// Returns the products of one shop page from a list kept per page. The reference is to that kept
// list, whose contents are replaced by the first call for the page after the product table has
// changed, so callers should copy what they need for longer.
const std::vector<std::shared_ptr<const NProductData>>& NDataManager::FindProductDataList(NShopPage page) {
    EnsureLoaded(m_ProductDataLoad, &NDataManager::LoadShopData);
    ProductPageList& list = m_ProductPageLists[page];
    // The revision tells whether the product map has changed since this page was collected. Each
    // page has its own mark, so a change costs one walk per page, at the moment that page is next
    // asked for.
    if (list.revision != m_ProductDataMap.Revision()) {
        // The old pointers would keep replaced products alive and show them beside the new ones,
        // so the list is emptied before it is collected again.
        list.rows.clear();
        for (const auto& [index, row] : m_ProductDataMap) {
            if (row->m_ShopPage == page) {
                list.rows.push_back(row);
            }
        }
        // Noted once the list is complete; the next call with an unchanged table then returns it
        // without a walk. A page without products is remembered in the same way as an empty list.
        list.revision = m_ProductDataMap.Revision();
    }
    return list.rows;
}
