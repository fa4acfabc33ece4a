#pragma once

#include "testing/gameserver/LeagueRules.h"
#include "testing/gameserver/MercenaryRules.h"

#include "client/wire/NetCardInfo.h"
#include "client/wire/NetUserInfo.h"
#include "client/wire/UserTypeCode.h"
#include "testing/gameserver/AchievementRules.h"
#include "testing/gameserver/AmplifyRules.h"
#include "testing/gameserver/AttendanceRules.h"
#include "testing/gameserver/CardGroups.h"
#include "testing/gameserver/CollectRules.h"
#include "testing/gameserver/CombineRules.h"
#include "testing/gameserver/Draws.h"
#include "testing/gameserver/AccountSkillRules.h"
#include "testing/gameserver/GuildSkillRules.h"
#include "testing/gameserver/ItemKinds.h"
#include "testing/gameserver/ModeState.h"
#include "testing/gameserver/PartnerApi.h"
#include "testing/gameserver/PlayerTexts.h"
#include "testing/gameserver/RaidRules.h"
#include "testing/gameserver/RecentGains.h"
#include "testing/gameserver/RunRecords.h"
#include "testing/gameserver/ShopRules.h"
#include "testing/gameserver/SocialState.h"
#include "testing/gameserver/StartAccount.h"
#include "testing/gameserver/TempleRewardRules.h"
#include "testing/gameserver/TutorialRules.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace testing_gameserver {

class AccountDatabase;
class EventRules;

// The stand-in's accounts: one per user id, answering the login (new and returning players), nickname
// registration, the account requests, the session-wide lists and the troop requests consistently. Kept in a
// database when given one, so that a second run of the local client meets the same account.
class AccountStore {
public:
    AccountStore();
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    struct Account {
        std::uint64_t userNo = 0;
        std::string socialId;
        std::string nickName;
        std::string sessionKey;
        std::int32_t platform = 0;
        std::vector<std::int32_t> linkedPlatforms;
        // Credentials linked to this account: "platform:token".
        std::vector<std::string> credentials;
        bool left = false;
        std::int32_t push = 3;
        std::string saveData = "[]";
        // The account's heroes with their troop entries, worn items and skills.
        std::vector<NetCardInfo> heroes;
        // The account's record (wealth, experience, caps) that the login sends with the nickname and the
        // server's time.
        NetUserInfo userInfo;
        // The title hero's sequence number (0 for none), set by CardMasterChange.
        std::uint64_t masterCardSeq = 0;
        // The account's game-mode state (attempts, progress, league, items, quests, achievements, ...).
        ModeState modes;
        // The account's social side (attendance boards, ...).
        SocialState social;
    };

    // What the store keeps of every account without decoding it: its keys and the figures the walks over
    // every account read (the league's, the invasion's, the raids', the mercenaries', the death temple's).
    // Computed from the account by EntryOf alone, whenever its row is encoded, and written beside the row,
    // so that it never tells other than the account's text; the start reads the entries alone.
    struct Entry {
        struct Raid {
            std::uint64_t raidSeq = 0;
            std::uint64_t damage = 0;
            ENG_RECORD(Raid, ENG_FIELD(raidSeq), ENG_FIELD(damage))
        };
        std::uint64_t userNo = 0;
        std::string socialId;
        std::string nickName;
        std::string sessionKey;
        std::vector<std::string> credentials;
        std::uint64_t userExp = 0;
        std::uint32_t pvpPoint = 0;
        // The league's title hero index (LeagueTitleIndex) and whether the league troop holds a hero.
        std::uint32_t leagueTitle = 0;
        bool leagueTroop = false;
        eng::DateTime invadeShieldEnd;
        // The highest invasion history number the account holds (0: none).
        std::uint64_t invadeHistorySeq = 0;
        // The raids the account attacked, with the damage it dealt each.
        std::vector<Raid> raids;
        // Whether it lends a hero as mercenary, and how often its heroes were hired in all.
        bool lends = false;
        std::uint32_t hired = 0;
        std::uint32_t deathTempleLp = 0;
        std::uint32_t deathTempleBest = 0;
        ENG_RECORD(Entry, ENG_FIELD(userNo), ENG_FIELD(socialId), ENG_FIELD(nickName), ENG_FIELD(sessionKey),
                   ENG_FIELD(credentials), ENG_FIELD(userExp), ENG_FIELD(pvpPoint), ENG_FIELD(leagueTitle),
                   ENG_FIELD(leagueTroop), ENG_FIELD(invadeShieldEnd), ENG_FIELD(invadeHistorySeq),
                   ENG_FIELD(raids), ENG_FIELD(lends), ENG_FIELD(hired), ENG_FIELD(deathTempleLp),
                   ENG_FIELD(deathTempleBest))
    };
    static Entry EntryOf(const Account& account);
    // The league's title hero of the account: the chosen title hero's index, else the league troop's first.
    static std::uint32_t LeagueTitleIndex(const Account& account);
    // How many decoded accounts the store keeps at most beyond those it must (changed and not yet
    // committed, or handed out during the open request): an unchanged one past the bound is dropped after a
    // commit and read from its row again when next asked for.
    static constexpr std::size_t kDecodedAccounts = 1024;

    // Opens the account database at `path` (made when missing) and reads every account's entry and the
    // shared mode state from it (an account's text is read and decoded when it is first asked for). At its
    // first start an account file beside it (the same name with ".json") is imported once and then kept aside
    // as "NAME.json.imported[-N]", named in the log; a file that is no account list moves aside as
    // "NAME.json.unreadable[-N]" and the store starts empty. A row that does not read (found when it is first
    // asked for, or at the start when its entry does not read either) is kept whole in "PATH.spoiled[-N]",
    // named in a warning, and dropped: it is then found by no look-up, as an unknown account; the other
    // accounts are served. A database or file of a newer format, or one that is there and cannot be read, is
    // left as it is and refused: false, with `error` naming it (and both versions), and the store keeps to
    // memory. Empty: memory only.
    bool SetFile(std::string path, std::string& error);
    // Commits what changed since the last commit (each changed account's row, each changed part of the
    // shared state), in one transaction; false, with the reason logged, when the commit failed (the change
    // stays in memory and the next save tries again). Inside a request it waits for the request's end.
    bool Save();
    // Writes every account and the shared state in the account file's form (the one an older stand-in kept,
    // byte for byte what AccountFile::Encode gives) through "FILE.saving", flushed and renamed over FILE.
    bool Export(const std::string& file, std::string& error) const;
    // The export of a database no store has opened (nstandin --export): its rows read, decoded and written
    // one at a time in the order of the account numbers, byte for byte what Export gives, so that its memory
    // does not grow with the accounts (every account's text held at once took 861 MB at 100,000 accounts,
    // and 1,000,000 did not fit in 4 GB). A row or shared part that does not read is left out (at its
    // defaults) with a warning, where the next start keeps it aside. NotStored: the database has no form
    // yet (a first start to come, which imports an account file); a store's Export is the way then.
    enum class Streamed { Written, NotStored, Unusable, Unwritable };
    static Streamed ExportDatabase(const std::string& database, const std::string& file, std::size_t& count,
                                   std::string& error);
    // One request is one transaction over the store. BeginRequest takes note of the store as it stands (each
    // account and the shared state as they are first handed out for change, so a request pays for what it
    // touches, not for the whole store); EndRequest commits what the request changed, writing nothing when it
    // changed nothing. When that commit fails, every account and the shared state go back to what they were
    // before the request, the log names the failure and the request is answered with ERROR_DB_PO instead of
    // `reply`: nothing is acknowledged that the database does not hold. Without a database both do nothing.
    void BeginRequest();
    std::string EndRequest(std::string reply, const std::string& packet);
    // The accounts the open request has made so far.
    std::size_t MadeInRequest() const;
    // The gold each account the open request handed out for change gained in it (its gold now over its gold
    // when first handed out), by account number; none for an account made in the request or outside one.
    std::map<std::uint64_t, std::uint32_t> GoldGainedInRequest() const;
    // Ends the open request undone whole, writing nothing, as a failed commit does (the caller answers it
    // with a refusal of its own: a peer past its budget of new accounts).
    void RefuseRequest();
    // A test's disk, which refuses every write with that reason (as a full disk says "No space left on
    // device"); empty: the writes go to the disk.
    void SetWriteFault(std::string reason) { m_WriteFault = std::move(reason); }
    // The plain reply JSON for the packet and its deciphered request, or none when the packet is not an
    // account request. `chatHost` names the chat servers.
    std::optional<std::string> Answer(const std::string& packet, const std::string& requestJson,
                                      const std::string& chatHost);
    // The account's title hero (a new account's is its first start hero), null when it has none.
    static const NetCardInfo* TitleHero(const Account& account);
    // The packets Answer takes.
    static const std::vector<std::string>& Packets();
    // The chat servers the login and list answers name; without them, chatHost on port 1605 (where no
    // chat server listens).
    struct ChatPeers {
        std::vector<std::string> community;
        std::vector<std::string> guild;
        std::uint16_t port = 1605;
        std::uint16_t guildPort = 1605;
    };
    void SetChatPeers(ChatPeers peers) { m_ChatPeers = std::move(peers); }
    const Account* FindBySocialId(const std::string& socialId) const;
    // Gives the account of that user id its heroes, making the account when there is none yet.
    void SetHeroes(const std::string& socialId, std::vector<NetCardInfo> heroes);
    // The items of the account's inventory (made when missing), which the item requests answer from.
    void SetItems(const std::string& socialId, std::vector<NetItemInfo> items);
    // Gives the account of that user id its record, making the account when there is none yet.
    void SetUserInfo(const std::string& socialId, NetUserInfo userInfo);
    // The costumes the account of that user id owns, by hero group (made when missing).
    void SetCostumes(const std::string& socialId,
                     std::map<std::uint32_t, std::vector<std::uint32_t>> costumes);
    // The hero the account's last compose made and the price of retrying it (made when missing).
    void SetComposeResult(const std::string& socialId, std::uint64_t cardSeq, std::uint32_t retryDiamond);
    std::size_t Count() const { return m_Slots.size() - m_Gone; }
    // The signed-in account of a session key, if any.
    Account* FindBySession(const std::string& sessionKey);
    // The session key a request body carries (empty for none).
    static std::string SessionKeyOf(const std::string& requestJson);
    // The signed-in account of the session key a request body carries, if any.
    Account* FindByRequest(const std::string& requestJson);
    // The account of that account number, if any.
    Account* FindByUserNo(std::uint64_t userNo);
    // The same, for a look that changes nothing (no account is marked for saving).
    const Account* AccountAt(std::uint64_t userNo) const;
    // The account a request's account number text names ("1001": only the number's own decimal form), if any,
    // without marking it.
    const Account* AccountNamed(const std::string& userSeq) const;
    // The account that registered that nickname, if any (the first made, should two hold it).
    const Account* FindByNickName(const std::string& nickName) const;
    // A new invasion history number, past every number an account holds or was given: one walk of the entries
    // finds the highest after the accounts are placed, and each call counts on from it, so that recording an
    // invasion costs what it touches, not what the store holds.
    std::uint64_t NextInvadeHistorySeq();
    // Every account's entry, in the order the accounts were made (an account handed out for change since its
    // last encoding as it stands now). A walk picks from these and asks AccountAt (or FindByUserNo) for the
    // accounts it picked, after the walk. The references hold until the next account is made.
    template <class Visit>
    void ForEachEntry(Visit visit) const {
        RefreshEntries();
        for (const Entry& entry : m_Entries) {
            if (entry.userNo != 0) {
                visit(entry);
            }
        }
    }
    // How many accounts are held decoded (a test's look at the bound).
    std::size_t DecodedCount() const { return m_DecodedOrder.size(); }
    // Drops unchanged decoded accounts past kDecodedAccounts, as a commit does, for a caller that looked
    // between requests (the chat servers' checks) and holds none of the accounts it was handed any more;
    // without it those looks decoded accounts until the next commit, however many. Nothing inside a request.
    void ReleaseDecoded() { TrimDecoded(); }
    // Every account decoded, in the order made: a test's look at the whole store (it reads every row).
    std::vector<Account> AccountsForTest() const;
    // The account's kind as the login tells it: developer-platform accounts are staff (QA), guests guests.
    static UserTypeCode UserTypeOf(const Account& account);
    // The wealth every new account starts with (gold, ruby, diamond, crystal and the other counters).
    void SetStartWealth(NetUserInfo wealth);
    // The heroes (with their troop places) every new account starts with.
    void SetStartHeroes(std::vector<NetCardInfo> heroes);
    // The inventory items every new account starts with.
    void SetStartItems(std::vector<NetItemInfo> items);
    // The tutorials a player past them holds cleared (the sample pack's), and whether every new account
    // starts with them (a run that skips the tutorials); else a new account has cleared none, as a real
    // server's has, unless its start account says it stands past them.
    void SetClearedTutorials(std::vector<NetTutorialInfo> tutorials);
    void SetSkipTutorials(bool skip) { m_SkipTutorials = skip; }
    // The posts every new account finds in its post box.
    void SetStartPosts(std::vector<NetPostInfo> posts) { m_StartPosts = std::move(posts); }
    // Puts a post into the account's post box under the account's next sequence number.
    static std::uint64_t AddPost(Account& account, NetPostInfo post);
    // Posts one reward from the game master: a hero as a card post, anything else as a gift; the post's type,
    // message and argument are the caller's.
    static std::uint64_t AddRewardPost(Account& account, NetPostInfo post, NetRewardData reward);
    // What every new account takes over the start values above (a --start-account file).
    void SetStartAccount(StartAccount start) { m_StartAccount = std::move(start); }
    const std::optional<StartAccount>& StartAccountValues() const { return m_StartAccount; }
    // The stages the server knows; without any, a start costs the stand-in's fixed price and a clear grants
    // nothing.
    void SetStageRules(std::map<std::uint32_t, StageRule> rules) { m_StageRules = std::move(rules); }
    bool HasStageRules() const { return !m_StageRules.empty(); }
    const StageRule* FindStageRule(std::uint32_t stage) const {
        auto found = m_StageRules.find(stage);
        return found == m_StageRules.end() ? nullptr : &found->second;
    }
    // The adventure chapters the server knows, by chapter id.
    void SetChapterRules(std::map<std::int32_t, ChapterRule> rules) { m_ChapterRules = std::move(rules); }
    bool HasChapterRules() const { return !m_ChapterRules.empty(); }
    const ChapterRule* FindChapterRule(std::int32_t chapter) const {
        auto found = m_ChapterRules.find(chapter);
        return found == m_ChapterRules.end() ? nullptr : &found->second;
    }
    // The chapter and difficulty whose stage list holds the stage, if any.
    std::optional<std::pair<std::int32_t, std::int32_t>> ChapterOfStage(std::uint32_t stage) const {
        for (const auto& [chapter, rule] : m_ChapterRules) {
            for (std::size_t lod = 0; lod < rule.stages.size(); ++lod) {
                for (std::uint32_t listed : rule.stages[lod]) {
                    if (listed == stage) {
                        return std::make_pair(chapter, static_cast<std::int32_t>(lod));
                    }
                }
            }
        }
        return std::nullopt;
    }
    // The quests the server knows (the quest table), each with the stage its battle plays.
    void SetQuestStages(std::map<std::int32_t, QuestRule> quests) { m_QuestStages = std::move(quests); }
    const std::map<std::int32_t, QuestRule>& QuestStages() const { return m_QuestStages; }
    // The story stages the server knows, by stage index; a chapter's record lists the stars of these.
    void SetStoryStages(std::map<std::uint32_t, StoryStage> stages) { m_StoryStages = std::move(stages); }
    const std::map<std::uint32_t, StoryStage>& StoryStages() const { return m_StoryStages; }
    // The server's own draws (rewards, drops), randomly seeded until a seed is given.
    Draws& Drawing() { return m_Draws; }
    void SetDrawSeed(std::uint32_t seed) { m_Draws.Seed(seed); }
    // The game-mode state all accounts share (handed out for change: the next save encodes it again).
    SharedModeState& Shared();
    // The league's settings and its season's window (fixed from now when set; the settings' defaults, from
    // the first use, when never set). Setting them prepares their rival accounts.
    void SetLeague(LeagueSettings settings);
    const LeagueSettings& League() const { return m_League; }
    const LeagueSeason& Season();
    // Accounts that lend a hero as mercenary, registered as a registration would: each lender's hero is
    // marked (a hero the account does not hold registers nothing) with its price and hire counts.
    void SetMercenaries(const MercenaryLenders& lenders);
    const SharedModeState& Shared() const { return m_Shared; }
    // The guild the account is a member of, none for an account in no guild, found through an index of the
    // guilds' members, so that a request reading its account's guild (the login, the tax on a gold income)
    // costs what it touches, not the number of guilds. While the shared state is handed out for change (in
    // the open request, or outside one until the next save) the guilds are read as they stand.
    const GuildRecord* GuildOfMember(std::uint64_t userNo) const;
    // The places in the guild list (Shared().guilds.guilds) of the guild the account is a member of (none
    // for an account in no guild) and of the guilds holding its join requests, found the same way.
    std::optional<std::size_t> GuildPlaceOfMember(std::uint64_t userNo) const;
    std::vector<std::size_t> GuildPlacesAskedBy(std::uint64_t userNo) const;
    // The achievements the server judges.
    void SetAchievementRules(AchievementRules rules) { m_AchievementRules = std::move(rules); }
    const AchievementRules& Achievements() const { return m_AchievementRules; }
    // The attendance boards the server judges.
    void SetAttendanceRules(AttendanceRules rules) { m_AttendanceRules = std::move(rules); }
    const AttendanceRules& Attendance() const { return m_AttendanceRules; }
    // What each tutorial's first clear grants.
    void SetTutorialRules(TutorialRules rules) { m_TutorialRules = std::move(rules); }
    const TutorialRules& Tutorials() const { return m_TutorialRules; }
    // The death temple's season rewards, which an ended season settles into.
    void SetTempleRewards(TempleRewardRules rules) { m_TempleRewards = std::move(rules); }
    const TempleRewardRules& TempleRewards() const { return m_TempleRewards; }
    // The raid reward table a claim on a fallen boss pays by.
    void SetRaidRewards(RaidRewardRows rows) { m_RaidRewards = std::move(rows); }
    const RaidRewardRows& RaidRewards() const { return m_RaidRewards; }
    // The guild skill table a skill research is judged by.
    void SetGuildSkillRules(GuildSkillRules rules) { m_GuildSkillRules = std::move(rules); }
    const GuildSkillRules& GuildSkills() const { return m_GuildSkillRules; }
    // The account skill table a skill step's learn is judged by.
    void SetAccountSkillRules(AccountSkillRules rules) { m_AccountSkillRules = std::move(rules); }
    const AccountSkillRules& AccountSkills() const { return m_AccountSkillRules; }
    // The shop's products the server sells.
    void SetShopRules(ShopRules rules) { m_ShopRules = std::move(rules); }
    // The key the phone store signs its purchase data with (shared with the store, as a real server holds
    // the store's key); empty: no store receipt is taken.
    void SetStoreSigningKey(std::string key) { m_StoreSigningKey = std::move(key); }
    const std::string& StoreSigningKey() const { return m_StoreSigningKey; }
    // Changes the account of that user id (made when missing) and saves it.
    void Change(const std::string& socialId, const std::function<void(Account&)>& change) {
        change(AccountOf(socialId));
        Save();
    }
    // How many checks of a publisher order answer "no notice yet" before the publisher's notice arrives.
    void SetPublisherNoticeChecks(std::int32_t checks) { m_PublisherNoticeChecks = checks; }
    std::int32_t PublisherNoticeChecks() const { return m_PublisherNoticeChecks; }
    // The desktop store's partner interface the server calls, with the publisher key and the game's
    // application id there (the server's own settings).
    PartnerApi& DesktopPartner() { return m_DesktopPartner; }
    void SetDesktopStore(std::string publisherKey, std::string appId) {
        m_DesktopPublisherKey = std::move(publisherKey);
        m_DesktopAppId = std::move(appId);
    }
    const std::string& DesktopPublisherKey() const { return m_DesktopPublisherKey; }
    const std::string& DesktopAppId() const { return m_DesktopAppId; }
    const ShopRules& Shop() const { return m_ShopRules; }
    // The timed events the server runs (none until set).
    void SetEventRules(std::shared_ptr<const EventRules> rules) { m_EventRules = std::move(rules); }
    const EventRules* Events() const { return m_EventRules.get(); }
    // The server's clock: the local clock moved by whole days (a test server's settable day).
    void SetDayOffset(std::int32_t days) { m_DayOffset = days; }
    eng::DateTime ServerNow() const { return eng::DateTime::Now().AddDays(m_DayOffset); }
    // The item table's kinds, which the item families tell devil crystals and passes apart by.
    void SetItemKinds(ItemKinds kinds) { m_ItemKinds = std::move(kinds); }
    const ItemKinds& Kinds() const { return m_ItemKinds; }
    // The recipe table the make family judges by.
    void SetCombineRules(CombineRules rules) { m_CombineRules = std::move(rules); }
    const CombineRules& Combines() const { return m_CombineRules; }
    void SetAmplifyRules(AmplifyRules rules) { m_AmplifyRules = std::move(rules); }
    const AmplifyRules& Amplifies() const { return m_AmplifyRules; }
    // The hero table's families, which the troop families keep one hero of each per troop by.
    void SetCardGroups(CardGroups groups) { m_CardGroups = std::move(groups); }
    const CardGroups& Groups() const { return m_CardGroups; }
    // The rules for the names and texts players write (nicknames, guild texts, letters), with the
    // deployment's forbidden words.
    PlayerTexts& Texts() const { return *m_Texts; }
    // The collect table's sets, which a collection take is judged by.
    void SetCollectRules(CollectRules rules) { m_CollectRules = std::move(rules); }
    const CollectRules& Collections() const { return m_CollectRules; }
    // The gains each account's client may announce to the chat (RecentGains): in memory only, never saved,
    // and kept beside the accounts so that the chat's check changes no account.
    void NoteGain(std::uint64_t userNo, NChatType kind, std::uint32_t index) const {
        m_Gains[userNo].Add(kind, index);
    }
    bool TakeGain(std::uint64_t userNo, NChatType kind, std::uint32_t index) const {
        const auto found = m_Gains.find(userNo);
        return found != m_Gains.end() && found->second.Take(kind, index);
    }
    // The run's records beside the accounts (ended sessions, result requests): in memory only, never saved.
    RunRecords& Run() const { return m_Run; }
    // Moves the account's achievements on by one event of the detail type.
    void ReportAchievement(Account& account, std::string_view detailType, std::uint32_t condition,
                           std::uint32_t count = 1) const {
        m_AchievementRules.Report(account.modes.achievements, account.modes.achievementChanges, detailType,
                                  condition, count);
    }

private:
    std::optional<ChatPeers> m_ChatPeers;
    Account& NewAccount(const std::string& socialId);
    // The tutorial records a new account starts with: none, or the cleared ones (SetSkipTutorials, or a
    // start account past them).
    std::vector<NetTutorialInfo> StartTutorials() const;
    void OpenFirstStage(Account& account) const;
    Account& AccountOf(const std::string& socialId);
    Account* FindByCredential(const std::string& credential);
    Account* FindSignedIn(const std::string& credential, const std::string& socialId);
    // The account of that number without marking it (null for none), through each number's place.
    Account* AtNumber(std::uint64_t userNo) const;
    // The account at that place, decoded from its row when it is not held (null when the row does not read:
    // it is then set aside and dropped).
    Account* Decoded(std::size_t place) const;
    // The row of that place read and decoded, with the hash of its text (none when it does not read: set
    // aside and dropped).
    std::optional<Account> ReadRow(std::size_t place, std::size_t& hash) const;
    // Each account held or read from its row, in the order made (none is kept decoded by this).
    template <class Take>
    void EveryAccount(Take take) const;
    // Drops the place of an account whose row does not read, keeping its text whole beside the database.
    void DropSpoiled(std::size_t place, const std::string& fault, const std::string& text);
    // Drops unchanged decoded accounts past kDecodedAccounts (outside a request).
    void TrimDecoded();
    void RefreshEntries() const;
    std::size_t PlaceOf(const Account& account) const;
    void ClearPlaces();
    // Places the accounts (all decoded, without rows), or the entries read at the start (none decoded).
    void PlaceAccounts(std::vector<Account> accounts);
    void PlaceEntries(std::vector<Entry> entries);
    // Gives an older database its entries, reading and decoding each row once.
    bool FillEntries(std::string& error);
    // The accounts all decoded and the database let go: the store keeps to memory.
    void KeepToMemory();
    // Every way to an account that may change it passes through here, so that the next commit encodes it
    // again (and an open request keeps it as it was).
    Account* Touched(Account* account);
    void MoveAside(const std::string& file, const std::string& reason);
    bool OpenDatabase(std::string& error);
    bool ReadDatabase(std::string& error);
    bool ImportFile(const std::string& json, bool& imported, std::string& error);

    // The keys the look-ups find an account by: for each key of each place's entry, the places holding it.
    // An account handed out for change since (`m_Touched`) may hold other keys than its entry until it is
    // indexed again, so a look-up checks those too.
    using Index = std::unordered_multimap<std::string, std::size_t>;
    // Reindex makes the place's entry again from its (decoded) account and indexes it; IndexEntry indexes
    // the entry as it is (not indexed yet), Unindex drops the entry's keys.
    void Reindex(std::size_t place);
    void IndexEntry(std::size_t place);
    void Unindex(std::size_t place);
    void IndexTouched();
    template <class Key>
    std::set<std::size_t> Places(const Index& index, const std::string& key, Key keyOf) const;
    template <class Key>
    std::size_t Look(const Index& index, const std::string& key, Key keyOf) const;

    // What changed since the last commit, encoded: each account whose text is not its row's (place, text,
    // its hash), each part of the shared state likewise, and whether the next account number moved; and
    // whether any of it is the open request's own (not only a retry of a commit that failed before).
    struct Encoded {
        struct Row {
            std::size_t place = 0;
            std::string text;
            std::string entry;
            std::size_t hash = 0;
        };
        struct Part {
            std::string name;
            std::string text;
            std::size_t hash = 0;
        };
        std::vector<Row> accounts;
        std::vector<Part> shared;
        bool nextUserNo = false;
        bool own = false;
        bool Changed() const { return !accounts.empty() || !shared.empty() || nextUserNo; }
    };
    Encoded EncodeChanged(std::size_t requestAccounts);
    // Commits the encoded rows in one transaction (the kept hashes follow on success); on failure every
    // place stays pending for the next commit.
    bool Commit(const Encoded& encoded, std::string& error, bool begun = false);

    // Each place's account (in the order made): decoded, or null and read from its row when asked for; the
    // hash of its row's text as the database holds it (known once read or written; 0: none yet), and
    // whether the database holds its row.
    struct Slot {
        std::unique_ptr<Account> account;
        std::size_t rowHash = 0;
        bool stored = false;
    };
    std::vector<Slot> m_Slots;
    // Each place's entry (userNo 0: a place dropped as spoiled), the places decoded in the order they were
    // (the oldest dropped first) and how many places were dropped.
    std::vector<Entry> m_Entries;
    std::deque<std::size_t> m_DecodedOrder;
    std::size_t m_Gone = 0;
    std::map<std::uint64_t, std::size_t> m_Places;
    Index m_BySocialId;
    Index m_ByNickName;
    Index m_BySession;
    Index m_ByCredential;
    std::string m_File;
    std::unique_ptr<AccountDatabase> m_Database;
    // The hash of each part of the shared state as the database holds it; the next account number it holds.
    std::map<std::string, std::size_t> m_SharedHashes;
    std::uint64_t m_StoredNextUserNo = 0;
    // The accounts (by place) and whether the shared state were handed out for change since the last
    // encoding; and those encoded since but not committed (a commit that failed), tried again at the next.
    std::set<std::size_t> m_Touched;
    bool m_SharedTouched = false;
    // The highest invasion history number held or given, once a walk has found it since the places were set.
    std::optional<std::uint64_t> m_InvadeHistorySeq;
    std::set<std::size_t> m_Pending;
    bool m_SharedPending = false;
    // The store before the open request: its count of accounts and next number, each account as it was
    // when first handed out during the request (by place) and the shared state likewise.
    struct Before {
        std::size_t accounts = 0;
        std::uint64_t nextUserNo = 0;
        std::map<std::size_t, Account> changed;
        std::optional<SharedModeState> shared;
    };
    std::optional<Before> m_Request;
    void Undo(Before& before);
    std::string m_WriteFault;
    std::uint64_t m_NextUserNo = 1001;
    NetUserInfo m_StartWealth;
    std::vector<NetCardInfo> m_StartHeroes;
    std::vector<NetItemInfo> m_StartItems;
    std::vector<NetTutorialInfo> m_ClearedTutorials;
    bool m_SkipTutorials = false;
    std::vector<NetPostInfo> m_StartPosts;
    std::optional<StartAccount> m_StartAccount;
    std::map<std::uint32_t, StageRule> m_StageRules;
    std::map<std::int32_t, ChapterRule> m_ChapterRules;
    std::map<std::uint32_t, StoryStage> m_StoryStages;
    std::map<std::int32_t, QuestRule> m_QuestStages;
    SharedModeState m_Shared;
    // Each guild member's place in the guild list and the places of the guilds each account asked to join,
    // made on the first look-up after the shared state was last handed out for change or replaced.
    struct GuildIndex {
        std::unordered_map<std::uint64_t, std::size_t> members;
        std::unordered_map<std::uint64_t, std::vector<std::size_t>> requests;
    };
    const GuildIndex& IndexedGuilds() const;
    mutable std::optional<GuildIndex> m_GuildIndex;
    AchievementRules m_AchievementRules;
    AttendanceRules m_AttendanceRules;
    TutorialRules m_TutorialRules;
    TempleRewardRules m_TempleRewards;
    RaidRewardRows m_RaidRewards;
    GuildSkillRules m_GuildSkillRules;
    AccountSkillRules m_AccountSkillRules;
    ShopRules m_ShopRules;
    std::string m_StoreSigningKey;
    std::int32_t m_PublisherNoticeChecks = 0;
    PartnerApi m_DesktopPartner;
    std::string m_DesktopPublisherKey;
    std::string m_DesktopAppId;
    std::shared_ptr<const EventRules> m_EventRules;
    std::int32_t m_DayOffset = 0;
    ItemKinds m_ItemKinds;
    CombineRules m_CombineRules;
    AmplifyRules m_AmplifyRules;
    CardGroups m_CardGroups;
    std::shared_ptr<PlayerTexts> m_Texts = std::make_shared<PlayerTexts>();
    CollectRules m_CollectRules;
    Draws m_Draws;
    LeagueSettings m_League;
    std::optional<LeagueSeason> m_Season;
    mutable std::map<std::uint64_t, RecentGains> m_Gains;
    mutable RunRecords m_Run;
};

}  // namespace testing_gameserver
