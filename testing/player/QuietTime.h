#pragma once

#include "engine/core/Time.h"

#include <string>

namespace testing_player {

// The game time a walk has gone without a new step. Its bound is in seconds of game time, not frames, so
// that a walk is judged alike whatever the run's step (--step 1 and --step 0.001 wait the same while a box
// fades or a scene loads).
class QuietTime {
public:
    explicit QuietTime(double boundSeconds) : m_Bound(boundSeconds) {}

    void Reset() { m_Seconds = 0.0; }
    // Adds the frame's unscaled time (a battle's speed-up does not shorten the bound); true once past the
    // bound.
    bool Tick() {
        m_Last = m_Seconds;
        m_Seconds += static_cast<double>(eng::Time::UnscaledDeltaTime());
        return m_Seconds > m_Bound;
    }
    // Whether the last Tick carried the quiet time across that many seconds.
    bool Crossed(double seconds) const { return m_Last <= seconds && m_Seconds > seconds; }
    double Bound() const { return m_Bound; }
    // "nothing new within 30 seconds of game time".
    std::string Text() const {
        return "nothing new within " + std::to_string(static_cast<long long>(m_Bound)) + " seconds of game time";
    }

private:
    double m_Bound;
    double m_Seconds = 0.0;
    double m_Last = 0.0;
};

}  // namespace testing_player
