#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace eng {

class Component;
class Scene;
class SceneObject;

// Every live object and the per-frame lists of the components that update.
class World {
public:
    static World& Get();
    // Destroys everything (persistent objects included), ends every task and restarts the clock.
    static void Reset();

    Scene& ActiveScene() { return *m_Active; }
    Scene& PersistentScene() { return *m_Persistent; }
    // Where new root objects go: the scene being built, or the active scene.
    Scene& CreationScene() { return m_Building ? *m_Building : *m_Active; }

    // Destruction at the end of the frame, after a delay in scaled seconds, or at once.
    static void Destroy(SceneObject* object, float delaySeconds = 0.0f);
    static void Destroy(Component* component, float delaySeconds = 0.0f);
    static void DestroyImmediate(SceneObject* object);
    static void DestroyImmediate(Component* component);

    // Finds an active object by name, by "a/b" path (b whose parent is a) or "/a/b" from a root.
    SceneObject* Find(std::string_view nameOrPath) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    // Every object of both loaded scenes, depth-first; inactive ones only when asked.
    void ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    std::size_t ObjectCount() const;

    // While a build scope is open (template and scene building), wake and enable wait until it closes.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // Frame steps, called by the application loop.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void ProcessDestroys();
    void CompactLists();
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Used by objects, components and the scene manager.
    void RefreshActivation(SceneObject& object);
    void RefreshComponent(Component& component);
    // A component with nothing to do leaves the per-frame steps in `steps` (Component::Callback bits) and
    // stays enabled, so an idle widget costs no call per frame. WakeFrameSteps puts it back in every step it
    // has, after those already listed (as enabling does); disabling and enabling it wakes it too. Both do
    // nothing to a component that is not enabled and active.
    void RestFrameSteps(Component& component, std::uint8_t steps);
    void WakeFrameSteps(Component& component);
    void MakePersistent(SceneObject& root);
    // Destroys the active scene's objects and makes the new scene active; the caller fills it.
    Scene& ReplaceActiveScene(std::unique_ptr<Scene> scene);
    void SetBuildingScene(Scene* scene) { m_Building = scene; }

private:
    World();
    ~World();
    // A removed component leaves a hole: the resting component (m_Hole), never started, so that a pass
    // tests each entry once (started or not) and never for null.
    struct CallList {
        std::vector<Component*> items;
        std::size_t holes = 0;
    };
    struct PendingDestroy {
        Ref<SceneObject> object;
        Ref<Component> component;
        double time;
    };

    void Enable(Component& component);
    void Disable(Component& component);
    void RefreshObject(SceneObject& object);
    // The tree in preorder, as references: callbacks run while it is walked may destroy any of it.
    void CollectPreorder(SceneObject& root, std::vector<Ref<SceneObject>>& out);
    void AddToLists(Component& component);
    void RemoveFromLists(Component& component);
    template <void (Component::*Step)()>
    void RunList(int list);
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void DestroyAllIn(Scene& scene);

    std::unique_ptr<Scene> m_Active;
    std::unique_ptr<Scene> m_Persistent;
    Scene* m_Building = nullptr;
    CallList m_Lists[3];
    std::unique_ptr<Component> m_Hole;
    std::vector<Ref<Component>> m_PendingStart;
    std::vector<PendingDestroy> m_PendingDestroy;
    int m_BuildDepth = 0;
    std::vector<Ref<SceneObject>> m_DeferredRefresh;
    // Numbers the refresh passes that end a build; a walked object carries the pass that walked it.
    std::uint32_t m_RefreshPass = 0;
    // The tree walk's scratch stack, kept between walks so that a walk allocates nothing once warmed.
    std::vector<SceneObject*> m_WalkStack;
};

}  // namespace eng

#include "engine/core/SceneObject.h"

namespace eng {

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject(
        [&](SceneObject& object) {
            if (!found) {
                found = object.GetComponent<T>();
            }
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachObject(
        [&](SceneObject& object) {
            for (T* component : object.GetComponents<T>()) {
                out.push_back(component);
            }
        },
        includeInactive);
    return out;
}

}  // namespace eng
