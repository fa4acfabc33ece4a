#include "testing/gameserver/MercenaryRules.h"

#include "testing/gameserver/AccountStore.h"

#include <algorithm>

namespace testing_gameserver::mercenary_rules {

namespace {

const NetCardInfo* LentHero(const AccountStore::Account& account) {
    for (const NetCardInfo& hero : account.heroes) {
        if (hero.is_mercenary != 0) {
            return &hero;
        }
    }
    return nullptr;
}

// The lists carry no level of their own: the full record the detail answer sends gives it.
template <class Entry>
Entry EntryOf(const AccountStore::Account& owner, const NetCardInfo& hero) {
    Entry entry;
    entry.nick_name = owner.nickName;
    entry.user_seq = owner.userNo;
    entry.mercenary_card_seq = hero.card_seq;
    entry.mercenary_card_index = hero.card_index;
    entry.mercenary_card_level = 1;
    entry.mercenary_card_heir = static_cast<std::uint8_t>(std::min<std::uint16_t>(hero.card_heir_level, 255));
    entry.mercenary_costume_index = hero.costume_index;
    return entry;
}

}  // namespace

std::vector<NetMercenaryRankInfo> Ranking(const AccountStore& store) {
    std::vector<NetMercenaryRankInfo> ranking;
    for (const AccountStore::Account& account : store.Accounts()) {
        const NetCardInfo* hero = LentHero(account);
        const MercenaryLenders::Lender* lender = store.LenderOf(account);
        if (!hero) {
            continue;
        }
        NetMercenaryRankInfo& entry = ranking.emplace_back(EntryOf<NetMercenaryRankInfo>(account, *hero));
        entry.hired_cnt = lender ? lender->hired_cnt : 0;
    }
    std::sort(ranking.begin(), ranking.end(), [](const NetMercenaryRankInfo& a, const NetMercenaryRankInfo& b) {
        return a.hired_cnt != b.hired_cnt ? a.hired_cnt > b.hired_cnt : a.user_seq < b.user_seq;
    });
    if (ranking.size() > kRankSize) {
        ranking.resize(kRankSize);
    }
    return ranking;
}

std::vector<NetFriendMercenaryInfo> FriendsLending(const AccountStore& store, std::uint64_t userNo) {
    std::vector<NetFriendMercenaryInfo> list;
    const AccountStore::Account* viewer = nullptr;
    for (const AccountStore::Account& account : store.Accounts()) {
        if (account.userNo == userNo) {
            viewer = &account;
        }
    }
    if (!viewer) {
        return list;
    }
    for (const AccountStore::Account& account : store.Accounts()) {
        const NetCardInfo* hero = LentHero(account);
        if (hero && viewer->social.friends.count(account.userNo) != 0) {
            list.push_back(EntryOf<NetFriendMercenaryInfo>(account, *hero));
        }
    }
    return list;
}

}  // namespace testing_gameserver::mercenary_rules
