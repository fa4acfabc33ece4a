// Taking a login-time step against the stand-in: one claim per click until its answer, the answer landing
// in the held record, and a refused claim letting the row be taken again.
#include "client/model/social/NEventInven.h"
#include "client/social/events/pages/NEventJoinItem.h"
#include "engine/core/SceneObject.h"
#include "engine/text/DateTime.h"
#include "testing/gameserver/EventRules.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <utility>

namespace {

class LoginTimeTakeTest : public ModeServerTest {};

TEST_F(LoginTimeTakeTest, ATakeIsSentOnceUntilItsAnswer) {
    testing_gameserver::EventRules rules;
    testing_gameserver::EventRules::Row row;
    row.info.eventType = NEventType::LoginTimeReward;
    row.info.eventNum = 4;
    row.info.endHour = 24;
    row.info.Data1 = 1;  // step 1: after a minute (a step of no minutes is none)
    row.info.Data2 = 6001;
    rules.Add(row);
    testing_gameserver::StageReward gold;
    gold.reposit = NRewardReposit::GoldInven;
    gold.count = 10;
    gold.chance = 100.0f;
    rules.SetRewards({{6001, {gold}}});
    m_Server->SetEventRules(std::move(rules));
    NetEventInfo held;
    held.eventType = NEventType::LoginTimeReward;
    held.eventNum = 4;
    m_Events->SetEventInfoList({held});

    // The day's display starts today's play on the server's clock; a minute later the step is due.
    const eng::DateTime now = eng::DateTime::UtcNow();
    eng::DateTime::SetClock([now] { return now.Ticks(); });
    m_Session->StartTask(m_Session->Process_NotifyDisplay());
    ASSERT_TRUE(RunQueue());
    eng::DateTime::SetClock([now] { return now.AddMinutes(2).Ticks(); });

    auto* item = eng::SceneObject::Create("Row")->AddComponent<NEventJoinItem>();
    item->Init(0, held, 1, 6001);
    const std::size_t before = m_Server->PostCount("EventClear");
    item->OnClick_Get();
    item->OnClick_Get();
    EXPECT_TRUE(item->m_Requesting);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("EventClear"), before + 1);
    EXPECT_FALSE(item->m_Requesting);
    EXPECT_EQ(m_Events->m_EventInfoList[0].UserData1, 1);

    // The server refuses the same step again; the row may be clicked again afterwards.
    item->OnClick_Get();
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("EventClear"), before + 2);
    EXPECT_FALSE(item->m_Requesting);
    eng::DateTime::SetClock({});
}

}  // namespace
