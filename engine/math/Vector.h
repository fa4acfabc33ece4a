/*
 * Gives the engine its vector types, unit directions and small inline products and lengths, all
 * resting on glm. The types are aliases, so values go to glm functions and back without
 * conversion. Helpers with guards or clamping are declared here and defined in Vector.cpp.
 */
#pragma once

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

// Thin names over glm; the space is left-handed (x right, y up, z forward) and angles are in degrees.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Matrix4x4 = glm::mat4;

namespace Vectors {
inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
}  // namespace Vectors

inline float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
inline float Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }
// The order of the arguments sets the direction: Cross(Right, Up) is Forward, and Cross(Up, Right)
// is Back.
inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
// Saves the square root, so compare it with a squared limit: a reach of 5 is tested against 25.
inline float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
inline float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
inline float Magnitude(const Vector3& v) { return glm::length(v); }
inline float Magnitude(const Vector2& v) { return glm::length(v); }
inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
inline float Distance(const Vector2& a, const Vector2& b) { return glm::length(a - b); }

// A vector too short to have a direction normalises to zero rather than to NaN.
Vector3 Normalized(const Vector3& v);
Vector2 Normalized(const Vector2& v);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
// Unlike Lerp, t is not held to 0 to 1: from 0 to 10, a t of 1.5 gives 15.
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
// The unsigned angle in degrees between two directions.
float Angle(const Vector3& from, const Vector3& to);
// Negative when the cross product of from and to points against the axis.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
// The tolerance bounds the distance, not each component: a gap of 0.8e-5 on all three axes is
// about 1.4e-5 and fails the default.
bool Approximately(const Vector3& a, const Vector3& b, float tolerance = 1e-5f);
bool Approximately(const Vector2& a, const Vector2& b, float tolerance = 1e-5f);

}  // namespace eng
