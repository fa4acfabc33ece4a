/*
 * Trades two heroes for one of the next grade and lets the account swap that one for another draw.
 * Both handlers take the same path: read the request, return a refusal code before anything
 * changes, draw the new hero while the old one is still in the collection, then apply the removal,
 * the payment and the gain. Two account fields tie them together, composeResult and
 * composeRetryDiamond: CardCompose writes both, and CardComposeRetry accepts only that hero, at
 * that price.
 */
#include "testing/gameserver/ComposeRules.h"

#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemType.h"
#include "client/net/packets/heroes/WebPacketCardCompose.h"
#include "client/net/packets/heroes/WebPacketCardComposeRetry.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace testing_gameserver {

namespace {

using C = WebResultCode;
using Account = AccountStore::Account;

// The cap keeps the grade within 16 bits, because MayCompose narrows it to uint16_t: without it a
// grade of 65536 would wrap to 0 there.
int GradeOf(const AccountStore& store, const NetCardInfo& hero) {
    return static_cast<int>(std::min<std::uint32_t>(store.Groups().GradeOf(hero.card_index), 0xFFFF));
}

// A hero may be composed: enhance +5 and level 30 or more.
bool MayCompose(const AccountStore& store, const NetCardInfo& hero) {
    const int grade = GradeOf(store, hero);
    const auto enhance =
        NCardData::EnhancePoint2Enhance(static_cast<std::uint16_t>(grade), hero.card_enhance_point);
    const int level = NDataManager::GetCardLevel(grade, hero.card_exp, hero.card_transcendence);
    return enhance >= NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL &&
           level >= static_cast<int>(NConstantsCS::Restriction::MaxCardLevel);
}

// The ticket names a held stack of the compose ticket type, one piece of it.
C CheckTicket(const AccountStore& store, Account& account, const NetUseMaterial& ticket) {
    // The checks run from the stack's type, through the asked count, to the pieces held, so a
    // stack of another type is refused as such whatever count was asked.
    const NetItemInfo* held = handler::FindItem(account, ticket.ItemSeq);
    if (!held || !store.Kinds().IsType(held->item_index, NItemType::RebornTicket)) {
        return C::ERROR_CARD_COMPOSE_FREE_ITEM_TYPE;
    }
    if (ticket.UseCount != 1) {
        return C::ERROR_WRONG_MATERIAL_INFO;
    }
    return held->item_count < 1 ? C::ERROR_NOT_ENOUGH_MATERIAL : C::OK;
}

// A new hero drawn from the rows of the grade; the model hero's own row when the stand-in knows none.
NetCardInfo DrawHero(AccountStore& store, const Account& account, const NetCardInfo& model, int grade) {
    // Count includes both ends, so three rows draw an index from 0 to 2. The empty case has to be
    // split off first: size() - 1 would wrap around there.
    const std::vector<std::uint32_t> rows = store.Groups().IndicesOfGrade(static_cast<std::uint32_t>(grade));
    const std::uint32_t index =
        rows.empty() ? model.card_index
                     : rows[store.Drawing().Count(0, static_cast<std::uint32_t>(rows.size() - 1))];
    NetCardInfo made(static_cast<int>(index));
    // The number comes from the account as it stands at the call, and the hero is not added here:
    // the caller hands it to GainHero.
    made.card_seq = RewardGrants::NextHeroSeq(account);
    made.user_seq = model.user_seq;
    return made;
}

}  // namespace

// A negative price is raised to 0 before the cast; -1 would otherwise become 4294967295 gold.
std::uint32_t ComposeRules::NeedGold(int grade) {
    return static_cast<std::uint32_t>(std::max(NDataManager::GetPriceCardComposeGold(grade), 0));
}

std::uint32_t ComposeRules::RetryDiamond(bool grade6) {
    return static_cast<std::uint32_t>(grade6 ? NDataManager::GetPrice6GradeComposeRetry()
                                             : NDataManager::GetPriceComposeRetry());
}

std::string ComposeRules::CardCompose(AccountStore& store, Account& account, const std::string& json) {
    WebPacket::CardComposeRecords::Request request;
    if (!handler::Read(json, request)) {
        return handler::Code(C::ERROR_CARD_COMPOSE_PACKET);
    }
    const NetCardInfo* owner = handler::FindHero(account, request.base_card_seq);
    if (!owner) {
        return handler::Code(C::ERROR_CARD_COMPOSE_NOT_EXSITS_BASE_CARD);
    }
    if (!handler::FindHero(account, request.material_card_seq)) {
        return handler::Code(C::ERROR_CARD_COMPOSE_NOT_EXSITS_MATERIAL_CARD);
    }
    // Both heroes leave the collection: the owner is checked as a material too.
    if (const C refusal =
            handler::CheckMaterialHeroes(account, 0, {owner->card_seq, request.material_card_seq});
        refusal != C::OK) {
        return handler::Code(refusal);
    }
    const NetCardInfo& material = *handler::FindHero(account, request.material_card_seq);
    const int grade = GradeOf(store, *owner);
    // Both heroes must share the grade, so the owner's grade alone sets the price, the made grade
    // and the retry price below.
    if (GradeOf(store, material) != grade || !MayCompose(store, *owner) || !MayCompose(store, material)) {
        return handler::Code(C::ERROR_COMPOSE_INVALID_CARD);
    }
    // With a ticket the gold price is 0, which makes the later subtraction change nothing; without
    // one the check below keeps that subtraction from going under zero.
    const std::uint32_t gold = request.freeitem ? 0 : NeedGold(grade);
    if (request.freeitem) {
        if (const C refusal = CheckTicket(store, account, *request.freeitem); refusal != C::OK) {
            return handler::Code(refusal);
        }
    } else if (account.userInfo.gold < gold) {
        return handler::Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    // Every check passed: the compose is applied whole.
    // The next grade; grade 6 stays 6.
    const int madeGrade = std::min(grade + 1, static_cast<int>(NConstantsCS::Restriction::MaxCardGrade));
    // The draw comes after the last refusal, so a refused compose uses up none of the store's
    // draws. It also has to come before the removal, since owner points into the account's heroes.
    const NetCardInfo made = DrawHero(store, account, *owner, madeGrade);
    // The numbers are copied because erasing the heroes leaves owner and material dangling; from
    // there on only these copies and grade may be used.
    const std::uint64_t ownerSeq = owner->card_seq;
    const std::uint64_t materialSeq = material.card_seq;
    std::erase_if(account.heroes, [&](const NetCardInfo& hero) {
        return hero.card_seq == ownerSeq || hero.card_seq == materialSeq;
    });
    if (request.freeitem) {
        // CheckTicket has found this stack with at least one piece and no item was removed since,
        // so the lookup succeeds and the count cannot wrap.
        --handler::FindItem(account, request.freeitem->ItemSeq)->item_count;
        // This drops every empty stack of the account, not just a used-up ticket.
        std::erase_if(account.modes.items, [](const NetItemInfo& item) { return item.item_count == 0; });
    }
    account.userInfo.gold -= gold;
    RewardGrants::GainHero(store, account, made);
    // From here the retry is open for this hero alone; an earlier compose's result can no longer
    // be retried. The price follows the owner's grade, not the made one: grade 5 makes a grade 6
    // hero but keeps the ordinary retry price, and only two grade 6 heroes bring the higher one.
    account.modes.composeResult = made.card_seq;
    account.modes.composeRetryDiamond =
        RetryDiamond(grade == static_cast<int>(NConstantsCS::Restriction::MaxCardGrade));
    WebPacket::CardComposeRecords::Response reply;
    reply.result_card_info = made;
    reply.after_gold = account.userInfo.gold;
    return handler::Answer(reply);
}

std::string ComposeRules::CardComposeRetry(AccountStore& store, Account& account, const std::string& json) {
    WebPacket::CardComposeRetryRecords::Request request;
    if (!handler::Read(json, request)) {
        return handler::Code(C::ERROR_CARD_COMPOSE_PACKET);
    }
    const NetCardInfo* last = handler::FindHero(account, request.cardSeq);
    // The hero must still be held, match the card the client names and be the latest result.
    if (!last || last->card_index != request.cardIndex || request.cardSeq != account.modes.composeResult) {
        return handler::Code(C::ERROR_COMPOSE_RETRY_WRONG_COMMAND);
    }
    // The price was fixed by the compose and is not rewritten by a retry, so a chain of retries
    // costs the same each time.
    const std::uint32_t price = account.modes.composeRetryDiamond;
    if (account.userInfo.diamond < price) {
        return handler::Code(C::ERROR_NOT_ENOUGH_DIAMOND);
    }
    // The new draw is of the given-up hero's grade.
    const NetCardInfo drawn = DrawHero(store, account, *last, GradeOf(store, *last));
    // The given-up hero is not excluded from the draw, so the same card can come again. After the
    // erase below, last is no longer valid.
    account.userInfo.diamond -= price;
    std::erase_if(account.heroes, [&](const NetCardInfo& hero) { return hero.card_seq == request.cardSeq; });
    RewardGrants::GainHero(store, account, drawn);
    // The right to retry moves on to the new hero, so repeating the same request is refused while
    // another retry must name this one.
    account.modes.composeResult = drawn.card_seq;
    WebPacket::CardComposeRetryRecords::Response reply;
    reply.result_card_info = drawn;
    reply.after_diamond = account.userInfo.diamond;
    return handler::Answer(reply);
}

}  // namespace testing_gameserver
