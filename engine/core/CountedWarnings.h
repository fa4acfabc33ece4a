#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace eng {

// Warnings a peer can set off at its own rate (a dropped line, an unreadable field), said once a kind per
// period and counted in between, so that the log grows at the period's rate and not the peer's. The first
// warning of a quiet kind is said at once; the ones after it within the period are counted and said as one
// line with their count at the kind's next warning after the period, or at Flush. Kinds are the caller's
// fixed names (never a peer's text); the text of a counted warning is not kept. Not locked: the owner's
// thread or lock keeps it.
class CountedWarnings {
public:
    // `prefix` opens every line ("chat stand-in: ..."); the period and the times given are in seconds of any
    // one clock the caller keeps.
    explicit CountedWarnings(std::string prefix, double periodSeconds = 1.0)
        : m_Prefix(std::move(prefix)), m_Period(periodSeconds) {}

    void Warn(std::string_view kind, std::string_view text, double now);
    // On the wall clock (seconds of the steady clock): for warnings of a peer's rate outside any loop's time.
    void Warn(std::string_view kind, std::string_view text) { Warn(kind, text, WallSeconds()); }
    static double WallSeconds();
    // Says the count of every kind whose period has ended with warnings held back.
    void Flush(double now);
    // Says the count of every kind with warnings held back, whatever its period (a stop's last word).
    void FlushAll();
    // Every warning of the kind so far, said or counted.
    std::uint64_t Total(std::string_view kind) const;

private:
    struct Kind {
        double since = 0.0;
        std::uint64_t held = 0;
        std::uint64_t total = 0;
    };
    bool Within(const Kind& kind, double now) const;
    void SayHeld(const std::string& name, Kind& kind);

    std::string m_Prefix;
    double m_Period;
    std::map<std::string, Kind, std::less<>> m_Kinds;
};

}  // namespace eng
