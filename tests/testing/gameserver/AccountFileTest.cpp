// The stand-in's account file keeps every account whole under its format version: a second store on the
// same file meets the same accounts, an unreadable file is moved aside, and a newer format is refused and
// left as it is. Each request is one transaction over it.
#include "client/data/NSecurityData.h"
#include "client/net/packets/adventure/WebPacketAdventureClear.h"
#include "client/net/packets/adventure/WebPacketAdventureStart.h"
#include "client/wire/ResponsePacketHeader.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "engine/platform/Files.h"
#include "engine/testing/Testing.h"
#include "testing/gameserver/AccountDatabase.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/FieldCount.h"
#include "testing/gameserver/FriendHandlers.h"
#include "testing/gameserver/GameServer.h"
#include "testing/gameserver/LocalPeers.h"
#include "testing/gameserver/ModeHandlers.h"
#include "tests/support/StandinAnswers.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testing_gameserver::AccountFile;
using testing_gameserver::AccountStore;
using testing_gameserver::ModeState;
using testing_gameserver::SharedModeState;
namespace fields = testing_gameserver::fields;

// An account whose every member, and every member of its mode state, differs from its default.
AccountStore::Account FullAccount() {
    AccountStore::Account a;
    a.userNo = 1007;
    a.socialId = "guest-7";
    a.nickName = "Nova";
    a.sessionKey = "1007:key";
    a.platform = 2;
    a.linkedPlatforms = {3};
    a.credentials = {"3:token"};
    a.left = true;
    a.push = 1;
    a.saveData = "[{\"k\":1}]";
    NetCardInfo hero(1001u);
    hero.card_seq = 5;
    hero.card_exp = 900;
    hero.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 2);
    a.heroes = {hero};
    a.userInfo.gold = 61'900;
    a.userInfo.crystal = 150;
    a.userInfo.stamina_update_time = eng::DateTime(2026, 3, 4, 5, 6, 7);
    a.masterCardSeq = 5;
    ModeState& m = a.modes;
    m.attempts["key"] = {"AdventureStart",  2, true, 2, true, "AdventureClear", "{\"game_key\":\"key\"}",
                         "{\"ret_code\":0}"};
    m.adventureDepth = 10;
    m.adventureStars = {{1, 3}};
    m.adventureStarRewards[{1, 0}] = {true, false, true, false, false};
    m.adventureEpicCharge[{1, 0}] = 40;
    m.crystalCharge = {{1, 20}};
    m.crystalOpenUntil = {{1, eng::DateTime(2026, 5, 6, 7, 8, 9)}};
    m.pvpPoint = 1;
    m.pvpWin = 2;
    m.pvpLose = 3;
    m.pvpSuccessiveWin = 4;
    m.pvpSuccessiveLose = 5;
    m.pvpSeasonJoin = true;
    m.roadTrial.stageClearIndex = 3;
    m.roadTrialGates[2] = {1008, {hero}};
    m.roadTrialRedKeysUsed = 2;
    m.roadTrialReachedGate = 4;
    m.goldOre = 6;
    m.gatheredGoldOre = 7;
    m.mineEnhance = 8;
    m.miningCount = 9;
    m.invadeCount = 10;
    m.invadeWeapons = {{11, 1, 2, 3}};
    m.invadeWeaponTroops = {{11, 1, 2}};
    m.invadeHistory.emplace_back().history_seq = 12;
    m.invadeTarget = 1008;
    m.invadeRevenge = 12;
    m.invadeShieldEnd = eng::DateTime(2026, 5, 9, 1, 0, 0);
    m.invadeTime = eng::DateTime(2026, 5, 9, 2, 0, 0);
    m.goldOreUpdate = eng::DateTime(2026, 5, 9, 3, 0, 0);
    m.storyDepth = 13;
    m.storyStars = {{3, 2}};
    m.infinityClear = 14;
    m.dragonClear = 15;
    m.deathTempleLp = 16;
    m.deathTempleBest = 17;
    m.raidDamage = {{1, 18}};
    m.raidAttacks = {{1, 19}};
    m.raidTickets["raidkey"] = {20, 1};
    m.raidRewarded = {1};
    m.deathTempleKeptScore = 21;
    m.deathTempleKeptWave = 22;
    m.deathTempleSkullTime = *eng::DateTime::FromParts(2026, 5, 9);
    m.deathTempleSeasonStart = *eng::DateTime::FromParts(2026, 5, 10);
    m.deathTempleSeasonReward = 77;
    m.deathTempleSeasonRewardData = 78;
    m.deathTempleSeasonId = 79;
    m.guildWarContribution = 23;
    m.dailyStarts = 24;
    m.dailyStartDay = eng::DateTime(2026, 5, 7, 0, 0, 0);
    m.dailyCleared = {6101};
    m.towerPattern = 2;
    m.towerNextUpdate = eng::DateTime(2026, 5, 8, 0, 0, 0);
    m.eventSteps[{2, 25u}] = 26;
    m.items.emplace_back().item_index = 5015;
    m.tutorials.emplace_back().TutorialIndex = 45;
    m.collectionTakes = {27};
    m.skillMacros.emplace_back().troopType = TroopType::Troop_Base;
    m.achievements[28] = {1, 2, 3, {4, 5}};
    m.achievementChanges = {28};
    m.troopFormations[{1, 1}] = 3;
    m.formationLevels = {2, 3, 4, 5};
    m.battlePoints = {{1, 29}};
    m.itemBuffs = {{30, 1, eng::DateTime(2026, 5, 9, 0, 0, 0)}};
    m.costumes = {{1001, {31}}};
    m.quests[1][32].quest_done = true;
    m.lastQuestPage = 33;
    m.questTried = 32;
    m.composeResult = 34;
    m.composeRetryDiamond = 35;
    m.shopProducts.emplace_back().ProductId = 8003;
    m.birthdayRewardYear = 36;
    m.paidRuby = 79;
    m.mercenary.hireOwner = 37;
    NetAttendenceInfo board;
    board.AttendenceIndex = 6;
    board.Attendence = 2;
    a.social.attendances = {board};
    a.social.attendanceChecks = {{6, 1, eng::DateTime(2026, 5, 9, 0, 0, 0)}};
    a.social.attendanceClaimDays = {{6, 739000}};
    a.social.attendanceOpened = true;
    NetPostInfo post;
    post.postSeq = 3;
    post.message = "hi";
    a.social.posts = {post};
    a.social.lastPostSeq = 3;
    a.social.offersOff = true;
    a.social.lastLoginDay = 739001;
    return a;
}

SharedModeState FullShared() {
    SharedModeState shared;
    shared.raids = {{1, 100, 40, 1, NLevelOfDifficulty::Epic, 20}, {2, 200, 200}};
    shared.warCastle.guildSeq = 901;
    shared.warCastle.gateHp = {1, 2, 3, 4};
    shared.warCastle.gateMaxHp = {5, 6, 7, 8};
    testing_gameserver::MarketListing listing;
    listing.productSeq = 5'000'000'003;
    listing.sellerUserNo = 1007;
    listing.price = 900;
    listing.days = 7;
    listing.item.item_index = 5101;
    listing.sold = true;
    listing.expire = eng::DateTime(2026, 5, 10, 0, 0, 0);
    shared.market.listings = {listing};
    shared.market.lastProductSeq = 5'000'000'003;
    return shared;
}

std::string Read(const std::string& path) {
    return eng::Files::ReadAll(path).value_or("");
}

// What the database at `file` holds, in the account file's form (a store opened on it, exported).
std::string Stored(const std::string& file) {
    AccountStore reread;
    std::string error;
    const std::string exported = file + ".export";
    if (!reread.SetFile(file, error) || !reread.Export(exported, error)) {
        return "cannot be read: " + error;
    }
    return Read(exported);
}

// Compared through the file's own text: two accounts that write the same text are the same account.
std::string Text(const AccountStore::Account& account, const SharedModeState& shared = {}) {
    return AccountFile::Encode({account}, shared);
}

TEST(AccountFileTest, ARoundTripKeepsEveryPartOfTheAccountAndTheSharedState) {
    const std::string text = AccountFile::Encode({FullAccount()}, FullShared());
    // Every member was written: the fill above misses none, and neither does the stored form.
    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json.at("version"), AccountFile::kFormatVersion);
    const nlohmann::json& account = json.at("accounts").at(0);
    EXPECT_EQ(account.size(), fields::Count<AccountStore::Account>()) << account.dump();
    EXPECT_EQ(account.at("modes").size(), fields::Count<ModeState>()) << account.at("modes").dump();
    EXPECT_EQ(account.at("social").size(), fields::Count<testing_gameserver::SocialState>())
        << account.at("social").dump();
    EXPECT_EQ(account.at("modes").at("attempts").at("key").size(), fields::Count<ModeState::Attempt>());
    EXPECT_EQ(json.at("shared").size(), fields::Count<SharedModeState>());
    EXPECT_EQ(json.at("shared").at("warCastle").size(), fields::Count<SharedModeState::WarCastle>());
    EXPECT_EQ(json.at("shared").at("market").at("listings").at(0).size(),
              fields::Count<testing_gameserver::MarketListing>());

    AccountFile::Contents contents;
    ASSERT_TRUE(AccountFile::Decode(text, contents));
    ASSERT_EQ(contents.accounts.size(), 1u);
    EXPECT_EQ(AccountFile::Encode(contents.accounts, contents.shared), text);
    EXPECT_EQ(contents.accounts[0].modes.adventureStarRewards.at({1, 0}),
              (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(contents.shared.warCastle.gateHp, (std::array<std::int64_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(contents.accounts[0].modes.crystalOpenUntil.at(1), eng::DateTime(2026, 5, 6, 7, 8, 9));
    EXPECT_EQ(contents.accounts[0].modes.dailyStartDay, eng::DateTime(2026, 5, 7, 0, 0, 0));
    EXPECT_EQ(contents.accounts[0].modes.dailyCleared, std::set<std::uint32_t>{6101});
    EXPECT_EQ(contents.accounts[0].modes.towerNextUpdate, eng::DateTime(2026, 5, 8, 0, 0, 0));
}

// The codec leaves a zero out, and a member whose default is not zero must still read back as zero.
TEST(AccountFileTest, ZeroesOfMembersWithOtherDefaultsReadBackAsZeroes) {
    AccountStore::Account account = FullAccount();
    account.push = 0;
    account.saveData.clear();
    account.modes.mineEnhance = 0;
    account.modes.miningCount = 0;
    account.modes.attempts["key"].troopNo = 0;
    account.modes.formationLevels = {0, 0, 0, 0};
    SharedModeState shared;
    shared.raids.clear();
    shared.warCastle.guildSeq = 0;
    shared.warCastle.gateHp = {0, 0, 0, 0};

    AccountFile::Contents contents;
    ASSERT_TRUE(AccountFile::Decode(AccountFile::Encode({account}, shared), contents));
    const AccountStore::Account& read = contents.accounts.at(0);
    EXPECT_EQ(read.push, 0);
    EXPECT_EQ(read.saveData, "");
    EXPECT_EQ(read.modes.mineEnhance, 0);
    EXPECT_EQ(read.modes.miningCount, 0);
    EXPECT_EQ(read.modes.attempts.at("key").troopNo, 0);
    EXPECT_EQ(read.modes.formationLevels, (std::array<std::uint16_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(contents.shared.raids.empty());
    EXPECT_EQ(contents.shared.warCastle.guildSeq, 0u);
    EXPECT_EQ(contents.shared.warCastle.gateHp, (std::array<std::int64_t, 4>{0, 0, 0, 0}));
}

class AccountFileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Root =
            fs::temp_directory_path() / ("account-file-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
    }
    void TearDown() override { fs::remove_all(m_Root); }

    // The database, and the account file beside it that its first start imports.
    std::string File() const { return (m_Root / "accounts.db").string(); }
    std::string Json() const { return (m_Root / "accounts.json").string(); }
    void Write(const std::string& text) const { std::ofstream(Json(), std::ios::binary) << text; }
    // Writes `text` over the saved row of that account: its entry (keys and figures) still reads.
    void SpoilRow(std::uint64_t userNo, const std::string& socialId, const std::string& text) const {
        std::string error;
        testing_gameserver::AccountDatabase database;
        std::uint32_t version = 0;
        ASSERT_EQ(database.Open(File(), version, error),
                  testing_gameserver::AccountDatabase::Opened::Current);
        std::string entry;
        ASSERT_TRUE(database.ReadEntries(
            [&](std::uint64_t rowUserNo, std::string_view kept) {
                entry = rowUserNo == userNo ? std::string(kept) : entry;
            },
            error));
        ASSERT_TRUE(database.Begin(error) && database.PutAccount(userNo, socialId, text, entry, error) &&
                    database.Commit(error))
            << error;
    }

    // Saves `count` accounts "u0", "u1", ... into the database; the store that made them (its start's own
    // commit done) is handed to `made` before it goes.
    void SaveAccounts(std::size_t count, const std::function<void(AccountStore&)>& made = {}) const {
        AccountStore store;
        for (std::size_t i = 0; i < count; ++i) {
            store.SetUserInfo("u" + std::to_string(i), NetUserInfo{});
        }
        std::string error;
        ASSERT_TRUE(store.SetFile(File(), error)) << error;
        if (made) {
            made(store);
        }
    }

    // One adventure stage, its gold and a first-clear item.
    static void Rules(AccountStore& store) {
        testing_gameserver::StageRule rule{5, 100, 0, 10};
        rule.chapter = 1;
        rule.rewards = {{NRewardWay::First, NRewardReposit::ItemInven, 5001, 1, 100.0f}};
        store.SetStageRules({{1, rule}});
        testing_gameserver::ChapterRule chapter;
        chapter.stages[0] = {1};
        store.SetChapterRules({{1, chapter}});
        NetUserInfo wealth;
        wealth.gold = 50'000;
        wealth.crystal = 20;
        store.SetStartWealth(wealth);
        NetCardInfo hero(1001u);
        hero.card_seq = 1;
        hero.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1);
        store.SetStartHeroes({hero});
    }

    static std::string SessionOf(const std::string& reply) {
        return nlohmann::json::parse(reply).value("session_key", std::string());
    }

    fs::path m_Root;
};

TEST_F(AccountFileStoreTest, ASecondStoreOnTheFileMeetsTheAccountAsTheFirstLeftIt) {
    AccountStore first;
    Rules(first);
    std::string error;
    ASSERT_TRUE(first.SetFile(File(), error)) << error;
    const std::string session = SessionOf(*first.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host"));
    ASSERT_FALSE(session.empty());
    WebPacket::AdventureStartRecords::Request start;
    start.session_key = session;
    start.stage_index = 1;
    start.select_troops_no = 1;
    const auto started = nlohmann::json::parse(
        *testing_gameserver::ModeHandlers::Answer(first, "AdventureStart", eng::JsonCodec::Encode(start)));
    WebPacket::AdventureClearRecords::Request clear;
    clear.session_key = session;
    clear.result.gameKey = started.value("game_key", std::string());
    clear.result.stageIndex = 1;
    clear.result.result = NGameResult::CLEAR;
    clear.star = 3;
    testing_gameserver::ModeHandlers::Answer(first, "AdventureClear", eng::JsonCodec::Encode(clear));
    ASSERT_TRUE(first.Save());
    const AccountStore::Account played = *first.FindBySocialId("guest-1");
    ASSERT_EQ(played.userInfo.gold, 50'100u) << "the clear's gold";
    ASSERT_EQ(played.modes.adventureStars.at(1), 3);

    AccountStore second;
    Rules(second);
    ASSERT_TRUE(second.SetFile(File(), error)) << error;
    ASSERT_EQ(second.Count(), 1u);
    EXPECT_EQ(Text(*second.FindBySocialId("guest-1")), Text(played));
    // The login answers from the kept account: its gold, its progress, not the start's.
    const auto login =
        nlohmann::json::parse(*second.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host"));
    EXPECT_EQ(login.at("user_info").value("gold", 0u), 50'100u);
    EXPECT_EQ(login.at("user_info").value("crystal", 0u), 15u);
    EXPECT_EQ(second.FindBySocialId("guest-1")->modes.adventureDepth, 1u) << "progress is not moved back";
    EXPECT_EQ(second.FindBySocialId("guest-1")->userNo, played.userNo);
    // A new player of the second run gets a number of its own.
    second.Answer("UserLogin", "{\"social_id\":\"guest-2\"}", "host");
    EXPECT_GT(second.FindBySocialId("guest-2")->userNo, played.userNo);
}

// A save encodes again only the accounts handed out for change: every way to one must count as such.
TEST_F(AccountFileStoreTest, AChangeThroughAnyWayToAnAccountReachesTheFile) {
    AccountStore store;
    std::string error;
    ASSERT_TRUE(store.SetFile(File(), error)) << error;
    const std::string session = SessionOf(*store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host"));
    store.Answer("UserLogin", "{\"social_id\":\"guest-2\"}", "host");
    ASSERT_TRUE(store.Save());
    const std::uint64_t second = store.FindBySocialId("guest-2")->userNo;
    struct Case {
        const char* way;
        std::function<AccountStore::Account*()> find;
    } cases[] = {
        {"session", [&] { return store.FindBySession(session); }},
        {"request", [&] { return store.FindByRequest("{\"session_key\":\"" + session + "\"}"); }},
        {"account number", [&] { return store.FindByUserNo(second); }},
    };
    std::uint32_t gold = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        AccountStore::Account* account = c.find();
        ASSERT_TRUE(account);
        account->userInfo.gold = ++gold;
        ASSERT_TRUE(store.Save());
        AccountStore reread;
        ASSERT_TRUE(reread.SetFile(File(), error)) << error;
        EXPECT_EQ(reread.FindBySocialId(account->socialId)->userInfo.gold, gold);
    }
    store.SetUserInfo("guest-2", NetUserInfo{});
    AccountStore reread;
    ASSERT_TRUE(reread.SetFile(File(), error)) << error;
    EXPECT_EQ(reread.FindBySocialId("guest-2")->userInfo.gold, 0u);
}

TEST_F(AccountFileStoreTest, AFileOfTheFirstFormKeepsItsIdentitiesAndTakesTheStartValues) {
    Write(R"({"accounts":[{"userNo":1003,"socialId":"guest-3","nickName":"Old"}]})");
    AccountStore store;
    Rules(store);
    std::string error;
    ASSERT_TRUE(store.SetFile(File(), error)) << error;
    const AccountStore::Account* account = store.FindBySocialId("guest-3");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->nickName, "Old");
    EXPECT_EQ(account->push, 3);
    EXPECT_EQ(account->userInfo.gold, 50'000u);
    EXPECT_EQ(account->heroes.size(), 1u);
    EXPECT_EQ(Stored(File()), AccountFile::Encode(store.AccountsForTest(), store.Shared()))
        << "imported in the current form";
    EXPECT_FALSE(fs::exists(Json()));
    EXPECT_NE(Read(Json() + ".imported").find("\"Old\""), std::string::npos) << "kept aside as it was";
}

// A file of the form before the trade market was kept reads whole, with an empty market.
TEST_F(AccountFileStoreTest, AFileWithoutTheMarketKeepsItsAccountsAndOpensAnEmptyMarket) {
    Write(
        R"({"version":1,"accounts":[{"userNo":1003,"socialId":"guest-3","userInfo":{"gold":7}}],"shared":{}})");
    AccountStore store;
    Rules(store);
    std::string error;
    ASSERT_TRUE(store.SetFile(File(), error)) << error;
    const AccountStore::Account* account = store.FindBySocialId("guest-3");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->userInfo.gold, 7u) << "the account as stored, not the start values";
    EXPECT_TRUE(store.Shared().market.listings.empty());
    EXPECT_EQ(nlohmann::json::parse(Stored(File())).value("version", 0u), AccountFile::kFormatVersion);
}

// The database's first start imports the account file beside it once, in one transaction: the export gives
// the file back byte for byte, the file is kept aside (named in the log) and a second start reads the
// database alone, even with an account file put back beside it.
TEST_F(AccountFileStoreTest, AnAccountFileIsImportedOnceAndTheExportGivesItBack) {
    AccountStore::Account first;
    first.userNo = 1001;
    first.socialId = "guest-1";
    first.nickName = "One";
    first.userInfo.gold = 77;
    AccountStore::Account second = first;
    second.userNo = 1004;
    second.socialId = "guest-4";
    second.nickName = "Four";
    const std::string text = AccountFile::Encode({first, second}, FullShared());
    Write(text);
    std::string error;
    {
        eng::testing::LogCapture log;
        AccountStore store;
        ASSERT_TRUE(store.SetFile(File(), error)) << error;
        EXPECT_EQ(store.Count(), 2u);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Info, Json() + ".imported"));
        ASSERT_TRUE(store.Export((m_Root / "out.json").string(), error)) << error;
        EXPECT_EQ(Read((m_Root / "out.json").string()), text) << "byte for byte the file imported";
        EXPECT_FALSE(fs::exists((m_Root / "out.json.saving").string()));
        // A temporary left by an export cut short, here a link to another file, is removed, not written
        // through.
        std::ofstream((m_Root / "other.txt").string()) << "other";
        fs::create_symlink(m_Root / "other.txt", m_Root / "out.json.saving");
        ASSERT_TRUE(store.Export((m_Root / "out.json").string(), error)) << error;
        EXPECT_EQ(Read((m_Root / "other.txt").string()), "other");
        EXPECT_EQ(Read((m_Root / "out.json").string()), text);
        store.Answer("UserLogin", "{\"social_id\":\"guest-9\"}", "host");
        EXPECT_EQ(store.FindBySocialId("guest-9")->userNo, 1005u);
    }
    EXPECT_EQ(Read(Json() + ".imported"), text);
    Write("{\"version\":2,\"accounts\":[]}");
    AccountStore again;
    ASSERT_TRUE(again.SetFile(File(), error)) << error;
    EXPECT_EQ(again.Count(), 3u) << "the database, not the file put back";
    EXPECT_EQ(again.FindBySocialId("guest-4")->nickName, "Four");
    EXPECT_EQ(again.FindByNickName("One")->userNo, 1001u);
    EXPECT_TRUE(fs::exists(Json())) << "a file beside a database of accounts is not touched";
}

TEST_F(AccountFileStoreTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* text;
    } cases[] = {{"{\"accounts\":"},
                 {"not json"},
                 {"{\"version\":1,\"accounts\":{\"userNo\":1}}"},
                 {"{\"version\":\"one\"}"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
        Write(c.text);
        AccountStore store;
        std::string error;
        EXPECT_TRUE(store.SetFile(File(), error)) << error;
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_FALSE(fs::exists(Json()));
        EXPECT_EQ(Read(Json() + ".unreadable"), c.text) << "kept as it was";
        store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host");
        EXPECT_NE(Stored(File()).find("guest-1"), std::string::npos) << "the new accounts are kept";
    }
    // A database file that is no database moves aside too, and a new one takes its place.
    fs::remove_all(m_Root);
    fs::create_directories(m_Root);
    std::ofstream(File(), std::ios::binary) << "not a database, but long enough to be read as one's header";
    AccountStore store;
    std::string error;
    ASSERT_TRUE(store.SetFile(File(), error)) << error;
    EXPECT_EQ(Read(File() + ".unreadable"), "not a database, but long enough to be read as one's header");
    store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host");
    EXPECT_NE(Stored(File()).find("guest-1"), std::string::npos);
}

// One account with one bad value (a wrong type, a number out of its range) is set aside alone, kept whole in
// a side file and named with the key path of its fault; the other accounts are served and saved.
TEST_F(AccountFileStoreTest, ASpoiledAccountIsSetAsideAloneAndTheOthersAreServed) {
    struct Case {
        const char* spoiled;
        const char* path;
    } cases[] = {
        {R"({"userNo":1009,"socialId":"guest-2","heroes":"lots"})", "accounts[1].heroes"},
        {R"({"userNo":1009,"socialId":"guest-2","userInfo":{"ruby":-5}})", "accounts[1].userInfo.ruby"},
        {R"({"userNo":1009,"socialId":"guest-2","userInfo":{"gold":18446744073709551615}})",
         "accounts[1].userInfo.gold"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spoiled);
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
        AccountStore::Account first;
        first.userNo = 1001;
        first.socialId = "guest-1";
        first.userInfo.gold = 77;
        AccountStore::Account third;
        third.userNo = 1003;
        third.socialId = "guest-3";
        Write(AccountFile::Assemble(
            {AccountFile::EncodeAccount(first), c.spoiled, AccountFile::EncodeAccount(third)},
            SharedModeState{}));
        eng::testing::LogCapture log;
        AccountStore store;
        std::string error;
        ASSERT_TRUE(store.SetFile(File(), error)) << error;
        EXPECT_EQ(store.Count(), 2u);
        ASSERT_NE(store.FindBySocialId("guest-1"), nullptr);
        EXPECT_EQ(store.FindBySocialId("guest-1")->userInfo.gold, 77u);
        EXPECT_NE(store.FindBySocialId("guest-3"), nullptr);
        EXPECT_EQ(store.FindBySocialId("guest-2"), nullptr);
        EXPECT_EQ(Read(Json() + ".spoiled"), c.spoiled) << "kept whole";
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "account guest-2 of " + Json()));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.path));
        EXPECT_FALSE(fs::exists(Json() + ".unreadable")) << "the file is not moved aside";
        // A new account never takes the spoiled account's number; the file keeps the two that read.
        const std::string session =
            SessionOf(*store.Answer("UserLogin", "{\"social_id\":\"guest-4\"}", "host"));
        EXPECT_GT(store.FindBySocialId("guest-4")->userNo, 1009u);
        AccountStore reread;
        ASSERT_TRUE(reread.SetFile(File(), error)) << error;
        EXPECT_EQ(reread.Count(), 3u);
        EXPECT_FALSE(session.empty());
    }
}

// A row of the database that does not read spoils that account alone: kept whole beside the database, named
// with its fault, dropped from the database; the others are served and its number is never given again.
TEST_F(AccountFileStoreTest, ASpoiledRowIsSetAsideAloneAndTheOthersAreServed) {
    std::string error;
    {
        AccountStore store;
        ASSERT_TRUE(store.SetFile(File(), error)) << error;
        store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host");
        store.Answer("UserLogin", "{\"social_id\":\"guest-2\"}", "host");
        ASSERT_TRUE(store.Save());
    }
    const std::string spoiled = R"({"userNo":1002,"socialId":"guest-2","userInfo":{"ruby":-5}})";
    ASSERT_NO_FATAL_FAILURE(SpoilRow(1002, "guest-2", spoiled));
    eng::testing::LogCapture log;
    AccountStore store;
    ASSERT_TRUE(store.SetFile(File(), error)) << error;
    EXPECT_FALSE(fs::exists(File() + ".spoiled")) << "the start reads the entries alone";
    EXPECT_TRUE(store.FindBySocialId("guest-1"));
    EXPECT_EQ(store.FindBySocialId("guest-2"), nullptr) << "met at its first use: answered as unknown";
    EXPECT_EQ(store.FindBySocialId("guest-2"), nullptr) << "and dropped";
    EXPECT_EQ(store.Count(), 1u);
    EXPECT_EQ(Read(File() + ".spoiled"), spoiled) << "kept whole";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "account guest-2 of " + File()));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "userInfo.ruby"));
    store.Answer("UserLogin", "{\"social_id\":\"guest-3\"}", "host");
    EXPECT_EQ(store.FindBySocialId("guest-3")->userNo, 1003u) << "the spoiled account's number stays its own";
    AccountStore reread;
    ASSERT_TRUE(reread.SetFile(File(), error)) << error;
    EXPECT_EQ(reread.Count(), 2u);
    EXPECT_FALSE(fs::exists(File() + ".spoiled-2")) << "the row left the database once set aside";
}

// A shared part that does not read (the guild world) starts again, as before, but its text is kept whole
// beside the database as a spoiled account's is: it used to be kept nowhere, and the next commit wrote the
// defaults over it.
TEST_F(AccountFileStoreTest, ASpoiledSharedPartIsKeptWholeBesideTheDatabase) {
    std::string error;
    {
        AccountStore store;
        ASSERT_TRUE(store.SetFile(File(), error)) << error;
        store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host");
        ASSERT_TRUE(store.Save());
    }
    const std::string spoiled = R"({"guilds":[{"guild_no":)";
    {
        testing_gameserver::AccountDatabase database;
        std::uint32_t version = 0;
        ASSERT_EQ(database.Open(File(), version, error),
                  testing_gameserver::AccountDatabase::Opened::Current);
        ASSERT_TRUE(database.Begin(error) && database.PutShared("guilds", spoiled, error) &&
                    database.Commit(error))
            << error;
    }
    eng::testing::LogCapture log;
    AccountStore store;
    ASSERT_TRUE(store.SetFile(File(), error)) << error;
    EXPECT_EQ(Read(File() + ".spoiled"), spoiled) << "kept whole";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "the shared part guilds of " + File()));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "kept whole in " + File() + ".spoiled"));
    EXPECT_TRUE(store.FindBySocialId("guest-1")) << "the accounts are served";
}

// An SQLite file of another program in the database's place is refused, named, and left byte for byte as it
// was: it used to start, and every login was answered ERROR_DB_PO ("table accounts has no column named
// user_no").
TEST_F(AccountFileStoreTest, ADatabaseOfAnotherProgramIsRefusedAndLeftAsItIs) {
    struct Case {
        const char* what;
        const char* schema;
        const char* named;
    };
    const Case cases[] = {
        {"a table of our name with other columns",
         "CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT)",
         "its table accounts has no column user_no"},
        {"a table of its own", "CREATE TABLE photos (id INTEGER PRIMARY KEY, path TEXT)",
         "it holds the table photos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, c.schema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        const std::string before = Read(File());
        AccountStore store;
        std::string error;
        EXPECT_FALSE(store.SetFile(File(), error));
        EXPECT_NE(error.find(File() + " is not the stand-in's"), std::string::npos) << error;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(Read(File()), before);
        EXPECT_EQ(std::distance(fs::directory_iterator(m_Root), fs::directory_iterator()), 1)
            << "nothing made beside it";
    }
}

// The last run's log (its last commits, after a kill) is folded back into the database at the start, so
// that it waits on no disk; and a start on a full disk (a file size limit here, which a writer meets as
// one) says that the disk is full, where it said to check the database's permissions.
TEST_F(AccountFileStoreTest, TheStartFoldsTheLastRunsLogBackAndNamesAFullDisk) {
    // A run killed after its commits: its log holds them.
    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        AccountStore store;
        std::string error;
        store.SetFile(File(), error);
        for (int i = 0; i < 20; ++i) {
            store.Answer("UserLogin", "{\"social_id\":\"guest-" + std::to_string(i) + "\"}", "host");
        }
        store.Save();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(killed, &status, 0);
    ASSERT_GT(fs::file_size(File() + "-wal"), 0u) << "the log holds the last commits";
    {
        AccountStore store;
        std::string error;
        ASSERT_TRUE(store.SetFile(File(), error)) << error;
        EXPECT_EQ(fs::file_size(File() + "-wal"), 0u) << "folded back at the start";
        EXPECT_EQ(store.Count(), 20u);
    }
    // A first start whose database cannot be made: the reason names the disk.
    const std::string fresh = (m_Root / "fresh.db").string();
    const std::string said = (m_Root / "said.txt").string();
    const pid_t full = ::fork();
    ASSERT_GE(full, 0);
    if (full == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{512, 512};
        ::setrlimit(RLIMIT_FSIZE, &small);
        AccountStore store;
        std::string error;
        const bool set = store.SetFile(fresh, error);
        const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &none);
        std::ofstream(said) << error;
        ::_exit(set ? 1 : 0);
    }
    ::waitpid(full, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the start fails";
    const std::string error = Read(said);
    EXPECT_NE(error.find(fresh + " cannot be made: the disk is full"), std::string::npos) << error;
    EXPECT_EQ(error.find("permissions"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(fresh)) << "nothing half made is left";
}

// The export of a database without a store over it streams its rows: byte for byte what a store's export
// gives, a spoiled row left out of both.
TEST_F(AccountFileStoreTest, TheStreamedExportIsTheStoresExportByteForByte) {
    ASSERT_NO_FATAL_FAILURE(SaveAccounts(5, [](AccountStore& store) {
        store.Answer("UserLogin", "{\"social_id\":\"guest-x\"}", "host");
        ASSERT_TRUE(store.Save());
    }));
    ASSERT_NO_FATAL_FAILURE(
        SpoilRow(1003, "u2", R"({"userNo":1003,"socialId":"u2","userInfo":{"ruby":-5}})"));
    const std::string streamed = (m_Root / "streamed.json").string();
    std::size_t count = 0;
    std::string error;
    ASSERT_EQ(AccountStore::ExportDatabase(File(), streamed, count, error), AccountStore::Streamed::Written)
        << error;
    EXPECT_EQ(count, 5u);
    EXPECT_FALSE(fs::exists(File() + ".spoiled")) << "a reader sets nothing aside";
    const std::string held = (m_Root / "held.json").string();
    {
        AccountStore store;
        ASSERT_TRUE(store.SetFile(File(), error)) << error;
        ASSERT_TRUE(store.Export(held, error)) << error;
    }
    EXPECT_EQ(Read(streamed), Read(held));
    EXPECT_NE(Read(streamed).find("guest-x"), std::string::npos);
    EXPECT_EQ(AccountStore::ExportDatabase((m_Root / "none.db").string(), streamed, count, error),
              AccountStore::Streamed::NotStored);
}

// A side file is an account's only kept text: when every name up to "-999" is taken, nothing is written over.
// A spoiled row then stays in the database (met again at the next start), and an unreadable file stays where
// it is while the store keeps to memory.
TEST_F(AccountFileStoreTest, NoSideFileIsWrittenOverWhenEveryNameIsTaken) {
    const auto takeEveryName = [](const std::string& base) {
        std::ofstream(base, std::ios::binary) << "older 1";
        for (int n = 2; n < 1000; ++n) {
            std::ofstream(base + "-" + std::to_string(n), std::ios::binary) << "older " << n;
        }
    };
    std::string error;
    {
        AccountStore store;
        ASSERT_TRUE(store.SetFile(File(), error)) << error;
        store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host");
        ASSERT_TRUE(store.Save());
    }
    const std::string spoiled = R"({"userNo":1001,"socialId":"guest-1","userInfo":{"ruby":-5}})";
    ASSERT_NO_FATAL_FAILURE(SpoilRow(1001, "guest-1", spoiled));
    takeEveryName(File() + ".spoiled");
    {
        eng::testing::LogCapture log;
        AccountStore store;
        ASSERT_TRUE(store.SetFile(File(), error)) << error;
        EXPECT_EQ(store.FindBySocialId("guest-1"), nullptr);
        EXPECT_EQ(Read(File() + ".spoiled-999"), "older 999");
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "its row is left in the database"));
    }
    fs::remove(File() + ".spoiled");
    {
        AccountStore store;
        ASSERT_TRUE(store.SetFile(File(), error)) << error;
        EXPECT_EQ(store.FindBySocialId("guest-1"), nullptr);
        EXPECT_EQ(Read(File() + ".spoiled"), spoiled) << "the row was still there, kept whole at last";
    }

    fs::remove_all(m_Root);
    fs::create_directories(m_Root);
    Write("not json");
    takeEveryName(Json() + ".unreadable");
    eng::testing::LogCapture log;
    AccountStore store;
    EXPECT_TRUE(store.SetFile(File(), error)) << error;
    EXPECT_EQ(Read(Json()), "not json") << "left where it is";
    EXPECT_EQ(Read(Json() + ".unreadable-999"), "older 999");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "accounts are kept in memory only"));
}

// An entry the start cannot take (a database of the form before the entries, whose entries are not there
// or not its accounts', or one entry that does not read) is made again from the account's row, read once,
// and written back: the account is found by its keys as its row holds them, and the next start reads the
// entries alone.
TEST_F(AccountFileStoreTest, AnEntryTheStartCannotTakeIsMadeAgainFromItsRow) {
    struct Case {
        const char* name;
        std::uint32_t version;
        std::string entry;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"the former form", 2, R"({"userNo":1001,"nickName":"Stale"})", "are given their entries"},
        {"an entry that does not read", testing_gameserver::AccountDatabase::kFormatVersion,
         R"({"userNo":"1001"})", "the entry of user 1001 of"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
        std::string error;
        {
            AccountStore store;
            ASSERT_TRUE(store.SetFile(File(), error)) << error;
            store.Change("guest-1", [](AccountStore::Account& account) { account.nickName = "Old"; });
        }
        {
            testing_gameserver::AccountDatabase database;
            std::uint32_t version = 0;
            ASSERT_EQ(database.Open(File(), version, error),
                      testing_gameserver::AccountDatabase::Opened::Current);
            ASSERT_TRUE(database.Begin(error) && database.PutEntry(1001, c.entry, error) &&
                        database.PutVersion(c.version, error) && database.Commit(error))
                << error;
        }
        {
            eng::testing::LogCapture log;
            AccountStore store;
            ASSERT_TRUE(store.SetFile(File(), error)) << error;
            EXPECT_TRUE(log.Contains(c.logged));
            ASSERT_NE(store.FindByNickName("Old"), nullptr);
            EXPECT_EQ(store.FindByNickName("Old")->socialId, "guest-1");
            EXPECT_EQ(store.FindByNickName("Stale"), nullptr);
            EXPECT_EQ(store.Count(), 1u);
        }
        eng::testing::LogCapture log;
        AccountStore again;
        ASSERT_TRUE(again.SetFile(File(), error)) << error;
        EXPECT_FALSE(log.Contains(c.logged)) << "written back";
        EXPECT_EQ(again.DecodedCount(), 0u) << "the entries alone are read";
        EXPECT_NE(again.FindByNickName("Old"), nullptr);
        testing_gameserver::AccountDatabase database;
        std::uint32_t version = 0;
        database.Open(File(), version, error);
        EXPECT_EQ(version, testing_gameserver::AccountDatabase::kFormatVersion);
    }
}

// The walks over every account read the entries: a store started on the database (no account decoded)
// answers them as the store that wrote it.
TEST_F(AccountFileStoreTest, TheWalksOverEveryAccountAnswerFromTheEntriesAsTheStoreThatWroteThem) {
    const auto fill = [](AccountStore::Account& account, std::uint32_t i) {
        account.nickName = "Player " + std::to_string(i);
        account.userInfo.user_exp = 100 * i;
        account.modes.pvpPoint = 10 * (i % 3) + i;
        account.modes.deathTempleLp = 5 * (i % 2);
        account.modes.deathTempleBest = i;
        NetCardInfo hero(1000u + i);
        hero.card_seq = 1;
        hero.SetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 1);
        hero.is_mercenary = i % 2 == 0 ? 1 : 0;
        account.heroes = {hero};
        account.modes.mercenary.totalHired = i;
        if (i % 2 == 1) {
            account.modes.raidAttacks[7] = 1;
            account.modes.raidDamage[7] = 1000 - 100 * i;
        }
        NetInvadeHistory history;
        history.history_seq = 20 + i;
        account.modes.invadeHistory = {history};
        // Friends with the even ones: the others are recommended.
        for (std::uint64_t other = 1002; other <= 1006; other += 2) {
            if (other != account.userNo) {
                account.social.friends[other] = eng::DateTime::MinValue();
            }
        }
    };
    std::string error;
    const std::vector<std::pair<std::string, std::string>> looks = {
        {"PvpThisWeeklyRank", "{}"},
        {"PvpMyRank", "{}"},
        {"PvpTierRank", "{}"},
        {"DeathTempleRank", R"({"type":1})"},
        {"RaidRank", R"({"RaidSeq":7})"},
        {"MercenaryRankInfo", "{}"},
        {"FriendMercenaryList", "{}"},
        {"FriendRecommendList", "{}"},
    };
    const auto answers = [&looks](AccountStore& store) {
        const std::string session = store.FindBySocialId("p1")->sessionKey;
        std::string all;
        for (const auto& [packet, members] : looks) {
            const std::string json = "{\"session_key\":\"" + session + "\"," + members.substr(1);
            const std::string body = members == "{}" ? "{\"session_key\":\"" + session + "\"}" : json;
            std::optional<std::string> answer = testing_gameserver::ModeHandlers::Answer(store, packet, body);
            if (!answer) {
                answer = testing_gameserver::FriendHandlers::Answer(store, packet, body);
            }
            all += packet + ": " + answer.value_or("none") + "\n";
        }
        return all;
    };
    std::string written;
    {
        AccountStore store;
        ASSERT_TRUE(store.SetFile(File(), error)) << error;
        for (std::uint32_t i = 1; i <= 6; ++i) {
            store.Answer("UserLogin", "{\"social_id\":\"p" + std::to_string(i) + "\"}", "host");
            store.Change("p" + std::to_string(i), [&](AccountStore::Account& account) { fill(account, i); });
        }
        written = answers(store);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_NE(written.find("Player 5"), std::string::npos) << written;
    EXPECT_EQ(written.find(": none"), std::string::npos) << written;
    AccountStore reopened;
    ASSERT_TRUE(reopened.SetFile(File(), error)) << error;
    EXPECT_EQ(reopened.DecodedCount(), 0u);
    EXPECT_EQ(answers(reopened), written);
}

// Past its bound the store drops the unchanged accounts it decoded, after the request that read them: an
// account handed out during a request stays as it is until the request's end, and one dropped is read again
// whole (its changes with it) when next asked for.
TEST_F(AccountFileStoreTest, DecodedAccountsPastTheBoundAreDroppedAfterTheRequestAndReadAgainWhole) {
    constexpr std::size_t kMany = AccountStore::kDecodedAccounts + 40;
    std::string error;
    SaveAccounts(kMany, [](AccountStore& store) {
        EXPECT_EQ(store.DecodedCount(), AccountStore::kDecodedAccounts) << "the start's own commit trims";
    });
    AccountStore store;
    ASSERT_TRUE(store.SetFile(File(), error)) << error;
    ASSERT_EQ(store.Count(), kMany);
    store.BeginRequest();
    std::vector<const AccountStore::Account*> handed;
    for (std::size_t i = 0; i < kMany; ++i) {
        handed.push_back(store.FindBySocialId("u" + std::to_string(i)));
        ASSERT_NE(handed.back(), nullptr);
    }
    AccountStore::Account* first = store.FindByUserNo(handed.front()->userNo);
    first->push = 1;
    EXPECT_EQ(store.DecodedCount(), kMany) << "none dropped inside the request";
    for (std::size_t i = 0; i < kMany; ++i) {
        EXPECT_EQ(handed[i]->socialId, "u" + std::to_string(i));
    }
    store.EndRequest("{}", "PushOption");
    EXPECT_EQ(store.DecodedCount(), AccountStore::kDecodedAccounts);
    const AccountStore::Account* read = store.FindBySocialId("u0");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->push, 1);
    AccountStore reopened;
    ASSERT_TRUE(reopened.SetFile(File(), error)) << error;
    EXPECT_EQ(reopened.FindBySocialId("u0")->push, 1);
}

// The chat servers look at accounts between requests (a nickname, a session, a grade): those looks copy out
// what they read and let go of the accounts they decoded past the bound, as a commit does, where they used to
// hold every account they met until the next commit.
TEST_F(AccountFileStoreTest, LooksBetweenRequestsKeepTheDecodedAccountsWithinTheBound) {
    constexpr std::size_t kMany = AccountStore::kDecodedAccounts + 40;
    std::string error;
    SaveAccounts(kMany);
    const std::optional<NSecurityData> security =
        NSecurityData::LoadFile("samples/Security/NSecurityData.json");
    ASSERT_TRUE(security);
    testing_gameserver::GameServer server(*security);
    ASSERT_TRUE(server.SetAccountFile(File(), error)) << error;
    ASSERT_EQ(server.AccountCount(), kMany);
    for (std::size_t i = 0; i < kMany; ++i) {
        EXPECT_TRUE(server.FindAccount("u" + std::to_string(i)));
        EXPECT_TRUE(server.NickNameOf(1001 + i).empty());
    }
    EXPECT_EQ(server.DecodedAccountCount(), AccountStore::kDecodedAccounts);
}

// A file that is there and cannot be read may hold every account: nothing is moved, nothing written, and the
// store says why (a folder of the file's name stands for a file the user may not read).
TEST_F(AccountFileStoreTest, AFileThatCannotBeReadIsRefusedAndLeftAsItIs) {
    for (const bool database : {false, true}) {
        SCOPED_TRACE(database ? "the database" : "the file to import");
        fs::remove_all(m_Root);
        fs::create_directories(database ? File() : Json());
        AccountStore store;
        std::string error;
        EXPECT_FALSE(store.SetFile(File(), error));
        const std::string named = database ? File() : Json();
        EXPECT_NE(error.find(named + " exists and cannot be read"), std::string::npos) << error;
        store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host");
        EXPECT_TRUE(store.Save());
        EXPECT_TRUE(fs::is_directory(named));
        EXPECT_FALSE(fs::exists(named + ".unreadable"));
        EXPECT_EQ(std::distance(fs::directory_iterator(m_Root), fs::directory_iterator()), 1)
            << "nothing made beside it";
    }
}

TEST_F(AccountFileStoreTest, AFileOfANewerFormatIsRefusedAndLeftAsItIs) {
    const std::string text = "{\"version\":" + std::to_string(AccountFile::kFormatVersion + 1) +
                             ",\"accounts\":[{\"userNo\":1001,\"socialId\":\"guest-1\",\"later\":{}}]}";
    Write(text);
    AccountStore store;
    std::string error;
    EXPECT_FALSE(store.SetFile(File(), error));
    EXPECT_NE(error.find(Json()), std::string::npos) << error;
    EXPECT_NE(error.find("format version " + std::to_string(AccountFile::kFormatVersion + 1)),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("this stand-in's " + std::to_string(AccountFile::kFormatVersion)), std::string::npos)
        << error;
    // Nothing read, nothing written, nothing moved, whatever the store is asked afterwards.
    EXPECT_EQ(store.Count(), 0u);
    store.Answer("UserLogin", "{\"social_id\":\"guest-2\"}", "host");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Read(Json()), text);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Root), fs::directory_iterator()), 1);
}

// A database of a later stand-in's form is left as it is, byte for byte, and the start fails naming both
// versions.
TEST_F(AccountFileStoreTest, ADatabaseOfANewerFormatIsRefusedAndLeftAsItIs) {
    std::string error;
    {
        testing_gameserver::AccountDatabase database;
        std::uint32_t version = 0;
        ASSERT_EQ(database.Open(File(), version, error), testing_gameserver::AccountDatabase::Opened::Fresh);
        ASSERT_TRUE(database.Begin(error) &&
                    database.PutVersion(testing_gameserver::AccountDatabase::kFormatVersion + 1, error) &&
                    database.PutAccount(1001, "guest-1", R"({"userNo":1001,"later":{}})", "{}", error) &&
                    database.Commit(error))
            << error;
    }
    const std::string before = Read(File());
    AccountStore store;
    EXPECT_FALSE(store.SetFile(File(), error));
    const std::uint32_t form = testing_gameserver::AccountDatabase::kFormatVersion;
    EXPECT_NE(error.find(File() + " is of format version " + std::to_string(form + 1)), std::string::npos)
        << error;
    EXPECT_NE(error.find("this stand-in's " + std::to_string(form)), std::string::npos) << error;
    store.Answer("UserLogin", "{\"social_id\":\"guest-2\"}", "host");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Read(File()), before);
    EXPECT_FALSE(fs::exists(File() + "-wal") && fs::file_size(File() + "-wal") > 0);
}

// One request is one transaction over the accounts: a change the file cannot take is answered with the
// storage's failure code and undone whole, a request that changed nothing writes nothing, and a look-up of a
// sample rival (a refusal that names one) leaves the file byte for byte as it was.
class AccountSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Root =
            fs::temp_directory_path() / ("account-save-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
    }
    void TearDown() override { fs::remove_all(m_Root); }

    static WebResultCode CodeOf(const std::string& answer) { return testsupport::CodeOf(answer); }
    static std::string SessionOf(const std::string& login) { return testsupport::SessionOf(login); }
    static constexpr const char* kFullDisk = "No space left on device";
    std::string File() const { return (m_Root / "accounts.db").string(); }
    // What the database holds, in the account file's form.
    std::string FileText() const { return Stored(File()); }
    // The whole store as its file would hold it.
    static std::string Whole(const AccountStore& store) {
        return AccountFile::Encode(store.AccountsForTest(), store.Shared());
    }
    // A store on the file with two players, "p" (signed in) and "q", saved.
    void Open(AccountStore& store) {
        NetCardInfo hero(1001u);
        hero.card_seq = 1;
        store.SetStartHeroes({hero});
        std::string error;
        ASSERT_TRUE(store.SetFile(File(), error)) << error;
        m_Session = SessionOf(*store.Answer("UserLogin", R"({"social_id":"p"})", "host"));
        store.Answer("UserLogin", R"({"social_id":"q"})", "host");
        ASSERT_TRUE(store.Save());
        ASSERT_FALSE(m_Session.empty());
    }
    std::string Signed(const std::string& members) const {
        return "{\"session_key\":\"" + m_Session + "\"," + members + "}";
    }
    // One request as the server runs it.
    static std::string Request(AccountStore& store, const std::string& packet,
                               const std::function<std::string()>& answer) {
        store.BeginRequest();
        return store.EndRequest(answer(), packet);
    }

    fs::path m_Root;
    std::string m_Session;
};

// A full disk refuses the save: the request is answered ERROR_DB_PO, the store and the file are as before
// it, the log names the failure; once the disk takes writes again the same request is answered and kept.
TEST_F(AccountSaveTest, AChangeTheFileCannotTakeIsRefusedAndUndoneWhole) {
    AccountStore store;
    Open(store);
    const std::uint64_t q = store.FindBySocialId("q")->userNo;
    struct Case {
        const char* packet;
        std::function<std::string()> answer;
    } cases[] = {
        {"UserLogin", [&] { return *store.Answer("UserLogin", R"({"social_id":"new"})", "host"); }},
        {"PushOption", [&] { return *store.Answer("PushOption", Signed(R"("push":1)"), "host"); }},
        // A family that changes two accounts and the shared state.
        {"GuildGift",
         [&] {
             store.FindBySession(m_Session)->userInfo.gold -= 100;
             store.FindByUserNo(q)->userInfo.gold += 100;
             store.Shared().warCastle.gateHp[0] -= 10;
             return std::string("{\"ret_code\":0}");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packet);
        const std::string before = Whole(store);
        const std::string file = FileText();
        const std::size_t count = store.Count();
        store.SetWriteFault(kFullDisk);
        eng::testing::LogCapture log;
        EXPECT_EQ(CodeOf(Request(store, c.packet, c.answer)), WebResultCode::ERROR_DB_PO);
        EXPECT_EQ(store.Count(), count);
        EXPECT_EQ(Whole(store), before) << "every account and the shared state as before the request";
        EXPECT_EQ(FileText(), file);
        EXPECT_TRUE(
            log.Contains(eng::LogLevel::Error, std::string("saving ") + File() + " failed (" + kFullDisk));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::string(c.packet) + " is answered ERROR_DB_PO"));
        // A request that changes nothing stands on the full disk, and the store it meets is whole.
        EXPECT_EQ(CodeOf(Request(store, "GetSaveData",
                                 [&] { return *store.Answer("GetSaveData", Signed(R"("x":0)"), "host"); })),
                  WebResultCode::OK);
        store.SetWriteFault("");
        EXPECT_EQ(CodeOf(Request(store, c.packet, c.answer)), WebResultCode::OK);
        EXPECT_NE(Whole(store), before);
        AccountStore reread;
        std::string error;
        ASSERT_TRUE(reread.SetFile(File(), error)) << error;
        EXPECT_EQ(Whole(reread), Whole(store)) << "the file holds what was answered";
    }
    EXPECT_EQ(store.FindBySocialId("new")->userNo, q + 1) << "the undone login's number is given again";
}

// With nothing changed nothing is written: a disk that refuses every write meets no write, whether the
// request was a read, a refusal or a look-up of another account.
TEST_F(AccountSaveTest, ARequestThatChangesNothingWritesNothing) {
    AccountStore store;
    Open(store);
    const std::uint64_t q = store.FindBySocialId("q")->userNo;
    store.SetWriteFault(kFullDisk);
    eng::testing::LogCapture log;
    struct Case {
        const char* packet;
        std::string body;
    } cases[] = {{"GetSaveData", Signed(R"("x":0)")},
                 {"CardInvenInfo", Signed(R"("x":0)")},
                 {"UserNickRegist", Signed(R"("nick_name":"")")},
                 {"PushOption", Signed(R"("push":3)")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packet);
        const std::string answer = Request(store, c.packet, [&] {
            store.FindByUserNo(q);
            return *store.Answer(c.packet, c.body, "host");
        });
        EXPECT_NE(CodeOf(answer), WebResultCode::ERROR_DB_PO) << answer;
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u) << "no write was tried";
}

// A commit that failed outside a request (a save between requests) leaves its rows behind the store until
// the next commit: a request that changes nothing on a full disk still stands, and the next commit that
// goes through writes them.
TEST_F(AccountSaveTest, RowsLeftBehindByAFailedCommitAreWrittenWithoutRefusingARequestThatChangedNothing) {
    AccountStore store;
    Open(store);
    store.SetWriteFault(kFullDisk);
    NetUserInfo rich;
    rich.gold = 4321;
    store.SetUserInfo("q", rich);
    const auto read = [&] { return *store.Answer("GetLinkedPlatform", Signed(R"("x":0)"), "host"); };
    {
        eng::testing::LogCapture log;
        EXPECT_EQ(CodeOf(Request(store, "GetLinkedPlatform", read)), WebResultCode::OK);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the database keeps its last saved accounts"));
    }
    EXPECT_EQ(FileText().find("4321"), std::string::npos);
    store.SetWriteFault("");
    EXPECT_EQ(CodeOf(Request(store, "GetLinkedPlatform", read)), WebResultCode::OK);
    EXPECT_EQ(FileText(), Whole(store)) << "the rows left behind are written";
}

// The server wraps every request: a database that refuses the commit (another connection holding its write
// lock) answers a new player's login with ERROR_DB_PO and keeps no account; once the lock is gone, the login
// is answered and kept.
TEST_F(AccountSaveTest, TheServerAnswersARequestItCouldNotSaveWithTheStoragesFailure) {
    const std::optional<NSecurityData> security =
        NSecurityData::LoadFile("samples/Security/NSecurityData.json");
    ASSERT_TRUE(security);
    testing_gameserver::GameServer server(*security);
    std::string error;
    ASSERT_TRUE(server.SetAccountFile(File(), error)) << error;
    ASSERT_EQ(CodeOf(server.Answer("UserLogin", R"({"social_id":"p"})")), WebResultCode::OK);
    const std::string file = FileText();
    {
        testing_gameserver::AccountDatabase holder;
        std::uint32_t version = 0;
        ASSERT_EQ(holder.Open(File(), version, error), testing_gameserver::AccountDatabase::Opened::Current);
        ASSERT_TRUE(holder.Begin(error)) << error;
        eng::testing::LogCapture log;
        EXPECT_EQ(CodeOf(server.Answer("UserLogin", R"({"social_id":"q"})")), WebResultCode::ERROR_DB_PO);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "database is locked"));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "UserLogin is answered ERROR_DB_PO"));
        holder.Rollback();
    }
    EXPECT_EQ(server.AccountCount(), 1u);
    EXPECT_EQ(FileText(), file);
    EXPECT_EQ(CodeOf(server.Answer("UserLogin", R"({"social_id":"q"})")), WebResultCode::OK);
    EXPECT_EQ(server.AccountCount(), 2u);
    AccountStore reread;
    ASSERT_TRUE(reread.SetFile(File(), error)) << error;
    EXPECT_EQ(reread.Count(), 2u);
}

// The sample rivals are saved as they are served from the first save (their league nicknames and heroes),
// so a refusal that looks one up writes nothing. (The guild families make their seeded guild on a first
// guild request, which the guild case therefore sends once before.)
TEST_F(AccountSaveTest, ARefusalNamingASampleRivalLeavesTheFileByteEqual) {
    testing_gameserver::LocalPeers peers;
    peers.SetGiveClientChatLogon(false);
    ASSERT_TRUE(peers.Start("samples", File())) << peers.Error();
    testing_gameserver::GameServer& server = peers.Server();
    const std::optional<AccountStore::Account> sela = server.FindAccount("league-rival-2");
    ASSERT_TRUE(sela);
    ASSERT_EQ(sela->nickName, "Sela");
    AccountStore reread;
    std::string error;
    ASSERT_TRUE(reread.SetFile(File(), error)) << error;
    ASSERT_TRUE(reread.FindBySocialId("league-rival-2"));
    EXPECT_EQ(AccountFile::EncodeAccount(*reread.FindBySocialId("league-rival-2")),
              AccountFile::EncodeAccount(*sela))
        << "saved as served";
    m_Session = SessionOf(server.Answer("UserLogin", R"({"social_id":"p"})"));
    ASSERT_FALSE(m_Session.empty());
    const std::string to = std::to_string(sela->userNo);
    const std::string next = std::to_string(sela->userNo + 1);
    struct Case {
        const char* packet;
        std::string body;
    } cases[] = {{"FriendDelete", Signed("\"friend_seq\":" + to)},
                 {"FriendInviteAccept", Signed("\"friend_seq\":" + next)},
                 {"FriendInviteCancel", Signed("\"friend_seq\":" + next)},
                 {"GuildItemOut", Signed("\"toUserSeq\":" + to + R"(,"out_item_list":[])")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packet);
        if (std::string(c.packet).starts_with("Guild")) {
            server.Answer(c.packet, c.body);
        }
        const std::string file = FileText();
        EXPECT_NE(CodeOf(server.Answer(c.packet, c.body)), WebResultCode::OK);
        EXPECT_EQ(FileText(), file);
    }
}

// The database under a kill -9 at a random moment of a stream of writes: every change that was answered is
// there when the database opens again, and it opens cleanly (no row set aside, no error).
std::string CrashRequest(AccountStore& store, const std::string& packet, const std::string& body) {
    store.BeginRequest();
    std::optional<std::string> answer = store.Answer(packet, body, "host");
    return store.EndRequest(answer.value_or(std::string()), packet);
}

// In the child: writes until killed, each answered change reported on `out` once its answer is given (a new
// player's login, then the first player's push option set to the same count).
[[noreturn]] void WriteUntilKilled(const std::string& file, int out) {
    AccountStore store;
    std::string error;
    if (!store.SetFile(file, error)) {
        ::_exit(2);
    }
    const std::string first = CrashRequest(store, "UserLogin", R"({"social_id":"first"})");
    const std::string session = nlohmann::json::parse(first).value("session_key", std::string());
    if (std::int32_t none = 0; session.empty() || ::write(out, &none, sizeof none) != sizeof none) {
        ::_exit(3);
    }
    for (std::int32_t n = 1;; ++n) {
        const std::string login =
            CrashRequest(store, "UserLogin", "{\"social_id\":\"p-" + std::to_string(n) + "\"}");
        const std::string push = CrashRequest(
            store, "PushOption", "{\"session_key\":\"" + session + "\",\"push\":" + std::to_string(n) + "}");
        if (login.find("\"session_key\"") == std::string::npos ||
            push.find("\"ret_code\":0") == std::string::npos) {
            ::_exit(3);
        }
        if (::write(out, &n, sizeof n) != sizeof n) {
            ::_exit(4);
        }
    }
}

TEST(AccountCrashTest, EveryAnsweredChangeOutlivesAKillAndTheDatabaseOpensCleanly) {
    // Gone however the case ends (a failed ASSERT left it in /tmp); the killed writers never remove it.
    const testsupport::TempFolder root("account-crash");
    const std::string file = (root / "accounts.db").string();
    std::mt19937 random(20'270'101u);
    bool firstAnswered = false;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            WriteUntilKilled(file, pipe[1]);
        }
        ::close(pipe[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 40));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own: " << WEXITSTATUS(status);
        // The last change the child answered this round: -1 none, 0 the first player's login alone.
        std::int32_t answered = -1;
        for (std::int32_t n = 0; ::read(pipe[0], &n, sizeof n) == sizeof n;) {
            answered = n;
        }
        firstAnswered = firstAnswered || answered >= 0;
        ::close(pipe[0]);

        eng::testing::LogCapture log;
        AccountStore reopened;
        std::string error;
        ASSERT_TRUE(reopened.SetFile(file, error)) << error;
        EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0u)
            << "opened cleanly";
        const AccountStore::Account* first = reopened.FindBySocialId("first");
        if (!firstAnswered) {
            continue;
        }
        ASSERT_TRUE(first) << "its login was answered";
        // Each round counts again from 1 on the same accounts: what it answered last is kept, and at most
        // the one change after it, committed but not yet answered.
        for (std::int32_t n = 1; n <= answered; ++n) {
            ASSERT_TRUE(reopened.FindBySocialId("p-" + std::to_string(n)))
                << "the login " << n << " was answered";
        }
        if (answered > 0) {
            EXPECT_TRUE(first->push == answered || first->push == answered + 1)
                << first->push << " " << answered;
        }
    }
}

}  // namespace
