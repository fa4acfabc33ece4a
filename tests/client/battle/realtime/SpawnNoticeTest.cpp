/*
 * Builds small battles by hand, sends the real-time manager its enemy-spawn notice and reads back
 * what the notice left on the units' AIs. Seeding the engine's random generator just before a
 * notice or a sort is what makes the drawn orders repeatable. The later tests cover the
 * stage-to-element table, then run a real wave spawn through the enemy side and look at the boss
 * gauge and the units' elements.
 */
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NBattleBehaviourAi.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/client/battle/NEnemyManagerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using battletest::BattleTest;
using S = NGameState;

// A unit's stats with a chosen attack-speed addition from its buffs.
class SpeedAbility : public NAbilityBase {
    ENG_CLASS(SpeedAbility, NAbilityBase)
public:
    // Adds to the start value instead of replacing it, so a caller passing 0 reads the plain
    // addition, as the sorting test does.
    float GetAttSecAdd(const BuffList* /*except*/, float initValue) const override {
        return initValue + m_AttSecAdd;
    }
    float m_AttSecAdd = 0.0f;
};

// Fixture for the waits and orders given at the notice. Units of both sides also go into m_Units
// in creation order, so a test can compare them without walking the two sides.
class SkillTimingTest : public BattleTest {
protected:
    // Goes before Unit in each test, because Unit needs a side to put its record on.
    void Begin(NGameMode mode) {
        m_Battle = MakeBattleWithSides<NRealTurnGameManager>(mode, S::NGameState_IntroWave);
    }
    // A unit of the side with a battle-behaviour AI (or none) and that attack-speed addition.
    NPlayer* Unit(NCardManager* side, float attSecAdd, bool behaviour = true) {
        eng::SceneObject* object = eng::SceneObject::Create("Unit" + std::to_string(++m_Count));
        NPlayer* unit = object->AddComponent<NPlayer>();
        auto* ability = object->AddComponent<SpeedAbility>();
        ability->m_AttSecAdd = attSecAdd;
        // The links between unit, ability and AI are set by hand in both directions, since nothing
        // else in this setup connects them.
        ability->m_Player = unit;
        unit->m_Ability = ability;
        // Without behaviour m_Ai stays empty, and such a unit must not be passed to Ai() or be
        // present when UltiOrders() runs.
        if (behaviour) {
            auto* ai = object->AddComponent<NBattleBehaviourAi>();
            ai->m_Player = unit;
            unit->m_Ai = ai;
        }
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = unit;
        side->m_PlayerList.push_back(record);
        m_Units.push_back(unit);
        return unit;
    }
    // The cast is unchecked and the AI is dereferenced, so this fits units made with behaviour.
    static NBattleBehaviourAi& Ai(NPlayer* unit) { return static_cast<NBattleBehaviourAi&>(*unit->m_Ai); }
    // Each unit's ultimate order, in the order the units were made.
    std::vector<int> UltiOrders() const {
        std::vector<int> orders;
        for (NPlayer* unit : m_Units) {
            orders.push_back(Ai(unit).UltiOrder());
        }
        return orders;
    }

    NRealTurnGameManager* m_Battle = nullptr;
    std::vector<NPlayer*> m_Units;
    int m_Count = 0;
};

// The waits follow from the order: order 0 waits 5.0 seconds, order 1 waits 5.5 and order 5 waits
// 7.5.
TEST_F(SkillTimingTest, LeagueUltimatesFollowOneAnotherHalfASecondApartFromFiveSeconds) {
    Begin(NGameMode::Challenge);
    for (int i = 0; i < 3; ++i) {
        Unit(m_Deck, 0.0f);
        Unit(m_Enemy, 0.0f);
    }
    eng::Random::InitState(7);
    m_Battle->OnNotify_OnEnemySpawnDeck();
    std::vector<int> orders = UltiOrders();
    for (NPlayer* unit : m_Units) {
        EXPECT_FLOAT_EQ(Ai(unit).UseUltiWaitTime(), 5.0f + 0.5f * static_cast<float>(Ai(unit).UltiOrder()));
        EXPECT_GE(Ai(unit).UseSkillWaitTime(), 0.5f);
        EXPECT_LE(Ai(unit).UseSkillWaitTime(), 2.0f);
    }
    // Sorting a copy keeps the orders by unit for the comparisons further down.
    std::vector<int> sorted = orders;
    std::sort(sorted.begin(), sorted.end());
    // Six units on two sides share one sequence: 0 to 5 without gap or repeat. The maximum is the
    // number of units, one above the last order.
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(m_Battle->PvpUltiOrderMax(), 6);
    EXPECT_EQ(m_Battle->PvpSkillOrderMax(), 6);

    // The same seed gives the same order; another seed another one.
    eng::Random::InitState(7);
    // The second notice goes to the same battle and units, so equal orders also show that
    // numbering starts again at 0 instead of going on from 6.
    m_Battle->OnNotify_OnEnemySpawnDeck();
    EXPECT_EQ(UltiOrders(), orders);
    bool differs = false;
    // Six units can stand in 720 orders, so a single other seed could hit the same one by chance.
    // Up to four seeds are tried, stopping at the first that differs.
    for (std::uint32_t seed = 8; seed < 12 && !differs; ++seed) {
        eng::Random::InitState(seed);
        m_Battle->OnNotify_OnEnemySpawnDeck();
        differs = UltiOrders() != orders;
    }
    EXPECT_TRUE(differs);
}

TEST_F(SkillTimingTest, LeagueSkillOrdersRiseWithTheAttackSpeedAdditionAndSkipUnitsWithoutBehaviour) {
    Begin(NGameMode::PvPFriend);
    NPlayer* fast = Unit(m_Deck, 30.0f);
    NPlayer* slow = Unit(m_Enemy, -10.0f);
    // With -50 this unit would come first if it were counted. It has no AI to hold an order, so
    // the unit with -10 gets 0 and the maximum is 3 although four units stand on the field.
    NPlayer* plain = Unit(m_Enemy, -50.0f, false);
    NPlayer* middle = Unit(m_Deck, 5.0f);
    eng::Random::InitState(3);
    m_Battle->OnNotify_OnEnemySpawnDeck();
    EXPECT_EQ(Ai(slow).SkillOrder(), 0);
    EXPECT_EQ(Ai(middle).SkillOrder(), 1);
    EXPECT_EQ(Ai(fast).SkillOrder(), 2);
    EXPECT_EQ(plain->m_Ai.Get(), nullptr);
    EXPECT_EQ(m_Battle->PvpSkillOrderMax(), 3);
}

TEST_F(SkillTimingTest, OtherModesDrawEveryUnitsWaitsAndLeaveTheOrders) {
    Begin(NGameMode::Adventure);
    for (int i = 0; i < 4; ++i) {
        // The cast gives both branches a common pointer type. Odd numbers go to the player's side,
        // even ones to the enemy.
        Unit(i % 2 ? static_cast<NCardManager*>(m_Deck) : m_Enemy, 0.0f);
    }
    for (NPlayer* unit : m_Units) {
        // The 9 is a marker that four units could not be given as an order (0 to 3), so finding it
        // afterwards shows that the notice wrote none. The league rule would turn it into a wait
        // of 5.0 + 0.5 * 9 = 9.5 seconds, outside the range checked below.
        Ai(unit).SetUltiOrder(9);
    }
    eng::Random::InitState(11);
    m_Battle->OnNotify_OnEnemySpawnDeck();
    for (NPlayer* unit : m_Units) {
        EXPECT_EQ(Ai(unit).UltiOrder(), 9);
        EXPECT_GE(Ai(unit).UseSkillWaitTime(), 0.5f);
        EXPECT_LE(Ai(unit).UseSkillWaitTime(), 2.0f);
        EXPECT_GE(Ai(unit).UseUltiWaitTime(), 5.0f);
        EXPECT_LE(Ai(unit).UseUltiWaitTime(), 9.0f);
    }
}

// Ties are broken by one number drawn per unit before sorting: a comparison that drew its own numbers
// would be no strict weak ordering (undefined for the sort) and would draw more than one number per unit.
TEST_F(SkillTimingTest, TiesAreBrokenByOneDrawPerUnitSoTheOrderRepeatsForASeed) {
    Begin(NGameMode::Challenge);
    std::vector<eng::Ref<NPlayer>> units;
    // Twelve units: one with 2, one with 0 and ten tied at 1, so nearly the whole order hangs on
    // the draws.
    for (float value : {2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f}) {
        units.emplace_back(Unit(m_Deck, value));
    }
    eng::SceneObject* gone = eng::SceneObject::Create("Gone");
    // The reference is taken while the unit lives and the unit is destroyed afterwards. The list
    // then has 13 slots, one of them empty in the middle.
    units.insert(units.begin() + 3, eng::Ref<NPlayer>(gone->AddComponent<NPlayer>()));
    eng::World::DestroyImmediate(gone);
    // Takes the unit by reference and reads its ability, so the sort has to leave the empty slot
    // out when it asks for values.
    const auto speed = [](NPlayer& unit) { return unit.m_Ability->GetAttSecAdd(nullptr, 0.0f); };

    eng::Random::InitState(99);
    const std::vector<eng::Ref<NPlayer>> first = NRealTurnGameManager::SortByValueThenDraw(units, speed);
    // The next number tells how far the sort moved the generator. Twelve draws from the same seed
    // must lead to the same number; a thirteenth for the empty slot, or draws made while
    // comparing, would shift it.
    const std::uint32_t after = eng::Random::NextUInt();
    eng::Random::InitState(99);
    for (int i = 0; i < 12; ++i) {
        eng::Random::Range(0.0f, 1.0f);
    }
    EXPECT_EQ(eng::Random::NextUInt(), after) << "one draw per present unit";

    eng::Random::InitState(99);
    const std::vector<eng::Ref<NPlayer>> again = NRealTurnGameManager::SortByValueThenDraw(units, speed);
    // Guards the indexing below. Of 13 slots, index 0 holds the value 0, index 11 the value 2 and
    // index 12 the empty reference.
    ASSERT_EQ(first.size(), units.size());
    EXPECT_EQ(again, first);
    EXPECT_EQ(first.front()->m_Ability->GetAttSecAdd(nullptr, 0.0f), 0.0f);
    EXPECT_EQ(first[first.size() - 2]->m_Ability->GetAttSecAdd(nullptr, 0.0f), 2.0f);
    EXPECT_FALSE(first.back()) << "a unit gone meanwhile sorts last";
}

// Groups of four count from 7001: 7001 to 7004 are the first and 7021 to 7024 the sixth. The cases
// take both ends of those two groups and the first stage of the others; 7025 would open a seventh
// group and has no element.
TEST(DailyDungeonElementTest, EveryFourStagesShareAnElementUpToTheSixthGroup) {
    struct Case {
        int stage;
        std::optional<NAttribute> element;
    };
    const Case cases[] = {
        {7001, NAttribute::Earth}, {7004, NAttribute::Earth}, {7005, NAttribute::Fire},
        {7009, NAttribute::Water}, {7013, NAttribute::Light}, {7017, NAttribute::Wind},
        {7021, NAttribute::Dark},  {7024, NAttribute::Dark},  {7025, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NRealTurnGameManager::DailyDungeonAttribute(c.stage), c.element) << c.stage;
    }
}

// The enemy side's spawn after each wave, with the real-time manager in charge of the scene.
class EnemySpawnNoticeTest : public enemytest::EnemyManagerTest {
protected:
    void SetUp() override {
        EnemyManagerTest::SetUp();
        // The base fixture's battle goes at once, before the real-time manager is made, so the two
        // do not exist side by side. m_Battle is then pointed at the new one, as it would
        // otherwise keep the destroyed manager.
        eng::World::DestroyImmediate(&m_Battle->Owner());
        m_Rt = eng::SceneObject::Create("RtBattle")->AddComponent<NRealTurnGameManager>();
        m_Battle = m_Rt;
        m_Screen = eng::SceneObject::Create("Screen")->AddComponent<NSceneGameRootGui>();
    }
    // One wave of heroes 201, 202 and 203 with those classes, spawned in a stage of the mode.
    void SpawnWave(NGameMode mode, std::array<int, 5> classes, int stageIndex) {
        // Gives stages 6, 7 and 8 the troops 906, 907 and 908, so that cases within one test do
        // not share a troop.
        const int troop = 900 + stageIndex % 100;
        AddTroop(troop, {201, 202, 203, 0, 0}, classes);
        AddStage(stageIndex, {{NWavePurpose::Eliminate, 0, troop}});
        SetMode(mode);
        Try(stageIndex);
        RunSpawn(m_Enemy->SpawnWaveCo(0.0f, false, false));
        // A failed ASSERT leaves this helper but not the test that called it. The count is 3
        // because the two zero slots spawn nobody.
        ASSERT_EQ(m_Enemy->m_PlayerList.size(), 3u);
    }
    // Gives 0 for an empty gauge as well as for a unit without a card, which cannot be confused
    // with heroes 201 to 203.
    int GaugeCard() const {
        const NPlayer* unit = m_Screen->m_BossVitalPlayer.Get();
        return unit && unit->CardInst() ? static_cast<int>(unit->CardInst()->CardIndex()) : 0;
    }

    NRealTurnGameManager* m_Rt = nullptr;
    NSceneGameRootGui* m_Screen = nullptr;
};

TEST_F(EnemySpawnNoticeTest, TheBossGaugeFollowsTheBossOrInARaidTheRaidUnit) {
    struct Case {
        const char* name;
        NGameMode mode;
        std::array<int, 5> classes;
        int gaugeCard;
        int stage;
    };
    // In the first row 201 has class 9 and 202 class 7, and the gauge takes 202 although 201
    // stands earlier in the troop. The last two rows have the same classes and differ in the mode.
    const Case cases[] = {
        {"a raid wave with boss and raid unit: the boss", NGameMode::Raid, {9, 7, 0, 0, 0}, 202, 6},
        {"a raid wave without boss: the raid unit", NGameMode::Raid, {0, 0, 9, 0, 0}, 203, 7},
        {"no raid unit gauge outside raids", NGameMode::Quest, {0, 0, 9, 0, 0}, 0, 8},
    };
    for (const Case& c : cases) {
        // SpawnWave expects exactly three units, so the previous wave has to go first. The screen
        // is kept between cases: the 0 of the last row also requires that 203 from the row before
        // no longer shows.
        m_Enemy->ClearPlayerList();
        SpawnWave(c.mode, c.classes, c.stage);
        EXPECT_EQ(GaugeCard(), c.gaugeCard) << c.name;
    }
}

TEST_F(EnemySpawnNoticeTest, ADailyDungeonWaveTakesTheElementOfItsGroup) {
    // Stage 7006 is the second of the group 7005 to 7008, hence Fire. The empty class list gives
    // the heroes class 0.
    SpawnWave(NGameMode::DailyDungeon, {}, 7006);
    for (const NCardManager::RecordPtr& record : m_Enemy->m_PlayerList) {
        EXPECT_EQ(record->m_Player->Attribute(), NAttribute::Fire);
    }
}

}  // namespace

ENG_OPERATIONS(SpeedAbility)
