/*
 * Passes a component's requests on to what carries them out: calls by name go through its class
 * table, delayed calls to Invoker, tasks to TaskScheduler and changes of the enabled flag to
 * World. The error messages and activity checks read the owner, so the component must be attached
 * before these are used.
 */
#include "engine/core/Component.h"

#include "engine/core/Invoker.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace eng {

// The root of every class chain: its null superclass is where lookups stop.
const ClassInfo& Component::StaticClass() {
    static const ClassInfo info("Component", nullptr, {});
    return info;
}

Component::~Component() {
    MarkDead();
}

const std::string& Component::Name() const {
    return m_Owner->Name();
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    if (enabled) {
        // Under an inactive owner only the flag changes; there is nothing to refresh until the
        // owner is active.
        if (m_Owner->ActiveInHierarchy() && !m_Destroying) {
            World::Get().RefreshComponent(*this);
        }
    } else if (m_EnableCalled) {
        // The refresh is needed only if the component was counted as active; otherwise no enabling
        // has to be undone.
        World::Get().RefreshComponent(*this);
    }
}

bool Component::HasOperation(std::string_view name) const {
    return GetClassInfo().FindOperation(name) != nullptr;
}

bool Component::CallOperation(std::string_view name) {
    const Operation* operation = GetClassInfo().FindOperation(name);
    if (!operation) {
        Log::Error("{} on {} has no operation {}", GetClassInfo().Name(), m_Owner->Path(), name);
        return false;
    }
    // An operation that takes an argument runs as well, with its empty value: 0 for an int, null
    // for an object.
    operation->call(*this);
    return true;
}

bool Component::CallOperation(std::string_view name, std::string_view text) {
    const Operation* operation = GetClassInfo().FindOperation(name);
    if (!operation || !operation->callText) {
        Log::Error("{} on {} has no text operation {}", GetClassInfo().Name(), m_Owner->Path(), name);
        return false;
    }
    operation->callText(*this, text);
    return true;
}

bool Component::CallOperation(std::string_view name, const OperationArg& arg) {
    const Operation* operation = GetClassInfo().FindOperation(name);
    if (!operation) {
        Log::Error("{} on {} has no operation {}", GetClassInfo().Name(), m_Owner->Path(), name);
        return false;
    }
    // This check must come before callArg, which reads just the field of its own kind: a float
    // argument would reach an int operation as 0.
    if (!operation->Accepts(arg)) {
        Log::Error("{} on {}: operation {} takes {}, not {}", GetClassInfo().Name(), m_Owner->Path(), name,
                   OperationArgKindName(operation->argKind), OperationArgKindName(arg.kind));
        return false;
    }
    // Without an argument, call supplies the empty value. An operation that takes none has no
    // callArg, so an int 5 sent to it is dropped and the operation still runs.
    if (arg.kind == OperationArgKind::None || !operation->callArg) {
        operation->call(*this);
    } else {
        operation->callArg(*this, arg);
    }
    return true;
}

void Component::Invoke(std::string_view name, float delaySeconds) {
    // An unknown name is reported here, while the caller is still on the stack, and nothing is
    // scheduled.
    if (!HasOperation(name)) {
        Log::Error("Invoke: {} on {} has no operation {}", GetClassInfo().Name(), m_Owner->Path(), name);
        return;
    }
    Invoker::Schedule(*this, name, delaySeconds);
}

void Component::CancelInvoke() {
    // The flag asks for all names, not the empty name: the overload below passes false even for an
    // empty one.
    Invoker::Cancel(*this, {}, true);
}

void Component::CancelInvoke(std::string_view name) {
    Invoker::Cancel(*this, name, false);
}

bool Component::IsInvoking() const {
    return Invoker::IsPending(*this, {}, true);
}

bool Component::IsInvoking(std::string_view name) const {
    return Invoker::IsPending(*this, name, false);
}

TaskHandle Component::StartTask(Task task, std::string name) {
    // The enabled flag is not checked, so a disabled component on an active owner can still start
    // tasks. A refused start returns an empty handle.
    if (!m_Owner->ActiveInHierarchy() || m_Destroying) {
        Log::Error("Task {} could not start because {} is inactive", name, m_Owner->Path());
        return {};
    }
    return TaskHandle(TaskScheduler::Get().Start(std::move(task), this, std::move(name)));
}

void Component::StopTask(const TaskHandle& handle) {
    // The handle alone decides which task stops; this component is not consulted.
    handle.Stop();
}

void Component::StopTask(std::string_view name) {
    TaskScheduler::Get().StopNamed(this, name);
}

void Component::StopAllTasks() {
    TaskScheduler::Get().StopAll(this);
}

}  // namespace eng
