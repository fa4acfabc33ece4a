#pragma once

#include "engine/physics/RaycastHit.h"
#include "engine/scene3d/Camera.h"

#include <cstdint>
#include <vector>

namespace eng {

class Collider;

enum class QueryTriggerInteraction : std::uint8_t { UseGlobal, Ignore, Collide };

// Collision queries and the layer-pair matrix over one dynamics world per scene (Bullet). Colliders follow
// their objects unless a rigid body simulates them (see Rigidbody); the worlds that hold simulated bodies are
// stepped once per fixed step; triggers report after each fixed step; character controllers move by sweeps.
class Physics {
public:
    static constexpr unsigned kAllLayers = 0xffffffffu;
    static constexpr float kInfinity = 3.0e38f;

    // Pairs of ignored layers neither trigger nor block nor take part in each other's sweeps.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Whether ray casts see triggers when a query says UseGlobal (on by default).
    static bool QueriesHitTriggers() { return sm_QueriesHitTriggers; }
    static void SetQueriesHitTriggers(bool hit) { sm_QueriesHitTriggers = hit; }

    // The nearest hit of the active scene's colliders (ties by collider id); false when none. The direction
    // need not be normalised; distances are along the normalised direction.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, unsigned layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        unsigned layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
    }
    // One hit per collider, nearest first, ties by collider id.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        unsigned layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = kInfinity, unsigned layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
    }
    // The ray through a screen point of the camera, cast into the world.
    static bool RaycastFromScreen(const Camera& camera, const Vector2& screenPoint, RaycastHit& hit,
                                  float maxDistance = kInfinity, unsigned layerMask = kAllLayers);

    // The colliders on the masked layers that a sphere overlaps (touching counts), by collider id.
    static std::vector<Ref<Collider>> OverlapSphere(
        const Vector3& centre, float radius, unsigned layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The dynamics worlds' gravity (default (0, -9.81, 0)).
    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);

    // Colliders take their objects' current poses (queries and steps do it themselves when anything moved).
    static void SyncTransforms();
    // One fixed step of the physics, as the frame's fixed step runs it: the simulated bodies, then the
    // trigger pairs and their reports. Kept out of line, so that a profiler can count it by name.
    [[gnu::noinline]] static void Simulate();
    // The layer matrix cleared and the query default restored (tests).
    static void Reset();

private:
    static inline bool sm_QueriesHitTriggers = true;
};

}  // namespace eng
