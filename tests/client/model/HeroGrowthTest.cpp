/*
 * Checks the values a hero derives from its record and card row: enhancement steps, transcendence,
 * successor points, potential levels, rental periods and sort order. Most tests walk a table of
 * cases, build a hero from a record for each and compare what the getters return. Where a rule
 * depends on the card row, the test loads its own rows before it builds the hero. The period tests
 * run on a clock that stands still, so that remaining times come out exact, and reading the
 * remaining time can itself end a period.
 */
#include "client/data/NConstantsCS.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "tests/client/model/HeroFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using eng::DateTime;
using eng::TimeSpan;
using heroes::HeroFixture;

// A grade 6 step costs 609 points: 608 give none, 609 give one and 3045 give five. More points
// than that, such as 100000, stay at step 5. The price depends on the grade, since 13 points
// already buy a step at grade 1. The points themselves are kept as given, not cut down to the cap.
TEST_F(HeroFixture, EnhanceStepFromPoints) {
    struct Case {
        int grade;
        int points;
        int step;
    };
    for (const Case& c : {Case{6, 0, 0}, Case{6, 608, 0}, Case{6, 609, 1}, Case{6, 3045, 5},
                          Case{6, 100000, 5}, Case{1, 13, 1}, Case{4, 416, 2}, Case{5, 358, 1}}) {
        SCOPED_TRACE(testing::Message() << "grade " << c.grade << " points " << c.points);
        NCardInstance hero = Hero(c.grade);
        hero.SetEnchancePoint(c.points);
        EXPECT_EQ(hero.GetCardEnhance(), c.step);
        EXPECT_EQ(hero.EnhancePoint(), static_cast<std::uint32_t>(c.points));
    }
    NCardInstance hero = Hero(6);
    hero.SetEnchancePoint(1218);
    // Setting the step directly leaves the points alone, so the two can differ: 1218 points are
    // worth two steps, yet the hero now reads 4.
    hero.SetEnchance(4);
    EXPECT_EQ(hero.EnhancePoint(), 1218u);
    EXPECT_EQ(hero.GetCardEnhance(), 4);
}

// The setter stores 9 as 5, and the reader limits again, because the record field can be written
// without the setter. Negative input becomes 0.
TEST_F(HeroFixture, TranscendenceIsClampedBothWays) {
    NCardInstance hero = Hero(6);
    hero.SetCardTranscendence(9);
    EXPECT_EQ(hero.m_NetCardInfo.card_transcendence, 5);
    hero.m_NetCardInfo.card_transcendence = 9;
    EXPECT_EQ(hero.m_CardTranscendence(), 5);
    hero.SetCardTranscendence(-2);
    EXPECT_EQ(hero.m_CardTranscendence(), 0);
}

TEST_F(HeroFixture, SuccessorRules) {
    struct Need {
        int level;
        int points;
    };
    // Level 0 and anything below it cost nothing.
    for (const Need& n : {Need{-1, 0}, Need{0, 0}, Need{1, 640}, Need{2, 1440}, Need{5, 5760}}) {
        EXPECT_EQ(NCardInstance::NeedSuccessorPointByLevel(n.level), n.points) << n.level;
    }
    struct Case {
        std::uint32_t level;
        std::uint32_t points;
        bool isSuccessor;
        bool levelUp;
        int need;
    };
    // The need is the price of the next level: 640 at level 0, met by 640 points but not by 639.
    // At level 4 it is 5760, the price of level 5. Level 5 is the last, so there the need stays at
    // 5760 and no amount of points allows another level.
    for (const Case& c : {Case{0, 639, false, false, 640}, Case{0, 640, false, true, 640},
                          Case{4, 5760, false, true, 5760}, Case{5, 100000, true, false, 5760}}) {
        SCOPED_TRACE(c.level);
        NCardInstance hero = Hero(6);
        hero.SetSuccessorLevel(c.level);
        hero.SetSuccessorPoint(c.points);
        EXPECT_EQ(hero.IsSuccessor(), c.isSuccessor);
        EXPECT_EQ(hero.IsSuccessorLevelUp(), c.levelUp);
        EXPECT_EQ(hero.NeedSuccessorPoint(), c.need);
        // No hero reaches the successor level requirement with these level caps.
        EXPECT_FALSE(hero.IsTrySuccessor());
    }
    NCardInstance hero = Hero(6);
    // The argument is added to the points the hero has: (160 + 0) / 640 is 0.25. The share is held
    // between 0 and 1, so a large gain reads 1 and a sum below zero, 160 - 1000, reads 0.
    hero.SetSuccessorPoint(160);
    EXPECT_FLOAT_EQ(hero.SuccessorProgress(0), 0.25f);
    EXPECT_FLOAT_EQ(hero.SuccessorProgress(100000), 1.0f);
    EXPECT_FLOAT_EQ(hero.SuccessorProgress(-1000), 0.0f);
}

TEST_F(HeroFixture, SuccessorPointsGivenAsMaterial) {
    std::vector<NCardData> rows{Row(103, 3, 0), Row(106, 6, 0), Row(203, 3, 0)};
    // Cards 103 and 203 are both grade 3 and differ in this group. Card 203 gives a flat 3600
    // points, with or without experience and transcendence, while 103 gives 28 at level 1.
    rows[2].m_CardGroup = 2811;
    SetRows(rows, {});
    struct Case {
        int index;
        std::uint32_t exp;
        std::uint8_t transcendence;
        int points;
    };
    // Level 30 of grade 6 at 214388 experience; level 1 at 0.
    for (const Case& c : {Case{106, 214388, 0, 320}, Case{106, 0, 0, 227}, Case{106, 214388, 1, 704},
                          Case{203, 0, 0, 3600}, Case{203, 16595, 4, 3600}, Case{103, 0, 0, 28}}) {
        SCOPED_TRACE(testing::Message() << c.index << " exp " << c.exp);
        NCardInfo info(static_cast<std::uint32_t>(c.index));
        info.card_exp = c.exp;
        info.card_transcendence = c.transcendence;
        EXPECT_EQ(NCardInstance(info).GiveSuccessorPoint(), c.points);
    }
}

TEST_F(HeroFixture, PotentialLevels) {
    struct Case {
        int grade;
        int potentialSkill;
        std::uint8_t transcendence;
        std::uint32_t points;
        int maxLevel;
        int level;
        bool exists;
    };
    // Grade and transcendence set the highest level, and the points only count up to it: 12000
    // points give a grade 5 hero level 2 at transcendence 5, where the limit is 3, but level 1 at
    // transcendence 0, where the limit is 1. Grade 3 has no levels at all. The last case has no
    // potential skill: its levels are still worked out from the points, but the potential does not
    // exist, so callers cannot go by the level alone.
    const Case cases[] = {
        {4, 2001, 0, 0, 1, 0, true},     {4, 2001, 3, 100000, 2, 2, true}, {5, 2001, 5, 12000, 3, 2, true},
        {5, 2001, 0, 12000, 1, 1, true}, {6, 2001, 5, 0, 6, 0, true},      {3, 2001, 0, 9000, 0, 0, false},
        {6, 0, 0, 6000, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << c.grade << " t " << +c.transcendence);
        NCardData row = Row(100 + c.grade, c.grade, 0);
        row.m_PotentialSkillDataId = c.potentialSkill;
        // The potential skill belongs to the card row and not to the record, so the row has to be
        // loaded before the hero is built.
        SetRows({row}, {});
        NCardInfo info(static_cast<std::uint32_t>(100 + c.grade));
        info.card_transcendence = c.transcendence;
        info.potential_point = c.points;
        NCardInstance hero(info);
        EXPECT_EQ(hero.MaxPotentialLevel(), c.maxLevel);
        EXPECT_EQ(hero.PotentialLevel(), c.level);
        EXPECT_EQ(hero.IsExistPotential(), c.exists);
        EXPECT_FALSE(hero.IsPossiblePotentialEnhance());  // level 1 is below the potential level
    }
}

// A session whose server clock stands still at a fixed instant.
class HeroClockTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // The clock and the local offset are static settings that outlive a test, which is why
        // TearDown has to take both back. Without that, later tests in the same process would run
        // at the fixed instant.
        DateTime::SetClock([] { return kNow.Ticks(); });
        DateTime::SetLocalOffset(TimeSpan(0));
        eng::SceneObject::Create("Session")->AddComponent<NSession>();
    }
    void TearDown() override {
        HeroFixture::TearDown();
        DateTime::SetClock({});
        DateTime::SetLocalOffset(std::nullopt);
    }
    static constexpr DateTime kNow = DateTime(639000000000000000);
    static DateTime Ago(std::int64_t seconds) { return kNow - TimeSpan(seconds * TimeSpan::TicksPerSecond); }
};

TEST_F(HeroClockTest, RentalPeriodRunsOutWhenItsTimeLeftIsRead) {
    NCardInfo info(std::uint32_t{103});
    info.reg_date = Ago(900);
    // A negative age lies ahead: 900 - 3600 is -2700, so the period ends 2700 seconds from now.
    // With the start 900 seconds ago it lasts 3600 seconds, and 900 / 3600 gives the passed share
    // of 0.25.
    info.expire_date = Ago(900 - 3600);
    info.expire_type = NItemExpireType::PeriodEnable;
    NCardInstance hero(info);
    EXPECT_EQ(hero.m_PeriodType, NCardInstance::PeriodType::P_Progress);
    EXPECT_DOUBLE_EQ(hero.GetPeriodTotalTimeSeconds(), 3600.0);
    EXPECT_DOUBLE_EQ(hero.GetPeriodSpareTimeSeconds(), 2700.0);
    EXPECT_FLOAT_EQ(hero.GetPeriodPercent(), 0.25f);
    EXPECT_TRUE(hero.GetPeriodCheck() && hero.GetPeriodPressChek());

    // The date is written straight into the record, past the setter.
    hero.m_NetCardInfo.expire_date = Ago(1);
    // This read does more than return 0: it moves the state to P_END and turns the record's type
    // from enabled to disabled. The checks below rely on it having run first, and the time left is
    // never reported as negative.
    EXPECT_DOUBLE_EQ(hero.GetPeriodSpareTimeSeconds(), 0.0);
    EXPECT_EQ(hero.m_PeriodType, NCardInstance::PeriodType::P_END);
    EXPECT_EQ(hero.m_NetCardInfo.expire_type, NItemExpireType::PeriodDisable);
    EXPECT_TRUE(hero.GetPeriodEndCheck());
    EXPECT_FLOAT_EQ(hero.GetPeriodPercent(), 1.0f);
}

TEST_F(HeroClockTest, PeriodStatesByExpireType) {
    struct Case {
        NItemExpireType type;
        NCardInstance::PeriodType state;
        bool check;
        float percent;
    };
    for (const Case& c :
         {Case{NItemExpireType::None, NCardInstance::PeriodType::P_NONE, false, 0.0f},
          Case{NItemExpireType::AttendenceNotUse, NCardInstance::PeriodType::P_NONE, false, 0.0f},
          Case{NItemExpireType::AttendenceDisable, NCardInstance::PeriodType::P_END, true, 1.0f},
          // A period of no length is over at once, without a division by zero.
          Case{NItemExpireType::AttendenceEnable, NCardInstance::PeriodType::P_END, true, 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        NCardInfo info(std::uint32_t{103});
        info.reg_date = kNow;
        info.expire_date = kNow;
        info.expire_type = c.type;
        NCardInstance hero(info);
        // The share is read before the state, so an end brought about by the reading is already
        // visible in the state compared next.
        EXPECT_FLOAT_EQ(hero.GetPeriodPercent(), c.percent);
        EXPECT_EQ(hero.m_PeriodType, c.state);
        EXPECT_EQ(hero.GetPeriodCheck(), c.check);
    }
    NCardInstance hero = Hero(3);
    // Setting a period also registers it at the current time, so an end 60 seconds ahead makes a
    // period of 60 seconds.
    hero.SetPeriodTime(NItemExpireType::AttendenceEnable, kNow + TimeSpan(60 * TimeSpan::TicksPerSecond));
    EXPECT_EQ(hero.m_NetCardInfo.reg_date, kNow);
    EXPECT_DOUBLE_EQ(hero.GetPeriodTotalTimeSeconds(), 60.0);
    // Ending works only for the type that is running: PeriodDisable leaves the attendance period
    // as it is, and AttendenceEnable turns it into its disabled counterpart.
    hero.EndPeriodType(NItemExpireType::PeriodDisable);
    EXPECT_EQ(hero.m_NetCardInfo.expire_type, NItemExpireType::AttendenceEnable);
    hero.EndPeriodType(NItemExpireType::AttendenceEnable);
    EXPECT_EQ(hero.m_NetCardInfo.expire_type, NItemExpireType::AttendenceDisable);
}

TEST_F(HeroClockTest, PeriodOfNoLengthStillToComeReadsAsPassed) {
    // Registered and expiring at the same moment, a minute from now: the period is running, its time left is
    // a minute and its length none, so only the length guard keeps the share finite.
    NCardInfo info(std::uint32_t{103});
    info.reg_date = kNow + TimeSpan(60 * TimeSpan::TicksPerSecond);
    info.expire_date = info.reg_date;
    info.expire_type = NItemExpireType::PeriodEnable;
    NCardInstance hero(info);
    // An ended period also reads 1, so the share below says something about the length guard only
    // while the period is in progress.
    ASSERT_EQ(hero.m_PeriodType, NCardInstance::PeriodType::P_Progress);
    EXPECT_DOUBLE_EQ(hero.GetPeriodTotalTimeSeconds(), 0.0);
    EXPECT_FLOAT_EQ(hero.GetPeriodPercent(), 1.0f);
}

TEST_F(HeroFixture, StatComparisonsUseTheirOwnStat) {
    NCardData strong = Row(201, 3, 201);
    NCardData wise = Row(202, 3, 202);
    NAbilityData strongStats;
    strongStats.m_AbilityIndex = 201;
    strongStats.m_InitAD = 90;
    strongStats.m_InitAP = 10;
    strongStats.m_InitHP = 500;
    strongStats.m_InitFatalChance = 0.2f;
    // Starting from a copy keeps health at 500 for both, which is what makes the life comparison a
    // tie. Attack and magic are swapped and the critical chance differs, so a comparison that read
    // the wrong stat would return the wrong sign.
    NAbilityData wiseStats = strongStats;
    wiseStats.m_AbilityIndex = 202;
    wiseStats.m_InitAD = 10;
    wiseStats.m_InitAP = 90;
    wiseStats.m_InitFatalChance = 0.1f;
    // Card 203 points to ability 0, for which no row is loaded. That makes it the hero without
    // stats.
    SetRows({strong, wise, Row(203, 1, 0)}, {strongStats, wiseStats});
    NCardInstance a(NCardInfo(std::uint32_t{201}));
    NCardInstance b(NCardInfo(std::uint32_t{202}));
    NCardInstance statless(NCardInfo(std::uint32_t{203}));

    using Compare = int (*)(const NCardInstance&, const NCardInstance&);
    struct Case {
        const char* name;
        Compare compare;
        int aToB;
    };
    for (const Case& c :
         {Case{"attack", NCardInstance::AttackComparison, 1},
          Case{"magic", NCardInstance::MagicComparison, -1}, Case{"life", NCardInstance::LifeComparison, 0},
          Case{"critical", NCardInstance::CriticalComparison, 1},
          Case{"index", NCardInstance::CardIndexComparison, -1},
          Case{"grade", NCardInstance::DefaultComparison, 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.compare(a, b), c.aToB);
        // Swapping the heroes must flip the sign, and a tie stays 0.
        EXPECT_EQ(c.compare(b, a), -c.aToB);
        // A hero without a stat row sorts first rather than failing.
        if (c.compare != NCardInstance::CardIndexComparison &&
            c.compare != NCardInstance::DefaultComparison) {
            EXPECT_EQ(c.compare(statless, a), -1);
        }
    }
    EXPECT_EQ(a.CompareTo(b), -1);
    EXPECT_EQ(a.CompareTo(a), 0);
}

TEST_F(HeroFixture, EquipItemOrdering) {
    // The helpers take the hero by value and return the changed copy, so each can be used inline
    // in the table of cases.
    auto inBase = [](NCardInstance hero, NTroopsNo troop) {
        hero.SetDeckSlotPos(TroopType::Troop_Base, troop, 1);
        return hero;
    };
    auto sent = [](NCardInstance hero) {
        hero.SetIsSendTroop(true);
        return hero;
    };
    auto enhanced = [](NCardInstance hero, int step) {
        hero.SetEnchance(step);
        return hero;
    };
    NCardData mage = Row(107, 3, 0);
    mage.m_JobType = NJobType::Mage;
    NCardData warrior = Row(103, 3, 0);
    SetRows({warrior, mage, Row(106, 6, 0)}, {});
    NCardInstance mageHero(NCardInfo(std::uint32_t{107}));

    struct Case {
        const char* name;
        NCardInstance first;
        NCardInstance second;
    };
    // Several cases give the hero that must come second the higher grade, to show which rule
    // outranks grade: grade 3 in base troop 1 comes before grade 6 in troop 2, and grade 3 sent to
    // the guild comes before a free grade 6. Grade, experience, enhancement and job are then
    // compared among free heroes.
    const Case cases[] = {
        {"base troop 1 before 2", inBase(Hero(3), NTroopsNo::TroopsNo_1),
         inBase(Hero(6), NTroopsNo::TroopsNo_2)},
        {"same troop: higher grade first", inBase(Hero(6), NTroopsNo::TroopsNo_1),
         inBase(Hero(3), NTroopsNo::TroopsNo_1)},
        {"deck before guild-sent", inBase(Hero(3), NTroopsNo::TroopsNo_3), sent(Hero(6))},
        {"guild-sent before free", sent(Hero(3)), Hero(6)},
        {"free: higher grade first", Hero(6), Hero(3)},
        {"free: more experience first", Hero(3, 1, 500), Hero(3, 2, 100)},
        {"free: higher enhance first", enhanced(Hero(3), 2), enhanced(Hero(3), 1)},
        {"free: warrior before mage", Hero(3), mageHero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A negative result puts the first hero ahead. Both directions are checked because a sort
        // needs the comparison to be consistent when its arguments are swapped.
        EXPECT_LT(NCardInstance::EquipItemComparison(c.first, c.second), 0);
        EXPECT_GT(NCardInstance::EquipItemComparison(c.second, c.first), 0);
    }
    EXPECT_EQ(NCardInstance::EquipItemComparison(Hero(3), Hero(3)), 0);
}

}  // namespace
