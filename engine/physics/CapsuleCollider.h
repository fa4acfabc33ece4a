/*
 * Declares a capsule collider whose measures are in its object's space, and the setters that
 * rebuild its body when they change.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    // End to end, caps included.
    float Height() const { return m_Height; }
    void SetHeight(float height);
    int Direction() const { return m_Direction; }
    void SetDirection(int axis);
    ColliderGeometry Geometry() const override;

private:
    Vector3 m_Center{0.0f};
    float m_Radius = 0.5f;
    // With the default radius this leaves a straight part of 2.0 - 2 * 0.5 = 1.0 at scale 1.
    float m_Height = 2.0f;
    int m_Direction = 1;
};

}  // namespace eng
