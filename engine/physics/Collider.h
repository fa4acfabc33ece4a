#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>

namespace eng {

class Mesh;

enum class ColliderShape : std::uint8_t { Box, Sphere, Capsule, Mesh };

// The shape of a collider in its object's space, before the object's scale.
struct ColliderGeometry {
    ColliderShape shape = ColliderShape::Box;
    Vector3 center{0.0f};
    Vector3 size{1.0f};
    float radius = 0.5f;
    float height = 2.0f;
    // The capsule's axis: 0 x, 1 y, 2 z.
    int direction = 1;
    std::shared_ptr<const Mesh> mesh;
};

// How a solid collider meets others in the simulation. Two colliders' frictions and bouncinesses are
// multiplied (Bullet's rule). Object templates give their colliders theirs; the default is Bullet's.
struct PhysicMaterial {
    float friction = 0.5f;
    float bounciness = 0.0f;
};

// A volume that follows its object's pose (kinematic), on the object's layer, scaled with it. A trigger
// reports what enters and leaves it; a solid one stops character controllers; both answer ray casts. On
// while the component is enabled on an active object.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);
    // Creation order: trigger reports and ray-cast ties follow it.
    std::uint64_t Id() const { return m_Id; }
    virtual ColliderGeometry Geometry() const = 0;
    const PhysicMaterial& Material() const { return m_Material; }
    void SetMaterial(const PhysicMaterial& material);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Subclasses call it when their shape changes.
    void GeometryChanged();

private:
    std::uint64_t m_Id;
    bool m_IsTrigger = false;
    PhysicMaterial m_Material;
};

}  // namespace eng
