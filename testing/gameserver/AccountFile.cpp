/*
 * Turns accounts and the state they share into JSON text and back, by way of plain stored records
 * that the record codec can read and write. Writing goes from account to stored record to text,
 * and Assemble then joins the ready account texts between a fixed head and tail. Reading first
 * takes the version alone, then chooses the old identity form or the full form, where the accounts
 * are cut out of the text and decoded one at a time so that a bad one does not take the rest with
 * it. A new member has to be carried through its stored record, its ENG_RECORD list and the
 * conversions in both directions.
 */
#include "testing/gameserver/AccountFile.h"

#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/FieldCount.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace testing_gameserver {

namespace {

// The stored forms mirror the account and its mode state member for member, in the shapes the record
// codec writes: sets as lists, pair-keyed maps as lists of {a, b, value}, fixed arrays as lists. None of
// their members has an initialiser of its own: the codec leaves out a member equal to zero, and reads a
// missing member as the record's default, which must then be zero too.

struct FileAttempt {
    // The conversions fill this record and ModeState::Attempt by position from braced lists, so
    // the two must keep the same member order. The three result texts stand next to each other and
    // share a type, so a swap among them would still compile.
    std::string startPacket;
    std::uint32_t stageIndex;
    bool spent;
    std::uint8_t troopNo;
    bool lost;
    std::string resultPacket;
    std::string resultRequest;
    std::string resultAnswer;
    ENG_RECORD(FileAttempt, ENG_FIELD(startPacket), ENG_FIELD(stageIndex), ENG_FIELD(spent),
               ENG_FIELD(troopNo), ENG_FIELD(lost), ENG_FIELD(resultPacket), ENG_FIELD(resultRequest),
               ENG_FIELD(resultAnswer))
};

struct FileRoadTrialGate {
    std::uint64_t rival;
    // The deck goes through the codec as the game's own card record, so a change to NetCardInfo
    // changes the stored text too.
    std::vector<NetCardInfo> deck;
    ENG_RECORD(FileRoadTrialGate, ENG_FIELD(rival), ENG_FIELD(deck))
};

struct FileAchievement {
    std::uint16_t step;
    std::int32_t state;
    std::uint32_t count;
    // A set in the live progress record and a list here. FileListOfSet writes it, and rebuilding
    // the set on reading drops any number listed twice.
    std::vector<std::uint32_t> open;
    ENG_RECORD(FileAchievement, ENG_FIELD(step), ENG_FIELD(state), ENG_FIELD(count), ENG_FIELD(open))
};

// One entry of a map keyed by a pair.
template <class A, class B, class V>
struct FilePairEntry {
    // A JSON object key is a single string, so the two halves of the key become members of their
    // own. A map entry {1, 2} with value 3 is stored as a 1, b 2, value 3; with a key of {0, 5}
    // the zero a is left out of the text and reads back as 0.
    A a;
    B b;
    V value;
    ENG_RECORD(FilePairEntry, ENG_FIELD(a), ENG_FIELD(b), ENG_FIELD(value))
};

using FileChapterFlags = FilePairEntry<std::int32_t, std::int32_t, std::vector<std::uint8_t>>;
using FileChapterCount = FilePairEntry<std::int32_t, std::int32_t, std::int32_t>;
using FileEventStep = FilePairEntry<std::int32_t, std::uint32_t, std::int32_t>;
using FileEventProgress = FilePairEntry<std::int32_t, std::uint32_t, EventProgress>;

// The stored form of ModeState, filled by FileModesOf and read by ModesOfFile. Those two assign
// nearly all members by name, so the declaration order here is free, but a member left out of
// either of them is silently lost on saving or loading.
struct FileModeState {
    std::map<std::string, FileAttempt> attempts;
    std::uint32_t adventureDepth;
    std::map<std::uint32_t, std::uint8_t> adventureStars;
    // Fixed arrays of five flags in the live state, kept here as lists of bytes, 1 for set and 0
    // for clear.
    std::vector<FileChapterFlags> adventureStarRewards;
    std::vector<FileChapterCount> adventureEpicCharge;
    std::map<std::int32_t, std::int32_t> crystalCharge;
    std::map<std::int32_t, eng::DateTime> crystalOpenUntil;
    std::uint32_t pvpPoint;
    std::uint32_t pvpWin;
    std::uint32_t pvpLose;
    std::uint32_t pvpSuccessiveWin;
    std::uint32_t pvpSuccessiveLose;
    bool pvpSeasonJoin;
    // Types used directly, such as this one, are stored by their own records. The member counts
    // asserted below do not look inside them, so a change to one of them changes the stored form
    // without stopping the build.
    LeagueAccount league;
    NetRoadTrialInfo roadTrial;
    std::map<std::uint16_t, FileRoadTrialGate> roadTrialGates;
    // A written initialiser in this record may be zero and nothing else: a member equal to zero is
    // left out of the text, so with a default of 5 a saved 0 would come back as 5.
    std::uint32_t roadTrialRedKeysUsed = 0;
    std::uint16_t roadTrialReachedGate = 0;
    std::uint64_t invadeRevenge = 0;
    std::uint32_t goldOre;
    std::uint32_t gatheredGoldOre;
    std::uint8_t mineEnhance;
    std::uint8_t miningCount;
    std::uint32_t invadeCount;
    std::vector<NetInvadeWeapon> invadeWeapons;
    std::vector<NetInvadeWeaponTroop> invadeWeaponTroops;
    std::vector<NetInvadeHistory> invadeHistory;
    std::uint64_t invadeTarget;
    eng::DateTime invadeShieldEnd;
    eng::DateTime invadeTime;
    eng::DateTime goldOreUpdate;
    std::uint32_t storyDepth;
    std::map<std::uint32_t, std::uint8_t> storyStars;
    std::int32_t infinityClear;
    std::int32_t dragonClear;
    std::uint32_t deathTempleLp;
    std::uint32_t deathTempleBest;
    std::map<std::uint64_t, std::uint64_t> raidDamage;
    std::map<std::uint64_t, std::uint8_t> raidAttacks;
    std::map<std::string, NetUseMaterial> raidTickets;
    std::vector<std::uint64_t> raidRewarded;
    std::uint32_t deathTempleKeptScore;
    std::uint32_t deathTempleKeptWave;
    eng::DateTime deathTempleSkullTime;
    eng::DateTime deathTempleSeasonStart;
    std::uint32_t deathTempleSeasonReward;
    std::uint32_t deathTempleSeasonRewardData;
    std::uint64_t deathTempleSeasonId;
    std::vector<std::uint32_t> deathTempleCleared;
    std::uint32_t guildWarContribution;
    std::uint8_t dailyStarts;
    eng::DateTime dailyStartDay;
    std::vector<std::uint32_t> dailyCleared;
    std::int32_t towerPattern;
    eng::DateTime towerNextUpdate;
    std::vector<FileEventStep> eventSteps;
    std::vector<FileEventProgress> eventProgress;
    std::vector<NetItemInfo> items;
    std::vector<NetTutorialInfo> tutorials;
    std::vector<std::uint32_t> collectionTakes;
    std::vector<NetSkillMacroData> skillMacros;
    std::vector<std::uint32_t> cardLibrary;
    std::map<std::uint32_t, FileAchievement> achievements;
    std::vector<std::uint32_t> achievementChanges;
    std::vector<FileChapterCount> troopFormations;
    // A fixed array in the live state. Keeping it as a list lets a text with fewer levels than the
    // array still load, the remaining places holding the array's defaults.
    std::vector<std::uint16_t> formationLevels;
    std::map<std::int32_t, std::uint32_t> battlePoints;
    std::vector<NetBuffInfo> itemBuffs;
    std::map<std::uint32_t, std::vector<std::uint32_t>> costumes;
    std::map<std::int32_t, std::map<std::int32_t, NetQuestInfo>> quests;
    std::int32_t lastQuestPage;
    std::int32_t questTried;
    std::uint64_t composeResult;
    std::uint32_t composeRetryDiamond;
    std::vector<NetShopInfo> shopProducts;
    std::int32_t birthdayRewardYear;
    std::vector<PurchaseNumber> purchaseNumbers;
    std::vector<std::string> storeOrders;
    std::vector<PublisherOrder> publisherOrders;
    MercenaryAccount mercenary;
    std::uint32_t paidRuby = 0;
    ENG_RECORD(FileModeState, ENG_FIELD(attempts), ENG_FIELD(adventureDepth),
               ENG_FIELD(adventureStars), ENG_FIELD(adventureStarRewards), ENG_FIELD(adventureEpicCharge),
               ENG_FIELD(crystalCharge), ENG_FIELD(crystalOpenUntil), ENG_FIELD(pvpPoint), ENG_FIELD(pvpWin),
               ENG_FIELD(pvpLose), ENG_FIELD(pvpSuccessiveWin), ENG_FIELD(pvpSuccessiveLose),
               ENG_FIELD(pvpSeasonJoin), ENG_FIELD(league), ENG_FIELD(roadTrial), ENG_FIELD(roadTrialGates), ENG_FIELD(roadTrialRedKeysUsed),
               ENG_FIELD(roadTrialReachedGate), ENG_FIELD(invadeRevenge), ENG_FIELD(goldOre),
               ENG_FIELD(gatheredGoldOre), ENG_FIELD(mineEnhance), ENG_FIELD(miningCount),
               ENG_FIELD(invadeCount), ENG_FIELD(invadeWeapons), ENG_FIELD(invadeWeaponTroops),
               ENG_FIELD(invadeShieldEnd), ENG_FIELD(invadeTime), ENG_FIELD(goldOreUpdate),
               ENG_FIELD(invadeHistory), ENG_FIELD(invadeTarget), ENG_FIELD(storyDepth),
               ENG_FIELD(storyStars), ENG_FIELD(infinityClear), ENG_FIELD(dragonClear),
               ENG_FIELD(deathTempleLp), ENG_FIELD(deathTempleBest), ENG_FIELD(raidDamage),
               ENG_FIELD(raidAttacks), ENG_FIELD(raidTickets), ENG_FIELD(raidRewarded),
               ENG_FIELD(deathTempleKeptScore), ENG_FIELD(deathTempleKeptWave),
               ENG_FIELD(deathTempleSkullTime), ENG_FIELD(deathTempleSeasonStart), ENG_FIELD(deathTempleSeasonReward),
               ENG_FIELD(deathTempleSeasonRewardData), ENG_FIELD(deathTempleSeasonId), ENG_FIELD(deathTempleCleared),
               ENG_FIELD(guildWarContribution), ENG_FIELD(dailyStarts), ENG_FIELD(dailyStartDay), ENG_FIELD(dailyCleared), ENG_FIELD(towerPattern), ENG_FIELD(towerNextUpdate), ENG_FIELD(eventSteps), ENG_FIELD(eventProgress),
               ENG_FIELD(items), ENG_FIELD(tutorials), ENG_FIELD(collectionTakes), ENG_FIELD(skillMacros),
               ENG_FIELD(cardLibrary),
               ENG_FIELD(achievements), ENG_FIELD(achievementChanges), ENG_FIELD(troopFormations),
               ENG_FIELD(formationLevels), ENG_FIELD(battlePoints), ENG_FIELD(itemBuffs), ENG_FIELD(costumes),
               ENG_FIELD(quests), ENG_FIELD(lastQuestPage), ENG_FIELD(questTried), ENG_FIELD(composeResult),
               ENG_FIELD(composeRetryDiamond), ENG_FIELD(shopProducts), ENG_FIELD(birthdayRewardYear),
               ENG_FIELD(purchaseNumbers), ENG_FIELD(storeOrders), ENG_FIELD(publisherOrders),
               ENG_FIELD(mercenary), ENG_FIELD(paidRuby))
};

// FileAccountOf builds this record by position, so the members must stay in the order that
// function lists them. Neighbours of one type, such as socialId, nickName and sessionKey, could
// change places without an error from the compiler.
struct FileAccount {
    std::uint64_t userNo;
    std::string socialId;
    std::string nickName;
    std::string sessionKey;
    std::int32_t platform;
    std::vector<std::int32_t> linkedPlatforms;
    std::vector<std::string> credentials;
    bool left;
    std::int32_t push;
    std::string saveData;
    std::vector<NetCardInfo> heroes;
    NetUserInfo userInfo;
    std::uint64_t masterCardSeq;
    FileModeState modes;
    SocialState social;
    ENG_RECORD(FileAccount, ENG_FIELD(userNo), ENG_FIELD(socialId), ENG_FIELD(nickName),
               ENG_FIELD(sessionKey), ENG_FIELD(platform), ENG_FIELD(linkedPlatforms), ENG_FIELD(credentials),
               ENG_FIELD(left), ENG_FIELD(push), ENG_FIELD(saveData), ENG_FIELD(heroes), ENG_FIELD(userInfo),
               ENG_FIELD(masterCardSeq), ENG_FIELD(modes), ENG_FIELD(social))
};

// Built by position from SharedModeState::RaidBoss and turned back the same way, so both must
// declare their members in this order; maxHp and curHp have one type and would swap unnoticed.
struct FileRaidBoss {
    std::uint64_t raidSeq;
    std::int64_t maxHp;
    std::int64_t curHp;
    std::uint32_t raidIdx;
    NLevelOfDifficulty difficulty;
    std::uint8_t level;
    ENG_RECORD(FileRaidBoss, ENG_FIELD(raidSeq), ENG_FIELD(maxHp), ENG_FIELD(curHp), ENG_FIELD(raidIdx),
               ENG_FIELD(difficulty), ENG_FIELD(level))
};

struct FileWarCastle {
    std::uint64_t guildSeq;
    // Both gate lists come from fixed arrays. On reading, a list that is too short leaves the
    // remaining gates at their defaults and one that is too long loses its surplus.
    std::vector<std::int64_t> gateMaxHp;
    std::vector<std::int64_t> gateHp;
    ENG_RECORD(FileWarCastle, ENG_FIELD(guildSeq), ENG_FIELD(gateMaxHp), ENG_FIELD(gateHp))
};

// The four members are also the parts that EncodeSharedParts writes separately. A fifth would need
// its own name there and in DecodeSharedPart, besides its lines in FileSharedOf and SharedOfFile.
struct FileShared {
    std::vector<FileRaidBoss> raids;
    FileWarCastle warCastle;
    GuildWorld guilds;
    MarketState market;
    ENG_RECORD(FileShared, ENG_FIELD(raids), ENG_FIELD(warCastle), ENG_FIELD(guilds), ENG_FIELD(market))
};

// The shape of the complete text. Head, Assemble and Tail write that text by hand, so their member
// names and their order have to follow this record.
struct FileWhole {
    std::uint32_t version;
    std::vector<FileAccount> accounts;
    FileShared shared;
    ENG_RECORD(FileWhole, ENG_FIELD(version), ENG_FIELD(accounts), ENG_FIELD(shared))
};

// The first form of the file, before it carried a version: the identities alone.
struct FileIdentity {
    // DecodeAccount also reads this record from the text of a full account that failed, to find
    // out whose it was. That works because the names userNo and socialId are the same in both
    // forms.
    std::uint64_t userNo = 0;
    std::string socialId;
    std::string nickName;
    std::int32_t platform = 0;
    std::vector<std::int32_t> linkedPlatforms;
    std::vector<std::string> credentials;
    bool left = false;
    // Unlike the full form, a missing push means 3 here, and Decode hands that value on to the
    // account. In a full account a missing push means 0, so this record's push must not be used
    // for one.
    std::int32_t push = 3;
    ENG_RECORD(FileIdentity, ENG_FIELD(userNo), ENG_FIELD(socialId), ENG_FIELD(nickName), ENG_FIELD(platform),
               ENG_FIELD(linkedPlatforms), ENG_FIELD(credentials), ENG_FIELD(left), ENG_FIELD(push))
};

struct FileIdentities {
    std::vector<FileIdentity> accounts;
    ENG_RECORD(FileIdentities, ENG_FIELD(accounts))
};

// Read before anything else to choose the form. Members it does not declare are passed over, and a
// text without a version gives 0, which stands for the identity form.
struct FileVersionOnly {
    std::uint32_t version = 0;
    ENG_RECORD(FileVersionOnly, ENG_FIELD(version))
};

// The file without its accounts, which are read one by one.
struct FileShell {
    // Leaving the accounts out of this record is what keeps one unreadable account from failing
    // the whole text: the codec passes over a member that is not declared, and ListItems then
    // finds the accounts itself.
    std::uint32_t version;
    FileShared shared;
    ENG_RECORD(FileShell, ENG_FIELD(version), ENG_FIELD(shared))
};

// A member added to the account or its mode state must be added to its stored form (and to the conversions
// below and the round-trip test, which finds a member the conversions leave out).
static_assert(fields::Count<AccountStore::Account>() == fields::Count<FileAccount>(),
              "a member of AccountStore::Account is missing from the account file's FileAccount");
// The assertions compare the number of members and nothing else. A member that is added here but
// forgotten in ENG_RECORD or in a conversion passes them.
static_assert(fields::Count<ModeState>() == fields::Count<FileModeState>(),
              "a member of ModeState is missing from the account file's FileModeState");
// Equal counts matter doubly for the small records, because a braced list with fewer values than
// members compiles and leaves the last members at their defaults. The order has to agree as well,
// which the count cannot show.
static_assert(fields::Count<ModeState::Attempt>() == fields::Count<FileAttempt>());
static_assert(fields::Count<ModeState::RoadTrialGate>() == fields::Count<FileRoadTrialGate>());
static_assert(fields::Count<AchievementProgress>() == fields::Count<FileAchievement>());
static_assert(fields::Count<SharedModeState>() == fields::Count<FileShared>());
static_assert(fields::Count<SharedModeState::RaidBoss>() == fields::Count<FileRaidBoss>());
static_assert(fields::Count<SharedModeState::WarCastle>() == fields::Count<FileWarCastle>());

// The list follows the set's own order. The braces pick the constructor from two iterators, since
// an iterator does not convert to the element type.
template <class Set>
std::vector<typename Set::value_type> FileListOfSet(const Set& set) {
    return {set.begin(), set.end()};
}

// Value is named by the caller because the stored type can differ from the map's, as with flag
// arrays stored as byte lists; convert makes one from the other. The entries come out in the map's
// key order, first half and then second, so equal maps give equal lists.
template <class Value, class A, class B, class V, class Convert>
std::vector<FilePairEntry<A, B, Value>> FileListOfPairMap(const std::map<std::pair<A, B>, V>& map,
                                                          Convert convert) {
    std::vector<FilePairEntry<A, B, Value>> list;
    for (const auto& [key, value] : map) {
        list.push_back({key.first, key.second, convert(value)});
    }
    return list;
}

// The reverse of FileListOfPairMap. The map is emptied first, so entries it held by default do not
// survive beside the stored ones, and if the list names a pair twice the later entry wins.
template <class A, class B, class Value, class V, class Convert>
void FilePairMapOfList(const std::vector<FilePairEntry<A, B, Value>>& list, std::map<std::pair<A, B>, V>& map,
                       Convert convert) {
    map.clear();
    for (const auto& entry : list) {
        map[{entry.a, entry.b}] = convert(entry.value);
    }
}

// A fixed array from its list: what the list lacks keeps the array's default, what it has beyond is dropped.
template <class T, std::size_t N, class U>
void FileArrayOfList(const std::vector<U>& list, std::array<T, N>& array) {
    // With an array of five flags, the list 1, 0, 1 sets the first three places and leaves the
    // last two alone, while a list of seven stops after the fifth. The cast turns a stored byte
    // into a flag, where anything but 0 is true.
    for (std::size_t i = 0; i < N && i < list.size(); ++i) {
        array[i] = static_cast<T>(list[i]);
    }
}

// The convert argument for maps whose value has the same type in both forms. It returns a copy, so
// the source is left as it was.
const auto kFileSameValue = [](const auto& value) { return value; };

// Makes a full copy and leaves the live state untouched. Sets, pair-keyed maps and fixed arrays
// change shape on the way; the other members are assigned as they are.
FileModeState FileModesOf(const ModeState& m) {
    // The empty braces set the plain numbers to zero. Without them a number that the assignments
    // below missed would hold an indeterminate value and be written to the text.
    FileModeState f{};
    for (const auto& [key, a] : m.attempts) {
        f.attempts[key] = {a.startPacket, a.stageIndex,   a.spent,        a.troopNo,
                           a.lost,        a.resultPacket, a.resultRequest, a.resultAnswer};
    }
    f.adventureDepth = m.adventureDepth;
    f.adventureStars = m.adventureStars;
    f.adventureStarRewards = FileListOfPairMap<std::vector<std::uint8_t>>(
        m.adventureStarRewards,
        [](const auto& flags) { return std::vector<std::uint8_t>(flags.begin(), flags.end()); });
    f.adventureEpicCharge = FileListOfPairMap<std::int32_t>(m.adventureEpicCharge, kFileSameValue);
    f.crystalCharge = m.crystalCharge;
    f.crystalOpenUntil = m.crystalOpenUntil;
    f.pvpPoint = m.pvpPoint;
    f.pvpWin = m.pvpWin;
    f.pvpLose = m.pvpLose;
    f.pvpSuccessiveWin = m.pvpSuccessiveWin;
    f.pvpSuccessiveLose = m.pvpSuccessiveLose;
    f.pvpSeasonJoin = m.pvpSeasonJoin;
    f.league = m.league;
    f.roadTrial = m.roadTrial;
    f.roadTrialRedKeysUsed = m.roadTrialRedKeysUsed;
    f.roadTrialReachedGate = m.roadTrialReachedGate;
    f.invadeRevenge = m.invadeRevenge;
    for (const auto& [gate, g] : m.roadTrialGates) {
        f.roadTrialGates[gate] = {g.rival, g.deck};
    }
    f.goldOre = m.goldOre;
    f.gatheredGoldOre = m.gatheredGoldOre;
    f.mineEnhance = m.mineEnhance;
    f.miningCount = m.miningCount;
    f.invadeCount = m.invadeCount;
    f.invadeWeapons = m.invadeWeapons;
    f.invadeWeaponTroops = m.invadeWeaponTroops;
    f.invadeHistory = m.invadeHistory;
    f.invadeTarget = m.invadeTarget;
    f.invadeShieldEnd = m.invadeShieldEnd;
    f.invadeTime = m.invadeTime;
    f.goldOreUpdate = m.goldOreUpdate;
    f.storyDepth = m.storyDepth;
    f.storyStars = m.storyStars;
    f.infinityClear = m.infinityClear;
    f.dragonClear = m.dragonClear;
    f.deathTempleLp = m.deathTempleLp;
    f.deathTempleBest = m.deathTempleBest;
    f.raidDamage = m.raidDamage;
    f.raidAttacks = m.raidAttacks;
    f.raidTickets = m.raidTickets;
    f.raidRewarded = FileListOfSet(m.raidRewarded);
    f.deathTempleKeptScore = m.deathTempleKeptScore;
    f.deathTempleKeptWave = m.deathTempleKeptWave;
    f.deathTempleSkullTime = m.deathTempleSkullTime;
    f.deathTempleSeasonStart = m.deathTempleSeasonStart;
    f.deathTempleSeasonReward = m.deathTempleSeasonReward;
    f.deathTempleSeasonRewardData = m.deathTempleSeasonRewardData;
    f.deathTempleSeasonId = m.deathTempleSeasonId;
    f.deathTempleCleared = FileListOfSet(m.deathTempleCleared);
    f.guildWarContribution = m.guildWarContribution;
    f.dailyStarts = m.dailyStarts;
    f.dailyStartDay = m.dailyStartDay;
    f.dailyCleared = FileListOfSet(m.dailyCleared);
    f.towerPattern = m.towerPattern;
    f.towerNextUpdate = m.towerNextUpdate;
    f.eventSteps = FileListOfPairMap<std::int32_t>(m.eventSteps, kFileSameValue);
    f.eventProgress = FileListOfPairMap<EventProgress>(m.eventProgress, kFileSameValue);
    f.items = m.items;
    f.tutorials = m.tutorials;
    f.collectionTakes = m.collectionTakes;
    f.skillMacros = m.skillMacros;
    f.cardLibrary = FileListOfSet(m.cardLibrary);
    for (const auto& [index, p] : m.achievements) {
        f.achievements[index] = {p.step, p.state, p.count, FileListOfSet(p.open)};
    }
    f.achievementChanges = FileListOfSet(m.achievementChanges);
    f.troopFormations = FileListOfPairMap<std::int32_t>(m.troopFormations, kFileSameValue);
    f.formationLevels.assign(m.formationLevels.begin(), m.formationLevels.end());
    f.battlePoints = m.battlePoints;
    f.itemBuffs = m.itemBuffs;
    f.costumes = m.costumes;
    f.quests = m.quests;
    f.lastQuestPage = m.lastQuestPage;
    f.questTried = m.questTried;
    f.composeResult = m.composeResult;
    f.composeRetryDiamond = m.composeRetryDiamond;
    f.shopProducts = m.shopProducts;
    f.birthdayRewardYear = m.birthdayRewardYear;
    f.purchaseNumbers = m.purchaseNumbers;
    f.storeOrders = m.storeOrders;
    f.publisherOrders = m.publisherOrders;
    f.mercenary = m.mercenary;
    f.paidRuby = m.paidRuby;
    return f;
}

// The mirror of FileModesOf, starting from a default ModeState. A new member needs a line in both,
// and one missing here would load as its default even though the text holds it.
ModeState ModesOfFile(const FileModeState& f) {
    ModeState m;
    for (const auto& [key, a] : f.attempts) {
        m.attempts[key] = {a.startPacket, a.stageIndex,   a.spent,        a.troopNo,
                           a.lost,        a.resultPacket, a.resultRequest, a.resultAnswer};
    }
    m.adventureDepth = f.adventureDepth;
    m.adventureStars = f.adventureStars;
    FilePairMapOfList(f.adventureStarRewards, m.adventureStarRewards,
                      [](const std::vector<std::uint8_t>& list) {
                          // The flags start cleared because a short list leaves the places beyond
                          // its end unchanged.
                          std::array<bool, 5> flags{};
                          FileArrayOfList(list, flags);
                          return flags;
                      });
    FilePairMapOfList(f.adventureEpicCharge, m.adventureEpicCharge, kFileSameValue);
    m.crystalCharge = f.crystalCharge;
    m.crystalOpenUntil = f.crystalOpenUntil;
    m.pvpPoint = f.pvpPoint;
    m.pvpWin = f.pvpWin;
    m.pvpLose = f.pvpLose;
    m.pvpSuccessiveWin = f.pvpSuccessiveWin;
    m.pvpSuccessiveLose = f.pvpSuccessiveLose;
    m.pvpSeasonJoin = f.pvpSeasonJoin;
    m.league = f.league;
    m.roadTrial = f.roadTrial;
    m.roadTrialRedKeysUsed = f.roadTrialRedKeysUsed;
    m.roadTrialReachedGate = f.roadTrialReachedGate;
    m.invadeRevenge = f.invadeRevenge;
    for (const auto& [gate, g] : f.roadTrialGates) {
        m.roadTrialGates[gate] = {g.rival, g.deck};
    }
    m.goldOre = f.goldOre;
    m.gatheredGoldOre = f.gatheredGoldOre;
    m.mineEnhance = f.mineEnhance;
    m.miningCount = f.miningCount;
    m.invadeCount = f.invadeCount;
    m.invadeWeapons = f.invadeWeapons;
    m.invadeWeaponTroops = f.invadeWeaponTroops;
    m.invadeHistory = f.invadeHistory;
    m.invadeTarget = f.invadeTarget;
    m.invadeShieldEnd = f.invadeShieldEnd;
    m.invadeTime = f.invadeTime;
    m.goldOreUpdate = f.goldOreUpdate;
    m.storyDepth = f.storyDepth;
    m.storyStars = f.storyStars;
    m.infinityClear = f.infinityClear;
    m.dragonClear = f.dragonClear;
    m.deathTempleLp = f.deathTempleLp;
    m.deathTempleBest = f.deathTempleBest;
    m.raidDamage = f.raidDamage;
    m.raidAttacks = f.raidAttacks;
    m.raidTickets = f.raidTickets;
    // Building a set from the list restores its order and merges repeated numbers, so the list
    // need not arrive sorted or unique.
    m.raidRewarded = {f.raidRewarded.begin(), f.raidRewarded.end()};
    m.deathTempleKeptScore = f.deathTempleKeptScore;
    m.deathTempleKeptWave = f.deathTempleKeptWave;
    m.deathTempleSkullTime = f.deathTempleSkullTime;
    m.deathTempleSeasonStart = f.deathTempleSeasonStart;
    m.deathTempleSeasonReward = f.deathTempleSeasonReward;
    m.deathTempleSeasonRewardData = f.deathTempleSeasonRewardData;
    m.deathTempleSeasonId = f.deathTempleSeasonId;
    m.deathTempleCleared = std::set<std::uint32_t>(f.deathTempleCleared.begin(), f.deathTempleCleared.end());
    m.guildWarContribution = f.guildWarContribution;
    m.dailyStarts = f.dailyStarts;
    m.dailyStartDay = f.dailyStartDay;
    m.dailyCleared = std::set<std::uint32_t>(f.dailyCleared.begin(), f.dailyCleared.end());
    m.towerPattern = f.towerPattern;
    m.towerNextUpdate = f.towerNextUpdate;
    FilePairMapOfList(f.eventSteps, m.eventSteps, kFileSameValue);
    FilePairMapOfList(f.eventProgress, m.eventProgress, kFileSameValue);
    m.items = f.items;
    m.tutorials = f.tutorials;
    m.collectionTakes = f.collectionTakes;
    m.skillMacros = f.skillMacros;
    m.cardLibrary = {f.cardLibrary.begin(), f.cardLibrary.end()};
    for (const auto& [index, p] : f.achievements) {
        m.achievements[index] = {p.step, p.state, p.count, {p.open.begin(), p.open.end()}};
    }
    m.achievementChanges = {f.achievementChanges.begin(), f.achievementChanges.end()};
    FilePairMapOfList(f.troopFormations, m.troopFormations, kFileSameValue);
    // Works on the array already in m, so levels the list lacks keep what a default ModeState
    // gives them.
    FileArrayOfList(f.formationLevels, m.formationLevels);
    m.battlePoints = f.battlePoints;
    m.itemBuffs = f.itemBuffs;
    m.costumes = f.costumes;
    m.quests = f.quests;
    m.lastQuestPage = f.lastQuestPage;
    m.questTried = f.questTried;
    m.composeResult = f.composeResult;
    m.composeRetryDiamond = f.composeRetryDiamond;
    m.shopProducts = f.shopProducts;
    m.birthdayRewardYear = f.birthdayRewardYear;
    m.purchaseNumbers = f.purchaseNumbers;
    m.storeOrders = f.storeOrders;
    m.publisherOrders = f.publisherOrders;
    m.paidRuby = f.paidRuby;
    m.mercenary = f.mercenary;
    return m;
}

// The values are matched to FileAccount's members by position alone. A new member has to be put in
// the same place here as in the record, and AccountOfFile needs its own line for it.
FileAccount FileAccountOf(const AccountStore::Account& a) {
    return {
        a.userNo, a.socialId, a.nickName, a.sessionKey, a.platform, a.linkedPlatforms, a.credentials,
        a.left,   a.push,     a.saveData, a.heroes,     a.userInfo, a.masterCardSeq,   FileModesOf(a.modes),
        a.social};
}

// Assigned by name, so the order does not matter here. A member without a line keeps the default
// of a new account.
AccountStore::Account AccountOfFile(const FileAccount& f) {
    AccountStore::Account a;
    a.userNo = f.userNo;
    a.socialId = f.socialId;
    a.nickName = f.nickName;
    a.sessionKey = f.sessionKey;
    a.platform = f.platform;
    a.linkedPlatforms = f.linkedPlatforms;
    a.credentials = f.credentials;
    a.left = f.left;
    a.push = f.push;
    a.saveData = f.saveData;
    a.heroes = f.heroes;
    a.userInfo = f.userInfo;
    a.masterCardSeq = f.masterCardSeq;
    a.modes = ModesOfFile(f.modes);
    a.social = f.social;
    return a;
}

// Copies the entire shared state, guilds and market included. DecodeSharedPart calls it as well,
// to have something to put its one part into.
FileShared FileSharedOf(const SharedModeState& shared) {
    FileShared stored{};
    for (const SharedModeState::RaidBoss& boss : shared.raids) {
        stored.raids.push_back(
            {boss.raidSeq, boss.maxHp, boss.curHp, boss.raidIdx, boss.difficulty, boss.level});
    }
    const SharedModeState::WarCastle& castle = shared.warCastle;
    stored.warCastle = {castle.guildSeq,
                        {castle.gateMaxHp.begin(), castle.gateMaxHp.end()},
                        {castle.gateHp.begin(), castle.gateHp.end()}};
    stored.guilds = shared.guilds;
    stored.market = shared.market;
    return stored;
}

SharedModeState SharedOfFile(const FileShared& stored) {
    SharedModeState shared;
    // The bosses are appended below, so any that a default SharedModeState brings along must go
    // first or they would stand beside the stored ones.
    shared.raids.clear();
    for (const FileRaidBoss& boss : stored.raids) {
        shared.raids.push_back(
            {boss.raidSeq, boss.maxHp, boss.curHp, boss.raidIdx, boss.difficulty, boss.level});
    }
    shared.warCastle.guildSeq = stored.warCastle.guildSeq;
    FileArrayOfList(stored.warCastle.gateMaxHp, shared.warCastle.gateMaxHp);
    FileArrayOfList(stored.warCastle.gateHp, shared.warCastle.gateHp);
    shared.guilds = stored.guilds;
    shared.market = stored.market;
    return shared;
}

// Returns text.size() when nothing but space is left, and returns a position already past the end
// unchanged, so callers may step over a character first and check the bounds afterwards.
std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) {
        ++at;
    }
    return at;
}

// Past the value that starts at `at` (npos when it is cut short). The text is known to be JSON.
std::size_t SkipValue(std::string_view text, std::size_t at) {
    // Counts the open objects and lists. A scalar or string at depth 0 ends by itself, while a
    // container ends at the bracket that brings the depth back to 0.
    int depth = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Strings are stepped over whole, so a bracket or comma inside one does not count. A
            // backslash takes the next character with it: in "a\"}" the escaped quote does not end
            // the string and the brace after it is not seen as a bracket.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                i += text[i] == '\\' ? 1 : 0;
            }
            if (depth == 0) {
                // The position after the closing quote, or npos when the text ended inside the
                // string.
                return i < text.size() ? i + 1 : std::string_view::npos;
            }
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0) {
                // In {"n":12} the scan of 12 stops on the closing brace, which belongs to the
                // object around it, so the position returned is the brace itself and not the one
                // after.
                return i;  // the end of a scalar before its container closes
            }
            if (--depth == 0) {
                return i + 1;
            }
        } else if (depth == 0 && (c == ',' || c == ' ' || c == '\n' || c == '\r' || c == '\t')) {
            return i;
        }
    }
    // A scalar may run to the very end of the text, but a container still open there was cut
    // short.
    return depth == 0 ? text.size() : std::string_view::npos;
}

// The texts of the items of the object's top-level list member `name` (none when it is missing); nullopt
// when the member is not a list. The text is known to be a JSON object.
std::optional<std::vector<std::string_view>> ListItems(std::string_view text, std::string_view name) {
    // The items are views into text, not copies, so text has to outlive them.
    std::vector<std::string_view> items;
    std::size_t at = SkipSpace(text, 0);
    if (at >= text.size() || text[at] != '{') {
        return std::nullopt;
    }
    at = SkipSpace(text, at + 1);
    while (at < text.size() && text[at] == '"') {
        const std::size_t keyEnd = SkipValue(text, at);
        if (keyEnd == std::string_view::npos) {
            return std::nullopt;
        }
        // keyEnd lies past the closing quote, so two characters are taken off for the quotes. In
        // {"accounts":[]} the key starts at 1 and ends at 11, which gives 8 characters from
        // position 2. The key is compared as it is written, without resolving escapes.
        const std::string_view key = text.substr(at + 1, keyEnd - at - 2);
        at = SkipSpace(text, SkipSpace(text, keyEnd) + 1);  // past the colon
        if (key == name) {
            if (at >= text.size() || text[at] != '[') {
                return std::nullopt;
            }
            at = SkipSpace(text, at + 1);
            while (at < text.size() && text[at] != ']') {
                const std::size_t end = SkipValue(text, at);
                if (end == std::string_view::npos) {
                    return std::nullopt;
                }
                // The space around an item is not part of it: the scan starts on its first
                // character, and SkipValue stops directly behind its last one.
                items.push_back(text.substr(at, end - at));
                at = SkipSpace(text, end);
                at = at < text.size() && text[at] == ',' ? SkipSpace(text, at + 1) : at;
            }
            // The first member of this name decides; whatever follows it in the object is not
            // looked at.
            return items;
        }
        // A member of another name is stepped over whole, so a member called name inside a nested
        // object is never taken for the top-level one.
        const std::size_t end = SkipValue(text, at);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        at = SkipSpace(text, end);
        at = at < text.size() && text[at] == ',' ? SkipSpace(text, at + 1) : at;
    }
    return items;
}

}  // namespace

// Encodes the accounts one by one and leaves the joining to Assemble, which a caller that already
// holds the account texts can use directly without encoding them again.
std::string AccountFile::Encode(const std::vector<AccountStore::Account>& accounts,
                                const SharedModeState& shared) {
    std::vector<std::string> texts;
    for (const AccountStore::Account& account : accounts) {
        texts.push_back(EncodeAccount(account));
    }
    return Assemble(texts, shared);
}

// The result is a complete JSON object for one account, the same text that stands as an item of
// the accounts list and that DecodeAccount reads.
std::string AccountFile::EncodeAccount(const AccountStore::Account& account) {
    return eng::JsonCodec::Encode(FileAccountOf(account));
}

std::string AccountFile::EncodeShared(const SharedModeState& shared) {
    return eng::JsonCodec::Encode(FileSharedOf(shared));
}

// On success account is replaced and spoiled is not touched; on failure it is the other way round.
// The caller passes in where the name of the place the text came from, to be used in the fault.
bool AccountFile::DecodeAccount(std::string_view text, const std::string& where,
                                AccountStore::Account& account, Spoiled& spoiled) {
    // Starts from zeros, because a member missing from the text stands for zero and the record has
    // no initialisers to supply it.
    FileAccount stored{};
    const eng::CodecResult read = eng::JsonCodec::Decode(text, stored);
    if (read) {
        account = AccountOfFile(stored);
        return true;
    }
    // A codec message that begins with $ names a path from the root of this text. Replacing the $
    // with where makes the path whole: with where accounts[3], a message starting $.heroes becomes
    // one starting accounts[3].heroes. Other messages are put behind where and a colon.
    spoiled.fault =
        read.message.starts_with("$") ? where + read.message.substr(1) : where + ": " + read.message;
    // The entire text is copied, since the view may point into a buffer that goes away, and
    // nothing of the account is lost by its failing to read.
    spoiled.text = std::string(text);
    // A second, smaller read that succeeds when the fault lies outside the identity members. If it
    // fails too, the number and user id in spoiled stay as the caller passed them.
    FileIdentity identity{};
    if (eng::JsonCodec::Decode(text, identity)) {
        spoiled.userNo = identity.userNo;
        spoiled.socialId = identity.socialId;
    }
    return false;
}

// Gives one name and text per part, so that the parts can be stored and read separately.
// DecodeSharedPart recognises these same names, and changing one would leave the parts already
// stored under it unread.
std::vector<std::pair<std::string, std::string>> AccountFile::EncodeSharedParts(
    const SharedModeState& shared) {
    const FileShared stored = FileSharedOf(shared);
    return {{"guilds", eng::JsonCodec::Encode(stored.guilds)},
            {"market", eng::JsonCodec::Encode(stored.market)},
            {"raids", eng::JsonCodec::Encode(stored.raids)},
            {"warCastle", eng::JsonCodec::Encode(stored.warCastle)}};
}

// Converts the current shared state, replaces the one named part in the copy and converts it back,
// so the other parts keep their values and the parts can be read in any order. An unknown name
// returns false.
bool AccountFile::DecodeSharedPart(std::string_view name, std::string_view text, SharedModeState& shared) {
    FileShared stored = FileSharedOf(shared);
    const bool read = name == "guilds"   ? static_cast<bool>(eng::JsonCodec::Decode(text, stored.guilds))
                      : name == "market" ? static_cast<bool>(eng::JsonCodec::Decode(text, stored.market))
                      : name == "raids"  ? static_cast<bool>(eng::JsonCodec::Decode(text, stored.raids))
                      : name == "warCastle"
                          ? static_cast<bool>(eng::JsonCodec::Decode(text, stored.warCastle))
                          : false;
    if (read) {
        // Assigned after a successful read alone, so a part that fails halfway leaves shared as it
        // was.
        shared = SharedOfFile(stored);
    }
    return read;
}

// The text the codec writes for a FileWhole, its accounts and shared record already written: the version
// (never 0, so never left out), the accounts list and the shared record, in their declared order.
std::string AccountFile::Head() {
    return "{\"version\":" + std::to_string(kFormatVersion) + ",\"accounts\":[";
}

// Closes the list that Head opened, so neither text is valid JSON without the other.
std::string AccountFile::Tail(const std::string& sharedText) {
    return "],\"shared\":" + sharedText + "}";
}

// Two accounts A and B with shared text S become the head, A, a comma, B and the tail, which
// closes the list and adds S. The account texts are not checked here, so each has to be a complete
// JSON object from EncodeAccount or its equal.
std::string AccountFile::Assemble(const std::vector<std::string>& accountTexts,
                                  const SharedModeState& shared) {
    const std::string tail = Tail(EncodeShared(shared));
    std::string text = Head();
    std::size_t size = text.size() + tail.size();
    for (const std::string& account : accountTexts) {
        // Counts one comma per account, one more than is written when there are accounts, so the
        // reserved size is enough and the appending below does not have to move the text again.
        size += account.size() + 1;
    }
    text.reserve(size);
    for (std::size_t i = 0; i < accountTexts.size(); ++i) {
        if (i != 0) {
            text += ',';
        }
        text += accountTexts[i];
    }
    text += tail;
    return text;
}

// Tells whether text is exactly what Assemble would build from these pieces, without building it.
// It takes the pieces off the front in the same order, so any change to Assemble has to be made
// here too.
bool AccountFile::Holds(std::string_view text, const std::vector<std::string>& accountTexts,
                        const std::string& sharedText) {
    // Shortens the view parameter, which is this function's own copy; the caller's view and the
    // characters themselves do not change.
    const auto take = [&text](std::string_view part) {
        if (!text.starts_with(part)) {
            return false;
        }
        text.remove_prefix(part.size());
        return true;
    };
    if (!take(Head())) {
        return false;
    }
    for (std::size_t i = 0; i < accountTexts.size(); ++i) {
        if ((i != 0 && !take(",")) || !take(accountTexts[i])) {
            return false;
        }
    }
    // The text must also be used up, since extra characters behind a matching tail would make it a
    // different text.
    return take(Tail(sharedText)) && text.empty();
}

// Returns false when the text as a whole cannot be read. Accounts that fail one by one still give
// true and are listed in contents.spoiled, so a caller has to look there as well.
bool AccountFile::Decode(const std::string& text, Contents& contents) {
    FileVersionOnly version;
    if (!eng::JsonCodec::Decode(text, version)) {
        return false;
    }
    // From here on the earlier contents are gone, even if a later step returns false; a text whose
    // version cannot be read leaves them in place.
    contents = Contents{};
    contents.version = version.version;
    // A form newer than this code knows is not decoded, but the call succeeds with the version
    // alone set. The caller has to compare contents.version, since the empty account list would
    // otherwise look like a file without accounts.
    if (version.version > kFormatVersion) {
        return true;
    }
    // The identity form is read as one record, so here a single unreadable identity fails the
    // whole text. Members that form does not have, such as heroes and modes, keep a new account's
    // defaults, and so does the shared state.
    if (version.version == 0) {
        FileIdentities identities;
        if (!eng::JsonCodec::Decode(text, identities)) {
            return false;
        }
        for (const FileIdentity& s : identities.accounts) {
            AccountStore::Account& account = contents.accounts.emplace_back();
            account.userNo = s.userNo;
            account.socialId = s.socialId;
            account.nickName = s.nickName;
            account.platform = s.platform;
            account.linkedPlatforms = s.linkedPlatforms;
            account.credentials = s.credentials;
            account.left = s.left;
            account.push = s.push;
        }
        return true;
    }
    // A shared record that does not read fails the whole text. This decode also comes before
    // ListItems because that scan checks no syntax and relies on the codec having accepted the
    // text as JSON.
    FileShell whole{};
    if (!eng::JsonCodec::Decode(text, whole)) {
        return false;
    }
    const std::optional<std::vector<std::string_view>> items = ListItems(text, "accounts");
    if (!items) {
        return false;
    }
    // One account that does not read loses that account alone: it is set aside whole, with where it fails.
    for (std::size_t i = 0; i < items->size(); ++i) {
        AccountStore::Account account;
        Spoiled spoiled;
        if (DecodeAccount((*items)[i], "accounts[" + std::to_string(i) + "]", account, spoiled)) {
            contents.accounts.push_back(std::move(account));
            continue;
        }
        // The index is the place in the stored list, not in contents.accounts. If the second of
        // three accounts fails, accounts holds the first and third, and spoiled holds one entry
        // with index 1 and a fault that starts with accounts[1].
        spoiled.index = i;
        contents.spoiled.push_back(std::move(spoiled));
    }
    contents.shared = SharedOfFile(whole.shared);
    return true;
}

}  // namespace testing_gameserver
