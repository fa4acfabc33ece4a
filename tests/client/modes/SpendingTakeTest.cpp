// Taking a spending threshold against the stand-in: the charge bonus names its threshold by the rubies, the
// cash total by its number from 1; one claim per press until the answer, which here refuses (the server
// counts no spending for this account) and lets the row be pressed again.
#include "client/model/social/NEventInven.h"
#include "client/social/events/pages/NEventThresholdItem.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "testing/gameserver/EventRules.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <utility>

namespace {

class SpendingTakeTest : public ModeServerTest {};

TEST_F(SpendingTakeTest, EachPageNamesItsThresholdAsTheServerReadsIt) {
    testing_gameserver::EventRules rules;
    testing_gameserver::EventRules::Row bonus;
    bonus.info.eventType = NEventType::RubyChargeBonus;
    bonus.info.eventNum = 5;
    bonus.info.endHour = 24;
    bonus.info.Data15 = 500;  // threshold 2: 500 rubies
    bonus.info.Data16 = 6001;
    rules.Add(bonus);
    testing_gameserver::EventRules::Row cash;
    cash.info.eventType = NEventType::ShopTotalCash;
    cash.info.eventNum = 6;
    cash.info.endHour = 24;
    cash.info.Data5 = 3000;  // threshold 2: 3,000 spent
    cash.info.Data6 = 6001;
    rules.Add(cash);
    testing_gameserver::StageReward gold;
    gold.reposit = NRewardReposit::GoldInven;
    gold.count = 10;
    gold.chance = 100.0f;
    rules.SetRewards({{6001, {gold}}});
    m_Server->SetEventRules(std::move(rules));

    struct Case {
        NEventThresholdItem* row;
        NEventType type;
        std::uint32_t number;
        int need;
        const char* step;
    };
    auto* bonusRow = eng::SceneObject::Create("Bonus")->AddComponent<NEventChargeBonusItem>();
    auto* cashRow = eng::SceneObject::Create("Cash")->AddComponent<NEventShopTotalCashItem>();
    const Case cases[] = {{bonusRow, NEventType::RubyChargeBonus, 5, 500, "\"clearStep\":500"},
                          {cashRow, NEventType::ShopTotalCash, 6, 3000, "\"clearStep\":3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        NetEventInfo held;
        held.eventType = c.type;
        held.eventNum = c.number;
        held.UserData1 = 9999;
        m_Events->SetEventInfoList({held});
        c.row->Init(2, held, c.need, 6001);
        const std::size_t before = m_Server->PostCount("EventClear");
        c.row->OnClick_Get();
        c.row->OnClick_Get();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("EventClear"), before + 1);
        EXPECT_NE(LastPosted("EventClear").find(c.step), std::string::npos) << LastPosted("EventClear");
        EXPECT_FALSE(c.row->m_Requesting);
        EXPECT_TRUE(c.row->m_BtnGet == nullptr || c.row->m_BtnGet->Enabled());
    }
}

}  // namespace
