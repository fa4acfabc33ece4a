// The stand-in's hero collection, selling and decomposition families, answered from the signed-in account.
#include "client/net/WebPacketCardDeCombine.h"
#include "client/net/WebPacketCardListSell.h"
#include "client/net/WebPacketCardLockOrUnLock.h"
#include "client/net/WebPacketCardMasterChange.h"
#include "client/net/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/GrowthHandlers.h"
#include "testing/gameserver/HandlerSupport.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace testing_gameserver {

namespace {

using C = WebResultCode;
using Account = AccountStore::Account;

// What the stand-in pays for each hero sold, and the gold each decomposed hero yields.
constexpr std::uint32_t kSellGoldPerHero = 1000;
constexpr std::uint32_t kDecomposeGoldPerHero = 100;

using handler::Code;
using handler::Read;

template <class Record>
std::string Ok(const Record& record) {
    return handler::Answer(record);
}

NetCardInfo* FindHero(Account& account, std::uint64_t seq) {
    const auto found = std::find_if(account.heroes.begin(), account.heroes.end(),
                                    [&](const NetCardInfo& hero) { return hero.card_seq == seq; });
    return found == account.heroes.end() ? nullptr : &*found;
}

// The reason a hero may not leave the collection, or OK. A list naming one hero twice, an unknown, locked,
// placed or training hero refuses the whole list.
C CheckRemovable(Account& account, const std::vector<std::uint64_t>& seqs) {
    if (seqs.empty() || std::set<std::uint64_t>(seqs.begin(), seqs.end()).size() != seqs.size()) {
        return C::ERROR_WRONG_MATERIAL_INFO;
    }
    for (std::uint64_t seq : seqs) {
        const NetCardInfo* hero = FindHero(account, seq);
        if (!hero) {
            return C::ERROR_DB_RS_NULL;
        }
        if (hero->is_lock != 0) {
            return C::ERROR_CARD_IS_LOCK;
        }
        if (hero->InTroopCheck()) {
            return C::ERROR_CARD_IS_TROOP;
        }
        if (hero->card_guild_training != 0) {
            return C::ERROR_CARD_IS_TRAINING;
        }
    }
    return C::OK;
}

void RemoveHeroes(Account& account, const std::vector<std::uint64_t>& seqs) {
    std::erase_if(account.heroes, [&](const NetCardInfo& hero) {
        return std::find(seqs.begin(), seqs.end(), hero.card_seq) != seqs.end();
    });
}

std::string CardLockOrUnLock(AccountStore&, Account& account, const std::string& json) {
    WebPacket::CardLockOrUnLockRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    NetCardInfo* hero = FindHero(account, request.CardSeq);
    if (!hero) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    hero->is_lock = request.IsLock ? 1 : 0;
    return Code(C::OK);
}

// The account keeps no master hero of its own: the change is accepted for any hero it owns.
std::string CardMasterChange(AccountStore&, Account& account, const std::string& json) {
    WebPacket::CardMasterChangeRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    return Code(FindHero(account, request.new_card_seq) ? C::OK : C::ERROR_DB_RS_NULL);
}

std::string CardListSell(AccountStore&, Account& account, const std::string& json) {
    WebPacket::CardListSellRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    if (const C refusal = CheckRemovable(account, request.card_sell_list); refusal != C::OK) {
        return Code(refusal);
    }
    RemoveHeroes(account, request.card_sell_list);
    account.userInfo.gold += kSellGoldPerHero * static_cast<std::uint32_t>(request.card_sell_list.size());
    WebPacket::CardListSellRecords::Response reply;
    reply.total_gold = account.userInfo.gold;
    return Ok(reply);
}

std::string CardDeCombine(AccountStore&, Account& account, const std::string& json) {
    WebPacket::CardDeCombineRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_WRONG_MATERIAL_INFO);
    }
    if (const C refusal = CheckRemovable(account, request.cardSeqList); refusal != C::OK) {
        return Code(refusal);
    }
    RemoveHeroes(account, request.cardSeqList);
    WebPacket::CardDeCombineRecords::Response reply;
    // One gold entry per hero, as the server lists what each hero gave.
    for (std::size_t i = 0; i < request.cardSeqList.size(); ++i) {
        account.userInfo.gold += kDecomposeGoldPerHero;
        NetRewardData reward;
        reward.RewardReposit = NRewardReposit::GoldInven;
        reward.RewardCount = kDecomposeGoldPerHero;
        reward.FinalCount = account.userInfo.gold;
        reply.packages.push_back(reward);
    }
    return Ok(reply);
}

}  // namespace

const GrowthHandlers::HandlerTable& GrowthHandlers::HeroTable() {
    static const HandlerTable table{
        {"CardLockOrUnLock", CardLockOrUnLock},
        {"CardListSell", CardListSell},
        {"CardDeCombine", CardDeCombine},
        {"CardMasterChange", CardMasterChange},
    };
    return table;
}

}  // namespace testing_gameserver
