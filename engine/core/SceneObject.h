#pragma once

#include "engine/core/ClassInfo.h"
#include "engine/core/Object.h"
#include "engine/core/SeqMap.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace eng {

class Component;
class Scene;

// A node of the scene: name, tag, layer, active flag, transform, parent, children and components.
// The scene owns its root objects, each object owns its children and components.
class SceneObject final : public Object {
public:
    // A new active object under the parent, or a root of the active scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) {
        m_Layer = layer;
        m_PoseStamp = ++sm_TransformGeneration;
    }
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    bool IsDestroying() const { return m_Destroying; }
    Scene* GetScene() const { return m_Scene; }
    // Keeps the object's root alive across scene loads.
    void DontDestroyOnLoad();
    bool IsPersistent() const;

    // Hierarchy.
    SceneObject* Parent() const { return m_Parent; }
    SceneObject* Root();
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject* GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Children become roots of this object's scene, keeping their world pose.
    void DetachChildren();
    bool IsChildOf(const SceneObject* ancestor) const;
    // A descendant by relative path "a/b" (inactive ones included); null when absent.
    SceneObject* FindChild(std::string_view path) const;
    // "root/child/grandchild".
    std::string Path() const;
    // Depth-first, this object first.
    void ForEachInHierarchy(const std::function<void(SceneObject&)>& visit);

    // Transform (left-handed, degrees); positions and rotations without "Local" are in world space.
    const Vector3& LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 LocalEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;
    const Matrix4x4& LocalToWorldMatrix() const;
    // The pose in the parent's space; IsMoveOnly when that is a plain (finite) move, unrotated and unscaled.
    Matrix4x4 LocalMatrix() const;
    bool IsMoveOnly() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 Forward() const { return Rotation() * Vectors::Forward; }
    Vector3 Right() const { return Rotation() * Vectors::Right; }
    Vector3 Up() const { return Rotation() * Vectors::Up; }
    void Translate(const Vector3& worldOffset) { SetPosition(Position() + worldOffset); }
    void LookAt(const Vector3& worldTarget, const Vector3& up = Vectors::Up);
    // Grows whenever any object's pose, parent or layer changes: what follows transforms (colliders) resyncs
    // only when it moved.
    static std::uint64_t TransformGeneration() { return sm_TransformGeneration; }
    // This object's own mark of the same: it differs from the value seen when the world matrix was last read
    // whenever the object's world pose, scale or layer changed since, so a follower that reads the matrix
    // each time the mark moves can skip the objects that stood still.
    std::uint64_t PoseStamp() const { return m_PoseStamp; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and its descendants; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object and its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // Calls the named operation on every component of this object that has it; logged when none has.
    bool SendMessage(std::string_view operation);
    // The same with one argument; a receiver whose operation takes another type logs it and runs nothing.
    bool SendMessage(std::string_view operation, const OperationArg& arg);
    // The same on this object and every active descendant.
    bool BroadcastMessage(std::string_view operation);
    // The same on this object and its ancestors.
    bool SendMessageUpwards(std::string_view operation);

private:
    friend class World;
    friend class Scene;
    SceneObject(std::string name, Scene* scene);

    Component* AttachComponent(std::unique_ptr<Component> component, std::uint8_t callbacks);
    void UpdateActiveInHierarchy();
    void MarkWorldDirty();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<SceneObject> TakeFromContainer();
    std::vector<std::unique_ptr<SceneObject>>& Container();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Destroying = false;
    // The world's refresh pass that walked this object last.
    std::uint32_t m_RefreshPass = 0;
    Scene* m_Scene = nullptr;
    SceneObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vector3 m_LocalPosition{0.0f};
    Quaternion m_LocalRotation{};
    Vector3 m_LocalScale{1.0f};
    mutable Matrix4x4 m_LocalToWorld{1.0f};
    mutable bool m_WorldDirty = true;
    std::uint64_t m_PoseStamp = 0;
    static inline std::uint64_t sm_TransformGeneration = 0;
};

}  // namespace eng

#include "engine/core/Component.h"

namespace eng {

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component class");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T*>(AttachComponent(std::move(component), Component::CallbacksOf<T>()));
}

namespace detail {

// What a search type's table keeps of a component class it has met (a struct: the table keeps its values
// in a vector, and a vector of bool hands out no pointers to them).
struct ClassMet {
    bool isA = false;
};

// A component as a T, or null. A dynamic_cast that fails walks the class tree comparing type names, and a
// component search meets mostly components of other classes, so each search type keeps, for the classes it
// has met (keyed by their type record), whether they are one. The answer depends on the class alone: a
// component has one Component part, which lies inside its T part. Types that cannot be reached by a
// static_cast (not components, or virtual bases) always take the dynamic_cast. The scene is used from one
// thread.
template <class T>
T* AsComponent(Component* component) {
    if constexpr (std::is_convertible_v<Component*, T*>) {
        return component;
    } else if constexpr (requires { static_cast<T*>(component); }) {
        if (!component) {
            return nullptr;
        }
        // Never freed, so that a search made while other statics are destroyed at exit still finds it.
        static SeqMap<ClassMet>& met = *new SeqMap<ClassMet>();
        // Read apart from the cast: GCC 12 gives the static type's record for `&typeid(*component)` cast
        // to an integer in one expression of a template.
        const std::type_info& type = typeid(*component);
        const auto key = reinterpret_cast<std::uintptr_t>(&type);
        if (const ClassMet* seen = met.find(key)) {
            return seen->isA ? static_cast<T*>(component) : nullptr;
        }
        T* typed = dynamic_cast<T*>(component);
        met.try_emplace(key, ClassMet{typed != nullptr});
        return typed;
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace detail

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : m_Components) {
        if (auto* typed = detail::AsComponent<T>(component.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& component : m_Components) {
        if (auto* typed = detail::AsComponent<T>(component.get())) {
            out.push_back(typed);
        }
    }
    return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !m_ActiveInHierarchy) {
        return;
    }
    for (const auto& component : m_Components) {
        if (auto* typed = detail::AsComponent<T>(component.get())) {
            out.push_back(typed);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const auto& child : m_Children) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->m_Parent) {
        if (!includeInactive && !o->m_ActiveInHierarchy) {
            continue;
        }
        if (T* found = o->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const SceneObject* o = this; o; o = o->m_Parent) {
        if (!includeInactive && !o->m_ActiveInHierarchy) {
            continue;
        }
        for (T* found : o->GetComponents<T>()) {
            out.push_back(found);
        }
    }
    return out;
}

}  // namespace eng
