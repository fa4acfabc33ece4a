/*
 * Answers two requests about formations: one sets the formation a troop stands in, the other
 * raises a formation's level for gold. The table pairs each packet name with its handler, and the
 * shared signed-in dispatch picks the handler from it and supplies the account. Both handlers
 * finish their checks before the first write, so a refused request leaves the account as it was.
 */
#include "testing/gameserver/FormationHandlers.h"

#include "client/data/NConstantsCS.h"
#include "client/heroes/NPanelHeroCampEnhance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/packets/heroes/WebPacketFormationEnhance.h"
#include "client/net/packets/heroes/WebPacketTroopsFormationChange.h"
#include "testing/gameserver/HandlerSupport.h"

#include <algorithm>

namespace testing_gameserver {

namespace {

using C = WebResultCode;
using handler::Code;

// A range test, so it holds only while FormationType_32 and FormationType_14 stay the lowest and
// highest of the real formations in the enum.
bool IsFormation(NFormationType formation) {
    return formation >= NFormationType::FormationType_32 && formation <= NFormationType::FormationType_14;
}

std::string Change(AccountStore&, AccountStore::Account& account, const std::string& json) {
    WebPacket::TroopsFormationChangeRecords::Request request;
    if (!handler::Read(json, request) || !IsFormation(request.troops_fmt)) {
        return Code(C::ERROR_TROOP_FORMATION_CHANGE_FAIL);
    }
    // A request that names no troop number is taken to mean the first troop.
    const NTroopsNo no = request.troops_no == NTroopsNo::TroopsNo_None ? NTroopsNo::TroopsNo_1 : request.troops_no;
    // The pointer leads into the account's own disposition, so writing through it is the whole
    // change; null means the troop type and number lead to no field.
    std::uint8_t* field = NCardTroopInven::FormationField(account.troops, request.troop_type, no, false);
    if (!field) {
        return Code(C::ERROR_TROOP_FORMATION_CHANGE_FAIL);
    }
    *field = static_cast<std::uint8_t>(request.troops_fmt);
    return Code(C::OK);
}

std::string Enhance(AccountStore&, AccountStore::Account& account, const std::string& json) {
    WebPacket::FormationEnhanceRecords::Request request;
    // A count of zero would raise nothing, so it is refused like an unreadable request.
    if (!handler::Read(json, request) || request.EnhanceCount == 0) {
        return Code(C::ERROR_FORMATION_ENHANCE_WRONG_TYPE);
    }
    std::int32_t* level = FormationHandlers::LevelOf(account.troops, request.formationType);
    if (!level) {
        return Code(C::ERROR_FORMATION_ENHANCE_WRONG_TYPE);
    }
    // The dialog raises from at least level 1 and never past the top level.
    const std::int64_t from = std::max(1, *level);
    // The sum is made in 64 bits so that a large count cannot wrap past the limit. A stored level
    // of 0 counts as 1, so a count of 3 leads to level 4.
    if (from + request.EnhanceCount > NConstantsCS::Troops::maxLevel) {
        return Code(C::ERROR_FORMATION_ENHANCE_MAX_LEVEL);
    }
    const std::int64_t price = NPanelHeroCampEnhance::EnhancePrice(static_cast<int>(from), request.EnhanceCount);
    if (account.userInfo.gold < price) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    // The gold check above keeps this unsigned subtraction from going below zero.
    account.userInfo.gold -= static_cast<std::uint32_t>(price);
    *level = static_cast<std::int32_t>(from + request.EnhanceCount);
    WebPacket::FormationEnhanceRecords::Response reply;
    reply.formationEnhanceLevel = static_cast<std::uint16_t>(*level);
    reply.afterGold = account.userInfo.gold;
    return handler::Answer(reply);
}

}  // namespace

// The result points into the disposition passed in, so it lasts no longer than that object, and
// Enhance both reads and writes the level through it.
std::int32_t* FormationHandlers::LevelOf(NetTroopsDisposition& troops, NFormationType formation) {
    switch (formation) {
        case NFormationType::FormationType_32:
            return &troops.fmt_32_level;
        case NFormationType::FormationType_23:
            return &troops.fmt_23_level;
        case NFormationType::FormationType_41:
            return &troops.fmt_41_level;
        case NFormationType::FormationType_14:
            return &troops.fmt_14_level;
        default:
            return nullptr;
    }
}

const std::map<std::string, FormationHandlers::Handler>& FormationHandlers::Table() {
    static const std::map<std::string, Handler> table = {
        {"TroopsFormationChange", Change},
        {"FormationEnhance", Enhance},
    };
    return table;
}

std::optional<std::string> FormationHandlers::Answer(AccountStore& store, const std::string& packet,
                                                     const std::string& requestJson) {
    return handler::AnswerSignedIn(Table(), store, packet, requestJson);
}

}  // namespace testing_gameserver
