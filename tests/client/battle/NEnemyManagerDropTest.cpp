// Drop carriers, traps and epic monsters.
#include "engine/cinema/CutScene.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene3d/CameraPathAnimator.h"
#include "tests/client/battle/NEnemyManagerFixture.h"

#include <set>

namespace {

using enemytest::EnemyManagerTest;
using enemytest::Wave;
using DeathType = NPlayerStateInfo::NDeathSpawnType;

// Helpers for handing a list of drops to a list of enemies and reading back from the roster who
// carries what.
class EnemyDropTest : public EnemyManagerTest {
public:
    // Records of n fresh enemies.
    NCardManager::RecordList Carriers(int n, int cardIndex = 201) {
        // Spawn adds each record at the back of the roster. The returned list points to the same
        // records, so a drop marked through it can be read in the roster even after the list has
        // been emptied.
        NCardManager::RecordList list;
        for (int i = 0; i < n; ++i) {
            Spawn(cardIndex);
            list.push_back(m_Enemy->m_PlayerList.back());
        }
        return list;
    }
    static NEnemyManager::NDropInfo Drops(bool gold, std::vector<int> cards, std::vector<int> items) {
        NEnemyManager::NDropInfo drops;
        drops.m_DropGold = gold;
        // The flags run parallel to the cards and items, all false for "not handed out yet". They
        // are sized before the moves below, which would leave the two parameters without their
        // sizes.
        drops.m_DropCardFlagList.assign(cards.size(), false);
        drops.m_DropItemFlagList.assign(items.size(), false);
        drops.m_DropCardList = std::move(cards);
        drops.m_DropItemList = std::move(items);
        return drops;
    }
    // The drop kinds over the whole roster, without order, because which enemy carries which drop
    // is random. A unit without a drop would add a None, so the comparison also shows that nobody
    // is left empty-handed.
    std::multiset<DeathType> Types() const {
        std::multiset<DeathType> types;
        for (const NCardManager::RecordPtr& record : m_Enemy->m_PlayerList) {
            types.insert(record->m_DeathSpawnType);
        }
        return types;
    }
};

TEST_F(EnemyDropTest, CarriersTakeTheDropsWhileEnemiesLast) {
    struct Case {
        const char* name;
        int enemies;
        std::multiset<DeathType> types;
        bool itemGiven;
    };
    const Case cases[] = {
        {"three enemies carry gold, a red card and a grey item",
         3,
         {DeathType::Gold, DeathType::HighCard, DeathType::NorItem},
         true},
        {"two enemies leave the item for the next wave", 2, {DeathType::Gold, DeathType::HighCard}, false},
        {"a single enemy carries the gold alone", 1, {DeathType::Gold}, false},
    };
    // The test framework has already run SetUp once before this body and runs TearDown once after
    // it, so both must bear being called twice in a row. The extra pair gives each case a new
    // battle.
    for (const Case& c : cases) {
        SetUp();
        NCardManager::RecordList list = Carriers(c.enemies);
        // Card 202 has grade 4 and item 501 grade 2, which is why the expected kinds are HighCard
        // and NorItem.
        NEnemyManager::NDropInfo drops = Drops(true, {202}, {501});
        m_Enemy->AssignedDrop(drops, list);
        EXPECT_EQ(Types(), c.types) << c.name;
        EXPECT_TRUE(list.empty()) << c.name;
        EXPECT_TRUE(drops.m_DropGoldFlag) << c.name;
        // Gold goes first, then the card, then the item. With two enemies the card's flag is set
        // and the item's stays false, which keeps the item open for a later wave.
        EXPECT_EQ(drops.m_DropCardFlagList[0], c.enemies >= 2) << c.name;
        EXPECT_EQ(drops.m_DropItemFlagList[0], c.itemGiven) << c.name;
        TearDown();
    }
}

// A drop may go to any enemy of the list, the last one included.
TEST_F(EnemyDropTest, AnyEnemyMayCarryADrop) {
    // Positions in the list that carried the gold at least once. Fixed seeds make the result
    // repeatable, and 24 draws between two enemies leave ample room for both positions to come up.
    std::set<std::size_t> carriers;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        eng::Random::InitState(seed);
        NCardManager::RecordList list = Carriers(2);
        // AssignedDrop takes records out of the list it is given, so this copy keeps the original
        // positions.
        const NCardManager::RecordList both = list;
        NEnemyManager::NDropInfo drops = Drops(true, {}, {});
        m_Enemy->AssignedDrop(drops, list);
        for (std::size_t i = 0; i < both.size(); ++i) {
            if (both[i]->m_DeathSpawnType == DeathType::Gold) {
                carriers.insert(i);
            }
        }
        // Keeps the roster from growing by two units with every seed.
        m_Enemy->ClearPlayerList();
    }
    EXPECT_EQ(carriers, (std::set<std::size_t>{0, 1}));
}

TEST_F(EnemyDropTest, MidBossShowsACoinWithoutADrop) {
    // Classes pair with cards by position: 201 gets class 0 and 202 class 5. Only the class 5 unit
    // is expected to show gold, though the stage was given no drops.
    AddTroop(950, {201, 202, 0, 0, 0}, {0, 5, 0, 0, 0});
    AddStage(7, {{NWavePurpose::Eliminate, 0, 950}});
    Try(7);
    RunSpawn(m_Enemy->SpawnWaveCo(0.0f, false, false));
    ASSERT_EQ(m_Enemy->m_PlayerList.size(), 2u);
    EXPECT_EQ(m_Enemy->m_PlayerList[0]->m_DeathSpawnType, DeathType::None);
    EXPECT_EQ(m_Enemy->m_PlayerList[1]->m_DeathSpawnType, DeathType::Gold);
}

TEST_F(EnemyDropTest, TrapPlacesItsEpicMonstersBehindTheSpot) {
    NTrapData trap;
    trap.m_TrapIndex = 61;
    trap.m_EpicDataList = {m_Data->FindCardData(201), m_Data->FindCardData(202), m_Data->FindCardData(203)};
    // One level fewer than there are monsters: the third has no entry and is expected at level 1.
    trap.m_EpicLevelList = {5, 6};
    testsupport::SetTableRows(m_Data->m_TrapDataLoad, m_Data->m_TrapDataMap, {trap}, &NTrapData::m_TrapIndex);
    AddStage(8, {{NWavePurpose::Eliminate, 0, 0}, {NWavePurpose::Eliminate, 0, 0}});
    Try(8);
    // One trap index for each wave. With the wave index at 1 the second entry, 61, is the trap
    // that spawns.
    m_Stage->TryGameData().m_WaveTrapList = std::vector<int>{0, 61};
    m_Stage->TryGameData().m_EpicDropInfo = Drops(true, {}, {});
    m_Enemy->m_WaveIndex = 1;
    RunSpawn(m_Enemy->SpawnTrapCo());
    ASSERT_EQ(m_Enemy->m_PlayerList.size(), 3u);
    const int levels[] = {5, 6, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        const NPlayer* unit = m_Enemy->m_PlayerList[i]->m_Player.Get();
        // Spot 1 stands at x = 10 facing +z; the anchor is the row spacing (1.5) behind it.
        const eng::Vector3 pos = unit->Owner().Position();
        EXPECT_NEAR(pos.x, 10.0f, 1e-4f);
        // The monsters stand in a line along z, one unit apart from the anchor on: -1.5, -0.5 and
        // 0.5.
        EXPECT_NEAR(pos.z, -1.5f + static_cast<float>(i), 1e-4f);
        EXPECT_EQ(unit->CardInst()->Level(), levels[i]);
        EXPECT_TRUE(NCardManager::IsBattleSeq(unit->CardInst()->Card_Seq()));
    }
    EXPECT_TRUE(m_Stage->TryGameData().m_EpicDropInfo->m_DropGoldFlag);
    // Epic monsters join the roster as ordinary enemies; the trap list is for the unit named by
    // m_TrapData, which this row leaves unset.
    EXPECT_TRUE(m_Enemy->m_TrapList.empty());
}

TEST_F(EnemyDropTest, EpicMonsterGreetsOnceTheIntroCameraPathHasPlayed) {
    struct Case {
        const char* name;
        bool realTime;
        bool camPath;
        float pathSeconds;
        float greetedBy;  // seconds after the spawn
    };
    const Case cases[] = {
        {"no real-time manager", false, false, 0.0f, 0.1f},
        {"no intro path", true, false, 0.0f, 0.1f},
        {"an intro path already played", true, true, 0.0f, 0.1f},
        {"an intro path of 2 s playing", true, true, 2.0f, 2.1f},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.realTime) {
            NRealTurnGameManager* settings = RealTimeSettings();
            if (c.camPath) {
                eng::SceneObject* path = eng::SceneObject::Create("CamIntroPath");
                auto* animator = path->AddComponent<eng::CameraPathAnimator>();
                animator->SetDuration(c.pathSeconds);
                // With a duration of 0 the animator is never started, which stands for a path that
                // is already over.
                if (c.pathSeconds > 0.0f) {
                    animator->Play();
                }
                settings->m_CamIntroPath = path;
            }
        }
        NTrapData trap;
        trap.m_TrapIndex = 63;
        trap.m_EpicDataList = {m_Data->FindCardData(201)};
        trap.m_EpicSocialList = {4};
        testsupport::SetTableRows(m_Data->m_TrapDataLoad, m_Data->m_TrapDataMap, {trap},
                                  &NTrapData::m_TrapIndex);
        AddStage(10, {{NWavePurpose::Eliminate, 0, 0}});
        Try(10);
        m_Stage->TryGameData().m_WaveTrapList = std::vector<int>{63};
        // The task is only started, not run to its end as RunSpawn would do, so that the clock can
        // be read one frame later, before a greeting that waits for the path.
        m_Enemy->StartTask(m_Enemy->SpawnTrapCo());
        eng::testing::RunFrames(1);
        ASSERT_EQ(m_Enemy->m_PlayerList.size(), 1u) << c.name;
        NAiBase* ai = m_Enemy->m_PlayerList[0]->m_Player->m_Ai.Get();
        const double spawned = eng::Time::TimeSinceStart();
        // A timeout here is not checked on the spot; the comparison after it fails with the case's
        // name instead.
        eng::testing::RunUntil([&] { return ai->AniSocial() == 4; }, 600);
        EXPECT_EQ(ai->AniSocial(), 4) << c.name;
        const double greetedAfter = eng::Time::TimeSinceStart() - spawned;
        EXPECT_LE(greetedAfter, c.greetedBy) << c.name;
        // For the 2 s path the greeting must fall between 1.9 and 2.1 s after the spawn. For the
        // 0.1 s cases the lower bound is -0.1, so only the upper one tells.
        EXPECT_GE(greetedAfter, c.greetedBy - 0.2) << c.name;
        TearDown();
    }
}

TEST_F(EnemyDropTest, TrapUnitPlaysItsCinematicOnlyFromABundleKey) {
    struct Case {
        const char* path;
        bool played;
    };
    // Only the relative key under the bundle is expected to play; a path that climbs with ".." or
    // starts with a slash is refused.
    const Case cases[] = {
        {"bundle/shape/cine/trap01.prefab", true},
        {"../../etc/trap.prefab", false},
        {"/bundle/shape/cine/trap01.prefab", false},
    };
    for (const Case& c : cases) {
        SetUp();
        // Every path names the same cinematic, so only the key's form decides.
        for (const char* path : {"bundle/shape/cine/trap01.prefab", "../../etc/trap.prefab",
                                 "/bundle/shape/cine/trap01.prefab"}) {
            NObjectTemplate::Register(path, "", [](eng::SceneObject& root) {
                // Long enough for the cinematic to be still running when the checks ask for it.
                root.AddComponent<eng::CutScene>()->SetDuration(30.0f);
            });
        }
        NTrapData trap;
        trap.m_TrapIndex = 62;
        trap.m_TrapData = m_Data->FindCardData(203);
        trap.m_TrapCinePath = c.path;
        testsupport::SetTableRows(m_Data->m_TrapDataLoad, m_Data->m_TrapDataMap, {trap},
                                  &NTrapData::m_TrapIndex);
        AddStage(9, {{NWavePurpose::Eliminate, 0, 0}});
        Try(9);
        m_Stage->TryGameData().m_WaveTrapList = std::vector<int>{62};
        eng::testing::LogCapture log;
        RunSpawn(m_Enemy->SpawnTrapCo());
        EXPECT_TRUE(m_Enemy->m_PlayerList.empty()) << c.path;
        // A trap unit is kept apart from the roster, so it does not count among the enemies. It
        // spawns with its model hidden and its AI off even when its cinematic is refused.
        ASSERT_EQ(m_Enemy->m_TrapList.size(), 1u) << c.path;
        NPlayer* unit = m_Enemy->m_TrapList[0]->m_Player.Get();
        EXPECT_FALSE(unit->RenderModel()) << c.path;
        EXPECT_FALSE(unit->m_Ai->Enabled()) << c.path;
        EXPECT_EQ(unit->m_CineHandle->IsPlayingCine(), c.played) << c.path;
        // A refusal must leave an error in the log, and a cinematic that plays must not.
        EXPECT_EQ(log.Contains(eng::LogLevel::Error, "refused path"), !c.played) << c.path;
        TearDown();
    }
}

}  // namespace
