// A cut-scene step's sync on a battle unit: it waits until the unit of its hero group stands with a model,
// swaps the unit's animator controller, and the end gives each unit its own controller back once.
#include "client/battle/NBattleContent.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCutSceneData.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NCutSceneDirector.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "tests/client/battle/units/UnitFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr const char* kModelPath = "Resources/Test/CutSyncModel";
constexpr const char* kControllerPath = "Resources/Test/CutSyncController";
constexpr int kControllerString = 900;
constexpr int kGroup = 7;

// Copies of the units' controller, told apart by identity.
std::shared_ptr<const eng::AnimatorController> MakeController() {
    return std::make_shared<eng::AnimatorController>(*NBattleContent::UnitController());
}

class CutSceneSyncTest : public testsupport::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        NCardData hero = *m_Data->FindCardData(1001);
        hero.m_CardGroup = kGroup;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {hero},
                                  &NCardData::m_CardIndex);
        m_Data->m_StringDataMap.Insert(kControllerString, std::make_shared<std::string>(kControllerPath));
        m_Own = MakeController();
        m_Cut = MakeController();
        NObjectTemplate::Register(kModelPath, "", [own = m_Own](eng::SceneObject& root) {
            root.AddComponent<eng::Animator>()->SetController(own);
        });
        NObjectTemplate::Register(kControllerPath, "", [cut = m_Cut](eng::SceneObject& root) {
            root.AddComponent<eng::Animator>()->SetController(cut);
        });
        // Controllers come through the resource loader.
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        m_Director = eng::SceneObject::Create("Director")->AddComponent<NCutSceneDirector>();
    }

    // A hero of the group on the player's side, with its model.
    NPlayer* Spawn(std::uint64_t seq) {
        NPlayer* unit = MakeUnit(seq);
        unit->BuildModel(std::make_shared<const NObjectTemplate>(*NObjectTemplate::Find(kModelPath)), 0,
                         false);
        unit->m_Ai->InitAi();
        return unit;
    }
    static const eng::AnimatorController* Controller(NPlayer* unit) {
        return unit->ModelObjList().front()->GetComponent<eng::Animator>()->Controller().get();
    }
    // One long step whose sync swaps the controller of the group's unit and plays social state 3.
    static std::shared_ptr<NCutSceneData> SwapRow() {
        auto row = std::make_shared<NCutSceneData>();
        NCutSceneData::NCutStep step;
        step.m_Duration = 10.0f;
        NCutSceneData::NCutSync sync;
        sync.m_CardGroup = kGroup;
        sync.m_Mecanim = 3;
        sync.m_MecanimPath = kControllerString;
        step.m_CutSyncList.push_back(sync);
        row->m_CutStepList.push_back(step);
        return row;
    }
    static std::shared_ptr<NCutSceneData> PlainRow() {
        auto row = std::make_shared<NCutSceneData>();
        NCutSceneData::NCutStep step;
        step.m_Duration = 10.0f;
        row->m_CutStepList.push_back(step);
        return row;
    }

    std::shared_ptr<const eng::AnimatorController> m_Own;
    std::shared_ptr<const eng::AnimatorController> m_Cut;
    NCutSceneDirector* m_Director = nullptr;
};

TEST_F(CutSceneSyncTest, ASyncWaitsForItsUnitThenSwapsItsControllerUntilTheEnd) {
    m_Director->PlayCutScene(SwapRow(), 0);
    eng::testing::RunFrames(5, 0.1f);
    EXPECT_EQ(m_Director->RecoverPlayerCount(), 0u) << "no unit of the group on the field yet";

    NPlayer* unit = Spawn(1);
    ASSERT_EQ(Controller(unit), m_Own.get());
    eng::testing::RunFrames(1, 0.1f);
    EXPECT_EQ(Controller(unit), m_Cut.get()) << "the sync is tried again each frame of its step";
    EXPECT_EQ(m_Director->RecoverPlayerCount(), 1u);

    m_Director->EndCutScene();
    EXPECT_EQ(Controller(unit), m_Own.get());
    EXPECT_EQ(m_Director->RecoverPlayerCount(), 0u);
}

TEST_F(CutSceneSyncTest, TheEndForgetsTheUnitsItGaveBackAndThoseThatAreGone) {
    // A unit destroyed while the cut-scene plays is no longer held.
    m_Director->PlayCutScene(SwapRow(), 0);
    NPlayer* gone = Spawn(1);
    eng::testing::RunFrames(1, 0.1f);
    ASSERT_EQ(m_Director->RecoverPlayerCount(), 1u);
    eng::World::DestroyImmediate(&gone->Owner());
    EXPECT_EQ(m_Director->RecoverPlayerCount(), 0u);
    m_Director->EndCutScene();

    // A unit given back at one end keeps what the battle gives it later through the next cut-scene's end.
    m_Director->PlayCutScene(SwapRow(), 0);
    NPlayer* unit = Spawn(2);
    eng::testing::RunFrames(1, 0.1f);
    m_Director->EndCutScene();
    ASSERT_EQ(Controller(unit), m_Own.get());
    const auto skill = MakeController();
    unit->m_Ai->RecoverAnimatorController();
    unit->m_Ai->SetAnimatorController(skill);
    m_Director->PlayCutScene(PlainRow(), 0);
    m_Director->EndCutScene();
    EXPECT_EQ(Controller(unit), skill.get());
}

TEST_F(CutSceneSyncTest, ACutScenesSocialPoseEndsSoTheUnitIsReadyForBattleAgain) {
    // The pose a sync asks for is a social animation: once it has played through, the unit is no longer
    // busy, and a troop waiting for its units at their battle spots does not wait for it.
    m_Director->PlayCutScene(SwapRow(), 0);
    NPlayer* unit = Spawn(1);
    eng::testing::RunFrames(1, 0.1f);
    ASSERT_EQ(Controller(unit), m_Cut.get());
    EXPECT_TRUE(unit->m_Ai->IsSocialSync());
    m_Director->EndCutScene();
    ASSERT_EQ(Controller(unit), m_Own.get());
    eng::testing::RunFrames(30, 0.1f);
    EXPECT_FALSE(unit->m_Ai->IsSocialSync());
    EXPECT_EQ(unit->m_Ai->AniState_Integer("social_Idx"), 0);

    // A unit without an animator keeps the number it was last asked for.
    NPlayer* bare = MakeUnit(2);
    bare->m_Ai->AniState_Social(3);
    EXPECT_TRUE(bare->m_Ai->IsSocialSync());

    // A move's closing pose sets the parameter itself, not through the social call: the unit poses as well.
    NPlayer* moved = Spawn(3);
    EXPECT_FALSE(moved->m_Ai->IsSocialSync());
    moved->m_Ai->AniState_Integer(NAiBase::kSocialParam, 4);
    EXPECT_TRUE(moved->m_Ai->IsSocialSync());
    moved->m_Ai->AniState_Integer(NAiBase::kSocialParam, 0);
    EXPECT_FALSE(moved->m_Ai->IsSocialSync());
}

}  // namespace
