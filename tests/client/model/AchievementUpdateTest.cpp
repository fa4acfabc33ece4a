/*
 * Checks what moves the account's achievements and what follows from a move: notices, lobby marks,
 * platform unlocks and an attribution event. The fixture creates the stores as components, and
 * static entry points such as NUserInstance::ApplyRewardDatas find them on their own, so a store
 * has to exist before the call that needs it. The usual path is to feed server progress to
 * Recv_AchieveList, put a hand-built row on the resulting instance, trigger the change and read
 * the stores back. That order is fixed, because the instance does not exist until its progress has
 * arrived. Unlocks are read from the request log of the platform, which is shared by the whole
 * process and therefore reset between cases.
 */
#include "client/base/NConfigManager.h"
#include "client/data/NAchieveData.h"
#include "client/data/NAchieveDetailData.h"
#include "client/data/NCardData.h"
#include "client/data/NCollectData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NCollectionInven.h"
#include "client/model/items/NItemInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NNotifyInven.h"
#include "client/base/NPartyTrackManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/GameServicesKit.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/AccountFixture.h"
#include "tests/support/TableRows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Unit = AchievementParser::Achievement::Unit;

// An achievement row whose steps all count one detail type, with these goals.
std::shared_ptr<NAchieveData> CountingRow(NAchieveDetailType type, std::vector<std::uint32_t> goals,
                                          NAchieveMethod method = NAchieveMethod::Count,
                                          std::vector<std::uint32_t> conditions = {}) {
    // One detail object is shared by all steps, so changing its type later would change the whole
    // row. The steps differ only in their goal.
    auto detail = std::make_shared<NAchieveDetailData>();
    detail->m_DetailType = type;
    auto row = std::make_shared<NAchieveData>();
    // A goal's position is its step number: {30, 20, 50} gives step 0 a goal of 30 and step 2 a
    // goal of 50. An empty list gives a row without steps.
    for (std::uint32_t goal : goals) {
        NAchieveData::DetailStep step;
        step.m_DetailData = detail;
        step.m_MethodType = method;
        step.m_Condition = conditions;
        step.m_ConditionCount = goal;
        row->m_DetailStep.push_back(step);
    }
    return row;
}

// The step counts from 0 and names the one in progress, and count is the progress inside that step
// alone. The state keeps its default, so a test that needs a completed record sets it afterwards.
Unit Progress(std::uint32_t id, std::uint16_t step, std::uint32_t count) {
    Unit unit;
    unit.id = id;
    unit.step = step;
    unit.count = count;
    return unit;
}

// An account with the achievement store, the notices and the attribution tracker; the platform knows every
// achievement the build configures.
class AchievementUpdateTest : public accountmodel::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        // Brings up the state objects of the charged counters; the level-up test reads the crystal
        // cap from one of them.
        m_User->StartWealthSync();
        m_Achieves = eng::SceneObject::Create("Achieves")->AddComponent<NAchieveInven>();
        m_Notices = eng::SceneObject::Create("Notices")->AddComponent<NNotifyInven>();
        auto* tracker = eng::SceneObject::Create("Track")->AddComponent<NPartyTrackManager>();
        // The tracker knows a single event, bound to account level 5, so no other level can send
        // one.
        tracker->Add_PartyTrackEvent({NPartyTrackManager::NPTE::account_level, 5, 73782});
        KnowEveryAchievement();
    }
    void TearDown() override {
        // The platform's settings and request log are global and would otherwise carry over into
        // the next test.
        eng::Platform::Reset();
        AccountFixture::TearDown();
    }
    // A fresh platform that knows every achievement the build configures, none unlocked.
    static void KnowEveryAchievement() {
        // The reset also empties the request log, which is why tests call this again for each
        // case: Unlocked then reports that case alone.
        eng::Platform::Reset();
        std::string known;
        for (std::string_view key :
             {"accountLevel5", "accountLevel15", "accountLevel30", "accountLevel40", "heroCollection50",
              "heroCollection100", "heroCollection500", "heroCollection1000", "itemCollection50",
              "itemCollection100", "itemCollection500", "itemCollection1000"}) {
            // Each setting maps a build key to a platform id. Here both are the same text, so the
            // expected lists can use the key names.
            eng::Platform::Config().Set("achievement." + std::string(key), key);
            known += (known.empty() ? "" : ",") + std::string(key);
        }
        // The platform takes its known ids as one comma-separated list, apart from the key mapping
        // above.
        eng::Platform::Config().Set("gameServices.achievements", known);
    }
    // The achievements unlocked, in request order.
    static std::vector<std::string> Unlocked() {
        std::vector<std::string> ids;
        for (const std::string& request : eng::Platform::GetGameServices().Requests()) {
            // The log holds other kinds of request too, so only lines with this prefix count; the
            // id is whatever follows the first space.
            if (request.starts_with("UnlockAchievement ")) {
                ids.push_back(request.substr(request.find(' ') + 1));
            }
        }
        return ids;
    }
    void SetLevel(int level) {
        // Sets the experience at which the level begins, as the level is derived from it. The
        // assertion ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
        // the test as well.
        m_User->SetUserExp(static_cast<std::uint32_t>(NDataManager::GetUserLevelExp(level)));
        ASSERT_EQ(m_User->UserLevel(), level);
    }
    NDataManager* m_Data = nullptr;
    NAchieveInven* m_Achieves = nullptr;
    NNotifyInven* m_Notices = nullptr;
};

TEST_F(AchievementUpdateTest, AnAccountLevelUpIsReportedAnnouncedAndUnlocksItsAchievements) {
    struct Case {
        const char* name;
        int from;
        int to;
        std::vector<std::string> unlocked;
        bool attribution;
    };
    // Unlocks cover each threshold up to the new level, not just those crossed: going from 14 to
    // 16 asks for accountLevel5 again. The attribution event behaves differently and is sent only
    // when the new level is exactly 5.
    const Case cases[] = {
        {"two levels in one entry", 1, 3, {}, false},
        {"exactly level 5", 4, 5, {"accountLevel5"}, true},
        {"14 to 16", 14, 16, {"accountLevel5", "accountLevel15"}, false},
        {"past every threshold",
         39,
         41,
         {"accountLevel5", "accountLevel15", "accountLevel30", "accountLevel40"},
         false},
    };
    const int kAccountAchieve = 45001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KnowEveryAchievement();
        m_Achieves->Recv_AchieveList({Progress(kAccountAchieve, 0, 0)});
        // A goal of 100 is far above the levels gained here, so the achievement keeps running and
        // its count can be read as the number of levels.
        m_Achieves->FindAchieveInstances(kAccountAchieve)->m_Data =
            CountingRow(NAchieveDetailType::Account_LevelUp, {100});
        // Notices pile up from case to case, so the check compares with the number before the
        // reward.
        const int notices = m_Notices->GetNotifyObjGuiListCount();
        ASSERT_NO_FATAL_FAILURE(SetLevel(c.from));
        // Clears a flag that the set-up or the case before may have raised; a raised flag
        // afterwards then comes from the reward.
        m_User->SetNotifyUserLevel(false);
        // The distance between the two starting amounts lands exactly on the first point of the
        // target level.
        const std::string gained =
            std::to_string(NDataManager::GetUserLevelExp(c.to) - NDataManager::GetUserLevelExp(c.from));
        // Capturing starts after the set-up, so an attribution line found later belongs to this
        // reward.
        eng::testing::LogCapture log;

        const std::vector<NetRewardData> list =
            Rewards(R"([{"RewardReposit":9,"RewardCount":)" + gained + R"(,"FinalCount":1}])");
        NUserInstance::ApplyRewardDatas(&list);

        EXPECT_EQ(m_User->UserLevel(), c.to);  // the amount is added; the final total is not used
        // Progress grows by levels, not by rewards: one entry that lifts the account from 1 to 3
        // counts 2.
        EXPECT_EQ(m_Achieves->FindAchieveInstances(kAccountAchieve)->Count(),
                  static_cast<std::uint32_t>(c.to - c.from));
        EXPECT_TRUE(m_User->NotifyUserLevel());
        ASSERT_EQ(m_Notices->GetNotifyObjGuiListCount(), notices + 1);  // one notice for both levels
        EXPECT_EQ(m_Notices->NotifyInfoList().back().m_NotifyType, NNotifyInven::NNotifyType::UserLevelUp);
        // The crystal object holds its own copy of the cap, so a level-up has to pass the new
        // value on to it.
        EXPECT_EQ(m_User->GetWealthInfo(WealthType::Crystal)->AutoChargeMaxCount(),
                  m_User->CrystalAutoChargeCount());
        EXPECT_EQ(Unlocked(), c.unlocked);
        EXPECT_EQ(log.Contains("PartyTrack event account_level 5 sent"), c.attribution);
    }
}

TEST_F(AchievementUpdateTest, WithoutTheAchievementStoreALevelUpOnlyRaisesTheLevel) {
    // Drops only the shared reference through which the account finds the store; the component
    // itself stays in the scene.
    NAchieveInven::sm_Instance.Reset();
    ASSERT_NO_FATAL_FAILURE(SetLevel(4));
    const std::string gained =
        std::to_string(NDataManager::GetUserLevelExp(5) - NDataManager::GetUserLevelExp(4));
    const std::vector<NetRewardData> list = Rewards(R"([{"RewardReposit":9,"RewardCount":)" + gained + "}]");
    NUserInstance::ApplyRewardDatas(&list);
    EXPECT_EQ(m_User->UserLevel(), 5);
    // The flag, the notice and the unlocks all hang on the store: without it the experience is
    // still added, but none of them follows.
    EXPECT_FALSE(m_User->NotifyUserLevel());
    EXPECT_EQ(m_Notices->GetNotifyObjGuiListCount(), 0);
    EXPECT_TRUE(Unlocked().empty());
}

TEST_F(AchievementUpdateTest, AchievementAndItemMakeNoticesWaitForTheirSettings) {
    using T = NNotifyInven::NNotifyType;
    struct Case {
        T type;
        bool enabled;  // the player's setting of achievement and item-make notices
        bool queued;
    };
    // The last two rows carry the setting off and are queued all the same, so level notices do not
    // depend on it.
    const Case cases[] = {{T::Achievement, false, false}, {T::Achievement, true, true},
                          {T::ItemCombine, false, false}, {T::ItemCombine, true, true},
                          {T::UserLevelUp, false, true},  {T::CardLevelMax, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.type));
        // Both settings are switched together, so a disabled row has both off.
        NConfigManager::SetEnableAchieve(c.enabled);
        NConfigManager::SetEnableCombine(c.enabled);
        const int before = m_Notices->GetNotifyObjGuiListCount();
        m_Notices->AddNotify(c.type, "Sword");
        EXPECT_EQ(m_Notices->GetNotifyObjGuiListCount(), before + (c.queued ? 1 : 0));
    }
    EXPECT_EQ(m_Notices->NotifyInfoList().back().m_String, "Sword");
}

TEST_F(AchievementUpdateTest, CollectionTotalsCountCompletedStepsAndTheCurrentCount) {
    // Goals 30, 20, 50 and 400: two steps done plus 0 make 50, three done plus 400 make 500.
    struct Case {
        const char* name;
        int id;  // the achievement at that total; the other one stands at 0
        int heroes;
        int items;
        std::uint16_t step;
        std::uint32_t count;
        std::vector<std::string> unlocked;
    };
    // The total is the goals of the finished steps plus the running count: step 1 with 19 is 30 +
    // 19 = 49, step 3 with 400 is 100 + 400 = 500. The two kinds treat the edge differently. A
    // hero total of exactly 50 unlocks heroCollection50, while an item total has to pass the
    // threshold, so 50 unlocks nothing and 51 does.
    const Case cases[] = {
        {"hero total 49", 30001, 1, 0, 1, 19, {}},
        {"hero total exactly 50", 30001, 1, 0, 2, 0, {"heroCollection50"}},
        {"hero total 500",
         30001,
         1,
         0,
         3,
         400,
         {"heroCollection50", "heroCollection100", "heroCollection500"}},
        {"hero total without a hero gained", 30001, 0, 1, 3, 400, {}},
        {"item total exactly 50", 40001, 0, 1, 2, 0, {}},
        {"item total 51", 40001, 0, 1, 2, 1, {"itemCollection50"}},
        {"item total exactly 100", 40001, 0, 1, 3, 0, {"itemCollection50"}},
        {"item total 1001",
         40001,
         0,
         1,
         3,
         901,
         {"itemCollection50", "itemCollection100", "itemCollection500", "itemCollection1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KnowEveryAchievement();
        // The second achievement is sent with no progress, so a mix-up of the two ids would show
        // as a missing or foreign unlock.
        const int other = c.id == 30001 ? 40001 : 30001;
        m_Achieves->Recv_AchieveList({Progress(c.id, c.step, c.count), Progress(other, 0, 0)});
        for (int filed : {c.id, other}) {
            // Both ids get the same goals and even the same detail type, since the totals need
            // only the goals. The running count is added as it stands: 901 is above its goal of
            // 400 and still yields 1001.
            m_Achieves->FindAchieveInstances(filed)->m_Data =
                CountingRow(NAchieveDetailType::Hero_Get, {30, 20, 50, 400, 2000});
        }
        // The gains decide which totals are looked at. With 0 heroes gained, a hero total of 500
        // asks for nothing.
        NUserInstance::UpdateAchievement(c.heroes, 0, c.items);
        EXPECT_EQ(Unlocked(), c.unlocked);
    }
}

TEST_F(AchievementUpdateTest, ReportedProgressMovesOnlyRunningStepsOfThatKind) {
    struct Case {
        const char* name;
        std::shared_ptr<NAchieveData> row;
        std::vector<std::uint32_t> open;  // conditions still open
        NAchieveState state;
        std::uint32_t countAfter;
        NAchieveState stateAfter;
    };
    // Each pair is a condition and an amount, so a count without a condition list gains 2 + 1 = 3,
    // and one that lists only condition 9 gains 1.
    const std::vector<NAchieveInven::AchieveCondition> report = {{7, 2}, {9, 1}};
    // The two methods finish in different ways. A count completes when it reaches its goal; a
    // condition row ignores the amounts, keeps its count at 0 and completes when no condition is
    // left open.
    const Case cases[] = {
        {"a plain count takes every report",
         CountingRow(NAchieveDetailType::Pvp_Win, {5}),
         {},
         NAchieveState::None,
         3,
         NAchieveState::None},
        {"reaching the goal completes it",
         CountingRow(NAchieveDetailType::Pvp_Win, {3}),
         {},
         NAchieveState::None,
         3,
         NAchieveState::Complete},
        {"a listed count takes its condition only",
         CountingRow(NAchieveDetailType::Pvp_Win, {5}, NAchieveMethod::Count, {9}),
         {},
         NAchieveState::None,
         1,
         NAchieveState::None},
        {"another kind stays",
         CountingRow(NAchieveDetailType::Pvp_Complete, {5}),
         {},
         NAchieveState::None,
         0,
         NAchieveState::None},
        {"a complete one waits for its reward",
         CountingRow(NAchieveDetailType::Pvp_Win, {5}),
         {},
         NAchieveState::Complete,
         0,
         NAchieveState::Complete},
        {"the last open condition completes it",
         CountingRow(NAchieveDetailType::Pvp_Win, {0}, NAchieveMethod::Condition, {7, 9}),
         {9},
         NAchieveState::None,
         0,
         NAchieveState::Complete},
        {"a condition stays open until reported",
         CountingRow(NAchieveDetailType::Pvp_Win, {0}, NAchieveMethod::Condition, {7, 8}),
         {7, 8},
         NAchieveState::None,
         0,
         NAchieveState::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit unit = Progress(7001, 0, 0);
        unit.state = c.state;
        unit.conditionList = {c.open.begin(), c.open.end()};
        // Every case reuses id 7001, so this record has to overwrite the state and count left by
        // the case before. The row goes on afterwards.
        m_Achieves->Recv_AchieveList({unit});
        m_Achieves->FindAchieveInstances(7001)->m_Data = c.row;
        m_Achieves->UpdateAchieveCondition(NAchieveDetailType::Pvp_Win, report);
        const NAchieveInven::AchieveInstance* instance = m_Achieves->FindAchieveInstances(7001);
        EXPECT_EQ(instance->Count(), c.countAfter);
        EXPECT_EQ(instance->Unit->state, c.stateAfter);
        // Only the final case opens two conditions. The report closes 7 and says nothing about 8,
        // so one remains and the state does not change.
        if (c.open.size() == 2) {
            EXPECT_EQ(instance->ListCount(), 1);  // 7 closed, 8 still open
        }
    }
    // An id that was never received gives null, so callers have to check before they use the
    // result.
    EXPECT_EQ(m_Achieves->FindAchieveInstances(7002), nullptr);
}

// The last step done, of a row that counts the asked kind: both the server's completed and rewarded records
// count, a running last step or an earlier step does not.
TEST_F(AchievementUpdateTest, AnAchievementIsCompleteForAKindOnlyAtItsLastStepDone) {
    struct Case {
        const char* name;
        std::uint16_t step;
        NAchieveState state;
        NAchieveDetailType asked;
        bool complete;
    };
    const Case cases[] = {
        {"last step completed", 2, NAchieveState::Complete, NAchieveDetailType::Pvp_Win, true},
        {"last step rewarded", 2, NAchieveState::Rewarded, NAchieveDetailType::Pvp_Win, true},
        {"last step running", 2, NAchieveState::None, NAchieveDetailType::Pvp_Win, false},
        {"an earlier step completed", 1, NAchieveState::Complete, NAchieveDetailType::Pvp_Win, false},
        {"another kind", 2, NAchieveState::Complete, NAchieveDetailType::Pvp_Complete, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit unit = Progress(7001, c.step, 0);
        unit.state = c.state;
        m_Achieves->Recv_AchieveList({unit});
        // Three goals make step 2 the last one, so a completed step 1 still has a step to follow.
        m_Achieves->FindAchieveInstances(7001)->m_Data = CountingRow(NAchieveDetailType::Pvp_Win, {1, 2, 3});
        EXPECT_EQ(m_Achieves->IsArchiveComplete(c.asked), c.complete);
    }
    m_Achieves->Clear();
    EXPECT_FALSE(m_Achieves->IsArchiveComplete(NAchieveDetailType::Pvp_Win)) << "nothing held";
}

// A completion waits for the lobby's announcement once, in its list (the school's missions apart), whether
// the server's record or a report completed it; a removed achievement leaves its list, and the store's reset
// empties both. An announced completion with a picture page opens that page.
TEST_F(AchievementUpdateTest, CompletionsWaitOnceForTheirAnnouncement) {
    // These rows go into the data tables instead of onto the instances, so they must be installed
    // before the progress arrives: the type and the picture page are looked up by achievement
    // index.
    std::vector<NAchieveData> rows(3);
    rows[0].m_AchieveDataIndex = 7001;
    rows[1].m_AchieveDataIndex = 7002;
    rows[1].m_AchieveType = NAchieveType::School;
    rows[2] = *CountingRow(NAchieveDetailType::Pvp_Win, {3});
    rows[2].m_AchieveDataIndex = 7003;
    rows[2].m_GuiType = NAchieveData::NoticeGuiType::GrowStrong_02;
    testsupport::SetTableRows(m_Data->m_AchieveDataLoad, m_Data->m_AchieveDataMap, rows,
                              &NAchieveData::m_AchieveDataIndex);
    std::vector<int> pages;
    NAchieveInven::sm_OnOpenPicturePage.Add([&pages](int page) { pages.push_back(page); });

    Unit done = Progress(7001, 0, 1);
    done.state = NAchieveState::Complete;
    Unit school = Progress(7002, 0, 1);
    school.state = NAchieveState::Complete;
    m_Achieves->Recv_AchieveList({done, school, Progress(7003, 0, 0)});
    // The second list names 7001 alone, yet 7003 stays held, as its completion further down shows:
    // receiving a list does not drop the achievements missing from it.
    m_Achieves->Recv_AchieveList({done});  // the same record again announces nothing new
    EXPECT_EQ(m_Achieves->m_AchieveNotifyList, (std::vector<int>{7001}));
    EXPECT_EQ(m_Achieves->m_SchoolNotifyList, (std::vector<int>{7002}));
    EXPECT_TRUE(m_Achieves->IsRemainNotify());
    // Announcing does not take the entry out of the list: 7001 is still in it after the next
    // completion.
    m_Achieves->TryPushCompleteAchieve();
    EXPECT_TRUE(pages.empty()) << "no announced completion has a picture page";

    // This overload takes one condition and an amount. The 3 meets the goal of row 7003 in a
    // single report.
    m_Achieves->UpdateAchieveCondition(NAchieveDetailType::Pvp_Win, 0, 3);
    EXPECT_EQ(m_Achieves->m_AchieveNotifyList, (std::vector<int>{7001, 7003}));
    m_Achieves->TryPushCompleteAchieve();
    EXPECT_EQ(pages, (std::vector<int>{2})) << "the second picture";

    // One call serves both lists: 7001 leaves the general one and 7002 the school's, which is then
    // empty.
    m_Achieves->Recv_RemoveAchievement({7001, 7002});
    EXPECT_EQ(m_Achieves->m_AchieveNotifyList, (std::vector<int>{7003}));
    EXPECT_FALSE(m_Achieves->IsRemainSchoolNotify());
    m_Achieves->Clear();
    EXPECT_FALSE(m_Achieves->IsRemainNotify());
}

// A report that completes an achievement lights the lobby's achievement mark at once; one that moves nothing
// leaves the marks as they are.
TEST_F(AchievementUpdateTest, ReportedProgressThatMovesAnAchievementRedrawsTheLobbyMarks) {
    auto* lobby = eng::SceneObject::Create("Lobby")->AddComponent<NSceneLobbyRootGui>();
    lobby->m_NewMarks.emplace();
    // The list is indexed by the enum's value, so it needs one entry for each type below Max, in
    // order.
    for (int i = 0; i < static_cast<int>(NSceneLobbyRootGui::NewMarkType::Max); ++i) {
        eng::SceneObject* mark = eng::SceneObject::Create("Mark");
        mark->SetActive(false);
        lobby->m_NewMarks->emplace_back(mark);
    }
    eng::SceneObject* achieveMark =
        (*lobby->m_NewMarks)[static_cast<std::size_t>(NSceneLobbyRootGui::NewMarkType::Achieve)].Get();
    m_Achieves->Recv_AchieveList({Progress(7001, 0, 0)});
    m_Achieves->FindAchieveInstances(7001)->m_Data = CountingRow(NAchieveDetailType::Pvp_Win, {3});

    // A mark lit by hand shows whether a report redrew the marks: a redraw would put it out.
    achieveMark->SetActive(true);
    m_Achieves->UpdateAchieveCondition(NAchieveDetailType::Pvp_Complete, 0, 3);
    EXPECT_TRUE(achieveMark->ActiveSelf()) << "another kind moves nothing, so nothing is redrawn";
    achieveMark->SetActive(false);

    m_Achieves->UpdateAchieveCondition(NAchieveDetailType::Pvp_Win, 0, 3);
    // Makes sure the report did complete the achievement, so that a dark mark afterwards would
    // point to the redraw and not to the progress.
    ASSERT_EQ(m_Achieves->FindAchieveInstances(7001)->Unit->state, NAchieveState::Complete);
    EXPECT_TRUE(achieveMark->ActiveSelf());
}

// Gained heroes and items refresh the collection's reward flag, the makeable recipes and the lobby marks.
TEST_F(AchievementUpdateTest, GainsRefreshTheCollectionTheRecipesAndTheLobbyMarks) {
    NConfigManager::SetEnableCombine(true);
    std::vector<NCardData> heroes(1);
    heroes[0].m_CardIndex = 1001;
    // Only hero 1001 has a table row; 1002 counts towards the set by its index alone.
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(heroes),
                              &NCardData::m_CardIndex);
    NCollectData book;  // book sets are not counted
    book.m_Index = 1;
    book.m_CollectType = NCollect::Collect_Book;
    book.m_Cards = {1001};
    NCollectData set = book;
    set.m_Index = 2;
    set.m_CollectType = NCollect::Collect;
    set.m_Cards = {1001, 1002};
    testsupport::SetTableRows(m_Data->m_CollectDataLoad, m_Data->m_CollectDataMap, {book, set},
                              &NCollectData::m_Index);
    NItemData material;
    material.m_ItemIndex = 5001;
    material.m_ItemCountMax = 99;
    NItemData sword;
    sword.m_ItemIndex = 5002;
    sword.m_ItemName = "Sword";
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {material, sword},
                              &NItemData::m_ItemIndex);
    NItemCombineData recipe;
    recipe.m_ItemCombineIndex = 1;
    // The recipe points at the item held by the data manager, so the item table has to be filled
    // before the recipe is built.
    recipe.m_ItemData = m_Data->FindItemData(5002);
    auto needs = std::make_shared<NItemCombineData::NItemCombineMaterialData>();
    needs->m_MaterialItemData = m_Data->FindItemData(5001);
    // Three pieces are needed, so the totals of 2, 3 and later 1 in this test fall below, on and
    // below the limit.
    needs->m_MaterialItemCount = 3;
    recipe.m_ItemCombineMaterialList = {needs};
    testsupport::SetTableRows(m_Data->m_ItemCombineDataLoad, m_Data->m_ItemCombineDataMap, {recipe},
                              &NItemCombineData::m_ItemCombineIndex);
    auto* collection = eng::SceneObject::Create("Collection")->AddComponent<NCollectionInven>();
    auto* lobby = eng::SceneObject::Create("Lobby")->AddComponent<NSceneLobbyRootGui>();
    lobby->m_NewMarks.emplace();
    for (int i = 0; i < 9; ++i) {
        eng::SceneObject* mark = eng::SceneObject::Create("Mark");
        mark->SetActive(i == 3);  // the achievement mark's store cannot answer yet: it goes dark
        lobby->m_NewMarks->emplace_back(mark);
    }
    // Looks the mark up anew at each call, so one helper can be asked before and after a redraw.
    const auto shown = [lobby](NSceneLobbyRootGui::NewMarkType type) {
        return (*lobby->m_NewMarks)[static_cast<std::size_t>(type)]->ActiveSelf();
    };
    m_User->m_Dirty_ExistedCard = false;

    // The first gain stops just short on both counts: one of the two heroes in the set and two of
    // the three pieces of material.
    const std::vector<NetRewardData> first =
        Rewards(R"([{"RewardReposit":1,"RewardGuid":11,"RewardIndex":1001},)"
                R"({"RewardReposit":2,"RewardGuid":21,"RewardIndex":5001,"FinalCount":2}])");
    NUserInstance::ApplyRewardDatas(&first);
    EXPECT_FALSE(collection->NewReward) << "the book set is complete, the collect set is not";
    EXPECT_FALSE(NItemInven::Instance().IsItemCombinePossible());
    EXPECT_TRUE(shown(NSceneLobbyRootGui::NewMarkType::Card));
    EXPECT_FALSE(shown(NSceneLobbyRootGui::NewMarkType::Achieve));

    // Hero 1002 completes the set. The item entry names the same stack through its guid 21 and
    // brings the final total to 3, exactly what the recipe needs.
    const std::vector<NetRewardData> second =
        Rewards(R"([{"RewardReposit":1,"RewardGuid":12,"RewardIndex":1002},)"
                R"({"RewardReposit":2,"RewardGuid":21,"RewardIndex":5001,"FinalCount":3}])");
    NUserInstance::ApplyRewardDatas(&second);
    EXPECT_TRUE(collection->NewReward);
    ASSERT_EQ(NItemInven::Instance().ItemCombinePossibleList.size(), 1u);
    EXPECT_EQ(NItemInven::Instance().ItemCombinePossibleList[0].m_ItemCombine->m_ItemCombineIndex, 1);
    // The newly makeable recipe is announced once, with the name of what it makes.
    const auto combineNotices = [this] {
        int count = 0;
        for (const auto& notice : m_Notices->NotifyInfoList()) {
            count +=
                notice.m_NotifyType == NNotifyInven::NNotifyType::ItemCombine && notice.m_String == "Sword";
        }
        return count;
    };
    EXPECT_EQ(combineNotices(), 1);
    // The same rewards applied again run the whole refresh once more. The recipe was already
    // makeable before, so it is not news and the number of notices stays at 1.
    NUserInstance::ApplyRewardDatas(&second);
    EXPECT_EQ(combineNotices(), 1);
    EXPECT_TRUE(shown(NSceneLobbyRootGui::NewMarkType::ItemCombine));
    EXPECT_TRUE(shown(NSceneLobbyRootGui::NewMarkType::Collection));
    // The folder mark stands for marks grouped under it, and it is lit along with them here.
    EXPECT_TRUE(shown(NSceneLobbyRootGui::NewMarkType::LeftFolder));

    collection->m_TakeList = std::vector<std::uint32_t>{2};  // taken sets are no news
    // Items are found by their guid as text. One piece is below the three required, so the recipe
    // has to leave the list at the next refresh.
    NItemInven::Instance().FindItemInst("21")->SetItemCount(1);
    // Calls the refresh directly, without a reward, since the changes above were made by hand and
    // nothing has reacted to them yet.
    NUserInstance::UpdateAchievement(1, 0, 1);
    EXPECT_FALSE(collection->NewReward);
    EXPECT_FALSE(NItemInven::Instance().IsItemCombinePossible());
    EXPECT_FALSE(shown(NSceneLobbyRootGui::NewMarkType::ItemCombine));
}

TEST_F(AchievementUpdateTest, TheBattleMarkFollowsTheRaidFlagAndTheBuffIconsTheRunningBuffs) {
    auto* lobby = eng::SceneObject::Create("Lobby")->AddComponent<NSceneLobbyRootGui>();
    eng::SceneObject* battle = eng::SceneObject::Create("BattleNew");
    lobby->m_objBattleNew = eng::Ref<eng::SceneObject>(battle);
    // m_NewMarks is still unset here, and the update returns before it reaches the battle mark as
    // well.
    lobby->UpdateNewMarks();
    EXPECT_TRUE(battle->ActiveSelf()) << "without the mark list nothing is redrawn";
    m_User->SetShowRaid(true);  // the raid is still locked, so the flag stays down
    // The raid flag sets this mark directly, so it changes even though the mark list is missing.
    EXPECT_FALSE(battle->ActiveSelf());

    eng::SceneObject* icon = eng::SceneObject::Create("Buff");
    lobby->m_BuffInfos.push_back({NBuffType::Strength, eng::Ref<eng::SceneObject>(icon)});
    lobby->UpdateBuff();
    // Without a store no buff can be running, so the icon is switched off instead of keeping its
    // last state.
    EXPECT_FALSE(icon->ActiveSelf()) << "no buff store";
}

TEST_F(AchievementUpdateTest, TheMakeCountIsMirroredOntoThePlatformUpToTheFirstThresholdAboveIt) {
    struct Case {
        const char* name;
        std::uint16_t step;
        std::uint32_t count;
        std::vector<std::uint32_t> goals;  // the row's step goals; none for a missing row
        std::vector<std::string> unlocked;
    };
    // Thresholds are asked for in rising order until one lies above the total, and a total equal
    // to a threshold counts as reached. With goals 5 and 10 done the total is 15, which includes
    // make15; 14 stops before it. In the last case 10 + 45 = 55 passes them all. Without a row the
    // finished steps add nothing, so step 3 with a count of 1 totals 1.
    const Case cases[] = {
        {"nothing made yet", 0, 0, {5, 10}, {}},
        {"14 made in the first step", 0, 14, {20}, {"make1", "make5"}},
        {"two steps done and 0 of the third", 2, 0, {5, 10, 20}, {"make1", "make5", "make15"}},
        {"a missing row still counts the current step", 3, 1, {}, {"make1"}},
        {"past every threshold", 1, 45, {10, 100}, {"make1", "make5", "make15", "make30", "make50"}},
    };
    const int kMakeCountAchieve = 40101;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's configuration has no entries for the make count, so each case starts over
        // with its own.
        eng::Platform::Reset();
        std::string known;
        for (int threshold : {1, 5, 15, 30, 50}) {
            const std::string id = "make" + std::to_string(threshold);
            // Key and id differ here, makeCount5 against make5, so an expected id in the log shows
            // that the setting was looked up.
            eng::Platform::Config().Set("achievement.makeCount" + std::to_string(threshold), id);
            known += (known.empty() ? "" : ",") + id;
        }
        eng::Platform::Config().Set("gameServices.achievements", known);
        m_Achieves->Recv_AchieveList({Progress(kMakeCountAchieve, c.step, c.count)});
        // A null row stands for an achievement that the data tables do not know; the count must
        // cope with it.
        m_Achieves->FindAchieveInstances(kMakeCountAchieve)->m_Data =
            c.goals.empty() ? nullptr : CountingRow(NAchieveDetailType::Account_LevelUp, c.goals);
        NAchieveInven::UnlockMakeCountAchievements();
        EXPECT_EQ(Unlocked(), c.unlocked);
    }
    eng::Platform::Reset();
    m_Achieves->Recv_AchieveList({});
    NAchieveInven::UnlockMakeCountAchievements();
    EXPECT_TRUE(Unlocked().empty()) << "without the achievement nothing is asked";
}

}  // namespace
