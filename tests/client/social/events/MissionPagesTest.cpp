// The mission pages: the expedition board (tile states and reveal by the achievement's step, the marker
// placed on the first draw and walking tile by tile after progress, the step button, the detail of a
// revealed tile only) and the appoint-target list (the record's ids, repeats and 0 skipped, highest first).
#include "client/data/NAchieveData.h"
#include "client/data/NAchieveDetailData.h"
#include "client/data/NDataManager.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NEventInven.h"
#include "client/social/achievements/NAchieveDetailDlgGui.h"
#include "client/social/achievements/NAchieveIntentionPointObjGui.h"
#include "client/social/events/pages/NEventExpeditionGui.h"
#include "client/social/events/pages/NEventIntentionPointGui.h"
#include "client/social/events/pages/NEventMissionObjGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/text/DateTime.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives two mission pages, the expedition board and the appoint-target list, and reads back what
// they drew. Event records go into NEventInven, progress into NAchieveInven through the same call
// that takes a list reply, and achievement rows into NDataManager. A page is then instantiated
// from its template and drawn in the next frame, so what it should show at first must be in the
// stores before it opens. Progress sent later is followed by UpdateGui before the page is checked.
// The clock is pinned to one instant inside the period of the records built here.
eng::DateTime MissionDay(int day) {
    return *eng::DateTime::FromParts(2031, 3, day, 0, 0, 0);
}

// The period, 5 to 20 March with hours 0 to 24, has to contain the pinned clock on 10 March, or
// the record would not count as enabled. The Data fields keep their defaults; a test fills the
// ones its page reads.
NetEventInfo MissionEvent(NEventType type, std::uint32_t number) {
    NetEventInfo info;
    info.eventType = type;
    info.eventNum = number;
    info.beginDate = MissionDay(5);
    info.endDate = MissionDay(20);
    info.beginHour = 0;
    info.endHour = 24;
    return info;
}

// The three stores sit on one scene object, and the pointers here are borrowed from it. Tests
// write to the stores and never hand data to a page directly, apart from its event type.
class MissionPagesTest : public testsupport::ClientTest {
protected:
    // The order counts: the clock and the screen come first, then the stores, and a page is opened
    // later by the test itself, when everything it reads is in place.
    void SetUp() override {
        ClientTest::SetUp();
        // The lambda gives the same tick at each call, noon on 10 March, so the calendar stands
        // still while frames run and an event cannot begin or end in the middle of a test.
        eng::DateTime::SetClock([] { return (MissionDay(10) + eng::TimeSpan::FromHours(12)).Ticks(); });
        MakeScreen();
        eng::SceneObject* stores = eng::SceneObject::Create("Stores");
        m_Events = stores->AddComponent<NEventInven>();
        m_Achievements = stores->AddComponent<NAchieveInven>();
        m_Data = stores->AddComponent<NDataManager>();
        // Today's list counts as asked for: the pages draw at once.
        m_Achievements->Request_AchieveList(false);
        std::vector<NAchieveData> rows;
        // Ids 3, 7 and 12 get one step each and serve the list; 5001 gets eight and serves the
        // board, whose walk needs several steps to pass through.
        for (int id : {3, 7, 12, 5001}) {
            NAchieveData& row = rows.emplace_back();
            row.m_AchieveDataIndex = id;
            row.m_DetailStep.resize(id == 5001 ? 8 : 1);
            for (NAchieveData::DetailStep& step : row.m_DetailStep) {
                step.m_ConditionCount = 5;
            }
        }
        testsupport::SetTableRows(m_Data->m_AchieveDataLoad, m_Data->m_AchieveDataMap, rows,
                                  &NAchieveData::m_AchieveDataIndex);
    }
    // The clock is set through a static call and would outlast this test, so it is handed back
    // before the base class tears down.
    void TearDown() override {
        eng::DateTime::SetClock({});
        ClientTest::TearDown();
    }
    // Sends a list reply with a single unit. A second call for the same id moves the achievement
    // on, which is how the board test goes from step 3 to step 4. The unit's count keeps its
    // default; a test that checks progress builds its own unit.
    void Achievement(std::uint32_t id, std::uint16_t step, NAchieveState state) {
        AchievementParser::Achievement::Unit unit;
        unit.id = id;
        unit.step = step;
        unit.state = state;
        m_Achievements->Recv_AchieveList({unit});
    }
    // Instantiates the template at the path and returns its T. The event type is set before the
    // frame runs, so the first draw already knows which event it is for. Neither lookup is
    // checked, so the template must be registered and must carry T on its root object.
    template <class T>
    T* OpenPage(const char* path, NEventType type) {
        T* page = NObjectTemplate::Find(path)->Instantiate()->template GetComponent<T>();
        page->m_EventType = type;
        eng::testing::RunFrames(1);
        return page;
    }

    NEventInven* m_Events = nullptr;
    NAchieveInven* m_Achievements = nullptr;
    NDataManager* m_Data = nullptr;
};

TEST_F(MissionPagesTest, TheBoardShowsTheStepReachedAndTheMarkerWalksToTheNextOne) {
    NetEventInfo expedition = MissionEvent(NEventType::Expedition, 0);
    expedition.Data1 = 5001;  // number 0: the achievement is Data1
    m_Events->SetEventInfoList({expedition});
    Achievement(5001, 3, NAchieveState::Complete);
    auto* page = OpenPage<NEventExpeditionGui>(NEventExpeditionGui::kPath, NEventType::Expedition);
    // Asserted rather than expected, because the loop and the clicks below index into the list.
    // The board has ten tiles, while the achievement has eight steps and the table below covers
    // those eight.
    ASSERT_EQ(page->m_MissionTiles.size(), 10u);
    EXPECT_EQ(page->m_EventInfo, m_Events->GetEnableEvent(NEventType::Expedition));

    // What one tile shows: revealed is its first mission object being active, reward its reward
    // object being active, and reached its shortcut button being enabled.
    struct Tile {
        NAchieveState state;
        bool revealed;
        bool reward;
        bool reached;
    };
    // Step 3 is Complete, so tiles 0 to 2 are already Rewarded and tile 3 offers its reward. Tile
    // 4, the next step, is revealed but cannot be used yet, and tiles from 5 on stay hidden. The
    // reveal therefore ends at the step plus one.
    const Tile tiles[] = {
        {NAchieveState::Rewarded, true, false, true}, {NAchieveState::Rewarded, true, false, true},
        {NAchieveState::Rewarded, true, false, true}, {NAchieveState::Complete, true, true, true},
        {NAchieveState::None, true, false, false},    {NAchieveState::None, false, false, false},
        {NAchieveState::None, false, false, false},   {NAchieveState::None, false, false, false},
    };
    for (std::size_t i = 0; i < std::size(tiles); ++i) {
        SCOPED_TRACE(i);
        const NEventMissionObjGui& tile = *page->m_MissionTiles[i];
        EXPECT_EQ(tile.Step(), i);
        EXPECT_EQ(tile.State(), tiles[i].state);
        EXPECT_EQ(tile.m_Mission.front()->ActiveSelf(), tiles[i].revealed);
        EXPECT_EQ(tile.m_Reward->ActiveSelf(), tiles[i].reward);
        EXPECT_EQ(tile.m_Shortcut->IsEnabled(), tiles[i].reached);
    }
    // The first draw places the marker on the step's tile, on the tile's stand 20 above it.
    const eng::Vector3 tile3 = page->m_MissionTiles[3]->Owner().LocalPosition();
    EXPECT_EQ(page->m_PlayerObj->LocalPosition(), tile3 + eng::Vector3(0.0f, 20.0f, 0.0f));
    // A negative m_MoveFrom means that no walk is under way: the first draw sets the marker down
    // directly instead of walking it from the start.
    EXPECT_LT(page->m_MoveFrom, 0);

    // An unrevealed tile opens no detail; a revealed one does, once.
    page->m_MissionTiles[5]->OnClick_Detail();
    EXPECT_FALSE(NAchieveDetailDlgGui::sm_Instance);
    page->m_MissionTiles[4]->OnClick_Detail();
    eng::testing::RunFrames(1);
    EXPECT_TRUE(NAchieveDetailDlgGui::sm_Instance);

    // The reward taken, the store stands at step 4: the next redraw walks the marker there.
    Achievement(5001, 4, NAchieveState::None);
    page->UpdateGui();
    // The walk starts at tile 3, where the marker stands, and not at the first tile.
    EXPECT_EQ(page->m_MoveFrom, 3);
    EXPECT_EQ(page->m_MoveTo, 4);
    // Two frames let the walk begin but are too few to finish it, so a marker already on tile 4
    // here would have jumped.
    eng::testing::RunFrames(2);
    EXPECT_NE(page->m_PlayerObj->LocalPosition(), page->GetBlockPos(4)) << "walking, not jumping";
    // The limit keeps a walk that never ends from hanging the run; the position check after it
    // would then fail.
    eng::testing::RunUntil([&] { return page->m_MoveFrom < 0; }, 3000);
    EXPECT_EQ(page->m_PlayerObj->LocalPosition(), page->GetBlockPos(4));
    // The redraw also moves the tiles on: tile 3 turns from Complete to Rewarded, and with step 4
    // reached the reveal extends to tile 5, which opened no detail before.
    EXPECT_EQ(page->m_MissionTiles[3]->State(), NAchieveState::Rewarded);
    EXPECT_TRUE(page->m_MissionTiles[5]->m_Mission.front()->ActiveSelf());
}

TEST_F(MissionPagesTest, TheStepButtonWalksFromTheFirstTileAndBadTilesPlaceAtZero) {
    // This event carries the achievement id as its number and leaves Data1 unset, the other way
    // round from the expedition in the test above.
    m_Events->SetEventInfoList({MissionEvent(NEventType::ExpeditionReturnUser, 5001)});
    Achievement(5001, 0, NAchieveState::None);
    auto* page = OpenPage<NEventExpeditionGui>(NEventExpeditionGui::kPath, NEventType::ExpeditionReturnUser);
    // The indices -1 and kTileCount lie just outside the board on either side. Both give the zero
    // vector instead of reading past the tile list.
    EXPECT_EQ(page->GetBlockPos(-1), eng::Vector3(0.0f));
    EXPECT_EQ(page->GetBlockPos(NEventExpeditionGui::kTileCount), eng::Vector3(0.0f));
    // The first press walks to tile 1 (a walk whose end is not above its start still takes one tile).
    page->OnClick_NextMove();
    EXPECT_EQ(page->m_MoveFrom, 0);
    eng::testing::RunUntil([&] { return page->m_MoveFrom < 0; }, 3000);
    EXPECT_EQ(page->m_PlayerObj->LocalPosition(), page->GetBlockPos(1));
    // A walk whose end lies past the board does not move the marker.
    page->MovePlayer(1, NEventExpeditionGui::kTileCount);
    eng::testing::RunFrames(5);
    EXPECT_EQ(page->m_PlayerObj->LocalPosition(), page->GetBlockPos(1));
}

TEST_F(MissionPagesTest, TheAppointTargetListsTheNamedAchievementsHighestFirst) {
    NetEventInfo target = MissionEvent(NEventType::AppointTarget, 1);
    target.Data1 = 7;
    target.Data2 = 3;
    target.Data3 = 7;
    target.Data4 = 0;
    target.Data5 = 12;
    target.Data6 = 99;  // not held: no row
    // The list of ids keeps the order of first appearance: the second 7 and the 0 drop out, and 99
    // stays because this function does not ask what is held. The sorting and the dropping of 99
    // show in the page's rows, 12, 7, 3.
    EXPECT_EQ(NEventIntentionPointGui::GetAppointAchiveIndexs(&target), (std::vector<int>{7, 3, 12, 99}));
    EXPECT_TRUE(NEventIntentionPointGui::GetAppointAchiveIndexs(nullptr).empty());
    m_Events->SetEventInfoList({target});
    // 5001 is held but not named by the event, so its absence from the rows shows that the list
    // starts from the record's ids and not from the held achievements.
    for (std::uint32_t id : {3u, 7u, 12u, 5001u}) {
        Achievement(id, 0, NAchieveState::None);
    }
    auto* page = OpenPage<NEventIntentionPointGui>(NEventIntentionPointGui::kPath, NEventType::AppointTarget);
    // Reads the ids in child order, which is the order being tested. Inactive children are
    // skipped, so a row that is kept but hidden counts as not shown.
    const auto shown = [&] {
        std::vector<int> ids;
        eng::SceneObject& grid = page->m_UIGrid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            if (grid.GetChild(i)->ActiveSelf()) {
                ids.push_back(grid.GetChild(i)->GetComponent<NAchieveObjectGui>()->AchievementId());
            }
        }
        return ids;
    };
    EXPECT_EQ(shown(), (std::vector<int>{12, 7, 3}));
    // A redraw reuses the rows; an event whose ids match nothing shows none.
    page->UpdateGui();
    EXPECT_EQ(shown(), (std::vector<int>{12, 7, 3}));
    // Still three children after the second draw; building new rows beside the old ones would have
    // made six.
    EXPECT_EQ(page->m_UIGrid->Owner().ChildCount(), 3);
    NetEventInfo none = MissionEvent(NEventType::AppointTarget, 1);
    // 40 is not among the held ids 3, 7, 12 and 5001. The record has the type and number of the
    // first one, so it takes that one's place in the store.
    none.Data1 = 40;
    m_Events->SetEventInfo(none);
    page->UpdateGui();
    EXPECT_TRUE(shown().empty());
}

// An appoint-target row is the whole achievement row: the current step's title, target and description
// (formats filled with the step's count), its progress, and the take button or cleared mark by state.
TEST_F(MissionPagesTest, AnAppointTargetRowDrawsTheCurrentStepInFull) {
    // Both steps share this one detail object, so a difference between their texts can come only
    // from the step's own count.
    auto detail = std::make_shared<NAchieveDetailData>();
    detail->m_DetailTitleNs = "Title_Hunt";
    // Untranslated keys show themselves, so the formats are written as keys.
    detail->m_TargetNs = {"", "hunt {0}"};
    detail->m_DescNs = {"", "hunt {0} in the event"};
    NAchieveData row;
    row.m_AchieveDataIndex = 12;
    row.m_NameNs = "Achieve_Name_12";
    // Step 0 asks for 4 and step 1 for 9. The counts differ so that a row drawn from the wrong
    // step shows the wrong number.
    for (std::uint32_t goal : {4u, 9u}) {
        NAchieveData::DetailStep& step = row.m_DetailStep.emplace_back();
        step.m_DetailData = detail;
        step.m_MethodType = NAchieveMethod::Count;
        step.m_ConditionCount = goal;
    }
    testsupport::SetTableRows(m_Data->m_AchieveDataLoad, m_Data->m_AchieveDataMap, {row},
                              &NAchieveData::m_AchieveDataIndex);
    NetEventInfo target = MissionEvent(NEventType::AppointTarget, 1);
    target.Data1 = 12;
    m_Events->SetEventInfoList({target});
    struct Case {
        std::uint16_t step;
        std::uint32_t count;
        NAchieveState state;
        const char* target;
        const char* progress;
        float bar;
        bool take;
        bool cleared;
    };
    // The bar is the count divided by the step's goal: 3 of 4 gives 0.75 and 4 of 4 gives 1.
    // Complete shows the take button, Rewarded the cleared mark, and None neither of them.
    const Case kCases[] = {
        {0, 3, NAchieveState::None, "hunt 4", "3 / 4", 0.75f, false, false},
        {0, 4, NAchieveState::Complete, "hunt 4", "4 / 4", 1.0f, true, false},
        {1, 9, NAchieveState::Rewarded, "hunt 9", "9 / 9", 1.0f, false, true},
    };
    // The page opens before any progress for 12 has arrived and stays open for all three cases, so
    // each redraw must also switch off what the case before had switched on.
    auto* page = OpenPage<NEventIntentionPointGui>(NEventIntentionPointGui::kPath, NEventType::AppointTarget);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.progress);
        AchievementParser::Achievement::Unit unit;
        unit.id = 12;
        unit.step = c.step;
        unit.count = c.count;
        unit.state = c.state;
        m_Achievements->Recv_AchieveList({unit});
        page->UpdateGui();
        // One child in each case: the row is filled again, not added to. Reading child 0 below
        // relies on this.
        ASSERT_EQ(page->m_UIGrid->Owner().ChildCount(), 1);
        auto* entry = page->m_UIGrid->Owner().GetChild(0)->GetComponent<NAchieveIntentionPointObjGui>();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->m_TxName->Text(), "Achieve_Name_12");
        EXPECT_EQ(entry->m_TxTitle->Text(), "Title_Hunt");
        EXPECT_EQ(entry->m_TxTarget->Text(), c.target);
        EXPECT_EQ(entry->m_TxDesc->Text(), std::string(c.target) + " in the event");
        EXPECT_EQ(entry->m_TxProgress->Text(), c.progress);
        EXPECT_FLOAT_EQ(entry->m_ProgressBar->Value(), c.bar);
        EXPECT_EQ(entry->m_RewardTake->ActiveSelf(), c.take);
        EXPECT_EQ(entry->m_Clear->ActiveSelf(), c.cleared);
        EXPECT_FALSE(entry->m_Shortcut->Owner().ActiveSelf()) << "the step names no screen";
    }
}

}  // namespace
