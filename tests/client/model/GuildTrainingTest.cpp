/*
 * Checks how guild training experience follows from elapsed time and laboratory level, and how
 * long a hero still needs to reach the level cap. The tests write laboratories and training
 * records straight into the guild component, then ask a hero whose seq may or may not match. Both
 * results count whole ten-minute steps, and earned experience is measured against a fixed clock
 * that SetUp installs and TearDown removes.
 */
#include "client/model/NCardInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/client/model/HeroFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using eng::DateTime;
using eng::TimeSpan;

// A hero of grade 3 (level cap 30 at 16595 experience) and a guild whose training laboratory and training
// slots the test fills, on a fixed server clock.
class GuildTrainingTest : public heroes::HeroFixture {
protected:
    static constexpr std::uint32_t kCapExp = 16595;
    static constexpr std::uint64_t kSeq = 77;
    static constexpr DateTime kNow = DateTime(639000000000000000);

    void SetUp() override {
        HeroFixture::SetUp();
        DateTime::SetClock([] { return kNow.Ticks(); });
        DateTime::SetLocalOffset(TimeSpan(0));
        eng::SceneObject::Create("Session")->AddComponent<NSession>();
        m_Guild = eng::SceneObject::Create("Guild")->AddComponent<NGuildInven>();
    }
    void TearDown() override {
        HeroFixture::TearDown();
        DateTime::SetClock({});
        DateTime::SetLocalOffset(std::nullopt);
    }

    void SetLab(NGuildLaboratory kind, std::uint16_t level) {
        NetGuildLabInfo lab;
        lab.labType = kind;
        lab.labLevel = level;
        m_Guild->m_GuildLabInfo = {lab};
    }
    // Replaces the whole list, so at most one hero is in training. A negative minutesAgo puts the
    // entry date after kNow.
    void SetTraining(std::uint64_t seq, std::int64_t minutesAgo) {
        NetGuildTrainingInfo training;
        training.cardSeq = seq;
        training.trainingEnterDate = kNow - TimeSpan(minutesAgo * 60 * TimeSpan::TicksPerSecond);
        m_Guild->m_TrainingInfoList = {training};
    }

    NGuildInven* m_Guild = nullptr;
};

TEST_F(GuildTrainingTest, RatePerStepGrowsWithTheLaboratoryLevel) {
    // At these points the rate is 35 plus 3.5 per level: level 10 gives 35 + 35 = 70.
    EXPECT_FLOAT_EQ(NGuildInven::GetLabAbility_Training_ExpPerTime(0), 35.0f);
    EXPECT_FLOAT_EQ(NGuildInven::GetLabAbility_Training_ExpPerTime(10), 70.0f);
    EXPECT_FLOAT_EQ(NGuildInven::GetLabAbility_Training_ExpPerTime(20), 105.0f);
}

TEST_F(GuildTrainingTest, ExperienceCountsWholeStepsAndNeverGoesNegative) {
    SetLab(NGuildLaboratory::Training, 2);  // 42 per step
    // 29 minutes hold two full steps, 2 * 42 = 84, and 9 minutes hold none. Minus 9 would reach
    // zero by truncating division alone, but minus 15 and minus 600 contain whole negative steps
    // and need the lower bound of zero.
    struct Case {
        std::int64_t minutesAgo;
        float exp;
    };
    // A future entry date (a clock set back) earns nothing instead of a negative amount.
    for (const Case& c : {Case{29, 84.0f}, Case{9, 0.0f}, Case{10, 42.0f}, Case{0, 0.0f}, Case{-9, 0.0f},
                          Case{-15, 0.0f}, Case{-600, 0.0f}}) {
        SCOPED_TRACE(c.minutesAgo);
        SetTraining(kSeq, c.minutesAgo);
        EXPECT_FLOAT_EQ(Hero(3, kSeq).GetTrainingEXP(), c.exp);
    }
}

TEST_F(GuildTrainingTest, NothingIsEarnedWithoutTheGuildItsLaboratoryOrTheHerosRecord) {
    struct Case {
        const char* name;
        std::optional<NGuildLaboratory> lab;
        std::uint64_t trainedSeq;
    };
    for (const Case& c : {Case{"no laboratory", std::nullopt, kSeq},
                          Case{"another laboratory only", NGuildLaboratory::Castle, kSeq},
                          Case{"another hero in training", NGuildLaboratory::Training, kSeq + 1}}) {
        SCOPED_TRACE(c.name);
        // Without this, the laboratory of an earlier case would still be there for a case that
        // wants none.
        m_Guild->m_GuildLabInfo.clear();
        if (c.lab) {
            SetLab(*c.lab, 5);
        }
        SetTraining(c.trainedSeq, 60);
        EXPECT_FLOAT_EQ(Hero(3, kSeq).GetTrainingEXP(), 0.0f);
    }
    // A positive amount is required first, so the zero further down is due to the guild being
    // gone.
    SetLab(NGuildLaboratory::Training, 5);
    SetTraining(kSeq, 60);
    ASSERT_GT(Hero(3, kSeq).GetTrainingEXP(), 0.0f);
    // m_Guild dangles once its object is destroyed, so nothing below may use it. The frame lets
    // the destruction take effect before the hero is asked.
    eng::World::Destroy(&m_Guild->Owner());
    eng::testing::RunFrames(1);
    EXPECT_FLOAT_EQ(Hero(3, kSeq).GetTrainingEXP(), 0.0f);
    EXPECT_DOUBLE_EQ(Hero(3, kSeq, kCapExp - 175).MaxLevelTrainingTime(true), 0.0);
}

TEST_F(GuildTrainingTest, TimeToTheCapInWholeSteps) {
    struct Case {
        std::uint16_t labLevel;
        std::uint32_t shortOfCap;
        std::optional<std::int64_t> trainedMinutesAgo;
        bool subtractEarned;
        double minutes;
    };
    // Missing experience is divided by the rate and rounded up to a full step: 175 / 70 = 2.5
    // becomes 3 steps, 30 minutes. With subtractEarned, what training has already earned comes off
    // first: 20 minutes earn 140, 35 remain, one step.
    for (const Case& c : {
             Case{10, 175, std::nullopt, true, 30.0},  // 25 minutes needed at 70 per step
             Case{0, 35, std::nullopt, true, 10.0}, Case{0, 175, std::nullopt, false, 50.0},
             Case{10, 175, 20, true, 10.0},                                 // 140 earned, 35 left
             Case{10, 175, 20, false, 30.0}, Case{10, 175, 30, true, 0.0},  // earned beyond the cap
             Case{10, 0, std::nullopt, true, 0.0},                          // at the cap
         }) {
        SCOPED_TRACE(testing::Message() << "lab " << c.labLevel << " short " << c.shortOfCap);
        SetLab(NGuildLaboratory::Training, c.labLevel);
        m_Guild->m_TrainingInfoList.clear();
        if (c.trainedMinutesAgo) {
            SetTraining(kSeq, *c.trainedMinutesAgo);
        }
        NCardInstance hero = Hero(3, kSeq, kCapExp - c.shortOfCap);
        EXPECT_DOUBLE_EQ(hero.MaxLevelTrainingTime(c.subtractEarned), c.minutes);
    }
    // Without a laboratory the answer is 0 although 175 is still missing, so 0 alone does not mean
    // the cap is reached.
    m_Guild->m_GuildLabInfo.clear();
    EXPECT_DOUBLE_EQ(Hero(3, kSeq, kCapExp - 175).MaxLevelTrainingTime(false), 0.0);
}

}  // namespace
