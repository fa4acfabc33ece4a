#include "tests/client/battle/buffhooks/BuffHookFixture.h"

#include "client/battle/buffhooks/NAttributeRatioHooks.h"

#include <algorithm>
#include <cmath>

namespace buffhooks {
namespace {

using AttributeRatioHooksTest = BuffHookTest;

// Each kind of the ratio hook, in its forms and for both asks of the damage road: the running sum it is
// handed and the sum it hands on.
TEST_F(AttributeRatioHooksTest, EachKindChangesTheRunningSumOnItsAsk) {
    struct Case {
        NBuffType kind;
        bool active;
        float persent;
        bool advantageous;
        float running;
        float ratio;
    };
    const Case cases[] = {
        // Lowered on the advantage ask, between 0 and the sum it came as.
        {NBuffType::ElementDestruction, false, 20.0f, true, 0.5f, 0.3f},
        {NBuffType::ElementDestruction, false, 80.0f, true, 0.5f, 0.0f},
        {NBuffType::ElementDestruction, false, 20.0f, true, 0.0f, 0.0f},
        {NBuffType::ElementDestruction, false, -20.0f, true, 0.5f, 0.5f},
        {NBuffType::ElementDestruction, true, 20.0f, true, 0.5f, 0.3f},
        {NBuffType::ElementDestruction, false, 20.0f, false, 0.5f, 0.5f},
        // Raised on the advantage ask, either form.
        {NBuffType::AtomAmplification, false, 25.0f, true, 0.1f, 0.35f},
        {NBuffType::AtomAmplification, true, 25.0f, true, 0.0f, 0.25f},
        {NBuffType::AtomAmplification, false, 25.0f, false, 0.1f, 0.1f},
        // Raised on the disadvantage ask, active copy only.
        {NBuffType::Spectrum, true, 15.0f, false, 0.0f, 0.15f},
        {NBuffType::Spectrum, true, 15.0f, true, 0.0f, 0.0f},
        {NBuffType::Spectrum, false, 15.0f, false, 0.0f, 0.0f},
        // Raised on both asks, active copy only.
        {NBuffType::ThorShield, true, 10.0f, true, 0.2f, 0.3f},
        {NBuffType::ThorShield, true, 10.0f, false, 0.2f, 0.3f},
        {NBuffType::ThorShield, false, 10.0f, true, 0.2f, 0.2f},
        // A kind the hook does not name hands the sum on.
        {NBuffType::AD, true, 50.0f, true, 0.4f, 0.4f},
    };
    for (const NBuffType kind : NAttributeRatioHooks::kKinds) {
        EXPECT_TRUE(
            std::any_of(std::begin(cases), std::end(cases), [kind](const Case& c) { return c.kind == kind; }))
            << eng::EnumName(kind) << " has a row";
    }
    int id = 100;
    for (const Case& c : cases) {
        Kind(++id, c.kind, c.persent);
    }
    Commit();
    NPlayer* unit = Unit(NTeamFlag::User);
    id = 100;
    for (const Case& c : cases) {
        const std::shared_ptr<NBuffInstance> buff = Cast(unit, ++id, c.active, unit, unit);
        ASSERT_TRUE(buff);
        float ratio = -1.0f;
        buff->OnBuffNotify_AttributeRatio(c.advantageous, c.running, ratio);
        EXPECT_NEAR(ratio, c.ratio, 1e-6f)
            << eng::EnumName(c.kind) << (c.active ? " active" : " plain") << ", " << c.persent << "% on "
            << c.running << (c.advantageous ? " (advantage)" : " (disadvantage)");
    }
}

}  // namespace
}  // namespace buffhooks
