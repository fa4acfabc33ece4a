/*
 * Redeems coupon codes into post box gifts and stores the account's date of birth. A coupon passes
 * from the fixed table through the account's list of used codes to the post box, and the account
 * changes only after all checks. Outcomes travel two ways: verdicts on the code itself go inside a
 * normal reply, while a malformed request or a full box answers with a result code.
 */
#include "testing/gameserver/CouponHandlers.h"

#include "client/net/packets/lobby/WebPacketCouponReward.h"
#include "client/net/packets/shop/WebPacketBirthdayRegister.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeSupport.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace testing_gameserver::coupon_handlers {

namespace {

using Account = AccountStore::Account;
using C = WebResultCode;

// The coupon service's codes and their gifts.
struct Coupon {
    const char* code;
    NRewardReposit reposit;
    std::uint32_t count;
};
constexpr Coupon kCoupons[] = {
    {"WELCOME100", NRewardReposit::RubyInven, 100},
    {"GOLD5000", NRewardReposit::GoldInven, 5000},
};

// The service's own verdicts.
constexpr int kUnknownCoupon = 1;
constexpr int kCouponUsed = 2;

std::string VerdictAnswer(int code, std::string message) {
    WebPacket::CouponRewardRecords::Response reply;
    // Written by hand: the record writer leaves a 0 out, and the client reads no code as no verdict.
    nlohmann::json verdict = {{"Code", code}, {"Msg", std::move(message)}};
    // The verdict is JSON text held in a string field of the reply, so the client has to parse it
    // a second time.
    reply.OutputString = verdict.dump();
    return handler::Answer(reply);
}

}  // namespace

std::string CouponReward(AccountStore& store, Account& account, const std::string& requestJson) {
    WebPacket::CouponRewardRecords::Request request;
    // An empty code counts as a malformed request, not as an unknown coupon.
    if (!handler::Read(requestJson, request) || request.coupon.empty()) {
        return handler::Code(C::PacketError);
    }
    // The whole text is compared, case included: "welcome100" does not match.
    const auto* coupon = std::find_if(std::begin(kCoupons), std::end(kCoupons),
                                      [&request](const Coupon& c) { return request.coupon == c.code; });
    if (coupon == std::end(kCoupons)) {
        return VerdictAnswer(kUnknownCoupon, "This coupon code does not exist.");
    }
    std::vector<std::string>& used = account.social.coupons;
    if (std::find(used.begin(), used.end(), request.coupon) != used.end()) {
        return VerdictAnswer(kCouponUsed, "This coupon was already used.");
    }
    // The gift is posted: a full box refuses the coupon, which stays unused.
    if (!mode_support::PostBoxHolds(account, 1)) {
        return handler::Code(C::ERROR_POST_MAX);
    }
    // The code is recorded together with the posting of its gift, so a second request with it ends
    // at the check above with verdict 2.
    used.push_back(request.coupon);
    NetPostInfo post;
    post.type = NPostType::Gift;
    post.expireTime = store.ServerNow().AddDays(7);
    post.message = "Coupon " + request.coupon;
    NetRewardData gift;
    gift.RewardReposit = coupon->reposit;
    gift.RewardCount = coupon->count;
    post.package = gift;
    AccountStore::AddPost(account, std::move(post));
    return VerdictAnswer(0, "");
}

std::string BirthdayRegister(AccountStore& store, Account& account, const std::string& requestJson) {
    WebPacket::BirthdayRegisterRecords::Request request;
    if (!handler::Read(requestJson, request)) {
        return handler::Code(C::ERROR_BIRTHDAY_REGISTER);
    }
    // Both sides are cut to whole days, so the server's current day itself is accepted and the
    // next one is refused. At the lower end 1 January 1900 passes and 31 December 1899 does not.
    const eng::DateTime date = request.Birthday.Date();
    if (date > store.ServerNow().Date() || date.Year() < 1900) {
        return handler::Code(C::ERROR_BIRTHDAY_REGISTER);
    }
    // A later registration overwrites the stored date.
    account.userInfo.birthday = date;
    return handler::Code(C::OK);
}

}  // namespace testing_gameserver::coupon_handlers
