/*
 * Runs a unit's behaviour as a state machine: a SetAiState_ call records a goal, UpdateAi hands
 * each frame to the current state, and the walking states below drive the navigation component
 * until it goes idle, then fall back to None. Animation calls reach the unit's active animators;
 * while none is gathered, a call waits as a task, and a newer call of the same kind and key
 * replaces it. Skill checks ask the animators first and the AI's own record second. AIs whose
 * skill in hand is their ultimate stand in one shared list, which SetActiveSkillData keeps
 * current.
 */
#include "client/battle/units/NAiBase.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/realtime/input/NSmartPickManager.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/model/NCardInstance.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace {

// Never destroyed: an AI leaves the list in its destructor, which may run during the program's exit.
std::vector<NAiBase*>& UltimateCasterList() {
    static auto* casters = new std::vector<NAiBase*>();
    return *casters;
}

}  // namespace

NAiBase::~NAiBase() {
    // With no skill in hand UpdateUltimateCaster takes this AI off the shared list, which would
    // otherwise keep a pointer to a destroyed object.
    SetActiveSkillData(nullptr);
}

const std::vector<NAiBase*>& NAiBase::UltimateCasters() {
    return UltimateCasterList();
}

// Index 0 and an index past the end change nothing. Both slots are rewritten after the swap,
// because UpdateUltimateCaster finds an AI's entry by its slot alone: from [A, B, C] index 2 makes
// [C, B, A], with C at slot 0 and A at slot 2.
void NAiBase::PutUltimateCasterFirst(std::size_t index) {
    std::vector<NAiBase*>& casters = UltimateCasterList();
    if (index == 0 || index >= casters.size()) {
        return;
    }
    std::swap(casters[0], casters[index]);
    casters[0]->m_UltimateCasterSlot = 0;
    casters[index]->m_UltimateCasterSlot = static_cast<int>(index);
}

void NAiBase::SetActiveSkillData(std::shared_ptr<const NSkillData> skill) {
    m_ActiveSkill = std::move(skill);
    UpdateUltimateCaster();
}

bool NAiBase::IsActiveSkillUltimate() const {
    // A set ultimate index is compared here first, so any other skill is turned down by one number
    // comparison. An index of 0 leaves the decision to IsUltimateSkill.
    return m_ActiveSkill &&
           (m_UltimateSkillIndex == 0 || m_ActiveSkill->m_SkillIndex == m_UltimateSkillIndex) &&
           IsUltimateSkill(*m_ActiveSkill);
}

// A negative slot means the AI is not on the list; otherwise the slot is its position there.
// Calling this again without a change does nothing, so it may follow every event that could alter
// the answer. When A leaves [A, B, C], C moves to slot 0 and the list becomes [C, B].
void NAiBase::UpdateUltimateCaster() {
    std::vector<NAiBase*>& casters = UltimateCasterList();
    const bool caster = IsActiveSkillUltimate();
    if (caster && m_UltimateCasterSlot < 0) {
        m_UltimateCasterSlot = static_cast<int>(casters.size());
        casters.push_back(this);
    } else if (!caster && m_UltimateCasterSlot >= 0) {
        // The last entry takes the leaver's place: the list's order means nothing.
        NAiBase* last = casters.back();
        casters[static_cast<std::size_t>(m_UltimateCasterSlot)] = last;
        last->m_UltimateCasterSlot = m_UltimateCasterSlot;
        casters.pop_back();
        // This has to come last: when the leaver is itself the last entry, the lines above still
        // read its slot and write it back.
        m_UltimateCasterSlot = -1;
    }
}

void NAiBase::Awake() {
    m_AiStateInfoList.fill(NAiStateInfo{});
    m_LockSkillList.fill(0);
}

void NAiBase::Start() {
    InitAi();
}

void NAiBase::OnEnable() {
    if (m_AiState == NAiState::AiState_Move) {
        // A walk that was under way sends its destination to the navigation again on its next
        // update.
        m_AiStateInfoList[static_cast<std::size_t>(NAiState::AiState_Move)].m_MoveSignal = true;
    }
    if (const NPlayer* unit = m_Player.Get(); unit && unit->m_PlayerState == NPlayer::NPlayerState::Disable) {
        AniState_Death(true);
    }
}

NAiBase::NAiStateInfo* NAiBase::GetAiStateInfo(NAiState state) {
    const auto index = static_cast<std::size_t>(state);
    // The unsigned index lets one comparison cover both ends, since a negative value would turn
    // into a huge one.
    return index < m_AiStateInfoList.size() ? &m_AiStateInfoList[index] : nullptr;
}

void NAiBase::BuildAi(const NCardInstance* cardInst) {
    // References already held are kept, so building again for another card looks up just what is
    // absent.
    if (!m_Player) {
        m_Player = Owner().GetComponent<NPlayer>();
    }
    if (!m_Navi) {
        m_Navi = Owner().GetComponent<NNaviBase>();
    }
    if (const NCardData* row = cardInst ? cardInst->CardData().get() : nullptr) {
        // The first base attack is drawn over every base skill the card has, the last one included.
        const std::array<std::shared_ptr<const NSkillData>, 3> base = row->m_BaseSkillDatas();
        // The count is the last filled place plus one, not the number of skills: with places 0 and
        // 2 filled it is 3, and the draw runs over 0 to 2. With no base skill it stays 0.
        int count = 0;
        for (int i = 0; i < static_cast<int>(base.size()); ++i) {
            if (base[static_cast<std::size_t>(i)]) {
                count = i + 1;
            }
        }
        m_LastBaseSkillIdx = eng::Random::Range(0, count);
    }
    if (m_Navi) {
        m_Navi->BuildAi(m_Player.Get());
    }
    // A new hero may make the skill in hand its ultimate, or no longer.
    UpdateUltimateCaster();
    // The animators are not gathered here: a rebuilt unit's models are only on their way out (destroyed at
    // the frame's end) or still loading. The model's arrival gathers them (AppendModel), and a call made
    // before waits for them.
}

void NAiBase::InitAi() {
    m_InvalidateNavTime = 0.0f;
    m_LastMovePos = Owner().Position();
    m_Animators.clear();
    // The cached skill number belongs to the animators just dropped, so AnimatorsSkillIdx has to
    // read the new ones.
    m_SkillIdxKnown = false;
    for (eng::Animator* animator : Owner().GetComponentsInChildren<eng::Animator>(true)) {
        m_Animators.emplace_back(animator);
    }
    // IsSkillSync waits for the animators to give "skill_Idx" back, so they have to keep running
    // while the unit is out of view as well.
    SetAnimationCullMode(eng::AnimatorCullingMode::AlwaysAnimate);
}

void NAiBase::SetAnimationCullMode(eng::AnimatorCullingMode mode) {
    for (const eng::Ref<eng::Animator>& ref : m_Animators) {
        if (eng::Animator* animator = ref.Get(); animator && animator->CullingMode() != mode) {
            animator->SetCullingMode(mode);
        }
    }
}

// True tells the caller to stop, because the call cannot be made now. With animators at hand, an
// older waiting call of the same kind and key is dropped first, or it would later overwrite the
// newer value. With none, the call is put off only if the object is active (and, for enabledOnly,
// the component enabled); otherwise it is dropped, and the answer is still true. The task is built
// by makeTask just in the case that needs one.
template <class MakeTask>
bool NAiBase::WaitForAnimators(AniCall kind, std::string_view key, bool enabledOnly, MakeTask&& makeTask,
                               const char* taskName) {
    if (!m_Animators.empty()) {
        DropPendingAniCall(kind, key);
        return false;
    }
    if (enabledOnly ? IsActiveAndEnabled() : Owner().ActiveInHierarchy()) {
        DeferAniCall(kind, std::string(key), makeTask(), taskName);
    }
    return true;
}

void NAiBase::SetAnimatorController(const std::shared_ptr<const eng::AnimatorController>& asset) {
    if (WaitForAnimators(
            AniCall::Controller, {}, false, [&] { return SetAnimatorControllerCo(asset); },
            "SetAnimatorControllerCo")) {
        return;
    }
    // Read once before the loop, since the list grows inside it. Only the first swap records what
    // the animators had; recording again would take an earlier swap's asset for the controller to
    // give back.
    const bool firstSwap = m_AnimatorControllerList.empty();
    ForEachActiveAnimator([&](eng::Animator& animator) {
        if (firstSwap) {
            m_AnimatorControllerList.push_back(animator.Controller());
        }
        // A new controller starts its layers from their beginning.
        animator.SetController(asset);
        return true;
    });
}

void NAiBase::RecoverAnimatorController() {
    // Controllers and animators are paired by position, so lists of different length give nothing
    // back, as when no swap was made before.
    if (m_AnimatorControllerList.size() != m_Animators.size()) {
        return;
    }
    for (std::size_t i = 0; i < m_Animators.size(); ++i) {
        if (eng::Animator* animator = m_Animators[i].Get()) {
            animator->SetController(m_AnimatorControllerList[i]);
        }
    }
    // The controllers given back start from their defaults: the pose the swap asked for is over (a unit
    // with no animator had nothing given back and keeps it).
    if (!m_Animators.empty()) {
        m_AniSocial = 0;
    }
}

void NAiBase::UpdateAi() {
    // This comes before the lock check, so a target that is no longer enabled is let go even while
    // the AI is locked.
    if (const NPlayer* target = m_TacticalTarget.Get();
        target && target->m_PlayerState != NPlayer::NPlayerState::Enable) {
        m_TacticalTarget.Reset();
    }
    // The frame that uses up the lock is still skipped: a lock of 0.05 s with frames of 0.02 s
    // goes to 0.03, 0.01 and -0.01, and the fourth frame is the first to run a state.
    if (m_LockAiTime > 0.0f) {
        m_LockAiTime -= eng::Time::DeltaTime();
        return;
    }
    if (const NPlayer* unit = m_Player.Get(); unit && unit->m_PlayerState != NPlayer::NPlayerState::Enable) {
        return;
    }
    switch (m_AiState) {
        case NAiState::AiState_None:
            UpdateAi_None();
            break;
        case NAiState::AiState_Move:
            UpdateAi_Move();
            break;
        case NAiState::AiState_Attack:
            UpdateAi_Attack();
            break;
        case NAiState::AiState_AttackMove:
            UpdateAi_AttackMove();
            break;
        case NAiState::AiState_Hold:
            UpdateAi_Hold();
            break;
        case NAiState::AiState_Skill:
            UpdateAi_Skill();
            break;
        case NAiState::AiState_Sync:
            UpdateAi_Sync();
            break;
        case NAiState::AiState_Mecanim:
            UpdateAi_Mecanim();
            break;
        default:
            break;
    }
}

void NAiBase::SetAiState_None() {
    m_AiState = NAiState::AiState_None;
    SetActiveSkillData(nullptr);
    m_AiProcTime = 0.0f;
    m_InvalidateNavTime = 0.0f;
    NavStop(true);
    // NavSpeed ties the playback speed to the walking pace, so without this the standing pose
    // would go on at the last walk's ratio.
    SetAniSacle(1.0f);
}

// Follow-ups other than a move or a hold end in None. SetAiState_Hold clears the follow-up, while
// a move leaves it in place.
void NAiBase::DoNextAiState() {
    switch (m_NextAiState) {
        case NAiState::AiState_Move:
            SetAiState_Move(m_NextMovePos);
            break;
        case NAiState::AiState_Hold:
            SetAiState_Hold();
            break;
        default:
            SetAiState_None();
            break;
    }
}

// Nothing walks yet: the raised signal makes the next UpdateAi_Move send the destination. A second
// call before that simply replaces the goal. Unlike the attack move, this leaves the target list
// as it is.
void NAiBase::SetAiState_Move(const eng::Vector3& tarPos) {
    m_AiState = NAiState::AiState_Move;
    SetActiveSkillData(nullptr);
    m_CalcRot = false;
    m_InvalidateNavTime = 0.0f;
    NAiStateInfo& info = m_AiStateInfoList[static_cast<std::size_t>(NAiState::AiState_Move)];
    info.m_MoveSignal = true;
    info.m_TarMovePos = tarPos;
    SetAniSacle(1.0f);
}

bool NAiBase::SetAiState_AttackMove(const eng::Vector3& tarPos) {
    m_AiState = NAiState::AiState_AttackMove;
    SetActiveSkillData(nullptr);
    m_TargetList.clear();
    m_CalcRot = false;
    m_InvalidateNavTime = 0.0f;
    NAiStateInfo& info = m_AiStateInfoList[static_cast<std::size_t>(NAiState::AiState_AttackMove)];
    info.m_MoveSignal = true;
    info.m_TarMovePos = tarPos;
    SetAniSacle(1.0f);
    return true;
}

// An empty list keeps the targets the AI already has, and a list holding nothing but gone units
// leaves it with none. A tactical target overrides both and becomes the single target.
void NAiBase::SetAiState_Attack(const std::shared_ptr<const NSkillData>& skill,
                                const PlayerList& tarObjList) {
    m_AiState = NAiState::AiState_Attack;
    SetActiveSkillData(skill);
    if (!tarObjList.empty()) {
        // Gathered in a list of its own, so that a caller may pass m_TargetList itself without it
        // changing under the loop.
        PlayerList targets;
        for (const eng::Ref<NPlayer>& target : tarObjList) {
            if (target) {
                targets.push_back(target);
            }
        }
        m_TargetList = std::move(targets);
    }
    if (m_TacticalTarget) {
        m_TargetList = PlayerList{m_TacticalTarget};
    }
    m_CalcRot = false;
    m_InvalidateNavTime = 0.0f;
    m_AiStateInfoList[static_cast<std::size_t>(NAiState::AiState_Attack)].m_MoveSignal = true;
    SetAniSacle(1.0f);
}

void NAiBase::SetAiState_Hold() {
    m_AiState = NAiState::AiState_Hold;
    // Clearing the follow-up means that a later DoNextAiState leads to None instead of into an
    // earlier order.
    m_NextAiState = NAiState::AiState_None;
    SetActiveSkillData(nullptr);
    m_TargetList.clear();
    m_CalcRot = false;
    m_InvalidateNavTime = 0.0f;
    NavStop(true);
    SetAniSacle(1.0f);
}

void NAiBase::SetAiState_Sync(const eng::Vector3& tarPos, const eng::Quaternion& tarRot,
                              std::string_view syncPath) {
    m_AiState = NAiState::AiState_Sync;
    SetActiveSkillData(nullptr);
    m_TargetList.clear();
    m_CalcRot = false;
    m_InvalidateNavTime = 0.0f;
    NAiStateInfo& info = m_AiStateInfoList[static_cast<std::size_t>(NAiState::AiState_Sync)];
    info.m_MoveSignal = true;
    info.m_TarMovePos = tarPos;
    info.m_TarMoveRot = tarRot;
    // The path is copied because the walk outlasts this call, and the caller's text may be gone by
    // the time the unit arrives.
    info.m_SyncPath = std::string(syncPath);
    SetAniSacle(1.0f);
}

void NAiBase::SetAiState_Mecanim(const eng::Vector3& tarPos, const eng::Quaternion& tarRot,
                                 std::string_view paramName, int intValue) {
    m_AiState = NAiState::AiState_Mecanim;
    SetActiveSkillData(nullptr);
    m_TargetList.clear();
    m_CalcRot = false;
    m_InvalidateNavTime = 0.0f;
    NAiStateInfo& info = m_AiStateInfoList[static_cast<std::size_t>(NAiState::AiState_Mecanim)];
    info.m_MoveSignal = true;
    info.m_TarMovePos = tarPos;
    info.m_TarMoveRot = tarRot;
    // Each state has its own entry in the table, so here m_SyncPath holds an animator parameter's
    // name and not a cinematic's path. UpdateAi_Mecanim sets that parameter to the number below on
    // arrival.
    info.m_SyncPath = std::string(paramName);
    info.m_MecanimInt = intValue;
    SetAniSacle(1.0f);
}

// True means the walk is over. The destination is sent once, but the speed is set every frame, so
// a change of the unit's speed shows in mid-walk; a total of 450 walks at 4.5. NavMove's answer is
// not read: a refused destination with no walk under way counts as arrived.
bool NAiBase::WalkToTarget(NAiStateInfo& info) {
    if (info.m_MoveSignal) {
        NavMove(info.m_TarMovePos);
        info.m_MoveSignal = false;
    }
    const NAbilityBase* ability = m_Player ? m_Player->m_Ability.Get() : nullptr;
    NavSpeed(ability ? ability->GetTotalSpeedMax() * 0.01f : 0.0f);
    return !IsNavActive();
}

void NAiBase::UpdateAi_Move() {
    if (WalkToTarget(m_AiStateInfoList[static_cast<std::size_t>(NAiState::AiState_Move)])) {
        SetAiState_None();
    }
}

void NAiBase::UpdateAi_AttackMove() {
    // The battle AI turns to fight whatever it meets on the way; this one only walks.
    if (WalkToTarget(m_AiStateInfoList[static_cast<std::size_t>(NAiState::AiState_AttackMove)])) {
        SetAiState_None();
    }
}

void NAiBase::UpdateAi_Sync() {
    NAiStateInfo& info = m_AiStateInfoList[static_cast<std::size_t>(NAiState::AiState_Sync)];
    // A skill still playing holds back the start of the walk, not a walk already begun, because
    // the signal is down by then.
    if (info.m_MoveSignal && IsSkillSync()) {
        return;
    }
    if (!WalkToTarget(info)) {
        return;
    }
    if (m_Navi) {
        m_Navi->Stop();
    }
    Owner().SetRotation(info.m_TarMoveRot);
    SyncPlay(info.m_SyncPath);
    SetAiState_None();
}

void NAiBase::UpdateAi_Mecanim() {
    NAiStateInfo& info = m_AiStateInfoList[static_cast<std::size_t>(NAiState::AiState_Mecanim)];
    if (info.m_MoveSignal) {
        // The walk is asked again every frame until the agent takes it.
        NavMove(info.m_TarMovePos);
        // The signal stays up while an agent has not yet taken the walk. A unit without an agent
        // would wait here forever, so it goes straight on to the pose where it stands.
        if (!IsNavActive() && m_Navi && m_Navi->m_NavMeshAgent) {
            return;
        }
        info.m_MoveSignal = false;
    }
    const NAbilityBase* ability = m_Player ? m_Player->m_Ability.Get() : nullptr;
    NavSpeed(ability ? ability->GetTotalSpeedMax() * 0.01f : 0.0f);
    if (IsNavActive()) {
        return;
    }
    // The walk's "speed" is brought to 0 before the pose is set, so the run does not play on
    // beneath it.
    NavStop(true);
    Owner().SetRotation(info.m_TarMoveRot);
    AniState_Integer(info.m_SyncPath, info.m_MecanimInt);
    SetAiState_None();
}

// Watches for a walk that no longer gets anywhere. Game time adds up while the position stays
// within 0.01 of the last one, and any larger step starts it over. With frames of 0.2 s it goes
// 0.2, 0.4, 0.6, and the third frame stops the walk and starts the follow-up state. With a game
// manager present, only the BattleBegin state is watched.
void NAiBase::ValidateNavigation() {
    if (const NGameManager* game = NGameManager::sm_GameManager.Get();
        game && game->GetGameState() != NGameState::NGameState_BattleBegin) {
        return;
    }
    const NAbilityBase* ability = m_Player ? m_Player->m_Ability.Get() : nullptr;
    // A unit that cannot move at all has nothing to stall on.
    if (!IsNavActive() || (ability && ability->GetTotalSpeedMax() == 0.0f)) {
        return;
    }
    const eng::Vector3 position = Owner().Position();
    if (NUtil::EqualVec(position, m_LastMovePos, 0.01f)) {
        m_InvalidateNavTime += NUtil::GameDeltaTime();
        if (m_InvalidateNavTime > 0.5f) {
            m_InvalidateNavTime = 0.0f;
            NavStop(true);
            DoNextAiState();
        }
    } else {
        m_InvalidateNavTime = 0.0f;
    }
    m_LastMovePos = position;
}

// Only notes the wish; UpdateCalcRotation does the turning a step per call. The SetAiState_ calls
// that give a new goal lower the flag and so cancel a turn in progress.
void NAiBase::SetTargetRotation(const eng::Quaternion& rotation) {
    m_CalcRot = true;
    m_CalcRotation = rotation;
}

void NAiBase::UpdateCalcRotation() {
    const float angularSpeed = m_Navi ? m_Navi->GetAngularSpeed() : 100.0f;
    const float direction = NUtil::GetClosekWiseFace(Owner().Rotation(), m_CalcRotation);
    // The step scales with frame time, so the turn takes equally long at any frame rate: a speed
    // of 100 and a frame of 0.02 s give 2, times the direction. A true answer ends the turn.
    if (NUtil::RotateFaceUp(&Owner(), m_CalcRotation, direction * angularSpeed * eng::Time::DeltaTime())) {
        m_CalcRot = false;
    }
}

// False means that no destination was passed on. An ability can forbid moving, for instance
// through its move state, but a unit without an ability may still walk.
bool NAiBase::NavMove(const eng::Vector3& pos) {
    const NPlayer* unit = m_Player.Get();
    if (m_LockMove || !m_Navi || !unit || unit->m_PlayerState != NPlayer::NPlayerState::Enable) {
        return false;
    }
    if (const NAbilityBase* ability = unit->m_Ability.Get(); ability && !ability->GetMoveEnableState()) {
        return false;
    }
    return m_Navi->SetDestination(pos);
}

// The agent gets the speed itself, the animators its ratio to the unit's base speed: 3 against a
// base of 600 * 0.01 = 6 plays at 0.5. The ratio is held between 0.1 and 2, so even a speed of 0
// keeps the run moving slowly; it takes NavStop to send the 0 that ends it. Without an ability the
// reference is 4.
void NAiBase::NavSpeed(float speed) {
    if (m_Navi) {
        m_Navi->SetSpeed(speed);
    }
    const NAbilityBase* ability = m_Player ? m_Player->m_Ability.Get() : nullptr;
    const float reference = ability ? ability->GetSpeedMax() * 0.01f : 4.0f;
    // A unit whose base speed is 0 has no pace to compare with: its run plays at the slowest ratio.
    const float ratio = reference > 0.0f ? std::clamp(speed / reference, 0.1f, 2.0f) : 0.1f;
    AniState_Speed(ratio);
    SetAniSacle(ratio);
}

// Without updateFlag the animators keep their "speed", so the run plays on although the unit has
// stopped.
void NAiBase::NavStop(bool updateFlag) {
    if (m_Navi) {
        m_Navi->Stop();
    }
    if (updateFlag) {
        AniState_Speed(0.0f);
    }
}

eng::Task NAiBase::NavStopCo(bool updateFlag) {
    // The stop is made at the next fixed step, not within the caller's own call.
    co_await eng::FixedStep{};
    NavStop(updateFlag);
}

void NAiBase::NavPosition(const eng::Vector3& pos) {
    if (m_Navi) {
        m_Navi->NavPosition(pos);
    } else {
        Owner().SetPosition(pos);
    }
}

// Gives pos back unchanged when there is no agent, or when neither the mesh ray nor the ray
// downwards hits anything.
eng::Vector3 NAiBase::AttachNavGround(const eng::Vector3& pos) {
    // Off the navigation mesh the ground is found straight below, at most this far down.
    constexpr float kGroundRayLength = 100.0f;
    eng::NavMeshAgent* agent = m_Navi ? m_Navi->m_NavMeshAgent.Get() : nullptr;
    if (!agent) {
        return pos;
    }
    // The agent is switched on for the query alone and put back as it was, so asking for a ground
    // point does not wake a unit whose navigation was off.
    const bool wasEnabled = agent->Enabled();
    agent->SetEnabled(true);
    eng::Vector3 ground = pos;
    eng::NavMeshHit hit;
    // Raised by 0.1 so that the ray straight down starts above ground lying exactly at pos.
    const eng::Vector3 above{pos.x, pos.y + 0.1f, pos.z};
    eng::RaycastHit groundHit;
    if (eng::NavMesh::Raycast(agent->Owner().Position(), above, hit)) {
        ground = hit.position;
    } else if (const NSmartPickManager* pick = NSmartPickManager::sm_Instance.Get();
               pick && eng::Physics::Raycast(above, {0.0f, -1.0f, 0.0f}, groundHit, kGroundRayLength,
                                             pick->m_GroundMask)) {
        ground = groundHit.point;
    }
    agent->SetEnabled(wasEnabled);
    return ground;
}

bool NAiBase::IsNavActive() const {
    return m_Navi && m_Navi->IsNavActive();
}

void NAiBase::BackUpRecoverTransform() {}

void NAiBase::SyncPlay(std::string_view syncPath) {
    // With an empty path nothing is played, so a sync order without one just walks and turns the
    // unit.
    if (NCinemaHandle* cine = m_Player ? m_Player->m_CineHandle.Get() : nullptr; cine && !syncPath.empty()) {
        cine->PlayCine(syncPath, eng::Vector3{1.0f, 1.0f, 1.0f}, 1.0f, true, false);
    }
}

// Ends the cinematic and returns the animators to idle, but sends no skill end notice;
// StopSkillSync is the one that does.
void NAiBase::SyncStop() {
    if (!m_Player) {
        return;
    }
    if (NCinemaHandle* cine = m_Player->m_CineHandle.Get()) {
        cine->StopCine();
    }
    AniState_Skill(0);
    PlayAniState("idle", 0, 0.0f);
}

void NAiBase::StopSkillSync() {
    if (NCinemaHandle* cine = m_Player ? m_Player->m_CineHandle.Get() : nullptr;
        cine && cine->IsPlayingCine()) {
        cine->StopCine();
    }
    AniState_Skill(0);
    PlayAniState("idle", 0, 0.0f);
    // One end, whether or not the skill was cut short inside its cinematic: the buffs that count skill
    // ends would otherwise count this one twice.
    NotifyPostSkill();
}

void NAiBase::NotifyPostSkill() {
    // A copy: the notice may replace the active skill while it runs.
    if (const std::shared_ptr<const NSkillData> skill = m_ActiveSkillData) {
        OnPostSkill(*skill);
    }
}

bool NAiBase::IsSkillSync() const {
    if (!m_Player) {
        return false;
    }
    // The animator says when the skill's animation has ended (its state gives "skill_Idx" back); the
    // number the AI last asked for stands in only while the unit has no animator to ask.
    const std::optional<int> animated = AnimatorsSkillIdx();
    if (animated ? *animated > 0 : m_AniSkill > 0) {
        return true;
    }
    const NCinemaHandle* cine = m_Player->m_CineHandle.Get();
    // A cinematic counts as a skill only in the two states that cast one, so one played for a sync
    // order or a scene does not make the unit look busy with a skill.
    return (m_AiState == NAiState::AiState_Skill || m_AiState == NAiState::AiState_Attack) && cine &&
           cine->IsPlayingCine();
}

// Reads "skill_Idx" through two levels of cache. If no animator anywhere has changed, the last
// answer stands. Otherwise this unit's animators are compared with what was noted of each, and the
// parameter is read again only if one of them differs. No value means that the unit has no living
// animator, which is different from a skill number of 0.
std::optional<int> NAiBase::AnimatorsSkillIdx() const {
    // No animator anywhere changed since the last read, and the list is the one read then.
    if (m_SkillIdxKnown && m_SkillIdxAnyRevision == eng::Animator::AnyRevision() &&
        m_SkillIdxReads.size() == m_Animators.size()) {
        return m_SkillIdxAnimated ? std::optional<int>(m_SkillIdx) : std::nullopt;
    }
    bool same = m_SkillIdxKnown && m_SkillIdxReads.size() == m_Animators.size();
    bool animated = false;
    for (std::size_t i = 0; i < m_Animators.size(); ++i) {
        const eng::Animator* animator = m_Animators[i].Get();
        animated = animated || animator;
        // An animator that was replaced, had a value changed, or was switched on or off makes the
        // kept number stale; the last matters because only active animators are read.
        same = same && m_SkillIdxReads[i] == AnimatorRead{animator, animator ? animator->ValuesRevision() : 0,
                                                          animator && animator->IsActiveAndEnabled()};
    }
    // Noted even when this unit's own animators are unchanged, so a change on some other unit
    // costs this one a single comparison round.
    m_SkillIdxAnyRevision = eng::Animator::AnyRevision();
    m_SkillIdxAnimated = animated;
    if (!animated) {
        return std::nullopt;
    }
    if (!same) {
        m_SkillIdxReads.resize(m_Animators.size());
        for (std::size_t i = 0; i < m_Animators.size(); ++i) {
            const eng::Animator* animator = m_Animators[i].Get();
            m_SkillIdxReads[i] = {animator, animator ? animator->ValuesRevision() : 0,
                                  animator && animator->IsActiveAndEnabled()};
        }
        m_SkillIdx = AniState_Integer("skill_Idx");
        m_SkillIdxKnown = true;
    }
    return m_SkillIdx;
}

bool NAiBase::IsSocialSync() const {
    // A pose is only ever set through AniState_Integer: a unit asked for none (or whose controllers were
    // given back, which starts them from their defaults) is not posing, and no animator is asked. A waiting
    // troop asks this of every unit each frame.
    if (!m_Player || m_AniSocial <= 0) {
        return false;
    }
    // As for a skill: the animator says when the social animation has ended (its state gives "social_Idx"
    // back); the number last asked for stands in only while the unit has no animator to ask.
    const bool animated = std::any_of(m_Animators.begin(), m_Animators.end(),
                                      [](const eng::Ref<eng::Animator>& animator) { return bool(animator); });
    return animated ? AniState_Integer(kSocialParam) > 0 : m_AniSocial > 0;
}

bool NAiBase::IsRunning() const {
    // The animators' "speed" counts too, so a unit whose run is still playing is running even when
    // its navigation is idle.
    return IsNavActive() || AniState_Float("speed") > 0.0f;
}

// The caller has to make sure that a skill is in hand, since the row is read at once.
// IsCastUltimateUnderWay checks that itself.
bool NAiBase::IsUltimateUnderWay() const {
    // The skill's own row answers first, before any other object is read.
    if (!IsUltimateSkill(*m_ActiveSkillData)) {
        return false;
    }
    // The ultimate's cinematic may outlast its animation; the ultimate plays until both have ended. The
    // cinematic is the cheaper read and plays through most of an ultimate.
    const NCinemaHandle* cine = m_Player ? m_Player->m_CineHandle.Get() : nullptr;
    return (cine && cine->IsPlayingCine()) || IsSkillSync();
}

bool NAiBase::IsCastUltimateUnderWay() const {
    if (!m_ActiveSkill) {
        return false;
    }
    const NCinemaHandle* cine = m_Player ? m_Player->m_CineHandle.Get() : nullptr;
    // What is playing is asked before the skill's row, so a unit with neither a cinematic nor a
    // skill under way is answered without the card.
    return ((cine && cine->IsPlayingCine()) || IsSkillSync()) &&
           (m_UltimateSkillIndex == 0 || m_ActiveSkill->m_SkillIndex == m_UltimateSkillIndex) &&
           IsUltimateSkill(*m_ActiveSkill);
}

bool NAiBase::IsActiveSkillSync() const {
    return m_ActiveSkillData && IsActiveSkill(*m_ActiveSkillData) && IsSkillSync();
}

// Narrower than the form without an argument: only a playing cinematic counts here, not an
// animation alone.
bool NAiBase::IsActiveSkillSync(const NSkillData* skill) const {
    const NCinemaHandle* cine = m_Player ? m_Player->m_CineHandle.Get() : nullptr;
    return skill && cine && cine->IsPlayingCine() && IsActiveSkill(*skill);
}

bool NAiBase::IsBuffRotate() const {
    const NAbilityBase* ability = m_Player ? m_Player->m_Ability.Get() : nullptr;
    // The ability says whether turning is allowed, and this gives the opposite: true means that
    // the unit may not turn. Without an ability nothing prevents it.
    return ability && !ability->GetRotateEnableState();
}

bool NAiBase::IsUltimateSkill(const NSkillData& skill) const {
    // A set index decides alone, whatever the card's row says: with 7, skill 7 is the ultimate and
    // no other.
    if (m_UltimateSkillIndex != 0) {
        return skill.m_SkillIndex == m_UltimateSkillIndex;
    }
    const NCardInstance* card = m_Player ? m_Player->CardInst() : nullptr;
    const NCardData* row = card ? card->CardData().get() : nullptr;
    // Skill rows are keyed by their index: only the row's own ultimate id can name the same skill, so every
    // other skill is answered without a table lookup (every unit asks this of every unit each frame).
    if (!row || row->m_UltimateSkillDataId != skill.m_SkillIndex) {
        return false;
    }
    // The row's ultimate is the skill when the table has a row of that id: looked up in place, without taking
    // a share of the row.
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NRowRef<NSkillData> ultimate =
        data && skill.m_SkillIndex >= 1 ? data->FindSkillData(skill.m_SkillIndex) : nullptr;
    return ultimate && ultimate->m_SkillIndex == skill.m_SkillIndex;
}

bool NAiBase::IsActiveSkill(const NSkillData& skill) const {
    const NCardInstance* card = m_Player ? m_Player->CardInst() : nullptr;
    const NCardData* row = card ? card->CardData().get() : nullptr;
    if (!row) {
        return false;
    }
    for (const std::shared_ptr<const NSkillData>& active : row->m_ActiveSkillDatas()) {
        // Compared by index and not by pointer, so two copies of the same row still count as one
        // skill.
        if (active && active->m_SkillIndex == skill.m_SkillIndex) {
            return true;
        }
    }
    return false;
}

namespace {

// Gives null for a missing unit, card or row alike, so callers need one check for all three.
const NCardData* CardRowOf(const NPlayer* unit) {
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    return card ? card->CardData().get() : nullptr;
}

bool SameSkill(const std::shared_ptr<const NSkillData>& row, const NSkillData& skill) {
    return row && row->m_SkillIndex == skill.m_SkillIndex;
}

}  // namespace

bool NAiBase::IsCriticalSkill(const NSkillData& skill) const {
    const NCardData* row = CardRowOf(m_Player.Get());
    return row && SameSkill(row->m_CriticalSkillData(), skill);
}

bool NAiBase::IsPotentialSkill(const NSkillData& skill) const {
    const NCardData* row = CardRowOf(m_Player.Get());
    return row && SameSkill(row->m_PotentialSkillData(), skill);
}

// The critical skill passes as a base skill for every idx. A negative idx asks only for the
// skill's type; otherwise the first place holding the skill has to be idx. With base skills 11, 12
// and 13, skill 12 passes for 1 and fails for 0.
bool NAiBase::IsBaseSkill(const NSkillData& skill, int idx) const {
    const NCardData* row = CardRowOf(m_Player.Get());
    if (!row) {
        return false;
    }
    if (SameSkill(row->m_CriticalSkillData(), skill)) {
        return true;
    }
    if (idx < 0) {
        return skill.m_SkillType == NSkillType::Base;
    }
    const std::array<std::shared_ptr<const NSkillData>, 3> base = row->m_BaseSkillDatas();
    for (std::size_t i = 0; i < base.size(); ++i) {
        if (SameSkill(base[i], skill)) {
            return static_cast<int>(i) == idx;
        }
    }
    return false;
}

bool NAiBase::IsStartUpActiveSkill(const NSkillData& skill) const {
    // Compares the object itself: another copy of the row with the same index is not the skill
    // being started.
    return m_AiState == NAiState::AiState_Skill && m_ActiveSkillData.get() == &skill;
}

// The visitor returns true to go on and false to stop. Animators that are gone or switched off are
// passed over, so a value set through here does not reach one that is off at that moment.
template <class F>
void NAiBase::ForEachActiveAnimator(F&& visit) const {
    for (const eng::Ref<eng::Animator>& ref : m_Animators) {
        if (eng::Animator* animator = ref.Get(); animator && animator->IsActiveAndEnabled()) {
            if (!visit(*animator)) {
                return;
            }
        }
    }
}

namespace {

// One call waiting for the model's animators: a fixed step at a time it asks whether they are there, and
// makes the call once they are; after the last step it gives up. Every waiting call is one of these, so the
// wait and its bound are written once.
eng::Task AniCallCo(std::function<bool()> gathered, std::function<void()> forget,
                    std::function<void()> call) {
    for (int step = 0; step < NAiBase::kAniCallWaitSteps; ++step) {
        co_await eng::FixedStep{};
        if (gathered()) {
            // The record goes before the call is made. The call runs through WaitForAnimators,
            // which stops the waiting task it finds under the same key, and that would be this
            // very task.
            forget();
            call();
            co_return;
        }
    }
    // Giving up also clears the record; the call itself is lost.
    forget();
}

}  // namespace

// Name and value are held by copy, because the wait outlasts the caller's text. Once the animators
// are there, the ordinary AniState_Integer is called again and this time finds them.
eng::Task NAiBase::AniState_IntegerCo(std::string name, int value) {
    return AniCallCo([this] { return GatherAnimators(); },
                     [this, name] { ForgetPendingAniCall(AniCall::Integer, name); },
                     [this, name, value] { AniState_Integer(name, value); });
}

eng::Task NAiBase::AniState_FloatCo(std::string name, float value) {
    return AniCallCo([this] { return GatherAnimators(); },
                     [this, name] { ForgetPendingAniCall(AniCall::Float, name); },
                     [this, name, value] { AniState_Float(name, value); });
}

eng::Task NAiBase::AniState_BoolCo(std::string name, bool value) {
    return AniCallCo([this] { return GatherAnimators(); },
                     [this, name] { ForgetPendingAniCall(AniCall::Bool, name); },
                     [this, name, value] { AniState_Bool(name, value); });
}

eng::Task NAiBase::PlayAniStateCo(std::string state, int layer, float time) {
    return AniCallCo([this] { return GatherAnimators(); },
                     [this, layer] { ForgetPendingAniCall(AniCall::Play, std::to_string(layer)); },
                     [this, state, layer, time] { PlayAniState(state, layer, time); });
}

eng::Task NAiBase::SetAnimatorControllerCo(std::shared_ptr<const eng::AnimatorController> asset) {
    return AniCallCo([this] { return GatherAnimators(); },
                     [this] { ForgetPendingAniCall(AniCall::Controller, {}); },
                     [this, asset] { SetAnimatorController(asset); });
}

std::size_t NAiBase::PendingAniCallCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_PendingAniCalls.begin(), m_PendingAniCalls.end(),
                      [](const PendingAniCall& pending) { return pending.task.IsRunning(); }));
}

bool NAiBase::GatherAnimators() {
    // InitAi also restarts the stall watch of a walk, so it runs only once there is something to gather: a
    // unit that waits for its model keeps its watch.
    if (m_Animators.empty() && Owner().GetComponentInChildren<eng::Animator>(true)) {
        InitAi();
    }
    return !m_Animators.empty();
}

void NAiBase::DeferAniCall(AniCall kind, std::string key, eng::Task task, const char* taskName) {
    // The newest call wins: for values 1 and then 2 of one parameter, only 2 is still waiting.
    DropPendingAniCall(kind, key);
    // A task the engine ended with its object's deactivation leaves its record behind: it goes here.
    std::erase_if(m_PendingAniCalls, [](const PendingAniCall& pending) { return !pending.task.IsRunning(); });
    eng::TaskHandle handle = StartTask(std::move(task), taskName);
    // A task that is not running after its start gets no record, since nothing would be left to
    // clear it.
    if (handle.IsRunning()) {
        m_PendingAniCalls.push_back({kind, std::move(key), std::move(handle)});
    }
}

void NAiBase::DropPendingAniCall(AniCall kind, std::string_view key) {
    if (m_PendingAniCalls.empty()) {
        return;
    }
    const auto found = std::find_if(
        m_PendingAniCalls.begin(), m_PendingAniCalls.end(),
        [&](const PendingAniCall& pending) { return pending.kind == kind && pending.key == key; });
    if (found != m_PendingAniCalls.end()) {
        // The handle is copied out because erasing destroys the record that holds it. The record
        // is gone before the stop, so the list no longer names a task that is ending.
        const eng::TaskHandle task = found->task;
        m_PendingAniCalls.erase(found);
        task.Stop();
    }
}

// Removes the record without stopping the task, because the waiting task calls this on itself and
// still has its work to do.
void NAiBase::ForgetPendingAniCall(AniCall kind, std::string_view key) {
    std::erase_if(m_PendingAniCalls,
                  [&](const PendingAniCall& pending) { return pending.kind == kind && pending.key == key; });
}

void NAiBase::AniState_Integer(std::string_view name, int value) {
    // The social pose is kept where it is set, by AniState_Social or by a move's closing pose alike.
    if (name == kSocialParam) {
        m_AniSocial = value;
    }
    if (WaitForAnimators(
            AniCall::Integer, name, true, [&] { return AniState_IntegerCo(std::string(name), value); },
            "AniState_IntegerCo")) {
        return;
    }
    ForEachActiveAnimator([&](eng::Animator& animator) {
        animator.SetIntegerIfPresent(name, value);
        return true;
    });
}

void NAiBase::AniState_Float(std::string_view name, float value) {
    if (WaitForAnimators(
            AniCall::Float, name, false, [&] { return AniState_FloatCo(std::string(name), value); },
            "AniState_FloatCo")) {
        return;
    }
    ForEachActiveAnimator([&](eng::Animator& animator) {
        animator.SetFloatIfPresent(name, value);
        return true;
    });
}

void NAiBase::AniState_Bool(std::string_view name, bool value) {
    if (WaitForAnimators(
            AniCall::Bool, name, false, [&] { return AniState_BoolCo(std::string(name), value); },
            "AniState_BoolCo")) {
        return;
    }
    ForEachActiveAnimator([&](eng::Animator& animator) {
        animator.SetBoolIfPresent(name, value);
        return true;
    });
}

// Looks on until an animator holds a value other than 0: if one gives 0 and the next 3, the answer
// is 3. A skill thus counts as playing as long as one active animator is still in it. The answer
// is 0 if none has the parameter.
int NAiBase::AniState_Integer(std::string_view name) const {
    int value = 0;
    ForEachActiveAnimator([&](eng::Animator& animator) {
        if (const std::optional<int> held = animator.IntegerIfPresent(name)) {
            value = *held;
        }
        return value == 0;
    });
    return value;
}

// Stops at the first active animator that has the parameter, even if its value is 0: of 0.0 and
// 0.5 the answer is 0.0.
float NAiBase::AniState_Float(std::string_view name) const {
    std::optional<float> value;
    ForEachActiveAnimator([&](eng::Animator& animator) {
        value = animator.FloatIfPresent(name);
        return !value;
    });
    return value.value_or(0.0f);
}

// Unlike the AniState_ calls this does not wait for a model: with no active animator the scale is
// simply lost. A negative scale becomes 0, which halts the animation.
void NAiBase::SetAniSacle(float scale) {
    ForEachActiveAnimator([&](eng::Animator& animator) {
        animator.SetSpeed(std::max(scale, 0.0f));
        return true;
    });
}

void NAiBase::AniState_Damage(int state) {
    m_AniDamage = state;
    AniState_Integer("damage_Idx", state);
}

void NAiBase::AniState_Skill(int state) {
    // Kept beside the animators, because IsSkillSync falls back on this number while the unit has
    // none to ask.
    m_AniSkill = state;
    AniState_Integer("skill_Idx", state);
}

void NAiBase::AniState_Social(int state) {
    AniState_Integer(kSocialParam, state);
}

void NAiBase::AniState_Stand(int state) {
    m_AniStand = state;
    AniState_Integer("stand", state);
}

void NAiBase::AniState_Stun(bool stun) {
    m_AniStun = stun;
    // Stun shares "damage_Idx" with AniState_Damage and takes the value 2 there, so ending a stun
    // also clears a damage pose set in the meantime.
    AniState_Integer("damage_Idx", stun ? 2 : 0);
}

void NAiBase::AniState_Speed(float speed) {
    AniState_Float("speed", speed);
}

void NAiBase::AniState_Death(bool death) {
    AniState_Bool("death", death);
}

// The first active animator answers for all, since SetAniSacle gives them the same speed; with
// none the answer is the normal 1.
float NAiBase::GetAniSacle() const {
    float scale = 1.0f;
    ForEachActiveAnimator([&](eng::Animator& animator) {
        scale = animator.Speed();
        return false;
    });
    return scale;
}

namespace {

bool PlaysState(const std::vector<eng::Ref<eng::Animator>>& animators, std::string_view name) {
    return std::any_of(animators.begin(), animators.end(), [&](const eng::Ref<eng::Animator>& ref) {
        const eng::Animator* animator = ref.Get();
        return animator && animator->IsActiveAndEnabled() &&
               animator->GetCurrentAnimatorStateInfo(0).name == name;
    });
}

}  // namespace

bool NAiBase::IsUltimateAniState() const {
    return PlaysState(m_Animators, "ultimate");
}

bool NAiBase::IsIdleAniState() const {
    return PlaysState(m_Animators, "idle");
}

void NAiBase::PlayAniState(std::string_view state, int layer, float time) {
    // The request is noted even if the play itself has to wait for the model.
    m_PlayingState = std::string(state);
    m_PlayingLayer = layer;
    m_PlayingTime = time;
    if (WaitForAnimators(
            AniCall::Play, std::to_string(layer), false,
            [&] { return PlayAniStateCo(std::string(state), layer, time); }, "PlayAniStateCo")) {
        return;
    }
    ForEachActiveAnimator([&](eng::Animator& animator) {
        animator.Play(state, layer, time);
        return true;
    });
}

// Enabling only lifts the death pose. Every other state ends what the unit was doing: its order,
// its queued turns, its skill with the cinematic, its walk and its poses.
void NAiBase::OnAiNotify_PlayerState(NPlayer::NPlayerState state) {
    if (state == NPlayer::NPlayerState::Enable) {
        AniState_Death(false);
        return;
    }
    // Going to None also drops the skill in hand, so a unit that falls during its ultimate leaves
    // the shared list at once.
    SetAiState_None();
    if (NGameManager* game = NGameManager::sm_GameManager.Get()) {
        game->ClearTurnQueue(m_Player.Get());
    }
    StopSkillSync();
    NavStop(true);
    if (m_Navi) {
        m_Navi->SetNavActive(false);
    }
    AniState_Damage(0);
    AniState_Skill(0);
    AniState_Social(0);
    AniState_Stand(0);
    // Set after the other parameters are back at 0, so no damage, skill, social or stand pose is
    // left to compete with the death pose.
    AniState_Death(true);
}
