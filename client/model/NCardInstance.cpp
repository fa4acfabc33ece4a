/*
 * Wraps one hero's server record and derives from it what the game works with: table row, level,
 * enhancement, worn items, skills and rental period. The constructors that take a record or an
 * index, and SetBaseInfo, run through ApplyBaseInfo, which finds the row first because the grade
 * comes from it, and ends in RebuildDerived. Worn items live twice, as records in the record's
 * list and as instances in m_EquipList, and the equip methods change both. Skill levels live in
 * the record too, and building the skills adds a level 1 entry for a skill the record lacks. Most
 * getters fall back to an empty, zero or null value when the hero has no row.
 */
#include "client/model/NCardInstance.h"

#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSuccessorData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

using Transcendence = NConstantsCS::CardTranscendenceDefine;
using Successor = NConstantsCS::CardSuccessorDefine;
using Potential = NConstantsCS::CardPotentialDefine;

// Needs nothing but operator< from the key, so it also takes optionals and enums. A negative
// result puts a first, and 0 means neither goes before the other.
template <class Key>
int Ascending(const Key& a, const Key& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A hero without a stat row sorts before every hero with one.
template <class Key>
int ByStat(const NCardInstance& p1, const NCardInstance& p2, Key NAbilityData::*key) {
    // The value comes from the table row, so level and equipment play no part: two heroes of the
    // same kind tie here.
    auto statOf = [key](const NCardInstance& card) -> std::optional<Key> {
        std::shared_ptr<const NAbilityData> stats = card.GetAbilityData();
        return stats ? std::optional<Key>((*stats).*key) : std::nullopt;
    };
    // An empty optional is less than any filled one, and two empty ones are equal, which keeps the
    // order consistent for heroes without stats.
    return Ascending(statOf(p1), statOf(p2));
}

// Heroes of the same troop state: base-troop number ascending, then grade descending.
int ByBaseTroopThenGrade(const NCardInstance& p1, const NCardInstance& p2) {
    if (int byTroop = Ascending(p1.GetTroopNo(TroopType::Troop_Base), p2.GetTroopNo(TroopType::Troop_Base))) {
        return byTroop;
    }
    // The arguments are swapped to sort downwards: grades 5 and 3 compare as 3 against 5, giving
    // -1, so the grade 5 hero comes first.
    return Ascending(p2.GetCardGrade(), p1.GetCardGrade());
}

}  // namespace

NCardInstance::NCardInstance() {
    ApplyBaseInfo();
}

NCardInstance::NCardInstance(NCardInfo baseInfo) : m_NetCardInfo(std::move(baseInfo)) {
    ApplyBaseInfo();
}

// A decimal text becomes the record's sequence number as well. Any other text is kept as the guid
// alone, and the record's number stays as it was. ApplyBaseInfo has to run first, since it
// overwrites m_CardGuid from the record.
NCardInstance::NCardInstance(std::string cardGuid) {
    ApplyBaseInfo();
    if (!SetCardGuid(cardGuid)) {
        m_CardGuid = std::move(cardGuid);
    }
}

NCardInstance::NCardInstance(int cardIndex) : m_NetCardInfo(static_cast<std::int32_t>(cardIndex)) {
    ApplyBaseInfo();
}

// A null row gives the record index 0. Otherwise the row handed in takes the place of the one
// found by its index, and the derived parts are rebuilt because the skills are read from the row.
NCardInstance::NCardInstance(std::shared_ptr<const NCardData> cardData)
    : m_NetCardInfo(static_cast<std::int32_t>(cardData ? cardData->m_CardIndex : 0)) {
    ApplyBaseInfo();
    if (cardData) {
        m_CardData = std::move(cardData);
    }
    RebuildDerived();
}

// The worn and skill instances are left out of the list on purpose of ownership: RebuildDerived
// makes new ones over the copied record, so changing a copy's item or skill leaves the source
// alone. The ring and necklace unlock-effect flags are not carried over either.
NCardInstance::NCardInstance(const NCardInstance& rObject)
    : m_CardGuid(rObject.m_CardGuid),
      m_NetCardInfo(rObject.m_NetCardInfo),
      m_PeriodType(rObject.m_PeriodType),
      m_PeriodTotalTimeSpan(rObject.m_PeriodTotalTimeSpan),
      m_CardData(rObject.m_CardData),
      m_CardLevel(rObject.m_CardLevel),
      m_CardEnhance(rObject.m_CardEnhance),
      m_RecordLevel(rObject.m_RecordLevel) {
    RebuildDerived();
}

// The copy is finished before anything here changes, so a throw while copying leaves this hero as
// it was. The inner assignment has to pick the move assignment; with the copy assignment it would
// call itself without end.
NCardInstance& NCardInstance::operator=(const NCardInstance& rObject) {
    if (this != &rObject) {
        NCardInstance copy(rObject);
        *this = std::move(copy);
    }
    return *this;
}

void NCardInstance::SetBaseInfo(NCardInfo baseInfo) {
    m_NetCardInfo = std::move(baseInfo);
    ApplyBaseInfo();
}

// The order matters. The row gives the grade, the grade goes into level and enhancement, and the
// skills built last need the grade again for the potential level.
void NCardInstance::ApplyBaseInfo() {
    m_CardGuid = std::to_string(m_NetCardInfo.card_seq);
    const std::uint32_t index = m_NetCardInfo.card_index;
    m_CardData = FindCardRow(index);
    // An unknown index keeps no row (the hero shows as a placeholder) rather than borrowing another hero's;
    // index 0 is the empty record and names no hero.
    if (!m_CardData && index != 0 && NDataManager::sm_Instance) {
        eng::Log::Error("not exist card : card index : " + std::to_string(index));
    }
    m_CardLevel = RecordLevel();
    m_CardEnhance = NCardData::EnhancePoint2Enhance(static_cast<std::uint16_t>(Grade()),
                                                    m_NetCardInfo.card_enhance_point);
    RebuildDerived();
}

void NCardInstance::RebuildDerived() {
    // A record without a list of worn items leaves the worn instances as they are.
    BuildEquipItem();
    BuildSkillInstance();
    SetPeriodTime(m_NetCardInfo);
}

// The level is looked up again only when grade, experience or transcendence differs from the
// remembered values, so code that writes those fields need not reset anything. A further input to
// the level calculation would have to join this comparison, or an outdated level would be
// returned.
int NCardInstance::RecordLevel() const {
    const int grade = Grade();
    RecordLevelMemo& memo = m_RecordLevel;
    if (memo.grade != grade || memo.exp != m_NetCardInfo.card_exp ||
        memo.transcendence != m_NetCardInfo.card_transcendence) {
        memo = {grade, m_NetCardInfo.card_exp, m_NetCardInfo.card_transcendence,
                NDataManager::GetCardLevel(grade, m_NetCardInfo.card_exp, m_NetCardInfo.card_transcendence)};
    }
    return memo.level;
}

// The grade is the row's initial grade, not a value of the record; 0 means the hero has no row.
std::int32_t NCardInstance::Grade() const {
    return m_CardData ? m_CardData->m_InitGrade : 0;
}

// Without a data manager the result is null, the same as for an unknown index.
std::shared_ptr<const NCardData> NCardInstance::FindCardRow(std::uint32_t cardIndex) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindCardData(cardIndex) : nullptr;
}

// The whole text must be one unsigned decimal number. "12a" stops before the end, "-5" and "" hold
// no leading digits, and a number beyond 64 bits reports an error, so all of these give nothing.
// "007" is accepted as 7, and SetCardGuid then stores the guid as "7".
std::optional<std::uint64_t> NCardInstance::ParseGuid(std::string_view guid) {
    std::uint64_t value = 0;
    const char* end = guid.data() + guid.size();
    auto [ptr, ec] = std::from_chars(guid.data(), end, value);
    if (guid.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// The number and its text form are written together, because some lookups go by the guid text and
// others by the number.
void NCardInstance::SetCard_Seq(std::uint64_t cardSeq) {
    m_NetCardInfo.card_seq = cardSeq;
    m_CardGuid = std::to_string(cardSeq);
}

// On text that is no number this returns false and changes nothing, which lets the string
// constructor keep such text itself.
bool NCardInstance::SetCardGuid(std::string_view cardGuid) {
    std::optional<std::uint64_t> value = ParseGuid(cardGuid);
    if (value) {
        SetCard_Seq(*value);
    }
    return value.has_value();
}

// Besides the level, this notes which thresholds the new experience crosses. A threshold counts
// when the old level was below it and the new one is at or above it, so a jump over several levels
// still triggers it, while a gain from an already sufficient level does not.
void NCardInstance::SetCardExp(std::int32_t exp) {
    // Taken before the update, since m_CardLevel is overwritten two lines on and the crossings
    // below need both values.
    const int old = m_CardLevel;
    m_NetCardInfo.card_exp = static_cast<std::uint32_t>(exp);
    m_CardLevel = RecordLevel();
    const int ring = static_cast<int>(NConstantsCS::ItemLockLevel::ITEM_LOCKLEVEL_RING);
    const int necklace = static_cast<int>(NConstantsCS::ItemLockLevel::ITEM_LOCKLEVEL_NECKLACE);
    // The flags are only ever raised here: a later gain that crosses nothing must not wipe an
    // effect still waiting to be shown.
    m_IsRingUnLockEffect = m_IsRingUnLockEffect || (old < ring && m_CardLevel >= ring);
    m_IsNecklaceUnLockEffect = m_IsNecklaceUnLockEffect || (old < necklace && m_CardLevel >= necklace);
    // The hero library remembers that a hero of this kind once reached the top level; it never adds a kind.
    const int top = static_cast<int>(NConstantsCS::Restriction::MaxCardLevel);
    if (old < top && m_CardLevel >= top) {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        if (user && user->ExistedCardData) {
            auto entry = user->ExistedCardData->find(CardIndex());
            // Uses find rather than the index operator, which would add an entry for a kind the
            // library does not list.
            if (entry != user->ExistedCardData->end()) {
                entry->second.is_max_level = true;
            }
        }
    }
}

// The cap for the transcendence the hero has now, whereas MaxLevelFromTranscendence gives the
// highest level a grade can reach at all.
int NCardInstance::MaxLevel() const {
    return static_cast<int>(Transcendence::LevelCap(m_CardTranscendence()));
}

// A negative grade is raised to 0 before the unsigned conversion, which would otherwise turn -1
// into 4294967295.
int NCardInstance::MaxLevelFromTranscendence(int grade) {
    return static_cast<int>(Transcendence::MaxReachableLevel(static_cast<std::uint32_t>(std::max(grade, 0))));
}

std::string NCardInstance::GetCardName() const {
    return m_CardData ? m_CardData->GetCardNameNS() : std::string();
}

std::string NCardInstance::GetCardSpriteName() const {
    return m_CardData ? m_CardData->GetCardSpriteName(IsSuccessor()) : std::string();
}

std::shared_ptr<const NObjectTemplate> NCardInstance::GetCardAtlas() const {
    return m_CardData ? m_CardData->GetCardAtlas(IsSuccessor()) : nullptr;
}

// A worn costume's model goes first. If the costume has no row or its path is empty, the hero
// falls back to the model of its own row instead of showing none.
std::string NCardInstance::GetModelPath() const {
    if (CoustumeIndex() != 0 && NDataManager::sm_Instance) {
        if (auto costume = NDataManager::sm_Instance->FindCostumeData(static_cast<int>(CoustumeIndex()))) {
            if (std::string path = costume->GetModelPath(); !path.empty()) {
                return path;
            }
        }
    }
    return m_CardData ? m_CardData->GetModelPath(IsSuccessor()) : std::string();
}

int NCardInstance::GetCardGrade() const {
    return Grade();
}

// Grades without a case of their own, including the 0 of a hero without a row, come out white.
eng::Color NCardInstance::GetCardGradeColor() const {
    switch (Grade()) {
        case 4:
            return {1, 0, 1, 1};
        case 5:
            return eng::Color::Red();
        case 6:
            return eng::Color::Yellow();
        default:
            return eng::Color::White();
    }
}

std::string NCardInstance::GetCardGradeNameNS() const {
    return m_CardData ? m_CardData->GetCardGradeNameNS() : std::string();
}

std::string NCardInstance::GetCardDesignation() const {
    return m_CardData ? m_CardData->GetCardDesignationNS(IsSuccessor()) : std::string();
}

NJobType NCardInstance::GetJobType() const {
    return m_CardData ? m_CardData->m_JobType : NJobType::None;
}

std::shared_ptr<const NAbilityData> NCardInstance::GetAbilityData() const {
    return m_CardData ? m_CardData->m_AbilityData() : nullptr;
}

std::shared_ptr<const NCardFactorData> NCardInstance::GetCardFactor() const {
    return m_CardData ? m_CardData->m_CardFactor() : nullptr;
}

bool NCardInstance::IsRingUnLock() const {
    return Level() >= static_cast<int>(NConstantsCS::ItemLockLevel::ITEM_LOCKLEVEL_RING);
}

bool NCardInstance::IsNecklaceUnLock() const {
    return Level() >= static_cast<int>(NConstantsCS::ItemLockLevel::ITEM_LOCKLEVEL_NECKLACE);
}

bool NCardInstance::IsMasterCard() const {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user && user->IsMasterCard(m_CardGuid);
}

// Looks in the troop collection by guid, so a copy of an owned hero, which carries the same guid,
// also counts as the player's.
bool NCardInstance::IsMyCard() const {
    return NCardTroopInven::TroopDic().FindCardInst(m_CardGuid) != nullptr;
}

bool NCardInstance::IsHighCard() const {
    return m_CardData && m_CardData->m_InitGrade >= 3 && m_CardData->m_CardKinds != 0;
}

bool NCardInstance::IsMainCard() const {
    return m_CardData && m_CardData->m_InitGrade >= 3 &&
           (m_CardData->m_CardGroup == 151 || m_CardData->m_CardGroup == 301);
}

// Walks the enum by number, so each type between Troop_Base and Troop_Arena counts, including one
// inserted there later. A deck needs both a troop number of at least 1 and a slot other than 0.
bool NCardInstance::IsEquipDeck() const {
    for (int type = static_cast<int>(TroopType::Troop_Base); type <= static_cast<int>(TroopType::Troop_Arena);
         ++type) {
        auto troop = static_cast<TroopType>(type);
        if (static_cast<int>(GetTroopNo(troop)) >= 1 && GetDeckSlotPos(troop) != 0) {
            return true;
        }
    }
    return false;
}

bool NCardInstance::IsEquipGateDeck() const {
    return static_cast<int>(GetTroopNo(TroopType::Troop_GuildGate)) >= 1 &&
           GetDeckSlotPos(TroopType::Troop_GuildGate) != 0;
}

// Merges troop entries from a record of the same hero; a different sequence number is ignored.
// Entries the hero already holds keep their values and their place. With troop 1 of a type held,
// and troops 1 and 2 of that type coming in, just troop 2 is appended.
void NCardInstance::UpdateTroopInfo(const NCardInfo& net_card) {
    if (net_card.card_seq != m_NetCardInfo.card_seq) {
        return;
    }
    // With no entries of its own the hero takes the other list whole, without the filtering done
    // below.
    if (!m_NetCardInfo.Exist_Card_troop_info()) {
        m_NetCardInfo.card_troop_info = net_card.card_troop_info;
        return;
    }
    if (!net_card.card_troop_info) {
        return;
    }
    for (const NetCardTroopInfo& entry : *net_card.card_troop_info) {
        if (entry.troop_type == TroopType::None || entry.troop_no == NTroopsNo::TroopsNo_None ||
            m_NetCardInfo.FindCardTroopInfo(entry.troop_type, entry.troop_no)) {
            continue;
        }
        m_NetCardInfo.card_troop_info->push_back(entry);
    }
}

// Adds to the hero without taking anything away: items already worn are refused by EquipItem, and
// troop entries are merged by UpdateTroopInfo. The item records are shared with the given record,
// not copied.
void NCardInstance::AppendNetCardInfo(const NCardInfo& cardInfo) {
    if (cardInfo.equip_items) {
        for (const std::shared_ptr<NItemInfo>& item : *cardInfo.equip_items) {
            EquipItem(item);
        }
    }
    if (!cardInfo.card_troop_info) {
        return;
    }
    // The collection files by troop entries, so the hero leaves the lists of its entries as they were
    // before the merge and joins those of the merged ones; a hero the collection does not hold is only
    // merged.
    NTroopDic& dic = NCardTroopInven::TroopDic();
    NTroopDic::CardPtr filed = dic.FindCardInst(CardSeq());
    // The collection may hold another object with this sequence number, for instance when this one
    // is a copy. Refiling would then move the wrong hero, so the collection is left alone.
    if (filed.get() != this) {
        filed.reset();
    }
    if (filed) {
        dic.Withdraw(this);
    }
    UpdateTroopInfo(cardInfo);
    if (filed) {
        dic.TroopJoin(filed);
    }
}

// Points and the enhancement derived from them are updated together; writing the record's points
// alone would leave m_CardEnhance at its old value.
void NCardInstance::SetEnchancePoint(int enhancePoint) {
    m_NetCardInfo.card_enhance_point = static_cast<std::uint32_t>(enhancePoint);
    m_CardEnhance = NCardData::EnhancePoint2Enhance(static_cast<std::uint16_t>(Grade()),
                                                    m_NetCardInfo.card_enhance_point);
}

// Clamps on reading and leaves the record's own value as the server sent it.
int NCardInstance::m_CardTranscendence() const {
    return Transcendence::ClampCount(m_NetCardInfo.card_transcendence);
}

// The clamp has to come before the narrowing to one byte: 260 cast directly would be stored as 4.
void NCardInstance::SetCardTranscendence(int value) {
    m_NetCardInfo.card_transcendence = static_cast<std::uint8_t>(Transcendence::ClampCount(value));
}

// A hero without a successor row, or with one that is not shown, passes false as the first
// condition; the remaining conditions are the current successor level, grade, level and
// enhancement.
bool NCardInstance::IsTrySuccessor() const {
    std::shared_ptr<const NSuccessorData> successor = m_CardData ? m_CardData->SuccessorData() : nullptr;
    return Successor::CanTakeStep(successor && successor->m_Show, static_cast<int>(SuccessorLevel()), Grade(),
                                  Level(), GetCardEnhance());
}

// At the top successor level this is false whatever the points. Below it, the points held are
// measured against the cost of the next level, in 64 bits so that a large total keeps its sign.
bool NCardInstance::IsSuccessorLevelUp() const {
    return SuccessorLevel() < Successor::MAX_CARD_SUCCESSOR_LEVEL &&
           static_cast<std::int64_t>(SuccessorPoint()) >=
               NeedSuccessorPointByLevel(static_cast<int>(SuccessorLevel()) + 1);
}

// The cost grows with the square of the level plus one: level 1 costs 4 times the factor, level 2
// costs 9 times and level 3 costs 16 times, rounded to the nearest whole number. Levels below 1
// cost nothing.
int NCardInstance::NeedSuccessorPointByLevel(int level) {
    if (level < 1) {
        return 0;
    }
    const float next = static_cast<float>(level + 1);
    return static_cast<int>(std::lround(next * next * Successor::CARD_SUCCESSOR_POINT_MUL_FACTOR_05));
}

// At the top level the next level is clamped back to the top one, so the progress bar keeps a real
// cost to divide by.
int NCardInstance::NeedSuccessorPoint() const {
    const int next = std::clamp(static_cast<int>(SuccessorLevel()) + 1, 0,
                                static_cast<int>(Successor::MAX_CARD_SUCCESSOR_LEVEL));
    return NeedSuccessorPointByLevel(next);
}

// Gives the bar's fill with addedPoints counted on top of the points held. With a need of 400 and
// 100 points held, adding 200 gives 300 / 400 = 0.75, and adding 500 is cut to 400 and gives 1.
float NCardInstance::SuccessorProgress(int addedPoints) const {
    // A need of 0 has to be caught here, as it is the divisor below.
    const int need = NeedSuccessorPoint();
    if (need < 1) {
        return 0.0f;
    }
    const std::int64_t sum = static_cast<std::int64_t>(addedPoints) + SuccessorPoint();
    return static_cast<float>(std::clamp<std::int64_t>(sum, 0, need)) / static_cast<float>(need);
}

// Without a row the hero is valued at grade 0, and -1 is passed as its group.
int NCardInstance::GiveSuccessorPoint() const {
    return GiveSuccessorPoint(Grade(), m_CardData ? m_CardData->m_CardGroup : -1, m_CardTranscendence(),
                              Level());
}

// Values a hero given up as material. A hero of the material group is worth a factor raised by its
// grade, and its level and transcendence don't count. For other heroes grade, transcendence and
// level are multiplied together; at transcendence 0 both transcendence terms are 1, and at 2 the
// first one is 3. Fractions are cut off, not rounded.
int NCardInstance::GiveSuccessorPoint(int grade, int cardGroup, int transcendence, int level) {
    // A table's outlandish grade saturates instead of overflowing the conversion.
    const auto whole = [](double points) {
        // The limit is tested on the double, because converting a value outside the int range is
        // undefined in C++.
        return points >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<int>(points);
    };
    if (cardGroup == static_cast<int>(Successor::MATERIAL_CARD_GROUP_INDEX)) {
        return whole(Successor::CARD_SUCCESSOR_POINT_MUL_FACTOR_06 *
                     std::pow(static_cast<double>(Successor::CARD_SUCCESSOR_POINT_MUL_FACTOR_07), grade));
    }
    const float t = static_cast<float>(transcendence);
    // A level outside 0 to the maximum is pulled back in, so it can neither lower the value below
    // that of level 0 nor raise it past the top level.
    const float clampedLevel =
        static_cast<float>(std::clamp(level, 0, static_cast<int>(NConstantsCS::Restriction::MaxCardLevel)));
    const float power = std::pow(static_cast<float>(Successor::CARD_SUCCESSOR_POINT_MUL_FACTOR_02),
                                 static_cast<float>(grade));
    const float points = static_cast<float>(Successor::CARD_SUCCESSOR_POINT_MUL_FACTOR_01) * power *
                         (t + 1.0f) * (t * Successor::CARD_SUCCESSOR_POINT_MUL_FACTOR_03 + 1.0f) *
                         (Successor::CARD_SUCCESSOR_POINT_ADD_FACTOR_01 +
                          clampedLevel * Successor::CARD_SUCCESSOR_POINT_MUL_FACTOR_04);
    return whole(points);
}

bool NCardInstance::IsExistPotential() const {
    return m_CardData && Potential::HasPotential(Grade(), m_CardData->m_PotentialSkillDataId > 0);
}

int NCardInstance::MaxPotentialLevel() const {
    return m_CardData ? Potential::MaxPotentialLevel(Grade(), m_CardTranscendence()) : 0;
}

// Derived from the points on each call and limited by the current maximum, so a change in
// transcendence can change the result with the same points.
int NCardInstance::PotentialLevel() const {
    if (!m_CardData) {
        return 0;
    }
    // The unsigned total is capped first; a value above the int range could otherwise arrive as a
    // negative number of points.
    const int total = static_cast<int>(std::min<std::uint32_t>(PotentialTotalPoint(), INT32_MAX));
    return NCardData::PotentialPoint2Level(static_cast<std::uint16_t>(Grade()), total,
                                           static_cast<std::uint16_t>(MaxPotentialLevel()));
}

bool NCardInstance::IsPossiblePotentialEnhance() const {
    return IsExistPotential() && Level() >= static_cast<int>(Potential::MIN_CARD_LEVEL) &&
           PotentialLevel() < MaxPotentialLevel();
}

std::shared_ptr<const NCardData> NCardInstance::GetCardPromoteCardData() const {
    return m_CardData ? FindCardRow(static_cast<std::uint32_t>(m_CardData->m_PromoteIdx)) : nullptr;
}

std::shared_ptr<const NCardData> NCardInstance::GetCardDemoteCardData() const {
    return m_CardData ? FindCardRow(static_cast<std::uint32_t>(m_CardData->m_DemoteIdx)) : nullptr;
}

namespace {

// The training laboratory's experience per step, when the guild and its laboratory are known.
std::optional<float> TrainingRate(const NGuildInven& guild) {
    const NetGuildLabInfo* lab = guild.FindGuildLabinfo(NGuildLaboratory::Training);
    if (!lab) {
        return std::nullopt;
    }
    return NGuildInven::GetLabAbility_Training_ExpPerTime(lab->labLevel);
}

// Experience of the hero's training record at that rate; 0 without a record.
float EarnedInTraining(const NGuildInven& guild, std::uint64_t cardSeq, float rate) {
    const NetGuildTrainingInfo* training = guild.FindGuildTraininfo(cardSeq);
    if (!training) {
        return 0.0f;
    }
    // Works in whole minutes: 19.9 minutes count as 19.
    const auto minutes = static_cast<std::int64_t>(std::floor(
        static_cast<float>((NUserInstance::GetNow() - training->trainingEnterDate).TotalMinutes())));
    // The division below is between integers, so an unfinished step earns nothing. If a step were
    // 10 minutes, 25 minutes would pay 2 times the rate.
    const auto step = static_cast<std::int64_t>(NConstantsCS::GuildLaboratory::ABILITY_TRAINING_EXP_MIN);
    // An entry date still to come (a clock set back) earns nothing yet, never a negative amount.
    return rate * static_cast<float>(std::max<std::int64_t>(minutes, 0) / step);
}

}  // namespace

// Computed from the clock on each call and not added to the record, so the result is what training
// has earned so far on top of the hero's own experience. It is 0 without a guild, a laboratory or
// a training record.
float NCardInstance::GetTrainingEXP() const {
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (!guild) {
        return 0.0f;
    }
    const std::optional<float> rate = TrainingRate(*guild);
    return rate ? EarnedInTraining(*guild, Card_Seq(), *rate) : 0.0f;
}

// Minutes until training brings the hero to its current level cap. A result of 0 can mean that the
// cap is reached, but also that the guild or its laboratory is unknown.
double NCardInstance::MaxLevelTrainingTime(bool sub_getexp_time) const {
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (!guild || Level() >= MaxLevel()) {
        return 0.0;
    }
    const std::optional<float> rate = TrainingRate(*guild);
    if (!rate) {
        return 0.0;
    }
    float need = static_cast<float>(NDataManager::GetCardLevelExp(MaxLevel(), Grade()) - m_CardExp());
    // With the flag set, experience already earned in the running training is taken off, so the
    // time shrinks while the hero trains. Without it the answer is the full length counted from
    // the recorded experience.
    if (sub_getexp_time) {
        need -= EarnedInTraining(*guild, Card_Seq(), *rate);
    }
    return NGuildInven::TrainingMinutesLeft(need, *rate);
}

// Derives the period's state and length from the record. For a running period the length is end
// minus start: registered on the 1st and expiring on the 8th at the same hour gives seven days.
void NCardInstance::SetPeriodTime(const NCardInfo& baseInfo) {
    // An ended period keeps the length it had.
    m_PeriodType = PeriodTypeOf(baseInfo.expire_type);
    if (m_PeriodType == PeriodType::P_Progress) {
        m_PeriodTotalTimeSpan = baseInfo.expire_date - baseInfo.reg_date;
    }
}

// Starts a period now. The dates and the type go into the record first, because the call at the
// end derives state and length from it; for a running period the length is then expireDate minus
// the present time.
void NCardInstance::SetPeriodTime(NItemExpireType type, eng::DateTime expireDate) {
    m_NetCardInfo.reg_date = NUserInstance::GetNow();
    m_NetCardInfo.expire_date = expireDate;
    m_NetCardInfo.expire_type = type;
    SetPeriodTime(m_NetCardInfo);
}

double NCardInstance::GetPeriodSpareTimeSeconds() {
    return GetPeriodSpareTimeSpan().TotalSeconds();
}

// Tells how much of the period has passed, not how much is left: with a total of 100 seconds and
// 25 left it returns 0.75. An ended period gives 1, and a hero without a period gives 0.
float NCardInstance::GetPeriodPercent() {
    if (m_PeriodType == PeriodType::P_Progress) {
        const auto left = static_cast<float>(GetPeriodSpareTimeSeconds());
        const auto total = static_cast<float>(GetPeriodTotalTimeSeconds());
        // A period of no length has passed as soon as it starts.
        if (total <= 0.0f) {
            return 1.0f;
        }
        // The state is tested a second time because the time getters above are not const and may
        // have ended the period. In that case the last line answers 1.
        if (m_PeriodType == PeriodType::P_Progress) {
            return (total - left) / total;
        }
    }
    return m_PeriodType == PeriodType::P_END ? 1.0f : 0.0f;
}

bool NCardInstance::GetPeriodCheck() const {
    return IsPeriodType(m_NetCardInfo.expire_type);
}

// Running and ended kinds both count, so GetPeriodCheck stays true after the time is up;
// GetPeriodEndCheck and GetPeriodPressChek tell the two apart.
bool NCardInstance::IsPeriodType(NItemExpireType type) {
    return type == NItemExpireType::PeriodEnable || type == NItemExpireType::AttendenceEnable ||
           type == NItemExpireType::PeriodDisable || type == NItemExpireType::AttendenceDisable;
}

bool NCardInstance::GetPeriodEndCheck() const {
    return m_NetCardInfo.expire_type == NItemExpireType::PeriodDisable ||
           m_NetCardInfo.expire_type == NItemExpireType::AttendenceDisable;
}

bool NCardInstance::GetPeriodPressChek() const {
    return m_NetCardInfo.expire_type == NItemExpireType::PeriodEnable ||
           m_NetCardInfo.expire_type == NItemExpireType::AttendenceEnable;
}

// Goes by the type passed in, not by the one in the record: each running kind becomes its own
// ended kind, and any other argument leaves the record alone. m_PeriodType is not updated here.
void NCardInstance::EndPeriodType(NItemExpireType type) {
    if (type == NItemExpireType::PeriodEnable) {
        m_NetCardInfo.expire_type = NItemExpireType::PeriodDisable;
    } else if (type == NItemExpireType::AttendenceEnable) {
        m_NetCardInfo.expire_type = NItemExpireType::AttendenceDisable;
    }
}

int NCardInstance::CompareTo(const NCardInstance& other) const {
    return CardIndexComparison(*this, other);
}

int NCardInstance::DefaultComparison(const NCardInstance& p1, const NCardInstance& p2) {
    return Ascending(p1.GetCardGrade(), p2.GetCardGrade());
}

// Compares the indices as signed numbers, so one above 2147483647 would sort before the small
// ones.
int NCardInstance::CardIndexComparison(const NCardInstance& p1, const NCardInstance& p2) {
    return Ascending(static_cast<std::int32_t>(p1.CardIndex()), static_cast<std::int32_t>(p2.CardIndex()));
}

// This and the comparisons below rank heroes by the initial stats of their kind, lowest first.
int NCardInstance::AttackComparison(const NCardInstance& p1, const NCardInstance& p2) {
    return ByStat(p1, p2, &NAbilityData::m_InitAD);
}

int NCardInstance::MagicComparison(const NCardInstance& p1, const NCardInstance& p2) {
    return ByStat(p1, p2, &NAbilityData::m_InitAP);
}

int NCardInstance::DefenceComparison(const NCardInstance& p1, const NCardInstance& p2) {
    return ByStat(p1, p2, &NAbilityData::m_InitArmor);
}

int NCardInstance::RegistComparison(const NCardInstance& p1, const NCardInstance& p2) {
    return ByStat(p1, p2, &NAbilityData::m_InitResist);
}

int NCardInstance::LifeComparison(const NCardInstance& p1, const NCardInstance& p2) {
    return ByStat(p1, p2, &NAbilityData::m_InitHP);
}

int NCardInstance::ManaComparison(const NCardInstance& p1, const NCardInstance& p2) {
    return ByStat(p1, p2, &NAbilityData::m_InitMana);
}

int NCardInstance::CriticalComparison(const NCardInstance& p1, const NCardInstance& p2) {
    return ByStat(p1, p2, &NAbilityData::m_InitFatalChance);
}

// Sorts for the equipment screens in three groups: heroes in a deck, then heroes sent out with a
// troop, then the rest. The first two groups go by base troop and grade. The rest go by grade,
// experience and enhancement, highest first, and at last by job number upwards, so a grade 5 hero
// without experience stands before any grade 4 hero.
int NCardInstance::EquipItemComparison(const NCardInstance& p1, const NCardInstance& p2) {
    if (p1.IsEquipDeck() != p2.IsEquipDeck()) {
        return p1.IsEquipDeck() ? -1 : 1;
    }
    // Both heroes gave the same answer above, so asking the first one is enough.
    if (p1.IsEquipDeck()) {
        return ByBaseTroopThenGrade(p1, p2);
    }
    if (p1.IsSendTroop() != p2.IsSendTroop()) {
        return p1.IsSendTroop() ? -1 : 1;
    }
    if (p1.IsSendTroop()) {
        return ByBaseTroopThenGrade(p1, p2);
    }
    if (int byGrade = Ascending(p2.GetCardGrade(), p1.GetCardGrade())) {
        return byGrade;
    }
    if (int byExp = Ascending(p2.m_CardExp(), p1.m_CardExp())) {
        return byExp;
    }
    if (int byEnhance = Ascending(p2.GetCardEnhance(), p1.GetCardEnhance())) {
        return byEnhance;
    }
    return Ascending(static_cast<int>(p1.GetJobType()), static_cast<int>(p2.GetJobType()));
}

// Throws away all skill instances and makes them anew from the row, so an instance fetched earlier
// is no longer the one the hero uses. Levels survive because they are read back from the record.
// baseCardData is passed when the active skills should take their levels from another row's
// skills.
void NCardInstance::BuildSkillInstance(const NCardData* baseCardData) {
    m_SkillInstList = {};
    if (!m_CardData) {
        return;
    }
    const NCardData& row = *m_CardData;
    auto fill = [&](NSKillInstType type, std::shared_ptr<const NSkillData> skill,
                    std::shared_ptr<const NItemData> item = nullptr) {
        UpdateSkillInstance(type, std::move(skill), std::move(item), nullptr, baseCardData);
    };
    const auto base = row.m_BaseSkillDatas();
    // The slot is the first base slot plus the position, which needs the base slots to be numbered
    // one after another in NSKillInstType. The active skills below rely on the same.
    for (std::size_t i = 0; i < base.size(); ++i) {
        fill(static_cast<NSKillInstType>(static_cast<int>(NSKillInstType::Skill_Base1) + static_cast<int>(i)),
             base[i]);
    }
    fill(NSKillInstType::Skill_Cri, row.m_CriticalSkillData());
    const auto active = row.m_ActiveSkillDatas();
    for (std::size_t i = 0; i < active.size(); ++i) {
        fill(static_cast<NSKillInstType>(static_cast<int>(NSKillInstType::Skill_Active1) +
                                         static_cast<int>(i)),
             active[i]);
    }
    // A row without active skills has no ultimate either.
    if (std::any_of(active.begin(), active.end(), [](const auto& skill) { return skill != nullptr; })) {
        fill(NSKillInstType::Skill_Ultimate, row.m_UltimateSkillData());
    }
    // The first worn devil crystal that has a skill fills the slot, and one without a skill is
    // passed over. The record's list is read here, so a crystal put on or taken off takes effect
    // at the next build.
    if (m_NetCardInfo.equip_items && NDataManager::sm_Instance) {
        for (const std::shared_ptr<NItemInfo>& item : *m_NetCardInfo.equip_items) {
            std::shared_ptr<const NItemData> itemRow =
                item ? NDataManager::sm_Instance->FindItemData(item->item_index) : nullptr;
            if (itemRow && itemRow->m_ItemType == NItemType::DevilCrystal) {
                if (std::shared_ptr<const NSkillData> skill = itemRow->m_SkillData()) {
                    fill(NSKillInstType::Skill_Devil, std::move(skill), std::move(itemRow));
                    break;
                }
            }
        }
    }
    fill(NSKillInstType::Skill_Leader, row.m_LeaderSkillData());
    std::shared_ptr<const NSuccessorData> successor = row.SuccessorData();
    // Three conditions must hold: the row has successor data, that data is shown, and this hero
    // has become a successor.
    if (successor && successor->m_Show && IsSuccessor()) {
        fill(NSKillInstType::Skill_Successor, row.m_SuccessorSkill());
    }
    // At potential level 0 the slot stays empty instead of holding a skill of level 0.
    if (PotentialLevel() > 0) {
        fill(NSKillInstType::Skill_Potential, row.m_PotentialSkillData());
    }
}

// Fills one slot and settles its level, and may add an entry to the record's skill list while
// doing so. A null skill leaves the slot as it is; emptying a slot is the work of
// RemoveSkillInstance.
void NCardInstance::UpdateSkillInstance(NSKillInstType eType, std::shared_ptr<const NSkillData> skill_data,
                                        std::shared_ptr<const NItemData> item_data,
                                        const NCardSkillInfo* skill_info, const NCardData* baseCardData) {
    const auto slot = static_cast<std::size_t>(eType);
    if (!skill_data || slot >= m_SkillInstList.size()) {
        return;
    }
    std::shared_ptr<NSkillInstance>& instance = m_SkillInstList[slot];
    // An instance already in the slot is reused, so whoever holds it sees the new values.
    if (!instance) {
        instance = std::make_shared<NSkillInstance>();
    }
    instance->m_SkillData = skill_data;
    instance->m_ItemData = std::move(item_data);
    instance->m_SkillType = eType;
    instance->m_SkillLevel = 1;
    // This level comes from the potential points, not from the skill list, so the method returns
    // before a list entry is looked up or added.
    if (eType == NSKillInstType::Skill_Potential) {
        instance->SetSkillLevel(PotentialLevel());
        return;
    }
    // A hero turned into another hero's row keeps the levels of its own active skills: the level is read
    // from, and when missing recorded under, the hero's own skill of that slot.
    int key = skill_data->m_SkillIndex;
    // Active slots come out as 0 to 4, which matches the positions in the row's active skills:
    // Skill_Active1 gives 0. The range test keeps other slots from reading past them.
    const int activeSlot = static_cast<int>(eType) - static_cast<int>(NSKillInstType::Skill_Active1);
    if (baseCardData && activeSlot >= 0 && activeSlot < 5) {
        if (std::shared_ptr<const NSkillData> own =
                baseCardData->m_ActiveSkillDatas()[static_cast<std::size_t>(activeSlot)]) {
            key = own->m_SkillIndex;
        }
    }
    // A level given by the caller goes before the recorded one. A skill the record doesn't know is
    // added to it, with the given entry or at level 1, so the next build finds it there.
    int level = 1;
    if (const NCardSkillInfo* found = m_NetCardInfo.GetNetSkillInfo(key)) {
        level = (skill_info ? skill_info : found)->skill_level;
    } else if (skill_info) {
        m_NetCardInfo.AddNetSkillInfo(*skill_info);
        level = skill_info->skill_level;
    } else {
        m_NetCardInfo.AddNetSkillInfo({m_NetCardInfo.card_seq, static_cast<std::uint32_t>(key), 1});
    }
    instance->SetSkillLevel(level);
}

// Drops the skill together with its recorded level. The record goes first because the skill index
// is read from the instance, which is gone after the reset.
void NCardInstance::RemoveSkillInstance(NSKillInstType eType) {
    const auto slot = static_cast<std::size_t>(eType);
    if (slot >= m_SkillInstList.size() || !m_SkillInstList[slot]) {
        return;
    }
    if (m_SkillInstList[slot]->m_SkillData) {
        m_NetCardInfo.RemoveNetSkillInfo(m_SkillInstList[slot]->m_SkillData->m_SkillIndex);
    }
    m_SkillInstList[slot].reset();
}

// The new list replaces the old one whole, and the rebuild applies it. Skills of the row that the
// list leaves out start at level 1 again.
void NCardInstance::SetSkillInfo(std::vector<NCardSkillInfo> skillInfoList) {
    m_NetCardInfo.card_skill_info = std::move(skillInfoList);
    BuildSkillInstance();
}

// An enum value outside the list gives null, just like an empty slot.
std::shared_ptr<NSkillInstance> NCardInstance::GetSkillInst(NSKillInstType skillInstType) const {
    const auto slot = static_cast<std::size_t>(skillInstType);
    return slot < m_SkillInstList.size() ? m_SkillInstList[slot] : nullptr;
}

// Matches the very row object, not its index; the overload below finds a skill by index.
std::shared_ptr<NSkillInstance> NCardInstance::GetSkillInst(const NSkillData* skillData) const {
    for (const std::shared_ptr<NSkillInstance>& instance : m_SkillInstList) {
        if (instance && instance->m_SkillData.get() == skillData) {
            return instance;
        }
    }
    return nullptr;
}

std::shared_ptr<NSkillInstance> NCardInstance::GetSkillInst(int index) const {
    for (const std::shared_ptr<NSkillInstance>& instance : m_SkillInstList) {
        if (instance && instance->m_SkillData && instance->m_SkillData->m_SkillIndex == index) {
            return instance;
        }
    }
    return nullptr;
}

// Writes the level to both places: the instance is what is in use now, and the record is what the
// next build reads. An empty slot changes neither.
void NCardInstance::SetSkillLevel(NSKillInstType skillInstType, std::uint8_t skillLevel) {
    std::shared_ptr<NSkillInstance> instance = GetSkillInst(skillInstType);
    if (!instance) {
        return;
    }
    instance->SetSkillLevel(skillLevel);
    if (instance->m_SkillData) {
        m_NetCardInfo.SetSkillLevel(instance->m_SkillData->m_SkillIndex, skillLevel);
    }
}

int NCardInstance::GetSkillLevel(int skillIndex) const {
    // The cast is needed because the lookup is not a const method; the entry is merely read.
    // Unlike UpdateSkillInstance, this adds nothing for an unknown skill and just answers 1.
    const NCardSkillInfo* info = const_cast<NCardInfo&>(m_NetCardInfo).GetNetSkillInfo(skillIndex);
    return info ? info->skill_level : 1;
}

// Makes one instance for each record, over the same record object. Null records are skipped, so
// positions in the two lists need not agree, and UnEquip therefore searches each list on its own.
void NCardInstance::BuildEquipItem() {
    if (!m_NetCardInfo.equip_items) {
        return;
    }
    m_EquipList.clear();
    for (const std::shared_ptr<NItemInfo>& info : *m_NetCardInfo.equip_items) {
        if (info) {
            m_EquipList.push_back(std::make_shared<NItemInstance>(info));
        }
    }
}

// Puts an item on and returns whether it was added. It refuses a null record, a sequence number
// already worn and an item without a table row. Job and slot locks are not tested here; CheckEquip
// does that.
bool NCardInstance::EquipItem(std::shared_ptr<NItemInfo> equipItem) {
    if (!equipItem || FindEquipItem(equipItem->item_seq)) {
        return false;
    }
    auto item = std::make_shared<NItemInstance>(equipItem);
    // The row is reached through the instance, so the instance is made before either list is
    // touched, and a refusal leaves both as they were.
    if (!item->ItemData()) {
        return false;
    }
    m_EquipList.push_back(std::move(item));
    if (!m_NetCardInfo.equip_items) {
        m_NetCardInfo.equip_items.emplace();
    }
    m_NetCardInfo.equip_items->push_back(std::move(equipItem));
    return true;
}

bool NCardInstance::EquipItem(const NetItemInfo& equipItem) {
    return EquipItem(std::make_shared<NItemInfo>(NItemInfo::ConverToNItemInfo(equipItem)));
}

// Stops at the first refusal and keeps what was put on before it. With three items of which the
// second is already worn, the first is added, the third is not tried and the result is false. An
// empty list gives true.
bool NCardInstance::EquipItem(const NItemInfoList& equipList) {
    return std::all_of(equipList.begin(), equipList.end(),
                       [this](const std::shared_ptr<NItemInfo>& item) { return EquipItem(item); });
}

// With checkEquip false the same item may be added a second time, and an item without a table row
// is accepted.
void NCardInstance::EquipItem(std::shared_ptr<NItemInstance> equipItem, bool checkEquip) {
    if (!equipItem || (checkEquip && FindEquipItem(equipItem->ItemSeq()))) {
        return;
    }
    if (!m_NetCardInfo.equip_items) {
        m_NetCardInfo.equip_items.emplace();
    }
    // The record is fetched before the next line moves the instance away.
    m_NetCardInfo.equip_items->push_back(equipItem->BaseInfoRecord());
    m_EquipList.push_back(std::move(equipItem));
}

void NCardInstance::UnEquip(const std::shared_ptr<NItemInstance>& unEquipItem) {
    if (!unEquipItem) {
        return;
    }
    // By identity: a second copy of the same item stays worn, as the list holds it twice.
    if (m_NetCardInfo.equip_items) {
        auto& records = *m_NetCardInfo.equip_items;
        auto record = std::find(records.begin(), records.end(), unEquipItem->BaseInfoRecord());
        if (record != records.end()) {
            records.erase(record);
        }
    }
    // Instances are compared by pointer, so an equal item from another hero's list takes nothing
    // off here.
    auto worn = std::find(m_EquipList.begin(), m_EquipList.end(), unEquipItem);
    if (worn != m_EquipList.end()) {
        m_EquipList.erase(worn);
    }
}

// The list comes by value, so the hero's own worn list can be passed although each step removes
// from it.
void NCardInstance::UnEquip(EquipItems unEquipList) {
    for (const std::shared_ptr<NItemInstance>& item : unEquipList) {
        UnEquip(item);
    }
}

void NCardInstance::UnEquip(std::string_view item_seq) {
    auto worn = std::find_if(m_EquipList.begin(), m_EquipList.end(),
                             [item_seq](const auto& item) { return item && item->ItemGuid() == item_seq; });
    if (worn != m_EquipList.end()) {
        // Passes a copy of the pointer. A reference into m_EquipList would change or dangle once
        // UnEquip erases that element.
        UnEquip(std::shared_ptr<NItemInstance>(*worn));
    }
}

// The record's list is emptied but stays present. That difference counts: a rebuild from an empty
// list leaves nothing worn, while an absent list would leave the worn instances alone.
void NCardInstance::ClearEquipItem() {
    m_EquipList.clear();
    if (m_NetCardInfo.equip_items) {
        m_NetCardInfo.equip_items->clear();
    }
}

std::shared_ptr<NItemInstance> NCardInstance::FindEquipItem(std::uint64_t item_seq) const {
    for (const std::shared_ptr<NItemInstance>& item : m_EquipList) {
        if (item && item->ItemSeq() == item_seq) {
            return item;
        }
    }
    return nullptr;
}

// Text that is no decimal number finds nothing, and "007" finds item 7.
std::shared_ptr<NItemInstance> NCardInstance::GetEquipItemByGuid(std::string_view guid) const {
    std::optional<std::uint64_t> seq = ParseGuid(guid);
    return seq ? FindEquipItem(*seq) : nullptr;
}

std::shared_ptr<NItemInstance> NCardInstance::GetEquipItemByGuid(std::uint64_t guid) const {
    return FindEquipItem(guid);
}

std::shared_ptr<NItemInstance> NCardInstance::GetEquipItemByItemIndex(int itemIndex) const {
    for (const std::shared_ptr<NItemInstance>& item : m_EquipList) {
        // Compared in 64 bits, so a large unsigned index can't match a negative argument.
        if (item && static_cast<std::int64_t>(item->BaseInfo().item_index) == itemIndex) {
            return item;
        }
    }
    return nullptr;
}

std::shared_ptr<NItemInstance> NCardInstance::GetEquipItemByMaterial(int mat) const {
    for (const std::shared_ptr<NItemInstance>& item : m_EquipList) {
        if (item && item->GetMaterial() == mat) {
            return item;
        }
    }
    return nullptr;
}

std::shared_ptr<NItemInstance> NCardInstance::GetEquipItem(NItemType itemType) const {
    return FindEquipItemByItemType(itemType, 0);
}

// The order counts from 0 among items of that type. It is lowered only when the earlier conditions
// hold, so other items don't use it up: with order 1 and two rings worn, the first ring lowers it
// to 0 and the second is returned.
std::shared_ptr<NItemInstance> NCardInstance::FindEquipItemByItemType(NItemType itemType, int order) const {
    for (const std::shared_ptr<NItemInstance>& item : m_EquipList) {
        if (item && item->ItemData() && item->ItemData()->m_ItemType == itemType && order-- == 0) {
            return item;
        }
    }
    return nullptr;
}

// Turns the types from Weapon to Necklace into positions starting at 0 for Weapon; -1 means the
// type has no place on the hero. This needs those types to stay numbered in a row.
int NCardInstance::GetItemEquipPartIndex(NItemType eType) {
    const int type = static_cast<int>(eType);
    const bool worn =
        type >= static_cast<int>(NItemType::Weapon) && type <= static_cast<int>(NItemType::Necklace);
    return worn ? type - static_cast<int>(NItemType::Weapon) : -1;
}

int NCardInstance::GetItemEquipPartIndex(const NItemInstance* itemInst) {
    return itemInst && itemInst->ItemData() ? GetItemEquipPartIndex(itemInst->ItemData()->m_ItemType) : -1;
}

// Tests the job alone. Whether the slot is open at the hero's level is left to CheckEquip.
bool NCardInstance::EquipItemPermission(const NItemInstance* itemInst) const {
    if (!itemInst || !itemInst->ItemData()) {
        return false;
    }
    return JobWears(itemInst->ItemData()->m_JobType, GetJobType());
}

// An item without a job fits everyone. A hero without a row has the job None, so it can wear just
// those items.
bool NCardInstance::JobWears(NJobType itemJob, NJobType heroJob) {
    return itemJob == NJobType::None || itemJob == heroJob;
}

// Reports the first obstacle found. A ring for another job, tried by a hero whose ring slot is
// still closed, gives SlotLocked; once the slot is open the same ring gives OtherJob.
NCardInstance::EquipCheck NCardInstance::CheckEquip(NItemType itemType, NJobType itemJob, NJobType heroJob,
                                                    int heroLevel) {
    using Lock = NConstantsCS::ItemLockLevel;
    if (GetItemEquipPartIndex(itemType) < 0) {
        return EquipCheck::NotWearable;
    }
    // The closed slot is told before the job, as the equip dialog tells it.
    if ((itemType == NItemType::Ring && !Lock::IsRingSlotOpen(heroLevel)) ||
        (itemType == NItemType::Necklace && !Lock::IsNecklaceSlotOpen(heroLevel))) {
        return EquipCheck::SlotLocked;
    }
    return JobWears(itemJob, heroJob) ? EquipCheck::Ok : EquipCheck::OtherJob;
}

// Counts worn pieces, not different items, so two copies of one set item count as 2. Items without
// a table row belong to no set.
int NCardInstance::GetEquipSetItemCount(int setId) const {
    return static_cast<int>(std::count_if(m_EquipList.begin(), m_EquipList.end(), [setId](const auto& item) {
        return item && item->ItemData() && item->ItemData()->m_SetId == setId;
    }));
}
