#pragma once

#include "client/data/NItemGradeName.h"
#include "client/data/NItemGroup.h"
#include "client/data/NItemTrade.h"
#include "client/data/NItemType.h"
#include "client/data/NItemUseType.h"
#include "client/data/NJobType.h"
#include "engine/codec/Record.h"
#include "engine/math/Color.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct NBuffData;
struct NObjectTemplate;
struct NSkillData;

// An item's table row: equipment, lotteries, currencies, materials and tickets. Read-only once loaded.
struct NItemData {
    int m_ItemIndex = 0;
    int m_SortIndex = 0;
    // The key by which combine recipes name this item as a material; 0 for none.
    int m_MaterialKey = 0;
    int m_Price = 0;
    std::string m_ItemName;
    std::string m_ItemDesc;
    int m_ItemCount = 0;
    int m_ItemCountMax = 0;
    float m_EnhanceAmp = 0.0f;
    int m_AccountExp = 0;
    bool m_bShow = false;
    NItemType m_ItemType = NItemType::None;
    NItemUseType m_ItemUseType = NItemUseType::None;
    NJobType m_JobType = NJobType::None;
    NItemTrade m_Trade = NItemTrade::Disable;
    int m_SetId = 0;
    std::uint8_t m_ItemGrade = 0;
    NItemGroup m_ItemGroup = NItemGroup::None;
    int m_ChanceId = 0;
    std::string m_MountName;
    // Resolved through the string table; none when the row's element was empty.
    std::optional<std::string> m_ItemImagePath;
    int m_SkillDataId = 0;
    // None until the row names a buff.
    std::optional<std::vector<int>> m_Buffs;
    std::string m_IconSpriteName;
    std::optional<std::string> m_IconAtlasPath;
    // Not filled by the table.
    int m_ItemCombineIndex = 0;

    // Stacks by count (Count or Instant).
    bool IsCountItem() const {
        return m_ItemUseType == NItemUseType::Count || m_ItemUseType == NItemUseType::Instant;
    }

    // ---- the rows it names, looked up on every call ----
    std::shared_ptr<const NSkillData> m_SkillData() const;
    // None without buff ids; else the buff row of every id in order, null where a row is missing.
    std::optional<std::vector<std::shared_ptr<const NBuffData>>> m_BuffList() const;
    // The buff rows of the ids, in order; null entries where a row (or the table manager) is missing.
    static std::vector<std::shared_ptr<const NBuffData>> BuffRows(const std::vector<int>& ids);

    // ---- texts, colours and icons ----
    // The localised name; the key itself when it has no text.
    std::string GetItemNameNS() const;
    std::string GetItemDescNS() const;
    static std::string GetItemSetNameNS();
    // Empty for a grade outside 1 to 6.
    std::string GetItemGradeNS() const;
    // The localised label of an item grade, 1 to 6; empty for any other grade.
    static std::string GetItemGradeNS(int grade);
    eng::Color GetItemGradeColor() const;
    static eng::Color GetItemSetColor();
    // The grade and name in the grade colour, with the set label in the set colour for a set item.
    std::string GetItemGradeNameNS() const;
    NItemGradeName GetItemGrade() const { return static_cast<NItemGradeName>(m_ItemGrade); }
    // The grade-frame sprite of that grade and kind.
    static std::string GetItemGrade(int grade, NItemType type);
    int GetSellPrice() const { return m_Price; }
    // What a sale of `price` pays into a store holding `held` whose row keeps at most `countMax` (a negative
    // maximum: no row, no cap): the sale screens show it, the game server pays it.
    static std::int64_t SaleGain(std::int64_t held, std::int64_t price, std::int64_t countMax);
    // The icon atlas, loaded for the current load step; null when nothing loaded.
    std::shared_ptr<const NObjectTemplate> GetItemAtlas() const;
    const std::string& GetItemSpriteName() const { return m_IconSpriteName; }
    // The hero-class label in its format; empty for the jobs without one.
    static std::string JobTypeToStr(NJobType type);
    // Sort comparers by grade: -1 when a goes first, 1 when b does, 0 for a tie.
    static int ComparerGradeBig(const NItemData& a, const NItemData& b);
    static int ComparerGradeSmall(const NItemData& a, const NItemData& b);

    // ---- kinds ----
    bool IsEquipmentItem() const;
    bool IsRuneItem() const;
    bool IsLotteryItem() const;
    bool IsWealthItem() const;
    bool IsMaterial() const;
    // Devil crystals only while a session exists and the devil-crystal screen is not the current one.
    bool IsDecompositionItem() const;
    bool IsHideBuff() const { return m_ItemType == NItemType::BuffItem; }
    bool IsDevilCrystal() const { return m_ItemType == NItemType::DevilCrystal; }
    bool IsEnhanceMaterial() const { return m_ItemType == NItemType::MaterialEnhance; }
    // Item books list enhance materials with the weapons.
    NItemType BookItemType() const {
        return m_ItemType == NItemType::MaterialEnhance ? NItemType::Weapon : m_ItemType;
    }

    // ---- enhance points: one level's points, levels and the fill of the next level ----
    static std::uint32_t EnhancePointFactor(int grade);
    static std::uint32_t EnhancePointFactorXamp(int grade, float amp);
    static std::uint32_t Enhance2EnhancePoint(int grade, std::uint32_t enhance);
    static std::uint16_t EnhancePoint2Enhance(int grade, std::uint32_t point);
    // The highest level up to the cap whose points the item reached (every level when a level costs
    // nothing): the walk of the table manager's enhance and skill levels, which needs no table.
    static std::uint16_t LevelOfPoints(int grade, std::uint32_t point, std::uint16_t cap);
    // A devil crystal's skill level, the walk up to MAX_SKILL_LEVEL; the stand-in reads it so, beside no
    // table manager.
    static std::uint16_t EnhancePoint2SkillLevel(int grade, std::uint32_t point);
    static bool IsEnhancePossible(int grade, std::uint32_t point);
    // The gold of an item enhance of that grade with that many materials (the enhance screen's figure, which
    // the stand-in takes).
    static std::int64_t EnhanceGold(int grade, std::size_t materialCount);
    static void EnhanceCalculator(int grade, std::uint32_t point, int& enhance, float& percent);

    static NItemGroup StrToItemGroup(std::string_view text);
    static NItemType StrToItemType(std::string_view text);
    static NItemUseType StrToItemUseType(std::string_view text);
    static NItemTrade StrToTradeType(std::string_view text);

    ENG_RECORD(NItemData, ENG_FIELD(m_ItemIndex), ENG_FIELD(m_SortIndex), ENG_FIELD(m_MaterialKey),
               ENG_FIELD(m_Price), ENG_FIELD(m_ItemName), ENG_FIELD(m_ItemDesc), ENG_FIELD(m_ItemCount),
               ENG_FIELD(m_ItemCountMax), ENG_FIELD(m_EnhanceAmp), ENG_FIELD(m_AccountExp),
               ENG_FIELD(m_bShow), ENG_FIELD(m_ItemType), ENG_FIELD(m_ItemUseType), ENG_FIELD(m_JobType),
               ENG_FIELD(m_Trade), ENG_FIELD(m_SetId), ENG_FIELD(m_ItemGrade), ENG_FIELD(m_ItemGroup),
               ENG_FIELD(m_ChanceId), ENG_FIELD(m_MountName), ENG_FIELD(m_ItemImagePath),
               ENG_FIELD(m_SkillDataId), ENG_FIELD(m_Buffs), ENG_FIELD(m_IconSpriteName),
               ENG_FIELD(m_IconAtlasPath), ENG_FIELD(m_ItemCombineIndex))
};
