// The hero library and the collection sets, answered from the account: the library is every hero kind it
// has ever owned, and a set's reward is taken once, when the account has gathered the set by the collect
// table, into the post box.
#include "client/net/packets/heroes/WebPacketCardLibrary.h"
#include "client/net/packets/items/WebPacketCollectionClear.h"
#include "client/net/wire/WebResultCode.h"
#include "testing/gameserver/CollectRules.h"
#include "testing/gameserver/GrowthHandlers.h"
#include "testing/gameserver/HandlerSupport.h"

#include <algorithm>

namespace testing_gameserver {
namespace {

using Account = AccountStore::Account;
using C = WebResultCode;
using handler::Answer;
using handler::Code;
using handler::Read;

// The whole library, in hero index order; a start and count page it (count 0: to the end).
std::string CardLibrary(AccountStore&, Account& account, const std::string& json) {
    WebPacket::CardLibraryRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    CollectRules::NoteLibrary(account.heroes, account.modes.cardLibrary);
    const std::set<std::uint32_t>& library = account.modes.cardLibrary;
    WebPacket::CardLibraryRecords::Response reply;
    reply.start_index = request.start_index;
    reply.total_count = static_cast<std::int32_t>(library.size());
    auto& list = reply.card_list.emplace();
    std::uint32_t at = 0;
    for (std::uint32_t index : library) {
        if (at++ < request.start_index) {
            continue;
        }
        if (request.request_count != 0 && list.size() >= request.request_count) {
            break;
        }
        NCardLIbraryInfo entry;
        entry.card_index = index;
        list.push_back(entry);
    }
    return Answer(reply);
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
    taken.push_back(request.collectionSeq);
    account.modes.collectionPosts.push_back(rule->rewardId);
    return Code(C::OK);
}

}  // namespace

const GrowthHandlers::HandlerTable& GrowthHandlers::BookTable() {
    static const HandlerTable table = {
        {"CardLibrary", CardLibrary},
        {"CollectionClear", CollectionClear},
    };
    return table;
}

}  // namespace testing_gameserver
