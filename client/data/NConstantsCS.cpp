/*
 * Turns game rule constants into answers: prices, limits, grades, star ratings and yes-or-no
 * checks. Each function works only from its arguments and the constants, so nothing is stored
 * between calls and no call order is needed. Inputs outside the expected range mostly fall to a
 * neutral result such as 0, or are clamped before the arithmetic. The file-local helpers hold the
 * arithmetic that several prices share: range sums for mine upgrades, counted steps for item
 * buffs, and rounding for guild research. Price functions only compute an amount; spending it is
 * left to the caller.
 */
#include "client/data/NConstantsCS.h"

#include "client/data/NWholeNumber.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The sum first + ... + last of whole numbers, modulo 2^64 (0 for an empty range).
std::uint64_t RangeSum(std::int64_t first, std::int64_t last) {
    if (last < first) {
        return 0;
    }
    // The signed sums last - first and first + last must themselves fit in 64 bits; only the
    // product is allowed to wrap. For 3 to 6, count is 4 and the result is 2 * 9 = 18.
    const std::uint64_t count = static_cast<std::uint64_t>(last - first) + 1;
    // One of count and first + last is even; halve that one before multiplying.
    if (count % 2 == 0) {
        return (count / 2) * static_cast<std::uint64_t>(first + last);
    }
    // An odd count means first and last have the same parity, so this halving is exact, for
    // negative bounds too.
    return count * static_cast<std::uint64_t>((first + last) / 2);
}

}  // namespace

float NConstantsCS::GameSetting::TimeScale(bool speedUp, int userType) {
    if (!speedUp) {
        return DefAcceleration;
    }
    // The extra QA acceleration applies only while speed-up is on; without it the user type makes
    // no difference.
    return userType > 4 ? Acceleration + AccelerationQA : Acceleration;
}

float NConstantsCS::GameSetting::MonopolyScale(bool speedUp) {
    // Speed-up adds the same difference that separates Acceleration from DefAcceleration, rather
    // than multiplying the slowed scale.
    return speedUp ? MonopolyTimeScale + (Acceleration - DefAcceleration) : MonopolyTimeScale;
}

bool NConstantsCS::GameSetting::IsSlowed(float timeScale) {
    // The bound is inclusive, so the scale MonopolyScale returns without speed-up counts as
    // slowed.
    return timeScale <= MonopolyTimeScale;
}

int NConstantsCS::ContentsLock_Tarn::OpenedContentNotifyType(int clearedStage) {
    // The order of this list is part of the result: the answer is the 1-based position, so
    // reordering or inserting an entry renumbers the notifications. The loop bound of 6 has to
    // match its length. If two stages were equal, the earlier entry would win.
    const int opening[] = {infiTowerStage, pvpStage, dailyStage, raidStageEasy, roadStage, invadeStage};
    for (int i = 0; i < 6; ++i) {
        if (opening[i] == clearedStage) {
            return i + 1;
        }
    }
    return 0;
}

// With no account level the flat maximum is used. Otherwise the level's share is cut to a whole
// number before the fixed part is added, so a share of 7.9 adds 7.
std::uint32_t NConstantsCS::WealthDefine::CrystalAutoChargeMax(std::optional<std::uint32_t> accountLevel) {
    if (!accountLevel) {
        return GCRYSTAL_AUTO_CHARGE_CNT_MAX;
    }
    const float added = static_cast<float>(*accountLevel) * GCRYSTAL_AUTO_CHARGE_MUL_FACTOR;
    return GCRYSTAL_AUTO_CHARGE_SUM_FACTOR + NWholeNumber::Truncate<std::uint32_t>(added);
}

int NConstantsCS::Shop_Mileage::MileageGrade(std::uint32_t mileage) {
    // Thresholds are tested from the highest down, so the first match is the best grade reached.
    // The numbers 1 to 5 returned here are the ones GradeProduct and GradeMileage switch on, and 0
    // means no grade yet.
    if (mileage >= R_Grade_Mileage) {
        return 5;
    }
    if (mileage >= SS_Grade_Mileage) {
        return 4;
    }
    if (mileage >= S_Grade_Mileage) {
        return 3;
    }
    if (mileage >= A_Grade_Mileage) {
        return 2;
    }
    return mileage >= B_Grade_Mileage ? 1 : 0;
}

std::int32_t NConstantsCS::Shop_Mileage::GradeProduct(int grade) {
    switch (grade) {
        case 1:
            return B_Grade_Product;
        case 2:
            return A_Grade_Product;
        case 3:
            return S_Grade_Product;
        case 4:
            return SS_Grade_Product;
        case 5:
            return R_Grade_Product;
        default:
            return 0;
    }
}

std::uint32_t NConstantsCS::Shop_Mileage::GradeMileage(int grade) {
    switch (grade) {
        case 1:
            return B_Grade_Mileage;
        case 2:
            return A_Grade_Mileage;
        case 3:
            return S_Grade_Mileage;
        case 4:
            return SS_Grade_Mileage;
        case 5:
            return R_Grade_Mileage;
        default:
            return 0;
    }
}

bool NConstantsCS::Shop_Mileage::IsMileageProduct(std::int32_t productIndex) {
    // Zero is ruled out first because GradeProduct uses 0 for "no product"; it must not match even
    // if a grade's product constant is 0.
    return productIndex != 0 && (productIndex == B_Grade_Product || productIndex == A_Grade_Product ||
                                 productIndex == S_Grade_Product || productIndex == SS_Grade_Product ||
                                 productIndex == R_Grade_Product);
}

int NConstantsCS::CardTranscendenceDefine::ClampCount(int transcendenceCount) {
    // The cast gives std::clamp one common type to deduce.
    return std::clamp(transcendenceCount, 0, static_cast<int>(CARD_TRANSCENDENCE_MAX_LEVEL));
}

std::uint32_t NConstantsCS::CardTranscendenceDefine::LevelCap(int transcendenceCount) {
    // Clamping comes before the unsigned cast; a negative count would otherwise wrap to a huge
    // level cap. With a count of 2 the cap is MaxCardLevel plus twice the added levels.
    return Restriction::MaxCardLevel +
           static_cast<std::uint32_t>(ClampCount(transcendenceCount)) * CARD_TRANSCENDENCE_ADD_LEVEL;
}

std::uint32_t NConstantsCS::CardTranscendenceDefine::MaxReachableLevel(std::uint32_t grade) {
    if (grade < CARD_TRANSCENDENCE_NEED_GRADE) {
        return Restriction::MaxCardLevel;
    }
    // This ceiling is read from ExpDefine and not worked out through LevelCap, so check both when
    // changing level limits.
    return ExpDefine::CARD_MAX_LEVEL;
}

bool NConstantsCS::CardInven::CanExtend(std::uint32_t inventorySize) {
    return inventorySize < static_cast<std::uint32_t>(Restriction::MaxInvenCardCount);
}

int NConstantsCS::CardPotentialDefine::MaxPotentialLevel(int initialGrade, int transcendenceCount) {
    // Each counted transcendence raises the maximum by one above the default. Initial grades 4 and
    // 5 then meet their own ceilings, grade 6 is bounded only by the clamped count, and other
    // grades get 0.
    const int level = DEFAULT_UNLOCK_LEVEL + CardTranscendenceDefine::ClampCount(transcendenceCount);
    switch (initialGrade) {
        case 4:
            return std::min(level, static_cast<int>(MAX_CARD_POTENTIA_ENHANCE_GRADE_4));
        case 5:
            return std::min(level, static_cast<int>(MAX_CARD_POTENTIA_ENHANCE_GRADE_5));
        case 6:
            return level;
        default:
            return 0;
    }
}

bool NConstantsCS::CardPotentialDefine::HasPotential(int initialGrade, bool rowNamesPotentialSkill) {
    return initialGrade >= MIN_GRADE && rowNamesPotentialSkill;
}

bool NConstantsCS::CardSuccessorDefine::MeetsThresholds(int initialGrade, int level, int enhanceLevel) {
    return initialGrade >= CARD_SUCCESSOR_NEED_GRADE && level >= CARD_SUCCESSOR_NEED_LEVEL &&
           enhanceLevel >= CARD_SUCCESSOR_NEED_ENHANCE;
}

bool NConstantsCS::CardSuccessorDefine::CanTakeStep(bool rowShowsSuccessor, int successorLevel,
                                                    int initialGrade, int level, int enhanceLevel) {
    // The comparison is strict: a card already at the maximum successor level has no step left,
    // even when it meets the thresholds.
    return rowShowsSuccessor && successorLevel < MAX_CARD_SUCCESSOR_LEVEL &&
           MeetsThresholds(initialGrade, level, enhanceLevel);
}

bool NConstantsCS::SkillDefine::MayUseUltimate(int initialGrade) {
    return initialGrade >= MIN_CARD_GRADE;
}

bool NConstantsCS::ItemInven::CanExtend(std::uint32_t inventorySize) {
    return inventorySize < static_cast<std::uint32_t>(Restriction::MaxInvenItemCount);
}

bool NConstantsCS::ItemLockLevel::IsRingSlotOpen(int heroLevel) {
    // Widening to signed 64 bits keeps a negative hero level negative in the comparison, whatever
    // the constant's own type. The slot opens at the lock level itself.
    return heroLevel >= static_cast<std::int64_t>(ITEM_LOCKLEVEL_RING);
}

bool NConstantsCS::ItemLockLevel::IsNecklaceSlotOpen(int heroLevel) {
    return heroLevel >= static_cast<std::int64_t>(ITEM_LOCKLEVEL_NECKLACE);
}

std::uint64_t NConstantsCS::ItemDecomposition::GoldPrice(std::span<const Choice> items) {
    std::uint64_t gold = 0;
    for (const Choice& item : items) {
        const std::uint64_t factor =
            item.devilCrystal ? ITEM_DECOMPOSITION_D_GOLD_FACTOR : ITEM_DECOMPOSITION_GOLD_FACTOR;
        // A negative grade counts as 0, since casting it to unsigned would add an enormous amount.
        // Ordinary items of grades 3 and 5 give 8 times the ordinary factor; an empty selection
        // gives 0.
        gold += static_cast<std::uint64_t>(std::max(item.grade, 0)) * factor;
    }
    return gold;
}

namespace {

NConstantsCS::ItemBuffAwaken::Cost StepCost(std::int64_t steps, std::int64_t gold, std::int64_t stone) {
    // Negative step counts are raised to 0, so a price can't turn into a refund.
    const std::int64_t count = std::max<std::int64_t>(steps, 0);
    return {count * gold, count * stone};
}

}  // namespace

NConstantsCS::ItemBuffAwaken::Cost NConstantsCS::ItemBuffAwaken::AwakenCost(int buffCount) {
    // Widening first keeps the additions below from overflowing int. With no buffs yet, awakening
    // costs two gold factors and one stone factor; the two offsets differ on purpose of the
    // formula, so they can't share StepCost.
    const std::int64_t buffs = buffCount;
    return {std::max<std::int64_t>(ITEM_BUFF_MAKE_FACTOR_GOLD * (buffs + 2), 0),
            std::max<std::int64_t>(ITEM_BUFF_MAKE_FACTOR_STONE * (buffs + 1), 0)};
}

NConstantsCS::ItemBuffAwaken::Cost NConstantsCS::ItemBuffAwaken::AmplifyCost(int amplifyLevel) {
    // Level 0 pays for one step, so the first amplification isn't free; ChangeCost, by contrast,
    // is zero with no buffs.
    return StepCost(static_cast<std::int64_t>(amplifyLevel) + 1, ITEM_BUFF_AMPLIFY_LEVEL_UP_GOLD,
                    ITEM_BUFF_AMPLIFY_LEVEL_UP_STONE);
}

NConstantsCS::ItemBuffAwaken::Cost NConstantsCS::ItemBuffAwaken::ChangeCost(int buffCount) {
    return StepCost(buffCount, ITEM_BUFF_CHANGE_FACTOR_GOLD, ITEM_BUFF_CHANGE_FACTOR_STONE);
}

int NConstantsCS::AdventureDefine::ClearStars(const ClearRecord& clear) {
    if (!clear.scoredByTime) {
        return 1;
    }
    if (clear.beginnerStage) {
        return MAX_CLEAR_STAR;
    }
    // The table holds two time limits per difficulty, so difficulty 1 reads entries 2 and 3.
    // Negative difficulties use the first pair, and entries past the end of the table count as a
    // limit of 0 seconds.
    const std::size_t at = 2 * static_cast<std::size_t>(std::max(0, clear.difficulty));
    const auto first = static_cast<double>(at < ADVENTURE_CLEARTIME.size() ? ADVENTURE_CLEARTIME[at] : 0);
    const auto second =
        static_cast<double>(at + 1 < ADVENTURE_CLEARTIME.size() ? ADVENTURE_CLEARTIME[at + 1] : 0);
    // Fractions of a second are dropped in the player's favour: 90.9 seconds still meets a limit
    // of 90.
    const double seconds = std::floor(clear.playSeconds);
    // Without a lost hero the first limit decides between 3 and 2 stars. Losing one rules out 3
    // stars, and the second limit then decides between 2 and 1.
    if (!clear.heroLost) {
        return seconds <= first ? 3 : 2;
    }
    return seconds <= second ? 2 : 1;
}

std::uint32_t NConstantsCS::DailyDungeon::StartAgainRuby(int difficulty, bool onDungeonWeekday) {
    static constexpr std::array<std::uint32_t, 4> weekday{
        DailyDungeonStartAgainRuby::DAILY_DUNGEON_START_AGAIN_RUBY_EASY,
        DailyDungeonStartAgainRuby::DAILY_DUNGEON_START_AGAIN_RUBY_NORMAL,
        DailyDungeonStartAgainRuby::DAILY_DUNGEON_START_AGAIN_RUBY_EPIC,
        DailyDungeonStartAgainRuby::DAILY_DUNGEON_START_AGAIN_RUBY_HELL};
    static constexpr std::array<std::uint32_t, 4> otherDay{
        DailyDungeonStartOtherDayRuby::DAILY_DUNGEON_START_AGAIN_RUBY_EASY,
        DailyDungeonStartOtherDayRuby::DAILY_DUNGEON_START_AGAIN_RUBY_NORMAL,
        DailyDungeonStartOtherDayRuby::DAILY_DUNGEON_START_AGAIN_RUBY_EPIC,
        DailyDungeonStartOtherDayRuby::DAILY_DUNGEON_START_AGAIN_RUBY_HELL};
    // Difficulty is the index into both tables, which must keep the order easy, normal, epic,
    // hell. This check also guards the lookup below.
    if (difficulty < 0 || difficulty >= 4) {
        return 0;
    }
    return (onDungeonWeekday ? weekday : otherDay)[static_cast<std::size_t>(difficulty)];
}

std::uint32_t NConstantsCS::Raid::EntranceBattlePoint(int difficulty) {
    if (difficulty <= 0) {
        return 0;
    }
    // Every difficulty above 1 shares the second cost.
    return difficulty == 1 ? RAID_ENTRANCE_LIMITATIONS_BATTLE_POINIT_01
                           : RAID_ENTRANCE_LIMITATIONS_BATTLE_POINIT_02;
}

bool NConstantsCS::RoadTrialDefine::CanReset(int resetCount) {
    // One counter covers both kinds of reset, so the limit is the sum of the two allowances.
    return resetCount < MAX_INIT_COUNT + MAX_INIT_RUBY_COUNT;
}

bool NConstantsCS::RoadTrialDefine::CanSkipTo(int gate, int cleared, int resetCount, int reachedBeforeReset) {
    // Skipping is open only after a reset and before any gate is cleared in the new run, up to and
    // including the gate reached earlier.
    return resetCount > 0 && cleared == 0 && gate >= 1 && gate <= reachedBeforeReset &&
           gate <= MAX_STAGE_INDEX;
}

bool NConstantsCS::Pvp::IsNewbie(std::int64_t wins, std::int64_t losses, std::int64_t draws) {
    return wins + losses + draws < NewbieDuelMaxCount;
}

std::int64_t NConstantsCS::InvadeDefine::MiningCount(int enhanceLevel) {
    const auto upTo = [](std::int64_t level) {
        return NWholeNumber::Truncate<std::int64_t>(
            std::floor(BASE_MINING_COUNT * (MINING_ENHANCE_FACTOR * static_cast<double>(level) + 1)));
    };
    if (enhanceLevel <= static_cast<std::int64_t>(CHANGE_MINING_ENHANCE)) {
        return upTo(enhanceLevel);
    }
    // Past the change level, growth switches from the scaled formula to a fixed amount per level,
    // added to the already floored count at the change level. Three levels beyond it add three
    // times the change factor.
    return upTo(CHANGE_MINING_ENHANCE) +
           static_cast<std::int64_t>(MINING_ENHANCE_CHANGE_FACTOR) *
               (enhanceLevel - static_cast<std::int64_t>(CHANGE_MINING_ENHANCE));
}

std::int64_t NConstantsCS::InvadeDefine::GoldOreStorageMax(int enhanceLevel) {
    const auto upTo = [](std::int64_t level) {
        return NWholeNumber::Truncate<std::int64_t>(
            START_GOLD_ORE_STORAGE_MAX * (static_cast<double>(level) * GOLD_ORE_STORAGE_FATOR + 1));
    };
    if (enhanceLevel <= static_cast<std::int64_t>(CHANGE_MINING_ENHANCE)) {
        return upTo(enhanceLevel);
    }
    return upTo(CHANGE_MINING_ENHANCE) +
           (enhanceLevel - static_cast<std::int64_t>(CHANGE_MINING_ENHANCE)) * GOLD_ORE_STORAGE_CHANGE_FATOR;
}

std::int64_t NConstantsCS::InvadeDefine::MiningGoldOre(int mineEnhance) {
    // The multiplier is truncated before it meets the base, unlike in MiningCount, so a multiplier
    // of 2.7 yields twice the base. Moving the truncation outside would change the amounts.
    return static_cast<std::int64_t>(BASE_MINING_COUNT) *
           NWholeNumber::Truncate<std::int64_t>(MINING_ENHANCE_FACTOR * static_cast<double>(mineEnhance) + 1);
}

std::int32_t NConstantsCS::InvadeDefine::MineEnhanceGold(int current, int target) {
    // The price covers the steps current + 1 to target. If target isn't above current, both parts
    // below are empty and the price is 0.
    const std::int64_t first = static_cast<std::int64_t>(current) + 1;
    const std::int64_t last = target;
    const std::int64_t change = CHANGE_MINING_ENHANCE;
    // Steps up to the change level cost step x base; later ones the change level's cost plus the rise.
    std::uint64_t gold = RangeSum(first, std::min(last, change)) * BASE_MINING_ENHANCE_GOLD;
    // For example, with a change level of 10, going from 8 to 12 costs (9 + 10) base units for the
    // first part, then 2 * 10 base units plus (1 + 2) change units for levels 11 and 12.
    const std::int64_t laterFirst = std::max(first, change + 1);
    if (laterFirst <= last) {
        const auto laterCount = static_cast<std::uint64_t>(last - laterFirst) + 1;
        gold += laterCount * (static_cast<std::uint64_t>(change) * BASE_MINING_ENHANCE_GOLD);
        gold += RangeSum(laterFirst - change, last - change) * CHANGE_MINING_ENHANCE_GOLD;
    }
    // The sum is kept in 32 bits, as the price is sent and shown.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(gold));
}

std::uint32_t NConstantsCS::InvadeDefine::EvolveRuby(int evolutionCount) {
    // The first evolution, at count 0, costs one unit, and each further one costs a unit more.
    return (static_cast<std::uint32_t>(std::max(evolutionCount, 0)) + 1) * INVADE_WEAPON_EVOLVE_RUBY;
}

std::uint32_t NConstantsCS::InvadeDefine::EvolveMithril(int evolutionCount) {
    return (static_cast<std::uint32_t>(std::max(evolutionCount, 0)) + 1) * INVADE_WEAPON_EVOLVE_MITHRIL;
}

namespace {

NConstantsCS::GuildDefine::Research PriceStep(int level, double minutes, double gold, float minuteFactor,
                                              float goldFactor) {
    auto minutesF = static_cast<float>(minutes);
    auto goldF = static_cast<float>(gold);
    // The bound is strict, so the increase level itself still has the plain price. Both values are
    // already floats when multiplied; doing this in double could round to a different whole
    // number.
    if (level > NConstantsCS::GuildDefine::INCREASE_OF_DEVELOP_LEVEL) {
        minutesF *= minuteFactor;
        goldF *= goldFactor;
    }
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return {NWholeNumber::RoundHalfEven<std::int32_t>(minutesF),
            NWholeNumber::RoundHalfEven<std::uint32_t>(goldF)};
}

}  // namespace

NConstantsCS::GuildDefine::Research NConstantsCS::GuildDefine::LaboratoryResearch(int level, bool castle) {
    const double l = level;
    if (castle) {
        return PriceStep(level, CASTLE_DEVELOP_BASE_MIN + l * CASTLE_DEVELOP_MUL_MIN,
                         l * CASTLE_DEVELOP_BASE_GOLD + l * l * CASTLE_DEVELOP_MUL_GOLD,
                         CASTLE_DEVELOP_INCREASE_MIN_FACTOR, CASTLE_DEVELOP_INCREASE_GOLD_FACTOR);
    }
    // Minutes grow linearly with level and gold quadratically: level 3 takes 3 base parts and 9
    // multiplied parts of gold, before PriceStep applies any increase.
    return PriceStep(level, DEVELOP_BASE_MIN + l * DEVELOP_MUL_MIN,
                     l * DEVELOP_BASE_GOLD + l * l * DEVELOP_MUL_GOLD, DEVELOP_INCREASE_MIN_FACTOR,
                     DEVELOP_INCREASE_GOLD_FACTOR);
}

NConstantsCS::GuildDefine::Research NConstantsCS::GuildDefine::SkillResearch(int level) {
    const double l = level;
    // Minutes have no fixed part here, unlike laboratory research, so level 0 gives zero minutes
    // and zero gold.
    return PriceStep(level, l * DEVELOP_SKILL_MUL_MIN,
                     l * DEVELOP_SKILL_BASE_GOLD + l * l * DEVELOP_SKILL_BASE_GOLD, DEVELOP_SKILL_MIN_FACTOR,
                     DEVELOP_SKILL_INCREASE_GOLD_FACTOR);
}

bool NConstantsCS::GuildTraining::CanStop(double remainingMinutes) {
    // Stopping is refused only in the final stretch, from just above 0 up to and including the
    // minimum time. Zero or negative remaining time returns true.
    return !(remainingMinutes > 0 && remainingMinutes <= TRAIN_STOP_MIN_TIME);
}

std::string NConstantsCS::GuildSetting::MarkSpriteName(std::string_view prefix, int index) {
    return eng::TextFormat::Format("{0}{1:00}", prefix, index);
}

std::optional<int> NConstantsCS::GuildSetting::MarkIndex(std::string_view prefix,
                                                         std::string_view spriteName) {
    // This test must come before the substr call, which throws when the prefix is longer than the
    // name. It also keeps names with another prefix from being parsed.
    if (!spriteName.starts_with(prefix)) {
        return std::nullopt;
    }
    return eng::NumberText::ParseInt32(spriteName.substr(prefix.size()));
}

std::int64_t NConstantsCS::GuildLaboratory::AssistGoldForMinutes(std::int64_t remainingMinutes) {
    if (remainingMinutes <= 0) {
        return 0;
    }
    const std::int64_t gold = remainingMinutes * ASSIST_MIN_PER_GOLD;
    // Integer division first, then multiplication, rounds down to a multiple of the base: with a
    // base of 100, 250 becomes 200. An amount below one base unit becomes 0.
    return gold / BASE_RESEARCH_ASSIST_GOLD * BASE_RESEARCH_ASSIST_GOLD;
}

bool NConstantsCS::GuildLaboratory::CanAssist(double remainingMinutes) {
    // Strictly more than the limit must remain; exactly ASSIST_ABLE_MIN minutes is too little.
    return remainingMinutes > ASSIST_ABLE_MIN;
}
