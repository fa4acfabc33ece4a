/*
 * Reads two table files into maps, item rows by index and unequip prices by grade, and answers
 * lookups from them. ReadTable builds a fresh object, while ReadUnEquipPrices and SetChanceRows
 * add to one that exists, so the item rows must be in place before the chance rows are joined to
 * them. Cells that are missing or do not parse fall back to defaults instead of failing the read.
 * The queries scan or search the maps and change nothing.
 */
#include "testing/gameserver/ItemKinds.h"

#include "client/data/NItemData.h"
#include "client/data/NItemTrade.h"
#include "client/data/NProductData.h"
#include "engine/text/EnumTable.h"
#include "testing/gameserver/TableFile.h"

#include <set>

namespace testing_gameserver {

std::optional<ItemKinds> ItemKinds::ReadTable(const std::string& path, std::string& error) {
    ItemKinds kinds;
    const bool read = table::ForEachRow(path, error, [&kinds](eng::XmlTable::Node row) {
        const std::uint32_t index = table::Number(row, "id");
        // Index 0 stands for no item, so a row with id 0 is dropped.
        if (index == 0) {
            return;
        }
        const eng::XmlTable::Node type = row.Child("itemType");
        Kind kind;
        // A missing cell and an unknown word both end as None, so one odd row does not stop the
        // table.
        kind.type = (type ? eng::EnumParse<NItemType>(type.Text()) : std::nullopt).value_or(NItemType::None);
        kind.grade = table::Number(row, "grade");
        kind.skillIndex = table::Number(row, "skillIndex");
        kind.price = table::Number(row, "price");
        kind.materialKey = table::Number(row, "materialKey");
        kind.setId = table::Number(row, "setId");
        // As the client reads the row: without the cell, or with another word, not tradable.
        const eng::XmlTable::Node trade = row.Child("itemTrade");
        kind.tradable = trade && eng::EnumParse<NItemTrade>(trade.Text()) == NItemTrade::Able;
        kind.accountExp = table::Number(row, "accountExp");
        kind.chanceId = table::Number(row, "chanceId");
        const eng::XmlTable::Node group = row.Child("itemGroup");
        kind.group =
            (group ? eng::EnumParse<NItemGroup>(group.Text()) : std::nullopt).value_or(NItemGroup::None);
        kind.enhanceAmp = table::Real(row, "enhanceAmp", 1.0f);
        const eng::XmlTable::Node job = row.Child("JobType");
        kind.job = (job ? eng::EnumParse<NJobType>(job.Text()) : std::nullopt).value_or(NJobType::None);
        // Set only when the cell exists: countMax otherwise stays -1, which keeps "no maximum
        // named" apart from a maximum of 0.
        if (row.Child("itemCountMax")) {
            kind.countMax = table::Number(row, "itemCountMax");
        }
        const eng::XmlTable::Node useType = row.Child("itemUseType");
        kind.useType = (useType ? eng::EnumParse<NItemUseType>(useType.Text()) : std::nullopt)
                           .value_or(NItemUseType::Permanent);
        const eng::XmlTable::Node show = row.Child("show");
        // A row without the cell is shown; with the cell, only the exact text "true" shows it.
        kind.shown = !show || show.Text() == "true";
        if (const eng::XmlTable::Node list = row.Child("itemBuffList")) {
            for (eng::XmlTable::Node data : list) {
                if (data.Name() != "buffData") {
                    continue;
                }
                for (eng::XmlTable::Node cell : data) {
                    // Cells with another name give no number, and a buffIndex of 0 is dropped
                    // below, so buffs holds real indexes only.
                    const auto buff = cell.Name() == "buffIndex"
                                          ? eng::NumberText::ParseUInt32(std::string(cell.Text()))
                                          : std::nullopt;
                    if (buff && *buff != 0) {
                        kind.buffs.push_back(*buff);
                    }
                }
            }
        }
        // Add assigns by index, so of two rows with the same id the later one stays.
        kinds.Add(index, kind);
    });
    if (!read) {
        return std::nullopt;
    }
    return kinds;
}

bool ItemKinds::ReadUnEquipPrices(const std::string& path, std::string& error) {
    return table::ForEachRow(path, error, [this](eng::XmlTable::Node row) {
        NPriceItemUnEquip price;
        // The field is a signed int, so larger values are held at its maximum: 3000000000 becomes
        // 2147483647 instead of turning negative.
        price.m_Grade = static_cast<int>(std::min<std::uint32_t>(table::Number(row, "grade"), INT32_MAX));
        for (eng::XmlTable::Node cell : row) {
            if (cell.Name() != "price") {
                continue;
            }
            // A check_type of 1 fills the set price and any other value the normal one; when two
            // cells fill the same price, the last stands.
            NPrice& paid = table::Number(cell, "check_type") == 1 ? price.m_SetPrice : price.m_NormalPrice;
            const eng::XmlTable::Node type = cell.Child("type");
            paid.m_Type = type ? NProductData::StrToWealthType(type.Text()) : WealthType::None;
            paid.m_Price = static_cast<int>(std::min<std::uint32_t>(table::Number(cell, "price"), INT32_MAX));
        }
        SetUnEquipPrice(price);
    });
}

const NPriceItemUnEquip* ItemKinds::UnEquipPriceOf(std::uint32_t grade) const {
    // A grade above INT32_MAX would turn negative in the cast to the map's key type, so it counts
    // as not found.
    auto found = grade <= INT32_MAX ? m_UnEquipPrices.find(static_cast<int>(grade)) : m_UnEquipPrices.end();
    return found == m_UnEquipPrices.end() ? nullptr : &found->second;
}

void ItemKinds::SetChanceRows(const std::map<std::uint32_t, std::vector<std::uint32_t>>& tables) {
    for (auto& [index, kind] : m_Kinds) {
        const auto found = kind.chanceId != 0 ? tables.find(kind.chanceId) : tables.end();
        // Every row is assigned, also those without a table, so a second call leaves no choices
        // from the first.
        kind.choices = found != tables.end() ? found->second : std::vector<std::uint32_t>{};
    }
}

const ItemKinds::Kind* ItemKinds::Find(std::uint32_t index) const {
    auto found = m_Kinds.find(index);
    return found == m_Kinds.end() ? nullptr : &found->second;
}

bool ItemKinds::IsType(std::uint32_t index, NItemType type) const {
    const Kind* kind = Find(index);
    return kind && kind->type == type;
}

std::optional<std::uint32_t> ItemKinds::FirstOfType(NItemType type) const {
    // The map runs in ascending index order, so the first match is the lowest index.
    for (const auto& [index, kind] : m_Kinds) {
        if (kind.type == type) {
            return index;
        }
    }
    return std::nullopt;
}

std::int64_t ItemKinds::CountMaxOfType(NItemType type) const {
    const std::optional<std::uint32_t> index = FirstOfType(type);
    return index ? Find(*index)->countMax : -1;
}

std::uint32_t ItemKinds::SaleGold(std::uint32_t held, std::uint64_t price) const {
    const std::int64_t rowMax = CountMaxOfType(NItemType::Gold);
    // A gold maximum of 0 is a real cap; only -1 falls back to the full 32-bit width.
    const std::int64_t cap = rowMax >= 0 ? std::min<std::int64_t>(rowMax, UINT32_MAX) : UINT32_MAX;
    return static_cast<std::uint32_t>(NItemData::SaleGain(
        held, static_cast<std::int64_t>(std::min<std::uint64_t>(price, INT64_MAX / 2)), cap));
}

std::vector<std::uint32_t> ItemKinds::OptionBuffs() const {
    // The set both sorts the buffs and drops those that several rows share.
    std::set<std::uint32_t> buffs;
    for (const auto& [index, kind] : m_Kinds) {
        if (kind.shown) {
            buffs.insert(kind.buffs.begin(), kind.buffs.end());
        }
    }
    return {buffs.begin(), buffs.end()};
}

}  // namespace testing_gameserver
