// The stand-in's daily dungeon and towers: today's free run once a day, the day's prices, refused starts
// that change nothing, first-clear rewards once; the tower pattern turning at its update time, starts only
// on the progress floor for one light key, the dragon tower keeping to the pattern's attribute.
#include "client/data/NConstantsCS.h"
#include "client/net/packets/modes/WebPacketDailyDungeonClear.h"
#include "client/net/packets/modes/WebPacketDailyDungeonInfo.h"
#include "client/net/packets/modes/WebPacketDailyDungeonStart.h"
#include "client/net/packets/modes/WebPacketInfinityGoldStartGame.h"
#include "client/net/packets/modes/WebPacketInfinityTowerClearGame.h"
#include "client/net/packets/modes/WebPacketInfinityTowerInfo.h"
#include "client/net/packets/modes/WebPacketInfinityTowerStartGame.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/AdventureTables.h"
#include "testing/gameserver/ModeHandlers.h"
#include "tests/support/RuleCardCases.h"
#include "tests/support/SavedState.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ModeHandlers;
using Account = AccountStore::Account;

// Wednesday.
const eng::DateTime kNoon(2026, 12, 30, 12, 0, 0);
// Counted from Sunday as 0, and it must stay the weekday of kNoon, since the tests use it as
// today's dungeon.
constexpr int kWednesday = 3;

// The daily stages as the sample table numbers them: the weekday's dungeon (Sunday 0) at each difficulty,
// four stages a weekday from the first daily stage, Monday first.
std::uint32_t DailyStage(int day, NLevelOfDifficulty difficulty) {
    // Adding 6 before the remainder puts Monday at 0 and Sunday at 6 without a negative value.
    // Wednesday at difficulty number 1 gives (3 + 6) % 7 * 4 + 1, which is 9 past the first daily
    // stage; Sunday's stages are the last four, at 24 to 27.
    return static_cast<std::uint32_t>(NConstantsCS::DailyDungeon::START_STAGE_INDEX + (day + 6) % 7 * 4 +
                                      static_cast<int>(difficulty));
}

// Every weekday's dungeon at the four difficulties, and the towers' first two floors, which no daily start
// plays.
std::map<std::uint32_t, testing_gameserver::StageRule> DailyRules() {
    // Gives 28 daily stages and 4 tower floors. Each ladder has just two floors, so a test can
    // reach the end of one quickly.
    std::map<std::uint32_t, testing_gameserver::StageRule> rules;
    for (int day = 0; day < 7; ++day) {
        for (int level = 0; level < 4; ++level) {
            const auto difficulty = static_cast<NLevelOfDifficulty>(level);
            testing_gameserver::StageRule& rule = rules[DailyStage(day, difficulty)];
            rule.adventure = false;
            rule.dailyDayOfWeek = day;
            rule.dailyDifficulty = difficulty;
        }
    }
    // Only adventure is changed here; weekday and difficulty keep their defaults, so no daily
    // request matches these floors.
    for (std::uint32_t floor : {5100u, 5101u, 5200u, 5201u}) {
        rules[floor].adventure = false;
    }
    return rules;
}

// One account plays against a frozen clock. The tests step the time themselves with SetNow, or the
// store's calendar with SetDayOffset, so no result depends on the day the tests run.
class DungeonRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        // Comes first, so that whatever the setup reads from the clock is already Wednesday noon.
        SetNow(kNoon);
        m_Store.SetStageRules(DailyRules());
        m_Store.SetHeroes("player", {test_support::EveryTroopHero(1)});
        m_Account = m_Store.FindByUserNo(m_Store.FindBySocialId("player")->userNo);
        // The purse is sized for the price tests: 200 rubies cover today's easy at 40 and today's
        // normal at 80 and then run short for the other weekdays. Two light keys are enough for
        // two tower starts.
        m_Account->userInfo.ruby = 200;
        m_Account->userInfo.light_key = 2;
        // Past every mode's unlock stage (the first campaign stage cleared).
        m_Account->modes.adventureDepth = 261;
    }
    // The clock and the local offset are static settings shared by the whole process. Left in
    // place, they would freeze the time for the tests that run afterwards; gtest calls this after
    // a failed test too.
    void TearDown() override {
        eng::DateTime::SetClock({});
        eng::DateTime::SetLocalOffset(std::nullopt);
    }
    static void SetNow(const eng::DateTime& at) {
        // With a local offset of zero the given time is the local time as well, so midnight falls
        // at the same moment on each machine.
        eng::DateTime::SetLocalOffset(eng::TimeSpan::Zero());
        // The ticks are copied into the closure because the argument is often a temporary that is
        // gone when the clock is read.
        const std::int64_t ticks = at.Ticks();
        eng::DateTime::SetClock([ticks] { return ticks; });
    }
    // Runs a handler on the account and checks the result code along the way. Callers that expect
    // success leave the code out, which stands for the enum's zero value.
    template <class Reply, class Request>
    Reply Ask(const std::string& packet, const Request& request, WebResultCode code = {}) {
        Reply reply;
        const std::string json =
            ModeHandlers::Table().at(packet)(m_Store, *m_Account, eng::JsonCodec::Encode(request));
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        // Nonfatal, since the helper returns a value; the packet name and the raw answer in the
        // message tell which call went wrong.
        EXPECT_EQ(reply.ret_code, code) << packet << " " << json;
        return reply;
    }
    // Derives the stage from the weekday and the difficulty, so the three always agree. Requests
    // in which they disagree are built by hand in the test for them. An isRuby of 0 asks for the
    // free run, 1 offers rubies.
    WebPacket::DailyDungeonStartRecords::Response DailyStart(int day, NLevelOfDifficulty difficulty,
                                                             std::uint8_t isRuby, WebResultCode code = {}) {
        WebPacket::DailyDungeonStartRecords::Request request;
        request.StageIndex = DailyStage(day, difficulty);
        request.dayOfWeek = day;
        request.difficultyType = difficulty;
        request.isRuby = isRuby;
        return Ask<WebPacket::DailyDungeonStartRecords::Response>("DailyDungeonStart", request, code);
    }
    bool CanFreeStart() {
        return Ask<WebPacket::DailyDungeonInfoRecords::Response>(
                   "DailyDungeonInfo", WebPacket::DailyDungeonInfoRecords::Request{})
            .CanFreeStart;
    }
    WebPacket::InfinityTowerInfoRecords::Response TowerInfo() {
        return Ask<WebPacket::InfinityTowerInfoRecords::Response>(
            "InfinityTowerInfo", WebPacket::InfinityTowerInfoRecords::Request{});
    }

    AccountStore m_Store;
    // Points into m_Store, so tests can set balances and progress directly and read them back
    // after a request.
    Account* m_Account = nullptr;
};

TEST_F(DungeonRulesTest, TodaysFreeRunThenTheDaysPricesAndTheFreeRunAgainAfterMidnight) {
    // The free run is for today's dungeon only; another weekday's start is refused and changes nothing.
    EXPECT_TRUE(CanFreeStart());
    // Day 5 is Friday. Rubies are offered and 200 would be there, yet the start is refused while
    // today's free run is still unused.
    DailyStart(5, NLevelOfDifficulty::Easy, 1, WebResultCode::ERROR_DAILY_DUNGEON_NOT_CLEAR);
    EXPECT_EQ(m_Account->userInfo.ruby, 200u);
    EXPECT_TRUE(CanFreeStart());
    // The free run is valid at the hardest difficulty too and leaves the 200 rubies alone; a
    // filled game key shows that a run was really opened.
    EXPECT_FALSE(DailyStart(kWednesday, NLevelOfDifficulty::Hell, 0).GameKey.empty());
    EXPECT_EQ(m_Account->userInfo.ruby, 200u);
    EXPECT_FALSE(CanFreeStart());

    struct Case {
        const char* name;
        int day;
        NLevelOfDifficulty difficulty;
        std::uint8_t isRuby;
        WebResultCode code;
        std::uint32_t rubyAfter;
    };
    // The cases run in order on one purse: 200 - 40 leaves 160, and 160 - 80 leaves 80. The
    // refusals in between show that another weekday costs more than today: its normal is above 160
    // and its easy above 80. Reordering the cases would change the expected balances.
    const Case cases[] = {
        {"neither ticket nor rubies", kWednesday, NLevelOfDifficulty::Easy, 0,
         WebResultCode::ERROR_DAILY_DUNGEON_MAX_START, 200},
        {"today's easy", kWednesday, NLevelOfDifficulty::Easy, 1, WebResultCode::OK, 160},
        {"another day's normal", 5, NLevelOfDifficulty::Normal, 1, WebResultCode::ERROR_NOT_ENOUGH_RUBY, 160},
        {"today's normal", kWednesday, NLevelOfDifficulty::Normal, 1, WebResultCode::OK, 80},
        {"another day's easy", 1, NLevelOfDifficulty::Easy, 1, WebResultCode::ERROR_NOT_ENOUGH_RUBY, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyStart(c.day, c.difficulty, c.isRuby, c.code);
        EXPECT_EQ(m_Account->userInfo.ruby, c.rubyAfter);
    }

    // A missing ticket is refused as well.
    WebPacket::DailyDungeonStartRecords::Request ticket;
    ticket.dayOfWeek = kWednesday;
    ticket.StageIndex = DailyStage(kWednesday, NLevelOfDifficulty::Easy);
    // Nothing in the setup gives the account this ticket. The stage, weekday and difficulty agree,
    // so the ticket is what the refusal is about.
    ticket.freeTicket = NetUseMaterial{999, 1};
    Ask<WebPacket::DailyDungeonStartRecords::Response>("DailyDungeonStart", ticket,
                                                       WebResultCode::ERROR_DAILY_DUNGEON_FREE_TICKET_COUNT);

    // Barely twelve hours after the free run was used: the date decides, not a span of 24 hours.
    SetNow(eng::DateTime(2026, 12, 31, 0, 0, 1));
    EXPECT_TRUE(CanFreeStart());
}

TEST_F(DungeonRulesTest, ADailyStartPlaysOnlyTheAskedDungeonsStageOfTheAskedDifficulty) {
    struct Case {
        const char* name;
        std::uint32_t stage;
        int day;
        NLevelOfDifficulty difficulty;
        std::uint8_t isRuby;
    };
    const std::uint32_t wednesdayEasy = DailyStage(kWednesday, NLevelOfDifficulty::Easy);
    const std::uint32_t wednesdayHell = DailyStage(kWednesday, NLevelOfDifficulty::Hell);
    // Each case holds one disagreement between the stage's rule and the request. If the stage were
    // not compared with the asked difficulty, the fourth case would open a Hell run for the price
    // of an easy one.
    const Case cases[] = {
        {"a tower floor as today's free run", 5100, kWednesday, NLevelOfDifficulty::Easy, 0},
        {"a stage the table does not hold", 99999, kWednesday, NLevelOfDifficulty::Easy, 0},
        {"today's stage named as another weekday's", wednesdayEasy, 1, NLevelOfDifficulty::Easy, 0},
        {"Hell's stage at Easy's price", wednesdayHell, kWednesday, NLevelOfDifficulty::Easy, 1},
        {"Easy's stage asked as Hell", wednesdayEasy, kWednesday, NLevelOfDifficulty::Hell, 0},
    };
    // Both rounds expect the same code, so the stage check has to come before the question of
    // payment, whether the free run is open or rubies are due.
    for (bool freeRunUsed : {false, true}) {
        m_Account->modes.dailyStarts = freeRunUsed ? 1 : 0;
        // The count of starts belongs to a day, so the date is set with it; with an older date the
        // free run would be open again.
        m_Account->modes.dailyStartDay = kNoon.Date();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (freeRunUsed ? ", the free run used" : ""));
            WebPacket::DailyDungeonStartRecords::Request request;
            request.StageIndex = c.stage;
            request.dayOfWeek = c.day;
            request.difficultyType = c.difficulty;
            // With the free run used, rubies are offered in each case. Otherwise the refusal could
            // be for the missing payment and not for the stage.
            request.isRuby = freeRunUsed ? 1 : c.isRuby;
            // Taken after the fields above were written by hand, so the comparison covers the
            // request alone.
            const std::string before = test_support::SavedState(m_Store, *m_Account);
            Ask<WebPacket::DailyDungeonStartRecords::Response>(
                "DailyDungeonStart", request, WebResultCode::ERROR_DAILY_DUNGEON_NOT_DIFFICULTY_TYPE_2);
            EXPECT_EQ(test_support::SavedState(m_Store, *m_Account), before);
        }
    }
    // The day's own stage at its difficulty starts, paid at that difficulty's price.
    EXPECT_FALSE(DailyStart(kWednesday, NLevelOfDifficulty::Normal, 1).GameKey.empty());
    // The last round left the free run used, so this start is paid. Normal has the number 1 and
    // true marks today's dungeon, which costs 80 and leaves 120 rubies.
    EXPECT_EQ(m_Account->userInfo.ruby, 200u - NConstantsCS::DailyDungeon::StartAgainRuby(1, true));
}

TEST(DailyStartTableTest, TheSampleTableMarksEachDungeonsStagesByWeekdayAndDifficulty) {
    std::string error;
    // The path is relative, so the tests have to run from the directory that holds samples.
    const auto tables = testing_gameserver::AdventureTables::Read("samples/bundle/xml", error);
    ASSERT_TRUE(tables) << error;
    for (int day = 0; day < 7; ++day) {
        for (int level = 0; level < 4; ++level) {
            const auto difficulty = static_cast<NLevelOfDifficulty>(level);
            SCOPED_TRACE(testing::Message() << "day " << day << " difficulty " << level);
            // Looks the stage up with the same formula the other tests use. This ties DailyStage
            // to the sample table: if the numbering there changes, this test fails.
            const auto rule = tables->stages.find(DailyStage(day, difficulty));
            // Fatal, because the next lines dereference the iterator.
            ASSERT_NE(rule, tables->stages.end());
            EXPECT_EQ(rule->second.dailyDayOfWeek, day);
            EXPECT_EQ(rule->second.dailyDifficulty, difficulty);
        }
    }
    // A campaign stage carries -1 and not 0, since 0 already means Sunday.
    EXPECT_EQ(tables->stages.at(1).dailyDayOfWeek, -1);
}

TEST_F(DungeonRulesTest, AStagesFirstClearRewardComesOnce) {
    // Plays one whole run and returns its result. The first call uses the free run; by the second
    // dailyStarts is no longer 0, so it pays with rubies, and both clears are of the same stage.
    const auto clear = [&] {
        const std::string key =
            DailyStart(kWednesday, NLevelOfDifficulty::Easy, m_Account->modes.dailyStarts ? 1 : 0).GameKey;
        WebPacket::DailyDungeonClearRecords::Request request;
        request.result.gameKey = key;
        request.result.result = NGameResult::CLEAR;
        return Ask<WebPacket::DailyDungeonClearRecords::Response>("DailyDungeonClear", request).game_result;
    };
    const auto first = clear();
    const auto second = clear();
    // Checks the optional before the list, and fatally, because the comparisons below read the
    // first line of each.
    ASSERT_TRUE(first && !first->reward_data_list.empty());
    ASSERT_TRUE(second && !second->reward_data_list.empty());
    // RewardWay is tested as a set of bits, so a line may carry other ways beside First without
    // failing here.
    EXPECT_NE(static_cast<int>(first->reward_data_list[0].RewardWay) & static_cast<int>(NRewardWay::First),
              0);
    EXPECT_EQ(static_cast<int>(second->reward_data_list[0].RewardWay) & static_cast<int>(NRewardWay::First),
              0);
}

TEST_F(DungeonRulesTest, TowerStartsOnlyOnTheProgressFloorForALightKey) {
    const auto info = TowerInfo();
    EXPECT_EQ(info.monster_pattern, 1);
    EXPECT_EQ(info.next_update_time, eng::DateTime(2026, 12, 31, 0, 0, 0));
    // Leaves the troop choice at its default; the tests of the floor order need just the stage and
    // the expected code.
    const auto start = [&](std::int32_t stage, WebResultCode code) {
        WebPacket::InfinityTowerStartGameRecords::Request request;
        request.stage_index = stage;
        return Ask<WebPacket::InfinityTowerStartGameRecords::Response>("InfinityTowerStartGame", request,
                                                                       code);
    };
    // A floor above the progress: refused, no key taken.
    start(5101, WebResultCode::ERROR_INFINITY_TOWER_DATA_ERROR);
    EXPECT_EQ(m_Account->userInfo.light_key, 2u);
    // The playable floor is 5100 plus the number of floors cleared. With none cleared 5100 starts
    // and takes one of the two keys.
    const auto started = start(5100, WebResultCode::OK);
    EXPECT_EQ(started.po_lightkey, 1u);
    WebPacket::InfinityTowerClearGameRecords::Request clear;
    clear.result.gameKey = started.game_key;
    clear.result.result = NGameResult::CLEAR;
    const auto cleared =
        Ask<WebPacket::InfinityTowerClearGameRecords::Response>("InfinityTowerClearGame", clear);
    // The clear moves the progress to 1, so 5100 is now behind the account and refused, and 5101
    // is open.
    EXPECT_EQ(cleared.infinity_last_clear_stage, 1);
    start(5100, WebResultCode::ERROR_INFINITY_TOWER_DATA_ERROR);
    start(5101, WebResultCode::OK);
    EXPECT_EQ(m_Account->userInfo.light_key, 0u);
    // The floor is right this time and the purse is empty, so the answer changes from the data
    // error to the missing key.
    start(5101, WebResultCode::ERROR_NOT_ENOUGH_LIGHTKEY);
    // The ladder ends where the stage table's floors end: the progress floor past them starts nothing.
    m_Account->userInfo.light_key = 1;
    // Progress 2 makes 5102 the next floor, which the rules do not hold. A key is given back
    // first, so that the refusal cannot be for want of one.
    m_Account->modes.infinityClear = 2;
    start(5102, WebResultCode::ERROR_INFINITY_TOWER_DATA_ERROR);
    EXPECT_EQ(m_Account->userInfo.light_key, 1u);

    // At the update time the pattern turns and both ladders start again.
    SetNow(eng::DateTime(2026, 12, 31, 0, 0, 1));
    const auto next = TowerInfo();
    EXPECT_EQ(next.monster_pattern, 2);
    // The progress was 2 a moment ago, so the 0 comes from the turn of the pattern.
    EXPECT_EQ(next.infinity_clear_stage, 0);
    EXPECT_EQ(next.next_update_time, eng::DateTime(2027, 1, 1, 0, 0, 0));
}

// The pattern turns at the midnight of the stand-in's calendar (a start account's serverWeekday moves it),
// the clock the client counts the next update against.
TEST_F(DungeonRulesTest, TheTowerPatternTurnsByTheStandInsCalendar) {
    // The clock stays at Wednesday noon and just the store's calendar moves, to Thursday. The next
    // update is therefore the midnight that begins January 1.
    m_Store.SetDayOffset(1);
    const auto info = TowerInfo();
    // The same date shows pattern 2 in the test above, where the tower was already looked at on
    // Wednesday, so the number does not follow from the date alone.
    EXPECT_EQ(info.monster_pattern, 1);
    EXPECT_EQ(info.next_update_time, eng::DateTime(2027, 1, 1, 0, 0, 0))
        << "the midnight after Thursday noon";
    m_Store.SetDayOffset(2);
    // One more day on the calendar passes the announced update time, so the pattern turns although
    // the clock has not moved.
    const auto next = TowerInfo();
    EXPECT_EQ(next.monster_pattern, 2) << "the calendar's Friday has a new pattern";
    EXPECT_EQ(next.next_update_time, eng::DateTime(2027, 1, 2, 0, 0, 0));
}

TEST_F(DungeonRulesTest, TheDragonTowerRefusesHeroesOfAnotherAttribute) {
    testing_gameserver::CardGroups groups;
    testing_gameserver::CardGroups::Traits water;
    water.attribute = NAttribute::Water;
    // The attribute is looked up by the card's number, 1001, which the hero below shares.
    groups.SetTraits(1001, water);
    m_Store.SetCardGroups(groups);
    NetCardInfo hero(std::uint32_t{1001});
    hero.card_seq = 5;
    // Places the hero in the dragon tower's first troop, so that it is among the heroes this start
    // sends in.
    hero.card_troop_info = std::vector<NetCardTroopInfo>{{TroopType::Troop_Dragon, NTroopsNo::TroopsNo_1, 1}};
    m_Account->heroes.push_back(hero);
    WebPacket::InfinityGoldStartGameRecords::Request request;
    request.stage_index = 5200;
    // The first pattern is Fire.
    Ask<WebPacket::InfinityGoldStartGameRecords::Response>("InfinityGoldStartGame", request,
                                                           WebResultCode::ERROR_GAME_MODE_NOT_MATCH);
    // The attribute check comes before the payment: a refused start keeps both light keys.
    EXPECT_EQ(m_Account->userInfo.light_key, 2u);
    // Empty traits take the attribute away again, and the same hero is then let in: a card with no
    // attribute set is no mismatch. The changed groups are handed to the store once more.
    groups.SetTraits(1001, {});
    m_Store.SetCardGroups(groups);
    Ask<WebPacket::InfinityGoldStartGameRecords::Response>("InfinityGoldStartGame", request);
    EXPECT_EQ(m_Account->userInfo.light_key, 1u);
}

TEST_F(DungeonRulesTest, EachModeWaitsForItsUnlockStageAndARefusalChangesNothing) {
    using Lock = NConstantsCS::ContentsLock_Tarn;
    struct Case {
        const char* packet;
        std::uint32_t depth;
        WebResultCode code;
    };
    // Each mode is tried one step below its stage and exactly at it, so the limit itself counts as
    // unlocked. The case at infiTowerStage shows that the dragon tower is still closed when the
    // infinity tower opens.
    const Case cases[] = {
        {"DailyDungeonStart", 0, WebResultCode::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"DailyDungeonStart", Lock::dailyStage - 1, WebResultCode::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"DailyDungeonStart", Lock::dailyStage, WebResultCode::OK},
        {"InfinityTowerStartGame", Lock::infiTowerStage - 1, WebResultCode::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"InfinityTowerStartGame", Lock::infiTowerStage, WebResultCode::OK},
        {"InfinityGoldStartGame", Lock::infiTowerStage, WebResultCode::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"InfinityGoldStartGame", Lock::dragonTowerStage - 1, WebResultCode::ERROR_NOT_ENOUGH_USER_LEVEL},
        {"InfinityGoldStartGame", Lock::dragonTowerStage, WebResultCode::OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.packet << " at " << c.depth);
        // A new store for each case keeps a successful start from leaving its attempt, key or free
        // run to the next one. The fixture still matters for its clock, which makes Wednesday
        // today's dungeon.
        AccountStore store;
        store.SetStageRules(DailyRules());
        store.SetHeroes("fresh", {test_support::EveryTroopHero(1)});
        Account* account = store.FindByUserNo(store.FindBySocialId("fresh")->userNo);
        account->modes.adventureDepth = c.depth;
        // One key is enough for a tower start, so a refusal can be put down to the depth and not
        // to the purse.
        account->userInfo.light_key = 1;
        const std::size_t attempts = account->modes.attempts.size();
        std::string request;
        if (std::string(c.packet) == "DailyDungeonStart") {
            WebPacket::DailyDungeonStartRecords::Request daily;
            daily.StageIndex = DailyStage(kWednesday, NLevelOfDifficulty::Easy);
            daily.dayOfWeek = kWednesday;
            request = eng::JsonCodec::Encode(daily);
        } else {
            // Both tower starts are sent with this one request type; they differ here in the
            // floor, 5200 for the dragon tower and 5100 for the other.
            WebPacket::InfinityTowerStartGameRecords::Request tower;
            tower.stage_index = std::string(c.packet) == "InfinityGoldStartGame" ? 5200 : 5100;
            request = eng::JsonCodec::Encode(tower);
        }
        // The three packets have different replies, but the header alone holds the result code
        // that is compared.
        ResponsePacketHeader reply;
        ASSERT_TRUE(
            eng::JsonCodec::Decode(ModeHandlers::Table().at(c.packet)(store, *account, request), reply));
        EXPECT_EQ(reply.ret_code, c.code);
        if (c.code != WebResultCode::OK) {
            // A refused start must leave no attempt behind, count no daily run and take no key.
            EXPECT_EQ(account->modes.attempts.size(), attempts);
            EXPECT_EQ(account->modes.dailyStarts, 0);
            EXPECT_EQ(account->userInfo.light_key, 1u);
        }
    }
}

}  // namespace

namespace {

// The gold lines of a clear's answer, summed.
std::uint64_t GoldOf(const std::optional<NetGameResultInfo>& result) {
    // A missing result counts as an empty list and gives 0. The sum is 64 bits wide, so adding up
    // many lines does not wrap at the width of a single count.
    std::uint64_t gold = 0;
    for (const NetRewardData& line : result ? result->reward_data_list : std::vector<NetRewardData>{}) {
        gold += line.RewardReposit == NRewardReposit::GoldInven ? line.RewardCount : 0;
    }
    return gold;
}

}  // namespace

// A tower floor and a daily run pay what their stage's reward row says (the sample floor 5100's row 7201: 400
// gold; Wednesday's Easy dungeon 7009's row 7031: 500 gold a clear and 1,000 more the first time), the
// account gaining exactly the lines' gold.
// A tower's floor is fought by the tower's own troop (the infinity tower's, the dragon tower's), as the
// client's start takes it; that troop gains the floor's hero experience, the base troop, which did not fight,
// none.
TEST_F(DungeonRulesTest, ATowerClearGivesHeroExperienceToTheTowersOwnTroop) {
    struct Case {
        const char* start;
        std::uint32_t floor;
        TroopType troop;
    };
    // Both rounds use the same account. Clearing 5100 does not move the dragon tower's ladder, so
    // 5200 is still its progress floor in the second round.
    const Case cases[] = {{"InfinityTowerStartGame", 5100, TroopType::Troop_Tower},
                          {"InfinityGoldStartGame", 5200, TroopType::Troop_Dragon}};
    testing_gameserver::CardGroups groups;
    groups.Add(1001, 1, 3);
    m_Store.SetCardGroups(groups);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        std::map<std::uint32_t, testing_gameserver::StageRule> rules = DailyRules();
        // The rules are rebuilt for each round, so just the floor being played has hero
        // experience.
        rules[c.floor].rowExp = 25;
        m_Store.SetStageRules(std::move(rules));
        // The two heroes share the card number and the troop number and differ in their sequence
        // number and their kind of troop. Experience that went by card or by troop number alone
        // would reach the wrong one.
        NetCardInfo fought(std::uint32_t{1001});
        fought.card_seq = 1;
        fought.SetDeckSlotPos(c.troop, NTroopsNo::TroopsNo_2, 1);
        NetCardInfo base(std::uint32_t{1001});
        base.card_seq = 2;
        base.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2, 1);
        // Replacing the heroes starts each round with unused cards, so the 25 is not added to an
        // earlier round's gain.
        m_Account->heroes = {fought, base};
        m_Account->userInfo.light_key = 1;
        WebPacket::InfinityTowerStartGameRecords::Request start;
        start.stage_index = static_cast<std::int32_t>(c.floor);
        // Has to name the same troop number the heroes are placed in, here the second.
        start.select_troops_no = 2;
        WebPacket::InfinityTowerClearGameRecords::Request clear;
        clear.result.gameKey =
            Ask<WebPacket::InfinityTowerStartGameRecords::Response>(c.start, start).game_key;
        clear.result.result = NGameResult::CLEAR;
        // Both towers are cleared through this one packet; the game key tells which run it closes.
        Ask<WebPacket::InfinityTowerClearGameRecords::Response>("InfinityTowerClearGame", clear);
        EXPECT_EQ(m_Account->heroes[0].card_exp, 25u) << "the tower's troop fought";
        EXPECT_EQ(m_Account->heroes[1].card_exp, 0u) << "the base troop did not";
    }
}

TEST_F(DungeonRulesTest, ATowerFloorAndADailyRunPayTheirStagesRewardRow) {
    std::string error;
    // Not const, because the stages are moved out of it into the store below.
    auto tables = testing_gameserver::AdventureTables::Read("samples/bundle/xml", error);
    ASSERT_TRUE(tables) << error;
    m_Store.SetStageRules(std::move(tables->stages));
    // A fixed seed makes reward draws repeat from run to run.
    m_Store.SetDrawSeed(1);
    // From 0 the balance after the first clear is the floor's gold and nothing else.
    m_Account->userInfo.gold = 0;

    WebPacket::InfinityTowerStartGameRecords::Request tower;
    tower.stage_index = 5100;
    WebPacket::InfinityTowerClearGameRecords::Request towerClear;
    towerClear.result.gameKey =
        Ask<WebPacket::InfinityTowerStartGameRecords::Response>("InfinityTowerStartGame", tower).game_key;
    towerClear.result.result = NGameResult::CLEAR;
    const auto floor =
        Ask<WebPacket::InfinityTowerClearGameRecords::Response>("InfinityTowerClearGame", towerClear)
            .game_result;
    EXPECT_EQ(GoldOf(floor), 400u);
    EXPECT_EQ(m_Account->userInfo.gold, 400u);

    std::uint64_t gold = m_Account->userInfo.gold;
    // The first clear pays 500 + 1000 and the second 500, which takes the balance from 400 to 1900
    // and then to 2400. The order matters, since the first-clear part is gone after the first
    // round.
    for (const std::uint64_t expected : {1500u, 500u}) {
        SCOPED_TRACE(expected);
        WebPacket::DailyDungeonClearRecords::Request clear;
        // The first round takes the free run and the second pays in rubies, so the price of the
        // start never touches the gold being compared.
        clear.result.gameKey =
            DailyStart(kWednesday, NLevelOfDifficulty::Easy, m_Account->modes.dailyStarts ? 1 : 0).GameKey;
        clear.result.result = NGameResult::CLEAR;
        const auto run =
            Ask<WebPacket::DailyDungeonClearRecords::Response>("DailyDungeonClear", clear).game_result;
        EXPECT_EQ(GoldOf(run), expected);
        EXPECT_EQ(m_Account->userInfo.gold, gold + expected);
        // The new balance becomes the base of the next round, so each round checks its own gain.
        gold = m_Account->userInfo.gold;
    }
}
