#pragma once

#include "client/wire/NetAttendenceCheckInfo.h"
#include "client/wire/NetAttendenceInfo.h"
#include "client/wire/NetPostInfo.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testing_gameserver {

// What the stand-in keeps of one account's social side: its attendance boards, the claimed days of the
// seven-day boards, and the server day of each board's last claim. Stored in the account file as it stands,
// so no member has an initialiser other than zero.
struct SocialState {
    std::vector<NetAttendenceInfo> attendances;
    std::vector<NetAttendenceCheckInfo> attendanceChecks;
    std::map<std::uint32_t, std::int32_t> attendanceClaimDays;
    // The boards every account has were opened (at its first login).
    bool attendanceOpened = false;
    // The posts waiting in the post box (every group), and the last sequence number given to one.
    std::vector<NetPostInfo> posts;
    std::uint64_t lastPostSeq = 0;
    // Friends by account number with the day they became friends; the friend requests this account sent
    // and received (each kept on both accounts); when this account last honoured each friend.
    std::map<std::uint64_t, eng::DateTime> friends;
    std::vector<std::uint64_t> friendRequestsSent;
    std::vector<std::uint64_t> friendRequestsRecv;
    std::map<std::uint64_t, eng::DateTime> honorTimes;
    // The self-introduction friends see.
    std::string introduction;
    // The coupon codes the account redeemed, each once.
    std::vector<std::string> coupons;
    // Targeted offers are switched off for the account (the display answer's IsCRMDisplay is the reverse).
    bool offersOff = false;
    // The server day of the account's last login (the daily-login achievements count one a day).
    std::int32_t lastLoginDay = 0;

    ENG_RECORD(SocialState, ENG_FIELD(attendances), ENG_FIELD(attendanceChecks),
               ENG_FIELD(attendanceClaimDays), ENG_FIELD(attendanceOpened), ENG_FIELD(posts),
               ENG_FIELD(lastPostSeq), ENG_FIELD(friends), ENG_FIELD(friendRequestsSent),
               ENG_FIELD(friendRequestsRecv), ENG_FIELD(honorTimes), ENG_FIELD(introduction),
               ENG_FIELD(coupons), ENG_FIELD(offersOff), ENG_FIELD(lastLoginDay))
};

// The posts every new account finds in its post box (a sample start file, like the start wealth): their
// sequence numbers are given by the account.
struct StartPosts {
    std::vector<NetPostInfo> posts;
    ENG_RECORD(StartPosts, ENG_FIELD(posts))
};

}  // namespace testing_gameserver
