/*
 * Plays a timed card duel between a holder and a caster frame by frame and checks its steps, its
 * scoring and its end. SetUp builds the cards and labels by hand and then starts the duel; the
 * tests advance the clock and read the duel's step, numbers and winner. Timing carries over within
 * a test, so each wait counts from where the one before it stopped.
 */
#include "client/battle/ability/presentation/NBuffBakara.h"
#include "client/gui/NAttachParent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A power of two is exact in binary, so adding up steps brings no rounding drift into the timing
// checks.
constexpr float kStep = 1.0f / 32.0f;

class BuffDuelTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_Holder = eng::SceneObject::Create("Holder");
        m_Caster = eng::SceneObject::Create("Caster");
        m_Effect = eng::SceneObject::Create("Duel");
        m_Duel = m_Effect->AddComponent<NBuffBakara>();
        m_Duel->m_MyAttach = eng::Ref<NAttachParent>(
            eng::SceneObject::Create("Mine", m_Effect)->AddComponent<NAttachParent>());
        m_Duel->m_EnemyAttach = eng::Ref<NAttachParent>(
            eng::SceneObject::Create("Theirs", m_Effect)->AddComponent<NAttachParent>());
        for (int i = 0; i < 2; ++i) {
            m_Duel->m_MyCardList.emplace_back(
                eng::SceneObject::Create("MyCard" + std::to_string(i), m_Effect));
            m_Duel->m_EnemyCardList.emplace_back(
                eng::SceneObject::Create("EnemyCard" + std::to_string(i), m_Effect));
            m_Duel->m_EnemyLabelList.emplace_back(
                m_Duel->m_EnemyCardList.back()->AddComponent<eng::GuiLabel>());
        }
        // The holder's second card has its label, the first has none.
        m_Duel->m_MyLabelList = {
            eng::Ref<eng::GuiLabel>(),
            eng::Ref<eng::GuiLabel>(m_Duel->m_MyCardList[1]->AddComponent<eng::GuiLabel>())};
        m_Duel->InitBakara(m_Holder, m_Caster);
    }

    // Runs whole steps until the clock has moved on by the time.
    static void Run(float seconds) {
        // Rounds to the nearest whole step: 0.7 s is 22.4 steps, so 22 frames run and the clock
        // moves 0.6875 s.
        eng::testing::RunFrames(static_cast<int>(seconds / kStep + 0.5f), kStep);
    }

    eng::SceneObject* m_Holder = nullptr;
    eng::SceneObject* m_Caster = nullptr;
    eng::SceneObject* m_Effect = nullptr;
    NBuffBakara* m_Duel = nullptr;
};

TEST_F(BuffDuelTest, ScoresAreTheLastDigitOfTheSum) {
    struct Case {
        std::vector<int> numbers;
        int score;
    };
    // 3 + 9 = 12 scores 2, 4 + 6 = 10 scores 0, and an empty hand scores 0 as well.
    const Case cases[] = {{{3, 9}, 2}, {{1, 1}, 2}, {{4, 6}, 0}, {{9}, 9}, {{}, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(NBuffBakara::Score(c.numbers), c.score);
    }
}

TEST_F(BuffDuelTest, CardsAreDealtOneByOneAndATieGoesToTheEnemy) {
    eng::testing::RunFrames(1, kStep);
    EXPECT_EQ(m_Duel->m_Step, 1);
    for (const auto& card : m_Duel->m_MyCardList) {
        EXPECT_FALSE(card->ActiveSelf());
    }
    EXPECT_EQ(m_Duel->m_MyNumList.size(), 2u);

    Run(0.5f);
    eng::testing::RunFrames(1, kStep);
    EXPECT_EQ(m_Duel->m_Step, 3);
    EXPECT_GE(m_Duel->m_MyNumList[0], 1);
    EXPECT_LE(m_Duel->m_MyNumList[0], 9);
    // The holder's first card has no label to show its number, so it stays hidden.
    EXPECT_FALSE(m_Duel->m_MyCardList[0]->ActiveSelf());
    EXPECT_TRUE(m_Duel->m_EnemyCardList[0]->ActiveSelf());
    EXPECT_EQ(m_Duel->m_EnemyLabelList[0]->Text(), std::to_string(m_Duel->m_EnemyNumList[0]));
    // A number of 0 means not dealt yet, as dealt ones lie between 1 and 9.
    EXPECT_EQ(m_Duel->m_MyNumList[1], 0);

    Run(0.7f);
    eng::testing::RunFrames(1, kStep);
    EXPECT_EQ(m_Duel->m_Step, 5);
    EXPECT_TRUE(m_Duel->m_MyCardList[1]->ActiveSelf());
    EXPECT_EQ(m_Duel->m_MyLabelList[1]->Text(), std::to_string(m_Duel->m_MyNumList[1]));

    // 3 and 9 against 1 and 1: both score 2.
    m_Duel->m_MyNumList = {3, 9};
    // The numbers are replaced after the last card is dealt but before the winner is settled, so
    // the tie does not hang on the draw.
    m_Duel->m_EnemyNumList = {1, 1};
    // 61 frames leave the duel open and 3 more settle it, which pins the decision to within a
    // tenth of a second; winner 0 means none yet, 2 the enemy.
    Run(1.9f);
    EXPECT_EQ(m_Duel->GetWinner(), 0);
    EXPECT_FALSE(m_Duel->EndOfBakara());
    Run(0.1f);
    EXPECT_EQ(m_Duel->GetWinner(), 2);
    EXPECT_TRUE(m_Duel->EndOfBakara());
    EXPECT_FALSE(m_Duel->IsAborted());
}

TEST_F(BuffDuelTest, ADuelWhoseUnitGoesEndsWithoutAWinner) {
    Run(1.0f);
    ASSERT_EQ(m_Duel->m_Step, 3);
    eng::World::Destroy(m_Caster);
    eng::testing::RunFrames(2, kStep);
    EXPECT_TRUE(m_Duel->IsAborted());
    EXPECT_EQ(m_Duel->GetWinner(), 0);
    // The buff waiting for the duel can end now.
    EXPECT_TRUE(m_Duel->EndOfBakara());
    // The full duel above takes about 3.3 s, so one still running would have named a winner by
    // now.
    Run(5.0f);
    EXPECT_EQ(m_Duel->GetWinner(), 0);
}

}  // namespace
