/*
 * Puts real units on a small navigation field and checks how they are built, fall, die, walk and
 * hold still, by running engine frames and then reading state. SetUp lays the field, fills the
 * data rows and adds the two recording sides. MakeUnit then turns the unit template into a
 * finished unit, so it needs those rows first. Orders go to the unit, its AI or its mover, and the
 * results are read from positions, from states, from the recorded lists and from eng::Ref handles
 * that turn false once a unit is destroyed.
 */
#include "client/battle/NBattleContent.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NCutSceneData.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NCutSceneDirector.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene3d/MeshFilter.h"
#include "engine/testing/MeshShapes.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/client/battle/units/UnitFixture.h"
#include "tests/support/BattleHooks.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Sides that remember which units told them of a state change.
class RecordingDeck : public NDeckManager {
    ENG_CLASS(RecordingDeck, NDeckManager)
public:
    // Each call adds an entry, even for a unit already listed, so a notice sent twice shows up as
    // a size of 2.
    void OnNotify_PlayerState(NPlayer* nPlayer) override { m_Told.push_back(nPlayer); }
    std::vector<NPlayer*> m_Told;
};
ENG_OPERATIONS(RecordingDeck)

class RecordingEnemies : public NEnemyManager {
    ENG_CLASS(RecordingEnemies, NEnemyManager)
public:
    void OnNotify_PlayerState(NPlayer* nPlayer) override { m_Told.push_back(nPlayer); }
    std::vector<NPlayer*> m_Told;
};
ENG_OPERATIONS(RecordingEnemies)

// A 20 x 20 field with a navigation mesh, both sides, and units from the unit template.
class UnitPlayerTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        testsupport::InstallBattleHooks();
        // A fatal failure in SetUp makes gtest skip the test body, so no unit is placed on a field
        // that could not be built.
        ASSERT_TRUE(testsupport::BuildUnitField());
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        testsupport::SetUnitRows(*data);
        m_Deck = eng::SceneObject::Create("Deck")->AddComponent<RecordingDeck>();
        m_Enemies = eng::SceneObject::Create("Enemies")->AddComponent<RecordingEnemies>();
    }
    void TearDown() override {
        // The names are reset through a static call and belong to no object of the test, so they
        // are put back here instead of being left for the next test.
        eng::Layers::ResetNames();
        FrameTest::TearDown();
    }

    // A unit from the unit template, built from hero 1001 and standing at the point.
    static NPlayer* MakeUnit(const eng::Vector3& at, NTeamFlag team = NTeamFlag::User) {
        // The point and the team are set before BuildPlayer, so the build already finds both in
        // place. The card is made from index 1001 alone, which is why SetUnitRows must have run.
        eng::SceneObject* object = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate();
        object->SetPosition(at);
        NPlayer* unit = object->GetComponent<NPlayer>();
        unit->SetTeamFlag(team);
        // The second argument is true just for Enemy; units of User, Npc and None are all built
        // with false.
        unit->BuildPlayer(std::make_shared<NCardInstance>(1001), team == NTeamFlag::Enemy, nullptr, false);
        return unit;
    }

    // Both pointers are set anew by SetUp and own nothing: the components live and die with their
    // scene objects.
    RecordingDeck* m_Deck = nullptr;
    RecordingEnemies* m_Enemies = nullptr;
};

TEST_F(UnitPlayerTest, BuildingTheUnitBuildsItsStatsSkillsAiAndMover) {
    NPlayer* unit = MakeUnit({0, 0, 0});
    EXPECT_EQ(unit->m_PlayerState, NPlayer::NPlayerState::Enable);
    EXPECT_EQ(unit->Attribute(), NAttribute::Fire);
    // The total lies 100 above the row's HP of 1000, so it is a computed maximum and not the bare
    // row value.
    EXPECT_EQ(unit->m_Ability->GetTotalLifeMax(), 1100);
    const NNaviBase& navi = *unit->m_Ai->m_Navi;
    EXPECT_EQ(navi.m_Player.Get(), unit);
    EXPECT_FLOAT_EQ(navi.m_CharacterController->Radius(), 0.5f);
    EXPECT_FLOAT_EQ(navi.m_CharacterController->Height(), 2.0f);
    // The box follows the hero's body: radius 0.5 doubled gives 1 on x and z, and height 2 gives
    // y.
    EXPECT_EQ(navi.m_BoxCollider->Size(), (eng::Vector3{1.0f, 2.0f, 1.0f}));
    EXPECT_TRUE(navi.m_BoxCollider->Enabled());
}

TEST_F(UnitPlayerTest, AStateChangeIsToldToTheUnitsOwnSideOnce) {
    struct Case {
        NTeamFlag team;
        std::size_t deck;
        std::size_t enemies;
    };
    const Case cases[] = {
        {NTeamFlag::User, 1, 0}, {NTeamFlag::Enemy, 0, 1}, {NTeamFlag::Npc, 0, 0}, {NTeamFlag::None, 0, 0}};
    for (const Case& c : cases) {
        // Clearing before the unit is built means that a notice sent during the build would count
        // as well, so the expected 1 covers the build and both calls below.
        m_Deck->m_Told.clear();
        m_Enemies->m_Told.clear();
        NPlayer* unit = MakeUnit({0, 0, 0}, c.team);
        unit->SetPlayerState(NPlayer::NPlayerState::Disable);
        // Setting the state the unit already has must stay silent. If it were told again, the User
        // case would count 2 instead of 1.
        unit->SetPlayerState(NPlayer::NPlayerState::Disable);
        EXPECT_EQ(m_Deck->m_Told.size(), c.deck) << eng::EnumName(c.team);
        EXPECT_EQ(m_Enemies->m_Told.size(), c.enemies) << eng::EnumName(c.team);
        EXPECT_FALSE(unit->m_Ai->m_Navi->m_BoxCollider->Enabled()) << "a fallen unit is no longer hit";
    }
}

TEST_F(UnitPlayerTest, AFallenUnitBurnsAwayOnlyWhenItIsDestroyedOnDeath) {
    NPlayer* kept = MakeUnit({-3, 0, 0});
    NPlayer* burnt = MakeUnit({3, 0, 0});
    burnt->m_DestroyOnDeath = true;
    // The raw pointers cannot tell whether their unit still exists; these handles can, so they are
    // checked before a unit is touched again.
    eng::Ref<NPlayer> keptRef = kept;
    eng::Ref<NPlayer> burntRef = burnt;
    kept->SetPlayerState(NPlayer::NPlayerState::Disable);
    burnt->SetPlayerState(NPlayer::NPlayerState::Disable);
    // The run of 4.9 s stops just short of the 5 s total, and the 0.3 s below carries the clock to
    // about 5.2 s. The cast drops a part frame, so each run may end up to one frame early, which
    // these margins absorb.
    eng::testing::RunFrames(static_cast<std::int64_t>(4.9f / eng::testing::kDefaultStep));
    EXPECT_TRUE(burntRef) << "2 s before the burn and 3 s of burning";
    EXPECT_GT(burnt->BurnModelStep(), 0);
    eng::testing::RunFrames(static_cast<std::int64_t>(0.3f / eng::testing::kDefaultStep));
    EXPECT_FALSE(burntRef);
    EXPECT_TRUE(keptRef);

    // The Destroy state removes the unit within a frame, even though it was not marked to be
    // destroyed on death and had outlasted the other one.
    kept->SetPlayerState(NPlayer::NPlayerState::Destroy);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(keptRef);
}

TEST_F(UnitPlayerTest, ALimitedLifeRunsOutIntoTheUnitsEnd) {
    NPlayer* summon = MakeUnit({0, 0, 0});
    eng::Ref<NPlayer> ref = summon;
    // The life of 1 s is probed on both sides: at about 0.9 s the unit stands with time left, and
    // at about 1.1 s it is gone, without the 5 s that a burning unit takes.
    summon->SetLifeTime(1.0f);
    eng::testing::RunFrames(static_cast<std::int64_t>(0.9f / eng::testing::kDefaultStep));
    EXPECT_TRUE(ref);
    EXPECT_GT(summon->LifeTime(), 0.0f);
    eng::testing::RunFrames(static_cast<std::int64_t>(0.2f / eng::testing::kDefaultStep));
    EXPECT_FALSE(ref);
    // The recorded pointer now refers to a destroyed unit, so the count is read and the entry is
    // left alone.
    ASSERT_EQ(m_Deck->m_Told.size(), 1u);
}

TEST_F(UnitPlayerTest, BattleOnlyNumbersComeFromTheReservedRangeAndStartAgainWithEachBattle) {
    const std::uint64_t first = NCardManager::NewBattleSeq();
    EXPECT_EQ(first, NCardManager::kBattleSeqBase);
    EXPECT_EQ(NCardManager::NewBattleSeq(), first + 1);
    EXPECT_TRUE(NCardManager::IsBattleSeq(first));
    EXPECT_FALSE(NCardManager::IsBattleSeq(4'000'000'123ull)) << "a server's hero number";

    // Two numbers have been drawn, so the counter stands past its base and can return to it only
    // through a reset. Both sides are destroyed and a new deck is made before the next draw. From
    // here on m_Deck and m_Enemies point to destroyed components and must not be used.
    eng::World::DestroyImmediate(&m_Deck->Owner());
    eng::World::DestroyImmediate(&m_Enemies->Owner());
    eng::SceneObject::Create("Deck")->AddComponent<RecordingDeck>();
    EXPECT_EQ(NCardManager::NewBattleSeq(), NCardManager::kBattleSeqBase) << "the next battle replays alike";
}

// The result is seen from the first element: 1 when it beats the second, -1 when it loses, 0 when
// neither holds. Fire against Earth gives 1 and the reverse gives -1, but Dark and Light give 1
// both ways. An element against itself, as well as Super or None in the rows here, gives 0.
TEST_F(UnitPlayerTest, ElementAffinityFollowsTheWheel) {
    struct Case {
        NAttribute ori;
        NAttribute tar;
        int affinity;
    };
    const Case cases[] = {
        {NAttribute::Fire, NAttribute::Earth, 1}, {NAttribute::Earth, NAttribute::Fire, -1},
        {NAttribute::Water, NAttribute::Fire, 1}, {NAttribute::Wind, NAttribute::Earth, -1},
        {NAttribute::Dark, NAttribute::Light, 1}, {NAttribute::Light, NAttribute::Dark, 1},
        {NAttribute::Dark, NAttribute::Dark, 0},  {NAttribute::Super, NAttribute::Fire, 0},
        {NAttribute::None, NAttribute::Water, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NPlayer::NSynastry(c.ori, c.tar), c.affinity)
            << eng::EnumName(c.ori) << " against " << eng::EnumName(c.tar);
    }
}

TEST_F(UnitPlayerTest, TheAiWalksToAPoseAndStandsThereFacingItsWay) {
    struct Case {
        const char* name;
        NAiState state;
    };
    const Case cases[] = {{"move", NAiState::AiState_Move},
                          {"attack-move", NAiState::AiState_AttackMove},
                          {"sync", NAiState::AiState_Sync}};
    const eng::Vector3 target{4.0f, 0.0f, 5.0f};
    const eng::Quaternion facing = eng::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    for (const Case& c : cases) {
        NPlayer* unit = MakeUnit({-4, 0, -5});
        NAiBase& ai = *unit->m_Ai;
        eng::testing::RunFrames(1);
        switch (c.state) {
            case NAiState::AiState_Move:
                // Just the sync order carries a facing, so the rotation is checked for that case
                // alone.
                ai.SetAiState_Move(target);
                break;
            case NAiState::AiState_AttackMove:
                EXPECT_TRUE(ai.SetAiState_AttackMove(target));
                break;
            default:
                ai.SetAiState_Sync(target, facing, "");
                break;
        }
        EXPECT_EQ(ai.AiState(), c.state) << c.name;
        // The predicate does work as well as testing: it steps the AI through UpdateAi after the
        // order, and arrival shows as the state falling back to None.
        ASSERT_TRUE(eng::testing::RunUntil(
            [&] {
                ai.UpdateAi();
                return ai.AiState() == NAiState::AiState_None;
            },
            1200))
            << c.name;
        EXPECT_LT(eng::Distance(unit->Owner().Position(), target), 0.6f) << c.name;
        EXPECT_FALSE(ai.IsNavActive()) << c.name;
        if (c.state == NAiState::AiState_Sync) {
            // A quaternion and its negative are the same rotation, hence the absolute value. A dot
            // product of 0.999 allows about 5 degrees between the two facings.
            EXPECT_GT(std::abs(eng::Quaternion::Dot(unit->Owner().Rotation(), facing)), 0.999f);
        }
        // The next case starts from the same point, so a unit left behind would stand in the
        // walkers' field.
        eng::World::DestroyImmediate(&unit->Owner());
    }
}

TEST_F(UnitPlayerTest, TheSyncPlaysItsCinematicOnArrivalAndTheStopEndsIt) {
    eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
    // The cinematic lasts 30 s, so it is still running when the test looks at it right after
    // arrival, and its end can be put down to SyncStop.
    NObjectTemplate::Register("bundle/shape/cine/sync.prefab", "", [](eng::SceneObject& root) {
        root.AddComponent<eng::CutScene>()->SetDuration(30.0f);
    });
    struct Case {
        const char* path;
        bool plays;
    };
    // The second path holds the registered one behind a leading "../" and must still play nothing.
    // The unit has to arrive in those cases too, so a cinematic that does not start may not hold
    // up the sync.
    const Case cases[] = {
        {"bundle/shape/cine/sync.prefab", true}, {"../bundle/shape/cine/sync.prefab", false}, {"", false}};
    for (const Case& c : cases) {
        NPlayer* unit = MakeUnit({-2, 0, 0});
        NAiBase& ai = *unit->m_Ai;
        ASSERT_TRUE(unit->m_CineHandle) << c.path;
        eng::testing::RunFrames(1);
        ai.SetAiState_Sync({2.0f, 0.0f, 0.0f}, eng::Quaternion::Identity(), c.path);
        EXPECT_FALSE(unit->m_CineHandle->IsPlayingCine()) << c.path << ": not before the pose is reached";
        ASSERT_TRUE(eng::testing::RunUntil(
            [&] {
                ai.UpdateAi();
                return ai.AiState() == NAiState::AiState_None;
            },
            1200))
            << c.path;
        EXPECT_EQ(unit->m_CineHandle->IsPlayingCine(), c.plays) << c.path;
        // SyncStop is also called where nothing was started, so it has to accept a unit without a
        // running cinematic.
        ai.SyncStop();
        EXPECT_FALSE(unit->m_CineHandle->IsPlayingCine()) << c.path;
        eng::World::DestroyImmediate(&unit->Owner());
    }
}

TEST_F(UnitPlayerTest, AFallenUnitNoLongerWalks) {
    NPlayer* unit = MakeUnit({-4, 0, -5});
    eng::testing::RunFrames(1);
    unit->SetPlayerState(NPlayer::NPlayerState::Disable);
    // The refusal shows twice: NavMove returns false, and no navigation is left active behind it.
    EXPECT_FALSE(unit->m_Ai->NavMove({4, 0, 5}));
    EXPECT_FALSE(unit->m_Ai->IsNavActive());
}

TEST_F(UnitPlayerTest, TheMoverPlacesDisplacesAndReportsArrival) {
    NPlayer* unit = MakeUnit({0, 0, 0});
    eng::testing::RunFrames(1);
    NNaviBase& navi = *unit->m_Ai->m_Navi;
    // True here does not mean that the unit has set off: for a point it already stands on,
    // SetDestination succeeds and leaves the agent disabled. The agent is switched on by the far
    // point below.
    EXPECT_TRUE(navi.SetDestination({0.0f, 0.0f, 0.0f})) << "already there";
    EXPECT_FALSE(navi.m_NavMeshAgent->Enabled());
    EXPECT_TRUE(navi.SetDestination({5.0f, 0.0f, 5.0f}));
    EXPECT_TRUE(navi.m_NavMeshAgent->Enabled());
    navi.Move({0.5f, 0.0f, 0.0f});
    EXPECT_FALSE(navi.m_NavMeshAgent->Enabled()) << "a displacement switches the agent off";
    navi.NavPosition({-2.0f, 0.0f, 3.0f});
    // The comparison is exact, so NavPosition must put the unit on the very point it is given.
    EXPECT_EQ(unit->Owner().Position(), (eng::Vector3{-2.0f, 0.0f, 3.0f}));
    EXPECT_FALSE(navi.IsNavActive());
}

TEST_F(UnitPlayerTest, GravityBringsAPlacedUnitDownAndARestingUnitStaysPut) {
    NPlayer* unit = MakeUnit({0, 0, 0});
    eng::testing::RunFrames(1);
    NNaviBase& navi = *unit->m_Ai->m_Navi;
    navi.NavPosition({2.0f, 3.0f, 2.0f});
    eng::testing::RunFrames(60);
    EXPECT_EQ(unit->Owner().Position().y, 3.0f) << "no battle, no gravity";

    // Adding the manager is enough to start gravity; the test sets no game state.
    eng::SceneObject::Create("NGameManager")->AddComponent<NGameManager>();
    eng::testing::RunFrames(90);
    EXPECT_NEAR(unit->Owner().Position().y, 0.0f, 0.05f);
    EXPECT_TRUE(navi.IsGrounded());
    const eng::Vector3 rest = unit->Owner().Position();
    eng::testing::RunFrames(30);
    // Exact equality over 30 frames rules out even a tiny drift of a unit at rest, while the
    // landing above is allowed 0.05.
    EXPECT_EQ(unit->Owner().Position(), rest);

    navi.NavPosition({-2.0f, 2.0f, -2.0f});
    eng::testing::RunFrames(90);
    EXPECT_NEAR(unit->Owner().Position().y, 0.0f, 0.05f) << "a unit moved off its rest falls again";
    // Gravity goes off before the unit is lifted, so no frame runs in which it could start to
    // fall, and y can be compared with 2 exactly.
    unit->SetGravity(false);
    navi.NavPosition({-2.0f, 2.0f, -2.0f});
    eng::testing::RunFrames(30);
    EXPECT_EQ(unit->Owner().Position().y, 2.0f);
}

TEST_F(UnitPlayerTest, TheFieldHoldsStillWhileAnUltimatePlays) {
    struct Case {
        const char* name;
        bool ultimate;
        bool scenery;
        bool lifeRuns;
        bool falls;
        bool pushed;
        bool cutScene = false;
    };
    // An ultimate stops all three: the summon's life, the fall and the push. Hidden scenery stops
    // the fall alone. A cut-scene stops the fall and the push while the life runs on.
    const Case cases[] = {
        {"a fight without an ultimate", false, true, true, true, true},
        {"an ultimate playing", true, true, false, false, false},
        {"the scenery hidden", false, false, true, false, true},
        {"a cut-scene playing", false, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        // Every case gets a fresh world from the fixture's own SetUp and TearDown. As gtest also
        // calls them around the body, both must bear being called twice in a row.
        SetUp();
        auto* battle = eng::SceneObject::Create("NGameManager")->AddComponent<NGameManager>();
        NPlayer* caster = MakeUnit({6, 0, 6});
        NPlayer* summon = MakeUnit({-6, 0, 6});
        NPlayer* faller = MakeUnit({0, 0, 0});
        NPlayer* pushed = MakeUnit({-6, 0, -6});
        eng::testing::RunFrames(1);
        battle->m_GameState = NGameState::NGameState_BattleBegin;
        battle->ShowStageProb(c.scenery);
        auto record = std::make_shared<NPlayerStateInfo>();
        // Of the four units, the caster alone is entered in the deck's list; the assert below
        // confirms that the battle sees its ultimate.
        record->m_Player = caster;
        m_Deck->m_PlayerList.push_back(record);
        if (c.ultimate) {
            auto skill = std::make_shared<NSkillData>();
            skill->m_SkillIndex = 900;
            // The active skill has the same index, 900, as the caster's ultimate, which makes it
            // the ultimate and not an ordinary skill.
            caster->m_Ai->m_UltimateSkillIndex = 900;
            caster->m_Ai->SetActiveSkillData(skill);
            caster->m_Ai->AniState_Skill(5);
        }
        ASSERT_EQ(battle->IsUltimatePlaying(nullptr), c.ultimate) << c.name;
        if (c.cutScene) {
            auto row = std::make_shared<NCutSceneData>();
            NCutSceneData::NCutStep step;
            // The step has to outlast the frames run below, or the cut-scene would end early and
            // the held units would start to move.
            step.m_Duration = 100.0f;
            row->m_CutStepList.push_back(step);
            eng::SceneObject::Create("Director")->AddComponent<NCutSceneDirector>()->PlayCutScene(row, 0);
            ASSERT_TRUE(NCutSceneDirector::IsAnyPlaying()) << c.name;
        }
        eng::Ref<NPlayer> summonRef = summon;
        summon->SetLifeTime(0.5f);
        faller->m_Ai->m_Navi->NavPosition({2.0f, 3.0f, 2.0f});
        // A push of 1 takes the unit from x = -6 to about -5, so the check at -5.5 lies midway
        // between held and moved. UpdateMove uses up DeltaX in either case.
        pushed->m_Ability->DeltaX = 1.0;
        pushed->m_Ability->UpdateMove();
        eng::testing::RunFrames(60);

        // The handle is false once the summon's 0.5 s of life have run out, so its negation says
        // whether the life ran.
        EXPECT_EQ(!summonRef, c.lifeRuns) << c.name;
        EXPECT_EQ(faller->Owner().Position().y < 0.1f, c.falls) << c.name;
        EXPECT_EQ(pushed->Owner().Position().x > -5.5f, c.pushed) << c.name;
        EXPECT_EQ(pushed->m_Ability->DeltaX, 0.0) << c.name << ": a held push is dropped, not kept";
        TearDown();
    }
}

}  // namespace
