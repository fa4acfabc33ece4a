#pragma once

#include "client/data/NRewardData.h"
#include "client/wire/NetGameResultInfo.h"
#include "client/wire/NetInvadeHistory.h"
#include "client/wire/NetRewardData.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/StageReward.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The battle keys, plain clear grants and reward posts the game-mode families share (ModeHandlers.cpp,
// DungeonHandlers.cpp).
namespace testing_gameserver::mode_support {

// A new battle key for the tried stage, remembered as the live attempt of the start packet (the earlier
// attempt of that packet is closed).
// A start whose stages run side by side (the tutorials, each its own guide) closes only the earlier
// attempt of its packet and stage.
enum class OneAttempt { OfPacket, OfStage };
std::string IssueKey(AccountStore::Account& account, const std::string& startPacket, std::uint32_t stage,
                     std::uint8_t troopNo = 1, OneAttempt one = OneAttempt::OfPacket);

// The attempt a clear names, when its key was issued by one of the starts and is not spent yet.
ModeState::Attempt* LiveAttempt(AccountStore::Account& account, const std::string& key,
                                std::initializer_list<const char*> startPackets);

// A battle's result request (won, lost or left): counted by the battle's key whether or not the key is still
// live, since a battle reports its result once (in the run's records, never in the saved account; a key the
// account no longer keeps is not counted).
ModeState::Attempt* ResultAttempt(AccountStore& store, AccountStore::Account& account, const std::string& key,
                                  std::initializer_list<const char*> startPackets);

// Whether a battle's reported result is one of the results there are (NONE to DRAW): a result request naming
// another is refused as no client writes it.
bool KnownResult(NGameResult result);

// Grants a clear's gold and account experience and reports them as the result block.
NetGameResultInfo GrantClear(AccountStore::Account& account, std::uint32_t gold, std::uint32_t userExp,
                             bool firstClear);

// The entries of the stage's reward row that this clear earns, each drawn (chance, count, pick) with the
// server's generator and filed into the result's rewards: every clear's and every drop's, and on the first
// clear the first clear's. The gold among them counts into the result's clear and drop gold, so that those
// say what the run paid (a sweep's rows and the result panels read them beside the reward lines).
void GrantStageRewards(AccountStore& store, AccountStore::Account& account, const StageRule& rule,
                       bool firstClear, NetGameResultInfo& result);

// The experience a won clear of the stage pays (account, hero): the rule its start dialog shows.
NRewardData::ClearExp ClearExpOf(const StageRule& rule);

// A won clear of a stage of any mode, as the stage table says: the stage row's gold, the clear's account
// experience, its hero experience to the attempt's troop, then its reward row's entries. A stage the table
// does not hold grants nothing.
NetGameResultInfo GrantStageClear(AccountStore& store, AccountStore::Account& account,
                                  const ModeState::Attempt& attempt, bool firstClear);

// Whether a content that opens at its unlock stage of the campaign (`NConstantsCS::ContentsLock_Tarn`) is
// still locked for the account: the stage not cleared, by the rule the client's battle menu and lobby gates
// judge it (`NStageProgress::IsClearStage`). The server holds to it whatever the client let through.
bool ContentLocked(const AccountStore::Account& account, std::uint16_t unlockStage);

// The unlock stage of the content a request belongs to (every request of the towers, the league, the daily
// dungeon, the raids, the road trial, the invasion and the death temple that changes the account), none for
// the reads that fill the screens and for the requests of no locked content.
std::optional<std::uint16_t> LockStageOf(std::string_view packet);
// The lock's refusal of a request, before any other check: ERROR_NOT_ENOUGH_USER_LEVEL while its content is
// locked for the account (ContentLocked), none otherwise. The mode families' table puts it before each
// handler of a locked content's request. The league is judged only by a store with a stage table (a
// stand-in without one has no campaign to open it by).
std::optional<WebResultCode> LockRefusal(const AccountStore& store, const AccountStore::Account& account,
                                         std::string_view packet);

// The troop number a start names, as the stand-in files it: none named (0) is troop 1.
std::uint8_t StartTroopNo(std::int64_t named);
// A start's troop refused: a number past the troops (above 4, or below 0), or that troop of the type the
// start's battle is fought with (`NSession::GetStageTroopType`) holding no hero, answered with the family's code (the client refuses the start with
// "NeedToSetDeck" before it sends). The stage starts have no code of their own for it: the quest stage
// start's, whose text the client shows. None when the troop may fight.
std::optional<WebResultCode> EmptyTroopRefusal(
    const AccountStore& store, const AccountStore::Account& account, std::string_view startPacket, std::int64_t troopNo,
    WebResultCode code = WebResultCode::ERROR_QUEST_STAGE_START_TROOP_CARD_CNT);

// A plain start: it issues a key for the tried stage.
template <class Records>
std::string KeyStart(AccountStore::Account& account, const char* packet, std::uint32_t stage) {
    typename Records::Response reply;
    reply.game_key = IssueKey(account, packet, stage);
    return handler::Answer(reply);
}

// Whether the post box takes that many more posts (its ordinary posts counted, as the client's previews
// count).
bool PostBoxHolds(const AccountStore::Account& account, std::size_t posts);
// A reward row's entries drawn as post lines (an entry the draw skips or yields none of gives no line).
std::vector<NetRewardData> DrawPostLines(AccountStore& store, const std::vector<StageReward>& entries);
// A post for each reward line from the game master, heroes in the hero group.
void PostRewards(AccountStore::Account& account, const std::vector<NetRewardData>& rewards,
                 const std::string& message, std::uint32_t arg1);

// The other stored account with the closest league points: the opponent a match finds (none alone).
const AccountStore::Account* Opponent(const AccountStore& store, const AccountStore::Account& account);
// The account's league troop (troop 1 of Troop_Pvp), in hero order.
std::vector<NetCardInfo> PvpTroop(const AccountStore::Account& account);

// An invasion of the defender's base (none: a base no account holds) by the attacker, kept in both
// histories: the attacker's entry shows its result, the defender's offers the revenge. History numbers run on
// from the highest any account holds, so that they stay unique across runs on one account file.
void RecordInvasion(AccountStore& store, AccountStore::Account& attacker, AccountStore::Account* defender,
                    std::uint8_t clearStep, std::uint32_t takenOre, const eng::DateTime& when);

// The newest invasion the account suffered, as its login tells it; none when it suffered none.
std::optional<NetInvadeHistory> LastInvasionSuffered(const AccountStore::Account& account);

}  // namespace testing_gameserver::mode_support
