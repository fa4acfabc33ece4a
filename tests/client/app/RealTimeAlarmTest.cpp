/*
 * Checks that alarms set in unscaled time wake resting components in the first frame that reaches
 * their moment, and in the right order. A probe component notes each update in its own frame list
 * and in a name list shared by all probes, then rests again, so an entry made after its set-up
 * stands for one wake-up. The tests make probes, set alarms relative to the current unscaled time
 * and step the engine frame by frame. The name list is static and outlives the probes, so it is
 * emptied before each test.
 */
#include "client/base/NRealTimeAlarm.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& Woken() {
    static std::vector<std::string> woken;
    return woken;
}

// Writes down each update (its object's name and the frame) and rests again at once.
class AlarmProbe : public eng::Component {
    ENG_CLASS(AlarmProbe, eng::Component)
public:
    void Update() override {
        m_Frames.push_back(eng::Time::FrameCount());
        Woken().push_back(Owner().Name());
        eng::World::Get().RestFrameSteps(*this, kUpdate);
    }
    std::vector<std::int64_t> m_Frames;
};
ENG_OPERATIONS(AlarmProbe)

class RealTimeAlarmTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Woken().clear();
    }
    // A probe that has had its first update and rests.
    static AlarmProbe* Probe(const char* name) {
        auto* probe = eng::SceneObject::Create(name)->AddComponent<AlarmProbe>();
        eng::testing::RunFrames(1);
        // The update of the first frame is already noted and would count as a wake-up. The name
        // list is shared, so making another probe also drops what earlier probes wrote.
        probe->m_Frames.clear();
        Woken().clear();
        return probe;
    }
};

TEST_F(RealTimeAlarmTest, ARestingComponentUpdatesInTheFirstFrameThatReachesItsMomentAndTheHookGoes) {
    AlarmProbe* probe = Probe("probe");
    const std::int64_t frame = eng::Time::FrameCount();
    // Six steps of 1/60 s reach a tenth of a second.
    NRealTimeAlarm::Set(*probe, eng::Time::UnscaledTime() + 0.1);
    EXPECT_TRUE(NRealTimeAlarm::IsSet(*probe));
    eng::testing::RunFrames(5);
    EXPECT_TRUE(probe->m_Frames.empty());
    // The alarm is due in the first of these three frames; the other two show that it does not
    // ring again.
    eng::testing::RunFrames(3);
    EXPECT_EQ(probe->m_Frames, std::vector<std::int64_t>{frame + 6});
    EXPECT_FALSE(NRealTimeAlarm::IsSet(*probe));
    EXPECT_EQ(NRealTimeAlarm::Count(), 0) << "no alarm, no frame hook";
}

TEST_F(RealTimeAlarmTest, AnAlarmMovedCancelledOrOutlivedByItsComponentRingsAsLastSetOrNotAtAll) {
    struct Case {
        const char* what;
        void (*change)(AlarmProbe&);
        std::int64_t wokenAfter;  // frames; 0 for never
    };
    // Each case starts from an alarm six frames away. At 60 steps a second 0.2 s means frame 12
    // and 0.05 s frame 3, while a moment equal to now is reached in the very next frame.
    const Case cases[] = {
        {"moved later", [](AlarmProbe& p) { NRealTimeAlarm::Set(p, eng::Time::UnscaledTime() + 0.2); }, 12},
        {"moved sooner", [](AlarmProbe& p) { NRealTimeAlarm::Set(p, eng::Time::UnscaledTime() + 0.05); }, 3},
        {"cancelled", [](AlarmProbe& p) { NRealTimeAlarm::Cancel(p); }, 0},
        {"rested with it", [](AlarmProbe& p) { NRealTimeAlarm::RestUntil(p, eng::Time::UnscaledTime()); }, 1},
        {"object destroyed", [](AlarmProbe& p) { eng::World::DestroyImmediate(&p.Owner()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlarmProbe* probe = Probe(c.what);
        const std::int64_t frame = eng::Time::FrameCount();
        NRealTimeAlarm::Set(*probe, eng::Time::UnscaledTime() + 0.1);
        c.change(*probe);
        // Twenty frames go past both the first moment (6) and the latest one (12), so an alarm
        // left behind by the change would show up.
        eng::testing::RunFrames(20);
        if (c.wokenAfter > 0) {
            EXPECT_EQ(probe->m_Frames, std::vector<std::int64_t>{frame + c.wokenAfter});
            eng::World::DestroyImmediate(&probe->Owner());
        } else {
            // In the destroyed case the probe pointer dangles here, so the shared name list is
            // read and not the probe's own.
            EXPECT_TRUE(Woken().empty());
        }
        EXPECT_EQ(NRealTimeAlarm::Count(), 0);
    }
}

TEST_F(RealTimeAlarmTest, ComponentsDueInOneFrameUpdateByTheirMomentsThenAsTheirAlarmsWereSet) {
    AlarmProbe* a = Probe("a");
    AlarmProbe* b = Probe("b");
    AlarmProbe* c = Probe("c");
    const double now = eng::Time::UnscaledTime();
    // Frame 2 ends at 0.033 s and frame 3 at 0.05 s, so all three fall due in frame 3. There b has
    // the earlier moment, and a and c tie, which leaves the order of their Set calls to decide.
    NRealTimeAlarm::Set(*a, now + 0.045);
    NRealTimeAlarm::Set(*b, now + 0.04);
    NRealTimeAlarm::Set(*c, now + 0.045);
    eng::testing::RunFrames(2);
    EXPECT_TRUE(Woken().empty());
    eng::testing::RunFrames(1);
    EXPECT_EQ(Woken(), (std::vector<std::string>{"b", "a", "c"}));
}

}  // namespace
