#include "testing/gameserver/AchievementHandlers.h"

#include "client/model/social/NPostInstance.h"
#include "client/net/packets/social/WebPacketAchievementForceComplete.h"
#include "client/net/packets/social/WebPacketTakeAchievementReward.h"
#include "client/wire/NetAchievement.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AttendanceRules.h"
#include "testing/gameserver/EventRules.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/ModeSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <set>

namespace testing_gameserver {

namespace {

using handler::Answer;
using handler::Code;
using C = WebResultCode;

constexpr std::int32_t kComplete = 1;
constexpr std::int32_t kRewarded = 2;

// A reward that goes by post arrives as one gift post per drawn entry (a hero as a card post), which the
// player takes from the box.
void PostRewards(AccountStore& store, AccountStore::Account& account,
                 const std::vector<StageReward>& entries) {
    for (const StageReward& entry : entries) {
        const std::optional<StageReward> drawn = RewardGrants::Draw(store.Drawing(), entry);
        if (!drawn) {
            continue;
        }
        NetRewardData package;
        package.RewardReposit = drawn->reposit;
        package.RewardWay = NRewardWay::Post;
        package.RewardIndex = drawn->index;
        package.RewardCount = drawn->count;
        AccountStore::AddRewardPost(account, NetPostInfo{}, package);
    }
}

std::string TakeReward(AccountStore& store, AccountStore::Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::TakeAchievementRewardRecords::Request>(json);
    auto found = account.modes.achievements.find(request.achievementIndex);
    if (found == account.modes.achievements.end() || found->second.state != kComplete) {
        return Code(C::ERROR_ACHIEVEMENT_NOT_EXIST_REWARD);
    }
    WebPacket::TakeAchievementRewardRecords::Response reply;
    const AchievementRules::Rule* rule = store.Achievements().Find(request.achievementIndex);
    // A package's achievement pays only the buyer of a product that sells it.
    if (rule && rule->package) {
        const std::vector<std::uint32_t> sellers = store.Shop().SellersOf(request.achievementIndex);
        if (std::ranges::none_of(sellers, [&account](std::uint32_t product) {
                return handler::Bought(account, product) != nullptr;
            })) {
            return Code(C::ERROR_ACHIEVEMENT_CAN_NOT_REWARD);
        }
    }
    // A reward by post into a full box is refused and stays claimable.
    if (rule && rule->byPost && found->second.step < rule->steps.size()) {
        const std::size_t posts = rule->steps[found->second.step].rewards.size();
        if (posts != 0 && !mode_support::PostBoxHolds(account, posts)) {
            return Code(C::ERROR_POST_MAX);
        }
    }
    // The claimed step's reward row, as the table names it.
    if (rule && found->second.step < rule->steps.size()) {
        const std::vector<StageReward>& entries = rule->steps[found->second.step].rewards;
        if (rule->byPost) {
            PostRewards(store, account, entries);
        } else {
            RewardGrants::Grant(store, account, entries, NRewardWay::None, reply.packages);
        }
    }
    // A claimed step that is not the last opens the next one, counted from nothing; only the last stays
    // rewarded (otherwise the later steps could never be reached).
    if (rule && found->second.step + 1u < rule->steps.size()) {
        const AchievementRules::Step& next = rule->steps[found->second.step + 1u];
        found->second = {static_cast<std::uint16_t>(found->second.step + 1u),
                         0,
                         0,
                         {next.conditions.begin(), next.conditions.end()}};
    } else {
        found->second.state = kRewarded;
    }
    account.modes.achievementChanges.insert(request.achievementIndex);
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

// The whole list, in the answer's header as every answer carries its changes: a client that asks holds every
// record afterwards, not only the ones changed since the last answer. While the bingo board runs, its cells
// are listed from the start, at 0 where nothing moved them yet (the board shows every cell's mission, not
// blank cells); the account keeps no record for them until an event does.
std::string List(const AccountStore& store, AccountStore::Account& account) {
    ModeState& modes = account.modes;
    AchievementRules::Progress listed = modes.achievements;
    if (store.Events() && store.Events()->IsRunning(NEventType::BingoGame, store.ServerNow())) {
        for (const AchievementRules::Rule& rule : store.Achievements().All()) {
            if (rule.bingo) {
                listed.emplace(rule.id, AchievementRules::Fresh(rule));
            }
        }
    }
    std::set<std::uint32_t> ids;
    for (const auto& [id, progress] : listed) {
        ids.insert(id);
    }
    modes.achievementChanges.clear();
    NetAchievement all;
    all.updateRawData = AchievementRules::RawText(listed, ids);
    return "{\"ret_code\":0,\"achievement\":" + eng::JsonCodec::Encode(all) + "}";
}

}  // namespace

std::optional<std::string> AchievementHandlers::WithChanges(AccountStore& store,
                                                            const std::string& requestJson,
                                                            std::optional<std::string> answer) {
    AccountStore::Account* account = answer ? store.FindByRequest(requestJson) : nullptr;
    return account ? ModeHandlers::WithAchievements(*account, std::move(*answer)) : answer;
}

void AchievementHandlers::NoteLogin(const AccountStore& store, AccountStore::Account& account) {
    const std::int32_t today = AttendanceRules::DayOf(store.ServerNow());
    if (account.social.lastLoginDay != today) {
        account.social.lastLoginDay = today;
        store.ReportAchievement(account, "Login_Daily", 0);
    }
}

const std::vector<std::string>& AchievementHandlers::Packets() {
    static const std::vector<std::string> packets = {"TakeAchievementReward", "AchievementForceComplete",
                                                     "AchievementList"};
    return packets;
}

std::optional<std::string> AchievementHandlers::Answer(AccountStore& store, const std::string& packet,
                                                       const std::string& requestJson) {
    if (std::find(Packets().begin(), Packets().end(), packet) == Packets().end()) {
        return std::nullopt;
    }
    AccountStore::Account* account = store.FindByRequest(requestJson);
    if (!account) {
        return Code(C::ERROR_SESSION_KEY_FAIL);
    }
    if (packet == "AchievementList") {
        return List(store, *account);
    }
    // The changed record goes back with the answer, as every answer carries the account's changes.
    return ModeHandlers::WithAchievements(*account, packet == "TakeAchievementReward"
                                                        ? TakeReward(store, *account, requestJson)
                                                        : ForceComplete(store, *account, requestJson));
}

}  // namespace testing_gameserver
