#include "testing/gameserver/EventRules.h"

#include "client/data/NConstantsCS.h"
#include "client/social/events/pages/NEventJoin.h"
#include "engine/codec/JsonCodec.h"
#include "engine/platform/Files.h"
#include "testing/gameserver/AdventureTables.h"
#include "testing/gameserver/Draws.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>

namespace testing_gameserver {

namespace {

using C = WebResultCode;

struct EventsFile {
    std::vector<EventRules::Row> events;
    ENG_RECORD(EventsFile, ENG_FIELD(events))
};

std::pair<std::int32_t, std::uint32_t> KeyOf(NEventType type, std::uint32_t number) {
    return {static_cast<std::int32_t>(type), number};
}

void SetUserData(NetEventInfo& info, const std::vector<std::int32_t>& values) {
    std::int32_t* fields[] = {&info.UserData1,  &info.UserData2,  &info.UserData3,  &info.UserData4,
                              &info.UserData5,  &info.UserData6,  &info.UserData7,  &info.UserData8,
                              &info.UserData9,  &info.UserData10, &info.UserData11, &info.UserData12,
                              &info.UserData13, &info.UserData14, &info.UserData15, &info.UserData16,
                              &info.UserData17, &info.UserData18, &info.UserData19, &info.UserData20};
    for (std::size_t i = 0; i < 20; ++i) {
        *fields[i] = i < values.size() ? values[i] : 0;
    }
}

// UserData(n), 1-based, of a progress record that always holds twenty values.
std::int32_t& UserAt(EventProgress& progress, int n) {
    progress.userData.resize(20, 0);
    return progress.userData[static_cast<std::size_t>(std::clamp(n, 1, 20) - 1)];
}

// An event's record on the account as it was before a request looked at it. The look settles the day and
// makes a new board (RecordOf); a request that is refused puts the record back, so that only one that goes
// ahead saves what its look settled.
class KeptRecord {
public:
    KeptRecord(AccountStore::Account& account, const NetEventInfo& info)
        : m_Records(account.modes.eventProgress), m_Key(KeyOf(info.eventType, info.eventNum)) {
        if (const auto found = m_Records.find(m_Key); found != m_Records.end()) {
            m_Before = found->second;
        }
    }
    KeptRecord(const KeptRecord&) = delete;
    KeptRecord& operator=(const KeptRecord&) = delete;
    ~KeptRecord() {
        if (m_Kept) {
            return;
        }
        if (m_Before) {
            m_Records[m_Key] = *m_Before;
        } else {
            m_Records.erase(m_Key);
        }
    }
    // The request went ahead: what its look settled stays.
    WebResultCode Keep() {
        m_Kept = true;
        return WebResultCode::OK;
    }

private:
    std::map<std::pair<std::int32_t, std::uint32_t>, EventProgress>& m_Records;
    std::pair<std::int32_t, std::uint32_t> m_Key;
    std::optional<EventProgress> m_Before;
    bool m_Kept = false;
};

// The coin pusher's board, as the server keeps count of it beside the counts the client reads (UserData1, 2
// and 5 to 7): the normal coins in play (dropped or laid free, not yet counted into a star; UserData11) and
// the prize coins the slot dropped and no sync has scored yet (gold bars, rubies, boxes: UserData12 to 14).
namespace dozer {
constexpr int kInPlay = 11;
constexpr int kGoldWon = 12;
constexpr int kRubyWon = 13;
constexpr int kBoxWon = 14;
// A star coin drops for every fifth scored normal coin.
constexpr std::int64_t kCoinsPerStar = 5;
// The board's start-up coins, laid free with the day's coins.
constexpr std::int32_t kStartUpCoins = 15;
// The most normal coins one Seven shower drops: one at once, then one every 0.1 s for 3 s.
constexpr std::int32_t kSevenShowerCoins = 31;
}  // namespace dozer

std::int64_t ItemsHeld(const AccountStore::Account& account, std::int32_t itemIndex) {
    std::int64_t held = 0;
    for (const NetItemInfo& item : account.modes.items) {
        if (itemIndex > 0 && item.item_index == static_cast<std::uint32_t>(itemIndex)) {
            held += item.item_count;
        }
    }
    return held;
}

// The item an exchange of that kind is paid with.
std::int32_t PaidItemOf(NEventType type) {
    return static_cast<std::int32_t>(type == NEventType::SpecialMerit
                                         ? NConstantsCS::EventGame::EVENT_SPECIALMERIT_ITEM_INDEX
                                         : NConstantsCS::EventGame::EVENT_EXCHANGEOBJECT_ITEM_INDEX);
}

// Takes count items of that index from the account's stacks in their order; the caller checked they are held.
void TakeItems(AccountStore::Account& account, std::int32_t itemIndex, std::int64_t count) {
    for (NetItemInfo& item : account.modes.items) {
        if (count <= 0) {
            break;
        }
        if (item.item_index != static_cast<std::uint32_t>(itemIndex)) {
            continue;
        }
        const auto taken = static_cast<std::uint32_t>(std::min<std::int64_t>(count, item.item_count));
        item.item_count -= taken;
        count -= taken;
    }
    std::erase_if(account.modes.items, [](const NetItemInfo& item) { return item.item_count == 0; });
}

// One reward to the post box, as the event's own post.
void PostReward(AccountStore::Account& account, NRewardReposit reposit, std::uint32_t index,
                std::uint32_t count) {
    NetPostInfo post;
    post.senderNickname = "Event";
    post.message = "Event reward";
    post.package.emplace();
    post.package->RewardReposit = reposit;
    post.package->RewardIndex = index;
    post.package->RewardCount = count;
    AccountStore::AddPost(account, std::move(post));
}

}  // namespace

std::optional<EventRules> EventRules::Read(const std::string& eventsFile, const std::string& tablesFolder,
                                           std::string& error) {
    EventRules rules;
    if (std::filesystem::exists(eventsFile)) {
        const std::optional<std::string> text = eng::Files::ReadAll(eventsFile);
        EventsFile file;
        if (!text || !eng::JsonCodec::Decode(*text, file)) {
            error = "the event file " + eventsFile + " does not read";
            return std::nullopt;
        }
        rules.m_Rows = std::move(file.events);
    }
    std::optional<std::map<std::uint32_t, std::vector<StageReward>>> rewards =
        AdventureTables::ReadRewardRows(tablesFolder, error);
    if (!rewards) {
        return std::nullopt;
    }
    rules.m_Rewards = std::move(*rewards);
    return rules;
}

const EventRules::Row* EventRules::FindRunning(NEventType type, std::uint32_t number,
                                               const eng::DateTime& now) const {
    const eng::DateTime today = now.Date();
    for (const Row& row : m_Rows) {
        if (row.info.eventType == type && row.info.eventNum == number &&
            today.AddDays(row.beginDays) <= now && now <= today.AddDays(row.endDays + 1).AddSeconds(-1)) {
            return &row;
        }
    }
    return nullptr;
}

NetEventInfo EventRules::RecordOf(const Row& row, AccountStore::Account& account,
                                  const eng::DateTime& now) const {
    NetEventInfo info = row.info;
    const eng::DateTime today = now.Date();
    info.beginDate = today.AddDays(row.beginDays);
    info.endDate = today.AddDays(row.endDays + 1).AddSeconds(-1);
    EventProgress& progress = account.modes.eventProgress[KeyOf(info.eventType, info.eventNum)];
    if (progress.day.Date() != today) {
        // A new server day: today's play counts from now, and today's steps and exchanges start again.
        progress.day = today;
        if (info.eventType == NEventType::LoginTimeReward) {
            progress.resetDate = now;
            UserAt(progress, 1) = 0;
        }
        // The day's basic tickets of the dice and roulette events.
        if (info.eventType == NEventType::DiceGame || info.eventType == NEventType::RouletteGame) {
            UserAt(progress, 1) = std::max(UserAt(progress, 1), info.Data1);
        }
        if (info.eventType == NEventType::ExchangeObject) {
            for (int n : {3, 5, 7, 9, 11, 13}) {
                UserAt(progress, n) = 0;
            }
        }
        if (info.eventType == NEventType::CoinDozer) {
            // The day's coins: the stock is filled up to the record's daily coins, never past the cap.
            const std::int32_t daily =
                std::clamp(info.Data1, 0, NConstantsCS::EventGame::EVENT_GAME_DOZER_COIN_MAX);
            UserAt(progress, 1) = std::max(UserAt(progress, 1), daily);
            UserAt(progress, dozer::kInPlay) =
                std::max(UserAt(progress, dozer::kInPlay), dozer::kStartUpCoins);
        }
    }
    if (info.eventType == NEventType::DiceGame && UserAt(progress, 2) < 1) {
        // A new board's piece stands on the start cell.
        UserAt(progress, 2) = 1;
        UserAt(progress, 3) = 1;
    }
    SetUserData(info, progress.userData);
    info.resetDate = progress.resetDate;
    if (info.eventType == NEventType::ExchangeObject || info.eventType == NEventType::SpecialMerit) {
        // The exchange or merit items the account holds.
        info.UserData1 = static_cast<std::int32_t>(
            std::min<std::int64_t>(ItemsHeld(account, PaidItemOf(info.eventType)), INT32_MAX));
    }
    return info;
}

std::vector<NetEventInfo> EventRules::Records(AccountStore::Account& account,
                                              const eng::DateTime& now) const {
    std::vector<NetEventInfo> records;
    for (const Row& row : m_Rows) {
        if (FindRunning(row.info.eventType, row.info.eventNum, now) == &row) {
            records.push_back(RecordOf(row, account, now));
        }
    }
    return records;
}

std::optional<std::int32_t> EventRules::RepurchaseDiscount(AccountStore::Account& account,
                                                           std::uint32_t productId,
                                                           const eng::DateTime& now) const {
    const Row* row = FindRunning(NEventType::ShopRepurchaseDiscount, productId, now);
    if (!row) {
        return std::nullopt;
    }
    const NetEventInfo info = RecordOf(*row, account, now);
    if (!(info.resetDate <= now && now < info.resetDate.AddMinutes(info.Data4))) {
        return std::nullopt;
    }
    return info.UserData1 != 0 ? info.UserData1 : info.Data1;
}

std::optional<NetEventInfo> EventRules::NoteRepurchase(AccountStore::Account& account,
                                                       std::uint32_t productId, bool discounted,
                                                       const eng::DateTime& now) const {
    const Row* row = FindRunning(NEventType::ShopRepurchaseDiscount, productId, now);
    if (!row) {
        return std::nullopt;
    }
    account.modes.eventProgress[KeyOf(row->info.eventType, row->info.eventNum)].resetDate =
        discounted ? eng::DateTime() : now;
    return RecordOf(*row, account, now);
}

std::optional<NetEventInfo> EventRules::NoteStoreSpending(AccountStore::Account& account, double price,
                                                          const eng::DateTime& now) const {
    const Row* row = FindRunningKind(NEventType::ShopTotalCash, now);
    if (!row || !(price >= 1.0)) {
        return std::nullopt;
    }
    // The total stays a whole number of yen and stops at the record's width rather than wrapping.
    std::int32_t& total =
        UserAt(account.modes.eventProgress[KeyOf(row->info.eventType, row->info.eventNum)], 1);
    const double sum = static_cast<double>(std::max(total, 0)) + std::floor(price);
    total = sum >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<std::int32_t>(sum);
    return RecordOf(*row, account, now);
}

std::optional<NetEventInfo> EventRules::NoteRubyCharge(AccountStore::Account& account, std::int64_t rubies,
                                                       const eng::DateTime& now) const {
    const Row* row = FindRunningKind(NEventType::RubyChargeBonus, now);
    if (!row || rubies < 1) {
        return std::nullopt;
    }
    std::int32_t& count =
        UserAt(account.modes.eventProgress[KeyOf(row->info.eventType, row->info.eventNum)], 1);
    count = static_cast<std::int32_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(std::max(count, 0)) + rubies, INT32_MAX));
    return RecordOf(*row, account, now);
}

std::vector<NetEventInfo> EventRules::NoteSummon(AccountStore::Account& account,
                                                const eng::DateTime& now) const {
    std::vector<NetEventInfo> records;
    for (NEventType type : {NEventType::LimitCard, NEventType::ShopAppointCharm}) {
        const Row* row = FindRunningKind(type, now);
        if (!row) {
            continue;
        }
        std::int32_t& count = UserAt(account.modes.eventProgress[KeyOf(type, row->info.eventNum)], 1);
        count = count == INT32_MAX ? count : std::max(count, 0) + 1;
        records.push_back(RecordOf(*row, account, now));
    }
    return records;
}

const EventRules::Row* EventRules::FindRunningKind(NEventType type, const eng::DateTime& now) const {
    for (const Row& row : m_Rows) {
        if (row.info.eventType == type && FindRunning(type, row.info.eventNum, now) == &row) {
            return &row;
        }
    }
    return nullptr;
}

WebResultCode EventRules::StepPurchase(
    AccountStore::Account& account, std::uint32_t productId,
    const std::function<std::vector<std::uint32_t>(std::uint32_t)>& chainOf, const eng::DateTime& now,
    bool apply, std::vector<NetEventInfo>& answered) const {
    const Row* row = FindRunningKind(NEventType::PurchaseStep, now);
    if (!row || row->info.eventNum == 0) {
        return C::OK;
    }
    const std::vector<std::uint32_t> chain = chainOf(row->info.eventNum);
    const auto at = std::find(chain.begin(), chain.end(), productId);
    if (at == chain.end()) {
        return C::OK;
    }
    auto& held = account.modes.eventProgress;
    const auto key = KeyOf(row->info.eventType, row->info.eventNum);
    const auto found = held.find(key);
    const std::int32_t last =
        found == held.end() || found->second.userData.empty() ? 0 : found->second.userData.front();
    const auto lastAt = std::find(chain.begin(), chain.end(), static_cast<std::uint32_t>(std::max(last, 0)));
    // The next package: the first while none was bought, else the one after the last bought.
    const auto next = last == 0 ? chain.begin() : (lastAt == chain.end() ? chain.end() : lastAt + 1);
    if (next != at) {
        return C::ERROR_EVENT_STEP;
    }
    if (apply) {
        UserAt(held[key], 1) = static_cast<std::int32_t>(productId);
        answered.push_back(RecordOf(*row, account, now));
    }
    return C::OK;
}

WebResultCode EventRules::ThrowDice(AccountStore::Account& account, Draws& draws, const eng::DateTime& now,
                                    NetEventInfo& answered) const {
    const Row* row = FindRunningKind(NEventType::DiceGame, now);
    if (!row || row->cells < 1) {
        return C::ERROR_EVENT_INFO;
    }
    KeptRecord kept(account, row->info);
    const NetEventInfo info = RecordOf(*row, account, now);
    if (info.UserData1 < 1) {
        return C::ERROR_EVENT_DICE_COUNT;
    }
    EventProgress& progress = account.modes.eventProgress[KeyOf(info.eventType, info.eventNum)];
    const std::int32_t from = std::clamp(UserAt(progress, 2), 1, row->cells);
    const auto thrown = static_cast<std::int32_t>(draws.Count(1, 6));
    const std::int32_t to = (from - 1 + thrown) % row->cells + 1;
    UserAt(progress, 1) -= 1;
    UserAt(progress, 2) = to;
    UserAt(progress, 3) = to;
    answered = RecordOf(*row, account, now);
    return kept.Keep();
}

WebResultCode EventRules::SpinRoulette(AccountStore::Account& account, Draws& draws, const eng::DateTime& now,
                                       NetEventInfo& answered) const {
    const Row* row = FindRunningKind(NEventType::RouletteGame, now);
    if (!row) {
        return C::ERROR_EVENT_INFO;
    }
    KeptRecord kept(account, row->info);
    const NetEventInfo info = RecordOf(*row, account, now);
    if (info.UserData1 < 1) {
        return C::ERROR_EVENT_ROULETTE_COUMT;
    }
    const std::int32_t level = std::max(info.UserData2, 0);
    if (level >= static_cast<std::int32_t>(RouletteRewards(info).size())) {
        return C::ERROR_EVENT_ROULETTE_MAX_LEVEL;
    }
    int promoteAt = 3;
    int otherAt = 4;
    if (level == 2) {
        promoteAt = 5, otherAt = 7;
    } else if (level == 3) {
        promoteAt = 8, otherAt = 10;
    }
    const std::int32_t promote = std::clamp(info.DataAt(promoteAt), 0, 100);
    const std::int32_t other = std::clamp(std::min(info.DataAt(otherAt), 100 - promote), 0, 100);
    const std::array<float, 3> weights = {
        static_cast<float>(promote), static_cast<float>(100 - promote - other), static_cast<float>(other)};
    // Outcomes 1 promote, 2 nothing, 3 another element.
    const auto outcome = static_cast<std::int32_t>(draws.Pick(weights)) + 1;
    EventProgress& progress = account.modes.eventProgress[KeyOf(info.eventType, info.eventNum)];
    UserAt(progress, 1) -= 1;
    UserAt(progress, 2) = outcome == 1 ? level + 1 : outcome == 2 ? 0 : level;
    UserAt(progress, 3) = outcome;
    UserAt(progress, 4) = UserAt(progress, 2);
    answered = RecordOf(*row, account, now);
    return kept.Keep();
}

std::vector<std::int32_t> EventRules::RouletteRewards(const NetEventInfo& info) const {
    std::vector<std::int32_t> rewards;
    for (std::int32_t id : {info.Data11, info.Data12, info.Data13, info.Data14}) {
        if (HasReward(id)) {
            rewards.push_back(id);
        }
    }
    return rewards;
}

bool EventRules::HasReward(std::int32_t rewardId) const {
    return rewardId > 0 && m_Rewards.count(static_cast<std::uint32_t>(rewardId)) != 0;
}

void EventRules::Post(AccountStore::Account& account, Draws& draws, std::int32_t rewardId) const {
    for (const StageReward& entry : m_Rewards.at(static_cast<std::uint32_t>(rewardId))) {
        if (std::optional<StageReward> drawn = RewardGrants::Draw(draws, entry)) {
            PostReward(account, drawn->reposit, drawn->index, drawn->count);
        }
    }
}

WebResultCode EventRules::Claim(AccountStore::Account& account, Draws& draws,
                                const WebPacket::EventClearRecords::Request& request,
                                const eng::DateTime& now, NetEventInfo& answered) const {
    if (request.eventNum < 0 || request.clearStep < 0) {
        return C::ERROR_EVENT_INFO;
    }
    const Row* row = FindRunning(request.eventType, static_cast<std::uint32_t>(request.eventNum), now);
    if (!row) {
        return C::ERROR_EVENT_INFO;
    }
    // The record as the account sees it now (a new day rolled first); everything below judges a copy and
    // writes the progress only once the claim is paid.
    KeptRecord kept(account, row->info);
    const NetEventInfo info = RecordOf(*row, account, now);
    EventProgress progress = account.modes.eventProgress[KeyOf(info.eventType, info.eventNum)];
    const std::int32_t step = request.clearStep;
    std::int32_t rewardId = 0;
    std::int64_t exchangeCost = 0;
    // A seven-day reward is an item and its count rather than a reward row.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> dayItem;
    // The advent stage's hero, paid with the stacks the claim names.
    std::optional<std::uint32_t> hero;
    switch (info.eventType) {
        case NEventType::LoginTimeReward: {
            // Steps are taken in order, from 1, the page's holes passed over; each needs its minutes of play
            // today.
            const int k = step - 1;
            if (k < 0 || k >= NEventJoin::kSteps || !NEventJoin::IsStep(info, k)) {
                return C::ERROR_EVENT_STEP;
            }
            if (k < UserAt(progress, 1)) {
                return C::ERROR_EVENT_ALREADY_REWARD;
            }
            if (k != NEventJoin::CurrentStep(info, UserAt(progress, 1)) ||
                (now - progress.resetDate).TotalMinutes() < static_cast<double>(info.DataAt(2 * k + 1))) {
                return C::ERROR_EVENT_STEP;
            }
            UserAt(progress, 1) = k + 1;
            rewardId = info.DataAt(2 * k + 2);
            break;
        }
        case NEventType::RubyChargeBonus:
        case NEventType::ShopTotalCash: {
            // The charge bonus names its threshold by the amount, the cash total by its number from 1.
            const bool charge = info.eventType == NEventType::RubyChargeBonus;
            const int first = charge ? 11 : 1;
            int k = -1;
            for (int i = 0; i < 10; ++i) {
                const bool named = charge ? info.DataAt(first + 2 * i) == step : i == step - 1;
                if (named && info.DataAt(first + 2 * i) > 0 && info.DataAt(first + 2 * i + 1) > 0) {
                    k = i;
                    break;
                }
            }
            if (k < 0 || UserAt(progress, 1) < info.DataAt(first + 2 * k)) {
                return C::ERROR_EVENT_STEP;
            }
            if (UserAt(progress, 2 + k) >= 1) {
                return C::ERROR_EVENT_ALREADY_REWARD;
            }
            UserAt(progress, 2 + k) = 1;
            rewardId = info.DataAt(first + 2 * k + 1);
            break;
        }
        case NEventType::ExchangeObject: {
            // The slot is named by its cost in exchange items, which the server takes.
            int k = -1;
            for (int i = 0; i < 6 && k < 0; ++i) {
                if (step > 0 && info.DataAt(7 + 4 * i) == step) {
                    k = i;
                }
            }
            if (k < 0) {
                return C::ERROR_EVENT_STEP;
            }
            const std::int32_t whole = info.DataAt(9 + 4 * k);
            const std::int32_t daily = info.DataAt(10 + 4 * k);
            if ((whole < 1 && daily < 1) || (whole >= 1 && UserAt(progress, 2 + 2 * k) >= whole) ||
                (daily >= 1 && UserAt(progress, 3 + 2 * k) >= daily)) {
                return C::ERROR_EVENT_PURCHASE_OVER_COUNT;
            }
            exchangeCost = step;
            if (ItemsHeld(account, PaidItemOf(info.eventType)) < exchangeCost) {
                return C::ERROR_NOT_ENOUGH_MATERIAL;
            }
            ++UserAt(progress, 2 + 2 * k);
            ++UserAt(progress, 3 + 2 * k);
            rewardId = info.DataAt(8 + 4 * k);
            break;
        }
        case NEventType::SpecialMerit: {
            // The reward is named by its id; it costs merit items, which the server takes, within its limit.
            int k = -1;
            for (int i = 0; i < 3 && k < 0; ++i) {
                if (step > 0 && info.DataAt(7 + 3 * i) == step && info.DataAt(6 + 3 * i) > 0) {
                    k = i;
                }
            }
            if (k < 0) {
                return C::ERROR_EVENT_STEP;
            }
            const std::int32_t limit = info.DataAt(8 + 3 * k);
            if (limit >= 1 && UserAt(progress, 2 + k) >= limit) {
                return C::ERROR_EVENT_PURCHASE_OVER_COUNT;
            }
            exchangeCost = info.DataAt(6 + 3 * k);
            if (ItemsHeld(account, PaidItemOf(info.eventType)) < exchangeCost) {
                return C::ERROR_NOT_ENOUGH_MATERIAL;
            }
            ++UserAt(progress, 2 + k);
            rewardId = step;
            break;
        }
        case NEventType::Attendence7Day: {
            // One day a calendar date, in order from day 1; the day's item and count sit in the record.
            const int day = step;
            if (day != UserAt(progress, 1) + 1 || day > 15 || info.DataAt(2 * day - 1) <= 0 ||
                info.DataAt(2 * day) <= 0) {
                return C::ERROR_EVENT_STEP;
            }
            if (progress.resetDate != eng::DateTime::MinValue() && progress.resetDate.Date() == now.Date()) {
                return C::ERROR_EVENT_ALREADY_REWARD;
            }
            UserAt(progress, 1) = day;
            progress.resetDate = now;
            dayItem = {static_cast<std::uint32_t>(info.DataAt(2 * day - 1)),
                       static_cast<std::uint32_t>(info.DataAt(2 * day))};
            break;
        }
        case NEventType::RouletteGame: {
            // The level reached, named by the step the last spin answered; the roulette starts again.
            const std::vector<std::int32_t> rewards = RouletteRewards(info);
            const std::int32_t level = UserAt(progress, 2);
            if (level < 1 || step != UserAt(progress, 4) ||
                level > static_cast<std::int32_t>(rewards.size())) {
                return C::ERROR_EVENT_STEP;
            }
            rewardId = rewards[static_cast<std::size_t>(level) - 1];
            UserAt(progress, 2) = 0;
            UserAt(progress, 3) = 0;
            UserAt(progress, 4) = 0;
            break;
        }
        case NEventType::LimitCard:
        case NEventType::ShopAppointCharm: {
            // A summon count's reward, once, when the summons made (UserData1) reach the goal (Data2): the
            // limited summon's hero (Data5 of 1 or more) or item (Data4), the appointed charm's reward row
            // (Data1).
            if (step != 0 || info.Data2 <= 0 || UserAt(progress, 1) < info.Data2) {
                return C::ERROR_EVENT_STEP;
            }
            if (UserAt(progress, 2) >= 1) {
                return C::ERROR_EVENT_ALREADY_REWARD;
            }
            UserAt(progress, 2) = 1;
            if (info.eventType == NEventType::ShopAppointCharm) {
                rewardId = info.Data1;
            } else if (info.Data4 <= 0) {
                return C::ERROR_EVENT_REWARD_ZERO;
            } else if (info.Data5 >= 1) {
                hero = static_cast<std::uint32_t>(info.Data4);
            } else {
                dayItem = {static_cast<std::uint32_t>(info.Data4), 1u};
            }
            break;
        }
        case NEventType::AdventStage: {
            // One hero (the event's number) for Data4 items of index Data3, taken from the stacks the claim
            // names: the player's own stacks of that item, each once, within its count, adding up to the
            // price exactly.
            const std::int32_t itemIndex = info.Data3;
            const std::int32_t price = info.Data4;
            if (step != 0 || itemIndex <= 0 || price <= 0 || info.eventNum == 0) {
                return C::ERROR_EVENT_STEP;
            }
            std::int64_t paid = 0;
            std::vector<std::uint64_t> named;
            for (const NetUseMaterial& stack : request.material_item_list) {
                const NetItemInfo* item = handler::FindItem(account, stack.ItemSeq);
                if (!item || item->item_index != static_cast<std::uint32_t>(itemIndex) ||
                    stack.UseCount == 0 ||
                    std::find(named.begin(), named.end(), stack.ItemSeq) != named.end()) {
                    return C::ERROR_WRONG_MATERIAL_INFO;
                }
                if (item->item_count < stack.UseCount) {
                    return C::ERROR_NOT_ENOUGH_MATERIAL;
                }
                named.push_back(stack.ItemSeq);
                paid += stack.UseCount;
            }
            if (paid < price) {
                return C::ERROR_NOT_ENOUGH_MATERIAL;
            }
            if (paid > price) {
                return C::ERROR_WRONG_MATERIAL_INFO;
            }
            hero = info.eventNum;
            break;
        }
        default:
            // The stand-in pays no other kind's claims.
            return C::ERROR_EVENT_CLEAR_LOGIC_EMPTY;
    }
    if (!dayItem && !hero && !HasReward(rewardId)) {
        return C::ERROR_EVENT_REWARD_ZERO;
    }
    // The reward waits in the post box: a box without room for it refuses the claim, which stays open.
    const std::size_t posts = dayItem || hero ? 1 : m_Rewards.at(static_cast<std::uint32_t>(rewardId)).size();
    if (posts != 0 && !mode_support::PostBoxHolds(account, posts)) {
        return C::ERROR_POST_MAX;
    }
    if (exchangeCost > 0) {
        TakeItems(account, PaidItemOf(info.eventType), exchangeCost);
    }
    if (hero) {
        for (const NetUseMaterial& stack : request.material_item_list) {
            handler::FindItem(account, stack.ItemSeq)->item_count -= stack.UseCount;
        }
        std::erase_if(account.modes.items, [](const NetItemInfo& item) { return item.item_count == 0; });
    }
    account.modes.eventProgress[KeyOf(info.eventType, info.eventNum)] = progress;
    account.modes.eventSteps[KeyOf(info.eventType, info.eventNum)] = step;
    if (hero) {
        PostReward(account, NRewardReposit::CardInven, *hero, 1);
    } else if (dayItem) {
        PostReward(account, NRewardReposit::ItemInven, dayItem->first, dayItem->second);
    } else {
        Post(account, draws, rewardId);
    }
    answered = RecordOf(*row, account, now);
    return kept.Keep();
}

WebResultCode EventRules::Coindozer(AccountStore::Account& account,
                                    const WebPacket::EventCoindozerRecords::Request& request,
                                    const eng::DateTime& now, NetEventInfo& answered) const {
    using EventGame = NConstantsCS::EventGame;
    const Row* row = FindRunningKind(NEventType::CoinDozer, now);
    if (!row) {
        return C::ERROR_EVENT_INFO;
    }
    KeptRecord kept(account, row->info);
    const NetEventInfo info = RecordOf(*row, account, now);
    EventProgress progress = account.modes.eventProgress[KeyOf(info.eventType, info.eventNum)];
    // The counts are claims: in 64 bits, so that no sum of claimed counts wraps.
    const auto fits = [&progress](int n, std::uint32_t added, std::int32_t cap) {
        return static_cast<std::int64_t>(UserAt(progress, n)) + added <= cap;
    };
    const auto won = [&progress](int n, std::uint32_t scored) {
        return static_cast<std::int64_t>(scored) <= UserAt(progress, n);
    };
    if (request.Need_Coin > static_cast<std::uint32_t>(std::max(0, UserAt(progress, 1)))) {
        return C::ERROR_NOT_ENOUGH_MATERIAL;
    }
    // Stars come of scored normal coins, which come of the coins spent (this sync's and those still in play).
    const std::int64_t inPlay =
        static_cast<std::int64_t>(UserAt(progress, dozer::kInPlay)) + request.Need_Coin;
    if (!fits(2, request.Add_Star, EventGame::EVENT_GAME_DOZER_STAR_MAX) ||
        dozer::kCoinsPerStar * request.Add_Star > inPlay) {
        return C::ERROR_EVENT_COINDOZER_STAR_COUNT;
    }
    // A prize coin is one the slot dropped: each scored one was won by a spin.
    if (!fits(5, request.Box_Reward, EventGame::EVENT_GAME_DOZER_ADD_BOX_MAX) ||
        !fits(6, request.Ruby_Reward, EventGame::EVENT_GAME_DOZER_ADD_RUBY_MAX) ||
        !fits(7, request.Goldbar_Reward, EventGame::EVENT_GAME_DOZER_ADD_GOLD_BAR_MAX) ||
        !won(dozer::kBoxWon, request.Box_Reward) || !won(dozer::kRubyWon, request.Ruby_Reward) ||
        !won(dozer::kGoldWon, request.Goldbar_Reward)) {
        return C::ERROR_EVENT_CLEAR_CHECK_FAIL;
    }
    UserAt(progress, 1) -= static_cast<std::int32_t>(request.Need_Coin);
    UserAt(progress, 2) += static_cast<std::int32_t>(request.Add_Star);
    UserAt(progress, 5) += static_cast<std::int32_t>(request.Box_Reward);
    UserAt(progress, 6) += static_cast<std::int32_t>(request.Ruby_Reward);
    UserAt(progress, 7) += static_cast<std::int32_t>(request.Goldbar_Reward);
    UserAt(progress, dozer::kInPlay) = static_cast<std::int32_t>(
        std::min<std::int64_t>(inPlay - dozer::kCoinsPerStar * request.Add_Star, INT32_MAX));
    UserAt(progress, dozer::kBoxWon) -= static_cast<std::int32_t>(request.Box_Reward);
    UserAt(progress, dozer::kRubyWon) -= static_cast<std::int32_t>(request.Ruby_Reward);
    UserAt(progress, dozer::kGoldWon) -= static_cast<std::int32_t>(request.Goldbar_Reward);
    account.modes.eventProgress[KeyOf(info.eventType, info.eventNum)] = progress;
    answered = RecordOf(*row, account, now);
    return kept.Keep();
}

WebResultCode EventRules::CoindozerRoulette(AccountStore::Account& account, Draws& draws,
                                            const eng::DateTime& now, NetEventInfo& answered,
                                            NRollingReward& result) const {
    const Row* row = FindRunningKind(NEventType::CoinDozer, now);
    if (!row) {
        return C::ERROR_EVENT_INFO;
    }
    KeptRecord kept(account, row->info);
    const NetEventInfo info = RecordOf(*row, account, now);
    EventProgress& progress = account.modes.eventProgress[KeyOf(info.eventType, info.eventNum)];
    if (UserAt(progress, 2) < 1) {
        return C::ERROR_EVENT_COINDOZER_STAR_COUNT;
    }
    // The record's weights of Seven, Goldbar, Box, Ruby, Wall and Nothing (Data21 to Data26); none set
    // weighs them alike.
    std::array<float, 6> weights{};
    bool any = false;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        weights[i] = static_cast<float>(std::max(0, info.DataAt(21 + static_cast<int>(i))));
        any = any || weights[i] > 0.0f;
    }
    if (!any) {
        weights.fill(1.0f);
    }
    result = static_cast<NRollingReward>(static_cast<std::int32_t>(draws.Pick(weights)));
    --UserAt(progress, 2);
    // What the result drops on the board: a prize coin, or a shower of free normal coins.
    switch (result) {
        case NRollingReward::Seven:
            UserAt(progress, dozer::kInPlay) = static_cast<std::int32_t>(std::min<std::int64_t>(
                static_cast<std::int64_t>(UserAt(progress, dozer::kInPlay)) + dozer::kSevenShowerCoins,
                INT32_MAX));
            break;
        case NRollingReward::Goldbar:
            ++UserAt(progress, dozer::kGoldWon);
            break;
        case NRollingReward::Ruby:
            ++UserAt(progress, dozer::kRubyWon);
            break;
        case NRollingReward::Box:
            ++UserAt(progress, dozer::kBoxWon);
            break;
        default:
            break;
    }
    answered = RecordOf(*row, account, now);
    return kept.Keep();
}

}  // namespace testing_gameserver
