// Every buff kind, from None to Max, on a small battle field: a row of the kind with neutral numbers is
// added plain and then activated, begins, is carried for 3 s of frames and is ended. Nothing may crash, and
// nothing the buffs made may outlive them: no buff, effect, explosion, summon or task, and the carrier's
// shape and look as they were. In the fight itself the kind ticks for 5 s, and its re-act projectile and
// explosion reach a unit of each side and leave them again, with the same outcome.
#include "tests/client/battle/bufftypes/HealDrainFixture.h"

#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/units/NProjectile.h"
#include "client/data/NSkillData.h"
#include "client/model/NSkillInstance.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using buffs::BuffRow;

class EveryKindTest : public bufftypes::BuffKindTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        BuffKindTest::SetUp();
        Row({.id = 1, .type = static_cast<NBuffType>(GetParam()), .time = 2.0f, .actTime = 2.0f});
        Commit();
        // Both sides with their managers, a summonable card, casters and targets of both sides on the
        // sides' rosters (their skills hit for nothing unless a phase says otherwise), and a fallen unit.
        SummonField();
        SummonCards({CardRow(static_cast<int>(kCard), 0)});
        m_Carrier = Enlisted<bufftypes::DrainHitter>(NTeamFlag::User);
        m_Ally = Enlisted<bufftypes::DrainHitter>(NTeamFlag::User);
        m_Enemy = Enlisted<bufftypes::DrainHitter>(NTeamFlag::Enemy);
        m_Fallen = Enlisted<bufftypes::DrainHitter>(NTeamFlag::Enemy);
        m_Fallen->m_PlayerState = NPlayer::NPlayerState::Disable;
        // A model animator, so that a frozen animation shows.
        eng::SceneObject* model = eng::SceneObject::Create("Model");
        model->SetParent(&m_Carrier->Owner());
        m_Carrier->m_Ai->m_Animators.emplace_back(model->AddComponent<eng::Animator>());
    }

    bufftypes::DrainHitter* m_Carrier = nullptr;
    bufftypes::DrainHitter* m_Ally = nullptr;
    bufftypes::DrainHitter* m_Enemy = nullptr;
    bufftypes::DrainHitter* m_Fallen = nullptr;

    // The buffs every unit of the field carries.
    std::size_t BuffCount() const {
        std::size_t count = 0;
        for (const NPlayer* unit : {m_Carrier, m_Ally, m_Enemy, m_Fallen}) {
            count += unit->m_Ability->BuffInstList().size();
        }
        return count;
    }
    // One frame of the fight: every buff of every unit updated, then the frame loop; the most buffs seen.
    void FightFrame(std::size_t& most) {
        Frame(1.0f / 30.0f);
        for (NPlayer* unit : {m_Carrier, m_Ally, m_Enemy, m_Fallen}) {
            // A copy: a kind's step may add or drop buffs.
            const NAbilityBase::BuffList carried = unit->m_Ability->BuffInstList();
            for (const std::shared_ptr<NBuffInstance>& buff : carried) {
                buff->UpdateBuff();
            }
        }
        eng::testing::RunFrames(1);
        most = std::max(most, BuffCount());
    }
    // The objects floating under the GUI camera now, banners and hit numbers, each with its texts: they
    // float on for their own short life.
    std::size_t FloatingObjects() const {
        const std::function<std::size_t(const eng::SceneObject&)> tree = [&](const eng::SceneObject& object) {
            std::size_t count = 1;
            for (int i = 0; i < object.ChildCount(); ++i) {
                count += tree(*object.GetChild(i));
            }
            return count;
        };
        std::size_t count = 0;
        for (int i = 0; i < m_Camera->ChildCount(); ++i) {
            count += tree(*m_Camera->GetChild(i));
        }
        return count;
    }
    // Every unit's buffs ended, also the copies that ends put back.
    // The ends' fade-outs (a summon's) play out, and a summon that joined the battle for good (no lifetime:
    // IllusionKnight's knight) is its side's now, removed as the battle removes a unit.
    void SettleSummons() {
        for (int frame = 0; frame < 30; ++frame) {
            Frame(1.0f / 30.0f);
            eng::testing::RunFrames(1);
        }
        for (const NCardManager* side :
             {static_cast<NCardManager*>(m_Deck), static_cast<NCardManager*>(m_Enemies)}) {
            for (NPlayer* unit : Spawned(*side)) {
                if (unit->LifeTime() <= 0.0f) {
                    unit->SetFadeModel(true, 0.0f, true);
                }
            }
        }
        eng::testing::RunFrames(1);
    }
    void ClearField() {
        for (NPlayer* unit : {m_Carrier, m_Ally, m_Enemy, m_Fallen}) {
            for (int round = 0; round < 2 && !unit->m_Ability->BuffInstList().empty(); ++round) {
                unit->m_Ability->ClearBuffInstALL();
                unit->m_Ability->FlushBuffInst();
            }
        }
        eng::testing::RunFrames(1);
    }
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
    SettleSummons();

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
    // The AI's own animation calls still wait for the model this unit never gets; they end with their bound.
    EXPECT_EQ(m_Carrier->TaskCount() + m_Carrier->m_Ability->TaskCount() + m_Carrier->m_Ai->TaskCount() -
                  m_Carrier->m_Ai->PendingAniCallCount(),
              0u)
        << "no task of the buffs runs on";
    ASSERT_TRUE(m_Carrier->CardInst());
    EXPECT_EQ(m_Carrier->CardInst()->CardData(), cardRow) << "the carrier is its own hero again";
    EXPECT_EQ(card->CardData(), cardRow) << "the card it came with is unchanged";
}

// Re-actions and ticks may add buffs to any unit; a kind whose copies add copies would show here.
constexpr std::size_t kMostBuffs = 64;

TEST_P(EveryKindTest, TicksInTheFightAndReActsOnBothSidesLeavingNothingBehind) {
    const std::shared_ptr<const NCardInstance> card = m_Carrier->CardInstPtr();
    const int level = card->Level();
    m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
    // Every unit's skill hits, so that the kinds' hits are dealt.
    for (bufftypes::DrainHitter* unit : {m_Carrier, m_Ally, m_Enemy}) {
        unit->m_Hit = 30;
    }
    // The skill that fires the kind's objects names the kind's own row as its self and target rows.
    auto skillRow = std::make_shared<NSkillData>();
    skillRow->m_SelfBuffDataId = 1;
    skillRow->m_TarBuffDataId = 1;
    auto skill = std::make_shared<NSkillInstance>(std::move(skillRow));
    skill->m_SkillLevel = 1;
    eng::testing::RunFrames(1);
    const std::size_t objects = eng::World::Get().ObjectCount();

    ASSERT_TRUE(Add(m_Carrier, 1, false, m_Enemy, m_Ally));
    ASSERT_TRUE(Add(m_Carrier, 1, true, m_Ally, m_Enemy));
    std::size_t most = BuffCount();
    for (int frame = 0; frame < 150; ++frame) {
        FightFrame(most);
    }
    // The kind's projectile and explosion, fired by the carrier (which holds the kind's plain buff), reach
    // and leave a unit of each side, with a parameter of its own and one below 1.
    auto* shot = eng::SceneObject::Create("Shot")->AddComponent<NProjectile>();
    auto* blast = eng::SceneObject::Create("Blast")->AddComponent<NExplosion>();
    shot->Owner().SetActive(false);
    blast->Owner().SetActive(false);
    const NBuffType kind = static_cast<NBuffType>(GetParam());
    for (NPlayer* unit : {m_Ally, m_Enemy, m_Carrier}) {
        for (const float param : {250.7f, 0.5f}) {
            NRealTurnBuffInstance::OnReActBuff(m_Carrier, unit, skill, kind, param, unit->Owner().Position(),
                                               shot, nullptr);
            NRealTurnBuffInstance::OnReActBuff(m_Carrier, unit, skill, kind, param, unit->Owner().Position(),
                                               nullptr, blast);
            NRealTurnBuffInstance::OnReActBuffExit(m_Carrier, unit, skill, kind, param,
                                                   unit->Owner().Position(), nullptr, blast);
        }
        most = std::max(most, BuffCount());
    }
    eng::World::DestroyImmediate(&shot->Owner());
    eng::World::DestroyImmediate(&blast->Owner());
    for (int frame = 0; frame < 30; ++frame) {
        FightFrame(most);
    }
    EXPECT_LE(most, kMostBuffs) << "the buffs of one kind stay bounded";
    ClearField();
    SettleSummons();

    EXPECT_EQ(BuffCount(), 0u);
    EXPECT_LE(eng::World::Get().ObjectCount(), objects + FloatingObjects()) << "nothing the kind made stays";
    for (const NPlayer* unit : {m_Carrier, m_Ally, m_Enemy}) {
        // The AI's own animation calls waiting for a model (they end with their bound) are not the buffs'.
        EXPECT_EQ(unit->TaskCount() + unit->m_Ability->TaskCount() + unit->m_Ai->TaskCount() -
                      unit->m_Ai->PendingAniCallCount(),
                  0u)
            << "no task of the buffs runs on";
    }
    EXPECT_EQ(card->Level(), level) << "the hero the carrier came with is unchanged";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindTest,
                         ::testing::Range(0, static_cast<int>(NBuffKindTable::kKindCount)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "_" +
                                    std::string(eng::EnumName(static_cast<NBuffType>(info.param)));
                         });

}  // namespace
