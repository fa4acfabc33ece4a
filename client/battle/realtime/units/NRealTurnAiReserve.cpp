// The real-time AI's way into the turn queue: the base-skill rotation, the reservation of the next base
// attack (critical by chance), the attack clock and the per-frame registration.
#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/units/NRealTurnAi.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffType.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {

// Passes a missing unit or card on as null, so callers have only the row to test.
const NCardData* ReserveCardRowOf(const NPlayer* unit) {
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    return card ? card->CardData().get() : nullptr;
}

// The list may hold empty slots; one filled slot is enough for the rotation to have something to
// find.
bool HasBaseSkillRows(const NCardData* row) {
    if (!row) {
        return false;
    }
    const auto base = row->m_BaseSkillDatas();
    return std::any_of(base.begin(), base.end(), [](const auto& skill) { return skill != nullptr; });
}

}  // namespace

// The given time is scaled once, here: at rate 0.5 a time of 4 is stored as 2, and at rate 0 the
// clock lands on 0 whatever is given. The resets further down write the field directly.
void NRealTurnAi::SetTurnQueueProcTime(float turnQueueProcTime) {
    m_TurnQueueProcTime = m_TurnQueueProcRatio * turnQueueProcTime;
}

bool NRealTurnAi::ReserveSkill(const std::shared_ptr<const NSkillData>& skill, NPlayer* tarObj, bool tarMove,
                               const eng::Vector3& tarPos, const eng::Quaternion& tarRot) {
    m_WaitForSkill = false;
    return NAiBase::ReserveSkill(skill, tarObj, tarMove, tarPos, tarRot);
}

// Moves the rotation on only when no skill is active. While one is, repeated calls return it and
// leave the index alone, which is why SetReserveBaseSkill clears the active skill first.
std::shared_ptr<const NSkillData> NRealTurnAi::UpdateBaseSkill() {
    const NCardData* row = ReserveCardRowOf(m_Player.Get());
    if (m_ActiveSkillData || !HasBaseSkillRows(row)) {
        return m_ActiveSkillData;
    }
    std::shared_ptr<const NSkillData> skill;
    int next = m_LastBaseSkillIdx;
    SelectBaseSkillData(skill, next);
    if (!skill) {
        // Past the last base skill the rotation starts over.
        m_LastBaseSkillIdx = 0;
        next = 0;
        // One retry from the start, not a loop: if this finds nothing either, the empty skill goes
        // on to the idle branch below.
        SelectBaseSkillData(skill, next);
    }
    m_LastBaseSkillIdx = next;
    // Keeps the stored index inside the list: with three rows, 3 becomes 0.
    if (m_LastBaseSkillIdx >= static_cast<int>(row->m_BaseSkillDatas().size())) {
        m_LastBaseSkillIdx = 0;
    }
    SetActiveSkillData(skill);
    // Still without a skill, the unit goes idle, and the null tells SetReserveBaseSkill that there
    // is nothing to reserve.
    if (!m_ActiveSkillData) {
        SetUnitRotation();
        SetAiState_None();
        return nullptr;
    }
    return m_ActiveSkillData;
}

void NRealTurnAi::SetReserveBaseSkill(bool forceQueue, bool forceBase, bool forceCritical) {
    NPlayer* unit = m_Player.Get();
    NGameManager* game = NGameManager::sm_GameManager.Get();
    // An order already reserved comes first: it is queued again as it stands, whatever the clock
    // or the force flags say, and the clock keeps its value.
    if (!m_SkillReserveInfoList.empty()) {
        if (game && unit) {
            game->AddTurnQueue(unit, m_SkillReserveInfoList.front().m_ReserveSkillData.get());
        }
        return;
    }
    const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    float chance = 0.0f;
    // forceCritical wins when both force flags are set. With forceBase alone, or without an
    // ability, the chance stays 0.
    if (forceCritical) {
        chance = 1.0f;
    } else if (!forceBase && ability) {
        // The stat is a percentage: 25 becomes a chance of 0.25.
        chance = ability->GetTotalFatalChanceMax() * 0.01f;
    }
    std::shared_ptr<const NSkillData> skill;
    // A chance of 0 skips the roll altogether. The critical branch leaves the active skill and the
    // rotation index untouched, so the base attack that was next is still next afterwards.
    if (chance > 0.0f && NUtil::TestChance(chance)) {
        const NCardData* row = ReserveCardRowOf(unit);
        skill = row ? row->m_CriticalSkillData() : nullptr;
    } else {
        // Without this UpdateBaseSkill would hand back the skill still active and the rotation
        // would stand still.
        SetActiveSkillData(nullptr);
        skill = UpdateBaseSkill();
    }
    if (!skill || !unit) {
        return;
    }
    const NTeamFlag team = unit->GetTeamFlag();
    if (!m_TargetList.empty()) {
        const NPlayer* first = m_TargetList.front().Get();
        const bool anyEnabled =
            std::any_of(m_TargetList.begin(), m_TargetList.end(), [](const eng::Ref<NPlayer>& target) {
                return target && target->m_PlayerState == NPlayer::NPlayerState::Enable;
            });
        // A list that starts with an ally was a team skill's: the base attack wants an enemy.
        if ((first && first->GetTeamFlag() == team) || !anyEnabled) {
            m_TargetList.clear();
        }
    }
    if (m_TargetList.empty()) {
        FindSkillApplyTarget(skill.get(), &m_TargetList, team, 1, 0.0f, nullptr, false);
    }
    NPlayer* target = m_TargetList.empty() ? nullptr : m_TargetList.front().Get();
    if (!target) {
        return;
    }
    // Reserved before the clock is tested: with an interval of 2 and a clock at 1.4 the order just
    // waits in the list, and UpdateTurnQueueRegist queues the unit once the time is reached.
    ReserveSkill(skill, target, false, target->Owner().Position(), eng::Quaternion{});
    if (m_TurnQueueProcTime >= AttackInterval() || forceQueue) {
        m_TurnQueueProcTime = 0.0f;
        // The entry names the base skill even for a critical one: the turn takes the reservation.
        if (game) {
            game->AddTurnQueue(unit, GetBaseSkill().get());
        }
    }
}

void NRealTurnAi::UpdateTurnQueueRegist() {
    NPlayer* unit = m_Player.Get();
    // A unit that fails this test gains no clock time either; its clock stands still until it
    // passes again. A unit without an ability is let through.
    if (const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
        ability && (!ability->IsAlive() || !ability->GetEnableState(NBuffType::None))) {
        return;
    }
    NGameManager* game = NGameManager::sm_GameManager.Get();
    for (const NSkillReserveInfo& info : m_SkillReserveInfoList) {
        const std::shared_ptr<const NSkillData>& skill = info.m_ReserveSkillData;
        // Priority 0 never cuts in; an equal priority does not either.
        if (!skill || skill->m_SkillPriority == 0) {
            continue;
        }
        // With an active priority of 2, a reserved 2 waits and a reserved 3 is queued. The first
        // match ends the frame's work, so the attack clock neither advances nor resets in that
        // frame.
        if (!m_ActiveSkillData || m_ActiveSkillData->m_SkillPriority < skill->m_SkillPriority) {
            if (game && unit) {
                game->AddTurnQueue(unit, skill.get());
            }
            return;
        }
    }
    // In the other states, such as a walk, a hold or a skill, the clock pauses and keeps what it
    // has gathered.
    if (m_AiState != NAiState::AiState_None && m_AiState != NAiState::AiState_Attack) {
        return;
    }
    const NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
    // Time counts only while the battle is being fought and the tactical mode is off; a missing
    // tactical screen counts as off. At rate 2 a frame of 0.02 s adds 0.04.
    if (game && game->GetGameState() == NGameState::NGameState_BattleBegin &&
        !(tactical && tactical->TacticalMode())) {
        m_TurnQueueProcTime += eng::Time::DeltaTime() * m_TurnQueueProcRatio;
    }
    // Tested even when no time was added above, because OnSkill can set the clock to a due value
    // itself. What exceeds the interval is dropped: 2.03 against 2 restarts at 0, not at 0.03.
    if (m_TurnQueueProcTime >= AttackInterval()) {
        m_TurnQueueProcTime = 0.0f;
        if (game && unit) {
            game->AddTurnQueue(unit, GetBaseSkill().get());
        }
    }
}
