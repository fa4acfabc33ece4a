// The kinds that keep producing attacks on their frames: the bombardment's count of bombs and their
// spread, the clouds and charges around their carrier, the item sun that only its holder fires, the nest
// that renews itself without filling the unit's buff list, and the snake-haired volley's six shots.
#include "tests/client/battle/bufftypes/ExplosionKindFixture.h"

#include "client/battle/NGameManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using bufftypes::HitUnit;

// Keeps a user's caster and an enemy carrier, and offers two helpers: one advances the world by a
// span of time, the other counts the carrier's buffs of a kind.
class TimedExplosionUpdateTest : public bufftypes::ExplosionKindTest {
protected:
    void SetUp() override {
        ExplosionKindTest::SetUp();
        // Buffs act on their frames only while the battle is fought.
        m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
        m_Caster = Unit(NTeamFlag::User);
        m_Carrier = Unit(NTeamFlag::Enemy);
    }

    // Frames of a quarter second (exact in binary, so that tick counts do not drift).
    static void Seconds(float seconds) {
        // Rounding rather than truncating keeps a quotient that falls just under a whole number
        // from losing a frame. A span of 8 s becomes 32 frames.
        const int frames = static_cast<int>(std::lround(seconds / 0.25f));
        eng::testing::RunFrames(frames, 0.25f);
    }
    // Counts the plain and the activated form together, so for a nest the result is the nest
    // itself plus its living copies. Empty list entries are skipped.
    int Carried(NBuffType kind) const {
        int count = 0;
        for (const auto& buff : m_Carrier->m_Ability->BuffInstList()) {
            count += buff && buff->GetBuffType() == kind ? 1 : 0;
        }
        return count;
    }

    HitUnit* m_Caster = nullptr;
    HitUnit* m_Carrier = nullptr;
};

TEST_F(TimedExplosionUpdateTest, CallForBombingOfTwoAndAHalfDropsFiveBombsAroundItsCentreAndEnds) {
    // The fraction in 2.5 shows the rounding: the row's value is floored to 2 before 3 is added,
    // which makes 5 bombs.
    Kind(1, NBuffType::CallForBombing, 2.5f).m_BuffUse = NBuffUse::Duration;
    Commit();
    const eng::Vector3 centre{10.0f, 0.0f, -3.0f};
    const std::shared_ptr<NBuffInstance> buff = AddAt(m_Carrier, 1, true, m_Caster, centre);
    ASSERT_TRUE(buff);
    eng::testing::RunFrames(1, 0.25f);
    EXPECT_EQ(Blasts().size(), 1u) << "the first bomb falls on the first update";
    // Together with the first frame this runs 8.25 s, long enough for the count to be reached and
    // the buff to end. A sixth bomb would show up in the exact count below.
    Seconds(8.0f);
    const std::vector<NExplosion*> blasts = Blasts();
    ASSERT_EQ(blasts.size(), 5u) << "floor(2.5) + 3 bombs";
    EXPECT_TRUE(buff->Ended());
    // This field is the buff's own tally of dropped bombs, so it must agree with the number of
    // blasts found in the world.
    EXPECT_FLOAT_EQ(buff->m_BuffValue1, 5.0f);
    for (const NExplosion* blast : blasts) {
        // The blasts are tied to the carrier's scene object, although the buff was given a
        // separate centre at (10, 0, -3).
        EXPECT_EQ(Followed(blast), &m_Carrier->Owner());
    }
}

TEST_F(TimedExplosionUpdateTest, CallForBombingsPlainFormDropsNothing) {
    Kind(1, NBuffType::CallForBombing, 2.5f);
    Commit();
    // The plain form differs from the previous test in the third argument, the activated flag.
    // Three seconds would be ample for a first bomb.
    ASSERT_TRUE(AddAt(m_Carrier, 1, false, m_Caster, eng::Vector3{0.0f}));
    Seconds(3.0f);
    EXPECT_TRUE(Blasts().empty());
}

TEST_F(TimedExplosionUpdateTest, CloudsAndChargesBurstAroundTheirCarrierOnTheirIntervals) {
    // One row of expectations. The form and the presence of a caster both matter: a thunder cloud
    // without a caster produces nothing, while an activated pressure charge bursts even then.
    struct Case {
        NBuffType kind;
        bool active;
        bool withCaster;
        float value;
        std::size_t blasts;  // in two seconds
        float spread;
    };
    // The counts follow from the intervals over 2 s. A cloud that starts at once bursts at 0, 0.3,
    // 0.6 and so on up to 1.8, which is 7 times; a charge every 0.5 s bursts 4 times.
    const Case cases[] = {
        {NBuffType::ThunderCloud, false, true, 0.0f, 7, 6.0f},  // every 0.3 s, the first at once
        {NBuffType::ThunderCloud, false, false, 0.0f, 0, 6.0f},
        {NBuffType::PressureCharge, true, true, 2.0f, 4, 2.0f},   // every 0.5 s
        {NBuffType::PressureCharge, true, false, 2.0f, 4, 2.0f},  // with nothing to hit
        {NBuffType::PressureCharge, false, true, 2.0f, 0, 2.0f},
    };
    int row = 1;
    for (const Case& c : cases) {
        Kind(row++, c.kind, c.value);
    }
    Commit();
    // The second loop hands out the row ids again from 1, so both loops must walk the cases in the
    // same order for each buff to get its own row.
    row = 1;
    for (const Case& c : cases) {
        // The carrier stands at (5, 0, 5) while the buff is given the point zero. For a charge
        // with a spread of 2 the blasts must lie between 3 and 7 on both axes, which rules out the
        // given point as the centre.
        HitUnit* carrier = Unit(NTeamFlag::Enemy, eng::Vector3{5.0f, 0.0f, 5.0f});
        const std::shared_ptr<NBuffInstance> buff =
            AddAt(carrier, row++, c.active, c.withCaster ? m_Caster : nullptr, eng::Vector3{0.0f});
        ASSERT_TRUE(buff);
        // Removes the blasts left from adding the buff and from the case before, so that the count
        // covers just the 20 frames that follow. They have to be gone at once, hence the immediate
        // destruction.
        for (NExplosion* blast : Blasts()) {
            eng::World::DestroyImmediate(&blast->Owner());
        }
        eng::testing::RunFrames(20, 0.1f);
        const std::vector<NExplosion*> blasts = Blasts();
        EXPECT_EQ(blasts.size(), c.blasts) << static_cast<int>(c.kind) << " caster " << c.withCaster;
        for (const NExplosion* blast : blasts) {
            const eng::Vector3 at = blast->Owner().Position();
            EXPECT_LE(std::fabs(at.x - 5.0f), c.spread);
            EXPECT_LE(std::fabs(at.z - 5.0f), c.spread);
        }
        // Takes the buffs off this carrier before the next case. A buff that went on firing would
        // add its blasts to the next count, since Blasts does not tell the carriers apart.
        carrier->m_Ability->ClearBuffInstALL();
        carrier->m_Ability->FlushBuffInst();
    }
}

TEST_F(TimedExplosionUpdateTest, TheItemSunFiresFromItsHolderOnlyAndKeepsTheLastBlast) {
    NBuffTypeData& type = Kind(1, NBuffType::IA_Sunflame, 30.5f);
    type.m_BuffCool = 1.0f;
    Commit();
    // The activated form is tried alone first. If the holder were present as well, a blast could
    // not be attributed to either of them.
    const std::shared_ptr<NBuffInstance> active = AddAt(m_Carrier, 1, true, m_Caster, eng::Vector3{0.0f});
    Seconds(2.0f);
    EXPECT_TRUE(Blasts().empty()) << "the activated copy fires nothing";
    const std::shared_ptr<NBuffInstance> holder = AddAt(m_Carrier, 1, false, m_Caster, eng::Vector3{0.0f});
    ASSERT_TRUE(holder);
    // Puts the holder's clock at its cool-down of 1 s, so that it is due on the very next update
    // instead of a second later.
    holder->SetProcTimeSec(1.0f);
    eng::testing::RunFrames(1, 0.25f);
    ASSERT_TRUE(Kept(holder));
    EXPECT_EQ(Followed(Kept(holder)), &m_Caster->Owner()) << "the sun burns over its caster";
    // Kept as an address for the comparison below and not read through again, because the next
    // burst puts another explosion in its place.
    const NExplosion* first = Kept(holder);
    Seconds(1.0f);
    EXPECT_NE(Kept(holder), first) << "each burst replaces the kept one";
}

TEST_F(TimedExplosionUpdateTest, AWormNestRenewsFromTheNestAloneSoItsCopiesStayFew) {
    // Copies live 5 s and the nest renews every 3 s: two copies at most beside the nest.
    Row({.id = 1, .type = NBuffType::WormNest, .time = 60.0f, .actTime = 5.0f});
    Commit();
    const std::shared_ptr<NBuffInstance> nest = AddAt(m_Carrier, 1, false, m_Caster, eng::Vector3{1.0f});
    ASSERT_TRUE(nest);
    int most = 0;
    // 120 frames are 30 s, half of the nest's own 60 s, so the nest lives throughout and renews
    // many times. Counting after each frame catches the peak, which a single count at the end
    // could miss.
    for (int frame = 0; frame < 120; ++frame) {
        eng::testing::RunFrames(1, 0.25f);
        most = std::max(most, Carried(NBuffType::WormNest));
    }
    // The upper bound is the nest and two copies. The lower bound keeps the test from passing when
    // the nest never renews at all.
    EXPECT_LE(most, 3);
    EXPECT_GE(most, 2) << "the nest did renew";
    for (const auto& buff : m_Carrier->m_Ability->BuffInstList()) {
        if (buff && buff->BuffActivate()) {
            EXPECT_TRUE(buff->m_HideBuffIcon) << "a copy's icon is hidden";
        }
    }
}

TEST_F(TimedExplosionUpdateTest, TheSunTurnsToTheFirstMarkedEnemyOnTheRosterNotTheNearest) {
    SummonField();
    Kind(1, NBuffType::NebraSkySun);
    Kind(2, NBuffType::NebraSkyMoon);
    Commit();
    // The three positions give each possible rule its own direction. The nearest enemy of all lies
    // along +z, the nearest marked one along +x, and the first marked one on the roster along -x.
    HitUnit* unmarked = Unit(NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 1.0f});
    HitUnit* far = Unit(NTeamFlag::Enemy, eng::Vector3{-10.0f, 0.0f, 0.0f});
    HitUnit* near = Unit(NTeamFlag::Enemy, eng::Vector3{2.0f, 0.0f, 0.0f});
    // The order of this list is the roster order and decides the result: the far unit has to come
    // before the near one. The records are added by hand because the sun looks for its enemy on
    // the roster.
    for (HitUnit* unit : {unmarked, far, near}) {
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(unit);
        m_Enemies->m_PlayerList.push_back(record);
    }
    // The moon buff of row 2 is the mark. It goes on the far and the near unit, and the first
    // roster entry stays without it.
    ASSERT_TRUE(AddAt(far, 2, false, m_Caster, eng::Vector3{0.0f}));
    ASSERT_TRUE(AddAt(near, 2, false, m_Caster, eng::Vector3{0.0f}));
    HitUnit* carrier = Unit(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> sunBuff = AddAt(carrier, 1, false, m_Caster, eng::Vector3{0.0f});
    ASSERT_TRUE(sunBuff);
    eng::SceneObject* sun = eng::SceneObject::Create("Sun");
    // A bare scene object takes the place of the sun's effect. The update turns whatever object
    // this field refers to, so its forward direction can be read afterwards.
    sunBuff->m_InitExplosion = eng::Ref<eng::SceneObject>(sun);
    Real(sunBuff).ProcessUpdate();
    const eng::Vector3 facing = sun->Forward();
    EXPECT_NEAR(facing.x, -1.0f, 1e-4f) << "towards the first marked enemy, ten units off";
    EXPECT_NEAR(facing.z, 0.0f, 1e-4f);
}

TEST_F(TimedExplosionUpdateTest, SnakeHairLocksOnTheFirstEnemyFoundAndShootsSixTimes) {
    SummonField();
    // The value is the reach of the search. The enemy stands 2 units from the caster, well within
    // 5.
    Kind(1, NBuffType::SnakeHair, 5.0f).m_BuffUse = NBuffUse::Phase;
    Commit();
    HitUnit* near = Unit(NTeamFlag::Enemy, eng::Vector3{2.0f, 0.0f, 0.0f});
    auto record = std::make_shared<NPlayerStateInfo>();
    record->m_Player = eng::Ref<NPlayer>(near);
    m_Enemies->m_PlayerList.push_back(record);
    HitUnit* snake = Unit(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> holder = snake->m_Ability->AddBuffInstance(
        snake, nullptr, m_Data->FindBuffData(1), SkillAt(1), nullptr, eng::Vector3{0.0f}, false, false);
    ASSERT_TRUE(holder);
    // One update of the holder: these units have no skill cool-down to stop it asking again.
    Real(holder).ProcessUpdate();
    const std::shared_ptr<NBuffInstance> copy = snake->m_Ability->FindBuffInst(NBuffType::SnakeHair, true);
    ASSERT_TRUE(copy) << "an enemy within 5 of the caster starts the volley";
    EXPECT_EQ(copy->TargetPlayer(), near);
    EXPECT_EQ(copy->Ability(), snake->m_Ability.Get()) << "the copy goes on the carrier, not the target";
    const std::shared_ptr<const NBuffData> row(m_Data->FindBuffData(1));
    // Takes away the plain holder so that it cannot start another volley. The activated copy stays
    // and shoots on its own.
    snake->m_Ability->RemoveBuffInstance(row.get(), false);
    // Up to 40 frames, or 10 s, leave room for six shots at one a second, and the loop stops as
    // soon as the copy has ended. The shared pointer keeps the copy readable after its unit has
    // dropped it.
    for (int frame = 0; frame < 40 && !copy->Ended(); ++frame) {
        eng::testing::RunFrames(1, 0.25f);
    }
    EXPECT_TRUE(copy->Ended());
    EXPECT_FLOAT_EQ(copy->m_BuffValue1, 6.0f) << "six shots, one a second";
}

TEST_F(TimedExplosionUpdateTest, SnakeHairsCopyWithoutATargetEndsAtOnce) {
    Kind(1, NBuffType::SnakeHair, 5.0f);
    Commit();
    const std::shared_ptr<NBuffInstance> copy = AddAt(m_Carrier, 1, true, m_Caster, eng::Vector3{0.0f});
    ASSERT_TRUE(copy);
    // Two frames are enough to see the end. The shot count of 0 shows that the copy ended for want
    // of a target and not after a volley.
    eng::testing::RunFrames(2, 0.25f);
    EXPECT_TRUE(copy->Ended());
    EXPECT_FLOAT_EQ(copy->m_BuffValue1, 0.0f);
}

}  // namespace
