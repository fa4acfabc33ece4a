#pragma once

#include "client/wire/NetAttendenceInfo.h"
#include "client/wire/NetRewardData.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/AttendanceRules.h"
#include "testing/gameserver/ShopRules.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace testing_gameserver {

// The boards of the packages that pay out over days (the daily packages and the two seven-day packages), as
// the stand-in runs them over the account: a purchase opens the product's board on the server day it was
// bought; the board then stands on step N on the N-th server day, one claim a day, and ends after its last
// step; a daily package that took seven rewards pays its seventh-day bonus with the next claim. A package
// whose board still runs cannot be bought again (ERROR_SHOP_ATTENDENCE_START_WITH, nothing changed).
class PackageHandlers {
public:
    // The board kinds a purchase opens.
    static bool IsPackageBoard(const AttendanceRules::Row& row);
    // The daily kinds, whose seventh-day bonus comes with a claim.
    static bool IsDailyBoard(const AttendanceRules::Row& row);
    // The package board of the table that the product opens when bought, or null.
    static const AttendanceRules::Row* BoardOf(const AccountStore& store, const ShopRules::Product& product);
    // OK unless the product opens a board that still runs on the account.
    static WebResultCode JudgePurchase(const AccountStore& store, const AccountStore::Account& account,
                                       const ShopRules::Product& product);
    // The bought product's board opened anew (a seven-day board without its last cycle's claimed days);
    // the opened board, for the purchase's answer, or nothing for a product without one.
    static std::optional<NetAttendenceInfo> OpenAttendance(AccountStore& store,
                                                           AccountStore::Account& account,
                                                           const ShopRules::Product& product);
    // The board as of the server day: its day and step from the day it opened, today's claim.
    static void Roll(NetAttendenceInfo& board, const AttendanceRules::Row& row, std::int32_t lastClaimDay,
                     std::int32_t today);
    // After today's claim of a daily board: with seven rewards taken before it, the bonus is paid too
    // (granted into `granted`) and seven are taken off the count; `board` answers the count.
    static void PayBonus(AccountStore& store, AccountStore::Account& account, std::uint32_t index,
                         NetAttendenceInfo& board, std::vector<NetRewardData>& granted);
    // The number of rewards a daily board takes before its bonus.
    static constexpr std::uint8_t kBonusCount = 7;
};

}  // namespace testing_gameserver
