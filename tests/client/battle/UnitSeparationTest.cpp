#include "client/battle/NBattleContent.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"
#include "engine/anim/Animator.h"
#include "tests/client/battle/BattleFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using battletest::BattleTest;
using GameState = NGameState;

class UnitSeparationTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        m_Battle = MakeBattleWithSides(NGameMode::Adventure);
        m_Battle->m_GameState = GameState::NGameState_BattleBegin;
    }
    // An idle unit of the side with a body of that radius.
    NPlayer* Unit(NCardManager& side, float radius, const eng::Vector3& at) {
        eng::SceneObject* object = eng::SceneObject::Create("Unit");
        NPlayer* unit = object->AddComponent<NPlayer>();
        unit->m_Ai = eng::Ref<NAiBase>(object->AddComponent<NAiBase>());
        unit->m_Ability = eng::Ref<NAbilityBase>(object->AddComponent<NAbilityBase>());
        auto row = std::make_shared<NCardData>();
        row->m_Radius = radius;
        unit->SetCardInst(std::make_shared<NCardInstance>(std::shared_ptr<const NCardData>(row)));
        object->SetPosition(at);
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(unit);
        side.m_PlayerList.push_back(record);
        return unit;
    }
    static eng::Vector3 Delta(const NPlayer* unit) {
        const NAbilityBase& a = *unit->m_Ability;
        return {static_cast<float>(a.DeltaX), static_cast<float>(a.DeltaY), static_cast<float>(a.DeltaZ)};
    }
    // One frame of 0.1 s of game time.
    void Step() { eng::testing::RunFrames(1, 0.1f); }

    NGameManager* m_Battle = nullptr;
};

TEST_F(UnitSeparationTest, OverlappingUnitsOfEqualSizeBothGiveWay) {
    NPlayer* a = Unit(*m_Deck, 0.5f, {0.0f, 0.0f, 0.0f});
    NPlayer* b = Unit(*m_Enemy, 0.5f, {0.6f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(m_Battle->IntersectHero(a, b), 0.6f);
    Step();
    // At least 2 x distance x frame time each, away from each other, along the ground only. At most: the
    // first meeting moves each by half of 2 x 0.6 x 0.1 (0.06), and the second meets them at the distance
    // that widened to (0.72), half of 2 x 0.72 x 0.1 (0.072).
    EXPECT_LE(Delta(a).x, -0.12f + 1e-5f);
    EXPECT_GE(Delta(a).x, -(0.06f + 0.072f) - 1e-5f);
    EXPECT_NEAR(Delta(b).x, -Delta(a).x, 1e-5f);
    EXPECT_FLOAT_EQ(Delta(a).y, 0.0f);
    EXPECT_FLOAT_EQ(Delta(a).z, 0.0f);
}

TEST_F(UnitSeparationTest, TheSmallerUnitAloneGivesWayToTheBigger) {
    NPlayer* big = Unit(*m_Deck, 0.8f, {0.0f, 0.0f, 0.0f});
    NPlayer* small = Unit(*m_Deck, 0.4f, {0.0f, 0.0f, 0.6f});
    Step();
    EXPECT_EQ(Delta(big), eng::Vector3(0.0f));
    EXPECT_GE(Delta(small).z, 3 * 0.6f * 0.1f - 1e-5f);
}

TEST_F(UnitSeparationTest, UnitsApartDisabledOrOutsideTheFightAreLeftAlone) {
    struct Case {
        const char* name;
        float distance;
        NPlayer::NPlayerState state;
        GameState battleState;
    };
    const Case cases[] = {
        {"apart", 1.2f, NPlayer::NPlayerState::Enable, GameState::NGameState_BattleBegin},
        {"on one spot", 0.0f, NPlayer::NPlayerState::Enable, GameState::NGameState_BattleBegin},
        {"disabled", 0.5f, NPlayer::NPlayerState::Disable, GameState::NGameState_BattleBegin},
        {"wave intro", 0.5f, NPlayer::NPlayerState::Enable, GameState::NGameState_IntroWave},
    };
    for (const Case& c : cases) {
        m_Deck->m_PlayerList.clear();
        NPlayer* a = Unit(*m_Deck, 0.5f, {0.0f, 0.0f, 0.0f});
        NPlayer* b = Unit(*m_Deck, 0.5f, {c.distance, 0.0f, 0.0f});
        b->m_PlayerState = c.state;
        m_Battle->m_GameState = c.battleState;
        Step();
        EXPECT_EQ(Delta(a), eng::Vector3(0.0f)) << c.name;
        EXPECT_EQ(Delta(b), eng::Vector3(0.0f)) << c.name;
    }
}

// A running unit stands among idle ones, inside one of them: it neither pushes nor is pushed, and the idle
// pair beside it parts as it would alone.
TEST_F(UnitSeparationTest, ARunningUnitNeitherPushesNorIsPushed) {
    NPlayer* a = Unit(*m_Deck, 0.5f, {0.0f, 0.0f, 0.0f});
    NPlayer* runner = Unit(*m_Enemy, 0.5f, {0.6f, 0.0f, 0.0f});
    NPlayer* b = Unit(*m_Deck, 0.5f, {0.0f, 0.0f, 0.6f});
    // The runner's animator holds the speed its AI sets.
    runner->Owner().AddComponent<eng::Animator>()->SetController(NBattleContent::UnitController());
    runner->m_Ai->m_Player = eng::Ref<NPlayer>(runner);
    runner->m_Ai->InitAi();
    runner->m_Ai->AniState_Speed(1.0f);
    ASSERT_TRUE(runner->m_Ai->IsRunning());
    Step();
    EXPECT_EQ(Delta(runner), eng::Vector3(0.0f));
    EXPECT_FLOAT_EQ(Delta(a).x, 0.0f) << "the runner pushed nobody";
    EXPECT_LE(Delta(a).z, -0.06f + 1e-5f);
    EXPECT_NEAR(Delta(b).z, -Delta(a).z, 1e-5f);
}

TEST_F(UnitSeparationTest, UnitsStackedOnOneSpotAreNotPushedByADirectionlessVector) {
    // One stands on the other: their bodies overlap, but there is no way apart along the ground.
    NPlayer* lower = Unit(*m_Deck, 0.5f, {1.0f, 0.0f, 1.0f});
    NPlayer* upper = Unit(*m_Enemy, 0.5f, {1.0f, 0.5f, 1.0f});
    ASSERT_GT(m_Battle->IntersectHero(lower, upper), 0.0f);
    Step();
    for (const NPlayer* unit : {lower, upper}) {
        const eng::Vector3 delta = Delta(unit);
        EXPECT_TRUE(std::isfinite(delta.x) && std::isfinite(delta.y) && std::isfinite(delta.z));
        EXPECT_EQ(delta, eng::Vector3(0.0f));
    }
}

}  // namespace
