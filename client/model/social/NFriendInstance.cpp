/*
 * Copies a server friend record into a friend-list entry and answers whether that friend can be
 * honoured now, with ids kept as text and parsed on demand.
 */
#include "client/model/social/NFriendInstance.h"
#include "client/base/NUtil.h"

#include "client/base/NEncoder.h"

void NFriendInstance::Set(const NetFriendInfo& info) {
    friend_id = info.user_seq;
    friend_name = info.nick_name;
    friend_leader = static_cast<std::int32_t>(info.master_card_index);
    friend_user_exp = info.user_exp;
    friend_last_access_time = info.last_access_date;
    friend_send_coin_time = info.last_send_honor_date;
    friend_reg_time = info.reg_date;
    friend_self_introduction = info.self_introduction;
}

std::uint64_t NFriendInstance::Seq() const {
    return NEncoder::StrToULong(friend_id);
}

bool NFriendInstance::IsSendHonorReady(const eng::DateTime& now) const {
    // The bound is inclusive: after an honour at 10:00, the friend is ready from exactly 10:00 the
    // next day.
    return !(friend_send_coin_time.AddDays(1) > now);
}

bool NFriendInstance::IsSendHonorReady() const {
    return IsSendHonorReady(NUtil::ServerNow());
}
