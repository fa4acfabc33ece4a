// Where a unit walks to strike a target: just inside its range on its own side of the target, turned around
// the target in steps of atan(0.8 / (range + 0.8)) while other units stand there or head there.
#include "client/battle/realtime/units/NRealTurnAi.h"
#include "client/data/NSkillData.h"
#include "tests/client/battle/units/UnitFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr float kRange = 1.2f;

// The walker at (0, 0, -5) and its target at the centre; the walker's active skill reaches 1.2.
class ArrivalPositionTest : public testsupport::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        m_Walker = MakeUnit(1, NTeamFlag::User, {0.0f, 0.0f, -5.0f});
        m_Target = MakeUnit(2, NTeamFlag::Enemy, {0.0f, 0.0f, 0.0f});
        auto skill = std::make_shared<NSkillData>();
        skill->m_AttackRage = kRange;
        Ai(m_Walker).SetActiveSkillData(skill);
        eng::testing::RunFrames(1);
        ASSERT_FLOAT_EQ(Ai(m_Walker).GetAttackRange(), kRange);
        m_Room = m_Target->GetRadius() + 0.8f;
        m_Step = std::atan(0.8f / (kRange + 0.8f));
        m_Start = {0.0f, 0.0f, -(kRange - 0.1f + m_Target->GetRadius())};
    }
    static NRealTurnAi& Ai(NPlayer* unit) { return static_cast<NRealTurnAi&>(*unit->m_Ai); }

    // The start turned about the target by j steps; +z turns towards +x for the clockwise side.
    eng::Vector3 Candidate(int j) const {
        const float angle = static_cast<float>(j) * m_Step;
        return {m_Start.x * std::cos(angle) + m_Start.z * std::sin(angle), 0.0f,
                -m_Start.x * std::sin(angle) + m_Start.z * std::cos(angle)};
    }
    // A point that a unit of the hero's size just overlaps, 0.05 deep, outward from the candidate.
    eng::Vector3 JustBlocking(int j) const {
        const eng::Vector3 at = Candidate(j);
        return at * ((eng::Magnitude(at) + m_Room - 0.05f) / eng::Magnitude(at));
    }
    static void ExpectNear(const eng::Vector3& actual, const eng::Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    NPlayer* m_Walker = nullptr;
    NPlayer* m_Target = nullptr;
    float m_Room = 0.0f;
    float m_Step = 0.0f;
    eng::Vector3 m_Start{0.0f};
};

TEST_F(ArrivalPositionTest, TheStartIsJustInsideRangeOnTheWalkersSideUnlessOthersStandOrHeadThere) {
    struct Blocker {
        int candidate;  // the turned place it just overlaps
        bool standing;  // else it stands far away and heads there
        bool dead = false;
    };
    struct Case {
        const char* name;
        std::vector<Blocker> blockers;
        int expected;  // the turned place chosen
    };
    const std::vector<Case> cases = {
        {"nobody near", {}, 0},
        {"the start and the first counter-clockwise place taken: clockwise wins", {{0, true}, {-1, true}}, 1},
        {"only the start taken: a tie goes counter-clockwise", {{0, true}}, -1},
        {"a unit heading for the start blocks it while still far away", {{0, false}}, -1},
        {"a dead unit on the start is no obstacle", {{0, true, true}}, 0},
    };
    std::uint64_t seq = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<NPlayer*> placed;
        for (const Blocker& b : c.blockers) {
            NPlayer* unit = MakeUnit(seq++, NTeamFlag::User,
                                     b.standing ? JustBlocking(b.candidate) : eng::Vector3{8.0f, 0.0f, 8.0f});
            Record(unit).m_Death = b.dead;
            placed.push_back(unit);
        }
        eng::testing::RunFrames(1);
        for (std::size_t i = 0; i < c.blockers.size(); ++i) {
            if (!c.blockers[i].standing) {
                ASSERT_TRUE(placed[i]->m_Ai->NavMove(JustBlocking(c.blockers[i].candidate)));
                ASSERT_TRUE(placed[i]->m_Ai->IsNavActive());
            }
        }
        ExpectNear(Ai(m_Walker).FindBestArrivedPosition(m_Target, {0.0f, 0.0f, 0.0f}), Candidate(c.expected));
        for (NPlayer* unit : placed) {
            Record(unit).m_Death = true;
        }
    }
}

TEST_F(ArrivalPositionTest, OneDirectionTriesThreePlacesAndSumsTheOverlaps) {
    struct Case {
        const char* name;
        std::vector<int> taken;
        int best;
        float overlap;
    };
    const std::vector<Case> cases = {
        {"the start free", {}, 0, 0.0f},
        {"the start taken", {0}, 1, 0.05f},
        {"the second step reaches about 43.6 degrees", {0, 1}, 2, 0.1f},
        {"all three taken: the last, and all three overlaps", {0, 1, 2}, 2, 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<NPlayer*> obstacles;
        std::uint64_t seq = 20;
        for (int j : c.taken) {
            obstacles.push_back(MakeUnit(seq++, NTeamFlag::Enemy, JustBlocking(j)));
        }
        float overlap = -1.0f;
        eng::Vector3 best{-1.0f};
        Ai(m_Walker)._GetCollionCount(obstacles, true, {0.0f, 0.0f, 0.0f}, m_Start, overlap, best);
        ExpectNear(best, Candidate(c.best));
        EXPECT_NEAR(overlap, c.overlap, 1e-4f);
    }
    EXPECT_NEAR(2.0f * m_Step, 0.7610f, 1e-4f);
}

TEST_F(ArrivalPositionTest, AStartAtThePivotOrAWalkAlreadyUnderWayIsKept) {
    // Without a target the search runs around the pivot; a start on the pivot is kept even where a unit
    // stands.
    const eng::Vector3 pivot{2.0f, 0.0f, 2.0f};
    MakeUnit(30, NTeamFlag::User, pivot);
    eng::testing::RunFrames(1);
    ExpectNear(Ai(m_Walker).FindBestArrivedPosition(nullptr, pivot), pivot);

    // A walker under way keeps aiming where it goes, not at a fresh place on its side.
    const eng::Vector3 heading{-3.0f, 0.0f, 3.0f};
    ASSERT_TRUE(m_Walker->m_Ai->NavMove(heading));
    ExpectNear(Ai(m_Walker).FindBestArrivedPosition(m_Target, {0.0f, 0.0f, 0.0f}), heading);
}

}  // namespace
