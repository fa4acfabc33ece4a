// The operations of NUserInstance that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/base/NConfigManager.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/net/session/NSession.h"

#include <algorithm>

void NUserInstance::Check_UpdateAttendence() {
    auto due = [](const AttendenceInstance* board) {
        return board && board->net && board->net->TodayRewarded && board->NeedAttendenceCheck();
    };
    if (!due(FindAttendence(NAttendanceData::NAttendanceType::Default)) &&
        !due(FindAttendence(NAttendanceData::NAttendanceType::Day7Event))) {
        return;
    }
    const eng::DateTime now = GetNow();
    if (m_AttendenceUpdateTime > eng::DateTime::MinValue() &&
        (now - m_AttendenceUpdateTime).TotalSeconds() <= NConstants::SERVER_SYNC_WAIT_TIME) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        m_AttendenceUpdateTime = now;
        session->StartTask(session->Process_AttendenceUpdate());
    }
}

void NUserInstance::Account1stDone(NAccount1st kind) {
    if (NConfigManager::Account1stDone() || GetStageDepth(NStageDepth::Adventure) < 3) {
        return;
    }
    // Set before sending: whatever the reply, the milestone is reported once.
    NConfigManager::SetAccount1stDone(true);
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_Account1st(kind));
    }
}
