#pragma once

#include "client/wire/NGuildWarState.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/AccountStore.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// The stand-in's guild castles and wars: lent heroes and gate troops per guild, formations, matching, the
// war running None, Matching, Ready, War, Rest and None again on the stand-in's clock, the gates worn down
// by attacks whose damage it bounds, results and rewards once, and the war ranking of the stored guilds.
// Every refusal is a result code with nothing changed.
class GuildWarHandlers {
public:
    using Handler = std::function<std::string(AccountStore& store, AccountStore::Account& account,
                                              const std::string& requestJson)>;
    static const std::map<std::string, Handler>& Table();

    // Seconds each war state lasts before the next; a fixture may shorten them.
    struct Schedule {
        double matching = 5 * 60.0;
        double ready = 5 * 60.0;
        double war = 10 * 60.0;
        double rest = 5 * 60.0;
    };
    static Schedule& WarSchedule();
    // Ends the guild's current war state at once (at peace: enters the matching, without its price).
    static void AdvanceWar(AccountStore& store, std::uint64_t guildSeq);
    // Moves every guild's war on to the stand-in's clock (every guild request does, so that a guild's record
    // tells the state the war is in).
    static void Tick(AccountStore& store);
    // The guild's war state as the stand-in's clock has it now.
    static NGuildWarState WarStateOf(AccountStore& store, std::uint64_t guildSeq);
    // A gate's hit points per gate on every castle the stand-in makes.
    static constexpr std::int64_t kGateHp = 1000;

    // The attack road of the war battle families: whether the account may attack that guild's gate now.
    static std::optional<WebResultCode> CheckAttack(AccountStore& store, const AccountStore::Account& account,
                                                    std::uint64_t enemyGuildSeq, int gate);
    // An attack's end: the damage (bounded by what one battle can do) lowers the gate and counts for the
    // attacker; the enemy's gates after it and the war state.
    struct ClearOutcome {
        std::array<std::int64_t, 4> gates{};
        NGuildWarState state = NGuildWarState::None;
        std::uint32_t damage = 0;
    };
    static ClearOutcome ApplyClear(AccountStore& store, AccountStore::Account& account, int gate,
                                   std::int64_t claimedDamage, bool counted);
};

}  // namespace testing_gameserver
