/*
 * Counts events under one mutex and logs them through WriteCounted, which Note, Flush and the
 * destructor call with the lock already held.
 */
#include "testing/gameserver/transport/CountedWarning.h"

#include "engine/core/Log.h"

namespace testing_gameserver {

namespace {
constexpr std::chrono::seconds kInterval{1};
}  // namespace

CountedWarning::CountedWarning(std::string what) : m_What(std::move(what)) {}

CountedWarning::~CountedWarning() {
    std::lock_guard lock(m_Mutex);
    WriteCounted();
}

void CountedWarning::Note() {
    std::lock_guard lock(m_Mutex);
    ++m_Total;
    ++m_Unwritten;
    const auto now = std::chrono::steady_clock::now();
    // The first event has its own test because m_LastWritten is not yet set.
    if (m_Total == 1 || now - m_LastWritten >= kInterval) {
        WriteCounted();
        m_LastWritten = now;
    }
}

void CountedWarning::Flush() {
    std::lock_guard lock(m_Mutex);
    WriteCounted();
}

std::uint64_t CountedWarning::Total() const {
    std::lock_guard lock(m_Mutex);
    return m_Total;
}

// Notes at 0, 0.3, 0.6 and 1.2 seconds give one plain line, then one counting 3.
void CountedWarning::WriteCounted() {
    if (m_Unwritten == 0) {
        return;
    }
    if (m_Unwritten == 1) {
        eng::Log::Warning("{}", m_What);
    } else {
        eng::Log::Warning("{} ({} times since the last such line)", m_What, m_Unwritten);
    }
    m_Unwritten = 0;
}

}  // namespace testing_gameserver
