// Every buff kind, from None to Max, on a small battle field: a row of the kind with neutral numbers is
// added plain and then activated, begins, is carried for 3 s of frames and is ended. Nothing may crash, and
// nothing the buffs made may outlive them: no buff, effect, explosion, summon or task, and the carrier's
// shape and look as they were.
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include "client/battle/bufftypes/NBuffKindTable.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using buffs::BuffRow;

class EveryKindTest : public bufftypes::BuffKindTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        BuffKindTest::SetUp();
        Row({.id = 1, .type = static_cast<NBuffType>(GetParam()), .time = 2.0f, .actTime = 2.0f});
        Commit();
        // Both sides with their managers, a summonable card, casters and targets of both sides on the
        // sides' rosters, and a fallen unit.
        SummonField();
        SummonCards({CardRow(static_cast<int>(kCard), 0)});
        m_Carrier = Enlisted(NTeamFlag::User);
        m_Ally = Enlisted(NTeamFlag::User);
        m_Enemy = Enlisted(NTeamFlag::Enemy);
        m_Fallen = Enlisted(NTeamFlag::Enemy);
        m_Fallen->m_PlayerState = NPlayer::NPlayerState::Disable;
        // A model animator, so that a frozen animation shows.
        eng::SceneObject* model = eng::SceneObject::Create("Model");
        model->SetParent(&m_Carrier->Owner());
        m_Carrier->m_Ai->m_Animators.emplace_back(model->AddComponent<eng::Animator>());
    }

    NPlayer* m_Carrier = nullptr;
    NPlayer* m_Ally = nullptr;
    NPlayer* m_Enemy = nullptr;
    NPlayer* m_Fallen = nullptr;
};

TEST_P(EveryKindTest, BeginsIsCarriedAndEndsLeavingNothingBehind) {
    const eng::Vector3 scale = m_Carrier->Owner().LocalScale();
    const std::shared_ptr<const NCardInstance> card = m_Carrier->CardInstPtr();
    const std::shared_ptr<const NCardData> cardRow = card->CardData();
    eng::testing::RunFrames(1);
    const std::size_t objects = eng::World::Get().ObjectCount();

    const std::shared_ptr<NBuffInstance> plain = Add(m_Carrier, 1, false, m_Enemy, m_Ally);
    const std::shared_ptr<NBuffInstance> active = Add(m_Carrier, 1, true, m_Ally, m_Enemy);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(active);
    for (int frame = 0; frame < 90; ++frame) {
        Frame(1.0f / 30.0f);
        // A copy: a kind's step may add or drop buffs.
        const NAbilityBase::BuffList carried = m_Carrier->m_Ability->BuffInstList();
        for (const std::shared_ptr<NBuffInstance>& buff : carried) {
            buff->UpdateBuff();
        }
        eng::testing::RunFrames(1);
    }
    // A kind that puts its own row back when its plain form ends leaves that copy; its end starts no more.
    for (int round = 0; round < 2 && !m_Carrier->m_Ability->BuffInstList().empty(); ++round) {
        m_Carrier->m_Ability->ClearBuffInstALL();
        m_Carrier->m_Ability->FlushBuffInst();
    }
    // The end's fade-outs (a summon's) play out.
    for (int frame = 0; frame < 30; ++frame) {
        Frame(1.0f / 30.0f);
        eng::testing::RunFrames(1);
    }
    // A summon that joined the battle for good (no lifetime: IllusionKnight's knight) is its side's now.
    for (const NCardManager* side :
         {static_cast<NCardManager*>(m_Deck), static_cast<NCardManager*>(m_Enemies)}) {
        for (NPlayer* unit : Spawned(*side)) {
            if (unit->LifeTime() <= 0.0f) {
                unit->SetFadeModel(true, 0.0f, true);
            }
        }
    }
    eng::testing::RunFrames(1);

    EXPECT_TRUE(m_Carrier->m_Ability->BuffInstList().empty());
    for (const std::shared_ptr<NBuffInstance>& buff : {plain, active}) {
        EXPECT_TRUE(buff->Ended());
        EXPECT_FALSE(buff->m_InitEffect);
        EXPECT_FALSE(buff->m_InitSpawn);
        EXPECT_FALSE(buff->m_InitProj);
        EXPECT_TRUE(buff->m_InitEffectList.empty());
        EXPECT_FALSE(static_cast<NRealTurnBuffInstance&>(*buff).m_Coroutine.IsRunning());
    }
    // The banners of the begins float on for their own short life; nothing else may stay.
    EXPECT_LE(eng::World::Get().ObjectCount(), objects + Banners().size());
    EXPECT_FLOAT_EQ(m_Carrier->Owner().LocalScale().x, scale.x);
    EXPECT_FLOAT_EQ(m_Carrier->Owner().LocalScale().y, scale.y);
    EXPECT_FALSE(m_Carrier->m_Ai->AniStun());
    EXPECT_FLOAT_EQ(m_Carrier->m_Ai->GetAniSacle(), 1.0f);
    EXPECT_EQ(m_Carrier->TaskCount() + m_Carrier->m_Ability->TaskCount() + m_Carrier->m_Ai->TaskCount(), 0u)
        << "no task of the buffs runs on";
    ASSERT_TRUE(m_Carrier->CardInst());
    EXPECT_EQ(m_Carrier->CardInst()->CardData(), cardRow) << "the carrier is its own hero again";
    EXPECT_EQ(card->CardData(), cardRow) << "the card it came with is unchanged";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindTest,
                         ::testing::Range(0, static_cast<int>(NBuffKindTable::kKindCount)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "_" +
                                    std::string(eng::EnumName(static_cast<NBuffType>(info.param)));
                         });

}  // namespace
