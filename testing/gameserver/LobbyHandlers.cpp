#include "testing/gameserver/LobbyHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include "client/data/NConstantsCS.h"
#include "client/net/packets/heroes/WebPacketSkillMacroInfo.h"
#include "client/net/packets/items/WebPacketCollectionInfo.h"
#include "client/net/packets/items/WebPacketItemListAll.h"
#include "client/net/packets/lobby/WebPacketTutorialList.h"
#include "client/net/packets/shop/WebPacketCheckRuby.h"
#include "client/net/packets/shop/WebPacketExchangeGold.h"
#include "client/net/session/WebPacketEventDisplay.h"
#include "engine/codec/JsonCodec.h"

#include <algorithm>

namespace testing_gameserver {

namespace {

using Account = AccountStore::Account;

using handler::Answer;
using handler::Code;

std::string ItemListAll(Account& account, const std::string&) {
    WebPacket::ItemListAllRecords::Response reply;
    reply.item_inven_list = account.modes.items;
    return Answer(reply);
}

std::string TutorialList(Account& account, const std::string&) {
    WebPacket::TutorialListRecords::Response reply;
    reply.tutolist = account.modes.tutorials;
    return Answer(reply);
}

std::string CollectionInfo(Account& account, const std::string&) {
    WebPacket::CollectionInfoRecords::Response reply;
    reply.collectionSeqList = account.modes.collectionTakes;
    return Answer(reply);
}

std::string SkillMacroInfo(Account& account, const std::string&) {
    WebPacket::SkillMacroInfoRecords::Response reply;
    reply.skillmacro_info_list = account.modes.skillMacros;
    return Answer(reply);
}

// The event window has nothing to announce: the stand-in runs no events.
std::string EventDisplay(Account&, const std::string&) {
    WebPacket::EventDisplayRecords::Response reply;
    reply.display.emplace();
    return Answer(reply);
}

// Every ruby of the stand-in's accounts was given, none bought.
std::string CheckRuby(Account& account, const std::string&) {
    WebPacket::CheckRubyRecords::Response reply;
    // Ruby spent is taken from the free part first: the bought part is at most the balance.
    reply.pay_ruby = std::min(account.modes.paidRuby, account.userInfo.ruby);
    reply.free_ruby = account.userInfo.ruby - reply.pay_ruby;
    return Answer(reply);
}

// Ruby buys gold at the basic rate (400 gold a ruby); more ruby than the account holds is refused, and so is
// gold the gold store cannot hold whole (the stand-in's rule: the rubies are paid for gold, so none is lost
// past the cap; nothing is taken).
std::string ExchangeGold(Account& account, const std::string& json) {
    const auto request = handler::Read<WebPacket::ExchangeGoldRecords::Request>(json);
    // The exchange dialog sends nothing for 0 rubies: there is nothing to exchange.
    if (request.spendRubyNum == 0 || request.spendRubyNum > account.userInfo.ruby) {
        return Code(WebResultCode::ERROR_NOT_ENOUGH_RUBY);
    }
    const std::uint64_t gold =
        std::uint64_t{request.spendRubyNum} * NConstantsCS::BasicExchangeRate::ONE_RUBY_TO_GOLD;
    if (!RewardGrants::WealthFits(account, NRewardReposit::GoldInven, gold)) {
        return Code(WebResultCode::ERROR_NOT_ENOUGH_WEALTH_INVENTORY);
    }
    account.userInfo.ruby -= request.spendRubyNum;
    RewardGrants::AddWealth(account.userInfo.gold, NRewardReposit::GoldInven, gold);
    WebPacket::ExchangeGoldRecords::Response reply;
    reply.userRuby = account.userInfo.ruby;
    reply.userGold = static_cast<std::uint32_t>(account.userInfo.gold);
    return Answer(reply);
}

}  // namespace

const std::map<std::string, LobbyHandlers::Handler>& LobbyHandlers::Table() {
    static const std::map<std::string, Handler> table = {
        {"ItemListAll", ItemListAll},       {"CollectionInfo", CollectionInfo},
        {"SkillMacroInfo", SkillMacroInfo}, {"TutorialList", TutorialList},
        {"EventDisplay", EventDisplay},     {"CheckRuby", CheckRuby},
        {"ExchangeGold", ExchangeGold},
    };
    return table;
}

std::optional<std::string> LobbyHandlers::Answer(AccountStore& store, const std::string& packet,
                                                 const std::string& requestJson) {
    const auto& table = Table();
    auto handler = table.find(packet);
    if (handler == table.end()) {
        return std::nullopt;
    }
    Account* account = store.FindByRequest(requestJson);
    if (!account) {
        return Code(WebResultCode::ERROR_SESSION_KEY_FAIL);
    }
    return handler->second(*account, requestJson);
}

}  // namespace testing_gameserver
