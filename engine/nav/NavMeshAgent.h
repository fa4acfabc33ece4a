#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

struct NavMeshWalker;

enum class ObstacleAvoidanceType : std::uint8_t {
    NoObstacleAvoidance,
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance
};

// An agent of the field's crowd. The crowd steps once per frame after the updates on game time (time scale 0
// holds every agent); then each agent, in joining order, moves its object to its place and turns it towards
// where it goes. Agents that avoid are members of a DetourCrowd, which keeps them apart; an agent without
// avoidance walks its own corridor (a walker, stepped by the agent itself): it meets no one and no one
// meets it.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // On the mesh, in the crowd or walking on its own (an agent placed off the mesh is neither).
    bool IsOnNavMesh() const { return m_OnMesh; }
    // False when the agent is off the mesh, the target is off it or it cannot be reached.
    bool SetDestination(const Vector3& target);
    const Vector3& Destination() const { return m_Destination; }
    bool PathPending() const;
    bool HasPath() const;
    // Along the corners still ahead; infinity when there is no path.
    float RemainingDistance() const;
    // The path's last point (the destination's nearest point on the mesh).
    Vector3 PathEndPosition() const { return m_PathEnd; }
    float StoppingDistance() const { return m_StoppingDistance; }
    void SetStoppingDistance(float distance) { m_StoppingDistance = distance; }
    bool IsStopped() const { return m_Stopped; }
    void SetIsStopped(bool stopped);
    void ResetPath();
    // Moves the agent (and its object) to the pose at once; false when the position is off the mesh.
    bool Warp(const Vector3& position);
    bool Warp(const Vector3& position, const Quaternion& rotation);
    Vector3 Velocity() const;

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed);
    float Acceleration() const { return m_Acceleration; }
    void SetAcceleration(float acceleration);
    float AngularSpeed() const { return m_AngularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { m_AngularSpeed = degreesPerSecond; }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float Height() const { return m_Height; }
    void SetHeight(float height);
    ObstacleAvoidanceType ObstacleAvoidance() const { return m_Avoidance; }
    void SetObstacleAvoidance(ObstacleAvoidanceType type);

    void OnEnable() override;
    void OnDisable() override;

    // The frame hook and a new mesh (engine).
    static void StepCrowd(float deltaSeconds);
    static void RejoinAll();

private:
    void Join();
    void Leave();
    void PushParameters();
    void AfterStep(float deltaSeconds);
    // Whether this agent is a member of the Detour crowd (it avoids) rather than a walker.
    bool InCrowd() const;
    // The crowd's move request or the walker's, to a point of a polygon; the target let go.
    bool RequestMove(std::uint32_t ref, const float* target);
    void DropTarget();

    // One question SetDestination asks of the mesh, with its answer, kept by its exact inputs (points bit for
    // bit) and the mesh's revision, the only things the answer depends on: a unit is sent to the same place
    // frame after frame, often from where it stands, and each nearest polygon costs a search of the mesh.
    template <class Key, class Value>
    struct KeptAnswer {
        Key key{};
        std::uint64_t revision = 0;
        bool kept = false;
        Value value{};
        // The kept answer when the key and the mesh are the same, else the one `ask` gives, kept.
        template <class Ask>
        const Value& Answer(const Key& asked, Ask&& ask);
    };
    template <std::size_t N>
    using FloatBits = std::array<std::uint32_t, N>;
    template <std::size_t N>
    static FloatBits<N> BitsOf(const std::array<float, N>& values);
    struct Nearest {
        std::uint32_t ref = 0;
        std::array<float, 3> at{};
    };
    struct WayKey {
        std::uint32_t from = 0;
        std::uint32_t to = 0;
        FloatBits<6> points{};
        bool operator==(const WayKey&) const = default;
    };
    static std::uint32_t NearestOf(KeptAnswer<FloatBits<3>, Nearest>& kept, const Vector3& point,
                                   float* nearest);
    bool CompleteWay(std::uint32_t from, const float* source, std::uint32_t to, const float* target);
    // Whether the crowd still follows (or looks for) the way to this point of this polygon.
    bool FollowsWayTo(std::uint32_t ref, const float* nearest) const;

    KeptAnswer<FloatBits<3>, Nearest> m_TargetAnswer;
    KeptAnswer<FloatBits<3>, Nearest> m_SourceAnswer;
    KeptAnswer<WayKey, bool> m_WayAnswer;
    // The crowd's slot of an agent that avoids; -1 for a walker and off the mesh.
    int m_Index = -1;
    // A walker's corridor and motion, kept from join to join (its corridor's storage is made once).
    std::unique_ptr<NavMeshWalker> m_Walker;
    bool m_OnMesh = false;
    Vector3 m_Destination{0.0f};
    Vector3 m_PathEnd{0.0f};
    bool m_HasTarget = false;
    bool m_Stopped = false;
    float m_StoppingDistance = 0.0f;
    float m_Speed = 3.5f;
    float m_Acceleration = 8.0f;
    float m_AngularSpeed = 120.0f;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    ObstacleAvoidanceType m_Avoidance = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
};

}  // namespace eng
