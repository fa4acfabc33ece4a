#pragma once

#include "engine/platform/Platform.h"
#include "tests/support/FrameTest.h"

namespace testsupport {

// A frame-loop test over fresh local device services and an empty device configuration.
class DeviceTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::Platform::Reset();
    }
    void TearDown() override {
        eng::Platform::Reset();
        FrameTest::TearDown();
    }
};

}  // namespace testsupport
