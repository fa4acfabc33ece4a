/*
 * Runs coroutines that belong to components. The scheduler gives each task a state and runs its
 * first step at once; an awaitable then records in the promise what the task waits for, and the
 * frame passes resume it when that is due. Tasks waiting for another task are resumed by End,
 * where every task finishes, whether it completed or was stopped. End only empties the task's
 * slot, so passes can go on by index while tasks end under them; Compact closes the gaps and
 * therefore must run between passes.
 */
#include "engine/core/Task.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace eng {

// ---- Task ----

void Task::promise_type::unhandled_exception() {
    // No exception leaves a task: it is reported and the task ends.
    try {
        // Throws the exception being handled again, only to sort it by type in the handlers below.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Task {} failed: {}", state ? state->name : std::string(), error.what());
    } catch (...) {
        Log::Error("Task {} failed", state ? state->name : std::string());
    }
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        // The frame held so far is destroyed before the other is taken over. The source is then
        // emptied, so that each frame has one owner and is destroyed once.
        if (m_Handle) {
            m_Handle.destroy();
        }
        m_Handle = other.m_Handle;
        other.m_Handle = {};
    }
    return *this;
}

Task::~Task() {
    // Still set when the task was never handed to the scheduler, for instance when Start refuses
    // it for want of an owner.
    if (m_Handle) {
        m_Handle.destroy();
    }
}

bool Task::SubTaskAwaiter::await_suspend(Handle parent) {
    if (parent.promise().stopRequested) {
        return true;  // the parent ends at this suspension; the sub-task never starts
    }
    auto child = TaskScheduler::Get().StartSubTask(std::move(task), *parent.promise().state);
    // A sub-task that finished within its first step lets the parent go straight on.
    return child && !child->ended;
}

// ---- TaskHandle ----

bool TaskHandle::IsRunning() const {
    auto state = m_State.lock();
    // The state outlives its task until Compact drops it, so a successful lock alone does not mean
    // that the task runs.
    return state && !state->ended;
}

void TaskHandle::Stop() const {
    // The locked pointer keeps the state alive while it is being ended.
    if (auto state = m_State.lock()) {
        TaskScheduler::Get().Stop(state.get());
    }
}

std::string TaskHandle::Name() const {
    auto state = m_State.lock();
    return state ? state->name : std::string();
}

bool TaskHandle::Awaiter::await_ready() const noexcept {
    return !target || target->ended;
}

bool TaskHandle::Awaiter::await_suspend(Task::Handle waiter) {
    TaskState& state = *waiter.promise().state;
    // A task waiting for its own end would never wake, so the wait is refused and the task goes
    // straight on.
    if (&state == target.get()) {
        Log::Error("Task {} cannot wait for itself", state.name);
        return false;
    }
    TaskScheduler::Get().Await(state, *target);
    return true;
}

// ---- awaitables ----

void EndOfFrame::await_suspend(Task::Handle handle) const {
    auto& scheduler = TaskScheduler::Get();
    // Inside the end-of-frame pass the task must wait for the next one: in frame 10 it is stamped
    // 11, and the pass, which takes stamps up to 10, does not resume it again.
    std::int64_t frame = Time::FrameCount() + (scheduler.InEndOfFramePass() ? 1 : 0);
    scheduler.Suspend(handle, TaskWait::EndOfFrame, frame);
}

void FixedStep::await_suspend(Task::Handle handle) const {
    auto& scheduler = TaskScheduler::Get();
    // One past the current count, so a task that suspends during a fixed step is not resumed twice
    // in the same step.
    scheduler.Suspend(handle, TaskWait::FixedStep, scheduler.FixedStepCount() + 1);
}

void Seconds::await_suspend(Task::Handle handle) const {
    // Both the frame and the deadline must pass. A wait of 0.5 begun at 2.0 is due at 2.5, and a
    // wait of zero still lasts until a later frame.
    TaskScheduler::Get().Suspend(handle, TaskWait::ScaledTime, Time::FrameCount(),
                                 Time::TimeSinceStart() + seconds);
}

void RealSeconds::await_suspend(Task::Handle handle) const {
    TaskScheduler::Get().Suspend(handle, TaskWait::RealTime, Time::FrameCount(),
                                 Time::UnscaledTime() + seconds);
}

void Until::await_suspend(Task::Handle handle) {
    // The condition moves into the state, where ResumeAfterUpdate calls it; Resume and End clear
    // it.
    handle.promise().state->condition = std::move(condition);
    TaskScheduler::Get().Suspend(handle, TaskWait::Condition, Time::FrameCount());
}

// ---- scheduler ----

TaskScheduler& TaskScheduler::Get() {
    static TaskScheduler scheduler;
    return scheduler;
}

std::shared_ptr<TaskState> TaskScheduler::Register(Task task, Component* owner, std::string name) {
    auto state = std::make_shared<TaskState>();
    // From here on the state is responsible for the frame, and End destroys it. The promise points
    // back to the state without owning it.
    state->handle = task.Release();
    state->handle.promise().state = state.get();
    state->owner = owner;
    state->name = std::move(name);
    // Taken before the push, so it is the task's index in both m_Tasks and m_Frames. The two lists
    // must stay in step, since End uses the slot to find the frame.
    state->slot = m_Tasks.size();
    owner->m_Tasks.push_back(state.get());
    m_Tasks.push_back(state);
    m_Frames.push_back(state->handle);
    return state;
}

std::shared_ptr<TaskState> TaskScheduler::Start(Task task, Component* owner, std::string name) {
    if (!task.Valid() || !owner) {
        return {};
    }
    auto state = Register(std::move(task), owner, std::move(name));
    // The first step runs inside this call, so the state returned may already have ended.
    Resume(state->handle);
    return state;
}

std::shared_ptr<TaskState> TaskScheduler::StartSubTask(Task task, TaskState& parent) {
    if (!parent.owner || !task.Valid()) {
        return {};
    }
    // The sub-task is linked before its first step so that it can be stopped with the parent at once.
    auto state = Register(std::move(task), parent.owner, parent.name);
    parent.child = state.get();
    Await(parent, *state);
    Resume(state->handle);
    return state;
}

void TaskScheduler::Await(TaskState& waiter, TaskState& target) {
    // No frame pass resumes this kind of wait; only the end of the target does.
    waiter.handle.promise().wait = TaskWait::Task;
    waiter.awaited = &target;
    target.waiters.push_back(&waiter);
}

void TaskScheduler::Suspend(Task::Handle handle, TaskWait wait, std::int64_t stamp, double until) {
    Task::promise_type& promise = handle.promise();
    promise.wait = wait;
    promise.waitStamp = stamp;
    promise.waitUntil = until;
}

// Inlined into the frame passes: a resume is a few stores around the coroutine's own step, and a call more
// would cost as much as they do.
[[gnu::always_inline]] inline void TaskScheduler::Resume(Task::Handle handle) {
    Task::promise_type& promise = handle.promise();
    if (promise.wait == TaskWait::Condition) {
        promise.state->condition = nullptr;
    }
    promise.wait = TaskWait::Ready;
    // While this is set, End only notes the request, because a coroutine frame must not be
    // destroyed during its own step.
    promise.running = true;
    handle.resume();
    promise.running = false;
    // The promise can still be read here because End left the running frame alone. A stop
    // requested during the step is carried out now.
    if (handle.done() || promise.stopRequested) {
        End(promise.state);
    }
}

void TaskScheduler::End(TaskState* state) {
    if (state->ended) {
        return;
    }
    Task::promise_type& promise = state->handle.promise();
    if (promise.running) {
        promise.stopRequested = true;
        return;
    }
    // Set before anything else is torn down, so calls that come back to this task, through its
    // child or the destructors of its locals, return at once.
    state->ended = true;
    ++m_Ended;
    if (state->slot < m_Frames.size() && m_Frames[state->slot] == state->handle) {
        // The emptied slot makes a pass in progress skip this task, while the positions of the
        // others stay as they are.
        m_Frames[state->slot] = {};
    }
    if (TaskState* child = state->child) {
        state->child = nullptr;
        // The child finds this task among its waiters, but already ended, and so does not resume
        // it.
        End(child);
    }
    if (TaskState* awaited = state->awaited) {
        auto& list = awaited->waiters;
        list.erase(std::remove(list.begin(), list.end(), state), list.end());
        state->awaited = nullptr;
    }
    if (Component* owner = state->owner) {
        auto& list = owner->m_Tasks;
        list.erase(std::remove(list.begin(), list.end(), state), list.end());
        state->owner = nullptr;
    }
    state->condition = nullptr;
    // Destroying the frame runs the destructors of the task's locals.
    Task::Handle handle = state->handle;
    // Cleared before the destroy, so code run by the destructors of the locals does not find a
    // handle to a dying frame.
    state->handle = {};
    handle.destroy();
    // Taken into a local list because a resumed waiter runs arbitrary code, which may also end
    // later waiters or set them waiting for something else. Hence the check in the loop.
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    for (TaskState* waiter : waiters) {
        if (waiter->ended || waiter->awaited != state) {
            continue;
        }
        waiter->awaited = nullptr;
        if (waiter->child == state) {
            waiter->child = nullptr;
        }
        Task::promise_type& waiting = waiter->handle.promise();
        if (waiting.stopRequested) {
            End(waiter);
        } else if (!waiting.running) {
            Resume(waiter->handle);
        }
    }
}

void TaskScheduler::Stop(TaskState* state) {
    if (state) {
        End(state);
    }
}

void TaskScheduler::StopAll(Component* owner) {
    if (!owner || owner->m_Tasks.empty()) {
        return;
    }
    // A copy, because End erases from the owner's list. Its pointers stay valid, as ended states
    // are kept until Compact.
    auto tasks = owner->m_Tasks;
    for (TaskState* state : tasks) {
        End(state);
    }
}

void TaskScheduler::StopNamed(Component* owner, std::string_view name) {
    if (!owner) {
        return;
    }
    auto tasks = owner->m_Tasks;
    for (TaskState* state : tasks) {
        // Sub-tasks carry their parent's name, so both match; ending the parent has often ended
        // the child before its turn.
        if (!state->ended && state->name == name) {
            End(state);
        }
    }
}

void TaskScheduler::ResumeFixedStep() {
    for (std::size_t i = 0; i < m_Frames.size(); ++i) {
        Task::Handle handle = m_Frames[i];
        if (handle && handle.promise().wait == TaskWait::FixedStep &&
            handle.promise().waitStamp <= m_FixedSteps) {
            Resume(handle);
        }
    }
}

void TaskScheduler::ResumeAfterUpdate() {
    const std::int64_t frame = Time::FrameCount();
    // A task started or suspended during this pass waits from this frame on, so the pass never resumes it:
    // the tasks there were at its start bound it (the list may still grow and move under a step).
    const std::size_t count = m_Frames.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task::Handle handle = m_Frames[i];
        if (!handle) {
            continue;
        }
        Task::promise_type& promise = handle.promise();
        // A task suspended in frame 10 is passed over in that frame and considered from frame 11
        // on.
        if (promise.waitStamp >= frame) {
            continue;
        }
        // The commonest wait is tested before any other.
        bool ready = promise.wait == TaskWait::NextFrame;
        if (!ready) {
            switch (promise.wait) {
                case TaskWait::ScaledTime:
                    // The small margin lets a clock that misses the deadline by rounding alone
                    // count as due, instead of costing another frame.
                    ready = Time::TimeSinceStart() + 1e-9 >= promise.waitUntil;
                    break;
                case TaskWait::RealTime:
                    ready = Time::UnscaledTime() + 1e-9 >= promise.waitUntil;
                    break;
                case TaskWait::Condition: {
                    TaskState* state = promise.state;
                    ready = state->condition && state->condition();
                    // The condition itself may have stopped the task (its end clears the state's handle;
                    // the state outlives the pass).
                    ready = ready && state->handle == handle && promise.wait == TaskWait::Condition;
                    break;
                }
                default:
                    break;
            }
        }
        if (ready) {
            Resume(handle);
        }
    }
}

void TaskScheduler::ResumeEndOfFrame() {
    m_InEndPass = true;
    const std::int64_t frame = Time::FrameCount();
    // Tasks added during this pass are visited too, but those that wait for the end of the frame
    // carry the next frame's stamp and are left alone.
    for (std::size_t i = 0; i < m_Frames.size(); ++i) {
        Task::Handle handle = m_Frames[i];
        if (handle && handle.promise().wait == TaskWait::EndOfFrame && handle.promise().waitStamp <= frame) {
            Resume(handle);
        }
    }
    m_InEndPass = false;
}

void TaskScheduler::Compact() {
    if (m_Ended == 0) {
        return;
    }
    std::size_t write = 0;
    for (std::size_t read = 0; read < m_Tasks.size(); ++read) {
        if (m_Tasks[read]->ended) {
            continue;
        }
        // Survivors keep their order and move down in both lists together: with the middle of
        // three tasks ended, the third goes from slot 2 to slot 1.
        m_Tasks[read]->slot = write;
        m_Frames[write] = m_Frames[read];
        m_Tasks[write++] = std::move(m_Tasks[read]);
    }
    m_Tasks.resize(write);
    m_Frames.resize(write);
    m_Ended = 0;
}

void TaskScheduler::Clear() {
    // Stop everything first so that no frame outlives the objects its locals refer to.
    for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
        TaskState* state = m_Tasks[i].get();
        if (!state->ended) {
            // Makes End destroy the frame now instead of deferring it, so Clear must be called
            // from outside any task's step.
            state->handle.promise().running = false;
            End(state);
        }
    }
    m_Tasks.clear();
    m_Frames.clear();
    m_Ended = 0;
    m_FixedSteps = 0;
    m_InEndPass = false;
}

std::size_t TaskScheduler::RunningCount() const {
    // Ended tasks stay listed until Compact, so the length of the list would count too many.
    return static_cast<std::size_t>(
        std::count_if(m_Tasks.begin(), m_Tasks.end(), [](const auto& state) { return !state->ended; }));
}

}  // namespace eng
