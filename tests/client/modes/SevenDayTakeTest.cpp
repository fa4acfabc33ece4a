// Taking a seven-day attendance reward against the stand-in: the next day is asked for, one claim per press
// until its answer, and a second take on the same day is refused by the page itself.
#include "client/model/social/NEventInven.h"
#include "client/social/events/pages/NAttendence7DayGui.h"
#include "engine/core/SceneObject.h"
#include "testing/gameserver/EventRules.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <utility>

namespace {

class SevenDayTakeTest : public ModeServerTest {};

TEST_F(SevenDayTakeTest, TheNextDayIsTakenOnceAndTheAnswerLandsInTheHeldRecord) {
    testing_gameserver::EventRules rules;
    testing_gameserver::EventRules::Row row;
    row.info.eventType = NEventType::Attendence7Day;
    row.info.eventNum = 3;
    row.info.endHour = 24;
    row.info.Data1 = 5001;  // day 1: item 5001 x 2
    row.info.Data2 = 2;
    row.info.Data3 = 5002;  // day 2
    row.info.Data4 = 1;
    rules.Add(row);
    m_Server->SetEventRules(std::move(rules));
    NetEventInfo held = row.info;
    held.beginDate = eng::DateTime::Now().AddDays(-1);
    held.endDate = eng::DateTime::Now().AddDays(1);
    m_Events->SetEventInfoList({held});

    auto* page = eng::SceneObject::Create("Page")->AddComponent<NAttendence7DayGui>();
    page->m_EventInfo = m_Events->GetEnableEvent(NEventType::Attendence7Day);
    ASSERT_TRUE(page->m_EventInfo);
    const std::size_t before = m_Server->PostCount("EventClear");
    page->OnClick_TakeReward(0);
    page->OnClick_TakeReward(0);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("EventClear"), before + 1);
    const NetEventInfo* answered = m_Events->GetEnableEvent(NEventType::Attendence7Day);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->UserData1, 1);

    // Taken today: the page says so and asks nothing.
    EXPECT_FALSE(m_Events->IsAttendence7DayRewardTakePossible());
    page->OnClick_TakeReward(0);
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("EventClear"), before + 1);
}

}  // namespace
