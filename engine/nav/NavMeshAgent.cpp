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
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace eng {

// An agent without avoidance, stepped by the agent itself on its own corridor. Its record is Detour's agent
// record, so that it reads like a member of the crowd; the crowd's other work (the local boundary, the
// neighbours, the slots of a fixed table) is for agents that avoid.
struct NavMeshWalker {
    dtCrowdAgent record{};
    bool corridorReady = false;
    bool joined = false;
    // The corners were found from the place and the corridor as they are.
    bool cornersFresh = false;
    // The corner the corridor was last shortened towards, bit for bit, since the last plan.
    bool shortened = false;
    std::array<std::uint32_t, 3> shortenedFor{};
};

namespace {

// Detour slows an agent down as it nears the end, so it closes in without ever touching it: within this much
// of the stopping distance it has arrived.
constexpr float kArrivalSlack = 0.05f;

std::vector<NavMeshAgent*>& Agents() {
    static std::vector<NavMeshAgent*> agents;
    return agents;
}
bool sm_Hooked = false;

// The longest corridor a walker keeps: the polygons the destination check searches (NavMesh's path limit).
constexpr int kWalkerPathPolys = 512;

// The agent's record: the walker's own, or its slot in the crowd.
const dtCrowdAgent* RecordOf(int crowdIndex, const NavMeshWalker* walker) {
    if (walker && walker->joined) {
        return &walker->record;
    }
    dtCrowd* crowd = NavMeshData::Crowd();
    return crowd && crowdIndex >= 0 ? crowd->getAgent(crowdIndex) : nullptr;
}

Vector3 FlatOf(const float* point) {
    return {point[0], 0.0f, point[2]};
}

// A walker placed on the polygon at the point, standing, with no target.
bool WalkerJoin(NavMeshWalker& walker, dtPolyRef ref, const float* at) {
    if (!walker.corridorReady) {
        walker.corridorReady = walker.record.corridor.init(kWalkerPathPolys);
        if (!walker.corridorReady) {
            return false;
        }
    }
    dtCrowdAgent& agent = walker.record;
    agent.corridor.reset(ref, at);
    std::copy(at, at + 3, agent.npos);
    std::fill(std::begin(agent.vel), std::end(agent.vel), 0.0f);
    std::fill(std::begin(agent.dvel), std::end(agent.dvel), 0.0f);
    std::fill(std::begin(agent.nvel), std::end(agent.nvel), 0.0f);
    agent.ncorners = 0;
    agent.targetState = DT_CROWDAGENT_TARGET_NONE;
    agent.targetRef = 0;
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    agent.partial = false;
    agent.active = true;
    walker.joined = true;
    walker.cornersFresh = false;
    walker.shortened = false;
    return true;
}

void WalkerRequest(NavMeshWalker& walker, dtPolyRef ref, const float* target) {
    dtCrowdAgent& agent = walker.record;
    agent.targetRef = ref;
    std::copy(target, target + 3, agent.targetPos);
    agent.targetState = DT_CROWDAGENT_TARGET_REQUESTING;
}

// The target dropped: the walker slows to a stop where it is, on one polygon.
void WalkerDropTarget(NavMeshWalker& walker) {
    dtCrowdAgent& agent = walker.record;
    agent.targetRef = 0;
    std::fill(std::begin(agent.targetPos), std::end(agent.targetPos), 0.0f);
    std::fill(std::begin(agent.dvel), std::end(agent.dvel), 0.0f);
    agent.targetState = DT_CROWDAGENT_TARGET_NONE;
    agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
    agent.ncorners = 0;
}

// The whole way from where the walker stands to its target, in one search: the destination check has just
// found that it exists. A way that stops short (the search's limits) ends at the point nearest the target on
// its last polygon.
void WalkerPlan(NavMeshWalker& walker, dtNavMeshQuery& query, const dtQueryFilter& filter) {
    dtCrowdAgent& agent = walker.record;
    std::array<dtPolyRef, kWalkerPathPolys> polys;
    int count = 0;
    const dtStatus status =
        query.findPath(agent.corridor.getFirstPoly(), agent.targetRef, agent.npos, agent.targetPos, &filter,
                       polys.data(), &count, kWalkerPathPolys - 1);
    float end[3] = {agent.targetPos[0], agent.targetPos[1], agent.targetPos[2]};
    bool found = !dtStatusFailed(status) && count > 0;
    if (found && polys[count - 1] != agent.targetRef) {
        found = dtStatusSucceed(query.closestPointOnPoly(polys[count - 1], agent.targetPos, end, nullptr));
    }
    walker.cornersFresh = false;
    walker.shortened = false;
    if (!found) {
        agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
        agent.ncorners = 0;
        std::fill(std::begin(agent.dvel), std::end(agent.dvel), 0.0f);
        agent.targetState = DT_CROWDAGENT_TARGET_FAILED;
        return;
    }
    agent.corridor.setCorridor(end, polys.data(), count);
    agent.partial = polys[count - 1] != agent.targetRef;
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
}

// The corridor shortened by a straight walk towards the corner after the next, tried again only when that
// corner changed (or a new plan came). A walker keeps to its corridor, so the corner changes as soon as a
// shortcut (or a passed corner) changes its way; it used to be tried every frame, and nearly always in vain.
void WalkerShorten(NavMeshWalker& walker, dtNavMeshQuery& query, const dtQueryFilter& filter) {
    dtCrowdAgent& agent = walker.record;
    if (agent.ncorners == 0 || !(agent.params.updateFlags & DT_CROWD_OPTIMIZE_VIS)) {
        return;
    }
    const float* next = &agent.cornerVerts[std::min(1, agent.ncorners - 1) * 3];
    const auto bits =
        std::bit_cast<std::array<std::uint32_t, 3>>(std::array<float, 3>{next[0], next[1], next[2]});
    if (walker.shortened && bits == walker.shortenedFor) {
        return;
    }
    agent.corridor.optimizePathVisibility(next, agent.params.pathOptimizationRange, &query, &filter);
    walker.shortened = true;
    walker.shortenedFor = bits;
}

// Where the walker heads, flat: at its first corner, bending towards the next one as it closes in, so that it
// turns before the corner rather than at it.
Vector3 WalkerHeading(const dtCrowdAgent& agent) {
    if (agent.ncorners == 0) {
        return Vector3(0.0f);
    }
    const Vector3 at = FlatOf(agent.npos);
    const Vector3 first = FlatOf(agent.cornerVerts) - at;
    Vector3 next = FlatOf(&agent.cornerVerts[std::min(1, agent.ncorners - 1) * 3]) - at;
    const float nextLength = Magnitude(next);
    if (nextLength > 0.001f) {
        next *= 1.0f / nextLength;
    }
    const Vector3 heading = first - next * (Magnitude(first) * 0.5f);
    const float length = Magnitude(heading);
    return length > 0.0f ? heading * (1.0f / length) : Vector3(0.0f);
}

// Within two radii of the way's end the walker slows down in proportion, so that it closes in on the end.
float WalkerSpeedShare(const dtCrowdAgent& agent) {
    const float slowing = agent.params.radius * 2.0f;
    if (!(slowing > 0.0f) || agent.ncorners == 0 ||
        !(agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END)) {
        return 1.0f;
    }
    const float toEnd = Magnitude(FlatOf(&agent.cornerVerts[(agent.ncorners - 1) * 3]) - FlatOf(agent.npos));
    return std::min(toEnd, slowing) / slowing;
}

// Whether the walker, whose only corner is its way's end, moved from `from` along the straight line to it:
// the way from any point of that line is the rest of the line, so the corner stands (it is looked for again
// once the walker strays from the line, say while it turns, or comes within reach of the end, where the
// corners' search lets it go).
bool WalkedStraightAtTheEnd(const dtCrowdAgent& agent, const Vector3& from) {
    if (agent.ncorners != 1 || !(agent.cornerFlags[0] & DT_STRAIGHTPATH_END)) {
        return false;
    }
    const Vector3 toEnd = FlatOf(agent.cornerVerts) - from;
    const Vector3 moved = FlatOf(agent.npos) - from;
    const float along = Dot(moved, toEnd);
    const float across = toEnd.x * moved.z - toEnd.z * moved.x;
    const float lengths = Magnitude(toEnd) * Magnitude(moved);
    constexpr float kSine = 1e-3f;
    constexpr float kReach = 0.05f;
    return along > 0.0f && std::abs(across) <= kSine * lengths &&
           Magnitude(FlatOf(agent.cornerVerts) - FlatOf(agent.npos)) > kReach;
}

// One step of a walker: a requested target planned, the corners ahead found again after it moved (but for a
// step straight at its only corner), the velocity turned towards the heading by no more than its
// acceleration, and the move along the mesh. A walker that stands (no velocity and none wanted) does
// nothing.
void WalkerStep(NavMeshWalker& walker, float deltaSeconds) {
    dtCrowdAgent& agent = walker.record;
    dtNavMeshQuery& query = *NavMeshData::Query();
    const dtQueryFilter& filter = NavMeshData::Filter();
    if (agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING) {
        WalkerPlan(walker, query, filter);
    }
    if (agent.targetState == DT_CROWDAGENT_TARGET_VALID) {
        if (!walker.cornersFresh) {
            agent.ncorners =
                agent.corridor.findCorners(agent.cornerVerts, agent.cornerFlags, agent.cornerPolys,
                                           DT_CROWDAGENT_MAX_CORNERS, &query, &filter);
            walker.cornersFresh = true;
            WalkerShorten(walker, query, filter);
        }
        const Vector3 wanted = WalkerHeading(agent) * (agent.params.maxSpeed * WalkerSpeedShare(agent));
        std::copy(&wanted.x, &wanted.x + 3, agent.dvel);
    }
    const Vector3 wanted(agent.dvel[0], agent.dvel[1], agent.dvel[2]);
    Vector3 velocity(agent.vel[0], agent.vel[1], agent.vel[2]);
    if (velocity == Vector3(0.0f) && wanted == Vector3(0.0f)) {
        return;
    }
    Vector3 change = wanted - velocity;
    const float most = agent.params.maxAcceleration * deltaSeconds;
    const float size = Magnitude(change);
    if (size > most) {
        change *= most / size;
    }
    velocity += change;
    std::copy(&wanted.x, &wanted.x + 3, agent.nvel);
    if (!(Magnitude(velocity) > 0.0001f)) {
        std::fill(std::begin(agent.vel), std::end(agent.vel), 0.0f);
        return;
    }
    std::copy(&velocity.x, &velocity.x + 3, agent.vel);
    const float moved[3] = {agent.npos[0] + velocity.x * deltaSeconds,
                            agent.npos[1] + velocity.y * deltaSeconds,
                            agent.npos[2] + velocity.z * deltaSeconds};
    const Vector3 from = FlatOf(agent.npos);
    agent.corridor.movePosition(moved, &query, &filter);
    std::copy(agent.corridor.getPos(), agent.corridor.getPos() + 3, agent.npos);
    walker.cornersFresh =
        agent.targetState == DT_CROWDAGENT_TARGET_VALID && WalkedStraightAtTheEnd(agent, from);
    if (agent.targetState == DT_CROWDAGENT_TARGET_NONE) {
        agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
    }
}

bool Positive(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

}  // namespace

NavMeshAgent::NavMeshAgent() = default;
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
    // The old crowd and its mesh are gone: every agent joins the new ones afresh.
    for (NavMeshAgent* agent : Agents()) {
        agent->m_Index = -1;
        if (agent->m_Walker) {
            agent->m_Walker->joined = false;
        }
        agent->m_OnMesh = false;
        agent->m_HasTarget = false;
        agent->Join();
    }
}

bool NavMeshAgent::InCrowd() const {
    return m_Avoidance != ObstacleAvoidanceType::NoObstacleAvoidance;
}

void NavMeshAgent::Join() {
    dtCrowd* crowd = NavMeshData::Crowd();
    if (!crowd) {
        return;
    }
    float nearest[3];
    const dtPolyRef ref = NavMeshData::NearestPoly(Owner().Position(), nearest);
    if (!ref) {
        Log::Warning("NavMeshAgent on {}: not close enough to the navigation mesh", Owner().Path());
        return;
    }
    if (InCrowd()) {
        dtCrowdAgentParams params{};
        m_Index = crowd->addAgent(nearest, &params);
        if (m_Index < 0) {
            Log::Warning("NavMeshAgent on {}: the crowd is full", Owner().Path());
            return;
        }
    } else {
        if (!m_Walker) {
            m_Walker = std::make_unique<NavMeshWalker>();
        }
        if (!WalkerJoin(*m_Walker, ref, nearest)) {
            Log::Warning("NavMeshAgent on {}: no memory for its corridor", Owner().Path());
            return;
        }
    }
    m_OnMesh = true;
    PushParameters();
    Owner().SetPosition({nearest[0], nearest[1], nearest[2]});
}

void NavMeshAgent::Leave() {
    if (dtCrowd* crowd = NavMeshData::Crowd(); crowd && m_Index >= 0) {
        crowd->removeAgent(m_Index);
    }
    if (m_Walker) {
        m_Walker->joined = false;
    }
    m_Index = -1;
    m_OnMesh = false;
    m_HasTarget = false;
}

bool NavMeshAgent::RequestMove(std::uint32_t ref, const float* target) {
    if (m_Walker && m_Walker->joined) {
        WalkerRequest(*m_Walker, ref, target);
        return true;
    }
    dtCrowd* crowd = NavMeshData::Crowd();
    return crowd && m_Index >= 0 && crowd->requestMoveTarget(m_Index, ref, target);
}

void NavMeshAgent::DropTarget() {
    if (m_Walker && m_Walker->joined) {
        WalkerDropTarget(*m_Walker);
    } else if (dtCrowd* crowd = NavMeshData::Crowd(); crowd && m_Index >= 0) {
        crowd->resetMoveTarget(m_Index);
    }
}

void NavMeshAgent::PushParameters() {
    if (!m_OnMesh) {
        return;
    }
    const bool avoid = InCrowd();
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
    if (m_Walker && m_Walker->joined) {
        m_Walker->record.params = params;
    } else if (dtCrowd* crowd = NavMeshData::Crowd(); crowd && m_Index >= 0) {
        crowd->updateAgentParameters(m_Index, &params);
    }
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
    if (!m_OnMesh) {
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
    if (!RequestMove(ref, nearest)) {
        return false;
    }
    m_Destination = target;
    m_PathEnd = Vector3(nearest[0], nearest[1], nearest[2]);
    m_HasTarget = true;
    return true;
}

bool NavMeshAgent::FollowsWayTo(std::uint32_t ref, const float* nearest) const {
    // A new mesh rejoins every agent without a target, so a target held is one asked on this mesh.
    const dtCrowdAgent* agent = RecordOf(m_Index, m_Walker.get());
    if (!m_HasTarget || !agent || agent->targetRef != ref ||
        BitsOf<3>({agent->targetPos[0], agent->targetPos[1], agent->targetPos[2]}) !=
            BitsOf<3>({nearest[0], nearest[1], nearest[2]})) {
        return false;
    }
    // A way found, or one still being looked for; a failed one is asked again.
    return agent->targetState == DT_CROWDAGENT_TARGET_VALID || PathPending();
}

bool NavMeshAgent::PathPending() const {
    const dtCrowdAgent* agent = RecordOf(m_Index, m_Walker.get());
    return m_HasTarget && agent &&
           (agent->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
            agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
            agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

bool NavMeshAgent::HasPath() const {
    return m_HasTarget && m_OnMesh && !PathPending();
}

float NavMeshAgent::RemainingDistance() const {
    const dtCrowdAgent* agent = RecordOf(m_Index, m_Walker.get());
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
    DropTarget();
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
    return m_OnMesh;
}

bool NavMeshAgent::Warp(const Vector3& position, const Quaternion& rotation) {
    if (!Warp(position)) {
        return false;
    }
    Owner().SetRotation(rotation);
    return true;
}

Vector3 NavMeshAgent::Velocity() const {
    const dtCrowdAgent* agent = RecordOf(m_Index, m_Walker.get());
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
    const bool wasInCrowd = InCrowd();
    m_Avoidance = type;
    if (!m_OnMesh || wasInCrowd == InCrowd()) {
        PushParameters();
        return;
    }
    // From the crowd to a walk of its own or back: the agent joins the other where it stands and keeps
    // going where it went.
    const dtCrowdAgent* record = RecordOf(m_Index, m_Walker.get());
    const bool going =
        m_HasTarget && record && record->targetState != DT_CROWDAGENT_TARGET_NONE && record->targetRef != 0;
    const dtPolyRef targetRef = going ? record->targetRef : 0;
    const float target[3] = {going ? record->targetPos[0] : 0.0f, going ? record->targetPos[1] : 0.0f,
                             going ? record->targetPos[2] : 0.0f};
    Leave();
    Join();
    if (going && m_OnMesh && RequestMove(targetRef, target)) {
        m_HasTarget = true;
    }
}

void NavMeshAgent::StepCrowd(float deltaSeconds) {
    dtCrowd* crowd = NavMeshData::Crowd();
    if (!crowd || !(deltaSeconds > 0.0f)) {
        return;
    }
    // The crowd walks every slot of its table several times a step: only when an agent that avoids is in it.
    if (std::any_of(Agents().begin(), Agents().end(),
                    [](const NavMeshAgent* agent) { return agent->m_Index >= 0; })) {
        crowd->update(deltaSeconds, nullptr);
    }
    std::vector<Ref<NavMeshAgent>> agents(Agents().begin(), Agents().end());
    for (Ref<NavMeshAgent>& agent : agents) {
        if (agent) {
            agent->AfterStep(deltaSeconds);
        }
    }
}

void NavMeshAgent::AfterStep(float deltaSeconds) {
    const dtCrowdAgent* agent = RecordOf(m_Index, m_Walker.get());
    if (!agent) {
        return;
    }
    if (m_Walker && m_Walker->joined) {
        WalkerStep(*m_Walker, deltaSeconds);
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
        DropTarget();
    }
}

}  // namespace eng
