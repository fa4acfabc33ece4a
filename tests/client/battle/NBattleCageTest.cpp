// The arena's cage and the scene spawners.
#include "client/battle/NBattleCage.h"
#include "client/battle/NBattleContent.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NSpawn.h"
#include "client/battle/NcAutoDestruct.h"
#include "engine/physics/BoxCollider.h"
#include "tests/client/battle/NEnemyManagerFixture.h"
#include "tests/support/VectorExpect.h"

namespace {

using enemytest::EnemyManagerTest;

// Builds on the enemy side's fixture, which supplies the battle, the card data, the enemy side and
// the helpers that spawn its units and lay its spots. What is added here is a cage with round
// coordinates, so that the expected bounds can be worked out by hand.
class BattleCageTest : public EnemyManagerTest {
public:
    // A cage at (10, 0, 10) around one box whose corners span x 2..8, y 0..2, z 2..8.
    NBattleCage* MakeCage() {
        eng::SceneObject* box = eng::SceneObject::Create("CageBox");
        box->SetPosition({5.0f, 1.0f, 5.0f});
        auto* collider = box->AddComponent<eng::BoxCollider>();
        collider->SetSize({6.0f, 2.0f, 6.0f});
        eng::SceneObject* object = eng::SceneObject::Create("Cage");
        object->SetPosition({10.0f, 0.0f, 10.0f});
        auto* cage = object->AddComponent<NBattleCage>();
        cage->m_ColliderList.emplace_back(collider);
        // The cage gets one frame before it is handed out, because the tests read m_Bounds
        // straight from the result.
        eng::testing::RunFrames(1);
        return cage;
    }
};

TEST_F(BattleCageTest, CageIsItsUnitBoxWidenedByTheCollidersAndTheOrigin) {
    const NBattleCage* cage = MakeCage();
    // Each bound is the extreme of three things. On x the unit box around 10 spans 9.5 to 10.5,
    // the collider 2 to 8 and the origin is 0, which gives 0 to 10.5. On y the unit box gives -0.5
    // to 0.5 and the collider 0 to 2, which gives -0.5 to 2.
    testsupport::ExpectNear(cage->m_Bounds.Min(), {0.0f, -0.5f, 0.0f});
    testsupport::ExpectNear(cage->m_Bounds.Max(), {10.5f, 2.0f, 10.5f});
}

TEST_F(BattleCageTest, StraysGoBackToTheirSidesSpotsWhileTheBattleRuns) {
    LaySpots({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}});
    auto* deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
    for (int i = 0; i < 4; ++i) {
        eng::SceneObject* spot = eng::SceneObject::Create("DeckSpot" + std::to_string(i));
        spot->SetPosition({4.0f + static_cast<float>(i), 0.0f, 4.0f});
        deck->m_SpawnSpotList.emplace_back(spot);
    }
    NBattleCage* cage = MakeCage();
    // The wave picks the spot a stray returns to. With wave 2 the enemy goes to enemy spot 2 at
    // (3, 0, 3), while the deck's unit goes to spot 3 at (7, 0, 4), one further along its own
    // list.
    m_Enemy->m_WaveIndex = 2;
    NPlayer* enemy = Spawn(201);
    deck->PrepareSpawnList(0, false, TroopType::Troop_Base, NFormationType::FormationType_32);
    auto hero = std::make_shared<NCardInstance>(m_Data->FindCardData(202));
    hero->SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1);
    NPlayer* player =
        deck->SpawnPlayer(hero, false, false, NTeamFlag::User, TroopType::Troop_Base, NTroopsNo::TroopsNo_1)
            ->m_Player.Get();
    NPlayer* summon = Spawn(203);
    // An owner marks this unit as a summon. It stands at the same outside point as the other two,
    // so its staying there shows that the cage passes over summons.
    summon->m_OwnerPlayer = enemy;
    const eng::Vector3 outside{50.0f, 0.0f, 50.0f};
    for (NPlayer* unit : {enemy, player, summon}) {
        unit->SetPosition(outside);
    }
    // This frame runs before the battle has begun and must move nobody. Without it the test could
    // not tell that the pull back depends on the game state.
    eng::testing::RunFrames(1);
    testsupport::ExpectNear(enemy->Owner().Position(), outside);

    m_Battle->SetGameState(NGameState::NGameState_BattleBegin);
    eng::testing::RunFrames(1);
    testsupport::ExpectNear(enemy->Owner().Position(), {3.0f, 0.0f, 3.0f});
    testsupport::ExpectNear(player->Owner().Position(), {7.0f, 0.0f, 4.0f});
    testsupport::ExpectNear(summon->Owner().Position(), outside);
    EXPECT_TRUE(cage->CheckInside(enemy));
    EXPECT_FALSE(cage->CheckInside(summon));
}

// The battle field's own cage, placed as the battle places it for each wave, holds the whole field: every
// spot of both sides and the ground's edges; its box stops neither units nor touches.
TEST_F(BattleCageTest, TheFieldsCageHoldsTheWholeFieldFromEveryWave) {
    NBattleContent::Register();
    const std::optional<NObjectTemplate> made = NObjectTemplate::Find(NBattleContent::kBattleCagePath);
    ASSERT_TRUE(made);
    for (int wave = 0; wave < NBattleContent::kFieldWaves; ++wave) {
        eng::SceneObject* object = made->Instantiate();
        // The cage stands midway between the enemy's spot of this wave and the player's spot one
        // index further on, so its bounds differ from wave to wave and each wave needs its own
        // check.
        object->SetPosition(
            (NBattleContent::PlayerSpotPosition(wave + 1) + NBattleContent::EnemySpotPosition(wave)) * 0.5f);
        eng::testing::RunFrames(1);
        const NBattleCage* cage = object->GetComponent<NBattleCage>();
        ASSERT_NE(cage, nullptr);
        ASSERT_EQ(cage->m_ColliderList.size(), 1u);
        EXPECT_FALSE(cage->m_ColliderList.front()->Enabled());
        std::vector<eng::Vector3> points;
        // The player's side has one spot more than there are waves, since the last wave already
        // uses index wave + 1. The bound is therefore inclusive here and exclusive for the enemy
        // spots below.
        for (int spot = 0; spot <= NBattleContent::kFieldWaves; ++spot) {
            points.push_back(NBattleContent::PlayerSpotPosition(spot));
        }
        for (int spot = 0; spot < NBattleContent::kFieldWaves; ++spot) {
            points.push_back(NBattleContent::EnemySpotPosition(spot));
        }
        // The ground's corners: 10 to either side, half a wave behind the entry and past the last wave.
        const float back = NBattleContent::PlayerSpotPosition(0).z - NBattleContent::kWaveSpacing * 0.5f;
        const float front = NBattleContent::EnemySpotPosition(NBattleContent::kFieldWaves - 1).z +
                            NBattleContent::kWaveSpacing * 0.5f;
        for (const float x : {-10.0f, 10.0f}) {
            for (const float z : {back, front}) {
                points.push_back({x, 0.0f, z});
            }
        }
        for (const eng::Vector3& point : points) {
            EXPECT_TRUE(cage->m_Bounds.Contains(point)) << "wave " << wave << " at z " << point.z;
        }
        eng::World::Destroy(object);
    }
}

TEST_F(BattleCageTest, SpawnerMakesItsObjectUnderTheNamedParent) {
    // The template gives its root a local position of (3, 3, 3) on purpose. Finding (0, 0, 0)
    // afterwards proves that the spawner reset it, with or without a parent.
    NObjectTemplate::Register("Resources/Test/Decoration", "", [](eng::SceneObject& root) {
        root.SetLocalPosition({3.0f, 3.0f, 3.0f});
    });
    struct Case {
        const char* parentName;
        float duration;
        bool parented;
        bool limited;
    };
    const Case cases[] = {
        {"Props", 2.5f, true, true},
        {"NoSuchObject", 0.0f, false, false},
        {"", -1.0f, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        eng::SceneObject* props = eng::SceneObject::Create("Props");
        props->SetPosition({1.0f, 2.0f, 3.0f});
        auto* spawner = eng::SceneObject::Create("Spawner")->AddComponent<NSpawn>();
        spawner->m_SpawnPrefab = NObjectTemplate::Find("Resources/Test/Decoration");
        spawner->m_ParentName = c.parentName;
        spawner->m_Duration = c.duration;
        spawner->m_SmoothDestroyTime = 0.5f;
        eng::testing::RunFrames(1);
        eng::SceneObject* made = eng::World::Get().Find("Decoration");
        ASSERT_NE(made, nullptr) << c.parentName;
        EXPECT_EQ(made->Parent() == props, c.parented) << c.parentName;
        testsupport::ExpectNear(made->LocalPosition(), {0.0f, 0.0f, 0.0f});
        const NcAutoDestruct* destruct = made->GetComponent<NcAutoDestruct>();
        // Only a positive duration limits the object's life. For 0 and -1 no NcAutoDestruct may be
        // attached, so the object stays.
        ASSERT_EQ(destruct != nullptr, c.limited) << c.parentName;
        if (destruct) {
            EXPECT_FLOAT_EQ(destruct->m_fLifeTime, 2.5f);
            EXPECT_FLOAT_EQ(destruct->m_fSmoothDestroyTime, 0.5f);
            // At 60 frames a second this is 3.1 seconds, just past the 2.5 seconds of life plus
            // the 0.5 seconds of smooth destruction.
            eng::testing::RunFrames(static_cast<std::int64_t>(3.1f * 60.0f));
            EXPECT_EQ(eng::World::Get().Find("Decoration"), nullptr);
        }
        TearDown();
    }
}

}  // namespace
