#include "testing/gameserver/AchievementHandlers.h"

#include "client/net/packets/social/WebPacketAchievementForceComplete.h"
#include "client/net/packets/social/WebPacketTakeAchievementReward.h"
#include "testing/gameserver/HandlerSupport.h"

namespace testing_gameserver {

namespace {

using handler::Answer;
using handler::Code;
using C = WebResultCode;

constexpr std::int32_t kComplete = 1;
constexpr std::int32_t kRewarded = 2;

std::string TakeReward(AccountStore::Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::TakeAchievementRewardRecords::Request>(json);
    auto found = account.modes.achievements.find(request.achievementIndex);
    if (found == account.modes.achievements.end() || found->second.state != kComplete) {
        return Code(C::ERROR_ACHIEVEMENT_NOT_EXIST_REWARD);
    }
    found->second.state = kRewarded;
    account.modes.achievementChanges.insert(request.achievementIndex);
    WebPacket::TakeAchievementRewardRecords::Response reply;
    reply.rewardedIndexList = {request.achievementIndex};
    return Answer(reply);
}

std::string ForceComplete(const AccountStore& store, AccountStore::Account& account,
                          const std::string& json) {
    const auto request = handler::Read<WebPacket::AchievementForceCompleteRecords::Request>(json);
    const AchievementRules::Rule* rule = store.Achievements().Find(request.achievementId);
    auto found = account.modes.achievements.find(request.achievementId);
    const std::uint16_t step = found == account.modes.achievements.end() ? 0 : found->second.step;
    if (!rule || step >= rule->steps.size() ||
        (rule->steps[step].detailType != "Survey" && rule->steps[step].detailType != "Deck_Strength") ||
        (found != account.modes.achievements.end() && found->second.state != 0)) {
        return Code(C::ERROR_ACHIEVEMENT_FORCE_COMPLETE);
    }
    AchievementProgress& progress = account.modes.achievements[request.achievementId];
    progress.step = step;
    progress.state = kComplete;
    account.modes.achievementChanges.insert(request.achievementId);
    return Code(C::OK);
}

}  // namespace

std::optional<std::string> AchievementHandlers::Answer(AccountStore& store, const std::string& packet,
                                                       const std::string& requestJson) {
    if (packet != "TakeAchievementReward" && packet != "AchievementForceComplete") {
        return std::nullopt;
    }
    AccountStore::Account* account = store.FindByRequest(requestJson);
    if (!account) {
        return Code(C::ERROR_SESSION_KEY_FAIL);
    }
    return packet == "TakeAchievementReward" ? TakeReward(*account, requestJson)
                                             : ForceComplete(store, *account, requestJson);
}

}  // namespace testing_gameserver
