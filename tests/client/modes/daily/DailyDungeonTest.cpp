// The daily dungeon: the day's prices, the one re-ask per change of day, the free-run answer reaching the
// account, the start dialog's troops, and the reward list's first-clear split.
#include "client/data/NRewardData.h"
#include "client/model/modes/NDailyInven.h"
#include "client/modes/daily/NDailyDungeonManager.h"
#include "client/modes/daily/NDailyObjectGui.h"
#include "client/modes/daily/NPanelDailyRewardGui.h"
#include "client/modes/daily/NSceneDailyDungeonRootGui.h"
#include "client/modes/daily/NStartDailyGameDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <memory>

namespace {

// A fixed clock: Wednesday 2026-12-30 at the given time, the local zone at UTC.
void SetWednesday(int hour, int minute, int second) {
    // With the local offset at zero, local time equals UTC, so the hours and midnights the tests
    // expect don't depend on the zone of the machine running them.
    eng::DateTime::SetLocalOffset(eng::TimeSpan::Zero());
    const std::int64_t ticks = eng::DateTime(2026, 12, 30, hour, minute, second).Ticks();
    // The lambda keeps its own copy of the tick count, so it stays valid after this function
    // returns. The clock stands still while frames run; time moves on only when a test calls this
    // function again with a later time.
    eng::DateTime::SetClock([ticks] { return ticks; });
}

class DailyDungeonTest : public modestest::ModeServerTest {
protected:
    // The clock and the offset are static state of eng::DateTime and outlive the fixture object.
    // They are cleared here so that the next test in the process doesn't inherit the frozen
    // Wednesday.
    void TearDown() override {
        eng::DateTime::SetClock({});
        eng::DateTime::SetLocalOffset(std::nullopt);
        ModeServerTest::TearDown();
    }
    // Puts the manager on a bare object without loading the daily scene, then runs one frame so
    // that its start-up work is done before the test touches it. Tests that need the root screen
    // load the scene instead.
    NDailyDungeonManager* Manager() {
        auto* daily = eng::SceneObject::Create("Daily")->AddComponent<NDailyDungeonManager>();
        eng::testing::RunFrames(1);
        return daily;
    }
    // The row carries its weekday and nothing else. In particular its stageData is empty, so a
    // test that needs a stage for some difficulty has to build its own row, as the chapter-change
    // test does.
    static std::shared_ptr<const NDailyDungeonData> Dungeon(NDayOfWeek day) {
        auto row = std::make_shared<NDailyDungeonData>();
        row->DayOfWeek = day;
        return row;
    }
};

TEST_F(DailyDungeonTest, ThePriceFollowsTheDifficultyAndWhetherTheDungeonIsToday) {
    SetWednesday(12, 0, 0);
    NDailyDungeonManager* daily = Manager();
    struct Case {
        const char* name;
        std::shared_ptr<const NDailyDungeonData> dungeon;
        NLevelOfDifficulty difficulty;
        int price;
    };
    // Today's prices rise by 40 with each difficulty, from 40 for Easy to 160 for Hell. On another
    // day the price is three times that: Friday's Easy is 3 x 40 = 120 and its Hell 3 x 160 = 480.
    // A null dungeon at Normal gives 3 x 80 = 240, so having no selection must neither crash nor
    // count as today.
    const Case cases[] = {
        {"today easy", Dungeon(NDayOfWeek::Wednesday), NLevelOfDifficulty::Easy, 40},
        {"today normal", Dungeon(NDayOfWeek::Wednesday), NLevelOfDifficulty::Normal, 80},
        {"today epic", Dungeon(NDayOfWeek::Wednesday), NLevelOfDifficulty::Epic, 120},
        {"today hell", Dungeon(NDayOfWeek::Wednesday), NLevelOfDifficulty::Hell, 160},
        {"other day easy", Dungeon(NDayOfWeek::Friday), NLevelOfDifficulty::Easy, 120},
        {"other day hell", Dungeon(NDayOfWeek::Friday), NLevelOfDifficulty::Hell, 480},
        {"max costs nothing", Dungeon(NDayOfWeek::Wednesday), NLevelOfDifficulty::Max, 0},
        {"nothing chosen: the other day's", nullptr, NLevelOfDifficulty::Normal, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        daily->m_SendData.m_selectDaily = c.dungeon;
        daily->m_SendData.m_Difficulty = c.difficulty;
        // GetUseRuby is static and takes no arguments, yet its result follows the m_SendData set
        // just above. It therefore depends on the manager created at the top of the test, and on
        // both fields being written before the call.
        EXPECT_EQ(NDailyDungeonManager::GetUseRuby(), c.price);
    }
}

TEST_F(DailyDungeonTest, AChangeOfDayAsksOnceWhenTheLastAskIsOverFiveSecondsOld) {
    auto* store = eng::SceneObject::Create("DailyStore")->AddComponent<NDailyInven>();
    eng::testing::RunFrames(1);
    struct Case {
        const char* name;
        eng::DateTime lastAsk;
        int hour, minute, second;
        bool asks;
    };
    // An ask needs a real earlier ask, a different date and a gap of more than five seconds. From
    // 23:59:59 to 00:00:02 is 3 seconds, too soon; to 00:00:05 is 6 seconds, enough. The second
    // row shows that a gap of almost 23 hours within one date doesn't count, and the first that
    // MinValue means no earlier ask, not a very old one.
    const Case cases[] = {
        {"never asked", eng::DateTime::MinValue(), 0, 0, 10, false},
        {"same day", eng::DateTime(2026, 12, 30, 1, 0, 0), 23, 59, 0, false},
        {"new day, 3 seconds", eng::DateTime(2026, 12, 29, 23, 59, 59), 0, 0, 2, false},
        {"new day, 6 seconds", eng::DateTime(2026, 12, 29, 23, 59, 59), 0, 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWednesday(c.hour, c.minute, c.second);
        // One store serves all the cases, so each sets its own last ask here instead of inheriting
        // what the case before left.
        store->LastInfoTime = c.lastAsk;
        // The server's count runs on over the whole test, so each case compares against the count
        // taken just before its call.
        const std::size_t before = m_Server->PostCount("DailyDungeonInfo");
        store->CheckChangeDay();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("DailyDungeonInfo") - before, c.asks ? 1u : 0u);
        if (c.asks) {
            // Stamped now: the next frame of the same day asks no more.
            store->CheckChangeDay();
            ASSERT_TRUE(RunQueue());
            EXPECT_EQ(m_Server->PostCount("DailyDungeonInfo") - before, 1u);
        }
    }
}

TEST_F(DailyDungeonTest, TheFreeRunAnswerReachesTheAccountWithoutTheDailyScreen) {
    SetWednesday(12, 0, 0);
    // The flag starts at 1 so that the 0 expected after the first answer can only come from that
    // answer's CanFreeStart being false.
    m_User->SetDaily(1);
    m_Server->SetReply("DailyDungeonInfo", R"({"ret_code":0,"CanFreeStart":false,"DailyStartCount":1})");
    // No manager has been created at this point, so the session has to write the account by
    // itself.
    ASSERT_TRUE(Run(m_Session->Process_DailyDungeonInfo()));
    EXPECT_EQ(m_User->Daily(), 0u);
    // The stored time is the start of the current day, not the moment of the answer: the clock
    // says 12:00 and the field holds 00:00.
    EXPECT_EQ(m_User->BaseInfo().daily_update_time, eng::DateTime(2026, 12, 30, 0, 0, 0));

    // With the manager but no top menu: the flag is written and the period ends at the next midnight.
    NDailyDungeonManager* daily = Manager();
    m_Server->SetReply("DailyDungeonInfo", R"({"ret_code":0,"CanFreeStart":true,"DailyStartCount":0})");
    ASSERT_TRUE(Run(m_Session->Process_DailyDungeonInfo()));
    EXPECT_EQ(m_User->Daily(), 1u);
    // Right after the answer the timer still holds the midnight that began today, which at noon is
    // already past. The RemainTimer call below therefore finds the period over, takes the flag
    // from 1 to 0 and moves the timer on to the midnight of the 31st. The account's
    // daily_update_time stays at the 30th.
    EXPECT_EQ(daily->m_RemainTimer, eng::DateTime(2026, 12, 30, 0, 0, 0));
    daily->RemainTimer(false);
    EXPECT_EQ(m_User->Daily(), 0u);
    EXPECT_EQ(daily->m_RemainTimer, eng::DateTime(2026, 12, 31, 0, 0, 0));
    EXPECT_EQ(m_User->BaseInfo().daily_update_time, eng::DateTime(2026, 12, 30, 0, 0, 0));
}

TEST_F(DailyDungeonTest, TheStartDialogTakesTroopsOneToFourAndRefusesFromTheLast) {
    eng::SceneObject* root = eng::SceneObject::Create("StartDaily");
    // The dialog is put together while its object is inactive, so its toggle list is already full
    // when activation and the first frame let it start.
    root->SetActive(false);
    auto* dialog = root->AddComponent<NStartDailyGameDlg>();
    std::vector<eng::GuiToggle*> toggles;
    // There is one toggle more than the troops the dialog accepts, so that the refused troop 5
    // also has a toggle to switch on.
    for (int i = 0; i < 5; ++i) {
        auto* toggle =
            eng::SceneObject::Create("Troop" + std::to_string(i + 1), root)->AddComponent<eng::GuiToggle>();
        dialog->m_TogglesDeckSelect.emplace_back(toggle);
        toggles.push_back(toggle);
    }
    root->SetActive(true);
    eng::testing::RunFrames(1);
    struct Case {
        int troop;
        NTroopsNo expected;
    };
    // The order matters because the cases share one dialog: troop 5 is tried while troop 4 is
    // selected, and its expected value is that earlier selection.
    const Case cases[] = {
        {2, NTroopsNo::TroopsNo_2},
        {4, NTroopsNo::TroopsNo_4},
        {5, NTroopsNo::TroopsNo_4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.troop);
        // Troops count from 1 and the vector from 0, so troop 5 is toggles[4].
        toggles[static_cast<std::size_t>(c.troop - 1)]->Set(true);
        dialog->OnChange_Troop(c.troop);
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(dialog->m_SelectTroop, c.expected);
    }
}

TEST_F(DailyDungeonTest, TheRewardListSplitsTheFirstClearPartAndShowsWhatTheRowDoesNotName) {
    NRewardData stageReward;
    auto line = std::make_shared<NRewardData::NRewardAmountInfo>();
    line->m_RewardObtain = NRewardWay::First;
    line->m_Reposit = NRewardReposit::RubyInven;
    // Equal minimum and maximum make the first-clear part exactly 50, which fixes the split
    // expected below.
    line->m_CountMin = 50;
    line->m_CountMax = 50;
    stageReward.m_Rewards.push_back(line);
    // The ways combine as bit flags, and the casts are needed because the code combines them as
    // integers. The result describes a single entry that was paid both for the clear and for the
    // first clear.
    const auto both =
        static_cast<NRewardWay>(static_cast<int>(NRewardWay::Clear) | static_cast<int>(NRewardWay::First));
    NetRewardData ruby;
    ruby.RewardReposit = NRewardReposit::RubyInven;
    ruby.RewardWay = both;
    ruby.RewardCount = 150;
    NetRewardData gold;
    gold.RewardReposit = NRewardReposit::CrystalInven;
    gold.RewardWay = NRewardWay::First;
    // 70000 is above 65535, so a count squeezed through 16 bits on the way would show up as a
    // different number.
    gold.RewardCount = 70000;
    // Two entries go in and three come out. The 150 rubies become 50 marked First, as the stage
    // row says, and a remainder of 150 - 50 = 100.
    const auto list = NPanelRewardGui::DisplayRewards({ruby, gold}, &stageReward);
    ASSERT_EQ(list.size(), 3u);
    // First-clear entries lead; the crystals the row does not name stay, whole and at full width.
    EXPECT_EQ(list[0].RewardCount, 50u);
    EXPECT_EQ(list[0].RewardWay, NRewardWay::First);
    EXPECT_EQ(list[1].RewardReposit, NRewardReposit::CrystalInven);
    EXPECT_EQ(list[1].RewardCount, 70000u);
    EXPECT_EQ(list[2].RewardCount, 100u);
    // The remainder keeps the combined way of the entry it was split from; it isn't narrowed to
    // Clear.
    EXPECT_EQ(list[2].RewardWay, both);

    struct Case {
        NRewardReposit reposit;
        NRewardWay way;
        NPanelDailyRewardGui::Slot slot;
    };
    using S = NPanelDailyRewardGui::Slot;
    // A combined way counts as neither of its parts: a card is Hero for Clear and HiddenHero for
    // Drop, but None for Clear and First together. Likewise gold gets the Wealth slot for First
    // alone.
    const Case cases[] = {
        {NRewardReposit::CardInven, NRewardWay::Clear, S::Hero},
        {NRewardReposit::CardInven, NRewardWay::Drop, S::HiddenHero},
        {NRewardReposit::CardInven, both, S::None},
        {NRewardReposit::GoldInven, both, S::None},
        {NRewardReposit::GoldInven, NRewardWay::First, S::Wealth},
        {NRewardReposit::ItemInven, NRewardWay::Drop, S::Item},
        {NRewardReposit::DiamondInven, NRewardWay::Clear, S::None},
    };
    for (const Case& c : cases) {
        NetRewardData entry;
        entry.RewardReposit = c.reposit;
        entry.RewardWay = c.way;
        EXPECT_EQ(NPanelDailyRewardGui::SlotOf(entry), c.slot)
            << static_cast<int>(c.reposit) << " " << static_cast<int>(c.way);
    }
}

}  // namespace

namespace {

// The sample scene: its manager starts with the start dialog's template, the root screen holds a slot per
// weekday with the dungeons filled in Monday first, and nothing logs an error on the way.
TEST_F(DailyDungeonTest, TheSampleSceneBuildsItsScreenAndManagerWithoutAnError) {
    SetWednesday(10, 0, 0);
    // Sunday has the value 0, so it is put last to make the list run from Monday to Sunday.
    for (int day : {1, 2, 3, 4, 5, 6, 0}) {
        // Dungeon() hands out a pointer to const while the list holds mutable rows. The cast is
        // valid because the row itself was created non-const.
        m_Data->m_DailyDungeonDataList.push_back(
            std::const_pointer_cast<NDailyDungeonData>(Dungeon(static_cast<NDayOfWeek>(day))));
    }
    // The rows were put into the list directly, so the loaded flag is set by hand as well, before
    // the scene starts.
    m_Data->m_DailyDungeonDataLoad = true;
    for (const char* path :
         {NDailyDungeonManager::kMainGuiPath, NStartDailyGameDlg::kPath, NPanelDailyRewardGui::kDailyPath}) {
        EXPECT_TRUE(NObjectTemplate::Find(path)) << path;
    }
    // The capture begins before the load, so errors logged while the scene is built, while its
    // objects start and during the five extra frames all count.
    eng::testing::LogCapture log;
    ASSERT_TRUE(eng::SceneManager::LoadScene(NDailyDungeonManager::kScenePath));
    ASSERT_TRUE(eng::testing::RunUntil(
        [] { return NDailyDungeonManager::sm_Instance && NSceneDailyDungeonRootGui::sm_Instance; }, 60));
    eng::testing::RunFrames(5);
    NDailyDungeonManager* manager = NDailyDungeonManager::sm_Instance.Get();
    EXPECT_TRUE(manager->m_StartDailyGamePrefab);
    const NSceneDailyDungeonRootGui* screen = NSceneDailyDungeonRootGui::sm_Instance.Get();
    // This stops the test on a wrong size, since the checks below index up to slot 6.
    ASSERT_EQ(screen->m_DailyObjectList.size(), 7u);
    EXPECT_EQ(screen->m_TogglesDifficultySelect.size(), 4u);
    EXPECT_EQ(screen->m_DailyObjectList[0]->DungeonData()->DayOfWeek, NDayOfWeek::Monday);
    EXPECT_EQ(screen->m_DailyObjectList[6]->DungeonData()->DayOfWeek, NDayOfWeek::Sunday);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
}

}  // namespace

#include "client/modes/daily/NDailyChagePresentGui.h"

namespace {

// The chapter-change transition: a chapter button covers, the cover's end uncovers towards the chosen
// dungeon's weekday (today's when the chosen difficulty has no stage), the uncover's end hides the widget.
TEST_F(DailyDungeonTest, TheChapterChangeCoversThenUncoversTowardsTheChosenWeekday) {
    SetWednesday(10, 0, 0);
    ASSERT_TRUE(eng::SceneManager::LoadScene(NDailyDungeonManager::kScenePath));
    ASSERT_TRUE(eng::testing::RunUntil(
        [] { return NDailyDungeonManager::sm_Instance && NSceneDailyDungeonRootGui::sm_Instance; }, 60));
    eng::testing::RunFrames(5);
    NSceneDailyDungeonRootGui* screen = NSceneDailyDungeonRootGui::sm_Instance.Get();
    NDailyChagePresentGui* present = screen->m_WorldChapterChangePresentGu.Get();
    ASSERT_NE(present, nullptr);
    EXPECT_FALSE(present->Owner().ActiveSelf());
    // This row has a stage for Easy only, which lets the same dungeon serve both cases: the chosen
    // weekday is used for Easy and today's for Normal.
    auto friday = std::make_shared<NDailyDungeonData>();
    friday->DayOfWeek = NDayOfWeek::Friday;
    NDailyDungeonStageData easy;
    easy.difficulty = NLevelOfDifficulty::Easy;
    easy.stageId = 1;
    friday->stageData.push_back(easy);
    struct Case {
        NLevelOfDifficulty difficulty;
        int toChapter;  // Monday-first
    };
    // Friday's Easy has a stage; its Normal has none, so the transition goes to today (Wednesday).
    const Case cases[] = {{NLevelOfDifficulty::Easy, 4}, {NLevelOfDifficulty::Normal, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        NDailyDungeonManager::sm_Instance->SendData().m_selectDaily = friday;
        NDailyDungeonManager::sm_Instance->SendData().m_Difficulty = c.difficulty;
        // Targets run from 0 for Monday to 6 for Sunday, so -1 can't pass for one, and a target
        // left by the case before can't satisfy the check.
        present->m_ToChapter = -1;
        // The 7 lies outside the weekday range, and the same argument leads to 4 in one case and 2
        // in the other. The target thus comes from the selection in SendData, which has to be
        // written before the click.
        screen->OnClick_WorldChapter(7);
        // No frame runs between the click and these two checks, so the cover must begin inside the
        // click itself.
        EXPECT_TRUE(present->Owner().ActiveSelf());
        EXPECT_TRUE(present->Covering());
        // The transition has two phases, and the target is read between them: Covering() turns
        // false when the cover ends, while the widget stays active until the uncover ends. Waiting
        // for it to hide also gives the next case the hidden widget it starts from.
        ASSERT_TRUE(eng::testing::RunUntil([&] { return !present->Covering(); }, 120));
        EXPECT_EQ(present->m_ToChapter, c.toChapter);
        ASSERT_TRUE(eng::testing::RunUntil([&] { return !present->Owner().ActiveSelf(); }, 120));
    }
}

}  // namespace

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/model/items/NItemInstance.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiSprite.h"
#include "tests/support/TableRows.h"

namespace {

// The reward list draws each entry on a slot of its kind from the panel's templates, and puts the
// first-clear sign on a first-clear entry's slot.
TEST_F(DailyDungeonTest, TheRewardListDrawsEachEntryOnItsTemplatesSlot) {
    // Card 1001 is the one hero row this test supplies; index 9999 below relies on having no row.
    std::vector<NCardData> cards(1);
    cards[0].m_CardIndex = 1001;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, cards, &NCardData::m_CardIndex);
    const std::optional<NObjectTemplate> panelTemplate = NObjectTemplate::Find(NPanelDailyRewardGui::kDailyPath);
    ASSERT_TRUE(panelTemplate);
    eng::SceneObject* object = panelTemplate->Instantiate(nullptr);
    auto* panel = object->GetComponent<NPanelDailyRewardGui>();
    ASSERT_TRUE(panel->m_Grid);
    const auto entry = [](NRewardReposit reposit, NRewardWay way, std::uint32_t index, std::uint32_t count) {
        NetRewardData reward;
        reward.RewardReposit = reposit;
        reward.RewardWay = way;
        reward.RewardIndex = index;
        reward.RewardCount = count;
        return reward;
    };
    panel->ShowRewardEntry(entry(NRewardReposit::CardInven, NRewardWay::First, 1001, 1));
    panel->ShowRewardEntry(entry(NRewardReposit::CardInven, NRewardWay::Drop, 1001, 1));
    panel->ShowRewardEntry(entry(NRewardReposit::ItemInven, NRewardWay::Clear, 5018, 150));
    // Clear gold is the gold breakdown's, and a hero row the table lacks draws nothing.
    panel->ShowRewardEntry(entry(NRewardReposit::GoldInven, NRewardWay::Clear, 0, 500));
    panel->ShowRewardEntry(entry(NRewardReposit::CardInven, NRewardWay::Clear, 9999, 1));
    eng::SceneObject& grid = panel->m_Grid->Owner();
    // Five entries were shown and three slots are expected, so a skipped entry must not leave an
    // empty child in the grid. The slots keep the order of the calls: first-clear hero, dropped
    // hero, item.
    ASSERT_EQ(grid.ChildCount(), 3);
    const auto* hero = grid.GetChild(0)->GetComponent<NUpdateCardInstInfo>();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->Card_Data());
    EXPECT_EQ(hero->Card_Data()->m_CardIndex, 1001);
    EXPECT_TRUE(grid.GetChild(0)->FindChild("DailyFirstClearSign"));
    // The slots have the widgets that show their hero and item: a portrait or icon and a name.
    EXPECT_TRUE(hero->SpIcon && hero->TxName);
    // The dropped hero's slot has no card component and no children, so it takes its place in the
    // grid without showing which hero it is, although its entry names card 1001 just like the
    // first.
    EXPECT_EQ(grid.GetChild(1)->GetComponent<NUpdateCardInstInfo>(), nullptr);
    EXPECT_EQ(grid.GetChild(1)->ChildCount(), 0);
    EXPECT_FALSE(grid.GetChild(2)->FindChild("DailyFirstClearSign"));
    const auto* item = grid.GetChild(2)->GetComponent<NUpdateItemInfo>();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->Item_Inst());
    // The entry's RewardCount has to reach the item instance, as 150 here.
    EXPECT_EQ(item->Item_Inst()->ItemCount(), 150);
    EXPECT_TRUE(item->SpIcon && item->m_TxName && item->TxCount);
}

}  // namespace
