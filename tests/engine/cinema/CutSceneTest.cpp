/*
 * Plays cut-scenes frame by frame and checks their state, their running time and the order in
 * which their items act. The fixture builds a cut-scene object with a character group below it;
 * items go under the group and act on the actor bound to it, which lives outside the cut-scene.
 * Units, actions and items write into one shared log, and the tests compare that log with the
 * order they expect. Running times are sums of the frame steps, so a fire time counts as passed
 * once the sum reaches it.
 */
#include "engine/anim/Animator.h"
#include "engine/cinema/CutScene.h"
#include "engine/cinema/CutSceneAction.h"
#include "engine/cinema/CutSceneCharacterGroup.h"
#include "engine/cinema/CutSceneCollisionEvent.h"
#include "engine/cinema/CutScenePlayState.h"
#include "engine/cinema/CutSceneSetParameter.h"
#include "engine/cinema/CutSceneSignalReceiver.h"
#include "engine/cinema/CutSceneSpawn.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "tests/support/FrameTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using eng::CutScene;
using eng::CutSceneState;
using eng::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

std::vector<std::string> g_Log;

// A unit that hears signals by name, with the event as the argument.
class NamedUnit : public eng::Component {
    ENG_CLASS(NamedUnit, eng::Component)
public:
    // Found by the signal name that the fixture's Signal helper sets. The log line joins the
    // unit's name and the event's, so it shows both who heard the signal and which event sent it.
    void OnCineSignal_Attack(eng::CutSceneEvent* event) {
        g_Log.push_back(Owner().Name() + " attack " + (event ? event->Owner().Name() : "null"));
    }
};

// A unit that hears every signal through the receiver interface.
class ReceivingUnit : public eng::Component, public eng::CutSceneSignalReceiver {
public:
    void OnCutSceneSignal(eng::CutSceneEvent& event) override {
        // The cast gives null for a plain event, and a collision event may have no object to
        // report; in both cases the line ends without a hit.
        auto* collision = dynamic_cast<eng::CutSceneCollisionEvent*>(&event);
        g_Log.push_back(
            Owner().Name() + " signal " + event.Owner().Name() +
            (collision && collision->CollideObj() ? " hit " + collision->CollideObj()->Name() : ""));
    }
};

class Fade : public eng::CutSceneAction {
protected:
    void Begin() override { g_Log.push_back("fade begin"); }
    // Keeps the last value passed in. It is the time in seconds since the action began, not a
    // fraction of its duration, and -1 means that no update has come yet.
    void UpdateAction(float t) override { last = t; }
    void End() override { g_Log.push_back("fade end"); }

public:
    float last = -1.0f;
};

// An event that starts another cut-scene when it fires.
class StartOther : public eng::CutSceneEvent {
protected:
    void Fire() override {
        g_Log.push_back("start other");
        // Calls Play while the first cut-scene is still advancing, so the set of playing scenes
        // changes during the frame. `other` must be set before the event fires.
        other->Play();
    }

public:
    CutScene* other = nullptr;
};

// An item that skips its own cut-scene from its tick once the running time reaches `at`.
class SkipOnTick : public eng::CutSceneItem {
public:
    void Tick(float runningTime) override {
        g_Log.push_back("tick");
        if (runningTime >= at && !skipped) {
            // Set before the call, because Skip ticks this item again with a running time past
            // `at`. Without the flag, that tick would call Skip once more, and so on without end.
            skipped = true;
            Cutscene()->Skip();
        }
    }
    float at = 0.0f;
    bool skipped = false;
};

}  // namespace

ENG_OPERATIONS(NamedUnit, ENG_OP(OnCineSignal_Attack))

namespace {

class CutSceneTest : public testsupport::FrameTest {
protected:
    // Gives each test a 1 s cut-scene, not yet playing, whose group is bound to `unit`. Items made
    // by Item and Signal sit below that group, which is how they find their actor.
    void SetUp() override {
        FrameTest::SetUp();
        g_Log.clear();
        m_Scene = SceneObject::Create("skill")->AddComponent<CutScene>();
        m_Scene->SetDuration(1.0f);
        m_Unit = SceneObject::Create("unit");
        m_Unit->AddComponent<NamedUnit>();
        m_Group = SceneObject::Create("group", &m_Scene->Owner());
        m_Group->AddComponent<eng::CutSceneCharacterGroup>()->SetActor(m_Unit);
    }
    template <class T>
    T* Item(const char* name, float at) {
        T* item = SceneObject::Create(name, m_Group)->AddComponent<T>();
        item->SetFireTime(at);
        return item;
    }
    eng::CutSceneEvent* Signal(const char* name, float at) {
        auto* event = Item<eng::CutSceneEvent>(name, at);
        event->SetSignalName("OnCineSignal_Attack");
        return event;
    }
    // At the default 0.1 s step, ten frames cover the fixture's 1 s duration.
    static void Frames(int count, float step = 0.1f) { eng::testing::RunFrames(count, step); }

    CutScene* m_Scene = nullptr;
    SceneObject* m_Unit = nullptr;
    SceneObject* m_Group = nullptr;
};

TEST_F(CutSceneTest, StatesFollowPlayPauseStopSkipAndTheEnd) {
    Signal("hit", 0.5f);
    struct Case {
        const char* name;
        std::function<void(CutScene&)> act;
        int frames;
        CutSceneState state;
        float time;
    };
    // One cut-scene goes through all rows, so each time builds on the row before. At speed 2 one
    // frame adds 0.2 to 0.5, giving 0.7; three more would reach 1.3, but the time stops at the
    // duration, 1.0. The stop row runs no frame and still expects 1.0, so stopping a scene that
    // has ended leaves its time alone. The last Play starts from 0 again and keeps speed 2, hence
    // 0.2.
    const Case cases[] = {
        {"a new cut-scene is inactive", [](CutScene&) {}, 1, CutSceneState::Inactive, 0.0f},
        {"play runs on game time", [](CutScene& c) { c.Play(); }, 3, CutSceneState::Playing, 0.3f},
        {"pause holds", [](CutScene& c) { c.Pause(); }, 3, CutSceneState::Paused, 0.3f},
        {"play again goes on", [](CutScene& c) { c.Play(); }, 2, CutSceneState::Playing, 0.5f},
        {"speed 0 freezes", [](CutScene& c) { c.SetPlaybackSpeed(0.0f); }, 5, CutSceneState::Playing, 0.5f},
        {"negative speed is stored as 0", [](CutScene& c) { c.SetPlaybackSpeed(-2.0f); }, 5,
         CutSceneState::Playing, 0.5f},
        {"and resumes at the same time", [](CutScene& c) { c.SetPlaybackSpeed(2.0f); }, 1,
         CutSceneState::Playing, 0.7f},
        {"the end makes it inactive", [](CutScene&) {}, 3, CutSceneState::Inactive, 1.0f},
        {"stop returns to the start", [](CutScene& c) { c.Stop(); }, 0, CutSceneState::Inactive, 1.0f},
        {"a skip ends it", [](CutScene& c) { c.Play(); }, 1, CutSceneState::Playing, 0.2f},
    };
    for (const Case& c : cases) {
        c.act(*m_Scene);
        Frames(c.frames);
        EXPECT_EQ(m_Scene->State(), c.state) << c.name;
        EXPECT_NEAR(m_Scene->RunningTime(), c.time, 1e-4f) << c.name;
    }
    EXPECT_EQ(m_Scene->PlaybackSpeed(), 2.0f);
    m_Scene->SetIsSkippable(false);
    EXPECT_FALSE(m_Scene->Skip());
    m_Scene->SetIsSkippable(true);
    EXPECT_TRUE(m_Scene->Skip());
    EXPECT_EQ(m_Scene->State(), CutSceneState::Inactive);
    EXPECT_THAT(g_Log, ElementsAre("unit attack hit")) << "one playback fired it once; the skip did not";
    EXPECT_FALSE(m_Scene->SetDuration(-1.0f));
}

TEST_F(CutSceneTest, EventsFireOncePerPlaybackInTimeOrderAndLoopsRearmThem) {
    // Made in the reverse of their fire times, so the order in the log has to come from the times.
    Signal("late", 0.6f);
    Signal("early", 0.2f);
    Signal("start", 0.0f);
    m_Scene->SetIsLooping(true);
    m_Scene->Play();
    Frames(1, 0.3f);
    EXPECT_THAT(g_Log, ElementsAre("unit attack start", "unit attack early"));
    Frames(1, 0.25f);
    EXPECT_THAT(g_Log, ElementsAre("unit attack start", "unit attack early")) << "0.55: 0.6 not yet passed";
    g_Log.clear();
    Frames(2, 0.3f);  // 0.85, then 1.15: the late event, the end, and the next loop's start
    EXPECT_THAT(g_Log, ElementsAre("unit attack late", "unit attack start"));
    EXPECT_EQ(m_Scene->State(), CutSceneState::Playing);
    // The 0.15 past the end carries over into the next loop. The early event at 0.2 is armed again
    // but not yet reached.
    EXPECT_NEAR(m_Scene->RunningTime(), 0.15f, 1e-4f);
}

TEST_F(CutSceneTest, RealTimeUpdateRunsAtTimeScaleZero) {
    Signal("hit", 0.5f);
    m_Scene->Play();
    eng::Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_EQ(m_Scene->RunningTime(), 0.0f);
    m_Scene->SetIsRealTimeUpdate(true);
    Frames(6);
    // Six frames of 0.1 s. The ten frames that passed at time scale 0 are not made up, or the
    // scene would have run past its end.
    EXPECT_NEAR(m_Scene->RunningTime(), 0.6f, 1e-4f);
    EXPECT_THAT(g_Log, ElementsAre("unit attack hit"));
}

TEST_F(CutSceneTest, ActionsBeginUpdateEndAndSkipRunsWhatFiresOnSkip) {
    auto* fade = Item<Fade>("fade", 0.2f);
    fade->SetDuration(0.3f);
    Signal("onSkip", 0.9f)->SetFireOnSkip(true);
    Signal("notOnSkip", 0.8f);
    m_Scene->Play();
    Frames(3);
    EXPECT_THAT(g_Log, ElementsAre("fade begin"));
    // At 0.3 s the fade that began at 0.2 has run for 0.1 s of its 0.3 s.
    EXPECT_NEAR(fade->last, 0.1f, 1e-4f);
    Frames(3);
    EXPECT_THAT(g_Log, ElementsAre("fade begin", "fade end"));
    // Stopped at 0.6, before either signal is due, so the second playback starts with neither of
    // them fired.
    m_Scene->Stop();
    g_Log.clear();
    m_Scene->Play();
    Frames(3);
    EXPECT_TRUE(m_Scene->Skip());
    // Skipped at 0.3, in the middle of the fade. The marked signal fires although 0.9 was not
    // reached, the unmarked one is dropped, and the running action gets its End last, so no action
    // is left open.
    EXPECT_THAT(g_Log, ElementsAre("fade begin", "unit attack onSkip", "fade end"));
}

TEST_F(CutSceneTest, CharacterTracksActOnTheBoundActorAndSettingTheTimeReappliesThem) {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->parameters = {{"skill_Idx", eng::AnimatorParameterType::Int}};
    controller->layers.resize(1);
    for (const char* name : {"idle", "ultimate"}) {
        eng::AnimatorState state;
        state.name = name;
        state.length = 2.0f;
        controller->layers[0].states.push_back(state);
    }
    SceneObject* other = SceneObject::Create("other");
    // Both units share one controller, but parameter values belong to each animator. That lets the
    // test see that the unit left unbound stays at 0.
    for (SceneObject* unit : {m_Unit, other}) {
        ASSERT_TRUE(unit->AddComponent<eng::Animator>()->SetController(controller));
    }
    auto* play = Item<eng::CutScenePlayState>("play", 0.2f);
    play->state = "ultimate";
    play->layer = 0;
    auto* set = Item<eng::CutSceneSetParameter>("set", 0.1f);
    set->parameter = "skill_Idx";
    set->value = 3.0f;

    // Replaces the fixture's actor before playback, so the tracks must look up the actor bound to
    // the group now.
    m_Scene->CharacterGroups().front()->SetActor(other);
    m_Scene->Play();
    Frames(4);
    auto* animator = other->GetComponent<eng::Animator>();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "ultimate");
    EXPECT_EQ(animator->GetInteger("skill_Idx"), 3);
    EXPECT_EQ(m_Unit->GetComponent<eng::Animator>()->GetInteger("skill_Idx"), 0) << "only the bound actor";

    // Undoes by hand what the tracks did, so the values seen after the jump must come from
    // applying them again.
    animator->SetInteger("skill_Idx", 0);
    animator->Play("idle", 0);
    m_Scene->SetRunningTime(0.6f);
    // A step of zero length lets the cut-scene act without moving its time. It stands at 0.6, so
    // the state that started at 0.2 is entered 0.4 s in and not from its beginning.
    Frames(1, 0.0f);
    EXPECT_EQ(animator->GetInteger("skill_Idx"), 3);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "ultimate");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-4f) << "0.4 s into 2 s";
}

TEST_F(CutSceneTest, SkillPropertiesAndSpawnRoots) {
    eng::Templates::Register("Resources/fx/spark", [](SceneObject&) {});
    SceneObject* outside = SceneObject::Create("outside");
    // There is no inside root, so the first spawn lands under the cut-scene's own object. The
    // outside root is used after SetSpawnRootOutside.
    m_Scene->SetSpawnRoots(nullptr, outside);
    m_Scene->SetSkillIndex(12);
    m_Scene->SetUserDataVec1({1, 2, 3});
    auto* spawn = Item<eng::CutSceneSpawn>("spawn", 0.1f);
    spawn->templatePath = "Resources/fx/spark";
    m_Scene->Play();
    Frames(2);
    ASSERT_EQ(spawn->Spawned().size(), 1u);
    EXPECT_EQ(spawn->Spawned()[0]->Parent(), &m_Scene->Owner());
    m_Scene->Stop();
    m_Scene->SetSpawnRootOutside(true);
    m_Scene->Play();
    Frames(2);
    // The list still holds the first playback's object after Stop and a new Play, so the new one
    // is at index 1.
    ASSERT_EQ(spawn->Spawned().size(), 2u);
    EXPECT_EQ(spawn->Spawned()[1]->Parent(), outside);
    EXPECT_EQ(m_Scene->SkillIndex(), 12);
    EXPECT_EQ(m_Scene->UserDataVec1(), eng::Vector3(1, 2, 3));
    // Takes the name out again, so the template does not stay behind for other tests.
    eng::Templates::Unregister("Resources/fx/spark");
}

TEST_F(CutSceneTest, CollisionEventsReportFirstEntrantsOnTheirLayersWhileArmed) {
    m_Unit->AddComponent<ReceivingUnit>();
    m_Scene->SetDuration(3.0f);
    struct Target {
        const char* name;
        float x;
        int layer;
    };
    // EnemyA is in reach and on layer 9, the ally is in reach on layer 8, and enemyB is on layer 9
    // but 6 units away, outside the radius of 1. So enemyA is the one valid hit.
    for (const Target& t : {Target{"enemyA", 0.0f, 9}, Target{"ally", 0.2f, 8}, Target{"enemyB", 6.0f, 9}}) {
        SceneObject* unit = SceneObject::Create(t.name);
        unit->SetLayer(t.layer);
        unit->SetPosition({t.x, 0, 0});
        unit->AddComponent<eng::CapsuleCollider>();
    }
    SceneObject* track = SceneObject::Create("collisions", m_Group);
    auto collision = [&](const char* name, float at, bool independent) {
        auto* event = SceneObject::Create(name, track)->AddComponent<eng::CutSceneCollisionEvent>();
        event->SetFireTime(at);
        event->radius = 1.0f;
        // Each event is armed for 0.5 s from its fire time: 0.1 to 0.6, 1.0 to 1.5 and 2.0 to 2.5.
        // The checks after 5, 10 and 22 frames, at 0.5, 1.0 and 2.2 s, fall inside these windows.
        event->duration = 0.5f;
        event->collisionMask = 1u << 9;
        event->independent = independent;
        return event;
    };
    auto* first = collision("first", 0.1f, false);
    auto* second = collision("second", 1.0f, false);
    auto* third = collision("third", 2.0f, true);
    m_Scene->Play();
    Frames(5);
    EXPECT_THAT(g_Log, ElementsAre("unit signal first hit enemyA")) << "the ally's layer is not in the mask";
    Frames(5);
    EXPECT_FALSE(first->IsArmed());
    EXPECT_TRUE(second->IsArmed());
    Frames(12);
    EXPECT_THAT(g_Log, ElementsAre("unit signal first hit enemyA", "unit signal third hit enemyA"))
        << "the track's second event sees enemyA again; only the independent one reports it";
    EXPECT_EQ(third->CollideObj()->Name(), "enemyA");
    EXPECT_EQ(second->CollideObj(), nullptr);
}

}  // namespace

TEST_F(CutSceneTest, ScenesStartedOrSkippedDuringAFrameAdvanceAsTheListStood) {
    // A later scene started by an earlier one's event advances in that same frame; an item skipping its own
    // scene from its tick ticks once more inside the skip and leaves the scene ended.
    CutScene* later = SceneObject::Create("later")->AddComponent<CutScene>();
    later->SetDuration(1.0f);
    SceneObject* laterGroup = SceneObject::Create("group", &later->Owner());
    laterGroup->AddComponent<eng::CutSceneCharacterGroup>()->SetActor(m_Unit);
    auto* laterHit = SceneObject::Create("laterHit", laterGroup)->AddComponent<eng::CutSceneEvent>();
    laterHit->SetSignalName("OnCineSignal_Attack");
    auto* skip = SceneObject::Create("skip", laterGroup)->AddComponent<SkipOnTick>();
    // The first frame ends at 0.15, below this, and ticks once. The second ends at 0.3 and skips:
    // one tick from the frame and one from the skip.
    skip->at = 0.25f;
    // The fixture's scene is made before `later`, so its event at 0.1 fires before `later` has its
    // turn in the same frame.
    Item<StartOther>("starter", 0.1f)->other = later;

    m_Scene->Play();
    Frames(1, 0.15f);
    EXPECT_THAT(g_Log, ElementsAre("start other", "unit attack laterHit", "tick"));
    EXPECT_NEAR(later->RunningTime(), 0.15f, 1e-4f) << "advanced in the frame that started it";
    g_Log.clear();
    Frames(1, 0.15f);
    EXPECT_THAT(g_Log, ElementsAre("tick", "tick"));
    EXPECT_EQ(later->State(), CutSceneState::Inactive);
    // A skip leaves the running time at the duration, as playing to the end does.
    EXPECT_EQ(later->RunningTime(), 1.0f);
    EXPECT_EQ(m_Scene->State(), CutSceneState::Playing);
}
