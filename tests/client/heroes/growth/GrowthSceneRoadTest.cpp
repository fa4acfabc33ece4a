// The sample pack's enhance and level-up scenes against the stand-in: from the lobby to each stage, its
// materials picked from the hero list, the step sent and presented, the result, and the stand-in's account
// and the top menu as the preview said.
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/content/NClientContent.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/detail/NDetailManager.h"
#include "client/heroes/detail/NHeroChangeInfoDlg.h"
#include "client/heroes/detail/NSceneDetailRootGui.h"
#include "client/heroes/growth/NCardLevelUpManager.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NEnhancePresentManager.h"
#include "client/heroes/growth/NEnhanceResultDlg.h"
#include "client/heroes/growth/NHeroEnhanceGui.h"
#include "client/heroes/growth/NSceneCardLevelUpRootGui.h"
#include "client/heroes/growth/NSceneCardPotentialRootGui.h"
#include "client/heroes/growth/NSceneEnhanceRootGui.h"
#include "client/heroes/growth/NSceneSkillEnhanceRootGui.h"
#include "client/heroes/growth/NSceneSuccessorRootGui.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/heroes/growth/NSuccessorManager.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/catalogue/NTopMenuWealthInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "testing/player/LoginWalk.h"
#include "tests/support/LocalRunTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

class GrowthSceneRoadTest : public testsupport::LocalRunTest {
protected:
    // Frames with the stand-ins' answers given time to come, until the condition holds.
    static bool RunRoad(const std::function<bool()>& done, int frames = 9000) {
        // The condition is tested before each frame and once more after the loop, so the last
        // frame counts too. It can therefore run again after it has held, and a condition with
        // side effects must allow for that.
        for (int frame = 0; frame < frames && !done(); ++frame) {
            eng::testing::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    // An assertion that fails in here ends only this helper, not the test that called it. That is
    // why each test checks HasFailure right after the call.
    void ToLobby() {
        SkipTutorials();
        testing_player::LoginWalk walk("Nova", [](const std::string&) {});
        eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
        // The condition also drives the login: it makes one step of the walk per frame until the
        // walk is done, then waits for both the lobby and the top menu. On a timeout the message
        // says where the walk got stuck.
        ASSERT_TRUE(RunRoad([&] {
            if (!walk.Done()) {
                walk.OnFrame();
            }
            return walk.Done() && NSceneLobbyRootGui::sm_Instance && NPanelTopMenu::sm_Instance;
        })) << walk.StuckAt();
    }
    // The stage of the spare hero, opened from the lobby as the hero's detail would open it.
    void Open(NSceneStage stage, std::uint64_t target) {
        // The session is filled in before the load, because LoadToSceneStage takes the target
        // stage from it. Pushing the lobby first gives the opened stage somewhere to go back to,
        // which the tests that leave a scene rely on.
        NSession* session = NSession::sm_Session();
        session->SetSelectCardGuid(std::to_string(target));
        session->PushSceneStage(NSceneStage::SceneStage_Lobby);
        session->SetToSceneStage(stage);
        NManagerBase::sm_BaseInstance->LoadToSceneStage();
    }
    // The hero list's card of that hero, tapped.
    static bool TapCard(std::uint64_t seq) {
        // False when the list or the card is not there yet, so a test fails on its assertion
        // instead of on a null pointer. The list gets its cards some frames after it appears,
        // which is why tests wait for the first card before tapping.
        const NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
        NUpdateCardInstInfo* card = list ? list->FindCharCardGui(seq) : nullptr;
        if (!card) {
            return false;
        }
        card->OnClick_Pic();
        return true;
    }
    std::optional<NetCardInfo> Stored(std::uint64_t seq) const {
        const auto account = m_Peers->Server().FindAccount(LoggedInSocialId());
        // Both branches give a vector by value, so the loop runs over a temporary copy that lives
        // until the loop ends.
        for (const NetCardInfo& hero : account ? account->heroes : std::vector<NetCardInfo>{}) {
            if (hero.card_seq == seq) {
                return hero;
            }
        }
        return std::nullopt;
    }
    // For use after ToLobby, when the logged-in account exists.
    std::uint32_t StoredGold() const {
        return m_Peers->Server().FindAccount(LoggedInSocialId())->userInfo.gold;
    }
    // Gives a readable placeholder when a part of the menu is missing, so a comparison fails with
    // a clear text.
    static std::string TopMenuGold() {
        const NPanelTopMenu* menu = NPanelTopMenu::sm_Instance.Get();
        return menu && menu->m_Gold && menu->m_Gold->m_txValue ? menu->m_Gold->m_txValue->Text() : "(none)";
    }
};

TEST_F(GrowthSceneRoadTest, ASpareHeroIsEnhancedWithThreeSparesInTheSampleScene) {
    ToLobby();
    ASSERT_FALSE(HasFailure());
    // Read before the scene opens, so the later difference is the price of this one step.
    const std::uint32_t goldBefore = StoredGold();
    Open(NSceneStage::SceneStage_Enhance, 5107);
    ASSERT_TRUE(RunRoad([] { return NSceneEnhanceRootGui::sm_Instance && NHeroDeckInvenGui::sm_Instance; }));
    EXPECT_EQ(eng::SceneManager::ActiveScene().Name(), "sceneEnhance");
    // The root and the list exist before the list has filled, so this second, shorter wait is for
    // a card to tap.
    ASSERT_TRUE(
        RunRoad([] { return NHeroDeckInvenGui::sm_Instance->FindCharCardGui(5101) != nullptr; }, 120));
    ASSERT_TRUE(TapCard(5101));
    ASSERT_TRUE(TapCard(5102));
    ASSERT_TRUE(TapCard(5103));
    const NHeroEnhanceGui* panel = NHeroEnhanceGui::sm_Instance.Get();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->m_CardEnchantPoint[0]->Text(), "0+[00FE00]39") << "three grade-1 heroes, 13 points each";
    // Three grade-1 materials at 100 gold each. The same 300 must show up later in the account and
    // in the result.
    ASSERT_EQ(panel->m_NeedGold->Text(), "300");
    // The button only asks. The step goes on from the yes of the message box.
    NSceneEnhanceRootGui::sm_Instance->OnClick_Enhance();
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    ASSERT_TRUE(RunRoad([] { return static_cast<bool>(NEnhanceResultDlg::sm_Instance); }, 3000));
    // The material's points are now on the stored hero, and the first material has left the
    // account, so the step took effect beyond the client's own display.
    EXPECT_EQ(Stored(5107)->card_enhance_point, 39u);
    EXPECT_FALSE(Stored(5101));
    EXPECT_EQ(StoredGold(), goldBefore - 300);
    EXPECT_EQ(NEnhanceResultDlg::sm_Instance->m_txCost->Text(), "300");
    EXPECT_EQ(TopMenuGold(), NUtil::GetMoneyString(StoredGold(), 1));
    // The presentation lasts as long as the result is open, and closing it is what ends it.
    EXPECT_TRUE(NEnhanceManager::sm_Instance->IsScenePresentation());
    NEnhanceResultDlg::sm_Instance->OnClick_Close();
    ASSERT_TRUE(RunRoad([] { return !NEnhanceResultDlg::sm_Instance; }, 120));
    EXPECT_FALSE(NEnhanceManager::sm_Instance->IsScenePresentation());
}

// Each spare brings 480 experience, so two bring 960. The level previewed before the step is kept
// and compared with what the scene and the change dialog show after it.
TEST_F(GrowthSceneRoadTest, ASpareHeroIsLevelledUpWithTwoSparesInTheSampleScene) {
    ToLobby();
    ASSERT_FALSE(HasFailure());
    const std::uint32_t goldBefore = StoredGold();
    const std::uint32_t expBefore = Stored(5108)->card_exp;
    Open(NSceneStage::SceneStage_HeroLevelUp, 5108);
    ASSERT_TRUE(
        RunRoad([] { return NSceneCardLevelUpRootGui::sm_Instance && NHeroDeckInvenGui::sm_Instance; }));
    EXPECT_EQ(eng::SceneManager::ActiveScene().Name(), "sceneLevelUp");
    ASSERT_TRUE(
        RunRoad([] { return NHeroDeckInvenGui::sm_Instance->FindCharCardGui(5104) != nullptr; }, 120));
    ASSERT_TRUE(TapCard(5104));
    ASSERT_TRUE(TapCard(5105));
    NSceneCardLevelUpRootGui* root = NSceneCardLevelUpRootGui::sm_Instance.Get();
    // Two grade-2 heroes of another family: 2 x 2 x 2 x 60 each, 150 gold each.
    ASSERT_EQ(root->m_CardEnchantPoint[0]->Text(), std::to_string(expBefore) + "+[00FE00]960");
    ASSERT_EQ(root->m_NeedEnhanceGold->Text(), "300");
    // Must be read before OnClick_LevelUp, while it is still the preview.
    const int previewed = root->m_ToEnhance;
    root->OnClick_LevelUp();
    // There is no confirmation here. The spare leaving the client's inventory shows that the
    // answer has arrived and been applied, so the account can be read.
    ASSERT_TRUE(RunRoad([] { return !NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{5104}); }, 3000));
    EXPECT_EQ(Stored(5108)->card_exp, expBefore + 960);
    EXPECT_EQ(StoredGold(), goldBefore - 300);
    // The gauge still runs after the answer. The level label is compared only once the manager's
    // step is back at None.
    ASSERT_TRUE(RunRoad(
        [] { return NCardLevelUpManager::sm_Instance->Step() == NHeroDirectionManager::EnhanceStep::None; },
        600));
    EXPECT_EQ(root->m_Enhance->Text(), std::to_string(previewed));
    EXPECT_EQ(TopMenuGold(), NUtil::GetMoneyString(StoredGold(), 1));
    // The growth change dialog follows, from the bundle; its close ends the presentation.
    ASSERT_TRUE(RunRoad(
        [] {
            // The dialog exists before its texts are filled in, so the wait also covers the level
            // label.
            return NHeroChangeInfoDlg::sm_Instance &&
                   !NHeroChangeInfoDlg::sm_Instance->m_txAfterLevel->Text().empty();
        },
        600));
    EXPECT_EQ(NHeroChangeInfoDlg::sm_Instance->m_txAfterLevel->Text(), std::to_string(previewed));
    EXPECT_EQ(NHeroChangeInfoDlg::sm_Instance->m_txAfterExp->Text(),
              NUtil::GetMoneyString(std::to_string(expBefore + 960)));
    EXPECT_TRUE(NCardLevelUpManager::sm_Instance->IsScenePresentation());
    NHeroChangeInfoDlg::sm_Instance->OnClick_Close();
    ASSERT_TRUE(RunRoad([] { return !NHeroChangeInfoDlg::sm_Instance; }, 120));
    // One further frame after the dialog is gone, for the manager to end its presentation.
    eng::testing::RunFrames(1);
    EXPECT_FALSE(NCardLevelUpManager::sm_Instance->IsScenePresentation());
    EXPECT_EQ(eng::SceneManager::ActiveScene().Name(), "sceneLevelUp") << "the hero can still level up";
}

// The present scene of the sample pack stands on its own: with nothing chosen it shows the hero, opens its
// result and leaves through the result's button.
TEST_F(GrowthSceneRoadTest, ThePresentSceneOfTheSamplePackEndsInItsResultAndLeaves) {
    ToLobby();
    ASSERT_FALSE(HasFailure());
    Open(NSceneStage::SceneStage_EnhancePresent, 5107);
    // No input is given. The scene has to reach its result by itself, as the list of dialogs
    // shows.
    ASSERT_TRUE(RunRoad([] {
        return NEnhancePresentManager::sm_Instance &&
               !NEnhancePresentManager::sm_Instance->m_DialogList.empty();
    }));
    EXPECT_EQ(eng::SceneManager::ActiveScene().Name(), "sceneEnhancePresent");
    EXPECT_EQ(NEnhancePresentManager::sm_Instance->m_MainPlayer->CardInst()->Card_Seq(), 5107u);
    // The last entry of the list is the dialog opened most recently.
    NGuiBase* result = NEnhancePresentManager::sm_Instance->m_DialogList.back().Get();
    ASSERT_TRUE(result);
    eng::GuiButton* ok = result->Owner().GetComponentInChildren<eng::GuiButton>();
    ASSERT_TRUE(ok);
    // The way out waits for the scene's own fade to end.
    ASSERT_TRUE(RunRoad([] { return !NManagerBase::IsScreenFadePresent(); }, 600));
    // Pressed on the button found in the dialog, not by calling the manager, so the button's own
    // connection in the prefab is tested too. The way back ends in the lobby that Open pushed.
    ok->OnClick();
    ASSERT_TRUE(RunRoad([] { return static_cast<bool>(NSceneLobbyRootGui::sm_Instance); }));
}

// The skill enhance stage opens in its sample scene with the hero's first skill selected, and its back
// button returns to the stage it came from.
TEST_F(GrowthSceneRoadTest, TheSkillEnhanceSceneOpensOnTheHerosFirstSkillAndGoesBack) {
    ToLobby();
    ASSERT_FALSE(HasFailure());
    // Selects the first skill explicitly, so the expected entry does not depend on an earlier
    // selection.
    NSession::sm_Session()->m_SelectSkillIndex = 0;
    Open(NSceneStage::SceneStage_SkillEnhance, 5108);
    // Waits for the selected skill and not just for the root, because the root can be there before
    // it has a selection.
    ASSERT_TRUE(RunRoad([] {
        const NSceneSkillEnhanceRootGui* root = NSceneSkillEnhanceRootGui::sm_Instance.Get();
        return root && root->m_SelectSkill;
    }));
    EXPECT_EQ(eng::SceneManager::ActiveScene().Name(), "sceneSkillEnhance");
    NSceneSkillEnhanceRootGui* root = NSceneSkillEnhanceRootGui::sm_Instance.Get();
    EXPECT_EQ(root->m_SelectSkill.Get(), root->m_SkillInfoLIst[0].Get());
    EXPECT_EQ(root->m_CardInst->Card_Seq(), 5108u);
    // As in the present scene, going back waits until the fade has ended.
    ASSERT_TRUE(RunRoad([] { return !NManagerBase::IsScreenFadePresent(); }));
    root->OnClick_PrepStage();
    // Both halves are needed: the lobby is back and the skill scene's root is gone.
    ASSERT_TRUE(
        RunRoad([] { return NSceneLobbyRootGui::sm_Instance && !NSceneSkillEnhanceRootGui::sm_Instance; }));
}

// The potential, successor and both random level scenes of the sample pack load from the lobby, their
// manager and root start on the chosen hero, and nothing is logged as an error on the way.
TEST_F(GrowthSceneRoadTest, TheOtherGrowthScenesOfTheSamplePackStartOnTheChosenHero) {
    struct Case {
        NSceneStage stage;
        const char* scene;
        // The chosen hero as the scene's manager and root hold it, once both have started.
        std::function<std::shared_ptr<NCardInstance>()> shown;
    };
    const Case cases[] = {
        {NSceneStage::SceneStage_HeroPotential, "sceneHeroPotential",
         [] {
             // Gives a hero only when the manager and the root hold the same one. Until then it is
             // null, which the wait reads as not started yet.
             const NCardPotentialManager* manager = NCardPotentialManager::sm_Instance.Get();
             const NSceneCardPotentialRootGui* root = NSceneCardPotentialRootGui::sm_Instance.Get();
             return manager && root && manager->TargetCardInst() == root->m_OwnerCard ? root->m_OwnerCard
                                                                                      : nullptr;
         }},
        {NSceneStage::SceneStage_Successor, "sceneSuccessor",
         [] {
             // The successor root keeps the hero as its target. The manager only has to have one
             // here, and the root's is the one returned.
             const NSuccessorManager* manager = NSuccessorManager::sm_Instance.Get();
             const NSceneSuccessorRootGui* root = NSceneSuccessorRootGui::sm_Instance.Get();
             return manager && root && manager->TargetCardInst() ? root->m_Target : nullptr;
         }},
        {NSceneStage::SceneStage_RandLevel, "sceneRandLevel",
         [] {
             // This scene and the next run on the detail manager and root. The hero comes from the
             // session's selection, and the two instances serve as the sign that the scene has
             // started.
             const NDetailManager* manager = NDetailManager::sm_Instance.Get();
             return manager && NSceneDetailRootGui::sm_Instance ? NCardTroopInven::FindSelectCardInst()
                                                                : nullptr;
         }},
        {NSceneStage::SceneStage_RandLevelPresent, "sceneRandLevelPresent",
         [] {
             const NDetailManager* manager = NDetailManager::sm_Instance.Get();
             return manager && NSceneDetailRootGui::sm_Instance ? NCardTroopInven::FindSelectCardInst()
                                                                : nullptr;
         }},
    };
    ToLobby();
    ASSERT_FALSE(HasFailure());
    // All scenes share one login, so from the second case on Open leaves from the previous growth
    // scene and not from the lobby.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Created before Open, so that messages from the load are captured, and anew for each
        // case, so that an error is reported under the scene it belongs to.
        eng::testing::LogCapture log;
        Open(c.stage, 5108);
        ASSERT_TRUE(RunRoad([&] {
            // The scene name is needed beside the hero: both random level cases use the same
            // classes, so the hero check alone could already hold in the scene being left.
            return eng::SceneManager::ActiveScene().Name() == c.scene && c.shown() &&
                   !NManagerBase::IsScreenFadePresent();
        }));
        EXPECT_EQ(c.shown()->Card_Seq(), 5108u);
        // Further frames after the start, so errors logged by the running scene are caught as well
        // as those of its loading.
        eng::testing::RunFrames(30);
        for (const auto& line : log.Lines()) {
            // Warnings and lower levels pass; only Error and above fail the case, with the logged
            // text as the message.
            EXPECT_LT(line.level, eng::LogLevel::Error) << line.text;
        }
    }
}

}  // namespace
