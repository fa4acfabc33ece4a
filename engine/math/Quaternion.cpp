/*
 * Implements rotations by converting to glm quaternions, doing the work there and converting back.
 * Angles are degrees at the interface and radians inside. Euler and EulerAngles share one axis
 * order and must change together, while RotateTowards depends on Angle and the unclamped slerp.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace eng {
namespace {

// The glm constructor takes w first, while Quaternion lists it last.
glm::quat ToGlm(const Quaternion& q) { return glm::quat(q.w, q.x, q.y, q.z); }
Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

// Maps -90 to 270. A tiny negative can round to exactly 360 after the addition, so the last line
// turns that into 0.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    glm::quat qx = glm::angleAxis(xDegrees * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(yDegrees * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(zDegrees * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
    // The rightmost factor acts first: a vector turns about z, then x, then y.
    return FromGlm(qy * qx * qz);
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = eng::Normalized(axis);
    // An axis without direction gives no rotation.
    if (SqrMagnitude(n) == 0.0f) {
        return Identity();
    }
    return FromGlm(glm::angleAxis(degrees * Mathf::Deg2Rad, n));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = eng::Normalized(forward);
    if (SqrMagnitude(f) == 0.0f) {
        return Identity();
    }
    Vector3 r = Cross(up, f);
    if (SqrMagnitude(r) < 1e-12f) {
        // Up is parallel to forward: any perpendicular will do.
        r = Cross(std::fabs(f.y) < 0.99f ? Vectors::Up : Vectors::Right, f);
    }
    r = eng::Normalized(r);
    // Up is recomputed from the other two axes, so the basis is orthogonal even when the given up
    // leans. Its columns are where +X, +Y and +Z end up.
    Vector3 u = Cross(f, r);
    glm::mat3 basis(r, u, f);
    return FromGlm(glm::normalize(glm::quat_cast(basis)));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = eng::Normalized(from);
    Vector3 b = eng::Normalized(to);
    if (SqrMagnitude(a) == 0.0f || SqrMagnitude(b) == 0.0f) {
        return Identity();
    }
    float cosine = Mathf::Clamp(eng::Dot(a, b), -1.0f, 1.0f);
    // For opposite vectors both 1 + cosine and the cross product vanish, leaving nothing to
    // normalise. A half turn about a perpendicular axis serves instead, taken from Up when the
    // vector lies along Right.
    if (cosine < -0.999999f) {
        Vector3 axis = Cross(Vectors::Right, a);
        if (SqrMagnitude(axis) < 1e-6f) {
            axis = Cross(Vectors::Up, a);
        }
        return AngleAxis(180.0f, axis);
    }
    Vector3 axis = Cross(a, b);
    // Normalising halves the angle without trigonometry: at 90 degrees w is 1 and the axis has
    // length 1, so w becomes 0.707, the cosine of 45.
    return FromGlm(glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z)));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return FromGlm(glm::normalize(glm::slerp(ToGlm(a), ToGlm(b), t)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    glm::quat qa = ToGlm(a);
    glm::quat qb = ToGlm(b);
    // A quaternion and its negative are the same rotation; flipping one takes the shorter arc.
    if (glm::dot(qa, qb) < 0.0f) {
        qb = -qb;
    }
    return FromGlm(glm::normalize(qa * (1.0f - t) + qb * t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Also avoids dividing by zero below. With 90 degrees to go and a limit of 30, the step is a
    // third of the way.
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& q) { return FromGlm(glm::inverse(ToGlm(q))); }

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// The absolute value treats opposite signs as one rotation, so the result lies in 0..180.
// Differences under about 0.16 degrees count as 0.
float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::EulerAngles() const {
    glm::mat3 m = glm::mat3_cast(glm::normalize(ToGlm(*this)));
    // m[column][row]; the rotation is Ry * Rx * Rz.
    float m12 = m[2][1];
    // Rounding can push the sine past 1, where asin gives NaN.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey;
    float ez;
    // Near a pitch of 90 degrees either way, yaw and roll turn about the same line, so roll is set
    // to 0 and yaw takes the whole turn.
    if (std::fabs(sx) < 0.9999f) {
        ey = std::atan2(m[2][0], m[2][2]);
        ez = std::atan2(m[0][1], m[1][1]);
    } else {
        ey = std::atan2(-m[0][2], m[0][0]);
        ez = 0.0f;
    }
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Normalized() const { return FromGlm(glm::normalize(ToGlm(*this))); }

Quaternion Quaternion::operator*(const Quaternion& rhs) const { return FromGlm(ToGlm(*this) * ToGlm(rhs)); }

Vector3 Quaternion::operator*(const Vector3& point) const { return ToGlm(*this) * point; }

// Tolerant, and true for a quaternion and its negative.
bool Quaternion::operator==(const Quaternion& rhs) const { return std::fabs(Dot(*this, rhs)) > 1.0f - 1e-6f; }

}  // namespace eng
