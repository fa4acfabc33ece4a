#pragma once

#include "client/data/NChoiceBoxType.h"
#include "client/data/NItemGroup.h"
#include "client/data/NItemType.h"
#include "client/data/NItemUseType.h"
#include "client/data/NJobType.h"
#include "client/data/NPriceItemUnEquip.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

// What the stand-in knows of the item table: each row's kind, grade and skill by item index. The kind is
// what tells a devil crystal, and the passes and tickets that pay for its steps, from other items: an
// account's item record carries only its index.
class ItemKinds {
public:
    struct Kind {
        NItemType type = NItemType::None;
        std::uint32_t grade = 0;
        std::uint32_t skillIndex = 0;
        // The sale price of one item, or of one piece of a counted item.
        std::uint32_t price = 0;
        NItemUseType useType = NItemUseType::Permanent;
        // The family the item stands for in recipes; 0 when the row names none.
        std::uint32_t materialKey = 0;
        // How many enhance points of its grade the item gives as a material (the row's enhanceAmp).
        float enhanceAmp = 1.0f;
        // The buff rows the row lists as its options (itemBuffList), in the table's order.
        std::vector<std::uint32_t> buffs = {};
        // Whether players see the item (its show cell, as the client reads it): a hidden row, such as the
        // token the monsters carry, offers its buffs to no awakened line.
        bool shown = true;
        // The job that wears it (None: every job).
        NJobType job = NJobType::None;
        // The most a store holds of it (the gold row's caps the gold); -1 when the row names none.
        std::int64_t countMax = -1;
        // The item set it belongs to (0: none); a set item comes off at the set price.
        std::uint32_t setId = 0;
        // Whether the row lets the item change hands (its itemTrade Able): only such items go into a guild's
        // storage, as the storage's own list shows them.
        bool tradable = true;
        // The row's group: a charm is an item of the Charm group (its type names the slot it fits).
        NItemGroup group = NItemGroup::None;
        // The account experience one piece gives when used (an account experience item).
        std::uint32_t accountExp = 0;
        // A box's chance table (0: none), and the rows it lists in the table's order, of which a choice box
        // gives the one the player picks.
        std::uint32_t chanceId = 0;
        std::vector<std::uint32_t> choices = {};
        bool IsHeroChoiceBox() const { return IsHeroChoiceBoxType(type); }
        bool IsItemChoiceBox() const { return IsItemChoiceBoxType(type); }
        // Counted items sell by the piece; the others whole.
        bool SellsByPiece() const {
            return useType == NItemUseType::Count || useType == NItemUseType::Instant;
        }
        // Equipment, potential items and devil crystals break into materials.
        bool Decomposes() const {
            return (type >= NItemType::Weapon && type <= NItemType::DevilCrystal) ||
                   type == NItemType::Potential;
        }
    };

    // The rows of an item table file; none when the file does not read. A missing file gives no rows.
    static std::optional<ItemKinds> ReadTable(const std::string& path, std::string& error);

    void Add(std::uint32_t index, Kind kind) { m_Kinds[index] = kind; }
    // The row of that index, or none.
    const Kind* Find(std::uint32_t index) const;
    // The row's grade; 0 for a row the stand-in does not know.
    std::uint32_t GradeOf(std::uint32_t index) const {
        const Kind* kind = Find(index);
        return kind ? kind->grade : 0;
    }
    bool IsType(std::uint32_t index, NItemType type) const;
    // What taking an item of a grade off costs, from the unequip price table the item dialog reads (false
    // when the file does not read; a missing file gives no rows), and the row of a grade, or null.
    bool ReadUnEquipPrices(const std::string& path, std::string& error);
    void SetUnEquipPrice(NPriceItemUnEquip price) { m_UnEquipPrices[price.m_Grade] = price; }
    // Gives each row that names a chance table the rows that table lists (by table id).
    void SetChanceRows(const std::map<std::uint32_t, std::vector<std::uint32_t>>& tables);
    const NPriceItemUnEquip* UnEquipPriceOf(std::uint32_t grade) const;
    // What a sale of `price` pays into a gold counter holding `held`: up to the gold row's maximum, as the
    // sale screens show it (NItemData::SaleGain), the rest skipped; without a gold row up to the counter's
    // width.
    std::uint32_t SaleGold(std::uint32_t held, std::uint64_t price) const;
    // The most a store holds of the first row of that kind, or -1 (no such row, or none named).
    std::int64_t CountMaxOfType(NItemType type) const;
    // The lowest index of a row of that kind, or none.
    std::optional<std::uint32_t> FirstOfType(NItemType type) const;
    // Every buff row a shown item row lists, ascending and each once: what an awakened option line is drawn
    // from. Empty when no row lists one.
    std::vector<std::uint32_t> OptionBuffs() const;

private:
    std::map<std::uint32_t, Kind> m_Kinds;
    std::map<int, NPriceItemUnEquip> m_UnEquipPrices;
};

}  // namespace testing_gameserver
