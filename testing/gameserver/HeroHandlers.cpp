// The stand-in's hero collection, selling and decomposition families, answered from the signed-in account.
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/heroes/growth/NSuccessorManager.h"
#include "client/model/NCardInstance.h"
#include "client/net/packets/heroes/WebPacketCardCostumeEquip.h"
#include "client/net/packets/heroes/WebPacketCardCostumeList.h"
#include "client/net/packets/heroes/WebPacketCardDeCombine.h"
#include "client/net/packets/heroes/WebPacketCardHeirEnhance.h"
#include "client/net/packets/heroes/WebPacketCardListSell.h"
#include "client/net/packets/heroes/WebPacketCardLockOrUnLock.h"
#include "client/net/packets/heroes/WebPacketCardMasterChange.h"
#include "client/net/packets/heroes/WebPacketCardPotentialEnhance.h"
#include "client/net/packets/heroes/WebPacketCardPromote.h"
#include "client/net/packets/heroes/WebPacketCardPromoteUpdate.h"
#include "client/net/packets/heroes/WebPacketCardRandLevel.h"
#include "client/net/packets/heroes/WebPacketCardSpecialRebirth.h"
#include "client/net/packets/heroes/WebPacketCardUnLockForUse.h"
#include "client/net/packets/heroes/WebPacketRemovePeriodOfCard.h"
#include "client/net/packets/heroes/WebPacketSkillEnhance.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/ComposeRules.h"
#include "testing/gameserver/GrowthHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/HeroGrowthRules.h"
#include "testing/gameserver/HeroSkills.h"
#include "testing/gameserver/LibraryRules.h"
#include "testing/gameserver/PromoteRules.h"
#include "testing/gameserver/RewardGrants.h"
#include "testing/gameserver/StageReward.h"
#include "testing/gameserver/TranscendRules.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testing_gameserver {

namespace {

using C = WebResultCode;
using Account = AccountStore::Account;

using handler::Code;
using handler::Read;

template <class Record>
std::string Ok(const Record& record) {
    return handler::Answer(record);
}

NetCardInfo* FindGrowthHero(Account& account, std::uint64_t seq) {
    const auto found = std::find_if(account.heroes.begin(), account.heroes.end(),
                                    [&](const NetCardInfo& hero) { return hero.card_seq == seq; });
    return found == account.heroes.end() ? nullptr : &*found;
}

// The reason a hero may not leave the collection, or OK. A list naming one hero twice, an unknown, locked,
// placed (in a troop or a guild troop) or training hero refuses the whole list.
C CheckRemovable(Account& account, const std::vector<std::uint64_t>& seqs) {
    if (seqs.empty() || std::set<std::uint64_t>(seqs.begin(), seqs.end()).size() != seqs.size()) {
        return C::ERROR_WRONG_MATERIAL_INFO;
    }
    for (std::uint64_t seq : seqs) {
        const NetCardInfo* hero = FindGrowthHero(account, seq);
        if (!hero) {
            return C::ERROR_DB_RS_NULL;
        }
        if (hero->is_lock != 0) {
            return C::ERROR_CARD_IS_LOCK;
        }
        if (hero->InTroopCheck() || hero->card_guild_troop != 0) {
            return C::ERROR_CARD_IS_TROOP;
        }
        if (hero->card_guild_training != 0) {
            return C::ERROR_CARD_IS_TRAINING;
        }
    }
    return C::OK;
}

void RemoveHeroes(Account& account, const std::vector<std::uint64_t>& seqs) {
    std::erase_if(account.heroes, [&](const NetCardInfo& hero) {
        return std::find(seqs.begin(), seqs.end(), hero.card_seq) != seqs.end();
    });
}

std::string CardLockOrUnLock(AccountStore&, Account& account, const std::string& json) {
    WebPacket::CardLockOrUnLockRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    NetCardInfo* hero = FindGrowthHero(account, request.CardSeq);
    if (!hero) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    hero->is_lock = request.IsLock ? 1 : 0;
    return Code(C::OK);
}

// Any hero the account owns may become its title hero. The old hero named is the title hero, or 0 when the
// title dialog showed none.
std::string CardMasterChange(AccountStore&, Account& account, const std::string& json) {
    WebPacket::CardMasterChangeRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    if (request.old_card_seq != 0 && request.old_card_seq != account.masterCardSeq) {
        return Code(C::ERROR_MASTER_CHANGE_FAIL);
    }
    if (!FindGrowthHero(account, request.new_card_seq)) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    account.masterCardSeq = request.new_card_seq;
    return Code(C::OK);
}

std::string CardListSell(AccountStore& store, Account& account, const std::string& json) {
    WebPacket::CardListSellRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    if (const C refusal = CheckRemovable(account, request.card_sell_list); refusal != C::OK) {
        return Code(refusal);
    }
    // The title hero is never sold.
    if (account.masterCardSeq != 0 && std::find(request.card_sell_list.begin(), request.card_sell_list.end(),
                                                account.masterCardSeq) != request.card_sell_list.end()) {
        return Code(C::ERROR_SELL_INVALID_MASTER_CARD);
    }
    // Each hero at the price the sale screen shows, paid up to the gold row's maximum (ItemKinds::SaleGold).
    std::int64_t price = 0;
    for (std::uint64_t seq : request.card_sell_list) {
        const NetCardInfo& hero = *FindGrowthHero(account, seq);
        if (!store.Groups().Knows(hero.card_index)) {
            continue;  // the screen prices a hero without a row at nothing
        }
        const int grade = static_cast<int>(store.Groups().GradeOf(hero.card_index));
        price += NDataManager::GetPriceHeroSellGold(
            grade,
            NCardData::EnhancePoint2Enhance(static_cast<std::uint16_t>(grade), hero.card_enhance_point));
    }
    const std::uint32_t paid = store.Kinds().SaleGold(
        account.userInfo.gold, static_cast<std::uint64_t>(std::max<std::int64_t>(price, 0)));
    RemoveHeroes(account, request.card_sell_list);
    account.userInfo.gold += paid;
    WebPacket::CardListSellRecords::Response reply;
    reply.total_gold = account.userInfo.gold;
    return Ok(reply);
}

// What a decomposed hero of the grade leaves by the decomposition table (CardDeCombineDefine, grades 1 to 6):
// its item and count, or nothing for a grade the table does not list.
StageReward DecomposeRewardOf(std::uint32_t grade) {
    using Define = NConstantsCS::CardDeCombineDefine;
    StageReward reward;
    reward.reposit = NRewardReposit::ItemInven;
    if (grade >= 1 && grade <= Define::CARD_DECOMBINE_REWARD_ITEM_INDEX.size()) {
        reward.index = Define::CARD_DECOMBINE_REWARD_ITEM_INDEX[grade - 1];
        reward.count = Define::CARD_DECOMBINE_REWARD_ITEM_BASE_COUNT[grade - 1];
    }
    return reward;
}

// The heroes leave as consumed materials do (never the title hero, nor one locked, placed or training) and
// each leaves its grade's items; one line per item kind.
std::string CardDeCombine(AccountStore& store, Account& account, const std::string& json) {
    WebPacket::CardDeCombineRecords::Request request;
    if (!Read(json, request) || request.cardSeqList.empty()) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    // The panel sends its heroes in batches of CardDeCompose.
    if (request.cardSeqList.size() > static_cast<std::size_t>(NConstantsCS::Restriction::CardDeCompose)) {
        return Code(C::ERROR_CARD_DECOMBINE_MATERIAL_CNT);
    }
    if (const C refusal = handler::CheckMaterialHeroes(account, 0, request.cardSeqList); refusal != C::OK) {
        return Code(refusal);
    }
    std::map<std::uint32_t, std::uint64_t> left;  // item index -> count
    for (std::uint64_t seq : request.cardSeqList) {
        const NetCardInfo& hero = *FindGrowthHero(account, seq);
        const StageReward reward = DecomposeRewardOf(store.Groups().GradeOf(hero.card_index));
        if (reward.index == 0 || reward.count == 0) {
            return Code(C::ERROR_CARD_DECOMBINE_NOT_EXISTS_XML_DATA);
        }
        left[reward.index] += reward.count;
    }
    RemoveHeroes(account, request.cardSeqList);
    WebPacket::CardDeCombineRecords::Response reply;
    for (const auto& [index, count] : left) {
        StageReward reward;
        reward.reposit = NRewardReposit::ItemInven;
        reward.index = index;
        reward.count = static_cast<std::uint32_t>(std::min<std::uint64_t>(count, UINT32_MAX));
        RewardGrants::File(store, account, reward, NRewardWay::Decomposition, reply.packages);
    }
    return Ok(reply);
}

// Hero growth: enhance and level-up follow the table rules (HeroGrowthRules); potential and successor below.

// ---- Potential and successor steps: the rules the screens preview (NCardPotentialManager,
// NSuccessorManager), applied to the stored account. Every check comes before anything changes. ----

// What the growth rules read of a stored hero: its row's grade, family and level by the experience curve.
struct RaiseHeroFacts {
    int grade = 0;
    int group = -1;
    int level = 1;
    int transcendence = 0;
    CardGroups::Traits traits;
};

RaiseHeroFacts FactsOfRaisedHero(const AccountStore& store, const NetCardInfo& hero) {
    RaiseHeroFacts facts;
    facts.grade = static_cast<int>(store.Groups().GradeOf(hero.card_index));
    facts.group = static_cast<int>(store.Groups().GroupOf(hero.card_index).value_or(0));
    facts.transcendence = NConstantsCS::CardTranscendenceDefine::ClampCount(hero.card_transcendence);
    facts.level = NDataManager::GetCardLevel(facts.grade, hero.card_exp,
                                             static_cast<std::uint8_t>(facts.transcendence));
    facts.traits = store.Groups().TraitsOf(hero.card_index);
    return facts;
}

// Awakening (potential level 0) costs the grade's price; enhancing the points that still fit below the
// hero's cap, to which the new total is held. Each listed item seq is one count of that stack.
std::string CardPotentialEnhance(AccountStore& store, Account& account, const std::string& json) {
    using Potential = NConstantsCS::CardPotentialDefine;
    WebPacket::CardPotentialEnhanceRecords::Request request;
    if (!Read(json, request) ||
        (request.material_card_seq_list.empty() && request.material_item_seq_list.empty())) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    const auto& heroes = request.material_card_seq_list;
    const auto& items = request.material_item_seq_list;
    const NetCardInfo* target = FindGrowthHero(account, request.base_card_seq);
    if (!target) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    const RaiseHeroFacts owner = FactsOfRaisedHero(store, *target);
    const int maxLevel = Potential::MaxPotentialLevel(owner.grade, owner.transcendence);
    const auto grade = static_cast<std::uint16_t>(std::clamp(owner.grade, 0, 0xffff));
    const auto cap = static_cast<std::uint16_t>(std::max(maxLevel, 0));
    if (!Potential::HasPotential(owner.grade, owner.traits.potential)) {
        return Code(C::ERROR_CARD_POTENTIAL_ENHANCE_CARD_GRADE);
    }
    if (owner.level < static_cast<int>(Potential::MIN_CARD_LEVEL)) {
        return Code(C::ERROR_CARD_POTENTIAL_ENHANCE_CARD_LEVEL);
    }
    if (!NCardData::IsPotentialEnhancePossible(grade, target->potential_point, cap)) {
        return Code(C::ERROR_ENHANCE_INVALID_ENHANCE);
    }
    if (const C refusal = handler::CheckMaterialHeroes(account, request.base_card_seq, heroes);
        refusal != C::OK) {
        return Code(refusal);
    }
    std::int64_t points = 0;
    for (std::uint64_t seq : items) {
        const NetItemInfo* held = handler::FindItem(account, seq);
        if (!held || !store.Kinds().IsType(held->item_index, NItemType::Potential)) {
            return Code(held ? C::ERROR_WRONG_MATERIAL_INFO : C::ERROR_NOT_ENOUGH_MATERIAL);
        }
        if (held->is_lock != 0) {
            return Code(C::ERROR_ITEM_IS_LOCK);
        }
        const auto listed = static_cast<std::uint64_t>(std::count(items.begin(), items.end(), seq));
        if (held->item_count < listed) {
            return Code(C::ERROR_NOT_ENOUGH_MATERIAL);
        }
        const ItemKinds::Kind* kind = store.Kinds().Find(held->item_index);
        points += NCardPotentialManager::PotentialPointOfItem(
            owner.grade, owner.group, kind ? static_cast<int>(kind->grade) : 0, held->exclusive_card);
    }
    for (std::uint64_t seq : heroes) {
        const RaiseHeroFacts material = FactsOfRaisedHero(store, *FindGrowthHero(account, seq));
        points += NCardPotentialManager::PotentialPointOfHero(owner.grade, material.group, material.grade);
    }
    const int level = NCardData::PotentialPoint2Level(
        grade, static_cast<int>(std::min<std::uint32_t>(target->potential_point, INT32_MAX)), cap);
    const int gold = level == 0 ? NCardPotentialManager::PotentialAwakeGold(owner.grade)
                                : NCardPotentialManager::PotentialEnhanceGold(points, owner.grade, maxLevel,
                                                                              target->potential_point);
    if (account.userInfo.gold < static_cast<std::uint32_t>(std::max(gold, 0))) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    RemoveHeroes(account, heroes);
    for (std::uint64_t seq : items) {
        if (NetItemInfo* held = handler::FindItem(account, seq)) {
            --held->item_count;
        }
    }
    std::erase_if(account.modes.items, [](const NetItemInfo& item) { return item.item_count == 0; });
    account.userInfo.gold -= static_cast<std::uint32_t>(std::max(gold, 0));
    NetCardInfo* hero = FindGrowthHero(account, request.base_card_seq);
    const std::int64_t total = NCardData::PotentialTotalPoint(grade, cap);
    hero->potential_point =
        static_cast<std::uint32_t>(std::min<std::int64_t>(hero->potential_point + points, total));
    WebPacket::CardPotentialEnhanceRecords::Response reply;
    reply.po_potential_point = hero->potential_point;
    reply.po_gold = account.userInfo.gold;
    return Ok(reply);
}

// A point step consumes heroes of the target's family or the successor material family for successor
// points, held to the next level's need and paid only for what counts; a level step consumes one core hero of
// the target's attribute (or Super) once the need is reached, for the level's price.
std::string CardHeirEnhance(AccountStore& store, Account& account, const std::string& json) {
    using Successor = NConstantsCS::CardSuccessorDefine;
    WebPacket::CardHeirEnhanceRecords::Request request;
    if (!Read(json, request) || request.mat_card_seq_list.empty()) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    const auto& mats = request.mat_card_seq_list;
    const NetCardInfo* target = FindGrowthHero(account, request.heri_card_seq);
    if (!target) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    if (target->card_heir_level >= Successor::MAX_CARD_SUCCESSOR_LEVEL) {
        return Code(C::ERROR_ENHANCE_INVALID_ENHANCE);
    }
    const RaiseHeroFacts owner = FactsOfRaisedHero(store, *target);
    const int enhance = NCardData::EnhancePoint2Enhance(
        static_cast<std::uint16_t>(std::clamp(owner.grade, 0, 0xffff)), target->card_enhance_point);
    if (!owner.traits.successor || !Successor::MeetsThresholds(owner.grade, owner.level, enhance)) {
        return Code(C::ERROR_HEIR_BASE_NOT_CONDITION);
    }
    if (const C refusal = handler::CheckMaterialHeroes(account, request.heri_card_seq, mats);
        refusal != C::OK) {
        return Code(refusal);
    }
    const int need = NCardInstance::NeedSuccessorPointByLevel(
        std::clamp(static_cast<int>(target->card_heir_level) + 1, 0,
                   static_cast<int>(Successor::MAX_CARD_SUCCESSOR_LEVEL)));
    const bool reached = static_cast<std::int64_t>(target->card_heir_point) >= need;
    if (reached != request.isLevelUp) {
        return Code(C::ERROR_HEIR_INVALID_POINT);
    }
    std::int64_t given = 0;
    for (std::uint64_t seq : mats) {
        const RaiseHeroFacts material = FactsOfRaisedHero(store, *FindGrowthHero(account, seq));
        const bool fits = request.isLevelUp
                              ? mats.size() == 1 && material.traits.job == NJobType::Core &&
                                    (material.traits.attribute == owner.traits.attribute ||
                                     material.traits.attribute == NAttribute::Super) &&
                                    material.grade >= Successor::CARD_SUCCESSOR_LEVEL_UP_CORE_GRADE
                              : material.group == owner.group ||
                                    material.group == static_cast<int>(Successor::MATERIAL_CARD_GROUP_INDEX);
        if (!fits) {
            return Code(C::ERROR_HEIR_MATERIAL_NOT_CONDITION);
        }
        given += NCardInstance::GiveSuccessorPoint(material.grade, material.group, material.transcendence,
                                                   material.level);
    }
    const std::int64_t counted =
        std::clamp<std::int64_t>(std::min<std::int64_t>(need - target->card_heir_point, given), 0, need);
    const std::uint32_t gold = request.isLevelUp
                                   ? NSuccessorManager::NeedGoldByLevel(target->card_heir_level + 1)
                                   : NSuccessorManager::NeedGoldByPoint(static_cast<int>(counted));
    if (account.userInfo.gold < gold) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    RemoveHeroes(account, mats);
    account.userInfo.gold -= gold;
    NetCardInfo* hero = FindGrowthHero(account, request.heri_card_seq);
    if (request.isLevelUp) {
        ++hero->card_heir_level;
    } else {
        hero->card_heir_point += static_cast<std::uint32_t>(counted);
    }
    WebPacket::CardHeirEnhanceRecords::Response reply;
    reply.heri_point = hero->card_heir_point;
    reply.heri_level = hero->card_heir_level;
    reply.after_gold = account.userInfo.gold;
    return Ok(reply);
}

// One level of a skill the hero holds, by the rules the skill screen previews: the stones of the next level,
// of the stone type the hero's attribute takes, and its gold. A devil crystal's skill, sent with the crystal
// the hero wears, is the crystal's: its level follows the crystal's enhance points, it pays by the crystal's
// grade, and the raise lifts the crystal's points to the next level's. Every check comes before anything
// changes.
std::string SkillEnhance(AccountStore& store, Account& account, const std::string& json) {
    using SkillDefine = NConstantsCS::SkillDefine;
    WebPacket::SkillEnhanceRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    NetCardInfo* hero = FindGrowthHero(account, request.base_card_seq);
    if (!hero) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    NetItemInfo* crystal = nullptr;
    int grade = 0;
    int level = 1;
    if (request.devil_item_seq != 0) {
        crystal = HeroSkills::WornCrystalWith(store, *hero, request.devil_item_seq, request.base_skill_index);
        if (!crystal) {
            return Code(C::ERROR_WRONG_MATERIAL_INFO);
        }
        grade = static_cast<int>(store.Kinds().GradeOf(crystal->item_index));
        level = HeroSkills::CrystalSkillLevel(grade, crystal->item_enhance_point);
    } else {
        // A skill of the hero's row that was never raised has no record yet: it is at level 1.
        const NetCardSkillInfo* recorded = HeroSkills::Recorded(*hero, request.base_skill_index);
        if (recorded ? recorded->skill_level == 0xff
                     : !HeroSkills::Holds(store, *hero, request.base_skill_index)) {
            return Code(C::ERROR_WRONG_MATERIAL_INFO);
        }
        level = recorded ? recorded->skill_level : 1;
    }
    if (level >= SkillDefine::MAX_SKILL_LEVEL) {
        return Code(C::ERROR_ENHANCE_INVALID_ENHANCE);
    }
    const int next = level + 1;
    const std::int64_t gold = crystal ? NSkillData::GetDevilSkillEnhanceGoldCost(next, grade)
                                      : NSkillData::GetSkillEnhanceGoldCost(next);
    // The stones named, summed per stack: each held, of the hero's stone type, no more than the stack holds.
    const NItemType stoneType =
        NDataManager::GetAttributeToItemType(store.Groups().TraitsOf(hero->card_index).attribute);
    std::map<std::uint64_t, std::uint64_t> used;
    for (const NetUseMaterial& stone : request.use_material) {
        const auto held =
            std::find_if(account.modes.items.begin(), account.modes.items.end(),
                         [&](const NetItemInfo& item) { return item.item_seq == stone.ItemSeq; });
        if (held == account.modes.items.end() || stone.UseCount == 0) {
            return Code(C::ERROR_NOT_ENOUGH_MATERIAL);
        }
        if (!store.Kinds().IsType(held->item_index, stoneType)) {
            return Code(C::ERROR_WRONG_MATERIAL_INFO);
        }
        used[stone.ItemSeq] += stone.UseCount;
        if (held->item_count < used[stone.ItemSeq]) {
            return Code(C::ERROR_NOT_ENOUGH_MATERIAL);
        }
    }
    std::uint64_t paid = 0;
    for (const auto& [seq, count] : used) {
        paid += count;
    }
    const auto need = static_cast<std::uint64_t>(NSkillData::GetSkillStoneCost(next));
    if (paid < need) {
        return Code(C::ERROR_NOT_ENOUGH_MATERIAL);
    }
    if (paid > need) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    if (account.userInfo.gold < gold) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    account.userInfo.gold -= static_cast<std::uint32_t>(gold);
    for (const auto& [seq, count] : used) {
        for (NetItemInfo& item : account.modes.items) {
            if (item.item_seq == seq) {
                item.item_count -= static_cast<decltype(item.item_count)>(count);
            }
        }
    }
    std::erase_if(account.modes.items, [](const NetItemInfo& item) { return item.item_count == 0; });
    WebPacket::SkillEnhanceRecords::Response reply;
    if (crystal) {
        crystal->item_enhance_point = HeroSkills::CrystalPointsAt(grade, next);
        reply.devil_item_seq = crystal->item_seq;
        reply.after_enhance_point = crystal->item_enhance_point;
        reply.after_skill_level =
            static_cast<std::uint32_t>(HeroSkills::CrystalSkillLevel(grade, crystal->item_enhance_point));
        // The hero's record of the skill follows too, as the client writes it on this answer: the skill
        // screens of the next login read the level from the hero's records.
        HeroSkills::KeptRecord(*hero, request.base_skill_index).skill_level =
            static_cast<std::uint8_t>(reply.after_skill_level);
    } else {
        NetCardSkillInfo* skill = HeroSkills::RecordOf(store, *hero, request.base_skill_index);
        skill->skill_level = static_cast<std::uint8_t>(next);
        reply.after_skill_level = skill->skill_level;
    }
    reply.after_gold = account.userInfo.gold;
    reply.after_ruby = account.userInfo.ruby;
    return Ok(reply);
}

// Hero grade: promotion, transcendence and compose follow their rules (PromoteRules, TranscendRules,
// ComposeRules); the rest are flat prices.
constexpr std::uint32_t kGradeGold = 1000;
// The random level-up costs what the client asks the player to pay.
constexpr std::uint32_t kRandLevelRuby = NConstantsCS::CardRandLevelDefine::CARD_RANDLEVEL_RUBY_FACTOR;

// Every listed ticket or stone must be held in that count.
// A stack named more than once pays the sum of its entries: each entry alone may fit while together they
// ask more than the stack holds.
C CheckItems(Account& account, const std::vector<NetUseMaterial>& entries) {
    std::map<std::uint64_t, std::uint64_t> asked;
    for (const NetUseMaterial& entry : entries) {
        if (entry.UseCount == 0) {
            return C::ERROR_NOT_ENOUGH_MATERIAL;
        }
        asked[entry.ItemSeq] += entry.UseCount;
    }
    for (const auto& [seq, count] : asked) {
        const auto held = std::find_if(account.modes.items.begin(), account.modes.items.end(),
                                       [&](const NetItemInfo& item) { return item.item_seq == seq; });
        if (held == account.modes.items.end() || held->item_count < count) {
            return C::ERROR_NOT_ENOUGH_MATERIAL;
        }
    }
    return C::OK;
}

void TakeItems(Account& account, const std::vector<NetUseMaterial>& entries) {
    for (const NetUseMaterial& entry : entries) {
        for (NetItemInfo& item : account.modes.items) {
            if (item.item_seq == entry.ItemSeq) {
                item.item_count -= std::min(item.item_count, entry.UseCount);
            }
        }
    }
    std::erase_if(account.modes.items, [](const NetItemInfo& item) { return item.item_count == 0; });
}

std::uint64_t NextHeroSeq(const Account& account) {
    return RewardGrants::NextHeroSeq(account);
}

// The wealth counter a goods entry of a recipe names by its item row (gold, rubies, diamonds), or null for
// an item held in the inventory.
std::uint32_t* WealthOfGoods(const AccountStore& store, Account& account, std::uint32_t itemIndex) {
    const ItemKinds::Kind* kind = store.Kinds().Find(itemIndex);
    switch (kind ? kind->type : NItemType::None) {
        case NItemType::Gold:
            return &account.userInfo.gold;
        case NItemType::Ruby:
            return &account.userInfo.ruby;
        case NItemType::Diamond:
            return &account.userInfo.diamond;
        default:
            return nullptr;
    }
}

// The listed stacks cover exactly the recipe's entries of that list: per item index the pieces named add up
// to the entry's count, each stack held with what it is asked, unlocked and named once; a stack of no entry
// is the wrong material.
C CheckRebirthStacks(Account& account, const std::vector<NetUseMaterial>& listed,
                     const std::vector<NCardSpecialRebirth::ComposeMatInfo>& entries) {
    std::map<std::uint32_t, std::uint64_t> given;
    std::set<std::uint64_t> named;
    for (const NetUseMaterial& use : listed) {
        const NetItemInfo* held = handler::FindItem(account, use.ItemSeq);
        if (!named.insert(use.ItemSeq).second || use.UseCount == 0) {
            return C::ERROR_SPECIAL_REBIRTH_WRONG_MATERIAL;
        }
        if (!held || held->item_count < use.UseCount) {
            return C::ERROR_SPECIAL_REBIRTH_NOT_ENOUGH_REBIRTH_ITEM;
        }
        if (held->is_lock != 0) {
            return C::ERROR_ITEM_IS_LOCK;
        }
        given[held->item_index] += use.UseCount;
    }
    for (const NCardSpecialRebirth::ComposeMatInfo& entry : entries) {
        const auto found = given.find(static_cast<std::uint32_t>(std::max(entry.index, 0)));
        const std::uint64_t count = found == given.end() ? 0 : found->second;
        if (count < static_cast<std::uint64_t>(std::max(entry.count, 0))) {
            return C::ERROR_SPECIAL_REBIRTH_NOT_ENOUGH_REBIRTH_ITEM;
        }
        if (found != given.end()) {
            given.erase(found);
            if (count > static_cast<std::uint64_t>(entry.count)) {
                return C::ERROR_SPECIAL_REBIRTH_WRONG_MATERIAL;
            }
        }
    }
    return given.empty() ? C::OK : C::ERROR_SPECIAL_REBIRTH_WRONG_MATERIAL;
}

// Things chosen for a recipe's entries (heroes by card index, a piece of an item each time it is named):
// per index exactly the entry's count.
template <class IndexOf>
bool CoversEntries(const std::vector<std::uint64_t>& seqs,
                   const std::vector<NCardSpecialRebirth::ComposeMatInfo>& entries, IndexOf&& indexOf) {
    std::map<std::int64_t, std::int64_t> chosen;
    for (std::uint64_t seq : seqs) {
        const std::optional<std::uint32_t> index = indexOf(seq);
        if (!index) {
            return false;
        }
        ++chosen[*index];
    }
    std::map<std::int64_t, std::int64_t> wanted;
    for (const NCardSpecialRebirth::ComposeMatInfo& entry : entries) {
        wanted[entry.index] += entry.count;
    }
    std::erase_if(wanted, [](const auto& entry) { return entry.second <= 0; });
    return chosen == wanted;
}

// A special rebirth by its recipe in the special rebirth table (the one the compose screen lists): the
// normal form takes the recipe's heroes, its items (a piece of each chosen item) and its goods (wealth
// from the counter, another item from the rebirth items), the soul form its souls from the rebirth items;
// either pays the special compose price of the target's grade. Every check comes before anything changes.
std::string CardSpecialRebirth(AccountStore& store, Account& account, const std::string& json) {
    WebPacket::CardSpecialRebirthRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_SPECIAL_REBIRTH_PACKET);
    }
    const NCardSpecialRebirth* recipe = store.Groups().RebirthRecipeOf(request.targetCardIndex);
    if (!recipe || !store.Groups().Knows(request.targetCardIndex)) {
        return Code(C::ERROR_SPECIAL_REBIRTH_WRONG_TARGET);
    }
    const std::vector<std::uint64_t> heroes = request.matCardSeqList.value_or(std::vector<std::uint64_t>{});
    const std::vector<std::uint64_t> pieces = request.matItemSeqList.value_or(std::vector<std::uint64_t>{});
    const std::vector<NetUseMaterial>& rebirthItems = request.rebirthItemList;
    // The wealth a goods entry takes from its counter, and the goods the rebirth items must cover.
    std::vector<std::pair<std::uint32_t*, std::uint32_t>> wealth;
    std::vector<NCardSpecialRebirth::ComposeMatInfo> stackEntries;
    if (request.isSoul_material) {
        if (recipe->m_MatSoulList.empty() || !heroes.empty() || !pieces.empty()) {
            return Code(C::ERROR_SPECIAL_REBIRTH_WRONG_MATERIAL);
        }
        stackEntries = recipe->m_MatSoulList;
    } else {
        if (recipe->m_MatCardList.empty() && recipe->m_MatItemList.empty() &&
            recipe->m_MatGoodsList.empty()) {
            return Code(C::ERROR_SPECIAL_REBIRTH_WRONG_MATERIAL);
        }
        if (account.masterCardSeq != 0 &&
            std::find(heroes.begin(), heroes.end(), account.masterCardSeq) != heroes.end()) {
            return Code(C::ERROR_SPECIAL_REBIRTH_INVALID_MASTER_CARD);
        }
        const auto heroIndex = [&account](std::uint64_t seq) -> std::optional<std::uint32_t> {
            const NetCardInfo* hero = FindGrowthHero(account, seq);
            return hero ? std::optional<std::uint32_t>(hero->card_index) : std::nullopt;
        };
        if (!CoversEntries(heroes, recipe->m_MatCardList, heroIndex)) {
            return Code(C::ERROR_SPECIAL_REBIRTH_SELECT_CARD);
        }
        if (!heroes.empty()) {
            if (const C refusal = CheckRemovable(account, heroes); refusal != C::OK) {
                return Code(refusal);
            }
        }
        const auto itemIndex = [&account](std::uint64_t seq) -> std::optional<std::uint32_t> {
            const NetItemInfo* held = handler::FindItem(account, seq);
            return held && held->is_lock == 0 ? std::optional<std::uint32_t>(held->item_index) : std::nullopt;
        };
        if (!CoversEntries(pieces, recipe->m_MatItemList, itemIndex)) {
            return Code(C::ERROR_SPECIAL_REBIRTH_SELECT_ITEM);
        }
        // A stack named again gives another piece, while it holds one.
        for (std::uint64_t seq : pieces) {
            if (handler::FindItem(account, seq)->item_count <
                static_cast<std::uint64_t>(std::count(pieces.begin(), pieces.end(), seq))) {
                return Code(C::ERROR_SPECIAL_REBIRTH_SELECT_ITEM);
            }
        }
        if (!recipe->m_MatGoodsList.empty()) {
            const NCardSpecialRebirth::ComposeMatInfo& goods = recipe->m_MatGoodsList.front();
            const auto count = static_cast<std::uint32_t>(std::max(goods.count, 0));
            if (std::uint32_t* counter =
                    WealthOfGoods(store, account, static_cast<std::uint32_t>(std::max(goods.index, 0)))) {
                wealth.emplace_back(counter, count);
            } else {
                stackEntries.push_back(goods);
            }
        }
    }
    for (const NetUseMaterial& use : rebirthItems) {
        if (std::find(pieces.begin(), pieces.end(), use.ItemSeq) != pieces.end()) {
            return Code(C::ERROR_SPECIAL_REBIRTH_WRONG_MATERIAL);
        }
    }
    if (const C refusal = CheckRebirthStacks(account, rebirthItems, stackEntries); refusal != C::OK) {
        return Code(refusal);
    }
    // The price of the target's grade, as the screen shows it.
    const std::int64_t price = NDataManager::GetPriceSpecialCardComposeGold(
        static_cast<int>(store.Groups().GradeOf(request.targetCardIndex)));
    std::int64_t goldAsked = price;
    for (const auto& [counter, count] : wealth) {
        if (counter == &account.userInfo.gold) {
            goldAsked += count;
        } else if (*counter < count) {
            return Code(counter == &account.userInfo.ruby ? C::ERROR_NOT_ENOUGH_RUBY
                                                          : C::ERROR_NOT_ENOUGH_DIAMOND);
        }
    }
    if (static_cast<std::int64_t>(account.userInfo.gold) < goldAsked) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    NetCardInfo made(static_cast<int>(request.targetCardIndex));
    made.card_seq = NextHeroSeq(account);
    RemoveHeroes(account, heroes);
    std::vector<NetUseMaterial> taken = rebirthItems;
    for (std::uint64_t seq : pieces) {
        taken.push_back({seq, 1});
    }
    TakeItems(account, taken);
    for (const auto& [counter, count] : wealth) {
        *counter -= count;
    }
    account.userInfo.gold -= static_cast<decltype(account.userInfo.gold)>(price);
    RewardGrants::GainHero(store, account, made);
    WebPacket::CardSpecialRebirthRecords::Response reply;
    reply.resultCardInfo = made;
    reply.po_gold = account.userInfo.gold;
    return Ok(reply);
}

// A random level-up raises the hero by CARD_RANDLEVEL_MIN to CARD_RANDLEVEL_MAX levels (a seeded draw) on
// the experience curve the hero screen reads its level from, up to the hero's level cap, for the ruby price
// the detail menu shows.
std::string CardRandLevel(AccountStore& store, Account& account, const std::string& json) {
    using RandLevel = NConstantsCS::CardRandLevelDefine;
    WebPacket::CardRandLevelRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    NetCardInfo* hero = FindGrowthHero(account, request.card_seq);
    if (!hero) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    const std::uint32_t grade = store.Groups().GradeOf(hero->card_index);
    const std::uint32_t capExp = RewardGrants::HeroExpCap(grade, hero->card_transcendence);
    // A hero at its level cap has nothing to gain.
    if (hero->card_exp >= capExp) {
        return Code(C::ERROR_RANDOM_LEVEL_MAX);
    }
    if (account.userInfo.ruby < kRandLevelRuby) {
        return Code(C::ERROR_NOT_ENOUGH_RUBY);
    }
    const auto transcendence = static_cast<std::uint8_t>(
        NConstantsCS::CardTranscendenceDefine::ClampCount(hero->card_transcendence));
    const int level = NDataManager::GetCardLevel(static_cast<int>(grade), hero->card_exp, transcendence);
    const auto levels =
        static_cast<int>(store.Drawing().Count(static_cast<std::uint32_t>(RandLevel::CARD_RANDLEVEL_MIN),
                                               static_cast<std::uint32_t>(RandLevel::CARD_RANDLEVEL_MAX)));
    const int reached = NDataManager::GetCardLevelExp(level + levels, static_cast<int>(grade));
    account.userInfo.ruby -= kRandLevelRuby;
    hero->card_exp =
        std::min(std::max(hero->card_exp, static_cast<std::uint32_t>(std::max(reached, 0))), capExp);
    WebPacket::CardRandLevelRecords::Response reply;
    reply.after_exp = hero->card_exp;
    reply.after_jewel = account.userInfo.ruby;
    return Ok(reply);
}

// No screen sends it; the stand-in changes nothing by it, and answers only for a hero the account holds.
std::string CardPromoteUpdate(AccountStore&, Account& account, const std::string& json) {
    WebPacket::CardPromoteUpdateRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    const NetCardInfo* hero = FindGrowthHero(account, request.card_seq);
    if (!hero) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    WebPacket::CardPromoteUpdateRecords::Response reply;
    reply.after_promote = hero->card_promotion;
    return Ok(reply);
}

// Costumes: a hero wears only a costume of its own family that the account's wardrobe holds (0 is the
// hero's own look); a costume the costume table files under another family is refused as such.
std::string CardCostumeEquip(AccountStore& store, Account& account, const std::string& json) {
    WebPacket::CardCostumeEquipRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    NetCardInfo* hero = FindGrowthHero(account, request.card_seq);
    if (!hero) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    if (request.costume_index != 0) {
        const std::uint64_t family = store.Groups().FamilyOf(hero->card_index);
        if (const auto group = store.Shop().CostumeGroupOf(request.costume_index);
            group && *group != family) {
            return Code(C::ERROR_CARD_COSTUME_CARD_GROUP);
        }
        const auto owned = account.modes.costumes.find(static_cast<std::uint32_t>(family));
        if (owned == account.modes.costumes.end() || owned->first != family ||
            std::find(owned->second.begin(), owned->second.end(), request.costume_index) ==
                owned->second.end()) {
            return Code(C::ERROR_CARD_COSTUME_NOT_EXIST_COSTUME);
        }
    }
    hero->costume_index = request.costume_index;
    return Code(C::OK);
}

// The owned costumes of the groups asked for.
std::string CardCostumeList(AccountStore&, Account& account, const std::string& json) {
    WebPacket::CardCostumeListRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    WebPacket::CardCostumeListRecords::Response reply;
    for (std::uint32_t group : request.card_groups) {
        if (auto owned = account.modes.costumes.find(group); owned != account.modes.costumes.end()) {
            reply.costumeList.insert(reply.costumeList.end(), owned->second.begin(), owned->second.end());
        }
    }
    return Ok(reply);
}

// Every placement but the guild gate's goes, and the lock with it.
std::string CardUnLockForUse(AccountStore&, Account& account, const std::string& json) {
    WebPacket::CardUnLockForUseRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    NetCardInfo* hero = FindGrowthHero(account, request.CardSeq);
    if (!hero) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    if (hero->card_troop_info) {
        std::erase_if(*hero->card_troop_info, [](const NetCardTroopInfo& placement) {
            return placement.troop_type != TroopType::Troop_GuildGate;
        });
    }
    hero->is_lock = 0;
    return Code(C::OK);
}

// A ticket (one held piece) or the diamonds the period popup shows for the hero's grade lift the period.
std::string RemovePeriodOfCard(AccountStore& store, Account& account, const std::string& json) {
    WebPacket::RemovePeriodOfCardRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    NetCardInfo* hero = FindGrowthHero(account, request.CardSeq);
    if (!hero || hero->expire_type != NItemExpireType::PeriodEnable) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    const auto diamonds = static_cast<std::uint32_t>(std::max(
        NPeriodCardUnLockPopup::DiamondCostOf(static_cast<int>(store.Groups().GradeOf(hero->card_index))),
        0));
    if (request.UseTicket) {
        if (request.use_material.empty()) {
            return Code(C::ERROR_NOT_ENOUGH_MATERIAL);
        }
        // A removal costs one hero period ticket: no other item pays it, and no second ticket is taken.
        const NetUseMaterial& paid = request.use_material.front();
        const NetItemInfo* ticket = handler::FindItem(account, paid.ItemSeq);
        if (request.use_material.size() != 1 || paid.UseCount != 1 ||
            (ticket && !store.Kinds().IsType(ticket->item_index, NItemType::CardPeriodRemove))) {
            return Code(C::ERROR_WRONG_MATERIAL_INFO);
        }
        if (const C refusal = CheckItems(account, request.use_material); refusal != C::OK) {
            return Code(refusal);
        }
        TakeItems(account, request.use_material);
    } else if (account.userInfo.diamond < diamonds) {
        return Code(C::ERROR_NOT_ENOUGH_DIAMOND);
    } else {
        account.userInfo.diamond -= diamonds;
    }
    hero = FindGrowthHero(account, request.CardSeq);
    hero->expire_type = NItemExpireType::None;
    hero->expire_date = eng::DateTime();
    WebPacket::RemovePeriodOfCardRecords::Response reply;
    reply.ResultCardInfo = *hero;
    reply.DiamondCount = account.userInfo.diamond;
    // What is left of the tickets spent.
    for (const NetUseMaterial& used : request.use_material) {
        for (const NetItemInfo& item : account.modes.items) {
            if (item.item_seq == used.ItemSeq) {
                reply.TicketCount += item.item_count;
            }
        }
    }
    return Ok(reply);
}

}  // namespace

const GrowthHandlers::HandlerTable& GrowthHandlers::HeroTable() {
    static const HandlerTable table{
        {"CardLockOrUnLock", CardLockOrUnLock},
        {"CardListSell", CardListSell},
        {"CardDeCombine", CardDeCombine},
        {"CardMasterChange", CardMasterChange},
        // Hero growth.
        {"CardEnhance", HeroGrowthRules::CardEnhance},
        {"CardLevelUp", HeroGrowthRules::CardLevelUp},
        {"CardPotentialEnhance", CardPotentialEnhance},
        {"CardHeirEnhance", CardHeirEnhance},
        {"SkillEnhance", SkillEnhance},
        // Hero grade.
        {"CardPromote", PromoteRules::CardPromote},
        {"CardLibrary", LibraryRules::CardLibrary},
        {"CardTranscendence2", TranscendRules::CardTranscendence2},
        {"CardCompose", ComposeRules::CardCompose},
        {"CardComposeRetry", ComposeRules::CardComposeRetry},
        {"CardSpecialRebirth", CardSpecialRebirth},
        {"CardRandLevel", CardRandLevel},
        {"CardPromoteUpdate", CardPromoteUpdate},
        // Hero costume, material unlock and rental period.
        {"CardCostumeEquip", CardCostumeEquip},
        {"CardCostumeList", CardCostumeList},
        {"CardUnLockForUse", CardUnLockForUse},
        {"RemovePeriodOfCard", RemovePeriodOfCard},
    };
    return table;
}

}  // namespace testing_gameserver
