/*
 * Answers the two requests that feed heroes of an account to another of its heroes for gold. Both
 * take the same path: decode the request, find the target, turn away one already at its top, check
 * the materials, copy them, price them and compare the gold. Only then do they remove the
 * materials, take the gold and raise the target. Since every refusal returns before the first
 * change, a result code other than OK leaves the account as it was.
 */
#include "testing/gameserver/HeroGrowthRules.h"

#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NWholeNumber.h"
#include "client/heroes/growth/NCardLevelUpManager.h"
#include "client/net/packets/heroes/WebPacketCardEnhance.h"
#include "client/net/packets/heroes/WebPacketCardLevelUp.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/HandlerSupport.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace testing_gameserver {

namespace {

using C = WebResultCode;
using Account = AccountStore::Account;
using Seqs = std::vector<std::uint64_t>;

constexpr std::size_t kMaxGrowthMaterials = NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_METERIAL_CNT;

// The material list must name 1 to 12 heroes that may be consumed (handler::CheckMaterialHeroes).
C CheckGrowthMaterials(Account& account, std::uint64_t target, const Seqs& mats) {
    // The empty list has to be caught here, because CheckMaterialHeroes lets it pass.
    if (mats.empty() || mats.size() > kMaxGrowthMaterials) {
        return C::ERROR_WRONG_MATERIAL_INFO;
    }
    return handler::CheckMaterialHeroes(account, target, mats);
}

// Copies the heroes, so their rows can still be read whatever happens to the account's list. Each
// lookup is dereferenced unchecked: call this only after CheckGrowthMaterials has returned OK for
// the same list.
std::vector<NetCardInfo> GrowthMaterials(Account& account, const Seqs& mats) {
    std::vector<NetCardInfo> heroes;
    for (std::uint64_t seq : mats) {
        heroes.push_back(*handler::FindHero(account, seq));
    }
    return heroes;
}

// Erasing may move the heroes that stay, so a NetCardInfo pointer taken earlier must be looked up
// again afterwards.
void RemoveGrowthMaterials(Account& account, const Seqs& mats) {
    std::erase_if(account.heroes, [&](const NetCardInfo& hero) {
        return std::find(mats.begin(), mats.end(), hero.card_seq) != mats.end();
    });
}

// Sums first and rounds once, half to even: two materials at 150.25 make 300.5 and cost 300. A
// negative sum costs nothing instead of wrapping to a huge unsigned price.
template <class PerMaterial>
std::uint32_t GrowthGold(const std::vector<NetCardInfo>& mats, PerMaterial perMaterial) {
    double gold = 0.0;
    for (const NetCardInfo& mat : mats) {
        gold += perMaterial(mat);
    }
    return static_cast<std::uint32_t>(
        std::max(NWholeNumber::RoundHalfEven<std::int64_t>(gold), std::int64_t{0}));
}

// The 64-bit b makes the sum 64-bit, so it is cut at the limit instead of wrapping: 4294967290 +
// 10 gives 4294967295.
std::uint32_t SaturatedAdd(std::uint32_t a, std::uint64_t b) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(a + b, 0xFFFFFFFFull));
}

}  // namespace

std::string HeroGrowthRules::CardEnhance(AccountStore& store, Account& account, const std::string& json) {
    WebPacket::CardEnhanceRecords::Request request;
    if (!handler::Read(json, request)) {
        return handler::Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    const CardGroups& rows = store.Groups();
    NetCardInfo* target = handler::FindHero(account, request.enhance_card_seq);
    if (!target) {
        return handler::Code(C::ERROR_DB_RS_NULL);
    }
    // Clamped before narrowing; a bare cast would turn grade 65537 into 1.
    const auto grade =
        static_cast<std::uint16_t>(std::min<std::uint32_t>(rows.GradeOf(target->card_index), 0xFFFF));
    if (!NCardData::IsEnhancePossible(grade, target->card_enhance_point)) {
        return handler::Code(C::ERROR_ENHANCE_INVALID_ENHANCE);
    }
    const Seqs& seqs = request.mat_card_seq_list;
    if (const C refusal = CheckGrowthMaterials(account, target->card_seq, seqs); refusal != C::OK) {
        return handler::Code(refusal);
    }
    const std::vector<NetCardInfo> mats = GrowthMaterials(account, seqs);
    const std::uint32_t price = GrowthGold(mats, [&](const NetCardInfo& mat) {
        return NDataManager::GetHeroEnhanceGold(static_cast<int>(rows.GradeOf(mat.card_index)));
    });
    // Also keeps the unsigned subtraction below from wrapping.
    if (account.userInfo.gold < price) {
        return handler::Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    // A material whose row is unknown gives nothing, as the client previews it.
    std::uint64_t points = 0;
    // Such a material is still priced above and consumed below; it only adds no points.
    for (const NetCardInfo& mat : mats) {
        if (rows.Knows(mat.card_index)) {
            const auto matGrade =
                static_cast<std::uint16_t>(std::min<std::uint32_t>(rows.GradeOf(mat.card_index), 0xFFFF));
            points += NCardData::EnhancePoint(matGrade, rows.EnhanceAmpOf(mat.card_index));
        }
    }
    // The number outlives the removal, the pointer may not.
    const std::uint64_t targetSeq = target->card_seq;
    RemoveGrowthMaterials(account, seqs);
    account.userInfo.gold -= price;
    // Cannot be null: the material check refuses a list that names the target.
    target = handler::FindHero(account, targetSeq);
    target->card_enhance_point = SaturatedAdd(target->card_enhance_point, points);
    WebPacket::CardEnhanceRecords::Response reply;
    reply.enhance_point = target->card_enhance_point;
    reply.after_gold = account.userInfo.gold;
    reply.after_ruby = account.userInfo.ruby;
    return handler::Answer(reply);
}

std::string HeroGrowthRules::CardLevelUp(AccountStore& store, Account& account, const std::string& json) {
    using Transcendence = NConstantsCS::CardTranscendenceDefine;
    WebPacket::CardLevelUpRecords::Request request;
    if (!handler::Read(json, request)) {
        return handler::Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    const CardGroups& rows = store.Groups();
    NetCardInfo* target = handler::FindHero(account, request.levelup_card_seq);
    if (!target) {
        return handler::Code(C::ERROR_DB_RS_NULL);
    }
    const int grade = static_cast<int>(std::min<std::uint32_t>(rows.GradeOf(target->card_index), 0xFFFF));
    // The same clamped count feeds the level cap and the level reading, so the two can be
    // compared.
    const int transcendence = Transcendence::ClampCount(target->card_transcendence);
    const auto topLevel = static_cast<int>(Transcendence::LevelCap(transcendence));
    if (NDataManager::GetCardLevel(grade, target->card_exp, static_cast<std::uint8_t>(transcendence)) >=
        topLevel) {
        return handler::Code(C::ERROR_ENHANCE_INVALID_ENHANCE);
    }
    const Seqs& seqs = request.mat_card_seq_list;
    if (const C refusal = CheckGrowthMaterials(account, target->card_seq, seqs); refusal != C::OK) {
        return handler::Code(refusal);
    }
    const std::vector<NetCardInfo> mats = GrowthMaterials(account, seqs);
    const std::uint32_t price = GrowthGold(mats, [&](const NetCardInfo& mat) {
        return NCardLevelUpManager::GetHeroLevelUpGold(static_cast<int>(rows.GradeOf(mat.card_index)));
    });
    if (account.userInfo.gold < price) {
        return handler::Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    // With an unknown target row the gain stays 0, as no family can be compared. Each material's
    // points are floored at 0 before the cast, since a negative value would become an enormous
    // unsigned gain.
    std::uint64_t gain = 0;
    if (rows.Knows(target->card_index)) {
        for (const NetCardInfo& mat : mats) {
            if (rows.Knows(mat.card_index)) {
                gain += static_cast<std::uint64_t>(std::max(
                    NCardLevelUpManager::GetHeroLevelUpPoint(
                        static_cast<int>(rows.GradeOf(mat.card_index)), rows.ExpAmpOf(mat.card_index),
                        rows.FamilyOf(mat.card_index) == rows.FamilyOf(target->card_index)),
                    0));
            }
        }
    }
    // The experience stops at the top level's total (a hero already past it keeps what it has).
    const auto cap = static_cast<std::uint32_t>(std::max(NDataManager::GetCardLevelExp(topLevel, grade), 0));
    const std::uint32_t raised = SaturatedAdd(target->card_exp, gain);
    const std::uint64_t targetSeq = target->card_seq;
    RemoveGrowthMaterials(account, seqs);
    account.userInfo.gold -= price;
    target = handler::FindHero(account, targetSeq);
    // With a cap of 1000, 900 plus a gain of 300 stops at 1000, while a hero already at 1100 stays
    // at 1100 and is not pulled down to the cap.
    target->card_exp = std::min(raised, std::max(cap, target->card_exp));
    // The reply carries the new totals, not the differences.
    WebPacket::CardLevelUpRecords::Response reply;
    reply.after_exp = target->card_exp;
    reply.after_gold = account.userInfo.gold;
    reply.after_ruby = account.userInfo.ruby;
    return handler::Answer(reply);
}

}  // namespace testing_gameserver
