/*
 * Keeps the player's attendance boards in step with incoming attendance records and tells whether
 * a board needs a check. A full list rebuilds the boards, a single record updates or adds one, and
 * a check reply changes a board, restamps its check time and, for two event boards, logs the
 * claimed day in m_AttendenceCheckList. Boards are found by index, or by type through the
 * attendance data table. The two birthday tests at the end use none of this state.
 */
#include "client/base/NConfigManager.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NShopPackageInven.h"
#include "engine/text/EnumTable.h"

#include <algorithm>

namespace {

// Matches the board of that attendance index.
auto HasIndex(std::uint32_t index) {
    // The index is captured by value because the lambda outlives this call. A board with no record
    // matches no index, not even 0.
    return [index](const NUserInstance::AttendenceInstance& board) {
        return board.net && board.net->AttendenceIndex == index;
    };
}

}  // namespace

// Reads TodayRewarded, so call it after the record has been updated. Without a reward today the
// time falls back to MinValue, which cannot share a date with the present.
void NUserInstance::AttendenceInstance::CheckNow() {
    check_time = eng::DateTime::MinValue();
    if (net && net->TodayRewarded) {
        check_time = NUserInstance::GetNow();
    }
}

bool NUserInstance::AttendenceInstance::NeedAttendenceCheck() const {
    if (!net) {
        return false;
    }
    if (net->TodayRewarded) {
        // The whole date decides: the same day of a later month is another day.
        const eng::DateTime now = NUserInstance::GetNow();
        if (check_time.Date() == now.Date()) {
            return false;
        }
        return now.Second() > static_cast<int>(NConstants::SERVER_SYNC_WAIT_TIME);
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NAttendanceData> row =
        data ? data->FindAttendanceDataMap(net->AttendenceIndex) : nullptr;
    // A board is open up to and including its last step: with 7 steps, Day 7 still needs a check
    // and Day 8 does not. An index with no data row needs none.
    return row && row->m_Step.size() >= net->Day;
}

void NUserInstance::BuildAttendenceInstance(const std::vector<NetAttendenceInfo>& list) {
    m_AttendenceInstance.clear();
    for (const NetAttendenceInfo& info : list) {
        AddAttendenceInst(&info);
    }
}

// Stores its own copy, so the caller's record may go away afterwards. It does not look for an
// existing board with the same index.
void NUserInstance::AddAttendenceInst(const NetAttendenceInfo* info) {
    if (info) {
        m_AttendenceInstance.emplace_back(std::make_shared<NetAttendenceInfo>(*info));
    }
}

// A known board is changed in place, so pointers to its record stay valid.
void NUserInstance::SetAttendenceInfo(const NetAttendenceInfo* info) {
    if (!info) {
        return;
    }
    NetAttendenceInfo* known = FindAttendenceInfo(info->AttendenceIndex);
    if (!known) {
        AddAttendenceInst(info);
        return;
    }
    known->AttendenceIndex = info->AttendenceIndex;
    known->Attendence = info->Attendence;
    known->Day = info->Day;
    known->TodayRewarded = info->TodayRewarded;
}

// The result points at the stored element itself and dangles once that board is removed or the
// list is rebuilt.
NUserInstance::AttendenceInstance* NUserInstance::FindAttendenceByIndex(std::uint32_t index) {
    auto found = std::find_if(m_AttendenceInstance.begin(), m_AttendenceInstance.end(), HasIndex(index));
    return found == m_AttendenceInstance.end() ? nullptr : &*found;
}

NetAttendenceInfo* NUserInstance::FindAttendenceInfo(std::uint32_t attendenceIndex) {
    AttendenceInstance* board = FindAttendenceByIndex(attendenceIndex);
    return board ? board->net.get() : nullptr;
}

// The type is found only in the data table, so each board's index is looked up there. The first
// match in list order wins.
NUserInstance::AttendenceInstance* NUserInstance::FindAttendence(NAttendanceData::NAttendanceType type) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    for (AttendenceInstance& board : m_AttendenceInstance) {
        std::shared_ptr<const NAttendanceData> row =
            board.net ? data->FindAttendanceDataMap(board.net->AttendenceIndex) : nullptr;
        if (row && row->m_AttendanceType == type) {
            return &board;
        }
    }
    return nullptr;
}

void NUserInstance::RemoveAttendence(std::uint32_t index) {
    auto found = std::find_if(m_AttendenceInstance.begin(), m_AttendenceInstance.end(), HasIndex(index));
    if (found != m_AttendenceInstance.end()) {
        m_AttendenceInstance.erase(found);
    }
}

void NUserInstance::Recv_AttendenceCheck(std::uint32_t dataIndex, const NetAttendenceInfo& reply) {
    AttendenceInstance* board = FindAttendenceByIndex(dataIndex);
    if (!board || !board->net) {
        return;
    }
    NetAttendenceInfo& held = *board->net;
    held.Attendence = reply.Attendence;
    held.Day = reply.Day;
    held.TodayRewarded = reply.TodayRewarded;
    held.GetRewardedCnt = reply.GetRewardedCnt;
    // Must follow the copying above, since it works from the new TodayRewarded.
    board->CheckNow();
    if (dataIndex != NShopPackageInven::ATTENDENCE_7DAY_EVENT && dataIndex != NShopPackageInven::ATTENDENCE_7DAY_RUBY) {
        return;
    }
    // An answer that has not marked today taken names the step after the one claimed.
    if (!held.TodayRewarded && held.Attendence <= 1) {
        return;
    }
    // With Attendence 4, a reply marked as rewarded records day 4, and one not marked records day
    // 3.
    const std::uint32_t step = held.TodayRewarded ? held.Attendence : held.Attendence - 1;
    const auto day = static_cast<std::uint8_t>(step);
    // A repeated reply for the same day adds no second entry.
    if (!FindAttendenceCheckInfo(dataIndex, day)) {
        NetAttendenceCheckInfo check;
        check.AttendenceIndex = dataIndex;
        check.Day = day;
        check.reg_dt = GetNow();
        m_AttendenceCheckList.push_back(check);
    }
}

NetAttendenceCheckInfo* NUserInstance::FindAttendenceCheckInfo(std::uint32_t attendenceIndex,
                                                               std::uint8_t day) {
    auto found = std::find_if(m_AttendenceCheckList.begin(), m_AttendenceCheckList.end(),
                              [&](const NetAttendenceCheckInfo& check) {
                                  return check.AttendenceIndex == attendenceIndex && check.Day == day;
                              });
    return found == m_AttendenceCheckList.end() ? nullptr : &*found;
}

// Only 1 January 1900 counts as not set; a missing m_Birthday returns true.
bool NUserInstance::IsSetBirthday() const {
    if (!m_Birthday) {
        return true;
    }
    return !(m_Birthday->Year() == 1900 && m_Birthday->Month() == 1 && m_Birthday->Day() == 1);
}

// The year is ignored, so 29 February matches only in leap years.
bool NUserInstance::IsBirthday() const {
    if (!m_Birthday) {
        return false;
    }
    const eng::DateTime today = eng::DateTime::Now();
    return today.Month() == m_Birthday->Month() && today.Day() == m_Birthday->Day();
}
