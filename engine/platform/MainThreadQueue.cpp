/*
 * Collects callbacks and runs them from an early-update frame hook that lives exactly as long as
 * the queue.
 */
#include "engine/platform/MainThreadQueue.h"

#include "engine/core/Application.h"

namespace eng {

MainThreadQueue::MainThreadQueue() {
    m_Hook = Application::AddFrameHook(FramePhase::EarlyUpdate, [this] { Run(); });
}

MainThreadQueue::~MainThreadQueue() {
    Application::RemoveFrameHook(m_Hook);
}

void MainThreadQueue::Post(std::function<void()> callback) {
    m_Pending.push_back(std::move(callback));
}

void MainThreadQueue::Run() {
    // The batch is taken out first, so a callback that posts neither disturbs this loop nor runs
    // in it.
    std::vector<std::function<void()>> ready = std::move(m_Pending);
    m_Pending.clear();
    for (std::function<void()>& callback : ready) {
        if (callback) {
            callback();
        }
    }
}

}  // namespace eng
