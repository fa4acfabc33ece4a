/*
 * Answers the attendance packets by name: the request's JSON is parsed, the store's attendance
 * rules judge it and change the account's social state, and the reply goes back as JSON or as a
 * bare result code. The two claim handlers let the rules mark the claim first and then grant the
 * entries the rules point at. Answer is the way in: it finds the handler in Table and passes the
 * result on to the achievements.
 */
#include "testing/gameserver/AttendanceHandlers.h"

#include "client/battle/NLobbyGate.h"
#include "client/net/packets/social/WebPacketAttendenceBonusCheck.h"
#include "client/net/packets/social/WebPacketAttendenceCheck.h"
#include "client/net/packets/social/WebPacketAttendenceCheckList.h"
#include "client/net/packets/social/WebPacketAttendenceTestNextDay.h"
#include "client/net/packets/social/WebPacketAttendenceUpdate.h"
#include "testing/gameserver/AchievementHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/PackageHandlers.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>

namespace testing_gameserver {

namespace {

using Account = AccountStore::Account;
using handler::Answer;
using handler::Code;

// Asking for the list can itself change the account: Boards opens the boards at the first call and
// moves those whose day has turned.
std::string Update(AccountStore& store, Account& account, const std::string&) {
    WebPacket::AttendenceUpdateRecords::Response reply;
    reply.attendInfoList = store.Attendance().Boards(account.social, store.ServerNow());
    return Answer(reply);
}

std::string Check(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::AttendenceCheckRecords::Request>(json);
    WebPacket::AttendenceCheckRecords::Response reply;
    const std::vector<StageReward>* rewards = nullptr;
    const WebResultCode code = store.Attendance().Claim(account.social, request.attendence_index,
                                                        store.ServerNow(), reply.attendenceInfo, rewards);
    // The rules set `rewards` only together with OK, so this return must stay ahead of the grant,
    // which dereferences it.
    if (code != WebResultCode::OK) {
        return Code(code);
    }
    RewardGrants::Grant(store, account, *rewards, NRewardWay::None, reply.packages);
    // Runs after the grant and adds to the same packages; the board it gets already counts this
    // claim.
    PackageHandlers::PayBonus(store, account, request.attendence_index, reply.attendenceInfo, reply.packages);
    return Answer(reply);
}

// Takes the same path as Check, but pays from the board's reward count: the rules write what is
// left of it straight into the reply, which is dropped when they refuse.
std::string BonusCheck(AccountStore& store, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::AttendenceBonusCheckRecords::Request>(json);
    WebPacket::AttendenceBonusCheckRecords::Response reply;
    const std::vector<StageReward>* rewards = nullptr;
    const WebResultCode code = store.Attendance().ClaimBonus(account.social, request.attendence_index,
                                                             store.ServerNow(), reply.po_remain_cnt, rewards);
    if (code != WebResultCode::OK) {
        return Code(code);
    }
    RewardGrants::Grant(store, account, *rewards, NRewardWay::None, reply.packages);
    return Answer(reply);
}

std::string CheckList(AccountStore&, Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::AttendenceCheckListRecords::Request>(json);
    const std::vector<std::uint32_t>& wanted = request.attendence_index_list;
    WebPacket::AttendenceCheckListRecords::Response reply;
    // Walks the stored claims, not the wanted list, so an index asked for twice does not repeat
    // its entries, and an index without claims simply adds none.
    for (const NetAttendenceCheckInfo& check : account.social.attendanceChecks) {
        if (std::find(wanted.begin(), wanted.end(), check.AttendenceIndex) != wanted.end()) {
            reply.check_list.push_back(check);
        }
    }
    return Answer(reply);
}

// A test server's hook that opens a board's next day at once: no screen sends it, and nobody says who may.
// The stand-in's rule: the staff alone (a developer's account, which logs in as QA), or any player could
// claim a board's reward as often as he liked.
std::string TestNextDay(AccountStore& store, Account& account, const std::string& json) {
    if (!NLobbyGate::IsStaff(AccountStore::UserTypeOf(account))) {
        return Code(WebResultCode::ERROR_WRONG_COMMAND);
    }
    const auto request = handler::Read<WebPacket::AttendenceTestNextDayRecords::Request>(json);
    WebPacket::AttendenceTestNextDayRecords::Response reply;
    // Only the day moves here and nothing is granted; the step it opens is paid by a later
    // AttendenceCheck.
    const WebResultCode code = store.Attendance().NextDay(account.social, request.attendence_index,
                                                          store.ServerNow(), reply.attendInfo);
    return code == WebResultCode::OK ? Answer(reply) : Code(code);
}

}  // namespace

// Built once, at the first call. A new attendance packet needs its row here, or Answer does not
// find its handler.
const std::map<std::string, AttendanceHandlers::Handler>& AttendanceHandlers::Table() {
    static const std::map<std::string, Handler> table = {
        {"AttendenceUpdate", Update},           {"AttendenceCheck", Check},
        {"AttendenceBonusCheck", BonusCheck},   {"AttendenceCheckList", CheckList},
        {"AttendenceTestNextDay", TestNextDay},
    };
    return table;
}

std::optional<std::string> AttendanceHandlers::Answer(AccountStore& store, const std::string& packet,
                                                      const std::string& requestJson) {
    // The handler runs first, as an argument, so WithChanges sees the store after the claim and
    // its grants.
    return AchievementHandlers::WithChanges(store, requestJson,
                                            handler::AnswerSignedIn(Table(), store, packet, requestJson));
}

}  // namespace testing_gameserver
