#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Application.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// Detour slows an agent down as it nears the end, so it closes in without ever touching it: within this much
// of the stopping distance it has arrived.
constexpr float kArrivalSlack = 0.05f;

std::vector<NavMeshAgent*>& Agents() {
    static std::vector<NavMeshAgent*> agents;
    return agents;
}
bool sm_Hooked = false;

const dtCrowdAgent* CrowdAgent(int index) {
    dtCrowd* crowd = NavMeshData::Crowd();
    return crowd && index >= 0 ? crowd->getAgent(index) : nullptr;
}

bool Positive(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

}  // namespace

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
    if (!sm_Hooked) {
        sm_Hooked = true;
        Application::AddFrameHook(
            FramePhase::PreLateUpdate, [] { StepCrowd(Time::DeltaTime()); }, FrameOrder::kCrowd);
    }
    Agents().push_back(this);
    Join();
}

void NavMeshAgent::OnDisable() {
    Leave();
    std::erase(Agents(), this);
}

void NavMeshAgent::RejoinAll() {
    for (NavMeshAgent* agent : Agents()) {
        agent->m_Index = -1;
        agent->m_HasTarget = false;
        agent->Join();
    }
}

void NavMeshAgent::Join() {
    dtCrowd* crowd = NavMeshData::Crowd();
    if (!crowd) {
        return;
    }
    float nearest[3];
    if (!NavMeshData::NearestPoly(Owner().Position(), nearest)) {
        Log::Warning("NavMeshAgent on {}: not close enough to the navigation mesh", Owner().Path());
        return;
    }
    dtCrowdAgentParams params{};
    m_Index = crowd->addAgent(nearest, &params);
    if (m_Index < 0) {
        Log::Warning("NavMeshAgent on {}: the crowd is full", Owner().Path());
        return;
    }
    PushParameters();
    Owner().SetPosition({nearest[0], nearest[1], nearest[2]});
}

void NavMeshAgent::Leave() {
    if (dtCrowd* crowd = NavMeshData::Crowd(); crowd && m_Index >= 0) {
        crowd->removeAgent(m_Index);
    }
    m_Index = -1;
    m_HasTarget = false;
}

void NavMeshAgent::PushParameters() {
    dtCrowd* crowd = NavMeshData::Crowd();
    if (!crowd || m_Index < 0) {
        return;
    }
    const bool avoid = m_Avoidance != ObstacleAvoidanceType::NoObstacleAvoidance;
    dtCrowdAgentParams params{};
    params.radius = m_Radius;
    params.height = m_Height;
    params.maxAcceleration = m_Acceleration;
    params.maxSpeed = m_Stopped ? 0.0f : m_Speed;
    // Without avoidance the agent looks for no neighbours: it neither avoids nor is kept apart from others.
    params.collisionQueryRange = avoid ? m_Radius * 12.0f : 0.0f;
    params.pathOptimizationRange = m_Radius * 30.0f;
    params.separationWeight = avoid ? 2.0f : 0.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (avoid) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    }
    params.obstacleAvoidanceType = static_cast<unsigned char>(avoid ? static_cast<int>(m_Avoidance) - 1 : 0);
    params.queryFilterType = 0;
    crowd->updateAgentParameters(m_Index, &params);
}

template <class Key, class Value>
template <class Ask>
const Value& NavMeshAgent::KeptAnswer<Key, Value>::Answer(const Key& asked, Ask&& ask) {
    const std::uint64_t now = NavMesh::Revision();
    if (!kept || revision != now || key != asked) {
        key = asked;
        revision = now;
        kept = true;
        value = ask();
    }
    return value;
}

template <std::size_t N>
NavMeshAgent::FloatBits<N> NavMeshAgent::BitsOf(const std::array<float, N>& values) {
    return std::bit_cast<FloatBits<N>>(values);
}

std::uint32_t NavMeshAgent::NearestOf(KeptAnswer<FloatBits<3>, Nearest>& kept, const Vector3& point,
                                      float* nearest) {
    const Nearest& answer = kept.Answer(BitsOf<3>({point.x, point.y, point.z}), [&] {
        Nearest found;
        found.ref = NavMeshData::NearestPoly(point, found.at.data());
        return found;
    });
    std::copy(answer.at.begin(), answer.at.end(), nearest);
    return answer.ref;
}

bool NavMeshAgent::CompleteWay(std::uint32_t from, const float* source, std::uint32_t to,
                               const float* target) {
    const WayKey key{from, to, BitsOf<6>({source[0], source[1], source[2], target[0], target[1], target[2]})};
    return m_WayAnswer.Answer(key, [&] {
        return NavMeshData::PathStatusBetween(from, source, to, target) == NavMeshPathStatus::PathComplete;
    });
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (m_Index < 0) {
        Log::Warning("NavMeshAgent on {}: SetDestination while not on the navigation mesh", Owner().Path());
        return false;
    }
    float nearest[3];
    const dtPolyRef ref = NearestOf(m_TargetAnswer, target, nearest);
    if (!ref) {
        return false;
    }
    // The same place asked again while the crowd still follows its way there (the units' AIs ask every
    // frame): the way was found on this mesh and the crowd keeps it, and a new request would only plan it
    // again from the start and drop the agent's boundary.
    if (FollowsWayTo(ref, nearest)) {
        m_Destination = target;
        return true;
    }
    // Only whether the whole way exists matters here: the crowd plans its own path. The search runs from
    // the agent's polygon to the target's just found, the ones PathStatus would look for again.
    float start[3];
    const dtPolyRef from = NearestOf(m_SourceAnswer, Owner().Position(), start);
    if (!from || !CompleteWay(from, start, ref, nearest)) {
        return false;
    }
    if (!NavMeshData::Crowd()->requestMoveTarget(m_Index, ref, nearest)) {
        return false;
    }
    m_Destination = target;
    m_PathEnd = Vector3(nearest[0], nearest[1], nearest[2]);
    m_HasTarget = true;
    return true;
}

bool NavMeshAgent::FollowsWayTo(std::uint32_t ref, const float* nearest) const {
    // A new mesh rejoins every agent without a target, so a target held is one asked on this mesh.
    const dtCrowdAgent* agent = CrowdAgent(m_Index);
    if (!m_HasTarget || !agent || agent->targetRef != ref ||
        BitsOf<3>({agent->targetPos[0], agent->targetPos[1], agent->targetPos[2]}) !=
            BitsOf<3>({nearest[0], nearest[1], nearest[2]})) {
        return false;
    }
    // A way found, or one still being looked for; a failed one is asked again.
    return agent->targetState == DT_CROWDAGENT_TARGET_VALID || PathPending();
}

bool NavMeshAgent::PathPending() const {
    const dtCrowdAgent* agent = CrowdAgent(m_Index);
    return m_HasTarget && agent &&
           (agent->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
            agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
            agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

bool NavMeshAgent::HasPath() const {
    return m_HasTarget && m_Index >= 0 && !PathPending();
}

float NavMeshAgent::RemainingDistance() const {
    const dtCrowdAgent* agent = CrowdAgent(m_Index);
    if (!m_HasTarget || !agent || PathPending()) {
        return std::numeric_limits<float>::infinity();
    }
    const Vector3 position(agent->npos[0], agent->npos[1], agent->npos[2]);
    if (agent->targetState != DT_CROWDAGENT_TARGET_VALID || agent->ncorners == 0) {
        return Distance(position, m_PathEnd);
    }
    // The crowd keeps the next few corners; past the last of them the rest runs straight to the end.
    float remaining = 0.0f;
    Vector3 from = position;
    for (int i = 0; i < agent->ncorners; ++i) {
        const Vector3 corner(agent->cornerVerts[i * 3], agent->cornerVerts[i * 3 + 1],
                             agent->cornerVerts[i * 3 + 2]);
        remaining += Distance(from, corner);
        from = corner;
    }
    return remaining + Distance(from, m_PathEnd);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    m_Stopped = stopped;
    PushParameters();
}

void NavMeshAgent::ResetPath() {
    if (dtCrowd* crowd = NavMeshData::Crowd(); crowd && m_Index >= 0) {
        crowd->resetMoveTarget(m_Index);
    }
    m_HasTarget = false;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    float nearest[3];
    if (!IsActiveAndEnabled() || !NavMeshData::Crowd() || !NavMeshData::NearestPoly(position, nearest)) {
        return false;
    }
    Leave();
    Owner().SetPosition(position);
    Join();
    return m_Index >= 0;
}

bool NavMeshAgent::Warp(const Vector3& position, const Quaternion& rotation) {
    if (!Warp(position)) {
        return false;
    }
    Owner().SetRotation(rotation);
    return true;
}

Vector3 NavMeshAgent::Velocity() const {
    const dtCrowdAgent* agent = CrowdAgent(m_Index);
    return agent ? Vector3(agent->vel[0], agent->vel[1], agent->vel[2]) : Vector3(0.0f);
}

void NavMeshAgent::SetSpeed(float speed) {
    m_Speed = Positive(speed) ? speed : 0.0f;
    PushParameters();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    m_Acceleration = Positive(acceleration) ? acceleration : 0.0f;
    PushParameters();
}

void NavMeshAgent::SetRadius(float radius) {
    m_Radius = Positive(radius) ? radius : 0.0f;
    PushParameters();
}

void NavMeshAgent::SetHeight(float height) {
    m_Height = Positive(height) ? height : 0.0f;
    PushParameters();
}

void NavMeshAgent::SetObstacleAvoidance(ObstacleAvoidanceType type) {
    m_Avoidance = type;
    PushParameters();
}

void NavMeshAgent::StepCrowd(float deltaSeconds) {
    dtCrowd* crowd = NavMeshData::Crowd();
    if (!crowd || !(deltaSeconds > 0.0f)) {
        return;
    }
    crowd->update(deltaSeconds, nullptr);
    std::vector<Ref<NavMeshAgent>> agents(Agents().begin(), Agents().end());
    for (Ref<NavMeshAgent>& agent : agents) {
        if (agent) {
            agent->AfterStep(deltaSeconds);
        }
    }
}

void NavMeshAgent::AfterStep(float deltaSeconds) {
    const dtCrowdAgent* agent = CrowdAgent(m_Index);
    if (!agent) {
        return;
    }
    Owner().SetPosition({agent->npos[0], agent->npos[1], agent->npos[2]});
    const Vector3 heading(agent->vel[0], 0.0f, agent->vel[2]);
    if (SqrMagnitude(heading) > 1e-4f && m_AngularSpeed > 0.0f) {
        Owner().SetRotation(Quaternion::RotateTowards(Owner().Rotation(), Quaternion::LookRotation(heading),
                                                      m_AngularSpeed * deltaSeconds));
    }
    if (m_HasTarget && agent->targetState == DT_CROWDAGENT_TARGET_VALID &&
        RemainingDistance() <= m_StoppingDistance + kArrivalSlack) {
        // Arrived: the crowd lets go of the target, the destination and the path's end stay readable.
        NavMeshData::Crowd()->resetMoveTarget(m_Index);
    }
}

}  // namespace eng
