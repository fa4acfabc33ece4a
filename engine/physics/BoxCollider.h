#pragma once

#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    const Vector3& Size() const { return m_Size; }
    void SetSize(const Vector3& size);
    ColliderGeometry Geometry() const override;
    // The axis-aligned box in world space that holds the posed box (its object's rotation and scale).
    Bounds WorldBounds() const;

private:
    Vector3 m_Center{0.0f};
    Vector3 m_Size{1.0f};
};

}  // namespace eng
