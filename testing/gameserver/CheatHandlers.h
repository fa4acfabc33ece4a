#pragma once

#include "client/wire/WebResultCode.h"
#include "testing/gameserver/AccountStore.h"

#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// The stand-in's answer to the developer console ("zCheat"), for developer accounts only (the accounts that
// sign in on the developer platform). The wealth and experience words change the stored account and answer
// what they applied: a wealth loss larger than the balance is refused with that wealth's code (the console
// cuts it to the balance before sending), experience is kept inside what the counter holds; "additem" files a
// new item and answers its sequence number as the fourth parameter; "heroexp" changes a held hero's
// experience (an unknown hero is refused); "openallmap", "compallmap" and "gostageclear" clear the campaign
// up to the stage named, "resetmap" forgets it; "inittuto" forgets every cleared tutorial; "nextday" moves
// the default attendance board a day on; "setguildgold" sets the guild's gold, "glc"/"gsc" end a laboratory's
// or a skill's research now (no guild, or nothing of that kind researching, is refused); "guildtax" sets the
// guild's tax ratio for a member with the gold authority, a whole 0 to 50 % (no guild, no authority or a
// ratio outside that is refused). Every other word is echoed. Any other account is refused with its result
// code and nothing changes.
class CheatHandlers {
public:
    using Handler = std::string (*)(AccountStore&, AccountStore::Account&, const std::string&);
    // Every handled packet with its handler.
    static const std::map<std::string, Handler>& Table();
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
    struct Applied {
        WebResultCode code = WebResultCode::OK;
        // The command applied, as word and comma-separated parameters.
        std::string result;
    };
    static Applied Apply(AccountStore& store, AccountStore::Account& account, const std::string& cheat);
};

}  // namespace testing_gameserver
