#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::testing {

inline constexpr float kDefaultStep = 1.0f / 60.0f;

// A fresh engine: no objects, tasks, pending loads or scene registry, the clock at zero, the seed fixed.
void ResetEngine();

// Runs frames with a fixed step.
void RunFrames(std::int64_t frames, float step = kDefaultStep);
// Runs frames until the condition holds, checked before each frame; false when the bound is reached first.
bool RunUntil(const std::function<bool()>& condition, std::int64_t maxFrames = 600,
              float step = kDefaultStep);

// Records every log line while it lives.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    explicit LogCapture(bool quietConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_Lines; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { m_Lines.clear(); }

private:
    std::vector<Line> m_Lines;
    int m_Listener;
    bool m_Quieted;
};

}  // namespace eng::testing
