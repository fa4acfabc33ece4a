// The league's scenes as the sample bundle lists them: every listed league path is registered, the league
// stage's row names the league field, and the result panel's template wires the panel and its title hero.
#include "client/app/NSceneStageRow.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NUINumberCounter.h"
#include "client/modes/challenge/NPanelChallengeRewardGui.h"
#include "client/modes/challenge/NPanelChallengerRewardGui.h"
#include "client/modes/challenge/NSceneChallengeGameRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/support/BundleLists.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Reads the whole file into one string. A file that cannot be opened gives an empty string without
// an error, so the searches in it then find nothing and the expectations fail.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using LeagueSceneTest = testsupport::ClientTest;

TEST_F(LeagueSceneTest, EveryListedLeaguePathIsRegistered) {
    const auto templates =
        testsupport::BundleListed("samples/bundle/gui/bundle.templates", "bundle/gui/challenge/");
    // The count also guards the loop: with an empty list there would be no path to check and the
    // loop would pass.
    EXPECT_EQ(templates.size(), 18u);
    for (const std::string& path : templates) {
        EXPECT_TRUE(NObjectTemplate::Find(path)) << path;
    }
    const auto scenes =
        testsupport::BundleListed("samples/bundle/scene/bundle.templates", "bundle/scene/pvp/");
    const std::vector<std::string> expected{"bundle/scene/pvp/sceneChallenge",
                                            "bundle/scene/pvp/sceneChallengeDeck",
                                            "bundle/scene/pvp/scenePvp5006"};
    // Order matters as well as content, since the vectors are compared element by element and the
    // first two entries are used again as the paths of the two stages.
    EXPECT_EQ(scenes, expected);
    for (const std::string& path : scenes) {
        EXPECT_TRUE(eng::SceneManager::Has(path)) << path;
    }
    EXPECT_EQ(NSceneStageRow::Of(NSceneStage::SceneStage_Challenge).path, expected[0]);
    EXPECT_EQ(NSceneStageRow::Of(NSceneStage::SceneStage_ChallengeDeck).path, expected[1]);
    // The league stage plays on the league's own field.
    const std::string stages = ReadAll("samples/bundle/xml/Stage.xml");
    const std::string strings = ReadAll("samples/bundle/xml/String.xml");
    // The stage reaches its scene in two steps: stage 5006 names string 72, and string 72 holds
    // the scene's path. Both are matched as literal text, so a space or another element between
    // the tags would break the match.
    EXPECT_NE(stages.find("<id>5006</id><stagePathList>72</stagePathList>"), std::string::npos);
    EXPECT_NE(strings.find("<id>72</id><string>bundle/scene/pvp/scenePvp5006</string>"), std::string::npos);
}

TEST_F(LeagueSceneTest, TheResultTemplateCarriesThePanelAndTheTitleHerosDisplay) {
    auto prefab = NObjectTemplate::Find(NPanelChallengerRewardGui::kChallengePath);
    ASSERT_TRUE(prefab);
    eng::SceneObject* root = eng::SceneObject::Create("Holder");
    // The holder is switched off before the template is instantiated, so the panel is created
    // under an inactive parent and only its wiring is examined; no frame is run.
    root->SetActive(false);
    eng::SceneObject* object = prefab->Instantiate(root);
    auto* panel = object->GetComponent<NPanelChallengerRewardGui>();
    auto* model = object->GetComponent<NPanelChallengeRewardGui>();
    // Both components must sit on the instantiated object itself. These are assertions because the
    // checks after them dereference the pointers.
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->m_ResultPlayer);
    EXPECT_TRUE(panel->m_PvpAddPoint);
    EXPECT_GT(panel->m_PvpAddPoint.Get()->m_CountDuration, 0.0f)
        << "the change is counted, so it shows its sign";
    EXPECT_TRUE(panel->m_ButtonContainer);
    EXPECT_TRUE(panel->m_RewardInfo);
}

// The league stage's field carries the league's battle screen, not the plain field's.
TEST_F(LeagueSceneTest, TheLeagueFieldCarriesTheLeagueBattleScreen) {
    // A scene that fails to load ends the test here. Otherwise one frame is run before the world
    // is searched for the battle screen.
    ASSERT_TRUE(eng::SceneManager::LoadScene("bundle/scene/pvp/scenePvp5006"));
    eng::testing::RunFrames(1);
    EXPECT_FALSE(eng::World::Get().FindObjectsOfType<NSceneChallengeGameRootGui>().empty());
}

}  // namespace
