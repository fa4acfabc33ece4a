#pragma once

#include <functional>
#include <vector>

namespace eng {

// Answers of the device's services: posted now, run on the main thread at the start of the next frame (before
// its updates), in the order posted. A callback posted while the queue runs waits for the frame after.
class MainThreadQueue {
public:
    MainThreadQueue();
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    void Post(std::function<void()> callback);
    std::size_t PendingCount() const { return m_Pending.size(); }

private:
    void Run();

    std::vector<std::function<void()>> m_Pending;
    int m_Hook = 0;
};

}  // namespace eng
