/*
 * Drives a unit's cinematic handle through templates built in code and checks both the handle's
 * answers and the cut scene objects it makes. The fixture links a player, its AI and its handle by
 * hand and gives the config two spawn roots, so a test can tell from an object's parent which root
 * was chosen. A test usually plays a template, runs frames, then asks the handle and the cut scene
 * for their state. Where an object should be gone, a frame has to run first, and an engine
 * reference is taken beforehand because it turns false on destruction while a raw pointer would
 * dangle.
 */
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/units/NPlayer.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/cinema/CutScene.h"
#include "engine/cinema/CutSceneCharacterGroup.h"
#include "engine/cinema/CutSceneSpawn.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kOnce = "bundle/test/cine/once.prefab";
constexpr const char* kLoop = "bundle/test/cine/loop.prefab";
constexpr const char* kChild = "bundle/test/cine/child.prefab";
constexpr const char* kPlain = "bundle/test/cine/plain.prefab";

// A two-second cinematic with one character track group; looping or a child cinematic as asked.
void RegisterCine(const char* path, bool looping, bool child) {
    // The flags are captured by value because the registered builder runs later, after this
    // function's parameters are gone.
    NObjectTemplate::Register(path, "", [looping, child](eng::SceneObject& root) {
        auto* cine = root.AddComponent<eng::CutScene>();
        cine->SetDuration(2.0f);
        cine->SetIsLooping(looping);
        cine->SetIsChild(child);
        // The once and child templates carry 5 and the looping one 7. Neither is 0, the handle's
        // answer when nothing plays, so a default cannot pass for a real index.
        cine->SetSkillIndex(looping ? 7 : 5);
        // The handle reports this vector as its target, which the first test reads back as 1, 2,
        // 3.
        cine->SetUserDataVec1({1.0f, 2.0f, 3.0f});
        // The group sits on a child object, so the actor check passes only if the handle binds
        // groups below the root as well.
        eng::SceneObject::Create("Group", &root)->AddComponent<eng::CutSceneCharacterGroup>();
    });
}

class SkillCinematicsTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_Log = std::make_unique<eng::testing::LogCapture>();
        RegisterCine(kOnce, false, false);
        RegisterCine(kLoop, true, false);
        RegisterCine(kChild, false, true);
        // An empty builder gives a root without a cut scene, for the case where an object is made
        // but nothing can play.
        NObjectTemplate::Register(kPlain, "", [](eng::SceneObject&) {});
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        m_Config = eng::SceneObject::Create("CineConfig")->AddComponent<NCineConfig>();
        m_Config->m_SpawnRoot = eng::SceneObject::Create("SpawnRoot");
        m_Config->m_OutSpawnRoot = eng::SceneObject::Create("OutSpawnRoot");
        eng::SceneObject* root = eng::SceneObject::Create("Unit");
        root->SetPosition({4.0f, 0.0f, 2.0f});
        m_Unit = root->AddComponent<NPlayer>();
        // The links run both ways: the player knows its AI and handle, and the AI knows its
        // player. They are set by hand here, before any test plays a cinematic.
        m_Unit->m_Ai = root->AddComponent<NAiBase>();
        m_Unit->m_Ai->m_Player = m_Unit;
        // The AI is present but disabled, so it takes no part in the frames the tests run.
        m_Unit->m_Ai->SetEnabled(false);
        m_Handle = root->AddComponent<NCinemaHandle>();
        m_Unit->m_CineHandle = m_Handle;
    }
    void TearDown() override {
        // The capture ends before the base fixture tears down, the reverse of the order in SetUp.
        m_Log.reset();
        FrameTest::TearDown();
    }
    // Null comes back both when no object was made and when the object has no cut scene. A test
    // that must tell these apart calls PlayCine itself. The scale is fixed at 2, which the child
    // test finds again as the local scale.
    eng::CutScene* Play(const char* path, float rate = 1.0f, bool useTimeScale = true, bool out = false) {
        eng::SceneObject* object = m_Handle->PlayCine(path, eng::Vector3{2.0f}, rate, useTimeScale, out);
        return object ? object->GetComponent<eng::CutScene>() : nullptr;
    }
    static void Seconds(float seconds) {
        // Adding a half before the cast rounds to the nearest whole frame. Without it, a quotient
        // just under a whole number would lose a frame.
        eng::testing::RunFrames(static_cast<std::int64_t>(seconds / eng::testing::kDefaultStep + 0.5f));
    }

    std::unique_ptr<eng::testing::LogCapture> m_Log;
    // These point to components held by scene objects, and the fixture never deletes them.
    NCineConfig* m_Config = nullptr;
    NPlayer* m_Unit = nullptr;
    NCinemaHandle* m_Handle = nullptr;
};

TEST_F(SkillCinematicsTest, APlayedCinematicAnimatesThisUnitAndANewOneEndsTheMainOne) {
    // Rate, time scale and root are all the opposite of Play's defaults, so the second cinematic
    // below covers the other side of each choice.
    eng::CutScene* first = Play(kOnce, 1.5f, false, true);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(m_Handle->IsPlayCine());
    EXPECT_EQ(m_Handle->GetMainCutScene(), first);
    EXPECT_EQ(first->PlaybackSpeed(), 1.5f);
    EXPECT_TRUE(first->IsRealTimeUpdate()) << "a unit that ignores the time scale plays on real time";
    EXPECT_TRUE(first->SpawnRootOutside());
    EXPECT_EQ(first->Owner().Parent(), m_Config->m_OutSpawnRoot.Get());
    EXPECT_EQ(first->Owner().Position(), m_Unit->Owner().Position());
    EXPECT_EQ(first->CharacterGroups().front()->Actor(), &m_Unit->Owner());
    EXPECT_EQ(m_Handle->GetCineSkillIndex(), 5);
    EXPECT_EQ(m_Handle->GetTarget(), (eng::Vector3{1.0f, 2.0f, 3.0f}));

    // Taken before the next Play, while the first object still exists.
    eng::Ref<eng::SceneObject> firstObject(&first->Owner());
    eng::CutScene* second = Play(kLoop);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(firstObject) << "the main cinematic is ended and its object destroyed";
    // A size of one shows that the first cinematic left the list, not merely that a second one
    // joined it.
    ASSERT_EQ(m_Handle->CineList().size(), 1u);
    EXPECT_EQ(m_Handle->GetMainCutScene(), second);
    EXPECT_FALSE(second->IsRealTimeUpdate());
    EXPECT_EQ(second->Owner().Parent(), m_Config->m_SpawnRoot.Get());
    EXPECT_TRUE(m_Handle->IsLoopCine());
}

TEST_F(SkillCinematicsTest, WithoutACinematicEveryQuestionAnswersItsDefault) {
    // None of these three calls may leave a trace: the rate of 3 is not kept for later, as the
    // rate still reads 1 below.
    m_Handle->SetPlaybackRate(3.0f);
    m_Handle->ShowCine(false);
    m_Handle->StopCine();
    EXPECT_FALSE(m_Handle->IsPlayCine());
    EXPECT_FALSE(m_Handle->IsLoopCine());
    EXPECT_FALSE(m_Handle->IsSkippable());
    EXPECT_EQ(m_Handle->GetPlaybackRate(), 1.0f);
    EXPECT_EQ(m_Handle->GetCineSkillIndex(), 0);
    EXPECT_EQ(m_Handle->GetCineSkillData(), nullptr);
    EXPECT_EQ(m_Handle->GetTarget(), eng::Vector3(0.0f));
    EXPECT_EQ(m_Handle->GetMainCutScene(), nullptr);

    eng::CutScene* cine = Play(kOnce);
    EXPECT_TRUE(m_Handle->IsSkippable());
    // The handle follows the flag on the cut scene as it stands now, not as it was when play
    // began.
    cine->SetIsSkippable(false);
    EXPECT_FALSE(m_Handle->IsSkippable());
    m_Handle->SetPlaybackRate(-1.0f);
    EXPECT_EQ(m_Handle->GetPlaybackRate(), 0.0f) << "a negative rate holds the cinematic";
}

TEST_F(SkillCinematicsTest, HidingFreezesAndShowingResumesAtSpeedOneFromTheSameTime) {
    // A speed of 2 makes the resumed speed of 1 distinguishable from a restored one.
    eng::CutScene* cine = Play(kLoop, 2.0f);
    Seconds(0.25f);
    m_Handle->ShowCine(false);
    const float frozenAt = cine->RunningTime();
    EXPECT_GT(frozenAt, 0.0f);
    EXPECT_EQ(cine->PlaybackSpeed(), 0.0f);
    Seconds(0.5f);
    EXPECT_EQ(cine->RunningTime(), frozenAt);
    m_Handle->ShowCine(true);
    EXPECT_EQ(cine->PlaybackSpeed(), 1.0f) << "whatever speed it had before hiding";
    EXPECT_EQ(cine->RunningTime(), frozenAt);
    EXPECT_EQ(cine->State(), eng::CutSceneState::Playing);
    Seconds(0.5f);
    // Half a second at speed 1 adds 0.5, while a return to speed 2 would add 1.0 and miss the
    // tolerance. The clock stands near 0.5 when hidden and near 1.0 here, short of the two-second
    // loop point.
    EXPECT_NEAR(cine->RunningTime(), frozenAt + 0.5f, 0.02f);
}

TEST_F(SkillCinematicsTest, FinishedCinematicsLeaveTheListAndLoopingOnesStayUntilStopped) {
    eng::CutScene* once = Play(kOnce);
    eng::Ref<eng::SceneObject> onceObject(&once->Owner());
    // Just past the two-second length, so the cinematic ends by itself without a StopCine call.
    Seconds(2.2f);
    EXPECT_TRUE(m_Handle->CineList().empty());
    EXPECT_FALSE(onceObject);

    eng::CutScene* loop = Play(kLoop);
    eng::Ref<eng::SceneObject> loopObject(&loop->Owner());
    // More than two full passes of the two-second loop.
    Seconds(4.5f);
    EXPECT_EQ(m_Handle->GetMainCutScene(), loop);
    EXPECT_TRUE(m_Handle->IsPlayCine());
    m_Handle->StopCine();
    eng::testing::RunFrames(1);
    EXPECT_TRUE(m_Handle->CineList().empty());
    EXPECT_FALSE(loopObject);
}

TEST_F(SkillCinematicsTest, AChildCinematicRidesOnTheUnitAndGoesWithIt) {
    eng::CutScene* child = Play(kChild);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Owner().Parent(), &m_Unit->Owner());
    EXPECT_EQ(child->Owner().LocalPosition(), eng::Vector3(0.0f));
    EXPECT_EQ(child->Owner().LocalScale(), eng::Vector3(2.0f));
    eng::Ref<eng::CutScene> ref(child);
    // Only the handle component is destroyed. The unit's object stays, and the child cinematic
    // with it.
    eng::World::Destroy(m_Handle);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(ref) << "the handle leaves a child cinematic to the unit's object";
    EXPECT_EQ(ref->State(), eng::CutSceneState::Inactive) << "but stops it";
}

TEST_F(SkillCinematicsTest, TemplatesThatCannotPlayGiveNoCinematic) {
    eng::SceneObject* plain = m_Handle->PlayCine(kPlain, eng::Vector3{1.0f}, 1.0f, true, false);
    ASSERT_NE(plain, nullptr) << "a template without a cinematic is copied and returned";
    EXPECT_TRUE(m_Handle->CineList().empty());
    EXPECT_FALSE(m_Handle->IsPlayCine());

    EXPECT_EQ(Play("bundle/test/cine/missing.prefab"), nullptr);
    EXPECT_TRUE(m_Log->Contains("PlayCine:: bundle/test/cine/missing.prefab cant loading."));
    EXPECT_EQ(m_Handle->PlayCine(nullptr, eng::Vector3{1.0f}, 1.0f, true, false), nullptr);
    EXPECT_TRUE(m_Log->Contains("PlayCine::syncResObj is null"));

    // The template is one that plays elsewhere, so the null result comes from the missing player
    // on this object.
    NCinemaHandle* lone = eng::SceneObject::Create("NoUnit")->AddComponent<NCinemaHandle>();
    EXPECT_EQ(lone->PlayCine(kOnce, eng::Vector3{1.0f}, 1.0f, true, false), nullptr);
    EXPECT_TRUE(m_Log->Contains("PlayCine::not exist nPlyaer"));
}

TEST_F(SkillCinematicsTest, WhatACinematicSpawnsGoesUnderItsOwnRootOrTheOutOfViewRoot) {
    NObjectTemplate::Register("bundle/test/cine/spark.prefab", "", [](eng::SceneObject&) {});
    NObjectTemplate::Register("bundle/test/cine/spawning.prefab", "", [](eng::SceneObject& root) {
        root.AddComponent<eng::CutScene>()->SetDuration(1.0f);
        auto* spawn = eng::SceneObject::Create("Spawn", &root)->AddComponent<eng::CutSceneSpawn>();
        spawn->templatePath = "bundle/test/cine/spark.prefab";
        spawn->SetFireTime(0.1f);
    });
    // Both passes use the same handle, so the second Play also ends the first cinematic and each
    // pass looks at its own spawn.
    for (bool out : {false, true}) {
        eng::CutScene* cine = Play("bundle/test/cine/spawning.prefab", 1.0f, true, out);
        ASSERT_NE(cine, nullptr);
        const auto* spawn = cine->Owner().GetComponentInChildren<eng::CutSceneSpawn>();
        // Past the spawn's fire time of 0.1 s but well inside the one-second cinematic, so its
        // object is still there to be the parent.
        Seconds(0.2f);
        ASSERT_EQ(spawn->Spawned().size(), 1u) << out;
        EXPECT_EQ(spawn->Spawned().front()->Parent(), out ? m_Config->m_OutSpawnRoot.Get() : &cine->Owner())
            << out;
    }
}

TEST_F(SkillCinematicsTest, SpawnRootsAndClearingExplosions) {
    EXPECT_EQ(m_Config->GetSpawnRoot(false), m_Config->m_SpawnRoot.Get());
    EXPECT_EQ(m_Config->GetSpawnRoot(true), m_Config->m_OutSpawnRoot.Get());
    m_Config->m_SpawnRoot->SetActive(false);
    EXPECT_EQ(m_Config->GetSpawnRoot(false), m_Config->m_OutSpawnRoot.Get()) << "an inactive root is skipped";
    m_Config->m_SpawnRoot->SetActive(true);

    // The explosion is disabled so that it does not act by itself, which leaves ClearExplosion as
    // the cause when an object disappears.
    const auto blast = [](const char* name, eng::SceneObject* parent) {
        eng::SceneObject* object = eng::SceneObject::Create(name, parent);
        object->AddComponent<NExplosion>()->SetEnabled(false);
        return eng::Ref<eng::SceneObject>(object);
    };
    eng::Ref<eng::SceneObject> inside = blast("Inside", m_Config->m_SpawnRoot.Get());
    eng::Ref<eng::SceneObject> outside = blast("Outside", m_Config->m_OutSpawnRoot.Get());
    eng::Ref<eng::SceneObject> effect(eng::SceneObject::Create("Effect", m_Config->m_SpawnRoot.Get()));
    // This explosion is a grandchild of the spawn root, one level deeper than the clearing looks.
    eng::Ref<eng::SceneObject> nested = blast("Nested", effect.Get());
    m_Config->ClearExplosion();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(inside);
    EXPECT_FALSE(outside);
    EXPECT_TRUE(effect) << "children without an explosion stay";
    EXPECT_TRUE(nested) << "only the roots' own children are looked at";
}

}  // namespace
