/*
 * Owns the active and the persistent scene and takes components through awake, enable, start, the
 * frame steps, disable and destroy. A refresh compares each component's flags with the state of
 * its object and makes the calls that are due; during a build it is only queued, and the outermost
 * BuildScope works the queue off. Enabled components sit in one call list per step they take, and
 * leaving a list makes a hole, so a running pass keeps its indices until CompactLists closes the
 * gaps. Callbacks may destroy objects, so the lifecycle walks hold references that read as null
 * once their target is gone.
 */
#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/Invoker.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace eng {
namespace {

// The order is the list numbering: RunFixedUpdate, RunUpdate and RunLateUpdate pass 0, 1 and 2,
// and m_ListIndex is indexed the same way.
constexpr Component::Callback kListCallbacks[3] = {Component::kFixedUpdate, Component::kUpdate,
                                                   Component::kLateUpdate};

// References to an object's components, taken before its callbacks run. Every component attached outside a
// build refreshes its object (a list of rows attaches thousands), so the few components most objects carry
// are held on the stack; more go to the heap.
class ComponentSnapshot {
public:
    explicit ComponentSnapshot(const std::vector<std::unique_ptr<Component>>& components)
        : m_Size(components.size()) {
        if (m_Size > kOnStack) {
            m_Heap.reserve(m_Size);
            for (const auto& component : components) {
                m_Heap.emplace_back(component.get());
            }
            m_Refs = m_Heap.data();
            return;
        }
        // With no components m_Refs stays null and the destructor destroys zero elements.
        for (std::size_t i = 0; i < m_Size; ++i) {
            Ref<Component>* made = std::construct_at(StackSlot(i), components[i].get());
            if (i == 0) {
                m_Refs = made;
            }
        }
    }
    ~ComponentSnapshot() {
        // The same size test as in the constructor: references on the stack were constructed by
        // hand and need destroying by hand, while those on the heap belong to the vector.
        if (m_Size <= kOnStack) {
            std::destroy_n(m_Refs, m_Size);
        }
    }
    // A copy's m_Refs would point into the stack buffer of the snapshot it came from.
    ComponentSnapshot(const ComponentSnapshot&) = delete;
    ComponentSnapshot& operator=(const ComponentSnapshot&) = delete;

    std::size_t Size() const { return m_Size; }
    Ref<Component>& operator[](std::size_t i) { return m_Refs[i]; }

private:
    static constexpr std::size_t kOnStack = 8;
    Ref<Component>* StackSlot(std::size_t i) { return reinterpret_cast<Ref<Component>*>(m_Stack) + i; }

    std::size_t m_Size;
    Ref<Component>* m_Refs = nullptr;
    // Raw bytes, so that slots beyond m_Size never hold a constructed reference.
    alignas(Ref<Component>) std::byte m_Stack[kOnStack * sizeof(Ref<Component>)];
    std::vector<Ref<Component>> m_Heap;
};

}  // namespace

World::World()
    : m_Active(std::make_unique<Scene>("", "", -1)),
      m_Persistent(std::make_unique<Scene>("DontDestroyOnLoad", "", -1)) {
    m_Persistent->m_Persistent = true;
    // Fills emptied list slots, so that passes need no null test: it is never queued for a start,
    // and RunList steps over components that have not started.
    m_Hole = std::make_unique<Component>();
}

World::~World() = default;

World& World::Get() {
    static World world;
    return world;
}

// The objects go first, while the call lists, the scheduler and the clock still work, because
// destroying them runs OnDisable and OnDestroy and stops their tasks. The persistent scene is
// emptied but kept; the active one is replaced.
void World::Reset() {
    World& world = Get();
    world.DestroyAllIn(*world.m_Active);
    world.DestroyAllIn(*world.m_Persistent);
    TaskScheduler::Get().Clear();
    Invoker::Clear();
    world.m_Active = std::make_unique<Scene>("", "", -1);
    world.m_Building = nullptr;
    for (auto& list : world.m_Lists) {
        list.items.clear();
        list.holes = 0;
    }
    world.m_PendingStart.clear();
    world.m_PendingDestroy.clear();
    world.m_DeferredRefresh.clear();
    world.m_BuildDepth = 0;
    Time::Reset();
}

// ---- lifecycle ----

World::BuildScope::BuildScope() {
    ++Get().m_BuildDepth;
}

World::BuildScope::~BuildScope() {
    World& world = Get();
    // Scopes nest: a builder that instantiates another template raises the depth to 2, and only
    // the drop back to 0 wakes anything.
    if (--world.m_BuildDepth > 0) {
        return;
    }
    // Wake the built trees in the order they were made, parents before children. Every object made or
    // given a component asked for its refresh; a tree walked already in this pass is in step (its later
    // changes refresh it at once, outside the build), so it is walked once, not once per entry.
    auto deferred = std::move(world.m_DeferredRefresh);
    // The loop below works on its own list, because a callback may open another build that fills
    // and flushes the member.
    world.m_DeferredRefresh.clear();
    // CollectPreorder stamps the objects it visits with this number. A build nested in a callback
    // takes a newer one, which can cost a second walk of a tree; the component flags keep that
    // walk from repeating Awake or OnEnable.
    const std::uint32_t pass = ++world.m_RefreshPass;
    for (auto& object : deferred) {
        SceneObject* target = object.Get();
        if (target && target->m_RefreshPass != pass) {
            world.RefreshActivation(*target);
        }
    }
}

// Uses an explicit stack instead of recursion, so depth is not limited by the call stack. For A
// with children B and C, and D under B, the pops are A, B, D, C.
void World::CollectPreorder(SceneObject& root, std::vector<Ref<SceneObject>>& out) {
    const std::uint32_t pass = m_RefreshPass;
    // The walk runs no callback, so the scratch stack is empty when it begins and when it ends.
    std::vector<SceneObject*>& stack = m_WalkStack;
    stack.push_back(&root);
    while (!stack.empty()) {
        SceneObject* node = stack.back();
        stack.pop_back();
        node->m_RefreshPass = pass;
        out.emplace_back(node);
        // Pushed last to first, so the first child is taken next: parents before children, in order.
        for (std::size_t i = node->m_Children.size(); i-- > 0;) {
            stack.push_back(node->m_Children[i].get());
        }
    }
}

void World::RefreshActivation(SceneObject& object) {
    if (m_BuildDepth > 0) {
        m_DeferredRefresh.emplace_back(&object);
        return;
    }
    // Callbacks may create, move or destroy objects: walk a snapshot of references.
    std::vector<Ref<SceneObject>> nodes;
    CollectPreorder(object, nodes);
    for (auto& node : nodes) {
        // An earlier callback in this walk may have destroyed this object.
        if (node) {
            RefreshObject(*node);
        }
    }
}

// Refreshes the whole owner, not just this component; siblings whose flags already agree with
// their state get no call. During a build the owner is queued, so its subtree is walked later.
void World::RefreshComponent(Component& component) {
    if (m_BuildDepth > 0) {
        m_DeferredRefresh.emplace_back(component.m_Owner);
        return;
    }
    RefreshObject(*component.m_Owner);
}

// Can be repeated at will: Awake is guarded by m_Awoken, and Enable and Disable run only when
// m_EnableCalled disagrees with the wanted state.
void World::RefreshObject(SceneObject& object) {
    Ref<SceneObject> guard(&object);
    // Components added by these callbacks refresh themselves as they are attached.
    ComponentSnapshot components(object.m_Components);
    for (std::size_t i = 0; i < components.Size(); ++i) {
        Ref<Component>& ref = components[i];
        Component* component = ref.Get();
        // An earlier callback may have destroyed the object, and its fields must not be read after
        // that.
        if (!guard) {
            return;
        }
        if (!component || component->m_Destroying) {
            continue;
        }
        // Read again for each component: if a callback deactivates the object halfway, the
        // remaining components take the other branch.
        if (object.m_ActiveInHierarchy && !object.m_Destroying) {
            if (!component->m_Awoken) {
                // Set before the call, so that a refresh started from inside Awake does not call
                // it a second time.
                component->m_Awoken = true;
                component->Awake();
                // Awake may have destroyed the component or the whole object; if the object is
                // gone, the guard ends the loop in the next round.
                if (!ref || !guard) {
                    continue;
                }
            }
            // Awake may have deactivated the object, or a nested refresh may have enabled the
            // component already, so both are tested again.
            if (component->m_Enabled && !component->m_EnableCalled && object.m_ActiveInHierarchy) {
                Enable(*component);
            } else if (!component->m_Enabled && component->m_EnableCalled) {
                Disable(*component);
            }
        } else {
            if (component->m_EnableCalled) {
                Disable(*component);
            }
            // Tasks stop when the object goes inactive. Disabling a component on an active object
            // leaves its tasks running. The references are tested again because OnDisable may have
            // destroyed either one.
            if (ref && guard && !object.m_ActiveInHierarchy) {
                TaskScheduler::Get().StopAll(component);
            }
        }
    }
}

// The flag, the lists and the start queue are settled before OnEnable, so a callback that disables
// the component again finds a complete state to undo.
void World::Enable(Component& component) {
    component.m_EnableCalled = true;
    AddToLists(component);
    // Enabling, disabling and enabling again before RunStarts still leaves one queue entry,
    // because m_StartPending stays set until the entry is taken.
    if (!component.m_Started && !component.m_StartPending) {
        component.m_StartPending = true;
        m_PendingStart.emplace_back(&component);
    }
    component.OnEnable();
}

// The callback comes last: OnDisable may destroy the component, and nothing here reads it
// afterwards.
void World::Disable(Component& component) {
    component.m_EnableCalled = false;
    RemoveFromLists(component);
    component.OnDisable();
}

// An index below 0 means the component is not in that list, so a repeated call adds nothing. A
// component that left and returns is appended, and so runs after those that stayed.
void World::AddToLists(Component& component) {
    for (int i = 0; i < Component::kCallbackLists; ++i) {
        if ((component.m_Callbacks & kListCallbacks[i]) && component.m_ListIndex[i] < 0) {
            component.m_ListIndex[i] = static_cast<std::int32_t>(m_Lists[i].items.size());
            m_Lists[i].items.push_back(&component);
        }
    }
}

void World::RemoveFromLists(Component& component) {
    RestFrameSteps(component, Component::kFixedUpdate | Component::kUpdate | Component::kLateUpdate);
}

// Takes the component out of the chosen lists while it stays enabled: resting kUpdate alone leaves
// its late and fixed steps running. Erasing the slot instead would shift the later entries under a
// running pass and make it skip one.
void World::RestFrameSteps(Component& component, std::uint8_t steps) {
    // The slot becomes a hole that the running pass steps over and the frame's end compacts.
    for (int i = 0; i < Component::kCallbackLists; ++i) {
        if ((steps & kListCallbacks[i]) && component.m_ListIndex[i] >= 0) {
            m_Lists[i].items[component.m_ListIndex[i]] = m_Hole.get();
            component.m_ListIndex[i] = -1;
            ++m_Lists[i].holes;
        }
    }
}

void World::WakeFrameSteps(Component& component) {
    // A disabled component must stay out of the lists; Enable adds it when its turn comes.
    if (component.m_EnableCalled && !component.m_Destroying) {
        AddToLists(component);
    }
}

// Must not run during a pass, since it moves entries. The order is kept: [A, hole, C] becomes [A,
// C], and C's index goes from 2 to 1. Writing in place works because the write point never passes
// the read point.
void World::CompactLists() {
    for (int i = 0; i < Component::kCallbackLists; ++i) {
        CallList& list = m_Lists[i];
        if (list.holes == 0) {
            continue;
        }
        std::size_t write = 0;
        for (Component* component : list.items) {
            if (component != m_Hole.get()) {
                component->m_ListIndex[i] = static_cast<std::int32_t>(write);
                list.items[write++] = component;
            }
        }
        list.items.resize(write);
        list.holes = 0;
    }
}

// ---- frame steps ----

void World::RunStarts() {
    // Start may enable further components; the loop repeats until the queue is empty, so their
    // Start runs in this same call.
    while (!m_PendingStart.empty()) {
        auto pending = std::move(m_PendingStart);
        // Taken out first, because a Start that enables a component appends to the member.
        m_PendingStart.clear();
        for (auto& ref : pending) {
            Component* component = ref.Get();
            if (!component) {
                continue;
            }
            // Cleared even when the entry is skipped below, so that a component disabled before
            // its Start is queued again by its next Enable.
            component->m_StartPending = false;
            if (component->m_Started || !component->m_EnableCalled) {
                continue;
            }
            component->m_Started = true;
            component->Start();
        }
    }
}

template <void (Component::*Step)()>
void World::RunList(int list) {
    auto& items = m_Lists[list].items;
    // New components are appended during the pass; they are not started, so they wait for the next frame.
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The slot and the size are read afresh each round, because a step may append and move the
        // vector's storage. A component that has already started and is added to this list during
        // the pass is still reached by it.
        Component* component = items[i];
        if (component->m_Started) {
            (component->*Step)();
        }
    }
}

void World::RunFixedUpdate() {
    RunList<&Component::FixedUpdate>(0);
}

// The update passes stay out of line (a unity batch would fold them into the frame), so that a profiler can
// count them by name.
[[gnu::noinline]] void World::RunUpdate() {
    RunList<&Component::Update>(1);
}

[[gnu::noinline]] void World::RunLateUpdate() {
    RunList<&Component::LateUpdate>(2);
}

void World::SendApplicationPause(bool paused) {
    ForEachObject([&](SceneObject& object) {
        for (auto& component : object.GetComponents<Component>()) {
            // Tested right before the call, so a component disabled by an earlier callback is not
            // told. Components on inactive objects are not reached, as the walk skips those.
            if (component->m_EnableCalled) {
                component->OnApplicationPause(paused);
            }
        }
    });
}

void World::SendApplicationFocus(bool focused) {
    ForEachObject([&](SceneObject& object) {
        for (auto& component : object.GetComponents<Component>()) {
            if (component->m_EnableCalled) {
                component->OnApplicationFocus(focused);
            }
        }
    });
}

void World::SendApplicationQuit() {
    ForEachObject([&](SceneObject& object) {
        for (auto& component : object.GetComponents<Component>()) {
            if (component->m_EnableCalled) {
                component->OnApplicationQuit();
            }
        }
    });
}

// ---- destruction ----

void World::Destroy(SceneObject* object, float delaySeconds) {
    if (!object) {
        return;
    }
    // Queued even without a delay, so the object stays usable until ProcessDestroys. The due time
    // is in scaled time: a call at 10 s with a delay of 2 is due at 12 s, and at time scale 0 it
    // waits.
    Get().m_PendingDestroy.push_back({Ref<SceneObject>(object), {}, Time::TimeSinceStart() + delaySeconds});
}

void World::Destroy(Component* component, float delaySeconds) {
    if (!component) {
        return;
    }
    Get().m_PendingDestroy.push_back({{}, Ref<Component>(component), Time::TimeSinceStart() + delaySeconds});
}

// The object is gone on return, without waiting for ProcessDestroys. A call for an object already
// being destroyed, as from its own OnDestroy, does nothing.
void World::DestroyImmediate(SceneObject* object) {
    if (object && !object->m_Destroying) {
        Get().DestroyObjectNow(*object);
    }
}

void World::DestroyImmediate(Component* component) {
    if (component && !component->m_Destroying) {
        Get().DestroyComponentNow(*component);
    }
}

void World::ProcessDestroys() {
    if (m_PendingDestroy.empty()) {
        return;
    }
    double now = Time::TimeSinceStart();
    // OnDestroy may queue more destroys: they are handled in this same pass when due. Entries not yet due
    // move up in place (the write point never passes the read point), so waiting destroys cost no list of
    // their own each frame.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_PendingDestroy.size(); ++i) {
        // The small slack lets an entry whose time equals now, give or take rounding, count as
        // due. With entries waiting, due, waiting, the first stays, the second is destroyed, the
        // third moves to index 1, and the tail is cut from index 2.
        if (m_PendingDestroy[i].time > now + 1e-9) {
            if (kept != i) {
                m_PendingDestroy[kept] = std::move(m_PendingDestroy[i]);
            }
            ++kept;
            continue;
        }
        // A copy: the destroy may queue more and move the list.
        PendingDestroy entry = std::move(m_PendingDestroy[i]);
        // A target destroyed since it was queued reads as null, so queueing the same object twice
        // does no harm.
        if (SceneObject* object = entry.object.Get()) {
            DestroyImmediate(object);
        } else if (Component* component = entry.component.Get()) {
            DestroyImmediate(component);
        }
    }
    m_PendingDestroy.erase(m_PendingDestroy.begin() + static_cast<std::ptrdiff_t>(kept),
                           m_PendingDestroy.end());
}

// Works in phases over the whole tree: mark, disable, call OnDestroy, then free. Each phase
// finishes before the next begins, so OnDestroy normally finds the rest of the tree still there
// and already disabled.
void World::DestroyObjectNow(SceneObject& object) {
    std::vector<Ref<SceneObject>> nodes;
    CollectPreorder(object, nodes);
    for (auto& node : nodes) {
        // The marks are set before the first callback, so a DestroyImmediate of one of these
        // objects from inside a callback returns at once.
        node->m_Destroying = true;
    }
    for (auto& node : nodes) {
        if (!node) {
            continue;
        }
        for (std::size_t i = 0; i < node->m_Components.size(); ++i) {
            Component* component = node->m_Components[i].get();
            if (component->m_EnableCalled) {
                Disable(*component);
            }
        }
    }
    for (auto& node : nodes) {
        if (!node) {
            continue;
        }
        for (std::size_t i = 0; i < node->m_Components.size(); ++i) {
            Component* component = node->m_Components[i].get();
            component->m_Destroying = true;
            // Stopped before OnDestroy, so that tasks do not go on after the component has cleaned
            // up.
            TaskScheduler::Get().StopAll(component);
            // A component that never awoke, such as one on an object that was never active, gets
            // no OnDestroy.
            if (component->m_Awoken) {
                component->OnDestroy();
            }
        }
    }
    // The first node is the root itself. If a callback has already freed it, the reference must
    // not be used.
    if (!nodes.front()) {
        return;
    }
    // Takes ownership from the parent or scene first, so the tree is out of its container before
    // its destructors run.
    std::unique_ptr<SceneObject> owned = object.TakeFromContainer();
    owned.reset();
}

// The same order as for a whole object: mark, disable, stop tasks, OnDestroy, free. Erasing the
// owning pointer ends the component's life, so the reference is dead on return.
void World::DestroyComponentNow(Component& component) {
    component.m_Destroying = true;
    if (component.m_EnableCalled) {
        Disable(component);
    }
    TaskScheduler::Get().StopAll(&component);
    if (component.m_Awoken) {
        component.OnDestroy();
    }
    auto& components = component.m_Owner->m_Components;
    // Searched for after the callbacks, since they may have added or removed components and moved
    // its position.
    auto it = std::find_if(components.begin(), components.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    if (it != components.end()) {
        components.erase(it);
    }
}

void World::DestroyAllIn(Scene& scene) {
    // Reads the last root afresh each round, because callbacks may change the list. Roots that an
    // OnDestroy adds to this scene are destroyed as well.
    while (!scene.m_Roots.empty()) {
        DestroyImmediate(scene.m_Roots.back().get());
    }
}

// ---- scenes ----

void World::MakePersistent(SceneObject& root) {
    // Only a root can move between scenes; a child, or a root that is already persistent, is left
    // as it is. Once moved, the tree is no longer among the roots that ReplaceActiveScene
    // destroys.
    if (root.m_Parent || root.m_Scene == m_Persistent.get()) {
        return;
    }
    std::unique_ptr<SceneObject> owned = root.TakeFromContainer();
    owned->SetSceneRecursive(m_Persistent.get());
    m_Persistent->m_Roots.push_back(std::move(owned));
}

Scene& World::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
    // The old scene is still the active one while its objects are destroyed, so queries made from
    // their callbacks search it and not the new scene.
    DestroyAllIn(*m_Active);
    m_Active = std::move(scene);
    return *m_Active;
}

// ---- queries ----

void World::ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive) const {
    // A std::function, so that the lambda can call itself by name.
    std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
        // Leaving here skips the object's whole subtree, not just the object.
        if (!includeInactive && !object.m_ActiveInHierarchy) {
            return;
        }
        visit(object);
        // Goes by index with the size read each round, because the visit may add children. It must
        // not destroy the object it was given, whose children are read next.
        for (std::size_t i = 0; i < object.m_Children.size(); ++i) {
            walk(*object.m_Children[i]);
        }
    };
    // The active scene comes first, so Find and FindWithTag prefer its objects to persistent ones.
    for (Scene* scene : {m_Active.get(), m_Persistent.get()}) {
        for (std::size_t i = 0; i < scene->m_Roots.size(); ++i) {
            walk(*scene->m_Roots[i]);
        }
    }
}

std::size_t World::ObjectCount() const {
    std::size_t count = 0;
    ForEachObject([&](SceneObject&) { ++count; }, true);
    return count;
}

// "A/B" finds a B whose parent is A at whatever depth, while "/A/B" also requires that A has no
// parent. Inactive objects are not found.
SceneObject* World::Find(std::string_view nameOrPath) const {
    bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (fromRoot) {
        nameOrPath.remove_prefix(1);
    }
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        std::size_t slash = nameOrPath.find('/', start);
        // For the last part the length is npos, which makes substr take the rest.
        parts.push_back(nameOrPath.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    SceneObject* found = nullptr;
    ForEachObject([&](SceneObject& object) {
        // The walk cannot be stopped early, so after the first match the remaining visits return
        // here.
        if (found || object.Name() != parts.back()) {
            return;
        }
        const SceneObject* node = &object;
        // Matches backwards from the object: for "A/B" the object is B, and one step up must give
        // A. Afterwards node is the object that matched the first part, which the root test below
        // needs.
        for (std::size_t i = parts.size() - 1; i > 0; --i) {
            node = node->Parent();
            if (!node || node->Name() != parts[i - 1]) {
                return;
            }
        }
        if (fromRoot && node->Parent()) {
            return;
        }
        found = &object;
    });
    return found;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    ForEachObject([&](SceneObject& object) {
        // The first match in walk order wins; later ones do not replace it.
        if (!found && object.CompareTag(tag)) {
            found = &object;
        }
    });
    return found;
}

// Active objects only, in walk order. The pointers own nothing and do not follow an object's
// destruction, so they are for use at once.
std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    ForEachObject([&](SceneObject& object) {
        if (object.CompareTag(tag)) {
            out.push_back(&object);
        }
    });
    return out;
}

}  // namespace eng
