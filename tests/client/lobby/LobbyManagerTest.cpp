/*
 * Drives the lobby manager frame by frame and checks what an entry leaves behind: the popup queue,
 * the queued requests, the session's stage and the heroes standing in their places. The fixture
 * builds the lobby and its neighbours but runs no frame, so a test can still choose a visit,
 * boards, an intro or a tutorial before the manager's start reads them. After that, tests either
 * call the manager's steps directly or run more frames, since popups, hero spawns and countdowns
 * advance with the frames. No server answers here: requests only pile up in the session's queue,
 * which is emptied after each test.
 */
#include "client/base/NConfigManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NPopupAttach.h"
#include "client/lobby/NLobbyManager.h"
#include "client/lobby/NPanelInvadeNotifyPopup.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NVisitInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NNotifyInven.h"
#include "client/net/session/NPopupManager.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/NChatManager.h"
#include "client/social/NLobbyNotifyManagerGui.h"
#include "client/social/attendance/NAttendanceDlg.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// An account whose tutorial check starts a tutorial, as the lobby's own set-up does for a newcomer.
class TutorialStartingUser : public NUserInstance {
    ENG_CLASS(TutorialStartingUser, NUserInstance)
public:
    // Stands in for the account's own check when the lobby's set-up calls it. It creates the
    // tutorial manager if there is none and gives it index 50; a non-zero index counts as a
    // playing tutorial, and setting it to 0 ends it.
    void ProcessTutorial() override {
        if (!NTutorialManagerGui::sm_Instance) {
            eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>();
        }
        NTutorialManagerGui::sm_Instance->m_TutorialIndex = 50;
    }
};

ENG_OPERATIONS(TutorialStartingUser)

namespace {

// A lobby with five hero places, an account, the popup queue and the constants object, as the lobby scene
// and the first scene leave them.
class LobbyManagerTest : public testsupport::ClientTest {
protected:
    // Builds the objects but runs no frames. The lobby starts on a test's first RunFrames, so
    // anything its start has to see must be arranged before that call.
    void SetUp() override {
        ClientTest::SetUp();
        // The clock reads m_Now on each call, so time stands still unless a test changes that
        // field. The lambda holds this fixture's pointer, so it has to be removed before the
        // fixture goes.
        eng::DateTime::SetClock([this] { return m_Now.Ticks(); });
        // A zero offset makes local time equal to the clock's, so day changes do not depend on the
        // machine's time zone.
        eng::DateTime::SetLocalOffset(eng::TimeSpan());
        eng::SceneObject::Create("NConstants")->AddComponent<NConstants>();
        m_Popups = eng::SceneObject::Create("NPopupManager")->AddComponent<NPopupManager>();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // Past the forced tutorial, whose refreshes would come first.
        m_User->SetLastTutorialIndex(NConfigManager::ForceTutorialIndex());
        // The tutorial progress has arrived, so the scene start sets the lobby up at once.
        m_User->m_Tutolist.emplace();
        m_User->m_TutolistListed = true;
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        m_Lobby = MakeScreen<NRtLobbyManager>();
        m_Lobby->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D;
        // The list of places is optional and has to exist before places can be added to it.
        m_Lobby->m_SpawnObjList.emplace();
        // Creates the places Hero1 to Hero5. Index 0 of the list is slot 1, and no place has a
        // card yet.
        for (int slot = 0; slot < 5; ++slot) {
            m_Lobby->m_SpawnObjList->emplace_back(
                eng::SceneObject::Create("Hero" + std::to_string(slot + 1))->AddComponent<NPlayer>());
        }
        // The shop store is shared by the whole process; a leftover summon origin would add a
        // dialog to the queue.
        NShopInven::Instance().LotteryFrom = InLotteryForm::None;
    }
    void TearDown() override {
        // Drops the lambda that points into this fixture, and then the fixed offset, before the
        // base tears the rest down.
        eng::DateTime::SetClock({});
        eng::DateTime::SetLocalOffset(std::nullopt);
        NShopInven::Instance().LotteryFrom = InLotteryForm::None;
        // The requests the lobby queued have no server here; the queue is the class's.
        NSession::ClearPacket();
        ClientTest::TearDown();
    }
    NSession& Session() { return *NSession::sm_Session(); }
    // The queued popups' paths, first to open first. Tests compare whole lists, so order and
    // duplicates count as well.
    std::vector<std::string> Queued() const {
        std::vector<std::string> paths;
        for (const auto& info : m_Popups->m_PopupList) {
            paths.push_back(info->m_path);
        }
        return paths;
    }
    // Two attendance boards with days left: the daily one (1) and the seven-day event (2).
    void Boards() {
        std::vector<NAttendanceData> rows(2);
        // Row 1 has the Day7Event type and row 2 the Default type. Their index order is the
        // reverse of the queue's, where the path of the daily board comes before that of the event
        // board.
        rows[0].m_DataIndex = 1;
        rows[0].m_AttendanceType = NAttendanceData::NAttendanceType::Day7Event;
        rows[1].m_DataIndex = 2;
        rows[1].m_AttendanceType = NAttendanceData::NAttendanceType::Default;
        for (NAttendanceData& row : rows) {
            // Steps are keyed by day, starting at 1, and each board has seven.
            for (std::uint16_t day = 1; day <= 7; ++day) {
                row.m_Step[day].m_Day = day;
            }
        }
        testsupport::SetTableRows(m_Data->m_AttendanceDataLoad, m_Data->m_AttendanceDataMap, rows,
                                  &NAttendanceData::m_DataIndex);
        // The event stands at day 2 and the daily board at day 3, both short of day 7, so both
        // still have something to show. This is written into m_User, so a test that replaces the
        // account has to call Boards afterwards.
        NetAttendenceInfo event;
        event.AttendenceIndex = 1;
        event.Day = 2;
        NetAttendenceInfo daily;
        daily.AttendenceIndex = 2;
        daily.Day = 3;
        m_User->BuildAttendenceInstance({event, daily});
    }
    // A card in the first base troop. Slots count from 1, while the places in the lobby's list
    // count from 0.
    static std::shared_ptr<NCardInstance> Hero(int index, std::uint8_t slot) {
        auto hero = std::make_shared<NCardInstance>(index);
        hero->SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, slot);
        return hero;
    }
    // The card index standing in each place; 0 for an empty or hidden place.
    std::vector<int> Standing() const {
        std::vector<int> indices;
        for (const eng::Ref<NPlayer>& slot : *m_Lobby->m_SpawnObjList) {
            const NPlayer* unit = slot.Get();
            // A place counts as filled only if it is active and has a card; a hidden place that
            // still holds its old card gives 0.
            indices.push_back(unit->Owner().ActiveSelf() && unit->CardInst()
                                  ? static_cast<int>(unit->CardInst()->CardIndex())
                                  : 0);
        }
        return indices;
    }

    eng::DateTime m_Now{2031, 5, 6, 12, 0, 0};
    NPopupManager* m_Popups = nullptr;
    NUserInstance* m_User = nullptr;
    NDataManager* m_Data = nullptr;
    NRtLobbyManager* m_Lobby = nullptr;
};

// A visit skips what the player's own lobby does on entry. Both attendance boards are available,
// so an empty queue shows that they were held back, not that there was nothing to queue.
TEST_F(LobbyManagerTest, AVisitShowsTheVisitedLobbyWithoutPopupsOrDisplayRequest) {
    Boards();
    Session().SetSessionAction(NSessionAction::SessionAction_Visit);
    eng::testing::RunFrames(2);
    EXPECT_EQ(Session().CurrentStage(), NSceneStage::SceneStage_LobbyVisit);
    // The start uses up the action, so the next entry is not taken for a visit again.
    EXPECT_EQ(Session().SessionAction(), NSessionAction::SessionAction_None);
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(Session().DirtyDisplay) << "no display request was sent";
    ASSERT_TRUE(NPanelTopMenu::sm_Instance);
    // The set-up gave the lobby a full top menu; a visit overrides it with none.
    EXPECT_EQ(NPanelTopMenu::sm_Instance->MenuType(), NManagerBase::NTopMenu::TopMenu_None);
}

TEST_F(LobbyManagerTest, AVisitedLobbyShowsTheVisitedPlayersTroopFromTheVisitStore) {
    auto* visit = eng::SceneObject::Create("Visit")->AddComponent<NVisitInven>();
    std::vector<NetCardInfo> deck;
    for (std::uint32_t i = 0; i < 2; ++i) {
        // Two heroes, 10001 in slot 1 and 10002 in slot 2, with the numbers 500 and 501.
        NetCardInfo& hero = deck.emplace_back(std::uint32_t{10001 + i});
        hero.card_seq = 500 + i;
        hero.card_troop_info = std::vector<NetCardTroopInfo>{
            {TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, static_cast<std::uint8_t>(i + 1)}};
    }
    // The troop has to be in the visit store before the first frame, because the lobby's start
    // reads it from there.
    visit->SetTroop(TroopType::Troop_Pvp, deck);
    Session().SetSessionAction(NSessionAction::SessionAction_Visit);
    // Heroes are placed over several frames, so one frame would not be enough to see both.
    eng::testing::RunFrames(4);
    EXPECT_EQ(Session().CurrentStage(), NSceneStage::SceneStage_LobbyVisit);
    EXPECT_EQ(Standing(), (std::vector<int>{10001, 10002, 0, 0, 0}));
}

TEST_F(LobbyManagerTest, AChatTipGoesToTheChatStoreAsATipLine) {
    auto* chat = eng::SceneObject::Create("Chat")->AddComponent<NChatManager>();
    eng::testing::RunFrames(1);
    m_Lobby->TryChatTooltip();
    const auto tips = chat->Tips();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->chat_type, static_cast<std::uint8_t>(NChatType::Tip));
    // rfind with position 0 looks only at the very start, so this checks the prefix. The rest of
    // the line depends on the tip that was chosen.
    EXPECT_EQ(tips[0]->chat.rfind("[ffdf3e]Tip! ", 0), 0u) << tips[0]->chat;
}

TEST_F(LobbyManagerTest, TheIntroPlaysAtTheStartAndTheCameraReturnsOnceItHasEnded) {
    auto* intro = eng::SceneObject::Create("Intro")->AddComponent<eng::CutScene>();
    ASSERT_TRUE(intro->SetDuration(0.5f));
    // Assigned before the first frame, so the start finds the intro and plays it.
    m_Lobby->m_StartUpCutScene = eng::Ref<eng::CutScene>(intro);
    eng::testing::RunFrames(2);
    EXPECT_EQ(intro->State(), eng::CutSceneState::Playing);
    EXPECT_TRUE(m_Lobby->m_ReturnMainCam) << "armed with no time left, held by the intro";
    // The limit of 600 frames makes an intro that never ends fail the test instead of hanging it.
    for (int frame = 0; frame < 600 && intro->State() == eng::CutSceneState::Playing; ++frame) {
        eng::testing::RunFrames(1);
        // Checked again because the frame just run may have ended the intro, and then the camera
        // is free to return.
        if (intro->State() == eng::CutSceneState::Playing) {
            ASSERT_TRUE(m_Lobby->m_ReturnMainCam);
        }
    }
    // Gives the lobby time to notice the end of the intro and release the camera.
    eng::testing::RunFrames(2);
    EXPECT_NE(intro->State(), eng::CutSceneState::Playing);
    EXPECT_FALSE(m_Lobby->m_ReturnMainCam);
}

TEST_F(LobbyManagerTest, TheVisitStoreKeepsOnlyARecordThatNamesAPlayer) {
    auto* visit = eng::SceneObject::Create("Visit")->AddComponent<NVisitInven>();
    struct Case {
        const char* seq;
        const char* kept;
    };
    // The cases share one store. An empty number and the non-numeric 12a leave 1001 in place, and
    // 77 then replaces it, so the store does not simply keep its first record.
    const Case cases[] = {{"1001", "1001"}, {"", "1001"}, {"12a", "1001"}, {"77", "77"}};
    for (const Case& c : cases) {
        NetFriendInfo player;
        player.user_seq = c.seq;
        visit->SetFriendInfo(player);
        EXPECT_EQ(visit->m_FriendInfo.user_seq, c.kept) << c.seq;
    }
}

TEST_F(LobbyManagerTest, TheOwnLobbyQueuesTheBoardsFirstThenTheDialogASummonLeftAndAsksForTheDisplay) {
    struct Case {
        InLotteryForm from;
        std::vector<std::string> queued;
    };
    const Case cases[] = {
        {InLotteryForm::Post,
         {NRtLobbyManager::kAttendancePath, NRtLobbyManager::kEventAttendancePath,
          "bundle/gui/post/NPostBoxPrefab.prefab"}},
        // A summon from the adventure map returns there, not to a lobby dialog.
        {InLotteryForm::Adventrue, {NRtLobbyManager::kAttendancePath, NRtLobbyManager::kEventAttendancePath}},
    };
    Boards();
    // Lets the lobby start once; the cases below then repeat the entry through InitLobby.
    eng::testing::RunFrames(1);
    for (const Case& c : cases) {
        // Removes what the start or the previous case queued, so the comparison covers this entry
        // alone.
        m_Popups->m_PopupList.clear();
        // The board the case before opened: an open board of a kind is not queued again.
        if (NAttendanceDlg* board = NAttendanceDlg::sm_Instance.Get()) {
            eng::World::DestroyImmediate(&board->Owner());
        }
        NShopInven::Instance().LotteryFrom = c.from;
        // Raised again for each case, so the false below means that this InitLobby sent the
        // request.
        Session().DirtyDisplay = true;
        m_Lobby->InitLobby();
        EXPECT_EQ(Queued(), c.queued) << static_cast<int>(c.from);
        // The origin is cleared in both cases, also when it opens nothing, so a later entry does
        // not open the dialog a second time.
        EXPECT_EQ(NShopInven::Instance().LotteryFrom, InLotteryForm::None);
        EXPECT_FALSE(Session().DirtyDisplay) << "the display request was sent";
        EXPECT_EQ(Session().CurrentStage(), NSceneStage::SceneStage_Lobby);
    }
}

TEST_F(LobbyManagerTest, APlayingTutorialClosesTheNotificationBoardAndHoldsTheInvasionNotice) {
    Boards();
    // Gives the notification board something to show; the level-up is also what it is checked for
    // at the end.
    m_User->SetNotifyUserLevel(true);
    auto* tutorial = eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>();
    tutorial->m_TutorialIndex = 50;
    NetInvadeHistory history;
    history.history_seq = 5;
    history.target_nick_name = "Raider";
    // The invasion waits in the account's model, and the lobby takes it from there when it may
    // show it.
    m_User->m_Invade_history = history;
    const auto boards = [] {
        return eng::World::Get().FindObjectsOfType<NLobbyNotifyManagerGui>(true).size();
    };
    const auto invasionNotices = [] {
        return eng::World::Get().FindObjectsOfType<NPanelInvadeNotifyPopup>(true).size();
    };
    eng::testing::RunFrames(1);
    // The board is queued after the attendance boards, as on every entry.
    ASSERT_FALSE(Queued().empty());
    EXPECT_EQ(Queued().back(), NLobbyNotifyManagerGui::kPath);
    // While the tutorial plays, a board that opens is closed at once and the invasion waits in the model.
    NObjectTemplate::Find(NLobbyNotifyManagerGui::kPath)->Instantiate();
    eng::testing::RunFrames(2);
    EXPECT_EQ(boards(), 0u);
    EXPECT_EQ(invasionNotices(), 0u);
    // The record has to survive the tutorial, or the notice could not be shown afterwards.
    EXPECT_TRUE(m_User->m_Invade_history.has_value());
    // Once it has ended, a board stays, shows the level-up (which then counts as seen), and the notice shows.
    tutorial->m_TutorialIndex = 0;
    eng::testing::RunFrames(1);
    // Set again, so the last part does not depend on whether the board that was closed early had
    // already used the mark.
    m_User->SetNotifyUserLevel(true);
    NObjectTemplate::Find(NLobbyNotifyManagerGui::kPath)->Instantiate();
    eng::testing::RunFrames(2);
    ASSERT_EQ(boards(), 1u);
    EXPECT_EQ(NLobbyNotifyManagerGui::sm_Instance->m_CurrentNotifyType,
              NLobbyNotifyManagerGui::NLobbyNotifyType::UserLevelUp);
    EXPECT_FALSE(m_User->NotifyUserLevel());
    // A new entry is what brings up the waiting notice; ending the tutorial does not do so in this
    // test.
    m_Lobby->InitLobby();
    EXPECT_EQ(invasionNotices(), 1u);
}

TEST_F(LobbyManagerTest, TheAttendanceBoardsWaitForATutorialTheLobbysSetUpStarted) {
    // Removes the fixture's account at once, so that the lobby's start finds the replacement and
    // calls its ProcessTutorial.
    eng::World::DestroyImmediate(&m_User->Owner());
    m_User = eng::SceneObject::Create("User")->AddComponent<TutorialStartingUser>();
    // Repeats the account's part of SetUp, since the new account starts without it. Without the
    // arrived tutorial list the set-up would not run on the first frame.
    m_User->SetLastTutorialIndex(NConfigManager::ForceTutorialIndex());
    m_User->m_Tutolist.emplace();
    m_User->m_TutolistListed = true;
    Boards();
    const auto openBoards = [] { return eng::World::Get().FindObjectsOfType<NAttendanceDlg>(true).size(); };
    // Ten frames of 0.05 seconds, half a second in all: enough for a board to open if nothing held
    // it back.
    eng::testing::RunFrames(10, 0.05f);
    // Makes sure that the set-up really started the tutorial; otherwise the missing boards would
    // prove nothing about waiting.
    ASSERT_TRUE(NTutorialManagerGui::IsPlaying());
    EXPECT_EQ(openBoards(), 0u);
    const std::vector<std::string> waiting = {NRtLobbyManager::kAttendancePath,
                                              NRtLobbyManager::kEventAttendancePath};
    EXPECT_EQ(Queued(), waiting) << "the boards wait in the queue";
    NTutorialManagerGui::sm_Instance->m_TutorialIndex = 0;
    eng::testing::RunFrames(10, 0.05f);
    // One board, not two: the second stays in the queue while the first is open.
    EXPECT_EQ(openBoards(), 1u) << "the first board opens once the tutorial is over";
}

TEST_F(LobbyManagerTest, TheOwnLobbyAsksForTheHeroInventoryOnlyWhileItIsNotLoaded) {
    eng::testing::RunFrames(1);
    // Pending requests per entry: index 0 with the inventory loaded, index 1 without it.
    std::size_t queued[2] = {};
    for (bool notLoaded : {false, true}) {
        // Empties the queue, so each count covers one InitLobby call.
        NSession::ClearPacket();
        NCardTroopInven::SetDirtyFlag(notLoaded);
        m_Lobby->InitLobby();
        queued[notLoaded ? 1 : 0] = NSession::PendingCount();
    }
    // The flag falls with the reply only.
    EXPECT_TRUE(NCardTroopInven::DirtyFlag());
    // An entry queues other requests too, so the difference between the two runs is compared. That
    // difference is the one inventory request.
    EXPECT_EQ(queued[1], queued[0] + 1) << "the hero inventory is asked for once more";
}

TEST_F(LobbyManagerTest, FourHeroesStandByTheirSlotAndThreeByTheirOrder) {
    eng::testing::RunFrames(1);
    struct Case {
        NTroopDic::CardList cards;
        std::vector<int> standing;
    };
    // In the first case the slots 3, 1, 4, 2 put 102, 104, 101, 103 in places one to four. In the
    // second, three heroes keep the order of their list although their slots are 3, 1, 2.
    const std::vector<Case> cases = {
        {{Hero(101, 3), Hero(102, 1), Hero(103, 4), Hero(104, 2)}, {102, 104, 101, 103, 0}},
        {{Hero(201, 3), Hero(202, 1), Hero(203, 2)}, {201, 202, 203, 0, 0}},
        // A slot outside the places is skipped.
        {{Hero(301, 9), Hero(302, 1), Hero(303, 2), Hero(304, 3)}, {302, 303, 304, 0, 0}},
    };
    for (const Case& c : cases) {
        // Clears the places first, because heroes of an earlier case would otherwise still be
        // standing there.
        m_Lobby->DestroyMainTroops();
        m_Lobby->OnSpawnMainTroops(TroopType::Troop_Base, 1, c.cards);
        // Allows a frame for each hero and two more, so the spawn has finished before the places
        // are read.
        eng::testing::RunFrames(static_cast<int>(c.cards.size()) + 2);
        EXPECT_EQ(Standing(), c.standing);
        // There has to be one label for each hero standing, so a skipped slot must not leave a
        // label behind.
        EXPECT_EQ(m_Lobby->m_PlayerHeadUpGuiList.size(),
                  static_cast<std::size_t>(std::count_if(c.standing.begin(), c.standing.end(),
                                                         [](int index) { return index != 0; })));
    }
    // The same heroes again keep their models and labels.
    m_Data->m_StringDataMap.Insert(7, std::make_shared<std::string>("bundle/model/h401.prefab"));
    m_Data->m_StringDataLoad = true;
    // The table names h401.prefab, while the lobby loads the variant with _l before the extension,
    // so that is the name registered here. The empty builder makes a bare model.
    NObjectTemplate::Register("bundle/model/h401_l.prefab", "", [](eng::SceneObject&) {});
    NCardData modelled;
    modelled.m_ModelPath = 7;
    modelled.m_CardIndex = 401;
    NCardData second = modelled;
    // Both cards share one model path, so a single registered template serves the two heroes.
    second.m_CardIndex = 402;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {modelled, second},
                              &NCardData::m_CardIndex);
    const NTroopDic::CardList same = {Hero(401, 1), Hero(402, 2)};
    m_Lobby->DestroyMainTroops();
    m_Lobby->OnSpawnMainTroops(TroopType::Troop_Base, 1, same);
    eng::testing::RunFrames(4);
    // Remembers the model's address. The second spawn comes without a DestroyMainTroops before it,
    // so an unchanged address shows that the model was kept and not built again.
    const eng::SceneObject* model = (*m_Lobby->m_SpawnObjList)[0]->ModelObjList().at(0).Get();
    m_Lobby->OnSpawnMainTroops(TroopType::Troop_Base, 1, same);
    eng::testing::RunFrames(1);
    EXPECT_EQ((*m_Lobby->m_SpawnObjList)[0]->ModelObjList().at(0).Get(), model);
    EXPECT_EQ((*m_Lobby->m_SpawnObjList)[0]->m_Ai->PlayingState(), "idlestand");
}

TEST_F(LobbyManagerTest, ALobbyHeroStandsWithItsFullHitPointsAndMana) {
    testsupport::SetUnitRows(*m_Data);
    // A copy of ability row 11 with its starting mana set to 50, so the mana checked below comes
    // from the row.
    NAbilityData stats = *m_Data->FindAbilityData(11);
    stats.m_InitMana = 50;
    testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap, {stats},
                              &NAbilityData::m_AbilityIndex);
    NPlayer* place = (*m_Lobby->m_SpawnObjList)[0].Get();
    // The place gets an ability with 1 hit point and no mana, so full values afterwards can come
    // only from the spawn.
    NAbilityBase* ability = place->Owner().AddComponent<NAbilityBase>();
    ability->SetHp(1);
    ability->SetMana(0);
    eng::testing::RunFrames(1);
    m_Lobby->OnSpawnMainTroops(TroopType::Troop_Base, 1, {Hero(1001, 1)});
    eng::testing::RunFrames(3);
    // The spawn has to use the ability already on the place; if it added another, the values below
    // would be read from the wrong one.
    ASSERT_EQ(place->m_Ability.Get(), ability);
    // HP 1000 and ten per point of stamina 10.
    EXPECT_EQ(ability->Hp(), 1100);
    // Mana starts at the row's m_InitMana, 50, not at the 0 set above.
    EXPECT_EQ(ability->Mana(), 50);
}

TEST_F(LobbyManagerTest, AnInvasionNoticeShowsOncePerInvasionWithTheNameEscaped) {
    eng::testing::RunFrames(1);
    const auto notices = [] {
        return eng::World::Get().FindObjectsOfType<NPanelInvadeNotifyPopup>(true).size();
    };
    // Puts a record into the model as a server answer would. A shown notice takes it out again, so
    // each call needs a new one.
    const auto invaded = [this](std::uint64_t seq, const std::string& nickname) {
        NetInvadeHistory history;
        history.history_seq = seq;
        history.target_nick_name = nickname;
        m_User->m_Invade_history = history;
    };
    invaded(5, "Raider[ff0000]");
    m_Lobby->SetInvadeNotifyPopup();
    ASSERT_EQ(notices(), 1u);
    NPanelInvadeNotifyPopup* popup = eng::World::Get().FindObjectOfType<NPanelInvadeNotifyPopup>(true);
    // The bracket in the name is doubled, so the label shows it as text; left single, [ff0000]
    // would be read as a colour code. The processed text is the name as the player sees it.
    EXPECT_EQ(popup->m_TxInvadeName->Text(), "Raider[[ff0000]");
    EXPECT_EQ(popup->m_TxInvadeName->ProcessedText(), "Raider[ff0000]");
    // The notice says what the name stands for, and its buttons read as the player's.
    eng::testing::RunFrames(1);
    const auto shown = [popup](std::string_view path) {
        return popup->Owner().FindChild(path)->GetComponent<eng::GuiLabel>()->Text();
    };
    EXPECT_EQ(shown("Label_Invade_Notify"), "Your base was invaded by");
    EXPECT_EQ(shown("Btn_Revenge/Label"), "Revenge");
    // The name is saved as it came, without the doubled bracket, which belongs to the label alone.
    EXPECT_EQ(NConfigManager::LastInvadeNickName(), "Raider[ff0000]");
    EXPECT_FALSE(m_User->m_Invade_history.has_value());

    // The same history number again: no second notice appears, and the count stays at 1.
    invaded(5, "Raider[ff0000]");
    m_Lobby->SetInvadeNotifyPopup();
    EXPECT_EQ(notices(), 1u);
    EXPECT_TRUE(m_User->m_Invade_history.has_value()) << "the same invasion stays in the model";

    // The same invader's next invasion is a new entry, and is told.
    invaded(6, "Raider[ff0000]");
    m_Lobby->SetInvadeNotifyPopup();
    EXPECT_EQ(notices(), 2u);

    invaded(7, "Other");
    m_Lobby->SetInvadeNotifyPopup();
    EXPECT_EQ(notices(), 3u);
}

TEST_F(LobbyManagerTest, TheInvasionNoticeCountsItsSecondsOnlyOnceTheLoginsBoardsAreClosed) {
    Boards();
    NetInvadeHistory history;
    history.history_seq = 9;
    history.target_nick_name = "Raider";
    m_User->m_Invade_history = history;
    // Enough frames for the lobby to show the notice and for the queue to open the first board
    // over it.
    eng::testing::RunFrames(10);
    NPanelInvadeNotifyPopup* notice = eng::World::Get().FindObjectOfType<NPanelInvadeNotifyPopup>(true);
    ASSERT_NE(notice, nullptr);
    // The reference turns null when the notice is destroyed, which a raw pointer would not show;
    // every later check goes through it.
    eng::Ref<NPanelInvadeNotifyPopup> held(notice);
    // The daily board opens over the notice, as the queue's order has it; the notice waits under it.
    ASSERT_NE(NAttendanceDlg::sm_Instance.Get(), nullptr);
    // Eight seconds at 60 frames a second, longer than the five-second countdown, so a notice that
    // counted under the board would be gone by now.
    eng::testing::RunFrames(8 * 60);
    ASSERT_NE(held.Get(), nullptr) << "the notice closed unseen under the attendance board";
    EXPECT_EQ(held->m_TxInvadeTime->Text(), "5");
    // Each board the player closes lets the next open; once none stands over it, the notice counts down.
    for (int board = 0; board < 4 && NPopupAttach::sm_Instance; ++board) {
        eng::World::DestroyImmediate(&NPopupAttach::sm_Instance->Owner());
        eng::testing::RunFrames(30);
    }
    ASSERT_FALSE(NPopupAttach::sm_Instance);
    ASSERT_NE(held.Get(), nullptr);
    // Allows six seconds for a countdown of five and stops as soon as the notice is gone.
    eng::testing::RunUntil([&] { return !held.Get(); }, 6 * 60);
    EXPECT_EQ(held.Get(), nullptr) << "closed five seconds after the boards";
}

TEST_F(LobbyManagerTest, TheDisplayIsAskedForAgainOnANewServerDateAFewSecondsPastMidnight) {
    using D = eng::DateTime;
    struct Case {
        D last;
        D now;
        bool again;
    };
    // Before any display, MinValue, the answer is no. After that a new date alone is not enough: 4
    // seconds past midnight is too early, while 5 and 6 seconds count, whatever second the last
    // display had. The last case keeps the day number 6 but changes the month, so comparing day
    // numbers would miss it.
    const Case cases[] = {
        {D::MinValue(), {2031, 5, 7, 0, 1, 0}, false},
        {{2031, 5, 6, 10, 0, 3}, {2031, 5, 6, 23, 59, 59}, false},
        {{2031, 5, 6, 10, 0, 3}, {2031, 5, 7, 0, 0, 4}, false},
        // A last display early in its minute still turns over with the day.
        {{2031, 5, 6, 10, 0, 3}, {2031, 5, 7, 0, 0, 6}, true},
        {{2031, 5, 6, 23, 59, 58}, {2031, 5, 7, 0, 0, 1}, false},
        {{2031, 5, 6, 23, 59, 58}, {2031, 5, 7, 0, 0, 5}, true},
        // The same day of the next month is another day.
        {{2031, 5, 6, 8, 0, 0}, {2031, 6, 6, 8, 0, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NRtLobbyManager::IsDisplayDayChanged(c.last, c.now), c.again)
            << c.last.Day() << " " << c.last.Second() << " -> " << c.now.Day() << " " << c.now.Second();
    }
}

TEST_F(LobbyManagerTest, ChatTipsFollowThePlayerLevel) {
    struct Case {
        int level;
        int extra;
        std::string key;
    };
    // The tip numbers are fixed at 4, 7 and 21, so the key shows which one was used. At level 10
    // an extra of 3 takes Tip10_4 and 2 falls back to TipAll_21; at level 12 an extra of 5 takes
    // Tip15_7 and 4 falls back. Level 16 gets the general tip.
    const Case cases[] = {
        {10, 3, "Message_Tip10_4"},   {10, 2, "Message_TipAll_21"}, {12, 5, "Message_Tip15_7"},
        {12, 4, "Message_TipAll_21"}, {16, 1, "Message_TipAll_21"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NRtLobbyManager::ChatTipKey(c.level, 4, 7, 21, c.extra), c.key) << c.level;
    }
}

TEST_F(LobbyManagerTest, BackNavigationWaitsForTheFadeAndPopsTheStage) {
    // The start makes the lobby the current stage, so the push below puts the hero stage on top of
    // it.
    eng::testing::RunFrames(1);
    Session().PushSceneStage(NSceneStage::SceneStage_Hero);
    Session().SetSessionAction(NSessionAction::SessionAction_Visit);
    m_Lobby->ChangePreStage();
    // Going back drops a pending visit; otherwise the lobby it returns to would open as a visited
    // one.
    EXPECT_EQ(Session().SessionAction(), NSessionAction::SessionAction_None);
    // This reads the stage being headed for, not the current one, since the change itself waits
    // for the fade.
    EXPECT_EQ(Session().ToSceneStage(), NSceneStage::SceneStage_Lobby);
}

}  // namespace
