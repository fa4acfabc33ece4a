#pragma once

#include "engine/core/ClassInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SceneObject;

// A behaviour attached to a scene object.
//
// Lifecycle, in order: Awake (once, when the object is first active in the hierarchy), OnEnable (each time
// it becomes enabled and active), Start (once, just before its first update; a component added during an
// update starts on the next frame), then each frame FixedUpdate (per fixed step), Update and LateUpdate;
// OnDisable when it is disabled, deactivated or destroyed; OnDestroy once when it is destroyed after having
// woken. Override the lifecycle steps as public members: the object detects which updates a class has so
// that components without them cost nothing per frame.
class Component : public Object {
public:
    static const ClassInfo& StaticClass();
    virtual const ClassInfo& GetClassInfo() const { return StaticClass(); }

    ~Component() override;

    SceneObject& Owner() const { return *m_Owner; }
    // The object it is attached to, or null before it is attached.
    SceneObject* OwnerIfAttached() const { return m_Owner; }
    const std::string& Name() const;
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy (and not being destroyed).
    bool IsActiveAndEnabled() const { return m_EnableCalled; }
    bool HasStarted() const { return m_Started; }

    // Calls a no-argument operation registered for this class or a superclass; an unknown name is logged.
    bool CallOperation(std::string_view name);
    // Calls a text-taking operation with the text; false (and logged) when there is no such operation.
    bool CallOperation(std::string_view name, std::string_view text);
    // Calls an operation with one argument; an argument of the wrong type is logged and runs nothing.
    bool CallOperation(std::string_view name, const OperationArg& arg);
    bool HasOperation(std::string_view name) const;

    // Calls the named operation after a delay of game (scaled) time. Scheduled calls survive disabling and
    // deactivation and end with the component; CancelInvoke drops them (all, or those of one name).
    void Invoke(std::string_view name, float delaySeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Tasks run while the owner is active; they end when it is destroyed or deactivated (not when disabled).
    TaskHandle StartTask(Task task, std::string name = {});
    void StopTask(const TaskHandle& handle);
    void StopTask(std::string_view name);
    void StopAllTasks();
    std::size_t TaskCount() const { return m_Tasks.size(); }

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    enum Callback : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    static constexpr int kCallbackLists = 3;

    // Which per-frame steps class T overrides.
    template <class T>
    static constexpr std::uint8_t CallbacksOf() {
        std::uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
            mask |= kFixedUpdate;
        }
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
            mask |= kUpdate;
        }
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
            mask |= kLateUpdate;
        }
        return mask;
    }

private:
    friend class SceneObject;
    friend class World;
    friend class TaskScheduler;

    SceneObject* m_Owner = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_EnableCalled = false;
    bool m_Started = false;
    bool m_StartPending = false;
    bool m_Destroying = false;
    std::uint8_t m_Callbacks = 0;
    std::int32_t m_ListIndex[kCallbackLists] = {-1, -1, -1};
    std::vector<TaskState*> m_Tasks;
};

}  // namespace eng

#include "engine/core/SceneObject.h"

namespace eng {
template <class T>
T* Component::GetComponent() const {
    return m_Owner->GetComponent<T>();
}
}  // namespace eng
