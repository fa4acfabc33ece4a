/*
 * Implements the vector helpers that need more than one glm call, several of them guarded against
 * lengths near zero. The functions keep no state, and both MoveTowards overloads share one
 * template.
 */
#include "engine/math/Vector.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace eng {

Vector3 Normalized(const Vector3& v) {
    float length = Magnitude(v);
    return length > 1e-5f ? v / length : Vectors::Zero;
}

Vector2 Normalized(const Vector2& v) {
    float length = Magnitude(v);
    return length > 1e-5f ? v / length : Vector2{0.0f, 0.0f};
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

namespace {

template <class V>
V MoveTowardsImpl(const V& current, const V& target, float maxDistanceDelta) {
    V delta = target - current;
    float distance = glm::length(delta);
    // Returning the target itself ends repeated steps exactly on it, without overshoot. The zero
    // test matters for a negative step, which would otherwise divide by a zero distance.
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDistanceDelta;
}

}  // namespace

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float sqr = SqrMagnitude(v);
    // Comparing squares leaves the root to vectors that are too long: (3, 4, 0) with limit 2 has
    // 25 > 4 and becomes (1.2, 1.6, 0).
    if (sqr <= maxLength * maxLength) {
        return v;
    }
    return v / std::sqrt(sqr) * maxLength;
}

float Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1, where acos gives NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float angle = Angle(from, to);
    // From Right to Up about Forward is +90; swapping the two gives -90.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = SqrMagnitude(onNormal);
    if (sqr < 1e-15f) {
        return Vectors::Zero;
    }
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0)
    // scales by 6 / 4 and gives (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

bool Approximately(const Vector3& a, const Vector3& b, float tolerance) {
    return SqrMagnitude(a - b) <= tolerance * tolerance;
}

bool Approximately(const Vector2& a, const Vector2& b, float tolerance) {
    return SqrMagnitude(a - b) <= tolerance * tolerance;
}

}  // namespace eng
