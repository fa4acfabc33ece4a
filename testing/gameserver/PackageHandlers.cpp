/*
 * Ties a shop product to a reward board on the account. JudgePurchase comes before the sale and
 * changes nothing; OpenAttendance follows it and replaces whatever board the account holds under
 * that index without asking whether it still runs, so the two belong in that order. Both go
 * through BoardOf, so a product without a package board passes the judging and opens nothing. Roll
 * works out a board's position from its opening day, and PayBonus settles the reward count after a
 * claim.
 */
#include "testing/gameserver/PackageHandlers.h"

#include "testing/gameserver/RewardGrants.h"

#include <algorithm>

namespace testing_gameserver {

namespace {

// The pointer leads into the account's own vector: a write through it changes the account, and it
// holds only until a board is added or erased there.
NetAttendenceInfo* FindBoard(SocialState& social, std::uint32_t index) {
    auto found =
        std::find_if(social.attendances.begin(), social.attendances.end(),
                     [index](const NetAttendenceInfo& board) { return board.AttendenceIndex == index; });
    return found == social.attendances.end() ? nullptr : &*found;
}

// -1 stands for a board with no recorded claim; Roll compares the result with today's day number.
std::int32_t ClaimDayOf(const SocialState& social, std::uint32_t index) {
    auto claimed = social.attendanceClaimDays.find(index);
    return claimed == social.attendanceClaimDays.end() ? -1 : claimed->second;
}

}  // namespace

bool PackageHandlers::IsPackageBoard(const AttendanceRules::Row& row) {
    return IsDailyBoard(row) || row.type == "PackageDay7" || row.type == "PackageDay7Event";
}

bool PackageHandlers::IsDailyBoard(const AttendanceRules::Row& row) {
    return row.type == "DailyRuby" || row.type == "DailyGold" || row.type == "DailyExpGoldBuff" ||
           row.type == "DailyAdApBuff";
}

// Day is 1 on the opening day and stops at steps + 1, which marks an ended board, while Attendence
// stays on the last step. With seven steps and an opening on day 100, day 102 gives 3 for both;
// day 110 gives 11, clamped to Day 8 and Attendence 7. A row without steps gives 1 for both.
void PackageHandlers::Roll(NetAttendenceInfo& board, const AttendanceRules::Row& row,
                           std::int32_t lastClaimDay, std::int32_t today) {
    const std::int32_t steps = static_cast<std::int32_t>(row.steps.size());
    const std::int32_t day = std::clamp(today - AttendanceRules::DayOf(board.reg_dt) + 1, 1, steps + 1);
    board.Day = static_cast<std::uint8_t>(day);
    board.Attendence = static_cast<std::uint32_t>(std::min(day, std::max(steps, 1)));
    board.TodayRewarded = lastClaimDay == today;
}

const AttendanceRules::Row* PackageHandlers::BoardOf(const AccountStore& store,
                                                     const ShopRules::Product& product) {
    const AttendanceRules::Row* row =
        product.attendence ? store.Attendance().Find(product.attendence) : nullptr;
    return row && IsPackageBoard(*row) ? row : nullptr;
}

WebResultCode PackageHandlers::JudgePurchase(const AccountStore& store, const AccountStore::Account& account,
                                             const ShopRules::Product& product) {
    const AttendanceRules::Row* row = BoardOf(store, product);
    if (!row) {
        return WebResultCode::OK;
    }
    const SocialState& social = account.social;
    auto held =
        std::find_if(social.attendances.begin(), social.attendances.end(),
                     [&](const NetAttendenceInfo& b) { return b.AttendenceIndex == product.attendence; });
    if (held == social.attendances.end()) {
        return WebResultCode::OK;
    }
    // Rolled on a copy, since the stored Day may date from an earlier server day and judging must
    // leave the account as it is.
    NetAttendenceInfo board = *held;
    Roll(board, *row, ClaimDayOf(social, product.attendence), AttendanceRules::DayOf(store.ServerNow()));
    // A board runs through its last step's day; bought again only from the next server day on.
    const bool running = board.Day <= row->steps.size();
    return running ? WebResultCode::ERROR_SHOP_ATTENDENCE_START_WITH : WebResultCode::OK;
}

std::optional<NetAttendenceInfo> PackageHandlers::OpenAttendance(AccountStore& store,
                                                                 AccountStore::Account& account,
                                                                 const ShopRules::Product& product) {
    if (!BoardOf(store, product)) {
        return std::nullopt;
    }
    SocialState& social = account.social;
    const std::uint32_t index = product.attendence;
    std::erase_if(social.attendances,
                  [index](const NetAttendenceInfo& board) { return board.AttendenceIndex == index; });
    std::erase_if(social.attendanceChecks,
                  [index](const NetAttendenceCheckInfo& check) { return check.AttendenceIndex == index; });
    // Without this, a claim made today on the previous board would make Roll show the new one as
    // already rewarded.
    social.attendanceClaimDays.erase(index);
    NetAttendenceInfo board;
    board.AttendenceIndex = index;
    board.Attendence = 1;
    board.Day = 1;
    board.reg_dt = store.ServerNow();
    social.attendances.push_back(board);
    return board;
}

void PackageHandlers::PayBonus(AccountStore& store, AccountStore::Account& account, std::uint32_t index,
                               NetAttendenceInfo& board, std::vector<NetRewardData>& granted) {
    const AttendanceRules::Row* row = store.Attendance().Find(index);
    NetAttendenceInfo* held = FindBoard(account.social, index);
    if (!row || !held || !IsDailyBoard(*row)) {
        return;
    }
    const auto bonus = row->bonus.find(kBonusCount);
    // The claim just counted has made the count one more than the seven taken before it.
    if (bonus == row->bonus.end() || held->GetRewardedCnt <= kBonusCount) {
        return;
    }
    RewardGrants::Grant(store, account, bonus->second, NRewardWay::None, granted);
    // A count of 8 drops to 1, so the claim that brought the bonus already counts toward the next
    // one. The caller's copy gets the same number, or its answer would disagree with the account.
    held->GetRewardedCnt = static_cast<std::uint8_t>(held->GetRewardedCnt - kBonusCount);
    board.GetRewardedCnt = held->GetRewardedCnt;
}

}  // namespace testing_gameserver
