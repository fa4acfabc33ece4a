#pragma once

#include "client/net/wire/NetAttendenceCheckInfo.h"
#include "client/net/wire/NetAttendenceInfo.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <map>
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

    ENG_RECORD(SocialState, ENG_FIELD(attendances), ENG_FIELD(attendanceChecks), ENG_FIELD(attendanceClaimDays),
               ENG_FIELD(attendanceOpened))
};

}  // namespace testing_gameserver
