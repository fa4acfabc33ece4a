// The enhance present scene: the figures, one effect-gauge-flash cycle per chosen material from the points
// before the enhance, the result dialog at the end, the way out; and the sample scene's registration.
#include "client/app/NSceneStageRow.h"
#include "client/battle/units/NPlayer.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NEnhancePresentManager.h"
#include "client/heroes/growth/NGrowthSceneParts.h"
#include "client/heroes/growth/NSceneEnhancePresentRootGui.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/testing/Testing.h"
#include "tests/client/heroes/growth/GrowthScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Drives the enhance present scene frame by frame without its prefab. The fixture files the target
// hero, Build makes the manager and the root gui by hand and fills in their references, and
// RunToResult steps frames until the manager's dialog list holds the result. A test sets the
// starting points and the chosen materials before Build, then compares the gauge, the labels and
// the figures with numbers worked out from 117 points a level. The last test runs no frame: it
// checks that the sample scene and its prefabs are registered and listed.
constexpr const char* kPresentResult = "bundle/gui/heroenhance/NEnhancePresentResultDlg.prefab";

// Rows 301 (grade 3: 117 points a level) and 101 (grade 1: gives 13 points); the target is hero 1 of row 301.
class EnhancePresentSceneTest : public growthtest::GrowthScreenTest {
protected:
    void SetUp() override {
        GrowthScreenTest::SetUp();
        SetRows({{301, 3, 3}, {101, 1, 1}});
        m_Target = File(1, 301);
        Target(m_Target);
        // The points before the enhance are a static, so a value set by one test would still be
        // there in the next.
        NEnhanceManager::sm_LastSelectEnhancePoint = 0;
    }
    // The scene's two objects as the sample scene has them, with `figures` material figures.
    void Build(int figures) {
        // Only the objects and their references are made here. No frame runs, so a test can still
        // change things before the presentation starts.
        eng::SceneObject* object = eng::SceneObject::Create("NEnhancePresentManager");
        m_Manager = object->AddComponent<NEnhancePresentManager>();
        m_Manager->m_MainPlayer = eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "Main", 0, 0, 0));
        for (int i = 0; i < figures; ++i) {
            m_Manager->m_MatPlayers.emplace_back(
                NGrowthSceneParts::AddFigure(*object, ("Mat" + std::to_string(i)).c_str(), 1, 0, 0));
        }
        eng::SceneObject* root = eng::SceneObject::Create("Root");
        m_Root = root->AddComponent<NSceneEnhancePresentRootGui>();
        m_Root->m_EnhanceLevel =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Level", root)->AddComponent<eng::GuiLabel>());
        m_Root->m_EnhancePercent =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Percent", root)->AddComponent<eng::GuiLabel>());
        m_Root->m_EnhanceSlider = eng::Ref<eng::GuiSlider>(
            eng::SceneObject::Create("Slider", root)->AddComponent<eng::GuiSlider>());
        m_Root->m_VisibleContainer = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Visible", root));
        m_Root->m_spFlash = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Flash", root));
        m_Root->m_ResultDlg = NObjectTemplate::Find(kPresentResult);
    }
    // An entry in the manager's dialog list counts as the open result. Before Build there is no
    // manager and the answer is false.
    bool ResultOpen() const { return m_Manager && !m_Manager->m_DialogList.empty(); }
    // Frames until the result dialog opens; the highest level the gauge showed on the way.
    bool RunToResult(int frames = 600) {
        // Needs Build first, since the loop reads m_Root. The level is sampled once after each
        // frame, the last one included, so a level that came and went inside a single frame would
        // not be seen. When the frames run out the method returns false instead of failing, which
        // lets a test expect that no result comes.
        for (int i = 0; i < frames && !ResultOpen(); ++i) {
            eng::testing::RunFrames(1);
            m_HighestLevel = std::max(m_HighestLevel, m_Root->m_FromEnhance);
        }
        return ResultOpen();
    }

    std::shared_ptr<NCardInstance> m_Target;
    // Both pointers are set by Build and stay null until then. The components belong to their
    // scene objects, not to the fixture.
    NEnhancePresentManager* m_Manager = nullptr;
    NSceneEnhancePresentRootGui* m_Root = nullptr;
    int m_HighestLevel = 0;
};

// The position is written by hand and the text update called directly, so no frame can move the
// gauge in between. 0.125 and 0.375 are exact in binary, which makes 12.5 and 37.5 true ties: the
// first goes down to 12 and the second up to 38. Rounding halves up would give 13% for the first.
TEST_F(EnhancePresentSceneTest, ThePerCentRoundsHalvesToTheEvenNeighbour) {
    Build(1);
    struct Case {
        float pos;
        const char* text;
    };
    for (const Case& c : {Case{0.125f, "12%"}, Case{0.375f, "38%"}, Case{1.0f, "100%"}, Case{0.0f, "0%"}}) {
        SCOPED_TRACE(c.text);
        m_Root->m_FromEnhance = 2;
        m_Root->m_CurPos = c.pos;
        m_Root->UpdateEnhanceText();
        EXPECT_EQ(m_Root->m_EnhancePercent->Text(), c.text);
        EXPECT_EQ(m_Root->m_EnhanceLevel->Text(), "2");
    }
}

TEST_F(EnhancePresentSceneTest, WithNoMaterialTheResultFollowsAndTheGaugeStaysAtTheStartingPoints) {
    // 100 points are below the 117 of the first level, so the gauge belongs in level 0 at 100 /
    // 117 = 0.855.
    NEnhanceManager::sm_LastSelectEnhancePoint = 100;
    // Two figures but nothing chosen: the first figure has no card to show and has to end up
    // hidden.
    Build(2);
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Session->CurrentStage(), NSceneStage::SceneStage_EnhancePresent);
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(m_Root->m_FromEnhance, 0);
    EXPECT_EQ(m_Root->m_EnhancePercent->Text(), "85%") << "100 of 117";
    EXPECT_FALSE(m_Root->m_VisibleContainer->ActiveSelf());
    EXPECT_FALSE(m_Root->m_spFlash->ActiveSelf());
    EXPECT_EQ(m_Manager->m_MatPlayers[0]->Owner().ActiveSelf(), false);
}

// A material within the level moves the gauge inside it; one that crosses a level takes the gauge on into
// the next, while the level text shows the new level only when the next material's target is set.
TEST_F(EnhancePresentSceneTest, EachMaterialMovesTheGaugeByWhatItBrought) {
    // Starting at 100, the grade-1 material brings 13 and reaches 113, still in level 0. The
    // grade-3 one brings 117 and reaches 230, which is level 1 with 113 left over. The order of
    // the choice matters, because only the second material crosses a level.
    NEnhanceManager::sm_LastSelectEnhancePoint = 100;
    Choose({File(10, 101), File(11, 301)});
    Build(2);
    eng::testing::LogCapture quiet;  // the figures have no model to load
    ASSERT_TRUE(RunToResult());
    EXPECT_TRUE(m_Manager->m_MatPlayers[0]->Owner().ActiveSelf());
    // Compares the instance itself, not its sequence: the first figure shows the very card that
    // was chosen first.
    EXPECT_EQ(m_Manager->m_MatPlayers[0]->CardInst(), m_Session->m_SelectCardInstList[0].get());
    EXPECT_EQ(m_Manager->m_MainPlayer->CardInst(), m_Target.get());
    EXPECT_EQ(m_Root->m_FromEnhance, 1);
    EXPECT_EQ(m_Root->m_ToEnhance, 1);
    EXPECT_FLOAT_EQ(m_Root->m_CurPos, 113.0f / 117.0f) << "230 points: level 1 and 113 of the next 117";
    EXPECT_EQ(m_Root->m_EnhanceLevel->Text(), "0") << "written when the last target was set";
    EXPECT_EQ(m_Root->m_EnhancePercent->Text(), "97%");
    EXPECT_TRUE(m_Root->m_spFlash->ActiveSelf());
    // The slider has to agree with the position the percentage was written from.
    EXPECT_FLOAT_EQ(m_Root->m_EnhanceSlider->Value(), m_Root->m_CurPos);
}

TEST_F(EnhancePresentSceneTest, TheGaugeNeverShowsALevelAboveTheTop) {
    // 575 points is level 4 with 107 of 117. Each grade-3 material brings 117, so the plain sum
    // would be 809, well past the 585 points of level 5.
    NEnhanceManager::sm_LastSelectEnhancePoint = 5 * 117 - 10;
    Choose({File(10, 301), File(11, 301)});
    Build(2);
    eng::testing::LogCapture quiet;
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(m_Root->m_FromEnhance, 5);
    // The highest level seen after any frame. Exactly 5 means the gauge reached the top and showed
    // no sixth level on the way, which the final value alone would not prove.
    EXPECT_EQ(m_HighestLevel, 5);
}

TEST_F(EnhancePresentSceneTest, WithoutTheHeroTheResultOpensWithoutFigures) {
    // No hero was filed under 99, so the selection points at nothing while a material is still
    // chosen.
    m_Session->SetSelectCardGuid("99");
    Choose({File(10, 101)});
    Build(1);
    ASSERT_TRUE(RunToResult(60));
    EXPECT_FALSE(m_Root->m_OwnerCard);
    EXPECT_FALSE(m_Manager->m_MatPlayers[0]->CardInst()) << "no figures were built";
}

TEST_F(EnhancePresentSceneTest, WithoutMaterialFiguresThePresentationEndsWithoutAResult) {
    Choose({File(10, 101)});
    // The main figure is there but the list of material figures is empty, although one material is
    // chosen.
    Build(0);
    eng::testing::LogCapture quiet;
    EXPECT_FALSE(RunToResult(120));
    EXPECT_EQ(m_Manager->m_MainPlayer->CardInst(), m_Target.get()) << "the hero's figure is built first";
}

TEST_F(EnhancePresentSceneTest, LeavingTakesTheMaterialsOutAndGoesBackAStage) {
    // The stage pushed here is the one that ChangeToPreStage has to go back to.
    m_Session->PushSceneStage(NSceneStage::SceneStage_Enhance);
    Choose({File(10, 101)});
    Build(1);
    // One frame lets the manager start before it is asked to leave.
    eng::testing::RunFrames(1);
    eng::testing::LogCapture quiet;  // the enhance scene comes with the bundles
    m_Manager->ChangeToPreStage();
    // Leaving takes the chosen material 10 out of the inventory, while the enhanced hero 1 has to
    // stay.
    EXPECT_FALSE(NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{10}));
    EXPECT_TRUE(NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{1}));
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Enhance);
}

TEST_F(EnhancePresentSceneTest, TheSampleSceneIsTheStagesSceneAndListedInTheBundles) {
    EXPECT_TRUE(eng::SceneManager::Has(NEnhancePresentManager::kScenePath));
    EXPECT_EQ(NSceneStageRow::Of(NSceneStage::SceneStage_EnhancePresent).path,
              NEnhancePresentManager::kScenePath);
    // Counts the lines equal to the whole path, so the expected 1 rules out a missing entry as
    // well as a double one. A list that cannot be opened counts 0. The list paths are relative, so
    // the test depends on the working directory.
    const auto listed = [](const char* list, const std::string& path) {
        std::ifstream in(list);
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            count += line == path ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(listed("samples/bundle/scene/inlobby/bundle.templates", NEnhancePresentManager::kScenePath), 1);
    EXPECT_EQ(listed("samples/bundle/gui/bundle.templates", kPresentResult), 1);
    EXPECT_EQ(listed("samples/bundle/gui/bundle.templates",
                     "bundle/gui/heroenhance/NSceneEnhancePresentRootGui.prefab"),
              1);
    // Being listed is not enough: the dialog template must also be found at run time, since Build
    // takes it from the same lookup.
    EXPECT_TRUE(NObjectTemplate::Find(kPresentResult));
}

}  // namespace
