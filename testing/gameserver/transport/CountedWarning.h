#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

namespace testing_gameserver {

// A warning a peer can trigger as often as it likes: the first one is written at once, the later ones are
// counted and written as one line with their count at most once a second, so that a flood of bad requests
// costs the log one line a second. What is still counted is written when the warning goes.
class CountedWarning {
public:
    // `what` names the event, e.g. "game stand-in: a body over the limit refused with 413".
    explicit CountedWarning(std::string what);
    ~CountedWarning();
    CountedWarning(const CountedWarning&) = delete;
    CountedWarning& operator=(const CountedWarning&) = delete;

    void Note();
    // Writes what is still counted now (a server that stops says it before its last line).
    void Flush();
    // Every event noted so far, written or counted.
    std::uint64_t Total() const;

private:
    void WriteCounted();
    std::string m_What;
    mutable std::mutex m_Mutex;
    std::uint64_t m_Total = 0;
    std::uint64_t m_Unwritten = 0;
    std::chrono::steady_clock::time_point m_LastWritten{};
};

}  // namespace testing_gameserver
