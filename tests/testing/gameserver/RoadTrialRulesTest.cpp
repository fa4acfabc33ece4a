// The stand-in's road trial: a gate is fought only after the one before it, while the run is neither rewarded
// nor lost, for a red key; both sides' heroes carry what they have left from one gate into the next; the
// difficulty is kept per gate; the reward is granted once into a post box with room, and resets are limited.
#include "client/data/NConstantsCS.h"
#include "client/net/packets/modes/WebPacketRoadTrialClearGame.h"
#include "client/net/packets/modes/WebPacketRoadTrialInit.h"
#include "client/net/packets/modes/WebPacketRoadTrialMatchInfo.h"
#include "client/net/packets/modes/WebPacketRoadTrialReward.h"
#include "client/net/packets/modes/WebPacketRoadTrialSkip.h"
#include "client/net/packets/modes/WebPacketRoadTrialStageInfo.h"
#include "client/net/packets/modes/WebPacketRoadTrialStartGame.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ModeHandlers.h"
#include "tests/support/SavedState.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ModeHandlers;
using C = WebResultCode;

// The slot is the last digit of the sequence number: hero 11 takes slot 1, hero 12 slot 2, and 21
// and 22 likewise in their own troop. Heroes put in one troop therefore need different last
// digits. All are built from the same 1001, so only card_seq tells them apart in the reports and
// rate maps below.
NetCardInfo TrialHero(std::uint64_t seq, TroopType troop) {
    NetCardInfo hero(1001);
    hero.card_seq = seq;
    hero.SetDeckSlotPos(troop, NTroopsNo::TroopsNo_1, static_cast<std::uint8_t>(seq % 10));
    return hero;
}

// The player's road-trial troop holds heroes 11 and 12; the only rival's league troop 21 and 22.
class RoadTrialRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        // The heroes go in first: the lookup below dereferences the account found under "walker"
        // without a check, so it must exist by then.
        m_Store.SetHeroes(
            "walker", {TrialHero(11, TroopType::Troop_RoadTrial), TrialHero(12, TroopType::Troop_RoadTrial)});
        m_Store.SetHeroes("gatekeeper",
                          {TrialHero(21, TroopType::Troop_Pvp), TrialHero(22, TroopType::Troop_Pvp)});
        // The pointer leads into m_Store, so a test that changes m_Player changes the very account
        // the handlers work on, with no step to save it.
        m_Player = m_Store.FindByUserNo(m_Store.FindBySocialId("walker")->userNo);
        // This is exactly the price of one reset (499 is refused below, and 600 leaves 100), so
        // the tests that reset once without setting rubies rely on it.
        m_Player->userInfo.ruby = 500;
        // Played to the road trial's stage, which opens it.
        m_Player->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::roadStage;
    }
    // Calls the handler from the table directly, with no socket, but takes request and reply
    // through JSON so that their encoding is tested as well. The checks are EXPECTs, so a wrong
    // code is reported and the test goes on with the reply it got. A packet name the table lacks
    // throws from at().
    template <class Reply, class Request>
    Reply Ask(const std::string& packet, const Request& request, C code = C::OK) {
        Reply reply;
        const std::string json =
            ModeHandlers::Table().at(packet)(m_Store, *m_Player, eng::JsonCodec::Encode(request));
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        EXPECT_EQ(reply.ret_code, code) << packet << " " << json;
        return reply;
    }
    // The start's key for the gate; empty when refused with the code.
    std::string Start(std::uint16_t gate, C code = C::OK) {
        WebPacket::RoadTrialStartGameRecords::Request request;
        request.stageIndex = gate;
        return Ask<WebPacket::RoadTrialStartGameRecords::Response>("RoadTrialStartGame", request, code)
            .game_key;
    }
    using States = std::vector<NetCardStateInfo>;
    // The gate is passed beside the key, not derived from it, so that a test can name a gate the
    // key was not issued for. A side left out is reported as an empty list.
    WebPacket::RoadTrialClearGameRecords::Response Clear(const std::string& key, std::int32_t gate,
                                                         NGameResult result, C code = C::OK, States own = {},
                                                         States rivals = {}) {
        WebPacket::RoadTrialClearGameRecords::Request request;
        request.gameResult.result = result;
        request.gameResult.gameKey = key;
        request.gameResult.stageIndex = gate;
        request.cardStateList = std::move(own);
        request.matchCardStateList = std::move(rivals);
        return Ask<WebPacket::RoadTrialClearGameRecords::Response>("RoadTrialClearGame", request, code);
    }
    // Hero number to (hit points, mana) in percent.
    using Rates = std::map<std::uint64_t, std::pair<int, int>>;
    // Reads the account itself, not a reply, so it also shows that a refused request left the
    // heroes alone.
    Rates PlayerRates() const {
        Rates rates;
        for (const NetCardInfo& hero : m_Player->heroes) {
            rates[hero.card_seq] = {hero.road_trial_hp_rate, hero.road_trial_mp_rate};
        }
        return rates;
    }
    // The opponent's deck of the gate as the gate request shows it.
    Rates GateRates(std::uint16_t gate) {
        // Goes through the handler because the rivals' remaining rates belong to this player's run
        // and not to the gatekeeper's own heroes. A reply without a deck gives an empty map, which
        // then fails the caller's comparison instead of reading an empty optional.
        WebPacket::RoadTrialStageInfoRecords::Request request;
        request.stageIndex = gate;
        const auto deck =
            Ask<WebPacket::RoadTrialStageInfoRecords::Response>("RoadTrialStageInfo", request).pvp_deck;
        Rates rates;
        for (const NetCardInfo& hero : deck.value_or(std::vector<NetCardInfo>{})) {
            rates[hero.card_seq] = {hero.road_trial_hp_rate, hero.road_trial_mp_rate};
        }
        return rates;
    }
    // A live reference: handler calls show through it at once. A test that compares before and
    // after must take a copy, as the ones named before do.
    NetRoadTrialInfo& Run() { return m_Player->modes.roadTrial; }

    AccountStore m_Store;
    AccountStore::Account* m_Player = nullptr;
};

// The gate that may start is stageClearIndex + 1: with 3 cleared, only 4. The rewarded and
// defeated rows ask for that very gate, so their refusal can come only from the flag and not from
// the order of gates.
TEST_F(RoadTrialRulesTest, OnlyTheNextGateOfARunningTrialStarts) {
    struct Case {
        const char* name;
        std::uint16_t cleared;
        bool rewarded;
        bool lost;
        std::uint16_t gate;
        C code;
    };
    const Case cases[] = {
        {"the first gate", 0, false, false, 1, C::OK},
        {"the gate after the cleared ones", 3, false, false, 4, C::OK},
        {"a gate past the next", 0, false, false, 2, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"a cleared gate", 3, false, false, 3, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"no gate", 0, false, false, 0, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"after the reward", 3, true, false, 4, C::ERROR_ROAD_TRIAL_IS_REWARD},
        {"after a defeat", 3, false, true, 4, C::ERROR_ROAD_TRIAL_IS_DEFEAT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only these three fields are set again for each row; the red keys used add up over the
        // rows that start.
        Run().stageClearIndex = c.cleared;
        Run().isReward = c.rewarded;
        Run().isDefeat = c.lost;
        // Emptied so that the count below speaks of this row alone: one attempt after a start,
        // none after a refusal.
        m_Player->modes.attempts.clear();
        const std::string key = Start(c.gate, c.code);
        EXPECT_EQ(key.empty(), c.code != C::OK);
        EXPECT_EQ(m_Player->modes.attempts.size(), c.code == C::OK ? 1u : 0u);
    }
}

TEST_F(RoadTrialRulesTest, AClearAnswersOnlyForItsKeysGateWhileThatGateIsNext) {
    struct Case {
        const char* name;
        // What happens between the start of gate 1 and its clear; the gate the clear names.
        std::function<void(RoadTrialRulesTest&)> between;
        // Kept apart from the gate the key was issued for, which is gate 1 in each row. Naming 2
        // with that key is refused even though nothing else has happened.
        std::int32_t named;
        C code;
    };
    const Case cases[] = {
        {"the key's gate", nullptr, 1, C::OK},
        {"another gate named", nullptr, 2, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        // The second start closed the first attempt: its key is refused as a key.
        {"the gate cleared with another key",
         [](RoadTrialRulesTest& t) { t.Clear(t.Start(1), 1, NGameResult::CLEAR); }, 1,
         C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH},
        {"the gate skipped",
         [](RoadTrialRulesTest& t) {
             // A reset run that had reached gate 3 may skip there.
             t.Run().initCount = 1;
             // With gate 3 reached before the reset, a skip to 2 is allowed and makes gate 3 the
             // next one. The key for gate 1 is still live but its gate is no longer next, so the
             // refusal is for the index and not for the key.
             t.m_Player->modes.roadTrialReachedGate = 3;
             WebPacket::RoadTrialSkipRecords::Request skip;
             skip.skipStageIndex = 2;
             t.Ask<WebPacket::RoadTrialSkipRecords::Response>("RoadTrialSkip", skip);
         },
         1, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"the reward taken", [](RoadTrialRulesTest& t) { t.Run().isReward = true; }, 1,
         C::ERROR_ROAD_TRIAL_IS_REWARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run() = NetRoadTrialInfo();
        // Each row takes one red key or two, so the count starts again; otherwise a later row
        // could be refused for want of a key instead of for its own reason.
        m_Player->modes.roadTrialRedKeysUsed = 0;
        const std::string key = Start(1);
        if (c.between) {
            c.between(*this);
        }
        // Copied after the step in between, which may itself move the run on (to 1 by the second
        // key, to 2 by the skip). The refused clear must leave that later state, not the fresh
        // run.
        const NetRoadTrialInfo before = Run();
        const auto reply = Clear(key, c.named, NGameResult::CLEAR, c.code, {{11, 50, 50}});
        if (c.code == C::OK) {
            EXPECT_EQ(reply.roadTrialInfo.stageClearIndex, 1);
            EXPECT_TRUE(m_Player->modes.attempts.at(key).spent);
        } else {
            EXPECT_EQ(Run().stageClearIndex, before.stageClearIndex);
            // A closed key is gone; any other refused clear leaves its key live.
            const auto kept = m_Player->modes.attempts.find(key);
            // The order of the test matters: for a closed key the iterator is end(), and the
            // conditional then never reads kept->second.
            EXPECT_TRUE(c.code == C::ERROR_STAGE_CLEAR_GAME_KEY_NOT_MATCH
                            ? kept == m_Player->modes.attempts.end()
                            : !kept->second.spent);
        }
    }
}

TEST_F(RoadTrialRulesTest, BothSidesCarryWhatTheyHaveLeftIntoTheNextGate) {
    // The clear stamps each hero with the day of the year of the run's date, checked below against
    // the run itself. 2 March 2026 is day 61 (31 + 28 + 2).
    Run().roadTrialEnterDate = eng::DateTime(2026, 3, 2);
    // The gate's opponent enters whole.
    WebPacket::RoadTrialMatchInfoRecords::Request match;
    match.difficulty = 1;
    Ask<WebPacket::RoadTrialMatchInfoRecords::Response>("RoadTrialMatchInfo", match);
    EXPECT_EQ(GateRates(1), (Rates{{21, {100, 100}}, {22, {100, 100}}}));

    // A report naming a hero the account lacks is refused, changing nothing.
    const std::string first = Start(1);
    // Hero 11 is known and comes before the unknown 99, yet keeps its old rates: the whole report
    // is checked before any of it is written. The refusal also leaves the key live, which is why
    // the next clear can use it again.
    Clear(first, 1, NGameResult::CLEAR, C::ERROR_DB_RS_NULL, {{11, 40, 30}, {99, 10, 10}});
    // Zero here is the value the heroes were made with, as no clear has been accepted yet. It does
    // not mean that they fell.
    EXPECT_EQ(PlayerRates(), (Rates{{11, {0, 0}}, {12, {0, 0}}}));

    // The won gate: what each hero has left (a share above the whole counts as whole) is kept.
    Clear(first, 1, NGameResult::CLEAR, C::OK, {{11, 40, 130}, {12, 0, 0}}, {{21, 0, 0}, {22, 55, 10}});
    // Hero 11 reported 130 percent mana and is kept at 100, while its 40 percent hit points stay
    // as sent.
    EXPECT_EQ(PlayerRates(), (Rates{{11, {40, 100}}, {12, {0, 0}}}));
    for (const NetCardInfo& hero : m_Player->heroes) {
        EXPECT_EQ(hero.road_trial_enter_day, Run().roadTrialEnterDate.DayOfYear()) << hero.card_seq;
    }
    // Gate 1 is cleared by now but can still be asked for, and shows the rivals as the last
    // accepted clear left them.
    EXPECT_EQ(GateRates(1), (Rates{{21, {0, 0}}, {22, {55, 10}}}));

    // Leaving the next gate sends no hit points and changes no hero.
    Clear(Start(2), 2, NGameResult::EXIT, C::OK, {{11, 0, 0}});
    EXPECT_EQ(PlayerRates(), (Rates{{11, {40, 100}}, {12, {0, 0}}}));

    // A lost gate keeps what is left and ends the run.
    const auto lost = Clear(Start(2), 2, NGameResult::FAIL, C::OK, {{11, 0, 20}});
    // Hit points of 0 with mana 20 are kept as reported. The two rates are stored independently,
    // and a fallen hero keeps its mana figure.
    EXPECT_EQ(PlayerRates(), (Rates{{11, {0, 20}}, {12, {0, 0}}}));
    EXPECT_TRUE(lost.roadTrialInfo.isDefeat);
    EXPECT_EQ(lost.roadTrialInfo.stageClearIndex, 1);
}

TEST_F(RoadTrialRulesTest, EachStartTakesARedKeyAndWithoutOneNothingStarts) {
    // The same gate is started again and again without a clear, so the red key is taken by the
    // start and not by the result. The new account has used none, which lets the loop run to the
    // full allowance.
    for (std::uint32_t k = 0; k < testing_gameserver::ModeState::kRoadTrialRedKeys; ++k) {
        EXPECT_FALSE(Start(1).empty());
    }
    EXPECT_EQ(m_Player->modes.roadTrialRedKeysUsed, testing_gameserver::ModeState::kRoadTrialRedKeys);
    // Taken before the refused start, so that the check after it shows no attempt was opened
    // without a key to pay for it.
    const auto attempts = m_Player->modes.attempts.size();
    EXPECT_TRUE(Start(1, C::ERROR_NOT_ENOUGH_MATERIAL).empty());
    EXPECT_EQ(m_Player->modes.attempts.size(), attempts);
    EXPECT_EQ(m_Player->modes.roadTrialRedKeysUsed, testing_gameserver::ModeState::kRoadTrialRedKeys);
}

// A run's day is the stand-in's calendar day, which the client holds against the login's server time: a
// calendar moved on (a start account's serverWeekday) dates the run and its reset by it.
TEST_F(RoadTrialRulesTest, ARunIsDatedByTheStandInsCalendar) {
    // Two days on from 30 December lands on 1 January 2027 at the same hour, so the expected date
    // crosses a month and a year. An offset applied to the day number alone would not pass.
    const eng::DateTime now(2026, 12, 30, 12, 0, 0);
    eng::DateTime::SetLocalOffset(eng::TimeSpan::Zero());
    // The clock returns the same ticks at each call, so both dates can be compared exactly,
    // however long the requests take.
    eng::DateTime::SetClock([ticks = now.Ticks()] { return ticks; });
    m_Store.SetDayOffset(2);
    EXPECT_FALSE(Start(1).empty());
    // Copied now because the reset writes a new date into the same run.
    const eng::DateTime entered = Run().roadTrialEnterDate;
    Ask<WebPacket::RoadTrialInitRecords::Response>("RoadTrialInit",
                                                   WebPacket::RoadTrialInitRecords::Request{});
    const eng::DateTime reset = Run().roadTrialEnterDate;
    // The clock and the local offset are static and outlive this test, so both are put back before
    // the checks; otherwise later tests in the process would run on the frozen time.
    eng::DateTime::SetClock({});
    eng::DateTime::SetLocalOffset(std::nullopt);
    EXPECT_EQ(entered, eng::DateTime(2027, 1, 1, 12, 0, 0));
    EXPECT_EQ(reset, eng::DateTime(2027, 1, 1, 12, 0, 0));
}

TEST_F(RoadTrialRulesTest, TheDifficultyAskedIsKeptForItsGate) {
    WebPacket::RoadTrialMatchInfoRecords::Request request;
    request.difficulty = 4;
    // The request names no gate: the difficulty goes to the next one, at index stageClearIndex.
    // With 2 cleared that is index 2, gate 3, and the gates before it that had no choice are
    // filled with 0.
    Run().stageClearIndex = 2;
    Ask<WebPacket::RoadTrialMatchInfoRecords::Response>("RoadTrialMatchInfo", request);
    EXPECT_EQ(Run().difficulty, (std::vector<std::uint16_t>{0, 0, 4}));
    EXPECT_EQ(Run().roadTrialState, 1);
    // The dialog offers 1 to 10: past the top, or none, is refused and keeps what was chosen.
    for (const std::uint16_t refused : {std::uint16_t{11}, std::uint16_t{0}}) {
        SCOPED_TRACE(refused);
        request.difficulty = refused;
        const NetRoadTrialInfo before = Run();
        Ask<WebPacket::RoadTrialMatchInfoRecords::Response>("RoadTrialMatchInfo", request,
                                                            C::ERROR_ROAD_TRIAL_INFO_DATA);
        EXPECT_EQ(Run().difficulty, before.difficulty);
        EXPECT_EQ(Run().roadTrialState, before.roadTrialState);
    }
}

TEST_F(RoadTrialRulesTest, TheRewardIsGrantedOnceAndOnlyIntoAPostBoxWithRoom) {
    // Gates 1 and 2 reward 50 and 30 of item 5006 and a hero; taken at difficulties 10 and 5.
    std::map<std::uint32_t, testing_gameserver::StageRule> rules;
    // The rule keys count from 0 while gates count from 1: 71000 is gate 1 and 71001 is gate 2.
    for (std::uint32_t gate = 0; gate < 2; ++gate) {
        testing_gameserver::StageRule& rule = rules[71000 + gate];
        rule.adventure = false;
        rule.rewards.push_back(
            {NRewardWay::Clear, NRewardReposit::ItemInven, 5006, gate == 0 ? 50u : 30u, 100});
        rule.rewards.push_back({NRewardWay::Clear, NRewardReposit::CardInven, 1002, 1, 100});
    }
    m_Store.SetStageRules(std::move(rules));
    const WebPacket::RoadTrialRewardRecords::Request request;
    using Reply = WebPacket::RoadTrialRewardRecords::Response;
    Ask<Reply>("RoadTrialReward", request, C::ERROR_ROAD_TRIAL_REWARD_ZERO);
    Run().stageClearIndex = 2;
    Run().difficulty = {10, 5};
    // 97 posts and three entries (the item merged, two heroes) leave no room.
    m_Player->social.posts.assign(97, NetPostInfo{});
    // The refusal is all or nothing: 97 + 3 would make 100 posts, and not even the first is added,
    // nor is the run marked as rewarded. With 96 the total is 99 and all three go in.
    Ask<Reply>("RoadTrialReward", request, C::ERROR_POST_MAX);
    EXPECT_FALSE(Run().isReward);
    EXPECT_EQ(m_Player->social.posts.size(), 97u);
    m_Player->social.posts.assign(96, NetPostInfo{});
    EXPECT_TRUE(Ask<Reply>("RoadTrialReward", request).roadTrialInfo.isReward);
    ASSERT_EQ(m_Player->social.posts.size(), 99u);
    std::vector<std::pair<NRewardReposit, std::uint32_t>> granted;
    for (std::size_t k = 96; k < 99; ++k) {
        const NetRewardData& package = *m_Player->social.posts[k].package;
        // The count is compared for item 5006 only. Any other package is entered as 1, so for the
        // heroes just the kind and the order of the posts are checked.
        granted.emplace_back(package.RewardReposit, package.RewardIndex == 5006 ? package.RewardCount : 1);
    }
    // The item's 65 is gate 1 at difficulty 10, the full 50, plus gate 2 at difficulty 5, half of
    // 30: 50 + 15. Both gates share one post, while the heroes get one each.
    const std::vector<std::pair<NRewardReposit, std::uint32_t>> expected{
        {NRewardReposit::ItemInven, 65}, {NRewardReposit::CardInven, 1}, {NRewardReposit::CardInven, 1}};
    EXPECT_EQ(granted, expected);
    Ask<Reply>("RoadTrialReward", request, C::ERROR_ROAD_TRIAL_IS_REWARD);
    EXPECT_EQ(m_Player->social.posts.size(), 99u);
}

TEST_F(RoadTrialRulesTest, AResetCostsItsRubiesOnceAndKeepsTheDifficulties) {
    using Reply = WebPacket::RoadTrialInitRecords::Response;
    const WebPacket::RoadTrialInitRecords::Request request;
    Run().stageClearIndex = 4;
    Run().isReward = true;
    Run().difficulty = {3, 3, 5, 5};
    m_Player->userInfo.ruby = 499;
    Ask<Reply>("RoadTrialInit", request, C::ERROR_NOT_ENOUGH_RUBY);
    EXPECT_EQ(Run().stageClearIndex, 4);
    m_Player->userInfo.ruby = 600;
    const Reply reply = Ask<Reply>("RoadTrialInit", request);
    EXPECT_EQ(reply.userRuby, 100u);
    EXPECT_EQ(Run().stageClearIndex, 0);
    EXPECT_FALSE(Run().isReward);
    EXPECT_EQ(Run().initCount, 1);
    EXPECT_EQ(Run().difficulty, (std::vector<std::uint16_t>{3, 3, 5, 5}));
    // Past the limit: refused, nothing spent.
    m_Player->userInfo.ruby = 600;
    // There are rubies enough this time, so only the reset count can refuse it. The run is moved
    // to 2 so that a reset carried out by mistake would show as 0.
    Run().stageClearIndex = 2;
    Ask<Reply>("RoadTrialInit", request, C::ERROR_ROAD_TRIAL_INIT_OVER);
    EXPECT_EQ(m_Player->userInfo.ruby, 600u);
    EXPECT_EQ(Run().stageClearIndex, 2);
    EXPECT_EQ(Run().initCount, 1);
}

TEST_F(RoadTrialRulesTest, ASkipIsFreeAndGoesAfterAResetAtMostToTheGateReachedBeforeIt) {
    using Reply = WebPacket::RoadTrialSkipRecords::Response;
    struct Case {
        const char* name;
        std::uint16_t cleared;
        std::uint8_t resets;
        std::uint16_t reached;
        std::uint16_t to;
        C code;
    };
    // A skip needs a reset run with nothing cleared since, and a target from 1 up to the gate
    // reached. The last row has reached 11, so its target passes that bound and is stopped by the
    // number of gates alone.
    const Case cases[] = {
        {"to the gate reached", 0, 1, 5, 5, C::OK},
        {"short of the gate reached", 0, 1, 5, 3, C::OK},
        {"a new run that never fought", 0, 0, 0, 10, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"a run never reset", 2, 0, 0, 5, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"past the gate reached", 0, 1, 5, 6, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"a gate fought since the reset", 1, 1, 5, 5, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"gate 0", 0, 1, 5, 0, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
        {"past the last gate", 0, 1, 11, 11, C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run() = NetRoadTrialInfo();
        Run().stageClearIndex = c.cleared;
        Run().initCount = c.resets;
        m_Player->modes.roadTrialReachedGate = c.reached;
        WebPacket::RoadTrialSkipRecords::Request request;
        request.skipStageIndex = c.to;
        // The saved state of the store and the account is compared as a whole, so a refused skip
        // that touched any saved field would be caught, not only one that moved the run.
        const std::string before = test_support::SavedState(m_Store, *m_Player);
        Ask<Reply>("RoadTrialSkip", request, c.code);
        if (c.code == C::OK) {
            EXPECT_EQ(Run().stageClearIndex, c.to);
            EXPECT_EQ(m_Player->userInfo.ruby, 500u);
        } else {
            EXPECT_EQ(test_support::SavedState(m_Store, *m_Player), before);
        }
    }
}

TEST_F(RoadTrialRulesTest, AResetRemembersTheGateReachedAndTheSkipThenPaysOnlyThoseGates) {
    std::map<std::uint32_t, testing_gameserver::StageRule> rules;
    for (std::uint32_t gate = 0; gate < 10; ++gate) {
        rules[71000 + gate].rewards.push_back({NRewardWay::Clear, NRewardReposit::ItemInven, 5006, 10, 100});
    }
    m_Store.SetStageRules(std::move(rules));
    Run().stageClearIndex = 3;
    Run().isReward = true;
    // Difficulty 10 at all ten gates pays each gate's 10 in full. The reset keeps these choices,
    // so what limits the reward below is the gate reached and not a missing difficulty.
    Run().difficulty = std::vector<std::uint16_t>(10, 10);
    Ask<WebPacket::RoadTrialInitRecords::Response>("RoadTrialInit",
                                                   WebPacket::RoadTrialInitRecords::Request{});
    // The reset sets stageClearIndex back to 0, so the 3 is kept in a field of its own, outside
    // the run. It then bounds the skip: 4 is refused and 3 is allowed.
    EXPECT_EQ(m_Player->modes.roadTrialReachedGate, 3);
    WebPacket::RoadTrialSkipRecords::Request skip;
    skip.skipStageIndex = 4;
    Ask<WebPacket::RoadTrialSkipRecords::Response>("RoadTrialSkip", skip,
                                                   C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR);
    skip.skipStageIndex = 3;
    Ask<WebPacket::RoadTrialSkipRecords::Response>("RoadTrialSkip", skip);
    // A second skip, the run now past its reset, goes nowhere.
    Ask<WebPacket::RoadTrialSkipRecords::Response>("RoadTrialSkip", skip,
                                                   C::ERROR_STAGE_CLEAR_INDEX_CHECK_ERROR);
    m_Player->social.posts.clear();
    // The reward can be taken again because the reset cleared isReward. It pays gates 1 to 3, 3 x
    // 10 = 30, and not the 100 that all ten gates would give.
    Ask<WebPacket::RoadTrialRewardRecords::Response>("RoadTrialReward",
                                                     WebPacket::RoadTrialRewardRecords::Request{});
    ASSERT_EQ(m_Player->social.posts.size(), 1u);
    EXPECT_EQ(m_Player->social.posts[0].package->RewardCount, 30u);
}

TEST_F(RoadTrialRulesTest, ARewardOfNothingPostsNothing) {
    // Gold and item 5006 at each gate; no difficulty chosen at gate 1, 10 at gate 2.
    std::map<std::uint32_t, testing_gameserver::StageRule> rules;
    for (std::uint32_t gate = 0; gate < 2; ++gate) {
        rules[71000 + gate].rewards = {{NRewardWay::Clear, NRewardReposit::ItemInven, 5006, 50, 100},
                                       {NRewardWay::Clear, NRewardReposit::GoldInven, 0, 1000, 100}};
    }
    m_Store.SetStageRules(std::move(rules));
    struct Case {
        const char* name;
        std::uint16_t cleared;
        std::vector<std::uint16_t> difficulty;
        std::size_t posts;
    };
    // In the last row gate 1 adds nothing at difficulty 0 and gate 2 pays in full, so the two
    // posts are one for the item and one for the gold. The first two rows succeed as requests yet
    // post nothing.
    const Case cases[] = {
        {"no difficulty chosen", 1, {}, 0},
        {"difficulty 0 chosen", 1, {0}, 0},
        {"the second gate's difficulty alone", 2, {0, 10}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run() = NetRoadTrialInfo();
        Run().stageClearIndex = c.cleared;
        Run().difficulty = c.difficulty;
        m_Player->social.posts.clear();
        Ask<WebPacket::RoadTrialRewardRecords::Response>("RoadTrialReward",
                                                         WebPacket::RoadTrialRewardRecords::Request{});
        ASSERT_EQ(m_Player->social.posts.size(), c.posts);
        for (const NetPostInfo& post : m_Player->social.posts) {
            // Guards against a post with a count of 0, which the number of posts alone would not
            // reveal.
            EXPECT_GT(post.package->RewardCount, 0u);
        }
    }
}

}  // namespace
