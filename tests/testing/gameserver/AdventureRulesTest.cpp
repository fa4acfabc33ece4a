// The stand-in answers an adventure battle's start and clear from the account and the stage table: what
// the start took and the clear granted add up, and a key answers for one battle only.
#include "client/net/packets/adventure/WebPacketAdventureClear.h"
#include "client/net/packets/adventure/WebPacketAdventureDungeonClear.h"
#include "client/net/packets/adventure/WebPacketAdventureDungeonStart.h"
#include "client/net/packets/adventure/WebPacketAdventureStart.h"
#include "client/net/packets/adventure/WebPacketAdventureWaveClear.h"
#include "client/wire/ResponsePacketHeader.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ModeHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ModeHandlers;
using testing_gameserver::StageRule;

// One past the depth of 1 that SetUp gives the account.
constexpr std::uint32_t kStage = 2;

// The members are public so that the refusal cases can reach them through a reference to this
// class. From a derived test class, protected members could not be used through such a reference.
class AdventureRulesTest : public ::testing::Test {
public:
    // Also called by hand between refusal cases. It puts back the rules, crystals, gold, depth and
    // heroes, but leaves the rest of the account, such as experience and stars, as the last case
    // left it.
    void SetUp() override {
        // The four numbers are the crystals a start takes, then the gold, the experience per hero
        // and the account experience a win grants. For stage 2 that is 7, 600, 130 and 35.
        m_Store.SetStageRules({{1, StageRule{5, 500, 120, 30}}, {kStage, StageRule{7, 600, 130, 35}}});
        m_Account.userInfo.crystal = 20;
        m_Account.userInfo.gold = 1000;
        // The first stage cleared: the second is the one to play.
        m_Account.modes.adventureDepth = 1;
        NetCardInfo fighter(1001);
        fighter.card_seq = 11;
        // A start value other than 0 shows that experience is added to what the hero has: 40 + 130
        // = 170.
        fighter.card_exp = 40;
        // Troop 2 is the troop Start names by default, so this hero fights. The other one sits in
        // troop 1 and shows that the grant stays within the troop.
        fighter.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2, 1);
        NetCardInfo resting(1002);
        resting.card_seq = 12;
        resting.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1);
        m_Account.heroes = {fighter, resting};
    }

    // Calls the handler directly with the fixture's account, so no session key is needed and
    // nothing is looked up in the store.
    std::string Answer(const std::string& packet, const std::string& json) {
        return ModeHandlers::Table().at(packet)(m_Store, m_Account, json);
    }
    // For answers expected to be full replies. If decoding fails, the text itself is printed with
    // the failure, and the partly filled reply is still returned.
    template <class Reply>
    Reply Read(const std::string& json) {
        Reply reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        return reply;
    }
    WebPacket::AdventureStartRecords::Response Start(std::uint32_t stage, std::int32_t troop = 2) {
        WebPacket::AdventureStartRecords::Request request;
        request.stage_index = stage;
        request.select_troops_no = troop;
        return Read<WebPacket::AdventureStartRecords::Response>(
            Answer("AdventureStart", eng::JsonCodec::Encode(request)));
    }
    // Returns the raw text, as some callers decode the full reply from it with Read and others
    // want just its code from Code.
    std::string Clear(const std::string& key, std::int32_t stage, NGameResult result = NGameResult::CLEAR,
                      std::uint8_t star = 3) {
        WebPacket::AdventureClearRecords::Request request;
        request.result.gameKey = key;
        request.result.stageIndex = stage;
        request.result.result = result;
        request.star = star;
        return Answer("AdventureClear", eng::JsonCodec::Encode(request));
    }
    static WebResultCode Code(const std::string& json) {
        ResponsePacketHeader header;
        eng::JsonCodec::Decode(json, header);
        return header.ret_code;
    }

    AccountStore m_Store;
    AccountStore::Account m_Account;
};

TEST_F(AdventureRulesTest, AWonBattlePaysTheStagesCostAndGrantsItsRewards) {
    const auto start = Start(kStage);
    ASSERT_FALSE(start.game_key.empty());
    // 20 crystals less the stage's 7. The cost is taken at the start, before the battle is
    // decided.
    EXPECT_EQ(m_Account.userInfo.crystal, 13u);
    EXPECT_EQ(start.CrystalCount, 13);
    EXPECT_EQ(start.total_gold, 1000u);

    WebPacket::AdventureWaveClearRecords::Request wave;
    wave.game_key = start.game_key;
    wave.stage_index = kStage;
    // The wave answer lists the heroes of the troop named at the start, though the wave request
    // names no troop. The server side therefore has to remember the troop under the key.
    const auto waveReply = Read<WebPacket::AdventureWaveClearRecords::Response>(
        Answer("AdventureWaveClear", eng::JsonCodec::Encode(wave)));
    ASSERT_TRUE(waveReply.cardInfoList);
    ASSERT_EQ(waveReply.cardInfoList->size(), 1u) << "the troop the start named";
    // Still the 40 from SetUp: a cleared wave grants no experience, which comes with the clear of
    // the stage.
    EXPECT_EQ((*waveReply.cardInfoList)[0].card_exp, 40u);

    const auto clear = Read<WebPacket::AdventureClearRecords::Response>(Clear(start.game_key, kStage));
    ASSERT_TRUE(clear.game_result);
    // 1000 + 600. The start took crystals and no gold, so the whole difference is the clear's
    // grant.
    EXPECT_EQ(m_Account.userInfo.gold, 1600u);
    EXPECT_EQ(m_Account.userInfo.user_exp, 35u);
    EXPECT_EQ(clear.game_result->reward_clear_gold, 600u);
    ASSERT_TRUE(clear.cardInfoList);
    ASSERT_EQ(clear.cardInfoList->size(), 1u);
    EXPECT_EQ((*clear.cardInfoList)[0].card_seq, 11u);
    EXPECT_EQ((*clear.cardInfoList)[0].card_exp, 170u);
    EXPECT_EQ(m_Account.heroes[1].card_exp, 0u) << "a hero of another troop gains nothing";
    // The win moves the account's progress from stage 1 to stage 2.
    EXPECT_EQ(clear.adv_progress, static_cast<std::int32_t>(kStage));
    EXPECT_EQ(m_Account.modes.adventureStars[kStage], 3);
}

TEST_F(AdventureRulesTest, ALostBattleSpendsTheKeyAndGrantsNothing) {
    const auto start = Start(kStage);
    const auto clear =
        Read<WebPacket::AdventureClearRecords::Response>(Clear(start.game_key, kStage, NGameResult::FAIL));
    // A lost battle is answered with a readable reply that carries no result block, not with a
    // refusal.
    EXPECT_FALSE(clear.game_result);
    EXPECT_EQ(m_Account.userInfo.gold, 1000u);
    EXPECT_EQ(m_Account.modes.adventureDepth, 1u);
    // Sends a win under the key of the lost battle. Were the key still good, a player could lose
    // and then claim the same battle as won.
    EXPECT_EQ(Code(Clear(start.game_key, kStage)), WebResultCode::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
}

TEST_F(AdventureRulesTest, StartsAndClearsThatDoNotMatchAreRefused) {
    struct Case {
        const char* name;
        // Each case acts on the fixture passed in and gets the key of a battle just started. It
        // returns the raw answer, since a refusal is judged by its code.
        std::function<std::string(AdventureRulesTest&, const std::string& key)> send;
        WebResultCode code;
    };
    const Case cases[] = {
        {"a key never issued",
         [](AdventureRulesTest& t, const std::string&) { return t.Clear("no key", kStage); },
         WebResultCode::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH},
        {"a spent key",
         [](AdventureRulesTest& t, const std::string& key) {
             // This first clear is a real win and uses the key up. The answer of the second clear
             // is the one compared.
             t.Clear(key, kStage);
             return t.Clear(key, kStage);
         },
         WebResultCode::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH},
        {"another stage's clear",
         [](AdventureRulesTest& t, const std::string& key) { return t.Clear(key, 1); },
         WebResultCode::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"a stage the table does not know",
         [](AdventureRulesTest& t, const std::string&) {
             // Built by hand because Start would decode the answer into a full reply, while this
             // case has to return the text.
             WebPacket::AdventureStartRecords::Request request;
             request.stage_index = 999;
             return t.Answer("AdventureStart", eng::JsonCodec::Encode(request));
         },
         WebResultCode::ERROR_STAGE_DATA_ERROR},
        {"too few crystals",
         [](AdventureRulesTest& t, const std::string&) {
             // One crystal short of the stage's cost of 7. It is set here, after the loop's own
             // start, which needs 7 crystals itself.
             t.m_Account.userInfo.crystal = 6;
             WebPacket::AdventureStartRecords::Request request;
             request.stage_index = kStage;
             return t.Answer("AdventureStart", eng::JsonCodec::Encode(request));
         },
         WebResultCode::ERROR_NOT_ENOUGH_CRYSTAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the crystals would run out: each pass starts a battle for 7 out of 20, and
        // one case cuts the balance down to 6.
        SetUp();
        const auto start = Start(kStage);
        // Read after the start and before the case acts, so the comparison covers the case's own
        // requests.
        const std::uint32_t gold = m_Account.userInfo.gold;
        EXPECT_EQ(Code(c.send(*this, start.game_key)), c.code);
        // This case is exempt because its first clear wins and grants the stage's 600 gold before
        // the second one is refused.
        if (std::string(c.name) != "a spent key") {
            EXPECT_EQ(m_Account.userInfo.gold, gold) << "a refusal grants nothing";
        }
    }
}

}  // namespace

namespace {

// The clear's answer lost on its way: the client sends the same request again and must get the answer the
// server gave, not a refusal of the spent key; the grant is made once. Another request under the spent key
// is still refused.
TEST_F(AdventureRulesTest, AClearSentAgainAsItWasGetsTheSameAnswerAndGrantsOnce) {
    // The account in the store, found by its session key as a request reaches the server.
    m_Store.SetUserInfo("p", m_Account.userInfo);
    m_Store.SetHeroes("p", m_Account.heroes);
    // The changes from here on must be made through this pointer, to the account the store holds.
    // The fixture's own account is a separate object.
    AccountStore::Account* stored = m_Store.FindByUserNo(m_Store.AccountsForTest().front().userNo);
    ASSERT_NE(stored, nullptr);
    // The start still runs on the fixture's account, so the battle has to be carried over to the
    // stored one below.
    const auto start = Start(kStage);
    ASSERT_FALSE(start.game_key.empty());
    // Has to equal the session_key of the request, as ModeHandlers::Answer is given the store and
    // no account.
    stored->sessionKey = "1:s";
    // Copied after the start, so that what the start wrote into the modes goes along with the
    // depth. A copy made earlier would lack it.
    stored->modes = m_Account.modes;
    WebPacket::AdventureClearRecords::Request request;
    request.session_key = "1:s";
    request.result.gameKey = start.game_key;
    request.result.stageIndex = kStage;
    request.result.result = NGameResult::CLEAR;
    request.star = 3;
    // Encoded once and sent twice, so that the repeat is the same text to the last byte.
    const std::string sent = eng::JsonCodec::Encode(request);
    const std::optional<std::string> first = ModeHandlers::Answer(m_Store, "AdventureClear", sent);
    ASSERT_TRUE(first);
    ASSERT_EQ(Code(*first), WebResultCode::OK) << *first;
    // Taken after the first clear and thus with its grant included. Both later sends are measured
    // against it.
    const std::uint32_t gold = stored->userInfo.gold;

    const std::optional<std::string> again = ModeHandlers::Answer(m_Store, "AdventureClear", sent);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *first) << "the stored answer, not a refusal";
    EXPECT_EQ(stored->userInfo.gold, gold) << "granted once";

    // The key stays and the stars change from 3 to 2. A repeat is therefore known by the whole
    // request; the key alone does not bring the stored answer back.
    request.star = 2;
    const std::optional<std::string> other =
        ModeHandlers::Answer(m_Store, "AdventureClear", eng::JsonCodec::Encode(request));
    ASSERT_TRUE(other);
    EXPECT_EQ(Code(*other), WebResultCode::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH);
    EXPECT_EQ(stored->userInfo.gold, gold);
}

// A crystal dungeon's open hour is on the stand-in's calendar, which the client counts it down against: a
// calendar moved on (a start account's serverWeekday) opens it until an hour after its own now.
TEST_F(AdventureRulesTest, ACrystalDungeonOpensForAnHourOfTheStandInsCalendar) {
    StageRule dungeon{5, 0, 0, 0};
    // Ties the dungeon to the chapter whose charge is set below: charge and open hour are both
    // filed by chapter number.
    dungeon.chapter = 1;
    dungeon.mode = NGameMode::CrystalDungeon;
    m_Store.SetStageRules({{3001, dungeon}});
    m_Account.modes.crystalCharge[1] = 20;
    const eng::DateTime now(2026, 12, 30, 12, 0, 0);
    // A zero offset keeps the expected times the same whatever time zone the machine is in.
    eng::DateTime::SetLocalOffset(eng::TimeSpan::Zero());
    // The lambda holds a fixed tick count, so the clock stands still and the expected hour can be
    // compared exactly.
    eng::DateTime::SetClock([ticks = now.Ticks()] { return ticks; });
    // Two days on from 30 December 2026, 12:00 is 1 January 2027, 12:00. An hour more gives the
    // 13:00 expected below, so the sum also crosses the end of a year.
    m_Store.SetDayOffset(2);
    WebPacket::AdventureDungeonStartRecords::Request request;
    request.stage_index = 3001;
    const auto started = Read<WebPacket::AdventureDungeonStartRecords::Response>(
        Answer("AdventureDungeonStart", eng::JsonCodec::Encode(request)));
    // Clock and offset are static and outlive the test. They are put back before the first ASSERT,
    // because a failing ASSERT leaves the test at once and would pass the stopped clock on to the
    // tests after it.
    eng::DateTime::SetClock({});
    eng::DateTime::SetLocalOffset(std::nullopt);
    ASSERT_EQ(started.ret_code, WebResultCode::OK);
    EXPECT_EQ(started.dungeon_open_time, eng::DateTime(2027, 1, 1, 13, 0, 0));
    // The account must keep the same time the client was told, or the two would disagree on when
    // the dungeon shuts.
    EXPECT_EQ(m_Account.modes.crystalOpenUntil[1], eng::DateTime(2027, 1, 1, 13, 0, 0));
}

// A won crystal dungeon pays what its row says: its gold, the account's experience and its reward row's clear
// and drop rewards (a first-clear reward is none of a dungeon's), and the heroes no experience.
TEST_F(AdventureRulesTest, AWonCrystalDungeonPaysItsRowsRewards) {
    using W = NRewardWay;
    using R = NRewardReposit;
    // Costs 5 crystals and pays 300 gold, no hero experience and 25 account experience.
    StageRule dungeon{5, 300, 0, 25};
    dungeon.chapter = 1;
    dungeon.mode = NGameMode::CrystalDungeon;
    // One row for each way of being rewarded. The three go to different places (gold, an item,
    // rubies), so the checks below can tell which of them were paid.
    dungeon.rewards = {{W::Clear, R::GoldInven, 0, 700, 100.0f, 700},
                       {W::Drop, R::ItemInven, 5014, 2, 100.0f, 2},
                       {W::First, R::RubyInven, 0, 50, 100.0f, 50}};
    m_Store.SetStageRules({{3001, dungeon}});
    m_Account.modes.crystalCharge[1] = 20;
    WebPacket::AdventureDungeonStartRecords::Request start;
    start.stage_index = 3001;
    // Names the fighter's troop, so that the check on hero experience looks at a hero who took
    // part.
    start.select_troops_no = 2;
    const auto started = Read<WebPacket::AdventureDungeonStartRecords::Response>(
        Answer("AdventureDungeonStart", eng::JsonCodec::Encode(start)));
    ASSERT_EQ(started.ret_code, WebResultCode::OK);
    // Read after the start, so that a difference could come from the clear alone.
    const std::uint32_t rubies = m_Account.userInfo.ruby;
    WebPacket::AdventureDungeonClearRecords::Request clear;
    clear.result.gameKey = started.game_key;
    clear.result.stageIndex = 3001;
    clear.result.result = NGameResult::CLEAR;
    const auto cleared = Read<WebPacket::AdventureDungeonClearRecords::Response>(
        Answer("AdventureDungeonClear", eng::JsonCodec::Encode(clear)));
    ASSERT_EQ(cleared.ret_code, WebResultCode::OK);
    ASSERT_TRUE(cleared.game_result);
    // The gold in hand, the row's own 300 and the 700 of the clear reward make 2000.
    EXPECT_EQ(m_Account.userInfo.gold, 1000u + 300u + 700u);
    EXPECT_EQ(m_Account.userInfo.user_exp, 25u);
    EXPECT_EQ(m_Account.userInfo.ruby, rubies) << "no first-clear reward";
    // The entries are 300 gold, 25 experience, 700 gold and the item. The two sums of gold are
    // listed apart, not merged, and the first-clear row adds no entry.
    ASSERT_EQ(cleared.game_result->reward_data_list.size(), 4u)
        << "the clear's gold and experience, and the two rewards";
    // The account began with no items, so a single entry means the drop was filed once.
    ASSERT_EQ(m_Account.modes.items.size(), 1u);
    EXPECT_EQ(m_Account.modes.items[0].item_index, 5014u);
    EXPECT_EQ(m_Account.heroes[0].card_exp, 40u) << "no hero experience";
}

TEST_F(AdventureRulesTest, AStageWithoutAWaveIsNeitherStartedNorGranted) {
    // The same numbers as the stage has in SetUp. With waves set to 0 as the one difference, the
    // refusal can have no other cause.
    testing_gameserver::StageRule empty{7, 600, 130, 35};
    empty.waves = 0;
    m_Store.SetStageRules({{kStage, empty}});
    const auto start = Start(kStage);
    EXPECT_EQ(start.ret_code, WebResultCode::ERROR_STAGE_DATA_ERROR);
    EXPECT_TRUE(start.game_key.empty());
    EXPECT_EQ(m_Account.userInfo.crystal, 20u) << "nothing taken";

    // A key issued before the stage lost its waves (another table) wins nothing either.
    m_Store.SetStageRules({{kStage, testing_gameserver::StageRule{7, 600, 130, 35}}});
    // Issued while the stage has its waves, as the start would otherwise be refused. The table is
    // then swapped under the running battle.
    const auto issued = Start(kStage);
    ASSERT_FALSE(issued.game_key.empty());
    m_Store.SetStageRules({{kStage, empty}});
    const std::uint32_t gold = m_Account.userInfo.gold;
    // The clear is checked against the table as it is now, not as it was at the start. The code is
    // another one than for a bad key, which shows that the key itself was recognized.
    EXPECT_EQ(Code(Clear(issued.game_key, kStage)), WebResultCode::ERROR_STAGE_CLEAR_WAVE_NOT_MATCH);
    EXPECT_EQ(m_Account.userInfo.gold, gold);
}

}  // namespace
