// The stand-in's event claims: a claim is paid only when the event runs and its step is due by the record's
// rule, once, with the materials owned; the reward goes to the post box. A refusal changes nothing.
#include "client/data/NConstantsCS.h"
#include "client/net/packets/events/WebPacketEventClear.h"
#include "client/net/packets/events/WebPacketEventThrowDice.h"
#include "client/net/session/WebPacketNotifyDisplay.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/EventRules.h"
#include "testing/gameserver/ModeHandlers.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::EventRules;
using testing_gameserver::ModeHandlers;
using testing_gameserver::StageReward;
using C = WebResultCode;
using Request = WebPacket::EventClearRecords::Request;

constexpr std::uint32_t kExchangeItem = NConstantsCS::EventGame::EVENT_EXCHANGEOBJECT_ITEM_INDEX;
constexpr std::uint32_t kMeritItem = NConstantsCS::EventGame::EVENT_SPECIALMERIT_ITEM_INDEX;

EventRules::Row Row(NEventType type, std::function<void(NetEventInfo&)> fill, int beginDays = -1,
                    int endDays = 5) {
    EventRules::Row row;
    row.info.eventType = type;
    row.info.eventNum = 1;
    row.info.endHour = 24;
    row.beginDays = beginDays;
    row.endDays = endDays;
    fill(row.info);
    return row;
}

class EventRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        m_Store.SetHeroes("player", {});
        m_Account = m_Store.FindByUserNo(m_Store.FindBySocialId("player")->userNo);
        EventRules rules;
        rules.SetRewards({{6001, {Gold()}}, {6002, {Gold()}}});
        rules.Add(Row(NEventType::LoginTimeReward, [](NetEventInfo& i) {
            i.Data1 = 0, i.Data2 = 6001;    // step 1: no minutes, so no step (the page lists none)
            i.Data3 = 60, i.Data4 = 6002;   // step 2: after an hour
            i.Data5 = 90, i.Data6 = 0;      // step 3: no reward, no step
            i.Data7 = 120, i.Data8 = 6001;  // step 4: after two hours
        }));
        rules.Add(Row(NEventType::RubyChargeBonus, [](NetEventInfo& i) {
            i.Data11 = 100, i.Data12 = 6001;
            i.Data13 = 500, i.Data14 = 6002;
        }));
        rules.Add(Row(NEventType::ShopTotalCash, [](NetEventInfo& i) { i.Data1 = 10, i.Data2 = 6001; }));
        rules.Add(Row(NEventType::ExchangeObject, [](NetEventInfo& i) {
            i.Data7 = 3, i.Data8 = 6001, i.Data10 = 1;    // 3 items, once a day
            i.Data11 = 7, i.Data12 = 9999, i.Data13 = 5;  // a reward row the server lacks
        }));
        rules.Add(Row(NEventType::Attendence7Day, [](NetEventInfo& i) { i.Data1 = 5015, i.Data2 = 2; }));
        rules.Add(Row(NEventType::SpecialMerit, [](NetEventInfo& i) {
            i.Data6 = 4, i.Data7 = 6001, i.Data8 = 1;  // 4 merit items, once
        }));
        rules.Add(Row(NEventType::AdventStage, [](NetEventInfo& i) {
            i.eventNum = 1001;            // the hero
            i.Data3 = 7100, i.Data4 = 5;  // five of item 7100
        }));
        rules.Add(Row(
            NEventType::DiceGame, [](NetEventInfo&) {}, -9, -2));  // over
        m_Store.SetEventRules(std::make_shared<const EventRules>(std::move(rules)));
    }
    // A reward line of 100 gold, always paid.
    static StageReward Gold() {
        StageReward gold;
        gold.reposit = NRewardReposit::GoldInven;
        gold.index = 5004;
        gold.count = 100;
        gold.chance = 100.0f;
        return gold;
    }
    WebPacket::EventClearRecords::Response Claim(const std::string& body) {
        WebPacket::EventClearRecords::Response reply;
        const std::string json = ModeHandlers::Table().at("EventClear")(m_Store, *m_Account, body);
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        return reply;
    }
    static std::string Body(NEventType type, int number, int step, std::vector<NetUseMaterial> stacks = {}) {
        Request request;
        request.eventType = type;
        request.eventNum = number;
        request.clearStep = step;
        request.material_item_list = std::move(stacks);
        return eng::JsonCodec::Encode(request);
    }
    // The display answer's records, as the lobby asks for them.
    std::vector<NetEventInfo> Display() {
        m_Account->sessionKey = "key";
        const auto json = m_Store.Answer("NotifyDisplay", R"({"session_key":"key"})", "127.0.0.1");
        WebPacket::NotifyDisplayRecords::Response reply;
        EXPECT_TRUE(json && eng::JsonCodec::Decode(*json, reply));
        return reply.eventInfoList;
    }
    void Hold(std::uint32_t itemIndex, std::uint32_t count) {
        NetItemInfo item;
        item.item_seq = 900 + m_Account->modes.items.size();
        item.item_index = itemIndex;
        item.item_count = count;
        m_Account->modes.items.push_back(item);
    }
    // Today's play began that many minutes ago.
    void Played(int minutes) {
        m_Account->modes.eventProgress[{static_cast<std::int32_t>(NEventType::LoginTimeReward), 1u}]
            .resetDate = m_Store.ServerNow().AddMinutes(-minutes);
    }
    std::int32_t& Progress(NEventType type, int n) {
        auto& progress = m_Account->modes.eventProgress[{static_cast<std::int32_t>(type), 1u}];
        progress.userData.resize(20);
        return progress.userData[static_cast<std::size_t>(n - 1)];
    }
    // A spending event's count (UserData1) before a purchase, what the purchase noted, whether the event's
    // record is answered and the count after.
    struct CountCase {
        std::int32_t before;
        double noted;
        bool answered;
        std::int32_t after;
    };
    void ExpectCounts(NEventType type, const std::vector<CountCase>& cases,
                      const std::function<std::optional<NetEventInfo>(double)>& note) {
        for (const CountCase& c : cases) {
            SCOPED_TRACE(c.noted);
            Progress(type, 1) = c.before;
            const std::optional<NetEventInfo> record = note(c.noted);
            EXPECT_EQ(record.has_value(), c.answered);
            EXPECT_EQ(Progress(type, 1), c.after);
            if (record) {
                EXPECT_EQ(record->eventType, type);
                EXPECT_EQ(record->UserData1, c.after);
            }
        }
    }

    AccountStore m_Store;
    AccountStore::Account* m_Account = nullptr;
};

TEST_F(EventRulesTest, AClaimOfNoRunningKindNumberOrStepIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        std::string body;
    };
    const Case cases[] = {
        {"no kind", Body(NEventType::None, 1, 1)},
        {"the end marker", Body(NEventType::Max, 1, 1)},
        {"a kind below the first", R"({"eventType":1000,"eventNum":1,"clearStep":1})"},
        {"a negative number", Body(NEventType::LoginTimeReward, -1, 1)},
        {"a negative step", Body(NEventType::LoginTimeReward, 1, -2)},
        {"a body that does not read", R"({"eventType":"dice"})"},
        {"an event the server does not run", Body(NEventType::LoginTimeReward, 3, 1)},
        {"an event that is over", Body(NEventType::DiceGame, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Claim(c.body).ret_code, WebResultCode::ERROR_EVENT_INFO);
        EXPECT_TRUE(m_Account->modes.eventSteps.empty());
        EXPECT_TRUE(m_Account->social.posts.empty());
    }
}

TEST_F(EventRulesTest, AStepIsPaidOnlyWhenDueOnceAndWithTheMaterialsOwned) {
    struct Case {
        const char* name;
        NEventType type;
        std::function<void(EventRulesTest&)> prepare;
        int step;
        C code;
    };
    // The login steps 1 and 2 taken (step 1 being none), after that many minutes of play.
    const auto twoTaken = [](int minutes) {
        return [minutes](EventRulesTest& t) {
            t.Played(minutes);
            t.Progress(NEventType::LoginTimeReward, 1) = 2;
        };
    };
    const Case cases[] = {
        // The page skips a step of no minutes or no reward and sends the next one's number.
        {"login step 2 after its hour, the first step being none", NEventType::LoginTimeReward,
         [](EventRulesTest& t) { t.Played(61); }, 2, C::OK},
        {"login step 1 of no minutes", NEventType::LoginTimeReward, [](EventRulesTest& t) { t.Played(61); },
         1, C::ERROR_EVENT_STEP},
        {"login step 2 before its hour", NEventType::LoginTimeReward, [](EventRulesTest& t) { t.Played(59); },
         2, C::ERROR_EVENT_STEP},
        {"login step 3 of no reward", NEventType::LoginTimeReward, twoTaken(180), 3, C::ERROR_EVENT_STEP},
        {"login step 4 past the hole of step 3", NEventType::LoginTimeReward, twoTaken(121), 4, C::OK},
        {"login step 4 skipping step 2", NEventType::LoginTimeReward,
         [](EventRulesTest& t) { t.Played(180); }, 4, C::ERROR_EVENT_STEP},
        {"login step 2 taken", NEventType::LoginTimeReward, twoTaken(180), 2, C::ERROR_EVENT_ALREADY_REWARD},
        {"charge threshold reached", NEventType::RubyChargeBonus,
         [](EventRulesTest& t) { t.Progress(NEventType::RubyChargeBonus, 1) = 100; }, 100, C::OK},
        {"charge threshold not reached", NEventType::RubyChargeBonus,
         [](EventRulesTest& t) { t.Progress(NEventType::RubyChargeBonus, 1) = 499; }, 500,
         C::ERROR_EVENT_STEP},
        {"charge threshold taken", NEventType::RubyChargeBonus,
         [](EventRulesTest& t) {
             t.Progress(NEventType::RubyChargeBonus, 1) = 600;
             t.Progress(NEventType::RubyChargeBonus, 3) = 1;
         },
         500, C::ERROR_EVENT_ALREADY_REWARD},
        {"charge amount that is no threshold", NEventType::RubyChargeBonus,
         [](EventRulesTest& t) { t.Progress(NEventType::RubyChargeBonus, 1) = 600; }, 300,
         C::ERROR_EVENT_STEP},
        {"cash step 1 reached", NEventType::ShopTotalCash,
         [](EventRulesTest& t) { t.Progress(NEventType::ShopTotalCash, 1) = 10; }, 1, C::OK},
        {"cash step 1 not reached", NEventType::ShopTotalCash, [](EventRulesTest&) {}, 1,
         C::ERROR_EVENT_STEP},
        {"exchange with the items held", NEventType::ExchangeObject,
         [](EventRulesTest& t) { t.Hold(kExchangeItem, 2), t.Hold(kExchangeItem, 2); }, 3, C::OK},
        {"exchange without the items", NEventType::ExchangeObject,
         [](EventRulesTest& t) { t.Hold(kExchangeItem, 2); }, 3, C::ERROR_NOT_ENOUGH_MATERIAL},
        {"exchange over today's limit", NEventType::ExchangeObject,
         [](EventRulesTest& t) {
             t.Hold(kExchangeItem, 9);
             t.Progress(NEventType::ExchangeObject, 3) = 1;
         },
         3, C::ERROR_EVENT_PURCHASE_OVER_COUNT},
        {"exchange of a slot without a reward row", NEventType::ExchangeObject,
         [](EventRulesTest& t) { t.Hold(kExchangeItem, 9); }, 7, C::ERROR_EVENT_REWARD_ZERO},
        {"seven-day day 1", NEventType::Attendence7Day, [](EventRulesTest&) {}, 1, C::OK},
        {"seven-day day 2 without a reward", NEventType::Attendence7Day,
         [](EventRulesTest& t) { t.Progress(NEventType::Attendence7Day, 1) = 1; }, 2, C::ERROR_EVENT_STEP},
        {"merit reward with the items held", NEventType::SpecialMerit,
         [](EventRulesTest& t) { t.Hold(kMeritItem, 5); }, 6001, C::OK},
        {"merit reward without the items", NEventType::SpecialMerit,
         [](EventRulesTest& t) { t.Hold(kMeritItem, 3), t.Hold(kExchangeItem, 9); }, 6001,
         C::ERROR_NOT_ENOUGH_MATERIAL},
        {"merit reward the event does not offer", NEventType::SpecialMerit,
         [](EventRulesTest& t) { t.Hold(kMeritItem, 9); }, 6002, C::ERROR_EVENT_STEP},
        {"merit reward over its limit", NEventType::SpecialMerit,
         [](EventRulesTest& t) {
             t.Hold(kMeritItem, 9);
             t.Progress(NEventType::SpecialMerit, 2) = 1;
         },
         6001, C::ERROR_EVENT_PURCHASE_OVER_COUNT},
        {"the stand-in pays no dice claim", NEventType::DiceGame, [](EventRulesTest&) {}, 1,
         C::ERROR_EVENT_INFO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh account's side of the events for each case.
        m_Account->modes.eventProgress.clear();
        m_Account->modes.eventSteps.clear();
        m_Account->modes.items.clear();
        m_Account->social.posts.clear();
        // The day's first display rolls the daily progress; the case's progress comes after it.
        Display();
        c.prepare(*this);
        const auto progress = m_Account->modes.eventProgress;
        const auto items = m_Account->modes.items;
        const auto reply = Claim(Body(c.type, 1, c.step));
        EXPECT_EQ(reply.ret_code, c.code);
        if (c.code != C::OK) {
            EXPECT_EQ(m_Account->modes.eventProgress.size(), progress.size());
            for (const auto& [key, kept] : progress) {
                EXPECT_EQ(m_Account->modes.eventProgress.at(key).userData, kept.userData);
            }
            EXPECT_EQ(m_Account->modes.items.size(), items.size());
            EXPECT_TRUE(m_Account->social.posts.empty());
            EXPECT_TRUE(m_Account->modes.eventSteps.empty());
            continue;
        }
        EXPECT_EQ(reply.netEventInfo.eventType, c.type);
        ASSERT_EQ(m_Account->social.posts.size(), 1u);
        ASSERT_TRUE(m_Account->social.posts[0].package);
        // Paid once: the same claim again is refused.
        EXPECT_NE(Claim(Body(c.type, 1, c.step)).ret_code, C::OK);
        EXPECT_EQ(m_Account->social.posts.size(), 1u);
    }
}

TEST_F(EventRulesTest, APaidClaimMovesTheRecordTakesThePriceAndPostsTheReward) {
    Hold(kExchangeItem, 2);
    Hold(kExchangeItem, 5);
    Display();
    auto reply = Claim(Body(NEventType::ExchangeObject, 1, 3));
    ASSERT_EQ(reply.ret_code, C::OK);
    // Three items left the stacks in order; the record counts the exchange in total and today.
    ASSERT_EQ(m_Account->modes.items.size(), 1u);
    EXPECT_EQ(m_Account->modes.items[0].item_count, 4u);
    EXPECT_EQ(reply.netEventInfo.UserData1, 4);
    EXPECT_EQ(reply.netEventInfo.UserData2, 1);
    EXPECT_EQ(reply.netEventInfo.UserData3, 1);
    ASSERT_EQ(m_Account->social.posts.size(), 1u);
    EXPECT_EQ(m_Account->social.posts[0].package->RewardReposit, NRewardReposit::GoldInven);
    EXPECT_EQ(m_Account->social.posts[0].package->RewardCount, 100u);
    // Once a day.
    EXPECT_EQ(Claim(Body(NEventType::ExchangeObject, 1, 3)).ret_code, C::ERROR_EVENT_PURCHASE_OVER_COUNT);

    // Login steps in order, each once.
    Played(61);
    ASSERT_EQ(Claim(Body(NEventType::LoginTimeReward, 1, 2)).ret_code, C::OK);
    EXPECT_EQ(Claim(Body(NEventType::LoginTimeReward, 1, 2)).ret_code, C::ERROR_EVENT_ALREADY_REWARD);
    // The seven-day board: one day a date, its item and count in the post.
    reply = Claim(Body(NEventType::Attendence7Day, 1, 1));
    ASSERT_EQ(reply.ret_code, C::OK);
    EXPECT_EQ(reply.netEventInfo.UserData1, 1);
    EXPECT_NE(reply.netEventInfo.resetDate, eng::DateTime::MinValue());
    EXPECT_EQ(m_Account->social.posts.back().package->RewardIndex, 5015u);
    EXPECT_EQ(m_Account->social.posts.back().package->RewardCount, 2u);
    EXPECT_EQ(Claim(Body(NEventType::Attendence7Day, 1, 1)).ret_code, C::ERROR_EVENT_STEP);
    EXPECT_EQ(m_Account->social.posts.size(), 3u);
}

// A store purchase's price counts into the running purchase-total event, whose first threshold (10) is then
// due; a purchase without a whole yen counts nothing, and the total stops at its width.
TEST_F(EventRulesTest, StoreSpendingCountsIntoThePurchaseTotal) {
    const EventRules& rules = *m_Store.Events();
    const eng::DateTime now = m_Store.ServerNow();
    ExpectCounts(NEventType::ShopTotalCash,
                 {
                     {0, 980.0, true, 980},
                     {980, 120.5, true, 1100},  // the store's cents are not yen
                     {5, 0.0, false, 5},
                     {5, 0.5, false, 5},
                     {5, -120.0, false, 5},
                     {INT32_MAX - 10, 980.0, true, INT32_MAX},
                 },
                 [&](double price) { return rules.NoteStoreSpending(*m_Account, price, now); });
    // What was spent reaches the threshold: its reward can be taken, once.
    Progress(NEventType::ShopTotalCash, 1) = 0;
    EXPECT_EQ(Claim(Body(NEventType::ShopTotalCash, 1, 1)).ret_code, C::ERROR_EVENT_STEP);
    ASSERT_TRUE(rules.NoteStoreSpending(*m_Account, 120.0, now));
    EXPECT_EQ(Claim(Body(NEventType::ShopTotalCash, 1, 1)).ret_code, C::OK);
    EXPECT_EQ(Claim(Body(NEventType::ShopTotalCash, 1, 1)).ret_code, C::ERROR_EVENT_ALREADY_REWARD);

    // Without a running purchase-total event nothing is counted.
    EventRules none;
    none.Add(Row(
        NEventType::ShopTotalCash, [](NetEventInfo& i) { i.Data1 = 10, i.Data2 = 6001; }, -9, -2));
    Progress(NEventType::ShopTotalCash, 1) = 7;
    EXPECT_FALSE(none.NoteStoreSpending(*m_Account, 980.0, now));
    EXPECT_EQ(Progress(NEventType::ShopTotalCash, 1), 7);
}

// The rubies a store purchase brought count into the running charge-bonus event, whose first threshold
// (100 rubies) is then due; none counts nothing, and the count stops at its width.
TEST_F(EventRulesTest, BoughtRubiesCountIntoTheChargeBonus) {
    const EventRules& rules = *m_Store.Events();
    const eng::DateTime now = m_Store.ServerNow();
    ExpectCounts(NEventType::RubyChargeBonus,
                 {
                     {0, 60, true, 60},
                     {60, 0, false, 60},
                     {60, -5, false, 60},
                     {INT32_MAX - 1, 300, true, INT32_MAX},
                 },
                 [&](double rubies) {
                     return rules.NoteRubyCharge(*m_Account, static_cast<std::int64_t>(rubies), now);
                 });
    Progress(NEventType::RubyChargeBonus, 1) = 60;
    EXPECT_EQ(Claim(Body(NEventType::RubyChargeBonus, 1, 100)).ret_code, C::ERROR_EVENT_STEP);
    ASSERT_TRUE(rules.NoteRubyCharge(*m_Account, 40, now));
    EXPECT_EQ(Claim(Body(NEventType::RubyChargeBonus, 1, 100)).ret_code, C::OK);
}

// The advent stage's hero is bought with the stacks the claim names: the player's own stacks of the event's
// item, each once and within its count, adding up to the price; it can be bought again with more.
TEST_F(EventRulesTest, TheAdventStageHeroIsPaidWithTheNamedStacksOfItsItem) {
    struct Case {
        const char* name;
        int step;
        std::vector<NetUseMaterial> stacks;
        C code;
    };
    // Stacks 900 (3 of the item), 901 (4 of the item) and 902 (9 of another item).
    const Case cases[] = {
        {"three and two", 0, {{900, 3}, {901, 2}}, C::OK},
        {"too few", 0, {{900, 3}, {901, 1}}, C::ERROR_NOT_ENOUGH_MATERIAL},
        {"more than a stack holds", 0, {{900, 5}}, C::ERROR_NOT_ENOUGH_MATERIAL},
        {"more than the price", 0, {{900, 3}, {901, 3}}, C::ERROR_WRONG_MATERIAL_INFO},
        {"a stack named twice", 0, {{900, 3}, {900, 2}}, C::ERROR_WRONG_MATERIAL_INFO},
        {"another item", 0, {{902, 5}}, C::ERROR_WRONG_MATERIAL_INFO},
        {"a stack not held", 0, {{950, 5}}, C::ERROR_WRONG_MATERIAL_INFO},
        {"no stacks", 0, {}, C::ERROR_NOT_ENOUGH_MATERIAL},
        {"a step", 1, {{900, 3}, {901, 2}}, C::ERROR_EVENT_STEP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Account->modes.items.clear();
        m_Account->social.posts.clear();
        Hold(7100, 3);
        Hold(7100, 4);
        Hold(7101, 9);
        const auto reply = Claim(Body(NEventType::AdventStage, 1001, c.step, c.stacks));
        EXPECT_EQ(reply.ret_code, c.code);
        if (c.code != C::OK) {
            EXPECT_EQ(m_Account->modes.items.size(), 3u);
            EXPECT_EQ(m_Account->modes.items[0].item_count, 3u);
            EXPECT_TRUE(m_Account->social.posts.empty());
            continue;
        }
        ASSERT_EQ(m_Account->modes.items.size(), 2u) << "the emptied stack is gone";
        EXPECT_EQ(m_Account->modes.items[0].item_count, 2u);
        ASSERT_EQ(m_Account->social.posts.size(), 1u);
        EXPECT_EQ(m_Account->social.posts[0].package->RewardReposit, NRewardReposit::CardInven);
        EXPECT_EQ(m_Account->social.posts[0].package->RewardIndex, 1001u);
        // What is left does not pay a second hero.
        EXPECT_EQ(Claim(Body(NEventType::AdventStage, 1001, 0, {{901, 2}})).ret_code,
                  C::ERROR_NOT_ENOUGH_MATERIAL);
    }
}

// A summon counts one more for the limited summon and for the appointed charm; each reward is taken once,
// when the count reaches its goal: the limited summon's hero (or item), the charm's reward row.
TEST_F(EventRulesTest, ASummonCountsRewardIsTakenOnceWhenTheCountReachesItsGoal) {
    EventRules rules;
    rules.SetRewards({{6001, {Gold()}}});
    rules.Add(Row(NEventType::LimitCard, [](NetEventInfo& i) { i.Data2 = 2, i.Data4 = 1002, i.Data5 = 1; }));
    rules.Add(Row(NEventType::ShopAppointCharm, [](NetEventInfo& i) { i.Data1 = 6001, i.Data2 = 2; }));
    const auto shared = std::make_shared<const EventRules>(std::move(rules));
    m_Store.SetEventRules(shared);
    const auto summon = [&] {
        const std::vector<NetEventInfo> records = shared->NoteSummon(*m_Account, m_Store.ServerNow());
        EXPECT_EQ(records.size(), 2u);
        return records.empty() ? -1 : records[0].UserData1;
    };
    struct Case {
        const char* name;
        NEventType type;
        int step;
        C code;
        NRewardReposit paid;  // the post's reposit when paid
        std::uint32_t index;
    };
    EXPECT_EQ(summon(), 1);
    const Case early[] = {
        {"one summon of two", NEventType::LimitCard, 0, C::ERROR_EVENT_STEP, {}, 0},
        {"the charm, one of two", NEventType::ShopAppointCharm, 0, C::ERROR_EVENT_STEP, {}, 0},
    };
    const Case due[] = {
        {"a step", NEventType::LimitCard, 1, C::ERROR_EVENT_STEP, {}, 0},
        {"the hero", NEventType::LimitCard, 0, C::OK, NRewardReposit::CardInven, 1002},
        {"the hero again", NEventType::LimitCard, 0, C::ERROR_EVENT_ALREADY_REWARD, {}, 0},
        {"the charm's row", NEventType::ShopAppointCharm, 0, C::OK, NRewardReposit::GoldInven, 5004},
    };
    const auto play = [&](const Case& c) {
        SCOPED_TRACE(c.name);
        const std::size_t posts = m_Account->social.posts.size();
        EXPECT_EQ(Claim(Body(c.type, 1, c.step)).ret_code, c.code);
        if (c.code != C::OK) {
            EXPECT_EQ(m_Account->social.posts.size(), posts);
            return;
        }
        ASSERT_EQ(m_Account->social.posts.size(), posts + 1);
        EXPECT_EQ(m_Account->social.posts.back().package->RewardReposit, c.paid);
        EXPECT_EQ(m_Account->social.posts.back().package->RewardIndex, c.index);
    };
    for (const Case& c : early) {
        play(c);
    }
    EXPECT_EQ(summon(), 2);
    for (const Case& c : due) {
        play(c);
    }
}

TEST_F(EventRulesTest, TheDisplayAnswerCarriesTheRunningEventsAroundTodayWithTheAccountsProgress) {
    Progress(NEventType::RubyChargeBonus, 1) = 250;
    const std::vector<NetEventInfo> records = Display();
    ASSERT_EQ(records.size(), 7u);  // the dice event is over
    const eng::DateTime now = m_Store.ServerNow();
    for (const NetEventInfo& info : records) {
        EXPECT_LE(info.beginDate, now);
        EXPECT_GE(info.endDate, now);
        EXPECT_EQ(info.beginDate, now.Date().AddDays(-1));
    }
    EXPECT_EQ(records[1].eventType, NEventType::RubyChargeBonus);
    EXPECT_EQ(records[1].UserData1, 250);
    EXPECT_EQ(records[1].Data13, 500);
    // Today's play counts from the first answer of the day.
    EXPECT_LE(records[0].resetDate, now);
    EXPECT_GT(records[0].resetDate, now.AddMinutes(-1));
}

// The dice: each throw spends a ticket and moves the piece 1 to 6 cells round the board from where it
// stands; with no ticket left the throw is refused and the account keeps its record.
TEST(EventDiceTest, ThrowsSpendTicketsAndWrapRoundTheBoard) {
    AccountStore store;
    store.SetHeroes("player", {});
    AccountStore::Account* account = store.FindByUserNo(store.FindBySocialId("player")->userNo);
    EventRules rules;
    EventRules::Row dice = Row(NEventType::DiceGame, [](NetEventInfo& i) { i.Data1 = 3; });
    dice.cells = 4;
    rules.Add(dice);
    store.SetEventRules(std::make_shared<const EventRules>(std::move(rules)));
    const auto throwDice = [&] { return ModeHandlers::Table().at("EventThrowDice")(store, *account, "{}"); };
    for (int tickets = 2; tickets >= 0; --tickets) {
        WebPacket::EventThrowDiceRecords::Response reply;
        ASSERT_TRUE(eng::JsonCodec::Decode(throwDice(), reply));
        ASSERT_EQ(reply.ret_code, C::OK);
        const NetEventInfo& info = reply.netEventInfo;
        EXPECT_EQ(info.UserData1, tickets);
        EXPECT_GE(info.UserData2, 1);
        EXPECT_LE(info.UserData2, 4);
        EXPECT_EQ(info.UserData3, info.UserData2);
    }
    const auto diceKey = std::make_pair(static_cast<std::int32_t>(NEventType::DiceGame), 1u);
    const std::vector<std::int32_t> before = account->modes.eventProgress[diceKey].userData;
    ResponsePacketHeader refused;
    ASSERT_TRUE(eng::JsonCodec::Decode(throwDice(), refused));
    EXPECT_EQ(refused.ret_code, C::ERROR_EVENT_DICE_COUNT);
    EXPECT_EQ(account->modes.eventProgress[diceKey].userData, before);
}

// The roulette: a spin spends a ticket and draws its outcome by the level's chances (a promotion climbs a
// level, nothing falls back to 0); the level reached is the step a take names, paid once to the post box.
// No ticket, the highest level and a take of another step are refused and change nothing.
TEST(EventRouletteTest, SpinsClimbAndTheTakePaysTheLevelReached) {
    AccountStore store;
    store.SetHeroes("player", {});
    AccountStore::Account* account = store.FindByUserNo(store.FindBySocialId("player")->userNo);
    EventRules rules;
    StageReward gold;
    gold.reposit = NRewardReposit::GoldInven;
    gold.index = 5004;
    gold.count = 100;
    gold.chance = 100.0f;
    rules.SetRewards({{6001, {gold}}, {6002, {gold}}, {6003, {gold}}});
    // Levels 0 and 1 always promote, level 2 always draws nothing; three level rewards (the id 9999 names no
    // reward row and gives no level).
    rules.Add(Row(NEventType::RouletteGame, [](NetEventInfo& i) {
        i.Data1 = 6;
        i.Data3 = 100, i.Data4 = 0;
        i.Data5 = 0, i.Data7 = 0;
        i.Data11 = 6001, i.Data12 = 9999, i.Data13 = 6002, i.Data14 = 6003;
    }));
    store.SetEventRules(std::make_shared<const EventRules>(std::move(rules)));
    const auto key = std::make_pair(static_cast<std::int32_t>(NEventType::RouletteGame), 1u);
    const auto spin = [&] {
        WebPacket::EventRouletteRecords::Response reply;
        EXPECT_TRUE(
            eng::JsonCodec::Decode(ModeHandlers::Table().at("EventRoulette")(store, *account, "{}"), reply));
        return reply;
    };
    const auto take = [&](int step) {
        Request request;
        request.eventType = NEventType::RouletteGame;
        request.eventNum = 1;
        request.clearStep = step;
        WebPacket::EventClearRecords::Response reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(
            ModeHandlers::Table().at("EventClear")(store, *account, eng::JsonCodec::Encode(request)), reply));
        return reply.ret_code;
    };
    const auto refused = [&](C code, const std::function<C()>& call) {
        const std::vector<std::int32_t> before = account->modes.eventProgress[key].userData;
        const std::size_t posts = account->social.posts.size();
        EXPECT_EQ(call(), code);
        EXPECT_EQ(account->modes.eventProgress[key].userData, before);
        EXPECT_EQ(account->social.posts.size(), posts);
    };
    // No level reached yet (the day's first answer also tops the tickets up to the basic count).
    EXPECT_EQ(take(0), C::ERROR_EVENT_STEP);
    EXPECT_TRUE(account->social.posts.empty());
    struct Spin {
        int level, outcome;
    };
    // Up two levels, nothing back to 0, up two again: the last answer names the step to take.
    for (const Spin expected : {Spin{1, 1}, Spin{2, 1}, Spin{0, 2}, Spin{1, 1}, Spin{2, 1}}) {
        const auto reply = spin();
        ASSERT_EQ(reply.ret_code, C::OK);
        EXPECT_EQ(reply.netEventInfo.UserData2, expected.level);
        EXPECT_EQ(reply.netEventInfo.UserData3, expected.outcome);
        EXPECT_EQ(reply.netEventInfo.UserData4, expected.level);
    }
    refused(C::ERROR_EVENT_STEP, [&] { return take(1); });
    EXPECT_EQ(take(2), C::OK);
    ASSERT_EQ(account->social.posts.size(), 1u);
    EXPECT_EQ(account->modes.eventProgress[key].userData[1], 0);  // back to level 0
    refused(C::ERROR_EVENT_STEP, [&] { return take(2); });        // paid once
    // The last ticket; then none is left.
    ASSERT_EQ(spin().ret_code, C::OK);
    refused(C::ERROR_EVENT_ROULETTE_COUMT, [&] { return spin().ret_code; });
    // At the highest level (as many as the rewards) no spin is taken.
    account->modes.eventProgress[key].userData[0] = 5;
    account->modes.eventProgress[key].userData[1] = 3;
    refused(C::ERROR_EVENT_ROULETTE_MAX_LEVEL, [&] { return spin().ret_code; });
}

}  // namespace
