// The advent stage page against the stand-in: the event's stages as rows, the first the player may try
// chosen; the held and needed materials; the get button names the stacks that pay, once per press until the
// answer, which takes them from the item store and posts the hero.
#include "client/data/NItemData.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "client/items/books/NCollectStageObjGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/social/NEventInven.h"
#include "client/social/events/pages/NEventAdventStage.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "testing/gameserver/EventRules.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/TableRows.h"

#include <utility>
#include <vector>

namespace {

// The fixture sets up one event row and uses it on both sides: the server gets it as its rule, and
// the client gets a dated copy in its event store after login. A test picks the stacks with
// LoginHolding, opens the page with Open, then calls the click handlers directly and runs the
// request queue to let the answer arrive. Results are read from the page's widgets, the item store
// and the server's post count. Changes to m_Row or m_Depth must come before LoginHolding, which
// reads both.
constexpr std::uint32_t kMaterial = 5001;

class AdventStageTakeTest : public modestest::ModeServerTest {
protected:
    void SetUp() override {
        modestest::ModeServerTest::SetUp();
        testing_gameserver::EventRules rules;
        m_Row.info.eventType = NEventType::AdventStage;
        m_Row.info.eventNum = 1001;  // the hero
        m_Row.info.endHour = 24;
        m_Row.info.Data3 = kMaterial;
        m_Row.info.Data4 = 5;
        m_Row.info.Data5 = 3;   // an adventure stage past the next one
        m_Row.info.Data7 = 77;  // no such stage
        m_Row.info.Data9 = 2;   // the next adventure stage
        m_Row.info.Data11 = 1;
        // The filled row is handed over here, so a test that edits m_Row afterwards has to build
        // new rules and set them again, as NoTryableStageChoosesNone does.
        rules.Add(m_Row);
        m_Server->SetEventRules(std::move(rules));
        // The fixture's three stages as adventure stages of chapter 1, and the material's row.
        testsupport::SetChapterOneAdventure(*m_Data, 3);
        std::vector<NItemData> items(1);
        items[0].m_ItemIndex = static_cast<int>(kMaterial);
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, std::move(items),
                                  &NItemData::m_ItemIndex);
    }
    // A fresh account holding these stacks of the material, logged in.
    void LoginHolding(std::vector<std::uint32_t> counts) {
        // Stacks are numbered after emplace_back has grown the list, so counts {3, 4} give
        // item_seq 701 and 702, two separate stacks of the same item_index.
        std::vector<NetItemInfo> items;
        for (std::uint32_t count : counts) {
            NetItemInfo& item = items.emplace_back();
            item.item_seq = 700 + items.size();
            item.item_index = kMaterial;
            item.item_count = count;
        }
        // The start items are set before the login, since the account they belong to is created by
        // it. The account name carries the number of stacks, for example advent2 for {3, 4}.
        m_Server->SetStartItems(std::move(items));
        Login("advent" + std::to_string(counts.size()));
        // A failed ASSERT leaves this helper but not the test that called it, so the lines of the
        // test after the call would still run.
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        m_User->SetStageDepth(NStageDepth::Adventure, m_Depth, false);
        // The dates go on a copy, from yesterday to tomorrow, so the event is running whenever the
        // test is run and m_Row itself stays undated.
        NetEventInfo held = m_Row.info;
        held.beginDate = eng::DateTime::Now().AddDays(-1);
        held.endDate = eng::DateTime::Now().AddDays(1);
        m_Events->SetEventInfoList({held});
    }
    NEventAdventStage* Open() {
        auto* page =
            NObjectTemplate::Find(NEventAdventStage::kPath)->Instantiate()->GetComponent<NEventAdventStage>();
        // The type is set before the first frame runs, so the page already knows its event when
        // that frame reaches it.
        page->m_EventType = NEventType::AdventStage;
        eng::testing::RunFrames(1);
        return page;
    }
    // Reads the stage indices in the grid's child order, so callers can check the order as well as
    // the content. Children that are inactive or carry no row component are skipped.
    static std::vector<int> Rows(const NEventAdventStage& page) {
        std::vector<int> stages;
        const eng::SceneObject& grid = page.m_UIGrid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            const NCollectStageObjGui* row = grid.GetChild(i)->GetComponent<NCollectStageObjGui>();
            if (row && grid.GetChild(i)->ActiveSelf()) {
                stages.push_back(row->StageData()->m_StageIndex);
            }
        }
        return stages;
    }

    testing_gameserver::EventRules::Row m_Row;
    int m_Depth = 1;
};

// With depth 1 the highest stage that may be tried is 2. The record lists 3, 77, 2 and 1: 77 has
// no stage row and 3 is too far, so 2 is chosen although 3 stands first in the grid.
TEST_F(AdventStageTakeTest, TheStagesListWithTheFirstTryableChosenAndTheMoveGoesThere) {
    LoginHolding({2});
    NEventAdventStage* page = Open();
    EXPECT_EQ(Rows(*page), (std::vector<int>{3, 2, 1}))
        << "in the record's order, the missing stage left out";
    ASSERT_TRUE(page->m_LastSelect);
    EXPECT_EQ(page->m_LastSelect->StageData()->m_StageIndex, 2) << "stage 3 is two past the depth";
    EXPECT_EQ(page->m_SelectedMark->Parent(), &page->m_LastSelect->Owner());
    EXPECT_TRUE(page->m_SelectedMark->ActiveSelf());
    EXPECT_EQ(page->m_MatItemCount->Text(), "2 / 5");
    EXPECT_FALSE(page->m_btnGet->IsEnabled());
    // Too few: the page says so and asks nothing.
    const std::size_t before = m_Server->PostCount("EventClear");
    // The handler is called directly, past the disabled button, so the refusal has to come from
    // the handler itself: 2 held is less than the 5 needed.
    page->OnClick_Get();
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("EventClear"), before);

    page->OnClick_Move();
    EXPECT_TRUE(m_User->CollectMoveStage);
    ASSERT_TRUE(m_User->CollectMoveStageData);
    EXPECT_EQ(m_User->CollectMoveStageData->m_StageIndex, 2);
}

// Depth 0 would allow stage 1 at most, and with Data9 and Data11 cleared the record offers just 3
// and the missing 77. The row for 3 is still listed, but nothing is selected, the mark stays
// hidden and the move button leaves CollectMoveStage unset.
TEST_F(AdventStageTakeTest, NoTryableStageChoosesNone) {
    m_Depth = 0;
    m_Row.info.Data9 = 0;
    m_Row.info.Data11 = 0;
    testing_gameserver::EventRules rules;
    rules.Add(m_Row);
    m_Server->SetEventRules(std::move(rules));
    LoginHolding({});
    NEventAdventStage* page = Open();
    EXPECT_EQ(Rows(*page), (std::vector<int>{3}));
    EXPECT_FALSE(page->m_LastSelect);
    EXPECT_FALSE(page->m_SelectedMark->ActiveSelf());
    page->OnClick_Move();
    EXPECT_FALSE(m_User->CollectMoveStage);
}

TEST_F(AdventStageTakeTest, TheGetButtonPaysWithTheHeldStacksOnceAndTheAnswerTakesThem) {
    // Neither stack covers the 5 needed, so the payment has to draw on both: 3 + 4 = 7 held, and 7
    // - 5 = 2 left after the answer.
    LoginHolding({3, 4});
    EXPECT_EQ(NItemInven::Instance().GetHaveItemCount(static_cast<int>(kMaterial)), 7);
    NEventAdventStage* page = Open();
    EXPECT_EQ(page->m_MatItemCount->Text(), "7 / 5");
    EXPECT_TRUE(page->m_btnGet->IsEnabled());
    const std::size_t before = m_Server->PostCount("EventClear");
    // Both presses come before the queue runs, so the second meets a claim that is still
    // unanswered. The post count must then rise by one, not two.
    page->OnClick_Get();
    page->OnClick_Get();
    EXPECT_FALSE(page->m_btnGet->IsEnabled()) << "one claim at a time";
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("EventClear"), before + 1);
    EXPECT_NE(LastPosted("EventClear").find("material_item_list"), std::string::npos)
        << LastPosted("EventClear");
    EXPECT_EQ(NItemInven::Instance().GetHaveItemCount(static_cast<int>(kMaterial)), 2);
    EXPECT_EQ(page->m_MatItemCount->Text(), "2 / 5");
    // The button is off again for a different reason than before the answer: the 2 left no longer
    // reach 5.
    EXPECT_FALSE(page->m_btnGet->IsEnabled());
}

}  // namespace
