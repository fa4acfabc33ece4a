// The kinds that push their carrier from a point or the caster, pull it to a point or a target, stun it on
// the fourth stack, or end after a fixed time or with what they depend on.
#include "tests/client/battle/bufftypes/MovementFixture.h"

#include "engine/text/EnumTable.h"

#include <gtest/gtest.h>

namespace {

// Step runs one frame of 1/60 s and returns how far the buff moved its unit in it, so a speed of 6
// reads as 6 / 60 = 0.1.
class PushPullExpiryUpdateTest : public bufftypes::MovementTest {};

TEST_F(PushPullExpiryUpdateTest, PushesMoveTheCarrierAwayFromTheBuffPointAtTheRowsValue) {
    struct Case {
        NBuffType kind;
        bool active;
        float expected;
    };
    const Case cases[] = {
        {NBuffType::Glide, false, 0.1f},       {NBuffType::KnockBack, false, 0.1f},
        {NBuffType::KnockBack, true, 0.1f},    {NBuffType::HeadButt, false, 0.1f},
        {NBuffType::IW_KingSord, true, 0.1f},  {NBuffType::IS_SkillAttKnock, true, 0.1f},
        {NBuffType::IW_KingSord, false, 0.0f}, {NBuffType::IS_SkillAttKnock, false, 0.0f},
    };
    int id = 1;
    for (const Case& c : cases) {
        KindRow(id, c.kind, 6.0f, 0.0f, 30.0f);
        ++id;
    }
    Commit();
    id = 1;
    for (const Case& c : cases) {
        // Seen from the point at the origin the unit lies at (3, 0, 4), a distance of 5, so the
        // push runs along (0.6, 0, 0.8): 0.06 in x and 0.08 in z per frame, the ratio of 0.75
        // checked below.
        NPlayer* unit = Listed(NTeamFlag::Enemy, {3.0f, 0.0f, 4.0f});
        NPlayer* caster = Listed(NTeamFlag::User);
        const auto buff = AddAt(unit, id++, c.active, caster, unit, eng::Vector3{0.0f});
        ASSERT_TRUE(buff);
        const eng::Vector3 step = Step(buff);
        // 6 units a second for 1/60 s, straight away from the point, never up or down.
        EXPECT_NEAR(eng::Magnitude(step), c.expected, 1e-5f) << eng::EnumName(c.kind);
        EXPECT_FLOAT_EQ(step.y, 0.0f) << eng::EnumName(c.kind);
        // A form that does not push has a z step of 0, and the ratio would divide by it.
        if (c.expected > 0.0f) {
            EXPECT_NEAR(step.x / step.z, 0.75f, 1e-4f) << eng::EnumName(c.kind);
            EXPECT_NEAR(eng::Magnitude(Step(buff)), 0.1f, 1e-5f) << "and again the next frame";
        }
    }
}

TEST_F(PushPullExpiryUpdateTest, APushOnItsOwnPointAndACasterlessPushFromTheCasterStayPut) {
    KindRow(1, NBuffType::KnockBack, 6.0f, 0.0f, 30.0f);
    KindRow(2, NBuffType::GlideAttker, 6.0f, 0.0f, 30.0f);
    Commit();
    NPlayer* unit = Listed(NTeamFlag::Enemy, {2.0f, 0.0f, 0.0f});
    NPlayer* caster = Listed(NTeamFlag::User);
    // The unit stands on the buff point itself, so there is no direction to push in, and the
    // result must be no movement rather than a broken vector from a zero length.
    EXPECT_FLOAT_EQ(eng::Magnitude(Step(AddAt(unit, 1, false, caster, unit, {2.0f, 0.0f, 0.0f}))), 0.0f);

    NPlayer* pushed = Listed(NTeamFlag::Enemy, {0.0f, 0.0f, 2.0f});
    const auto glide = AddAt(pushed, 2, false, caster, pushed, eng::Vector3{0.0f});
    EXPECT_NEAR(Step(glide).z, 0.1f, 1e-5f) << "away from the caster";
    const auto orphan = AddAt(Listed(NTeamFlag::Enemy), 2, false, nullptr, nullptr, eng::Vector3{0.0f});
    EXPECT_FLOAT_EQ(eng::Magnitude(Step(orphan)), 0.0f) << "without a caster the push waits";
    EXPECT_FALSE(orphan->ForceDelete());
}

TEST_F(PushPullExpiryUpdateTest, EnergyArrestStopsShortOfItsPointByLessThanAStep) {
    KindRow(1, NBuffType::EnergyArrest, 10.0f, 0.0f, 30.0f);
    Commit();
    NPlayer* unit = Listed(NTeamFlag::Enemy, {1.0f, 0.0f, 0.0f});
    const auto buff = AddAt(unit, 1, true, Listed(NTeamFlag::User), unit, eng::Vector3{0.0f});
    EXPECT_NEAR(Step(buff).x, -10.0f * kFrame, 1e-5f) << "10 units a second";
    // One step is 10 / 60, about 0.167, so the distance of 1 is used up within six steps. The
    // remaining frames would carry the unit past the point if the pull did not stop.
    for (int frame = 0; frame < 60; ++frame) {
        Step(buff);
    }
    const float left = unit->Owner().Position().x;
    EXPECT_GT(left, 0.0f) << "never placed on the point";
    EXPECT_LE(left, 10.0f * kFrame);
}

// With the anchor's caster apart from the unit that carries the pull, the pull measured from the caster
// never shrank: the carrier reached its target and went on pulling.
TEST_F(PushPullExpiryUpdateTest, AnAnchorPullArrivesMeasuredFromTheUnitThatMoves) {
    KindRow(1, NBuffType::Anchor, 0.0f, 0.0f, 60.0f);
    Commit();
    NPlayer* target = Listed(NTeamFlag::Enemy, {10.0f, 0.0f, 0.0f});
    NPlayer* owner = Listed(NTeamFlag::User);
    // The caster stays at x = -20, 30 units from the target, however far the owner is pulled; only
    // the distance from the owner shrinks.
    NPlayer* caster = Listed(NTeamFlag::User, {-20.0f, 0.0f, 0.0f});
    const auto buff = AddFrom(owner, 1, true, caster, target, ReachSkill(1.0f));
    ASSERT_TRUE(buff);
    ASSERT_EQ(buff->BuffPhase(), 2);
    EXPECT_NEAR(Step(buff).x, 7.0f * kFrame, 1e-5f) << "7 units a second, not the row's value";
    // At 7 / 60 a frame, 180 frames cover 21 units, more than the way to the target. The bound
    // makes a pull that never arrives fail the test instead of looping forever.
    for (int frame = 0; frame < 180 && !buff->ForceDelete(); ++frame) {
        Step(buff);
    }
    EXPECT_TRUE(buff->ForceDelete());
    EXPECT_EQ(buff->BuffPhase(), 3);
    const float gap = eng::Distance(owner->Owner().Position(), target->Owner().Position());
    EXPECT_LE(gap, 1.0f + target->GetRadius());
    // The pull stops on the first frame within reach, so the gap falls short of 1 plus the radius
    // by no more than one step of about 0.117; the 1e-4 allows for float error.
    EXPECT_GT(gap, 1.0f + target->GetRadius() - 7.0f * kFrame - 1e-4f);
}

TEST_F(PushPullExpiryUpdateTest, AnAnchorEndsAtOnceWhenItsTargetFalls) {
    KindRow(1, NBuffType::Anchor, 0.0f, 0.0f, 60.0f);
    Commit();
    NPlayer* target = Listed(NTeamFlag::Enemy, {10.0f, 0.0f, 0.0f});
    NPlayer* owner = Listed(NTeamFlag::User);
    const auto buff = AddFrom(owner, 1, true, owner, target, ReachSkill(1.0f));
    // The pose is set by hand, so the 0 read at the end shows that ending the pull cleared it.
    owner->m_Ai->AniState_Skill(8);
    target->m_PlayerState = NPlayer::NPlayerState::Disable;
    EXPECT_FLOAT_EQ(eng::Magnitude(Step(buff)), 0.0f);
    EXPECT_TRUE(buff->ForceDelete());
    EXPECT_EQ(owner->m_Ai->AniSkill(), 0) << "the pull's pose is let go";
}

TEST_F(PushPullExpiryUpdateTest, StarNestStunsOnItsFourthStackOnlyOnce) {
    NBuffTypeData& type = Row({.id = 1, .type = NBuffType::StarNest, .time = 30.0f, .actTime = 30.0f});
    type.m_DeBuffDescNs = "DeBuff";
    type.m_BuffOverlapCount = 10;
    Commit();
    NPlayer* unit = Listed(NTeamFlag::Enemy);
    NPlayer* caster = Listed(NTeamFlag::User);
    std::shared_ptr<NBuffInstance> buff;
    for (int stack = 1; stack <= 3; ++stack) {
        buff = AddFrom(unit, 1, true, caster, unit, nullptr);
        Step(buff);
        EXPECT_FALSE(unit->m_Ai->AniStun()) << "stack " << stack;
    }
    ClearBanners();
    buff = AddFrom(unit, 1, true, caster, unit, nullptr);
    // The overlap count is 0 for the first stack, so the fourth reads 3.
    ASSERT_EQ(buff->OverlapCount(), 3);
    Step(buff);
    EXPECT_TRUE(unit->m_Ai->AniStun()) << "the fourth stack";
    EXPECT_EQ(buff->BuffPhase(), 2);
    EXPECT_EQ(Banners().size(), 1u);
    // The stun is lifted by hand, as a new stun from the fifth stack could not be told from one
    // still running.
    unit->m_Ai->AniState_Stun(false);
    AddFrom(unit, 1, true, caster, unit, nullptr);
    Step(buff);
    EXPECT_FALSE(unit->m_Ai->AniStun()) << "a fifth stack stuns no more";
    EXPECT_EQ(Banners().size(), 1u);
}

TEST_F(PushPullExpiryUpdateTest, ShortLivedCopiesAndDependentBuffsEnd) {
    KindRow(1, NBuffType::SandFog, 0.0f, 0.0f, 30.0f);
    KindRow(2, NBuffType::HeavySnow, 0.0f, 0.0f, 30.0f);
    KindRow(3, NBuffType::SoulHarvest, 0.0f, 0.0f, 30.0f);
    Commit();
    NPlayer* unit = Listed(NTeamFlag::Enemy);
    for (int row : {1, 2}) {
        const auto plain = AddFrom(unit, row, false, unit, nullptr, nullptr);
        const auto copy = AddFrom(unit, row, true, unit, nullptr, nullptr);
        // The begin can leave the timer at another reading, so both are put to 0 and the frames
        // below measure the 1.5 s alone. 89 frames make 1.483 s, still short of it; two more make
        // 1.517 s, past it even if the 90th falls a rounding error short.
        copy->SetProcTimeSec(0.0f);
        plain->SetProcTimeSec(0.0f);
        for (int frame = 0; frame < 89; ++frame) {
            Step(copy);
            Step(plain);
        }
        EXPECT_FALSE(copy->ForceDelete()) << row;
        Step(copy);
        Step(copy);
        EXPECT_TRUE(copy->ForceDelete()) << "the copy goes when the tick timer reaches 1.5 s";
        Step(plain);
        Step(plain);
        EXPECT_FALSE(plain->ForceDelete()) << "the plain form stays";
    }
    const auto harvest = AddFrom(unit, 3, false, unit, nullptr, nullptr);
    // Dropping the reference stands for the summoned copy being gone; the buff must then end on
    // its next step.
    harvest->m_InitSpawn.Reset();
    Step(harvest);
    EXPECT_TRUE(harvest->ForceDelete()) << "without its summoned copy";
}

}  // namespace
