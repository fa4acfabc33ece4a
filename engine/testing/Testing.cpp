/*
 * Gives tests a known starting state, steps the application by fixed amounts and records log
 * output. ResetEngine clears state held in engine-wide statics, so a test calls it before building
 * its scene. RunFrames and RunUntil both advance through Application::Step.
 */
#include "engine/testing/Testing.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene3d/Graphics.h"
#include "engine/scene3d/RenderSettings.h"

#include <algorithm>

namespace eng::testing {

void ResetEngine() {
    SceneManager::CancelPending();
    World::Reset();
    SceneManager::ClearRegistry();
    AudioClip::ClearRegistry();
    Graphics::Reset();
    RenderSettings::Reset();
    Physics::Reset();
    NavMesh::Clear();
    Application::Reset();
    // A fixed seed makes random draws repeat from one test to the next.
    Random::InitState(0);
}

void RunFrames(std::int64_t frames, float step) {
    for (std::int64_t i = 0; i < frames; ++i) {
        Application::Step(step);
    }
}

bool RunUntil(const std::function<bool()>& condition, std::int64_t maxFrames, float step) {
    for (std::int64_t i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        Application::Step(step);
    }
    // Looks once more after the last frame, so a condition met by that frame still counts; with
    // maxFrames 0 this is the sole check.
    return condition();
}

LogCapture::LogCapture(bool quietConsole) : m_Quieted(quietConsole) {
    // The listener holds this object's address, so the capture must stay in place until its
    // destructor removes the listener.
    m_Listener = Log::AddListener([this](LogLevel level, std::string_view text) {
        m_Lines.push_back({level, std::string(text)});
    });
    if (quietConsole) {
        Log::SetConsoleEnabled(false);
    }
}

LogCapture::~LogCapture() {
    Log::RemoveListener(m_Listener);
    if (m_Quieted) {
        Log::SetConsoleEnabled(true);
    }
}

bool LogCapture::Contains(std::string_view fragment) const {
    // An empty fragment matches any recorded line, so the result then tells whether anything was
    // logged.
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [&](const Line& line) { return line.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(m_Lines.begin(), m_Lines.end(), [&](const Line& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(m_Lines.begin(), m_Lines.end(), [&](const Line& line) { return line.level == level; }));
}

}  // namespace eng::testing
