// The gains a client may announce: noted where a hero or an item is granted, of the broadcast grade and up
// only, taken once each, the oldest giving way in a full ring.
#include "client/data/NItemType.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/RewardGrants.h"

#include <gtest/gtest.h>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::CardGroups;
using testing_gameserver::ItemKinds;
using testing_gameserver::RecentGains;
using testing_gameserver::RewardGrants;
using testing_gameserver::StageReward;

constexpr std::uint32_t kGrade5Hero = 100501;
constexpr std::uint32_t kGrade4Hero = 100401;
constexpr std::uint32_t kGrade5Item = 500501;
constexpr std::uint32_t kGrade1Item = 500101;

TEST(RecentGainsTest, AGrantNotesTheHeroesAndItemsTheClientAnnouncesEachTakenOnce) {
    AccountStore store;
    CardGroups heroes;
    heroes.Add(kGrade5Hero, 1, 5);
    heroes.Add(kGrade4Hero, 2, 4);
    store.SetCardGroups(heroes);
    ItemKinds items;
    items.Add(kGrade5Item, {NItemType::Weapon, 5});
    items.Add(kGrade1Item, {NItemType::Weapon, 1});
    store.SetItemKinds(items);
    AccountStore::Account account;
    account.userNo = 7;
    std::vector<NetRewardData> granted;
    const auto grant = [&](NRewardReposit reposit, std::uint32_t index, std::uint32_t count) {
        StageReward entry;
        entry.reposit = reposit;
        entry.index = index;
        entry.count = count;
        RewardGrants::File(store, account, entry, NRewardWay::Shop, granted);
    };
    grant(NRewardReposit::CardInven, kGrade5Hero, 2);
    grant(NRewardReposit::CardInven, kGrade4Hero, 1);
    grant(NRewardReposit::ItemInven, kGrade5Item, 1);
    grant(NRewardReposit::ItemInven, kGrade1Item, 1);
    struct Take {
        std::uint64_t userNo;
        NChatType kind;
        std::uint32_t index;
        bool held;
    };
    const Take takes[] = {
        {7, NChatType::GainCard, kGrade5Hero, true},
        {7, NChatType::GainCard, kGrade5Hero, true},  // two of them granted
        {7, NChatType::GainCard, kGrade5Hero, false},
        {7, NChatType::GainCard, kGrade4Hero, false},  // below the grade
        {7, NChatType::GainCard, kGrade5Item, false},  // an item's row is no hero
        {8, NChatType::GainItem, kGrade5Item, false},  // another account
        {7, NChatType::GainItem, kGrade5Item, true},
        {7, NChatType::GainItem, kGrade1Item, false},
    };
    for (const Take& take : takes) {
        EXPECT_EQ(store.TakeGain(take.userNo, take.kind, take.index), take.held)
            << take.userNo << " " << eng::EnumToString(take.kind) << " " << take.index;
    }
    // The ring keeps the newest.
    grant(NRewardReposit::CardInven, kGrade5Hero, RecentGains::kKept + 4);
    std::size_t taken = 0;
    while (store.TakeGain(7, NChatType::GainCard, kGrade5Hero)) {
        ++taken;
    }
    EXPECT_EQ(taken, RecentGains::kKept);
}

}  // namespace
