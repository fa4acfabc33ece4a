/*
 * Answers questions about an item row: the rows it points to, its display texts and colours, its
 * kind, and the arithmetic of enhancing it. Linked skill and buff rows are looked up through the
 * table manager when asked for, so without a manager they are null. Conversions between enhance
 * points and levels rest on EnhancePointFactor, the points one level costs at a grade. Gold and
 * sale amounts are worked out apart from it.
 */
#include "client/data/NItemData.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NTableValue.h"
#include "client/data/NWornItemType.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>

NItemGroup NItemData::StrToItemGroup(std::string_view text) {
    // The parser's name in its error line is spelled so.
    return NTableValue::RowConverter<NItemGroup>(text, "StrToTiemGroup");
}

NItemType NItemData::StrToItemType(std::string_view text) {
    return NTableValue::RowConverter<NItemType>(text, "StrToItemType");
}

NItemUseType NItemData::StrToItemUseType(std::string_view text) {
    return NTableValue::RowConverter<NItemUseType>(text, "StrToItemUseType");
}

NItemTrade NItemData::StrToTradeType(std::string_view text) {
    return NTableValue::RowConverter<NItemTrade>(text, "StrToTradeType");
}

// ---- the rows it names ----

std::shared_ptr<const NSkillData> NItemData::m_SkillData() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindSkillData(m_SkillDataId) : nullptr;
}

std::optional<std::vector<std::shared_ptr<const NBuffData>>> NItemData::m_BuffList() const {
    // An absent list stays distinct from an empty one, which gives an empty vector.
    if (!m_Buffs) {
        return std::nullopt;
    }
    return BuffRows(*m_Buffs);
}

// Keeps one slot per id, null where there is no manager to ask, so the result lines up with ids by
// position.
std::vector<std::shared_ptr<const NBuffData>> NItemData::BuffRows(const std::vector<int>& ids) {
    std::vector<std::shared_ptr<const NBuffData>> rows;
    rows.reserve(ids.size());
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (int id : ids) {
        rows.push_back(data ? data->FindBuffData(id) : nullptr);
    }
    return rows;
}

// ---- texts, colours and icons ----

std::string NItemData::GetItemNameNS() const {
    // Falls back to the raw m_ItemName when the localized text is empty; the description has no
    // such fallback.
    std::string name = NUtil::Localize(m_ItemName);
    return name.empty() ? m_ItemName : name;
}

std::string NItemData::GetItemDescNS() const {
    return NUtil::Localize(m_ItemDesc);
}

std::string NItemData::GetItemSetNameNS() {
    return NUtil::Localize("Label_Item_Set");
}

std::string NItemData::GetItemGradeNS() const {
    return GetItemGradeNS(m_ItemGrade);
}

std::string NItemData::GetItemGradeNS(int grade) {
    // Grades outside 1 to 6 give an empty text without a lookup; grade 4 asks for
    // Label_Item_Grade_4.
    if (grade < 1 || grade > 6) {
        return {};
    }
    return NUtil::Localize("Label_Item_Grade_" + std::to_string(grade));
}

// Grade 1 and any grade outside 2 to 6 come out white.
eng::Color NItemData::GetItemGradeColor() const {
    switch (m_ItemGrade) {
        case 2:
            return {0, 1, 0, 1};
        case 3:
            return {0.24705882f, 0.7372549f, 0.9372549f, 1};
        case 4:
            return {1, 0, 1, 1};
        case 5:
            return {1, 0, 0, 1};
        case 6:
            return {1, 0.92156863f, 0.015686275f, 1};
        default:
            return eng::Color::White();
    }
}

eng::Color NItemData::GetItemSetColor() {
    return {0, 0.69803923f, 0.29411766f, 1};
}

std::string NItemData::GetItemGradeNameNS() const {
    const std::string gradeHex = NUtil::ToRGBHex(GetItemGradeColor());
    // A set id below 1 means the item has no set, so the set label is left out. Each bracketed hex
    // starts a colour and [FFFFFF] returns to white, so the item name is not tinted by the grade.
    if (m_SetId < 1) {
        return eng::TextFormat::Format("[{0}]{1}[FFFFFF] {2}", gradeHex, GetItemGradeNS(), GetItemNameNS());
    }
    return eng::TextFormat::Format("[{0}]{1}[{2}]({3})[FFFFFF] {4}", gradeHex, GetItemGradeNS(),
                                   NUtil::ToRGBHex(GetItemSetColor()), GetItemSetNameNS(), GetItemNameNS());
}

std::string NItemData::GetItemGrade(int grade, NItemType type) {
    // Tested before the grade, so a DevilCrystal gets the same name at every grade.
    if (type == NItemType::DevilCrystal) {
        return "grade_devil";
    }
    switch (grade) {
        case 2:
            return "grade_Luxury";
        case 3:
            return "grade_rare";
        case 4:
            return "grade_hero";
        case 5:
            return "grade_Legend";
        case 6:
            return "grade_myth";
        default:
            return "grade_nomal";
    }
}

std::shared_ptr<const NObjectTemplate> NItemData::GetItemAtlas() const {
    return NCardData::LoadIconAtlas(m_IconAtlasPath.value_or(std::string()));
}

std::string NItemData::JobTypeToStr(NJobType type) {
    const std::string job = NCardData::JobTypeToStr(type);
    // The localized text below is itself the pattern that takes the job name, so a job without a
    // name returns early instead of giving a half-filled pattern.
    if (job.empty()) {
        return {};
    }
    return eng::TextFormat::Format(NUtil::Localize("JobTypeToStr"), job);
}

// A negative result puts a first, so grade 5 sorts before grade 3; equal grades give 0.
int NItemData::ComparerGradeBig(const NItemData& a, const NItemData& b) {
    return a.m_ItemGrade > b.m_ItemGrade ? -1 : (a.m_ItemGrade < b.m_ItemGrade ? 1 : 0);
}

int NItemData::ComparerGradeSmall(const NItemData& a, const NItemData& b) {
    return -ComparerGradeBig(a, b);
}

// ---- kinds ----

namespace {

// Both ends count. The answer depends on the order in which NItemType declares its values, so a
// value inserted between two ends joins that kind.
bool TypeIn(NItemType type, NItemType first, NItemType last) {
    return type >= first && type <= last;
}

}  // namespace

bool NItemData::IsEquipmentItem() const {
    return IsWornItemType(m_ItemType) || IsRuneItem();
}

bool NItemData::IsRuneItem() const {
    return TypeIn(m_ItemType, NItemType::RuneAd, NItemType::RuneArmor);
}

bool NItemData::IsLotteryItem() const {
    return TypeIn(m_ItemType, NItemType::HighCardLottery, NItemType::NorItemLottery) ||
           TypeIn(m_ItemType, NItemType::ChoiceItemLottery, NItemType::PeriodItemLottery);
}

bool NItemData::IsWealthItem() const {
    return TypeIn(m_ItemType, NItemType::Crystal, NItemType::Seal);
}

bool NItemData::IsMaterial() const {
    return m_ItemType == NItemType::Material || m_ItemType == NItemType::MaterialDevilStone ||
           TypeIn(m_ItemType, NItemType::MatSkillWater, NItemType::MatSkillSuper) ||
           TypeIn(m_ItemType, NItemType::MaterialAmplify, NItemType::AcPeriodRemove) ||
           TypeIn(m_ItemType, NItemType::TranscendenceKeep, NItemType::MoneyMaterial);
}

// ---- enhance points ----

namespace {

// Whole points from a product; one out of range (bad table or server values) gives none rather than an
// undefined conversion.
std::uint32_t ToPoints(float points) {
    // The negated comparison also turns away NaN, which fails every ordering test. 4294967296 is
    // 2^32, one past the largest 32-bit result.
    if (!(points >= 0.0f) || points >= 4294967296.0f) {
        return 0;
    }
    return static_cast<std::uint32_t>(points);
}

}  // namespace

// One level costs the grade squared times ITEM_ENHANCE_POINT_FACTOR, with a further multiplier for
// grades 5 and 6. If that factor were 10, grade 3 would cost 9 * 10 = 90 points.
std::uint32_t NItemData::EnhancePointFactor(int grade) {
    using Define = NConstantsCS::ItemEnhanceDefine;
    float multiplier = 1.0f;
    if (grade == 5) {
        multiplier = static_cast<float>(Define::ITEM_ENHNACE_PINT_5_GRADE_FACTOR);
    } else if (grade == 6) {
        multiplier = static_cast<float>(Define::ITEM_ENHNACE_PINT_6_GRADE_FACTOR);
    }
    // Widening the grade first keeps the whole product in 64 bits.
    const auto squared = static_cast<std::int64_t>(grade) * grade * Define::ITEM_ENHANCE_POINT_FACTOR;
    return ToPoints(std::nearbyint(static_cast<float>(squared) * multiplier));
}

// Rounds up, where the plain factor rounds to nearest: 90 points at an amp of 1.01 make 90.9,
// which becomes 91.
std::uint32_t NItemData::EnhancePointFactorXamp(int grade, float amp) {
    return ToPoints(std::ceil(static_cast<float>(EnhancePointFactor(grade)) * amp));
}

std::uint32_t NItemData::Enhance2EnhancePoint(int grade, std::uint32_t enhance) {
    return enhance * EnhancePointFactor(grade);
}

std::uint16_t NItemData::EnhancePoint2Enhance(int grade, std::uint32_t point) {
    const std::uint32_t factor = EnhancePointFactor(grade);
    // A zero factor has to leave here, before the division.
    if (point == 0 || factor == 0) {
        return 0;
    }
    // The cap is applied before narrowing to 16 bits, so a huge point total cannot wrap round to a
    // low level. At 90 points a level, 200 points give level 2.
    return static_cast<std::uint16_t>(
        std::min<std::uint32_t>(point / factor, NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_LEVEL));
}

std::uint16_t NItemData::LevelOfPoints(int grade, std::uint32_t point, std::uint16_t cap) {
    if (point == 0) {
        return 0;
    }
    // Held in 64 bits so that i * perLevel cannot wrap in the loop.
    const std::uint64_t perLevel = Enhance2EnhancePoint(grade, 1);
    std::uint16_t level = 0;
    // Keeps the highest level whose cost is covered: at 40 points a level and a cap of 5, 100
    // points cover 40 and 80 but not 120, giving 2. A zero cost passes at every step, so non-zero
    // points then reach the cap.
    for (std::uint16_t i = 1; i <= cap; ++i) {
        if (i * perLevel <= point) {
            level = i;
        }
    }
    return level;
}

std::uint16_t NItemData::EnhancePoint2SkillLevel(int grade, std::uint32_t point) {
    return LevelOfPoints(grade, point, NConstantsCS::SkillDefine::MAX_SKILL_LEVEL);
}

std::int64_t NItemData::EnhanceGold(int grade, std::size_t materialCount) {
    using Enhance = NConstantsCS::ItemEnhanceDefine;
    // Works out as FACTOR_01 * (grade - FACTOR_02 + 1): a grade equal to FACTOR_02 costs one
    // FACTOR_01 per material, the next grade two.
    const std::int64_t each = Enhance::JP_ITEM_ENHANCE_GOLD_FACTOR_01 +
                              Enhance::JP_ITEM_ENHANCE_GOLD_FACTOR_01 *
                                  (std::int64_t{grade} - Enhance::JP_ITEM_ENHANCE_GOLD_FACTOR_02);
    return each * static_cast<std::int64_t>(materialCount);
}

bool NItemData::IsEnhancePossible(int grade, std::uint32_t point) {
    // The points must lie below the cost of the top level; a zero factor makes this false for any
    // points.
    return point < NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_LEVEL * EnhancePointFactor(grade);
}

void NItemData::EnhanceCalculator(int grade, std::uint32_t point, int& enhance, float& percent) {
    enhance = EnhancePoint2Enhance(grade, point);
    percent = 0.0f;
    // The top level has no next level to fill towards, so percent stays at the 0 set above.
    if (enhance >= NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_LEVEL) {
        return;
    }
    percent = NCardData::LevelFill(point, EnhancePointFactor(grade), static_cast<std::uint16_t>(enhance));
}

std::int64_t NItemData::SaleGain(std::int64_t held, std::int64_t price, std::int64_t countMax) {
    // A negative countMax means no limit. With 90 held and a limit of 100, a price of 30 is cut to
    // 10.
    if (countMax >= 0 && held + price > countMax) {
        price = countMax - held;
    }
    // When more than the limit is already held, say 120 against 100, the cut price is -20 and the
    // gain becomes 0.
    return std::max<std::int64_t>(price, 0);
}
