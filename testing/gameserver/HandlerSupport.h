#pragma once

#include "client/data/NDataManager.h"
#include "client/heroes/NHeroDutyFilter.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The small steps every family of the stand-in reads its requests and writes its answers with.
namespace testing_gameserver::handler {

// An answer that carries only its result code.
inline std::string Code(WebResultCode code) {
    return "{\"ret_code\":" + std::to_string(static_cast<int>(code)) + "}";
}

// The answer of the table's handler for that packet, run on the request's signed-in account (a refusal
// without one); none for a packet the table does not hold.
template <class Table>
std::optional<std::string> AnswerSignedIn(const Table& table, AccountStore& store, const std::string& packet,
                                          const std::string& requestJson) {
    const auto found = table.find(packet);
    if (found == table.end()) {
        return std::nullopt;
    }
    AccountStore::Account* account = store.FindByRequest(requestJson);
    if (!account) {
        return Code(WebResultCode::ERROR_SESSION_KEY_FAIL);
    }
    return found->second(store, *account, requestJson);
}

// The request's record; false when the body does not read as one.
template <class Record>
bool Read(const std::string& json, Record& record) {
    return static_cast<bool>(eng::JsonCodec::Decode(json, record));
}

// Whether a body read on this thread by the one-argument Read below did not read as its record since the
// dispatch last cleared it. The dispatch undoes such a request whole and refuses it, so no family acts on a
// record its peer never sent (an empty name, a zero count, a switch turned off).
inline bool& UnreadBody() {
    thread_local bool unread = false;
    return unread;
}

// The request's record; where the body does not read, its defaults, and the dispatch refuses the request.
template <class Record>
Record Read(const std::string& json) {
    Record record;
    if (!eng::JsonCodec::Decode(json, record)) {
        UnreadBody() = true;
    }
    return record;
}

// The answer written from its record. The codec leaves a zero result code out; the server puts it back
// into every answer that has none.
template <class Record>
std::string Answer(const Record& record) {
    return eng::JsonCodec::Encode(record);
}

// The account's record of the product (const or not, as the account); null while it was never bought.
template <class AccountT>
auto* Bought(AccountT& account, std::uint32_t productId) {
    auto& held = account.modes.shopProducts;
    auto found = std::find_if(held.begin(), held.end(),
                              [productId](const NetShopInfo& info) { return info.ProductId == productId; });
    return found == held.end() ? nullptr : &*found;
}

// The account's level by the account curve: the server's view of a level, which needs no tables.
inline std::uint32_t AccountLevel(const AccountStore::Account& account) {
    return static_cast<std::uint32_t>(NDataManager::UserLevelOfExp(
        static_cast<int>(std::min<std::uint64_t>(account.userInfo.user_exp, 0x7fffffff))));
}

// The inventory stack of that number, or null.
inline NetItemInfo* FindItem(AccountStore::Account& account, std::uint64_t seq) {
    auto found = std::find_if(account.modes.items.begin(), account.modes.items.end(),
                              [seq](const NetItemInfo& item) { return item.item_seq == seq; });
    return found == account.modes.items.end() ? nullptr : &*found;
}

// An item of the inventory or one a hero wears, or null.
inline NetItemInfo* FindOwned(AccountStore::Account& account, std::uint64_t seq) {
    if (NetItemInfo* held = FindItem(account, seq)) {
        return held;
    }
    for (NetCardInfo& hero : account.heroes) {
        if (!hero.equip_items) {
            continue;
        }
        for (NetItemInfo& worn : *hero.equip_items) {
            if (worn.item_seq == seq) {
                return &worn;
            }
        }
    }
    return nullptr;
}

// The account's hero of that number, or null.
inline NetCardInfo* FindHero(AccountStore::Account& account, std::uint64_t seq) {
    auto found = std::find_if(account.heroes.begin(), account.heroes.end(),
                              [seq](const NetCardInfo& hero) { return hero.card_seq == seq; });
    return found == account.heroes.end() ? nullptr : &*found;
}

// The material heroes of a growth step: distinct heroes of the account other than the target, none of
// them the title hero, locked, in a troop or a guild troop, or in guild training. An empty list passes.
inline WebResultCode CheckMaterialHeroes(AccountStore::Account& account, std::uint64_t target,
                                         const std::vector<std::uint64_t>& seqs) {
    using C = WebResultCode;
    if (std::set<std::uint64_t>(seqs.begin(), seqs.end()).size() != seqs.size() ||
        std::find(seqs.begin(), seqs.end(), target) != seqs.end()) {
        return C::ERROR_WRONG_MATERIAL_INFO;
    }
    for (std::uint64_t seq : seqs) {
        const NetCardInfo* hero = FindHero(account, seq);
        if (!hero) {
            return C::ERROR_DB_RS_NULL;
        }
        if (account.masterCardSeq != 0 && seq == account.masterCardSeq) {
            return C::ERROR_ENHANCE_INVALID_MASTER_CARD;
        }
        if (hero->is_lock != 0) {
            return C::ERROR_CARD_IS_LOCK;
        }
        if (hero->InTroopCheck() || hero->card_guild_troop != 0) {
            return C::ERROR_CARD_IS_TROOP;
        }
        if (hero->card_guild_training != 0) {
            return C::ERROR_CARD_IS_TRAINING;
        }
    }
    return C::OK;
}

// A hero that a duty screen's list hides is refused with the code of the duty it already holds.
inline WebResultCode DutyRefusal(NHeroDuty duty) {
    using C = WebResultCode;
    switch (duty) {
        case NHeroDuty::None:
            return C::OK;
        case NHeroDuty::Master:
            return C::ERROR_MASTER_CHECK;
        case NHeroDuty::GuildTroop:
            return C::ERROR_CARD_IS_TROOP;
        case NHeroDuty::Training:
            return C::ERROR_CARD_IS_TRAINING;
        case NHeroDuty::Period:
            return C::ERROR_CARD_IS_PERIOD;
        case NHeroDuty::MaxLevel:
            return C::ERROR_GUILD_TRAINING_CARD_MAX_LEVEL;
    }
    return C::ERROR_WRONG_MATERIAL_INFO;
}

}  // namespace testing_gameserver::handler
