/*
 * Sends each line to the console and to the listeners from one shared state, built at first use.
 * Write decides whether the console prints, escapes the text once and hands the same escaped text
 * to both. The state has no lock and the console sink is the single-threaded kind, so calls must
 * come from one thread at a time.
 */
#include "engine/core/Log.h"

#include "engine/text/Utf.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <map>
#include <utility>

namespace eng {
namespace {

struct LogState {
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;
    std::shared_ptr<spdlog::logger> console;

    LogState() {
        console = std::make_shared<spdlog::logger>("eng", std::make_shared<spdlog::sinks::stderr_sink_st>());
        // The bare message is printed, because Write puts the level name in front itself.
        console->set_pattern("%v");
        // The logger lets all levels through, which leaves `consoleLevel` in Write as the one
        // filter.
        console->set_level(spdlog::level::trace);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view raw) {
    LogState& state = State();
    // The comparison relies on LogLevel being declared from least to most severe.
    const bool printed = state.consoleEnabled && level >= state.consoleLevel;
    // Leaves before the escaping work when nobody would receive the line.
    if (!printed && state.listeners.empty()) {
        return;
    }
    // A line may carry a peer's text: what would steer the terminal is written as "\xNN".
    const std::string quoted = Utf::Printable(raw, true);
    const std::string_view text = quoted;
    if (printed) {
        // The text goes in as an argument, not as the format, so braces in it are printed as they
        // are.
        state.console->log(ToSpd(level), "{}: {}", Log::LevelName(level), text);
    }
    // A listener may remove itself while it runs: walk a copy.
    if (!state.listeners.empty()) {
        // Listeners run in order of id, which is the order they were added. One added during the
        // walk first hears the next line, and one removed by an earlier listener still hears this
        // one.
        auto listeners = state.listeners;
        for (auto& [id, listener] : listeners) {
            listener(level, text);
        }
    }
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    // Ids count upwards and are not reused after a removal, so a stale id cannot remove a newer
    // listener.
    int id = state.nextId++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    State().listeners.erase(id);
}

void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}

LogLevel Log::ConsoleLevel() {
    return State().consoleLevel;
}

void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

namespace {
// One table serves both directions, so a name printed by LevelName is read back by LevelFromName.
constexpr std::array<std::pair<LogLevel, std::string_view>, 4> kLevelNames{{
    {LogLevel::Debug, "debug"},
    {LogLevel::Info, "info"},
    {LogLevel::Warning, "warning"},
    {LogLevel::Error, "error"},
}};
}  // namespace

std::string_view Log::LevelName(LogLevel level) {
    for (const auto& [value, name] : kLevelNames) {
        if (value == level) {
            return name;
        }
    }
    return "info";
}

// The match is exact and case-sensitive: "Warning" gives no level.
std::optional<LogLevel> Log::LevelFromName(std::string_view name) {
    for (const auto& [value, levelName] : kLevelNames) {
        if (levelName == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace eng
