#pragma once

#include "testing/gameserver/AccountStore.h"

#include <string>

namespace testing_gameserver::coupon_handlers {

// A coupon code: a known code not yet redeemed by the account sends its gift to the post box and is kept
// on the account; the coupon service's verdict travels as a JSON text ("Code" 0 or the refusal's number,
// "Msg" its reason), the result code staying 0.
std::string CouponReward(AccountStore& store, AccountStore::Account& account, const std::string& requestJson);
// A date of birth: a valid past date, or the declined mark (2 January 1900), is stored on the account; a
// date after the server's day is refused with ERROR_BIRTHDAY_REGISTER and changes nothing.
std::string BirthdayRegister(AccountStore& store, AccountStore::Account& account,
                             const std::string& requestJson);

}  // namespace testing_gameserver::coupon_handlers
