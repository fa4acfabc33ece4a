/*
 * A collider shaped as a sphere, described to its base through Geometry(); a new one has radius
 * 0.5 around a zero centre.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    ColliderGeometry Geometry() const override;

private:
    Vector3 m_Center{0.0f};
    float m_Radius = 0.5f;
};

}  // namespace eng
