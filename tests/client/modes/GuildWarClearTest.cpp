// A guild-war gate attack against the stand-in: its start keys the attempt, its end reports the damage and
// writes back the enemy castle's gates, the player's share and gold, and leads the battle to its clear.
#include "client/battle/NEnemyManager.h"
#include "client/data/NConstantsCS.h"
#include "client/model/guild/NGuildInven.h"
#include "engine/core/World.h"
#include "testing/gameserver/GuildHandlers.h"
#include "testing/gameserver/GuildWarHandlers.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <cstdint>

namespace {

using G = NGuildGate;

constexpr std::uint64_t kEnemyGuild = testing_gameserver::GuildHandlers::kSeedGuildSeq;  // matched by the war
constexpr std::int64_t kGateHp = testing_gameserver::GuildWarHandlers::kGateHp;

class GuildWarClearTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        m_Guilds = eng::SceneObject::Create("Guilds")->AddComponent<NGuildInven>();
        // The player founds a guild on the stand-in, which the war's hook takes to war with the seeded one.
        NetUserInfo wealth = m_Server->FindAccount("mode")->userInfo;
        // The fee is added on top of the account's gold so that founding the guild below can be
        // paid for.
        wealth.gold += NConstantsCS::GuildCreateDefine::NEED_GOLD_GUILD_CREATE;
        wealth.seal = 5;  // an attack takes a seal
        m_Server->SetUserInfo("mode", wealth);
        // An attack takes a guild war troop (the attack dialog's check, which the stand-in keeps too).
        NetCardInfo hero(1001u);
        hero.card_seq = 9201;
        hero.SetDeckSlotPos(TroopType::Troop_GuildWar, NTroopsNo::TroopsNo_1, 1);
        m_Server->SetHeroes("mode", {hero});
        ASSERT_TRUE(Run(m_Session->Process_GuildCreate("Raiders", "", 0, true, {1, 2}, 0, 0)));
        ASSERT_NE(m_Guilds->GuildSeq(), 0u);
        // The war is advanced by the guild's number, so this can only follow the creation, which
        // the assertion above confirms.
        for (int step = 0; step < 3; ++step) {
            m_Server->AdvanceGuildWar(m_Guilds->GuildSeq());
        }
        // Founding the guild and the war steps happen on the server's account, so its gold is
        // copied to the client afterwards. The gold sums in the tests start from this value.
        m_User->SetGold(m_Server->FindAccount("mode")->userInfo.gold);
        m_Guilds->SetGuildWarInfo(NetGuildWarInfo{});
        m_Guilds->SetEnemyGuildSeq(kEnemyGuild);
        m_Guilds->SetEnemyGuildGate(G::GateWall);
        auto enemy = std::make_shared<NGuildInstance>();
        enemy->GuildCastleInst = std::make_shared<NGuildCastleInstance>();
        NetGuildCastleInfo castle;
        castle.castle_gate_1_max_hp = castle.castle_gate_2_max_hp = kGateHp;
        castle.castle_gate_3_max_hp = castle.castle_gate_4_max_hp = kGateHp;
        castle.castle_gate_1_current_hp = castle.castle_gate_2_current_hp = kGateHp;
        castle.castle_gate_3_current_hp = castle.castle_gate_4_current_hp = kGateHp;
        enemy->GuildCastleInst->SetNetGuildCastleInfo(castle);
        m_Guilds->AddGuildInst(kEnemyGuild, enemy);
        // A borrowed pointer: the castle is owned through the guild instance, so it must not be
        // used once that instance is gone.
        m_Castle = enemy->GuildCastleInst.get();
    }
    // An attack on the gate, through the stage's start road.
    void Attack(G gate) {
        m_Guilds->SetEnemyGuildGate(gate);
        // The start's answer supplies the game key that the clear request sends back, so every
        // attack meant to count has to pass through here first.
        ASSERT_TRUE(Run(m_Session->Process_GuildWarStartGame(kEnemyGuild, gate)));
        ASSERT_FALSE(m_Stage->TryGameData().m_GameKey.empty());
        ASSERT_EQ(m_Stage->StartedMode(), NGameMode::GuildWar);
    }

    NGuildInven* m_Guilds = nullptr;
    NGuildCastleInstance* m_Castle = nullptr;
};

TEST_F(GuildWarClearTest, AnAttacksEndWritesBackTheGatesTheShareAndTheGoldAndLeadsToTheClear) {
    struct Case {
        NGameResult result;
        int damage;
        bool success;
    };
    const Case cases[] = {{NGameResult::CLEAR, 300, true}, {NGameResult::FAIL, 250, false}};
    std::int64_t gateHp = kGateHp;
    // These running sums follow both attacks. After 300 and 250 damage, the door has lost 550, and
    // the gold and the total share have each grown by 550. The share and the gold of the last
    // attack hold only 300, then only 250.
    std::int64_t gold = m_User->Gold();
    std::uint32_t total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.result));
        // The end of an attack uses up its key, so the second case needs a start of its own.
        Attack(G::GateDoor);
        const std::string key = m_Stage->TryGameData().m_GameKey;
        NGameManager* battle = StartBattle(NGameMode::GuildWar);
        // Set to the opposite of the expected value, so the check below can only hold if the clear
        // itself wrote the result.
        m_Stage->ResultGameData().SetSuccess(!c.success);
        ASSERT_TRUE(Run(m_Session->Process_GuildWarClearGame(0.0f, c.damage, c.result)));
        ExpectBody("GuildWarClearGame", {"game_key\":\"" + key, "damage\":" + std::to_string(c.damage)},
                   {"stageIndex"});

        gateHp -= c.damage;
        gold += c.damage;
        total += static_cast<std::uint32_t>(c.damage);
        EXPECT_EQ(m_Castle->GetGateHP(G::GateDoor), gateHp);
        EXPECT_EQ(m_Castle->GetGateHP(G::GateWall), kGateHp) << "only the attacked gate is worn down";
        EXPECT_EQ(m_User->Gold(), gold);
        EXPECT_EQ(m_Guilds->m_GetWar_Contributiveness, static_cast<std::uint32_t>(c.damage));
        EXPECT_EQ(m_Guilds->m_TotalWar_contributiveness, total);
        EXPECT_EQ(m_Guilds->m_LastGetGold, static_cast<std::uint32_t>(c.damage));
        EXPECT_EQ(m_Guilds->LastWarState(), NGuildWarState::War);
        EXPECT_EQ(m_Stage->ResultGameData().Success(), c.success);
        EXPECT_TRUE(eng::testing::RunUntil(
            [&] { return battle->GetGameState() == NGameState::NGameState_GameClear; }, 30))
            << "won or lost, the attack's end leads to the clear state";
        EndBattle();
        // Reset so that the War state expected in the next case cannot be a leftover of this one.
        m_Guilds->SetLastWarState(NGuildWarState::None);
    }
}

// Giving up sends result 3 and no damage field. The war state stays None, which shows that the
// store was not written as it is after a win or a loss.
TEST_F(GuildWarClearTest, AGivenUpAttackSpendsItsKeyAndChangesNothing) {
    Attack(G::GateDoor);
    const std::int64_t gold = m_User->Gold();
    ASSERT_TRUE(Run(m_Session->Process_GuildWarClearGame(0.0f, 0, NGameResult::EXIT)));
    ExpectBody("GuildWarClearGame", {"result\":{\"result\":3"}, {"damage"});
    EXPECT_EQ(m_User->Gold(), gold);
    EXPECT_EQ(m_Guilds->LastWarState(), NGuildWarState::None);
    EXPECT_EQ(m_Castle->GetGateHP(G::GateDoor), kGateHp);

    // The spent key is refused: the store keeps what it had.
    m_Server->ClearReply("GuildWarClearGame");
    // There is no new Attack before this call, so it goes out with the key already used by the
    // give-up. Had it been accepted, the door would have lost 500 and the total share would be 500
    // instead of 0.
    ASSERT_TRUE(Run(m_Session->Process_GuildWarClearGame(0.0f, 500, NGameResult::CLEAR)));
    EXPECT_EQ(m_Castle->GetGateHP(G::GateDoor), kGateHp);
    EXPECT_EQ(m_Guilds->m_TotalWar_contributiveness, 0u);
}

// A clear answered after the war ended asks for the war's state at once; one during the war does not.
TEST_F(GuildWarClearTest, AnAttackEndedAfterTheWarAsksForTheWarsState) {
    struct Case {
        NGuildWarState state;
        std::size_t asked;
    };
    // Only the state in the scripted answer differs between the cases: War sends no further
    // request, while Rest and None each send one GuildWarInfo.
    for (const Case& c :
         {Case{NGuildWarState::War, 0}, Case{NGuildWarState::Rest, 1}, Case{NGuildWarState::None, 1}}) {
        SCOPED_TRACE(eng::EnumName(c.state));
        Attack(G::GateDoor);
        NGameManager* battle = StartBattle(NGameMode::GuildWar);
        m_Server->SetReply("GuildWarClearGame", R"({"ret_code":0,"gate1hp":900,"state":)" +
                                                    std::to_string(static_cast<int>(c.state)) + "}");
        // With the earliest possible date here, the time of a previous query cannot be what holds
        // the request back.
        m_Guilds->LastWarInfoTime = eng::DateTime::MinValue();
        const std::size_t before = m_Server->PostCount("GuildWarInfo");
        ASSERT_TRUE(Run(m_Session->Process_GuildWarClearGame(0.0f, 100, NGameResult::CLEAR)));
        EXPECT_EQ(m_Server->PostCount("GuildWarInfo") - before, c.asked);
        EXPECT_TRUE(eng::testing::RunUntil(
            [&] { return battle->GetGameState() == NGameState::NGameState_GameClear; }, 30));
        EndBattle();
        m_Server->ClearReply("GuildWarClearGame");
    }
}

// A war battle has one wave: once the gate's troop is beaten the enemy side reports the attack won.
TEST_F(GuildWarClearTest, TheBeatenGateTroopReportsTheAttackWon) {
    Attack(G::GateDoor);
    NGameManager* battle = StartBattle(NGameMode::GuildWar);
    battle->m_GameState = NGameState::NGameState_BattleBegin;
    auto* enemies = eng::SceneObject::Create("Enemies")->AddComponent<NEnemyManager>();
    // Starts as false, so the true expected at the end has to come from the reported win.
    m_Stage->ResultGameData().SetSuccess(false);
    enemies->PrepairNextWave();
    // The waiting state is entered at once, while the request is still to be run; the queue then
    // sends it with result 1.
    EXPECT_EQ(battle->GetGameState(), NGameState::NGameState_GameClearWait);
    ASSERT_TRUE(RunQueue());
    ExpectBody("GuildWarClearGame", {"result\":{\"result\":1"}, {});
    EXPECT_TRUE(m_Stage->ResultGameData().Success());
    eng::World::DestroyImmediate(&enemies->Owner());
    EndBattle();
}

TEST(GuildCastleGateTest, GateHitPointsAreClampedToTheGatesRangeAndOtherGatesIgnored) {
    // The castle starts without a record, so the write of 5 has nowhere to go and the gate reads
    // 0.
    NGuildCastleInstance castle{std::nullopt};
    castle.SetGateHp(G::GateWall, 5);
    EXPECT_EQ(castle.GetGateHP(G::GateWall), 0) << "without a record nothing is kept";
    NetGuildCastleInfo info;
    // Five billion is more than 32 bits can hold, so the checks also fail if a gate's hit points
    // are narrowed on the way. Only the wall's maximum is set, in the field of gate 2.
    info.castle_gate_2_max_hp = 5'000'000'000LL;
    castle.SetNetGuildCastleInfo(info);
    struct Case {
        G gate;
        std::int64_t written;
        std::int64_t read;
    };
    // The wall is held between 0 and its maximum: -5 becomes 0, one above five billion becomes
    // five billion, and four billion stays as written. The write to GateNone comes last, so the
    // check after the loop can tell whether it disturbed the wall's four billion.
    const Case cases[] = {{G::GateWall, -5, 0},
                          {G::GateWall, 5'000'000'001LL, 5'000'000'000LL},
                          {G::GateWall, 4'000'000'000LL, 4'000'000'000LL},
                          {G::GateNone, 7, 0}};
    for (const Case& c : cases) {
        castle.SetGateHp(c.gate, c.written);
        EXPECT_EQ(castle.GetGateHP(c.gate), c.read) << c.written;
    }
    EXPECT_EQ(castle.GetGateHP(G::GateWall), 4'000'000'000LL) << "a write to no gate leaves the others";
}

}  // namespace
