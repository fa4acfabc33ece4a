#pragma once

#include "client/data/NItemType.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct NAbilityData;
struct NCardData;
struct NetGuildMemberInfo;
namespace eng {
class GuiPopupList;
class TextCollator;
}

// The ordering and filtering vocabulary shared by the hero, item and guild member lists.
namespace GameSort {

ENG_ENUM(SortType, std::int32_t,
         (None)(Grade)(Name)(Elemental)(Job)(Attack)(Magic)(Defence)(Regist)(Life)(Mana)(Critical))
ENG_ENUM(FilterType, std::int32_t, (All)(Weapon)(Armor)(Gloves)(Shose)(Ring)(Necklace)(Devil)(Potential)(Etc))
ENG_ENUM(NGuildMemberSort, std::int32_t, (Authority)(BattlePoint)(Contribution)(Tax)(Max))

// Labels, item-type sets, the standard sort lists and the row and member comparisons (never instantiated).
struct SortTool {
    static inline const std::vector<SortType> CardInvenDefault{
        SortType::None, SortType::Grade, SortType::Name, SortType::Elemental, SortType::Job};
    static inline const std::vector<SortType> CardInvenMaterial{SortType::Grade, SortType::Name,
                                                                SortType::Elemental, SortType::Job};
    static inline const std::vector<SortType> CardInvenSpecial{
        SortType::Grade,  SortType::Attack, SortType::Magic, SortType::Defence,
        SortType::Regist, SortType::Life,   SortType::Mana,  SortType::Critical};

    // Read by SortNetMember; the guild member list sets both before each sort.
    static inline NGuildMemberSort sm_MemberSort = NGuildMemberSort::Authority;
    static inline bool sm_MemberSortHigh = true;

    // The localised label; empty outside the enumeration (and for Potential).
    static std::string GetSortString(SortType eType);
    static std::string GetFilterString(FilterType eType);
    // Fills the sort popup with the labels of the sort types (those that have one) and chooses the first;
    // returns the labels in popup order.
    static std::vector<std::string> FillSortPopup(eng::GuiPopupList& popup, const std::vector<SortType>& types);
    // The ability's initial value of a stat sort (attack to critical); none for the other sort types.
    static std::optional<double> InitialStat(const NAbilityData& ability, SortType eType);
    // Appends the filter's item types that the list does not hold yet; All appends nothing (every type).
    static void ConvertFilterToItem(FilterType eType, std::vector<NItemType>& itemtypes);
    // Rows by one stat (initial value times factor), grades on a tie; -1 when a comes first.
    static int CardAbilitySort(const NCardData* a, const NCardData* b, SortType eSortType, bool isHigh);
    // The same comparison over keys worked out once a row, for lists that sort many rows.
    struct CardSortKey {
        bool sortable = false;  // the row has its stats and factors
        float value = 0.0f;
        float grade = 0.0f;
    };
    static CardSortKey CardAbilityKey(const NCardData* row, SortType eSortType);
    static int CompareCardKeys(const CardSortKey& a, const CardSortKey& b, bool isHigh);
    static int SortNetMember(const NetGuildMemberInfo* m1, const NetGuildMemberInfo* m2);

    // The culture-aware comparison of names the player reads (the machine's locale).
    static const eng::TextCollator& NameCollator();
};

}  // namespace GameSort
