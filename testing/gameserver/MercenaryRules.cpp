/*
 * Keeps an account's lent hero as a mark on the hero record, with its price and counts beside it
 * in MercenaryAccount, and builds the lists of lenders. Register sets the mark, and LentHero reads
 * it for both lists. Each list first picks lenders from the store's entries, then reads their
 * accounts, passing over one that is absent or has no marked hero.
 */
#include "testing/gameserver/MercenaryRules.h"

#include "testing/gameserver/AccountStore.h"

#include <algorithm>

namespace testing_gameserver::mercenary_rules {

// The pointer leads into the caller's vector, so it lasts only while that vector is not resized.
const NetCardInfo* LentHero(const std::vector<NetCardInfo>& heroes) {
    for (const NetCardInfo& hero : heroes) {
        if (hero.is_mercenary != 0) {
            return &hero;
        }
    }
    return nullptr;
}

// Credits the price as it stands at the call: at price 500, profits of 1000 become 1500.
void Hired(MercenaryAccount& owner) {
    owner.profits += owner.price;
    ++owner.totalHired;
    ++owner.hired;
}

bool Register(std::vector<NetCardInfo>& heroes, MercenaryAccount& state, std::uint64_t card_seq,
              std::uint32_t price) {
    const bool holds = std::any_of(heroes.begin(), heroes.end(),
                                   [card_seq](const NetCardInfo& hero) { return hero.card_seq == card_seq; });
    if (!holds) {
        return false;
    }
    // One lent hero an account; another hero lent starts its counts anew.
    const NetCardInfo* before = LentHero(heroes);
    // The old mark has to be read before the loop below moves it. Lending the same hero again only
    // changes the price; after a withdrawal no mark is found, so the counts restart. Unsettled
    // profits stay in either case.
    if (!before || before->card_seq != card_seq) {
        state.totalHired = 0;
        state.hired = 0;
    }
    for (NetCardInfo& hero : heroes) {
        hero.is_mercenary = hero.card_seq == card_seq ? 1 : 0;
    }
    state.price = price;
    return true;
}

namespace {

// The lists carry no level of their own: the full record the detail answer sends gives it.
template <class Entry>
Entry EntryOf(const AccountStore::Account& owner, const NetCardInfo& hero) {
    Entry entry;
    entry.nick_name = owner.nickName;
    entry.user_seq = owner.userNo;
    entry.mercenary_card_seq = hero.card_seq;
    entry.mercenary_card_index = hero.card_index;
    entry.mercenary_card_level = 1;
    // Capped before narrowing to one byte: 300 goes out as 255 instead of wrapping to 44.
    entry.mercenary_card_heir = static_cast<std::uint8_t>(std::min<std::uint16_t>(hero.card_heir_level, 255));
    entry.mercenary_costume_index = hero.costume_index;
    return entry;
}

}  // namespace

std::vector<NetMercenaryRankInfo> Ranking(const AccountStore& store) {
    // The lenders by their entries, most hired first (then by number); only the ranked are read whole.
    std::vector<const AccountStore::Entry*> lenders;
    // The pointers outlive this walk, so the entries must stay in place until the ranking is
    // built.
    store.ForEachEntry([&lenders](const AccountStore::Entry& entry) {
        if (entry.lends) {
            lenders.push_back(&entry);
        }
    });
    std::sort(lenders.begin(), lenders.end(), [](const AccountStore::Entry* a, const AccountStore::Entry* b) {
        // The user number settles ties, since std::sort does not keep equal elements in order.
        return a->hired != b->hired ? a->hired > b->hired : a->userNo < b->userNo;
    });
    std::vector<NetMercenaryRankInfo> ranking;
    for (const AccountStore::Entry* lender : lenders) {
        // Counts the heroes added, not the lenders visited, so a skipped lender takes no place.
        if (ranking.size() == kRankSize) {
            break;
        }
        const AccountStore::Account* account = store.AccountAt(lender->userNo);
        if (const NetCardInfo* hero = account ? LentHero(account->heroes) : nullptr) {
            NetMercenaryRankInfo& entry =
                ranking.emplace_back(EntryOf<NetMercenaryRankInfo>(*account, *hero));
            entry.hired_cnt = account->modes.mercenary.totalHired;
        }
    }
    return ranking;
}

std::vector<NetFriendMercenaryInfo> FriendsLending(const AccountStore& store, std::uint64_t userNo) {
    std::vector<NetFriendMercenaryInfo> list;
    const AccountStore::Account* viewer = store.AccountAt(userNo);
    if (!viewer) {
        return list;
    }
    std::vector<std::uint64_t> lending;
    // Only numbers are gathered here; the accounts are read once the walk is over.
    store.ForEachEntry([&](const AccountStore::Entry& entry) {
        if (entry.lends && viewer->social.friends.count(entry.userNo) != 0) {
            lending.push_back(entry.userNo);
        }
    });
    for (const std::uint64_t friendNo : lending) {
        const AccountStore::Account* account = store.AccountAt(friendNo);
        if (const NetCardInfo* hero = account ? LentHero(account->heroes) : nullptr) {
            list.push_back(EntryOf<NetFriendMercenaryInfo>(*account, *hero));
        }
    }
    return list;
}

}  // namespace testing_gameserver::mercenary_rules
