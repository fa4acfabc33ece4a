#pragma once

#include "client/wire/NGameMode.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "client/wire/NRewardReposit.h"
#include "client/wire/NRewardWay.h"
#include "client/wire/NetBuffInfo.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetInvadeHistory.h"
#include "client/wire/NetInvadeWeapon.h"
#include "client/wire/NetInvadeWeaponTroop.h"
#include "client/wire/NetItemInfo.h"
#include "client/wire/NetQuestInfo.h"
#include "client/wire/NetRoadTrialInfo.h"
#include "client/wire/NetShopInfo.h"
#include "client/wire/NetSkillMacroData.h"
#include "client/wire/NetTutorialInfo.h"
#include "client/wire/NetUseMaterial.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"
#include "testing/gameserver/AchievementProgress.h"
#include "testing/gameserver/GuildState.h"
#include "testing/gameserver/LeagueRules.h"
#include "testing/gameserver/MarketState.h"
#include "testing/gameserver/MercenaryRules.h"
#include "testing/gameserver/StageReward.h"

#include <array>
#include <cstdint>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testing_gameserver {

// The account's progress in one timed event: its twenty progress values (UserData1 to UserData20), the
// event's per-player reset time, and the server day the daily progress last rolled on.
struct EventProgress {
    std::vector<std::int32_t> userData = std::vector<std::int32_t>(20, 0);
    eng::DateTime resetDate;
    eng::DateTime day;
    ENG_RECORD(EventProgress, ENG_FIELD(userData), ENG_FIELD(resetDate), ENG_FIELD(day))
};

// A purchase number the server issued before a store purchase.
struct PurchaseNumber {
    std::uint64_t seq = 0;
    std::uint32_t productId = 0;
    std::int32_t market = 0;
    bool spent = false;
    ENG_RECORD(PurchaseNumber, ENG_FIELD(seq), ENG_FIELD(productId), ENG_FIELD(market), ENG_FIELD(spent))
};

// A payment of the regional publisher's SDK as the publisher's notice told it: the SDK's order id, the
// purchase number it paid, how many checks the notice still takes to arrive, and whether it was granted.
struct PublisherOrder {
    std::string orderId;
    std::uint64_t seq = 0;
    std::int32_t checksBeforeNotice = 0;
    bool granted = false;
    ENG_RECORD(PublisherOrder, ENG_FIELD(orderId), ENG_FIELD(seq), ENG_FIELD(checksBeforeNotice),
               ENG_FIELD(granted))
};

// What the stand-in keeps of one account's game modes, beside its wealth in the account record: the
// attempts it has started, campaign progress and the league.
struct ModeState {
    // A started battle: which start issued the key, the stage it is for, and whether a clear spent it.
    struct Attempt {
        std::string startPacket;
        std::uint32_t stageIndex = 0;
        bool spent = false;
        // The base troop the start named, whose heroes a clear gives experience.
        std::uint8_t troopNo = 1;
        // Spent by a defeat: a paid continue takes the battle up again under the same key.
        bool lost = false;
        // The result request that spent the key, as it came, and the answer it was given: the same request
        // sent again (its answer was lost on the way) gets the same answer, and changes nothing more.
        std::string resultPacket;
        std::string resultRequest;
        std::string resultAnswer;
    };
    std::map<std::string, Attempt> attempts;
    // Campaign progress: the highest stage cleared and the best stars per stage.
    std::uint32_t adventureDepth = 0;
    std::map<std::uint32_t, std::uint8_t> adventureStars;
    // By chapter and difficulty: the five clear-star rewards taken and the epic-monster charge (percent).
    std::map<std::pair<std::int32_t, std::int32_t>, std::array<bool, 5>> adventureStarRewards;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> adventureEpicCharge;
    // The crystal dungeons by chapter: the charge point and the time until which an entered dungeon is open.
    std::map<std::int32_t, std::int32_t> crystalCharge;
    std::map<std::int32_t, eng::DateTime> crystalOpenUntil;
    // The league.
    std::uint32_t pvpPoint = 0;
    std::uint32_t pvpWin = 0;
    std::uint32_t pvpLose = 0;
    std::uint32_t pvpSuccessiveWin = 0;
    std::uint32_t pvpSuccessiveLose = 0;
    bool pvpSeasonJoin = false;
    LeagueAccount league;
    // The road trial's run, and by gate the opponent met there: the rival's account and its deck, with what
    // each of its heroes has left after the gate's battle.
    NetRoadTrialInfo roadTrial;
    struct RoadTrialGate {
        std::uint64_t rival = 0;
        std::vector<NetCardInfo> deck;
    };
    std::map<std::uint16_t, RoadTrialGate> roadTrialGates;
    // The red keys spent: each road-trial start takes one of the account's kRoadTrialRedKeys, a fixed five
    // for the account's life (the stand-in's own rule: it sells and grants no red keys).
    static constexpr std::uint32_t kRoadTrialRedKeys = 5;
    std::uint32_t roadTrialRedKeysUsed = 0;
    // The gate the run had reached when it was last reset: a skip goes at most that far.
    std::uint16_t roadTrialReachedGate = 0;
    // The invasion base.
    std::uint32_t goldOre = 0;
    std::uint32_t gatheredGoldOre = 0;
    std::uint8_t mineEnhance = 1;
    std::uint8_t miningCount = 3;
    std::uint32_t invadeCount = 0;
    // The base's defence tools and where they stand, the history of invasions made and suffered, and the
    // account the last search found.
    std::vector<NetInvadeWeapon> invadeWeapons;
    std::vector<NetInvadeWeaponTroop> invadeWeaponTroops;
    std::vector<NetInvadeHistory> invadeHistory;
    std::uint64_t invadeTarget = 0;
    // The history entry whose revenge found the target held (0: a search found it); the revenge's clear
    // uses the entry up.
    std::uint64_t invadeRevenge = 0;
    // The base's shield end (a past time: none), the last invasion made, and the mine's last production.
    eng::DateTime invadeShieldEnd;
    eng::DateTime invadeTime;
    eng::DateTime goldOreUpdate;
    // The story and tower progress.
    std::uint32_t storyDepth = 0;
    // The best stars of each cleared story stage.
    std::map<std::uint32_t, std::uint8_t> storyStars;
    std::int32_t infinityClear = 0;
    std::int32_t dragonClear = 0;
    // The death temple.
    std::uint32_t deathTempleLp = 0;
    std::uint32_t deathTempleBest = 0;
    // The raid damage dealt and the attacks made, by boss, and the free ticket each attack's start took.
    std::map<std::uint64_t, std::uint64_t> raidDamage;
    std::map<std::uint64_t, std::uint8_t> raidAttacks;
    std::map<std::string, NetUseMaterial> raidTickets;
    std::set<std::uint64_t> raidRewarded;
    // The death temple's run kept after leaving it, waiting to be collected.
    std::uint32_t deathTempleKeptScore = 0;
    std::uint32_t deathTempleKeptWave = 0;
    // When the skulls last regained one (the clock starts at the first death temple request), and the
    // season reward waiting to be claimed (its id and its reward band; 0: none).
    eng::DateTime deathTempleSkullTime;
    // When the account's first death temple season began (set by its first temple request); seasons follow
    // each other from there.
    eng::DateTime deathTempleSeasonStart;
    std::uint32_t deathTempleSeasonReward = 0;
    std::uint32_t deathTempleSeasonRewardData = 0;
    // The season the league points and best run count in (0: none yet); once it is over they settle
    // into its reward.
    std::uint64_t deathTempleSeasonId = 0;
    // The temple floors cleared once: their first-clear rewards are paid once.
    std::set<std::uint32_t> deathTempleCleared;
    // The damage this account's gate attacks did in the guild war.
    std::uint32_t guildWarContribution = 0;
    // The daily dungeon's starts on dailyStartDay (midnight of that day): the first of a day is the free
    // run. The first-clear rewards of each daily stage are granted once.
    std::uint8_t dailyStarts = 0;
    eng::DateTime dailyStartDay;
    std::set<std::uint32_t> dailyCleared;
    // The towers' monster pattern (0 before the first information answer) and when it changes next.
    std::int32_t towerPattern = 0;
    eng::DateTime towerNextUpdate;
    // The last event reward step paid, and the progress in each event, by event type and number.
    std::map<std::pair<std::int32_t, std::uint32_t>, std::int32_t> eventSteps;
    std::map<std::pair<std::int32_t, std::uint32_t>, EventProgress> eventProgress;
    // What the lobby's refreshes read: the items, tutorial records, taken collection sets and skill macros.
    std::vector<NetItemInfo> items;
    std::vector<NetTutorialInfo> tutorials;
    std::vector<std::uint32_t> collectionTakes;
    std::vector<NetSkillMacroData> skillMacros;
    // The hero library: every hero kind the account has ever owned (a hero sold or used up stays).
    std::set<std::uint32_t> cardLibrary;
    // The achievements' progress, and the ones changed since the last answer, which carries them.
    std::map<std::uint32_t, AchievementProgress> achievements;
    std::set<std::uint32_t> achievementChanges;
    // Troops and formations: each troop's formation by (type, number), the formation levels (index =
    // formation - 1) and the best troop power last reported per troop type.
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> troopFormations;
    std::array<std::uint16_t, 4> formationLevels{1, 1, 1, 1};
    std::map<std::int32_t, std::uint32_t> battlePoints;
    // Item inventory, equipment and item use: the account buffs items started, each with its end (the
    // formation boxes raise the formation levels above).
    std::vector<NetBuffInfo> itemBuffs;
    // The costumes owned, by hero group (tests file them; a costume bought joins its row's group).
    std::map<std::uint32_t, std::vector<std::uint32_t>> costumes;
    // The quests with talk choices, by page and quest, and the quest page asked for last (the one the player
    // is looking at, whose quests the choices are made in).
    std::map<std::int32_t, std::map<std::int32_t, NetQuestInfo>> quests;
    std::int32_t lastQuestPage = 0;
    // The quest the last quest start named (0: none), whose won clear marks it done.
    std::int32_t questTried = 0;
    // The hero the last compose (or its retry) made, which alone may be retried, and the retry's price.
    std::uint64_t composeResult = 0;
    std::uint32_t composeRetryDiamond = 0;
    // The shop products the account bought (purchases counted, the cool-down's start), and the year of
    // the last birthday gift (0: never).
    std::vector<NetShopInfo> shopProducts;
    std::int32_t birthdayRewardYear = 0;
    // The purchase numbers issued for store purchases (each for one product on one market, spent by the
    // receipt that names it), and the store orders whose receipts were taken.
    std::vector<PurchaseNumber> purchaseNumbers;
    std::vector<std::string> storeOrders;
    std::vector<PublisherOrder> publisherOrders;
    // The part of the ruby balance bought in a store (the rest was given free); spending takes free ruby
    // first, so it is at most the balance.
    std::uint32_t paidRuby = 0;
    // The mercenary lent and hired.
    MercenaryAccount mercenary;
};

// What an adventure stage asks and grants, as the sample stage table and its reward row give it.
struct StageRule {
    std::uint32_t needCrystal = 0;
    std::uint32_t clearGold = 0;
    std::uint32_t clearExp = 0;
    std::uint32_t clearUserExp = 0;
    std::vector<StageReward> rewards{};
    // The experience its reward row names (account, hero); what a clear pays is the client's rule over both.
    std::uint32_t rowUserExp = 0;
    std::uint32_t rowExp = 0;
    // The stage's waves (at most 3): a sweep's run kills at most 5 heroes a wave.
    std::uint32_t waves = 3;
    // The trap each wave may place (the first of the wave's trap list; 0: none), in wave order.
    std::vector<std::int32_t> waveTraps{};
    // The chapter (0 when the table does not say) and difficulty, the step of a crystal-dungeon stage.
    std::int32_t chapter = 0;
    std::int32_t step = 0;
    // False for the other modes' stages (dungeons, towers, events) that share the stage table.
    bool adventure = true;
    // The row's mode (a row without one is an adventure stage): each start plays the rows of its own mode.
    NGameMode mode = NGameMode::Adventure;
    // The daily dungeon's start that plays the stage: its dungeon's weekday (Sunday 0; -1: no daily start
    // plays it) and the difficulty.
    std::int32_t dailyDayOfWeek = -1;
    NLevelOfDifficulty dailyDifficulty = NLevelOfDifficulty::Easy;
};

// An adventure chapter as the server knows it, by difficulty (Easy to Hell): its stages in slot order and
// the stars each of its five clear-star rewards needs.
struct ChapterRule {
    // The world the chapter lies in (its row's world, 1 for World1; 0 when the table does not say).
    std::int32_t world = 0;
    std::array<std::vector<std::uint32_t>, 4> stages{};
    std::array<std::vector<std::int32_t>, 4> starNeeds{};
    // What each star reward grants, by difficulty and reward (the reward row each threshold names); a reward
    // without contents grants nothing but its flag.
    std::array<std::vector<std::vector<StageReward>>, 4> starRewards{};
};

// Where a story stage lies: its chapter, its slot on the chapter map (from 1) and its difficulty; and the
// adventure stage its story row asks to be cleared first (0: none).
struct StoryStage {
    std::uint32_t chapter = 0;
    std::uint8_t slot = 0;
    NLevelOfDifficulty difficulty = NLevelOfDifficulty::Easy;
    std::uint32_t needAdventure = 0;
};

// A quest of the quest table as the server knows it: the stage its battle plays, its page, and what opens it
// (the quests of its page to be done first, the hero families to stand in troop 1, 2 or 3).
struct QuestRule {
    std::uint32_t stage = 0;
    std::int32_t page = 0;
    std::vector<int> needQuestList;
    std::vector<int> needCardGroupList;
    // The talk's rewards the player chooses one of (Quest.xml's selectRewardList: an item and its count
    // each), paid by a won clear naming its place.
    std::vector<StageReward> selectRewards;
};

// What every account of the stand-in shares: the raid bosses, whose hit points all attackers wear down.
struct SharedModeState {
    struct RaidBoss {
        std::uint64_t raidSeq = 0;
        std::int64_t maxHp = 0;
        std::int64_t curHp = 0;
        // The raid table's row and its stage's difficulty, which locks a start behind a cleared stage.
        std::uint32_t raidIdx = 0;
        NLevelOfDifficulty difficulty = NLevelOfDifficulty::Easy;
        // The boss's level, the raid table row's (0 in an account file of an older form).
        std::uint8_t level = 0;
    };
    // One boss (not a list initialiser, which GCC's -O3 takes for an uninitialised read).
    std::vector<RaidBoss> raids = std::vector<RaidBoss>(1, RaidBoss{1, 6'000'000'000LL, 6'000'000'000LL});
    // The guild every account is at war with: its castle's four gates, worn down by every attack.
    struct WarCastle {
        std::uint64_t guildSeq = 900;
        std::array<std::int64_t, 4> gateMaxHp{1000, 1000, 1000, 1000};
        std::array<std::int64_t, 4> gateHp{1000, 1000, 1000, 1000};
    };
    WarCastle warCastle;
    // The guilds, their members and requests (GuildHandlers.cpp).
    GuildWorld guilds;
    // The trade market's listings (TradeMarket.cpp).
    MarketState market;
};

}  // namespace testing_gameserver
