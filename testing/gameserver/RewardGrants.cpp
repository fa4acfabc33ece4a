/*
 * Turns reward entries into changes of an account and into the answer lines that report them.
 * Grant passes each entry to Draw, which settles chance, pick and count, and hands the result to
 * File, which tries the wealth counters first and then experience, items and heroes. No state is
 * kept here: sequence numbers are worked out from the account's own lists, so one gain must be
 * filed before the next number is asked for. Grant does not ask WealthFits or RowFits; a caller
 * that must not lose an overflow checks before granting.
 */
#include "testing/gameserver/RewardGrants.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "engine/math/Saturate.h"

#include <algorithm>
#include <limits>
#include <map>

namespace testing_gameserver {

namespace {

using Account = AccountStore::Account;

// Items a grant files are numbered from here, clear of the heroes' and the sample items' numbers.
constexpr std::uint64_t kFirstRewardItemSeq = 800000;

// The account's counter of a wealth store (const or not, as the account is); none for a store the stand-in
// does not keep.
template <class User>
auto CounterOf(User& user, NRewardReposit reposit) -> decltype(&user.gold) {
    // The pointer's constness follows the account's, so WealthFits can only read where File
    // writes. Both take nullptr to mean that the store is no counter; File then goes on to its own
    // switch.
    switch (reposit) {
        case NRewardReposit::HonorInven:
            return &user.honor;
        case NRewardReposit::GoldInven:
            return &user.gold;
        case NRewardReposit::RubyInven:
            return &user.ruby;
        case NRewardReposit::CrystalInven:
            return &user.crystal;
        case NRewardReposit::DiamondInven:
            return &user.diamond;
        case NRewardReposit::DaggerInven:
            return &user.dagger;
        case NRewardReposit::LightKeyInven:
            return &user.light_key;
        case NRewardReposit::SkullInven:
            return &user.skull;
        case NRewardReposit::TrophyInven:
            return &user.trophy;
        case NRewardReposit::ScalesInven:
            return &user.scales;
        case NRewardReposit::Scales2Inven:
            return &user.scales2;
        case NRewardReposit::Scales3Inven:
            return &user.scales3;
        default:
            return nullptr;
    }
}

}  // namespace

// RewardGuid and RewardIndex are left at their defaults; File sets them on the lines of items and
// heroes.
NetRewardData RewardGrants::Line(NRewardReposit reposit, NRewardWay way, std::uint32_t count,
                                 std::uint32_t final) {
    NetRewardData reward;
    reward.RewardReposit = reposit;
    reward.RewardWay = way;
    reward.RewardCount = count;
    reward.FinalCount = final;
    return reward;
}

// With a cap of 1000, a counter at 990 and an amount of 25, room is 10: the counter ends at 1000
// and 10 is returned.
std::uint32_t RewardGrants::AddWealth(std::uint32_t& counter, NRewardReposit reposit, std::uint64_t amount) {
    // The clamp keeps a negative cap from turning into a huge unsigned one.
    const std::uint64_t cap = static_cast<std::uint64_t>(
        std::clamp<std::int64_t>(NUserInstance::WealthStoreCap(reposit).value_or(UINT32_MAX), 0, UINT32_MAX));
    // A counter already past its cap (a start file's, an older grant's) keeps what it holds and gains
    // nothing.
    const std::uint64_t room = counter < cap ? cap - counter : 0;
    // The narrowing loses nothing and the addition cannot wrap, because room never exceeds the cap
    // less the counter, and the cap fits 32 bits.
    const auto added = static_cast<std::uint32_t>(std::min(amount, room));
    counter += added;
    return added;
}

// The amount is held to the signed maximum before the cast; a larger one would turn negative and
// seem to fit.
bool RewardGrants::WealthFits(const Account& account, NRewardReposit reposit, std::uint64_t amount) {
    const std::uint32_t* counter = CounterOf(account.userInfo, reposit);
    return !counter || NUserInstance::WealthFits(reposit, *counter,
                                                 static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                     amount, std::numeric_limits<std::int64_t>::max())));
}

// Sums per store first: two gold entries of 600 each fit a room of 1000 alone, but not as 1200.
// Chance is ignored, so an entry that Draw may drop still counts in full.
bool RewardGrants::RowFits(const Account& account, const std::vector<StageReward>& entries) {
    std::map<NRewardReposit, std::uint64_t> totals;
    for (const StageReward& entry : entries) {
        totals[entry.reposit] += std::max(entry.count, entry.countMax);
    }
    return std::ranges::all_of(
        totals, [&](const auto& total) { return WealthFits(account, total.first, total.second); });
}

std::uint64_t RewardGrants::NextItemSeq(const Account& account) {
    // Worn items left the inventory list but keep their numbers.
    std::uint64_t next = kFirstRewardItemSeq;
    // One past the highest number held, gaps left unfilled: items 800000 and 800004 give 800005.
    for (const NetItemInfo& held : account.modes.items) {
        next = std::max(next, held.item_seq + 1);
    }
    for (const NetCardInfo& hero : account.heroes) {
        for (const NetItemInfo& worn : hero.equip_items.value_or(std::vector<NetItemInfo>{})) {
            next = std::max(next, worn.item_seq + 1);
        }
    }
    return next;
}

// Starts at 1, so an account without heroes gets 1 and 0 is not handed out.
std::uint64_t RewardGrants::NextHeroSeq(const Account& account) {
    std::uint64_t next = 1;
    for (const NetCardInfo& hero : account.heroes) {
        next = std::max(next, hero.card_seq + 1);
    }
    return next;
}

void RewardGrants::NoteGain(const AccountStore& store, Account& account, NChatType kind,
                            std::uint32_t index) {
    // Any kind but GainCard is looked up as an item row.
    const bool announced = kind == NChatType::GainCard
                               ? store.Groups().GradeOf(index) >= NConstantsCS::Chat::BROADCAST_HERO_GRADE
                               : store.Kinds().GradeOf(index) >= NConstantsCS::Chat::BROADCAST_ITEM_GRADE;
    if (announced) {
        store.NoteGain(account.userNo, kind, index);
    }
}

NetCardInfo& RewardGrants::GainHero(const AccountStore& store, Account& account, NetCardInfo hero) {
    // The reference points into account.heroes, so adding another hero may invalidate it; don't
    // keep it across a second gain.
    NetCardInfo& filed = account.heroes.emplace_back(std::move(hero));
    store.ReportAchievement(account, "Hero_Get", filed.card_index);
    NoteGain(store, account, NChatType::GainCard, filed.card_index);
    return filed;
}

std::optional<StageReward> RewardGrants::Draw(Draws& draws, const StageReward& entry) {
    // An entry with a zero count ends before the chance is asked, and so uses up no draw.
    if (entry.count == 0 || !draws.Chance(entry.chance)) {
        return std::nullopt;
    }
    StageReward drawn = entry;
    if (!entry.picks.empty()) {
        std::vector<float> weights;
        weights.reserve(entry.picks.size());
        // Weights keep the order of the picks, since the drawn position is used to index them.
        for (const StageReward::Pick& pick : entry.picks) {
            weights.push_back(pick.weight);
        }
        drawn.index = entry.picks[draws.Pick(weights)].index;
        drawn.picks.clear();
    }
    // The range collapses to the drawn number: 2 to 5 drawn as 3 leaves count and countMax both 3.
    drawn.count = draws.Count(entry.count, entry.countMax);
    drawn.countMax = drawn.count;
    const bool needsIndex =
        entry.reposit == NRewardReposit::ItemInven || entry.reposit == NRewardReposit::CardInven;
    // Checked after the pick, which may itself have set the index to 0; such a pick gives nothing.
    if (needsIndex && drawn.index == 0) {
        return std::nullopt;
    }
    return drawn;
}

void RewardGrants::File(const AccountStore& store, Account& account, const StageReward& drawn, NRewardWay way,
                        std::vector<NetRewardData>& granted) {
    NetUserInfo& user = account.userInfo;
    if (std::uint32_t* counter = CounterOf(user, drawn.reposit)) {
        // The line reports what was added, not what was drawn; a full store still gets its line,
        // with a count of 0.
        const std::uint32_t added = AddWealth(*counter, drawn.reposit, drawn.count);
        granted.push_back(Line(drawn.reposit, way, added, *counter));
        return;
    }
    switch (drawn.reposit) {
        case NRewardReposit::AccountExpInven:
            // The account's experience is not capped here; only the total in the answer is
            // saturated to 32 bits.
            user.user_exp += drawn.count;
            granted.push_back(
                Line(drawn.reposit, way, drawn.count, eng::SaturateCast<std::uint32_t>(user.user_exp)));
            break;
        case NRewardReposit::ItemInven: {
            // Taken before the new row joins the list that NextItemSeq scans. A grant always makes
            // a row of its own, even when the same item is already held.
            const std::uint64_t seq = NextItemSeq(account);
            NetItemInfo& item = account.modes.items.emplace_back();
            item.item_seq = seq;
            item.item_index = drawn.index;
            item.item_count = drawn.count;
            NetRewardData line = Line(drawn.reposit, way, drawn.count, drawn.count);
            line.RewardGuid = seq;
            line.RewardIndex = drawn.index;
            granted.push_back(line);
            store.ReportAchievement(account, "Item_Get", drawn.index, drawn.count);
            NoteGain(store, account, NChatType::GainItem, drawn.index);
            break;
        }
        case NRewardReposit::CardInven:
            // Each hero is one of its own, in no troop; the client makes it from its number and row.
            for (std::uint32_t n = 0; n < drawn.count; ++n) {
                NetCardInfo hero(drawn.index);
                // Asked anew on each pass, after the previous hero was filed: with 7 as the
                // highest number, three heroes get 8, 9 and 10.
                hero.card_seq = NextHeroSeq(account);
                hero.user_seq = account.userNo;
                NetRewardData line = Line(drawn.reposit, way, 1, 1);
                line.RewardGuid = hero.card_seq;
                line.RewardIndex = drawn.index;
                granted.push_back(line);
                // The hero is moved away here, so its line has to be built first.
                GainHero(store, account, std::move(hero));
            }
            break;
        default:
            break;
    }
}

void RewardGrants::Grant(AccountStore& store, Account& account, const std::vector<StageReward>& entries,
                         NRewardWay way, std::vector<NetRewardData>& granted) {
    for (const StageReward& entry : entries) {
        // Each entry is filed before the next is drawn, so two entries of one store share its
        // remaining room.
        if (std::optional<StageReward> drawn = Draw(store.Drawing(), entry)) {
            File(store, account, *drawn, way == NRewardWay::None ? entry.way : way, granted);
        }
    }
}

std::uint32_t RewardGrants::HeroExpCap(std::uint32_t grade, std::uint8_t transcendence) {
    using Transcendence = NConstantsCS::CardTranscendenceDefine;
    // Levels past the normal top come with transcendence, which only the highest grades take.
    const std::uint32_t top = grade >= Transcendence::CARD_TRANSCENDENCE_NEED_GRADE
                                  ? Transcendence::LevelCap(transcendence)
                                  : NConstantsCS::Restriction::MaxCardLevel;
    // A negative table value becomes a cap of 0, which GrantHeroExp raises to what the hero
    // already holds.
    const int exp = NDataManager::GetCardLevelExp(static_cast<int>(top), static_cast<int>(grade));
    return static_cast<std::uint32_t>(std::max(exp, 0));
}

std::vector<NetCardInfo> RewardGrants::GrantHeroExp(const AccountStore& store, Account& account,
                                                    std::uint8_t troopNo, std::uint32_t exp, bool* capped,
                                                    TroopType troopType) {
    std::vector<NetCardInfo> granted;
    // Troop number 0 is read as troop 1.
    const auto troop = static_cast<NTroopsNo>(std::max<std::uint8_t>(troopNo, 1));
    for (NetCardInfo& hero : account.heroes) {
        if (hero.GetDeckSlotPos(troopType, troop) == 0) {
            continue;
        }
        // The cap is never below the hero's present experience, so none is taken away: at 5200
        // with a cap of 5000, a gain of 300 leaves 5200 and sets capped.
        const std::uint32_t cap = std::max(
            HeroExpCap(store.Groups().GradeOf(hero.card_index), hero.card_transcendence), hero.card_exp);
        // Saturates because a wrapped sum would be small, pass under the cap and cost the hero
        // experience.
        const std::uint32_t raised = eng::SaturateCast<std::uint32_t>(eng::SaturatingAdd(hero.card_exp, exp));
        // Only ever set to true, so the caller must start it at false.
        if (raised > cap && capped) {
            *capped = true;
        }
        hero.card_exp = std::min(raised, cap);
        // Copied after the change; a hero that gained nothing is listed too.
        granted.push_back(hero);
    }
    return granted;
}

}  // namespace testing_gameserver
