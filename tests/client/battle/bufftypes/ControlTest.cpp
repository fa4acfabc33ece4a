// How the control kinds begin: holds and jails, the throw into the air, retargeting, the swap of places,
// petrifying and the gaze that spreads in a cone.
#include "tests/client/battle/bufftypes/ControlFixture.h"

#include <gtest/gtest.h>

#include <cmath>

// A caster whose skill hits with the forced damage it is given, as a fire hit.
class StrikingUnit : public NPlayer {
    ENG_CLASS(StrikingUnit, NPlayer)
public:
    // The forced damage goes out unchanged as the physical part, so the life a carrier loses is
    // exactly what the buff asked for. The fixed fire type lets a test see whether a banner
    // follows the hit's deal type, and m_Target keeps who was struck.
    void GetTotalSkillDamage(const std::shared_ptr<NSkillInstance>& /*skillInst*/, NPlayer* tarPlayer,
                             int& adDamage, int& apDamage, NVitalDealType& vitalDealType,
                             NProjectile* /*proj*/, NExplosion* /*exp*/, int forceDamage,
                             bool /*buffCheck*/) override {
        m_Target = tarPlayer;
        adDamage = forceDamage;
        apDamage = 0;
        vitalDealType = NVitalDealType::FireDamage;
    }
    NPlayer* m_Target = nullptr;
};

ENG_OPERATIONS(StrikingUnit)

namespace {

using bufftypes::ControlTest;

// The striker comes straight from Fighter, so unlike a unit from Listed it is on no roster and has
// no animator. A test must declare and commit the AP row before it calls Striker, because the
// striker casts that row on itself.
class PetrifyTest : public ControlTest {
protected:
    // A user caster with 400 AP whose skill strikes with the forced damage.
    StrikingUnit* Striker() {
        StrikingUnit* unit = Fighter<StrikingUnit>(NTeamFlag::User);
        Add(unit, kApRow, false, unit);
        return unit;
    }
    static constexpr int kApRow = 100;
};

TEST_F(ControlTest, HoldsHaltTheirCarrierInTheirPoseAndLeaveNothingAtTheEnd) {
    // The flags tell three sorts of hold apart: a stun pose, an animation stopped at speed 0, and
    // a bare halt with neither.
    struct Case {
        NBuffType kind;
        bool stun;
        bool frozen;
        const char* banner;  // from an enemy caster: the generic banner names a debuff
        float procTimeSec;
    };
    // The first three kinds show "Buff" although an enemy casts them, and the other ten show
    // "DeBuff". IceJail alone freezes the animation, and SkullFear alone has a processing time of
    // 2 seconds.
    const Case cases[] = {
        {NBuffType::Stun, true, false, "Buff", 1.0f},
        {NBuffType::AbsTimeStun, true, false, "Buff", 1.0f},
        {NBuffType::StunPunch, true, false, "Buff", 1.0f},
        {NBuffType::Sleep, true, false, "DeBuff", 1.0f},
        {NBuffType::KissOfSnake, true, false, "DeBuff", 1.0f},
        {NBuffType::Coma, true, false, "DeBuff", 1.0f},
        {NBuffType::IceJail, false, true, "DeBuff", 1.0f},
        {NBuffType::WaterJail, false, false, "DeBuff", 1.0f},
        {NBuffType::KnockBack, false, false, "DeBuff", 1.0f},
        {NBuffType::GlideAttker, false, false, "DeBuff", 1.0f},
        {NBuffType::Taken, false, false, "DeBuff", 1.0f},
        {NBuffType::KnockBackVerticality, false, false, "DeBuff", 1.0f},
        {NBuffType::SkullFear, false, false, "DeBuff", 2.0f},
    };
    // Ids follow the table's order: the first loop declares rows 1 to 13, and the second starts
    // again from 0 so that each case casts the row made for its kind. Both loops must walk the
    // table in the same way.
    int id = 0;
    for (const Case& c : cases) {
        KindRow(++id, c.kind);
    }
    Commit();
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.kind));
        ClearBanners();
        NPlayer* carrier = Listed(NTeamFlag::User);
        NPlayer* caster = Listed(NTeamFlag::Enemy);
        // The carrier is sent walking first; on an idle unit the state None would not show that
        // the hold had halted anything.
        carrier->m_Ai->SetAiState_Move(eng::Vector3{5.0f, 0.0f, 0.0f});
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, ++id, false, caster, carrier);
        ASSERT_TRUE(buff);
        EXPECT_EQ(carrier->m_Ai->AiState(), NAiState::AiState_None) << "halted";
        EXPECT_EQ(carrier->m_Ai->AniStun(), c.stun);
        EXPECT_FLOAT_EQ(carrier->m_Ai->GetAniSacle(), c.frozen ? 0.0f : 1.0f);
        EXPECT_EQ(Banners(), std::vector<std::string>{c.banner});
        EXPECT_FLOAT_EQ(buff->ProcTimeSec(), c.procTimeSec);
        // The end is called directly instead of letting the 5 seconds run, so the checks below see
        // what the kind's own ending undoes.
        buff->BuffEnd();
        EXPECT_FALSE(carrier->m_Ai->AniStun()) << "the pose ends with the hold";
        EXPECT_FLOAT_EQ(carrier->m_Ai->GetAniSacle(), 1.0f) << "and the animation runs again";
    }
}

TEST_F(ControlTest, SleepKindsStoreTheirValueAndAShareOfTheCarriersAp) {
    // Without AP on the carrier the share would be 0 and only the flat 10 would be tested; the
    // assertion on apMax guards that.
    Row({.id = 1, .type = NBuffType::AP, .value = 200.0f});
    KindRow(2, NBuffType::Sleep, 10.0f, 25.0f);
    Commit();
    NPlayer* carrier = Listed(NTeamFlag::User);
    ASSERT_TRUE(Add(carrier, 1, false, carrier));
    const int apMax = carrier->m_Ability->GetTotalApMax(nullptr);
    ASSERT_GT(apMax, 0);
    const std::shared_ptr<NBuffInstance> sleep = Add(carrier, 2, false, carrier, carrier);
    ASSERT_TRUE(sleep);
    // The share is rounded down before it is added. With a total of 203 AP, 25 % is 50.75, which
    // counts as 50 and gives 60.
    EXPECT_FLOAT_EQ(sleep->m_BuffValue, 10.0f + std::floor(static_cast<float>(apMax) * 0.25f));
}

// The height is half of 9.81 times the time squared: 4.905 for 1 second and 19.62 for 2. Doubling
// the time makes it four times as high, which a height growing in step with the time would fail.
TEST_F(ControlTest, AirboneThrowsOnceToTheHeightOfAFallOfItsTime) {
    KindRow(1, NBuffType::Airbone, 0.0f, 0.0f, 1.0f);
    KindRow(2, NBuffType::Airbone, 0.0f, 0.0f, 2.0f);
    Commit();
    NPlayer* carrier = Listed(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> buff = Add(carrier, 1, false, carrier, carrier);
    ASSERT_TRUE(buff);
    EXPECT_NEAR(buff->m_BuffValue, 4.905f, 1e-4f);
    EXPECT_NEAR(buff->m_BuffValue1, 9.81f, 1e-4f);
    EXPECT_EQ(buff->BuffPhase(), 2);
    EXPECT_EQ(Banners(), std::vector<std::string>{"Buff"});

    // In phase 2 the throw is not done again and shows nothing.
    ClearBanners();
    // The stored height is wiped so that a second throw would betray itself by writing 4.905 back.
    buff->m_BuffValue = 0.0f;
    buff->BuffBegin();
    EXPECT_FLOAT_EQ(buff->m_BuffValue, 0.0f);
    EXPECT_TRUE(Banners().empty());

    NPlayer* other = Listed(NTeamFlag::User);
    // The longer throw is cast in the activated form on a fresh unit, so both forms are seen to
    // throw.
    const std::shared_ptr<NBuffInstance> longer = Add(other, 2, true, other, other);
    ASSERT_TRUE(longer);
    EXPECT_NEAR(longer->m_BuffValue, 19.62f, 1e-4f);
}

TEST_F(ControlTest, MagicJailBeatsATimedSummonAtOnceAndOnlyShowsItselfOnOthers) {
    KindRow(1, NBuffType::MagicJail);
    Commit();
    NPlayer* hero = Listed(NTeamFlag::Enemy);
    NPlayer* summon = Listed(NTeamFlag::Enemy);
    // Destruction on death together with a limited life time makes this unit a timed summon. The
    // hero has the same 1000 life but neither mark, so the difference in outcome comes from them.
    summon->m_DestroyOnDeath = true;
    summon->SetLifeTime(10.0f);
    summon->m_Ability->SetForceHpMax(1000);
    summon->m_Ability->SetHp(1000);
    hero->m_Ability->SetForceHpMax(1000);
    hero->m_Ability->SetHp(1000);

    // Both jails are cast with no caster, so the begin has to manage without one on either path.
    const std::shared_ptr<NBuffInstance> onHero = Add(hero, 1, false, nullptr);
    ASSERT_TRUE(onHero);
    EXPECT_FALSE(onHero->ForceDelete());
    EXPECT_EQ(hero->m_Ability->Hp(), 1000);
    EXPECT_EQ(hero->m_PlayerState, NPlayer::NPlayerState::Enable);

    ClearBanners();
    const std::shared_ptr<NBuffInstance> onSummon = Add(summon, 1, false, nullptr);
    ASSERT_TRUE(onSummon);
    // The summon loses all its life at once and is disabled, and the jail marks itself for removal
    // instead of staying on a fallen unit. On the hero it stays and takes nothing.
    EXPECT_TRUE(onSummon->ForceDelete());
    EXPECT_EQ(summon->m_Ability->Hp(), 0);
    EXPECT_EQ(summon->m_PlayerState, NPlayer::NPlayerState::Disable);
    EXPECT_EQ(Banners(), std::vector<std::string>{"Buff"}) << "the banner names a buff even without a caster";
}

TEST_F(ControlTest, ProvocationTurnsTheCarrierOnTheCasterAlone) {
    KindRow(1, NBuffType::Provocation);
    Commit();
    NPlayer* carrier = Listed(NTeamFlag::Enemy);
    NPlayer* caster = Listed(NTeamFlag::User);
    NPlayer* other = Listed(NTeamFlag::User);
    // The carrier already aims at someone else, so a begin that only appended the caster would
    // leave two targets and fail the size check.
    carrier->m_Ai->m_TargetList.emplace_back(other);
    ASSERT_TRUE(Add(carrier, 1, false, caster, carrier));
    EXPECT_EQ(carrier->m_Ai->AiState(), NAiState::AiState_Attack);
    // The size is asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(carrier->m_Ai->m_TargetList.size(), 1u);
    EXPECT_EQ(carrier->m_Ai->m_TargetList[0].Get(), caster);
    EXPECT_EQ(Banners(), std::vector<std::string>{"DeBuff"});
}

// A marker from no skill has no pose to strike: the rest of its begin still runs.
TEST_F(ControlTest, MarkersAimAtTheirTargetAndStrikeTheSkillsFirstPoseOnlyWithASkill) {
    KindRow(1, NBuffType::KickMarker);
    KindRow(2, NBuffType::Convict);
    Commit();
    // Each marker kind runs with and without a skill, on new units each time, so no pose or target
    // is left over from the round before.
    for (const int row : {1, 2}) {
        for (const bool withSkill : {true, false}) {
            SCOPED_TRACE(testing::Message() << "row " << row << (withSkill ? " from a skill" : " from none"));
            NPlayer* carrier = Listed(NTeamFlag::Enemy);
            NPlayer* target = Listed(NTeamFlag::User);
            NPlayer* other = Listed(NTeamFlag::User);
            carrier->m_Ai->m_TargetList.emplace_back(other);
            // The target is passed as the caster too, and the carrier's earlier aim at another
            // unit has to give way to it.
            const std::shared_ptr<NBuffInstance> buff =
                AddFrom(carrier, row, false, target, target, withSkill ? PosedSkill() : nullptr);
            ASSERT_TRUE(buff);
            ASSERT_EQ(carrier->m_Ai->m_TargetList.size(), 1u);
            EXPECT_EQ(carrier->m_Ai->m_TargetList[0].Get(), target);
            // Pose 7 is the first of the three that PosedSkill sets; 0 means no pose was struck.
            EXPECT_EQ(carrier->m_Ai->AniSkill(), withSkill ? 7 : 0);
            // The marker reaches phase 2 in both rounds, so a missing skill does not stop the
            // begin halfway.
            EXPECT_EQ(buff->BuffPhase(), 2);
        }
    }
}

TEST_F(ControlTest, DarkMarkerSwapsCarrierAndCasterAndPosesTheCasterOnlyWithASkill) {
    KindRow(1, NBuffType::DarkMarker);
    Commit();
    for (const bool withSkill : {true, false}) {
        SCOPED_TRACE(withSkill ? "from a skill" : "from none");
        // The two places differ in x and in z, so a swap that moved one unit only, or one axis
        // only, would show.
        NPlayer* carrier = Listed(NTeamFlag::Enemy, eng::Vector3{4.0f, 0.0f, 1.0f});
        NPlayer* caster = Listed(NTeamFlag::User, eng::Vector3{-2.0f, 0.0f, 3.0f});
        ASSERT_TRUE(AddFrom(carrier, 1, false, caster, carrier, withSkill ? PosedSkill() : nullptr));
        EXPECT_FLOAT_EQ(carrier->Owner().Position().x, -2.0f);
        EXPECT_FLOAT_EQ(carrier->Owner().Position().z, 3.0f);
        EXPECT_FLOAT_EQ(caster->Owner().Position().x, 4.0f);
        EXPECT_FLOAT_EQ(caster->Owner().Position().z, 1.0f);
        // Here the caster strikes the pose, and it is the skill's second one, 8.
        EXPECT_EQ(caster->m_Ai->AniSkill(), withSkill ? 8 : 0);
    }
}

TEST_F(ControlTest, CharmsClearTheCarriersTargetsAndTheFoesAimingAtItActivatedOnlyWhereSo) {
    // The charms flag says whether this form of the kind acts at all. Captivation acts in both
    // forms, Deacon and IW_MindControl only when activated, and Neurotoxin is tried in its plain
    // form.
    struct Case {
        NBuffType kind;
        bool active;
        bool charms;
    };
    const Case cases[] = {
        {NBuffType::Captivation, false, true},   {NBuffType::Captivation, true, true},
        {NBuffType::Neurotoxin, false, true},    {NBuffType::Deacon, false, false},
        {NBuffType::Deacon, true, true},         {NBuffType::IW_MindControl, false, false},
        {NBuffType::IW_MindControl, true, true},
    };
    int id = 0;
    for (const Case& c : cases) {
        KindRow(++id, c.kind);
    }
    Commit();
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << eng::EnumName(c.kind) << (c.active ? " activated" : " plain"));
        ClearBanners();
        NPlayer* carrier = Listed(NTeamFlag::User);
        NPlayer* ally = Listed(NTeamFlag::User);
        NPlayer* hunter = Listed(NTeamFlag::Enemy);
        NPlayer* bystander = Listed(NTeamFlag::Enemy);
        // Carrier and hunter aim at each other, while the bystander stands on the hunter's side
        // but aims at the ally. Clearing the aim of the whole enemy side would therefore show on
        // the bystander.
        carrier->m_Ai->m_TargetList.emplace_back(hunter);
        hunter->m_Ai->m_TargetList.emplace_back(carrier);
        bystander->m_Ai->m_TargetList.emplace_back(ally);
        ASSERT_TRUE(Add(carrier, ++id, c.active, hunter, carrier));
        EXPECT_EQ(carrier->m_Ai->m_TargetList.empty(), c.charms);
        EXPECT_EQ(hunter->m_Ai->m_TargetList.empty(), c.charms);
        EXPECT_EQ(bystander->m_Ai->m_TargetList.size(), 1u) << "a foe aiming elsewhere keeps its aim";
        // A form that does not charm is silent as well as without effect.
        EXPECT_EQ(Banners().size(), c.charms ? 1u : 0u);
    }
}

TEST_F(ControlTest, AnchorHoldsItsTargetAndTiesTheCasterWithAHiddenActivatedCopy) {
    KindRow(1, NBuffType::Anchor);
    Commit();
    NPlayer* carrier = Listed(NTeamFlag::Enemy);
    NPlayer* caster = Listed(NTeamFlag::User);
    carrier->m_Ai->SetAiState_Move(eng::Vector3{5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(AddFrom(carrier, 1, false, caster, carrier, PosedSkill()));
    EXPECT_EQ(carrier->m_Ai->AiState(), NAiState::AiState_None);
    EXPECT_EQ(Banners(), std::vector<std::string>{"DeBuff"}) << "the copy on the caster shows nothing";
    // The anchor was cast on the carrier alone, so one found on the caster must have been put
    // there by the begin.
    const std::shared_ptr<NBuffInstance> tie = Carried(caster, NBuffType::Anchor);
    ASSERT_TRUE(tie);
    EXPECT_TRUE(tie->BuffActivate());
    EXPECT_TRUE(tie->m_HideBuffIcon);
    // The copy points back at the held unit, which is how the two ends of the tie know each other.
    EXPECT_EQ(tie->TargetPlayer(), carrier);
    EXPECT_EQ(tie->BuffPhase(), 2);
    EXPECT_EQ(caster->m_Ai->AniSkill(), 8) << "the caster strikes the second pose";
}

TEST_F(ControlTest, StoneMakerWithoutACasterPetrifiesWithoutDamageUnderTheBeginDealType) {
    // The 50 is the share of the caster's AP that the stone hit would deal. With no caster there
    // is no AP to take it from, so the life stays at 1000.
    KindRow(1, NBuffType::StoneMaker, 0.0f, 50.0f);
    Commit();
    NPlayer* carrier = Listed(NTeamFlag::User);
    carrier->m_Ai->SetAiState_Move(eng::Vector3{5.0f, 0.0f, 0.0f});
    carrier->m_Ability->SetForceHpMax(1000);
    carrier->m_Ability->SetHp(1000);
    const std::shared_ptr<NBuffInstance> buff = Add(carrier, 1, false, nullptr, carrier);
    ASSERT_TRUE(buff);
    EXPECT_EQ(carrier->m_Ai->AiState(), NAiState::AiState_None);
    EXPECT_FLOAT_EQ(carrier->m_Ai->GetAniSacle(), 0.0f);
    EXPECT_EQ(carrier->m_Ability->Hp(), 1000);
    // No hit takes place, so no hit's deal type can change the banner, and it stays a debuff.
    EXPECT_EQ(Banners(), std::vector<std::string>{"DeBuff"});
    buff->BuffEnd();
    EXPECT_FLOAT_EQ(carrier->m_Ai->GetAniSacle(), 1.0f);
    // Besides the animation speed, the end must leave this flag off, so nothing of the stone look
    // is held back on the unit.
    EXPECT_FALSE(carrier->SkipRecoverShader());
}

// The carrier stands at the origin facing +z; a gaze of percent 90 reaches 45 degrees either side.
TEST_F(ControlTest, GazeOfFearSpreadsToTheCastersFoesInItsConeAndRemovesItself) {
    KindRow(1, NBuffType::GazeOfFear, 0.0f, 90.0f);
    Commit();
    NPlayer* caster = Listed(NTeamFlag::User);
    // The caster stands 20 behind the carrier, which shows whose cone it is. Seen from the caster,
    // the unit at 46 degrees would be only about 15 degrees off and would be reached; seen from
    // the carrier it is outside.
    caster->SetPosition(eng::Vector3{0.0f, 0.0f, -20.0f});
    NPlayer* carrier = Listed(NTeamFlag::Enemy);
    // Angles count from +z, so the sine goes to x and the cosine to z. 30 degrees gives about (5,
    // 0, 8.66), always 10 units from the carrier.
    const auto at = [](float degrees) {
        const float r = degrees / 57.29578f;
        return eng::Vector3{10.0f * std::sin(r), 0.0f, 10.0f * std::cos(r)};
    };
    struct Case {
        const char* what;
        float degrees;
        bool reached;
    };
    // 44 and 46 degrees lie on either side of the 45 degree edge, and the negative angle tries the
    // other side of the cone.
    const Case cases[] = {
        {"straight ahead", 0.0f, true},   {"30 degrees off", 30.0f, true},  {"44 degrees off", -44.0f, true},
        {"46 degrees off", 46.0f, false}, {"exactly beside", 90.0f, false}, {"behind", 180.0f, false},
    };
    // Units are kept in the order of the cases, because the checking loop uses one index for both.
    std::vector<NPlayer*> units;
    for (const Case& c : cases) {
        units.push_back(Listed(NTeamFlag::Enemy, at(c.degrees)));
    }
    // The fallen unit is straight ahead at half the distance, where a standing one would be
    // reached, so only its state can keep it out.
    NPlayer* fallen = Listed(NTeamFlag::Enemy, at(0.0f) * 0.5f);
    fallen->m_PlayerState = NPlayer::NPlayerState::Disable;

    const std::shared_ptr<NBuffInstance> gaze = Add(carrier, 1, false, caster, carrier);
    ASSERT_TRUE(gaze);
    // The plain gaze only spreads: it hides its icon and marks itself for removal, and the
    // activated copies do the petrifying.
    EXPECT_TRUE(gaze->ForceDelete());
    EXPECT_TRUE(gaze->m_HideBuffIcon);
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const std::shared_ptr<NBuffInstance> copy = Carried(units[i], NBuffType::GazeOfFear);
        EXPECT_EQ(static_cast<bool>(copy), cases[i].reached);
        if (copy) {
            EXPECT_TRUE(copy->BuffActivate());
            EXPECT_FLOAT_EQ(units[i]->m_Ai->GetAniSacle(), 0.0f) << "turned to stone";
        }
    }
    EXPECT_FALSE(Carried(fallen, NBuffType::GazeOfFear)) << "a fallen unit is not gazed at";
    // The one buff still listed is the original gaze, marked but not yet taken out; a second would
    // be a copy on the carrier itself.
    EXPECT_EQ(carrier->m_Ability->BuffInstList().size(), 1u) << "the carrier does not gaze at itself";
}

// With a caster the stone hit is forced to percent of the caster's AP; StoneMaker's banner takes the hit's
// deal type (a fire hit names a buff), the activated gaze keeps its debuff banner.
TEST_F(PetrifyTest, ACastersStoneHitIsAForcedShareOfItsApDealtToTheCarrier) {
    Row({.id = kApRow, .type = NBuffType::AP, .value = 400.0f});
    KindRow(1, NBuffType::StoneMaker, 0.0f, 25.0f);
    KindRow(2, NBuffType::GazeOfFear, 0.0f, 25.0f);
    Commit();
    struct Case {
        int row;
        bool active;
        const char* banner;
    };
    // The gaze is cast activated because that form petrifies; the plain one would spread instead.
    for (const Case c : {Case{1, false, "Buff"}, Case{2, true, "DeBuff"}}) {
        SCOPED_TRACE(c.row == 1 ? "StoneMaker" : "GazeOfFear");
        ClearBanners();
        StrikingUnit* caster = Striker();
        const int apMax = caster->m_Ability->GetTotalApMax(nullptr);
        ASSERT_GT(apMax, 0);
        NPlayer* carrier = Listed(NTeamFlag::Enemy);
        // The life is far above the hit, so the whole damage can be read from what is left. A
        // total of 400 AP at 25 % would deal 100 and leave 99900.
        carrier->m_Ability->SetForceHpMax(100000);
        carrier->m_Ability->SetHp(100000);
        // Banners are cleared again because Striker has put the AP buff on the caster since the
        // last time.
        ClearBanners();
        ASSERT_TRUE(Add(carrier, c.row, c.active, caster, carrier));
        EXPECT_EQ(caster->m_Target, carrier);
        EXPECT_EQ(carrier->m_Ability->Hp(), 100000 - apMax / 4);
        EXPECT_EQ(Banners(), std::vector<std::string>{c.banner});
    }
}

}  // namespace
