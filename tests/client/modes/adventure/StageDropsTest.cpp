// What a stage gives, as the start dialogs, the drop list and the crystal-dungeon result show it.
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NEpicDungeonData.h"
#include "client/data/NTroopData.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NResultGameData.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/model/social/NEventInven.h"
#include "client/modes/adventure/NAdventureDropItemDlgGui.h"
#include "client/modes/adventure/NPanelEpicDungeonRewardGui.h"
#include "client/modes/adventure/NStageMonsterFrame.h"
#include "client/modes/adventure/NStageRewadFrame.h"
#include "client/modes/adventure/NStartCrystalDungeonDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "client/wire/NetGameResultInfo.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/adventure/StageRewardsFixture.h"
#include "tests/support/DialogStack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Indexes = std::vector<int>;
using W = NRewardWay;
using R = NRewardReposit;

// First-clear lines (W::First) are left out of this filter, so tests that pass it expect such a
// reward to appear in the separate first-clear result or not at all, never among the listed
// entries.
const std::vector<NRewardWay> kWays{W::Clear, W::Drop};
// Gold and ruby lines fall outside this filter. A stage whose row holds only such lines therefore
// counts as having nothing to list, even when the gold amount itself is not zero.
const std::vector<NRewardReposit> kHeroesAndItems{R::CardInven, R::ItemInven};

// Order is kept and nothing is removed, so comparing the result checks sorting and duplicates as
// well as membership, and a failure prints plain hero numbers.
Indexes CardIndexes(const std::vector<std::shared_ptr<const NCardData>>& cards) {
    Indexes out;
    for (const auto& card : cards) {
        out.push_back(card->m_CardIndex);
    }
    return out;
}

Indexes ItemIndexes(const std::vector<std::shared_ptr<const NItemData>>& items) {
    Indexes out;
    for (const auto& item : items) {
        out.push_back(item->m_ItemIndex);
    }
    return out;
}

// The drop list's items and their counts, in the order shown.
void ExpectItems(const NAdventureDropItemDlgGui::DropList& list, const Indexes& items,
                 const std::vector<int>& counts) {
    // Indexes and counts go into two parallel vectors, so a wrong order and a wrong count fail as
    // separate expectations. Position n of one belongs to position n of the other.
    Indexes shownItems;
    std::vector<int> shownCounts;
    for (const auto& item : list.items) {
        shownItems.push_back(item->ItemIndex());
        shownCounts.push_back(item->ItemCount());
    }
    EXPECT_EQ(shownItems, items);
    EXPECT_EQ(shownCounts, counts);
}

// Heroes 1001 to 1005 (1001 to 1003 of one group, grades 3, 5 and 4; 1004 and 1005 of their own, both grade
// 5) and items 5001 to 5004 (two weapons of grades 2 and 4, an armour of grade 4, a ring of grade 1).
class StageDropsTest : public testsupport::StageRewardsTest {
protected:
    // Hero takes index, group and grade, so Hero(1002, 7, 5) is the best of group 7. The expected
    // orders in the tests below follow from these grades, so changing one here shifts results in
    // several tests. Item 1 is a gold row besides the four listed above.
    void SetUp() override {
        StageRewardsTest::SetUp();
        SetHeroes({Hero(1001, 7, 3), Hero(1002, 7, 5), Hero(1003, 7, 4), Hero(1004, 8, 5), Hero(1005, 9, 5)});
        SetItems({Item(5001, NItemType::Weapon, 2), Item(5002, NItemType::Weapon, 4),
                  Item(5003, NItemType::Armor, 4), Item(5004, NItemType::Ring, 1),
                  Item(1, NItemType::Gold, 0)});
    }
};

// Grade sorts downwards and the higher id wins a tie. Items 5002 and 5003 both have grade 4, so
// 5003 leads, then 5002, then 5001 with grade 2 and 5004 with grade 1. Hero 1004 stands in two
// entries but is listed once. For a repeated item the first count stays: lines of 3 and 9 give 3,
// not 12.
TEST_F(StageDropsTest, DropListListsEachHeroAndItemOnceInGradeThenIdOrder) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<NRewardData::NRewardBase>> entries;
        Indexes heroes;
        Indexes items;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {"the same item twice keeps the first line's count",
         {ItemEntry(5001, W::Drop, 3), ItemEntry(5001, W::Clear, 9)},
         {},
         {5001},
         {3}},
        {"items by grade, then higher id first",
         {ItemEntry(5004, W::Drop, 1), ItemEntry(5002, W::Drop, 1), ItemEntry(5003, W::Drop, 1),
          ItemEntry(5001, W::Drop, 1)},
         {},
         {5003, 5002, 5001, 5004},
         {1, 1, 1, 1}},
        {"heroes once each, by grade, the same grade by higher id",
         {HeroEntry({1001, 1004}), HeroEntry({1005, 1004, 1002})},
         {1005, 1004, 1002, 1001},
         {},
         {}},
        {"currencies and first-clear lines stay out",
         {Wealth(R::GoldInven, W::Clear, 100), ItemEntry(5002, W::First, 1)},
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case puts its own entries under the same reward index 900, so the stage built next
        // resolves to this case's row and not to one from the case before.
        SetRewards({Reward(900, c.entries)});
        const NStageData stage = Stage(101, 900);
        const auto list = NAdventureDropItemDlgGui::BuildDropList(stage, kWays, kHeroesAndItems);
        EXPECT_EQ(CardIndexes(list.cards), c.heroes);
        ExpectItems(list, c.items, c.counts);
    }
    // Reward index 0 stands for no reward row. The list must then come back empty for heroes and
    // items alike, rather than fail on the lookup.
    SCOPED_TRACE("a stage without a reward row lists nothing");
    const auto none = NAdventureDropItemDlgGui::BuildDropList(Stage(102, 0), kWays, kHeroesAndItems);
    EXPECT_TRUE(none.cards.empty() && none.items.empty());
}

TEST_F(StageDropsTest, RunningEventsAddTheirRewardRowsAndItemsOnce) {
    // An event-stage event naming stage 101 and reward 901, and an exchange event on adventure stages.
    const auto event = [](NEventType type) {
        NetEventInfo info;
        info.eventType = type;
        // The wide span from 2000 to 2200 keeps the event running whatever the clock says when the
        // test runs. The last part of the test ends it by moving the end date back to 2001.
        info.beginDate = eng::DateTime(2000, 1, 1);
        info.endDate = eng::DateTime(2200, 1, 1);
        info.endHour = 24;
        return info;
    };
    NetEventInfo stages = event(NEventType::AdventStage);
    // Data5 ties the event to a stage index, and Data2, set per case below, names the extra reward
    // row.
    stages.Data5 = 101;
    NetEventInfo exchange = event(NEventType::ExchangeObject);
    exchange.Data1 = 1;
    auto* events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
    events->m_EventInfoList = {stages, exchange};
    // Item 7001 is not among the fixture's items, so it needs a row here. It reaches the lists of
    // the first two cases although no reward row names it, which is how the exchange event shows
    // itself.
    SetItems(
        {Item(5001, NItemType::Weapon, 2), Item(5002, NItemType::Weapon, 4), Item(7001, NItemType::Ring, 1)});
    NStageData stage = Stage(101, 900);
    // The exchange event applies to adventure stages, so the stage needs this mode for item 7001
    // to be added.
    stage.m_GameMode = NGameMode::Adventure;
    testsupport::SetTableRows(m_Data->m_StageDataLoad, m_Data->m_StageDataMap, {stage},
                              &NStageData::m_StageIndex);
    struct Case {
        const char* name;
        int eventReward;
        std::vector<NRewardData> rewards;
        Indexes items;
        std::vector<int> counts;
    };
    // The merged list is sorted as a whole: 5002 of grade 4 comes from the event's row, yet stands
    // before the stage's own 5001 of grade 2, and 7001 of grade 1 closes. In the last case the
    // stage already gives 7001 four times, so the count stays 4 and does not become 5.
    const Case cases[] = {
        {"the event's row after the stage's, the event item with a count of 1",
         901,
         {Reward(900, {ItemEntry(5001, W::Drop, 3)}), Reward(901, {ItemEntry(5002, W::Drop, 2)})},
         {5002, 5001, 7001},
         {2, 3, 1}},
        {"an event row that is the stage's own is read once",
         900,
         {Reward(900, {ItemEntry(5001, W::Drop, 3)})},
         {5001, 7001},
         {3, 1}},
        {"an event item the stage gives already adds nothing",
         0,
         {Reward(900, {ItemEntry(7001, W::Drop, 4)})},
         {7001},
         {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Position 0 must stay the stage event, because only its reward index changes between
        // cases. The exchange event at position 1 runs unchanged through all of them.
        events->m_EventInfoList[0].Data2 = c.eventReward;
        SetRewards(c.rewards);
        // Only 901 adds a second row. 900 is the stage's own row and must not be read twice, and 0
        // names no row, so both leave a single one.
        EXPECT_EQ(NAdventureDropItemDlgGui::StageRewardRows(stage).size(), c.eventReward == 901 ? 2u : 1u);
        const auto list = NAdventureDropItemDlgGui::BuildDropList(stage, kWays, kHeroesAndItems);
        ExpectItems(list, c.items, c.counts);
    }
    SCOPED_TRACE("an ended event adds nothing");
    // The last case left Data2 at 0, which adds no row in any event. Setting it back to 901 makes
    // the end date the reason for the empty result.
    events->m_EventInfoList[0].Data2 = 901;
    events->m_EventInfoList[0].endDate = eng::DateTime(2001, 1, 1);
    EXPECT_TRUE(events->FindEventRewardDropByStageIndex(101).empty());
    EXPECT_TRUE(events->FindEventRewardDropByStageIndex(102).empty());
}

// The normal stage has chapter 3 and slot 7, which gives the closing 3-7 after the chapter name
// and the difficulty. A null stage must yield an empty string, so the title can be asked for
// before a stage is set.
TEST_F(StageDropsTest, DropListTitleNamesTheChapterAndForANormalStageItsDifficultyAndPlace) {
    NChapterData chapter;
    chapter.m_ChapterIndex = chapter.m_Chapter = 3;
    chapter.m_ChapterName = "Chapter_Three";
    testsupport::SetTableRows(m_Data->m_ChapterDataLoad, m_Data->m_ChapterDataMap, {chapter},
                              &NChapterData::m_ChapterIndex);
    const NStageData normal = Stage(107, 0, 3, 7);
    const NStageData epic = Stage(3003, 0, 3, 9);
    struct Case {
        const char* name;
        const NStageData* stage;
        std::string title;
    } cases[] = {
        {"no stage", nullptr, ""},
        {"an epic stage: the chapter alone", &epic, "Chapter_Three"},
        {"a normal stage: chapter, plain difficulty, chapter-slot", &normal, "Chapter_Three [Easy]3-7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NAdventureDropItemDlgGui::StageTitle(c.stage), c.title);
    }
}

TEST_F(StageDropsTest, DropDialogFillsAtTheEndOfTheFrameAndRefillsFromItsPool) {
    SetRewards({Reward(900, {HeroEntry({1002, 1004}), ItemEntry(5001, W::Drop, 2)}),
                Reward(901, {ItemEntry(5003, W::Drop, 1)})});
    eng::SceneObject* object = NObjectTemplate::Find(NAdventureDropItemDlgGui::kPath)->Instantiate();
    auto* dialog = object->GetComponent<NAdventureDropItemDlgGui>();
    ASSERT_NE(dialog, nullptr);
    // Both calls come before a frame has run. SetDropItem only asks for a fill and the list is
    // built at the end of the frame, so the grid has to be read after RunFrames.
    dialog->SetDropItem(std::make_shared<NStageData>(Stage(101, 900)), true);
    dialog->SetDropItem(std::make_shared<NStageData>(Stage(101, 900)), true);
    eng::testing::RunFrames(2);
    const auto shown = [&] {
        std::vector<std::string> names;
        eng::SceneObject& grid = dialog->m_grid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            eng::SceneObject* child = grid.GetChild(i);
            // Rows that the pool holds back stay in the grid as inactive children, so only active
            // ones count as shown. ChildCount, checked separately below, includes both kinds.
            if (!child->ActiveSelf()) {
                continue;
            }
            if (auto* card = child->GetComponent<NUpdateCardInstInfo>()) {
                names.push_back("hero " + std::to_string(card->Card_Data()->m_CardIndex));
            } else if (auto* item = child->GetComponent<NUpdateItemInfo>()) {
                names.push_back("item " + std::to_string(item->Item_Inst()->ItemIndex()));
            }
        }
        return names;
    };
    // Two fills asked in one frame build the list once.
    EXPECT_EQ(shown(), (std::vector<std::string>{"hero 1004", "hero 1002", "item 5001"}));
    // Two heroes and one item make three rows. A second build that added instead of reusing would
    // raise this number even if the visible names looked right.
    EXPECT_EQ(dialog->m_grid->Owner().ChildCount(), 3);
    dialog->SetDropItem(std::make_shared<NStageData>(Stage(102, 901)), true);
    eng::testing::RunFrames(2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"item 5003"}));
    // Still three children with one shown: the item row was reused for 5003 and the two hero rows
    // were switched off, neither destroyed nor joined by a fourth.
    EXPECT_EQ(dialog->m_grid->Owner().ChildCount(), 3);
}

// Without showAll, one hero per group and one item per type survive, and the survivors are then
// put in grade order. From 1004, 1001 and 1003, group 7 keeps 1003 (grade 4 over 3) and group 8
// keeps 1004, so the result is 1004, 1003. Weapon 5002 beats 5001 and ties with armour 5003 at
// grade 4, where the higher id leads.
TEST_F(StageDropsTest, RewardFrameKeepsTheBestHeroPerGroupAndTheBestItemPerTypeUnlessShowingAll) {
    using Info = NRewardData::RewardInfo;
    const auto hero = [](int index) { return Info{W::Drop, R::CardInven, index, 1, 1}; };
    const auto item = [](int index) { return Info{W::Drop, R::ItemInven, index, 1, 1}; };
    struct Case {
        const char* name;
        std::vector<Info> entries;
        bool showAll;
        Indexes heroes;
        Indexes items;
    };
    const Case cases[] = {
        {"grades 3, 5, 4 of one group: the 5", {hero(1001), hero(1002), hero(1003)}, false, {1002}, {}},
        {"showing all: every one, 5, 4, 3",
         {hero(1001), hero(1002), hero(1003)},
         true,
         {1002, 1003, 1001},
         {}},
        {"other groups stay beside the best", {hero(1004), hero(1001), hero(1003)}, false, {1004, 1003}, {}},
        {"one weapon (the better), one armour",
         {item(5001), item(5003), item(5002)},
         false,
         {},
         {5003, 5002}},
        {"a missing row is dropped", {hero(4242), item(4243)}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // CombineEntries works on bare reward lines and needs no frame object. Heroes 4242 and
        // 4243 as an item have no table rows, so they must drop out without leaving a null pointer
        // that CardIndexes or ItemIndexes would follow.
        const auto combined = NStageRewadFrame::CombineEntries(c.entries, c.showAll);
        EXPECT_EQ(CardIndexes(combined.cards), c.heroes);
        EXPECT_EQ(ItemIndexes(combined.items), c.items);
    }
}

// The clear gold counts only lines with W::Clear: 150 is taken and the 70 that may drop is not, so
// 220 would be wrong. The first-clear item 5002 goes to its own field, which leaves hero 1002 and
// item 5001 as the two entries.
TEST_F(StageDropsTest, RewardFrameSumsExperienceAndClearGoldAndPicksTheFirstClearReward) {
    NRewardData row =
        Reward(900, {Wealth(R::GoldInven, W::Clear, 150), Wealth(R::GoldInven, W::Drop, 70),
                     ItemEntry(5002, W::First, 2), HeroEntry({1002}), ItemEntry(5001, W::Drop, 4)});
    row.m_RewardAccountExp = 30;
    row.m_RewardCardExp = 12;
    // Row 901 holds nothing but a first-clear line. It passes neither way in kWays, and serves the
    // check further down that such a stage yields no contents.
    SetRewards({row, Reward(901, {ItemEntry(5001, W::First, 1)})});
    const auto contents = NStageRewadFrame::BuildContents(Stage(101, 900), kWays, kHeroesAndItems);
    // An empty result is a normal answer of BuildContents, so it has to be checked before the
    // fields are read.
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->accountExp, 30);
    EXPECT_EQ(contents->cardExp, 12);
    EXPECT_EQ(contents->clearGold, 150);
    ASSERT_TRUE(contents->first);
    EXPECT_EQ(contents->first->index, 5002);
    ASSERT_EQ(contents->entries.size(), 2u);
    EXPECT_EQ(contents->entries[0].reposit, R::CardInven);  // heroes come first

    {
        SCOPED_TRACE("a stage row's own experience is the clear's, as the server pays it");
        // The stage's own 24 replaces the row's 30 and is not added to it. The hero experience has
        // no such override here and stays at the row's 12.
        NStageData own = Stage(104, 900);
        own.m_ClearUserEXP = 24;
        const auto shown = NStageRewadFrame::BuildContents(own, kWays, kHeroesAndItems);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->accountExp, 24);
        EXPECT_EQ(shown->cardExp, 12);
    }

    SCOPED_TRACE("no line for the frame's filters shows nothing");
    // Both ways of having nothing to show give the same empty result: a row whose lines are all
    // filtered out, and a stage with no row.
    EXPECT_FALSE(NStageRewadFrame::BuildContents(Stage(102, 901), kWays, kHeroesAndItems));
    EXPECT_FALSE(NStageRewadFrame::BuildContents(Stage(103, 0), kWays, kHeroesAndItems));
}

TEST_F(StageDropsTest, RewardFrameShowsTheCombinedListTheSumsAndTheFirstClearReward) {
    NRewardData row = Reward(900, {Wealth(R::GoldInven, W::Clear, 150), ItemEntry(5002, W::First, 2),
                                   HeroEntry({1001, 1002, 1003}), ItemEntry(5001, W::Drop, 4)});
    row.m_RewardAccountExp = 30;
    SetRewards({row});
    // The player's progress stands at stage 101, so 101 counts as cleared and 102 as the next one.
    // The completion mark in the cases below depends on this.
    eng::SceneObject::Create("NUserInstance")
        ->AddComponent<NUserInstance>()
        ->SetStageDepth(NStageDepth::Adventure, 101, false);
    auto* frame = eng::SceneObject::Create("Frame")->AddComponent<NStageRewadFrame>();
    // The filters and the two prefabs are set before the first frame runs, as the frame is
    // assembled by hand here and has no template to take them from.
    frame->m_RewardWayTags = kWays;
    frame->m_NRewardRepositTags = kHeroesAndItems;
    frame->m_PrefabItem = NObjectTemplate::Find("Resources/Prefabs/UI/Reward/SimpleRewardItem.prefab");
    frame->m_PrefabCard = NObjectTemplate::Find("Resources/Prefabs/UI/Reward/SimpleRewardCard.prefab");
    const auto child = [&](const char* name) { return eng::SceneObject::Create(name, &frame->Owner()); };
    frame->m_ScrollViewAll = eng::Ref<eng::GuiScrollView>(child("All")->AddComponent<eng::GuiScrollView>());
    frame->m_GridAll = eng::Ref<eng::GuiGrid>(child("GridAll")->AddComponent<eng::GuiGrid>());
    frame->m_RewardClearGold = eng::Ref<eng::GuiLabel>(child("Gold")->AddComponent<eng::GuiLabel>());
    frame->m_RewardAccountExp = eng::Ref<eng::GuiLabel>(child("Exp")->AddComponent<eng::GuiLabel>());
    frame->m_objClearFrame = eng::Ref<eng::SceneObject>(child("ClearFrame"));
    frame->m_FirstClearComplete = eng::Ref<eng::SceneObject>(child("Complete"));
    // The test never assigns m_FirstItem or m_FirstCard. The frame makes them itself while this
    // frame runs, so the check that follows must come after it.
    eng::testing::RunFrames(1);
    ASSERT_TRUE(frame->m_FirstItem && frame->m_FirstCard);
    struct Case {
        const char* name;
        int stage;
        bool complete;
    } cases[] = {{"a cleared stage", 101, true}, {"the next stage", 102, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use reward row 900, so the lists and sums must match and only the completion
        // mark may differ.
        frame->m_StageData = std::make_shared<NStageData>(Stage(c.stage, 900));
        frame->StartUpdateGui();
        eng::testing::RunFrames(2);
        std::vector<std::string> shown;
        eng::SceneObject& grid = frame->m_GridAll->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            eng::SceneObject* entry = grid.GetChild(i);
            // Entries kept for reuse may remain in the grid while inactive, and the second case
            // runs on the same grid as the first.
            if (!entry->ActiveSelf()) {
                continue;
            }
            if (auto* card = entry->GetComponent<NUpdateCardInstInfo>()) {
                shown.push_back("hero " + std::to_string(card->Card_Data()->m_CardIndex));
            } else if (auto* item = entry->GetComponent<NUpdateItemInfo>()) {
                shown.push_back("item " + std::to_string(item->Item_Inst()->ItemIndex()) + " x" +
                                std::to_string(item->Item_Inst()->ItemCount()));
            }
        }
        // Heroes 1001, 1002 and 1003 share group 7, so only 1002 with grade 5 is left. The
        // first-clear item 5002 is missing here on purpose, as it has its own slot.
        EXPECT_EQ(shown, (std::vector<std::string>{"hero 1002", "item 5001 x4"}));
        EXPECT_EQ(frame->m_RewardClearGold->Text(), "150");
        EXPECT_EQ(frame->m_RewardAccountExp->Text(), "30");
        // The first-clear reward is an item, so the item slot is switched on and the hero slot
        // off. The two are alternatives for the same reward.
        EXPECT_TRUE(frame->m_FirstItem->Owner().ActiveSelf());
        EXPECT_FALSE(frame->m_FirstCard->Owner().ActiveSelf());
        EXPECT_EQ(frame->m_FirstItem->Item_Inst()->ItemIndex(), 5002);
        EXPECT_EQ(frame->m_FirstClearComplete->ActiveSelf(), c.complete);
    }
}

// The crystal dungeon's step dialog lists, in its reward frame, what the chosen step's stage gives.
TEST_F(StageDropsTest, CrystalDungeonDialogsFrameShowsTheChosenStepsRewards) {
    NRewardData easy = Reward(900, {ItemEntry(5001, W::Drop, 4)});
    easy.m_RewardAccountExp = 30;
    NRewardData normal = Reward(901, {ItemEntry(5003, W::Drop, 1), HeroEntry({1004})});
    normal.m_RewardAccountExp = 50;
    SetRewards({easy, normal});
    testsupport::SetTableRows(m_Data->m_StageDataLoad, m_Data->m_StageDataMap,
                              {Stage(201, 900, 3, 9), Stage(202, 901, 3, 9)}, &NStageData::m_StageIndex);
    NEpicDungeonData dungeon;
    dungeon.m_Index = 3;
    // The position in this list is the step number passed to SetToggle_CrystalStep: step 0 leads
    // to stage 201 with reward 900, step 1 to stage 202 with reward 901. The dungeon's index 3
    // matches the chapter of both stages and the last chapter set below.
    dungeon.m_DungeonDataList = {{NLevelOfDifficulty::Easy, 201}, {NLevelOfDifficulty::Normal, 202}};
    testsupport::SetTableRows(m_Data->m_EpicDungeonDataLoad, m_Data->m_EpicDungeonDataMap, {dungeon},
                              &NEpicDungeonData::m_Index);
    eng::SceneObject::Create("NUserInstance")->AddComponent<NUserInstance>()->SetLastChapter(3);
    eng::SceneObject* object = NObjectTemplate::Find(NStartCrystalDungeonDlg::kPath)->Instantiate();
    auto* dialog = object->GetComponent<NStartCrystalDungeonDlg>();
    NStageRewadFrame* frame = dialog->m_StageRewardFrame.Get();
    ASSERT_NE(frame, nullptr);
    const auto shown = [frame] {
        std::vector<std::string> entries;
        eng::SceneObject& grid = frame->m_GridAll->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            eng::SceneObject* entry = grid.GetChild(i);
            if (!entry->ActiveSelf()) {
                continue;
            }
            if (auto* card = entry->GetComponent<NUpdateCardInstInfo>()) {
                entries.push_back("hero " + std::to_string(card->Card_Data()->m_CardIndex));
            } else if (auto* item = entry->GetComponent<NUpdateItemInfo>()) {
                entries.push_back("item " + std::to_string(item->Item_Inst()->ItemIndex()) + " x" +
                                  std::to_string(item->Item_Inst()->ItemCount()));
            }
        }
        return entries;
    };
    struct Case {
        const char* name;
        int step;
        int stage;
        std::vector<std::string> entries;
        const char* exp;
    };
    // Going back to step 0 after step 1 checks that nothing of the richer list stays visible: hero
    // 1004 must be hidden again and the experience return from 50 to 30.
    const Case cases[] = {
        {"the opener's step", 0, 201, {"item 5001 x4"}, "30"},
        {"a step chosen later", 1, 202, {"hero 1004", "item 5003 x1"}, "50"},
        {"back to the first step", 0, 201, {"item 5001 x4"}, "30"},
    };
    // The dialog gets two frames for its own start-up before a step is chosen, so that a late
    // first fill cannot overwrite the chosen step.
    eng::testing::RunFrames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->SetToggle_CrystalStep(c.step);
        eng::testing::RunFrames(2);
        ASSERT_NE(frame->m_StageData, nullptr);
        EXPECT_EQ(frame->m_StageData->m_StageIndex, c.stage);
        // The pool keeps its rows in the order they were first made.
        std::vector<std::string> entries = shown();
        // The case is const, so its list is copied before sorting. With both sides sorted, the
        // comparison checks which entries are shown and ignores their order.
        std::vector<std::string> expected = c.entries;
        std::sort(entries.begin(), entries.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entries, expected);
        EXPECT_EQ(frame->m_RewardAccountExp->Text(), c.exp);
    }
    eng::World::DestroyImmediate(object);
}

// The row does hold 150 clear gold, but no hero or item line, so the frame has no contents and
// must not write the gold either. The text "before" would turn into 150 if the labels were filled
// ahead of that check.
TEST_F(StageDropsTest, RewardFrameWithoutLinesLeavesItsLabelsAsTheyWere) {
    SetRewards({Reward(900, {Wealth(R::GoldInven, W::Clear, 150)})});
    auto* frame = eng::SceneObject::Create("Frame")->AddComponent<NStageRewadFrame>();
    frame->m_RewardWayTags = kWays;
    frame->m_NRewardRepositTags = kHeroesAndItems;
    auto* label = eng::SceneObject::Create("Gold", &frame->Owner())->AddComponent<eng::GuiLabel>();
    label->SetText("before");
    frame->m_RewardClearGold = eng::Ref<eng::GuiLabel>(label);
    frame->m_StageData = std::make_shared<NStageData>(Stage(101, 900));
    frame->StartUpdateGui();
    eng::testing::RunFrames(2);
    EXPECT_EQ(label->Text(), "before");
}

TEST_F(StageDropsTest, RewardFrameOpensTheDropListOfItsStage) {
    auto* frame = eng::SceneObject::Create("Frame")->AddComponent<NStageRewadFrame>();
    frame->m_StageData = std::make_shared<NStageData>(Stage(101, 900));
    frame->OnClick_DropItemDlg();
    auto* drops = testsupport::TopDialog<NAdventureDropItemDlgGui>();
    ASSERT_NE(drops, nullptr);
    // This compares the pointers, so the dialog must hold the very same stage object as the frame,
    // not an equal copy.
    EXPECT_EQ(drops->m_StageData, frame->m_StageData);
    EXPECT_TRUE(drops->m_bCard);
    EXPECT_EQ(NAdventureDropItemDlgGui::sm_Instance.Get(), drops);
}

TEST_F(StageDropsTest, MonsterFrameListsEachEnemyHeroOnceWithTheTowersAttribute) {
    const auto troop = [](int index, std::vector<int> heroes) {
        NTroopData row;
        row.m_TroopIndex = index;
        // Padding to five fills the unused places with 0, so the five reads below stay in range.
        // Troop 61 becomes 1002, 0, 1004, 0, 0, and a 0 is an empty place that must not be listed.
        heroes.resize(5);
        row.m_CardListId0 = heroes[0];
        row.m_CardListId1 = heroes[1];
        row.m_CardListId2 = heroes[2];
        row.m_CardListId3 = heroes[3];
        row.m_CardListId4 = heroes[4];
        return row;
    };
    testsupport::SetTableRows(m_Data->m_TroopDataLoad, m_Data->m_TroopDataMap,
                              {troop(61, {1002, 0, 1004}), troop(62, {1004, 4242, 1001})},
                              &NTroopData::m_TroopIndex);
    const auto wave = [](int first, int second) {
        NSpawnTroopData row;
        row.m_Troop0 = first;
        row.m_Troop1 = second;
        return row;
    };
    NStageData stage = Stage(101, 0);
    stage.m_SpawnWaveTroop0 = wave(61, 99);  // troop 99 has no row
    stage.m_SpawnWaveTroop1 = wave(62, 61);
    // Heroes stand in the order they are first met, not by grade. Troop 61 gives 1002 and 1004,
    // and troop 99 is skipped. Troop 62 repeats 1004, names 4242 without a hero row and adds 1001.
    // The second use of troop 61 adds nothing.
    EXPECT_EQ(CardIndexes(NStageMonsterFrame::StageMonsters(stage)), (Indexes{1002, 1004, 1001}));

    NTowerData tower;
    tower.m_Attribute = NAttribute::Dark;
    // The tower data is present in both cases, so the stage's game mode alone decides whether its
    // attribute is shown.
    eng::SceneObject::Create("Infinite")->AddComponent<NInfiniteInven>()->SetTowerData(tower);
    struct Case {
        const char* name;
        NGameMode mode;
        NAttribute shown;
    } cases[] = {
        {"an infinite-tower stage shows the tower's attribute", NGameMode::Infinity, NAttribute::Dark},
        {"any other stage shows the rows'", NGameMode::Adventure, NAttribute::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage.m_GameMode = c.mode;
        auto* frame = eng::SceneObject::Create("Monsters")->AddComponent<NStageMonsterFrame>();
        frame->m_Grid = eng::Ref<eng::GuiGrid>(
            eng::SceneObject::Create("Grid", &frame->Owner())->AddComponent<eng::GuiGrid>());
        frame->m_SpawnMonsterBase =
            NObjectTemplate::Find("Resources/Prefabs/UI/Reward/SimpleRewardCard.prefab");
        // The frame receives a copy of the stage, taken after the mode was set. Changing the local
        // stage later would not reach it.
        frame->m_StageData = std::make_shared<NStageData>(stage);
        frame->StartUpdateGui();
        eng::testing::RunFrames(2);
        frame->StartUpdateGui();
        eng::testing::RunFrames(2);
        // A refresh replaces the entries instead of adding to them.
        eng::SceneObject& grid = frame->m_Grid->Owner();
        // Inactive children would count here too, so three after two fills means that the first
        // entries are really gone and not merely hidden.
        ASSERT_EQ(grid.ChildCount(), 3);
        auto* first = grid.GetChild(0)->GetComponent<NUpdateCardInstInfo>();
        EXPECT_EQ(first->Card_Data()->m_CardIndex, 1002);
        EXPECT_EQ(first->OverrideAttribute(), c.shown);
    }
}

// The crystal-dungeon result of a stage instance holding this result record.
class EpicRewardPanelTest : public StageDropsTest {
protected:
    void SetUp() override {
        StageDropsTest::SetUp();
        m_Stage = eng::SceneObject::Create("Stage")->AddComponent<NStageInstance>();
        m_Panel = NObjectTemplate::Find(NPanelEpicDungeonRewardGui::kPath)
                      ->Instantiate()
                      ->GetComponent<NPanelEpicDungeonRewardGui>();
    }
    // The way defaults to a drop, which matters for gold: only dropped gold makes the panel's gold
    // row appear, while gold from the clear does not.
    static NetRewardData Won(R reposit, std::uint32_t index, std::uint32_t count, W way = W::Drop) {
        NetRewardData reward;
        reward.RewardReposit = reposit;
        reward.RewardIndex = index;
        reward.RewardCount = count;
        reward.RewardWay = way;
        return reward;
    }
    // The two lists stay apart in the record, and the panel joins them. The wave count of 4 is
    // what the panel's heading reads back as "Reward for 4 waves".
    void SetResult(std::vector<NetRewardData> rewards, std::vector<NetRewardData> events) {
        auto info = std::make_shared<NetGameResultInfo>();
        info->reward_data_list = std::move(rewards);
        info->event_reward_data_list = std::move(events);
        NResultGameData result;
        result.m_ClearWaveCount = 4;
        result.SetbaseInfo(info);
        m_Stage->SetResultGameData(std::move(result));
    }
    // All children of the grid are listed whether active or not, so a leftover row would show up
    // as an extra pair.
    std::vector<std::pair<int, int>> ShownItems() const {
        std::vector<std::pair<int, int>> shown;
        eng::SceneObject& grid = m_Panel->m_GridItem->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            const auto& item = grid.GetChild(i)->GetComponent<NUpdateItemInfo>()->Item_Inst();
            shown.emplace_back(item->ItemIndex(), item->ItemCount());
        }
        return shown;
    }
    NStageInstance* m_Stage = nullptr;
    NPanelEpicDungeonRewardGui* m_Panel = nullptr;
};

// Drop gold takes the 500 and leaves out the 200 paid for the clear. Rubies add up over both
// lists, 30 + 12 = 42, while items are not merged. The count 70000 lies above 65535 and would turn
// into 4464 if it passed through 16 bits.
TEST_F(EpicRewardPanelTest, EventRewardsFollowTheOrdinaryOnesAndCountsStayWhole) {
    SetResult({Won(R::ItemInven, 5001, 70000), Won(R::CardInven, 1002, 1), Won(R::RubyInven, 5, 30),
               Won(R::GoldInven, 1, 500, W::Drop), Won(R::GoldInven, 1, 200, W::Clear)},
              {Won(R::ItemInven, 5001, 2), Won(R::RubyInven, 5, 12), Won(R::CardInven, 1004, 1)});
    const auto rewards = NPanelEpicDungeonRewardGui::SplitRewards(&m_Stage->ResultGameData());
    EXPECT_EQ(rewards.dropGold, 500);
    EXPECT_EQ(rewards.RubyTotal(), 42);
    m_Panel->Set_EpicDungeonGui();
    // The same item twice shows twice; 70,000 keeps its high bits.
    EXPECT_EQ(ShownItems(), (std::vector<std::pair<int, int>>{{5001, 70000}, {5001, 2}}));
    // One hero comes from each list, 1002 from the ordinary rewards and 1004 from the event, so
    // both lists must feed the hero grid.
    EXPECT_EQ(m_Panel->m_GridCard->Owner().ChildCount(), 2);
    EXPECT_EQ(m_Panel->m_StageName->Text(), "Reward for 4 waves");
    EXPECT_TRUE(m_Panel->m_GoldRenderObj->ActiveSelf());
    EXPECT_TRUE(m_Panel->m_RubyRenderObj->ActiveSelf());
}

TEST_F(EpicRewardPanelTest, RowsWithoutRewardsHideAndTheButtonsShowAnyway) {
    struct Case {
        const char* name;
        std::vector<NetRewardData> rewards;
        bool gold;
        bool ruby;
    };
    const Case cases[] = {
        {"neither list", {}, false, false},
        {"no rubies", {Won(R::GoldInven, 1, 10, W::Drop)}, true, false},
        {"no drop gold", {Won(R::GoldInven, 1, 10, W::Clear), Won(R::RubyInven, 5, 3)}, false, true},
    };
    // One panel serves all cases, so the rows have to be switched both ways: the gold row is
    // hidden, shown and hidden again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetResult(c.rewards, {});
        // The buttons are hidden first, so finding them active afterwards shows that
        // Set_EpicDungeonGui switched them on, even for a result without rewards.
        m_Panel->SetActive_ButtonContainer(false);
        m_Panel->Set_EpicDungeonGui();
        EXPECT_EQ(m_Panel->m_GoldRenderObj->ActiveSelf(), c.gold);
        EXPECT_EQ(m_Panel->m_RubyRenderObj->ActiveSelf(), c.ruby);
        ASSERT_TRUE(m_Panel->m_ButtonContainer);
        EXPECT_TRUE(m_Panel->m_ButtonContainer->Owner().ActiveSelf());
    }
}

}  // namespace
