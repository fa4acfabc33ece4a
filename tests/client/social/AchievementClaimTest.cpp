// The achievement claim: one index on the wire whatever the caller passes (the rest stay open for the next
// claims), the claim guard set again by the answer and by a failure, a claimed hero presented in the lottery
// scene after the post list was marked and the screens were told, and a post reward without packages.
#include "client/base/NConfigManager.h"
#include "client/data/NAchieveData.h"
#include "client/data/NAchieveDetailData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NPostInven.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

// The stores and three achievements are built afresh for each test, and the hook added in SetUp
// copies what a claim announces to the screens into m_Redrawn, m_Presented and
// m_PostDirtyAtRedraw. A test runs a claim to its end and then reads these fields, so they
// describe the latest announcement and not a sum of all of them.
class AchievementClaimTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        eng::SceneObject* stores = eng::SceneObject::Create("ClaimStores");
        // A claimed hero leads on to another scene, and the tests read m_Post after that, so the
        // object that carries both stores has to outlive a scene load.
        stores->DontDestroyOnLoad();
        m_Achievements = stores->AddComponent<NAchieveInven>();
        m_Post = stores->AddComponent<NPostInven>();
        std::vector<NAchieveData> rows;
        for (int index : {7, 9, 12}) {
            NAchieveData row;
            row.m_AchieveDataIndex = index;
            // The index picks the route a test takes: 9 is the one achievement paid by post, 7 and
            // 12 are paid directly.
            row.m_RewardWay = index == 9 ? NAchieveRewardWay::Post : NAchieveRewardWay::Direct;
            rows.push_back(row);
        }
        testsupport::SetTableRows(m_Data->m_AchieveDataLoad, m_Data->m_AchieveDataMap, rows,
                                  &NAchieveData::m_AchieveDataIndex);
        // The hook passes on the claimed indexes and whether a hero is presented; the reward list
        // and the two unnamed flags play no part in these tests.
        NSocialReplyHooks::OnAchievementRewardTaken.Add([this](const std::vector<std::uint32_t>& takes,
                                                               const std::vector<NetRewardData>&, bool, bool,
                                                               bool presented) {
            m_Redrawn = takes;
            m_Presented = presented;
            // The mark is sampled inside the hook because only here does it prove the order. Read
            // after the claim, PostDirty would be true whether the post list was marked before or
            // after the screens were told.
            m_PostDirtyAtRedraw = m_Post->PostDirty;
        });
    }
    void TearDown() override {
        // NShopInven is a single shared instance, so the cards and the lottery origin left by a
        // presented hero would otherwise be there when the next test starts.
        NShopInven::Instance().ClearDummy();
        NShopInven::Instance().LotteryFrom = InLotteryForm::None;
        ModeServerTest::TearDown();
    }

    NAchieveInven* m_Achievements = nullptr;
    NPostInven* m_Post = nullptr;
    // Empty until a claim has been announced; each announcement replaces the list, it does not add
    // to it.
    std::vector<std::uint32_t> m_Redrawn;
    bool m_Presented = false;
    bool m_PostDirtyAtRedraw = false;
};

TEST_F(AchievementClaimTest, AClaimOfSeveralIndexesSendsTheFirstAndTheRestStayOpen) {
    m_Server->SetReply("TakeAchievementReward", R"({"ret_code":0})");
    // The guard is lowered first, so that finding it true afterwards can only be the work of the
    // answer. The request goes out all the same, as the count of one shows: the session call does
    // not hold itself back on the guard.
    m_Achievements->Dirty_Reward = false;
    ASSERT_TRUE(Run(m_Session->Process_TakeAchievementReward({7, 9, 12}, false)));
    EXPECT_EQ(m_Server->PostCount("TakeAchievementReward"), 1u);
    // The key is followed directly by one number and not by a list, which is how the body shows
    // that 9 and 12 stayed behind.
    ExpectBody("TakeAchievementReward", {"achievementIndex\":7"}, {});
    EXPECT_EQ(m_Redrawn, (std::vector<std::uint32_t>{7}));
    EXPECT_TRUE(m_Achievements->Dirty_Reward) << "the next claim may go out";

    // None sends nothing; a refused claim sets the guard again too.
    ASSERT_TRUE(Run(m_Session->Process_TakeAchievementReward({}, false)));
    // The server's count runs on over the whole test, so an unchanged 1 means that the empty claim
    // posted nothing.
    EXPECT_EQ(m_Server->PostCount("TakeAchievementReward"), 1u);
    m_Server->SetReply("TakeAchievementReward", R"({"ret_code":302606})");
    m_Achievements->Dirty_Reward = false;
    // Run yields true for a refused claim as well: it tells that the task came to its end, not
    // that the server granted anything. The refusal itself shows only in the state that is left
    // behind.
    ASSERT_TRUE(Run(m_Session->Process_TakeAchievementReward({12}, false)));
    EXPECT_TRUE(m_Achievements->Dirty_Reward);
    // The force-complete of no achievement sends nothing.
    ASSERT_TRUE(Run(m_Session->Process_AchievementForceComplete(0)));
    EXPECT_EQ(m_Server->PostCount("AchievementForceComplete"), 0u);
}

TEST_F(AchievementClaimTest, AClaimedHeroIsPresentedAfterThePostListAndTheScreensAreBroughtUpToDate) {
    NetCardInfo hero(1001u);
    // The hero is placed in the troop inventory before the claim, with the sequence 77 and the
    // card index 1001 that the package in the answer names, so the package points at a card the
    // account already holds.
    hero.card_seq = 77;
    NCardTroopInven::TroopDic().PlacementCard(std::vector<NetCardInfo>{hero});
    // Both post marks are lowered here, so that their being true at the end must come from this
    // claim.
    m_Post->PostDirty = false;
    m_Post->NewPostFromServer = false;
    m_Server->SetReply(
        "TakeAchievementReward",
        R"({"ret_code":0,"packages":[{"RewardReposit":1,"RewardGuid":77,"RewardIndex":1001,"RewardCount":1}]})");
    m_Session->StartTask(m_Session->Process_TakeAchievementReward({9}, false));
    RunQueue();
    EXPECT_TRUE(m_Presented);
    // One package in the answer gives exactly one card to present. The size is asserted before the
    // other checks because without a card the scene change is not under test at all.
    ASSERT_EQ(NShopInven::Instance().m_TryShopCards.size(), 1u);
    EXPECT_EQ(m_Redrawn, (std::vector<std::uint32_t>{9})) << "the screens were told before the scene changed";
    EXPECT_TRUE(m_PostDirtyAtRedraw);
    EXPECT_TRUE(m_Post->PostDirty) << "a post reward marks the post list even when a hero is presented";
    EXPECT_TRUE(m_Post->NewPostFromServer);
}

// The answer holds nothing but its result code, so it cannot say that the reward went to the post.
// The mark has to follow from the claimed achievement's own row, which is why the test claims 9,
// the one with the Post reward way.
TEST_F(AchievementClaimTest, APostRewardWithoutPackagesMarksThePostList) {
    m_Post->PostDirty = false;
    m_Server->SetReply("TakeAchievementReward", R"({"ret_code":0})");
    ASSERT_TRUE(Run(m_Session->Process_TakeAchievementReward({9}, false)));
    EXPECT_FALSE(m_Presented);
    EXPECT_TRUE(m_Post->PostDirty);
    EXPECT_TRUE(m_Post->NewPostFromServer);
}

}  // namespace

#include "client/gui/NManagerBase.h"
#include "client/social/achievements/NAchieveDlgGui.h"
#include "client/social/achievements/NAchieveObjectGui.h"
#include "engine/gui/GuiLabel.h"

namespace {

TEST_F(AchievementClaimTest, TheAchievementDialogShowsEachAchievementAndClaimsACompletedOne) {
    AchievementParser::Achievement::Unit complete;
    complete.id = 7;
    complete.state = NAchieveState::Complete;
    complete.count = 2;
    AchievementParser::Achievement::Unit running;
    running.id = 12;
    running.count = 1;
    // The list is in the store before the dialog is pushed, so the first rows the dialog builds
    // already show it: row 0 is achievement 7 and row 1 is achievement 12.
    m_Achievements->Recv_AchieveList({complete, running});
    eng::SceneObject* object = NManagerBase::sm_BaseInstance->PushDialog(
        NAchieveDlgGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    ASSERT_NE(object, nullptr);
    // The predicate is never true, so the call runs its full two steps. They give the dialog the
    // time to start and build its rows before the test reads them.
    RunPaced([] { return false; }, 2);
    NAchieveDlgGui* dialog = object->GetComponent<NAchieveDlgGui>();
    ASSERT_EQ(dialog->Rows().size(), 2u);
    NAchieveObjectGui* first = dialog->Rows()[0];
    EXPECT_EQ(first->AchievementId(), 7);
    EXPECT_EQ(first->m_TxState->Text(), "Complete");
    EXPECT_TRUE(first->m_RewardTake->ActiveSelf());
    EXPECT_FALSE(dialog->Rows()[1]->m_RewardTake->ActiveSelf()) << "a running achievement has nothing to take";

    m_Server->SetReply("TakeAchievementReward", R"({"ret_code":0,"rewardedIndexList":[7]})");
    // The guard is open here on purpose. With it closed, a click that sends nothing would not show
    // whether the running state or the guard had stopped it.
    m_Achievements->Dirty_Reward = true;
    dialog->Rows()[1]->OnClick_Take();
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("TakeAchievementReward"), 0u) << "only a completed step is claimed";
    // The same click on the completed row does send, with the guard untouched in between, so the
    // difference lies in the state of the achievement alone.
    first->OnClick_Take();
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("TakeAchievementReward"), 1u);
    ExpectBody("TakeAchievementReward", {"achievementIndex\":7"}, {});
    EXPECT_EQ(m_Redrawn, (std::vector<std::uint32_t>{7}));
}

// The dialog opens on the store's page; each tab lists its period's achievements (the whole month's with the
// month, the events' missions with the events), never the school's.
TEST_F(AchievementClaimTest, EachTabListsItsPeriodsAchievements) {
    // Each type has one index of its own, so a list of shown indexes tells exactly which types a
    // tab lets through.
    const std::pair<int, NAchieveType> kinds[] = {{21, NAchieveType::Normal},     {22, NAchieveType::DailyAll},
                                                  {23, NAchieveType::MonthlyAll}, {24, NAchieveType::Event_Bingo},
                                                  {25, NAchieveType::School},     {26, NAchieveType::Weekly}};
    std::vector<NAchieveData> rows;
    std::vector<AchievementParser::Achievement::Unit> units;
    for (const auto& [index, type] : kinds) {
        NAchieveData row;
        row.m_AchieveDataIndex = index;
        row.m_AchieveType = type;
        rows.push_back(row);
        AchievementParser::Achievement::Unit unit;
        unit.id = index;
        units.push_back(unit);
    }
    testsupport::SetTableRows(m_Data->m_AchieveDataLoad, m_Data->m_AchieveDataMap, rows,
                              &NAchieveData::m_AchieveDataIndex);
    m_Achievements->Recv_AchieveList(units);
    // The page to open on is taken from the store, so it has to be set before the dialog is
    // pushed; the first checks below expect the Day tab without any click.
    m_Achievements->TryAchievePage = AchieveTab::Day;
    eng::SceneObject* object = NManagerBase::sm_BaseInstance->PushDialog(
        NAchieveDlgGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    ASSERT_NE(object, nullptr);
    RunPaced([] { return false; }, 2);
    NAchieveDlgGui* dialog = object->GetComponent<NAchieveDlgGui>();
    // Only active rows are counted, because the dialog may keep a row in Rows() and hide it when
    // the tab changes. Counting all of them would report achievements that the player doesn't see.
    const auto shown = [dialog] {
        std::vector<int> ids;
        for (NAchieveObjectGui* row : dialog->Rows()) {
            if (row->Owner().ActiveSelf()) {
                ids.push_back(row->AchievementId());
            }
        }
        return ids;
    };
    EXPECT_EQ(dialog->m_Tab, AchieveTab::Day);
    EXPECT_EQ(shown(), (std::vector<int>{22}));
    // The Adventure tab stays empty because no row here is of its kind, and 25, the school's,
    // turns up under no tab. The last click goes back to Day, so the list is also checked after
    // other tabs, one of them empty, were shown.
    const std::pair<const char*, std::vector<int>> tabs[] = {
        {"OnClick_TabNormal", {21}}, {"OnClick_TabWeeks", {26}},    {"OnClick_TabMonth", {23}},
        {"OnClick_TabAdventure", {}}, {"OnClick_TabEvent", {24}}, {"OnClick_TabDay", {22}}};
    for (const auto& [operation, ids] : tabs) {
        // The handlers are called by name, and the result is checked first: a name the dialog does
        // not answer to then fails here and not as a puzzling list of the previous tab.
        EXPECT_TRUE(dialog->CallOperation(operation)) << operation;
        EXPECT_EQ(shown(), ids) << operation;
    }
}

}  // namespace

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/net/session/NSession.h"
#include "client/social/achievements/NAchieveDetailDlgGui.h"
#include "client/social/achievements/NAchievePopup.h"
#include "client/social/achievements/NAdventureSchoolDlgGui.h"
#include "client/social/achievements/NAdventureSchoolObjGui.h"
#include "client/social/achievements/NAdventureSchoolPopup.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiProgressBar.h"

namespace {

// The school dialog pushed on the scene manager and started; null when it did not open.
NAdventureSchoolDlgGui* OpenSchoolDialog() {
    if (!NManagerBase::sm_BaseInstance->PushDialog(NAdventureSchoolDlgGui::kPath,
                                                   GameLoad::CachingType::Mortality_LoadStep)) {
        return nullptr;
    }
    // The instance is read only after two frames, when the pushed dialog has had its start. The
    // pointer handed back belongs to the scene, and a caller must not keep it past the dialog's
    // destruction.
    eng::testing::RunFrames(2);
    return NAdventureSchoolDlgGui::sm_Instance.Get();
}

// The detail dialog at each step of an achievement standing at its second step with 2 of 5.
TEST_F(AchievementClaimTest, TheDetailDialogShowsEachStepByWhereTheAchievementStands) {
    AchievementParser::Achievement::Unit unit;
    unit.id = 7;
    unit.step = 1;
    unit.count = 2;
    m_Achievements->Recv_AchieveList({unit});
    NAchieveInven::AchieveInstance* instance = m_Achievements->FindAchieveInstances(7);
    // The row is copied, given its three steps and put back into this one instance, so the row
    // held by the table keeps its own steps.
    auto row = std::make_shared<NAchieveData>(*instance->m_Data);
    row->m_DetailStep.resize(3);
    for (std::uint32_t i = 0; i < 3; ++i) {
        row->m_DetailStep[i].m_MethodType = NAchieveMethod::Count;
        // The steps ask for 4, 5 and 6, all different, so the number after the slash tells which
        // step the text was made from.
        row->m_DetailStep[i].m_ConditionCount = 4 + i;
    }
    instance->m_Data = row;

    NAchieveDetailDlgGui* dialog = NAchieveDetailDlgGui::Open(*instance, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(NAchieveDetailDlgGui::Open(*instance, 1), nullptr) << "one detail dialog at a time";
    struct Case {
        std::uint16_t step;
        const char* progress;
    };
    // The achievement stands at step 1 with 2 counted. Step 0 lies behind it and is shown full, 4
    // of 4; step 1 shows the real count, 2 of 5; step 2 has not begun, 0 of 6. Step 5 is past the
    // three steps and falls back to 0 of 0 without reading a step that is not there.
    for (const Case& c : {Case{0, "4 / 4"}, Case{1, "2 / 5"}, Case{2, "0 / 6"}, Case{5, "0 / 0"}}) {
        SCOPED_TRACE(c.step);
        dialog->UpdateGui(*instance, c.step);
        EXPECT_EQ(dialog->m_TxProgress->Text(), c.progress);
    }
}

// A claim redraws the open popups: the achievement popup's claimed row, the school popup's mission.
TEST_F(AchievementClaimTest, AClaimRedrawsTheOpenPopups) {
    AchievementParser::Achievement::Unit unit;
    unit.id = 7;
    unit.state = NAchieveState::Complete;
    m_Achievements->Recv_AchieveList({unit});
    eng::SceneObject* lobby = eng::SceneObject::Create("Popups");
    auto* popup = lobby->AddComponent<NAchievePopup>();
    // The popups are added as bare components and not pushed from a path, so the grid and the
    // mission object they draw into have to be handed to them here, before the first UpdateGui.
    popup->m_Grid = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Grid", lobby));
    auto* school = lobby->AddComponent<NAdventureSchoolPopup>();
    school->m_AdvObject = eng::Ref<NAchieveObjectGui>(NAchieveObjectGui::Create(*lobby, 0));
    school->m_AdvObject->SetAchievement(7);
    popup->UpdateGui();
    ASSERT_EQ(popup->Rows().size(), 1u);
    EXPECT_EQ(popup->Rows()[0]->m_TxState->Text(), "Complete");
    EXPECT_EQ(school->m_AdvObject->m_TxState->Text(), "Complete");
    // The school dialog lists the school's missions only: the list's answer fills it.
    NAchieveData mission;
    mission.m_AchieveDataIndex = 40;
    mission.m_AchieveType = NAchieveType::School;
    // The table is about to be set again with new rows, so row 7 is copied out of it first.
    // Without that copy, achievement 7, which both popups show, would have no row beside mission
    // 40.
    std::vector<NAchieveData> rows{*m_Data->FindAchieveDataMap(7), mission};
    testsupport::SetTableRows(m_Data->m_AchieveDataLoad, m_Data->m_AchieveDataMap, rows,
                              &NAchieveData::m_AchieveDataIndex);
    AchievementParser::Achievement::Unit lesson;
    lesson.id = 40;
    lesson.state = NAchieveState::Complete;
    auto* schoolDialog = lobby->AddComponent<NAdventureSchoolDlgGui>();
    schoolDialog->m_Grid = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("SchoolGrid", lobby));
    m_Achievements->Recv_AchieveList({unit, lesson});
    m_Server->SetReply("AchievementList", R"({"ret_code":0})");
    // The answer carries no list of its own; the two units come from the call above. What is
    // tested is that the end of the request redraws the school dialog, and that of the two it
    // takes only 40.
    ASSERT_TRUE(Run(m_Session->Process_AchieveList(false)));
    ASSERT_EQ(schoolDialog->Rows().size(), 1u);
    EXPECT_EQ(schoolDialog->Rows()[0]->AchievementId(), 40);

    // The reply's own record says the step was taken.
    m_Server->SetReply("TakeAchievementReward",
                       R"({"ret_code":0,"achievement":{"updateRawData":"7:0:2:0"}})");
    ASSERT_TRUE(Run(m_Session->Process_TakeAchievementReward({7}, false)));
    // The store is asserted before the texts, so an answer whose record was not taken in stops the
    // test here and doesn't appear as two wrong labels.
    ASSERT_EQ(m_Achievements->FindAchieveInstances(7)->State(), NAchieveState::Rewarded);
    // The test calls no UpdateGui after the claim, so both new texts, in the popup's row and in
    // the school popup's mission, come from the claim's own announcement.
    EXPECT_EQ(popup->Rows()[0]->m_TxState->Text(), "Taken");
    EXPECT_EQ(school->m_AdvObject->m_TxState->Text(), "Taken");

    m_Server->SetReply("TakeAchievementReward",
                       R"({"ret_code":0,"achievement":{"updateRawData":"40:0:2:0"}})");
    m_Achievements->Dirty_Reward = true;
    ASSERT_TRUE(Run(m_Session->Process_TakeAchievementReward({40}, false)));
    EXPECT_EQ(schoolDialog->Rows()[0]->m_TxState->Text(), "Taken");
}

// School missions with three steps (2, 3 and 4 to count), each played in the hero screen.
void SetSchoolRows(NDataManager& data, const std::vector<int>& ids) {
    // A single detail object is shared by all steps of all missions. The rows hold it by shared
    // pointer, so a change made to it for one step would reach every other.
    auto detail = std::make_shared<NAchieveDetailData>();
    detail->m_DetailType = NAchieveDetailType::Hero_Enhance;
    std::vector<NAchieveData> rows;
    for (int id : ids) {
        NAchieveData row;
        row.m_AchieveDataIndex = id;
        row.m_AchieveType = NAchieveType::School;
        row.m_DetailStep.resize(3);
        for (std::uint32_t i = 0; i < 3; ++i) {
            row.m_DetailStep[i].m_DetailData = detail;
            row.m_DetailStep[i].m_MethodType = NAchieveMethod::Count;
            row.m_DetailStep[i].m_ConditionCount = 2 + i;
        }
        rows.push_back(row);
    }
    testsupport::SetTableRows(data.m_AchieveDataLoad, data.m_AchieveDataMap, rows,
                              &NAchieveData::m_AchieveDataIndex);
}

// The school dialog's detail shows the first school mission still running at its step, saves it as the one
// last seen, and its shortcut closes the dialog on the way to the screen where the step is played.
TEST_F(AchievementClaimTest, TheSchoolDialogsDetailShowsTheMissionInProgress) {
    SetSchoolRows(*m_Data, {40, 41, 42});
    AchievementParser::Achievement::Unit done;
    done.id = 40;
    // Mission 40 is rewarded at its last step, index 2 of three, and 42 is still at its beginning.
    // That leaves 41 as the first one running, though it is neither first nor last in the list.
    done.step = 2;
    done.state = NAchieveState::Rewarded;
    AchievementParser::Achievement::Unit running;
    running.id = 41;
    running.step = 1;
    running.count = 1;
    AchievementParser::Achievement::Unit later;
    later.id = 42;
    m_Achievements->Recv_AchieveList({done, running, later});
    // The last seen mission and step are set to 0 first, so the 41 and 1 read back further down
    // must have been saved by the dialog.
    NConfigManager::SetLastSchoolIndex(0);
    NConfigManager::SetLastSchoolStep(0);
    NAdventureSchoolDlgGui* dialog = OpenSchoolDialog();
    ASSERT_NE(dialog, nullptr);
    // The finished mission stays listed beside the others; being done only keeps it out of the
    // detail view.
    EXPECT_EQ(dialog->Rows().size(), 3u);
    NAdventureSchoolObjGui* detail = dialog->m_DetailView.Get();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->DataKey(), 41);
    EXPECT_EQ(detail->Step(), 1);
    // Step 1 asks for 2 + 1 = 3 and one has been counted, so the text is "1 / 3" and the bar
    // stands at a third.
    EXPECT_EQ(detail->m_TxProgress->Text(), "1 / 3");
    EXPECT_FLOAT_EQ(detail->m_ProgressBar->Value(), 1.0f / 3.0f);
    EXPECT_TRUE(detail->m_Shortcut->Owner().ActiveSelf()) << "a running step leads to its screen";
    EXPECT_FALSE(detail->m_RewardItem->Owner().ActiveSelf()) << "a step without a reward shows none";
    EXPECT_FALSE(detail->m_RewardCard->Owner().ActiveSelf());
    EXPECT_EQ(NConfigManager::LastSchoolIndex(), 41);
    EXPECT_EQ(NConfigManager::LastSchoolStep(), 1);

    detail->OnClick_ShortCut();
    // The target follows from the step's detail: SetSchoolRows gives every step the type
    // Hero_Enhance, and that leads to the hero stage.
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Hero);
    // The mark is read at once, with no frame run in between; the test checks that closing was
    // asked for and does not wait for the dialog to go.
    EXPECT_TRUE(dialog->m_WillClose) << "the shortcut closes the school dialog";
}

// The school dialog reads the tutorial's state when it starts: the playing tutorial's index, or 0 and not
// playing without a tutorial manager or with none loaded.
TEST_F(AchievementClaimTest, TheSchoolDialogReadsTheTutorialStateAtItsStart) {
    SetSchoolRows(*m_Data, {41});
    eng::SceneObject* overlay = eng::SceneObject::Create("Tutorial");
    overlay->DontDestroyOnLoad();
    struct Case {
        bool manager;
        int index;
        bool playing;
    };
    // The case without a manager has to come first. Once the component is added it stays on the
    // overlay for the later cases, which only change its index, from 45 to 0.
    for (const Case& c : {Case{false, 0, false}, Case{true, 45, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(c.index);
        NTutorialManagerGui* tutorial = nullptr;
        if (c.manager) {
            tutorial = overlay->GetComponent<NTutorialManagerGui>();
            if (!tutorial) {
                tutorial = overlay->AddComponent<NTutorialManagerGui>();
            }
            tutorial->m_TutorialIndex = c.index;
        }
        NAdventureSchoolDlgGui* dialog = OpenSchoolDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->m_StartTutoIndex, c.index);
        EXPECT_EQ(dialog->m_StartTutoPlaying, c.playing);
        // A tutorial that starts later does not change what the open dialog read.
        if (tutorial) {
            tutorial->m_TutorialIndex = 46;
            RunPaced([] { return false; }, 1);
            EXPECT_EQ(dialog->m_StartTutoIndex, c.index);
        }
        // The dialog must be gone before the next case opens one, because the tutorial's state is
        // read at a dialog's start and a dialog left open would still hold the previous case's
        // values.
        eng::World::DestroyImmediate(&dialog->Owner());
    }
}

// A school entry keeps its own step: its state and its shortcut follow where the mission stands (step 1 of 3,
// 2 counted of 3).
TEST_F(AchievementClaimTest, ASchoolEntryDrawsItsOwnStepAndLeadsOnlyOnceReached) {
    SetSchoolRows(*m_Data, {41});
    AchievementParser::Achievement::Unit running;
    running.id = 41;
    running.step = 1;
    running.count = 2;
    m_Achievements->Recv_AchieveList({running});
    eng::SceneObject* view = eng::SceneObject::Create("Entry");
    auto* entry = view->AddComponent<NAdventureSchoolObjGui>();
    // The entry was added as a bare component, so these two calls give it the labels, the bar and
    // the shortcut that Show writes to. They have to run before the first Show.
    NAchieveObjectGui::BuildRow(*view, *entry);
    NAchieveObjectGui::BuildDetail(*view, *entry);
    struct Case {
        std::uint16_t step;
        NAchieveState state;
        const char* progress;
        float bar;
        // Whether the shortcut is shown and where it leads are kept as separate columns because
        // they do not go together: step 0 hides it yet a call still leads to the hero stage, while
        // step 2 shows it and leads nowhere.
        bool shortcutShown;
        NSceneStage goesTo;
    };
    // The steps ask for 2, 3 and 4. Step 0 is behind the mission and counts as rewarded, 2 of 2;
    // step 1 takes the mission's own count, 2 of 3; step 2 isn't reached, 0 of 4. Step 7 does not
    // exist, so it shows 0 of 0 with an empty bar and no shortcut.
    const Case kCases[] = {
        {0, NAchieveState::Rewarded, "2 / 2", 1.0f, false, NSceneStage::SceneStage_Hero},
        {1, NAchieveState::None, "2 / 3", 2.0f / 3.0f, true, NSceneStage::SceneStage_Hero},
        {2, NAchieveState::None, "0 / 4", 0.0f, true, NSceneStage::SceneStage_None},
        {7, NAchieveState::None, "0 / 0", 0.0f, false, NSceneStage::SceneStage_None},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.step);
        // The target is cleared for each case. Otherwise the hero stage set by step 1 would still
        // stand when step 2, which must set nothing, is checked.
        m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
        entry->Show(41, c.step);
        EXPECT_EQ(entry->State(), c.state);
        EXPECT_EQ(entry->m_TxProgress->Text(), c.progress);
        EXPECT_FLOAT_EQ(entry->m_ProgressBar->Value(), c.bar);
        EXPECT_EQ(entry->m_Shortcut->Owner().ActiveSelf(), c.shortcutShown);
        entry->OnClick_ShortCut();
        EXPECT_EQ(m_Session->ToSceneStage(), c.goesTo);
    }
}

// A shortcut that waited for the posts runs once the post list has arrived, and only once.
class ShortCutProbe : public NAchieveObjectGui {
public:
    int m_Runs = 0;
    // The override only counts, so the probe sends the session nowhere and the number of runs is
    // the whole effect of the shortcut.
    void OnClick_ShortCut() override { ++m_Runs; }
};

TEST_F(AchievementClaimTest, AShortCutWaitingForThePostListRunsOnceItArrives) {
    auto* probe = eng::SceneObject::Create("Probe")->AddComponent<ShortCutProbe>();
    // The store keeps the waiting shortcut as a reference to a plain component. The probe's count
    // shows that the call still arrives at the overridden handler.
    m_Achievements->AchieveObjectGuiForShortCut = eng::Ref<eng::Component>(probe);
    m_Server->SetReply("GetPostList", R"({"ret_code":0})");
    ASSERT_TRUE(Run(m_Session->Process_PostAllRequest(false)));
    EXPECT_EQ(probe->m_Runs, 1);
    EXPECT_FALSE(m_Achievements->AchieveObjectGuiForShortCut);
    // The first answer has emptied the reference, so the second finds nothing waiting and the
    // count stays at one.
    ASSERT_TRUE(Run(m_Session->Process_PostAllRequest(false)));
    EXPECT_EQ(probe->m_Runs, 1);
}

}  // namespace
