#pragma once

#include "client/battle/screen/NBuffPresentGui.h"
#include "engine/core/Time.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/bufftypes/HealDrainFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace bufftypes {

// The heal and drain field, driven by whole battle frames, with a heal-blocking kind at hand and the
// banners read with their numbers.
class UpdateFamilyTest : public HealDrainTest {
protected:
    static constexpr int kIgnitionRow = 50;

    void SetUp() override {
        HealDrainTest::SetUp();
        Row({.id = kIgnitionRow, .type = NBuffType::Ignition, .time = 100.0f});
        // Whole seconds in one frame, so that one frame is one tick.
        m_MaxDelta = eng::Time::MaximumDeltaTime();
        eng::Time::SetMaximumDeltaTime(10.0f);
    }
    void TearDown() override {
        eng::Time::SetMaximumDeltaTime(m_MaxDelta);
        HealDrainTest::TearDown();
    }
    // A heal-blocking kind carried by the unit.
    void BlockHeals(NPlayer* unit) { Give(unit, kIgnitionRow, false, nullptr, nullptr, unit); }
    // One battle frame of that many seconds: every unit updates its buffs once.
    static void Seconds(float seconds) { eng::testing::RunFrames(1, seconds); }

    // The banners floating now with their numbers, in order.
    std::vector<std::pair<std::string, int>> Numbers() const {
        std::vector<std::pair<std::string, int>> shown;
        for (int i = 0; i < m_Camera->ChildCount(); ++i) {
            if (auto* popup = m_Camera->GetChild(i)->GetComponent<NBuffPresentGui>()) {
                shown.emplace_back(popup->m_BuffString, popup->m_BuffPresentValue);
            }
        }
        return shown;
    }

    float m_MaxDelta = 0.0f;
};

}  // namespace bufftypes
