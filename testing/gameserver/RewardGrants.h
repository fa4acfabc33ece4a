#pragma once

#include "client/wire/NetCardInfo.h"
#include "client/wire/NetRewardData.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/Draws.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace testing_gameserver {

// How the stand-in turns reward entries into the account's wealth, items and heroes, and a won battle's
// experience into hero levels, answering each grant as the client applies it: counters with their final
// totals, items and heroes with their sequence numbers.
struct RewardGrants {
    // One line of a reward answer: where it landed, how it was earned, how many, and the store's total after
    // it.
    static NetRewardData Line(NRewardReposit reposit, NRewardWay way, std::uint32_t count,
                              std::uint32_t final);
    // Adds a grant to a wealth counter of that store up to the store's storage cap
    // (NUserInstance::WealthStoreCap: GOLD_CNT_MAX and the others; a store without one up to the counter's
    // range), the rest lost as the client's skip-wealth box tells: no counter wraps. The amount added.
    static std::uint32_t AddWealth(std::uint32_t& counter, NRewardReposit reposit, std::uint64_t amount);
    // Whether the account's wealth store of that repository takes a grant of amount whole, below its cap
    // (NUserInstance::WealthFits, the client's room check); a repository that is no wealth counter fits.
    static bool WealthFits(const AccountStore::Account& account, NRewardReposit reposit,
                           std::uint64_t amount);
    // Whether every wealth entry of a row fits whole at its largest count, the entries of one store together:
    // what a grant the player pays for (a purchase, an exchange) must hold before it is taken.
    static bool RowFits(const AccountStore::Account& account, const std::vector<StageReward>& entries);
    // The next free sequence number of a granted item (from 800000, past the inventory's and the worn
    // items').
    static std::uint64_t NextItemSeq(const AccountStore::Account& account);
    // The next free hero sequence number of the account.
    static std::uint64_t NextHeroSeq(const AccountStore::Account& account);
    // Notes a gained hero (GainCard, its row) or item (GainItem) among the account's recent gains when its
    // row is of the grade the client announces (NConstantsCS::Chat), so that the chat relays that
    // announcement.
    static void NoteGain(const AccountStore& store, AccountStore::Account& account, NChatType kind,
                         std::uint32_t index);
    // Puts a hero the account gained (a grant, a compose, a rebirth) into its collection and moves its
    // achievements on by Hero_Get of the hero's row; the hero as filed.
    static NetCardInfo& GainHero(const AccountStore& store, AccountStore::Account& account, NetCardInfo hero);
    // The entry as drawn: none when its chance fails; otherwise one pick (for a chance-table entry) and one
    // count from its range. An entry without count or index to give is none.
    static std::optional<StageReward> Draw(Draws& draws, const StageReward& entry);
    // Files a drawn entry into the account and adds its lines (one per hero) to granted, reported as earned
    // that way. Stores the stand-in does not keep are left out. A hero or an item gained moves the account's
    // achievements on (Hero_Get by the hero's row, Item_Get by the item's row and count).
    static void File(const AccountStore& store, AccountStore::Account& account, const StageReward& drawn,
                     NRewardWay way, std::vector<NetRewardData>& granted);
    // Draws (by the store's draws) and files each entry in order; way None reports each as its entry says it
    // is earned.
    static void Grant(AccountStore& store, AccountStore::Account& account,
                      const std::vector<StageReward>& entries, NRewardWay way,
                      std::vector<NetRewardData>& granted);

    // The heroes of the troop (the base troop unless another type is named) after gaining exp each, as the
    // answers report them. A hero gains up to the experience of the highest level its grade and transcendence
    // reach (the client's curve and cap); capped is set when a hero could not take all of it.
    static std::vector<NetCardInfo> GrantHeroExp(const AccountStore& store, AccountStore::Account& account,
                                                 std::uint8_t troopNo, std::uint32_t exp,
                                                 bool* capped = nullptr,
                                                 TroopType troopType = TroopType::Troop_Base);
    // The experience at which a hero of that grade and transcendence stops rising.
    static std::uint32_t HeroExpCap(std::uint32_t grade, std::uint8_t transcendence);
};

}  // namespace testing_gameserver
