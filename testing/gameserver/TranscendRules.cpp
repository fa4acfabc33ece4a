/*
 * Checks and applies one transcendence step, in which a hero consumes another hero, stones and
 * gold to raise its transcendence count by one. CardTranscendence2 drives it: it finds both
 * heroes, then asks in turn whether the owner may step, whether the material fits and whether the
 * stones are valid, and compares the pieces and the gold with what NeedStones and NeedGold give.
 * The account is changed only after the last check, so a new check belongs before the first erase.
 * The order of the checks also decides which result code a request with several problems gets.
 */
#include "testing/gameserver/TranscendRules.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemType.h"
#include "client/net/packets/heroes/WebPacketCardTranscendence2.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/HandlerSupport.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace testing_gameserver {

namespace {

using C = WebResultCode;
using Account = AccountStore::Account;
using Transcendence = NConstantsCS::CardTranscendenceDefine;

// The cap keeps the unsigned grade inside int, so a huge table value stays a high grade instead of
// turning negative in the comparisons and the gap below.
int GradeOf(const AccountStore& store, const NetCardInfo& hero) {
    return static_cast<int>(std::min<std::uint32_t>(store.Groups().GradeOf(hero.card_index), 0xFFFF));
}

// The owner may take a step: grade 6 or more, below the last step, at its level cap and below the
// highest level.
bool MayStep(const AccountStore& store, const NetCardInfo& owner) {
    const int grade = GradeOf(store, owner);
    // The stored count is clamped first, so the level and the level cap are looked up with a valid
    // step.
    const int step = Transcendence::ClampCount(owner.card_transcendence);
    if (grade < static_cast<int>(Transcendence::CARD_TRANSCENDENCE_NEED_GRADE) ||
        step >= Transcendence::CARD_TRANSCENDENCE_MAX_LEVEL) {
        return false;
    }
    // The level is not stored; it is worked out from the experience, the grade and the step. It
    // must have reached the cap of the current step yet still lie below the overall maximum.
    const int level = NDataManager::GetCardLevel(grade, owner.card_exp, static_cast<std::uint8_t>(step));
    return level >= static_cast<int>(Transcendence::LevelCap(step)) &&
           level < static_cast<int>(NConstantsCS::ExpDefine::CARD_MAX_LEVEL);
}

// The material is of the owner's family or of the material family, and of at most the owner's grade.
bool FitsAsMaterial(const AccountStore& store, const NetCardInfo& owner, const NetCardInfo& material) {
    const CardGroups& rows = store.Groups();
    const std::uint64_t family = rows.FamilyOf(material.card_index);
    const bool kin = family == rows.FamilyOf(owner.card_index) ||
                     family == Transcendence::CARD_TRANSCENDENCE_MATERIAL_GROUP_INDEX;
    return kin && GradeOf(store, material) <= GradeOf(store, owner);
}

// The stones listed: distinct held stacks of the stone type, each holding what is taken from it; the
// pieces in `pieces`.
C CheckStones(const AccountStore& store, Account& account, const std::vector<NetUseMaterial>& stones,
              std::uint64_t& pieces) {
    std::set<std::uint64_t> seen;
    pieces = 0;
    for (const NetUseMaterial& entry : stones) {
        const NetItemInfo* held = handler::FindItem(account, entry.ItemSeq);
        // The insert runs first, so a stack named twice is refused. Otherwise two entries of 5
        // could both pass against one stack of 5, and the later subtraction would go below zero.
        if (!seen.insert(entry.ItemSeq).second || entry.UseCount == 0 || !held ||
            !store.Kinds().IsType(held->item_index, NItemType::TranscendenceStone)) {
            return C::ERROR_WRONG_MATERIAL_INFO;
        }
        if (held->item_count < entry.UseCount) {
            return C::ERROR_NOT_ENOUGH_MATERIAL;
        }
        // The sum is kept in 64 bits across all entries. After a refusal it holds only the part
        // counted so far, so it is meaningful only together with OK.
        pieces += entry.UseCount;
    }
    return C::OK;
}

}  // namespace

int TranscendRules::NeedStones(int ownerGrade, int materialGrade) {
    // A grade 6 owner with a grade 4 material needs 2 stones, and equal grades need none. A
    // material of higher grade would give a negative gap, which becomes 0.
    return std::clamp(ownerGrade - materialGrade, 0,
                      static_cast<int>(NConstantsCS::Restriction::MaxCardGrade));
}

std::uint32_t TranscendRules::NeedGold(int transcendence) {
    return static_cast<std::uint32_t>(
        NDataManager::GetPricePriceHeroTranscendenceGold(Transcendence::ClampCount(transcendence)));
}

std::string TranscendRules::CardTranscendence2(AccountStore& store, Account& account,
                                               const std::string& json) {
    WebPacket::CardTranscendence2Records::Request request;
    if (!handler::Read(json, request)) {
        return handler::Code(C::ERROR_CARD_TRANSCENDENCE_PACKET);
    }
    const NetCardInfo* owner = handler::FindHero(account, request.base_card_seq);
    if (!owner) {
        return handler::Code(C::ERROR_CARD_TRANSCENDENCE_NOT_EXSITS_BASE_CARD);
    }
    // Looked up before the shared material check, so that a hero the account does not hold gets a
    // code of its own.
    if (!handler::FindHero(account, request.material_card_seq)) {
        return handler::Code(C::ERROR_CARD_TRANSCENDENCE_NOT_EXSITS_MATERIAL_CARD);
    }
    if (const C refusal = handler::CheckMaterialHeroes(account, owner->card_seq, {request.material_card_seq});
        refusal != C::OK) {
        return handler::Code(refusal);
    }
    const NetCardInfo& material = *handler::FindHero(account, request.material_card_seq);
    if (!MayStep(store, *owner)) {
        return handler::Code(C::ERROR_CARD_TRANSCENDENCE_CONDITION);
    }
    if (!FitsAsMaterial(store, *owner, material)) {
        return handler::Code(C::ERROR_CARD_TRANSCENDENCE_SELECT_CARD);
    }
    std::uint64_t pieces = 0;
    if (const C refusal = CheckStones(store, account, request.material_item, pieces); refusal != C::OK) {
        return handler::Code(refusal);
    }
    // The pieces must match the gap exactly. With equal grades the need is 0, so the request must
    // list no stones: even one piece is more than needed and is refused.
    const auto need =
        static_cast<std::uint64_t>(NeedStones(GradeOf(store, *owner), GradeOf(store, material)));
    if (pieces < need) {
        return handler::Code(C::ERROR_NOT_ENOUGH_MATERIAL);
    }
    if (pieces > need) {
        return handler::Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    // Priced by the count before the step, not the one it leads to.
    const std::uint32_t gold = NeedGold(owner->card_transcendence);
    if (account.userInfo.gold < gold) {
        return handler::Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    // Every check passed: the step is applied whole.
    const std::uint64_t ownerSeq = owner->card_seq;
    std::erase_if(account.heroes,
                  [&](const NetCardInfo& hero) { return hero.card_seq == material.card_seq; });
    for (const NetUseMaterial& entry : request.material_item) {
        // CheckStones found each of these stacks, each named once and holding at least UseCount,
        // so the lookup succeeds and the count cannot go below zero.
        handler::FindItem(account, entry.ItemSeq)->item_count -= entry.UseCount;
    }
    // Used-up stacks are removed only after all the subtractions, so no lookup in the loop meets a
    // changed list.
    std::erase_if(account.modes.items, [](const NetItemInfo& item) { return item.item_count == 0; });
    account.userInfo.gold -= gold;
    // Looked up again by number, since the earlier pointer no longer holds after the erase.
    NetCardInfo* stepped = handler::FindHero(account, ownerSeq);
    stepped->card_transcendence = static_cast<decltype(stepped->card_transcendence)>(
        Transcendence::ClampCount(stepped->card_transcendence + 1));
    WebPacket::CardTranscendence2Records::Response reply;
    reply.card_transcendence = static_cast<std::uint8_t>(stepped->card_transcendence);
    reply.po_gold = account.userInfo.gold;
    return handler::Answer(reply);
}

}  // namespace testing_gameserver
