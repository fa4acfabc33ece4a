// Exchanging a special merit reward against the stand-in: the request names the reward by its id, once per
// press until the answer; the account holds no merit items, so the server refuses and nothing is paid.
#include "client/model/social/NEventInven.h"
#include "client/social/events/pages/NEventSpecialMeritRewardGui.h"
#include "engine/core/SceneObject.h"
#include "testing/gameserver/EventRules.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <utility>

namespace {

class SpecialMeritTakeTest : public ModeServerTest {};

TEST_F(SpecialMeritTakeTest, TheRewardIsNamedByItsIdAndSentOnce) {
    testing_gameserver::EventRules rules;
    testing_gameserver::EventRules::Row row;
    row.info.eventType = NEventType::SpecialMerit;
    row.info.eventNum = 8;
    row.info.endHour = 24;
    row.info.Data12 = 4;  // reward 2: 4 merit items
    row.info.Data13 = 6001;
    rules.Add(row);
    m_Server->SetEventRules(std::move(rules));
    NetEventInfo held = row.info;
    held.UserData1 = 4;  // what the page last heard; the server counts none
    m_Events->SetEventInfoList({held});

    auto* reward = eng::SceneObject::Create("Reward")->AddComponent<NEventSpecialMeritRewardGui>();
    reward->Init(2, held, 4, 6001);
    const std::size_t before = m_Server->PostCount("EventClear");
    reward->OnClick_Exchange();
    reward->OnClick_Exchange();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("EventClear"), before + 1);
    EXPECT_NE(LastPosted("EventClear").find("\"clearStep\":6001"), std::string::npos);
    EXPECT_FALSE(reward->m_Requesting);
}

}  // namespace
