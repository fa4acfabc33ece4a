#pragma once

#include "client/wire/NetFriendInfo.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

// One entry of a friend list: another player as the friend screen shows it. `friend_id` is the player's
// decimal account number, as the server sends it.
struct NFriendInstance {
    std::string friend_id;
    std::string friend_name;
    // The leader hero's table index.
    std::int32_t friend_leader = 0;
    std::uint32_t friend_user_exp = 0;
    eng::DateTime friend_last_access_time;
    // When the player last honoured this friend.
    eng::DateTime friend_send_coin_time;
    eng::DateTime friend_shield_time;
    eng::DateTime friend_reg_time;
    std::string friend_self_introduction;

    // Fills the entry from the server's record.
    void Set(const NetFriendInfo& info);
    // `friend_id` as a number (0 when it does not read as one).
    std::uint64_t Seq() const;
    // A friend can be honoured again one day after the last honour.
    bool IsSendHonorReady(const eng::DateTime& now) const;
    bool IsSendHonorReady() const;
};
