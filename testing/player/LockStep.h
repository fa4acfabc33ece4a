#pragma once

#include <cstdint>
#include <optional>

namespace testing_player {

// Makes a run a function of its seed and its input: the shared generator is seeded (again as each battle
// scene comes in), the device clock is
// pinned to a fixed start that follows the fixed-step clock (unscaled game time, UTC, no zone offset), and
// the HTTP client hands every reply over in the first poll after the frame its request went out, waiting for
// it there instead of letting wall time decide (eng::LockStepHttpClient). Install it before the stand-ins
// start, so that their threads read the pinned clock from the first request.
class LockStep {
public:
    // 2026-01-05 09:00 UTC, a Monday morning: far from a day's, a week's or a month's turn.
    static constexpr int kStartYear = 2026;
    static constexpr int kStartMonth = 1;
    static constexpr int kStartDay = 5;
    static constexpr int kStartHour = 9;

    // `savedUntil`: the latest time the run's accounts already hold (DateTime ticks); past the fixed instant,
    // the clock then starts at the first whole minute after it, so that nothing the stand-in saves goes
    // backwards and a second run on a folder meets the same day as a player coming back does.
    static void Install(std::uint32_t seed, std::optional<std::int64_t> savedUntil = std::nullopt);
    // The system's clock and HTTP client again (tests, a bench that runs twice).
    static void Remove();
    static bool Installed();

    // Wall seconds frames spent waiting for the stand-ins' replies.
    static double BlockedSeconds();
};

}  // namespace testing_player
