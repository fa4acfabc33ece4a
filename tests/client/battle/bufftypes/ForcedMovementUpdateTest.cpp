// The kinds that move their carrier by force: pulls to the caster or a point, dashes to a target, the orbit,
// fear wandering and the lifts.
#include "tests/client/battle/bufftypes/MovementFixture.h"

#include "client/battle/units/NAiState.h"
#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"
#include "client/wire/NetCardInfo.h"
#include "tests/support/TableRows.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Drives a buff's update by hand and checks how it moves its carrier. A test writes its type rows
// with KindRow, publishes them with Commit, lists the units, adds the buff with AddFrom or AddAt
// and then calls Step or Run, so the rows are in place before any buff reads them. Step returns
// the displacement of that one step, while the unit's position shows the sum. BuffPhase tells how
// far the movement has got and ForceDelete is the buff's own request to be removed, so arriving
// and ending are checked separately.
class ForcedMovementUpdateTest : public bufftypes::MovementTest {};

TEST_F(ForcedMovementUpdateTest, MagneticStopsAtTwiceTheRadiusAndATenthWithoutOvershooting) {
    KindRow(1, NBuffType::Magnetic, 0.0f, 0.0f, 30.0f);
    Commit();
    NPlayer* caster = Listed(NTeamFlag::User);
    NPlayer* unit = Listed(NTeamFlag::Enemy, {0.0f, 0.0f, 5.0f});
    const auto buff = AddFrom(unit, 1, false, caster, unit, nullptr);
    EXPECT_NEAR(Step(buff).z, -10.0f * kFrame, 1e-5f) << "10 units a second toward the caster";
    const float stop = 2.0f * unit->GetRadius() + 0.1f;
    // 120 frames are far more than the way to the stop needs, so most of them check that the unit
    // rests there. The bound is tested inside the loop because an overshoot pulled back a frame
    // later would not show in the final position.
    for (int frame = 0; frame < 120; ++frame) {
        Step(buff);
        EXPECT_GE(unit->Owner().Position().z, stop - 1e-5f);
    }
    EXPECT_NEAR(unit->Owner().Position().z, stop, 1e-5f) << "the last step is shortened";
    EXPECT_FALSE(buff->ForceDelete()) << "the pull holds while it lasts";
    // The caster is still there but disabled, so the release has to come from its state and not
    // from a missing pointer. The phase stays at 2: letting go is not counted as an arrival.
    caster->m_PlayerState = NPlayer::NPlayerState::Disable;
    Step(buff);
    EXPECT_TRUE(buff->ForceDelete()) << "a fallen caster lets go";
    EXPECT_EQ(buff->BuffPhase(), 2);
}

TEST_F(ForcedMovementUpdateTest, TakenInsideTheCastersRadiusEndsWithoutMoving) {
    KindRow(1, NBuffType::Taken, 0.0f, 0.0f, 30.0f);
    Commit();
    NPlayer* caster = Listed(NTeamFlag::User);
    // Half the radius lies inside the caster's circle whatever radius the fixture's unit has.
    NPlayer* near = Listed(NTeamFlag::Enemy, {0.0f, 0.0f, caster->GetRadius() * 0.5f});
    const auto inside = AddFrom(near, 1, false, caster, near, nullptr);
    EXPECT_FLOAT_EQ(eng::Magnitude(Step(inside)), 0.0f);
    EXPECT_TRUE(inside->ForceDelete());
    EXPECT_EQ(inside->BuffPhase(), 3);

    NPlayer* far = Listed(NTeamFlag::Enemy, {0.0f, 0.0f, 5.0f});
    const auto pulled = AddFrom(far, 1, false, caster, far, nullptr);
    EXPECT_NEAR(Step(pulled).z, -13.0f * kFrame, 1e-5f) << "13 units a second";
    // With no caster there is nothing to be pulled to. Phase 99 keeps this end apart from the 3
    // left by a carrier that was already close enough.
    const auto orphan = AddFrom(Listed(NTeamFlag::Enemy), 1, false, nullptr, nullptr, nullptr);
    Step(orphan);
    EXPECT_TRUE(orphan->ForceDelete());
    EXPECT_EQ(orphan->BuffPhase(), 99);
}

TEST_F(ForcedMovementUpdateTest, PullsToTheBuffPointMoveAtTheirSpeedAndOnlyInTheirForm) {
    struct Case {
        NBuffType kind;
        bool active;
        float value;
        float expected;
    };
    const Case cases[] = {
        {NBuffType::MagneticArrest, true, 0.0f, 4.0f},
        {NBuffType::MagneticArrest, false, 0.0f, 0.0f},
        {NBuffType::Drag, false, 9.0f, 9.0f},
    };
    int id = 1;
    for (const Case& c : cases) {
        // Ids follow the order of the cases, and the second loop counts from 1 again to meet the
        // same rows. Only the Drag row carries a value, 9, which is its speed; MagneticArrest has
        // 0 there and still moves at 4 when activated.
        KindRow(id++, c.kind, c.value, 0.0f, 30.0f);
    }
    Commit();
    id = 1;
    for (const Case& c : cases) {
        NPlayer* unit = Listed(NTeamFlag::Enemy, {0.0f, 0.0f, 5.0f});
        // The point hangs 3 above the ground on purpose. From (0, 0, 5) the way to it is (0, 3,
        // -5), about 5.83 long, so Drag covers 9 x 5 / 5.83 = 7.72 units a second along z. With a
        // point on the ground, flattening before or after normalising would give the same step.
        const auto buff = AddAt(unit, id++, c.active, Listed(NTeamFlag::User), unit, {0.0f, 3.0f, 0.0f});
        const eng::Vector3 step = Step(buff);
        EXPECT_FLOAT_EQ(step.y, 0.0f) << "horizontal pulls add nothing upward";
        // The direction is normalised with its height and then flattened: 5 of 34^0.5 of it is horizontal.
        EXPECT_NEAR(-step.z, c.expected * kFrame * 5.0f / std::sqrt(34.0f), 1e-5f);
    }
}

// With a dash's caster apart from its carrier, the distance measured from the caster never shrank: the
// carrier ran past its target for as long as the buff lasted.
TEST_F(ForcedMovementUpdateTest, ADashArrivesMeasuredFromTheUnitThatMoves) {
    KindRow(1, NBuffType::KickMarker, 0.0f, 0.0f, 60.0f);
    Commit();
    NPlayer* owner = Listed(NTeamFlag::User);
    // The caster stands 30 behind the carrier and 42 from the target, so an arrival measured from
    // it could not come about while the carrier alone moves.
    NPlayer* caster = Listed(NTeamFlag::User, {0.0f, 0.0f, -30.0f});
    NPlayer* target = Listed(NTeamFlag::Enemy, {0.0f, 0.0f, 12.0f});
    const auto buff = AddFrom(owner, 1, false, caster, target, ReachSkill(1.0f));
    ASSERT_EQ(buff->BuffPhase(), 2);
    EXPECT_NEAR(Step(buff).z, 30.0f * kFrame, 1e-5f) << "30 units a second";
    // The 12 units take 0.4 s at this speed. The limit of 60 frames keeps a dash that never
    // arrives from hanging the test; the phase check below then fails instead.
    for (int frame = 0; frame < 60 && buff->BuffPhase() == 2; ++frame) {
        Step(buff);
    }
    EXPECT_EQ(buff->BuffPhase(), 3);
    EXPECT_FALSE(buff->ForceDelete()) << "the buff stays after arriving";
    EXPECT_LE(owner->Owner().Position().z, 12.0f);
    // Arriving also hands the target to the carrier's AI, so the dash ends in an attack and not
    // just in a stop.
    ASSERT_EQ(owner->m_Ai->m_TargetList.size(), 1u);
    EXPECT_EQ(owner->m_Ai->m_TargetList.front().Get(), target);
    EXPECT_EQ(owner->m_Ai->AniSkill(), 8) << "the source skill's second pose";
    EXPECT_FLOAT_EQ(eng::Magnitude(Step(buff)), 0.0f);

    // The target is still watched after the arrival: its fall ends a buff that was only waiting,
    // with 99 in place of the arrival's 3.
    target->m_PlayerState = NPlayer::NPlayerState::Disable;
    Step(buff);
    EXPECT_TRUE(buff->ForceDelete());
    EXPECT_EQ(buff->BuffPhase(), 99);
}

TEST_F(ForcedMovementUpdateTest, InjuryOrbitsItsPointAndReplacesEarlierPushes) {
    KindRow(1, NBuffType::Injury, 0.0f, 0.0f, 30.0f);
    Commit();
    NPlayer* caster = Listed(NTeamFlag::User);
    NPlayer* unit = Listed(NTeamFlag::Enemy, {2.0f, 0.0f, 0.0f});
    const auto buff = AddFrom(unit, 1, false, caster, unit, nullptr);
    ASSERT_TRUE(buff);
    // Both pushes wait for the first step. The 5 sideways must be dropped, or the unit would leave
    // its circle of radius 2. The 0.5 upward is applied once and not per step, which is why 60
    // steps end at a height of 0.5 and not 30.
    unit->m_Ability->DeltaX = 5.0;
    unit->m_Ability->DeltaY = 0.5;
    for (int frame = 0; frame < 60; ++frame) {
        Step(buff, 0.01f);
    }
    // 150 degrees a second for 0.6 s: 90 degrees round the caster's spot, at the same distance.
    EXPECT_NEAR(eng::Distance(unit->Owner().Position(), eng::Vector3{0.0f, 0.5f, 0.0f}), 2.0f, 1e-3f);
    EXPECT_NEAR(unit->Owner().Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(unit->Owner().Position().y, 0.5f, 1e-5f) << "only the height pushed before it stays";
}

TEST_F(ForcedMovementUpdateTest, FearWandersEveryTwoSecondsOnlyInItsForm) {
    KindRow(1, NBuffType::SkullFear, 0.0f, 0.0f, 30.0f);
    KindRow(2, NBuffType::ShoutOfOppression, 0.0f, 0.0f, 30.0f);
    Commit();
    NPlayer* feared = Listed(NTeamFlag::Enemy);
    const auto fear = AddFrom(feared, 1, false, feared, feared, nullptr);
    Step(fear);
    EXPECT_EQ(feared->m_Ai->AiState(), NAiState::AiState_Move) << "the begin armed the first walk";
    // Only the length of the walk is checked, 3 units from where the unit stands, not its
    // direction.
    EXPECT_NEAR(
        eng::Distance(feared->m_Ai->GetAiStateInfo(NAiState::AiState_Move)->m_TarMovePos, eng::Vector3{0.0f}),
        3.0f, 1e-4f);
    // The walk is cancelled by hand, so that a later Move state can only come from the buff
    // starting another one.
    feared->m_Ai->SetAiState_None();
    // 1.75 s falls short of the two second period and the next quarter completes it, which pins
    // the interval from both sides.
    Run(fear, 1.75f);
    EXPECT_EQ(feared->m_Ai->AiState(), NAiState::AiState_None);
    Run(fear, 0.25f);
    EXPECT_EQ(feared->m_Ai->AiState(), NAiState::AiState_Move) << "two seconds later";

    NPlayer* calm = Listed(NTeamFlag::Enemy);
    const auto shout = AddFrom(calm, 2, false, calm, calm, nullptr);
    // One step as long as a whole period would be enough to start a walk if this kind had one.
    Step(shout, 2.0f);
    EXPECT_EQ(calm->m_Ai->AiState(), NAiState::AiState_None) << "the plain shout does not wander";
}

TEST_F(ForcedMovementUpdateTest, AThrownUnitRisesThenEndsWhenItsFallIsSpent) {
    KindRow(1, NBuffType::Airbone, 0.0f, 0.0f, 1.0f);
    Commit();
    NPlayer* unit = Listed(NTeamFlag::Enemy);
    const auto buff = AddFrom(unit, 1, false, unit, unit, nullptr);
    ASSERT_EQ(buff->BuffPhase(), 2);
    EXPECT_NEAR(Step(buff, 0.09f).y, 0.882f, 1e-5f) << "rising at 9.8 units a second";
    // With the first step these make five, or 0.45 s, and the buff still stands. The sixth, at
    // 0.54 s, ends it. The row's time is 1 s, so it is the movement that finishes the buff and not
    // its duration.
    for (int frame = 0; frame < 4; ++frame) {
        Step(buff, 0.09f);
    }
    EXPECT_FALSE(buff->ForceDelete());
    Step(buff, 0.09f);
    EXPECT_TRUE(buff->ForceDelete()) << "the rise is spent and a unit without a mover stands";
    EXPECT_EQ(buff->BuffPhase(), 3);
}

TEST_F(ForcedMovementUpdateTest, ForceJailLiftsHoldsThenDropsAQuarterSecondBeforeItsTimeAndEndsOnLanding) {
    KindRow(1, NBuffType::ForceJail, 0.0f, 0.0f, 3.0f);
    Commit();
    NPlayer* unit = Listed(NTeamFlag::Enemy);
    const auto buff = AddFrom(unit, 1, false, unit, unit, nullptr);
    ASSERT_EQ(buff->BuffPhase(), 2);
    EXPECT_NEAR(Step(buff).y, 9.81f * kFrame, 1e-5f) << "rising at 9.81 units a second";
    int frames = 1;
    // The rise needs 2.5 / 9.81 = 0.255 s, so the limit of 120 frames is met only if the phase
    // never changes.
    while (buff->BuffPhase() == 2 && frames < 120) {
        Step(buff);
        ++frames;
    }
    ASSERT_EQ(buff->BuffPhase(), 3);
    const float held = unit->Owner().Position().y;
    EXPECT_GE(held, 2.5f);
    // The height is compared once a frame, so the unit may pass 2.5 by up to one frame's rise
    // before it is held.
    EXPECT_LE(held, 2.5f + 9.81f * kFrame + 1e-4f);
    // The frames are counted on from the rise, which makes 300 a limit for both phases together.
    while (buff->BuffPhase() == 3 && frames < 300) {
        EXPECT_FLOAT_EQ(eng::Magnitude(Step(buff)), 0.0f) << "held at its height";
        ++frames;
    }
    EXPECT_EQ(buff->BuffPhase(), 4);
    // 0.25484198 is 2.5 / 9.81, the time the lifted height takes at the rising speed. The drop
    // therefore starts at about 2.745 s of the 3 s. The tolerance is one frame, because the phase
    // changes on the first frame past that moment.
    EXPECT_NEAR(buff->ProcTime(), 3.0f - 0.25484198f, 1.0f / 60.0f + 1e-4f) << "dropped as its time nears";
    EXPECT_FALSE(buff->ForceDelete());
    Step(buff);
    EXPECT_EQ(buff->BuffPhase(), 5) << "a unit without a mover has landed";
    EXPECT_TRUE(buff->ForceDelete());
}

TEST_F(ForcedMovementUpdateTest, AssassinationAppearsBehindItsTargetFacingItsBackAndStrikes) {
    KindRow(1, NBuffType::Assassination, 0.0f, 0.0f, 30.0f);
    Commit();
    NPlayer* owner = Listed(NTeamFlag::User);
    NPlayer* target = Listed(NTeamFlag::Enemy, {0.0f, 0.0f, 10.0f});
    const auto buff = AddFrom(owner, 1, false, owner, target, ReachSkill(1.0f));
    ASSERT_EQ(buff->BuffPhase(), 2);
    Step(buff);
    EXPECT_EQ(buff->BuffPhase(), 3);
    // The target faces +z: the carrier stands its radius and the target's in front of it, turned to it.
    const float gap = target->GetRadius() + owner->GetRadius();
    // With the target at z = 10 the carrier ends just beyond it, the two circles touching. It must
    // then look along -z to face the target, which the next check confirms.
    EXPECT_NEAR(owner->Owner().Position().z, 10.0f + gap, 1e-4f);
    EXPECT_NEAR(owner->Owner().Forward().z, -1.0f, 1e-4f);
    EXPECT_NEAR(eng::Magnitude(buff->BuffPos()), 0.0f, 1e-5f) << "the spot it came from is kept";
    EXPECT_EQ(owner->m_Ai->AniSkill(), 8);
    target->m_PlayerState = NPlayer::NPlayerState::Disable;
    Step(buff);
    EXPECT_TRUE(buff->ForceDelete());
}

TEST_F(ForcedMovementUpdateTest, KnockBackVerticalityPushesToTheSideOfTheCastersLineItStandsOn) {
    KindRow(1, NBuffType::KnockBackVerticality, 6.0f, 0.0f, 30.0f);
    Commit();
    NPlayer* caster = Listed(NTeamFlag::User);
    for (const float side : {1.0f, -1.0f}) {
        // The unit is 3 ahead of the caster and 1 to the side. A push straight away from the
        // caster would be mostly along z, so a z of 0 tells the sideways push from an ordinary
        // one. At speed 6 a frame moves it 0.1.
        NPlayer* unit = Listed(NTeamFlag::Enemy, {side, 0.0f, 3.0f});
        const auto buff = AddFrom(unit, 1, false, caster, unit, nullptr);
        const eng::Vector3 step = Step(buff);
        // The caster faces +z along the line x = 0: the push is sideways, away from the line.
        EXPECT_NEAR(step.x, side * 0.1f, 1e-5f) << side;
        EXPECT_NEAR(step.z, 0.0f, 1e-6f);
    }
}

TEST_F(ForcedMovementUpdateTest, FlashIllusionBlinksOncePerNewCardGroupAttacked) {
    NCardData own;
    own.m_CardIndex = static_cast<int>(kCard);
    NCardData other;
    other.m_CardIndex = 4200;
    other.m_CardGroup = 7;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap,
                              std::vector<NCardData>{own, other}, &NCardData::m_CardIndex);
    KindRow(1, NBuffType::FlashIllusion, 0.0f, 0.0f, 30.0f);
    Commit();
    NPlayer* owner = Listed(NTeamFlag::User);
    NPlayer* first = Listed(NTeamFlag::Enemy, {0.0f, 0.0f, 10.0f});
    NPlayer* second = Listed(NTeamFlag::Enemy, {10.0f, 0.0f, 0.0f});
    for (NPlayer* foe : {first, second}) {
        // Both foes get the same card, and so the same group 7, but records with different
        // sequence numbers. Only the group can make the second attack count as a repeat.
        NetCardInfo record(4200);
        record.card_seq = ++m_Seq;
        foe->SetCardInst(std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record)));
    }
    // The buff is given without a target: it takes the one it blinks to from the attack its
    // carrier's AI is making.
    const auto holder = AddFrom(owner, 1, false, owner, nullptr, nullptr);
    owner->m_Ai->SetAiState_Attack(nullptr, {eng::Ref<NPlayer>(first)});
    Step(holder);
    EXPECT_NEAR(owner->Owner().Position().z, 8.5f, 1e-4f)
        << "1.5 in front of the target, on the carrier's side";
    // The group just attacked is stored in the buff's value, the record by which a later attack
    // can be recognised as the same group.
    EXPECT_FLOAT_EQ(holder->m_BuffValue, 7.0f);
    EXPECT_TRUE(owner->m_Ability->FindBuffInst(NBuffType::FlashIllusion, true)) << "an active copy";

    // The second foe stands in another direction, so a blink to it would show as a change of
    // position.
    owner->m_Ai->SetAiState_Attack(nullptr, {eng::Ref<NPlayer>(second)});
    const eng::Vector3 before = owner->Owner().Position();
    Step(holder);
    EXPECT_FLOAT_EQ(eng::Distance(owner->Owner().Position(), before), 0.0f)
        << "the same card group: no blink";
}

TEST_F(ForcedMovementUpdateTest, LightSwordEndsOnItsPerSecondTimerOrWithItsTarget) {
    KindRow(1, NBuffType::LightSword, 0.0f, 0.0f, 30.0f);
    Commit();
    NPlayer* owner = Listed(NTeamFlag::User);
    NPlayer* target = Listed(NTeamFlag::Enemy, {0.0f, 0.0f, 50.0f});
    const auto buff = AddFrom(owner, 1, false, owner, target, ReachSkill(1.0f));
    // The timer starts at 1, so 4 on it is 3 s of the buff.
    Run(buff, 2.75f);
    EXPECT_FALSE(buff->ForceDelete());
    Run(buff, 0.25f);
    EXPECT_TRUE(buff->ForceDelete());

    const auto lost = AddFrom(Listed(NTeamFlag::User), 1, false, owner, nullptr, ReachSkill(1.0f));
    Step(lost);
    EXPECT_TRUE(lost->ForceDelete()) << "without a target";
}

}  // namespace
