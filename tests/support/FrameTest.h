#pragma once

#include "engine/testing/Testing.h"

#include <gtest/gtest.h>

namespace testsupport {

// A test over the frame loop: a fresh engine before and after each test.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { eng::testing::ResetEngine(); }
    void TearDown() override { eng::testing::ResetEngine(); }
};

}  // namespace testsupport
