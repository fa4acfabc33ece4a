#pragma once

#include "engine/math/Vector.h"

#include <gtest/gtest.h>

namespace testsupport {

// Each component of the point within the tolerance of the expected one.
inline void ExpectNear(const eng::Vector3& actual, const eng::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace testsupport
