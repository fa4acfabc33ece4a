// The collection sets, answered from the account: a set's reward is taken once, when the account has
// gathered the set by the collect table (judged against the hero library, LibraryRules), into the post box.
#include "client/model/social/NPostInstance.h"
#include "client/net/packets/items/WebPacketCollectionClear.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/CollectRules.h"
#include "testing/gameserver/GrowthHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>

namespace testing_gameserver {
namespace {

using Account = AccountStore::Account;
using C = WebResultCode;
using handler::Answer;
using handler::Code;
using handler::Read;

// Each drawn entry of the set's reward is one post of the collection kind (heroes in the hero posts), naming
// the set, so the player takes it from the post box.
void PostReward(AccountStore& store, Account& account, std::uint32_t key, const CollectRules::Rule& rule) {
    for (const StageReward& entry : rule.rewards) {
        const std::optional<StageReward> drawn = RewardGrants::Draw(store.Drawing(), entry);
        if (!drawn) {
            continue;
        }
        NetPostInfo post;
        post.type = NPostType::Collection;
        post.arg1 = key;
        NetRewardData package;
        package.RewardReposit = drawn->reposit;
        package.RewardIndex = drawn->index;
        package.RewardCount = drawn->count;
        AccountStore::AddRewardPost(account, std::move(post), package);
    }
}

// The set must be a row of the collect table of the kind asked, not taken yet and gathered now; its reward
// waits in the post box.
std::string CollectionClear(AccountStore& store, Account& account, const std::string& json) {
    WebPacket::CollectionClearRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    const CollectRules::Rule* rule = store.Collections().Find(request.collectionSeq);
    if (!rule || rule->type != request.collectType || request.collectType == NCollect::None ||
        request.collectType == NCollect::Max) {
        return Code(C::ERROR_COLLECTION_NO_TYPE);
    }
    std::vector<std::uint32_t>& taken = account.modes.collectionTakes;
    if (std::find(taken.begin(), taken.end(), request.collectionSeq) != taken.end()) {
        return Code(C::ERROR_COLLECTION_REWARD_DUPLICATE);
    }
    CollectRules::NoteLibrary(account.heroes, account.modes.cardLibrary);
    if (!CollectRules::Complete(*rule, account.heroes, account.modes.cardLibrary, request.troopNum,
                                store.Groups())) {
        return Code(C::ERROR_COLLECTION_CHECK_FAIL);
    }
    // The reward waits in the post box: a box without room for it refuses the set, which stays untaken.
    if (!rule->rewards.empty() && !mode_support::PostBoxHolds(account, rule->rewards.size())) {
        return Code(C::ERROR_POST_MAX);
    }
    taken.push_back(request.collectionSeq);
    PostReward(store, account, request.collectionSeq, *rule);
    return Code(C::OK);
}

}  // namespace

const GrowthHandlers::HandlerTable& GrowthHandlers::BookTable() {
    static const HandlerTable table = {
        {"CollectionClear", CollectionClear},
    };
    return table;
}

}  // namespace testing_gameserver
