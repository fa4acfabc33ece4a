/*
 * Turns a hero into the row its own row promotes to, at the cost of a material hero, gold and, on
 * one of two roads, tickets. CardPromote runs its checks in a fixed order and returns at the first
 * refusal; the account is written to only after the last check has passed. The helpers are split
 * the same way: two judge the material and the tickets without writing, and one takes the tickets
 * later, relying on that judgement. The first failed check decides the code sent back, so moving a
 * check changes the answers.
 */
#include "testing/gameserver/PromoteRules.h"

#include "client/wire/NAttribute.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemType.h"
#include "client/data/NJobType.h"
#include "client/net/packets/heroes/WebPacketCardPromote.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <vector>

namespace testing_gameserver {

namespace {

using C = WebResultCode;
using Account = AccountStore::Account;

// The owner's row must promote, and the material be a Core hero of the owner's grade, of its element or of
// the Super element.
C CheckPromoteMaterial(const CardGroups& rows, const NetCardInfo& owner, const NetCardInfo& material) {
    const CardGroups::Traits ownerRow = rows.TraitsOf(owner.card_index);
    // The row number must also be known to the table, because CardPromote later writes it into
    // card_index without looking again.
    if (ownerRow.promoteRow == 0 || !rows.Knows(ownerRow.promoteRow)) {
        return C::ERROR_WRONG_MATERIAL_INFO;
    }
    const CardGroups::Traits materialRow = rows.TraitsOf(material.card_index);
    // A Super material fits an owner of any element, but a Super owner accepts only Super
    // material.
    const bool element =
        materialRow.attribute == NAttribute::Super || materialRow.attribute == ownerRow.attribute;
    if (materialRow.job != NJobType::Core || !element ||
        rows.GradeOf(material.card_index) != rows.GradeOf(owner.card_index)) {
        return C::ERROR_WRONG_MATERIAL_INFO;
    }
    return C::OK;
}

// The tickets: held stacks of transcendence-keep tickets, each named once, whose counts add up to the
// owner's transcendence step.
C CheckTickets(const AccountStore& store, const Account& account, const NetCardInfo& owner,
               const std::vector<NetUseMaterial>& tickets) {
    std::uint64_t paid = 0;
    std::vector<std::uint64_t> named;
    for (const NetUseMaterial& ticket : tickets) {
        const auto held =
            std::find_if(account.modes.items.begin(), account.modes.items.end(),
                         [&](const NetItemInfo& item) { return item.item_seq == ticket.ItemSeq; });
        // The lookup result is tested first, as the later tests read through it. A stack named
        // twice is refused because each entry is compared with the whole stack: two entries of 2
        // against a stack of 3 would both pass, and TakeTickets would then subtract 4 from 3.
        if (held == account.modes.items.end() || ticket.UseCount == 0 || held->item_count < ticket.UseCount ||
            !store.Kinds().IsType(held->item_index, NItemType::TranscendenceKeep) ||
            std::find(named.begin(), named.end(), ticket.ItemSeq) != named.end()) {
            return C::ERROR_NOT_ENOUGH_MATERIAL;
        }
        named.push_back(ticket.ItemSeq);
        paid += ticket.UseCount;
    }
    // The sum must match exactly: step 3 is paid by 2 + 1, while a sum of 2 or 4 is refused. An
    // empty list fits only step 0.
    return paid == owner.card_transcendence ? C::OK : C::ERROR_NOT_ENOUGH_MATERIAL;
}

// Subtracts without testing, so it must run after CheckTickets has accepted the same list against
// the same account.
void TakeTickets(Account& account, const std::vector<NetUseMaterial>& tickets) {
    for (const NetUseMaterial& ticket : tickets) {
        for (NetItemInfo& item : account.modes.items) {
            if (item.item_seq == ticket.ItemSeq) {
                item.item_count -= ticket.UseCount;
            }
        }
    }
    // Used-up stacks go in a separate pass, so that nothing is erased while the loops above walk
    // the items.
    std::erase_if(account.modes.items, [](const NetItemInfo& item) { return item.item_count == 0; });
}

}  // namespace

std::uint32_t PromoteRules::PromoteGold(std::uint32_t grade) {
    // The grade is capped before it becomes an int, and a negative price is raised to 0, since it
    // would turn into a huge unsigned number.
    return static_cast<std::uint32_t>(std::max(
        NDataManager::GetPriceHeroPromoteGold(static_cast<int>(std::min<std::uint32_t>(grade, 100))), 0));
}

std::string PromoteRules::CardPromote(AccountStore& store, Account& account, const std::string& json) {
    WebPacket::CardPromoteRecords::Request request;
    if (!handler::Read(json, request)) {
        return handler::Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    NetCardInfo* owner = handler::FindHero(account, request.card_seq);
    if (!owner) {
        return handler::Code(C::ERROR_DB_RS_NULL);
    }
    // This must come before the material's own check, which dereferences the hero it looks up and
    // so relies on a material the account lacks having been refused here.
    if (const C refusal = handler::CheckMaterialHeroes(account, request.card_seq, {request.mat_card_seq});
        refusal != C::OK) {
        return handler::Code(refusal);
    }
    const CardGroups& rows = store.Groups();
    if (const C refusal =
            CheckPromoteMaterial(rows, *owner, *handler::FindHero(account, request.mat_card_seq));
        refusal != C::OK) {
        return handler::Code(refusal);
    }
    // The owner must stand at the level cap with the top enhance step, as the promote button asks.
    const auto grade = static_cast<std::uint16_t>(rows.GradeOf(owner->card_index));
    if (NDataManager::GetCardLevel(grade, static_cast<int>(owner->card_exp), owner->card_transcendence) <
            static_cast<int>(NConstantsCS::Restriction::MaxCardLevel) ||
        NCardData::EnhancePoint2Enhance(grade, owner->card_enhance_point) <
            NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL) {
        return handler::Code(C::ERROR_PROMOTE_INVALID_CARD_NOT_ENOUGH_LEVEL);
    }
    // A list that is absent and one that is empty mean different roads. Absent is the gold road,
    // which skips the ticket check and resets the step below; empty is still the ticket road and
    // passes only at step 0.
    const std::vector<NetUseMaterial> tickets = request.keepitem_list.value_or(std::vector<NetUseMaterial>{});
    if (request.keepitem_list) {
        if (const C refusal = CheckTickets(store, account, *owner, tickets); refusal != C::OK) {
            return handler::Code(refusal);
        }
    }
    // Priced by the grade before promotion, and charged on both roads.
    const std::uint32_t price = PromoteGold(rows.GradeOf(owner->card_index));
    if (account.userInfo.gold < price) {
        return handler::Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    // No refusal may follow from here on. The comparison above keeps this unsigned subtraction
    // from wrapping.
    account.userInfo.gold -= price;
    TakeTickets(account, tickets);
    owner->card_index = rows.TraitsOf(owner->card_index).promoteRow;
    ++owner->card_promotion;
    RewardGrants::NoteGain(store, account, NChatType::GainCard, owner->card_index);
    if (!request.keepitem_list) {
        owner->card_transcendence = 0;
    }
    // Copied before the erase, which can move the remaining heroes and leave the owner pointer on
    // another one.
    const NetCardInfo promoted = *owner;
    std::erase_if(account.heroes,
                  [&](const NetCardInfo& hero) { return hero.card_seq == request.mat_card_seq; });
    WebPacket::CardPromoteRecords::Response reply;
    reply.promote_card = promoted;
    reply.after_gold = account.userInfo.gold;
    reply.after_ruby = account.userInfo.ruby;
    return handler::Answer(reply);
}

}  // namespace testing_gameserver
