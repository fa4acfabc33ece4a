// The tutorial families of the stand-in, over the account's tutorial states: a start issues the run's key, a
// clear needs that key for that tutorial (else ERROR_TUTORIAL_DATA) and grants the tutorial's reward the
// first time only, and a skip marks its tutorials started and cleared. A refused request changes nothing.
#include "client/net/packets/tutorial/WebPacketTutorialClear.h"
#include "client/net/packets/tutorial/WebPacketTutorialSkip.h"
#include "client/net/packets/tutorial/WebPacketTutorialStart.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/ModeSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>

namespace testing_gameserver {

namespace {

using Account = AccountStore::Account;
using handler::Answer;
using handler::Code;
using handler::Read;

NetTutorialInfo& TutorialOf(Account& account, std::uint32_t index) {
    auto& list = account.modes.tutorials;
    auto found = std::find_if(list.begin(), list.end(),
                              [index](const NetTutorialInfo& info) { return info.TutorialIndex == index; });
    if (found != list.end()) {
        return *found;
    }
    NetTutorialInfo& made = list.emplace_back();
    made.TutorialIndex = index;
    return made;
}

bool Has(const NetTutorialInfo& info, NTutorialState flag) {
    return (static_cast<std::int32_t>(info.TutorialState) & static_cast<std::int32_t>(flag)) != 0;
}

void Mark(NetTutorialInfo& info, NTutorialState flag) {
    info.TutorialState = static_cast<NTutorialState>(static_cast<std::int32_t>(info.TutorialState) |
                                                     static_cast<std::int32_t>(flag));
}

std::string TutorialStart(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::TutorialStartRecords::Request>(json);
    if (!store.Tutorials().Knows(request.TutorialIndex)) {
        return Code(WebResultCode::ERROR_TUTORIAL_DATA);
    }
    NetTutorialInfo& info = TutorialOf(account, static_cast<std::uint32_t>(request.TutorialIndex));
    WebPacket::TutorialStartRecords::Response reply;
    reply.isStartAlready = Has(info, NTutorialState::TutorialStart);
    Mark(info, NTutorialState::TutorialStart);
    reply.game_key =
        mode_support::IssueKey(account, "TutorialStart", static_cast<std::uint32_t>(request.TutorialIndex), 1,
                               mode_support::OneAttempt::OfStage);
    return Answer(reply);
}

// The run's key must be the live key of a start of this very tutorial; it is spent by the clear.
std::string TutorialClear(AccountStore& store, Account& account, const std::string& json) {
    const auto request = Read<WebPacket::TutorialClearRecords::Request>(json);
    ModeState::Attempt* attempt =
        mode_support::LiveAttempt(account, request.result.gameKey, {"TutorialStart"});
    if (request.clearTutorialIndex <= 0 || !attempt ||
        attempt->stageIndex != static_cast<std::uint32_t>(request.clearTutorialIndex)) {
        return Code(WebResultCode::ERROR_TUTORIAL_DATA);
    }
    attempt->spent = true;
    NetTutorialInfo& info = TutorialOf(account, static_cast<std::uint32_t>(request.clearTutorialIndex));
    WebPacket::TutorialClearRecords::Response reply;
    if (!Has(info, NTutorialState::TutorialClear)) {
        if (const std::vector<StageReward>* reward = store.Tutorials().RewardOf(request.clearTutorialIndex)) {
            RewardGrants::Grant(store, account, *reward, NRewardWay::None,
                                reply.game_result.reward_data_list);
        }
    }
    Mark(info, NTutorialState::TutorialClear);
    return Answer(reply);
}

// Every tutorial skipped is one the table holds; one unknown refuses the whole list.
std::string TutorialSkip(AccountStore& store, Account& account, const std::string& json) {
    // A body that does not read would skip no tutorial and be answered OK as skipped.
    WebPacket::TutorialSkipRecords::Request request;
    if (!Read(json, request)) {
        return Code(WebResultCode::ERROR_WRONG_COMMAND);
    }
    const TutorialRules& tutorials = store.Tutorials();
    if (std::any_of(request.skip_tuto_list.begin(), request.skip_tuto_list.end(), [&](std::uint32_t index) {
            // An index past the signed range turns negative, which no table holds.
            return !tutorials.Knows(static_cast<std::int32_t>(index));
        })) {
        return Code(WebResultCode::ERROR_TUTORIAL_DATA);
    }
    for (std::uint32_t index : request.skip_tuto_list) {
        NetTutorialInfo& info = TutorialOf(account, index);
        Mark(info, NTutorialState::TutorialStart);
        Mark(info, NTutorialState::TutorialClear);
    }
    return Code(WebResultCode::OK);
}

}  // namespace

const std::map<std::string, ModeHandlers::Handler>& ModeHandlers::TutorialTable() {
    static const std::map<std::string, Handler> table = {
        {"TutorialStart", TutorialStart},
        {"TutorialClear", TutorialClear},
        {"TutorialSkip", TutorialSkip},
    };
    return table;
}

}  // namespace testing_gameserver
