/*
 * Checks where NCardManager places units: the offset of a slot in its formation, the choice and
 * clamping of spots, and the moves between waves and at victory. PrepareSpawnList fixes spot,
 * troop type and formation, and later position lookups build on that state. SpotsTest works on one
 * manager alone, while SpotConventionTest sets a player side against an enemy side and reads the
 * requested moves from the units' test AI. Positions are given as x, y, z with +z as the front of
 * an unturned spot.
 */
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/net/session/NSession.h"
#include "tests/client/battle/NCardManagerFixture.h"
#include "tests/support/BattleAttempt.h"

using namespace cardmanagertest;

namespace {

using F = NFormationType;

class SpotsTest : public CardManagerTest {};

// Rows lie half the Z span before and behind the spot, columns are one X span apart and centred,
// and the stagger shifts z from column to column. In formation 32, slot 5 is the third of the back
// row: x = 2 and z = -0.75 - 2 x 0.3 = -1.35. Flipping reverses the stagger, giving -0.75 + 0.6 =
// -0.15.
TEST_F(SpotsTest, FormationsPlaceEachSlotAroundTheSpot) {
    // Default spans X 2, Z 1.5 and stagger O -0.3 around a spot at the origin facing +z.
    struct Case {
        const char* name;
        TroopType troop;
        F formation;
        std::uint8_t slot;
        bool flip;
        eng::Vector3 expected;
    };
    // In formation 41 the stagger runs the other way for slot 2: -0.75 + 3 x 0.3 = 0.15. Slots
    // count from 1 to 5, and a slot outside that range, or formation Max, yields the spot itself.
    const Case cases[] = {
        {"32 slot 1", TroopType::Troop_Base, F::FormationType_32, 1, false, {-1.0f, 0.0f, 0.75f}},
        {"32 slot 2", TroopType::Troop_Base, F::FormationType_32, 2, false, {1.0f, 0.0f, 0.45f}},
        {"32 slot 3", TroopType::Troop_Base, F::FormationType_32, 3, false, {-2.0f, 0.0f, -0.75f}},
        {"32 slot 4", TroopType::Troop_Base, F::FormationType_32, 4, false, {0.0f, 0.0f, -1.05f}},
        {"32 slot 5", TroopType::Troop_Base, F::FormationType_32, 5, false, {2.0f, 0.0f, -1.35f}},
        {"32 slot 5 flipped", TroopType::Troop_Base, F::FormationType_32, 5, true, {2.0f, 0.0f, -0.15f}},
        {"None uses 32", TroopType::Troop_Base, F::FormationType_None, 2, false, {1.0f, 0.0f, 0.45f}},
        {"23 slot 3", TroopType::Troop_Base, F::FormationType_23, 3, false, {2.0f, 0.0f, 0.15f}},
        {"41 slot 2", TroopType::Troop_Base, F::FormationType_41, 2, false, {-3.0f, 0.0f, 0.15f}},
        {"14 slot 4", TroopType::Troop_Base, F::FormationType_14, 4, false, {3.0f, 0.0f, -0.15f}},
        {"14 slot 5", TroopType::Troop_Base, F::FormationType_14, 5, false, {0.0f, 0.0f, -0.75f}},
        {"Max stands on the spot", TroopType::Troop_Base, F::FormationType_Max, 1, false, {0.0f, 0.0f, 0.0f}},
        {"slot 0 stands on the spot",
         TroopType::Troop_Base,
         F::FormationType_32,
         0,
         false,
         {0.0f, 0.0f, 0.0f}},
        {"slot 6 stands on the spot",
         TroopType::Troop_Base,
         F::FormationType_32,
         6,
         false,
         {0.0f, 0.0f, 0.0f}},
        // Invasion troops use their own rows on spans of 3 and 2.25: 41 has its single slot behind.
        {"invade 41 slot 1", TroopType::Troop_Invade, F::FormationType_41, 1, false, {-1.5f, 0.0f, -1.125f}},
        {"invade 41 slot 4", TroopType::Troop_Invade, F::FormationType_41, 4, false, {-1.5f, 0.0f, 1.425f}},
        {"invade 41 slot 5", TroopType::Troop_Invade, F::FormationType_41, 5, false, {1.5f, 0.0f, 1.125f}},
        {"invade 32 slot 1", TroopType::Troop_Invade, F::FormationType_32, 1, false, {0.0f, 0.0f, 1.125f}},
    };
    for (const Case& c : cases) {
        ExpectNear(m_Side->GetBattlePositionFromSpot({0.0f, 0.0f, 0.0f}, eng::Quaternion::Identity(), c.slot,
                                                     c.troop, c.formation, c.flip),
                   c.expected, c.name);
    }
}

// For Troop_Pvp the finished position is multiplied by 1.3, not just the offset, so the spot moves
// as well: (9, 0, 20.75) becomes (11.7, 0, 26.975). In the turned case the offset (-1, 0, 0.75)
// becomes (0.75, 0, 1).
TEST_F(SpotsTest, PvpTroopsScaleFromTheWorldOriginAndTurnedSpotsTurnTheirFormation) {
    ExpectNear(m_Side->GetBattlePositionFromSpot({10.0f, 0.0f, 20.0f}, eng::Quaternion::Identity(), 1,
                                                 TroopType::Troop_Pvp, F::FormationType_32, false),
               eng::Vector3{9.0f, 0.0f, 20.75f} * 1.3f, "pvp slot 1");
    // A spot turned a quarter to the right: its front is +x, its right -z.
    ExpectNear(
        m_Side->GetBattlePositionFromSpot({0.0f, 0.0f, 0.0f}, eng::Quaternion::Euler(0.0f, 90.0f, 0.0f), 1,
                                          TroopType::Troop_Base, F::FormationType_32, false),
        {0.75f, 0.0f, 1.0f}, "turned slot 1");
}

TEST_F(SpotsTest, PreparingClampsTheSpotIndexAndKeepsOnePositionPerSlot) {
    LaySpots(*m_Side, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 20.0f}});
    // Only the last spot is turned, so the rotation is seen to come from the clamped spot. There
    // slot 1's offset (-2, 0, 0.75) becomes (2, 0, -0.75), and the unit stands at (2, 0, 19.25).
    m_Side->m_SpawnSpotList[2]->SetRotation(eng::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    struct Case {
        int idx;
        float spotZ;
    };
    // Index 7 is clamped to the last spot and -3 to the first; 2 and 1 are used as they are.
    for (const Case& c : {Case{7, 20.0f}, Case{2, 20.0f}, Case{-3, 0.0f}, Case{1, 10.0f}}) {
        m_Side->PrepareSpawnList(c.idx, false, TroopType::Troop_Base, F::FormationType_23);
        ASSERT_EQ(m_Side->m_PreparePosList.size(), 5u);
        const eng::Quaternion rot = m_Side->GetPrepareRot();
        ExpectNear(m_Side->GetPreparePos(0),
                   eng::Vector3{0.0f, 0.0f, c.spotZ} + rot * eng::Vector3{-2.0f, 0.0f, 0.75f},
                   "slot 1 of spot " + std::to_string(c.idx));
        EXPECT_EQ(m_Side->PrepareFormationType(), F::FormationType_23);
        EXPECT_EQ(m_Side->PrepareTroopType(), TroopType::Troop_Base);
    }
    // With no spots left, preparing must not index the list. It falls back to the origin without
    // rotation.
    m_Side->m_SpawnSpotList.clear();
    m_Side->PrepareSpawnList(0, false, TroopType::Troop_Base, F::FormationType_32);
    EXPECT_TRUE(m_Side->GetPrepareRot() == eng::Quaternion::Identity());
    ExpectNear(m_Side->GetPreparePos(4), {2.0f, 0.0f, -1.35f}, "no spots: around the origin");
}

TEST_F(SpotsTest, AnUnplacedHeroStandsOnTheSpotOfTheEnemiesWave) {
    LaySpots(*m_Side, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 20.0f}});
    m_Side->PrepareSpawnList(0, false, TroopType::Troop_Base, F::FormationType_32);
    // Position -1 stands for a hero without a slot. It gets the bare spot, without a formation
    // offset, chosen by the enemy side's wave index.
    ExpectNear(m_Side->GetPreparePos(-1), {0.0f, 0.0f, 0.0f}, "without an enemy side");
    auto* enemy = eng::SceneObject::Create("Enemy")->AddComponent<NEnemyManager>();
    enemy->m_WaveIndex = 2;
    ExpectNear(m_Side->GetPreparePos(-1), {0.0f, 0.0f, 20.0f}, "wave 2");
    // Three spots make 2 the last index. Wave 3 falls back to (0, 0, 0) and is not clamped to the
    // last spot at z 20.
    enemy->m_WaveIndex = 3;
    ExpectNear(m_Side->GetPreparePos(-1), {0.0f, 0.0f, 0.0f}, "beyond the spots");
}

// Two rules for an index outside the list meet here. GetSpotPos and GetSpotRot answer with the
// last spot on either side, so -1 gives spot 2, while GetBattlePosition clamps, so -2 gives spot
// 0.
TEST_F(SpotsTest, SpotLookupsOutsideTheListNameTheLastSpot) {
    ExpectNear(m_Side->GetSpotPos(0), {0.0f, 0.0f, 0.0f}, "no spots");
    EXPECT_TRUE(m_Side->GetSpotRot(0) == eng::Quaternion::Identity());
    LaySpots(*m_Side, {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}});
    m_Side->m_SpawnSpotList[2]->SetRotation(eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    ExpectNear(m_Side->GetSpotPos(1), {2.0f, 0.0f, 0.0f}, "inside");
    ExpectNear(m_Side->GetSpotPos(-1), {3.0f, 0.0f, 0.0f}, "negative");
    ExpectNear(m_Side->GetSpotPos(9), {3.0f, 0.0f, 0.0f}, "beyond");
    EXPECT_TRUE(m_Side->GetSpotRot(-1) == eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // GetBattlePosition is given just a spot and a slot, so the formation has to be prepared
    // first. Slot 1 adds (-1, 0, 0.75) to spot 0 at (1, 0, 0), giving (0, 0, 0.75); on the turned
    // last spot it adds (0.75, 0, 1) to (3, 0, 0).
    m_Side->PrepareSpawnList(0, false, TroopType::Troop_Base, F::FormationType_32);
    ExpectNear(m_Side->GetBattlePosition(-2, 1), {0.0f, 0.0f, 0.75f}, "battle position clamps up to spot 0");
    ExpectNear(m_Side->GetBattlePosition(7, 1), {3.75f, 0.0f, 1.0f},
               "battle position clamps down to the last");
}

// Player spots along z at 0, 10, 20, 30 and enemy spots at 15, 25, 35: the player's troop enters at spot 0
// and fights wave k from spot k + 1, facing the enemies of wave k at their spot k.
class SpotConventionTest : public CardManagerTest {
protected:
    // The player side has one spot more than the enemy side, because spot 0 serves only for the
    // entry: three waves need player spots 1 to 3 and enemy spots 0 to 2.
    void SetUp() override {
        CardManagerTest::SetUp();
        m_Game = eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
        m_Deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
        m_Enemy = eng::SceneObject::Create("Enemies")->AddComponent<NEnemyManager>();
        LaySpots(*m_Deck,
                 {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 30.0f}});
        LaySpots(*m_Enemy, {{0.0f, 0.0f, 15.0f}, {0.0f, 0.0f, 25.0f}, {0.0f, 0.0f, 35.0f}});
    }
    NGameManager* m_Game = nullptr;
    NDeckManager* m_Deck = nullptr;
    NEnemyManager* m_Enemy = nullptr;
};

TEST_F(SpotConventionTest, ThePlayerEntersAtSpotZeroAndFightsWaveKFromSpotKPlusOne) {
    m_Deck->PrepareSpawnList(0, false, TroopType::Troop_Base, F::FormationType_32);
    NPlayer* hero = Spawn(*m_Deck, Hero(101, 1, 1));
    ExpectNear(hero->Owner().Position(), {-1.0f, 0.0f, 0.75f}, "entry at spot 0");
    m_Enemy->PrepareSpawnList(1, true, TroopType::Troop_Base, F::FormationType_32);
    NPlayer* enemy = Spawn(*m_Enemy, Hero(102, 2, 1), NTeamFlag::Enemy);
    ExpectNear(enemy->Owner().Position(), {-1.0f, 0.0f, 25.75f}, "enemies of wave 1 at their spot 1");

    for (int wave = 0; wave < 3; ++wave) {
        m_Deck->DeckPlayerMoveToBattleSpot(NTeamFlag::User, wave, false);
        // The target is read from the AI's sync request, since the unit is sent there and not
        // placed. The z values are 10.75, 20.75 and 30.75, short of the enemy spots at 15, 25 and
        // 35.
        ExpectNear(AiOf(hero).m_SyncPos, {-1.0f, 0.0f, 10.0f * static_cast<float>(wave + 1) + 0.75f},
                   "march to wave " + std::to_string(wave));
        // Facing the enemies, which stand further along +z.
        EXPECT_TRUE(AiOf(hero).m_SyncRot == eng::Quaternion::Identity()) << wave;
    }
    // The enemy side faces back and mirrors its stagger.
    m_Enemy->DeckPlayerMoveToBattleSpot(NTeamFlag::Enemy, 0, false);
    // The half turn applies to the unit's facing alone. Had it turned the formation too, slot 1
    // would be sent to (1, 0, 24.25). Slot 1 carries no stagger, so mirroring leaves its position
    // unchanged.
    ExpectNear(AiOf(enemy).m_SyncPos, {-1.0f, 0.0f, 25.75f}, "enemy side at its spot k + 1");
    EXPECT_TRUE(AiOf(enemy).m_SyncRot == eng::Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

TEST_F(SpotConventionTest, FallenOrImmediateMovesPlaceUnitsExceptFallenOnesInTheDeathTemple) {
    m_Deck->PrepareSpawnList(0, false, TroopType::Troop_Base, F::FormationType_32);
    NPlayer* hero = Spawn(*m_Deck, Hero(101, 1, 1));
    struct Case {
        const char* name;
        NGameMode mode;
        bool dead;
        bool imm;
        eng::Vector3 expected;
        int syncs;
    };
    // Wave 1 means player spot 2, hence z = 20 + 0.75. A walking unit keeps its position and gets
    // one sync; a placed unit jumps and gets none. A fallen unit is placed even when an immediate
    // move was not asked for, except in DeathTemple, where it is neither moved nor synced.
    const Case cases[] = {
        {"walks", NGameMode::Adventure, false, false, {-1.0f, 0.0f, 0.75f}, 1},
        {"placed at once", NGameMode::Adventure, false, true, {-1.0f, 0.0f, 20.75f}, 0},
        {"fallen, placed", NGameMode::Adventure, true, false, {-1.0f, 0.0f, 20.75f}, 0},
        {"fallen in the death temple, left", NGameMode::DeathTemple, true, false, {-1.0f, 0.0f, 0.75f}, 0},
    };
    for (const Case& c : cases) {
        // One hero serves the four cases, so its position and sync counter are reset in each
        // round.
        hero->Owner().SetPosition({-1.0f, 0.0f, 0.75f});
        AiOf(hero).m_Syncs = 0;
        testsupport::SetTriedMode(c.mode);
        m_Deck->FindPlayerStateInfoByPlayer(hero)->m_Death = c.dead;
        m_Deck->DeckPlayerMoveToBattleSpot(NTeamFlag::User, 1, c.imm);
        ExpectNear(hero->Owner().Position(), c.expected, c.name);
        EXPECT_EQ(AiOf(hero).m_Syncs, c.syncs) << c.name;
    }
}

TEST_F(SpotConventionTest, VictoryLinesTheHeroesUpBetweenTheSides) {
    eng::SceneObject::Create("Session")->AddComponent<NSession>();
    m_Enemy->m_WaveIndex = 2;  // the last wave fought was 1: player spot 2 (z 20), enemy spot 1 (z 25)
    std::vector<NPlayer*> heroes;
    for (int i = 0; i < 3; ++i) {
        heroes.push_back(Spawn(
            *m_Deck, Hero(101 + i, static_cast<std::uint64_t>(i + 1), static_cast<std::uint8_t>(i + 1))));
    }
    // The limited life time marks this unit as a summon. SetVictorySync has to leave it out: the
    // row is centred for three heroes, at -1.5, 0 and 1.5, and the summon gets no animation.
    NPlayer* summon = Spawn(*m_Deck, Hero(101, 9, 4));
    summon->SetLifeTime(5.0f);
    m_Deck->SetVictorySync();
    const float xs[] = {-1.5f, 0.0f, 1.5f};
    for (int i = 0; i < 3; ++i) {
        // The row stands at z 21.5, which is 1.5 beyond the player's spot towards the enemy's, and
        // at y -2.
        ExpectNear(AiOf(heroes[i]).m_MecanimPos, {xs[i], -2.0f, 21.5f}, "hero " + std::to_string(i));
        EXPECT_EQ(AiOf(heroes[i]).m_MecanimParam, "stand");
        EXPECT_EQ(AiOf(heroes[i]).m_MecanimValue, 1);
        EXPECT_FALSE(heroes[i]->UseLOD());
    }
    EXPECT_TRUE(AiOf(summon).m_MecanimParam.empty());
}

}  // namespace
