/*
 * Checks whom NPlayer::TakeDamage tells about a deal and in what order, and how a ward and a curse
 * change the HP it leaves. Two heroes carry an ability and an AI that append text to one vector
 * owned by the fixture, so a single comparison covers both the notices and their order across
 * objects. A test sets the target's HP, makes a deal, then compares the log, the HP or the state.
 * MakeHero has to wire the log pointers before a deal, because the listeners use them unchecked.
 */
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/client/battle/ability/BuffUnitFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace damagenotice {

// An ability and an AI that write the hit, death and kill notices they hear into one shared log.
class HearingAbility : public bufftest::LoggingAbility {
    ENG_CLASS(HearingAbility, bufftest::LoggingAbility)
public:
    void OnBuffNotify_HitDamage(int adDamage, int apDamage, NPlayer* tarPlayer,
                                const std::shared_ptr<NSkillInstance>& skillInst) override {
        // Written before the base handler runs, so notices that the base sets off would stand
        // after this line in the log.
        Write("HitDamage", adDamage, apDamage);
        NAbilityBase::OnBuffNotify_HitDamage(adDamage, apDamage, tarPlayer, skillInst);
    }
    void OnBuffNotify_OnHitDamage(int adDamage, int apDamage, NPlayer* attPlayer,
                                  const std::shared_ptr<NSkillInstance>& skillInst) override {
        Write("OnHitDamage", adDamage, apDamage);
        NAbilityBase::OnBuffNotify_OnHitDamage(adDamage, apDamage, attPlayer, skillInst);
    }
    void OnBuffNotify_Death(NPlayer* attPlayer, const std::shared_ptr<NSkillInstance>& skillInst) override {
        Write("Death", 0, 0);
        NAbilityBase::OnBuffNotify_Death(attPlayer, skillInst);
    }
    void OnBuffNotify_Kill(NPlayer* tarPlayer, const std::shared_ptr<NSkillInstance>& skillInst) override {
        Write("Kill", 0, 0);
        NAbilityBase::OnBuffNotify_Kill(tarPlayer, skillInst);
    }
    // A line reads owner, event, AD/AP: a blow of 100 and 20 gives "Dealer HitDamage 100/20".
    // Death and Kill carry no amounts and pass zeros, hence their 0/0.
    void Write(const char* event, int ad, int ap) {
        m_Heard->push_back(Owner().Name() + " " + event + " " + std::to_string(ad) + "/" +
                           std::to_string(ap));
    }
    std::vector<std::string>* m_Heard = nullptr;
};

class HearingAi : public bufftest::PermittingAi {
    ENG_CLASS(HearingAi, bufftest::PermittingAi)
public:
    // Unlike the ability's handlers, this one stops at the log and does not pass the notice on to
    // its base.
    void OnAiNotify_OnHitDamage(int adDamage, int apDamage, NPlayer* /*attPlayer*/,
                                const std::shared_ptr<NSkillInstance>& /*skillInst*/) override {
        m_Heard->push_back(Owner().Name() + " AiOnHit " + std::to_string(adDamage) + "/" +
                           std::to_string(apDamage));
    }
    std::vector<std::string>* m_Heard = nullptr;
};

}  // namespace damagenotice

ENG_OPERATIONS(damagenotice::HearingAbility)
ENG_OPERATIONS(damagenotice::HearingAi)

namespace {

using bufftest::BuffUnitTest;
using damagenotice::HearingAbility;
using damagenotice::HearingAi;
using State = NPlayer::NPlayerState;

constexpr int kDivinity = 3001;   // keeps an ally alive
constexpr int kRoadTrial = 3002;  // a road-trial curse: heals come in at 1 %

// Heroes 1001 of the unit rows (1100 HP), outside a battle manager, whose ability and AI log what they hear.
class UnitDamageNoticeTest : public BuffUnitTest {
protected:
    // The unit rows go in before the heroes, since MakeHero builds card 1001 and reads its life
    // total. The time scale is set to 1 because TakeDamage ignores deals while the scale is 0.
    void SetUp() override {
        BuffUnitTest::SetUp();
        SetBuffRows({{kDivinity, NBuffType::DivinityProtect}, {kRoadTrial, NBuffType::RoadTrial_Enemy}});
        testsupport::SetUnitRows(*m_Data);
        NSession::SetTimeScale(1.0f);
        m_Dealer = MakeHero("Dealer", NTeamFlag::User);
        m_Target = MakeHero("Target", NTeamFlag::Enemy);
    }
    struct Hero {
        NPlayer* player = nullptr;
        HearingAbility* ability = nullptr;
    };
    // Links the unit by hand in both directions: the player to its ability and AI, and both back
    // to the player. HP comes last, as the life total depends on the card given just before.
    Hero MakeHero(const char* name, NTeamFlag team) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        Hero hero;
        hero.player = object->AddComponent<NPlayer>();
        hero.ability = object->AddComponent<HearingAbility>();
        auto* ai = object->AddComponent<HearingAi>();
        hero.ability->m_Heard = &m_Heard;
        ai->m_Heard = &m_Heard;
        hero.player->m_Ability = hero.ability;
        hero.player->m_Ai = ai;
        hero.ability->m_Player = hero.player;
        ai->m_Player = hero.player;
        hero.player->SetTeamFlag(team);
        hero.player->SetCardInst(std::make_shared<NCardInstance>(1001));
        hero.ability->SetHp(hero.ability->GetTotalLifeMax());
        return hero;
    }

    std::vector<std::string> m_Heard;
    Hero m_Dealer;
    Hero m_Target;
};

TEST_F(UnitDamageNoticeTest, TheDealerTheTargetAndItsAiHearOfAHitInTheirOrder) {
    struct Case {
        const char* name;
        NVitalDealType kind;
        int ad;
        int ap;
        bool notiBuff;
        bool withDealer;
        std::vector<std::string> heard;
        State state;
    };
    // At 500 HP a blow of 100 + 20 leaves 380 and goes through the three hit notices, while 5000
    // kills and replaces the target's two hit lines with Death and Kill. With notiBuff false the
    // HitDamage and OnHitDamage lines drop out, but AiOnHit, Death and Kill remain.
    const Case cases[] = {
        {"a blow the target survives",
         NVitalDealType::AdDamage,
         100,
         20,
         true,
         true,
         {"Dealer HitDamage 100/20", "Target OnHitDamage 100/20", "Target AiOnHit 100/20"},
         State::Enable},
        {"a lethal blow credits the kill",
         NVitalDealType::ApDamage,
         0,
         5000,
         true,
         true,
         {"Dealer HitDamage 0/5000", "Target Death 0/0", "Dealer Kill 0/0"},
         State::Disable},
        {"a heal is heard with its negative parts",
         NVitalDealType::Recover,
         0,
         -30,
         true,
         true,
         {"Dealer HitDamage 0/-30", "Target OnHitDamage 0/-30", "Target AiOnHit 0/-30"},
         State::Enable},
        {"without buff notices only the AI hears a hit",
         NVitalDealType::DeBuff,
         0,
         40,
         false,
         true,
         {"Target AiOnHit 0/40"},
         State::Enable},
        {"a death is heard with or without buff notices",
         NVitalDealType::DeBuff,
         0,
         5000,
         false,
         true,
         {"Target Death 0/0", "Dealer Kill 0/0"},
         State::Disable},
        {"an HP cost is heard by nobody", NVitalDealType::Spend, 50, 0, true, false, {}, State::Enable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lethal cases leave the target at Disable, and a fallen unit takes no further deals,
        // so the state is put back first.
        m_Target.player->m_PlayerState = State::Enable;
        m_Target.ability->SetHp(500);
        m_Heard.clear();
        m_Target.player->TakeDamage(c.kind, c.ad, c.ap, c.notiBuff, c.withDealer ? m_Dealer.player : nullptr,
                                    nullptr, false);
        EXPECT_EQ(m_Heard, c.heard);
        EXPECT_EQ(m_Target.player->m_PlayerState, c.state);
    }
}

TEST_F(UnitDamageNoticeTest, AnAllysWardHoldsTheUnitAtOneHp) {
    ASSERT_NE(Apply({m_Target.player, m_Target.ability, nullptr}, kDivinity, false, m_Target.player),
              nullptr);
    m_Target.ability->SetHp(100);
    m_Target.player->TakeDamage(NVitalDealType::AdDamage, 5000, 0, true, m_Dealer.player, nullptr, false);
    EXPECT_EQ(m_Target.ability->Hp(), 1);
    EXPECT_EQ(m_Target.player->m_PlayerState, State::Enable);
    // The ward changes the HP but not the amounts told: the notices carry the full 5000 though 99
    // HP were lost, and they are those of a survivor, with no Death or Kill.
    EXPECT_EQ(m_Heard, (std::vector<std::string>{"Dealer HitDamage 5000/0", "Target OnHitDamage 5000/0",
                                                 "Target AiOnHit 5000/0"}));
}

TEST_F(UnitDamageNoticeTest, ARoadTrialCurseShrinksHealsToItsRate) {
    const std::shared_ptr<NBuffInstance> curse =
        Apply({m_Target.player, m_Target.ability, nullptr}, kRoadTrial);
    ASSERT_NE(curse, nullptr);
    // Set after the curse is applied; 5.5 gives a rate of 0.505, which leaves fractions in both
    // heal parts.
    curse->m_BuffValue = 5.5f;
    ASSERT_NEAR(m_Target.ability->GetRecoverRate(), 0.505f, 1e-4f);
    // The curse also shrinks the life total: the heal starts well below it.
    const std::int64_t lifeMax = m_Target.ability->GetTotalLifeMax();
    ASSERT_GT(lifeMax, 300);
    // A gap of 300 has room for the full 200 as well, so the cap at the life total cannot hide a
    // wrong rate.
    m_Target.ability->SetHp(lifeMax - 300);
    // The parts are rounded one by one: -76 and -26 make 102, while rounding their sum of -101
    // would give 101.
    m_Target.player->TakeDamage(NVitalDealType::Recover, -150, -50, true, m_Dealer.player, nullptr, false);
    // floor(-75.75) and floor(-25.25): 102 HP come back instead of 200.
    EXPECT_EQ(m_Target.ability->Hp(), lifeMax - 300 + 102);
}

}  // namespace
