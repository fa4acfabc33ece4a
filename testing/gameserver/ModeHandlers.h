#pragma once

#include "testing/gameserver/AccountStore.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// The game-mode requests of the stand-in: one handler per packet, over the stored accounts. A start issues a
// game key, takes its entry cost and returns drops; a clear with that key grants rewards (final counters and
// the reward list), raises progress and stars; a wrong or spent key is refused; the information families
// answer the stored state; rankings sort the stored accounts.
class ModeHandlers {
public:
    // The plain reply to a request of the signed-in account.
    using Handler = std::function<std::string(AccountStore& store, AccountStore::Account& account,
                                              const std::string& requestJson)>;
    // Every handled packet with its handler.
    static const std::map<std::string, Handler>& Table();
    // The dungeon families (DungeonHandlers.cpp): the daily dungeon, the towers and the raid bosses; Table
    // holds them too.
    static const std::map<std::string, Handler>& DungeonTable();
    // The league families (LeagueHandlers.cpp); Table holds them too.
    static const std::map<std::string, Handler>& LeagueTable();
    // The mercenary families (MercenaryHandlers.cpp); Table holds them too.
    static const std::map<std::string, Handler>& MercenaryTable();
    // The visit families (VisitHandlers.cpp); Table holds them too.
    static const std::map<std::string, Handler>& VisitTable();
    // The tutorial start, clear and skip (TutorialHandlers.cpp); Table holds them too.
    static const std::map<std::string, Handler>& TutorialTable();
    // The death temple and road trial families (TempleTrialHandlers.cpp); Table holds them too.
    static const std::map<std::string, Handler>& TempleTrialTable();
    // The invasion families (InvadeHandlers.cpp); Table holds them too.
    static const std::map<std::string, Handler>& InvadeTable();
    // The adventure chapter family (AdventureHandlers.cpp): chapter information and star rewards.
    static const std::map<std::string, Handler>& AdventureTable();
    // An epic-monster charge at its top: the next adventure start of that chapter and difficulty places the
    // stage's traps (its epic monsters), and the charge empties.
    static constexpr std::int32_t kFullEpicCharge = 100;
    // A won adventure battle raises the epic-monster charge of the stage's chapter and difficulty; the
    // charge after it (0 for a stage in no known chapter).
    static std::int32_t RaiseEpicCharge(const AccountStore& store, AccountStore::Account& account,
                                        std::uint32_t stage);
    // The epic-monster charge of the stage's chapter and difficulty as it stands (0 outside a known chapter),
    // which the start and sweep answers carry so that the client's gauge keeps it.
    static std::int32_t EpicCharge(const AccountStore& store, const AccountStore::Account& account,
                                   std::uint32_t stage);
    // The answer with the account's changed achievements in its header, once: the next answer carries only
    // what changes after it.
    static std::string WithAchievements(AccountStore::Account& account, std::string reply);
    // The reply for the packet, or none when it is no game-mode packet. A request without a signed-in
    // session is refused.
    static std::optional<std::string> Answer(AccountStore& store, const std::string& packet,
                                             const std::string& requestJson);
};

}  // namespace testing_gameserver
