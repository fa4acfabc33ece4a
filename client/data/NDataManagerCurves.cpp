/*
 * Turns levels, grades and amounts into experience thresholds, prices and exchange values, with
 * formulas whose factors come mostly from NConstantsCS. A threshold function gives the total
 * points a level needs; the matching level function walks that curve upward from level 1 and asks
 * the same function at each step, so the two directions cannot drift apart. Several prices are
 * worked out in double and turned into int by one last rounding step, and that step differs from
 * price to price. GetUserLevel and the guild level lookups answer 1 while the manager has no
 * instance, although their formulas read no table.
 */
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NPriceItemUnEquip.h"
#include "client/data/NWholeNumber.h"
#include "engine/math/Saturate.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using Exp = NConstantsCS::ExpDefine;
using Restriction = NConstantsCS::Restriction;
using Transcendence = NConstantsCS::CardTranscendenceDefine;

// The hero curve, the same below and above the level cap.
int CardCurve(int level, int grade) {
    // Level 1 is the start and needs nothing. Past this guard level - 1 is at least 1, so the
    // power below never gets a zero or negative base.
    if (level < 2) {
        return 0;
    }
    double a = std::pow(static_cast<double>(level - 1), Exp::JP_CARD_EXP_FACTOR_POW_01);
    double b = std::pow(static_cast<double>(grade), Exp::JP_CARD_EXP_FACTOR_POW_02);
    // The linear term is a single-precision product, the sum is narrowed to single precision: the
    // thresholds the server sends were made that way.
    float linear = static_cast<float>(level - 1) * Exp::JP_CARD_EXP_FACTOR_04;
    double value = a * static_cast<double>(Exp::JP_CARD_EXP_FACTOR_01) *
                       (b * static_cast<double>(Exp::JP_CARD_EXP_FACTOR_02) +
                        static_cast<double>(Exp::JP_CARD_EXP_FACTOR_03)) +
                   static_cast<double>(linear);
    // The floor must see the narrowed value: a sum just below a whole number can become that
    // number in single precision. From 16777216 up a float no longer holds each whole number, so
    // 16777217 comes out as 16777216.
    return NWholeNumber::Truncate<int>(std::floor(static_cast<double>(static_cast<float>(value))));
}

// A composition price: the real value rounded to whole ten thousands, halves away from zero.
int ComposeGold(int grade, double divisor, double scale, double offset) {
    // Widened first, because the product outgrows int: grade 50000 gives 2499950000.
    std::int64_t g = grade;
    std::int64_t pairs = g * (g - 1);
    double value = static_cast<double>(pairs) / divisor * scale + offset;
    // 1234567 becomes 123.4567, then 123, then 1230000; 1235000 lies halfway and goes up to
    // 1240000.
    return NWholeNumber::Truncate<int>(std::round(value / 10000.0) * 10000.0);
}

// The highest level up to the cap whose threshold the points reach, at least 1.
template <class Points, class Curve>
int LevelOfPoints(Points point, int cap, Curve curve) {
    // Points equal to a threshold have reached that level. The last test is against the cap's own
    // threshold, so with a cap of 3 the curve is asked for levels 2 and 3, and points that pass
    // both give 3.
    for (int level = 1; level < cap; ++level) {
        if (point < curve(level + 1)) {
            return level;
        }
    }
    return cap;
}

}  // namespace

// ---- levels and experience ----

int NDataManager::GetUserLevelExp(int level) {
    if (level < 2) {
        return 0;
    }
    double exponent = 2.3;
    if (level > Exp::USER_EXP_INCREASE_LEVEL) {
        // Past that level the exponent itself grows by 1/360 a level: 36 levels further it is 2.3
        // + 0.1 = 2.4.
        exponent = 2.3 + static_cast<double>(level - Exp::USER_EXP_INCREASE_LEVEL) / 360.0;
    }
    return NWholeNumber::Truncate<int>(Exp::USER_EXP_FACTOR *
                                       std::pow(static_cast<double>(level - 1), exponent));
}

int NDataManager::GetUserLevel(int exp) {
    if (!sm_Instance) {
        return 1;
    }
    return UserLevelOfExp(exp);
}

int NDataManager::UserLevelOfExp(int exp) {
    return LevelOfPoints(exp, static_cast<int>(Restriction::MaxUserLevel), &GetUserLevelExp);
}

int NDataManager::GetCardLevelExp(int level, int grade) {
    return CardCurve(level, grade);
}

int NDataManager::GetTranscendenceCardLevelExp(int level, int grade) {
    return CardCurve(level, grade);
}

int NDataManager::GetCardLevel(int grade, int exp, std::uint8_t transcendence) {
    int cap = static_cast<int>(Restriction::MaxCardLevel);
    int level = 1;
    for (int step = 1; step <= cap; ++step) {
        // Unlike LevelOfPoints this walk goes on after a miss and keeps the highest step reached.
        // Experience below the threshold of level 1, which is 0, still leaves level at 1.
        if (GetCardLevelExp(step, grade) <= exp) {
            level = step;
        }
    }
    // Transcendence levels open to a hero of the needed grade that already stands at the normal
    // cap; others keep the level found above.
    if (grade < static_cast<int>(Transcendence::CARD_TRANSCENDENCE_NEED_GRADE) || level < cap) {
        return level;
    }
    int top = static_cast<int>(Transcendence::LevelCap(transcendence));
    // Starts at the cap, which is already reached, so the level cannot fall. A top below the cap
    // leaves the loop without a step.
    for (int step = level; step <= top; ++step) {
        if (GetTranscendenceCardLevelExp(step, grade) <= exp) {
            level = step;
        }
    }
    return level;
}

int NDataManager::GetCardLevel(int grade, std::uint32_t exp, std::uint8_t transcendence) {
    // A total past the signed range has reached every threshold anyway.
    int total = static_cast<int>(std::min<std::uint32_t>(exp, std::numeric_limits<int>::max()));
    return GetCardLevel(grade, total, transcendence);
}

std::uint32_t NDataManager::GetGuildLevelExp(int level) {
    if (level < 2) {
        return 0;
    }
    // Levels above the maximum are charged as the maximum. a is the level less one, so the
    // multiplier below first applies at level INCREASE_OF_GUILD_EXP_LEVEL + 1.
    std::uint32_t a =
        static_cast<std::uint32_t>(std::clamp(level, 1, static_cast<int>(Restriction::MaxGuildLevel)) - 1);
    std::uint32_t points = Exp::GUILD_EXP_FACTOR * a * a;
    if (a >= static_cast<std::uint32_t>(Exp::INCREASE_OF_GUILD_EXP_LEVEL)) {
        points *= Exp::INCREASE_OF_GUILD_EXP_MUL;
    }
    return points;
}

std::uint32_t NDataManager::GetGuildGateLevelExp(int level) {
    if (level < 2) {
        return 0;
    }
    std::uint32_t a =
        static_cast<std::uint32_t>(std::clamp(level, 1, static_cast<int>(Restriction::MaxGuildLevel)));
    // Level 2 costs one factor, level 3 four and level 4 nine.
    return (a - 1) * (a - 1) * Exp::GUILD_GATE_EXP_FACTOR;
}

int NDataManager::GetGuildLevel(std::uint64_t point) {
    if (!sm_Instance) {
        return 1;
    }
    // point is 64 bits wide and the thresholds 32, so the comparison widens the threshold and a
    // large total is not cut.
    return LevelOfPoints(point, static_cast<int>(Restriction::MaxGuildLevel), &GetGuildLevelExp);
}

int NDataManager::GetGuildGateLevel(std::uint64_t point) {
    if (!sm_Instance) {
        return 1;
    }
    return LevelOfPoints(point, static_cast<int>(Restriction::MaxGuildGateLevel), &GetGuildGateLevelExp);
}

int NDataManager::GetGuildMemberCount(int guildLevel) {
    std::int64_t twice = 2 * static_cast<std::int64_t>(guildLevel);
    // Level 3 gives 6, raised to 10, so 20 members; level 20 gives 40 + 10 = 50; from level 25 on
    // it stays at 60.
    return static_cast<int>(std::clamp<std::int64_t>(twice, 10, 50)) + 10;
}

// ---- prices ----

double NDataManager::GetHeroEnhanceGold(int grade) {
    using Enhance = NConstantsCS::CardEnhanceDefine;
    const double step = static_cast<double>(grade) - Enhance::JP_CARD_ENHANCE_GOLD_FACTOR_02;
    return Enhance::JP_CARD_ENHANCE_GOLD_FACTOR_01 +
           std::pow(step, static_cast<double>(Enhance::JP_CARD_ENHANCE_GOLD_FACTOR_03)) *
               Enhance::JP_CARD_ENHANCE_GOLD_FACTOR_04;
}

int NDataManager::GetPriceHeroPromoteGold(int grade) {
    using Promote = NConstantsCS::CardPromoteDefine;
    double g = grade;
    double power = std::pow(g, g - Promote::JP_CARD_PROMOTE_GOLD_FACTOR_02);
    // Halves go to the even neighbour here: 2.5 becomes 2 and 3.5 becomes 4.
    return NWholeNumber::RoundHalfEven<int>(Promote::JP_CARD_PROMOTE_GOLD_FACTOR_01 +
                                            power * Promote::JP_CARD_PROMOTE_GOLD_FACTOR_03);
}

int NDataManager::GetPriceCardComposeGold(int grade) {
    using Compose = NConstantsCS::CardComposeDefine;
    // Grade 6 has a fixed price outside the formula.
    if (grade == 6) {
        return static_cast<int>(Compose::CARD_COMPOSE_6GRADE_NEED_GOLD);
    }
    return ComposeGold(grade, Compose::CARD_COMPOSE_FACTOR_1, Compose::CARD_COMPOSE_FACTOR_2,
                       Compose::CARD_COMPOSE_FACTOR_3);
}

int NDataManager::GetPriceSpecialCardComposeGold(int grade) {
    using Special = NConstantsCS::CardSpecialComposeDefine;
    return ComposeGold(grade, Special::CARD_SPECIAL_COMPOSE_FACTOR_1, Special::CARD_SPECIAL_COMPOSE_FACTOR_2,
                       Special::CARD_SPECIAL_COMPOSE_FACTOR_3);
}

int NDataManager::GetPriceComposeRetry() {
    return static_cast<int>(NConstantsCS::CardComposeDefine::CARD_COMPOSE_NEED_DIA);
}

int NDataManager::GetPrice6GradeComposeRetry() {
    return static_cast<int>(NConstantsCS::CardComposeDefine::CARD_COMPOSE_6GRADE_NEED_DIA);
}

int NDataManager::GetPricePriceHeroTranscendenceGold(int transcendence) {
    std::uint32_t steps =
        static_cast<std::uint32_t>(transcendence) + 1u - Transcendence::CARD_TRANSCENDENCE_FACTOR_02;
    return static_cast<int>(Transcendence::CARD_TRANSCENDENCE_FACTOR_01 +
                            Transcendence::CARD_TRANSCENDENCE_FACTOR_03 * steps);
}

int NDataManager::GetPriceHeroSellGold(int grade, int) {
    using Rate = NConstantsCS::BasicExchangeRate;
    double step = static_cast<double>(grade) - Rate::HERO_SELL_FACTOR_02;
    return NWholeNumber::Truncate<int>(Rate::HERO_SELL_FACTOR_01 +
                                       std::pow(step, Rate::HERO_SELL_FACTOR_03) * Rate::HERO_SELL_FACTOR_04);
}

int NDataManager::GetPricItemSellGold(int grade, int enhance) {
    // grade² × 4000 is a whole multiple of 16, so the integer division is exact and the real product
    // gives the same value without overflowing for a broken grade.
    double g = grade;
    double base = g * g * NConstantsCS::BasicExchangeRate::GOLD / NConstantsCS::ItemSellDefine::VARIABLE_2;
    // An item of enhance 0 sells for twice the base and one of enhance 3 for five times.
    double gold = base * (static_cast<double>(enhance) + 2.0);
    return NWholeNumber::Truncate<int>(std::floor(static_cast<double>(static_cast<float>(gold))));
}

int NDataManager::GetPriceItemCombine(int grade) {
    double g = grade;
    return NWholeNumber::Truncate<int>(g * g *
                                       NConstantsCS::ItemCombineDefine::ITEM_COMBINE_NEED_GOLD_FACTOR);
}

int NDataManager::GetPriceDevilContract(int grade) {
    // Multiplied in 64 bits and then held at the limits of int, so a huge grade does not wrap
    // around.
    return eng::SaturateCast<int>(static_cast<std::int64_t>(grade) *
                                  NConstantsCS::ItemDevilCrystalDefine::DEVIL_CONTRACT_GOLD_FACTOR);
}

int NDataManager::GetPriceDevilUnContract(int grade) {
    return eng::SaturateCast<int>(static_cast<std::int64_t>(grade) *
                                  NConstantsCS::ItemDevilCrystalDefine::DEVIL_UNCONTRACT_RUBY_FACTOR);
}

std::shared_ptr<const NPriceItemUnEquip> NDataManager::GetPriceItemUnEquip(int grade) {
    NDataManager* data = sm_Instance.Get();
    return data ? data->PriceItemUnEquipDataMap().Share(grade) : nullptr;
}

int NDataManager::GetPriceSkillStoneExtraction(int) {
    return 100;
}

int NDataManager::GetPriceCampEnhance(int) {
    return 0;
}

int NDataManager::GetPriceRuneCombine(int) {
    return 0;
}

int NDataManager::GetPriceRuneConversion(int) {
    return 0;
}

int NDataManager::GetWealthToRuby(WealthType type, int amount) {
    if (type != WealthType::Gold) {
        return 0;
    }
    float rate = static_cast<float>(NConstantsCS::BasicExchangeRate::ONE_RUBY_TO_GOLD);
    // Part of a ruby is not paid: gold worth 2.9 rubies gives 2.
    return NWholeNumber::Truncate<int>(std::floor(static_cast<double>(static_cast<float>(amount) / rate)));
}

int NDataManager::GetRubyToWealth(WealthType type, int ruby) {
    if (type != WealthType::Gold) {
        return 0;
    }
    return NWholeNumber::Truncate<int>(
        std::floor(static_cast<double>(ruby) * NConstantsCS::BasicExchangeRate::ONE_RUBY_TO_GOLD));
}

std::string NDataManager::GetWealthNs(WealthType type) {
    if (type == WealthType::None) {
        return {};
    }
    return NUtil::Localize(eng::TextFormat::Format("WealthType_{0}", eng::EnumToString(type)));
}
