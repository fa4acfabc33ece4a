// The main road of the mode requests against the stand-in: a fresh player's adventure start, wave clear and
// clear through the request families alone, then the league battle's end and troop, and the ways out of a
// clear that fails.
#include "client/data/NCardData.h"
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/modes/NPanelAdvForceClearResultDlg.h"
#include "client/heroes/NAchieveRewardResultDlg.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ModeServerFixture.h"

namespace {

using modestest::ModeServerTest;

class ModeRoadTest : public ModeServerTest {
protected:
    // Steps frames for that many seconds of game time.
    static void RunSeconds(float seconds) {
        eng::testing::RunFrames(static_cast<std::int64_t>(seconds * 60.0f) + 2);
    }
    // The stand-in's table row of stage 1: 6 crystals, 110 gold and 20 experience a clear (a stage no table
    // holds grants nothing).
    void ServeStageOne() { m_Server->SetStageRules({{1, testing_gameserver::StageRule{6, 110, 20, 20}}}); }
};

TEST_F(ModeRoadTest, AnAdventureGrantReachesTheCountersAndOutlivesTheNextLogin) {
    ServeStageOne();
    EXPECT_EQ(m_User->Gold(), kGold);
    EXPECT_EQ(m_User->Ruby(), kRuby);
    EXPECT_EQ(m_User->Diamond(), kDiamond);
    EXPECT_EQ(m_User->Crystal(), kCrystal);

    TryStage(1);
    m_Stage->StartAdventureGame();
    ASSERT_TRUE(RunQueue());
    const std::string key = m_Stage->TryGameData().m_GameKey;
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(m_User->Crystal(), kCrystal - 6);

    NGameManager* battle = StartBattle(NGameMode::Adventure);
    ASSERT_TRUE(Run(m_Session->Process_AdventureWaveClear(0)));
    EXPECT_NE(LastPosted("AdventureWaveClear").find(key), std::string::npos);
    ASSERT_TRUE(Run(m_Session->Process_AdventureClear(3.0f, NGameResult::CLEAR)));

    EXPECT_EQ(m_User->Gold(), kGold + 110);
    EXPECT_EQ(m_User->UserExp(), 20u);
    EXPECT_EQ(m_User->GetStageDepth(NStageDepth::Adventure), 1);
    NResultGameData& result = m_Stage->ResultGameData();
    EXPECT_TRUE(result.Success());
    EXPECT_TRUE(result.m_IsFistClear);
    EXPECT_EQ(result.m_LastUserExp, 0u);
    std::int32_t clear = 0;
    std::int32_t drop = 0;
    result.GetResultGold(clear, drop);
    EXPECT_EQ(clear, 110);
    // The clear state follows after the wait.
    EXPECT_EQ(battle->GetGameState(), NGameState::NGameState_GameClearWait);
    RunSeconds(3.1f);
    EXPECT_EQ(battle->GetGameState(), NGameState::NGameState_GameClear);

    Login();
    EXPECT_EQ(m_User->Gold(), kGold + 110);
    EXPECT_EQ(m_User->Crystal(), kCrystal - 6);
}

TEST_F(ModeRoadTest, ASpentKeyIsRefusedAndTheStrandedBattleLeavesForTheLobbyAfterTheBox) {
    TryStage(1);
    ASSERT_TRUE(Run(m_Session->Process_AdventureStart()));
    ASSERT_TRUE(Run(m_Session->Process_AdventureClear(0.0f, NGameResult::CLEAR)));
    // That answer led to the lobby: the battle below starts once the lobby has loaded and sent its own
    // requests, as its scene load would otherwise take the battle away.
    RunPaced([] { return NRtLobbyManager::sm_RtInstance.Get() != nullptr; }, 20000);
    RunQueue();
    const std::int64_t gold = m_User->Gold();
    // That answer came without a battle and led to the lobby; the battle below is a new one.
    m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
    m_Session->SetToSubSceneStage(NSceneStage::SceneStage_None);

    const eng::Ref<NGameManager> battle(StartBattle(NGameMode::Adventure));
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Game);
    ASSERT_TRUE(Run(m_Session->Process_AdventureClear(3.0f, NGameResult::CLEAR)));
    EXPECT_EQ(m_User->Gold(), gold);
    ASSERT_TRUE(RunPaced([] { return NOkMessageBox::sm_OkMessageBox.Get() != nullptr; }, 20000));
    eng::testing::RunFrames(5);
    // The player reads the box first; only the way out of the battle passes the lobby loading scene on to the
    // lobby (the earlier start's change to the battle may still be under way).
    EXPECT_EQ(m_Session->ToSubSceneStage(), NSceneStage::SceneStage_None);
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->GetGameState(), NGameState::NGameState_GameClearWait);
    NOkMessageBox::CloseMessageBox();
    eng::testing::RunFrames(5);
    EXPECT_EQ(m_Session->ToSubSceneStage(), NSceneStage::SceneStage_Lobby);
    // The battle waits on until the way out takes it away with its scene.
    if (const NGameManager* live = battle.Get()) {
        EXPECT_EQ(live->GetGameState(), NGameState::NGameState_GameClearWait);
    }
}

TEST_F(ModeRoadTest, ALostLeagueBattleEndsInTheClearStateWithTheHonourBeforeIt) {
    m_User->SetHonor(300);
    // Each start is asked for outside a battle; the battle scene follows its answer.
    ASSERT_TRUE(Run(m_Session->Process_PvpStartGame(false, 0)));
    NGameManager* battle = StartBattle(NGameMode::Challenge);
    ASSERT_TRUE(Run(m_Session->Process_PvpClearGame(NGameResult::WIN, 0.0f)));
    EXPECT_EQ(m_League->m_PvpInfo.PvpPoint(), 20u);
    EndBattle();
    ASSERT_TRUE(Run(m_Session->Process_PvpStartGame(false, 0)));
    battle = StartBattle(NGameMode::Challenge);
    EXPECT_EQ(m_User->Dagger(), kDagger - 2);
    battle->SetGameState(NGameState::NGameState_GameOver);
    ASSERT_TRUE(Run(m_Session->Process_PvpClearGame(NGameResult::LOSE, 1.0f)));
    const NResultGameData& result = m_Stage->ResultGameData();
    EXPECT_FALSE(result.Success());
    EXPECT_EQ(result.HonorLastPoint, 300u);
    EXPECT_EQ(result.PvpLastPoint, 20u);
    EXPECT_EQ(result.PvpLastGetPoint, -10);
    EXPECT_EQ(m_League->m_PvpInfo.PvpPoint(), 10u);
    EXPECT_EQ(m_League->m_PvpInfo.m_WinCount, 1u);
    EXPECT_EQ(m_League->m_PvpInfo.m_LoseCount, 1u);
    EXPECT_EQ(m_League->m_PvpInfo.m_SuccessiveLoseCount, 1u);
    RunSeconds(1.1f);
    EXPECT_EQ(battle->GetGameState(), NGameState::NGameState_GameClear);
}

TEST_F(ModeRoadTest, TheLeagueDeckAnswerMovesTheHeroThatWasSent) {
    std::vector<NCardData> rows(2);
    rows[0].m_CardIndex = 1001;
    rows[1].m_CardIndex = 1002;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(rows),
                              &NCardData::m_CardIndex);
    NetCardInfo first(1001);
    first.card_seq = 501;
    first.card_troop_info = std::vector<NetCardTroopInfo>{{TroopType::Troop_Base, NTroopsNo::TroopsNo_2, 1}};
    NetCardInfo second(1002);
    second.card_seq = 502;
    second.card_troop_info = std::vector<NetCardTroopInfo>{{TroopType::Troop_Base, NTroopsNo::TroopsNo_2, 2}};
    // The stand-in's account holds them too: it moves only heroes of the account.
    m_Server->SetHeroes("mode", {first, second});
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    heroes.PlacementCard(first);
    heroes.PlacementCard(second);
    ASSERT_TRUE(heroes.FindCardInst(std::uint64_t{501}));
    m_Session->SetSelectCardGuid("501");
    m_Session->StartTask(m_Session->Process_PvpDeckIn(2));
    // The hero screen moves on to another hero before the answer arrives.
    m_Session->SetSelectCardGuid("502");
    ASSERT_TRUE(RunQueue());
    ASSERT_TRUE(heroes.FindCardInst(std::uint64_t{501}));
    ASSERT_TRUE(heroes.FindCardInst(std::uint64_t{502}));
    EXPECT_NE(LastPosted("PvpDeckIn").find("\"card_seq\":501"), std::string::npos);
    EXPECT_EQ(
        heroes.FindCardInst(std::uint64_t{501})->GetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1),
        2);
    EXPECT_EQ(
        heroes.FindCardInst(std::uint64_t{502})->GetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1),
        0);
}

}  // namespace

namespace {

TEST_F(ModeRoadTest, TheAdventureClearsReportTheirTutorialAndAttendanceOnBothOutcomes) {
    // The third stage's first clear opens the tutorial record that follows it; a repeated clear adds none.
    TryStage(3);
    StartBattle(NGameMode::Adventure);
    m_Server->SetReply("AdventureClear", R"({"ret_code":0,"adv_progress":3,"game_result":{}})");
    auto tutorials = [&] {
        return std::count_if(m_User->m_Tutolist->begin(), m_User->m_Tutolist->end(),
                             [](const NetTutorialInfo& info) { return info.TutorialIndex == 40; });
    };
    ASSERT_TRUE(Run(m_Session->Process_AdventureClear(0.0f, NGameResult::CLEAR)));
    EXPECT_EQ(tutorials(), 1);
    ASSERT_TRUE(Run(m_Session->Process_AdventureClear(0.0f, NGameResult::CLEAR)));
    EXPECT_EQ(tutorials(), 1);

    // A lost stage's answer still carries the attendance board it changed.
    m_Server->SetReply("AdventureClear", R"({"ret_code":0,"attendence":{"AttendenceIndex":7,"Day":3}})");
    ASSERT_TRUE(Run(m_Session->Process_AdventureClear(0.0f, NGameResult::FAIL)));
    const NetAttendenceInfo* board = m_User->FindAttendenceInfo(7);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Day, 3);
    EndBattle();
}

}  // namespace

namespace {

TEST_F(ModeRoadTest, ASweepShowsItsResultsOrOnlyItsStopReason) {
    TryStage(1);
    m_Server->SetReply("AdventureClearTicket", R"({"ret_code":0,"ClearCount":3,"stop_reason_code":1,
        "game_result_list":[{"user_exp":5,"reward_clear_gold":10},{"user_exp":5},{"user_exp":5}]})");
    ASSERT_TRUE(Run(m_Session->Process_AdventureClearTicket({{77, 5}}, {3, 3, 3}, {0, 0, 0})));
    eng::testing::RunFrames(1);
    NPanelAdvForceClearResultDlg* dialog = NPanelAdvForceClearResultDlg::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->RESULT_COUNT, 3);
    EXPECT_EQ(dialog->RESULT_LIST.size(), 3u);
    EXPECT_NE(dialog->STOP_REASON_CODE, WebResultCode::OK);
    EXPECT_EQ(dialog->m_ResultList.Get()->ChildCount(), 3);
    EXPECT_EQ(NPanelAdvForceClearResultDlg::LAST_USER_EXP, m_User->UserExp());
    eng::World::DestroyImmediate(&dialog->Owner());

    // No sweep done: the stop reason alone, in a box.
    m_Server->SetReply("AdventureClearTicket", R"({"ret_code":0,"ClearCount":0,"stop_reason_code":1})");
    ASSERT_TRUE(Run(m_Session->Process_AdventureClearTicket({{77, 5}}, {3}, {0})));
    eng::testing::RunFrames(1);
    EXPECT_EQ(NPanelAdvForceClearResultDlg::sm_Instance.Get(), nullptr);
    EXPECT_NE(NOkMessageBox::sm_OkMessageBox.Get(), nullptr);
}

}  // namespace

namespace {

TEST_F(ModeRoadTest, TheStandInSweepsOnlyAThreeStarStageAndChargesEachSweep) {
    ServeStageOne();
    NetItemInfo tickets;
    tickets.item_seq = 77;
    tickets.item_index = 820;
    tickets.item_count = 3;
    m_Server->SetItems("mode", {tickets});
    TryStage(1);
    ASSERT_TRUE(Run(m_Session->Process_AdventureClearTicket({{77, 2}}, {3, 3}, {0, 0})));
    EXPECT_NE(NOkMessageBox::sm_OkMessageBox.Get(), nullptr) << "a stage never cleared cannot be swept";
    NOkMessageBox::CloseMessageBox();
    eng::testing::RunFrames(1);

    m_Stage->StartAdventureGame();
    ASSERT_TRUE(RunQueue());
    StartBattle(NGameMode::Adventure);
    ASSERT_TRUE(Run(m_Session->Process_AdventureClear(0.0f, NGameResult::CLEAR)));
    ASSERT_NE(LastPosted("AdventureClear").find("\"star\":3"), std::string::npos)
        << LastPosted("AdventureClear");
    EndBattle();
    const std::uint32_t gold = m_User->Gold();
    const std::uint32_t crystals = m_User->Crystal();

    ASSERT_TRUE(Run(m_Session->Process_AdventureClearTicket({{77, 2}}, {3, 3}, {0, 0})));
    eng::testing::RunFrames(1);
    NPanelAdvForceClearResultDlg* dialog = NPanelAdvForceClearResultDlg::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->RESULT_COUNT, 2);
    EXPECT_EQ(m_User->Gold(), gold + 2 * 110);
    Login();
    EXPECT_EQ(m_User->Crystal(), crystals - 2 * 6) << "each sweep takes the stage's crystals";
    eng::World::DestroyImmediate(&dialog->Owner());

    // Each sweep spent its ticket: of the three held one is left, and two are not there to name.
    const std::optional<testing_gameserver::AccountStore::Account> account = m_Server->FindAccount("mode");
    ASSERT_TRUE(account);
    ASSERT_EQ(account->modes.items.size(), 1u);
    EXPECT_EQ(account->modes.items[0].item_count, 1u);
    ASSERT_TRUE(Run(m_Session->Process_AdventureClearTicket({{77, 2}}, {3, 3}, {0, 0})));
    eng::testing::RunFrames(1);
    EXPECT_EQ(NPanelAdvForceClearResultDlg::sm_Instance.Get(), nullptr);
    EXPECT_NE(NOkMessageBox::sm_OkMessageBox.Get(), nullptr) << "two tickets named, one held";
    NOkMessageBox::CloseMessageBox();
    EXPECT_EQ(m_Server->FindAccount("mode")->userInfo.crystal, crystals - 2 * 6);
}

}  // namespace

namespace {

TEST_F(ModeRoadTest, AStarRewardLotteryGoesToTheSummoningPresentationAndOtherRewardsToTheRewardsDialog) {
    NItemData lottery;
    lottery.m_ItemIndex = 901;
    lottery.m_ItemType = NItemType::HighCardLottery;
    NItemData elevenDraws = lottery;
    elevenDraws.m_ItemIndex = 902;
    elevenDraws.m_ItemType = NItemType::CardLottery11;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {lottery, elevenDraws},
                              &NItemData::m_ItemIndex);
    struct Case {
        int item;
        NSceneStage presentation;  // SceneStage_None: the rewards dialog instead
    };
    const Case cases[] = {{901, NSceneStage::SceneStage_ItemLottery}, {902, NSceneStage::SceneStage_None}};
    for (const Case& c : cases) {
        NShopInven::Instance().m_TryShopItems.clear();
        m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
        m_Server->SetReply("AdventureStarReward",
                           R"({"ret_code":0,"packages":[{"RewardReposit":)" +
                               std::to_string(static_cast<int>(NRewardReposit::ItemInven)) +
                               R"(,"RewardIndex":)" + std::to_string(c.item) + R"(,"RewardCount":1}]})");
        ASSERT_TRUE(Run(m_Session->Process_AdventureStarReward(1, NLevelOfDifficulty::Easy, 1,
                                                               m_Data->FindItemData(c.item))));
        eng::testing::RunFrames(1);
        auto* dialog = eng::World::Get().FindObjectOfType<NAchieveRewardResultDlg>();
        EXPECT_EQ(m_Session->ToSceneStage(), c.presentation) << c.item;
        EXPECT_EQ(NShopInven::Instance().m_TryShopItems.size(),
                  c.presentation == NSceneStage::SceneStage_None ? 0u : 1u);
        ASSERT_EQ(dialog != nullptr, c.presentation == NSceneStage::SceneStage_None) << c.item;
        if (dialog) {
            EXPECT_EQ(dialog->m_RewardList.Get()->ChildCount(), 1);
            eng::World::DestroyImmediate(&dialog->Owner());
        }
    }
    NShopInven::Instance().m_TryShopItems.clear();
    NShopInven::Instance().LotteryFrom = InLotteryForm::None;
}

}  // namespace
