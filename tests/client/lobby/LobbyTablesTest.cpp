/*
 * Checks the lobby's rules for locks, marks, shortcuts, labels and panels piece by piece, with
 * objects and table rows that the tests build themselves instead of walking the client in from
 * login. The fixture supplies a screen, a popup manager and a user; a test then fills the store or
 * static flag it is about, calls the gui's method and reads back active states, texts or statics.
 * Much of that state is static and outlives a test, so it is reset by the fixture or by the test
 * that changed it. Within a test, cases share objects, so their order can matter.
 */
#include "client/base/NConfigManager.h"
#include "client/battle/NGameManager.h"
#include "client/data/NAchieveData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/data/NStageData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/lobby/NBattleSelectDlgGui.h"
#include "client/lobby/NEventPageGate.h"
#include "client/lobby/NNetBuffInfoGui.h"
#include "client/lobby/NPanelGrowStrongGui.h"
#include "client/lobby/NPanelRandScreenGui.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NCollectionInven.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NEventInven.h"
#include "client/model/social/NNoticeBoardInven.h"
#include "client/modes/NUpdateUserInfoGui.h"
#include "client/modes/daily/NPanelEnterGameUseFreeTicketGui.h"
#include "client/net/session/NPopupManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTesting.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/gui/GuiWidget.h"
#include "engine/platform/LocalDevice.h"
#include "engine/platform/Platform.h"
#include "engine/testing/Testing.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mode = NBattleSelectDlgGui::BattleMode;

// Holds what the tests share: a user whose type, depth and raid flag decide what is unlocked, and
// the popup manager whose queue can be inspected. Both are plain pointers to components of scene
// objects made in SetUp; the fixture does not delete them itself.
class LobbyTablesTest : public testsupport::ClientTest {
protected:
    // The base set-up and the screen come before any object is created. No data manager is made
    // here, because tests fill its tables differently: some through Campaign, others with
    // achievement, product or event rows of their own.
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        eng::SceneObject::Create("NConstants")->AddComponent<NConstants>();
        m_Popups = eng::SceneObject::Create("NPopupManager")->AddComponent<NPopupManager>();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // The chosen mode is static, so a value left by an earlier test would still be there. It
        // is cleared both before and after each test, which lets a test read None as "nothing was
        // chosen".
        NBattleSelectDlgGui::sm_BattleMode = Mode::None;
    }
    void TearDown() override {
        NBattleSelectDlgGui::sm_BattleMode = Mode::None;
        // The shop store is a singleton that is not tied to the scene objects. Replacing it with a
        // fresh one forgets the products recorded as used; otherwise 10101 and 10104 would stay
        // used and a later test expecting a free summon would fail.
        NShopInven::Instance() = NShopInven();
        ClientTest::TearDown();
    }
    // The unlock stages as adventure stages of world 1, and the account's depth.
    void Campaign(int depth) {
        // Creates the data manager as well as filling it, so a test calls this at most once and
        // does not make a data manager of its own beside it.
        auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        std::vector<NStageData> stages;
        // These are the stages named as unlock stages in the battle mode cases. A mode given a new
        // unlock stage needs a row here too.
        for (int index : {10, 20, 30, 40, 70, 110, 261}) {
            // The reference is used only within this pass, since the next emplace_back may move
            // the rows to new storage.
            NStageData& row = stages.emplace_back();
            row.m_StageIndex = index;
            row.m_Chapter = 1;
            row.m_World = NAdvStageDepth::World1;
            row.m_GameMode = NGameMode::Adventure;
        }
        NWorldData world;
        world.m_WorldIndex = 1;
        testsupport::SetCampaignRows(*data, stages, {{1, NAdvStageDepth::World1}}, {world});
        // The order is rows, then the stage info, then the account's depth, so that the depth is
        // set against a finished campaign.
        data->BuildStageInfo();
        // The depth counts as reached: with 30, a mode that unlocks at stage 30 is open and one
        // that unlocks at 40 is locked.
        m_User->SetStageDepth(NStageDepth::Adventure, depth, false);
    }

    // Read by the battle mode test to see which dialog was queued, and for which scene.
    NPopupManager* m_Popups = nullptr;
    NUserInstance* m_User = nullptr;
};

// Compares three answers to the same question for each mode: its unlock stage, the lock object
// shown in the dialog and the entry check. At depth 30 the daily dungeon sits exactly on the limit
// and is open, while the raid at 40 is the first one locked.
TEST_F(LobbyTablesTest, BattleModesUnlockByTheirAdventureStage) {
    Campaign(30);
    // The user type has to be an ordinary one here, because a GM account passes the entry check
    // whatever its depth is.
    m_User->m_UserType = UserTypeCode::Normal;
    eng::SceneObject* object = NObjectTemplate::Find(NBattleSelectDlgGui::kPath)->Instantiate();
    auto* dialog = object->GetComponent<NBattleSelectDlgGui>();
    eng::testing::RunFrames(2);
    ASSERT_TRUE(dialog->Init());
    struct Case {
        Mode mode;
        int stage;
        bool locked;
    };
    const Case cases[] = {
        {Mode::Tower, 10, false},       {Mode::Pvp, 20, false},      {Mode::Daily, 30, false},
        {Mode::Raid, 40, true},         {Mode::RoadTrial, 70, true}, {Mode::Invade, 110, true},
        {Mode::DeathTemple, 261, true}, {Mode::Arena, 261, true},
    };
    for (const Case& c : cases) {
        // The dialog's locks are found by the mode's enum value, so the order of the lock list and
        // the order of the enum have to change together.
        const auto index = static_cast<std::size_t>(c.mode);
        EXPECT_EQ(NBattleSelectDlgGui::UnlockStageOf(c.mode), c.stage);
        EXPECT_EQ(dialog->m_Locks[index]->ActiveSelf(), c.locked) << c.stage;
        EXPECT_EQ(NBattleSelectDlgGui::CheckEntry(c.mode), !c.locked) << c.stage;
    }
    // Staff accounts pass every lock.
    m_User->m_UserType = UserTypeCode::GM;
    // The depth is still 30 and the arena needs 261, so only the user type can make this true.
    EXPECT_TRUE(NBattleSelectDlgGui::CheckEntry(Mode::Arena));

    // A chosen mode is remembered and the dialog queued to reopen on the lobby, even with no lobby manager.
    dialog->OnClick_Raid();
    // The account is still GM at this point. As an ordinary one at depth 30 it would be short of
    // the raid's stage 40, and a refused mode is not remembered.
    EXPECT_EQ(NBattleSelectDlgGui::sm_BattleMode, Mode::Raid);
    // Stops the test if the queue is empty, since the first entry is read next. The size also
    // shows that one click queues one dialog.
    ASSERT_EQ(m_Popups->m_PopupList.size(), 1u);
    EXPECT_EQ(m_Popups->m_PopupList[0]->m_path, NBattleSelectDlgGui::kPath);
    EXPECT_EQ(m_Popups->m_PopupList[0]->m_stage, NSceneStage::SceneStage_Lobby);
}

// The mode buttons sit in the dialog's scrolled list: a tap on each in view reaches that button, not the
// dialog's frame behind it, and a locked mode answers with its message.
TEST_F(LobbyTablesTest, ATapOnAModeButtonReachesItThroughTheDialog) {
    // Depth 20 opens the tower at 10 and player battles at 20 but leaves the daily dungeon at 30
    // locked, so the last tap has a locked mode to hit.
    Campaign(20);
    m_User->m_UserType = UserTypeCode::Normal;
    eng::SceneObject* camera = eng::World::Get().Find("UI Root/UI Camera");
    ASSERT_NE(camera, nullptr);
    // The dialog is placed under the gui camera, because this test sends real screen points
    // through that camera. The unlock test calls the dialog's methods directly and needs no parent
    // for it.
    eng::SceneObject* object = NObjectTemplate::Find(NBattleSelectDlgGui::kPath)->Instantiate(camera);
    eng::testing::RunFrames(2);
    for (const char* button : {"OnClick_Infinity", "OnClick_Pvp", "OnClick_Daily"}) {
        const std::string path = object->Path() + "/Scroll/Grid/" + button;
        SCOPED_TRACE(path);
        eng::Vector2 point;
        // Without a screen point the raycast below would mean nothing, so a widget that can't be
        // found ends the test here.
        ASSERT_TRUE(eng::testing::WidgetScreenPoint(path, point));
        ASSERT_TRUE(eng::GuiCamera::Raycast(point));
        // The whole path is compared, so a hit on the dialog's frame or on a neighbouring button
        // fails even though the raycast itself succeeded.
        EXPECT_EQ(eng::GuiCamera::LastHitObject()->Path(), path);
    }
    // Any box already open is closed first, so that the message text found after the tap can only
    // come from that tap.
    NOkMessageBox::CloseMessageBox();
    ASSERT_TRUE(eng::testing::TapWidget(object->Path() + "/Scroll/Grid/OnClick_Daily"));
    eng::testing::RunFrames(1);
    EXPECT_TRUE(NOkMessageBox::sm_ContentText) << "the daily dungeon waits for stage 30";
    EXPECT_EQ(NBattleSelectDlgGui::sm_BattleMode, Mode::None);
    NOkMessageBox::CloseMessageBox();
    eng::testing::RunFrames(1);
}

// Puts each store into a known state and applies them all with one UpdateNewMarks call. The list
// of marks is incomplete on purpose, with ten entries and an empty one at index 4, and the update
// has to get through it.
TEST_F(LobbyTablesTest, MarksLightFromTheirStoresAndShortMarkListsAreSkipped) {
    auto* collection = eng::SceneObject::Create("Collection")->AddComponent<NCollectionInven>();
    collection->NewReward = true;
    Campaign(40);
    m_User->SetShowRaid(true);
    // Both free summons were used and have no cool-down: no free summon waits.
    for (std::uint32_t product : {10101u, 10104u}) {
        NetShopInfo used;
        used.ProductId = product;
        // A product counts as used because it has an entry under its index. While the map is empty
        // the summon mark is lit, as the achievement and summon test shows.
        NShopInven::Instance().m_ProductInstMap[static_cast<int>(product)] = std::make_shared<NProductInstance>(used);
    }
    auto* screen = eng::SceneObject::Create("Lobby")->AddComponent<NSceneLobbyRootGui>();
    screen->m_objBattleNew = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("BattleNew"));
    // The list is optional, so it has to be created before marks can be added to it.
    screen->m_NewMarks.emplace();
    for (int i = 0; i < 10; ++i) {
        eng::SceneObject* mark = eng::SceneObject::Create("Mark" + std::to_string(i));
        // Every mark starts lit, so a dark one afterwards proves that the update switched it off
        // and did not just leave it alone.
        mark->SetActive(true);
        // The cases below dereference the entry they name, so a new case must not use the mark
        // whose value is 4, or one whose value is 10 or more.
        screen->m_NewMarks->emplace_back(i == 4 ? nullptr : mark);
    }
    screen->UpdateNewMarks();
    using M = NSceneLobbyRootGui::NewMarkType;
    struct Case {
        M mark;
        bool lit;
    };
    const Case cases[] = {
        {M::WebNotice, false}, {M::Collection, true}, {M::Achieve, false},
        {M::LeftFolder, true}, {M::Card, false},      {M::SummonShop, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((*screen->m_NewMarks)[static_cast<std::size_t>(c.mark)]->ActiveSelf(), c.lit)
            << eng::EnumToString(c.mark);
    }
    // Lit by the raid flag set above, together with depth 40, which is the raid's unlock stage.
    EXPECT_TRUE(screen->m_objBattleNew->ActiveSelf());
    for (M never : {M::PackageRuby, M::PackageGold, M::PackageRubyBig}) {
        EXPECT_FALSE(NSceneLobbyRootGui::IsNewMark(never));
    }
    m_User->SetShowRaid(false);
    // Refreshes the battle mark alone, without another pass over the whole list.
    screen->OnBattleNew();
    EXPECT_FALSE(screen->m_objBattleNew->ActiveSelf());
}

// The notice board's mark is lit while the board holds a stamp newer than the saved one the player saw.
TEST_F(LobbyTablesTest, TheNoticeBoardMarkComparesTheBoardsStampWithTheSavedOne) {
    using M = NSceneLobbyRootGui::NewMarkType;
    // board says whether the store's component exists, stamp is the board's latest one and seen is
    // the saved one.
    struct Case {
        bool board;
        std::int32_t stamp;
        int seen;
        bool lit;
    };
    // The mark needs a board and a stamp strictly above the saved one: 7 against 0 lights it,
    // while 7 against 7 or 9 does not. In the first case 7 is above 0 as well, but there is no
    // board to ask.
    const Case cases[] = {
        {false, 7, 0, false}, {true, 0, 0, false}, {true, 7, 0, true},
        {true, 7, 7, false},  {true, 7, 9, false},
    };
    eng::SceneObject* board = nullptr;
    for (const Case& c : cases) {
        // The board is created for the first case that wants one and is never removed, so cases
        // without a board must stay at the front of the table.
        if (c.board && !board) {
            board = eng::SceneObject::Create("NoticeBoard");
            board->AddComponent<NNoticeBoardInven>();
        }
        NNoticeBoardInven::m_Latest_stamp = c.stamp;
        NConfigManager::Setlatest_stamp(c.seen);
        EXPECT_EQ(NSceneLobbyRootGui::IsNewMark(M::WebNotice), c.lit) << c.stamp << " seen " << c.seen;
    }
    NNoticeBoardInven::m_Latest_stamp = 0;
}

TEST_F(LobbyTablesTest, AchievementItemAndFreeSummonMarksAskTheirStores) {
    using M = NSceneLobbyRootGui::NewMarkType;
    auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    std::vector<NAchieveData> rows(3);
    // One row for each kind of achievement. The indices 1, 2 and 3 are the ids that the records
    // below refer to.
    const std::pair<int, NAchieveType> kinds[] = {
        {1, NAchieveType::Daily}, {2, NAchieveType::School}, {3, NAchieveType::LevelPackage}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].m_AchieveDataIndex = kinds[i].first;
        rows[i].m_AchieveType = kinds[i].second;
    }
    // A received record carries just an id and a state, so the rows that tell its type must be in
    // place before the first list arrives.
    testsupport::SetTableRows(data->m_AchieveDataLoad, data->m_AchieveDataMap, rows,
                              &NAchieveData::m_AchieveDataIndex);
    NProductData summon;
    summon.m_ProductIndex = 10104;
    summon.m_waitMin = 60;
    // A free summon's cool-down is its row's: first-buy cool-down products only.
    summon.m_ProductType = NProductType::CoolTimeFirstBuy;
    testsupport::SetTableRows(data->m_ProductDataLoad, data->m_ProductDataMap, {summon},
                              &NProductData::m_ProductIndex);
    auto* achievements = eng::SceneObject::Create("Achievements")->AddComponent<NAchieveInven>();
    const auto record = [](std::uint32_t id, NAchieveState state) {
        AchievementParser::Achievement::Unit unit;
        unit.id = id;
        unit.state = state;
        return unit;
    };
    // Before any list the login reply's marks answer.
    achievements->NewAchievementSchoolFromServer = true;
    EXPECT_FALSE(NSceneLobbyRootGui::IsNewMark(M::Achieve));
    EXPECT_TRUE(NSceneLobbyRootGui::IsNewMark(M::AdvSchool));
    // The quick mark stands for either of the two marks, here the school one. The cases below
    // check the same rule as achieve or school.
    EXPECT_TRUE(NSceneLobbyRootGui::IsNewMark(M::AchieveQuick));
    struct Case {
        std::vector<AchievementParser::Achievement::Unit> held;
        bool achieve;
        bool school;
    };
    const Case cases[] = {
        // A complete package achievement is taken in the package shop: no achievement mark.
        {{record(1, NAchieveState::Rewarded), record(3, NAchieveState::Complete)}, false, false},
        {{record(1, NAchieveState::Complete)}, true, false},
        {{record(1, NAchieveState::Rewarded), record(2, NAchieveState::Complete)}, false, true},
    };
    for (const Case& c : cases) {
        // Each list replaces the one before. The server's school flag is still true, yet the first
        // case expects no school mark: once a list has come, the list decides.
        achievements->Recv_AchieveList(c.held);
        EXPECT_EQ(NSceneLobbyRootGui::IsNewMark(M::Achieve), c.achieve);
        EXPECT_EQ(NSceneLobbyRootGui::IsNewMark(M::AdvSchool), c.school);
        EXPECT_EQ(NSceneLobbyRootGui::IsNewMark(M::AchieveQuick), c.achieve || c.school);
    }

    // An item still marked new lights the item mark.
    EXPECT_FALSE(NSceneLobbyRootGui::IsNewMark(M::Item));
    auto info = std::make_shared<NItemInfo>();
    info->item_seq = 77;
    auto item = std::make_shared<NItemInstance>(info);
    NItemInven::Instance().AddItemInst(item);
    EXPECT_FALSE(NSceneLobbyRootGui::IsNewMark(M::Item));
    // The item was added while it was not new and is marked afterwards, so the mark follows the
    // item's present state and not its state when it was added.
    item->SetNewItem(true);
    EXPECT_TRUE(NSceneLobbyRootGui::IsNewMark(M::Item));
    NItemInven::Instance().Clear();

    // Free summons: a product never used is free; a cool-down product once its wait has passed.
    eng::DateTime::SetClock([] { return eng::DateTime(2031, 5, 6, 12, 0, 0).Ticks(); });
    // The shop map is still empty, so neither summon has been used and both are free. This relies
    // on the fixture resetting the store between tests.
    EXPECT_TRUE(NSceneLobbyRootGui::IsNewMark(M::SummonShop));
    NShopInven& shop = NShopInven::Instance();
    NetShopInfo used;
    used.ProductId = 10101;
    // Once 10101 is used it has no product row to give it a cool-down, which leaves 10104 to
    // decide the mark.
    shop.m_ProductInstMap[10101] = std::make_shared<NProductInstance>(used);
    NetShopInfo waiting;
    waiting.ProductId = 10104;
    shop.m_ProductInstMap[10104] = std::make_shared<NProductInstance>(waiting);
    NetShopInfo& coolDown = shop.m_ProductInstMap[10104]->BaseInfo();
    // The account's entry gets a different type from the product row on purpose. The summon still
    // becomes free after its wait, which shows that the row's type is the one that counts.
    coolDown.Type = NProductType::CoolTimeMaxBuy;
    // The row's wait is 60 minutes: after 30 the summon is not free, and at exactly 60 it already
    // is. The fixed clock is what makes that limit exact.
    const std::pair<int, bool> waits[] = {{30, false}, {60, true}, {90, true}};
    for (const auto& [minutesAgo, free] : waits) {
        coolDown.StartCooltime = eng::DateTime(2031, 5, 6, 12, 0, 0).AddMinutes(-minutesAgo);
        EXPECT_EQ(NSceneLobbyRootGui::IsNewMark(M::SummonShop), free) << minutesAgo;
    }
    // Removes the fixed clock, which would otherwise keep the time frozen for the tests that
    // follow.
    eng::DateTime::SetClock({});
}

// No frame runs in this test, so every position read below was set by the call itself and not by a
// tween that moved on.
TEST_F(LobbyTablesTest, AFolderSlidesWhenItChangesAndJumpsWhenAskedForTheStateItHas) {
    auto* screen = eng::SceneObject::Create("Lobby")->AddComponent<NSceneLobbyRootGui>();
    eng::SceneObject* group = eng::SceneObject::Create("Folder");
    auto* slide = group->AddComponent<eng::GuiTweenPosition>();
    eng::SceneObject* hidden = eng::SceneObject::Create("Hide");
    hidden->SetLocalPosition({-300.0f, 0.0f, 0.0f});
    eng::SceneObject* shown = eng::SceneObject::Create("Show");
    shown->SetLocalPosition({100.0f, 50.0f, 0.0f});
    // The folder's height of 20 differs from both markers, which stand at 0 and 50. Reading 20
    // back later therefore shows that only x is taken from them.
    group->SetLocalPosition({-300.0f, 20.0f, 0.0f});
    screen->m_FolderObj = eng::Ref<eng::SceneObject>(group);
    screen->m_objFolderHide = eng::Ref<eng::SceneObject>(hidden);
    screen->m_objFolderShow = eng::Ref<eng::SceneObject>(shown);
    for (int i = 0; i < 3; ++i) {
        screen->m_sideArrow.emplace_back(eng::SceneObject::Create("Arrow" + std::to_string(i)));
    }
    // Opening a closed folder slides it along x; the arrows alternate.
    screen->FolderIcon(true);
    EXPECT_TRUE(screen->m_OpenFolder);
    // The folder has not moved yet: the slide is set up from -300 to 100 and stands at its
    // beginning.
    EXPECT_EQ(group->LocalPosition().x, -300.0f);
    EXPECT_EQ(slide->TweenFactor(), 0.0f);
    EXPECT_EQ(slide->From().x, -300.0f);
    EXPECT_EQ(slide->To().x, 100.0f);
    EXPECT_EQ(slide->To().y, 20.0f);
    EXPECT_FALSE(screen->m_sideArrow[0]->ActiveSelf());
    EXPECT_TRUE(screen->m_sideArrow[1]->ActiveSelf());
    EXPECT_FALSE(screen->m_sideArrow[2]->ActiveSelf());
    // Asked for the state it has, it jumps there at once, keeping its height.
    screen->FolderIcon(true);
    // The second request finds the folder already marked open, so x goes straight to 100 although
    // the slide never ran.
    EXPECT_EQ(group->LocalPosition().x, 100.0f);
    EXPECT_EQ(group->LocalPosition().y, 20.0f);
}

TEST_F(LobbyTablesTest, TheSurveyButtonOpensOnlyAnHttpsSurveyPage) {
    auto device = std::make_unique<eng::LocalDevice>(&eng::Platform::Config());
    // Ownership passes to the platform on the next line. This plain pointer is kept to read the
    // opened addresses and is good only while that device stays installed.
    eng::LocalDevice* raw = device.get();
    eng::Platform::SetDevice(std::move(device));
    auto* screen = eng::SceneObject::Create("Lobby")->AddComponent<NSceneLobbyRootGui>();
    // The address is static, so it is saved here and put back at the end. The checks between are
    // all EXPECT, which do not leave the test early, so the last line is reached.
    const std::string shipped = NSceneLobbyRootGui::sm_SurveyUrl;
    NSceneLobbyRootGui::sm_SurveyUrl = "http://survey.example.invalid/form";
    screen->OnClick_SurvayEvent();
    EXPECT_TRUE(raw->OpenedUrls().empty());
    NSceneLobbyRootGui::sm_SurveyUrl = "https://survey.example.invalid/form";
    screen->OnClick_SurvayEvent();
    // Compares the whole list, so it also shows that the first click added nothing later on.
    EXPECT_EQ(raw->OpenedUrls(), std::vector<std::string>{"https://survey.example.invalid/form"});
    NSceneLobbyRootGui::sm_SurveyUrl = shipped;
}

TEST_F(LobbyTablesTest, TheGrowStrongSummonShortcutsOpenTheSummonShopOnTheirPage) {
    using Page = NSceneSummonShopRootGui::NSalePage;
    auto* panel = eng::SceneObject::Create("GrowStrong")->AddComponent<NPanelGrowStrongGui>();
    // Outside a battle the shortcuts do nothing.
    eng::testing::RunFrames(1);
    panel->OnClick_GoSummonShop_Charm();
    // EventLimit is the page the static holds before any shortcut has worked, which is why the
    // test sets it back at the end.
    EXPECT_EQ(NSceneSummonShopRootGui::sm_SelectSalePage, Page::EventLimit);
    // The game manager is what makes this a battle for the shortcuts. One frame is run before its
    // static instance is checked.
    eng::SceneObject::Create("Battle")->AddComponent<NGameManager>();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NGameManager::sm_GameManager && NSession::sm_Session());
    struct Case {
        void (NPanelGrowStrongGui::*click)();
        Page page;
    };
    const Case cases[] = {{&NPanelGrowStrongGui::OnClick_GoSummonShop, Page::HighHero},
                          {&NPanelGrowStrongGui::OnClick_GoSummonShop_Potential, Page::Potential},
                          {&NPanelGrowStrongGui::OnClick_GoSummonShop_Charm, Page::Charm}};
    for (const Case& c : cases) {
        (panel->*c.click)();
        // The three pages differ, so no click can pass on the page that the one before it
        // selected.
        EXPECT_EQ(NSceneSummonShopRootGui::sm_SelectSalePage, c.page);
    }
    EXPECT_EQ(NSession::sm_Session()->ToSceneStage(), NSceneStage::SceneStage_SummonShop);
    NSceneSummonShopRootGui::sm_SelectSalePage = Page::EventLimit;
}

// The lobby's battle mark lights for an open raid or a waiting reward, while the dialog's road
// trial mark follows the reward alone. The four cases are all the combinations of the two flags.
TEST_F(LobbyTablesTest, AWaitingRoadTrialRewardLightsTheBattleMarkAndTheModeDialogsMark) {
    auto* roadTrial = eng::SceneObject::Create("RoadTrial")->AddComponent<NRoadTrialInven>();
    // The raid is open, so its own mark may light.
    Campaign(40);
    auto* screen = eng::SceneObject::Create("Lobby")->AddComponent<NSceneLobbyRootGui>();
    screen->m_objBattleNew = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("BattleNew"));
    eng::SceneObject* object = NObjectTemplate::Find(NBattleSelectDlgGui::kPath)->Instantiate();
    auto* dialog = object->GetComponent<NBattleSelectDlgGui>();
    eng::testing::RunFrames(2);
    ASSERT_TRUE(dialog->m_objNewRoadTrial);
    struct Case {
        bool raid;
        bool reward;
        bool battleMark;
    };
    const Case cases[] = {
        {false, false, false}, {false, true, true}, {true, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        m_User->SetShowRaid(c.raid);
        roadTrial->NewRewardFlag = c.reward;
        // Setting the flags is followed by an explicit refresh of the screen and of the dialog,
        // since the marks are read without running a frame.
        screen->OnBattleNew();
        dialog->InitBattleMenu();
        EXPECT_EQ(screen->m_objBattleNew->ActiveSelf(), c.battleMark) << c.raid << c.reward;
        EXPECT_EQ(dialog->m_objNewRoadTrial->ActiveSelf(), c.reward) << c.raid << c.reward;
    }
}

TEST_F(LobbyTablesTest, TheTopGridsButtonsFollowTheSessionsDisplayFlagsWhileTheScreenLives) {
    auto* screen = eng::SceneObject::Create("Lobby")->AddComponent<NSceneLobbyRootGui>();
    // Pairs a button field of the screen with the static session setter that controls it, so that
    // one loop can cover all four.
    struct Case {
        eng::Ref<eng::SceneObject> NSceneLobbyRootGui::*button;
        void (*set)(bool);
    };
    const Case cases[] = {
        {&NSceneLobbyRootGui::m_EventBtn, &NSession::SetEventFlag},
        {&NSceneLobbyRootGui::m_SurvayEventBtn, &NSession::SetSurvayEventflag},
        {&NSceneLobbyRootGui::m_BtnSchool, &NSession::SetAdvSchoolflag},
        {&NSceneLobbyRootGui::m_NoticeEventBtn, &NSession::SetNoticeEventflag},
    };
    for (const Case& c : cases) {
        screen->*c.button = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Button"));
        c.set(true);
        // The setter is static and is not handed the screen, so the button can only change because
        // the screen listens to the session.
        EXPECT_TRUE((screen->*c.button)->ActiveSelf());
        c.set(false);
        EXPECT_FALSE((screen->*c.button)->ActiveSelf());
    }
    // Taken before the screen is destroyed, since its fields can't be read afterwards. The button
    // has no parent, so it does not go down with the screen's object.
    eng::SceneObject* kept = (screen->*cases[3].button).Get();
    // Destroys at once instead of at a later frame, because the flag is set again on the very next
    // step.
    eng::World::DestroyImmediate(&screen->Owner());
    // A closed screen hears nothing more.
    NSession::SetNoticeEventflag(true);
    EXPECT_FALSE(kept->ActiveSelf());
    NSession::SetNoticeEventflag(false);
}

TEST_F(LobbyTablesTest, EventPagesOpenOnlyHttpsAddressesOfAllowedHosts) {
    const std::vector<std::string> saved = NEventPageGate::sm_AllowedHosts;
    NEventPageGate::sm_AllowedHosts = {"events.example.test"};
    struct Case {
        const char* url;
        bool allowed;
    };
    // Scheme and host are compared without regard to case, and port 443, a path or a query does no
    // harm. The host itself must match: the allowed name as the start of a longer host, before an
    // @ or inside a query does not count.
    const Case cases[] = {
        {"https://events.example.test/season/1", true},
        {"HTTPS://Events.Example.Test:443/?a=1", true},
        {"http://events.example.test/", false},
        {"https://events.example.test.evil.test/", false},
        {"https://events.example.test@evil.test/", false},
        {"https://evil.test/?next=https://events.example.test/", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NEventPageGate::IsAllowed(c.url), c.allowed) << c.url;
    }
    NEventPageGate::sm_AllowedHosts = saved;
}

TEST_F(LobbyTablesTest, TheHeaderEscapesTheNicknameAndShowsOnlyADecimalAccountNumber) {
    struct Case {
        const char* nickname;
        const char* account;
        const char* text;
        const char* printed;
    };
    // An opening bracket is doubled so that the label prints it instead of reading a colour:
    // "[[ff0000]Red" is shown as "[ff0000]Red". An account that is not all digits is dropped
    // whole, so "12&x=1" gives empty brackets and not 12.
    const Case cases[] = {
        {"Nova", "1234", "Nova(1234)", "Nova(1234)"},
        {"[ff0000]Red", "77", "[[ff0000]Red(77)", "[ff0000]Red(77)"},
        {"Nova", "12&x=1", "Nova()", "Nova()"},
    };
    for (const Case& c : cases) {
        const std::string text = NSceneLobbyRootGui::HeaderName(c.nickname, c.account);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(eng::GuiLabel::StripMarkup(text), c.printed);
    }
}

TEST_F(LobbyTablesTest, TheLevelBarLabelShowsHundredthsOfAPercent) {
    struct Case {
        double fraction;
        const char* text;
    };
    // Digits past the hundredths are cut, not rounded: 0.123456 is 12.3456 percent and shows
    // 12.34%. So 0.99999 stays at 99.99% and does not claim a full bar. Trailing zeros are left
    // out, as in 37.5%.
    const Case cases[] = {
        {0.0, "0%"}, {0.5, "50%"}, {0.375, "37.5%"}, {0.123456, "12.34%"}, {0.99999, "99.99%"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NUpdateUserInfoGui::PercentText(c.fraction), c.text) << c.fraction;
    }
}

TEST_F(LobbyTablesTest, TheFreeTicketPanelShowsEachModesPriceAndRefusesWithoutAPass) {
    struct Case {
        NGameMode mode;
        const char* caption;
        const char* price;
    };
    const Case cases[] = {
        {NGameMode::DailyDungeon, "Daily Dungeon", "0"},
        {NGameMode::Raid, "Raid", "100"},
    };
    for (const Case& c : cases) {
        NPanelEnterGameUseFreeTicketGui* panel =
            NPanelEnterGameUseFreeTicketGui::OpenUseFreeTicketGui(c.mode);
        ASSERT_NE(panel, nullptr);
        eng::testing::RunFrames(1);
        EXPECT_EQ(panel->m_lbCaption->Text(), c.caption);
        EXPECT_EQ(panel->m_TxPrice->Text(), c.price);
        // The test gives the account no passes, so both modes show none and the click below is
        // refused.
        EXPECT_EQ(panel->m_lbTicketCount->Text(), "X 0");
        EXPECT_TRUE(panel->m_WealthIcons[static_cast<std::size_t>(WealthType::Ruby)]->ActiveSelf());
        panel->OnClick_UseTicket();
        ASSERT_TRUE(NOkMessageBox::sm_ContentText);
        EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), "You do not have a free pass.");
        // A frame passes before the check, so a panel that had asked to be destroyed would be gone
        // by then.
        eng::testing::RunFrames(1);
        EXPECT_EQ(NPanelEnterGameUseFreeTicketGui::sm_Instance.Get(), panel) << "the panel stays open";
        NOkMessageBox::CloseMessageBox();
        eng::World::Destroy(&panel->Owner());
        // The destroyed panel is given a frame to go away before the next case opens its own.
        eng::testing::RunFrames(1);
    }
}

// Counts the notices a buff widget sends by name.
class NoticeTarget : public eng::Component {
    ENG_CLASS(NoticeTarget, eng::Component)
public:
    void UpdateBuff() { ++m_Notices; }
    int m_Notices = 0;
};

TEST_F(LobbyTablesTest, AnEndedAccountBuffNotifiesItsTargetOncePerSet) {
    auto* target = eng::SceneObject::Create("Target")->AddComponent<NoticeTarget>();
    eng::SceneObject* object = eng::SceneObject::Create("Buff");
    auto* widget = object->AddComponent<NNetBuffInfoGui>();
    widget->m_lbRemaindTimer =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Timer", object)->AddComponent<eng::GuiLabel>());
    auto ended = std::make_shared<NetBuffInfo>();
    // The buff ended five seconds ago, so the widget finds it over on its first frame.
    ended->end_date = eng::DateTime::Now().AddSeconds(-5);
    const NNetBuffInven::NNetBuffInstance buff(ended);
    widget->Set(&buff, target, "UpdateBuff");
    eng::testing::RunFrames(5);
    // Five frames have run but one notice was sent: the widget reports the end once for each Set
    // and not on every frame. Setting the same buff again arms it anew, which brings the count to
    // 2.
    EXPECT_EQ(target->m_Notices, 1);
    widget->Set(&buff, target, "UpdateBuff");
    eng::testing::RunFrames(3);
    EXPECT_EQ(target->m_Notices, 2);
    // A target without such an operation is no error.
    widget->Set(&buff, target, "NoSuchOperation");
    eng::testing::RunFrames(2);
    EXPECT_EQ(target->m_Notices, 2);
}

TEST_F(LobbyTablesTest, AnAccountBuffWidgetCountsDownAndWakesForTheNextBuff) {
    testsupport::TestTerms terms{{"Fomat_PeriodTime_M_S", "{0}m {1}s"}};
    eng::SceneObject* object = eng::SceneObject::Create("Buff");
    auto* widget = object->AddComponent<NNetBuffInfoGui>();
    eng::GuiLabel* label = eng::SceneObject::Create("Timer", object)->AddComponent<eng::GuiLabel>();
    widget->m_lbRemaindTimer = eng::Ref<eng::GuiLabel>(label);
    auto running = std::make_shared<NetBuffInfo>();
    // The extra half second is slack for the frame that runs before the label is read: anything
    // from 95 up to 96 seconds still shows as 1m 35s.
    running->end_date = NSession::ServerNow().AddSeconds(95.5);
    const NNetBuffInven::NNetBuffInstance buff(running);
    widget->Set(&buff, nullptr, "");
    eng::testing::RunFrames(1);
    EXPECT_EQ(label->Text(), "\n1m 35s");
    // Without a buff the text empties and the widget has nothing left to count.
    widget->Set(nullptr, nullptr, "");
    eng::testing::RunFrames(3);
    EXPECT_EQ(label->Text(), "");
    // The next buff is shown at once.
    widget->Set(&buff, nullptr, "");
    eng::testing::RunFrames(1);
    EXPECT_EQ(label->Text(), "\n1m 35s");
}

TEST_F(LobbyTablesTest, TheRandomScreenPutsItsButtonWithinTheRectangle) {
    // With 300 the button may land from -150 up to but not including 150. Widths 1 and 0 both
    // halve to 0 and leave x = 0 as the one whole position.
    for (int width : {300, 1, 0}) {
        eng::SceneObject* object = eng::SceneObject::Create("Rand");
        auto* panel = object->AddComponent<NPanelRandScreenGui>();
        auto* rect = eng::SceneObject::Create("Rect", object)->AddComponent<eng::GuiWidget>();
        rect->SetDimensions(width, 10);
        panel->m_AbleRandRect = eng::Ref<eng::GuiWidget>(rect);
        panel->m_Button = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Button", object));
        // x starts at 7, which is outside the range for widths 1 and 0, so a call that moved
        // nothing would fail there. The height of 20 has to survive every draw.
        panel->m_Button->SetLocalPosition({7.0f, 20.0f, 1.0f});
        for (int draw = 0; draw < 200; ++draw) {
            panel->RandPosition();
            const eng::Vector3 at = panel->m_Button->LocalPosition();
            EXPECT_GE(at.x, static_cast<float>(-(width / 2)));
            // The upper limit is exclusive. For width 0 it would be 0 and refuse even x = 0, so 1
            // is used instead.
            EXPECT_LT(at.x, static_cast<float>(width - width / 2 > 0 ? width - width / 2 : 1));
            EXPECT_EQ(at.y, 20.0f);
        }
    }
}

// The special-event mark asks the event store's reward-due checks; the mission events ask the achievement
// store for a completed, uncollected achievement of their type.
TEST_F(LobbyTablesTest, TheSpecialEventMarkLightsWhileAnEventRewardIsDue) {
    using M = NSceneLobbyRootGui::NewMarkType;
    // With no event store in the world the answer is simply no.
    EXPECT_FALSE(NSceneLobbyRootGui::IsNewMark(M::SpecialEvent));
    auto* events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
    NetEventInfo charge;
    charge.eventType = NEventType::RubyChargeBonus;
    charge.eventNum = 1;
    charge.beginDate = eng::DateTime::Now().AddDays(-1);
    charge.endDate = eng::DateTime::Now().AddDays(1);
    charge.endHour = 24;
    // The reward is due once UserData1 reaches this amount: 99 is one short, and the change to 100
    // further down lights the mark.
    charge.Data11 = 100;
    charge.Data12 = 6001;
    charge.UserData1 = 99;
    // Copies the dates, so the bingo event is running as well. No mission event is added, which
    // the achievement checks below depend on.
    NetEventInfo bingo = charge;
    bingo.eventType = NEventType::BingoGame;
    events->SetEventInfoList({charge, bingo});
    EXPECT_FALSE(NSceneLobbyRootGui::IsNewMark(M::SpecialEvent));
    // Changes the entry held by the store; index 0 is the charge event, as it was first in the
    // list.
    events->m_EventInfoList[0].UserData1 = 100;
    EXPECT_TRUE(NSceneLobbyRootGui::IsNewMark(M::SpecialEvent));
    events->m_EventInfoList[0].UserData2 = 1;  // taken
    EXPECT_FALSE(NSceneLobbyRootGui::IsNewMark(M::SpecialEvent));

    auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    std::vector<NAchieveData> rows(2);
    rows[0].m_AchieveDataIndex = 1;
    rows[0].m_AchieveType = NAchieveType::Event_Mission;
    rows[1].m_AchieveDataIndex = 2;
    rows[1].m_AchieveType = NAchieveType::Event_Bingo;
    testsupport::SetTableRows(data->m_AchieveDataLoad, data->m_AchieveDataMap, rows,
                              &NAchieveData::m_AchieveDataIndex);
    auto* achievements = eng::SceneObject::Create("Achievements")->AddComponent<NAchieveInven>();
    AchievementParser::Achievement::Unit unit;
    unit.id = 1;
    unit.state = NAchieveState::Complete;
    achievements->Recv_AchieveList({unit});
    // A completed mission of an event that is not on lights nothing.
    EXPECT_FALSE(NSceneLobbyRootGui::IsNewMark(M::SpecialEvent));
    // The unit keeps its Complete state and only changes its id, which now points to the bingo
    // row. That event is on, so the mark lights.
    unit.id = 2;
    achievements->Recv_AchieveList({unit});
    // Asks the event store before the mark, so a failure tells whether the store or the mark went
    // wrong.
    EXPECT_TRUE(events->IsBingoGameComplete());
    EXPECT_TRUE(NSceneLobbyRootGui::IsNewMark(M::SpecialEvent));
}

}  // namespace

// Makes UpdateBuff callable by its name, which is how the buff widget reaches its target. Without
// this entry the name would be as unknown as "NoSuchOperation" and the count would stay at 0.
ENG_OPERATIONS(NoticeTarget, ENG_OP(UpdateBuff))
