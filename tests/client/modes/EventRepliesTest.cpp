// An event stage's end and the claim of an event's reward step, over scripted answers of the stand-in.
#include "client/data/NItemData.h"
#include "client/gui/NNotice.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <optional>
#include <string>

namespace {

using modestest::ModeServerTest;

// Two session calls are driven with scripted replies: the claim of an event's reward step and the
// end of an event stage. The claim tests check the held event record, the notice count and the
// price taken from an item stack; the stage test checks the depth reached and a hero's experience.
// The item inventory is a singleton, so it is emptied after each test, before the base fixture is
// torn down.
class EventRepliesTest : public ModeServerTest {
public:
    void TearDown() override {
        NItemInven::Instance().Clear();
        ModeServerTest::TearDown();
    }
    // Builds a successful claim answer. The event number is fixed at 4, the number used by the
    // held records and by the claims, so only the type and the progress vary.
    static std::string ClaimReply(NEventType type, int userData1) {
        return R"({"ret_code":0,"netEventInfo":{"eventType":)" + std::to_string(static_cast<int>(type)) +
               R"(,"eventNum":4,"UserData1":)" + std::to_string(userData1) + "}}";
    }
};

// For an exchange, the notice depends on comparing the held UserData1 with the replied one: 2 to 3
// is a change, 3 to 3 is not. A record that is over is not used for the comparison, so 3 to 3 then
// counts as a change. The ruby-charge bonus gives notice even with 0 to 0, and the type None never
// does.
TEST_F(EventRepliesTest, AClaimFilesTheEventAndSaysSoOnlyWhenItSentSomething) {
    struct Case {
        const char* name;
        NEventType type;
        std::optional<int> heldUserData1;  // the event record held before the claim, if any
        bool running;                      // whether that held record is on now
        int repliedUserData1;
        bool notice;
    };
    const Case cases[] = {
        {"an exchange that moved the progress", NEventType::ExchangeObject, 2, true, 3, true},
        {"an exchange that moved nothing", NEventType::ExchangeObject, 3, true, 3, false},
        // Nothing to compare against: the reply is taken as a change.
        {"an exchange of an event not held", NEventType::ExchangeObject, std::nullopt, false, 1, true},
        {"an exchange of an event held but over", NEventType::ExchangeObject, 3, false, 3, true},
        {"a ruby-charge bonus", NEventType::RubyChargeBonus, 0, true, 0, true},
        {"no event", NEventType::None, std::nullopt, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A record left by the case before would make an event count as held in the cases that
        // need it absent.
        m_Events->m_EventInfoList.clear();
        if (c.heldUserData1) {
            NetEventInfo held;
            held.eventType = c.type;
            held.eventNum = 4;
            held.UserData1 = *c.heldUserData1;
            // The end date alone decides whether the held record is on: the latest possible date
            // keeps it running, the earliest makes it over.
            held.endDate = c.running ? eng::DateTime::MaxValue() : eng::DateTime::MinValue();
            held.endHour = 24;
            m_Events->SetEventInfoList({held});
        }
        m_Server->SetReply("EventClear", ClaimReply(c.type, c.repliedUserData1));
        // The count is static and carries over from case to case, so only its growth during this
        // claim is compared.
        const int notices = NNotice::NoticeCount;
        ASSERT_TRUE(Run(m_Session->Process_GameEventClear(c.type, 4, 1, {})));
        EXPECT_EQ(NNotice::NoticeCount > notices, c.notice);
        // The reply lands in the held record; a record of an event not held is not taken in.
        const NetEventInfo* filed = m_Events->FindEventInfo(c.type);
        // The record that is over must be found as well: it plays no part in the notice, yet it
        // still receives the replied progress.
        ASSERT_EQ(filed != nullptr, c.heldUserData1.has_value());
        if (filed) {
            EXPECT_EQ(filed->UserData1, c.repliedUserData1);
        }
    }
}

TEST_F(EventRepliesTest, AStageEventClaimTakesItsPriceOnlyOnceTheServerTookIt) {
    NItemData row;
    row.m_ItemIndex = 6100;
    auto stack = std::make_shared<NItemInstance>(std::make_shared<const NItemData>(row));
    // This number ties the stack to the {41, 3} pair of the claims below: three units of the stack
    // with item_seq 41.
    stack->BaseInfo().item_seq = 41;
    stack->SetItemCount(5);
    NItemInven::Instance().AddItemInst(stack);
    // A refused claim keeps the items.
    m_Server->SetReply("EventClear", R"({"ret_code":210001})");
    // Run succeeds although the server refused, so it does not tell whether the claim was
    // accepted; the stack's count does.
    ASSERT_TRUE(Run(m_Session->Process_GameEventClear(NEventType::AdventStage, 4, 0, {{41, 3}})));
    EXPECT_EQ(stack->ItemCount(), 5);
    m_Server->SetReply("EventClear", ClaimReply(NEventType::AdventStage, 1));
    ASSERT_TRUE(Run(m_Session->Process_GameEventClear(NEventType::AdventStage, 4, 0, {{41, 3}})));
    // The reply names no items, so the client takes off the price it sent: 5 - 3 = 2.
    EXPECT_EQ(stack->ItemCount(), 2);
    EXPECT_NE(LastPosted("EventClear").find(R"("material_item_list":[{"ItemSeq":41,"UseCount":3}])"),
              std::string::npos);
}

TEST_F(EventRepliesTest, AWonEventStageRaisesTheEventDepthAndTheHeroesExperience) {
    heroes::SetCardRows(*m_Data, heroes::GroupedRows());
    NCardTroopInven::TroopDic().PlacementCard(
        heroes::Record(101, 1001, {{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1}}));
    // The instance is fetched once, before the loop, so the replies have to update this same
    // object for the checks to see new experience.
    const std::shared_ptr<NCardInstance> hero = NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{101});
    ASSERT_NE(hero, nullptr);
    NGameManager* battle = StartBattle(NGameMode::Event);
    struct Case {
        int stage;
        NGameResult result;
        int depth;
        std::int32_t exp;
    };
    // A loss changes neither; a lower stage won later keeps the depth reached.
    const Case cases[] = {
        {3, NGameResult::FAIL, 0, 0}, {3, NGameResult::CLEAR, 3, 700}, {2, NGameResult::CLEAR, 3, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        battle->m_GameState = NGameState::NGameState_GameClearWait;
        TryStage(c.stage);
        // A loss is answered with 5000 experience, a number no case expects, so a hero still at 0
        // shows that the reply's card list was not applied.
        m_Server->SetReply(
            "EventStageClear",
            R"({"ret_code":0,"game_result":{"reward_data_list":[]},"cardInfoList":[{"card_seq":101,)"
            R"("card_index":1001,"card_exp":)" +
                std::to_string(c.result == NGameResult::CLEAR ? c.exp : 5000) + "}]}");
        ASSERT_TRUE(Run(m_Session->Process_EventClear(0.0f, c.result)));
        EXPECT_EQ(m_User->GetStageDepth(NStageDepth::Event), c.depth);
        // The replied experience replaces the old value and is not added to it: 700, then 900, not
        // 1600.
        EXPECT_EQ(hero->m_CardExp(), c.exp);
    }
    EndBattle();
}

}  // namespace
