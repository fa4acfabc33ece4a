/*
 * Moves an animator into and out of a state that carries one behaviour, and checks what that
 * leaves behind: a parameter value, a spawned object, a hit box or a started cut-scene. Each test
 * puts the behaviour on the "act" state of a small two-state controller, and the Enter and Leave
 * helpers make the transitions. The parameter test needs only a bare animator. The fixture's tests
 * put the animator on a unit's model, let the unit's AI initialise with it, and then look for
 * results on the model, under the unit or under the spawn roots of the cinematic configuration.
 */
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NSkillInven.h"
#include "client/battle/units/mecanim/NMecanimBoolBehaviour.h"
#include "client/battle/units/mecanim/NMecanimIntegerBehaviour.h"
#include "client/battle/units/mecanim/NMecanimMeleeBehaviour.h"
#include "client/battle/units/mecanim/NMecanimSpawnBehaviour.h"
#include "client/battle/units/mecanim/NMecanimSyncBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/cinema/CutScene.h"
#include "engine/cinema/CutSceneCharacterGroup.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/units/UnitFieldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using unitfield::UnitFieldTest;

// A model controller: "idle", and "act" carrying the behaviour, over a bool and an integer parameter.
std::shared_ptr<eng::AnimatorController> ActController(
    std::shared_ptr<const eng::StateMachineBehaviour> behaviour) {
    auto controller = std::make_shared<eng::AnimatorController>();
    // The parameters start at false and 0, and the tables below rely on that wherever they expect
    // 0 before a behaviour has acted.
    controller->parameters = {{"flag", eng::AnimatorParameterType::Bool},
                              {"count", eng::AnimatorParameterType::Int},
                              {"skill_Idx", eng::AnimatorParameterType::Int}};
    eng::AnimatorLayer layer;
    // The default state carries no behaviour, so taking the controller triggers nothing by itself;
    // only playing "act" does.
    layer.defaultState = "idle";
    eng::AnimatorState idle;
    idle.name = "idle";
    eng::AnimatorState act;
    act.name = "act";
    act.behaviours.push_back(std::move(behaviour));
    // States and layer are copied here, so each has to be complete before it is handed on; a later
    // change to the local would not reach the controller.
    layer.states = {idle, act};
    controller->layers.push_back(layer);
    return controller;
}

// Play asks for the state and the update makes the animator process it, so callers can check the
// effects directly afterwards without running an engine frame.
void Enter(eng::Animator& animator) {
    animator.Play("act");
    animator.Update(0.1f);
}

// "idle" has no behaviour of its own, so whatever changes during this call comes from the exit of
// "act".
void Leave(eng::Animator& animator) {
    animator.Play("idle");
    animator.Update(0.1f);
}

// Reads the parameter once after entering and once after leaving, so a value written at the wrong
// moment shows: an exit write must still read 0 after the entry.
TEST(AnimationParameterBehaviourTest, ParameterBehavioursSetTheirValueWhenTheirStateBeginsOrEnds) {
    using State = NMecanimParamBehaviour::NMecanimState;
    struct Case {
        const char* name;
        // Chooses the behaviour under test and also which parameter is read back.
        bool integer;
        State when;
        // Another step sets the parameter while the state plays.
        bool changedMeanwhile;
        // Bool results are widened to 0 or 1, so the same two columns serve both kinds of
        // parameter.
        int afterEnter;
        int afterExit;
    };
    const Case cases[] = {
        {"bool on enter", false, State::OnEnter, false, 1, 1},
        {"bool on exit", false, State::OnExit, false, 0, 1},
        {"bool on time never acts", false, State::OnTime, false, 0, 0},
        {"integer on enter", true, State::OnEnter, false, 7, 7},
        {"integer on exit", true, State::OnExit, false, 0, 7},
        {"integer on exit after another change", true, State::OnExit, true, 0, 3},
        {"integer on time never acts", true, State::OnTime, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Reset for each case, so that no object of the case before takes part.
        eng::testing::ResetEngine();
        std::shared_ptr<eng::StateMachineBehaviour> behaviour;
        if (c.integer) {
            auto integer = std::make_shared<NMecanimIntegerBehaviour>();
            integer->m_MecanimState = c.when;
            integer->m_ParamName = "count";
            // 7 differs from the starting 0 and from the 3 written in between, so the value read
            // tells who wrote last.
            integer->m_Value = 7;
            behaviour = integer;
        } else {
            auto flag = std::make_shared<NMecanimBoolBehaviour>();
            flag->m_MecanimState = c.when;
            flag->m_ParamName = "flag";
            flag->m_Value = true;
            behaviour = flag;
        }
        auto* animator = eng::SceneObject::Create("Model")->AddComponent<eng::Animator>();
        ASSERT_TRUE(animator->SetController(ActController(behaviour)));
        const auto read = [&] {
            return c.integer ? animator->GetInteger("count") : int{animator->GetBool("flag")};
        };
        Enter(*animator);
        EXPECT_EQ(read(), c.afterEnter) << c.name;
        // In the row with another change, count is 0 after entering, becomes 3 here and must still
        // be 3 after leaving, although the behaviour holds 7: the exit write gives way to a value
        // changed in the meantime.
        if (c.changedMeanwhile) {
            animator->SetInteger("count", 3);
        }
        Leave(*animator);
        EXPECT_EQ(read(), c.afterExit) << c.name;
    }
    // This test has no fixture to tear down, so it clears the last case's objects itself.
    eng::testing::ResetEngine();
}

// Units from the battle's template whose model plays a controller of state behaviours, on a field with the
// cinematic configuration's spawn roots.
class AnimationStateBehaviourTest : public UnitFieldTest {
protected:
    // One test calls this again by hand for each of its cases, so everything here has to bear
    // running more than once, including registering the same template paths.
    void SetUp() override {
        UnitFieldTest::SetUp();
        m_Config = eng::SceneObject::Create("CineConfig")->AddComponent<NCineConfig>();
        // Two separate roots let a test tell from the parent alone where a cinematic was placed.
        m_Config->m_SpawnRoot = eng::SceneObject::Create("SpawnRoot");
        m_Config->m_OutSpawnRoot = eng::SceneObject::Create("OutSpawnRoot");
        // The builder adds nothing, so this template serves both as a plain object to spawn and as
        // a prefab without a cut-scene.
        NObjectTemplate::Register("Resources/Test/Spark", "", [](eng::SceneObject&) {});
        NObjectTemplate::Register("Resources/Test/ChildCine", "", [](eng::SceneObject& root) {
            // The child flag makes this cinematic belong under the unit instead of the spawn root.
            // Its character group sits one level down, so the actor must be set on a group below
            // the root.
            root.AddComponent<eng::CutScene>()->SetIsChild(true);
            eng::SceneObject::Create("Actor", &root)->AddComponent<eng::CutSceneCharacterGroup>();
        });
    }
    // The unit's model with an animator playing the behaviour's controller.
    static eng::Animator& ModelOf(NPlayer& unit,
                                  std::shared_ptr<const eng::StateMachineBehaviour> behaviour) {
        // The first model is taken unchecked, so the unit must already have one.
        eng::SceneObject* model = unit.ModelObjList().front().Get();
        auto* animator = model->AddComponent<eng::Animator>();
        animator->SetController(ActController(std::move(behaviour)));
        // Comes last, so that the AI gathers an animator that already has its controller.
        unit.m_Ai->InitAi();
        return *animator;
    }
    // A cinematic template of the skill and length.
    static std::optional<NObjectTemplate> Cinematic(const std::string& name, int skillIndex, float seconds) {
        // The name becomes part of the path, so cases with different names get templates of their
        // own.
        const std::string path = "Resources/Test/" + name;
        // Captured by value, because the builder is kept by the template and runs after this call
        // has returned.
        NObjectTemplate::Register(path, "", [skillIndex, seconds](eng::SceneObject& root) {
            auto* cutScene = root.AddComponent<eng::CutScene>();
            cutScene->SetSkillIndex(skillIndex);
            cutScene->SetDuration(seconds);
        });
        return NObjectTemplate::Find(path);
    }
    // Looks at the newest child only. Null means either an empty root or a last child without a
    // cut-scene.
    static eng::CutScene* Played(eng::SceneObject& root) {
        return root.ChildCount() > 0 ? root.GetChild(root.ChildCount() - 1)->GetComponent<eng::CutScene>()
                                     : nullptr;
    }

    // Belongs to its scene object; the fixture only keeps a pointer, renewed by each SetUp.
    NCineConfig* m_Config = nullptr;
};

TEST_F(AnimationStateBehaviourTest, ASpawnStateOwnsOneObjectAtTheUnitWhileItPlays) {
    NPlayer* unit = MakeUnit({3, 0, 2});
    // A scale other than 1 shows that the spawned object takes over the unit's scale as well as
    // its position.
    unit->Owner().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto spawn = std::make_shared<NMecanimSpawnBehaviour>();
    spawn->m_SpawnPrefab = NObjectTemplate::Find("Resources/Test/Spark");
    eng::Animator& animator = ModelOf(*unit, spawn);
    eng::SceneObject& root = *m_Config->m_SpawnRoot;

    Enter(animator);
    Leave(animator);
    Enter(animator);
    // Destroyed objects go at the frame's end, so a frame of zero length lets the first spark
    // disappear before the children are counted.
    eng::testing::RunFrames(1, 0.0f);
    ASSERT_EQ(root.ChildCount(), 1) << "entering again replaces the spawned object";
    const eng::SceneObject& spark = *root.GetChild(0);
    EXPECT_EQ(spark.Position(), (eng::Vector3{3.0f, 0.0f, 2.0f}));
    EXPECT_EQ(spark.LocalScale(), (eng::Vector3{2.0f, 2.0f, 2.0f}));
    Leave(animator);
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_EQ(root.ChildCount(), 0) << "leaving the state removes it";
}

TEST_F(AnimationStateBehaviourTest, ASpawnedChildCinematicPlaysOnTheUnitWithTheUnitAsItsActor) {
    NPlayer* unit = MakeUnit({0, 0, 0});
    auto spawn = std::make_shared<NMecanimSpawnBehaviour>();
    spawn->m_SpawnPrefab = NObjectTemplate::Find("Resources/Test/ChildCine");
    eng::Animator& animator = ModelOf(*unit, spawn);
    Enter(animator);
    eng::SceneObject* spawned = nullptr;
    // Searched by component and not by index, since the spawned object need not be the unit's only
    // child.
    for (int i = 0; i < unit->Owner().ChildCount(); ++i) {
        if (unit->Owner().GetChild(i)->GetComponent<eng::CutScene>()) {
            spawned = unit->Owner().GetChild(i);
        }
    }
    ASSERT_TRUE(spawned) << "a child cinematic goes under the unit";
    const eng::CutScene* cine = spawned->GetComponent<eng::CutScene>();
    EXPECT_EQ(cine->State(), eng::CutSceneState::Playing);
    ASSERT_EQ(cine->CharacterGroups().size(), 1u);
    EXPECT_EQ(cine->CharacterGroups()[0]->Actor(), &unit->Owner());
}

TEST_F(AnimationStateBehaviourTest, AMeleeStateGivesTheModelItsHitBoxOnce) {
    NPlayer* unit = MakeUnit({0, 0, 0});
    eng::Animator& animator = ModelOf(*unit, std::make_shared<NMecanimMeleeBehaviour>());
    Enter(animator);
    Leave(animator);
    Enter(animator);
    int boxes = 0;
    // Every component is inspected, because fetching one by type would not reveal a second hit box
    // added by the second entry.
    for (const auto& component : animator.Owner().Components()) {
        boxes += dynamic_cast<NMeleeBehaviour*>(component.get()) ? 1 : 0;
    }
    EXPECT_EQ(boxes, 1);
}

TEST_F(AnimationStateBehaviourTest, ASkillStateStartsItsCinematicAtARateThatFitsTheAttackInterval) {
    struct Case {
        const char* name;
        int skill;
        float seconds;
        // The rate is the cut-scene's length over the attack interval, but never below 1: 1.5 s
        // over 1 s gives 1.5, while 0.8 s stays at 1.0 and is not slowed down. It applies to base
        // attacks only.
        float rate;
        bool outside;
    };
    // The unit attacks every second.
    const Case cases[] = {
        {"a base attack longer than the interval", unitfield::kBase, 1.5f, 1.5f, false},
        {"a base attack within it", unitfield::kBase, 0.8f, 1.0f, false},
        {"an active skill is never sped up", unitfield::kActive, 1.5f, 1.0f, false},
        {"the ultimate plays out of the scene's view", unitfield::kUltimate, 3.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp before the body and runs TearDown after it, so both
        // must tolerate being called twice in a row.
        SetUp();
        NPlayer* unit = MakeUnit({0, 0, 0});
        unit->m_Ai->m_UltimateSkillIndex = unitfield::kUltimate;
        auto sync = std::make_shared<NMecanimSyncBehaviour>();
        sync->m_Cine = Cinematic(c.name, c.skill, c.seconds);
        eng::Animator& animator = ModelOf(*unit, sync);
        // Set before the state is entered, so that the animator already shows the animation number
        // of the skill whose cinematic starts.
        animator.SetInteger("skill_Idx", m_Data->FindSkillData(c.skill)->m_Mecanim0);
        Enter(animator);
        eng::SceneObject& root = c.outside ? *m_Config->m_OutSpawnRoot : *m_Config->m_SpawnRoot;
        eng::CutScene* played = Played(root);
        ASSERT_TRUE(played) << c.name;
        EXPECT_FLOAT_EQ(played->PlaybackSpeed(), c.rate) << c.name;
        EXPECT_EQ(played->State(), eng::CutSceneState::Playing) << c.name;
        // The cool-down is the visible trace that entering the state also reported the skill to
        // the AI.
        EXPECT_TRUE(unit->m_SkillInven->IsSkillCool(m_Data->FindSkillData(c.skill).get()))
            << c.name << ": the AI heard the skill start";
        TearDown();
    }
}

TEST_F(AnimationStateBehaviourTest, ASkippedOrMissingCinematicStartsNothing) {
    eng::testing::LogCapture logs;
    NPlayer* unit = MakeUnit({0, 0, 0});
    auto sync = std::make_shared<NMecanimSyncBehaviour>();
    sync->m_Cine = Cinematic("Skipped", unitfield::kActive, 1.0f);
    eng::Animator& animator = ModelOf(*unit, sync);
    // Set before the entry that is to be skipped; the entry uses the flag up, so the next one
    // starts the cinematic.
    unit->m_SkipCine = true;
    Enter(animator);
    EXPECT_EQ(m_Config->m_SpawnRoot->ChildCount(), 0);
    EXPECT_FALSE(unit->m_SkipCine) << "the skip holds once";
    Leave(animator);
    Enter(animator);
    EXPECT_EQ(m_Config->m_SpawnRoot->ChildCount(), 1);

    NPlayer* other = MakeUnit({2, 0, 0});
    // No template is set at all here, which gives the first warning; the third unit's template
    // exists but holds no cut-scene, which gives the second.
    Enter(ModelOf(*other, std::make_shared<NMecanimSyncBehaviour>()));
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "NMecanimSyncBehaviour::OnStateEnter:: no CinePrefab"));
    auto notCine = std::make_shared<NMecanimSyncBehaviour>();
    notCine->m_Cine = NObjectTemplate::Find("Resources/Test/Spark");
    NPlayer* third = MakeUnit({-2, 0, 0});
    Enter(ModelOf(*third, notCine));
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "NMecanimSyncBehaviour::OnStateEnter:: no CineScene"));
    // Lets a frame end before counting, so that an object already marked for destruction does not
    // count as a played cinematic.
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_EQ(m_Config->m_SpawnRoot->ChildCount(), 1) << "only the first unit's cinematic plays";
}

}  // namespace
