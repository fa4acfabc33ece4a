#include "client/battle/units/NNaviBase.h"

#include "client/battle/NBattleHooks.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/realtime/input/NSmartPickManager.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace {

// A unit this far below its wave's spot has fallen through the field.
constexpr float kFallDepth = 50.0f;
// How close to its destination an agent counts as there.
constexpr float kArrival = 0.1f;
// The ground test looks this far down and counts a ground this close as under the unit.
constexpr float kGroundRay = 100.0f;
constexpr float kGroundContact = 0.05f;

}  // namespace

void NNaviBase::Update() {
    // Units neither fall nor are put back while an ultimate or a cut-scene holds the field or the scenery is
    // hidden.
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    if (IsNavActive() || !manager) {
        return;
    }
    eng::CharacterController* controller = m_CharacterController.Get();
    const NPlayer* unit = m_Player.Get();
    // The field does not move under a unit: one that has not moved since it touched the ground stays.
    const bool resting =
        m_Resting && controller && controller->IsGrounded() && Owner().Position() == m_RestPosition;
    const bool settles = !resting && m_UseGravity && controller && controller->Enabled() && unit &&
                         unit->m_Ai && !unit->m_Ai->IsSkillSync();
    const NEnemyManager* enemies = NEnemyManager::sm_Instance.Get();
    const auto fallen = [&] {
        return enemies && Owner().Position().y < enemies->GetSpotPos(enemies->m_WaveIndex).y - kFallDepth;
    };
    // A unit that neither settles nor has fallen has nothing to do, whatever the field's state: the state
    // (the ultimate check walks every unit) is asked only of a unit that would act.
    if (!settles && !fallen()) {
        return;
    }
    if (manager->IsUltimatePlaying(nullptr) || !manager->IsShowStageProb() ||
        NBattleHooks::CutScenePlaying()) {
        return;
    }
    if (settles) {
        controller->SimpleMove({0.0f, 0.0f, 0.0f});
        m_Resting = controller->IsGrounded();
        m_RestPosition = Owner().Position();
    }
    if (fallen()) {
        NavPosition(RecoverySpot(enemies->m_WaveIndex, enemies->GetSpotPos(enemies->m_WaveIndex)));
    }
}

eng::Vector3 NNaviBase::RecoverySpot(int waveIndex, const eng::Vector3& enemySpot) const {
    // The player's own units come back where their side fights this wave, not in the middle of the enemies.
    const NPlayer* unit = m_Player.Get();
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (unit && deck && unit->TeamFlag() == NTeamFlag::User) {
        return deck->GetSpotPos(waveIndex + 1);
    }
    return enemySpot;
}

void NNaviBase::BuildAi(NPlayer* nPlayer) {
    if (!nPlayer) {
        return;
    }
    m_Player = nPlayer;
    SetColliderSize(nPlayer->GetRadius(), nPlayer->GetHeight());
}

void NNaviBase::FitBox(eng::BoxCollider& box, float radius, float height) {
    box.SetSize({2.0f * radius, height, 2.0f * radius});
    box.SetCenter({0.0f, height * 0.5f + 0.1f, 0.0f});
}

void NNaviBase::SetColliderSize(float radius, float height) {
    if (eng::CharacterController* controller = m_CharacterController.Get()) {
        controller->SetRadius(radius);
        controller->SetHeight(height);
        controller->SetCenter({0.0f, height * 0.5f, 0.0f});
    }
    if (eng::BoxCollider* box = m_BoxCollider.Get()) {
        FitBox(*box, radius, height);
    }
    if (eng::NavMeshAgent* agent = m_NavMeshAgent.Get()) {
        agent->SetRadius(radius);
        agent->SetHeight(height);
    }
}

void NNaviBase::SetCollider(bool enable) {
    if (eng::CharacterController* controller = m_CharacterController.Get()) {
        controller->SetDetectCollisions(enable);
        controller->SetEnabled(enable);
    }
    if (eng::BoxCollider* box = m_BoxCollider.Get()) {
        box->SetEnabled(enable);
    }
    // Units pass through each other; the battle's separation step keeps them apart.
    if (eng::NavMeshAgent* agent = m_NavMeshAgent.Get()) {
        agent->SetObstacleAvoidance(eng::ObstacleAvoidanceType::NoObstacleAvoidance);
    }
}

bool NNaviBase::SetDestination(const eng::Vector3& dest) {
    eng::NavMeshAgent* agent = m_NavMeshAgent.Get();
    if (!agent) {
        return false;
    }
    if (!agent->Enabled()) {
        agent->SetEnabled(true);
    }
    if (!agent->IsOnNavMesh()) {
        return false;
    }
    // The crowd plans on its next step: a unit already standing there is there now.
    if (eng::Distance(Owner().Position(), dest) <= agent->StoppingDistance() + kArrival) {
        SetNavActive(false);
        return true;
    }
    agent->SetIsStopped(false);
    return agent->SetDestination(dest) && (agent->PathPending() || agent->HasPath());
}

void NNaviBase::SetSpeed(float speed) {
    if (eng::NavMeshAgent* agent = m_NavMeshAgent.Get()) {
        agent->SetSpeed(speed);
    }
}

void NNaviBase::Stop() {
    eng::NavMeshAgent* agent = m_NavMeshAgent.Get();
    if (!agent) {
        return;
    }
    if (IsNavActive() && agent->IsOnNavMesh()) {
        agent->SetIsStopped(true);
    }
    agent->SetEnabled(false);
}

void NNaviBase::SetNavActive(bool active) {
    eng::NavMeshAgent* agent = m_NavMeshAgent.Get();
    if (!agent) {
        return;
    }
    if (active) {
        agent->SetEnabled(true);
        return;
    }
    if (agent->IsOnNavMesh()) {
        agent->SetIsStopped(true);
    }
    agent->SetEnabled(false);
}

bool NNaviBase::IsNavActive() const {
    const eng::NavMeshAgent* agent = m_NavMeshAgent.Get();
    if (!agent || !agent->Enabled()) {
        return false;
    }
    // The agent keeps its path once there; a unit at its destination no longer walks.
    return agent->PathPending() ||
           (agent->HasPath() && agent->RemainingDistance() > agent->StoppingDistance() + kArrival);
}

void NNaviBase::NavPosition(const eng::Vector3& dest) {
    eng::NavMeshAgent* agent = m_NavMeshAgent.Get();
    if (agent && agent->Enabled()) {
        agent->SetEnabled(false);
    }
    Owner().SetPosition(dest);
    if (agent && agent->IsOnNavMesh()) {
        agent->SetDestination(dest);
    }
}

void NNaviBase::Move(const eng::Vector3& delta) {
    eng::CharacterController* controller = m_CharacterController.Get();
    if (!controller) {
        return;
    }
    if (eng::NavMeshAgent* agent = m_NavMeshAgent.Get(); agent && agent->Enabled()) {
        agent->SetEnabled(false);
    }
    // A unit the battle keeps without a collider (a trap, a rider on its carrier, a guest while it joins, the
    // dead) is not pushed: its controller is off and would refuse the move.
    if (controller->IsActiveAndEnabled()) {
        controller->Move(delta);
    }
    // The move has just asked whether the unit stands on the ground where it ended: a settle there would
    // only ask again.
    m_Resting = controller->IsGrounded();
    m_RestPosition = Owner().Position();
}

float NNaviBase::GetAngularSpeed() const {
    const eng::NavMeshAgent* agent = m_NavMeshAgent.Get();
    return agent ? agent->AngularSpeed() : 120.0f;
}

bool NNaviBase::IsGrounded() const {
    const eng::CharacterController* controller = m_CharacterController.Get();
    if (!controller || controller->IsGrounded()) {
        return true;
    }
    // Without the touch control's ground layers a unit off the ground is not grounded.
    const NSmartPickManager* pick = NSmartPickManager::sm_Instance.Get();
    if (!pick) {
        return false;
    }
    const eng::Vector3 position = Owner().Position();
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(position, {0.0f, -1.0f, 0.0f}, hit, kGroundRay, pick->m_GroundMask)) {
        return false;
    }
    return eng::Distance(hit.point, position) < kGroundContact;
}

bool NNaviBase::GetLastNavPoint(eng::Vector3& point) const {
    const eng::NavMeshAgent* agent = m_NavMeshAgent.Get();
    if (agent && agent->HasPath()) {
        point = agent->PathEndPosition();
        return true;
    }
    point = {0.0f, 0.0f, 0.0f};
    return false;
}
