/*
 * Serves one page of an account's hero library, taken from the set stored with the account after
 * CollectRules has been handed the current heroes.
 */
#include "testing/gameserver/LibraryRules.h"

#include "client/net/packets/heroes/WebPacketCardLibrary.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/CollectRules.h"
#include "testing/gameserver/HandlerSupport.h"

#include <set>

namespace testing_gameserver {

std::string LibraryRules::CardLibrary(AccountStore&, AccountStore::Account& account, const std::string& json) {
    WebPacket::CardLibraryRecords::Request request;
    if (!handler::Read(json, request)) {
        return handler::Code(WebResultCode::ERROR_WRONG_MATERIAL_INFO);
    }
    // Comes before the size and the page are read, since both are taken from this set.
    CollectRules::NoteLibrary(account.heroes, account.modes.cardLibrary);
    const std::set<std::uint32_t>& library = account.modes.cardLibrary;
    WebPacket::CardLibraryRecords::Response reply;
    reply.start_index = request.start_index;
    reply.total_count = static_cast<std::int32_t>(library.size());
    // Engaged even if the start lies past the end, so the reply then carries an empty list.
    auto& list = reply.card_list.emplace();
    std::uint32_t at = 0;
    for (std::uint32_t index : library) {
        // Start is a position, not a hero index: over {5, 7, 9}, start 1 and count 1 give 7.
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
    return handler::Answer(reply);
}

}  // namespace testing_gameserver
