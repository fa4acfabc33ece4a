/*
 * Keeps repeated warnings from flooding the log. The first of a kind is logged and opens a period;
 * those that follow within it are counted, and the count is logged by the next warning after the
 * period or by a flush. Callers pass the time in seconds.
 */
#include "engine/core/CountedWarnings.h"

#include "engine/core/Log.h"

namespace eng {

bool CountedWarnings::Within(const Kind& kind, double now) const {
    // A clock set back (a new run of the frame loop) ends the period too.
    return now >= kind.since && now - kind.since < m_Period;
}

void CountedWarnings::SayHeld(const std::string& name, Kind& kind) {
    if (kind.held > 0) {
        Log::Warning("{}: {} more of \"{}\" in the last {:g} s ({} in all)", m_Prefix, kind.held, name,
                     m_Period, kind.total);
        kind.held = 0;
    }
}

void CountedWarnings::Warn(std::string_view kind, std::string_view text, double now) {
    auto found = m_Kinds.find(kind);
    if (found == m_Kinds.end()) {
        found = m_Kinds.emplace(std::string(kind), Kind{now, 0, 0}).first;
    } else if (Within(found->second, now)) {
        ++found->second.held;
        ++found->second.total;
        return;
    } else {
        // The summary comes before the new warning is counted. With a period of 10, warnings at 0,
        // 1, 2 and 12 log the first, then "2 more" with 3 in all, then the fourth.
        SayHeld(found->first, found->second);
        found->second.since = now;
    }
    ++found->second.total;
    Log::Warning("{}: {}", m_Prefix, text);
}

void CountedWarnings::Flush(double now) {
    for (auto& [name, kind] : m_Kinds) {
        if (!Within(kind, now)) {
            SayHeld(name, kind);
        }
    }
}

// Periods stay open: a warning that comes before its kind's period ends is still held back.
void CountedWarnings::FlushAll() {
    for (auto& [name, kind] : m_Kinds) {
        SayHeld(name, kind);
    }
}

double CountedWarnings::WallSeconds() {
    // The steady clock's zero point is arbitrary, so only differences between these values mean
    // anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::uint64_t CountedWarnings::Total(std::string_view kind) const {
    const auto found = m_Kinds.find(kind);
    return found == m_Kinds.end() ? 0 : found->second.total;
}

}  // namespace eng
