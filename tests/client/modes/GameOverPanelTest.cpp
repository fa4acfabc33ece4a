// The game-over panel of a lost battle: which modes offer the one paid continue, the balance check and the
// price dialog, and the continue's answer closing the panel.
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/screen/NPanelGameOver.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "engine/gui/GuiLabel.h"
#include "engine/i18n/TermStore.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <memory>
#include <string>

namespace {

using S = NGameState;

// Lost real-time battles are played up to the game-over panel, and the paid continue is followed
// from there. Battle starts a battle of a given mode, Fail puts it in the fail state and waits for
// the panel, and the tests then read the panel's objects or press its continue button. The panel,
// the message box and the price dialog are all reached through static members, so each has to be
// closed or destroyed before the next one is awaited. The term store is global too and is filled
// and emptied around every test.
class GameOverPanelTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // Short texts of the test's own let the checks compare whole strings, such as "x50" or
        // "short by 20".
        auto terms = std::make_shared<eng::TermSource>("test");
        terms->AddTerm("English", "Label_GameRetry", "x{0}");
        terms->AddTerm("English", "Message_Common_NotEnoughtJewelCount", "short by {0}");
        terms->AddTerm("English", "Message_InGame_Revival", "Revive?");
        terms->AddTerm("English", "Message_InGame_CancleAutoRepeat", "The repeat ends.");
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().AddSource(terms);
        eng::TermStore::Get().SetCurrentLanguage("English");
        eng::SceneObject* screen = eng::SceneObject::Create("GameRoot");
        m_Screen = screen->AddComponent<NSceneGameRootGui>();
        m_Screen->m_GameStepGroup = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("StepGroup", screen));
    }
    void TearDown() override {
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        ModeServerTest::TearDown();
    }
    // A real-time battle of the mode that has started (and so holds its one continue).
    NRealTurnGameManager* Battle(NGameMode mode) {
        // The stage and the mode are both set before the battle component is created, so they are
        // in place when it starts.
        TryStage(1);
        testsupport::SetTriedMode(mode);
        m_ScreenBeforeBattle = NManagerBase::sm_BaseInstance;
        auto* battle = eng::SceneObject::Create("Battle")->AddComponent<NRealTurnGameManager>();
        eng::testing::RunFrames(1, 0.0f);
        return battle;
    }
    // The fail state opens the panel after its second.
    NPanelGameOver* Fail(NRealTurnGameManager& battle) {
        battle.SetGameState(S::NGameState_GameFail);
        // If the panel does not open within the limit, the result is null, which the callers
        // assert on before using it.
        if (!RunPaced([] { return NPanelGameOver::sm_Instance.Get() != nullptr; }, 200)) {
            return nullptr;
        }
        eng::testing::RunFrames(1);
        return NPanelGameOver::sm_Instance.Get();
    }
    // A reference that is not set counts as hidden, so a false result means either a missing
    // object or an inactive one.
    static bool Shown(const eng::Ref<eng::SceneObject>& object) {
        return object.Get() && object.Get()->ActiveSelf();
    }

    NSceneGameRootGui* m_Screen = nullptr;
};

// Each mode is lost twice in one battle. Adventure and Story offer the continue first and show
// m_NoMoreObj the second time; Challenge and Raid show neither object at either defeat.
TEST_F(GameOverPanelTest, TheFailStateOffersOneContinueInTheModesThatAllowIt) {
    struct Case {
        NGameMode mode;
        bool offered;
        const char* report;  // the packet the fail state sends besides the panel, if any
    };
    const Case cases[] = {
        {NGameMode::Adventure, true, "AchievementUpdate"},
        {NGameMode::Story, true, nullptr},
        {NGameMode::Challenge, false, nullptr},
        {NGameMode::Raid, false, nullptr},
    };
    for (const Case& c : cases) {
        // The server's post count grows over the whole test, so each case measures from here:
        // Adventure adds one report, the other modes none.
        const std::size_t reports = m_Server->PostCount("AchievementUpdate");
        NRealTurnGameManager* battle = Battle(c.mode);
        NPanelGameOver* panel = Fail(*battle);
        ASSERT_NE(panel, nullptr) << static_cast<int>(c.mode);
        EXPECT_EQ(Shown(panel->m_ContinueObj), c.offered) << static_cast<int>(c.mode);
        EXPECT_FALSE(Shown(panel->m_NoMoreObj)) << static_cast<int>(c.mode);
        EXPECT_FALSE(Shown(panel->m_ContinueDiamond));
        EXPECT_EQ(panel->m_useRetryRuby, c.offered ? 50 : 0);
        EXPECT_EQ(panel->m_lbRetryRuby.Get()->Text(), "x" + std::to_string(panel->m_useRetryRuby));
        // The result buttons come with the defeat.
        ASSERT_NE(panel->m_BtnContainer.Get(), nullptr);
        EXPECT_TRUE(Shown(panel->m_BtnContainer.Get()->m_ButtonContainer)) << static_cast<int>(c.mode);
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("AchievementUpdate"), reports + (c.report ? 1 : 0))
            << static_cast<int>(c.mode);

        // A second defeat of the same battle finds the continue used up.
        eng::World::DestroyImmediate(&panel->Owner());
        // The first panel had to be destroyed before this call. Fail accepts whatever instance is
        // present and would otherwise return the old panel at once.
        panel = Fail(*battle);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(Shown(panel->m_ContinueObj));
        EXPECT_EQ(Shown(panel->m_NoMoreObj), c.offered) << static_cast<int>(c.mode);
        // Packets of the second defeat are sent now, before the next case takes its starting count
        // of reports.
        ASSERT_TRUE(RunQueue());
        eng::World::DestroyImmediate(&panel->Owner());
        EndBattle();
    }
}

TEST_F(GameOverPanelTest, AShortBalanceIsToldAndABoughtContinueEndsTheRepeatAndClosesThePanel) {
    NRealTurnGameManager* battle = Battle(NGameMode::Adventure);
    NPanelGameOver* panel = Fail(*battle);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(RunQueue());

    // The continue costs 50 in this mode, so a balance of 30 is 20 short. The player is told so
    // and the price dialog must not open.
    m_User->SetRuby(30);
    panel->OnClick_ContinueGameByRuby();
    ASSERT_NE(NOkMessageBox::sm_ContentText.Get(), nullptr);
    EXPECT_EQ(NOkMessageBox::sm_ContentText.Get()->Text(), "short by 20");
    EXPECT_EQ(NYSPriceDlg::sm_Instance.Get(), nullptr);
    NOkMessageBox::CloseMessageBox();
    eng::testing::RunFrames(1);

    m_User->SetRuby(kRuby);
    auto* repeat = eng::SceneObject::Create("Repeat")->AddComponent<NRepeatGameInven>();
    // The running repeat is what adds the second line, "The repeat ends.", to the dialog's
    // question.
    repeat->StartRepeatGame(NGameMode::Adventure);
    panel->OnClick_ContinueGameByRuby();
    eng::testing::RunFrames(1);
    NYSPriceDlg* price = NYSPriceDlg::sm_Instance.Get();
    ASSERT_NE(price, nullptr);
    const eng::GuiLabel* content = NMessageBoxSlots::FindLabel(price->Owner(), "spContentText");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->Text(), "Revive?\nThe repeat ends.");

    m_Server->SetReply("GameContinue", R"({"ret_code":0,"ruby":450})");
    price->OnClick_Yes();
    // The repeat is already over right after the press, before the wait for the panel to close.
    EXPECT_FALSE(repeat->IsRepeatGame(NGameMode::Adventure));
    ASSERT_TRUE(RunPaced([] { return !NPanelGameOver::sm_Instance.Get(); }, 200));
    // The balance is taken from the reply's ruby value, 450.
    EXPECT_EQ(m_User->Ruby(), 450u);
    EXPECT_NE(LastPosted("GameContinue").find("\"wealthType\":2"), std::string::npos)
        << LastPosted("GameContinue");
    EndBattle();
}

}  // namespace
