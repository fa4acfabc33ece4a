/*
 * Turns sort and filter choices into labels, item types and comparison results. Hero rows are
 * compared in two steps: CardAbilityKey reduces a row to a stat and a grade, and CompareCardKeys
 * orders two such keys. CardAbilitySort does both at once, so a list that caches its keys gets the
 * same order. SortNetMember instead reads its criterion and direction from sm_MemberSort and
 * sm_MemberSortHigh, which must not change while a sort is running.
 */
#include "client/heroes/GameSort.h"

#include "client/base/NUtil.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardFactorData.h"
#include "client/wire/NetGuildMemberInfo.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/text/TextCollator.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace GameSort {

namespace {

// Indexed by the value of SortType, so the order must follow the enum: Attack is 5 and takes
// Label_MakeItem_Sort_2. An enumerator inserted in the middle needs its label at the same place,
// or the later ones shift.
constexpr std::array<std::string_view, 12> kSortLabels{
    "Label_Hero_Sort_0",     "Label_Hero_Sort_1",     "Label_Hero_Sort_Name",  "Label_Hero_Sort_Elemental",
    "Label_Hero_Sort_Job",   "Label_MakeItem_Sort_2", "Label_MakeItem_Sort_3", "Label_MakeItem_Sort_4",
    "Label_MakeItem_Sort_5", "Label_MakeItem_Sort_6", "Label_MakeItem_Sort_7", "Label_MakeItem_Sort_8"};

// Potential has no label of its own.
constexpr std::array<std::string_view, 10> kFilterLabels{
    "Label_Item_All",         "Label_Item_Weapon",     "Label_Item_Armor",
    "Label_Item_Gloves",      "Label_Item_Shoes",      "Label_Item_Ring",
    "Label_Item_Necklace",    "Label_MakeItem_Sort_9", "",
    "Label_Item_Category_Etc"};

// Keeps the entries and order the caller already has, so several filters can be added to one list
// without duplicates.
void AddOnce(std::vector<NItemType>& types, NItemType type) {
    if (std::find(types.begin(), types.end(), type) == types.end()) {
        types.push_back(type);
    }
}

// The row key of a stat sort (single precision, as the rows keep it); none for the other sort types.
std::optional<float> RowKey(const NCardData& row, SortType type) {
    // Both records are dereferenced unchecked; CardAbilityKey makes sure they exist before it
    // calls this. An initial attack of 50 with a factor of 1.2 gives a key of 60, while the
    // critical chance has no factor.
    const auto ability = row.m_AbilityData();
    const auto factor = row.m_CardFactor();
    switch (type) {
        case SortType::Attack:
            return static_cast<float>(ability->m_InitAD) * factor->m_FactorAD;
        case SortType::Magic:
            return static_cast<float>(ability->m_InitAP) * factor->m_FactorAP;
        case SortType::Defence:
            return static_cast<float>(ability->m_InitArmor) * factor->m_FactorArmor;
        case SortType::Regist:
            return static_cast<float>(ability->m_InitResist) * factor->m_FactorResist;
        case SortType::Life:
            return static_cast<float>(ability->m_InitHP) * factor->m_FactorHP;
        case SortType::Mana:
            return static_cast<float>(ability->m_InitMana) * factor->m_FactorMana;
        case SortType::Critical:
            return ability->m_InitFatalChance;
        default:
            return std::nullopt;
    }
}

// Only the order of the weights matters. All grades other than the two leading ones tie at 0 and
// are then ordered by name.
int AuthorityWeight(NGuildGrade grade) {
    switch (grade) {
        case NGuildGrade::Master:
            return 5;
        case NGuildGrade::SubMaster:
            return 4;
        default:
            return 0;
    }
}

// 1 when the first value comes first (larger first), -1 when the second does, 0 on a tie.
template <class T>
int LargerFirst(const T& a, const T& b) {
    // Compares instead of subtracting, so large or unsigned values cannot overflow or wrap.
    return a > b ? 1 : (a < b ? -1 : 0);
}

}  // namespace

std::vector<std::string> SortTool::FillSortPopup(eng::GuiPopupList& popup, const std::vector<SortType>& types) {
    popup.ClearItems();
    std::vector<std::string> names;
    for (const SortType type : types) {
        // A type without a label is left out of both the popup and the returned list, so a popup
        // position need not match the position in types.
        std::string name = GetSortString(type);
        if (name.empty()) {
            continue;
        }
        // Copied here first because the next line moves the string away.
        names.push_back(name);
        popup.AddItem(std::move(name));
    }
    if (!names.empty()) {
        popup.SetValue(names.front());
    }
    return names;
}

// The raw value without the card's factor, unlike the key that RowKey builds for sorting.
std::optional<double> SortTool::InitialStat(const NAbilityData& ability, SortType eType) {
    switch (eType) {
        case SortType::Attack:
            return ability.m_InitAD;
        case SortType::Magic:
            return ability.m_InitAP;
        case SortType::Defence:
            return ability.m_InitArmor;
        case SortType::Regist:
            return ability.m_InitResist;
        case SortType::Life:
            return ability.m_InitHP;
        case SortType::Mana:
            return ability.m_InitMana;
        case SortType::Critical:
            return ability.m_InitFatalChance;
        default:
            return std::nullopt;
    }
}

std::string SortTool::GetSortString(SortType eType) {
    // An enum variable can hold a number outside its enumerators, so the range is checked before
    // the value is used as an index.
    const auto at = static_cast<std::int32_t>(eType);
    if (at < 0 || at >= static_cast<std::int32_t>(kSortLabels.size())) {
        return {};
    }
    return NUtil::Localize(kSortLabels[static_cast<std::size_t>(at)]);
}

std::string SortTool::GetFilterString(FilterType eType) {
    const auto at = static_cast<std::int32_t>(eType);
    // The blank entry is caught here, so no empty key is passed on to be localised.
    if (at < 0 || at >= static_cast<std::int32_t>(kFilterLabels.size()) ||
        kFilterLabels[static_cast<std::size_t>(at)].empty()) {
        return {};
    }
    return NUtil::Localize(kFilterLabels[static_cast<std::size_t>(at)]);
}

void SortTool::ConvertFilterToItem(FilterType eType, std::vector<NItemType>& itemtypes) {
    switch (eType) {
        case FilterType::Weapon:
            AddOnce(itemtypes, NItemType::Weapon);
            // Enhancement material is listed with the weapons, which is why the Etc case leaves it
            // out.
            AddOnce(itemtypes, NItemType::MaterialEnhance);
            break;
        case FilterType::Armor:
            AddOnce(itemtypes, NItemType::Armor);
            break;
        case FilterType::Gloves:
            AddOnce(itemtypes, NItemType::Gloves);
            break;
        case FilterType::Shose:
            AddOnce(itemtypes, NItemType::Shose);
            break;
        case FilterType::Ring:
            AddOnce(itemtypes, NItemType::Ring);
            break;
        case FilterType::Necklace:
            AddOnce(itemtypes, NItemType::Necklace);
            break;
        case FilterType::Devil:
            AddOnce(itemtypes, NItemType::DevilCrystal);
            break;
        case FilterType::Potential:
            AddOnce(itemtypes, NItemType::Potential);
            break;
        case FilterType::Etc:
            // Collects value 0 and everything from HighCardLottery through AdvClearTicket, minus
            // the two types that other filters cover. This rests on the order of NItemType: a new
            // type placed inside that range lands here by itself, one placed before it or after
            // AdvClearTicket does not.
            for (int value = 0; value <= static_cast<int>(NItemType::AdvClearTicket); ++value) {
                const auto type = static_cast<NItemType>(value);
                if ((value == 0 || value >= static_cast<int>(NItemType::HighCardLottery)) &&
                    type != NItemType::MaterialEnhance && type != NItemType::Potential) {
                    AddOnce(itemtypes, type);
                }
            }
            break;
        default:
            break;
    }
}

int SortTool::CardAbilitySort(const NCardData* a, const NCardData* b, SortType eSortType, bool isHigh) {
    // A missing row, or a row compared with itself, counts as a tie.
    if (!a || !b || a == b) {
        return 0;
    }
    return CompareCardKeys(CardAbilityKey(a, eSortType), CardAbilityKey(b, eSortType), isHigh);
}

SortTool::CardSortKey SortTool::CardAbilityKey(const NCardData* row, SortType eSortType) {
    CardSortKey key;
    // A row without stats or factors returns the default key, whose sortable flag stays false.
    if (!row || !row->m_AbilityData() || !row->m_CardFactor()) {
        return key;
    }
    key.sortable = true;
    key.grade = static_cast<float>(row->m_InitGrade);
    // Grade and the types without a stat, such as Name, leave this empty, and the grade then
    // serves as the main value.
    const std::optional<float> stat = eSortType == SortType::Grade ? std::nullopt : RowKey(*row, eSortType);
    key.value = stat ? *stat : key.grade;
    return key;
}

int SortTool::CompareCardKeys(const CardSortKey& a, const CardSortKey& b, bool isHigh) {
    if (!a.sortable || !b.sortable) {
        return 0;
    }
    // A stat tie falls back to the grades.
    const float va = a.value == b.value ? a.grade : a.value;
    // Both sides test the same equality, so a grade is never weighed against a stat. Stats of 60
    // and 60 with grades 5 and 3 compare as 5 to 3, and the first row leads when isHigh is on. The
    // direction applies to the grades too.
    const float vb = a.value == b.value ? b.grade : b.value;
    if (vb < va) {
        return isHigh ? -1 : 1;
    }
    if (vb > va) {
        return isHigh ? 1 : -1;
    }
    return 0;
}

int SortTool::SortNetMember(const NetGuildMemberInfo* m1, const NetGuildMemberInfo* m2) {
    // A missing member goes behind an existing one in either direction, since this is settled
    // before the high flag is read.
    if (!m1) {
        return 1;
    }
    if (!m2) {
        return -1;
    }
    // m1 first is -1 with the high flag on; the dates run earliest first.
    int first = 0;
    switch (sm_MemberSort) {
        case NGuildMemberSort::Authority:
            first =
                LargerFirst(AuthorityWeight(m1->guild_member_grade), AuthorityWeight(m2->guild_member_grade));
            break;
        case NGuildMemberSort::BattlePoint:
            first = LargerFirst(m1->battle_point, m2->battle_point);
            break;
        case NGuildMemberSort::Contribution:
            first = LargerFirst(m1->contributiveness, m2->contributiveness);
            if (first == 0) {
                // The arguments are swapped so that the earlier date wins: with equal
                // contributions, the member who reached the figure first gets 1. The tax case does
                // the same.
                first = LargerFirst(m2->contributiveness_update_dt, m1->contributiveness_update_dt);
            }
            break;
        case NGuildMemberSort::Tax:
            first = LargerFirst(m1->tax, m2->tax);
            if (first == 0) {
                first = LargerFirst(m2->tax_update_dt, m1->tax_update_dt);
            }
            break;
        // Any other criterion leaves a tie and so sorts by name alone.
        default:
            break;
    }
    if (first != 0) {
        // The flag flips the whole result, dates included: a first of 1 gives -1 with the flag on
        // and 1 with it off.
        return (first > 0) == sm_MemberSortHigh ? -1 : 1;
    }
    // Names settle the remaining ties, in collation order with the flag on and reversed with it
    // off.
    const int c = NameCollator().Compare(m1->user_nickname, m2->user_nickname);
    return sm_MemberSortHigh ? c : -c;
}

const eng::TextCollator& SortTool::NameCollator() {
    // Built on the first call and kept for the rest of the run, so a sort does not create a
    // collator for each comparison.
    static const eng::TextCollator collator;
    return collator;
}

}  // namespace GameSort
