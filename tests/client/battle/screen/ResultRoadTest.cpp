// The result screens end to end against the stand-ins: a won adventure battle of the sample stage shows its
// stars, the reward panel with the clear answer's gold and experience, the buttons, and the lobby with the
// new gold; a lost one offers one paid continue, and a second defeat none.
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NPanelGameOver.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/battle/screen/results/NCardBattleRewardGui.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NGameRewardDirectGui.h"
#include "client/battle/screen/results/NPanelGameClearGui.h"
#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/content/NClientContent.h"
#include "client/gui/NUINumberCounter.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "testing/player/LoginWalk.h"
#include "testing/player/StageRun.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/LocalRunTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

using testing_player::StageRun;

// Shared by SetUp and Play, so the account is placed below the very stage that is then fought.
const int kBossStage = testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 3);
// Fixed, so each run of the test hands the battle the same seed.
constexpr std::uint32_t kSeed = 20261227;

// Takes an account from login through a battle and leaves the result screen standing for the test
// to read. Play does the login and the fight; RunUntil then waits for screens that depend on
// answers from other threads.
class ResultRoadTest : public testsupport::LocalRunTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since StandBelow changes the state of the run that it
        // prepares.
        LocalRunTest::SetUp();
        StandBelow(kBossStage);
    }
    // Loads the first scene and steps frames until the run is done or stuck, or 80000 frames have
    // passed. The login walk is stepped on each frame, and the battle run only once the walk is
    // done. A stuck run fails here with the place it stopped; callers compare the returned outcome
    // for the rest.
    StageRun::Outcome Play(StageRun::Plan plan) {
        testing_player::LoginWalk walk("Nova", [](const std::string&) {});
        StageRun run(
            kBossStage, [](const std::string&) {}, plan, kSeed);
        eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
        for (int frame = 0; frame < 80000 && !run.Done() && !run.Stuck(); ++frame) {
            Frame();
            walk.OnFrame();
            if (walk.Done()) {
                run.OnFrame();
            }
        }
        EXPECT_FALSE(run.Stuck()) << run.StuckAt();
        return run.End();
    }
    // Advances the game by one frame and then gives up real time. The sleep lasts at least 300
    // microseconds, so 3000 frames leave the answering threads 0.9 seconds or more; without it the
    // frame limits could run out before an answer arrives.
    static void Frame() {
        eng::testing::RunFrames(1);
        // The stand-ins answer on their own threads.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    // Tests the condition before each frame and once more after the last, so a condition that
    // already holds costs no frame. With a limit of 10 it can be called 11 times, which matters
    // when the condition also acts, as the one that presses "next" does.
    static bool RunUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }
    // Unlike a check of the object's own flag, this is false when a parent is hidden, so it tells
    // whether the object is active on the screen as a whole.
    static bool Shown(const eng::Ref<eng::SceneObject>& object) {
        return object.Get() && object.Get()->ActiveInHierarchy();
    }
};

// Follows the won battle screen by screen: the stars, the reward panel, the staged presentation,
// the buttons and the lobby. Each step waits for the next screen's instance before touching it.
TEST_F(ResultRoadTest, AWonBattleShowsStarsRewardsButtonsAndGoesBackToTheLobby) {
    ASSERT_EQ(Play(StageRun::Plan::Win), StageRun::Outcome::Won);
    NPanelGameClearGui* clear = NPanelGameClearGui::sm_Instance.Get();
    ASSERT_NE(clear, nullptr);
    int stars = 0;
    for (const auto& star : clear->m_StarList) {
        stars += Shown(star) ? 1 : 0;
    }
    EXPECT_GE(stars, 1);

    ASSERT_TRUE(RunUntil([] { return NPanelRewardGui::sm_Instance.Get() != nullptr; }));
    // A few more frames after the panel exists let it fill its counters before they are read.
    eng::testing::RunFrames(3);
    NPanelRewardGui* panel = NPanelRewardGui::sm_Instance.Get();
    const NResultGameData& result = NStageInstance::sm_Instance->ResultGameData();
    ASSERT_TRUE(result.baseInfo());
    std::int32_t clearGold = 0;
    std::int32_t dropGold = 0;
    // Fills both amounts through its reference parameters. The total counter is compared with the
    // clear gold alone, and the drop gold has a counter of its own.
    result.GetResultGold(clearGold, dropGold);
    EXPECT_GT(clearGold, 0);
    EXPECT_EQ(panel->m_InTotalGold.Get()->Number(), clearGold);
    EXPECT_EQ(panel->m_BonusGold.Get()->Number(), dropGold);
    // Summed over the answer's entries, so the check also holds when account experience comes in
    // more than one of them.
    std::int64_t accountExp = 0;
    for (const NetRewardData& reward : result.baseInfo()->reward_data_list) {
        if (reward.RewardReposit == NRewardReposit::AccountExpInven) {
            accountExp += reward.RewardCount;
        }
    }
    EXPECT_EQ(panel->m_AddUserExp.Get()->Number(), accountExp);
    // The troop's heroes show their experience.
    int heroes = 0;
    for (const auto& widget : panel->m_RewardDeck) {
        // The && binds tighter than the ?:, so a widget counts only if it is set and its own
        // object is active; unused deck places add 0.
        heroes += widget.Get() && widget.Get()->Owner().ActiveSelf() ? 1 : 0;
    }
    EXPECT_GE(heroes, 1);

    EXPECT_FALSE(Shown(panel->m_ButtonContainer.Get()->m_ButtonContainer));
    // "Next" opens the staged presentation, which ends with the result buttons.
    panel->OnClick_RewardNext();
    ASSERT_TRUE(RunUntil([] { return NGameRewardDirectGui::sm_Instance.Get() != nullptr; }, 10));
    NGameRewardDirectGui* direct = NGameRewardDirectGui::sm_Instance.Get();
    NGameResultButtonContainer* buttons = direct->m_ButtonContainer.Get();
    ASSERT_NE(buttons, nullptr);
    // This condition does work as well as waiting: whenever the presentation offers its next
    // button it is pressed, so the stages advance until the result buttons appear.
    ASSERT_TRUE(RunUntil([&] {
        if (direct->NextButtonShown()) {
            direct->OnNextSignal();
        }
        return Shown(buttons->m_ButtonContainer);
    }));
    EXPECT_TRUE(Shown(buttons->m_BtnLobby));
    // A new account plays the forced tutorial, which offers neither the same stage again nor the next.
    const bool tutorial = NUserInstance::sm_Instance->IsForceTutorial();
    EXPECT_EQ(Shown(buttons->m_BtnRepeat), !tutorial);
    EXPECT_EQ(Shown(buttons->m_BtnNext), !tutorial);

    // Read before leaving, so the check in the lobby shows that the way back neither adds nor
    // takes gold.
    const std::int64_t gold = NUserInstance::sm_Instance->Gold();
    buttons->OnClick_ChangeToLobby();
    // Given twice the usual number of frames, because the lobby scene has to load first.
    ASSERT_TRUE(RunUntil([] { return NSceneLobbyRootGui::sm_Instance.Get() != nullptr; }, 6000));
    EXPECT_EQ(NUserInstance::sm_Instance->Gold(), gold);
    EXPECT_EQ(NPanelRewardGui::sm_Instance.Get(), nullptr);
}

// Loses the battle, pays for the continue, and then makes the same battle fail again. The second
// game-over panel must refuse the offer that the first one made.
TEST_F(ResultRoadTest, ALostBattleOffersOnePaidContinueAndTheSecondDefeatNone) {
    ASSERT_EQ(Play(StageRun::Plan::Lose), StageRun::Outcome::Lost);
    eng::testing::RunFrames(2);
    NPanelGameOver* panel = NPanelGameOver::sm_Instance.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->m_ContinueObj));
    ASSERT_NE(panel->m_BtnContainer.Get(), nullptr);
    EXPECT_TRUE(Shown(panel->m_BtnContainer.Get()->m_ButtonContainer));

    const std::int64_t rubies = NUserInstance::sm_Instance->Ruby();
    // The continue is expected to cost 50 rubies, so the test stops here if the account could not
    // pay for it.
    ASSERT_GE(rubies, 50);
    panel->OnClick_ContinueGameByRuby();
    ASSERT_TRUE(RunUntil([] { return NYSPriceDlg::sm_Instance.Get() != nullptr; }, 10));
    NYSPriceDlg::sm_Instance->OnClick_Yes();
    // The panel's disappearance is the sign that the purchase was answered and the battle goes on,
    // so the balance is read only after it.
    ASSERT_TRUE(RunUntil([] { return NPanelGameOver::sm_Instance.Get() == nullptr; }));
    EXPECT_EQ(NUserInstance::sm_Instance->Ruby(), rubies - 50);

    // A second defeat of the same battle finds its one continue spent.
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    ASSERT_NE(battle, nullptr);
    // Sets the failed state directly instead of fighting to a second defeat. The manager of the
    // running battle is used, because a new battle would bring a continue of its own.
    battle->SetGameState(NGameState::NGameState_GameFail);
    ASSERT_TRUE(RunUntil([] { return NPanelGameOver::sm_Instance.Get() != nullptr; }));
    eng::testing::RunFrames(2);
    NPanelGameOver* second = NPanelGameOver::sm_Instance.Get();
    EXPECT_FALSE(Shown(second->m_ContinueObj));
    EXPECT_TRUE(Shown(second->m_NoMoreObj));
    const eng::SceneObject* note = second->m_NoMoreObj->FindChild("lbNoMore");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetComponent<eng::GuiLabel>()->Text(), "No revival is left in this battle.")
        << "the note says why no revival is offered";
}

}  // namespace
