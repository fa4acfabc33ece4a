// The guild laboratories' and research formulas. Built with -ffp-contract=off: every single-precision step
// is rounded on its own, as the server computes them, so no multiply-add may fuse.
#include "client/data/NConstantsCS.h"
#include "client/model/guild/NGuildInven.h"

#include <algorithm>
#include <cmath>

namespace {

using Lab = NConstantsCS::GuildLaboratory;
using Define = NConstantsCS::GuildDefine;

// Nearest whole number, halves to even (the default rounding mode).
int Round(float value) {
    // For example, 2.5 gives 2 and 3.5 gives 4, where std::round would give 3 and 4.
    return static_cast<int>(std::nearbyint(value));
}

int Linear(std::uint16_t level, float mul, float base) {
    // Rounding to a whole number happens once, after the base is added: a product of 1.3 and a
    // base of 0.3 give 1.6 and so 2, while rounding each part first would give 1.
    const float product = static_cast<float>(level) * mul;
    return Round(product + base);
}

int CeilDiv(int a, int b) {
    // For a non-negative a and a positive b this rounds up: 7 by 5 gives 2, 10 by 5 gives 2.
    // Testing the remainder avoids forming a + b - 1, which could overflow.
    return a / b + (a % b != 0 ? 1 : 0);
}

bool Raised(std::uint32_t level) {
    // The threshold level itself is not raised; the first level above it is.
    return level > Define::INCREASE_OF_DEVELOP_LEVEL;
}

}  // namespace

int NGuildInven::GetLabAbility_Castle_MaxGuildMember(std::uint16_t level) {
    return Linear(level, Lab::ABILITY_CASTLE_MEMBER_MUL, Lab::ABILITY_CASTLE_MEMBER_BASE);
}

int NGuildInven::GetLabAbility_Castle_GuildSupportGold(std::uint16_t level) {
    return Linear(level, Lab::ABILITY_CASTLE_SUPPORT_MUL, Lab::ABILITY_CASTLE_SUPPORT_BASE);
}

int NGuildInven::GetLabAbility_Castle_MaxGuildSupportGold(std::uint16_t level) {
    return Linear(level, Lab::ABILITY_CASTLE_MAX_SUPPORT_MUL, Lab::ABILITY_CASTLE_MAX_SUPPORT_BASE);
}

int NGuildInven::GetLabAbility_Castle_Building(std::uint16_t level) {
    // The base constant is not added.
    return Round(static_cast<float>(level) * Lab::ABILITY_CASTLE_BUILDING_MUL);
}

int NGuildInven::GetLabAbility_Shop_ProductLevel(std::uint16_t level) {
    return Linear(level, Lab::ABILITY_SHOP_SLOT_MUL, Lab::ABILITY_SHOP_SLOT_BASE);
}

int NGuildInven::GetLabAbility_Shop_PurchaseCnt(std::uint16_t level) {
    return level;
}

int NGuildInven::GetLabAbility_Dungeon_Difficult(std::uint16_t level) {
    return Linear(level, Lab::ABILITY_DUNGEON_DIFFICULT_MUL, Lab::ABILITY_DUNGEON_DIFFICULT_BASE);
}

int NGuildInven::GetLabAbility_Dungeon_DunCnt(std::uint16_t level) {
    return Linear(level, Lab::ABILITY_DUNGEON_COUNT_MUL, Lab::ABILITY_DUNGEON_COUNT_BASE);
}

int NGuildInven::GetLabAbility_Dungeon_DunUseCnt(std::uint16_t level) {
    return Linear(level, Lab::ABILITY_DUNGEON_USE_MUL, Lab::ABILITY_DUNGEON_USE_BASE);
}

int NGuildInven::GetLabAbility_Gate_GateLevel(std::uint16_t labLevel) {
    // The sum is computed as int, so even the highest 16-bit level does not wrap to 0.
    return labLevel + 1;
}

int NGuildInven::GetLabAbility_Castle_Hp(std::uint32_t gateLevel) {
    // Level 0 counts as 1, so the least result is 1 * 3000 + 30000 = 33000. Levels above the
    // maximum give the same HP as the maximum.
    const auto level = static_cast<int>(
        std::clamp<std::uint32_t>(gateLevel, 1, NConstantsCS::Restriction::MaxGuildGateLevel));
    return level * 3000 + 30000;
}

int NGuildInven::GetLabAbility_Training_TrainMemberCnt(std::uint16_t level) {
    // Level 0 must leave here, because the clamps below would lift it to the minimum slot count.
    if (level == 0) {
        return 0;
    }
    // The slot factor serves twice, as the divisor and as the upper limit of this first part.
    int slots = std::clamp(CeilDiv(level, Lab::ABILITY_TRAINING_SLOT_FACTOR), Lab::ABILITY_TRAINING_SLOT_MIN,
                           Lab::ABILITY_TRAINING_SLOT_FACTOR);
    // Rounding up means the first level above the threshold already adds a slot. The last clamp
    // then limits the sum of both parts.
    if (Raised(level)) {
        slots +=
            CeilDiv(level - Define::INCREASE_OF_DEVELOP_LEVEL, Lab::ABILITY_TRAINING_INCREASE_SLOT_FACTOR);
    }
    return std::clamp(slots, Lab::ABILITY_TRAINING_SLOT_MIN, Lab::ABILITY_TRAINING_SLOT_MAX);
}

// The result is a laboratory level, not a slot count: the first level found whose count exceeds
// the present one, or the given level when the search finds none.
int NGuildInven::GetLabAbility_Training_NextTrainMemberCnt(std::uint16_t level) {
    const int now = GetLabAbility_Training_TrainMemberCnt(level);
    for (int i = level; i < static_cast<int>(Lab::MAX_LABORATORY_LEVEL); ++i) {
        if (GetLabAbility_Training_TrainMemberCnt(static_cast<std::uint16_t>(i)) > now) {
            return i;
        }
    }
    return level;
}

int NGuildInven::GetLabAbility_Training_NeedFlag(std::uint16_t level) {
    if (level == 0) {
        return 0;
    }
    const float base = static_cast<float>(NConstantsCS::GuildTraining::NEED_FLAG_FACTOR_01);
    const float step = NConstantsCS::GuildTraining::NEED_FLAG_FACTOR_02 * base;
    // Level 1 adds nothing to the base. With a base of 10 and a factor of 0.5, say, level 3 would
    // need 10 + 2 * 5 = 20 flags.
    const float added = static_cast<float>(level - 1) * step;
    return Round(base + added);
}

int NGuildInven::GetTrainingExp(double total_min, float exp_per_min) {
    // This test uses the unrounded time. If a step were 10 minutes, 9.6 would otherwise round to
    // 10 and earn a step too early; later steps do round, so 19.6 minutes count as two.
    if (static_cast<double>(Lab::ABILITY_TRAINING_EXP_MIN) > total_min) {
        return 0;
    }
    const int minutes = static_cast<int>(std::nearbyint(total_min));
    const int steps = minutes / static_cast<int>(Lab::ABILITY_TRAINING_EXP_MIN);
    return Round(static_cast<float>(steps) * exp_per_min);
}

double NGuildInven::TrainingMinutesLeft(float needExp, float expPerStep) {
    const float step = Lab::ABILITY_TRAINING_EXP_MIN;
    const float minutes = needExp / expPerStep * step;
    // Written as a negation so that NaN, which 0 / 0 produces, also ends here as zero minutes.
    if (!(minutes > 0.0f)) {
        return 0.0;
    }
    // Experience is earned in whole steps, so the time is rounded up to one. With 10-minute steps
    // worth 10 each, a need of 25 gives 25 minutes, returned as 30.
    return std::ceil(minutes / step) * step;
}

bool NGuildInven::MayStopTraining(double minutesLeft) {
    // Stopping is refused only while some time remains and it is at or below the limit; with
    // nothing left it is allowed.
    return !(minutesLeft > 0.0 && minutesLeft <= NConstantsCS::GuildTraining::TRAIN_STOP_MIN_TIME);
}

int NGuildInven::GetLabAbility_Skill_SkillLevel(std::uint16_t level) {
    // Above the threshold two laboratory levels buy one skill level. If the threshold were 10,
    // level 11 would give 10, and levels 12 and 13 would both give 11.
    const int value =
        Raised(level) ? Define::INCREASE_OF_DEVELOP_LEVEL + (level - Define::INCREASE_OF_DEVELOP_LEVEL) / 2
                      : level;
    return std::clamp(value, 0, static_cast<int>(NConstantsCS::GuildSkill::MAX_SKILL_LEVEL));
}

// Inverts GetLabAbility_Skill_SkillLevel by trying levels upward, so changes to that formula carry
// over. A skill level of 0 gives 1, and one that cannot be reached gives the maximum laboratory
// level.
int NGuildInven::GetLabAbility_Skill_NeedLabLevel(std::uint16_t toLevel) {
    for (int i = 1; i <= static_cast<int>(Lab::MAX_LABORATORY_LEVEL); ++i) {
        if (GetLabAbility_Skill_SkillLevel(static_cast<std::uint16_t>(i)) >= toLevel) {
            return i;
        }
    }
    return static_cast<int>(Lab::MAX_LABORATORY_LEVEL);
}

float NGuildInven::GetSkillAbility_CardChance(std::uint32_t level) {
    // Level 0 yields the base rather than zero, and the result is not rounded; the gold and item
    // formulas below behave alike.
    const float product = static_cast<float>(level) * NConstantsCS::GuildSkill::ABILITY_SKILL_CARD_MUL;
    return product + NConstantsCS::GuildSkill::ABILITY_SKILL_CARD_BASE;
}

float NGuildInven::GetSkillAbility_GoldPersent(std::uint32_t level) {
    const float product = static_cast<float>(level) * NConstantsCS::GuildSkill::ABILITY_SKILL_GOLD_MUL;
    return product + NConstantsCS::GuildSkill::ABILITY_SKILL_GOLD_BASE;
}

float NGuildInven::GetSkillAbility_ItemChance(std::uint32_t level) {
    const float product = static_cast<float>(level) * NConstantsCS::GuildSkill::ABILITY_SKILL_ITEM_MUL;
    return product + NConstantsCS::GuildSkill::ABILITY_SKILL_ITEM_BASE;
}

std::uint32_t NGuildInven::GuildLabResearchGold(NGuildLaboratory labType, std::uint16_t labLevel) {
    const bool castle = labType == NGuildLaboratory::Castle;
    const int base = castle ? Define::CASTLE_DEVELOP_BASE_GOLD : Define::DEVELOP_BASE_GOLD;
    const int mul = castle ? Define::CASTLE_DEVELOP_MUL_GOLD : Define::DEVELOP_MUL_GOLD;
    const double level = labLevel;
    // The squared term is computed in double, since the square of a high 16-bit level exceeds an
    // int. The sum is narrowed to float once, before the factor is applied.
    float value = static_cast<float>(static_cast<double>(labLevel * base) + level * level * mul);
    if (Raised(labLevel)) {
        value *= castle ? Define::CASTLE_DEVELOP_INCREASE_GOLD_FACTOR : Define::DEVELOP_INCREASE_GOLD_FACTOR;
    }
    // The fraction is cut off, not rounded: 1234.9 becomes 1234.
    return static_cast<std::uint32_t>(value);
}

int NGuildInven::GuildLabResearchTime(NGuildLaboratory labType, std::uint16_t toLevel) {
    const bool castle = labType == NGuildLaboratory::Castle;
    const int base = castle ? Define::CASTLE_DEVELOP_BASE_MIN : Define::DEVELOP_BASE_MIN;
    const int mul = castle ? Define::CASTLE_DEVELOP_MUL_MIN : Define::DEVELOP_MUL_MIN;
    // Time grows linearly with the level, where the gold cost has a squared term as well.
    float value = static_cast<float>(base + toLevel * mul);
    if (Raised(toLevel)) {
        value *= castle ? Define::CASTLE_DEVELOP_INCREASE_MIN_FACTOR : Define::DEVELOP_INCREASE_MIN_FACTOR;
    }
    return static_cast<int>(value);
}

int NGuildInven::GetResearch_SkillMin(int level) {
    // There is no base term, so level 0 takes no time.
    float value = static_cast<float>(level * Define::DEVELOP_SKILL_MUL_MIN);
    if (level > Define::INCREASE_OF_DEVELOP_LEVEL) {
        value *= Define::DEVELOP_SKILL_MIN_FACTOR;
    }
    return static_cast<int>(value);
}

int NGuildInven::AssistMinutes(std::uint32_t gold, std::uint32_t ruby) {
    return static_cast<int>(gold / Lab::ASSIST_MIN_PER_GOLD + ruby / Lab::ASSIST_MIN_PER_RUBY);
}

bool NGuildInven::AssistAllowed(double minutesLeft, std::uint32_t gold, std::uint32_t ruby) {
    // The comparison is strict: with 30 minutes left, an assist worth 30 is refused, and one worth
    // 29 passes if CanAssist agrees.
    return Lab::CanAssist(minutesLeft) && minutesLeft > static_cast<double>(AssistMinutes(gold, ruby));
}

std::uint32_t NGuildInven::GetResearch_SkillGold(std::uint16_t skillLevel) {
    // Both terms use the base constant; the server never reads the multiplier.
    const double level = skillLevel;
    // With a shared constant the sum is base * level * (level + 1): level 3 costs 3 + 9 = 12 times
    // the base, before any increase factor.
    float value = static_cast<float>(static_cast<double>(skillLevel * Define::DEVELOP_SKILL_BASE_GOLD) +
                                     level * level * Define::DEVELOP_SKILL_BASE_GOLD);
    if (Raised(skillLevel)) {
        value *= Define::DEVELOP_SKILL_INCREASE_GOLD_FACTOR;
    }
    return static_cast<std::uint32_t>(value);
}

// Gives the castle's health from 0 to 1, with each of the four gates worth a quarter whatever its
// maximum HP. Three full gates and one at half give 0.75 + 0.125 = 0.875.
float NGuildInven::GetGuildHpValue(const NGuildCastleInstance* ci) {
    if (!ci) {
        return 0.0f;
    }
    float value = 0.0f;
    for (const NGuildGate gate :
         {NGuildGate::GateDoor, NGuildGate::GateWall, NGuildGate::GateTower, NGuildGate::GateRoom}) {
        const std::int64_t current = ci->GetGateHP(gate);
        if (current <= 0) {
            continue;
        }
        const float share = static_cast<float>(current) / static_cast<float>(ci->GetGateHPMax(gate)) * 0.25f;
        // Clamping each gate by itself keeps HP above one gate's maximum from making up for damage
        // at another.
        value += std::clamp(share, 0.0f, 0.25f);
    }
    return value;
}
