/*
 * Gives each collider a rising id and keeps its physics body in step: enabling attaches it,
 * disabling detaches it, and changes rebuild it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsBackend.h"

namespace eng {
namespace {
// Starts at 1 because a rigid body uses id 0 for no collider.
std::uint64_t sm_NextId = 1;
}  // namespace

Collider::Collider() : m_Id(sm_NextId++) {}

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
    if (m_IsTrigger != trigger) {
        m_IsTrigger = trigger;
        GeometryChanged();
    }
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    m_Material = material;
    GeometryChanged();
}

void Collider::OnEnable() {
    PhysicsBackend::Attach(*this);
}

void Collider::OnDisable() {
    PhysicsBackend::Detach(*this);
}

void Collider::GeometryChanged() {
    // A collider that is off needs no rebuild: attaching reads its geometry anew.
    if (IsActiveAndEnabled()) {
        PhysicsBackend::Rebuild(*this);
    }
}

}  // namespace eng
