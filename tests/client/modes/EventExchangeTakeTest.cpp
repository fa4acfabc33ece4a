// Exchanging event items against the stand-in: the exchange page names its entry by the cost, the special
// merit page by the reward id, each once per press until the answer. The account holds none of the items,
// so the server refuses and nothing is paid; the row can be pressed again.
#include "client/model/social/NEventInven.h"
#include "client/social/events/pages/NEventCollectionItem.h"
#include "client/social/events/pages/NEventSpecialMeritRewardGui.h"
#include "engine/core/SceneObject.h"
#include "testing/gameserver/EventRules.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <functional>
#include <utility>

namespace {

class EventExchangeTakeTest : public ModeServerTest {};

TEST_F(EventExchangeTakeTest, EachPageNamesItsEntryAsTheServerReadsItAndSendsItOnce) {
    testing_gameserver::EventRules rules;
    testing_gameserver::EventRules::Row merit;
    merit.info.eventType = NEventType::SpecialMerit;
    merit.info.eventNum = 8;
    merit.info.endHour = 24;
    merit.info.Data12 = 4;  // reward 2: 4 merit items
    merit.info.Data13 = 6001;
    rules.Add(merit);
    testing_gameserver::EventRules::Row exchange;
    exchange.info.eventType = NEventType::ExchangeObject;
    exchange.info.eventNum = 9;
    exchange.info.endHour = 24;
    exchange.info.Data7 = 3;  // entry 0: 3 event items
    exchange.info.Data8 = 6001;
    rules.Add(exchange);
    m_Server->SetEventRules(std::move(rules));

    auto* meritRow = eng::SceneObject::Create("Merit")->AddComponent<NEventSpecialMeritRewardGui>();
    auto* exchangeRow = eng::SceneObject::Create("Exchange")->AddComponent<NEventCollectionItem>();
    struct Case {
        NetEventInfo held;
        std::function<void()> init;
        std::function<void()> press;
        std::function<bool()> requesting;
        const char* step;
    };
    NetEventInfo meritHeld = merit.info;
    meritHeld.UserData1 = 4;  // what the page last heard; the server counts none
    NetEventInfo exchangeHeld = exchange.info;
    exchangeHeld.UserData1 = 3;
    const Case cases[] = {
        {meritHeld, [&] { meritRow->Init(2, meritHeld, 4, 6001); }, [&] { meritRow->OnClick_Exchange(); },
         [&] { return meritRow->m_Requesting; }, "\"clearStep\":6001"},
        {exchangeHeld, [&] { exchangeRow->Init(0, exchangeHeld, 3, 6001); },
         [&] { exchangeRow->OnClick_Exchange(); }, [&] { return exchangeRow->m_Requesting; },
         "\"clearStep\":3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        m_Events->SetEventInfoList({c.held});
        c.init();
        const std::size_t before = m_Server->PostCount("EventClear");
        c.press();
        c.press();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("EventClear"), before + 1);
        EXPECT_NE(LastPosted("EventClear").find(c.step), std::string::npos) << LastPosted("EventClear");
        EXPECT_FALSE(c.requesting());
    }
}

}  // namespace
