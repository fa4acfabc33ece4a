#pragma once

#include "client/data/NSecurityData.h"
#include "client/wire/NGuildGrade.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/AccountSummary.h"
#include "testing/gameserver/EventRules.h"
#include "testing/gameserver/GuildWarHandlers.h"
#include "testing/gameserver/transport/RequestRing.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_gameserver {

// What the stand-in does with one packet instead of answering normally.
// NoResultCode: the answer without its top-level "ret_code" member (every other answer carries one).
enum class Fault {
    None,
    NoAnswer,
    Delay,
    ErrorStatus,
    CloseConnection,
    Garbage,
    EmptyBody,
    WrongKey,
    NoResultCode
};

// The stand-in game server on loopback: it reads enciphered request bodies posted to "/api/<packet>" and
// answers in the "Data" envelope, from a scripted reply per packet, else from its account store (login,
// nickname, account requests, the session-wide lists and the troop requests), else from its families'
// handlers over the same accounts (PacketNames lists every packet they take). A packet no family takes is
// refused with ERROR_WRONG_COMMAND, as a real server refuses a command it does not know. It is also the
// service-info host: "/api/ServerInfo" takes and answers plain JSON. The last requests are kept for the test
// to read (deciphered; the service-info query as posted) in a bounded ring (RequestRing), and the transport
// bounds what a peer sends (GuardedHttpServer).
class GameServer {
public:
    // The service-info answer. Without a url the answer names this server itself.
    struct ServiceInfo {
        std::uint32_t code = 0;
        std::optional<std::string> url;
        std::string msg;
        std::string ext;
        std::uint8_t is_pre_download = 0;
        std::uint8_t serverType = 0;
        std::uint8_t versionServer = 0;
        std::uint8_t versionState = 0;
    };

    explicit GameServer(NSecurityData security);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Listens on that loopback port (0: a free one); false when it cannot.
    bool Start(int port = 0);
    void Stop();
    // "http://127.0.0.1:<port>/api/"
    std::string BaseUrl() const;
    // The trade market's "http://127.0.0.2:<port>/api/" (a second port of 127.0.0.1 where the machine has no
    // second loopback address), which the login answer sends as `tradeUrl`; empty before Start.
    std::string TradeUrl() const;

    // The plain JSON answered to the packet (enciphered on the way out).
    void SetReply(const std::string& packet, std::string json);
    // The packet is answered by the stand-in's own handlers again.
    void ClearReply(const std::string& packet);
    // The families' answer to a deciphered request, as the server's address (trade: the trade server's)
    // answers it, without the transport, the scripted replies and the faults: for tests that ask many.
    std::string Answer(const std::string& packet, const std::string& json, bool trade = false);
    // A packet of a test's own, which no family takes, answered OK with the request's members echoed back
    // under "echo" (the transport's tests).
    void SetEcho(const std::string& packet);
    // Every packet a family of the stand-in takes, on the game server's address or the trade server's,
    // sorted and each once.
    static std::vector<std::string> PacketNames();
    void SetFault(const std::string& packet, Fault fault, int delayMs = 0);
    // A fault by its name ("ErrorStatus"), none for another name or "None"; the names, comma-separated.
    static std::optional<Fault> FaultNamed(std::string_view name);
    static std::string FaultNames();
    // The fault meets the packet's next request only; the requests after it are answered as usual.
    void SetFaultOnce(const std::string& packet, Fault fault);
    void SetServiceInfo(ServiceInfo info);
    // The wealth every new account starts with.
    void SetStartWealth(NetUserInfo wealth);
    // What each adventure stage costs and grants; a stage missing from a given table is refused.
    void SetStageRules(std::map<std::uint32_t, StageRule> rules);
    // The adventure chapters (stages and star-reward needs by difficulty), by chapter id.
    void SetChapterRules(std::map<std::int32_t, ChapterRule> rules);
    // Where each story stage lies (chapter, slot, difficulty), for the story chapters' records.
    void SetStoryStages(std::map<std::uint32_t, StoryStage> stages);
    // The quest table's quests, each with the stage its battle plays.
    void SetQuestStages(std::map<std::int32_t, QuestRule> quests);
    // The heroes every new account starts with, placed in their troops.
    void SetStartHeroes(std::vector<NetCardInfo> heroes);
    // The inventory items every new account starts with.
    void SetStartItems(std::vector<NetItemInfo> items);
    // The tutorials a player past them holds cleared, and whether new accounts start with them (by default
    // they have cleared none, as a real server's new accounts have).
    void SetClearedTutorials(std::vector<NetTutorialInfo> tutorials);
    void SetSkipTutorials(bool skip);
    // The posts every new account finds in its post box.
    void SetStartPosts(std::vector<NetPostInfo> posts);
    // What every new account takes over the start values (a --start-account file).
    void SetStartAccount(StartAccount start);
    // The achievements the server judges; their changes ride in the header of the answer that made them.
    void SetAchievementRules(AchievementRules rules);
    // The attendance boards the server judges, and its clock moved by whole days (the settable server day).
    void SetAttendanceRules(AttendanceRules rules);
    // What each tutorial's first clear grants.
    void SetTutorialRules(TutorialRules rules);
    // The death temple's season rewards, which an ended season settles into.
    void SetTempleRewards(TempleRewardRules rules);
    void SetShopRules(ShopRules rules);
    // The phone store's signing key, by which store receipts are checked.
    void SetStoreSigningKey(std::string key);
    // The publisher's notice of a payment (the SDK's order id, the purchase number paid) for the account;
    // it reaches the server's checks after the settable number of checks.
    void NotePublisherPayment(const std::string& socialId, std::string orderId, std::uint64_t purchaseSeq);
    void SetPublisherNoticeChecks(std::int32_t checks);
    // The desktop store: the partner key and application id the server calls its partner interface with;
    // the partner interface itself, whose overlay side the local store kit answers.
    void SetDesktopStore(std::string publisherKey, std::string appId);
    PartnerApi& DesktopPartner();
    // The timed events the server runs and judges the claims of.
    void SetEventRules(EventRules rules);
    void SetDayOffset(std::int32_t days);
    // The item table's kinds (devil crystals, their passes and tickets), by item index.
    void SetItemKinds(ItemKinds kinds);
    // The raid bosses every account shares (an account file's own bosses replace them).
    void SetRaidBosses(std::vector<SharedModeState::RaidBoss> bosses);
    void SetRaidRewards(RaidRewardRows rows);
    void SetGuildSkillRules(GuildSkillRules rules);
    void SetAccountSkillRules(AccountSkillRules rules);
    void SetCombineRules(CombineRules rules);
    void SetAmplifyRules(AmplifyRules rules);
    // The hero table's families, by hero index: a troop holds one hero of a family.
    void SetCardGroups(CardGroups groups);
    // The deployment's forbidden words: names and guild texts holding one are refused, letters starred.
    void SetForbiddenWords(const std::vector<std::string>& words);
    // The collect table's sets, by which a collection take is judged.
    void SetCollectRules(CollectRules rules);
    // The league's season, rival accounts, hall of fame and last season's reward (LeagueRules.h).
    void SetLeague(LeagueSettings league);
    // The accounts lending a hero as mercenary (after the league, whose rivals may lend).
    void SetMercenaries(const MercenaryLenders& lenders);
    // Seeds the server's own draws (reward chances and counts, hero drops): the same seed and the same
    // requests give the same answers. Without it the draws are randomly seeded. Session and game keys stay
    // random.
    void SetDrawSeed(std::uint32_t seed);
    // Keeps the accounts in that database (read now, committed after every answer that changed them; an
    // account file beside it imported at its first start). False, with the reason in `error`, when it (or the
    // file) is of a newer format or cannot be read (left untouched), or the import cannot be committed.
    bool SetAccountFile(std::string path, std::string& error);
    // Commits the accounts that changed since the last commit; false when the commit failed.
    bool SaveAccounts();
    // A copy of the account of that user id, if any.
    std::optional<AccountStore::Account> FindAccount(const std::string& socialId) const;
    std::size_t AccountCount() const;
    // The chat servers the login and the chat list answers name.
    void SetChatPeers(AccountStore::ChatPeers peers);
    // The account number of a signed-in session key (the chat servers' logon check), if any.
    std::optional<std::uint64_t> UserNoOfSession(const std::string& sessionKey) const;
    // The account's grade in that guild (None when it is no member): the chat server's expulsion check.
    NGuildGrade GuildGradeOf(std::uint64_t userNo, std::uint64_t guildSeq) const;
    // The account's nickname (empty for none): the chat server's stamp on a relayed line.
    std::string NickNameOf(std::uint64_t userNo) const;
    // Takes one of the account's recent gains of that kind and row (AccountStore::TakeGain): the chat server
    // relays a gain line only for one; false when the account holds none.
    bool TakeRecentGain(std::uint64_t userNo, NChatType kind, std::uint32_t index) const;
    // The guild war's clock for tests: how long each war state lasts, and a guild's state ended at once
    // (at peace, the guild enters the matching).
    void SetGuildWarSchedule(GuildWarHandlers::Schedule schedule);
    void AdvanceGuildWar(std::uint64_t guildSeq);
    // Seeds the guild world (GuildHandlers::Seed) and saves it, once every setting is made: the program
    // stand-ins do so before their first request, so that no request makes it.
    void SeedGuildWorld();
    // The accounts the stand-in makes of its own: the league's rivals and the seeded guild world's keepers
    // and applicants (what a run's count of accounts adds to the players').
    std::size_t OwnAccountCount() const;
    // The summary of the account of that user id as the server holds it (level by the client's experience
    // curve, stars summed over the cleared adventure stages), if there is such an account.
    std::optional<AccountSummary> AccountSummaryOf(const std::string& socialId) const;
    // How many accounts the store holds decoded (a test's look at its bound).
    std::size_t DecodedAccountCount() const;
    // The heroes of the account of that user id (made when missing), which the troop requests answer from.
    void SetHeroes(const std::string& socialId, std::vector<NetCardInfo> heroes);
    // The inventory items of the account of that user id (made when missing).
    void SetItems(const std::string& socialId, std::vector<NetItemInfo> items);
    // The record of the account of that user id (made when missing), which its login sends.
    void SetUserInfo(const std::string& socialId, NetUserInfo userInfo);
    // The costumes of the account of that user id (made when missing), by hero group.
    void SetCostumes(const std::string& socialId,
                     std::map<std::uint32_t, std::vector<std::uint32_t>> costumes);
    // The hero the account's last compose made (the one a retry may give up) and the retry's price.
    void SetComposeResult(const std::string& socialId, std::uint64_t cardSeq, std::uint32_t retryDiamond);

    using Received = ReceivedRequest;
    // The last requests taken (RequestRing's bounds), oldest first.
    std::vector<Received> Requests() const;
    // Requests of that packet since the start (RequestRing's bound on the names counted).
    std::size_t PostCount(const std::string& packet) const;
    // How many requests the ring keeps (0: none; the counts go on): a program keeps none.
    void SetRequestsKept(std::size_t requests);
    std::size_t RequestBytesKept() const;
    // The new accounts one peer (a source address) may make: `burst` at once, then `perSecond`; a request
    // past it is answered 503 with a retry hint and undone (AccountBudget; 1,000 and 2 by default).
    void SetAccountBudget(double burst, double perSecond);
    std::uint64_t RefusedPastAccountBudget() const;
    // The largest request body the transport takes (the trade server's alike), and how many it refused.
    std::size_t BodyLimit() const;
    std::uint64_t RefusedBodies() const;
    // How many result requests (won, lost or left, of any mode) named the battle of that key.
    std::uint32_t ResultRequestCount(const std::string& gameKey) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace testing_gameserver
