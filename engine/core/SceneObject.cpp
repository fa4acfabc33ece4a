/*
 * Keeps the tree of scene objects and the state derived from it. The list that holds an object
 * owns it, either its parent's children or its scene's roots, so changing parent moves ownership
 * as well as links. Local pose setters mark the object and what lies below it dirty, and the next
 * matrix read rebuilds the world pose from the nearest clean ancestor down. The active state is
 * cached the same way but pushed down at once, and the world is told only when the combined state
 * changes. Messages gather their receivers from this tree first and call them afterwards.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace eng {

SceneObject::SceneObject(std::string name, Scene* scene) : m_Name(std::move(name)), m_Scene(scene) {}

SceneObject::~SceneObject() {
    MarkDead();
    // Components before children, each marked dead before its memory goes.
    for (auto& component : m_Components) {
        // The flag goes up on all components before the first is freed, so a component's
        // destructor that looks at a sibling already finds it marked.
        component->m_Destroying = true;
    }
    m_Components.clear();
    m_Children.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    World& world = World::Get();
    SceneObject* created;
    if (parent) {
        // The constructor is private, so make_unique cannot reach it and the pointer is wrapped by
        // hand. The child takes its parent's scene here and its layer below; the tag keeps its
        // default.
        parent->m_Children.push_back(
            std::unique_ptr<SceneObject>(new SceneObject(std::move(name), parent->m_Scene)));
        created = parent->m_Children.back().get();
        created->m_Parent = parent;
        created->m_Layer = parent->m_Layer;
    } else {
        Scene& scene = world.CreationScene();
        scene.m_Roots.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), &scene)));
        created = scene.m_Roots.back().get();
    }
    // Must follow the parent link, which it reads: a child made under an inactive parent has its
    // own flag set but starts inactive in the hierarchy.
    created->UpdateActiveInHierarchy();
    return created;
}

void SceneObject::SetLayerRecursively(int layer) {
    // One stamp serves the whole subtree. The world matrices stay valid, since a layer does not
    // enter the pose, so nothing is marked dirty.
    const std::uint64_t stamp = ++sm_TransformGeneration;
    ForEachInHierarchy([layer, stamp](SceneObject& node) {
        node.m_Layer = layer;
        node.m_PoseStamp = stamp;
    });
}

void SceneObject::SetActive(bool active) {
    if (m_ActiveSelf == active) {
        return;
    }
    m_ActiveSelf = active;
    // The own flag can change without any effect in the hierarchy. Under an inactive parent,
    // SetActive(true) sets the own flag, but the combined state is false before and after, so the
    // world is not told.
    bool before = m_ActiveInHierarchy;
    UpdateActiveInHierarchy();
    if (before != m_ActiveInHierarchy) {
        World::Get().RefreshActivation(*this);
    }
}

void SceneObject::UpdateActiveInHierarchy() {
    // Reads the parent's cached result rather than walking up, so the parent must be up to date
    // first. The recursion keeps to that by going from the top down.
    bool active = m_ActiveSelf && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    m_ActiveInHierarchy = active;
    for (auto& child : m_Children) {
        child->UpdateActiveInHierarchy();
    }
}

void SceneObject::DontDestroyOnLoad() {
    World::Get().MakePersistent(*Root());
}

bool SceneObject::IsPersistent() const {
    return m_Scene && m_Scene->IsPersistent();
}

SceneObject* SceneObject::Root() {
    SceneObject* node = this;
    while (node->m_Parent) {
        node = node->m_Parent;
    }
    return node;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Container() {
    // This is the list whose unique_ptr owns the object. A root needs a scene here, as the scene
    // pointer is followed unchecked.
    return m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
}

// The caller receives the only owner: dropping the result destroys this object and its subtree.
// The object must be in its container, and it keeps its scene pointer although its parent is
// cleared.
std::unique_ptr<SceneObject> SceneObject::TakeFromContainer() {
    auto& container = Container();
    auto it =
        std::find_if(container.begin(), container.end(), [&](const auto& o) { return o.get() == this; });
    // Ownership leaves the slot before the erase, which would otherwise delete the object while it
    // is running this method.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    container.erase(it);
    m_Parent = nullptr;
    return owned;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    ForEachInHierarchy([scene](SceneObject& node) { node.m_Scene = scene; });
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == m_Parent) {
        return;
    }
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot parent {} under its own descendant {}", m_Name, parent->m_Name);
        return;
    }
    // The world pose must be read while the old parent is still linked, because all three values
    // are computed through it.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    Scene* scene = m_Scene;
    std::unique_ptr<SceneObject> owned = TakeFromContainer();
    if (parent) {
        parent->m_Children.push_back(std::move(owned));
        m_Parent = parent;
        // The whole subtree carries the scene pointer, so it is walked only when the scene really
        // changes.
        if (m_Scene != parent->m_Scene) {
            SetSceneRecursive(parent->m_Scene);
        }
    } else {
        scene->m_Roots.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        // Local values are solved so that the world pose comes out as before: under an unrotated,
        // unscaled parent at x = 10, an object at world x = 12 gets local x = 2. Without
        // worldPositionStays the local values are kept and the object moves with its new parent.
        m_LocalPosition = parent ? parent->InverseTransformPoint(position) : position;
        m_LocalRotation = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        // Each axis is divided by itself, so a world scale of 6 under a parent scale of 2 becomes
        // 3. A parent axis of zero cannot be divided by, and the world scale is then stored as it
        // is.
        m_LocalScale = {parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                        parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                        parentScale.z != 0 ? scale.z / parentScale.z : scale.z};
    }
    // The fields above were written past the setters, and the world pose depends on the new parent
    // even when no local value changed, so the mark is needed in either case.
    MarkWorldDirty();
    bool before = m_ActiveInHierarchy;
    UpdateActiveInHierarchy();
    if (before != m_ActiveInHierarchy) {
        World::Get().RefreshActivation(*this);
    }
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return m_Children[index].get();
}

// A linear search through the siblings. The const_cast only reaches the shared Container method;
// nothing is changed.
int SceneObject::SiblingIndex() const {
    const auto& container = const_cast<SceneObject*>(this)->Container();
    for (std::size_t i = 0; i < container.size(); ++i) {
        if (container[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& container = Container();
    int current = SiblingIndex();
    // Indices out of range go to the nearest end: with four siblings, 99 becomes 3 and -5 becomes
    // 0.
    index = std::clamp(index, 0, static_cast<int>(container.size()) - 1);
    if (current == index) {
        return;
    }
    // Only the siblings between the two places move, each once, into the place the one before left empty:
    // a damage log sends a line to the end on every hit, and a rotation swaps every element it passes.
    const auto at = container.begin();
    // Lifting the object out leaves an empty slot for the shift. Moving B from 1 to 3 in A B C D
    // shifts C and D one place left, and B then fills slot 3: A C D B.
    std::unique_ptr<SceneObject> moving = std::move(container[static_cast<std::size_t>(current)]);
    if (current < index) {
        std::move(at + current + 1, at + index + 1, at + current);
    } else {
        // Moving D from 3 to 1 in A B C D shifts B and C right, giving A D B C. It runs from the
        // back because the target range overlaps the end of the source, and a forward move would
        // overwrite C before it was read.
        std::move_backward(at + index, at + current, at + current + 1);
    }
    container[static_cast<std::size_t>(index)] = std::move(moving);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Container().size()) - 1);
}

void SceneObject::DetachChildren() {
    // SetParent erases the front child from this list each time, which ends the loop. The children
    // join the scene's roots in their old order.
    while (!m_Children.empty()) {
        m_Children.front()->SetParent(nullptr, true);
    }
}

// An object counts as a child of itself, which SetParent relies on to refuse cycles. A null
// ancestor gives false.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* node = this; node; node = node->m_Parent) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* node = this;
    while (!path.empty() && node) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        // The first child with the name is taken and the search never goes back: if two children
        // are called "a" and only the second has a "b", "a/b" finds nothing.
        for (const auto& child : node->m_Children) {
            if (child->m_Name == part) {
                next = child.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Only an empty path leaves the walk at its start, and that counts as not found. A trailing
    // slash is harmless: "a/" leaves an empty rest after "a" and returns "a".
    return node == this ? nullptr : const_cast<SceneObject*>(node);
}

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void SceneObject::ForEachInHierarchy(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    // The index and the size are read anew each time, so a visitor may add children, and those
    // appended here are visited too. Removing or reordering siblings during the walk could skip
    // some.
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
        m_Children[i]->ForEachInHierarchy(visit);
    }
}

// ---- transform ----

void SceneObject::MarkWorldDirty() {
    // The stamp moves before the early return, so a second move is noticed even with no matrix
    // read in between. From generation 5, the first move gives the root 6 and its only child 7;
    // the next gives the root 8 and leaves the child at 7.
    m_PoseStamp = ++sm_TransformGeneration;
    if (m_WorldDirty) {
        return;  // a dirty node's descendants are all dirty already
    }
    m_WorldDirty = true;
    for (auto& child : m_Children) {
        child->MarkWorldDirty();
    }
}

void SceneObject::SetLocalPosition(const Vector3& position) {
    if (position == m_LocalPosition) {
        return;  // followers of the pose (colliders, agents) stay in step without a resync
    }
    m_LocalPosition = position;
    MarkWorldDirty();
}

void SceneObject::SetLocalRotation(const Quaternion& rotation) {
    const Quaternion& q = m_LocalRotation;
    // Compares the four numbers exactly, so the negated quaternion, though the same rotation,
    // counts as a change.
    if (rotation.x == q.x && rotation.y == q.y && rotation.z == q.z && rotation.w == q.w) {
        return;
    }
    m_LocalRotation = rotation;
    MarkWorldDirty();
}

void SceneObject::SetLocalScale(const Vector3& scale) {
    if (scale == m_LocalScale) {
        return;
    }
    m_LocalScale = scale;
    MarkWorldDirty();
}

// The tests are exact, since LocalMatrix uses the answer to skip its products. The position must
// be finite because infinity times the zeros in those products gives NaN, which the short way
// would not.
bool SceneObject::IsMoveOnly() const {
    const Quaternion& r = m_LocalRotation;
    return r.x == 0.0f && r.y == 0.0f && r.z == 0.0f && r.w == 1.0f && m_LocalScale == Vector3(1.0f) &&
           std::isfinite(m_LocalPosition.x) && std::isfinite(m_LocalPosition.y) &&
           std::isfinite(m_LocalPosition.z);
}

Matrix4x4 SceneObject::LocalMatrix() const {
    Matrix4x4 local(1.0f);
    if (IsMoveOnly()) {
        // Most objects (every GUI widget) are only moved: the three products below give exactly this
        // translation, the zeros added turning a -0 into 0 as they do.
        local[3] = Vector4(m_LocalPosition + Vector3(0.0f), 1.0f);
    } else {
        // The glm constructor takes w first. In the product below the scale acts on a point first,
        // then the rotation, then the translation.
        glm::quat q(m_LocalRotation.w, m_LocalRotation.x, m_LocalRotation.y, m_LocalRotation.z);
        local = glm::translate(Matrix4x4(1.0f), m_LocalPosition) * glm::mat4_cast(q) *
                glm::scale(Matrix4x4(1.0f), m_LocalScale);
    }
    return local;
}

const Matrix4x4& SceneObject::LocalToWorldMatrix() const {
    if (m_WorldDirty) {
        // The recursion cleans every dirty ancestor on the way, so a clean node has only clean
        // ancestors. MarkWorldDirty depends on that when it stops at a node already dirty.
        m_LocalToWorld = m_Parent ? m_Parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
        m_WorldDirty = false;
    }
    return m_LocalToWorld;
}

Matrix4x4 SceneObject::WorldToLocalMatrix() const {
    // Inverted on each call and not cached, so a loop over many points should keep the result. No
    // scale from here up to the root may be zero, or there is no inverse.
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 SceneObject::Position() const {
    // A root's world position is its local one: moved roots (units, effects) are asked every frame, and the
    // matrix is rebuilt after every move. Adding zero gives what the matrix product gives for a -0.
    if (!m_Parent) {
        return m_LocalPosition + Vector3(0.0f);
    }
    return Vector3(LocalToWorldMatrix()[3]);
}

void SceneObject::SetPosition(const Vector3& position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

Quaternion SceneObject::Rotation() const {
    // Built from the quaternions and not taken out of the matrix, so scale cannot distort it. The
    // cost grows with the depth of the object.
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void SceneObject::SetRotation(const Quaternion& rotation) {
    // Takes the parent's turn away first: for a world yaw of 120 degrees under a parent turned by
    // 90, the local yaw is 30.
    SetLocalRotation(m_Parent ? Quaternion::Inverse(m_Parent->Rotation()) * rotation : rotation);
}

Vector3 SceneObject::LossyScale() const {
    // A product per axis that ignores rotation, so it is only approximate when a rotated object
    // sits under an unevenly scaled parent.
    return m_Parent ? m_Parent->LossyScale() * m_LocalScale : m_LocalScale;
}

Vector3 SceneObject::TransformPoint(const Vector3& point) const {
    return Vector3(LocalToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 SceneObject::InverseTransformPoint(const Vector3& point) const {
    return Vector3(WorldToLocalMatrix() * Vector4(point, 1.0f));
}

Vector3 SceneObject::InverseTransformDirection(const Vector3& direction) const {
    // Undoes the rotation alone, so unlike InverseTransformPoint neither position nor scale
    // affects the result.
    return Quaternion::Inverse(Rotation()) * direction;
}

void SceneObject::LookAt(const Vector3& worldTarget, const Vector3& up) {
    SetRotation(Quaternion::LookRotation(worldTarget - Position(), up));
}

// ---- components ----

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component, std::uint8_t callbacks) {
    Component* attached = component.get();
    attached->m_Owner = this;
    attached->m_Callbacks = callbacks;
    m_Components.push_back(std::move(component));
    // Owner, callbacks and list entry are all in place before the world looks at the component. On
    // an inactive object no refresh is made here.
    if (m_ActiveInHierarchy && !m_Destroying) {
        World::Get().RefreshComponent(*attached);
    }
    return attached;
}

namespace {

// Receivers are gathered first: an operation may destroy or add components while the others wait.
void AddReceivers(const SceneObject& node, std::string_view operation, std::vector<Ref<Component>>& out) {
    for (auto& component : node.Components()) {
        if (component->HasOperation(operation)) {
            out.emplace_back(component.get());
        }
    }
}

bool Deliver(std::vector<Ref<Component>>& receivers, std::string_view verb, std::string_view operation,
             const SceneObject& from) {
    if (receivers.empty()) {
        Log::Error("{} {} on {} has no receiver", verb, operation, from.Path());
        return false;
    }
    for (auto& receiver : receivers) {
        // Tested right before the call, as an earlier receiver may have destroyed this one. The
        // result is still true then: it tells that receivers were found, not that each ran.
        if (receiver) {
            receiver->CallOperation(operation);
        }
    }
    return true;
}

}  // namespace

bool SceneObject::SendMessage(std::string_view operation, const OperationArg& arg) {
    std::vector<Ref<Component>> receivers;
    AddReceivers(*this, operation, receivers);
    if (receivers.empty()) {
        Log::Error("SendMessage {} on {} has no receiver", operation, Path());
        return false;
    }
    bool ran = false;
    for (auto& receiver : receivers) {
        if (receiver) {
            // The call stands left of the ||, so later receivers are still called after one has
            // run. Unlike the form without an argument, the result is true only if some operation
            // reported running.
            ran = receiver->CallOperation(operation, arg) || ran;
        }
    }
    return ran;
}

bool SceneObject::SendMessage(std::string_view operation) {
    std::vector<Ref<Component>> receivers;
    AddReceivers(*this, operation, receivers);
    return Deliver(receivers, "SendMessage", operation, *this);
}

bool SceneObject::BroadcastMessage(std::string_view operation) {
    std::vector<Ref<Component>> receivers;
    ForEachInHierarchy([&](SceneObject& node) {
        // The object it is called on takes part even when inactive; descendants must be active in
        // the hierarchy.
        if (&node == this || node.m_ActiveInHierarchy) {
            AddReceivers(node, operation, receivers);
        }
    });
    return Deliver(receivers, "BroadcastMessage", operation, *this);
}

bool SceneObject::SendMessageUpwards(std::string_view operation) {
    std::vector<Ref<Component>> receivers;
    // Receivers are called from this object up to the root, whether or not the objects are active.
    for (SceneObject* node = this; node; node = node->m_Parent) {
        AddReceivers(*node, operation, receivers);
    }
    return Deliver(receivers, "SendMessageUpwards", operation, *this);
}

}  // namespace eng
