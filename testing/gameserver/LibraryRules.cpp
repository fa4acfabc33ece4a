#include "testing/gameserver/LibraryRules.h"

#include "client/net/packets/heroes/WebPacketCardLibrary.h"
#include "testing/gameserver/HandlerSupport.h"

#include <set>
#include <vector>

namespace testing_gameserver {

std::string LibraryRules::CardLibrary(AccountStore&, AccountStore::Account& account, const std::string&) {
    std::set<std::uint32_t> kinds;
    for (const NetCardInfo& hero : account.heroes) {
        kinds.insert(hero.card_index);
    }
    WebPacket::CardLibraryRecords::Response reply;
    std::vector<NCardLIbraryInfo> list;
    for (std::uint32_t kind : kinds) {
        list.push_back({kind, false});
    }
    reply.total_count = static_cast<std::int32_t>(list.size());
    reply.card_list = std::move(list);
    return handler::Answer(reply);
}

}  // namespace testing_gameserver
