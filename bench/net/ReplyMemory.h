#pragma once

#include <optional>

// The peak of what reading a game reply at its size bound holds, over the bound; none when it could not be
// read (the reason printed).
std::optional<double> ReplyAtBoundPeakOverBound();
