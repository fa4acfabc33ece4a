/*
 * Turns a press, drag and release on a unit into an attack or move order, and a plain tap into the
 * tactical mode. The press stores the unit, a move beyond kDragPixels marks the touch as a drag
 * and may draw a line, and the release reads the line's end for the order before destroying it.
 * m_TargetConnect doubles as the sign that a command drag is running, and GetColliderLayers
 * depends on it as well.
 */
#include "client/battle/realtime/input/NRealTurnPickManager.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/screen/tactical/NTargetConnect.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

// Raises both ends of the line by 0.05 on the y axis.
constexpr eng::Vector3 kLineLift{0.0f, 0.05f, 0.0f};

void AddLocalisedLog(NGameManager& battle, const char* key) {
    battle.AddGameLog(NUtil::Localize(key));
}

}  // namespace

// An open tactical system takes precedence over a drawn line. With the line out, the enemy and
// ground layers replace the usual ones, so the hit can be an attack target or a move goal.
unsigned NRealTurnPickManager::GetColliderLayers() const {
    const NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
    if (tactical && tactical->IsOpenTacticalSystem()) {
        return m_ColliderLayers | m_EnemyLayer;
    }
    return m_TargetConnect ? (m_EnemyLayer | m_GroundMask) : m_ColliderLayers;
}

// Destroys the whole scene object, not just the component. The reset lets the next drag build a
// new line and returns GetColliderLayers to its usual layers.
void NRealTurnPickManager::DestroyLine() {
    if (NTargetConnect* line = m_TargetConnect.Get()) {
        eng::World::Destroy(&line->Owner());
    }
    m_TargetConnect.Reset();
}

void NRealTurnPickManager::ProcInputDown(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos) {
    m_InitScreenPos = newScreenPos;
    DestroyLine();
    NPlayer* unit = UnitOf(tcInfo.m_Hit);
    if (!unit) {
        return;
    }
    // A unit of either side is stored here; ProcInputMove does the check for the user's team.
    m_TouchDownPlayer = eng::Ref<NPlayer>(unit);
    m_InitWorldPos = GroundPoint(tcInfo.m_Hit.point, m_GroundMask);
}

void NRealTurnPickManager::ProcInputMove(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos,
                                         const eng::Vector3& /*delta*/) {
    // Measured from the press, not from the previous frame. With the press at (100, 100), a finger
    // at (103, 104) is exactly 5 pixels away and still a tap, while (104, 104) is about 5.7 away
    // and a drag.
    if (eng::Distance(newScreenPos, m_InitScreenPos) <= kDragPixels) {
        return;
    }
    // Set ahead of the checks below, so a drag that draws no line still does not count as a tap on
    // release.
    m_SkipTacticsMode = true;
    const NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
    NPlayer* unit = m_TouchDownPlayer.Get();
    if (!tcInfo.m_Hit.collider || !tactical || tactical->IsOpenTacticalSystem() || !unit ||
        unit->TeamFlag() != NTeamFlag::User) {
        return;
    }
    LockCameraDrag(true);
    const eng::Vector3 start = unit->Owner().Position();
    const NPlayer* target = UnitOf(tcInfo.m_Hit);
    // Over an enemy the line snaps to the unit's own position; over anything else it ends on the
    // ground below the hit.
    const eng::Vector3 end = target && target->TeamFlag() == NTeamFlag::Enemy
                                 ? target->Owner().Position()
                                 : GroundPoint(tcInfo.m_Hit.point, m_GroundMask);
    if (!m_TargetConnect && m_TargetConnectPrefab) {
        eng::SceneObject* copy = m_TargetConnectPrefab->Instantiate();
        NTargetConnect* line = copy ? copy->GetComponent<NTargetConnect>() : nullptr;
        // A copy without the line component is of no use and would otherwise stay in the scene.
        if (copy && !line) {
            eng::World::Destroy(copy);
        }
        if (line) {
            // The end marker is a move marker even over an enemy; the release decides the order.
            line->InitTargetConnect(start, end, {m_SerchRage, 1.0f, m_SerchRage}, NEndPointType::Move,
                                    eng::Vector3(0.0f));
            line->Arrived();
            m_TargetConnect = eng::Ref<NTargetConnect>(line);
        }
    }
    if (NTargetConnect* line = m_TargetConnect.Get()) {
        line->UpdatePoint(start + kLineLift, end + kLineLift);
    }
}

// Requires m_TargetConnect to be set, since both kinds of order read its end point. A target that
// is null or not an enemy makes this a move.
void NRealTurnPickManager::Command(NPlayer& unit, NPlayer* target) {
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle) {
        return;
    }
    if (battle->GetGameState() != NGameState::NGameState_BattleBegin) {
        AddLocalisedLog(*battle, "Label_Ingame_Command_MoveErr");
        return;
    }
    NAiBase* ai = unit.m_Ai.Get();
    if (target && target->TeamFlag() == NTeamFlag::Enemy) {
        if (ai) {
            // The chosen enemy replaces the whole target list.
            ai->m_TargetList.clear();
            ai->m_TargetList.emplace_back(target);
            ai->SetReserveBaseSkill(false, false, false);
        }
        const NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
        if (tactical && tactical->m_PickEnemyEff) {
            if (eng::SceneObject* marker = tactical->m_PickEnemyEff->Instantiate()) {
                marker->SetPosition(m_TargetConnect->EndPos());
            }
        }
        return;
    }
    // A unit without an ability object is treated as unable to move and gets the log line.
    const NAbilityBase* ability = unit.m_Ability.Get();
    if (ability && ability->GetMoveCommandEnableState()) {
        if (ai) {
            ai->ReserveCancel();
            ai->SetAiState_Move(m_TargetConnect->EndPos());
        }
    } else {
        AddLocalisedLog(*battle, "Label_CantMoveState");
    }
}

void NRealTurnPickManager::ProcInputUp(NTouchInfo& tcInfo, const eng::Vector3& /*newScreenPos*/) {
    LockCameraDrag(false);
    if (m_TargetConnect) {
        if (NPlayer* unit = m_TouchDownPlayer.Get()) {
            // Must come before DestroyLine, because Command reads the line's end.
            Command(*unit, UnitOf(tcInfo.m_Hit));
        }
        DestroyLine();
        m_TouchDownPlayer.Reset();
    }
    // Also ends a release that gave an order: the flag was set by the same move that drew the
    // line.
    if (m_SkipTacticsMode) {
        m_SkipTacticsMode = false;
        return;
    }
    NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
    if (const NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        if (battle->GetGameState() != NGameState::NGameState_BattleBegin) {
            return;
        }
        // While either of these runs, the tap is passed on as a reserved opening instead of
        // opening the mode at once.
        if (battle->MonopolyTime() > 0.0f || battle->IsUltimatePlaying(nullptr)) {
            if (tactical) {
                tactical->ReserveOpen(eng::Vector3(0.0f));
            }
            return;
        }
    }
    if (tactical) {
        if (NPlayer* unit = m_TouchDownPlayer.Get()) {
            tactical->OpenTacticalModeForPlayer(unit);
        } else {
            tactical->SwitchTacticalMode(tcInfo.m_Hit.point);
        }
    }
    m_TouchDownPlayer.Reset();
}
