#pragma once

#include "engine/core/TaskFramePool.h"
#include "engine/core/Time.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class Component;
struct TaskState;

enum class TaskWait : std::uint8_t {
    Ready,
    NextFrame,
    EndOfFrame,
    FixedStep,
    ScaledTime,
    RealTime,
    Condition,
    Task
};

// A resumable task: a coroutine resumed by the frame loop on behalf of its owner component.
//   eng::Task NFoo::CoFadeIn() { co_await eng::Seconds(0.5f); ... }
// It starts with Component::StartTask, which runs its first step at once; awaiting a Task from inside
// another task runs it as a sub-task that ends with its parent.
class Task {
public:
    struct promise_type {
        // The wait lives in the coroutine frame so that the per-frame passes touch nothing else.
        TaskState* state = nullptr;
        std::int64_t waitStamp = 0;  // the frame or fixed step from which the wait may end
        double waitUntil = 0.0;
        TaskWait wait = TaskWait::Ready;
        bool running = false;
        bool stopRequested = false;

        // Frames come from the task pool, so that the passes read them side by side.
        static void* operator new(std::size_t size) { return TaskFramePool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            TaskFramePool::Free(frame, size);
        }

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : m_Handle(handle) {}
    Task(Task&& other) noexcept : m_Handle(other.m_Handle) { other.m_Handle = {}; }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool Valid() const { return static_cast<bool>(m_Handle); }
    Handle Release() {
        Handle handle = m_Handle;
        m_Handle = {};
        return handle;
    }

    struct SubTaskAwaiter;
    SubTaskAwaiter operator co_await() &&;

private:
    Handle m_Handle;
};

struct Task::SubTaskAwaiter {
    Task task;
    bool await_ready() const noexcept { return !task.Valid(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};

inline Task::SubTaskAwaiter Task::operator co_await() && {
    return SubTaskAwaiter{std::move(*this)};
}

// A started task seen from outside: it can be asked whether it still runs, stopped, or awaited.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskState> state) : m_State(std::move(state)) {}

    bool IsRunning() const;
    void Stop() const;
    std::string Name() const;

    struct Awaiter {
        std::shared_ptr<TaskState> target;
        bool await_ready() const noexcept;
        bool await_suspend(Task::Handle waiter);
        void await_resume() const noexcept {}
    };
    // Resumes the awaiting task when this one ends, whether it finished or was stopped.
    Awaiter operator co_await() const { return Awaiter{m_State.lock()}; }

private:
    std::weak_ptr<TaskState> m_State;
};

// Scheduler bookkeeping of one task; it outlives the coroutine frame while handles or waiters read it.
struct TaskState {
    Task::Handle handle;  // null once ended
    std::size_t slot = 0;
    Component* owner = nullptr;
    bool ended = false;
    TaskState* awaited = nullptr;  // the task this one waits for
    TaskState* child = nullptr;    // a sub-task, stopped with this one
    std::function<bool()> condition;
    std::vector<TaskState*> waiters;
    std::string name;
};

// Resumes after the next frame's updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    // Inline: it is the commonest wait, resumed by the thousand every frame.
    void await_suspend(Task::Handle handle) const noexcept {
        Task::promise_type& promise = handle.promise();
        promise.wait = TaskWait::NextFrame;
        promise.waitStamp = Time::FrameCount();
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after late updates (or the next frame's end when already there).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes after the next fixed update.
struct FixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of scaled time have passed (never while the time scale is 0).
struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of unscaled time have passed.
struct RealSeconds {
    float seconds;
    explicit RealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const noexcept {}
};

// Checked once per frame after the updates, from the next frame on; resumes when it returns true.
//
// GCC 12 destroys a lambda written inside a co_await expression twice, so such a lambda may capture only
// what is trivially destructible (this, references, plain values). A condition that owns something (a
// shared_ptr, a string) goes into a named std::function first: the check below enforces it.
struct Until {
    std::function<bool()> condition;
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, std::function<bool()>>) explicit Until(F&& c)
        : condition(std::forward<F>(c)) {
        static_assert(std::is_trivially_destructible_v<std::decay_t<F>>,
                      "a condition that owns its captures must be a named std::function<bool()>");
    }
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle);
    void await_resume() const noexcept {}
};

// The task list and its passes, driven by the frame loop.
class TaskScheduler {
public:
    static TaskScheduler& Get();

    // Registers the task with its owner and runs its first step at once. An empty state when it cannot run.
    std::shared_ptr<TaskState> Start(Task task, Component* owner, std::string name);
    // Stops the task; a task stopped from inside its own step ends at its next suspension.
    void Stop(TaskState* state);
    void StopAll(Component* owner);
    void StopNamed(Component* owner, std::string_view name);

    void ResumeFixedStep();
    void ResumeAfterUpdate();
    void ResumeEndOfFrame();
    // Drops ended tasks; called at the end of every frame.
    void Compact();
    void Clear();

    std::size_t RunningCount() const;
    std::int64_t FixedStepCount() const { return m_FixedSteps; }
    bool InEndOfFramePass() const { return m_InEndPass; }
    void BeginFixedStep() { ++m_FixedSteps; }

    // Used by the awaitables.
    void Suspend(Task::Handle handle, TaskWait wait, std::int64_t stamp, double until = 0.0);
    std::shared_ptr<TaskState> StartSubTask(Task task, TaskState& parent);
    void Await(TaskState& waiter, TaskState& target);

private:
    std::shared_ptr<TaskState> Register(Task task, Component* owner, std::string name);
    void Resume(Task::Handle handle);
    void End(TaskState* state);

    std::vector<std::shared_ptr<TaskState>> m_Tasks;
    // Parallel to m_Tasks: the frames the passes walk, null once a task has ended.
    std::vector<Task::Handle> m_Frames;
    std::int64_t m_FixedSteps = 0;
    bool m_InEndPass = false;
    std::size_t m_Ended = 0;
};

}  // namespace eng
